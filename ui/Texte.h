// The window's one crossing between the program's texts and Qt's.
//
// The engine, the settings and the version identity speak Windows-1252 bytes;
// Qt speaks UTF-16. Every text that goes from one side to the other, in either
// direction, passes through these two functions.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace lettrane {

// Each byte becomes its Windows-1252 character: the euro sign, the curly
// quotes and the rest of 0x80-0x9F included. The five bytes that code page
// leaves unassigned become the control characters of the same value.
QString fromWindows1252(std::string_view octets);

// The inverse. A character that has no Windows-1252 byte becomes "?", so it
// can never pass for a digit, a sign or a separator.
std::string toWindows1252(const QString& texte);

} // namespace lettrane
