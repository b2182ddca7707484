/*
 * Checks how a typed text becomes a number: NettoyerSaisie removes the spaces, then LireEntier,
 * LireMontant or LireDecimal reads the result and returns an empty optional for a text it refuses.
 * The readers do not trim, so a text with spaces has to be cleaned first. Amounts are signed
 * 64-bit counts of ten-thousandths, with ties rounded to the even neighbour. Tables pin the
 * accepted and refused forms. Random texts are then compared with std::from_chars for integers
 * and, for amounts, with a reference that calculates on strings of digits.
 */
#include "Saisie.h"

#include "../common/Latin1.h"
#include "../common/SaisiesCommunes.h"
#include "../common/TestSupport.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

using namespace lettrane;

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// The same text with "." and "," swapped, to run every amount with either
// separator.
std::string miroir(std::string texte) {
    // Each character is chosen from its old value in one expression, so a comma turned into a
    // point is not turned back. "1,5." becomes "1.5,".
    for (char& c : texte)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return texte;
}

TEST(NettoyerSaisie, TrimsLowBytesAtTheEndsAndSpacesInside) {
    // The no-break space is the single byte 0xA0 here. One literal is cut in two after \x05
    // because a hexadecimal escape takes every hexadecimal digit that follows, and the 7 would
    // become part of it.
    const struct {
        std::string texte, attendu;
    } lignes[] = {
        {" 1 000 000 ", "1000000"},
        {"\t12\r\n", "12"},
        {"\x01 5 \x1F", "5"},
        {"1\t2", "1\t2"},                           // only spaces go from the inside
        {latin1("\u00A01\u00A0000\u00A0"), "1000"}, // no-break spaces go anywhere
        {"\xA0\x05"
         "7\x01\xA0",
         "7"},              // and trim like spaces at the ends
        {"5\x7F", "5\x7F"}, // only bytes up to 0x20 go from the ends
        {" \t ", ""},
        {"", ""},
    };
    // The buffer form gives the same, whatever the buffer held before.
    std::string tampon = "restes d'avant";
    // The buffer is shared by all rows, so each row also starts with the result of the row before
    // it.
    for (const auto& l : lignes) {
        EXPECT_EQ(NettoyerSaisie(l.texte), l.attendu) << '"' << l.texte << '"';
        EXPECT_EQ(NettoyerSaisie(l.texte, tampon), l.attendu) << '"' << l.texte << '"';
    }
}

TEST(LireEntier, DecimalAndHexadecimalForms) {
    // Decimal texts must fit the signed range, while hexadecimal ones give the 64 bits as they
    // stand: sixteen F are -1, and a minus sign before them gives 1. Negating 0x8000000000000000
    // gives the same bits again, hence kMin with or without the sign.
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
    // One sign at most is taken, and it stands before the prefix: "-$1" is a number, "$-1" is not.
    // The prefix has exactly one zero, so "00x1" is refused although "007" is read.
    const char* const lignes[] = {
        // Not the form of a whole number.
        "", "+", "-", "$", "0x", "-x", "12a", "1,5", "1.5", "1e3", "1 2", " 1", "1\t", "--1", "+-1",
        "$-1", "0x+1", "00x1", "$G", "0x1g",
        // Beyond 64 bits, or more than 16 significant hexadecimal digits.
        "9223372036854775808", "-9223372036854775809", "18446744073709551616",
        "0x1FFFFFFFFFFFFFFFF",
        "$00000000000000000000000000000000000000000000000010000000000000000"};
    for (const char* texte : lignes)
        EXPECT_EQ(LireEntier(texte), std::nullopt) << texte;
    // NettoyerSaisie would remove this no-break space; the reader itself refuses it.
    EXPECT_EQ(LireEntier(latin1("1\u00A0000")), std::nullopt);
}

