// The conversion the web page runs on every change of its input box.
//
// The page's script hands over the text as typed (UTF-8), the tab's index,
// the ticked options as bits and the locale's decimal separator; it gets back
// the words, or the mode's message, in UTF-8. Module.cpp exports this to the
// script; the native tests and benchmark call it as is, so both run the same
// code.
#pragma once

#include <string>
#include <string_view>

namespace lettrane::web {

// Bits of the options argument, as the page's script sets them.
inline constexpr unsigned kFeminin = 1;
inline constexpr unsigned kV70 = 2;
inline constexpr unsigned kV80 = 4;
inline constexpr unsigned kV80S = 8;
inline constexpr unsigned kV90 = 16;
inline constexpr unsigned kRectifiee1990 = 32;
inline constexpr unsigned kOrdinal = 64;

// The words of the text in the tab's mode; the empty text for an input that
// is empty once cleaned or a tab out of range, the mode's message for one
// that does not read. "Féminin" and the ordinal count in the whole-number
// mode only.
std::string pageWords(int tab, std::string_view text, unsigned options,
                      std::string_view localeSeparator);

// The decimal separator of the money modes, from the locale's.
std::string pageDecimalSeparator(std::string_view localeSeparator);

} // namespace lettrane::web
