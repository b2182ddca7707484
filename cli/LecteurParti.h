// The reader of standard output has gone (a closed pipe, as with "| head -1"):
// the program then ends quietly.
#pragma once

namespace lettrane {

struct ELecteurParti {};

} // namespace lettrane
