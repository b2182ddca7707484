#include "SignedInteger.h"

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

} // namespace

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
    // Checked before each digit, so the value never wraps; the divisions are
    // made once, not for every digit.
    const auto lire = [&s, maximum](uint64_t base, auto valeurChiffre) -> std::optional<uint64_t> {
        const uint64_t plafond = maximum / base;
        const uint64_t dernierChiffre = maximum % base;
        uint64_t valeur = 0;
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
    };
    const std::optional<uint64_t> lu = hexa ? lire(16, hexDigit) : lire(10, decimalDigit);
    if (!lu)
        return std::nullopt;
    const uint64_t valeur = *lu;
    uint64_t bits = (negatif ? uint64_t{0} - valeur : valeur) & masque;
    // Sign extension from the width to 64 bits.
    if (bits & signe)
        bits |= ~masque;
    return static_cast<int64_t>(bits);
}
