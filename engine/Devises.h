// The currencies of the French-speaking world that amounts can be written in:
// one plain table, for the writers of amounts and for anyone who reads the
// words back. Names are Windows-1252 bytes, as every text of the engine.
#pragma once

#include "OutilsNombresEnLettres.h"

#include <array>
#include <string_view>

namespace lettrane {

struct TDevise {
    std::string_view code; // ISO 4217, upper case
    // The names, the unit's gender (femininUnites; every subunit is
    // masculine) and how many digits the subunit takes (chiffres: 2, 3, or 0
    // when there is none, whose names are then empty).
    TMonnaie monnaie;
};

// EUR and FRF first: the window's two money tabs, whose words never change.
inline constexpr std::array<TDevise, 15> kDevises = {{
    {"EUR", {"euro", "euros", "centime", "centimes", false, false, 2}},
    {"FRF", {"franc", "francs", "centime", "centimes", false, false, 2}},
    {"CHF", {"franc suisse", "francs suisses", "centime", "centimes", false, false, 2}},
    {"CAD", {"dollar canadien", "dollars canadiens", "cent", "cents", false, false, 2}},
    {"USD", {"dollar am\xE9ricain", "dollars am\xE9ricains", "cent", "cents", false, false, 2}},
    {"GBP", {"livre sterling", "livres sterling", "penny", "pence", true, false, 2}},
    {"XOF", {"franc CFA", "francs CFA", "", "", false, false, 0}},
    {"XAF", {"franc CFA", "francs CFA", "", "", false, false, 0}},
    {"XPF", {"franc CFP", "francs CFP", "", "", false, false, 0}},
    {"MAD", {"dirham", "dirhams", "centime", "centimes", false, false, 2}},
    {"DZD", {"dinar alg\xE9rien", "dinars alg\xE9riens", "centime", "centimes", false, false, 2}},
    {"TND", {"dinar tunisien", "dinars tunisiens", "millime", "millimes", false, false, 3}},
    {"CDF", {"franc congolais", "francs congolais", "centime", "centimes", false, false, 2}},
    {"HTG", {"gourde", "gourdes", "centime", "centimes", true, false, 2}},
    // "\x65" is the "e" that would otherwise read as a hexadecimal digit.
    {"GNF", {"franc guin\xE9\x65n", "francs guin\xE9\x65ns", "", "", false, false, 0}},
}};

// The currency of an ISO code in any case ("gbp", "Gbp"), or nullptr.
const TDevise* findCurrency(std::string_view code);

} // namespace lettrane
