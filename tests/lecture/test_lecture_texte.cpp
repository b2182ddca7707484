// Numbers as people write them in running text, read back: digits mixed with
// the scale words, punctuation around the words, dollars' cents, composed
// accents, the typographic apostrophe and the 1990 spelling kept.
#include "Composition.h"
#include "LectureTexte.h"
#include "Windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace lettrane;

// Reads whole phrases through a TextReader, which takes the digits, punctuation and typographic
// marks found around number words, and checks the value, the canonical words, the corrections or
// the place of a refusal. One TextReader serves all the phrases of a test, and it remembers the
// dollars named before, so the order of calls matters in the test on cents. The last test needs no
// reader: it turns letters followed by combining accents into single letters.
std::string w1252(std::string_view utf8) {
    std::string buffer;
    const auto text = windows1252::fromUtf8(utf8, buffer);
    EXPECT_TRUE(text.has_value()) << utf8;
    return std::string(text.value_or(""));
}

std::string digits(const Reading& r) {
    std::string s;
    appendDigits(s, r);
    return s;
}

TEST(TextReader, DigitsMixedWithWordsAndPunctuationAround) {
    const struct {
        const char* text;
        const char* digits;
    } cases[] = {
        {"1 million", "1000000"},
        {"3 millions", "3000000"},
        {"2,3 milliards", "2300000000"},
        {"1,5 million d'euros", "1500000,00 EUR"},
        {"12,75 millions de dollars canadiens", "12750000,00 CAD"},
        {"2 mille", "2000"},
        {"cent euros et 50 centimes", "100,50 EUR"},
        {"1er", "1er"},
        {"1re", "1re"},
        {"3e", "3e"},
        {"21\u00e8mes", "21es"},
        {"vingt et un.", "21"},
        {"(mille euros)", "1000,00 EUR"},
        {"\u00ab deux cents \u00bb", "200"},
        {"\u201cquatre-vingts\u201d,", "80"},
        {"trois cents\u00a0!", "300"},
    };
    TextReader reader;
    for (const auto& c : cases)
        EXPECT_EQ(digits(reader.read(w1252(c.text))), c.digits) << c.text;
}

// The calls share one reader and must keep their order: whose « cents » are meant depends on what
// was read before.
TEST(TextReader, CentsNameTheDollarsSubunit) {
    TextReader reader;
    EXPECT_EQ(digits(reader.read("cinquante cents")), "0,50 USD");
    // The dollars the document named before.
    EXPECT_EQ(digits(reader.read("mille dollars canadiens")), "1000,00 CAD");
    // CAD comes from the Canadian dollars read just above; on a fresh reader cents give USD, as
    // the first call shows.
    EXPECT_EQ(digits(reader.read("quatre-vingt-dix-neuf cents")), "0,99 CAD");
    // A currency passed by the caller wins over the one remembered.
    EXPECT_EQ(digits(reader.read("cinquante cents", {}, true, findCurrency("USD"))), "0,50 USD");
    // The hundreds stay what they were.
    EXPECT_EQ(digits(reader.read("deux cents")), "200");
    // Euros have no cents.
    EXPECT_THROW(reader.read("cinquante cents", {}, true, findCurrency("EUR")), ReadingError);
    EXPECT_EQ(digits(reader.read("cent euros")), "100,00 EUR");
    // After an amount in euros the Canadian dollars no longer count, and cents fall back to USD.
    EXPECT_EQ(digits(reader.read("dix cents")), "0,10 USD");
    EXPECT_EQ(reader.read("cinquante cents").canonical, "cinquante cents");
}

TEST(TextReader, ConsistentSpellingKeptMixedOneCorrected) {
    // A text hyphenated throughout or not at all is kept without a correction. The fourth row
    // mixes « soixante-et-onze » with bare spaces, so it is brought to the traditional spelling
    // and counts one. The curly apostrophe comes out straight without being counted.
    const struct {
        const char* text;
        const char* canonical;
        std::size_t corrections;
    } cases[] = {
        {"soixante-et-onze", "soixante-et-onze", 0},
        {"deux-cent-mille-trois", "deux-cent-mille-trois", 0},
        {"soixante et onze mille deux cent trois", "soixante et onze mille deux cent trois", 0},
        {"soixante-et-onze mille deux cent trois", "soixante et onze mille deux cent trois", 1},
        {"deux millions d\u2019euros", "deux millions d'euros", 0},
    };
    TextReader reader;
    for (const auto& c : cases) {
        const Reading& r = reader.read(w1252(c.text));
        EXPECT_EQ(r.canonical, w1252(c.canonical)) << c.text;
        EXPECT_EQ(r.corrections.size(), c.corrections) << c.text;
    }
}

TEST(TextReader, RefusalPlacedInTheTextAsGiven) {
    // Positions count from 1 in the caller's text, digits and brackets included: in « 12 mille
    // cent cent » the blamed word starts at 15.
    const struct {
        const char* text;
        const char* word;
        std::size_t position;
    } cases[] = {
        {"(cent cent)", "cent", 7},
        {"12 mille cent cent", "cent", 15},
        {"1,5 million cent cent", "cent", 18},
    };
    TextReader reader;
    for (const auto& c : cases) {
        try {
            reader.read(c.text);
            ADD_FAILURE() << c.text;
        } catch (const ReadingError& e) {
            EXPECT_EQ(e.word(), c.word) << c.text;
            EXPECT_EQ(e.position(), c.position) << c.text;
        }
    }
}

TEST(Composition, CombiningAccentsComposed) {
    const struct {
        const char* decomposed;
        const char* composed;
    } cases[] = {
        {"ze\u0301ro", "z\u00e9ro"},
        {"deuxie\u0300me", "deuxi\u00e8me"},
        {"E\u0301TE\u0301 c\u0327a", "\u00c9T\u00c9 \u00e7a"},
        {"n\u0303 o\u0308 i\u0302", "\u00f1 \u00f6 \u00ee"},
        // A mark on a letter without a composed form stays.
        {"q\u0301", "q\u0301"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(hasCombiningMarks(c.decomposed)) << c.decomposed;
        std::string out;
        composeAccents(c.decomposed, out);
        EXPECT_EQ(out, c.composed) << c.decomposed;
    }
    // Letters already composed hold no combining mark and must not be reported as if they did.
    EXPECT_FALSE(hasCombiningMarks("z\u00e9ro \u00cc"));
}

} // namespace
