#include "CompareVersions.h"

#include <optional>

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

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Spaces, one sign, then a hexadecimal number (prefix "$", "x", "X", "0x" or
// "0X", 32 bits, two's complement) or a decimal one that fits a signed 32-bit
// integer, and nothing after the digits. A NUL byte ends the text.
std::optional<int32_t> toNumber(std::string_view head) {
    head = head.substr(0, head.find('\0'));
    std::size_t i = 0;
    while (i < head.size() && head[i] == ' ')
        ++i;
    bool negative = false;
    if (i < head.size() && (head[i] == '+' || head[i] == '-'))
        negative = head[i++] == '-';

    std::string_view rest = head.substr(i);
    bool hex = false;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        hex = true;
        rest.remove_prefix(1);
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hex = true;
        rest.remove_prefix(2);
    }
    if (rest.empty())
        return std::nullopt;

    const uint64_t base = hex ? 16 : 10;
    const uint64_t limit = hex ? 0xFFFFFFFF : negative ? 2147483648u : 2147483647u;
    uint64_t value = 0;
    for (const char c : rest) {
        const int digit = hex ? hexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        value = value * base + static_cast<uint64_t>(digit);
        // Checked at every digit, so the value never grows past 64 bits.
        if (value > limit)
            return std::nullopt;
    }
    // Wraps modulo 2^32: "-$FFFFFFFF" is 1, and "$80000000" and "-2147483648"
    // are both the smallest value.
    auto bits = static_cast<uint32_t>(value);
    if (negative)
        bits = 0u - bits;
    return static_cast<int32_t>(bits);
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
