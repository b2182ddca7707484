// Typed text to words or a failure, as the window, the command line and the
// page ask for it.
#include "Conversion.h"

#include "../common/Latin1.h"
#include "../common/SaisiesCommunes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lettrane::Converter;
using lettrane::Failure;
using lettrane::Kind;
using lettrane::Mode;
using lettrane::Request;
using lettrane::TOrthographe;

// Builds a request as a front-end's tab would: applyMode turns the mode into a kind and, for
// amounts, a currency. The comma is the only separator unless the caller names others.
Request requestFor(Mode mode, std::string_view separators = ",") {
    Request request;
    request.decimalSeparators = separators;
    lettrane::applyMode(request, mode);
    return request;
}

// One typed text in a given mode. Failing rows keep their words empty, since the words are
// compared in every case.
struct Row {
    Mode mode;
    const char* text; // UTF-8
    Failure failure;
    const char* words; // UTF-8, for Failure::None
};

// A blank text is a success without words, not a failure. 9223372036854775808 is one more than an
// int64_t can hold and must be refused rather than wrapped. A single decimal counts as tenths:
// 2000000,5 gives «cinquante centimes», not five.
TEST(Converter, EachKindAndEachFailure) {
    const Row rows[] = {
        {Mode::Entier, "1971", Failure::None, "mille neuf cent soixante et onze"},
        {Mode::Entier, " -5 ", Failure::None, "moins cinq"},
        {Mode::Entier, "  ", Failure::None, ""},
        {Mode::Entier, "12a", Failure::NotAWholeNumber, ""},
        {Mode::Entier, "9223372036854775808", Failure::NotAWholeNumber, ""},
        {Mode::Euros, "2000000,5", Failure::None, "deux millions d'euros et cinquante centimes"},
        {Mode::Francs, "1,01", Failure::None, "un franc et un centime"},
        {Mode::Euros, "1,2,3", Failure::NotAnAmount, ""},
        {Mode::Euros, "1.5", Failure::NotAnAmount, ""}, // "." is not this request's separator
        // Not UTF-8, or beyond the code page: never a digit, a sign or a separator.
        {Mode::Entier, "1\xD9\xA1", Failure::Unreadable, ""},       // an Arabic-Indic digit
        {Mode::Entier, "\xC0\xB1", Failure::Unreadable, ""},        // an overlong "1"
        {Mode::Euros, "1\xED\xA0\x80", Failure::Unreadable, ""},    // a surrogate
        {Mode::Euros, "\xF0\x9F\x98\x80", Failure::Unreadable, ""}, // an emoji
        {Mode::Entier, "5\xC3", Failure::Unreadable, ""},           // cut short
    };
    Converter converter;
    for (const Row& row : rows) {
        // The text already in the string shows that append adds after it and leaves it alone, on a
        // failure as well: a refused row must end with exactly "before ".
        std::string out = "before ";
        EXPECT_EQ(converter.append(requestFor(row.mode), row.text, out), row.failure) << row.text;
        EXPECT_EQ(out, "before " + latin1(row.words)) << row.text;
    }
}

// The gender shows in the ordinal of 1, «première», while 21 is built on its last unit as «vingt
// et unième». Zero and negative numbers are readable whole numbers without an ordinal, hence a
// failure of their own.
TEST(Converter, OrdinalsOfOneOrMoreOnly) {
    Request request = requestFor(Mode::Entier);
    request.ordinal = true;
    request.options.Feminin = true;
    EXPECT_EQ(lettrane::convert(request, "1"), latin1("première"));
    request.options.Feminin = false;
    EXPECT_EQ(lettrane::convert(request, "21"), latin1("vingt et unième"));
    for (const char* text : {"0", "-3"}) {
        std::string out;
        // A fresh converter for each text, so that the second refusal owes nothing to the first.
        EXPECT_EQ(Converter().append(request, text, out), Failure::NoOrdinal) << text;
        EXPECT_EQ(out, "");
    }
}

TEST(Converter, OptionsAndSpelling) {
    Request request = requestFor(Mode::Entier);
    request.options.Feminin = request.options.V70 = true;
    request.orthographe = TOrthographe::Rectifiee1990;
    // Three settings meet in one number: 71 is 70 + 1, so V70 gives «septante», the gender gives
    // «une», and the 1990 spelling joins them with hyphens.
    EXPECT_EQ(lettrane::convert(request, "71"), "septante-et-une");
    // Feminin is for whole numbers: the currency gives the amounts' genders.
    Request amount = requestFor(Mode::Euros);
    amount.options.Feminin = true;
    // Feminin is set but must have no effect: 21 stays «vingt et un» because «euro» is masculine.
    EXPECT_EQ(lettrane::convert(amount, "21"), "vingt et un euros et z\xE9ro centime");
}

