// The reader on the examples people write: accepted with the corrections it
// lists, or refused at the word that is not part of one number.
#include "Lecture.h"
#include "Windows1252.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace lettrane;

// Feeds French number words to a Reader and checks either the value it gives with the corrections
// it lists, or the exact word where it refuses. Two tables drive two parameterized tests: a row of
// Accepted must match in digits, canonical words and corrections, while a row of Refused must
// throw a ReadingError with the given reason, word and position. The literals are UTF-8 and the
// reader takes Windows-1252, so w1252 converts on the way in and utf8 on the way out. Each test
// builds its own Reader, so no row depends on another.
std::string w1252(std::string_view utf8) {
    std::string buffer;
    const auto text = windows1252::fromUtf8(utf8, buffer);
    EXPECT_TRUE(text.has_value()) << utf8;
    return std::string(text.value_or(""));
}

// Brings what the reader returns, its canonical words or the word of a refusal, back to the UTF-8
// of the literals. A direct comparison would fail on the first accent: é is one byte in
// Windows-1252 and two in UTF-8.
std::string utf8(const std::string& bytes) {
    return windows1252::toUtf8(bytes);
}

// The corrections as the command line shows them, one after the other.
std::string listed(const Reading& r) {
    std::string s;
    for (const Correction& c : r.corrections) {
        // The separator goes before every correction but the first, so a reading without
        // corrections gives the empty string that the rows with nothing to correct expect.
        if (!s.empty())
            s += " ; ";
        // Joined as Windows-1252 and converted once: \xAB and \xBB are the guillemets and \x97 the
        // long dash, in the same encoding as the fields between them. The character after each
        // escape must not be a hexadecimal digit, or the compiler would take it into the escape.
        s += utf8("\xAB " + c.written + " \xBB \x97> \xAB " + c.right + " \xBB (" + c.rule + ")");
    }
    return s;
}

// appendDigits writes into a string given by the caller, so each call starts from an empty one.
// The text carries more than the value: 2e for an ordinal, 2,50 EUR for an amount.
std::string digits(const Reading& r) {
    std::string s;
    appendDigits(s, r);
    return s;
}

// One text the reader must take, with the three things it must give back. The strings are UTF-8
// literals, converted by the test and not here. Rows fill the fields by position, so a new field
// belongs at the end with a default, as orthographe has.
struct Accepted {
    const char* text;
    const char* digits;
    const char* canonical;
    // The whole list as listed() renders it, in order. An empty string asserts that nothing was
    // corrected; it does not skip the check.
    const char* corrections;
    // Only the rows that need the 1990 spelling name it. The same words can be right under one and
    // corrected under the other: « mille neuf cent soixante et onze » passes untouched by default
    // and gets its hyphens under k1990.
    TOrthographe orthographe = TOrthographe::Traditionnelle;
};

// A failing case is named by its text, not by the struct's bytes.
void PrintTo(const Accepted& a, std::ostream* os) {
    *os << '"' << a.text << '"';
}

constexpr auto k1990 = TOrthographe::Rectifiee1990;

class Acceptes : public testing::TestWithParam<Accepted> {};

TEST_P(Acceptes, ValueCanonicalWordsAndCorrections) {
    const Accepted& a = GetParam();
    Reader reader;
    // The converted text is a temporary that ends with this statement, so the checks below hold
    // only if the Reading keeps nothing that points into it.
    const Reading& r = reader.read(w1252(a.text), a.orthographe);
    // The three checks are EXPECT, not ASSERT, so a failing row shows value, spelling and
    // corrections together.
    EXPECT_EQ(digits(r), a.digits);
    EXPECT_EQ(utf8(r.canonical), a.canonical);
    EXPECT_EQ(listed(r), a.corrections);
}

