// An independent reader of French number words, for the property tests: it
// turns the engine's words (traditional or 1990 spelling, cardinal or
// ordinal) back into a value without sharing any of the engine's tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace relecture {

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

} // namespace relecture
