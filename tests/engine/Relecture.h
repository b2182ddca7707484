// An independent reader of French number words, for the property tests: it
// turns the engine's words (traditional or 1990 spelling, cardinal, ordinal,
// decimal number or amount in any currency) back into a value without
// sharing any of the engine's tables.
#pragma once

#include "Windows1252Bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace relecture {

using namespace lettrane::windows1252::literals;

inline std::vector<std::string> mots(const std::string& texte) {
    std::vector<std::string> resultat;
    std::string mot;
    for (char c : texte) {
        if (c == ' ' || c == '-') {
            resultat.push_back(mot);
            mot.clear();
        } else {
            mot += c;
        }
    }
    resultat.push_back(mot);
    return resultat;
}

inline const std::map<std::string, uint64_t, std::less<>> kNombres = {
    {"un", 1},        {"une", 1},        {"deux", 2},      {"trois", 3},     {"quatre", 4},
    {"cinq", 5},      {"six", 6},        {"sept", 7},      {"huit", 8},      {"neuf", 9},
    {"dix", 10},      {"onze", 11},      {"douze", 12},    {"treize", 13},   {"quatorze", 14},
    {"quinze", 15},   {"seize", 16},     {"vingt", 20},    {"vingts", 20},   {"trente", 30},
    {"quarante", 40}, {"cinquante", 50}, {"soixante", 60}, {"septante", 70}, {"octante", 80},
    {"huitante", 80}, {"nonante", 90},
};

