// Years, dates, percentages and fractions in words.
#include "AutresSortes.h"

#include "../common/Latin1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace lettrane;

constexpr auto k1990 = TOrthographe::Rectifiee1990;

// Starts from an empty string, so an empty result means that nothing was appended.
std::string annee(int64_t valeur, TStyleAnnee style = {}, TOptionsLettres options = {},
                  TOrthographe orthographe = TOrthographe::Traditionnelle) {
    std::string texte;
    AjouterAnneeEnLettres(texte, valeur, style, options, orthographe);
    return texte;
}

// A year takes no plural mark: 80 is «quatre-vingt» and 200 «deux cent», where a plain count such
// as the 80 of a percentage is «quatre-vingts».
TEST(Annees, CentAndVingtStayBare) {
    struct Ligne {
        int64_t annee;
        const char* attendu;
    };
    const Ligne lignes[] = {
        {1984, "mille neuf cent quatre-vingt-quatre"},
        {1900, "mille neuf cent"},
        {1980, "mille neuf cent quatre-vingt"},
        {2080, "deux mille quatre-vingt"},
        {800, "huit cent"},
        {80, "quatre-vingt"},
        {200, "deux cent"},
        {1, "un"},
        {1000, "mille"},
        {1100, "mille cent"},
        {1999, "mille neuf cent quatre-vingt-dix-neuf"},
        {2000, "deux mille"},
        {2026, "deux mille vingt-six"},
        {9999, "neuf mille neuf cent quatre-vingt-dix-neuf"},
    };
    for (const auto& l : lignes)
        EXPECT_EQ(annee(l.annee), latin1(l.attendu)) << l.annee;
}

// 1100, 1900, 1999 and 2000 in each style of year, and where «mil» stops.
TEST(Annees, EachStyle) {
    // Counts the hundreds together: 1984 is 19 hundreds and 84, «dix-neuf cent
    // quatre-vingt-quatre». It applies from eleven hundreds on, so 1099 keeps «mille», and 2000
    // stays «deux mille».
    const TStyleAnnee centaines{.centaines = true};
    // «mil» replaces «mille» only when one thousand is followed by something: 1001 and 1999 take
    // it, while 1000 and 2000 or later keep «mille».
    const TStyleAnnee mil{.mil = true};
    // With both set, counting by hundreds wins where it applies, as in 1950; 1050 has too few
    // hundreds for it and falls to «mil».
    const TStyleAnnee lesDeux{.centaines = true, .mil = true};
    struct Ligne {
        int64_t annee;
        TStyleAnnee style;
        const char* attendu;
    };
    const Ligne lignes[] = {
        {1100, centaines, "onze cent"},
        {1900, centaines, "dix-neuf cent"},
        {1984, centaines, "dix-neuf cent quatre-vingt-quatre"},
        {1999, centaines, "dix-neuf cent quatre-vingt-dix-neuf"},
        {1980, centaines, "dix-neuf cent quatre-vingt"},
        {2000, centaines, "deux mille"},
        {1099, centaines, "mille quatre-vingt-dix-neuf"},
        {1100, mil, "mil cent"},
        {1900, mil, "mil neuf cent"},
        {1990, mil, "mil neuf cent quatre-vingt-dix"},
        {1999, mil, "mil neuf cent quatre-vingt-dix-neuf"},
        {1001, mil, "mil un"},
        {1000, mil, "mille"},
        {2000, mil, "deux mille"},
        {2001, mil, "deux mille un"},
        {1050, lesDeux, "mil cinquante"},
        {1950, lesDeux, "dix-neuf cent cinquante"},
    };
    for (const auto& l : lignes)
        EXPECT_EQ(annee(l.annee, l.style), latin1(l.attendu)) << l.annee;
}

TEST(Annees, SpellingAndRegionalWords) {
    // The hyphens also join «mille» and «cent», and 80 still takes no plural mark.
    EXPECT_EQ(annee(1980, {}, {}, k1990), "mille-neuf-cent-quatre-vingt");
    EXPECT_EQ(annee(1984, {.centaines = true}, {}, k1990), "dix-neuf-cent-quatre-vingt-quatre");
    EXPECT_EQ(annee(1971, {.mil = true}, {}, k1990), "mil-neuf-cent-soixante-et-onze");
    EXPECT_EQ(annee(1971, {}, {.V70 = true}), "mille neuf cent septante et un");
    // V80S alone is enough to turn 80 into «huitante»; V80 need not be set with it.
    EXPECT_EQ(annee(1980, {}, {.V80S = true}), "mille neuf cent huitante");
    // 2021 ends in one, where a feminine count would say «une»; a year ignores the option.
    EXPECT_EQ(annee(2021, {}, {.Feminin = true}), "deux mille vingt et un");
}

