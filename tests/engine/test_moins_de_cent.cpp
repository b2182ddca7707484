/*
 * Checks the wording of numbers below one hundred, the group that larger numbers are built from. A
 * table runs MoinsDeCentEnLettres over the tens and their joins under each regional flag, the
 * feminine and the suffix given to a bare eighty. A second test covers the functions for single
 * digits and for numbers below twenty, above all their empty text for zero.
 */
#include "OutilsNombresEnLettres.h"

#include "../common/Latin1.h"
#include "../common/OptionsLettres.h"

#include <gtest/gtest.h>

using namespace lettrane;

namespace {

constexpr Options s70{.v70 = true};
// Two flags change the word for eighty: v80 gives "octante" and v80s "huitante". When both are
// set, v80 wins.
constexpr Options s80{.v80 = true};
constexpr Options s80s{.v80s = true};
constexpr Options s90{.v90 = true};

// suffixe is what the caller wants after an exact "quatre-vingt": "s" gives "quatre-vingts" and an
// empty string leaves it bare, as before "mille". The other values ignore it.
struct Ligne {
    int valeur;
    Options options;
    const char* suffixe;
    const char* attendu;
};

TEST(MoinsDeCentEnLettres, WordsAndJoinsOfEveryTen) {
    // "et" joins 21 to 61 and 71, but not 81 or 91, which take hyphens: "quatre-vingt-un". With a
    // regional word the ten becomes regular, so 91 turns into "nonante et un". The feminine
    // touches a final "un" alone: 71 stays "soixante et onze", while "septante et un" becomes
    // "septante et une".
    const Ligne lignes[] = {
        {0, aucune, "s", ""},
        {0, fem, "s", ""},
        {1, aucune, "s", "un"},
        {1, fem, "s", "une"},
        {9, aucune, "s", "neuf"},
        {10, aucune, "s", "dix"},
        {11, fem, "s", "onze"},
        {16, aucune, "s", "seize"},
        {17, aucune, "s", "dix-sept"},
        {19, aucune, "s", "dix-neuf"},
        {20, aucune, "s", "vingt"},
        {21, aucune, "s", "vingt et un"},
        {21, fem, "s", "vingt et une"},
        {22, aucune, "s", "vingt-deux"},
        {30, aucune, "s", "trente"},
        {59, aucune, "s", "cinquante-neuf"},
        {60, aucune, "s", "soixante"},
        {61, fem, "s", "soixante et une"},
        {61, s70, "s", "soixante et un"},
        {69, aucune, "s", "soixante-neuf"},
        {70, aucune, "s", "soixante-dix"},
        {70, s70, "s", "septante"},
        {71, aucune, "s", "soixante et onze"},
        {71, fem, "s", "soixante et onze"},
        {71, s70, "s", "septante et un"},
        {71, {.feminin = true, .v70 = true}, "s", "septante et une"},
        {72, aucune, "s", "soixante-douze"},
        {72, s70, "s", "septante-deux"},
        {77, aucune, "s", "soixante-dix-sept"},
        {77, s70, "s", "septante-sept"},
        {79, aucune, "s", "soixante-dix-neuf"},
        {80, aucune, "s", "quatre-vingts"},
        {80, aucune, "", "quatre-vingt"},
        {80, s80, "s", "octante"},
        {80, s80s, "s", "huitante"},
        {80, {.v80 = true, .v80s = true}, "s", "octante"},
        {81, aucune, "s", "quatre-vingt-un"},
        {81, fem, "s", "quatre-vingt-une"},
        {81, s80, "s", "octante et un"},
        {81, s80s, "s", "huitante et un"},
        {82, s80, "s", "octante-deux"},
        {89, aucune, "s", "quatre-vingt-neuf"},
        {90, aucune, "s", "quatre-vingt-dix"},
        {90, s80, "s", "quatre-vingt-dix"},
        {90, s80s, "s", "quatre-vingt-dix"},
        {90, s90, "s", "nonante"},
        {91, aucune, "s", "quatre-vingt-onze"},
        {91, s90, "s", "nonante et un"},
        {91, {.feminin = true, .v90 = true}, "s", "nonante et une"},
        {92, aucune, "s", "quatre-vingt-douze"},
        {97, aucune, "s", "quatre-vingt-dix-sept"},
        {97, s90, "s", "nonante-sept"},
        {99, aucune, "s", "quatre-vingt-dix-neuf"},
        {99, s90, "s", "nonante-neuf"},
        // Each regional flag reaches only its own ten.
        {65, {.v70 = true, .v80 = true, .v90 = true}, "s", "soixante-cinq"},
        {75, {.v80 = true, .v90 = true}, "s", "soixante-quinze"},
        {85, {.v70 = true, .v90 = true}, "s", "quatre-vingt-cinq"},
        {95, {.v70 = true, .v80 = true}, "s", "quatre-vingt-quinze"},
    };
    for (const auto& l : lignes) {
        // No latin1() is needed: none of the words below one hundred has an accent, and zero gives
        // no word.
        EXPECT_EQ(MoinsDeCentEnLettres(l.valeur, l.suffixe, l.options), l.attendu)
            << l.valeur << " with suffix \"" << l.suffixe << '"';
    }
}

// Zero is empty text at this level, even in the feminine, so a round ten gets no trailing "zéro".
TEST(MoinsDeCentEnLettres, SmallerGroupsNeverWriteZero) {
    EXPECT_EQ(ChiffreEnLettres(0, false), "");
    EXPECT_EQ(MoinsDeVingtEnLettres(0, true), "");
    EXPECT_EQ(ChiffreEnLettres(1, true), "une");
    EXPECT_EQ(MoinsDeVingtEnLettres(18, true), "dix-huit");
    EXPECT_EQ(MoinsDeVingtEnLettres(15, false), "quinze");
}

} // namespace
