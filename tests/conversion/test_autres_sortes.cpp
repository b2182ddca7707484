// Years, dates, percentages and fractions typed as text, through the one
// conversion that every front-end calls.
#include "Conversion.h"

#include "../common/Latin1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lettrane::Converter;
using lettrane::Failure;
using lettrane::Kind;
using lettrane::Request;

// One typed text with its expected outcome. The words are compared only when the failure is None,
// so the failing rows leave them empty.
struct Row {
    const char* text; // UTF-8
    Failure failure;
    const char* words; // UTF-8, for Failure::None
};

// Both separators are accepted, which lets the percentage table write 12,5 and 12.5 for the same
// words.
Request requestOf(Kind kind) {
    Request request;
    request.kind = kind;
    request.decimalSeparators = ".,";
    return request;
}

// Taking the array by reference keeps its size N, so a table can be a plain local array of any
// length.
template <std::size_t N> void check(const Request& request, const Row (&rows)[N]) {
    // One converter serves the whole table, so anything a row left behind in it would show up in
    // the rows after it.
    Converter converter;
    for (const Row& row : rows) {
        std::string out;
        EXPECT_EQ(converter.append(request, row.text, out), row.failure) << row.text;
        // The output starts empty for each row, so comparing with "" on a failure checks that the
        // refused text added nothing.
        EXPECT_EQ(out, row.failure == Failure::None ? latin1(row.words) : "") << row.text;
    }
}

// The same years go through three settings: the default, counting in hundreds, and the spelling
// «mil». Blanks around the text are ignored, and an empty text is a success without words. Years
// run from 1 to 9999: 0, -44 and 10000 are out of range, whereas 19a4 and 1984,5 are not years at
// all.
TEST(ConverterKinds, Years) {
    const Row rows[] = {
        {"1984", Failure::None, "mille neuf cent quatre-vingt-quatre"},
        {" 1900 ", Failure::None, "mille neuf cent"},
        {"1980", Failure::None, "mille neuf cent quatre-vingt"},
        {"2080", Failure::None, "deux mille quatre-vingt"},
        {"1100", Failure::None, "mille cent"},
        {"1999", Failure::None, "mille neuf cent quatre-vingt-dix-neuf"},
        {"2000", Failure::None, "deux mille"},
        {"", Failure::None, ""},
        {"0", Failure::YearOutOfRange, ""},
        {"-44", Failure::YearOutOfRange, ""},
        {"10000", Failure::YearOutOfRange, ""},
        {"19a4", Failure::NotAYear, ""},
        {"1984,5", Failure::NotAYear, ""},
    };
    check(requestOf(Kind::Year), rows);

    // Hundreds apply from 1100 to 1999 in these rows: 1984 is read as 19 hundreds and 84. 2000
    // must stay «deux mille», not become «vingt cent».
    Request centaines = requestOf(Kind::Year);
    centaines.annee.centaines = true;
    const Row enCentaines[] = {
        {"1984", Failure::None, "dix-neuf cent quatre-vingt-quatre"},
        {"1100", Failure::None, "onze cent"},
        {"1900", Failure::None, "dix-neuf cent"},
        {"1999", Failure::None, "dix-neuf cent quatre-vingt-dix-neuf"},
        {"2000", Failure::None, "deux mille"},
    };
    check(centaines, enCentaines);

    // «mil» stands only where more follows the thousand: 1100 gives «mil cent», but 1000 alone
    // stays «mille» and 2000 stays «deux mille».
    Request mil = requestOf(Kind::Year);
    mil.annee.mil = true;
    const Row avecMil[] = {
        {"1990", Failure::None, "mil neuf cent quatre-vingt-dix"},
        {"1100", Failure::None, "mil cent"},
        {"1900", Failure::None, "mil neuf cent"},
        {"1999", Failure::None, "mil neuf cent quatre-vingt-dix-neuf"},
        {"2000", Failure::None, "deux mille"},
        {"1000", Failure::None, "mille"},
    };
    check(mil, avecMil);
}

