/*
 * Walks the currency table once, on first use, and lists unit and subunit names, each with a
 * pointer to its table entry. When currencies share a name, table order decides which one it
 * means.
 */
#include "NomsDesDevises.h"

#include <algorithm>

namespace lettrane::detail {

namespace {

void addOnce(std::vector<CurrencyName>& names, std::string_view name, const TDevise& devise) {
    const bool known = std::any_of(names.begin(), names.end(),
                                   [name](const CurrencyName& n) { return n.name == name; });
    if (!known && !name.empty())
        names.push_back({name, &devise});
}

CurrencyNames gather() {
    CurrencyNames names;
    for (const TDevise& d : kDevises) {
        addOnce(names.units, d.monnaie.uniteSingulier, d);
        addOnce(names.units, d.monnaie.unitePluriel, d);
        // Without decimals there is no subunit to read. Testing the singular «cent» leaves out
        // that currency's plural too.
        if (d.monnaie.chiffres == 0 || d.monnaie.centimeSingulier == "cent")
            continue;
        addOnce(names.subunitsAlone, d.monnaie.centimeSingulier, d);
        addOnce(names.subunitsAlone, d.monnaie.centimePluriel, d);
    }
    return names;
}

} // namespace

const CurrencyNames& currencyNames() {
    static const CurrencyNames names = gather();
    return names;
}

} // namespace lettrane::detail
