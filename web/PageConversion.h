// The conversion the web page runs on every change of its input box.
//
// The page's script hands over the text as typed (UTF-8), the tab's index,
// the ticked options as bits and the locale's decimal separator; it gets back
// the words, or the mode's message, in UTF-8. Module.cpp exports this to the
// script; the native tests and benchmark call it as is, so both run the same
// code.
#pragma once

#include "OptionTable.h"

#include <string>
#include <string_view>

namespace lettrane::web {

// Bits of the options argument, as the page's script sets them: the option
// table's, and one of the page's own for the ordinal, which the table has
// as a kind.
inline constexpr unsigned kFeminin = flag::Feminin;
inline constexpr unsigned kV70 = flag::Septante;
inline constexpr unsigned kV80 = flag::Octante;
inline constexpr unsigned kV80S = flag::Huitante;
inline constexpr unsigned kV90 = flag::Nonante;
inline constexpr unsigned kRectifiee1990 = flag::Rectifiee;
inline constexpr unsigned kSansZero = flag::SansZero; // amounts without their zero part
inline constexpr unsigned kPluriel = flag::Pluriel;   // the ordinal in the plural
inline constexpr unsigned kAbrege = flag::Abrege;     // the ordinal abbreviated: 1er, 2e
inline constexpr unsigned kOrdinal = 0x40;
static_assert((kOrdinal & kOptionFlags) == 0);

// The page's decimal tab, after the window's three.
inline constexpr int kDecimalTab = 3;

// The words of the text in the tab's mode; the empty text for an input that
// is empty once cleaned or a tab out of range, the mode's message for one
// that does not read. "Féminin" and the ordinal count in the whole-number
// mode only. `currency`, an ISO code of the engine's table in any case,
// replaces the currency of a money tab; empty, or a code not in the table,
// keeps the tab's own.
std::string pageWords(int tab, std::string_view text, unsigned options,
                      std::string_view localeSeparator, std::string_view currency = {});

// The currencies the page offers, one per line: the code, a tab, the unit's
// name (UTF-8), in the engine's order.
std::string pageCurrencies();

// The decimal separator of the money modes, from the locale's.
std::string pageDecimalSeparator(std::string_view localeSeparator);

} // namespace lettrane::web
