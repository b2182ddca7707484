// Trimming: a text without the bytes up to 0x20 (the space and the control
// characters) at either end. The settings file's lines and both version texts
// of the update check are trimmed this way; the input box also trims the
// no-break space.
#pragma once

#include <string_view>

namespace lettrane {

constexpr bool isTrimmedByte(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

// The text without the bytes for which `blanc` holds at either end.
template <typename Blanc> constexpr std::string_view trimmed(std::string_view texte, Blanc blanc) {
    while (!texte.empty() && blanc(texte.front()))
        texte.remove_prefix(1);
    while (!texte.empty() && blanc(texte.back()))
        texte.remove_suffix(1);
    return texte;
}

constexpr std::string_view trimmed(std::string_view texte) {
    return trimmed(texte, isTrimmedByte);
}

} // namespace lettrane
