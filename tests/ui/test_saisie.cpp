/*
 * Runs the cleaning and reading of typed numbers against tables of texts and expected values.
 * Whole numbers come back as signed 64-bit integers, amounts as signed 64-bit counts of
 * ten-thousandths, so 1,5 is 15 000. Each amount is read twice, with a comma as the separator and
 * then mirrored with a point, and both readings must agree. Rejected texts must throw
 * EErreurSaisie, whose message is checked at the end.
 */
#include "Saisie.h"

#include "../common/Latin1.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// The same text with "." and "," swapped, to run every amount with either
// separator.
std::string miroir(std::string texte) {
    // One pass with a nested choice, so a character already swapped is not swapped back: "1,5."
    // becomes "1.5,". The parameter is a copy, which leaves the caller's row intact.
    for (char& c : texte)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return texte;
}

// The message is copied into a string before the exception object goes away. Another exception
// type passes through and fails the test, and a reading that succeeds gives "no failure", which
// matches neither expected message.
template <typename Lecture> std::string messageDeLEchec(Lecture lecture) {
    try {
        lecture();
    } catch (const EErreurSaisie& e) {
        return e.what();
    }
    return "no failure";
}

TEST(NettoyerSaisie, TrimsLowBytesAtTheEndsAndSpacesInside) {
    const struct {
        std::string texte, attendu;
    } lignes[] = {
        {" 1 000 000 ", "1000000"},
        {"\t12\r\n", "12"},
        {"\x01 5 \x1F", "5"},
        {"1\t2", "1\t2"}, // only spaces go from the inside
        {latin1("\u00A01\u00A0000\u00A0"), latin1("\u00A01\u00A0000\u00A0")},
        {"5\x7F", "5\x7F"}, // only bytes up to 0x20 go from the ends
        {" \t ", ""},
        {"", ""},
    };
    for (const auto& l : lignes)
        EXPECT_EQ(NettoyerSaisie(l.texte), l.attendu) << '"' << l.texte << '"';
}

TEST(LireEntier, DecimalAndHexadecimalForms) {
    // Hexadecimal digits fill a 64-bit pattern that is read as two's complement, and the sign is
    // applied afterwards: sixteen F give -1, and "-" in front turns that into 1. Negating
    // 0x8000000000000000 wraps round to the same value. Leading zeros do not count towards the
    // limit of digits.
    const struct {
        const char* texte;
        int64_t attendu;
    } lignes[] = {
        {"0", 0},
        {"-0", 0},
        {"+12", 12},
        {"007", 7},
        {"9223372036854775807", kMax},
        {"-9223372036854775808", kMin},
        {"00000000009223372036854775807", kMax},
        {"$FF", 255},
        {"0x10", 16},
        {"x1F", 31},
        {"X1f", 31},
        {"0Xff", 255},
        {"-$1", -1},
        {"$0", 0},
        {"$7FFFFFFFFFFFFFFF", kMax},
        {"0xFFFFFFFFFFFFFFFF", -1},
        {"0x0000FFFFFFFFFFFFFFFF", -1},
        {"-0xFFFFFFFFFFFFFFFF", 1},
        {"0x8000000000000000", kMin},
        {"-0x8000000000000000", kMin},
    };
    for (const auto& l : lignes)
        EXPECT_EQ(LireEntier(l.texte), l.attendu) << l.texte;
}

TEST(LireEntier, RejectsEverythingElse) {
    const char* const lignes[] = {
        // Not the form of a whole number.
        "", "+", "-", "$", "0x", "-x", "12a", "1,5", "1.5", "1e3", "1 2", " 1", "1\t", "--1", "+-1",
        "$-1", "0x+1", "00x1", "$G", "0x1g",
        // Beyond 64 bits, or more than 16 significant hexadecimal digits.
        "9223372036854775808", "-9223372036854775809", "18446744073709551616",
        "0x1FFFFFFFFFFFFFFFF",
        "$00000000000000000000000000000000000000000000000010000000000000000"};
    for (const char* texte : lignes)
        EXPECT_THROW(LireEntier(texte), EErreurSaisie) << texte;
    EXPECT_THROW(LireEntier(latin1("1\u00A0000")), EErreurSaisie);
}

TEST(LireEntier, ReadsTheCleanedInputBox) {
    // The reader itself refuses spaces, so the cleaning has to come first: " 1 000 " becomes
    // "1000", while " 1 2a " becomes "12a" and still fails.
    EXPECT_EQ(LireEntier(NettoyerSaisie(" 1 000 ")), 1000);
    EXPECT_THROW(LireEntier(NettoyerSaisie(" 1 2a ")), EErreurSaisie);
}

