// The code page of the program's texts, Windows-1252, and its crossing to and
// from Unicode.
//
// The engine, the input reader and the settings speak Windows-1252 bytes; the
// window (ui/Texte), the command line and the web module meet Unicode at
// their edges and take the code page from here. Each byte has one character:
// the five that Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// stand for the control characters of the same value, so every byte comes
// back from its character. What the code page cannot hold is reported, never
// replaced: each caller has its own rule for it.
#pragma once

#include "Windows1252Bytes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrane::windows1252 {

// The first byte from 0x80 up at or after `debut`, or npos: the end of what
// reads the same in ASCII, UTF-8 and Windows-1252.
std::size_t firstHighByte(std::string_view texte, std::size_t debut = 0);

// The next character of UTF-8 text, taken off its front; or nothing for a
// malformed sequence (a stray or missing continuation byte, an overlong form,
// a surrogate, or beyond U+10FFFF), of which only the first byte is taken off.
std::optional<char32_t> readUtf8(std::string_view& texte);

// The Windows-1252 form of UTF-8 text: the text itself when it is ASCII,
// otherwise converted into `tampon`. Nothing when the text is not UTF-8 or
// holds a character outside the code page.
std::optional<std::string_view> fromUtf8(std::string_view utf8, std::string& tampon);

// The UTF-8 of Windows-1252 bytes.
std::string toUtf8(std::string_view octets);

// The same in place, for a batch: keeps its own buffer between calls.
class InPlaceToUtf8 {
public:
    // Turns the bytes of `texte` from `debut` on into UTF-8.
    void convert(std::string& texte, std::size_t debut);

private:
    std::vector<std::size_t> positions_;
};

} // namespace lettrane::windows1252
