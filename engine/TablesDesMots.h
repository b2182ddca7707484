// The engine's words, worked out once at compile time into tables of
// fixed-size entries: the groups below one thousand, the counts with their
// scale words, and the endings of ordinals, in both spellings. The writers
// in OutilsNombresEnLettres.cpp copy whole entries from them.
#pragma once

#include "OutilsNombresEnLettres.h"
#include "Windows1252Bytes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lettrane {

namespace tables {

using namespace std::string_view_literals;

constexpr uint64_t kMille = 1'000;
constexpr uint64_t kMillion = 1'000'000;
constexpr uint64_t kMilliard = 1'000'000'000;
constexpr uint64_t kTrillion = 1'000'000'000'000'000'000;

// A word or a group of words below one thousand, padded to a fixed size so
// that it is copied with a few fixed-size moves instead of a call to memcpy.
template <std::size_t N> struct MotDe {
    char texte[N - 2] = {};
    bool pluriel = false; // ends in the plural "s" that a count before "mille" drops
    uint8_t taille = 0;
};
using Mot = MotDe<24>;    // up to «quatre-vingt-dix-sept»
using Groupe = MotDe<40>; // up to «quatre cent quatre-vingt-dix-sept»

// The groups below one hundred, worked out once at compile time: all in the
// masculine and without the plural "s" of eighty, which are added afterwards.

constexpr std::array<std::string_view, 10> kChiffres = {
    ""sv, "un"sv, "deux"sv, "trois"sv, "quatre"sv, "cinq"sv, "six"sv, "sept"sv, "huit"sv, "neuf"sv,
};

constexpr std::array<std::string_view, 10> kDixANeufDix = {
    "dix"sv,    "onze"sv,  "douze"sv,    "treize"sv,   "quatorze"sv,
    "quinze"sv, "seize"sv, "dix-sept"sv, "dix-huit"sv, "dix-neuf"sv,
};

constexpr std::array<std::string_view, 10> kDizaines = {
    ""sv,          ""sv,         "vingt"sv,    "trente"sv,       "quarante"sv,
    "cinquante"sv, "soixante"sv, "soixante"sv, "quatre-vingt"sv, "quatre-vingt"sv,
};

enum class Regional { Aucun, Septante, Octante, Huitante, Nonante };

// In the 1990 spelling a hyphen joins every numeral word; the nouns million,
// milliard and trillion keep their spaces, which the ladder writes itself.
template <TOrthographe O> constexpr char kLien = O == TOrthographe::Traditionnelle ? ' ' : '-';

template <TOrthographe O, typename M> constexpr M enGraphie(M mot) {
    for (std::size_t i = 0; i < mot.taille; ++i)
        if (mot.texte[i] == ' ')
            mot.texte[i] = kLien<O>;
    return mot;
}

template <TOrthographe O, typename M, std::size_t N>
constexpr std::array<M, N> enGraphie(std::array<M, N> mots) {
    for (auto& mot : mots)
        mot = enGraphie<O>(mot);
    return mots;
}

constexpr auto kTraditionnelle = TOrthographe::Traditionnelle;
constexpr auto kRectifiee = TOrthographe::Rectifiee1990;

template <typename M = Mot>
constexpr M construireMot(std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    M mot;
    for (std::string_view partie : {a, b, c})
        for (char ch : partie)
            mot.texte[mot.taille++] = ch;
    return mot;
}

constexpr Mot moinsDeVingt(unsigned valeur) {
    return valeur < 10 ? construireMot(kChiffres[valeur])
                       : construireMot(kDixANeufDix[valeur - 10]);
}

constexpr Mot moinsDeCent(unsigned valeur, Regional regional) {
    if (valeur < 20)
        return moinsDeVingt(valeur);
    const unsigned dizaines = valeur / 10;
    const unsigned unites = valeur % 10;
    std::string_view mot = kDizaines[dizaines];
    switch (regional) {
    case Regional::Septante:
        mot = "septante"sv;
        break;
    case Regional::Octante:
        mot = "octante"sv;
        break;
    case Regional::Huitante:
        mot = "huitante"sv;
        break;
    case Regional::Nonante:
        mot = "nonante"sv;
        break;
    case Regional::Aucun:
        break;
    }
    // Seventy and ninety without their regional word count on from sixty and
    // eighty: the rest is "dix" to "dix-neuf", and only 71 keeps " et ".
    if (regional == Regional::Aucun && (dizaines == 7 || dizaines == 9))
        return construireMot(mot, unites == 1 && dizaines == 7 ? " et "sv : "-"sv,
                             kDixANeufDix[unites]);
    if (unites == 0)
        return construireMot(mot);
    // Eighty without a regional word joins "un" with a hyphen.
    const bool et = unites == 1 && !(dizaines == 8 && regional == Regional::Aucun);
    return construireMot(mot, et ? " et "sv : "-"sv, kChiffres[unites]);
}

template <TOrthographe O, std::size_t N>
constexpr std::array<Mot, N> table(unsigned premier, Regional regional) {
    std::array<Mot, N> mots{};
    for (unsigned i = 0; i < N; ++i)
        mots[i] = enGraphie<O>(moinsDeCent(premier + i, regional));
    return mots;
}

template <TOrthographe O> constexpr auto kMoinsDeCent = table<O, 100>(0, Regional::Aucun);
template <TOrthographe O> constexpr auto kSeptante = table<O, 10>(70, Regional::Septante);
template <TOrthographe O> constexpr auto kOctante = table<O, 10>(80, Regional::Octante);
template <TOrthographe O> constexpr auto kHuitante = table<O, 10>(80, Regional::Huitante);
template <TOrthographe O> constexpr auto kNonante = table<O, 10>(90, Regional::Nonante);

// "cent" with its count, which is always masculine and never "un".
template <TOrthographe O>
constexpr auto kCentaines = enGraphie<O>(std::array<Mot, 10>{
    construireMot(""),
    construireMot("cent"),
    construireMot("deux cent"),
    construireMot("trois cent"),
    construireMot("quatre cent"),
    construireMot("cinq cent"),
    construireMot("six cent"),
    construireMot("sept cent"),
    construireMot("huit cent"),
    construireMot("neuf cent"),
});

// Every group below one thousand without regional words, in the masculine and
// ending its number: «deux cents», «cent quatre-vingts». A count in front of
// "mille" drops that final "s" afterwards.
constexpr bool prendPluriel(unsigned valeur) {
    return valeur % 100 == 80 || (valeur % 100 == 0 && valeur >= 200);
}

template <TOrthographe O> constexpr std::array<Groupe, 1000> construireGroupes() {
    std::array<Groupe, 1000> groupes{};
    for (unsigned v = 0; v < 1000; ++v) {
        const Mot& centaines = kCentaines<kTraditionnelle>[v / 100];
        const Mot& reste = kMoinsDeCent<kTraditionnelle>[v % 100];
        const std::string_view texteCentaines(centaines.texte, centaines.taille);
        const std::string_view texteReste(reste.texte, reste.taille);
        const std::string_view espace = v >= 100 && v % 100 != 0 ? " "sv : ""sv;
        groupes[v] = construireMot<Groupe>(texteCentaines, espace, texteReste);
        if (prendPluriel(v)) {
            groupes[v].texte[groupes[v].taille++] = 's';
            groupes[v].pluriel = true;
        }
        groupes[v] = enGraphie<O>(groupes[v]);
    }
    return groupes;
}

#ifndef LETTRANE_TABLES_AU_DEMARRAGE
template <TOrthographe O> constexpr auto kGroupes = construireGroupes<O>();
#endif

// Scale words with the separators around them, by the rank of their count:
// nothing for 0, the singular for 1, the plural from 2.
using Echelle = MotDe<16>;

constexpr unsigned rang(uint64_t compte) {
    return unsigned{compte != 0} + unsigned{compte >= 2};
}

// "mille" is never plural and never counted by "un".
template <TOrthographe O>
constexpr auto kMilleApres = enGraphie<O>(std::array<Echelle, 3>{
    construireMot<Echelle>(""),
    construireMot<Echelle>("mille "),
    construireMot<Echelle>(" mille "),
});
constexpr std::array<Echelle, 3> kMillionApres = {
    construireMot<Echelle>(""),
    construireMot<Echelle>(" million "),
    construireMot<Echelle>(" millions "),
};
// "de" after a whole number of millions: «un million de milliards».
constexpr std::array<Echelle, 4> kMilliardApres = {
    construireMot<Echelle>(""),
    construireMot<Echelle>(" milliard "),
    construireMot<Echelle>(" milliards "),
    construireMot<Echelle>(" de milliards "),
};
constexpr std::array<Echelle, 3> kTrillionApres = {
    construireMot<Echelle>(""),
    construireMot<Echelle>(" trillion "),
    construireMot<Echelle>(" trillions "),
};

// A count and the scale word after it, with their separators, as one entry:
// «deux cents millions », «quatre-vingt mille », «mille ». Each is copied
// whole, in one move.
using Compte = MotDe<48>;

template <std::size_t N>
constexpr std::array<Compte, 1000> construireComptes(const std::array<Groupe, 1000>& groupes,
                                                     const std::array<Echelle, N>& apres,
                                                     bool pluriel) {
    std::array<Compte, 1000> comptes{};
    for (unsigned v = 1; v < 1000; ++v) {
        const Groupe& groupe = groupes[v];
        // In front of "mille" the count drops its plural and is never "un".
        std::string_view texte(groupe.texte, groupe.taille - (groupe.pluriel && !pluriel));
        if (!pluriel && v == 1)
            texte = {};
        const Echelle& echelle = apres[rang(v)];
        comptes[v] = construireMot<Compte>(texte, std::string_view(echelle.texte, echelle.taille));
    }
    return comptes;
}

#ifndef LETTRANE_TABLES_AU_DEMARRAGE
template <TOrthographe O>
constexpr auto kComptesMillion = construireComptes(kGroupes<O>, kMillionApres, true);
template <TOrthographe O>
constexpr auto kComptesMille = construireComptes(kGroupes<O>, kMilleApres<O>, false);
#endif

// The sizes of the large tables' texts, kept apart from them: where the next
// text goes depends on them, and these small tables stay in the nearest
// cache while the texts may come from further away.
template <typename M, std::size_t N>
constexpr std::array<uint8_t, N> tailles(const std::array<M, N>& mots) {
    std::array<uint8_t, N> resultat{};
    for (std::size_t i = 0; i < N; ++i)
        resultat[i] = mots[i].taille;
    return resultat;
}

#ifndef LETTRANE_TABLES_AU_DEMARRAGE
template <TOrthographe O> constexpr auto kTaillesGroupes = tailles(kGroupes<O>);
template <TOrthographe O> constexpr auto kTaillesMillion = tailles(kComptesMillion<O>);
template <TOrthographe O> constexpr auto kTaillesMille = tailles(kComptesMille<O>);
#else
// The web module is downloaded: there the large tables are worked out once,
// at the first use, by the same functions, instead of being carried in the
// binary. The native build keeps them at compile time and checks the sizes.
template <TOrthographe O> struct TablesAuDemarrage {
    std::array<Groupe, 1000> groupes{};
    std::array<Compte, 1000> million{};
    std::array<Compte, 1000> mille{};
    std::array<uint8_t, 1000> taillesGroupes{};
    std::array<uint8_t, 1000> taillesMillion{};
    std::array<uint8_t, 1000> taillesMille{};

    TablesAuDemarrage() {
        // A volatile read keeps the optimiser from running this at compile
        // time, which would put the tables back in the binary.
        static volatile bool aLExecution = true;
        if (!aLExecution)
            return;
        groupes = construireGroupes<O>();
        million = construireComptes(groupes, kMillionApres, true);
        mille = construireComptes(groupes, kMilleApres<O>, false);
        taillesGroupes = tailles(groupes);
        taillesMillion = tailles(million);
        taillesMille = tailles(mille);
    }
};
template <TOrthographe O> const TablesAuDemarrage<O>& tablesAuDemarrage() {
    static const TablesAuDemarrage<O> tables;
    return tables;
}
template <TOrthographe O> inline const auto& kGroupes = tablesAuDemarrage<O>().groupes;
template <TOrthographe O> inline const auto& kComptesMillion = tablesAuDemarrage<O>().million;
template <TOrthographe O> inline const auto& kComptesMille = tablesAuDemarrage<O>().mille;
template <TOrthographe O>
inline const auto& kTaillesGroupes = tablesAuDemarrage<O>().taillesGroupes;
template <TOrthographe O>
inline const auto& kTaillesMillion = tablesAuDemarrage<O>().taillesMillion;
template <TOrthographe O> inline const auto& kTaillesMille = tablesAuDemarrage<O>().taillesMille;
#endif

constexpr std::size_t plusGrand(const std::array<uint8_t, 1000>& tailles) {
    return *std::max_element(tailles.begin(), tailles.end());
}

// The longest text: "moins ", then the longest count of trillions, of
// milliards ("de" included) and the longest rest, and an ordinal's ending;
// then the room that the last fixed-size copy may write past it.
template <TOrthographe O>
constexpr std::size_t kTexteLePlusLong = 6 + plusGrand(kTaillesGroupes<O>) + 11 +
                                         2 * (plusGrand(kTaillesMillion<O>) +
                                              plusGrand(kTaillesMille<O>) +
                                              plusGrand(kTaillesGroupes<O>) + 1) +
                                         14 + 5;
constexpr std::size_t kCapaciteNombre = kPlaceNombreEnLettres;
#ifndef LETTRANE_TABLES_AU_DEMARRAGE
static_assert(kTexteLePlusLong<kTraditionnelle> + sizeof(Compte) <= kCapaciteNombre);
static_assert(kTexteLePlusLong<kRectifiee> + sizeof(Compte) <= kCapaciteNombre);
#endif

// How the last word of a cardinal turns into an ordinal, by its last letter:
// how many letters it drops, and the ending that replaces them.
struct FinOrdinale {
    char texte[6] = {};
    uint8_t taille = 0;
    uint8_t retrait = 0;
};

constexpr std::array<FinOrdinale, 256> construireFinsOrdinales() {
    using namespace windows1252::literals;
    std::array<FinOrdinale, 256> fins{};
    const auto fin = [](std::string_view texte, uint8_t retrait) {
        FinOrdinale f;
        for (char c : texte)
            f.texte[f.taille++] = c;
        f.retrait = retrait;
        return f;
    };
    for (auto& f : fins)
        f = fin("ième"_w1252, 0);
    fins['e'] = fin("ième"_w1252, 1);  // quatre, onze, trente, mille
    fins['s'] = fin("ième"_w1252, 1);  // cents, vingts, millions; not trois (below)
    fins['f'] = fin("vième"_w1252, 1); // neuf
    fins['q'] = fin("uième"_w1252, 0); // cinq
    return fins;
}

constexpr auto kFinsOrdinales = construireFinsOrdinales();

} // namespace tables

} // namespace lettrane
