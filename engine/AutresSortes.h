// Years, dates, percentages and fractions in French words, as deeds and
// contracts write them. Each is put together from the cardinals and ordinals
// of OutilsNombresEnLettres; like the rest of the engine these keep no state
// and never fail: a value they have no words for appends nothing, and the
// callers check first (see the Valide... functions).
#pragma once

#include "OutilsNombresEnLettres.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lettrane {

// How a year is worded besides the plain thousands.
struct TStyleAnnee {
    // 1100 to 1999 in hundreds: «dix-neuf cent quatre-vingt-quatre».
    bool centaines = false;
    // «mil» for «mille» from 1001 to 1999, as old deeds write it; never
    // «deux mil», and «mille» alone stays «mille».
    bool mil = false;
};

// The years that have words: 1 to 9 999. There is no year 0, and a year
// before Christ is written as its positive number by the caller.
inline constexpr int64_t kAnneeMin = 1;
inline constexpr int64_t kAnneeMax = 9'999;

// A year is an ordinal use: «cent» and «vingt» stay bare at its end, as in
// «l'an huit cent» or «mille neuf cent quatre-vingt». options.Feminin is
// ignored.
void AjouterAnneeEnLettres(std::string& sortie, int64_t annee, TStyleAnnee style,
                           TOptionsLettres options,
                           TOrthographe orthographe = TOrthographe::Traditionnelle);

// A day of the Gregorian calendar, and a time on the 24-hour clock.
struct TDate {
    int annee = 1, mois = 1, jour = 1;
    bool avecHeure = false;
    int heure = 0, minute = 0;
};

// 28 to 31; 0 for a month outside 1 to 12. Every fourth year is a leap year,
// except the hundredth ones that 400 does not divide.
int JoursDuMois(int64_t annee, int mois);
// The month's name in lower case (Windows-1252), empty outside 1 to 12.
std::string_view NomDuMois(int mois);
bool DateValide(const TDate& date);

// «le premier janvier deux mille vingt-sept», «le quinze décembre deux mille
// vingt-six à quatorze heures trente»; `acte`: the notarial order, «l'an deux
// mille vingt-six, le quinze décembre». Only the first day is an ordinal.
// The exact hours 0:00 and 12:00 are «minuit» and «midi». Nothing for an
// invalid date. options.Feminin is ignored.
void AjouterDateEnLettres(std::string& sortie, const TDate& date, TStyleAnnee style, bool acte,
                          TOptionsLettres options,
                          TOrthographe orthographe = TOrthographe::Traditionnelle);

// A rate: the decimal number, then «pour cent», or «pour mille» with
// `pourMille`. options.Feminin is ignored.
void AjouterPourcentageEnLettres(std::string& sortie, const TDecimal& taux, bool pourMille,
                                 TOptionsLettres options,
                                 TOrthographe orthographe = TOrthographe::Traditionnelle);

// A fraction, perhaps after a whole part: «trois quarts», «deux et demi».
struct TFraction {
    bool negatif = false;
    bool avecEntier = false; // a whole part was typed: 2 1/2
    uint64_t entier = 0;
    uint64_t numerateur = 0;
    uint64_t denominateur = 2; // 2 or more
};

// The numerator as a cardinal, then the denominator's noun: «demi», «tiers»,
// «quart», and from 5 on the ordinal («huitième», «millionième»), in the
// plural from a numerator of 2. With a whole part: «deux et trois quarts»,
// and one half is «et demi». The nouns are masculine whatever is counted
// («un tiers de la somme»); options.Feminin makes only the whole part and
// the «demi» that follows it feminine, as in «deux heures et demie». Nothing
// for a denominator below 2.
void AjouterFractionEnLettres(std::string& sortie, const TFraction& fraction,
                              TOptionsLettres options,
                              TOrthographe orthographe = TOrthographe::Traditionnelle);

} // namespace lettrane
