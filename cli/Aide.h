// The text of --help, UTF-8.
#pragma once

namespace lettrane {

extern const char* const TexteAide;

} // namespace lettrane
