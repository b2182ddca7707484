// Accents typed as a letter followed by a combining mark (as some systems
// write their text) composed into the one letter that Windows-1252 holds, so
// that the rest of the program sees one form of each letter.
#pragma once

#include <string>
#include <string_view>

namespace lettrane {

// Whether `utf8` holds a combining mark (U+0300 to U+036F) at all.
bool hasCombiningMarks(std::string_view utf8);

// `utf8` with each Latin letter and its combining accent composed; marks on
// other letters are kept as they came.
void composeAccents(std::string_view utf8, std::string& out);

} // namespace lettrane
