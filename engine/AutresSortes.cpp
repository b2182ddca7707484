#include "AutresSortes.h"

#include "Ecriture.h"
#include "Windows1252Bytes.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace lettrane {

namespace {

using namespace std::string_view_literals;
using windows1252::literals::operator""_w1252;
using ecriture::copier;

// Texts of one word, joined by a space or in the 1990 spelling by a hyphen.
char lien(TOrthographe orthographe) {
    return orthographe == TOrthographe::Rectifiee1990 ? '-' : ' ';
}

TOptionsLettres masculin(TOptionsLettres options) {
    options.Feminin = false;
    return options;
}

constexpr std::array<std::string_view, 12> kMois = {
    "janvier"sv, "février"_w1252, "mars"sv,      "avril"sv,   "mai"sv,      "juin"sv,
    "juillet"sv, "août"_w1252,    "septembre"sv, "octobre"sv, "novembre"sv, "décembre"_w1252,
};

// The months padded to one size, copied in one move.
struct MoisFixe {
    char texte[15] = {};
    uint8_t taille = 0;
};
constexpr std::array<MoisFixe, 12> kMoisFixes = [] {
    std::array<MoisFixe, 12> mois{};
    for (std::size_t m = 0; m < mois.size(); ++m) {
        for (const char c : kMois[m])
            mois[m].texte[mois[m].taille++] = c;
    }
    return mois;
}();

// Each text below is written in one pass into one buffer, from `fin`, which
// moves past it; each number needs ecriture::kCapacitePetitNombre from where
// it starts, or kCapaciteNombre when it may reach ten thousand.

// The words of a date are entries of the engine's table of groups below one
// thousand, copied whole: a year is at most a count of thousands and one
// group, and a day, an hour or a minute one group. The orthography is chosen
// once for the whole date. A day, an hour or a minute never reaches
// seventy, so that only a year can take a regional word.
template <TOrthographe O> char* ecrireGroupe(char* fin, unsigned valeur) {
    const tables::Groupe& groupe = tables::kGroupes<O>[valeur];
    std::memcpy(fin, &groupe, sizeof groupe);
    return fin + tables::kTaillesGroupes<O>[valeur];
}

// The last group of a year: its table entry without its plural "s", or its
// regional words, which have none, when its tens take one.
template <TOrthographe O, bool Regional>
char* ecrireFinDAnnee(char* fin, unsigned groupe, TOptionsLettres options) {
    if constexpr (Regional)
        if (ecriture::estRegional(groupe, options))
            return ecriture::cardinal(fin, groupe, options, O);
    fin = ecrireGroupe<O>(fin, groupe);
    return fin - tables::kGroupes<O>[groupe].pluriel;
}

// An hour or a minute, feminine: «zéro», «une», «vingt et une».
template <TOrthographe O> char* ecrireGroupeFeminin(char* fin, unsigned valeur) {
    if (valeur == 0)
        return copier(fin, "zéro"_w1252);
    fin = ecrireGroupe<O>(fin, valeur);
    const bool un = fin[-2] == 'u' && fin[-1] == 'n';
    *fin = 'e';
    return fin + un;
}

// A year of 1 to 9 999, its options in the masculine. At its end a group
// drops its plural "s", as «l'an huit cent» does; the count of hundreds
// (eleven to nineteen) and of thousands (one to nine) never takes a regional
// word.
template <TOrthographe O, bool Regional>
char* ecrireAnneeTable(char* fin, unsigned annee, TStyleAnnee style, TOptionsLettres options) {
    const unsigned milliers = annee / 1000;
    const unsigned reste = annee % 1000;
    if (style.centaines && annee >= 1100 && annee <= 1999) {
        fin = ecrireGroupe<O>(fin, annee / 100);
        *fin++ = lien(O);
        fin = copier(fin, "cent"sv);
        if (annee % 100 == 0)
            return fin;
        *fin++ = lien(O);
        return ecrireFinDAnnee<O, Regional>(fin, annee % 100, options);
    }
    if (milliers != 0) {
        if (style.mil && milliers == 1 && reste != 0) {
            fin = copier(fin, "mil"sv);
            *fin++ = lien(O);
        } else {
            const tables::Compte& compte = tables::kComptesMille<O>[milliers];
            std::memcpy(fin, &compte, sizeof compte);
            // "mille " ends with the separator to the group that follows.
            fin += tables::kTaillesMille<O>[milliers] - (reste == 0);
        }
    }
    if (reste == 0)
        return fin;
    return ecrireFinDAnnee<O, Regional>(fin, reste, options);
}

template <TOrthographe O, bool Regional>
char* ecrireDate(char* fin, const TDate& date, TStyleAnnee style, bool acte,
                 TOptionsLettres options) {
    const auto ecrireAnnee = [&](char* f) {
        return ecrireAnneeTable<O, Regional>(f, static_cast<unsigned>(date.annee), style, options);
    };
    const auto jourEtMois = [&](char* f) {
        if (date.jour == 1)
            f = copier(f, "premier"sv);
        else
            f = ecrireGroupe<O>(f, static_cast<unsigned>(date.jour));
        *f++ = ' ';
        const MoisFixe& mois = kMoisFixes[static_cast<std::size_t>(date.mois - 1)];
        std::memcpy(f, &mois, sizeof mois);
        return f + mois.taille;
    };
    if (acte) {
        fin = copier(fin, "l'an "sv);
        fin = ecrireAnnee(fin);
        fin = copier(fin, ", le "sv);
        fin = jourEtMois(fin);
    } else {
        fin = copier(fin, "le "sv);
        fin = jourEtMois(fin);
        *fin++ = ' ';
        fin = ecrireAnnee(fin);
    }
    if (!date.avecHeure)
        return fin;
    fin = copier(fin, acte ? ", \xE0 "sv : " \xE0 "sv);
    const auto heure = static_cast<unsigned>(date.heure);
    const auto minute = static_cast<unsigned>(date.minute);
    if (minute == 0 && heure == 0)
        return copier(fin, "minuit"sv);
    if (minute == 0 && heure == 12)
        return copier(fin, "midi"sv);
    fin = ecrireGroupeFeminin<O>(fin, heure);
    fin = copier(fin, heure < 2 ? " heure"sv : " heures"sv);
    if (minute != 0) {
        *fin++ = ' ';
        fin = ecrireGroupeFeminin<O>(fin, minute);
    }
    return fin;
}

// Room for the longest texts: their numbers and the words between them.
constexpr std::size_t kCapaciteAnnee = 2 * ecriture::kCapacitePetitNombre + 16;
constexpr std::size_t kCapaciteDate = kCapaciteAnnee + 3 * ecriture::kCapacitePetitNombre + 64;
constexpr std::size_t kCapacitePourcentage = ecriture::kCapaciteDecimal + 16;
constexpr std::size_t kCapaciteFraction =
    3 * ecriture::kLongueurNombre + (ecriture::kCapaciteNombre - ecriture::kLongueurNombre) + 16;

} // namespace

