#include "CompareVersions.h"

#include "SignedInteger.h"

#include <optional>

namespace lettrane {

namespace {

struct Split {
    std::string_view head;
    std::string_view tail;
    bool hasDot;
};

Split splitAtFirstDot(std::string_view text) {
    const auto dot = text.find('.');
    if (dot == std::string_view::npos)
        return {text, {}, false};
    return {text.substr(0, dot), text.substr(dot + 1), true};
}

// Spaces, one sign, then a hexadecimal number (prefix "$", "x", "X", "0x" or
// "0X", 32 bits, two's complement) or a decimal one that fits a signed 32-bit
// integer, and nothing after the digits. A NUL byte ends the text.
std::optional<int32_t> toNumber(std::string_view head) {
    constexpr lettrane::IntegerRule regle{32, true, lettrane::HexDigits::Significant};
    head = head.substr(0, head.find('\0'));
    if (const auto valeur = lettrane::parseSignedInteger(head, regle))
        return static_cast<int32_t>(*valeur);
    return std::nullopt;
}

} // namespace

TResultatVersion CompareVersions(std::string_view distante, std::string_view locale) {
    if (distante == locale)
        return rvIdentique;
    for (;;) {
        const Split d = splitAtFirstDot(distante);
        const Split l = splitAtFirstDot(locale);
        if (d.head != l.head) {
            const auto nombreDistant = toNumber(d.head);
            const auto nombreLocal = toNumber(l.head);
            if (!nombreDistant || !nombreLocal)
                return rvEchec;
            return *nombreLocal < *nombreDistant ? rvNouvelle : rvPasNouvelle;
        }
        distante = d.tail;
        locale = l.tail;
        // The texts differed and their heads did not, so when both heads ended
        // in a dot the tails differ too; only when one text has run out of
        // dots can the rest have become identical. Skipping the needless
        // comparisons keeps the walk linear on long texts.
        if (!(d.hasDot && l.hasDot) && distante == locale)
            return rvIdentique;
    }
}

} // namespace lettrane
