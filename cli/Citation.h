// A text as the command line's messages quote it, between French guillemets.
#pragma once

#include <string>
#include <string_view>

inline std::string cite(std::string_view texte) {
    return "\xC2\xAB " + std::string(texte) + " \xC2\xBB";
}
