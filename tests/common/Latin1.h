// Test sources are UTF-8; the program's texts are Windows-1252 bytes. This
// turns a UTF-8 literal holding only characters up to U+00FF into those bytes,
// so that tables can say «zéro» instead of "z\xE9ro".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

inline std::string latin1(std::string_view utf8) {
    std::string octets;
    octets.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            octets += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            const auto suite = static_cast<unsigned char>(utf8[++i]);
            octets += static_cast<char>(((c & 0x03) << 6) | (suite & 0x3F));
        } else {
            throw std::invalid_argument("latin1: character beyond U+00FF");
        }
    }
    return octets;
}
