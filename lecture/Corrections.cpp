/*
 * Compares the words of a text with its canonical words and lists the passages to replace, each
 * with the rules it breaks. align pairs the words by key, compareForms looks for differences
 * inside a pair, and each run of unpaired words becomes one difference. listCorrections then
 * widens the differences to whole compounds, sorts them by canonical position, merges those that
 * overlap and copies out the text of both sides. Both texts are handled as single bytes in
 * Windows-1252, so positions and lengths count letters.
 */
#include "Corrections.h"

#include "Windows1252Bytes.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace lettrane::detail {

namespace {

using namespace std::string_view_literals;
using namespace windows1252::literals;

// Stands for "no token". As the largest size_t it would win any std::max, so it is tested for
// before two ranges are joined.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A difference: the written tokens [ia, ib] (none when ia is kNone) and the
// canonical tokens [ja, jb] it concerns, and its rule.
struct Difference {
    // Both ranges include their last token. Only the written side may end up empty; the canonical
    // side is filled in before a difference is stored.
    std::size_t ia, ib, ja, jb;
    std::string_view rule;
};

enum class Step : uint8_t { Match, Drop, Add };

// A Drop has no canonical index and an Add no written one: that side holds kNone.
struct Move {
    Step step;
    std::size_t i, j;
};

char lowerByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    // 0xD7 is the multiplication sign, which sits among the capitals and has no lower case.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    if (u == 0x8A || u == 0x8C || u == 0x8E)
        return static_cast<char>(u + 0x10);
    // Ÿ is the one capital whose lower case lies at neither of the two distances above.
    return u == 0x9F ? '\xFF' : c;
}

std::string_view agreementRule(Word w) {
    switch (w) {
    case Word::Vingt:
        return "accord de vingt"sv;
    case Word::Cent:
        return "accord de cent"sv;
    case Word::Mille:
        return "accord de mille"sv;
    case Word::Million:
        return "accord de million"sv;
    case Word::Milliard:
        return "accord de milliard"sv;
    case Word::Trillion:
        return "accord de trillion"sv;
    case Word::Name:
        return "accord de la monnaie"sv;
    default:
        return "pluriel"sv;
    }
}

std::string_view droppedRule(Word w) {
    switch (w) {
    case Word::Et:
        return "et en trop"sv;
    case Word::Un:
        return "un en trop"sv;
    case Word::De:
        return "de en trop"sv;
    case Word::Moins:
        return "moins en trop"sv;
    default:
        return "mot en trop"sv;
    }
}

std::string_view addedRule(Word w) {
    switch (w) {
    case Word::Et:
        return "et manquant"sv;
    case Word::De:
        return "de manquant"sv;
    case Word::Name:
    case Word::Cent:
        return "nom manquant"sv;
    default:
        return "mot manquant"sv;
    }
}

// The words that change between regional forms. The teens are among them because «septante-cinq»
// answers to «soixante-quinze», where the unit changes as well as the ten.
bool isRegional(Word w) {
    return isBetween(w, Word::Septante, Word::Nonante) || w == Word::Soixante ||
           w == Word::Quatre || w == Word::Vingt || isBetween(w, Word::Dix, Word::Seize);
}

std::string_view text(const Words& w, std::size_t i) {
    const Token& t = w.tokens[i];
    return w.text.substr(t.begin, t.end - t.begin);
}

// The differences of form between two tokens of the same word.
void compareForms(const Words& written, std::size_t i, const Words& canonical, std::size_t j,
                  std::vector<Difference>& out) {
    const Token& a = written.tokens[i];
    const Token& b = canonical.tokens[j];
    const auto add = [&](std::string_view rule) { out.push_back({i, i, j, j, rule}); };
    if (a.elided != b.elided)
        add("élision"_w1252);
    if (a.plural != b.plural) {
        // «cent» agrees with what stands around it: shown with its count.
        const bool counted = a.word == Word::Cent && j > 0 &&
                             isBetween(canonical.tokens[j - 1].word, Word::Deux, Word::Neuf);
        out.push_back({i, i, counted ? j - 1 : j, j, agreementRule(a.word)});
    }
    if (a.feminine != b.feminine)
        add("féminin"_w1252);
    // A different form already changes the letters, so comparing them too would report the same
    // difference under a second rule.
    if (a.elided != b.elided || a.plural != b.plural || a.feminine != b.feminine)
        return;
    const std::string_view x = text(written, i);
    const std::string_view y = text(canonical, j);
    if (x == y)
        return;
    // Returning here also protects the loop below, which indexes y by the length of x.
    if (x.size() != y.size()) { // the two forms of a currency's name
        add(agreementRule(a.word));
        return;
    }
    bool accent = false, letterCase = false;
    // The typographic apostrophe is as right as the straight one.
    const auto apostrophe = [](char c) { return c == '\x92' ? '\'' : c; };
    for (std::size_t k = 0; k < x.size(); ++k) {
        // Both sides are lowered first, so that only a change of letter counts: «e» for «é» is an
        // accent, «É» for «é» is case alone, and «E» for «é» is reported as an accent only.
        accent = accent || lowerByte(apostrophe(x[k])) != lowerByte(y[k]);
        letterCase = letterCase || (x[k] != y[k] && lowerByte(x[k]) == lowerByte(y[k]));
    }
    if (accent)
        add("accent"sv);
    if (letterCase)
        add("casse"sv);
}

