#include "SignedInteger.h"

#include <bit>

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
std::optional<uint64_t> readDigits(std::string_view s, uint64_t value, uint64_t maximum,
                                   uint64_t base, int (*digitValue)(char)) {
    const uint64_t ceiling = maximum / base;
    const uint64_t lastDigit = maximum % base;
    for (const char c : s) {
        const int digit = digitValue(c);
        if (digit < 0)
            return std::nullopt;
        if (value > ceiling || (value == ceiling && static_cast<uint64_t>(digit) > lastDigit))
            return std::nullopt;
        value = value * base + static_cast<uint64_t>(digit);
    }
    return value;
}

// Decimal digits, eight at a time while they come in eights: this runs on
// every line of a batch.
std::optional<uint64_t> readDecimal(std::string_view s, uint64_t maximum) {
    // Up to 18 digits cannot pass 2^63: no check but the last, and no division.
    if (s.size() <= 18) {
        const std::optional<uint64_t> value = readShortDecimal(s);
        return value && *value <= maximum ? value : std::nullopt;
    }
    constexpr uint64_t kHundredMillion = 100'000'000;
    uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        while (s.size() >= 8) {
            const std::optional<uint64_t> eight = detail::eightDigits(s.data());
            if (!eight)
                break;
            if (*eight > maximum || value > (maximum - *eight) / kHundredMillion)
                return std::nullopt;
            value = value * kHundredMillion + *eight;
            s.remove_prefix(8);
        }
    }
    return readDigits(s, value, maximum, 10, decimalDigit);
}

} // namespace

std::optional<int64_t> parseSignedInteger(std::string_view s, IntegerRule rule) {
    if (rule.leadingSpaces)
        while (s.starts_with(' '))
            s.remove_prefix(1);
    bool negative = false;
    if (s.starts_with('+') || s.starts_with('-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const bool hex = takeHexPrefix(s);
    if (s.empty())
        return std::nullopt;

    const auto width = static_cast<unsigned>(rule.bits);
    const uint64_t mask = width >= 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
    const uint64_t signBit = uint64_t{1} << (width - 1);
    if (hex && rule.hexDigits == HexDigits::All && s.size() > width / 4)
        return std::nullopt;
    // The negative side of a decimal number reaches one further than the
    // positive one.
    const uint64_t maximum = hex ? mask : negative ? signBit : signBit - 1;
    const std::optional<uint64_t> parsed =
        hex ? readDigits(s, 0, maximum, 16, hexDigit) : readDecimal(s, maximum);
    if (!parsed)
        return std::nullopt;
    const uint64_t value = *parsed;
    uint64_t bits = (negative ? uint64_t{0} - value : value) & mask;
    // Sign extension from the width to 64 bits.
    if (bits & signBit)
        bits |= ~mask;
    return static_cast<int64_t>(bits);
}

} // namespace lettrane
