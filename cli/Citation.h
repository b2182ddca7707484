// A text as the command line's messages quote it, between French guillemets.
#pragma once

#include <string>
#include <string_view>

inline std::string cite(std::string_view texte) {
    return "« " + std::string(texte) + " »";
}