inline const std::map<std::string, uint64_t, std::less<>> kEchelles = {
    {"mille", 1'000},
    {"million", 1'000'000},
    {"millions", 1'000'000},
    {"milliard", 1'000'000'000},
    {"milliards", 1'000'000'000},
    {"trillion", 1'000'000'000'000'000'000},
    {"trillions", 1'000'000'000'000'000'000},
};

inline bool estEchelle(std::string_view mot) {
    return kEchelles.count(mot) != 0;
}

// Reads French number words back into a value, independently of how the
// engine builds them: a scale word multiplies everything written since the
// last larger scale word ("un million mille milliards" is 1 001 000 × 10^9).
inline uint64_t relire(const std::string& texte) {
    if (texte == "z\xE9ro")
        return 0;
    struct Morceau {
        uint64_t valeur, echelle;
    };
    std::vector<Morceau> pile;
    uint64_t groupe = 0;
    std::string precedent;
    for (const auto& mot : mots(texte)) {
        if (mot == "et" || mot == "de") {
            continue;
        } else if (mot == "cent" || mot == "cents") {
            groupe = (groupe == 0 ? 1 : groupe) * 100;
        } else if ((mot == "vingt" || mot == "vingts") && precedent == "quatre") {
            groupe += 80 - 4;
        } else if (auto n = kNombres.find(mot); n != kNombres.end()) {
            groupe += n->second;
        } else if (auto e = kEchelles.find(mot); e != kEchelles.end()) {
            uint64_t somme = groupe;
            bool seul = groupe == 0; // "mille" alone counts one
            while (!pile.empty() && pile.back().echelle < e->second) {
                somme += pile.back().valeur;
                pile.pop_back();
                seul = false;
            }
            if (seul)
                somme = 1;
            pile.push_back({somme * e->second, e->second});
            groupe = 0;
        } else {
            ADD_FAILURE() << "unknown word \"" << mot << "\" in \"" << texte << '"';
        }
        precedent = mot;
    }
    for (const auto& m : pile)
        groupe += m.valeur;
    return groupe;
}

inline const std::string kIeme = "i\xE8me";

// The cardinal word that an ordinal word ending in "ième" was made from, by
// the dictionary's forms: cinquième, neuvième, quatrième, centième. A word
// without "ième" is returned unchanged.
inline std::string motCardinal(const std::string& mot) {
    if (!mot.ends_with(kIeme))
        return mot;
    std::string racine = mot.substr(0, mot.size() - kIeme.size());
    if (racine == "cinqu")
        return "cinq";
    if (racine == "neuv")
        return "neuf";
    if (kNombres.count(racine) != 0 || estEchelle(racine) || racine == "cent")
        return racine;
    return racine + 'e';
}

// Reads an ordinal back: «premier» and «première» are 1; otherwise the last
// word is turned back into its cardinal word and the text read as a number.
// An ordinal ending in a scale word counted by one has no "un" in front of
// it («millionième»), which the reader counts as one, as it does for "mille".
inline uint64_t relireOrdinal(const std::string& texte) {
    if (texte == "premier" || texte == "premi\xE8re")
        return 1;
    const auto fin = texte.find_last_of(" -") + 1; // npos + 1 is 0
    return relire(texte.substr(0, fin) + motCardinal(texte.substr(fin)));
}

// A decimal number read back: its sign and its digits as they were typed.
struct Decimal {
    bool negatif = false;
    uint64_t entier = 0;
    std::string decimales; // the digits after the separator, leading zeros included
};

inline constexpr std::string_view kVirgule = " virgule ";
inline constexpr std::string_view kMoins = "moins ";

// «moins douze virgule zéro cinq» is -12,05: the whole part, then each
// «zéro» as one digit, then the rest as one number's digits.
inline Decimal relireDecimal(std::string texte) {
    Decimal d;
    if (texte.starts_with(kMoins)) {
        d.negatif = true;
        texte.erase(0, kMoins.size());
    }
    const auto virgule = texte.find(kVirgule);
    d.entier = relire(texte.substr(0, virgule));
    if (virgule == std::string::npos)
        return d;
    std::string reste = texte.substr(virgule + kVirgule.size());
    const std::string zero = "z\xE9ro";
    while (reste == zero || reste.starts_with(zero + ' ')) {
        d.decimales += '0';
        reste.erase(0, std::min(reste.size(), zero.size() + 1));
    }
    if (!reste.empty())
        d.decimales += std::to_string(relire(reste));
    return d;
}

// The currencies' names as a reader knows them, in the reader's own words.
struct Nom {
    std::string singulier, pluriel;
};
struct Monnaie {
    std::string code;
    Nom unite;
    bool feminine;
    std::optional<Nom> sousUnite;
    uint64_t parUnite = 100; // subunits in a unit
    bool sousUniteFeminine = false;
};

inline const std::vector<Monnaie> kMonnaies = {
    {"EUR", {"euro", "euros"}, false, Nom{"centime", "centimes"}},
    {"FRF", {"franc", "francs"}, false, Nom{"centime", "centimes"}},
    {"CHF", {"franc suisse", "francs suisses"}, false, Nom{"centime", "centimes"}},
    {"CAD", {"dollar canadien", "dollars canadiens"}, false, Nom{"cent", "cents"}},
    {"USD", {"dollar américain"_w1252, "dollars américains"_w1252}, false, Nom{"cent", "cents"}},
    {"GBP", {"livre sterling", "livres sterling"}, true, Nom{"penny", "pence"}},
    {"XOF", {"franc CFA", "francs CFA"}, false, std::nullopt},
    {"XAF", {"franc CFA", "francs CFA"}, false, std::nullopt},
    {"XPF", {"franc CFP", "francs CFP"}, false, std::nullopt},
    {"MAD", {"dirham", "dirhams"}, false, Nom{"centime", "centimes"}},
    {"DZD",
     {"dinar algérien"_w1252, "dinars algériens"_w1252},
     false,
     Nom{"centime", "centimes"}},
    {"TND", {"dinar tunisien", "dinars tunisiens"}, false, Nom{"millime", "millimes"}},
    {"CDF", {"franc congolais", "francs congolais"}, false, Nom{"centime", "centimes"}},
    {"HTG", {"gourde", "gourdes"}, true, Nom{"centime", "centimes"}},
    {"GNF", {"franc guinéen"_w1252, "francs guinéens"_w1252}, false, std::nullopt},
    {"BIF", {"franc burundais", "francs burundais"}, false, std::nullopt},
    {"DJF", {"franc djiboutien", "francs djiboutiens"}, false, std::nullopt},
    {"KMF", {"franc comorien", "francs comoriens"}, false, std::nullopt},
    {"LBP", {"livre libanaise", "livres libanaises"}, true, Nom{"piastre", "piastres"}, 100, true},
    {"MGA", {"ariary", "ariary"}, false, Nom{"iraimbilanja", "iraimbilanja"}, 5},
    {"MRU", {"ouguiya", "ouguiyas"}, false, Nom{"khoums", "khoums"}, 5},
    {"MUR", {"roupie mauricienne", "roupies mauriciennes"}, true, Nom{"cent", "cents"}},
    {"RWF", {"franc rwandais", "francs rwandais"}, false, std::nullopt},
    {"SCR", {"roupie seychelloise", "roupies seychelloises"}, true, Nom{"cent", "cents"}},
    {"VUV", {"vatu", "vatu"}, false, std::nullopt},
    {"BEF", {"franc belge", "francs belges"}, false, Nom{"centime", "centimes"}},
    {"LUF", {"franc luxembourgeois", "francs luxembourgeois"}, false, Nom{"centime", "centimes"}},
};

inline const Monnaie& monnaie(std::string_view code) {
    for (const Monnaie& m : kMonnaies)
        if (m.code == code)
            return m;
    throw std::invalid_argument("no currency " + std::string(code));
}

// An amount read back, each part absent when its words are.
struct Montant {
    bool negatif = false;
    std::optional<uint64_t> unites, sousUnites;
};

// Reads an amount in the given currency, checking its grammar on the way:
// the singular for 0 and 1, "de"/"d'" after whole millions, the gender of the
// unit on its count's last word, « et » between the parts. Each fault is a
// test failure.
inline Montant relireMontant(std::string texte, const Monnaie& m) {
    Montant montant;
    if (texte.starts_with(kMoins)) {
        montant.negatif = true;
        texte.erase(0, kMoins.size());
    }
    const auto compteAvant = [&](const std::string& partie, const Nom& nom, bool feminin,
                                 bool unite) -> std::optional<uint64_t> {
        for (const std::string* forme : {&nom.pluriel, &nom.singulier}) {
            for (std::string_view article : {" ", " de ", " d'"}) {
                const std::string fin = std::string(article) + *forme;
                if (!partie.ends_with(fin))
                    continue;
                const std::string compte = partie.substr(0, partie.size() - fin.size());
                const uint64_t n = relire(compte);
                // A name that does not change (�vatu�) is found as the plural.
                EXPECT_TRUE(nom.singulier == nom.pluriel || (forme == &nom.singulier) == (n < 2))
                    << "number of \"" << *forme << "\" in \"" << texte << '"';
                const bool millions = unite && n != 0 && n % 1'000'000 == 0;
                const char initiale = forme->front();
                const bool voyelle = std::string_view("aeiouy").find(initiale) != std::string::npos;
                EXPECT_EQ(article, !millions ? " " : voyelle ? " d'" : " de ") << texte;
                EXPECT_NE(mots(compte).back(), feminin ? "un" : "une")
                    << "gender in \"" << texte << '"';
                return n;
            }
        }
        return std::nullopt;
    };
    // The unit's words end the text, or come before one of its " et ", which
    // the counts may hold too.
    std::vector<std::size_t> coupes = {texte.size()};
    for (auto et = texte.find(" et "); et != std::string::npos; et = texte.find(" et ", et + 1))
        coupes.push_back(et);
    for (std::size_t coupe : coupes) {
        if (auto n = compteAvant(texte.substr(0, coupe), m.unite, m.feminine, true)) {
            montant.unites = n;
            if (coupe != texte.size() && m.sousUnite)
                montant.sousUnites =
                    compteAvant(texte.substr(coupe + 4), *m.sousUnite, m.sousUniteFeminine, false);
            else
                EXPECT_EQ(coupe, texte.size()) << texte;
            return montant;
        }
    }
    if (m.sousUnite)
        montant.sousUnites = compteAvant(texte, *m.sousUnite, m.sousUniteFeminine, false);
    EXPECT_TRUE(montant.sousUnites) << "no currency words in \"" << texte << '"';
    return montant;
}

} // namespace relecture