TEST(Converter, EveryAcceptedSeparatorReadsAsTheFirst) {
    const Request both = requestFor(Mode::Euros, ".,");
    EXPECT_EQ(lettrane::convert(both, "1.5"), lettrane::convert(both, "1,5"));
    // Two separators in one number are refused even when they differ. convert has no failure code
    // to return, so the message comes back in place of the words.
    EXPECT_EQ(lettrane::convert(both, "1.5,5"),
              lettrane::failureMessage(Failure::NotAnAmount, Kind::Amount));
    // With the point as the only separator, 0.5 is fifty hundredths; the zero amount is still
    // named, with «franc» in the singular.
    const Request point = requestFor(Mode::Francs, ".");
    EXPECT_EQ(lettrane::convert(point, "0.5"), "z\xE9ro franc et cinquante centimes");
}

// Decimal numbers, the currencies of the engine's table and the ordinal's
// forms, each through the one conversion.
TEST(Converter, DecimalsCurrenciesAndOrdinalForms) {
    // A row holds the request's fields as well as the text. The five flags come in the order
    // declared here; an empty devise means that the row names no currency.
    struct Ligne {
        Kind kind;
        const char* devise;
        bool sansZero, ordinal, pluriel, abrege, feminin;
        const char* text;
        Failure failure;
        const char* words;
    };
    // Short names that keep the long table's rows narrow.
    constexpr auto D = Kind::Decimal, A = Kind::Amount, W = Kind::WholeNumber;
    // Decimals are read digit for digit at the start and the end: 0,05 keeps its zero after
    // «virgule», and 1,50 says «cinquante», not «cinq». Amounts follow the currency's own subunit:
    // 1,0159 dinars is cut to 15 millimes, and 1500,5 XOF loses its half, as no subunit is named.
    // With sansZero a zero part goes unsaid, but 0 still gives «zéro euro». Abbreviated ordinals
    // are written in plain digits, so "1 000 000" gives 1000000e and the hexadecimal $FF, 15 × 16
    // + 15, gives 255e.
    const Ligne lignes[] = {
        {D, "", false, false, false, false, false, "12,5", Failure::None, "douze virgule cinq"},
        {D, "", false, false, false, false, false, "0,05", Failure::None, "zéro virgule zéro cinq"},
        {D, "", false, false, false, false, false, "3,14159", Failure::None,
         "trois virgule quatorze mille cent cinquante-neuf"},
        {D, "", false, false, false, false, false, "1,50", Failure::None, "un virgule cinquante"},
        {D, "", false, false, false, false, false, "-0,5", Failure::None,
         "moins zéro virgule cinq"},
        {D, "", false, false, false, false, false, "\u2212 0,5", Failure::None,
         "moins zéro virgule cinq"},
        {D, "", false, false, false, false, false, "2,0", Failure::None, "deux virgule zéro"},
        {D, "", false, false, false, false, false, "7", Failure::None, "sept"},
        {D, "", false, false, false, false, false, "1 000,25", Failure::None,
         "mille virgule vingt-cinq"},
        {D, "", false, false, false, false, false, "1.5", Failure::None, "un virgule cinq"},
        {D, "", false, false, false, false, false, "1,5e3", Failure::NotADecimal, ""},
        {D, "", false, false, false, false, false, "$FF", Failure::NotADecimal, ""},
        {D, "", false, false, false, false, false, "1,2,3", Failure::NotADecimal, ""},
        {D, "", false, false, false, false, false, "0,1234567890123456789", Failure::NotADecimal,
         ""},
        {A, "GBP", false, false, false, false, false, "1,01", Failure::None,
         "une livre sterling et un penny"},
        {A, "GBP", false, false, false, false, false, "21", Failure::None,
         "vingt et une livres sterling et zéro penny"},
        {A, "HTG", false, false, false, false, false, "201", Failure::None,
         "deux cent une gourdes et zéro centime"},
        {A, "TND", false, false, false, false, false, "21", Failure::None,
         "vingt et un dinars tunisiens et zéro millime"},
        {A, "TND", false, false, false, false, false, "1,015", Failure::None,
         "un dinar tunisien et quinze millimes"},
        {A, "TND", false, false, false, false, false, "1,0159", Failure::None,
         "un dinar tunisien et quinze millimes"},
        {A, "XOF", false, false, false, false, false, "1500,5", Failure::None,
         "mille cinq cents francs CFA"},
        {A, "CAD", false, false, false, false, false, "1000000", Failure::None,
         "un million de dollars canadiens et zéro cent"},
        {A, "USD", false, false, false, false, false, "abc", Failure::NotAnAmount, ""},
        {A, "EUR", true, false, false, false, false, "1000", Failure::None, "mille euros"},
        {A, "EUR", true, false, false, false, false, "0,50", Failure::None, "cinquante centimes"},
        {A, "EUR", true, false, false, false, false, "0", Failure::None, "zéro euro"},
        {A, "GBP", true, false, false, false, false, "0,01", Failure::None, "un penny"},
        {W, "", false, true, true, false, false, "1", Failure::None, "premiers"},
        {W, "", false, true, true, false, true, "1", Failure::None, "premières"},
        {W, "", false, true, true, false, false, "2", Failure::None, "deuxièmes"},
        {W, "", false, true, true, false, false, "21", Failure::None, "vingt et unièmes"},
        {W, "", false, true, true, false, false, "80", Failure::None, "quatre-vingtièmes"},
        {W, "", false, true, true, false, false, "1000000", Failure::None, "millionièmes"},
        {W, "", false, true, false, true, false, "1", Failure::None, "1er"},
        {W, "", false, true, false, true, true, "1", Failure::None, "1re"},
        {W, "", false, true, false, true, false, "2", Failure::None, "2e"},
        {W, "", false, true, false, true, false, "21", Failure::None, "21e"},
        {W, "", false, true, false, true, false, "100", Failure::None, "100e"},
        {W, "", false, true, false, true, false, "1 000 000", Failure::None, "1000000e"},
        {W, "", false, true, false, true, false, "$FF", Failure::None, "255e"},
        {W, "", false, true, true, true, false, "1", Failure::None, "1ers"},
        {W, "", false, true, true, true, true, "1", Failure::None, "1res"},
        {W, "", false, true, true, true, false, "2", Failure::None, "2es"},
        {W, "", false, true, true, true, false, "0", Failure::NoOrdinal, ""},
    };
    Converter converter;
    for (const Ligne& l : lignes) {
        // Entier is only a starting point: the row's kind replaces it on the next line. Both
        // separators are accepted, so 1.5 and 12,5 can stand in the same table.
        Request request = requestFor(Mode::Entier, ",.");
        request.kind = l.kind;
        if (*l.devise != '\0')
            request.devise = lettrane::findCurrency(l.devise);
        request.sansZero = l.sansZero;
        request.ordinal = l.ordinal;
        request.pluriel = l.pluriel;
        request.abrege = l.abrege;
        request.options.Feminin = l.feminin;
        // A new string for each row, so the failing rows, whose words are empty, check that
        // nothing was written.
        std::string out;
        EXPECT_EQ(converter.append(request, l.text, out), l.failure) << l.text;
        EXPECT_EQ(out, latin1(l.words)) << l.text;
    }
    // An unreadable text and a malformed decimal show the same message, since Unreadable takes the
    // wording of the kind.
    EXPECT_EQ(std::string(lettrane::failureMessage(Failure::NotADecimal, Kind::Decimal)),
              latin1("Ceci n'est pas un nombre décimal correct..."));
    EXPECT_EQ(std::string(lettrane::failureMessage(Failure::Unreadable, Kind::Decimal)),
              latin1("Ceci n'est pas un nombre décimal correct..."));
}

