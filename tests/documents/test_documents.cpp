// Numbers in running text: the findings of snippets, of the three documents
// written for the tests, of the same text fed in pieces of any size, and of
// random sentences that pair the engine's words with their digits.
#include "Devises.h"
#include "MotsDeNombres.h"
#include "OutilsNombresEnLettres.h"
#include "Verificateur.h"
#include "Windows1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace lettrane;

// One finding in a line: «line:column sort digits|words|value|correction».
std::string shown(const Finding& f) {
    // Indexed by the numeric value of the sort, so the names must stay in the order of the
    // enumerators of FindingSort. A field without a value is shown as "-".
    const char* sorts[] = {"desaccord", "orthographe", "illisible"};
    return std::to_string(f.line) + ':' + std::to_string(f.column) + ' ' +
           sorts[static_cast<int>(f.sort)] + ' ' + f.digits.value_or("-") + '|' + f.words + '|' +
           f.value.value_or("-") + '|' + f.correction.value_or("-");
}

// Turning findings into strings lets one comparison of lists check their number, order, positions
// and contents at once.
std::vector<std::string> findings(std::string_view text) {
    std::vector<std::string> out;
    for (const Finding& f : checkText(text))
        out.push_back(shown(f));
    return out;
}

// Binary mode matters for acte.txt, whose byte order mark and CRLF line ends must reach the
// checker unchanged.
std::string readFile(const std::string& name) {
    std::ifstream in(std::string(DOCUMENTS_DIR) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using Expected = std::vector<std::string>;

TEST(DocumentChecker, Snippets) {
    // Each row is a document of its own, so what one row settles, such as which spelling is in
    // use, does not reach the next. An empty list means that nothing may be reported, and those
    // rows guard against false alarms: titles, ranks, prose, and pairs that agree in an unusual
    // layout.
    const struct {
        // Printed when the row fails. EXPECT does not stop the loop, so one run shows every
        // failing row.
        const char* name;
        // A point is settled by the words beside it: "1.500 (mille cinq cents)" reads as 1500,
        // "1.5 (un virgule cinq)" as a decimal. A typo is corrected without help from the digits:
        // "30 (vint)" becomes vingt, and then disagrees with 30. "treite" is one letter away from
        // both treize and trente, so nothing is reported.
        const char* text;
        // Columns start at 1 and count characters: three accented letters and a space put "deux
        // un" at 5, where bytes would give 8. A misspelling is placed at the words, a disagreement
        // at the start of the pair. In "1 500 € (mille six cent euros)" the misspelling at 1:10
        // therefore comes before the disagreement at 1:1, and the lists must keep that order of
        // report, not of column.
        Expected expected;
    } cases[] = {
        {"agreeing pair",
         "la somme de 1 971,80 \u20ac (mille neuf cent soixante et onze euros et "
         "quatre-vingts centimes).",
         {}},
        {"words then digits", "la somme de mille euros (1 000 \u20ac) est due", {}},
        {"unit after the pair", "soit 1 500 (mille cinq cents) euros, payable", {}},
        {"taxes in the parentheses",
         "1 500 \u20ac (mille cinq cents euros hors taxes) et "
         "deux cents euros (200 \u20ac TTC)",
         {}},
        {"code before", "un montant de EUR 20 (vingt euros)", {}},
        {"code after, Swiss francs", "CHF 20 (vingt francs suisses)", {}},
        {"NBSP and narrow NBSP grouping", "1\u00a0000\u202f000 (un million)", {}},
        {"points grouping", "1.500.000 (un million cinq cent mille) euros", {}},
        {"point settled by the words as grouping", "1.500 (mille cinq cents) euros", {}},
        {"point settled by the words as decimals", "1.5 (un virgule cinq)", {}},
        {"decimal comma", "un coefficient de 3,14 (trois virgule quatorze)", {}},
        {"ordinal", "le 3e (troisi\u00e8me) jour, la 1re (premi\u00e8re) fois", {}},
        {"digits with a scale word", "1,5 million d'euros (un million cinq cent mille euros)", {}},
        {"sentence-initial capital", "Quatre-vingts euros (80 \u20ac) sont dus.", {}},
        {"amount in capitals", "DEUX CENTS EUROS (200 \u20ac)", {}},
        {"1990 spelling", "deux-cent-mille-trois (200 003) euros", {}},
        {"typographic apostrophe", "deux millions d\u2019euros (2 000 000 \u20ac)", {}},
        {"quotes and a full stop", "\u00ab vingt et un \u00bb (21). \u201ccent deux\u201d", {}},
        {"percent spelled", "3,5 % (trois virgule cinq pour cent)", {}},
        {"numbers joined by et", "entre cinq et dix jours", {}},
        {"the first ones", "les deux premiers mois", {}},
        {"cents of dollars", "0,50 $ (cinquante cents)", {}},
        {"a title in capitals", "Il a revu Les Quatre Cents Coups hier.", {}},
        {"a tale's title", "les Mille et Une Nuits", {}},
        {"rank, no agreement",
         "voir page quatre-vingt ; en l'an mil neuf cent ; les "
         "ann\u00e9es quatre-vingt",
         {}},
        {"prose",
         "Il \u00e9tait une fois, vingt-quatre heures sur vingt-quatre, cent pour cent "
         "des deux ou trois, un \u00e0 un, (voir l'article 3).",
         {}},
        {"a number a line",
         "    septante et un\n    huitante\n    un euro et vingt centimes\n"
         "    vingt-deux\n",
         {}},
        {"a letter after a guillemet", "\u00abz\u00e9ro virgule z\u00e9ro cinq\u00bb", {}},
        {"one spelling through the document",
         "soixante-et-onze (71) ; deux-cents (200) ; vingt-deux (22) ; cent-un (101)",
         {}},
        {"two spellings in one document",
         "soixante-et-onze (71) ; deux cent un (201)",
         {"1:25 orthographe 201|deux cent un|201|deux-cent-un"}},
        {"disagreement",
         "la somme de 1 971,80 \u20ac (mille neuf cent soixante et onze euros et huit centimes)",
         {"1:13 desaccord 1971,80 EUR|mille neuf cent soixante et onze euros et huit "
          "centimes|1971,08 EUR|-"}},
        {"disagreement, words first",
         "cent cinquante euros (105 \u20ac)",
         {"1:1 desaccord 105,00 EUR|cent cinquante euros|150,00 EUR|-"}},
        {"taxes and a disagreement",
         "1 500 \u20ac (mille cinq euros HT)",
         {"1:1 desaccord 1500,00 EUR|mille cinq euros|1005,00 EUR|-"}},
        {"currencies abbreviated",
         "350 $ CA (trois cent cinquante dollars canadiens), "
         "1 250 000 F CFA (un million deux cent cinquante mille francs CFA)",
         {}},
        {"Canadian dollars are not American ones",
         "350 $ US (trois cent cinquante dollars canadiens)",
         {"1:1 desaccord 350,00 USD|trois cent cinquante dollars canadiens|350,00 CAD|-"}},
        {"another currency",
         "100 \u20ac (cent dollars canadiens)",
         {"1:1 desaccord 100,00 EUR|cent dollars canadiens|100,00 CAD|-"}},
        {"misspelled",
         "soit quatre vingt euros.",
         {"1:6 orthographe -|quatre vingt euros|80,00 EUR|quatre-vingts euros"}},
        {"misspelled in a pair that agrees",
         "1 500 (mille cinq cent) euros",
         {"1:8 orthographe 1500,00 EUR|mille cinq cent|1500|mille cinq cents"}},
        {"misspelled in a pair, words first, in euros",
         "quatre vingt euros (80 \u20ac)",
         {"1:1 orthographe 80,00 EUR|quatre vingt euros|80,00 EUR|quatre-vingts euros"}},
        {"misspelled in a pair that disagrees",
         "1 500 \u20ac (mille six cent euros)",
         {"1:10 orthographe 1500,00 EUR|mille six cent euros|1600,00 EUR|mille six cents euros",
          "1:1 desaccord 1500,00 EUR|mille six cent euros|1600,00 EUR|-"}},
        {"misspelled in a pair whose point is a decimal one",
         "1.5 (un virgule cinq cent)",
         {"1:6 orthographe 1,5|un virgule cinq cent|1,500|un virgule cinq cents"}},
        {"mixed spellings",
         "soixante-et-onze mille trois",
         {"1:1 orthographe -|soixante-et-onze mille trois|71003|soixante et onze mille trois"}},
        {"capital kept in the correction",
         "Quatre vingt euros.",
         {"1:1 orthographe -|Quatre vingt euros|80,00 EUR|Quatre-vingts euros"}},
        {"unreadable", "une somme de cent cent euros", {"1:14 illisible -|cent cent euros|-|-"}},
        {"columns count characters", "\u00e9\u00e9\u00e9 deux un", {"1:5 illisible -|deux un|-|-"}},
        {"typo in the words after the digits",
         "la somme de 20 \u20ac (vint euros)",
         {"1:19 orthographe 20,00 EUR|vint euros|20,00 EUR|vingt euros"}},
        {"typo before the digits, the phrase read from it",
         "vint et un euros (21 \u20ac)",
         {"1:1 orthographe 21,00 EUR|vint et un euros|21,00 EUR|vingt et un euros"}},
        {"typo that cut the phrase short",
         "soit 1 971 \u20ac (mille neuf cent soixante et onse euros)",
         {"1:15 orthographe 1971,00 EUR|mille neuf cent soixante et onse euros|1971,00 EUR|"
          "mille neuf cent soixante et onze euros"}},
        {"typo after a phrase read in full",
         "quatre vingt mile euros (80 000 \u20ac)",
         {"1:1 orthographe 80000,00 EUR|quatre vingt mile euros|80000,00 EUR|"
          "quatre-vingt mille euros"}},
        {"typos of long words, up to two letters",
         "50 (cinquente) ; 60 (soixantes) ; 50 (cinquentes) ; 1 000 000 (un milion)",
         {"1:5 orthographe 50|cinquente|50|cinquante", "1:22 orthographe 60|soixantes|60|soixante",
          "1:39 orthographe 50|cinquentes|50|cinquante",
          "1:64 orthographe 1000000|un milion|1000000|un million"}},
        {"typo that hides a disagreement",
         "30 (vint)",
         {"1:5 orthographe 30|vint|20|vingt", "1:1 desaccord 30|vint|20|-"}},
        {"typo corrected, still no number",
         "21 (vinq et un)",
         {"1:5 orthographe 21|vinq et un|-|-"}},
        {"typo near two number words", "13 (treite)", {}},
        {"typos outside a pair, words of prose before digits",
         "il reste vint euros. Prix par nuit (80 \u20ac), il vint (20) fois",
         {}},
        {"line wrapped inside the words",
         "la somme de mille neuf\ncent deux (1 900 \u20ac)",
         {"1:13 desaccord 1900,00 EUR|mille neuf\ncent deux|1902|-"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findings(c.text), c.expected) << c.name;
}

TEST(DocumentChecker, DocumentsWrittenForTheTests) {
    // These rows fix real line numbers and columns, so editing one of the files means updating
    // them here. They also show both sides of the agreement rule: "quatre-vingt centimes" gains an
    // s because vingt is multiplied and ends the number, while "mille six cents vingt" loses one
    // because another number follows cent. In acte.txt the correction keeps its hyphens
    // throughout, as the rest of that document does.
    const struct {
        const char* file;
        Expected expected;
    } cases[] = {
        {"contrat.txt",
         {"12:92 orthographe 1971,80 EUR|mille neuf cent soixante et onze euros et quatre-vingt "
          "centimes|1971,80 EUR|mille neuf cent soixante et onze euros et quatre-vingts centimes",
          "15:38 desaccord 105,00 EUR|cent cinquante euros|150,00 EUR|-",
          "21:16 illisible -|deux mille deux mille euros|-|-"}},
        // BOM, CRLF, capitals, the 1990 spelling throughout.
        {"acte.txt",
         {"5:17 orthographe 7800,00 EUR|sept-mille-huit-cent|7800|sept-mille-huit-cents"}},
        {"facture.md",
         {"10:43 orthographe 1620,00 EUR|mille six cents vingt euros|1620,00 EUR|mille six cent "
          "vingt euros",
          "11:17 desaccord 500,00 EUR|cinq cent cinquante euros|550,00 EUR|-"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findings(readFile(c.file)), c.expected) << c.file;
}

// The findings do not depend on where the chunks end, and the copy is the
// text itself, byte for byte, but for the corrected words.
TEST(DocumentChecker, ChunksOfAnySizeAndTheCorrectedCopy) {
    // Repeating the text gives phrases many different offsets from the chunk ends, so that cuts
    // fall inside words, pairs and characters.
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += readFile("contrat.txt") + readFile("facture.md") +
                "Soit 1 971 \u20ac (mille neuf cent soixante et onse euros).\n";
    const std::vector<std::string> whole = findings(text);
    // Each of the 40 rounds has three findings from contrat.txt, two from facture.md and one from
    // the added sentence: 6 times 40 is 240.
    ASSERT_EQ(whole.size(), 240u);
    // Size 1 splits every multi-byte character and every word. The sizes 7 and 4099 are odd, so
    // their cuts drift against any power-of-two boundary, and 65536 gives large pieces.
    for (const std::size_t size :
         {std::size_t{1}, std::size_t{7}, std::size_t{4099}, std::size_t{65536}}) {
        std::vector<std::string> got;
        std::string copy;
        // The first callback collects findings, the second appends the bytes of the corrected
        // copy. Both write to locals of this iteration, declared before the checker so that they
        // outlive it.
        DocumentChecker checker([&](const Finding& f) { got.push_back(shown(f)); },
                                [&](std::string_view bytes) { copy += bytes; });
        // substr shortens the last piece to what is left, so the size need not divide the length
        // of the text.
        for (std::size_t at = 0; at < text.size(); at += size)
            checker.feed(std::string_view(text).substr(at, size));
        // Must come before the comparisons: a phrase may go on in the next chunk, so the checker
        // can settle the end of the text only once it knows that no more will come.
        checker.finish();
        EXPECT_EQ(got, whole) << size;
        // The expected copy is built by plain replacement, apart from the checker. Only the three
        // misspellings of a round are changed; disagreements and unreadable numbers have no
        // correction, so their words must come through untouched.
        std::string expected = text;
        // Each pattern includes neighbouring words, so that a correct "quatre-vingt" or "cents"
        // elsewhere is not touched. The search resumes after the inserted text.
        for (const auto& [from, to] : {std::pair<std::string, std::string>{
                                           "et quatre-vingt centimes", "et quatre-vingts centimes"},
                                       {"mille six cents vingt", "mille six cent vingt"},
                                       {"et onse euros", "et onze euros"}})
            for (std::size_t at = expected.find(from); at != std::string::npos;
                 at = expected.find(from, at + to.size()))
                expected.replace(at, from.size(), to);
        EXPECT_EQ(copy, expected) << size;
    }
}

// Random values of every kind, written by the engine: a sentence that pairs
// them with their digits gives nothing; other digits give one disagreement;
// one hyphen taken out gives one misspelling.
TEST(DocumentChecker, EngineWordsAgreeWithTheirDigits) {
    // The fixed seed makes every run check the same 600 cases, so a failure can be repeated.
    // Adding or removing a draw changes all the cases that follow it.
    std::mt19937_64 random(20261215);
    // Gives 0 to n - 1, and n must not be 0. The slight bias of the remainder does not matter
    // here, and unlike the standard distributions it gives the same numbers with every library.
    const auto below = [&](uint64_t n) { return random() % n; };
    // An ordinary space, a no-break space, a narrow no-break space and a thin space. Apart from
    // the first they take several bytes in UTF-8.
    const char* const spaces[] = {" ", "\u00a0", "\u202f", "\u2009"};
    const auto grouped = [&](uint64_t v) {
        std::string digits = std::to_string(v);
        const std::string space = spaces[below(4)];
        // Works from right to left, so an insertion does not shift the places still to come. For
        // 1234567 it inserts at 4 and then at 1, giving 1 234 567. Three digits or fewer stay as
        // they are, and a space never lands in front.
        for (std::size_t at = digits.size() > 3 ? digits.size() - 3 : 0; at > 0;
             at = at > 3 ? at - 3 : 0)
            digits.insert(at, space);
        return digits;
    };
    // Draws the length first: k from 0 to 15 gives a value below 10 to the power k + 1. A single
    // draw over the whole range would almost always give the longest numbers. The largest result,
    // just under 10 to the 16, fits an int64_t.
    const auto magnitude = [&] {
        uint64_t limit = 1;
        for (uint64_t k = below(16); k > 0; --k)
            limit *= 10;
        return below(limit * 10);
    };
    // digits and words name the same number. changedDigits names another in the same layout, and
    // changedValue is how a finding must print it: no grouping, a comma for decimals, and the
    // currency code last.
    struct Case {
        std::string digits, words;
        std::string changedDigits, changedValue;
    };
    // The remainder by 4 picks the kind and the remainder by 3, further down, the order within the
    // pair. As 3 and 4 share no factor, each kind meets both orders within 12 rounds.
    for (int round = 0; round < 600; ++round) {
        Case c;
        std::string words1252;
        uint64_t v = magnitude();
        // Adding 1 to 1000 ensures that the changed digits never equal the right ones. Cases that
        // reduce v have to draw their own replacement.
        uint64_t other = v + 1 + below(1000);
        switch (round % 4) {
        case 0: // whole number
            c.digits = grouped(v);
            c.changedDigits = grouped(other);
            c.changedValue = std::to_string(other);
            AjouterNombreEnLettres(words1252, static_cast<int64_t>(v), {});
            break;
        case 1: { // amount, in any currency of the table; ten-thousandths fit
            // The amount is multiplied by 10,000 below: under 10 to the 14 it stays under 10 to
            // the 18, within an int64_t. The other value is drawn again because it was based on
            // the v before this cut.
            v %= 100'000'000'000'000;
            other = v + 1 + below(1000);
            const TDevise& d = kDevises[below(kDevises.size())];
            const int places = d.monnaie.chiffres;
            // Becomes 10 to the power of places: 100 for two decimals, and 1 for a currency
            // without any.
            uint64_t scale = 1;
            for (int k = 0; k < places; ++k)
                scale *= 10;
            // Fifths of an ariary or an ouguiya are typed as even tenths.
            const uint64_t step = d.monnaie.rapport != 0 ? scale / d.monnaie.rapport : 1;
            // With a scale of 10 and a rapport of 5 the step is 2, so sub is 0, 2, 4, 6 or 8. With
            // a rapport of 0 the step is 1 and every subunit can occur. Without decimals sub stays
            // 0.
            const uint64_t sub = places > 0 ? below(scale / step) * step : 0;
            // Pads the subunits on the left, so that 5 with two places is typed ",05" and not
            // ",5". Euros are typed with the sign after the number, other currencies with the code
            // before it, which tests both layouts.
            const auto written = [&](uint64_t units) {
                std::string s = grouped(units);
                if (places > 0) {
                    std::string f = std::to_string(sub);
                    s += ',' + std::string(static_cast<std::size_t>(places) - f.size(), '0') + f;
                }
                return d.code == "EUR" ? s + " \u20ac" : std::string(d.code) + ' ' + s;
            };
            c.digits = written(v);
            c.changedDigits = written(other);
            std::string f = std::to_string(sub);
            // Built apart from written because a finding prints the amount in one form whatever
            // was typed: no grouping spaces, and the code at the end for every currency.
            c.changedValue = std::to_string(other);
            if (places > 0)
                c.changedValue +=
                    ',' + std::string(static_cast<std::size_t>(places) - f.size(), '0') + f;
            c.changedValue += ' ' + std::string(d.code);
            // The engine takes the amount in ten-thousandths. For 12,05 with two places that is 12
            // times 10,000 plus 5 times 100, or 120500. This relies on scale dividing 10,000, so
            // on four places at most.
            AjouterMontantEnLettres(words1252,
                                    static_cast<int64_t>(v * 10'000 + sub * (10'000 / scale)),
                                    d.monnaie, {});
            break;
        }
        case 2: { // decimal
            // Starts at 1, so there is no zero fraction, and it is typed without padding. The
            // number of places is then just its count of digits: 25 has two, and 10 keeps its
            // final zero and has two as well.
            const uint64_t fraction = 1 + below(999);
            c.digits = grouped(v) + ',' + std::to_string(fraction);
            c.changedDigits = grouped(other) + ',' + std::to_string(fraction);
            c.changedValue = std::to_string(other) + ',' + std::to_string(fraction);
            const int places = static_cast<int>(std::to_string(fraction).size());
            AjouterDecimalEnLettres(words1252, {false, v, fraction, places}, {});
            break;
        }
        case 3: { // ordinal
            // Gives 1 to 100,000, so v and other no longer apply. The changed rank is at least 2,
            // which is why it can take the suffix "e" without a test, while the right one needs
            // "er" for 1.
            const uint64_t rank = 1 + v % 100'000;
            const uint64_t changed = rank + 1 + below(50);
            c.digits = std::to_string(rank) + (rank == 1 ? "er" : "e");
            c.changedDigits = std::to_string(changed) + 'e';
            c.changedValue = c.changedDigits;
            AjouterOrdinalEnLettres(words1252, static_cast<int64_t>(rank), {});
            break;
        }
        }
        // The engine appends Windows-1252 and the checker reads UTF-8. The conversion comes after
        // the switch so that all four kinds share it.
        c.words = windows1252::toUtf8(words1252);
        const bool wordsFirst = round % 3 == 0;
        const auto sentence = [&](const std::string& digits, const std::string& words) {
            return "Le montant convenu est de " +
                   (wordsFirst ? words + " (" + digits + ")" : digits + " (" + words + ")") +
                   ", payable \u00e0 r\u00e9ception.\n";
        };
        // The base case: the unaltered pair must be silent, or the counts of exactly one finding
        // below would prove nothing.
        EXPECT_EQ(findings(sentence(c.digits, c.words)), Expected{}) << sentence(c.digits, c.words);

        // Only the digits change, so the single finding has to be the disagreement, with the
        // digits in their normalised form. ASSERT guards the indexing that follows.
        const std::vector<Finding> changed = checkText(sentence(c.changedDigits, c.words));
        ASSERT_EQ(changed.size(), 1u) << sentence(c.changedDigits, c.words);
        EXPECT_EQ(changed[0].sort, FindingSort::Desaccord);
        EXPECT_EQ(changed[0].digits.value_or(""), c.changedValue)
            << sentence(c.changedDigits, c.words);

        // Two letters of a long number word swapped: a typo, found inside
        // the pair and corrected back to the engine's words. A lone word
        // before digits may be prose, and is left alone.
        const bool oneWord = c.words.find_first_of(" -") == std::string::npos;
        // Length of the current run of letters a to z. Any other byte resets it, including those
        // of accented letters, so a word with an accent is measured only from the accent on.
        std::size_t letters = 0;
        // Scans for the first word that fits, and breaks after testing it, so a round checks one
        // typo at most. Words without a suitable candidate are simply not tested this way.
        for (std::size_t at = 0; at < c.words.size() && !(wordsFirst && oneWord); ++at) {
            const char ch = c.words[at];
            letters = ch >= 'a' && ch <= 'z' ? letters + 1 : 0;
            const bool wordEnds =
                at + 1 == c.words.size() || c.words[at + 1] == ' ' || c.words[at + 1] == '-';
            // The length test comes first and keeps at - 3 within the string. Two equal letters
            // are refused because swapping them would leave the word correct.
            if (letters < 5 || !wordEnds || c.words[at - 3] == c.words[at - 2])
                continue;
            // The run of letters that ends at this position. A plural s is dropped before the
            // lookup, so "cents" is looked up as "cent"; a word not in kCardinalWords is passed
            // over.
            std::string_view word = std::string_view(c.words).substr(at + 1 - letters, letters);
            if (word.back() == 's')
                word.remove_suffix(1);
            if (std::find(kCardinalWords.begin(), kCardinalWords.end(), word) ==
                kCardinalWords.end())
                continue;
            std::string typo = c.words;
            // Swaps the third and second letters from the end: "trente" becomes "trnete". It is
            // done in a copy, since c.words is still the expected correction.
            std::swap(typo[at - 3], typo[at - 2]);
            const std::vector<Finding> typed = checkText(sentence(c.digits, typo));
            ASSERT_EQ(typed.size(), 1u) << sentence(c.digits, typo);
            EXPECT_EQ(typed[0].sort, FindingSort::Orthographe);
            // The correction has to restore the whole phrase and not only the damaged word, which
            // also shows that the rest of it was read properly.
            EXPECT_EQ(typed[0].correction.value_or(""), c.words) << sentence(c.digits, typo);
            break;
        }

        const std::size_t hyphen = c.words.find('-');
        // Ends the round for words without a hyphen, so a check that applies to every case has to
        // stand above this line.
        if (hyphen == std::string::npos)
            continue;
        std::string misspelled = c.words;
        // Only the first hyphen goes: "vingt-deux" becomes "vingt deux". The number read is still
        // the right one, so the single finding must be a misspelling and not a disagreement.
        misspelled[hyphen] = ' ';
        const std::vector<Finding> spelled = checkText(sentence(c.digits, misspelled));
        ASSERT_EQ(spelled.size(), 1u) << sentence(c.digits, misspelled);
        EXPECT_EQ(spelled[0].sort, FindingSort::Orthographe);
        EXPECT_EQ(spelled[0].correction.value_or(""), c.words);
    }
}

} // namespace
