// The conversion the web page runs on every change of its input box.
//
// The page's script hands over the text as typed (UTF-8), the tab's index,
// the ticked options as bits and the locale's decimal separator; it gets back
// the words, or the mode's message, in UTF-8. Module.cpp exports this to the
// script; the native tests and benchmark call it as is, so both run the same
// code.
#pragma once

#include "Conversion.h"
#include "OptionTable.h"

#include <optional>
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

// The page's modes after the window's three tabs: its decimal tab, then the
// kinds that the whole-number tab's "Sorte" offers.
inline constexpr int kDecimalTab = 3;
inline constexpr int kYearMode = 4;
inline constexpr int kDateMode = 5;
inline constexpr int kPercentageMode = 6;
inline constexpr int kFractionMode = 7;

// The request of a page mode (its kind, and a money tab's currency), or
// nothing for a mode out of range.
std::optional<Request> pageRequest(int mode);

// The input box's limit in a page mode, in characters.
int pageMaxLength(int mode);

// The words of the text in the mode; the empty text for an input that is
// empty once cleaned or a mode out of range, the mode's message for one that
// does not read. "Féminin" and the ordinal count in the whole-number mode
// only, "Féminin" in fractions too, the year's styles in years and dates.
// `currency`, an ISO code of the engine's table in any case, replaces the
// currency of a money tab; empty, or a code not in the table, keeps the
// tab's own. `note`, when given, receives the note shown under an amount's
// words when digits below its currency's subunit are left out (UTF-8), or
// the empty text.
std::string pageWords(int tab, std::string_view text, unsigned options,
                      std::string_view localeSeparator, std::string_view currency = {},
                      std::string* note = nullptr);

// The currencies the page offers, one per line: the code, a tab, the unit's
// name (UTF-8), in the engine's order.
std::string pageCurrencies();

// The decimal separator of the money modes, from the locale's.
std::string pageDecimalSeparator(std::string_view localeSeparator);

} // namespace lettrane::web