// Decimal texts of every length, a byte sometimes spoilt, against the
// standard library's reading of the same digits.
TEST(LireEntier, AgreesWithFromCharsOnDecimalTexts) {
    // The fixed seed repeats the same texts from run to run, but only with the same standard
    // library, since the sequence of std::uniform_int_distribution is left to the implementation.
    std::mt19937_64 hasard(42);
    const auto entre = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(hasard);
    };
    // Up to 24 digits, more than the 19 of the largest int64_t, so that overflow is met as well as
    // valid numbers.
    for (int i = 0; i < 100'000; ++i) {
        std::string chiffres;
        for (int n = entre(1, 24); n > 0; --n)
            chiffres += static_cast<char>('0' + entre(0, 9));
        // A spoilt byte is never a sign or a hexadecimal prefix, which would
        // make another number.
        const auto octet = static_cast<char>(entre(1, 255));
        // About one text in four goes through here. The byte drawn may itself be a digit; the text
        // is then still a number, which does no harm because the expected result is worked out
        // from the final text.
        if (entre(0, 3) == 0 && std::string_view("+-$xX").find(octet) == std::string_view::npos)
            chiffres[static_cast<std::size_t>(entre(0, static_cast<int>(chiffres.size()) - 1))] =
                octet;
        // Index 0 is the null character, which stands for no sign; the other two are the signs
        // themselves.
        const char signe = "\0+-"[entre(0, 2)];
        const std::string texte = signe == 0 ? chiffres : signe + chiffres;

        // from_chars takes no plus sign.
        std::string_view lu = texte;
        // This relies on no sign ever being put among the digits: from "+-5", dropping the plus
        // would leave a text that from_chars reads as -5.
        if (lu.starts_with('+'))
            lu.remove_prefix(1);
        int64_t attendu = 0;
        const auto [fin, erreur] = std::from_chars(lu.data(), lu.data() + lu.size(), attendu);
        // from_chars succeeds on a leading run of digits and stops there, so "12a" gives 12 with
        // fin on the "a". Only a reading that reaches the end counts; an overflow shows in erreur.
        const bool valide = erreur == std::errc{} && fin == lu.data() + lu.size();
        if (valide)
            EXPECT_EQ(LireEntier(texte), attendu) << texte;
        else
            EXPECT_EQ(LireEntier(texte), std::nullopt) << texte;
    }
}

TEST(LireEntier, ReadsTheCleanedInputBox) {
    EXPECT_EQ(LireEntier(NettoyerSaisie(" 1 000 ")), 1000);
    // The inner space goes but the letter stays, so the reader gets "12a".
    EXPECT_EQ(LireEntier(NettoyerSaisie(" 1 2a ")), std::nullopt);
}

// With "," as the separator; every row runs again with "." and the mirrored text.
TEST(LireMontant, TenThousandthsRoundedHalfToEven) {
    // 1,00995 is 10'099.5 ten-thousandths and goes up to 10'100, while 1,00985 is 10'098.5 and
    // goes down to 10'098. A lone separator counts as zero, and an exponent without digits as no
    // exponent. A zero stays zero under an exponent that would push another number out of range.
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
        // A text without a separator is unchanged by miroir, so it is simply read again under the
        // other setting.
        EXPECT_EQ(LireMontant(miroir(l.texte), '.'), l.attendu) << miroir(l.texte);
    }
}