// The slash and the dot go with the day first, the hyphen with the year first, so 15-12-2026 is
// refused. Month names match without their accent or with a capital. The failures tell a
// well-formed date that does not exist from a text of the wrong shape: 31/04/2026 has no such day,
// while 15/12/26 lacks a full year. 1900 is no leap year, being divisible by 100 but not by 400.
// Hours may have one digit, minutes need two, and 0:00 and 12:00 become «minuit» and «midi».
TEST(ConverterKinds, DatesInEveryForm) {
    const Row rows[] = {
        {"15/12/2026", Failure::None, "le quinze décembre deux mille vingt-six"},
        {"15.12.2026", Failure::None, "le quinze décembre deux mille vingt-six"},
        {"2026-12-15", Failure::None, "le quinze décembre deux mille vingt-six"},
        {"15 décembre 2026", Failure::None, "le quinze décembre deux mille vingt-six"},
        {"15 Decembre 2026", Failure::None, "le quinze décembre deux mille vingt-six"},
        {"1er janvier 2027", Failure::None, "le premier janvier deux mille vingt-sept"},
        {"01/01/2027", Failure::None, "le premier janvier deux mille vingt-sept"},
        {"29/02/2024", Failure::None, "le vingt-neuf février deux mille vingt-quatre"},
        {"15/12/2026 14:30", Failure::None,
         "le quinze décembre deux mille vingt-six à quatorze heures trente"},
        {"2026-12-15T14:30", Failure::None,
         "le quinze décembre deux mille vingt-six à quatorze heures trente"},
        {"15 décembre 2026 à 14h30", Failure::None,
         "le quinze décembre deux mille vingt-six à quatorze heures trente"},
        {"15/12/2026 0:15", Failure::None,
         "le quinze décembre deux mille vingt-six à zéro heure quinze"},
        {"15/12/2026 0:00", Failure::None, "le quinze décembre deux mille vingt-six à minuit"},
        {"15/12/2026 12:00", Failure::None, "le quinze décembre deux mille vingt-six à midi"},
        {"31/04/2026", Failure::NoSuchDay, ""},
        {"00/04/2026", Failure::NoSuchDay, ""},
        {"29/02/2026", Failure::NotALeapYear, ""},
        {"29/02/1900", Failure::NotALeapYear, ""},
        {"15/13/2026", Failure::NoSuchMonth, ""},
        {"15/12/0000", Failure::YearOutOfRange, ""},
        {"15/12/2026 24:00", Failure::NoSuchTime, ""},
        {"15/12/2026 14:60", Failure::NoSuchTime, ""},
        {"15/12/26", Failure::NotADate, ""},
        {"15-12-2026", Failure::NotADate, ""},
        {"15 frimaire 2026", Failure::NotADate, ""},
        {"15/12/2026 14:3", Failure::NotADate, ""},
        {"2026-12-15 14:30 !", Failure::NotADate, ""},
    };
    check(requestOf(Kind::Date), rows);
}

TEST(ConverterKinds, EveryMonthAndTheNotarialOrder) {
    // In calendar order: months[m - 1] is the name for the number m typed in the date.
    const char* const months[] = {"janvier",   "février", "mars",     "avril",
                                  "mai",       "juin",    "juillet",  "août",
                                  "septembre", "octobre", "novembre", "décembre"};
    Converter converter;
    for (int m = 1; m <= 12; ++m) {
        std::string out;
        const std::string text = "1/" + std::to_string(m) + "/2026";
        ASSERT_EQ(converter.append(requestOf(Kind::Date), text, out), Failure::None);
        // The expected words are in Windows-1252, so the accented names pass through latin1; the
        // typed text below stays in UTF-8.
        EXPECT_EQ(out, latin1("le premier ") + latin1(months[m - 1]) + " deux mille vingt-six");
        // append adds to the end of the string, so the first date's words must go before the next
        // call.
        out.clear();
        const std::string named = std::string("3 ") + months[m - 1] + " 2026";
        // Only acceptance is checked for the named month; the loop's first half has already
        // compared the month's words.
        ASSERT_EQ(converter.append(requestOf(Kind::Date), named, out), Failure::None) << named;
    }
    // The notarial order puts the year first, after «l'an», and sets the time off with a comma.
    // «mil» changes 1990 but leaves 2026 at «deux mille vingt-six».
    Request acte = requestOf(Kind::Date);
    acte.acte = true;
    acte.annee.mil = true;
    const Row rows[] = {
        {"15/12/2026", Failure::None, "l'an deux mille vingt-six, le quinze décembre"},
        {"14/07/1990", Failure::None, "l'an mil neuf cent quatre-vingt-dix, le quatorze juillet"},
        {"01/05/2026 9:05", Failure::None,
         "l'an deux mille vingt-six, le premier mai, à neuf heures cinq"},
    };
    check(acte, rows);
}

// The percent sign may be left out or stand apart from the number, and ‰ changes the ending to
// «pour mille». The minus survives a zero whole part: -0,5 gives «moins zéro virgule cinq». A sign
// without a number, or a doubled one, is refused.
TEST(ConverterKinds, Percentages) {
    const Row rows[] = {
        {"12,5 %", Failure::None, "douze virgule cinq pour cent"},
        {"12,5%", Failure::None, "douze virgule cinq pour cent"},
        {"12,5", Failure::None, "douze virgule cinq pour cent"},
        {"12.5 %", Failure::None, "douze virgule cinq pour cent"},
        {"100 %", Failure::None, "cent pour cent"},
        {"2 ‰", Failure::None, "deux pour mille"},
        {"-0,5 %", Failure::None, "moins zéro virgule cinq pour cent"},
        {"1 000 %", Failure::None, "mille pour cent"},
        {"%", Failure::NotAPercentage, ""},
        {"12 %%", Failure::NotAPercentage, ""},
        {"douze", Failure::NotAPercentage, ""},
    };
    check(requestOf(Kind::Percentage), rows);
}