// The rows pin rules that are easy to break. The two longest texts are the ends of a signed 64-bit
// integer, and the negative end is one further from zero than the positive one. A minus is dropped
// only when the whole value is zero: « moins zéro virgule zéro » gives 0,0 but « moins zéro euro
// et un centime » stays -0,01. « un million mille milliards » is (1000000 + 1000) times 10^9.
// Zeros that are said are kept, so « un virgule cinquante » gives 1,50.
INSTANTIATE_TEST_SUITE_P(
    Lecture, Acceptes,
    testing::Values(
        // Canonical texts: nothing to correct.
        Accepted{"mille neuf cent soixante et onze", "1971", "mille neuf cent soixante et onze",
                 ""},
        Accepted{"moins cinq", "-5", "moins cinq", ""}, Accepted{"zéro", "0", "zéro", ""},
        Accepted{"vingt et une", "21", "vingt et une", ""},
        Accepted{"deux cents", "200", "deux cents", ""},
        Accepted{"un million deux cent mille", "1200000", "un million deux cent mille", ""},
        Accepted{"cent quatre-vingt mille", "180000", "cent quatre-vingt mille", ""},
        Accepted{"un million de milliards", "1000000000000000", "un million de milliards", ""},
        Accepted{"un million mille milliards", "1001000000000000", "un million mille milliards",
                 ""},
        Accepted{"neuf trillions deux cent vingt-trois millions trois cent soixante-douze mille "
                 "trente-six milliards huit cent cinquante-quatre millions sept cent "
                 "soixante-quinze mille huit cent sept",
                 "9223372036854775807",
                 "neuf trillions deux cent vingt-trois millions trois cent soixante-douze mille "
                 "trente-six milliards huit cent cinquante-quatre millions sept cent "
                 "soixante-quinze mille huit cent sept",
                 ""},
        Accepted{"moins neuf trillions deux cent vingt-trois millions trois cent soixante-douze "
                 "mille trente-six milliards huit cent cinquante-quatre millions sept cent "
                 "soixante-quinze mille huit cent huit",
                 "-9223372036854775808",
                 "moins neuf trillions deux cent vingt-trois millions trois cent soixante-douze "
                 "mille trente-six milliards huit cent cinquante-quatre millions sept cent "
                 "soixante-quinze mille huit cent huit",
                 ""},
        // Regional words are kept.
        Accepted{"septante et un", "71", "septante et un", ""},
        Accepted{"huitante", "80", "huitante", ""},
        Accepted{"octante-deux mille nonante", "82090", "octante-deux mille nonante", ""},
        Accepted{"mille-neuf-cent-soixante-et-onze", "1971", "mille-neuf-cent-soixante-et-onze", "",
                 k1990},
        Accepted{"mille neuf cent soixante et onze", "1971", "mille-neuf-cent-soixante-et-onze",
                 "« mille neuf cent soixante et onze » —> « mille-neuf-cent-soixante-et-onze » "
                 "(trait d'union)",
                 k1990},
        // Tolerated, and said.
        Accepted{"Douze Mille Neuf Cent", "12900", "douze mille neuf cents",
                 "« Douze » —> « douze » (casse) ; « Mille » —> « mille » (casse) ; « Neuf Cent » "
                 "—> « neuf cents » (casse, accord de cent)"},
        // A year from 1000 on keeps «cent» and «vingt» bare, without a fault.
        Accepted{"Mille Neuf Cent", "1900", "mille neuf cent",
                 "« Mille » —> « mille » (casse) ; « Neuf » —> « neuf » (casse) ; « Cent » —> "
                 "« cent » (casse)"},
        Accepted{"zero", "0", "zéro", "« zero » —> « zéro » (accent)"},
        Accepted{"deuxieme", "2e", "deuxième", "« deuxieme » —> « deuxième » (accent)"},
        Accepted{"millieme", "1000e", "millième", "« millieme » —> « millième » (accent)"},
        Accepted{"vingt un", "21", "vingt et un", "« vingt un » —> « vingt et un » (et manquant)"},
        Accepted{"dix sept", "17", "dix-sept", "« dix sept » —> « dix-sept » (trait d'union)"},
        Accepted{"quatre-vingt", "80", "quatre-vingts",
                 "« quatre-vingt » —> « quatre-vingts » (accord de vingt)"},
        Accepted{"quatre-vingts-un", "81", "quatre-vingt-un",
                 "« quatre-vingts-un » —> « quatre-vingt-un » (accord de vingt)"},
        Accepted{"deux cent", "200", "deux cents",
                 "« deux cent » —> « deux cents » (accord de cent)"},
        Accepted{"deux cents mille", "200000", "deux cent mille",
                 "« deux cents » —> « deux cent » (accord de cent)"},
        Accepted{"trois milles", "3000", "trois mille",
                 "« milles » —> « mille » (accord de mille)"},
        Accepted{"un millions", "1000000", "un million",
                 "« millions » —> « million » (accord de million)"},
        Accepted{"un mille", "1000", "mille", "« un mille » —> « mille » (un en trop)"},
        Accepted{"quatre vingt dix", "90", "quatre-vingt-dix",
                 "« quatre vingt dix » —> « quatre-vingt-dix » (trait d'union)"},
        Accepted{"  cent   un  ", "101", "cent un", ""},
        Accepted{"vingt-et-un", "21", "vingt et un",
                 "« vingt-et-un » —> « vingt et un » (trait d'union)"},
        Accepted{"quatre-vingt et un", "81", "quatre-vingt-un",
                 "« quatre-vingt et un » —> « quatre-vingt-un » (et en trop)"},
        // Ordinals.
        Accepted{"premier", "1er", "premier", ""}, Accepted{"première", "1re", "première", ""},
        Accepted{"premiers", "1ers", "premiers", ""},
        Accepted{"premières", "1res", "premières", ""},
        Accepted{"deuxièmes", "2es", "deuxièmes", ""},
        Accepted{"vingt et unième", "21e", "vingt et unième", ""},
        Accepted{"vingt et unièmes", "21es", "vingt et unièmes", ""},
        Accepted{"millionième", "1000000e", "millionième", ""},
        Accepted{"deux milliards millionième", "2001000000e", "deux milliards millionième", ""},
        Accepted{"quatre-vingtième", "80e", "quatre-vingtième", ""},
        Accepted{"cinquième", "5e", "cinquième", ""}, Accepted{"neuvième", "9e", "neuvième", ""},
        // Decimals.
        Accepted{"trois virgule quatorze mille cent cinquante-neuf", "3,14159",
                 "trois virgule quatorze mille cent cinquante-neuf", ""},
        Accepted{"zéro virgule zéro cinq", "0,05", "zéro virgule zéro cinq", ""},
        Accepted{"moins zéro virgule cinq", "-0,5", "moins zéro virgule cinq", ""},
        Accepted{"deux virgule zéro", "2,0", "deux virgule zéro", ""},
        Accepted{"moins zéro virgule zéro", "0,0", "zéro virgule zéro",
                 "« moins zéro » —> « zéro » (moins en trop)"},
        Accepted{"un virgule cinquante", "1,50", "un virgule cinquante", ""},
        // Amounts.
        Accepted{"deux millions d'euros et cinquante centimes", "2000000,50 EUR",
                 "deux millions d'euros et cinquante centimes", ""},
        Accepted{"un million de francs et zéro centime", "1000000,00 FRF",
                 "un million de francs et zéro centime", ""},
        Accepted{"une livre sterling et un penny", "1,01 GBP", "une livre sterling et un penny",
                 ""},
        Accepted{"vingt et un dinars tunisiens et zéro millime", "21,000 TND",
                 "vingt et un dinars tunisiens et zéro millime", ""},
        Accepted{"mille cinq cents francs CFA", "1500 XOF", "mille cinq cents francs CFA", ""},
        Accepted{"un million de dollars canadiens et zéro cent", "1000000,00 CAD",
                 "un million de dollars canadiens et zéro cent", ""},
        Accepted{"un dollar canadien et un cent", "1,01 CAD", "un dollar canadien et un cent", ""},
        Accepted{"mille euros", "1000,00 EUR", "mille euros", ""},
        Accepted{"cinquante centimes", "0,50 EUR", "cinquante centimes", ""},
        Accepted{"deux millions euros", "2000000,00 EUR", "deux millions d'euros",
                 "« millions euros » —> « millions d'euros » (de manquant)"},
        Accepted{"deux millions de euros", "2000000,00 EUR", "deux millions d'euros",
                 "« de » —> « d' » (élision)"},
        Accepted{"un livre sterling", "1,00 GBP", "une livre sterling",
                 "« un » —> « une » (féminin)"},
        Accepted{"deux euro", "2,00 EUR", "deux euros",
                 "« euro » —> « euros » (accord de la monnaie)"},
        Accepted{"un gourde", "1,00 HTG", "une gourde", "« un » —> « une » (féminin)"},
        Accepted{"deux euros cinquante", "2,50 EUR", "deux euros et cinquante centimes",
                 "« euros cinquante » —> « euros et cinquante centimes » (et manquant, nom "
                 "manquant)"},
        Accepted{"deux-mille-trois-cents euros et cinquante-et-un centimes", "2300,51 EUR",
                 "deux-mille-trois-cents euros et cinquante-et-un centimes", "", k1990},
        Accepted{"un dinar tunisien et quinze millimes", "1,015 TND",
                 "un dinar tunisien et quinze millimes", ""},
        Accepted{"moins deux euros", "-2,00 EUR", "moins deux euros", ""},
        Accepted{"moins mille francs CFA", "-1000 XOF", "moins mille francs CFA", ""},
        Accepted{"moins zéro euro et un centime", "-0,01 EUR", "moins zéro euro et un centime", ""},
        Accepted{"moins zéro euro", "0,00 EUR", "zéro euro",
                 "« moins zéro » —> « zéro » (moins en trop)"},
        Accepted{"cinquante pence", "0,50 GBP", "cinquante pence", ""},
        Accepted{"septante et un francs suisses et nonante centimes", "71,90 CHF",
                 "septante et un francs suisses et nonante centimes", ""},
        // More forgiven mistakes.
        Accepted{"mille et une", "1001", "mille une",
                 "« mille et une » —> « mille une » (et en "
                 "trop)"},
        // One millionth: an ordinal would have no «un».
        Accepted{"un millionième", "1/1000000", "un millionième", ""},
        Accepted{"deux cents unième", "201e", "deux cent unième",
                 "« deux cents » —> « deux cent » (accord de cent)"},
        Accepted{"vingt et une mille", "21000", "vingt et un mille", "« une » —> « un » (féminin)"},
        Accepted{"soixante dix", "70", "soixante-dix",
                 "« soixante dix » —> « soixante-dix » (trait d'union)"},
        Accepted{"cent octante et un", "181", "cent octante et un", ""},
        Accepted{"deux virgule zero zéro Un", "2,001", "deux virgule zéro zéro un",
                 "« zero » —> « zéro » (accent) ; « Un » —> « un » (casse)"}));