// What an amount holds below its currency's smallest subunit is named, and
// refused when the request says so: decimals past the subunit's digits, and
// the odd tenth between two fifths of an ariary or an ouguiya.
TEST(Converter, WhatTheSubunitLeavesOut) {
    // The dropped part is what remains after the largest whole number of subunits. For EUR, 1,019
    // is 1,01 and 0,009. A fifth of an ariary is 0,2, so 0,3 leaves 0,1, and 1,35 is 1,2 and 0,15.
    // With an exponent, 0,35e1 is 3,5, hence 3,4 and 0,1. The remainder carries no sign, as -0,3
    // shows, and is empty when nothing is lost.
    const struct {
        const char* devise;
        const char* text;
        const char* dropped;
    } lignes[] = {
        {"EUR", "1,01", ""},         {"EUR", "1,019", "0,009"}, {"EUR", "1e-3", "0,001"},
        {"TND", "1,0155", "0,0005"}, {"XOF", "1500,5", "0,5"},  {"MGA", "1,4", ""},
        {"MGA", "0,3", "0,1"},       {"MGA", "-0,3", "0,1"},    {"MGA", "1,35", "0,15"},
        {"MGA", "0,35e1", "0,1"},    {"MGA", " 2,9", "0,1"},    {"MRU", "2,1", "0,1"},
        {"MRU", "2,80", ""},
    };
    // Shared by all the conversions, so a remainder kept from an earlier text would fail the next
    // row that expects none, as 1,4 MGA does after 1500,5 XOF.
    Converter converter;
    for (const auto& l : lignes)
        for (const bool refuse : {false, true}) {
            Request request = requestFor(Mode::Entier, ",.");
            request.kind = Kind::Amount;
            request.devise = lettrane::findCurrency(l.devise);
            request.refuseDropped = refuse;
            std::string out;
            // An empty remainder in the table means that the amount fits its subunits exactly;
            // such a row must pass even when dropping is refused.
            const bool lost = *l.dropped != '\0';
            EXPECT_EQ(converter.append(request, l.text, out),
                      refuse && lost ? Failure::BelowSubunit : Failure::None)
                << l.devise << ' ' << l.text;
            // The remainder is the same whether the request refuses it or not, so a caller can
            // name what was lost after a BelowSubunit failure too.
            EXPECT_EQ(converter.dropped(), l.dropped) << l.devise << ' ' << l.text;
        }
}