// Halves, thirds and quarters have names of their own; the other denominators here take the
// ordinal, as 5/8 gives «cinq huitièmes». A whole number may precede the fraction, and ½ or ¾
// count as a typed fraction. Denominators 0 and 1 have their own failures, while a zero numerator
// after a whole number, as in 2 0/3, is simply not a fraction.
TEST(ConverterKinds, Fractions) {
    const Row rows[] = {
        {"1/2", Failure::None, "un demi"},
        {"1/3", Failure::None, "un tiers"},
        {"2/3", Failure::None, "deux tiers"},
        {"3/4", Failure::None, "trois quarts"},
        {"5/8", Failure::None, "cinq huitièmes"},
        {"17/100", Failure::None, "dix-sept centièmes"},
        {"1/1000", Failure::None, "un millième"},
        {"7/1000000", Failure::None, "sept millionièmes"},
        {"2 1/2", Failure::None, "deux et demi"},
        {"2½", Failure::None, "deux et demi"},
        {"¾", Failure::None, "trois quarts"},
        {"3 / 4", Failure::None, "trois quarts"},
        {"-3/4", Failure::None, "moins trois quarts"},
        {"3/0", Failure::ZeroDenominator, ""},
        {"3/1", Failure::DenominatorOne, ""},
        {"3/", Failure::NotAFraction, ""},
        {"3", Failure::NotAFraction, ""},
        {"2 0/3", Failure::NotAFraction, ""},
        {"a/b", Failure::NotAFraction, ""},
        {"1/2/3", Failure::NotAFraction, ""},
    };
    check(requestOf(Kind::Fraction), rows);
    // The gender reaches «demi» only after a whole number: 2 1/2 gives «deux et demie», but 1/2
    // alone stays «un demi».
    Request feminine = requestOf(Kind::Fraction);
    feminine.options.Feminin = true;
    const Row feminines[] = {
        {"2 1/2", Failure::None, "deux et demie"},
        {"1/2", Failure::None, "un demi"},
    };
    check(feminine, feminines);
}

// Each failure has its message for the window and its clause for the command
// line.
TEST(ConverterKinds, FailuresHaveTheirMessages) {
    for (const Failure f :
         {Failure::NotAYear, Failure::YearOutOfRange, Failure::NotADate, Failure::NoSuchMonth,
          Failure::NoSuchDay, Failure::NotALeapYear, Failure::NoSuchTime, Failure::NotAPercentage,
          Failure::NotAFraction, Failure::ZeroDenominator, Failure::DenominatorOne}) {
        // The kind is Date throughout, even for failures of other kinds, so these messages must
        // not be empty whatever the kind asked with.
        EXPECT_NE(std::string(lettrane::failureMessage(f, Kind::Date)), "");
        EXPECT_NE(std::string(lettrane::failureReason(f)), "");
    }
    // Unreadable has no wording of its own: it takes the message of the kind that was asked for.
    // One side is a std::string, so the texts are compared and not their addresses.
    EXPECT_EQ(std::string(lettrane::failureMessage(Failure::Unreadable, Kind::Fraction)),
              lettrane::failureMessage(Failure::NotAFraction, Kind::Fraction));
    // The values that front-ends and the C library already know keep theirs.
    EXPECT_EQ(static_cast<int>(Kind::Decimal), 3);
    EXPECT_EQ(static_cast<int>(Failure::NotADecimal), 7);
}

// appendValue starts from a number instead of a text, yet applies the same limits: year 0 is out
// of range here too.
TEST(ConverterKinds, AValueInPlaceOfAText) {
    std::string out;
    EXPECT_EQ(lettrane::appendValue(requestOf(Kind::Year), 1980, out), Failure::None);
    EXPECT_EQ(out, "mille neuf cent quatre-vingt");
    out.clear();
    EXPECT_EQ(lettrane::appendValue(requestOf(Kind::Year), 0, out), Failure::YearOutOfRange);
    // No clear() before this call: the exact comparison that follows also proves that the refused
    // year 0 wrote nothing.
    EXPECT_EQ(lettrane::appendValue(requestOf(Kind::Percentage), 100, out), Failure::None);
    EXPECT_EQ(out, "cent pour cent");
}

} // namespace