// Exact ties are rounded once, to the even neighbour; a digit beyond the
// five breaks the tie. Rows with "," run again with "." and the mirrored text.
TEST(LireMontant, ExactTiesGoToTheEvenNeighbour) {
    // Most decimal fractions, 1,40995 among them, have no exact binary form, so a reading through
    // double could not tell a tie from a value just beside it. Here 1,40995 is exactly 14'099.5
    // and goes to 14'100; 2,00025 is 20'002.5 and stays at 20'002, until a later digit makes
    // 2,000250001 go to 20'003.
    const struct {
        const char* texte;
        int64_t attendu;
    } lignes[] = {
        // Ties that a second rounding once sent the wrong way.
        {"1,40995", 14'100},
        {"9,00995", 90'100},
        {"1,00995", 10'100},
        {"0,62995", 6'300},
        {"74210,39995", 742'104'000},
        // Ties written to the 5th, 6th, 7th and 8th decimal.
        {"0,00005", 0},
        {"0,00015", 2},
        {"0,000050", 0},
        {"0,0001500", 2},
        {"2,00025000", 20'002},
        {"2,00035000", 20'004},
        {"2,000250001", 20'003},
        {"2,000249999", 20'002},
        // Ties reached through the exponent.
        {"5e-5", 0},
        {"15e-5", 2},
        {"0,025e-2", 2},
        {"0,035e-2", 4},
        {"0,000035e1", 4},
        {"250000000e-12", 2},
        {"350000000e-12", 4},
        {"35000000e-11", 4},
        {"1,40995e0", 14'100},
        {"140995e-5", 14'100},
        {"0,0140995e2", 14'100},
        // 19 digits, and the largest amounts on both sides.
        {"1234567890123456785e-5", 123'456'789'012'345'678},
        {"1234567890123456795e-5", 123'456'789'012'345'680},
        {"9999999999999999995e-5", 1'000'000'000'000'000'000},
        {"18446744073709551605e-5", 1'844'674'407'370'955'160},
        {"18446744073709551615e-5", 1'844'674'407'370'955'162},
        {"-18446744073709551615e-5", -1'844'674'407'370'955'162},
        // Negative amounts round their magnitude.
        {"-1,40995", -14'100},
        {"-9,00995", -90'100},
        {"-0,00015", -2},
        {"-0,00005", 0},
        {"-0,62995", -6'300},
    };
    for (const auto& l : lignes) {
        EXPECT_EQ(LireMontant(l.texte, ','), l.attendu) << l.texte;
        EXPECT_EQ(LireMontant(miroir(l.texte), '.'), l.attendu) << miroir(l.texte);
    }
}

TEST(LireMontant, RejectsEverythingElse) {
    // Something must stand before the exponent: "e5" is refused, though ",e7" reads as zero.
    // Trailing zeros count among the digits, so a 1 followed by twenty decimal zeros is refused
    // although its value is just 1.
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
        EXPECT_EQ(LireMontant(texte, ','), std::nullopt) << texte;
        EXPECT_EQ(LireMontant(miroir(texte), '.'), std::nullopt) << miroir(texte);
    }
    // An uncleaned no-break space is refused here as it is by LireEntier.
    EXPECT_EQ(LireMontant(latin1("1\u00A0000,5"), ','), std::nullopt);
}

// A decimal text built from its parts, and the amount it stands for worked out
// on the digits as text, with no fixed-width arithmetic until the end.
struct TexteDecimal {
    char signe = 0; // 0, '+' or '-'
    // decimales must stay empty when separateur is false: ecrire would leave the digits out of the
    // text, while montantExact would still count them.
    std::string entier, decimales;
    bool separateur = false;
    // Empty means that no exponent is written at all; the calculation then uses 0.
    std::optional<int> exposant;
    bool egalite = false; // built as an exact tie

    std::string ecrire(char separateurDecimal) const {
        std::string texte;
        if (signe != 0)
            texte += signe;
        texte += entier;
        if (separateur)
            texte += separateurDecimal + decimales;
        // std::to_string writes the minus of a negative exponent but no plus, so the "e+3" form is
        // covered by the tables alone.
        if (exposant)
            texte += 'e' + std::to_string(*exposant);
        return texte;
    }

    // Gives the amount LireMontant must return, or an empty optional where it must refuse the
    // text. The digits stay a string while the point is moved and the rounding is done; only a
    // magnitude known to fit is converted.
    std::optional<int64_t> montantExact() const {
        // A text needs a digit or a separator before its exponent.
        if (entier.empty() && !separateur)
            return std::nullopt;
        const std::string chiffres = entier + decimales;
        // Finds nothing when the digits are all zeros or there are none, as in a lone ",". The
        // amount is then zero whatever the exponent, so this comes before the limits below.
        const std::size_t premier = chiffres.find_first_not_of('0');
        if (premier == std::string::npos)
            return 0;
        const std::string significatifs = chiffres.substr(premier);
        const std::string deuxPuissance64 = "18446744073709551616";
        // Two digit strings of equal length without leading zeros compare as text in the order of
        // their values, which is why the zeros were dropped first. The limit is on all the digits
        // taken as one integer, not on the amount.
        if (significatifs.size() > deuxPuissance64.size() ||
            (significatifs.size() == deuxPuissance64.size() && significatifs >= deuxPuissance64))
            return std::nullopt;

        // In ten-thousandths, the point stands this many digits into `chiffres`.
        const long point = static_cast<long>(entier.size()) + exposant.value_or(0) + 4;
        // For 1,40995 the point is 1 + 0 + 4 = 5, which cuts "140995" into "14099" and the rest
        // "5".
        std::string partieEntiere, reste;
        if (point <= 0) {
            // The amount is below one ten-thousandth. 5e-5 has its point at 0 and keeps the rest
            // "5", a tie; 5e-6 has it at -1 and gives "05", less than half.
            reste = std::string(static_cast<std::size_t>(-point), '0') + chiffres;
        } else if (static_cast<std::size_t>(point) >= chiffres.size()) {
            // The point is at or past the last digit, so zeros fill the gap and nothing is left to
            // round. 1e14 has its point at 19 and gets 18 zeros.
            partieEntiere = chiffres + std::string(point - chiffres.size(), '0');
        } else {
            partieEntiere = chiffres.substr(0, static_cast<std::size_t>(point));
            reste = chiffres.substr(static_cast<std::size_t>(point));
        }
        // The parity test and the carry below both need at least one digit.
        if (partieEntiere.empty())
            partieEntiere = "0";

        // True when a digit other than zero follows the first digit of the rest, which puts a
        // leading 5 above the half.
        const bool auDela = !reste.empty() && reste.find_first_not_of('0', 1) != std::string::npos;
        const char premierReste = reste.empty() ? '0' : reste[0];
        const bool impair = (partieEntiere.back() - '0') % 2 == 1;
        // Rounds up above the half, and on an exact half only when the last kept digit is odd.
        if (premierReste > '5' || (premierReste == '5' && (auDela || impair))) {
            // Carries by hand: in "14099" the two nines become zeros and the digit before them
            // goes from 0 to 1, giving "14100". If all the digits were nines, i reaches 0 and a
            // new 1 is put in front.
            std::size_t i = partieEntiere.size();
            while (i > 0 && partieEntiere[i - 1] == '9')
                partieEntiere[--i] = '0';
            if (i == 0)
                partieEntiere.insert(partieEntiere.begin(), '1');
            else
                ++partieEntiere[i - 1];
        }

        // Leading zeros would spoil the comparison by length below. A result made only of zeros
        // becomes "0".
        const std::size_t debut = partieEntiere.find_first_not_of('0');
        const std::string magnitude =
            debut == std::string::npos ? "0" : partieEntiere.substr(debut);
        // The negative side reaches one further than the positive side. This is checked after
        // rounding, since rounding can change the magnitude.
        const std::string limite = signe == '-' ? "9223372036854775808" : "9223372036854775807";
        if (magnitude.size() > limite.size() ||
            (magnitude.size() == limite.size() && magnitude > limite))
            return std::nullopt;
        const uint64_t valeur = std::stoull(magnitude);
        // The negation is done on the unsigned value because 2^63, the magnitude of kMin, has no
        // positive int64_t.
        return static_cast<int64_t>(signe == '-' ? uint64_t{0} - valeur : valeur);
    }
};

TexteDecimal texteAuHasard(std::mt19937_64& hasard) {
    const auto entre = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(hasard);
    };
    const auto chiffres = [&](int n) {
        std::string texte;
        for (int i = 0; i < n; ++i)
            texte += static_cast<char>('0' + entre(0, 9));
        return texte;
    };
    TexteDecimal t;
    t.signe = "\0+-"[entre(0, 2)];
    // About half the texts get no leading zeros, as the first factor is then 0. The other digits
    // may number none at all, which leaves texts that start with the separator or hold no digit.
    t.entier = std::string(static_cast<std::size_t>(entre(0, 1) * entre(0, 3)), '0') +
               chiffres(entre(0, 16));
    t.separateur = entre(0, 3) != 0;
    if (t.separateur)
        t.decimales = chiffres(entre(0, 12));
    // Mostly small exponents, which keep many amounts in range, and now and then a far one. The
    // bound of 499 matters: LireMontant refuses some longer exponents even on a zero, a rule that
    // montantExact does not have.
    if (entre(0, 2) == 0)
        t.exposant = entre(0, 9) == 0 ? entre(-499, 499) : entre(-25, 25);

    // One time in two, a final 5 followed by zeros, and (one time in two) the
    // exponent that puts that 5 right after the ten-thousandths: an exact tie.
    if (t.separateur && entre(0, 1) == 0) {
        t.decimales += '5' + std::string(static_cast<std::size_t>(entre(0, 3)), '0');
        if (entre(0, 1) == 0) {
            // Only zeros follow the 5 just added, so it is the last one. In decimales "1235" it
            // has index 3, which gives the exponent -1; the point then falls three digits after
            // the separator, right before the 5. An exponent drawn earlier is replaced.
            t.exposant = static_cast<int>(t.decimales.find_last_of('5')) - 4;
            t.egalite = true;
        }
    }
    return t;
}

// Against the reference on texts of every shape, ties included, with either
// separator.
TEST(LireMontant, AgreesWithAnExactReference) {
    std::mt19937_64 hasard(20261215);
    int acceptes = 0, egalites = 0;
    for (int i = 0; i < 200'000; ++i) {
        const TexteDecimal t = texteAuHasard(hasard);
        const std::optional<int64_t> attendu = t.montantExact();
        for (const char separateur : {',', '.'}) {
            const std::string texte = t.ecrire(separateur);
            // Both sides are optionals, so a text refused by one and read by the other fails too.
            ASSERT_EQ(LireMontant(texte, separateur), attendu) << texte;
        }
        acceptes += attendu.has_value();
        // A tie may still be refused for too many digits or too large an amount, so only those
        // with a result are counted.
        egalites += t.egalite && attendu.has_value();
    }
    // The generator must reach both outcomes and many exact ties.
    EXPECT_GT(acceptes, 50'000);
    EXPECT_GT(egalites, 10'000);
}

TEST(LireMontant, RoundsHalfToEvenWhateverTheCallersRoundingMode) {
    const int appelant = std::fegetround();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        // 10'098.5 must go down even when the mode is upward, and 10'099.5 on the next line must
        // go up even when it is downward or toward zero.
        EXPECT_EQ(LireMontant("1,00985", ','), 10'098) << mode;
        EXPECT_EQ(LireMontant("1,00995", ','), 10'100) << mode;
        EXPECT_EQ(LireMontant("-1,00995", ','), -10'100) << mode;
        // The reader must also leave the caller's mode as it found it.
        EXPECT_EQ(std::fegetround(), mode);
    }
    // The rounding mode outlives the test, so the first one is put back for whatever runs next in
    // this thread.
    std::fesetround(appelant);
}

TEST(LireDecimal, EveryDigitAsWritten) {
    struct Ligne {
        // The sign has its own field because -0,5 has a whole part of 0, which cannot carry it.
        // The count of decimals keeps what the integer loses: 0,05 and 0,5 both have decimales 5,
        // with 2 digits and 1 digit.
        const char* texte;
        bool negatif;
        uint64_t entier, decimales;
        int chiffresDecimaux;
    };
    const Ligne lignes[] = {
        {"12,5", false, 12, 5, 1},
        {"0,05", false, 0, 5, 2},
        {"3,14159", false, 3, 14159, 5},
        {"1,50", false, 1, 50, 2},
        {"-0,5", true, 0, 5, 1},
        {"+2,0", false, 2, 0, 1},
        {"7", false, 7, 0, 0},
        {"007", false, 7, 0, 0},
        {"12,", false, 12, 0, 0},
        {",5", false, 0, 5, 1},
        {"-,5", true, 0, 5, 1},
        {"9223372036854775807,999999999999999999", false, 9'223'372'036'854'775'807,
         999'999'999'999'999'999, 18},
        {"-9223372036854775808,000000000000000001", true, uint64_t{1} << 63, 1, 18},
        {"00000000000000000000000001,1", false, 1, 1, 1},
    };
    for (const auto& l : lignes) {
        // value() throws on a refused text, so a row that cannot be read fails the test instead of
        // being compared.
        const TDecimal d = LireDecimal(l.texte, ',').value();
        EXPECT_EQ(d.negatif, l.negatif) << l.texte;
        EXPECT_EQ(d.entier, l.entier) << l.texte;
        EXPECT_EQ(d.decimales, l.decimales) << l.texte;
        EXPECT_EQ(d.chiffresDecimaux, l.chiffresDecimaux) << l.texte;
    }
    EXPECT_EQ(LireDecimal("1.25", '.').value().decimales, 25u);
}

TEST(LireDecimal, RejectsEverythingElse) {
    // Stricter than LireMontant: no exponent is taken, and a lone separator is refused because at
    // least one digit is needed, on either side. Decimals are limited too, so a long run of zeros
    // after the comma is refused.
    for (const char* texte : {"",
                              ",",
                              "-",
                              "+",
                              "-,",
                              "1,2,3",
                              "1.5",
                              "1,5e3",
                              "1e3",
                              "$FF",
                              "0x10",
                              "12a",
                              " 1",
                              "1 ",
                              "--1",
                              "+-1",
                              "1,-5",
                              "1,0000000000000000000",
                              "9223372036854775808",
                              "-9223372036854775809",
                              "99999999999999999999,5",
                              "1\xA0"}) {
        EXPECT_FALSE(LireDecimal(texte, ',').has_value()) << texte;
    }
}

TEST(Saisie, FailuresHaveTheWindowsMessages) {
    // A std::string on one side makes the comparison one of characters, not of addresses.
    EXPECT_EQ(MessageEntierIncorrect, std::string("Ceci n'est pas un nombre entier correct..."));
    EXPECT_EQ(MessageMonetaireIncorrect, latin1("Ceci n'est pas une valeur monétaire correcte..."));
    EXPECT_EQ(MessageDecimalIncorrect, latin1("Ceci n'est pas un nombre décimal correct..."));
}

// The table that the command line's test also goes through.
TEST(Saisie, CommonTableOfTypedTexts) {
    for (const SaisieCommune& s : lireSaisiesCommunes()) {
        std::string tampon;
        // The result is a view that may point into tampon, so the buffer belongs to the same round
        // and is left alone until the text has been cleaned.
        const std::optional<std::string_view> windows1252 = typedTextFromUtf8(s.texte, tampon);
        if (!windows1252) {
            // A text with no Windows-1252 form never reaches a reader, so the table must list it
            // as refused: neither empty nor with a value.
            EXPECT_FALSE(s.vide || s.valeur) << s.mode << " \"" << s.texte << '"';
            continue;
        }
        const std::string propre = NettoyerSaisie(*windows1252);
        const auto lire = [&] {
            // Every mode other than "entier" is read as an amount, with the comma as separator.
            return s.mode == "entier" ? LireEntier(propre) : LireMontant(propre, ',');
        };
        // Asked first because the readers refuse an empty text as they refuse a wrong one; only
        // the cleaned text tells the two apart.
        if (s.vide)
            EXPECT_EQ(propre, "") << s.mode << " \"" << s.texte << '"';
        else if (s.valeur)
            EXPECT_EQ(lire(), *s.valeur) << s.mode << " \"" << s.texte << '"';
        else
            EXPECT_EQ(lire(), std::nullopt) << s.mode << " \"" << s.texte << '"';
    }
}

} // namespace
