/*
 * Checks full amounts, given in ten-thousandths, as words for units and centimes joined by "et".
 * The helpers euros and francs pass the same amount with a vowel-initial and a consonant-initial
 * name, which shows both "d'" and "de" after whole millions. Further tests cover the flags,
 * negative amounts, the limits of int64_t and empty names. UniteMonetaire, which puts "de" or "d'"
 * before a name, is then tested alone, down to each non-zero byte as the initial.
 */
#include "OutilsNombresEnLettres.h"

#include "../common/Latin1.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace lettrane;

namespace {

// Named fields let a test switch on one flag by name. MontantEnLettres takes six bools in a row,
// where a swapped pair would still compile.
struct Drapeaux {
    bool femininUnites = false, femininCentimes = false;
    bool v70 = false, v80 = false, v80s = false, v90 = false;
};

std::string euros(int64_t montant, Drapeaux d = {}) {
    return MontantEnLettres(montant, d.femininUnites, d.femininCentimes, d.v70, d.v80, d.v80s,
                            d.v90, "euro", "euros", "centime", "centimes");
}

std::string francs(int64_t montant, Drapeaux d = {}) {
    return MontantEnLettres(montant, d.femininUnites, d.femininCentimes, d.v70, d.v80, d.v80s,
                            d.v90, "franc", "francs", "centime", "centimes");
}

TEST(MontantEnLettres, BothHalvesWithNamesAndElision) {
    struct Ligne {
        int64_t montant;
        const char* enEuros;
        const char* enFrancs;
    };
    // 10'050 holds half a centime, which is dropped: 50 / 100 = 0. "d'" or "de" needs a count
    // ending in whole millions, so 1'000'001 gives "un million un euros". The largest amount,
    // 9'223'372'036'854'775'807, splits into 922'337'203'685'477 units and 5'807 ten-thousandths,
    // that is 58 centimes.
    const Ligne lignes[] = {
        {0, "zéro euro et zéro centime", "zéro franc et zéro centime"},
        {100, "zéro euro et un centime", "zéro franc et un centime"},
        {9'999, "zéro euro et quatre-vingt-dix-neuf centimes",
         "zéro franc et quatre-vingt-dix-neuf centimes"},
        {10'000, "un euro et zéro centime", "un franc et zéro centime"},
        {10'050, "un euro et zéro centime", "un franc et zéro centime"},
        {10'150, "un euro et un centime", "un franc et un centime"},
        {15'000, "un euro et cinquante centimes", "un franc et cinquante centimes"},
        {22'500, "deux euros et vingt-cinq centimes", "deux francs et vingt-cinq centimes"},
        {800'000, "quatre-vingts euros et zéro centime", "quatre-vingts francs et zéro centime"},
        {1'000'000, "cent euros et zéro centime", "cent francs et zéro centime"},
        {10'000'000'000, "un million d'euros et zéro centime",
         "un million de francs et zéro centime"},
        {10'000'009'900, "un million d'euros et quatre-vingt-dix-neuf centimes",
         "un million de francs et quatre-vingt-dix-neuf centimes"},
        {10'000'010'000, "un million un euros et zéro centime",
         "un million un francs et zéro centime"},
        {20'000'005'000, "deux millions d'euros et cinquante centimes",
         "deux millions de francs et cinquante centimes"},
        {2'000'000'000'000, "deux cents millions d'euros et zéro centime",
         "deux cents millions de francs et zéro centime"},
        {10'000'000'000'000, "un milliard d'euros et zéro centime",
         "un milliard de francs et zéro centime"},
        {15'000'000'000, "un million cinq cent mille euros et zéro centime",
         "un million cinq cent mille francs et zéro centime"},
        {9'223'372'036'854'775'807,
         "neuf cent vingt-deux mille trois cent trente-sept milliards deux cent trois millions "
         "six cent quatre-vingt-cinq mille quatre cent soixante-dix-sept euros et "
         "cinquante-huit centimes",
         "neuf cent vingt-deux mille trois cent trente-sept milliards deux cent trois millions "
         "six cent quatre-vingt-cinq mille quatre cent soixante-dix-sept francs et "
         "cinquante-huit centimes"},
    };
    for (const auto& l : lignes) {
        EXPECT_EQ(euros(l.montant), latin1(l.enEuros)) << l.montant;
        EXPECT_EQ(francs(l.montant), latin1(l.enFrancs)) << l.montant;
    }
}

TEST(MontantEnLettres, FlagsReachTheirOwnCounts) {
    // 717'100 is 71.71, so one flag has to show in the units and in the centimes.
    EXPECT_EQ(euros(717'100, {.v70 = true}), "septante et un euros et septante et un centimes");
    EXPECT_EQ(euros(808'000, {.v80 = true}), "octante euros et octante centimes");
    EXPECT_EQ(francs(909'100, {.v90 = true}), "nonante francs et nonante et un centimes");
    // The gender follows the flag, not the name, and each half has its own: one flag must not leak
    // into the other count.
    EXPECT_EQ(euros(10'100, {.femininUnites = true}), "une euro et un centime");
    EXPECT_EQ(euros(10'100, {.femininCentimes = true}), "un euro et une centime");
}

TEST(MontantEnLettres, NegativeAmountsOfAtLeastOneCentime) {
    EXPECT_EQ(euros(-15'000), "moins un euro et cinquante centimes");
    // The sign covers the whole amount, so "moins" comes first even when the unit is zero.
    EXPECT_EQ(euros(-100), "moins z\xE9ro euro et un centime");
    EXPECT_EQ(euros(-25'000), "moins deux euros et cinquante centimes");
    EXPECT_EQ(francs(-20'000'000'000), "moins deux millions de francs et z\xE9ro centime");
    // Less than one centime holds nothing to write.
    EXPECT_EQ(euros(-99), "z\xE9ro euro et z\xE9ro centime");
    EXPECT_EQ(euros(-1), "z\xE9ro euro et z\xE9ro centime");
    // The magnitude of this value, 2^63, does not fit in int64_t. Its remainder is 5'808 where the
    // maximum has 5'807; both give 58 centimes, so the words match those of the maximum after
    // "moins".
    EXPECT_EQ(euros(std::numeric_limits<int64_t>::min()),
              latin1("moins neuf cent vingt-deux mille trois cent trente-sept milliards deux "
                     "cent trois millions six cent quatre-vingt-cinq mille quatre cent "
                     "soixante-dix-sept euros et cinquante-huit centimes"));
}

TEST(MontantEnLettres, RegressionEmptyNamesHoldingNoPointer) {
    // With empty names the separating spaces remain: two after "millions", one before the missing
    // unit and one before "et", then one at the end. No "de" is written for a name that is empty.
    EXPECT_EQ(
        MontantEnLettres(20'000'000'000, false, false, false, false, false, false, {}, {}, {}, {}),
        "deux millions  et z\xE9ro ");
}

TEST(UniteMonetaire, DeOrElisionAfterWholeMillions) {
    struct Ligne {
        const char* nom;
        int64_t nombre;
        const char* attendu;
    };
    // The preposition depends on the count being a non-zero multiple of a million, whatever its
    // sign: -2'000'000 elides, 1'500'000 and 0 return the bare name. Elision goes by the first
    // byte: y and é elide, h does not, and neither does the capital É.
    const Ligne lignes[] = {
        {"euros", 2'000'000, "d'euros"},
        {"francs", 2'000'000, "de francs"},
        {"Euros", 1'000'000, "d'Euros"},
        {"yens", 1'000'000, "d'yens"},
        {"écus", 1'000'000, "d'écus"},
        {"Écus", 1'000'000, "de Écus"},
        {"hectos", 3'000'000, "de hectos"},
        {"ÿ", 1'000'000, "d'ÿ"},
        {"ô", 1'000'000, "d'ô"},
        {"ñ", 1'000'000, "de ñ"},
        {"euros", 1'000'001, "euros"},
        {"euros", 1'500'000, "euros"},
        {"euros", 1'000'000'000'000, "d'euros"},
        {"euros", -2'000'000, "d'euros"},
        {"euro", 0, "euro"},
        {"", 1'000'000, ""},
    };
    for (const auto& l : lignes)
        EXPECT_EQ(UniteMonetaire(latin1(l.nom), l.nombre), latin1(l.attendu)) << l.nom;
}

TEST(UniteMonetaire, AllTwentyOneElisionInitials) {
    // Converted to Latin-1 so that each accented letter is one byte. In UTF-8 the search below
    // would match the separate bytes of a two-byte letter.
    const std::string initiales = latin1("AEIOUYaeiouyàâäèéêëîïôöùûüÿ");
    // Tries each byte value but zero as a one-letter name, so a letter wrongly added to the
    // elision set shows up as well as one left out.
    for (int c = 1; c < 256; ++c) {
        const std::string nom(1, static_cast<char>(c));
        const bool elide = initiales.find(static_cast<char>(c)) != std::string::npos;
        EXPECT_EQ(UniteMonetaire(nom, 1'000'000), (elide ? "d'" : "de ") + nom) << c;
    }
}

} // namespace
