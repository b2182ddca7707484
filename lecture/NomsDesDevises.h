// The currencies' names as the reader looks them up, gathered once from the
// engine's table: which currency a unit's name means, and which names a
// subunit may take.
#pragma once

#include "Devises.h"

#include <string_view>
#include <vector>

namespace lettrane::detail {

struct CurrencyName {
    std::string_view name; // Windows-1252, words separated by one space
    const TDevise* devise = nullptr;
};

struct CurrencyNames {
    // Each unit's singular and plural once, with the first currency of the
    // table that bears it: the CFA francs share their names, and XOF is read.
    std::vector<CurrencyName> units;
    // The subunits' names a text may end with when it names no unit: the
    // first currency bearing each name, without «cent», which is first a
    // number.
    std::vector<CurrencyName> subunitsAlone;
};

const CurrencyNames& currencyNames();

} // namespace lettrane::detail
