#include "SignedInteger.h"

#include <bit>
#include <cstring>

namespace lettrane {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int decimalDigit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

bool takeHexPrefix(std::string_view& s) {
    if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X')) {
        s.remove_prefix(1);
        return true;
    }
    if (s.starts_with("0x") || s.starts_with("0X")) {
        s.remove_prefix(2);
        return true;
    }
    return false;
}

// Each digit is checked before it is added, so the value never wraps; the
// divisions are made once, not for every digit.
std::optional<uint64_t> readDigits(std::string_view s, uint64_t valeur, uint64_t maximum,
                                   uint64_t base, int (*valeurChiffre)(char)) {
    const uint64_t plafond = maximum / base;
    const uint64_t dernierChiffre = maximum % base;
    for (const char c : s) {
        const int chiffre = valeurChiffre(c);
        if (chiffre < 0)
            return std::nullopt;
        if (valeur > plafond ||
            (valeur == plafond && static_cast<uint64_t>(chiffre) > dernierChiffre))
            return std::nullopt;
        valeur = valeur * base + static_cast<uint64_t>(chiffre);
    }
    return valeur;
}

// The value of eight decimal digits read as one little-endian word, or
// nothing when one of the bytes is not a digit. Pairs, then fours, then all
// eight are combined in place, in three multiplications.
std::optional<uint64_t> eightDigits(const char* texte) {
    uint64_t mot;
    std::memcpy(&mot, texte, 8);
    constexpr uint64_t hauts = 0xF0F0F0F0F0F0F0F0;
    constexpr uint64_t zeros = 0x3030303030303030;
    // '0' to '9' are 0x30 to 0x39: the high half is 3, even once 6 is added.
    if ((mot & hauts) != zeros || ((mot + 0x0606060606060606) & hauts) != zeros)
        return std::nullopt;
    mot -= zeros;
    mot = (mot * 10 + (mot >> 8)) & 0x00FF00FF00FF00FF;
    mot = (mot * 100 + (mot >> 16)) & 0x0000FFFF0000FFFF;
    return (mot * 10000 + (mot >> 32)) & 0xFFFFFFFF;
}

// Decimal digits, eight at a time while they come in eights: this runs on
// every line of a batch.
std::optional<uint64_t> readDecimal(std::string_view s, uint64_t maximum) {
    // Up to 18 digits cannot pass 2^63: no check but the last, and no division.
    if (s.size() <= 18) {
        const std::optional<uint64_t> valeur = readShortDecimal(s);
        return valeur && *valeur <= maximum ? valeur : std::nullopt;
    }
    constexpr uint64_t cent_millions = 100'000'000;
    uint64_t valeur = 0;
    if constexpr (std::endian::native == std::endian::little) {
        while (s.size() >= 8) {
            const std::optional<uint64_t> huit = eightDigits(s.data());
            if (!huit)
                break;
            if (*huit > maximum || valeur > (maximum - *huit) / cent_millions)
                return std::nullopt;
            valeur = valeur * cent_millions + *huit;
            s.remove_prefix(8);
        }
    }
    return readDigits(s, valeur, maximum, 10, decimalDigit);
}

} // namespace

std::optional<uint64_t> readShortDecimal(std::string_view chiffres) {
    if (chiffres.empty() || chiffres.size() > 18)
        return std::nullopt;
    uint64_t valeur = 0;
    for (const char c : chiffres) {
        const auto chiffre = static_cast<unsigned char>(c - '0');
        if (chiffre > 9)
            return std::nullopt;
        valeur = valeur * 10 + chiffre;
    }
    return valeur;
}

std::optional<int64_t> parseSignedInteger(std::string_view s, IntegerRule regle) {
    if (regle.leadingSpaces)
        while (s.starts_with(' '))
            s.remove_prefix(1);
    bool negatif = false;
    if (s.starts_with('+') || s.starts_with('-')) {
        negatif = s.front() == '-';
        s.remove_prefix(1);
    }
    const bool hexa = takeHexPrefix(s);
    if (s.empty())
        return std::nullopt;

    const auto largeur = static_cast<unsigned>(regle.bits);
    const uint64_t masque = largeur >= 64 ? ~uint64_t{0} : (uint64_t{1} << largeur) - 1;
    const uint64_t signe = uint64_t{1} << (largeur - 1);
    if (hexa && regle.hexDigits == HexDigits::All && s.size() > largeur / 4)
        return std::nullopt;
    // The negative side of a decimal number reaches one further than the
    // positive one.
    const uint64_t maximum = hexa ? masque : negatif ? signe : signe - 1;
    const std::optional<uint64_t> lu =
        hexa ? readDigits(s, 0, maximum, 16, hexDigit) : readDecimal(s, maximum);
    if (!lu)
        return std::nullopt;
    const uint64_t valeur = *lu;
    uint64_t bits = (negatif ? uint64_t{0} - valeur : valeur) & masque;
    // Sign extension from the width to 64 bits.
    if (bits & signe)
        bits |= ~masque;
    return static_cast<int64_t>(bits);
}

} // namespace lettrane
