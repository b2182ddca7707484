// The currencies of the French-speaking world that amounts can be written in:
// one plain table, for the writers of amounts and for anyone who reads the
// words back. Names are Windows-1252 bytes, as every text of the engine.
#pragma once

#include "OutilsNombresEnLettres.h"
#include "Windows1252Bytes.h"

#include <array>
#include <string_view>

namespace lettrane {

using windows1252::literals::operator""_w1252;

struct TDevise {
    std::string_view code; // ISO 4217, upper case
    // The names, the genders, how many digits of a typed amount the subunit
    // takes (chiffres: 2, 3, 1, or 0 when there is none, whose names are then
    // empty) and how many subunits make a unit (rapport, 10^chiffres unless
    // given: the ariary's 5 iraimbilanja).
    TMonnaie monnaie;
};

// EUR and FRF first: the window's two money tabs, whose words never change.
// Entries are only ever added at the end, so that an index keeps its currency.
// «ariary», «iraimbilanja» and «vatu» stay unchanged in the plural, as French
// texts of Madagascar and Vanuatu write them; «khoums» is both numbers.
inline constexpr std::array<TDevise, 27> kDevises = {{
    {"EUR", {"euro", "euros", "centime", "centimes", false, false, 2}},
    {"FRF", {"franc", "francs", "centime", "centimes", false, false, 2}},
    {"CHF", {"franc suisse", "francs suisses", "centime", "centimes", false, false, 2}},
    {"CAD", {"dollar canadien", "dollars canadiens", "cent", "cents", false, false, 2}},
    {"USD",
     {"dollar américain"_w1252, "dollars américains"_w1252, "cent", "cents", false, false, 2}},
    {"GBP", {"livre sterling", "livres sterling", "penny", "pence", true, false, 2}},
    {"XOF", {"franc CFA", "francs CFA", "", "", false, false, 0}},
    {"XAF", {"franc CFA", "francs CFA", "", "", false, false, 0}},
    {"XPF", {"franc CFP", "francs CFP", "", "", false, false, 0}},
    {"MAD", {"dirham", "dirhams", "centime", "centimes", false, false, 2}},
    {"DZD",
     {"dinar algérien"_w1252, "dinars algériens"_w1252, "centime", "centimes", false, false, 2}},
    {"TND", {"dinar tunisien", "dinars tunisiens", "millime", "millimes", false, false, 3}},
    {"CDF", {"franc congolais", "francs congolais", "centime", "centimes", false, false, 2}},
    {"HTG", {"gourde", "gourdes", "centime", "centimes", true, false, 2}},
    {"GNF", {"franc guinéen"_w1252, "francs guinéens"_w1252, "", "", false, false, 0}},
    {"BIF", {"franc burundais", "francs burundais", "", "", false, false, 0}},
    {"DJF", {"franc djiboutien", "francs djiboutiens", "", "", false, false, 0}},
    {"KMF", {"franc comorien", "francs comoriens", "", "", false, false, 0}},
    {"LBP", {"livre libanaise", "livres libanaises", "piastre", "piastres", true, true, 2}},
    {"MGA", {"ariary", "ariary", "iraimbilanja", "iraimbilanja", false, false, 1, 5}},
    {"MRU", {"ouguiya", "ouguiyas", "khoums", "khoums", false, false, 1, 5}},
    {"MUR", {"roupie mauricienne", "roupies mauriciennes", "cent", "cents", true, false, 2}},
    {"RWF", {"franc rwandais", "francs rwandais", "", "", false, false, 0}},
    {"SCR", {"roupie seychelloise", "roupies seychelloises", "cent", "cents", true, false, 2}},
    {"VUV", {"vatu", "vatu", "", "", false, false, 0}},
    // Withdrawn with the euro, beside the French franc, for old deeds.
    {"BEF", {"franc belge", "francs belges", "centime", "centimes", false, false, 2}},
    {"LUF",
     {"franc luxembourgeois", "francs luxembourgeois", "centime", "centimes", false, false, 2}},
}};

// The currency of an ISO code in any case ("gbp", "Gbp"), or nullptr.
const TDevise* findCurrency(std::string_view code);

} // namespace lettrane
