/*
 * Encoding is handed to windows1252 whole; decoding loops, adding one byte per read.
 */
#include "Utf8.h"

#include "Windows1252.h"

std::string windows1252ToUtf8(std::string_view octets) {
    return windows1252::toUtf8(octets);
}

std::string utf8ToWindows1252(std::string_view texte) {
    std::string octets;
    octets.reserve(texte.size());
    while (!texte.empty()) {
        // Nothing else shortens texte, so readUtf8 must, even on failure, for the loop to end.
        const std::optional<char32_t> caractere = windows1252::readUtf8(texte);
        octets += caractere ? windows1252::byteOf(*caractere).value_or('?') : '?';
    }
    return octets;
}