// One text that must be refused, with what the ReadingError must say. The message itself is not
// compared, only shown when the reason differs.
struct Refused {
    const char* text;
    RefusalReason reason;
    // The single word blamed, as the text has it; empty when there was no word at all.
    const char* word;
    // Counted from 1 over the text as given, spaces included: in « cent cent » the second word is
    // at 6. It is 0 in the rows with RefusalReason::Empty, where there is no word to point at.
    std::size_t position;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Refused; elsewhere the row would be printed as raw bytes.
void PrintTo(const Refused& r, std::ostream* os) {
    *os << '"' << r.text << '"';
}

class Refuses : public testing::TestWithParam<Refused> {};

// The reading must end in a ReadingError. An exception of another type is not caught here and
// makes GoogleTest fail the test as well.
TEST_P(Refuses, AtTheWordThatIsNotPartOfOneNumber) {
    const Refused& e = GetParam();
    Reader reader;
    try {
        reader.read(w1252(e.text));
        // Reached only when nothing was thrown. The text is read a second time to show in the
        // failure what number it was taken for.
        ADD_FAILURE() << e.text << " was read as " << digits(reader.read(w1252(e.text)));
    } catch (const ReadingError& error) {
        EXPECT_EQ(error.reason(), e.reason) << error.what();
        // The word comes out of the reader in Windows-1252: without the conversion « zéro » would
        // not equal its literal.
        EXPECT_EQ(utf8(error.word()), e.word);
        EXPECT_EQ(error.position(), e.position);
    }
}

// Which word gets the blame depends on the case. « dix trillions » fails at trillions, since 10
// times 10^18 is already past the 64-bit range; « neuf trillions trois cents millions de milliards
// » is 9·10^18 + 3·10^17, too large only as a sum, and is placed at its first word. A hyphen parts
// words but a full stop does not: « vingt-deux. » is refused at « deux. », position 7. One hundred
// centimes would make a whole euro, so « cent » is TooLarge there.
INSTANTIATE_TEST_SUITE_P(
    Lecture, Refuses,
    testing::Values(Refused{"cent cent", RefusalReason::Unexpected, "cent", 6},
                    Refused{"mille mille", RefusalReason::Unexpected, "mille", 7},
                    Refused{"deux un", RefusalReason::Unexpected, "un", 6},
                    Refused{"vingt trente", RefusalReason::Unexpected, "trente", 7},
                    Refused{"trois quatre-vingts", RefusalReason::Ambiguous, "quatre", 7},
                    Refused{"un million cent millions", RefusalReason::Unexpected, "millions", 17},
                    Refused{"vingt-deux pommes", RefusalReason::UnknownWord, "pommes", 12},
                    Refused{"", RefusalReason::Empty, "", 0},
                    Refused{"   ", RefusalReason::Empty, "", 0},
                    Refused{"vingt et", RefusalReason::Incomplete, "et", 7},
                    Refused{"moins", RefusalReason::Incomplete, "moins", 1},
                    Refused{"dix trillions", RefusalReason::TooLarge, "trillions", 5},
                    Refused{"neuf trillions trois cents millions de milliards",
                            RefusalReason::TooLarge, "neuf", 1},
                    Refused{"12", RefusalReason::UnknownWord, "12", 1},
                    Refused{"vingtième et un", RefusalReason::Unexpected, "et", 11},
                    Refused{"moins premier", RefusalReason::Unexpected, "moins", 1},
                    Refused{"deux virgule", RefusalReason::Incomplete, "virgule", 6},
                    Refused{"un euro et cent centimes", RefusalReason::TooLarge, "cent", 12},
                    Refused{"mille francs CFA et dix", RefusalReason::Unexpected, "et", 18},
                    Refused{"soixante dix septante", RefusalReason::Unexpected, "septante", 14},
                    Refused{"mille millions", RefusalReason::Unexpected, "millions", 7},
                    Refused{"deux virgule cinq euros", RefusalReason::Unexpected, "euros", 19},
                    Refused{"aujourd'hui", RefusalReason::UnknownWord, "aujourd'hui", 1},
                    Refused{"vingt-deux.", RefusalReason::UnknownWord, "deux.", 7},
                    Refused{"cinq zéro", RefusalReason::Unexpected, "zéro", 6},
                    Refused{" -vingt", RefusalReason::Unexpected, "-", 2},
                    Refused{"deux virgule cinq zéro", RefusalReason::Unexpected, "zéro", 19}));

} // namespace
