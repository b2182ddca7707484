/*
 * Keeps the currencies in one constant table and gives it out whole as a span, or one row by its
 * code. Both ways lead into the same static array, so spans and row pointers stay valid and
 * nothing has to be freed.
 */
#include "DevisesConnues.h"

#include <array>

namespace lettrane {

namespace {

// In «guinéen» the «e» after \xE9 is written \x65, because a hex escape takes in every hex digit
// that follows it. A plain «e» there would become part of the escape.
constexpr std::array kCurrencies = {
    Currency{"EUR", "euro", "euros", false, "centime", "centimes", 2},
    Currency{"FRF", "franc", "francs", false, "centime", "centimes", 2},
    Currency{"CHF", "franc suisse", "francs suisses", false, "centime", "centimes", 2},
    Currency{"CAD", "dollar canadien", "dollars canadiens", false, "cent", "cents", 2},
    Currency{"USD", "dollar am\xE9ricain", "dollars am\xE9ricains", false, "cent", "cents", 2},
    Currency{"GBP", "livre sterling", "livres sterling", true, "penny", "pence", 2},
    Currency{"XOF", "franc CFA", "francs CFA", false, "", "", 0},
    Currency{"XAF", "franc CFA", "francs CFA", false, "", "", 0},
    Currency{"XPF", "franc CFP", "francs CFP", false, "", "", 0},
    Currency{"MAD", "dirham", "dirhams", false, "centime", "centimes", 2},
    Currency{"DZD", "dinar alg\xE9rien", "dinars alg\xE9riens", false, "centime", "centimes", 2},
    Currency{"TND", "dinar tunisien", "dinars tunisiens", false, "millime", "millimes", 3},
    Currency{"CDF", "franc congolais", "francs congolais", false, "centime", "centimes", 2},
    Currency{"HTG", "gourde", "gourdes", true, "centime", "centimes", 2},
    Currency{"GNF", "franc guin\xE9\x65n", "francs guin\xE9\x65ns", false, "", "", 0},
};

} // namespace

std::span<const Currency> currencies() {
    return kCurrencies;
}

// The comparison is exact, so "EUR" finds the first row and "eur" gives nullptr.
const Currency* currencyOfCode(std::string_view code) {
    for (const Currency& c : kCurrencies)
        if (c.code == code)
            return &c;
    return nullptr;
}

} // namespace lettrane