// Both edges are refused by appending nothing: 0 lies just below the range and 10'000 just above
// it, and a negative year has no words either.
TEST(Annees, NoWordsOutsideOneTo9999) {
    EXPECT_EQ(annee(0), "");
    EXPECT_EQ(annee(-44), "");
    EXPECT_EQ(annee(10'000), "");
}

// Here the deed flag comes before the style, because more tests set it; the engine's function
// takes them in the other order.
std::string date(TDate d, bool acte = false, TStyleAnnee style = {},
                 TOrthographe orthographe = TOrthographe::Traditionnelle) {
    std::string texte;
    AjouterDateEnLettres(texte, d, style, acte, {}, orthographe);
    return texte;
}

TEST(Dates, DayMonthYearAndTime) {
    struct Ligne {
        TDate date;
        bool acte;
        const char* attendu;
    };
    // A date lists year, month, day, then whether a time is given, the hour and the minute. Hours
    // and minutes are feminine, so 12:01 ends in «une» and 21:00 gives «vingt et une heures».
    // «minuit» and «midi» need a minute of zero: 0:15 is «zéro heure quinze», with a singular
    // noun. In a deed the year leads and a comma precedes the time.
    const Ligne lignes[] = {
        {{2026, 12, 15}, false, "le quinze décembre deux mille vingt-six"},
        {{2027, 1, 1}, false, "le premier janvier deux mille vingt-sept"},
        {{2026, 12, 15}, true, "l'an deux mille vingt-six, le quinze décembre"},
        {{2026, 12, 15, true, 14, 30},
         false,
         "le quinze décembre deux mille vingt-six à quatorze heures trente"},
        {{2026, 12, 15, true, 14, 30},
         true,
         "l'an deux mille vingt-six, le quinze décembre, à quatorze heures trente"},
        {{2026, 12, 15, true, 0, 15},
         false,
         "le quinze décembre deux mille vingt-six à zéro heure quinze"},
        {{2026, 12, 15, true, 0, 0}, false, "le quinze décembre deux mille vingt-six à minuit"},
        {{2026, 12, 15, true, 12, 0}, false, "le quinze décembre deux mille vingt-six à midi"},
        {{2026, 12, 15, true, 12, 1},
         false,
         "le quinze décembre deux mille vingt-six à douze heures une"},
        {{2026, 12, 15, true, 1, 21},
         false,
         "le quinze décembre deux mille vingt-six à une heure vingt et une"},
        {{2026, 12, 15, true, 21, 0},
         false,
         "le quinze décembre deux mille vingt-six à vingt et une heures"},
        {{2024, 2, 29}, false, "le vingt-neuf février deux mille vingt-quatre"},
        {{2000, 2, 29}, false, "le vingt-neuf février deux mille"},
        {{1980, 5, 31}, false, "le trente et un mai mille neuf cent quatre-vingt"},
    };
    for (const auto& l : lignes)
        EXPECT_EQ(date(l.date, l.acte), latin1(l.attendu))
            << l.date.jour << '/' << l.date.mois << '/' << l.date.annee;
}

TEST(Dates, EveryMonth) {
    const char* const noms[] = {"janvier",   "février", "mars",     "avril",
                                "mai",       "juin",    "juillet",  "août",
                                "septembre", "octobre", "novembre", "décembre"};
    for (int mois = 1; mois <= 12; ++mois) {
        EXPECT_EQ(NomDuMois(mois), latin1(noms[mois - 1]));
        // Months count from 1 and the array from 0. Day 2 avoids «premier», which would apply on
        // the first.
        EXPECT_EQ(date({2026, mois, 2}),
                  "le deux " + latin1(noms[mois - 1]) + " deux mille vingt-six");
    }
    // One below and one above the valid months give an empty name.
    EXPECT_EQ(NomDuMois(0), "");
    EXPECT_EQ(NomDuMois(13), "");
}

TEST(Dates, TheYearsStyleAndSpelling) {
    EXPECT_EQ(date({1984, 7, 14}, false, {.centaines = true}),
              "le quatorze juillet dix-neuf cent quatre-vingt-quatre");
    // A deed puts the year first, and the year's style must still reach it there.
    EXPECT_EQ(date({1990, 3, 5}, true, {.mil = true}),
              "l'an mil neuf cent quatre-vingt-dix, le cinq mars");
    // Hyphens join the words inside each number only; the spaces around the month's name stay.
    EXPECT_EQ(date({2021, 10, 21}, false, {}, k1990),
              "le vingt-et-un octobre deux-mille-vingt-et-un");
}

TEST(Dates, ImpossibleDatesHaveNoWords) {
    // Each row has one field out of range, so no other check can hide a missing one. 1900 is
    // divisible by 100 but not by 400, which makes it a common year, and hour 24 and minute 60 are
    // the first values too large.
    const TDate impossibles[] = {
        {2026, 4, 31},
        {2026, 2, 29},
        {1900, 2, 29},
        {2026, 13, 1},
        {2026, 0, 1},
        {2026, 1, 0},
        {0, 1, 1},
        {2026, 1, 1, true, 24, 0},
        {2026, 1, 1, true, 10, 60},
    };
    for (const TDate& d : impossibles) {
        EXPECT_FALSE(DateValide(d)) << d.jour << '/' << d.mois << '/' << d.annee;
        EXPECT_EQ(date(d), "");
    }
    // The three cases of the leap rule: 2024 is divisible by 4, 2000 by 400, and 2100 by 100 but
    // not by 400.
    EXPECT_EQ(JoursDuMois(2024, 2), 29);
    EXPECT_EQ(JoursDuMois(2000, 2), 29);
    EXPECT_EQ(JoursDuMois(2100, 2), 28);
}

// The rate holds its sign, whole part, decimals as a number and count of decimal digits, so
// {false, 3, 5, 2} is 3,05 and {false, 12, 5, 1} is 12,5.
std::string pourcentage(TDecimal taux, bool pourMille = false) {
    std::string texte;
    AjouterPourcentageEnLettres(texte, taux, pourMille, {});
    return texte;
}

TEST(Pourcentages, PourCentAndPourMille) {
    EXPECT_EQ(pourcentage({false, 12, 5, 1}), "douze virgule cinq pour cent");
    EXPECT_EQ(pourcentage({false, 100, 0, 0}), "cent pour cent");
    EXPECT_EQ(pourcentage({false, 2, 0, 0}, true), "deux pour mille");
    EXPECT_EQ(pourcentage({false, 3, 5, 2}), latin1("trois virgule zéro cinq pour cent"));
    EXPECT_EQ(pourcentage({true, 1, 0, 0}), "moins un pour cent");
    // The count before «pour cent» is an ordinary cardinal and keeps the plural mark that a year
    // drops.
    EXPECT_EQ(pourcentage({false, 80, 0, 0}), "quatre-vingts pour cent");
}

std::string fraction(TFraction f, TOptionsLettres options = {},
                     TOrthographe orthographe = TOrthographe::Traditionnelle) {
    std::string texte;
    AjouterFractionEnLettres(texte, f, options, orthographe);
    return texte;
}

TEST(Fractions, NounsOfTheDenominator) {
    struct Ligne {
        TFraction f;
        const char* attendu;
    };
    // A fraction lists its sign, whether it has a whole part, that part, the numerator and the
    // denominator. Denominators 2, 3 and 4 have their own nouns; from 5 on the ordinal serves. The
    // noun takes an s from a numerator of two, except «tiers», which never changes. After a whole
    // part, one half is «et demi» without «un», whereas one third keeps it: «un et un tiers».
    const Ligne lignes[] = {
        {{false, false, 0, 1, 2}, "un demi"},
        {{false, false, 0, 3, 2}, "trois demis"},
        {{false, false, 0, 1, 3}, "un tiers"},
        {{false, false, 0, 2, 3}, "deux tiers"},
        {{false, false, 0, 1, 4}, "un quart"},
        {{false, false, 0, 3, 4}, "trois quarts"},
        {{false, false, 0, 1, 5}, "un cinquième"},
        {{false, false, 0, 5, 8}, "cinq huitièmes"},
        {{false, false, 0, 17, 100}, "dix-sept centièmes"},
        {{false, false, 0, 1, 1000}, "un millième"},
        {{false, false, 0, 7, 1'000'000}, "sept millionièmes"},
        {{false, false, 0, 21, 80}, "vingt et un quatre-vingtièmes"},
        {{false, false, 0, 0, 3}, "zéro tiers"},
        {{true, false, 0, 3, 4}, "moins trois quarts"},
        {{false, true, 2, 1, 2}, "deux et demi"},
        {{false, true, 2, 3, 4}, "deux et trois quarts"},
        {{false, true, 1, 1, 3}, "un et un tiers"},
        {{true, true, 2, 1, 2}, "moins deux et demi"},
    };
    for (const auto& l : lignes)
        EXPECT_EQ(fraction(l.f), latin1(l.attendu))
            << l.f.entier << ' ' << l.f.numerateur << '/' << l.f.denominateur;
}

// Only the whole part agrees with the counted thing, and «demie» follows it. A numerator counts a
// masculine noun, so 1/2 alone stays «un demi» and 2 1/4 ends in «un quart».
TEST(Fractions, FeminineReachesTheWholePartAndItsHalfOnly) {
    const TOptionsLettres feminin{.Feminin = true};
    EXPECT_EQ(fraction({false, true, 1, 1, 2}, feminin), "une et demie");
    EXPECT_EQ(fraction({false, true, 21, 1, 2}, feminin), "vingt et une et demie");
    EXPECT_EQ(fraction({false, false, 0, 1, 2}, feminin), "un demi");
    EXPECT_EQ(fraction({false, false, 0, 1, 3}, feminin), "un tiers");
    EXPECT_EQ(fraction({false, true, 2, 1, 4}, feminin), "deux et un quart");
}

TEST(Fractions, SpellingAndNoWordsBelowTwo) {
    // The numerator's words are hyphenated, but a space still separates them from the
    // denominator's noun.
    EXPECT_EQ(fraction({false, false, 0, 21, 100}, {}, k1990), latin1("vingt-et-un centièmes"));
    // Denominators 1 and 0 name no fraction, so nothing is appended.
    EXPECT_EQ(fraction({false, false, 0, 1, 1}), "");
    EXPECT_EQ(fraction({false, false, 0, 1, 0}), "");
}

} // namespace
