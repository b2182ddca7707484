// The one reader of a signed integer written in decimal or hexadecimal, shared
// by the input box, the settings file and the version comparison. Each caller
// passes its own width and digit rule, since they differ on purpose: 64 bits
// in the input box, 32 bits elsewhere, at most eight hexadecimal digits in all
// in the settings file.
#pragma once

#include <cstdint>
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

// The value of 1 to 18 decimal digits and nothing else (below 10^18, so no
// check of width is needed), or nothing.
std::optional<uint64_t> readShortDecimal(std::string_view digits);

} // namespace lettrane
