// Trimming: a text without the bytes up to 0x20 (the space and the control
// characters) at either end. The input box, the settings file's lines and
// both version texts of the update check are trimmed this way.
#pragma once

#include <string_view>

constexpr std::string_view trimmed(std::string_view texte) {
    const auto blanc = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!texte.empty() && blanc(texte.front()))
        texte.remove_prefix(1);
    while (!texte.empty() && blanc(texte.back()))
        texte.remove_suffix(1);
    return texte;
}