// The longest common run of words, as a list of moves.
void align(const Words& written, const Words& canonical, std::vector<uint16_t>& table,
           std::vector<Move>& moves) {
    const std::size_t n = written.tokens.size();
    const std::size_t m = canonical.tokens.size();
    const auto same = [&](std::size_t i, std::size_t j) {
        return written.tokens[i].key == canonical.tokens[j].key;
    };
    // The same words in the same order need no table, which spares the quadratic work below.
    bool identical = n == m;
    for (std::size_t k = 0; identical && k < n; ++k)
        identical = same(k, k);
    if (identical) {
        for (std::size_t k = 0; k < n; ++k)
            moves.push_back({Step::Match, k, k});
        return;
    }
    // table[i][j]: the longest common run of written[i..] and canonical[j..].
    const std::size_t w = m + 1;
    // The extra row and column stay at zero as the base of the recurrence, filled from the end
    // backwards. A run is no longer than the shorter text, at most 1000 words under the caller's
    // limit, so uint16_t is enough.
    table.assign((n + 1) * w, 0);
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            table[i * w + j] = same(i, j) ? static_cast<uint16_t>(table[(i + 1) * w + j + 1] + 1)
                                          : std::max(table[(i + 1) * w + j], table[i * w + j + 1]);
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        // Walks forward along a longest run, dropping before adding on a tie. For «un mille»
        // against «mille», dropping «un» keeps a run of 1 and adding «mille» leaves 0, so «un» is
        // dropped and «mille» matched.
        if (i < n && j < m && same(i, j))
            moves.push_back({Step::Match, i++, j++});
        else if (j == m || (i < n && table[(i + 1) * w + j] >= table[i * w + j + 1]))
            moves.push_back({Step::Drop, i++, kNone});
        else
            moves.push_back({Step::Add, kNone, j++});
    }
}

} // namespace

