/*
 * Checks whole numbers in words, from zero to both ends of int64_t. The main table covers
 * agreement: where "cent" and "vingt" take an s, where the feminine shows, and how thousands,
 * millions, milliards and trillions combine. The last test calls the functions for single scales
 * directly, since their answers for zero and out-of-range values differ from those of
 * NombreEnLettres.
 */
#include "OutilsNombresEnLettres.h"

#include "../common/Latin1.h"
#include "../common/OptionsLettres.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace lettrane;

namespace {

// Rows that set flags name Options explicitly: the field is a TOptionsLettres, whose members are
// spelled differently, so Options has to be built first and then converted.
struct Ligne {
    int64_t valeur;
    TOptionsLettres options;
    const char* attendu;
};

TEST(NombreEnLettres, AgreementOfCentVingtAndScaleWords) {
    // "cent" and "quatre-vingt" take their s when they end the number or stand before a noun such
    // as million, but not before "mille": 200'000'000 is "deux cents millions", 200'000 "deux cent
    // mille". One thousand is "mille" without "un", even inside a larger number: 1'001'000 is "un
    // million mille". Above 10^15 the milliards are themselves counted in millions, with "de" when
    // that count is round: 10^15 is "un million de milliards", but 1'001 * 10^12 is "un million
    // mille milliards".
    const Ligne lignes[] = {
        {0, aucune, "zéro"},
        {1, aucune, "un"},
        {1, fem, "une"},
        {100, aucune, "cent"},
        {101, aucune, "cent un"},
        {101, fem, "cent une"},
        {110, aucune, "cent dix"},
        {121, aucune, "cent vingt et un"},
        {171, aucune, "cent soixante et onze"},
        {171, Options{.v70 = true}, "cent septante et un"},
        {180, aucune, "cent quatre-vingts"},
        {180, Options{.v80 = true}, "cent octante"},
        {181, fem, "cent quatre-vingt-une"},
        {199, aucune, "cent quatre-vingt-dix-neuf"},
        {200, aucune, "deux cents"},
        {201, aucune, "deux cent un"},
        {280, aucune, "deux cent quatre-vingts"},
        {300, aucune, "trois cents"},
        {999, aucune, "neuf cent quatre-vingt-dix-neuf"},
        {1'000, aucune, "mille"},
        {1'001, aucune, "mille un"},
        {1'001, fem, "mille une"},
        {1'080, aucune, "mille quatre-vingts"},
        {1'100, aucune, "mille cent"},
        {1'200, aucune, "mille deux cents"},
        {2'000, aucune, "deux mille"},
        {2'001, aucune, "deux mille un"},
        {21'000, aucune, "vingt et un mille"},
        {21'000, fem, "vingt et un mille"},
        {21'001, fem, "vingt et un mille une"},
        {71'000, Options{.v70 = true}, "septante et un mille"},
        {80'000, aucune, "quatre-vingt mille"},
        {80'080, aucune, "quatre-vingt mille quatre-vingts"},
        {81'000, aucune, "quatre-vingt-un mille"},
        {91'000, Options{.v90 = true}, "nonante et un mille"},
        {100'000, aucune, "cent mille"},
        {100'100, aucune, "cent mille cent"},
        {180'000, aucune, "cent quatre-vingt mille"},
        {200'000, aucune, "deux cent mille"},
        {200'200, aucune, "deux cent mille deux cents"},
        {201'000, aucune, "deux cent un mille"},
        {999'999, aucune, "neuf cent quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf"},
        {1'000'000, aucune, "un million"},
        {1'000'001, fem, "un million une"},
        {1'001'000, aucune, "un million mille"},
        {2'000'000, aucune, "deux millions"},
        {21'000'000, fem, "vingt et un millions"},
        {80'000'000, aucune, "quatre-vingts millions"},
        {80'000'000, Options{.v80s = true}, "huitante millions"},
        {100'000'000, aucune, "cent millions"},
        {200'000'000, aucune, "deux cents millions"},
        {201'000'000, aucune, "deux cent un millions"},
        {1'000'000'000, aucune, "un milliard"},
        {2'000'000'000, aucune, "deux milliards"},
        {2'000'000'001, fem, "deux milliards une"},
        {80'000'000'000, aucune, "quatre-vingts milliards"},
        {100'000'000'000, aucune, "cent milliards"},
        {200'000'000'000, aucune, "deux cents milliards"},
        {1'000'000'000'000, aucune, "mille milliards"},
        {2'000'000'000'000, aucune, "deux mille milliards"},
        {80'000'000'000'000, aucune, "quatre-vingt mille milliards"},
        {200'000'000'000'000, aucune, "deux cent mille milliards"},
        {1'000'000'000'000'000, aucune, "un million de milliards"},
        {1'000'000'001'000'000, aucune, "un million de milliards un million"},
        {1'001'000'000'000'000, aucune, "un million mille milliards"},
        {1'000'001'000'000'000, aucune, "un million un milliards"},
        {2'000'000'000'000'000, aucune, "deux millions de milliards"},
        {200'000'000'000'000'000, aucune, "deux cents millions de milliards"},
        {1'000'000'000'000'000'000, aucune, "un trillion"},
        {1'000'000'000'000'000'001, aucune, "un trillion un"},
        {1'000'000'000'000'000'001, fem, "un trillion une"},
        {2'000'000'000'000'000'000, aucune, "deux trillions"},
        {1'001'000'000'000'000'000, aucune, "un trillion un million de milliards"},
        {9'223'372'036'854'775'807, aucune,
         "neuf trillions deux cent vingt-trois millions trois cent soixante-douze mille "
         "trente-six milliards huit cent cinquante-quatre millions sept cent soixante-quinze "
         "mille huit cent sept"},
        // Regional words reach the counts in front of scale words.
        {70'080'000'000, Options{.v70 = true, .v80 = true}, "septante milliards octante millions"},
        {90'000'000'000'000'000, Options{.v90 = true}, "nonante millions de milliards"},
        // Only the last group is feminine.
        {1'021'001'001, fem, "un milliard vingt et un millions mille une"},
    };
    // The same conversion applies to all rows, though "zéro" is the one expected text with an
    // accent.
    for (const auto& l : lignes)
        EXPECT_EQ(NombreEnLettres(l.valeur, l.options), latin1(l.attendu)) << l.valeur;
}

// "moins" is put before the words of the magnitude, and the options still apply to them, as "moins
// une" shows.
TEST(NombreEnLettres, NegativeValuesReadAsMinusTheirMagnitude) {
    EXPECT_EQ(NombreEnLettres(-1, fem), "moins une");
    EXPECT_EQ(NombreEnLettres(-80, aucune), "moins quatre-vingts");
    // The magnitude is 9'223'372'036'854'775'808, one more than int64_t can hold, so it ends in
    // "huit" where the maximum ends in "sept".
    EXPECT_EQ(NombreEnLettres(std::numeric_limits<int64_t>::min(), aucune),
              "moins neuf trillions deux cent vingt-trois millions trois cent soixante-douze "
              "mille trente-six milliards huit cent cinquante-quatre millions sept cent "
              "soixante-quinze mille huit cent huit");
}

// The functions for single scales leave "zéro" and "moins" to NombreEnLettres. They return empty
// text for zero, so an empty group adds nothing to the number around it.
TEST(NombreEnLettres, LadderFunctionsGiveEmptyTextForZeroAndOutOfRange) {
    EXPECT_EQ(CentainesEnLettres(0, "s", aucune), "");
    EXPECT_EQ(MilliersEnLettres(0, aucune), "");
    EXPECT_EQ(TrillionsEnLettres(0, aucune), "");
    // Hundreds stop at 999: the value just past the range gives empty text, not a truncated
    // number. A negative value is treated the same way below.
    EXPECT_EQ(CentainesEnLettres(1'000, "s", aucune), "");
    EXPECT_EQ(MillionsEnLettres(-5, aucune), "");
    // Below its own scale a rung hands the value down unchanged.
    EXPECT_EQ(MilliardsEnLettres(80, aucune), "quatre-vingts");
    // The suffix argument decides the plural s of a round hundred; an empty one gives the form
    // needed before "mille".
    EXPECT_EQ(CentainesEnLettres(200, "", aucune), "deux cent");
}

} // namespace
