#include "Windows1252.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace {

constexpr uint64_t kBitsHauts = 0x8080808080808080;

iconv_t ouvrir(const char* vers, const char* depuis) {
    const iconv_t cd = iconv_open(vers, depuis);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::system_error(errno, std::generic_category(),
                                std::string("iconv ") + depuis + " -> " + vers);
    return cd;
}

// Converts the whole text, appending to `sortie`; false on a byte sequence
// that has no form in the target.
bool convertirTout(iconv_t cd, std::string_view texte, std::string& sortie, std::size_t facteur) {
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

// Eight bytes at a time.
std::size_t premierOctetHaut(std::string_view texte, std::size_t debut) {
    std::size_t i = debut;
    for (; i + 8 <= texte.size(); i += 8) {
        uint64_t mot;
        std::memcpy(&mot, texte.data() + i, 8);
        if ((mot & kBitsHauts) != 0)
            break;
    }
    for (; i < texte.size(); ++i)
        if (static_cast<unsigned char>(texte[i]) >= 0x80)
            return i;
    return std::string_view::npos;
}

Utf8VersWindows1252::Utf8VersWindows1252() : cd_(ouvrir("WINDOWS-1252", "UTF-8")) {}

Utf8VersWindows1252::~Utf8VersWindows1252() {
    iconv_close(cd_);
}

std::optional<std::string_view> Utf8VersWindows1252::convertir(std::string_view utf8,
                                                               std::string& tampon) {
    if (premierOctetHaut(utf8) == std::string_view::npos)
        return utf8;
    // Each character takes at least as many bytes in UTF-8 as in Windows-1252.
    tampon.clear();
    if (!convertirTout(cd_, utf8, tampon, 1))
        return std::nullopt;
    return tampon;
}

Windows1252VersUtf8::Windows1252VersUtf8() {
    const iconv_t cd = ouvrir("UTF-8", "WINDOWS-1252");
    for (std::size_t i = 0; i < octetsHauts_.size(); ++i) {
        const char octet = static_cast<char>(0x80 + i);
        // The five bytes that Windows-1252 leaves undefined keep no form.
        if (!convertirTout(cd, std::string_view(&octet, 1), octetsHauts_[i], 3))
            octetsHauts_[i].clear();
    }
    iconv_close(cd);
}

// In place: the text grows by what the high bytes add, then each stretch
// between them moves right once, from the end.
void Windows1252VersUtf8::convertir(std::string& texte, std::size_t debut) {
    positions_.clear();
    std::size_t ajout = 0;
    for (std::size_t i = premierOctetHaut(texte, debut); i != std::string::npos;
         i = premierOctetHaut(texte, i + 1)) {
        const std::string& utf8 = octetsHauts_[static_cast<unsigned char>(texte[i]) - 0x80];
        if (utf8.empty())
            throw std::runtime_error("octet sans caract\xC3\xA8re en Windows-1252");
        positions_.push_back(i);
        ajout += utf8.size() - 1;
    }
    if (positions_.empty())
        return;
    std::size_t fin = texte.size();
    texte.resize(fin + ajout);
    char* octets = texte.data();
    for (auto p = positions_.rbegin(); p != positions_.rend(); ++p) {
        const std::string& utf8 = octetsHauts_[static_cast<unsigned char>(octets[*p]) - 0x80];
        const std::size_t apres = *p + 1;
        std::memmove(octets + apres + ajout, octets + apres, fin - apres);
        ajout -= utf8.size() - 1;
        std::memcpy(octets + *p + ajout, utf8.data(), utf8.size());
        fin = *p;
    }
}
