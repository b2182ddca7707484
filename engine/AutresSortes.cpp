#include "AutresSortes.h"

#include "Windows1252Bytes.h"

#include <array>
#include <cstdint>

namespace lettrane {

namespace {

using namespace std::string_view_literals;
using windows1252::literals::operator""_w1252;

// Texts of one word, joined by a space or in the 1990 spelling by a hyphen.
char lien(TOrthographe orthographe) {
    return orthographe == TOrthographe::Rectifiee1990 ? '-' : ' ';
}

TOptionsLettres masculin(TOptionsLettres options) {
    options.Feminin = false;
    return options;
}

// «deux cents» and «quatre-vingts» lose their "s" when they end a year.
void rendreInvariable(std::string& sortie, std::size_t debut) {
    const std::string_view texte = std::string_view(sortie).substr(debut);
    if (texte.ends_with("cents"sv) || texte.ends_with("vingts"sv))
        sortie.pop_back();
}

constexpr std::array<const char*, 12> kMois = {
    "janvier", "février"_w1252, "mars",      "avril",   "mai",      "juin",
    "juillet", "août"_w1252,    "septembre", "octobre", "novembre", "décembre"_w1252,
};

// «une heure», «zéro heure», «vingt et une heures»; the minutes are
// feminine too.
void ajouterHeure(std::string& sortie, int heure, int minute, TOptionsLettres options,
                  TOrthographe orthographe) {
    if (minute == 0 && heure == 0) {
        sortie += "minuit"sv;
        return;
    }
    if (minute == 0 && heure == 12) {
        sortie += "midi"sv;
        return;
    }
    options.Feminin = true;
    AjouterNombreEnLettres(sortie, heure, options, orthographe);
    sortie += heure < 2 ? " heure"sv : " heures"sv;
    if (minute != 0) {
        sortie += ' ';
        AjouterNombreEnLettres(sortie, minute, options, orthographe);
    }
}

void ajouterJourEtMois(std::string& sortie, const TDate& date, TOptionsLettres options,
                       TOrthographe orthographe) {
    if (date.jour == 1)
        sortie += "premier"sv;
    else
        AjouterNombreEnLettres(sortie, date.jour, options, orthographe);
    sortie += ' ';
    sortie += kMois[static_cast<std::size_t>(date.mois - 1)];
}

} // namespace

void AjouterAnneeEnLettres(std::string& sortie, int64_t annee, TStyleAnnee style,
                           TOptionsLettres options, TOrthographe orthographe) {
    if (annee < kAnneeMin || annee > kAnneeMax)
        return;
    options = masculin(options);
    const std::size_t debut = sortie.size();
    if (style.centaines && annee >= 1100 && annee <= 1999) {
        AjouterNombreEnLettres(sortie, annee / 100, options, orthographe);
        sortie += lien(orthographe);
        sortie += "cent"sv;
        if (annee % 100 != 0) {
            sortie += lien(orthographe);
            AjouterNombreEnLettres(sortie, annee % 100, options, orthographe);
        }
    } else {
        AjouterNombreEnLettres(sortie, annee, options, orthographe);
        // «mil» counts one thousand that something follows.
        if (style.mil && annee > 1000 && annee < 2000)
            sortie.erase(debut + 3, 2);
    }
    rendreInvariable(sortie, debut);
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
    if (acte) {
        sortie += "l'an "sv;
        AjouterAnneeEnLettres(sortie, date.annee, style, options, orthographe);
        sortie += ", le "sv;
        ajouterJourEtMois(sortie, date, options, orthographe);
    } else {
        sortie += "le "sv;
        ajouterJourEtMois(sortie, date, options, orthographe);
        sortie += ' ';
        AjouterAnneeEnLettres(sortie, date.annee, style, options, orthographe);
    }
    if (date.avecHeure) {
        sortie += acte ? ", \xE0 "sv : " \xE0 "sv;
        ajouterHeure(sortie, date.heure, date.minute, options, orthographe);
    }
}

void AjouterPourcentageEnLettres(std::string& sortie, const TDecimal& taux, bool pourMille,
                                 TOptionsLettres options, TOrthographe orthographe) {
    AjouterDecimalEnLettres(sortie, taux, options, orthographe);
    sortie += pourMille ? " pour mille"sv : " pour cent"sv;
}

void AjouterFractionEnLettres(std::string& sortie, const TFraction& fraction,
                              TOptionsLettres options, TOrthographe orthographe) {
    const uint64_t d = fraction.denominateur;
    const uint64_t plusGrand = static_cast<uint64_t>(INT64_MAX);
    if (d < 2 || fraction.entier > plusGrand || fraction.numerateur > plusGrand || d > plusGrand)
        return;
    const bool toutZero =
        fraction.numerateur == 0 && (!fraction.avecEntier || fraction.entier == 0);
    if (fraction.negatif && !toutZero)
        sortie += "moins "sv;
    const auto nombre = [&](uint64_t valeur, TOptionsLettres o) {
        AjouterNombreEnLettres(sortie, static_cast<int64_t>(valeur), o, orthographe);
    };
    if (fraction.avecEntier) {
        nombre(fraction.entier, options);
        sortie += " et "sv;
        if (fraction.numerateur == 1 && d == 2) {
            sortie += options.Feminin ? "demie"sv : "demi"sv;
            return;
        }
    }
    const TOptionsLettres o = masculin(options);
    nombre(fraction.numerateur, o);
    sortie += ' ';
    const bool pluriel = fraction.numerateur >= 2;
    if (d == 2)
        sortie += "demi"sv;
    else if (d == 3)
        sortie += "tiers"sv;
    else if (d == 4)
        sortie += "quart"sv;
    else
        AjouterOrdinalEnLettres(sortie, static_cast<int64_t>(d), o, orthographe);
    if (pluriel && d != 3)
        sortie += 's';
}

} // namespace lettrane