// Appends to out, and adds nothing when the texts agree. traditional must match the canonical
// tokens index for index, as its separators are read at their positions; table is working space
// whose contents are overwritten.
void listCorrections(const Words& written, const Words& canonical,
                     const std::vector<Token>& traditional, std::vector<uint16_t>& table,
                     std::vector<Correction>& out) {
    const std::size_t n = written.tokens.size();
    const std::size_t m = canonical.tokens.size();
    // Past this size the table would cost too much, and without canonical tokens there is nothing
    // to anchor a difference to: the whole text becomes one correction.
    if (n * m > 1'000'000 || m == 0) {
        out.push_back({std::string(written.text), std::string(canonical.text), "forme"});
        return;
    }
    std::vector<Move> moves;
    align(written, canonical, table, moves);

    std::vector<std::size_t> matchOf(m, kNone); // canonical token -> written token
    std::vector<Difference> differences;
    std::size_t previousMatch = kNone; // index in moves
    for (std::size_t k = 0; k < moves.size();) {
        const Move& move = moves[k];
        if (move.step == Step::Match) {
            matchOf[move.j] = move.i;
            compareForms(written, move.i, canonical, move.j, differences);
            const Token& a = written.tokens[move.i];
            const Token& b = canonical.tokens[move.j];
            // Separators are compared only when the previous move was a match too, so that i - 1
            // and j - 1 are a pair. The test k > 0 matters: at k = 0, k - 1 wraps to kNone, which
            // equals the initial previousMatch.
            if (previousMatch == k - 1 && k > 0 && a.before != Separator::None &&
                b.before != Separator::None && a.before != b.before)
                differences.push_back({move.i - 1, move.i, move.j - 1, move.j, "trait d'union"sv});
            previousMatch = k;
            ++k;
            continue;
        }
        // A run of dropped and added words between two matches.
        std::size_t ia = kNone, ib = kNone, ja = kNone, jb = kNone;
        std::string_view rule;
        bool dropped = false, added = false, regional = false;
        Word word = Word::Name;
        for (; k < moves.size() && moves[k].step != Step::Match; ++k) {
            if (moves[k].step == Step::Drop) {
                ia = ia == kNone ? moves[k].i : ia;
                ib = moves[k].i;
                // Ends up as the last word of the run, which picks the rule when words were only
                // dropped or only added.
                word = written.tokens[moves[k].i].word;
                dropped = true;
            } else {
                ja = ja == kNone ? moves[k].j : ja;
                jb = moves[k].j;
                word = canonical.tokens[moves[k].j].word;
                added = true;
            }
            // One regional word is enough to mark the whole run.
            regional = regional || isRegional(word);
        }
        if (dropped && added)
            rule = regional ? std::string_view("mot régional"_w1252) : "forme"sv;
        else
            rule = dropped ? droppedRule(word) : addedRule(word);
        // Shown with the words around them.
        const std::size_t nextCanonical = k < moves.size() ? moves[k].j : kNone;
        // A run that only drops words has no canonical range of its own and borrows its
        // neighbours': in «cent et un» against «cent un», dropping «et» gives the range from
        // «cent» to «un». One neighbour is always there, since with no match at all the canonical
        // words would be in the run as additions.
        const std::size_t previousCanonical =
            previousMatch != kNone ? moves[previousMatch].j : kNone;
        if (ja == kNone) {
            ja = previousCanonical != kNone ? previousCanonical : nextCanonical;
            jb = nextCanonical != kNone ? nextCanonical : previousCanonical;
        } else {
            if (previousCanonical != kNone)
                ja = previousCanonical;
            if (nextCanonical != kNone)
                jb = nextCanonical;
        }
        differences.push_back({ia, ib, ja, jb, rule});
    }
    if (differences.empty())
        return;

    // Whole compounds, by the traditional spelling's hyphens.
    std::vector<std::size_t> compound(m, 0);
    // Gives each word the number of its compound, which a hyphen carries on: «quatre-vingt mille»
    // gives 0, 0, 1.
    for (std::size_t j = 1; j < m; ++j)
        compound[j] = compound[j - 1] + (traditional[j].before == Separator::Hyphen ? 0 : 1);
    for (Difference& d : differences) {
        while (d.ja > 0 && compound[d.ja - 1] == compound[d.ja])
            --d.ja;
        while (d.jb + 1 < m && compound[d.jb + 1] == compound[d.jb])
            ++d.jb;
        // The written range grows to take in the partners of the widened canonical words, so both
        // sides show the same passage. Matches keep their order, so dropped words between them are
        // covered too.
        for (std::size_t j = d.ja; j <= d.jb; ++j)
            if (matchOf[j] != kNone) {
                d.ia = d.ia == kNone ? matchOf[j] : std::min(d.ia, matchOf[j]);
                d.ib = d.ib == kNone ? matchOf[j] : std::max(d.ib, matchOf[j]);
            }
    }
    // In the order of the canonical words, found ones first on a tie: a few
    // elements, by insertion.
    for (std::size_t k = 1; k < differences.size(); ++k)
        for (std::size_t m = k; m > 0 && differences[m].ja < differences[m - 1].ja; --m)
            std::swap(differences[m], differences[m - 1]);

    // Cuts from the start of the first token to the end of the last, which keeps the separators
    // between them. The written side stays empty when no written word belongs to the difference.
    const auto flush = [&](const Difference& d, const std::string& rules) {
        Correction c;
        if (d.ia != kNone) {
            const Token& first = written.tokens[d.ia];
            const Token& last = written.tokens[d.ib];
            c.written = written.text.substr(first.begin, last.end - first.begin);
        }
        const Token& first = canonical.tokens[d.ja];
        const Token& last = canonical.tokens[d.jb];
        c.right = canonical.text.substr(first.begin, last.end - first.begin);
        c.rule = rules;
        out.push_back(std::move(c));
    };
    Difference current = differences.front();
    std::string rules(current.rule);
    for (std::size_t k = 1; k < differences.size(); ++k) {
        const Difference& d = differences[k];
        // Sharing a single word on either side is enough to merge; otherwise two corrections would
        // replace the same word.
        const bool overlaps =
            d.ja <= current.jb || (d.ia != kNone && current.ib != kNone && d.ia <= current.ib);
        if (!overlaps) {
            flush(current, rules);
            current = d;
            rules = d.rule;
            continue;
        }
        // ja needs no update: the differences are sorted by it, so current already has the
        // smallest.
        current.jb = std::max(current.jb, d.jb);
        if (d.ia != kNone) {
            current.ia = current.ia == kNone ? d.ia : std::min(current.ia, d.ia);
            current.ib = current.ib == kNone ? d.ib : std::max(current.ib, d.ib);
        }
        // The commas around both strings make the search match a whole rule, not part of a longer
        // one.
        if ((", " + rules + ", ").find(", " + std::string(d.rule) + ", ") == std::string::npos)
            rules += ", " + std::string(d.rule);
    }
    // The loop writes a correction only when the next one stands apart, so the last is still
    // pending here.
    flush(current, rules);
}

} // namespace lettrane::detail
