// The shared table of inputs and words, run through the native conversion.
// module_table.mjs runs the same file through the WebAssembly module.
//
// table.tsv holds one row per line, five fields separated by tabs: the mode
// ("entier", "euros", "francs", "decimal", the kinds of "Sorte": "annee",
// "date", "pourcent", "fraction", or a currency's ISO code for the euro tab
// with that currency chosen), the locale's decimal separator, the options
// ("-" or a comma-separated list of feminin, 70, 80, 80S, 90, 1990 for the
// 1990 spelling, ordinal, pluriel, abrege, sanszero, centaines, mil and
// acte), the input as typed or pasted, the words, and perhaps a sixth field:
// the note shown under them (none when it is missing). "\u{hex}" stands for any character and "\\"
// for a backslash; empty lines and lines starting with "#" are skipped.
#include "PageConversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Ligne {
    int numero;
    int onglet;
    std::string devise;
    std::string separateur;
    unsigned options;
    std::string saisie;
    std::string attendu;
    std::string note;
};

void appendUtf8(std::string& sortie, unsigned long caractere) {
    if (caractere < 0x80) {
        sortie += static_cast<char>(caractere);
    } else if (caractere < 0x800) {
        sortie += static_cast<char>(0xC0 | caractere >> 6);
        sortie += static_cast<char>(0x80 | (caractere & 0x3F));
    } else if (caractere < 0x10000) {
        sortie += static_cast<char>(0xE0 | caractere >> 12);
        sortie += static_cast<char>(0x80 | (caractere >> 6 & 0x3F));
        sortie += static_cast<char>(0x80 | (caractere & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | caractere >> 18);
        sortie += static_cast<char>(0x80 | (caractere >> 12 & 0x3F));
        sortie += static_cast<char>(0x80 | (caractere >> 6 & 0x3F));
        sortie += static_cast<char>(0x80 | (caractere & 0x3F));
    }
}

std::string unescape(const std::string& champ) {
    std::string texte;
    for (std::size_t i = 0; i < champ.size(); ++i) {
        if (champ[i] != '\\') {
            texte += champ[i];
        } else if (champ.compare(i, 2, "\\\\") == 0) {
            texte += '\\';
            ++i;
        } else if (champ.compare(i, 3, "\\u{") == 0) {
            const std::size_t fin = champ.find('}', i);
            if (fin == std::string::npos)
                throw std::runtime_error("unclosed \\u{ in " + champ);
            appendUtf8(texte, std::stoul(champ.substr(i + 3, fin - i - 3), nullptr, 16));
            i = fin;
        } else {
            throw std::runtime_error("unknown escape in " + champ);
        }
    }
    return texte;
}

// The tab's index, as the page gives it.
int readMode(const std::string& nom) {
    if (nom == "entier")
        return 0;
    if (nom == "euros")
        return 1;
    if (nom == "francs")
        return 2;
    if (nom == "decimal")
        return lettrane::web::kDecimalTab;
    if (nom == "annee")
        return lettrane::web::kYearMode;
    if (nom == "date")
        return lettrane::web::kDateMode;
    if (nom == "pourcent")
        return lettrane::web::kPercentageMode;
    if (nom == "fraction")
        return lettrane::web::kFractionMode;
    // A currency, chosen in the euro tab.
    if (nom.size() == 3 &&
        std::all_of(nom.begin(), nom.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return 1;
    throw std::runtime_error("unknown mode " + nom);
}

// The option bits, as the page's script sets them.
unsigned readOptions(const std::string& liste) {
    namespace web = lettrane::web;
    unsigned options = 0;
    if (liste == "-")
        return options;
    std::istringstream flux(liste);
    for (std::string nom; std::getline(flux, nom, ',');) {
        if (nom == "feminin")
            options |= web::kFeminin;
        else if (nom == "70")
            options |= web::kV70;
        else if (nom == "80")
            options |= web::kV80;
        else if (nom == "80S")
            options |= web::kV80S;
        else if (nom == "90")
            options |= web::kV90;
        else if (nom == "1990")
            options |= web::kRectifiee1990;
        else if (nom == "ordinal")
            options |= web::kOrdinal;
        else if (nom == "pluriel")
            options |= web::kPluriel;
        else if (nom == "abrege")
            options |= web::kAbrege;
        else if (nom == "sanszero")
            options |= web::kSansZero;
        else if (nom == "centaines")
            options |= lettrane::flag::Centaines;
        else if (nom == "mil")
            options |= lettrane::flag::Mil;
        else if (nom == "acte")
            options |= lettrane::flag::Acte;
        else
            throw std::runtime_error("unknown option " + nom);
    }
    return options;
}

std::vector<Ligne> readTable() {
    std::ifstream fichier(TABLE_WEB);
    if (!fichier)
        throw std::runtime_error("cannot open " TABLE_WEB);
    std::vector<Ligne> lignes;
    int numero = 0;
    for (std::string ligne; std::getline(fichier, ligne);) {
        ++numero;
        if (ligne.empty() || ligne[0] == '#')
            continue;
        std::vector<std::string> champs;
        std::size_t debut = 0;
        for (std::size_t tab; (tab = ligne.find('\t', debut)) != std::string::npos; debut = tab + 1)
            champs.push_back(ligne.substr(debut, tab - debut));
        champs.push_back(ligne.substr(debut));
        if (champs.size() != 5 && champs.size() != 6)
            throw std::runtime_error("line " + std::to_string(numero) + ": not five or six fields");
        const int onglet = readMode(champs[0]);
        lignes.push_back({numero, onglet, onglet == 1 ? champs[0] : "", unescape(champs[1]),
                          readOptions(champs[2]), unescape(champs[3]), unescape(champs[4]),
                          champs.size() == 6 ? unescape(champs[5]) : ""});
    }
    return lignes;
}

TEST(PageWords, GivesTheWordsOfTheSharedTable) {
    const std::vector<Ligne> lignes = readTable();
    ASSERT_GT(lignes.size(), 0u);
    for (const Ligne& ligne : lignes) {
        std::string note;
        EXPECT_EQ(lettrane::web::pageWords(ligne.onglet, ligne.saisie, ligne.options,
                                           ligne.separateur, ligne.devise, &note),
                  ligne.attendu)
            << "table.tsv line " << ligne.numero << ": \"" << ligne.saisie << '"';
        EXPECT_EQ(note, ligne.note) << "table.tsv line " << ligne.numero << ": the note";
    }
}

} // namespace

namespace {

TEST(PageCurrencies, EveryCurrencyOfTheTableEuroAndFrancFirst) {
    const std::string lignes = lettrane::web::pageCurrencies();
    EXPECT_TRUE(lignes.starts_with("EUR\teuro\nFRF\tfranc\nCHF\tfranc suisse\n")) << lignes;
    EXPECT_NE(lignes.find("USD\tdollar am\xC3\xA9ricain\n"), std::string::npos) << lignes;
    // The engine's 27 currencies.
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), '\n'), 27);
}

// A currency only changes a money tab, and an unknown code changes nothing.
TEST(PageWords, CurrencyOfAMoneyTabOnly) {
    namespace web = lettrane::web;
    EXPECT_EQ(web::pageWords(2, "1", 0, ",", "gbp"), "une livre sterling et z\xC3\xA9ro penny");
    EXPECT_EQ(web::pageWords(1, "1", 0, ",", "ZZZ"), "un euro et z\xC3\xA9ro centime");
    EXPECT_EQ(web::pageWords(0, "1", 0, ",", "GBP"), "un");
    EXPECT_EQ(web::pageWords(web::kDecimalTab, "1,5", 0, ",", "GBP"), "un virgule cinq");
    EXPECT_EQ(web::pageWords(8, "1", 0, ","), "");
}

} // namespace