// Plain digits take a one-pass reader; a leading space sends the same text
// to the general one, which must give the same words or failure.
TEST(Converter, PlainTextsReadAsTheGeneralReaderReadsThem) {
    // No outcome is written beside these texts, as the general reader supplies it. They lie around
    // the places where two readers could part: a negative zero, eighteen digits with or without
    // decimals, a separator with nothing before or after it, a lone minus, two separators, and
    // more decimals than a currency has.
    const char* const texts[] = {
        "0",
        "-0",
        "7",
        "-21",
        "80",
        "1000000",
        "999999999999999999",
        "0,5",
        "-0,5",
        "12.50",
        "1,0159",
        "1,01595",
        "0,0001",
        "99999999999999,9999",
        "999999999999999,5",
        "12,",
        ",5",
        "-",
        "1,2,3",
        "1.5,5",
        "00,50",
        "-12,3456",
        "1 000,50",
    };
    Request whole = requestFor(Mode::Entier);
    Request ordinal = whole;
    // The ordinal request sends 0, -0 and the negative texts to the check that an ordinal exists,
    // which both readers must reach with the same value.
    ordinal.ordinal = true;
    ordinal.options.Feminin = true;
    std::vector<Request> requests = {whole, ordinal, requestFor(Mode::Euros, ",."),
                                     requestFor(Mode::Francs, ".")};
    // The euro and the franc have two decimals; the dinar has three and XOF names none. This makes
    // the readers cut the same text, such as 1,0159, at different places.
    for (const char* code : {"TND", "XOF"}) {
        requests.push_back(requestFor(Mode::Euros, ",."));
        // Only the currency is replaced; the kind and the separators remain those of the euro
        // request.
        requests.back().devise = lettrane::findCurrency(code);
    }
    // Two converters, so that neither result can come from what the other call left behind.
    Converter plain, general;
    for (const Request& request : requests)
        for (const char* text : texts) {
            std::string expected, out;
            // The added space is the only difference between the two calls. Since surrounding
            // blanks do not count, failure and words must both agree.
            const Failure failure = general.append(request, " " + std::string(text), expected);
            EXPECT_EQ(plain.append(request, text, out), failure) << text;
            EXPECT_EQ(out, expected) << text;
        }
}

TEST(ApplyMode, TheTabsCurrenciesAreTheTablesEuroAndFranc) {
    EXPECT_EQ(requestFor(Mode::Euros).devise->code, "EUR");
    EXPECT_EQ(requestFor(Mode::Francs).devise->code, "FRF");
    // The addresses are compared, not the contents: the request must point into the table itself,
    // whose first entry is the euro, and not to an equal copy.
    EXPECT_EQ(&requestFor(Mode::Euros).devise->monnaie, &lettrane::kDevises[0].monnaie);
}