void AjouterAnneeEnLettres(std::string& sortie, int64_t annee, TStyleAnnee style,
                           TOptionsLettres options, TOrthographe orthographe) {
    if (annee < kAnneeMin || annee > kAnneeMax)
        return;
    options = masculin(options);
    ecriture::ajouterDans<kCapaciteAnnee>(sortie, [&](char* fin) {
        ecriture::selon(orthographe, options, [&](auto choix) {
            using C = decltype(choix);
            fin = ecrireAnneeTable<C::orthographe, C::regional>(fin, static_cast<unsigned>(annee),
                                                                style, options);
        });
        return fin;
    });
}

int JoursDuMois(int64_t annee, int mois) {
    constexpr std::array<int, 12> kJours = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mois < 1 || mois > 12)
        return 0;
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    return kJours[static_cast<std::size_t>(mois - 1)] + (mois == 2 && bissextile ? 1 : 0);
}

std::string_view NomDuMois(int mois) {
    if (mois < 1 || mois > 12)
        return {};
    return kMois[static_cast<std::size_t>(mois - 1)];
}

bool DateValide(const TDate& date) {
    return date.annee >= kAnneeMin && date.annee <= kAnneeMax && date.jour >= 1 &&
           date.jour <= JoursDuMois(date.annee, date.mois) &&
           (!date.avecHeure ||
            (date.heure >= 0 && date.heure <= 23 && date.minute >= 0 && date.minute <= 59));
}

void AjouterDateEnLettres(std::string& sortie, const TDate& date, TStyleAnnee style, bool acte,
                          TOptionsLettres options, TOrthographe orthographe) {
    if (!DateValide(date))
        return;
    options = masculin(options);
    ecriture::ajouterDans<kCapaciteDate>(sortie, [&](char* fin) {
        ecriture::selon(orthographe, options, [&](auto choix) {
            using C = decltype(choix);
            fin = ecrireDate<C::orthographe, C::regional>(fin, date, style, acte, options);
        });
        return fin;
    });
}

void AjouterPourcentageEnLettres(std::string& sortie, const TDecimal& taux, bool pourMille,
                                 TOptionsLettres options, TOrthographe orthographe) {
    ecriture::ajouterDans<kCapacitePourcentage>(sortie, [&](char* fin) {
        fin = ecriture::decimal(fin, taux, options, orthographe);
        return copier(fin, pourMille ? " pour mille"sv : " pour cent"sv);
    });
}

void AjouterFractionEnLettres(std::string& sortie, const TFraction& fraction,
                              TOptionsLettres options, TOrthographe orthographe) {
    const uint64_t d = fraction.denominateur;
    const uint64_t plusGrand = static_cast<uint64_t>(INT64_MAX);
    if (d < 2 || fraction.entier > plusGrand || fraction.numerateur > plusGrand || d > plusGrand)
        return;
    ecriture::ajouterDans<kCapaciteFraction>(sortie, [&](char* fin) {
        const bool toutZero =
            fraction.numerateur == 0 && (!fraction.avecEntier || fraction.entier == 0);
        if (fraction.negatif && !toutZero)
            fin = copier(fin, "moins "sv);
        if (fraction.avecEntier) {
            fin = ecriture::cardinal(fin, fraction.entier, options, orthographe);
            fin = copier(fin, " et "sv);
            if (fraction.numerateur == 1 && d == 2)
                return copier(fin, options.Feminin ? "demie"sv : "demi"sv);
        }
        const TOptionsLettres o = masculin(options);
        if (d >= 5) {
            fin = ecriture::cardinalPuisOrdinal(fin, fraction.numerateur, d, o, orthographe);
        } else {
            fin = ecriture::cardinal(fin, fraction.numerateur, o, orthographe);
            fin = copier(fin, d == 2 ? " demi"sv : d == 3 ? " tiers"sv : " quart"sv);
        }
        if (fraction.numerateur >= 2 && d != 3)
            *fin++ = 's';
        return fin;
    });
}

} // namespace lettrane
