// The table of typed texts in tests/input/saisies_communes.tsv, which the
// input reader's test and the command line's test both go through.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct SaisieCommune {
    std::string mode;  // "entier", "euro" or "franc"
    std::string texte; // UTF-8, as typed
    bool vide = false;
    std::optional<int64_t> valeur; // nothing for an invalid text
};

inline std::vector<SaisieCommune> lireSaisiesCommunes() {
    std::ifstream fichier(SAISIES_COMMUNES);
    if (!fichier)
        throw std::runtime_error("cannot read " SAISIES_COMMUNES);
    std::vector<SaisieCommune> lignes;
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        if (ligne.empty() || ligne[0] == '#')
            continue;
        const auto tab1 = ligne.find('\t');
        const auto tab2 = ligne.find('\t', tab1 + 1);
        if (tab1 == std::string::npos || tab2 == std::string::npos)
            throw std::runtime_error("bad row: " + ligne);
        SaisieCommune s;
        s.mode = ligne.substr(0, tab1);
        s.texte = ligne.substr(tab1 + 1, tab2 - tab1 - 1);
        const std::string valeur = ligne.substr(tab2 + 1);
        s.vide = valeur == "vide";
        if (!s.vide && valeur != "invalide")
            s.valeur = std::stoll(valeur);
        lignes.push_back(s);
    }
    return lignes;
}