// The locale gives its separator as UTF-8 text, and the result is a single Windows-1252 byte.
// Whatever does not come down to exactly one such character falls back to the point.
TEST(DecimalSeparatorOf, TheLocalesWhenTheCodePageHoldsIt) {
    EXPECT_EQ(lettrane::decimalSeparatorOf(","), ',');
    EXPECT_EQ(lettrane::decimalSeparatorOf("."), '.');
    // Two bytes in UTF-8 but one character, which the code page holds as B7, so it is kept and not
    // replaced by the point.
    EXPECT_EQ(lettrane::decimalSeparatorOf("\xC2\xB7"), '\xB7'); // a middle dot
    for (const char* other : {"", "\xD9\xAB", ",,", "\xC3"})     // Arabic comma, two, cut
        EXPECT_EQ(lettrane::decimalSeparatorOf(other), '.') << other;
}

TEST(ModeOfTab, TheThreeTabsInOrder) {
    EXPECT_EQ(lettrane::modeOfTab(0), Mode::Entier);
    EXPECT_EQ(lettrane::modeOfTab(1), Mode::Euros);
    EXPECT_EQ(lettrane::modeOfTab(2), Mode::Francs);
    // Tab numbers just past either end give no mode rather than the nearest one, so a caller has
    // to handle the empty result.
    EXPECT_EQ(lettrane::modeOfTab(3), std::nullopt);
    EXPECT_EQ(lettrane::modeOfTab(-1), std::nullopt);
}

TEST(FailureMessage, WhatTheWindowAndThePageShow) {
    // One failure, two wordings: the kind passed with it decides whether the message speaks of a
    // whole number or of an amount. None gives an empty message.
    EXPECT_EQ(std::string(lettrane::failureMessage(Failure::Unreadable, Kind::WholeNumber)),
              "Ceci n'est pas un nombre entier correct...");
    EXPECT_EQ(std::string(lettrane::failureMessage(Failure::Unreadable, Kind::Amount)),
              latin1("Ceci n'est pas une valeur monétaire correcte..."));
    EXPECT_EQ(std::string(lettrane::failureMessage(Failure::None, Kind::Amount)), "");
    // The limits that the input box and the page apply.
    EXPECT_EQ(std::string(lettrane::failureMessage(Failure::TooLong, Kind::WholeNumber)),
              latin1("Ce texte dépasse les 19 caractères que la saisie accepte..."));
    // The limit in the text depends on the kind as well: 39 characters for a decimal number
    // against 19 for a whole one.
    EXPECT_EQ(std::string(lettrane::failureMessage(Failure::TooLong, Kind::Decimal)),
              latin1("Ce texte dépasse les 39 caractères que la saisie accepte..."));
}

// The table of typed texts that the input reader and the command line share.
TEST(Converter, CommonTableOfTypedTexts) {
    Converter converter;
    for (const SaisieCommune& s : lireSaisiesCommunes()) {
        // Any mode other than "entier" and "euro" is taken as francs, so a misspelt mode in the
        // table would not be reported here.
        const Mode mode = s.mode == "entier" ? Mode::Entier
                          : s.mode == "euro" ? Mode::Euros
                                             : Mode::Francs;
        std::string out;
        const Failure failure = converter.append(requestFor(mode), s.texte, out);
        // The expected words come from the engine, called directly on the table's value, so this
        // compares the reading of the text and not the wording. For an invalid or empty text no
        // call is made and the expected string stays empty.
        std::string expected;
        if (s.valeur && mode == Mode::Entier)
            lettrane::AjouterNombreEnLettres(expected, *s.valeur, {});
        else if (s.valeur)
            lettrane::AjouterMontantEnLettres(
                expected, *s.valeur,
                mode == Mode::Euros ? lettrane::MonnaieEuro : lettrane::MonnaieFranc, {});
        // Success is due for a value and also for a text marked empty, which converts to no words.
        // Only the invalid rows, with neither, must fail.
        EXPECT_EQ(failure == Failure::None, s.vide || s.valeur.has_value())
            << s.mode << " \"" << s.texte << '"';
        // Checked after failures too: an invalid text must leave the output empty.
        EXPECT_EQ(out, expected) << s.mode << " \"" << s.texte << '"';
    }
}

} // namespace