// With "," as the separator; every row runs again with "." and the mirrored text.
TEST(LireMontant, TenThousandthsRoundedHalfToEven) {
    // Ties go to the even neighbour: "1,00985" is 10 098.5 ten-thousandths and gives 10 098,
    // "1,00995" is 10 099.5 and gives 10 100. The digits are taken as one integer without the
    // separator, which is why the row of 20 digits, equal to 2^64 - 1, is the largest of its kind.
    const struct {
        const char* texte;
        int64_t attendu;
    } lignes[] = {
        {"1,5", 15'000},
        {"+1,5", 15'000},
        {"-1,5", -15'000},
        {"2,25", 22'500},
        {"1,005", 10'050},
        {"1,00995", 10'100},
        {"1,00985", 10'098},
        {"1,00999", 10'100},
        {"2,999999", 30'000},
        {"2000000,5", 20'000'005'000},
        {",", 0},
        {"-,", 0},
        {"5,", 50'000},
        {",25", 2'500},
        {"00000000000000000000001,5", 15'000},
        {"922337203685477,5807", kMax},
        {"-922337203685477,5808", kMin},
        // 20 digits still fit in the 64-bit integer they form.
        {"1844674407,3709551615", 18'446'744'073'710},
        // Exponents.
        {"2,5e3", 25'000'000},
        {"2,5E+3", 25'000'000},
        {"25e-1", 25'000},
        {"1e-0004", 1},
        {"5e-5", 0},
        {"15e-5", 2},
        {"25e-5", 2},
        {"1e", 10'000},
        {"1e+", 10'000},
        {"1e-", 10'000},
        {",e7", 0},
        {"1e14", 1'000'000'000'000'000'000},
        {"9,2e14", 9'200'000'000'000'000'000},
        {"0,000000000000000000000000001e41", 1'000'000'000'000'000'000},
        {"1e-500", 0},
        {"1e-4999", 0},
        {"0e499", 0},
        {"0e500", 0},
        {"0e4999", 0},
        {"0e000000500", 0},
    };
    for (const auto& l : lignes) {
        EXPECT_EQ(LireMontant(l.texte, ','), l.attendu) << l.texte;
        EXPECT_EQ(LireMontant(miroir(l.texte), '.'), l.attendu) << miroir(l.texte);
    }
}

TEST(LireMontant, RejectsEverythingElse) {
    // A small value can still fail through its digits: "1,00000000000000000000" is worth 1 but its
    // digits form 10^20, above 2^64 - 1. For the exponent, "5000" has reached 500 after three
    // digits and has one left over, whereas "4999" stands at 499 there and may take its last
    // digit.
    const char* const lignes[] = {
        "",
        "+",
        "-",
        "e5",
        "+e5",
        "1.5",
        "1,2,3",
        ",,",
        "1,5.",
        "12a",
        "1 000",
        " 1",
        "--1",
        "0x10",
        "$1",
        "1ee1",
        "1e1,5",
        "1e+-1",
        "1e5 ",
        // Beyond the signed 64-bit range once in ten-thousandths.
        "922337203685477,5808",
        "-922337203685477,5809",
        "1e15",
        "1e27",
        "1e28",
        "1e499",
        "1e500",
        "1e4999",
        // Digits that cannot make one exact 64-bit integer.
        "1844674407,3709551616",
        "1,00000000000000000000",
        // A digit left over once the exponent has reached 500.
        "0e5000",
        "0e-5000",
        "0e49999",
    };
    for (const char* texte : lignes) {
        EXPECT_THROW(LireMontant(texte, ','), EErreurSaisie) << texte;
        EXPECT_THROW(LireMontant(miroir(texte), '.'), EErreurSaisie) << miroir(texte);
    }
    EXPECT_THROW(LireMontant(latin1("1\u00A0000,5"), ','), EErreurSaisie);
}

TEST(LireMontant, RoundsHalfToEvenWhateverTheCallersRoundingMode) {
    // The rounding mode belongs to the thread and outlives the test, so it is saved here and put
    // back after the loop.
    const int appelant = std::fegetround();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        // A reader that used the caller's mode would give 10 099 here under FE_UPWARD, and 10 099
        // on the next line under FE_DOWNWARD.
        EXPECT_EQ(LireMontant("1,00985", ','), 10'098) << mode;
        EXPECT_EQ(LireMontant("1,00995", ','), 10'100) << mode;
        EXPECT_EQ(LireMontant("-1,00995", ','), -10'100) << mode;
        // The reader must also leave the mode as it found it.
        EXPECT_EQ(std::fegetround(), mode);
    }
    std::fesetround(appelant);
}

TEST(Saisie, FailuresCarryTheWindowsMessage) {
    EXPECT_EQ(messageDeLEchec([] { LireEntier("12a"); }),
              "Ceci n'est pas un nombre entier correct...");
    EXPECT_EQ(messageDeLEchec([] { LireMontant("1,2,3", ','); }),
              latin1("Ceci n'est pas une valeur monétaire correcte..."));
}

} // namespace
