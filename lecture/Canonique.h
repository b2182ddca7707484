// The canonical words of a reading, written by the engine: the spelling
// asked for, with the regional words, the gender and the parts of an amount
// that the text itself used.
#pragma once

#include "Lecture.h"

#include <string>

namespace lettrane::detail {

void appendCanonical(std::string& out, const Reading& reading, TOrthographe orthographe);

} // namespace lettrane::detail
