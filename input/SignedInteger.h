// The one reader of a signed integer written in decimal or hexadecimal, shared
// by the input box, the settings file and the version comparison. Each caller
// passes its own width and digit rule, since they differ on purpose: 64 bits
// in the input box, 32 bits elsewhere, at most eight hexadecimal digits in all
// in the settings file.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace lettrane {

// Which hexadecimal digits count against the width: every digit written, or
// only those after the leading zeros.
enum class HexDigits { All, Significant };

struct IntegerRule {
    int bits = 64;              // 32 or 64
    bool leadingSpaces = false; // spaces allowed before the sign
    HexDigits hexDigits = HexDigits::Significant;
};

// An optional sign, then decimal digits or a hexadecimal number ("$", "x",
// "X", "0x" or "0X" prefix) and nothing after them. A decimal value must fit
// the signed width; hexadecimal digits are the bits of the value, so they may
// set its sign bit. A minus negates in the width's two's complement: "-$1" is
// -1 and "-0x80000000" in 32 bits stays the smallest value. Nothing when the
// text is not such a number.
std::optional<int64_t> parseSignedInteger(std::string_view text, IntegerRule rule);

namespace detail {

inline uint64_t load(const char* text, std::size_t bytes) {
    uint64_t word = 0;
    std::memcpy(&word, text, bytes);
    return word;
}

// Nonzero when one of the eight bytes of a little-endian word is not a
// decimal digit: '0' to '9' are 0x30 to 0x39, whose high half is 3, even once
// 6 is added.
inline uint64_t nonDigits(uint64_t word) {
    constexpr uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
    constexpr uint64_t kZeros = 0x3030303030303030;
    return ((word & kHighNibbles) ^ kZeros) |
           (((word + 0x0606060606060606) & kHighNibbles) ^ kZeros);
}

// The value of eight digits known to be digits: pairs, then fours, then all
// eight combined in place, in three multiplications.
inline uint64_t valueOfEight(uint64_t word) {
    word -= 0x3030303030303030;
    word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FF;
    word = (word * 100 + (word >> 16)) & 0x0000FFFF0000FFFF;
    return (word * 10000 + (word >> 32)) & 0xFFFFFFFF;
}

// The value of eight decimal digits read as one little-endian word, or
// nothing when one of the bytes is not a digit.
inline std::optional<uint64_t> eightDigits(const char* text) {
    const uint64_t word = load(text, 8);
    if (nonDigits(word) != 0)
        return std::nullopt;
    return valueOfEight(word);
}

// The `n` (1 to 8) bytes of `word`, first at its low end, moved to its high
// end behind '0's: the same value written on eight digits.
inline uint64_t padWithZeros(uint64_t word, std::size_t n) {
    constexpr uint64_t kZeros = 0x3030303030303030;
    return n == 8 ? word : (word << (8 * (8 - n))) | (kZeros >> (8 * n));
}

} // namespace detail

// The value of 1 to 18 decimal digits and nothing else (below 10^18, so no
// check of width is needed), or nothing. Inline, and without a loop up to 16
// digits: it runs on every line of a batch, where the lengths vary at random
// and every branch on them is mispredicted about half the time; an optional
// handed back from another file goes through memory, where reading it back
// stalls.
[[gnu::always_inline]] inline std::optional<uint64_t> readShortDecimal(std::string_view digits) {
    const std::size_t n = digits.size();
    const char* const p = digits.data();
    if (n == 0 || n > 18)
        return std::nullopt;
    if constexpr (std::endian::native == std::endian::little) {
        if (n <= 16) {
            // Sixteen digits, '0's first: `high` and `low` are eight each.
            // The bytes are read in two loads that overlap, never outside the
            // text.
            uint64_t high = 0x3030303030303030;
            uint64_t low;
            if (n > 8) {
                low = detail::load(p + n - 8, 8);
                high = detail::padWithZeros(detail::load(p, 8), n - 8);
            } else if (n >= 4) {
                low = detail::padWithZeros(
                    detail::load(p, 4) | (detail::load(p + n - 4, 4) << (8 * (n - 4))), n);
            } else {
                const uint64_t first = static_cast<unsigned char>(p[0]);
                const uint64_t middle = static_cast<unsigned char>(p[n / 2]);
                const uint64_t last = static_cast<unsigned char>(p[n - 1]);
                low = detail::padWithZeros(
                    first | (middle << (8 * (n / 2))) | (last << (8 * (n - 1))), n);
            }
            if ((detail::nonDigits(high) | detail::nonDigits(low)) != 0)
                return std::nullopt;
            return detail::valueOfEight(high) * 100'000'000 + detail::valueOfEight(low);
        }
    }
    uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = static_cast<unsigned char>(c - '0');
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// The value of 1 to 16 decimal digits and nothing else, or nothing, from a
// text whose first 16 bytes may be read whatever its length: the digits are
// moved into place by shifts instead of by branches on their count, which a
// batch of mixed lengths mispredicts.
[[gnu::always_inline]] inline std::optional<uint64_t> readPaddedDecimal(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n == 0 || n > 16)
        return std::nullopt;
    __extension__ using Mot128 = unsigned __int128;
    Mot128 mot;
    std::memcpy(&mot, digits.data(), sizeof mot);
    constexpr uint64_t kZeros = 0x3030303030303030;
    const Mot128 zeros = (Mot128{kZeros} << 64) | kZeros;
    // The n digits at the top, '0's below them: the same value on 16 digits.
    const unsigned decalage = static_cast<unsigned>(8 * (16 - n));
    mot = (mot << decalage) | (zeros & ((Mot128{1} << decalage) - 1));
    // The first eight bytes in memory, the low half here, are the high digits.
    const auto high = static_cast<uint64_t>(mot);
    const auto low = static_cast<uint64_t>(mot >> 64);
    if ((detail::nonDigits(high) | detail::nonDigits(low)) != 0)
        return std::nullopt;
    return detail::valueOfEight(high) * 100'000'000 + detail::valueOfEight(low);
}

// What readPlainDecimal may read from the start of a padded text: a sign and
// readPaddedDecimal's sixteen bytes.
inline constexpr std::size_t kPlainDecimalReach = 1 + 16;

// The value of a text that is nothing but an optional "-" and 1 to 18 digits,
// the common line of a batch, read in one pass; nothing for any other text,
// which the general reader takes. `padded`: the kPlainDecimalReach bytes from
// the text's start may be read whatever its size.
[[gnu::always_inline]] inline std::optional<int64_t> readPlainDecimal(std::string_view text,
                                                                      bool padded) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    const std::optional<uint64_t> digits =
        padded && text.size() <= 16 ? readPaddedDecimal(text) : readShortDecimal(text);
    if (!digits)
        return std::nullopt;
    const auto value = static_cast<int64_t>(*digits);
    return negative ? -value : value;
}

} // namespace lettrane
