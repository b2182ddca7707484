// How the modules' exports hand a text to the page's script.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace lettrane::web {

// snprintf-style: the text's length, and the text with its NUL in `sortie`
// when it fits in `capacite` bytes; nothing is written when it does not.
inline std::size_t copyOut(const std::string& texte, char* sortie, std::size_t capacite) {
    if (texte.size() < capacite)
        std::memcpy(sortie, texte.c_str(), texte.size() + 1);
    return texte.size();
}

} // namespace lettrane::web
