// The web edition's one crossing between the program's texts and the page's.
//
// The engine and the input reader speak Windows-1252 bytes; the page's script
// speaks UTF-8 to the module. Every text that goes from one side to the other
// passes through these two functions.
#pragma once

#include <string>
#include <string_view>

// Each byte becomes its Windows-1252 character in UTF-8: the euro sign, the
// curly quotes and the rest of 0x80-0x9F included. The five bytes that code
// page leaves unassigned become the control characters of the same value.
std::string windows1252ToUtf8(std::string_view octets);

// The inverse. A character that has no Windows-1252 byte, and every byte that
// is not part of a well-formed UTF-8 sequence, becomes "?", so it can never
// pass for a digit, a sign or a separator.
std::string utf8ToWindows1252(std::string_view texte);
