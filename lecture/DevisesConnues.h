// The currencies that amounts in words may name: the unit's and the
// subunit's names (Windows-1252), the unit's gender and how many digits the
// subunit takes (0 when there is none).
#pragma once

#include <span>
#include <string_view>

namespace lettrane {

struct Currency {
    std::string_view code; // ISO 4217
    std::string_view unitOne, unitMany;
    bool feminine = false;
    std::string_view subunitOne, subunitMany; // empty when digits is 0
    int digits = 2;
};

// Every currency the reader knows, the euro first. Two currencies may share
// their names (the CFA francs): the first one listed is the one read.
std::span<const Currency> currencies();

// The currency of an ISO code (upper case), or nullptr.
const Currency* currencyOfCode(std::string_view code);

} // namespace lettrane
