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

// The value of eight decimal digits read as one little-endian word, or
// nothing when one of the bytes is not a digit. Pairs, then fours, then all
// eight are combined in place, in three multiplications.
std::optional<uint64_t> eightDigits(const char* text) {
    uint64_t word;
    std::memcpy(&word, text, 8);
    constexpr uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
    constexpr uint64_t kZeros = 0x3030303030303030;
    // '0' to '9' are 0x30 to 0x39: the high half is 3, even once 6 is added.
    if ((word & kHighNibbles) != kZeros || ((word + 0x0606060606060606) & kHighNibbles) != kZeros)
        return std::nullopt;
    word -= kZeros;
    word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FF;
    word = (word * 100 + (word >> 16)) & 0x0000FFFF0000FFFF;
    return (word * 10000 + (word >> 32)) & 0xFFFFFFFF;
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
            const std::optional<uint64_t> eight = eightDigits(s.data());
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

std::optional<uint64_t> readShortDecimal(std::string_view digits) {
    if (digits.empty() || digits.size() > 18)
        return std::nullopt;
    uint64_t value = 0;
    // Eight at a time while they come in eights: fewer turns of the loop
    // below, whose end the processor cannot foresee on a batch of numbers.
    if constexpr (std::endian::native == std::endian::little) {
        while (digits.size() >= 8) {
            const std::optional<uint64_t> eight = eightDigits(digits.data());
            if (!eight)
                return std::nullopt;
            value = value * 100'000'000 + *eight;
            digits.remove_prefix(8);
        }
    }
    for (const char c : digits) {
        const auto digit = static_cast<unsigned char>(c - '0');
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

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
