#include "Windows1252.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace {

// Eight bytes at a time: this runs on every line of a batch.
bool isAscii(std::string_view texte) {
    constexpr uint64_t bitsHauts = 0x8080808080808080;
    std::size_t i = 0;
    uint64_t ou = 0;
    for (; i + 8 <= texte.size(); i += 8) {
        uint64_t mot;
        std::memcpy(&mot, texte.data() + i, 8);
        ou |= mot;
    }
    for (; i < texte.size(); ++i)
        ou |= static_cast<unsigned char>(texte[i]);
    return (ou & bitsHauts) == 0;
}

iconv_t open(const char* vers, const char* depuis) {
    const iconv_t cd = iconv_open(vers, depuis);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::system_error(errno, std::generic_category(),
                                std::string("iconv ") + depuis + " -> " + vers);
    return cd;
}

// Converts the whole text, appending to `sortie`; false on a byte sequence
// that has no form in the target.
bool convert(iconv_t cd, std::string_view texte, std::string& sortie, std::size_t facteur) {
    const std::size_t debut = sortie.size();
    sortie.resize(debut + texte.size() * facteur);
    char* entree = const_cast<char*>(texte.data());
    std::size_t resteEntree = texte.size();
    char* ecrit = sortie.data() + debut;
    std::size_t resteSortie = texte.size() * facteur;
    const std::size_t n = iconv(cd, &entree, &resteEntree, &ecrit, &resteSortie);
    const bool reussi = n != static_cast<std::size_t>(-1) && resteEntree == 0;
    sortie.resize(static_cast<std::size_t>(ecrit - sortie.data()));
    // Back to the initial state after a failure in the middle of a sequence.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return reussi;
}

} // namespace

Windows1252Converter::Windows1252Converter()
    : depuisUtf8_(open("WINDOWS-1252", "UTF-8")), versUtf8_(open("UTF-8", "WINDOWS-1252")) {}

Windows1252Converter::~Windows1252Converter() {
    iconv_close(versUtf8_);
    iconv_close(depuisUtf8_);
}

std::optional<std::string_view> Windows1252Converter::fromUtf8(std::string_view utf8,
                                                               std::string& tampon) {
    if (isAscii(utf8))
        return utf8;
    // Each character takes at least as many bytes in UTF-8 as in Windows-1252.
    tampon.clear();
    if (!convert(depuisUtf8_, utf8, tampon, 1))
        return std::nullopt;
    return tampon;
}

void Windows1252Converter::appendUtf8(std::string& sortie, std::string_view windows1252) {
    if (isAscii(windows1252)) {
        sortie.append(windows1252);
        return;
    }
    // Three bytes at most for each character (the euro sign); the engine
    // writes no byte that Windows-1252 leaves undefined.
    if (!convert(versUtf8_, windows1252, sortie, 3))
        throw std::runtime_error("texte Windows-1252 invalide");
}
