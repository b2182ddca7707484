// Typed text to words or a failure, as the window, the command line and the
// page ask for it.
#include "Conversion.h"

#include "../common/Latin1.h"
#include "../common/SaisiesCommunes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lettrane::Converter;
using lettrane::Failure;
using lettrane::Kind;
using lettrane::Mode;
using lettrane::Request;
using lettrane::TOrthographe;

Request requestFor(Mode mode, std::string_view separators = ",") {
    Request request;
    request.decimalSeparators = separators;
    lettrane::applyMode(request, mode);
    return request;
}

struct Row {
    Mode mode;
    const char* text; // UTF-8
    Failure failure;
    const char* words; // UTF-8, for Failure::None
};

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
        std::string out = "before ";
        EXPECT_EQ(converter.append(requestFor(row.mode), row.text, out), row.failure) << row.text;
        EXPECT_EQ(out, "before " + latin1(row.words)) << row.text;
    }
}

TEST(Converter, OrdinalsOfOneOrMoreOnly) {
    Request request = requestFor(Mode::Entier);
    request.ordinal = true;
    request.options.Feminin = true;
    EXPECT_EQ(lettrane::convert(request, "1"), latin1("première"));
    request.options.Feminin = false;
    EXPECT_EQ(lettrane::convert(request, "21"), latin1("vingt et unième"));
    for (const char* text : {"0", "-3"}) {
        std::string out;
        EXPECT_EQ(Converter().append(request, text, out), Failure::NoOrdinal) << text;
        EXPECT_EQ(out, "");
    }
}

TEST(Converter, OptionsAndSpelling) {
    Request request = requestFor(Mode::Entier);
    request.options.Feminin = request.options.V70 = true;
    request.orthographe = TOrthographe::Rectifiee1990;
    EXPECT_EQ(lettrane::convert(request, "71"), "septante-et-une");
    // Feminin is for whole numbers: the currency gives the amounts' genders.
    Request amount = requestFor(Mode::Euros);
    amount.options.Feminin = true;
    EXPECT_EQ(lettrane::convert(amount, "21"), "vingt et un euros et z\xE9ro centime");
}

TEST(Converter, EveryAcceptedSeparatorReadsAsTheFirst) {
    const Request both = requestFor(Mode::Euros, ".,");
    EXPECT_EQ(lettrane::convert(both, "1.5"), lettrane::convert(both, "1,5"));
    EXPECT_EQ(lettrane::convert(both, "1.5,5"),
              lettrane::failureMessage(Failure::NotAnAmount, Kind::Amount));
    const Request point = requestFor(Mode::Francs, ".");
    EXPECT_EQ(lettrane::convert(point, "0.5"), "z\xE9ro franc et cinquante centimes");
}

TEST(DecimalSeparatorOf, TheLocalesWhenTheCodePageHoldsIt) {
    EXPECT_EQ(lettrane::decimalSeparatorOf(","), ',');
    EXPECT_EQ(lettrane::decimalSeparatorOf("."), '.');
    EXPECT_EQ(lettrane::decimalSeparatorOf("\xC2\xB7"), '\xB7'); // a middle dot
    for (const char* other : {"", "\xD9\xAB", ",,", "\xC3"})     // Arabic comma, two, cut
        EXPECT_EQ(lettrane::decimalSeparatorOf(other), '.') << other;
}

TEST(ModeOfTab, TheThreeTabsInOrder) {
    EXPECT_EQ(lettrane::modeOfTab(0), Mode::Entier);
    EXPECT_EQ(lettrane::modeOfTab(1), Mode::Euros);
    EXPECT_EQ(lettrane::modeOfTab(2), Mode::Francs);
    EXPECT_EQ(lettrane::modeOfTab(3), std::nullopt);
    EXPECT_EQ(lettrane::modeOfTab(-1), std::nullopt);
}

TEST(FailureMessage, WhatTheWindowAndThePageShow) {
    EXPECT_EQ(std::string(lettrane::failureMessage(Failure::Unreadable, Kind::WholeNumber)),
              "Ceci n'est pas un nombre entier correct...");
    EXPECT_EQ(std::string(lettrane::failureMessage(Failure::Unreadable, Kind::Amount)),
              latin1("Ceci n'est pas une valeur monétaire correcte..."));
    EXPECT_EQ(std::string(lettrane::failureMessage(Failure::None, Kind::Amount)), "");
}

// The table of typed texts that the input reader and the command line share.
TEST(Converter, CommonTableOfTypedTexts) {
    Converter converter;
    for (const SaisieCommune& s : lireSaisiesCommunes()) {
        const Mode mode = s.mode == "entier" ? Mode::Entier
                          : s.mode == "euro" ? Mode::Euros
                                             : Mode::Francs;
        std::string out;
        const Failure failure = converter.append(requestFor(mode), s.texte, out);
        std::string expected;
        if (s.valeur && mode == Mode::Entier)
            lettrane::AjouterNombreEnLettres(expected, *s.valeur, {});
        else if (s.valeur)
            lettrane::AjouterMontantEnLettres(
                expected, *s.valeur,
                mode == Mode::Euros ? lettrane::MonnaieEuro : lettrane::MonnaieFranc, {});
        EXPECT_EQ(failure == Failure::None, s.vide || s.valeur.has_value())
            << s.mode << " \"" << s.texte << '"';
        EXPECT_EQ(out, expected) << s.mode << " \"" << s.texte << '"';
    }
}

} // namespace
