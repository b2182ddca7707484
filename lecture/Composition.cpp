#include "Composition.h"

#include <array>
#include <cstdint>

namespace lettrane {

namespace {

struct Composed {
    char base;
    uint8_t mark;   // the low byte of the mark's code point, U+03xx
    uint8_t letter; // the composed letter's code point, below U+0100
};

// The accented letters of Latin-1, upper case; lower case is 0x20 further.
constexpr std::array<Composed, 30> kUpper = {{
    {'A', 0x00, 0xC0}, {'A', 0x01, 0xC1}, {'A', 0x02, 0xC2}, {'A', 0x03, 0xC3}, {'A', 0x08, 0xC4},
    {'C', 0x27, 0xC7}, {'E', 0x00, 0xC8}, {'E', 0x01, 0xC9}, {'E', 0x02, 0xCA}, {'E', 0x08, 0xCB},
    {'I', 0x00, 0xCC}, {'I', 0x01, 0xCD}, {'I', 0x02, 0xCE}, {'I', 0x08, 0xCF}, {'N', 0x03, 0xD1},
    {'O', 0x00, 0xD2}, {'O', 0x01, 0xD3}, {'O', 0x02, 0xD4}, {'O', 0x03, 0xD5}, {'O', 0x08, 0xD6},
    {'U', 0x00, 0xD9}, {'U', 0x01, 0xDA}, {'U', 0x02, 0xDB}, {'U', 0x08, 0xDC}, {'Y', 0x01, 0xDD},
    {'A', 0x0A, 0xC5}, {'a', 0x0A, 0xE5}, {'y', 0x08, 0xFF}, {'y', 0x01, 0xFD}, {'c', 0x27, 0xE7},
}};

// The composed letter of `base` and the mark U+03`mark`, or 0.
unsigned compose(char base, unsigned mark) {
    for (const Composed& c : kUpper) {
        if (c.mark != mark)
            continue;
        if (c.base == base)
            return c.letter;
        // Lower case of an upper-case row.
        if (c.base >= 'A' && c.base <= 'Z' && c.letter < 0xE0 && base == c.base + ('a' - 'A'))
            return c.letter + 0x20u;
    }
    return 0;
}

// The mark at `i`, U+0300 to U+036F (bytes CC 80 to CD AF), or -1.
int markAt(std::string_view s, std::size_t i) {
    if (i + 1 >= s.size())
        return -1;
    const auto a = static_cast<unsigned char>(s[i]);
    const auto b = static_cast<unsigned char>(s[i + 1]);
    if (a == 0xCC && b >= 0x80 && b <= 0xBF)
        return b - 0x80;
    if (a == 0xCD && b >= 0x80 && b <= 0xAF)
        return b - 0x80 + 0x40;
    return -1;
}

} // namespace

bool hasCombiningMarks(std::string_view utf8) {
    for (std::size_t i = utf8.find('\xCC'); i != std::string_view::npos;
         i = utf8.find('\xCC', i + 1))
        if (markAt(utf8, i) >= 0)
            return true;
    for (std::size_t i = utf8.find('\xCD'); i != std::string_view::npos;
         i = utf8.find('\xCD', i + 1))
        if (markAt(utf8, i) >= 0)
            return true;
    return false;
}

void composeAccents(std::string_view utf8, std::string& out) {
    out.reserve(out.size() + utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const int mark = markAt(utf8, i + 1);
        const unsigned letter = mark >= 0 ? compose(c, static_cast<unsigned>(mark)) : 0;
        if (letter == 0) {
            out += c;
            continue;
        }
        out += static_cast<char>(0xC0 | (letter >> 6));
        out += static_cast<char>(0x80 | (letter & 0x3F));
        i += 2;
    }
}

} // namespace lettrane
