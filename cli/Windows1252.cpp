/*
 * Converts text both ways between UTF-8 and Windows-1252, from one table for bytes 0x80 to 0x9F.
 * Towards Windows-1252, characters are decoded strictly one at a time, and the first that is
 * malformed or has no byte ends the conversion with nothing. Towards UTF-8, the constructor
 * prepares the sequence for each high byte, and the conversion widens the caller's string in
 * place. Both look for the first high byte, so plain ASCII costs one scan.
 */
#include "Windows1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

// The characters of bytes 0x80 to 0x9F; 0 where the code page defines none.
// From 0xA0 up, each byte is the character of the same code.
constexpr std::array<char32_t, 32> kDe80A9F = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      //
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, //
};

// The top bit of each of eight bytes: a word that shares no bit with it is pure ASCII.
constexpr uint64_t kBitsHauts = 0x8080808080808080;

// The byte of a character in Windows-1252, or nothing.
std::optional<char> octetDe(char32_t caractere) {
    if (caractere < 0x80 || (caractere >= 0xA0 && caractere <= 0xFF))
        return static_cast<char>(caractere);
    const auto trouve = std::find(kDe80A9F.begin(), kDe80A9F.end(), caractere);
    if (caractere == 0 || trouve == kDe80A9F.end())
        return std::nullopt;
    return static_cast<char>(0x80 + (trouve - kDe80A9F.begin()));
}

// Three bytes at most, enough for the code page, whose characters are all below 0x10000. For
// 0x20AC: 0xE0 | 2 gives E2, then 82 and AC.
std::string enUtf8(char32_t c) {
    std::string utf8;
    if (c < 0x80) {
        utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
        utf8 += static_cast<char>(0xC0 | c >> 6);
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        utf8 += static_cast<char>(0xE0 | c >> 12);
        utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
    return utf8;
}

// The next character of UTF-8 text, or nothing for a malformed sequence
// (a stray or missing continuation byte, an overlong form, a surrogate, or
// beyond U+10FFFF).
std::optional<char32_t> lireCaractere(std::string_view& texte) {
    // Reads the first byte without a test, so the text must not be empty.
    const auto premier = static_cast<unsigned char>(texte[0]);
    std::size_t longueur = 0;
    char32_t c = 0;
    if (premier < 0x80) {
        longueur = 1;
        c = premier;
    } else if (premier >= 0xC2 && premier <= 0xDF) {
        longueur = 2;
        c = premier & 0x1F;
    } else if (premier >= 0xE0 && premier <= 0xEF) {
        longueur = 3;
        c = premier & 0x0F;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
        longueur = 4;
        c = premier & 0x07;
    } else {
        return std::nullopt;
    }
    if (texte.size() < longueur)
        return std::nullopt;
    for (std::size_t i = 1; i < longueur; ++i) {
        const auto suite = static_cast<unsigned char>(texte[i]);
        if ((suite & 0xC0) != 0x80)
            return std::nullopt;
        c = c << 6 | (suite & 0x3F);
    }
    // Indexed by length, the smallest character that needs that many bytes. E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
    constexpr std::array<char32_t, 5> minimum = {0, 0, 0x80, 0x800, 0x10000};
    if (c < minimum[longueur] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    // The view advances only on success; a refused sequence stays at its front.
    texte.remove_prefix(longueur);
    return c;
}

} // namespace

// Eight bytes at a time.
std::size_t premierOctetHaut(std::string_view texte, std::size_t debut) {
    std::size_t i = debut;
    for (; i + 8 <= texte.size(); i += 8) {
        uint64_t mot;
        // memcpy because the text may start at any address, which a direct 64-bit read does not
        // allow. A word with a high byte ends this loop, and the next one finds which byte it is.
        std::memcpy(&mot, texte.data() + i, 8);
        if ((mot & kBitsHauts) != 0)
            break;
    }
    for (; i < texte.size(); ++i)
        if (static_cast<unsigned char>(texte[i]) >= 0x80)
            return i;
    return std::string_view::npos;
}

std::optional<std::string_view> Utf8VersWindows1252::convertir(std::string_view utf8,
                                                               std::string& tampon) const {
    if (premierOctetHaut(utf8) == std::string_view::npos)
        return utf8;
    // The input must not be a view of tampon, which is emptied here. The view returned at the end
    // points into tampon, so it lasts until that string changes.
    tampon.clear();
    while (!utf8.empty()) {
        const std::optional<char32_t> caractere = lireCaractere(utf8);
        if (!caractere)
            return std::nullopt;
        const std::optional<char> octet = octetDe(*caractere);
        if (!octet)
            return std::nullopt;
        tampon += *octet;
    }
    return tampon;
}

Windows1252VersUtf8::Windows1252VersUtf8() {
    for (std::size_t i = 0; i < octetsHauts_.size(); ++i) {
        const char32_t c = i < kDe80A9F.size() ? kDe80A9F[i] : static_cast<char32_t>(0x80 + i);
        // Bytes without a character keep an empty string, which convertir takes as its sign to
        // throw.
        if (c != 0)
            octetsHauts_[i] = enUtf8(c);
    }
}

// In place: the text grows by what the high bytes add, then each stretch
// between them moves right once, from the end.
void Windows1252VersUtf8::convertir(std::string& texte, std::size_t debut) {
    positions_.clear();
    std::size_t ajout = 0;
    for (std::size_t i = premierOctetHaut(texte, debut); i != std::string::npos;
         i = premierOctetHaut(texte, i + 1)) {
        const std::string& utf8 = octetsHauts_[static_cast<unsigned char>(texte[i]) - 0x80];
        // Thrown before the text is resized, so the caller's string is unchanged.
        if (utf8.empty())
            throw std::runtime_error("octet sans caract\xC3\xA8re en Windows-1252");
        positions_.push_back(i);
        ajout += utf8.size() - 1;
    }
    if (positions_.empty())
        return;
    // Example: E9 80 61 has high bytes at 0 and 1, which add 1 and 2 bytes, so the size goes from
    // 3 to 6. From the end, 61 moves to 5, the three bytes of 80 go to 2, and the two of E9 to 0,
    // giving C3 A9 E2 82 AC 61. Going backwards means no byte is overwritten before it is read.
    std::size_t fin = texte.size();
    texte.resize(fin + ajout);
    char* octets = texte.data();
    for (auto p = positions_.rbegin(); p != positions_.rend(); ++p) {
        const std::string& utf8 = octetsHauts_[static_cast<unsigned char>(octets[*p]) - 0x80];
        const std::size_t apres = *p + 1;
        std::memmove(octets + apres + ajout, octets + apres, fin - apres);
        // Lowered between the two copies: the stretch after this byte moves by its growth as well,
        // but the byte's own sequence is shifted just by the high bytes before it.
        ajout -= utf8.size() - 1;
        std::memcpy(octets + *p + ajout, utf8.data(), utf8.size());
        fin = *p;
    }
}
