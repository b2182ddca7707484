#include "Utf8.h"

#include <array>
#include <cstdint>

namespace {

// Characters of the bytes 0x80 to 0x9F; unassigned bytes keep their own value.
constexpr std::array<char16_t, 32> kDe80A9F = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

char byteOf(char32_t caractere) {
    if (caractere < 0x80 || (caractere >= 0xA0 && caractere <= 0xFF))
        return static_cast<char>(caractere);
    for (std::size_t i = 0; i < kDe80A9F.size(); ++i)
        if (kDe80A9F[i] == caractere)
            return static_cast<char>(0x80 + i);
    return '?';
}

void appendUtf8(std::string& sortie, char32_t caractere) {
    if (caractere < 0x80) {
        sortie += static_cast<char>(caractere);
    } else if (caractere < 0x800) {
        sortie += static_cast<char>(0xC0 | caractere >> 6);
        sortie += static_cast<char>(0x80 | (caractere & 0x3F));
    } else {
        sortie += static_cast<char>(0xE0 | caractere >> 12);
        sortie += static_cast<char>(0x80 | (caractere >> 6 & 0x3F));
        sortie += static_cast<char>(0x80 | (caractere & 0x3F));
    }
}

// The character that starts at `texte[i]`, and its length; a malformed or
// overlong sequence, or a surrogate, reads as one byte that is no character.
struct Lu {
    char32_t caractere;
    std::size_t longueur;
};
constexpr char32_t kAucun = 0xFFFFFFFF;

Lu readUtf8(std::string_view texte, std::size_t i) {
    const auto octet = static_cast<unsigned char>(texte[i]);
    if (octet < 0x80)
        return {octet, 1};
    std::size_t longueur = 0;
    char32_t caractere = 0;
    char32_t minimum = 0;
    if ((octet & 0xE0) == 0xC0) {
        longueur = 2, caractere = octet & 0x1F, minimum = 0x80;
    } else if ((octet & 0xF0) == 0xE0) {
        longueur = 3, caractere = octet & 0x0F, minimum = 0x800;
    } else if ((octet & 0xF8) == 0xF0) {
        longueur = 4, caractere = octet & 0x07, minimum = 0x10000;
    } else {
        return {kAucun, 1};
    }
    if (i + longueur > texte.size())
        return {kAucun, 1};
    for (std::size_t k = 1; k < longueur; ++k) {
        const auto suite = static_cast<unsigned char>(texte[i + k]);
        if ((suite & 0xC0) != 0x80)
            return {kAucun, 1};
        caractere = caractere << 6 | (suite & 0x3F);
    }
    if (caractere < minimum || caractere > 0x10FFFF || (caractere >= 0xD800 && caractere < 0xE000))
        return {kAucun, 1};
    return {caractere, longueur};
}

} // namespace

std::string windows1252ToUtf8(std::string_view octets) {
    std::string texte;
    texte.reserve(octets.size() + octets.size() / 4);
    for (const char c : octets) {
        const auto octet = static_cast<unsigned char>(c);
        appendUtf8(texte, octet >= 0x80 && octet < 0xA0 ? kDe80A9F[octet - 0x80] : octet);
    }
    return texte;
}

std::string utf8ToWindows1252(std::string_view texte) {
    std::string octets;
    octets.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        const Lu lu = readUtf8(texte, i);
        octets += lu.caractere == kAucun ? '?' : byteOf(lu.caractere);
        i += lu.longueur;
    }
    return octets;
}
