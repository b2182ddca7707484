#include "Verificateur.h"

#include "Composition.h"
#include "Devises.h"
#include "LectureTexte.h"
#include "Mots.h"
#include "MotsDeNombres.h"
#include "Saisie.h"
#include "Windows1252.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <unordered_map>

namespace lettrane {

namespace {

using namespace std::string_view_literals;

// A unit (a number, a pair) is looked at whole once it starts this far from
// the end of what has come: nothing longer is ever read as one.
constexpr std::size_t kMargin = 4096;
constexpr std::size_t kMaxSpan = 1024;
// What stays before the place where the scan goes on: the sign, the currency
// or the full stop before a number, and words with a typo before a pair.
constexpr std::size_t kLookback = 256;
constexpr uint64_t kMaxWhole = std::numeric_limits<int64_t>::max();

enum class WordClass : uint8_t {
    None,
    Number,  // starts or goes on with a number
    Ordinal, // ends one: «vingtième»
    Premier, // «premier», «première»: a number alone, else the end of a phrase
    Et,
    Virgule,
    De,
    Moins,
    Currency, // a word of a currency's name
    Scale,    // «mille», «million», «milliard»: also after digits
};

bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of the letter at `i`, or 0: ASCII letters, the two-byte letters
// of Latin scripts and the combining marks, and the letters of other
// scripts; not the spaces, quotes and dashes of U+2000 and on, nor U+0080 to
// U+00BF.
std::size_t letterAt(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80)
        return isAsciiLetter(c) ? 1 : 0;
    if (c < 0xC3)
        return 0; // U+0080 to U+00BF, and continuation bytes
    if (c < 0xE0)
        return 2;
    if (c == 0xE2)
        return 0;
    return c < 0xF0 ? 3 : 4;
}

// The folded form of a Latin-1 letter of Windows-1252 or U+00C0 to U+00FF,
// as the reader folds the words it looks up.
char foldLatin1(unsigned char u) {
    return detail::foldByte(static_cast<char>(u));
}

// The word [b, e) of UTF-8 text in lower case without accents, into `out`;
// false when it has a letter no number word has.
bool foldWord(std::string_view s, std::size_t b, std::size_t e, std::string& out) {
    out.clear();
    if (e - b > 24)
        return false;
    for (std::size_t i = b; i < e; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += foldLatin1(c);
        } else if (c == 0xC3 && i + 1 < e) {
            out += foldLatin1(static_cast<unsigned char>(s[++i]) + 0x40);
        } else if ((c == 0xCC || c == 0xCD) && i + 1 < e) {
            ++i; // a combining accent
        } else {
            return false;
        }
    }
    return true;
}

std::string foldName(std::string_view windows1252) {
    std::string out;
    for (char c : windows1252)
        out += foldLatin1(static_cast<unsigned char>(c));
    return out;
}

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Dictionary {
    std::unordered_map<std::string, WordClass, Hash, std::equal_to<>> words;
    // The units' names, folded, longest first.
    std::vector<std::pair<std::string, const TDevise*>> units;

    WordClass find(std::string_view folded) const {
        const auto it = words.find(folded);
        return it == words.end() ? WordClass::None : it->second;
    }
};

Dictionary makeDictionary() {
    Dictionary d;
    // Currency words first: the number words then take «cent» back.
    for (const TDevise& c : kDevises)
        for (std::string_view name : {c.monnaie.uniteSingulier, c.monnaie.unitePluriel,
                                      c.monnaie.centimeSingulier, c.monnaie.centimePluriel}) {
            std::string folded = foldName(name);
            for (std::size_t b = 0; b < folded.size();) {
                const std::size_t e = std::min(folded.find(' ', b), folded.size());
                if (e > b)
                    d.words[folded.substr(b, e - b)] = WordClass::Currency;
                b = e + 1;
            }
            if (!folded.empty() &&
                (name == c.monnaie.uniteSingulier || name == c.monnaie.unitePluriel))
                d.units.emplace_back(std::move(folded), &c);
        }
    std::stable_sort(d.units.begin(), d.units.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (std::string_view w : kCardinalWords) {
        const bool scale = w == "mille" || w == "million" || w == "milliard";
        d.words[std::string(w)] = scale ? WordClass::Scale : WordClass::Number;
        if (takesPlural(w))
            d.words[std::string(w) + "s"] = scale ? WordClass::Scale : WordClass::Number;
        if (w != "zero") {
            const std::string stem(ordinalStem(w));
            d.words[stem + "ieme"] = WordClass::Ordinal;
            d.words[stem + "iemes"] = WordClass::Ordinal;
        }
    }
    d.words["une"] = WordClass::Number;
    d.words["et"] = WordClass::Et;
    d.words["virgule"] = WordClass::Virgule;
    d.words["de"] = WordClass::De;
    d.words["moins"] = WordClass::Moins;
    for (std::string_view w : {"premier", "premiers", "premiere", "premieres"})
        d.words[std::string(w)] = WordClass::Premier;
    return d;
}

const Dictionary& dictionary() {
    static const Dictionary d = makeDictionary();
    return d;
}

// A number in digits, as written and as read.
struct DigitsNumber {
    std::size_t begin = 0, end = 0; // with its sign, currency and ending
    bool negative = false;
    uint64_t whole = 0;
    std::string fraction; // as written
    // «1.500»: a point before three digits groups them or starts the
    // decimals; the words settle it.
    bool pointGroups = false;
    uint64_t wholeIfDecimal = 0;
    std::string fractionIfDecimal;
    const TDevise* currency = nullptr;
    bool ordinal = false, feminine = false, plural = false;
    bool percent = false;
    bool fits = true;
};

// A value, reduced so that digits and words compare.
struct Quantity {
    bool negative = false;
    uint64_t whole = 0;
    std::string fraction; // without trailing zeros
    const TDevise* currency = nullptr;
    bool comparable = true; // false for words that no digits are read as

    bool sameNumber(const Quantity& o) const {
        return negative == o.negative && whole == o.whole && fraction == o.fraction;
    }
};

std::string withoutTrailingZeros(std::string s) {
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    return s;
}

Quantity quantityOf(const Reading& r) {
    Quantity q;
    q.negative = r.negative;
    switch (r.kind) {
    case ReadingKind::Cardinal:
    case ReadingKind::Ordinal:
    case ReadingKind::Year:
        q.whole = r.magnitude;
        break;
    // Digits are not read as dates or fractions: words of these kinds
    // have no digits to agree with.
    case ReadingKind::Date:
    case ReadingKind::Fraction:
        q.comparable = false;
        break;
    case ReadingKind::Decimal:
    case ReadingKind::Percentage:
        q.whole = r.magnitude;
        q.fraction = withoutTrailingZeros(r.fraction);
        break;
    case ReadingKind::Amount: {
        q.whole = r.magnitude / 10'000;
        std::string f = std::to_string(r.magnitude % 10'000);
        f.insert(0, 4 - f.size(), '0');
        q.fraction = withoutTrailingZeros(f);
        q.currency = r.currency;
        break;
    }
    }
    return q;
}

void appendUnsigned(std::string& out, uint64_t v) {
    out += std::to_string(v);
}

// The digits' value as the reader writes values: «1971,80 EUR», «3e», «-5».
std::string canonicalDigits(const DigitsNumber& d, const TDevise* currency) {
    std::string out;
    if (d.negative && (d.whole != 0 || d.fraction.find_first_not_of('0') != std::string::npos))
        out += '-';
    appendUnsigned(out, d.whole);
    if (d.ordinal) {
        out += d.whole != 1 ? "e" : d.feminine ? "re" : "er";
        if (d.plural)
            out += 's';
        return out;
    }
    const int places = currency != nullptr ? currency->monnaie.chiffres : 0;
    std::string fraction = d.fraction;
    if (currency != nullptr && fraction.size() <= static_cast<std::size_t>(places))
        fraction.append(static_cast<std::size_t>(places) - fraction.size(), '0');
    if (!fraction.empty())
        out += ',' + fraction;
    if (d.percent)
        out += " %";
    else if (currency != nullptr)
        out += ' ' + std::string(currency->code);
    return out;
}

// The findings' texts come from the reader in Windows-1252.
std::string utf8Of(std::string_view windows1252) {
    return windows1252::toUtf8(windows1252);
}

bool isUpper1252(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}
bool isLower1252(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7);
}
char toLower1252(char c) {
    const auto u = static_cast<unsigned char>(c);
    return isUpper1252(u) ? static_cast<char>(u + 0x20) : c;
}
char toUpper1252(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u != 0xDF && u != 0xFF && isLower1252(u) ? static_cast<char>(u - 0x20) : c;
}

} // namespace

struct DocumentChecker::State {
    FindingSink findings;
    CopySink copy;
    Options options;

    std::string buf;
    uint64_t base = 0; // the offset of buf[0] in the text
    std::size_t pos = 0;
    bool started = false;

    // Lazy lines: counted up to `counted`.
    uint64_t counted = 0, line = 1, lineStart = 0;
    uint64_t charsBeforeBase = 0; // of the current line, in text already dropped

    // The corrected copy: written up to `written`, replacements pending.
    uint64_t written = 0;
    struct Replacement {
        uint64_t offset, length;
        std::string text;
    };
    std::deque<Replacement> replacements;
    uint64_t replacedTo = 0;

    TextReader reader;
    const TDevise* lastCurrency = nullptr;
    std::string folded, words1252, composed, wordsBuffer, typoFree;
    std::vector<Correction> corrections;
    std::optional<TOrthographe> documentSpelling;

    std::string_view text() const { return buf; }

    // --- Places ---

    void countTo(uint64_t at) {
        if (at <= counted)
            return;
        const char* p = buf.data() + (counted - base);
        const char* const end = buf.data() + (at - base);
        while (const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
            p = static_cast<const char*>(nl) + 1;
            ++line;
            lineStart = base + static_cast<uint64_t>(p - buf.data());
            charsBeforeBase = 0;
        }
        counted = at;
    }

    static uint64_t charsIn(std::string_view s) {
        uint64_t n = 0;
        for (char c : s)
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n;
    }

    void place(Finding& f) {
        countTo(f.offset);
        const uint64_t from = std::max(lineStart, base);
        f.line = line;
        f.column = charsBeforeBase +
                   charsIn(std::string_view(buf).substr(from - base, f.offset - from)) + 1;
    }

    // Drops the text before `at` (an offset in the text), counting its lines
    // and writing the copy.
    void dropTo(uint64_t at) {
        if (at <= base)
            return;
        countTo(at);
        if (lineStart < at)
            charsBeforeBase += charsIn(std::string_view(buf).substr(
                std::max(lineStart, base) - base, at - std::max(lineStart, base)));
        writeTo(at);
        buf.erase(0, at - base);
        pos -= at - base;
        base = at;
    }

    void writeTo(uint64_t at) {
        if (!copy)
            return;
        while (written < at) {
            if (!replacements.empty() && replacements.front().offset <= written) {
                const Replacement& r = replacements.front();
                copy(r.text);
                written = r.offset + r.length;
                replacements.pop_front();
                continue;
            }
            uint64_t stop = at;
            if (!replacements.empty())
                stop = std::min(stop, replacements.front().offset);
            copy(std::string_view(buf).substr(written - base, stop - written));
            written = stop;
        }
    }

    void report(Finding& f) {
        place(f);
        findings(f);
    }

    // --- Reading the text ---

    bool at(std::size_t i, std::string_view what) const {
        return buf.compare(i, what.size(), what) == 0;
    }

    // The length of a space between groups of digits or between words at
    // `i`, or 0: a space, a tab, U+00A0, U+202F, U+2009.
    std::size_t spaceAt(std::size_t i) const {
        if (i >= buf.size())
            return 0;
        const char c = buf[i];
        if (c == ' ' || c == '\t')
            return 1;
        if (at(i, "\xC2\xA0"))
            return 2;
        if (at(i, "\xE2\x80\xAF") || at(i, "\xE2\x80\x89"))
            return 3;
        return 0;
    }

    std::size_t skipSpaces(std::size_t i) const {
        while (std::size_t n = spaceAt(i))
            i += n;
        return i;
    }

    // The spaces before `i`: a space, a tab, U+00A0.
    std::size_t skipSpacesBack(std::size_t i) const {
        for (;;) {
            if (i >= 1 && (buf[i - 1] == ' ' || buf[i - 1] == '\t'))
                i -= 1;
            else if (i >= 2 && at(i - 2, "\xC2\xA0"))
                i -= 2;
            else
                return i;
        }
    }

    // Between two words of one number: spaces, a hyphen, one line break in
    // wrapped text. The end of the separator, or npos.
    std::size_t separatorEnd(std::size_t i) const {
        const std::size_t start = i;
        bool lineBreak = false, hyphen = false;
        for (;;) {
            if (std::size_t n = spaceAt(i)) {
                i += n;
            } else if (i < buf.size() && buf[i] == '-' && !hyphen) {
                hyphen = true;
                ++i;
            } else if (i < buf.size() && (buf[i] == '\n' || buf[i] == '\r') &&
                       options.wrappedLines && !lineBreak) {
                if (buf[i] == '\r' && i + 1 < buf.size() && buf[i + 1] == '\n')
                    ++i;
                lineBreak = true;
                ++i;
            } else {
                break;
            }
        }
        return i > start ? i : std::string::npos;
    }

    std::size_t wordEnd(std::size_t i) const {
        while (i < buf.size()) {
            const std::size_t n = letterAt(buf, i);
            if (n == 0)
                break;
            i += n;
        }
        return std::min(i, buf.size());
    }

    // The apostrophe after «d», ' or ’: its length, or 0.
    std::size_t apostropheAt(std::size_t i) const {
        if (i < buf.size() && buf[i] == '\'')
            return 1;
        return at(i, "\xE2\x80\x99") ? 3 : 0;
    }

    struct Word {
        std::size_t begin = 0, end = 0; // with the apostrophe of «d'»
        WordClass cls = WordClass::None;
        bool elided = false;
    };

    Word wordAt(std::size_t i) {
        Word w{i, wordEnd(i), WordClass::None, false};
        if (w.end == w.begin || !foldWord(buf, w.begin, w.end, folded))
            return w;
        if (folded == "d") {
            if (const std::size_t a = apostropheAt(w.end)) {
                w.end += a;
                w.cls = WordClass::De;
                w.elided = true;
            }
            return w;
        }
        w.cls = dictionary().find(folded);
        return w;
    }

    // Whether a sign may stand at `i`: after a space or an opening mark.
    bool signMayStand(std::size_t i) const {
        if (i == 0)
            return true;
        const char c = buf[i - 1];
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '(' || c == '\xA0' ||
               c == '\xAB' || c == '\xAF' || c == '\x89';
    }

    // The currency named at `i`: a symbol, an ISO code or a unit's name
    // («euros», «dollars canadiens», «d'euros» after a scale word).
    const TDevise* currencyAt(std::size_t i, std::size_t& end) {
        if (at(i, "\xE2\x82\xAC")) {
            end = i + 3;
            return findCurrency("EUR");
        }
        if (at(i, "$")) {
            // «$ CA», «$ US».
            const std::size_t j = skipSpaces(i + 1);
            const bool country = wordEnd(j) == j + 2;
            end = country && (at(j, "CA") || at(j, "US")) ? j + 2 : i + 1;
            return findCurrency(end == j + 2 && at(j, "CA") ? "CAD" : "USD");
        }
        // «F CFA», «FCFA», «F CFP».
        for (const auto& [written, code] : {std::pair{"F CFA"sv, "XOF"sv},
                                            {"FCFA"sv, "XOF"sv},
                                            {"F CFP"sv, "XPF"sv},
                                            {"F\xC2\xA0"
                                             "CFA"sv,
                                             "XOF"sv},
                                            {"F\xC2\xA0"
                                             "CFP"sv,
                                             "XPF"sv}})
            if (at(i, written) && wordEnd(i + written.size() - 1) == i + written.size()) {
                end = i + written.size();
                return findCurrency(code);
            }
        if (at(i, "\xC2\xA3")) {
            end = i + 2;
            return findCurrency("GBP");
        }
        const std::size_t e = wordEnd(i);
        if (e == i)
            return nullptr;
        if (e - i == 3) {
            const std::string_view code = std::string_view(buf).substr(i, 3);
            if (std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                if (const TDevise* d = findCurrency(code)) {
                    end = e;
                    return d;
                }
        }
        // The unit's name, in one word or several.
        std::string name;
        std::size_t j = i;
        std::vector<std::size_t> ends;
        for (int k = 0; k < 3; ++k) {
            const std::size_t we = wordEnd(j);
            if (we == j || !foldWord(buf, j, we, folded))
                break;
            if (!name.empty())
                name += ' ';
            name += folded;
            ends.push_back(we);
            const std::size_t next = skipSpaces(we);
            if (next == we)
                break;
            j = next;
        }
        for (const auto& [unit, devise] : dictionary().units) {
            if (name.size() < unit.size() || name.compare(0, unit.size(), unit) != 0 ||
                (name.size() > unit.size() && name[unit.size()] != ' '))
                continue;
            const std::size_t words =
                1 + static_cast<std::size_t>(std::count(unit.begin(), unit.end(), ' '));
            end = ends[words - 1];
            return devise;
        }
        return nullptr;
    }

    // A currency right before `j`, with or without a space: «EUR 1 971,80»,
    // «€ 20», «$20».
    const TDevise* currencyBefore(std::size_t j) const {
        if (j >= 1 && buf[j - 1] == ' ')
            j -= 1;
        else if (j >= 2 && at(j - 2, "\xC2\xA0"))
            j -= 2;
        else if (j >= 3 && (at(j - 3, "\xE2\x80\xAF") || at(j - 3, "\xE2\x80\x89")))
            j -= 3;
        if (j >= 3 && at(j - 3, "\xE2\x82\xAC"))
            return findCurrency("EUR");
        if (j >= 1 && buf[j - 1] == '$')
            return findCurrency("USD");
        if (j >= 2 && at(j - 2, "\xC2\xA3"))
            return findCurrency("GBP");
        if (j >= 3 && (j == 3 || letterAt(buf, j - 4) == 0)) {
            const std::string_view code = std::string_view(buf).substr(j - 3, 3);
            if (std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                return findCurrency(code);
        }
        return nullptr;
    }

    // --- Digits ---

    static bool push(uint64_t& v, char c, bool& fits) {
        const auto d = static_cast<uint64_t>(c - '0');
        if (v > (kMaxWhole - d) / 10) {
            fits = false;
            return false;
        }
        v = v * 10 + d;
        return true;
    }

    bool threeDigitsAt(std::size_t i) const {
        return i + 3 <= buf.size() && isDigit(static_cast<unsigned char>(buf[i])) &&
               isDigit(static_cast<unsigned char>(buf[i + 1])) &&
               isDigit(static_cast<unsigned char>(buf[i + 2])) &&
               (i + 3 == buf.size() || !isDigit(static_cast<unsigned char>(buf[i + 3])));
    }

    DigitsNumber readDigits(std::size_t i) {
        DigitsNumber d;
        d.begin = i;
        // A sign right before, itself after a space or an opening mark.
        const auto signBefore = [&](std::size_t n) {
            d.negative = true;
            d.begin = i - n;
        };
        if (i >= 1 && buf[i - 1] == '-' && signMayStand(i - 1))
            signBefore(1);
        else if (i >= 3 && at(i - 3, "\xE2\x88\x92") && signMayStand(i - 3))
            signBefore(3);
        d.currency = currencyBefore(d.begin);
        std::size_t run = 0, points = 0;
        bool spaced = false;
        for (;;) {
            if (i < buf.size() && isDigit(static_cast<unsigned char>(buf[i]))) {
                push(d.whole, buf[i], d.fits);
                ++run;
                ++i;
                continue;
            }
            if (run > 3)
                break;
            if (const std::size_t n = spaceAt(i); n != 0 && points == 0 && threeDigitsAt(i + n)) {
                spaced = true;
                run = 0;
                i += n;
                continue;
            }
            if (i < buf.size() && buf[i] == '.' && !spaced && threeDigitsAt(i + 1)) {
                ++points;
                run = 0;
                if (points == 1) {
                    d.wholeIfDecimal = d.whole;
                    d.fractionIfDecimal = buf.substr(i + 1, 3);
                }
                ++i;
                continue;
            }
            break;
        }
        d.pointGroups = points == 1;
        const char separator = points > 0 ? ',' : '\0';
        if (i + 1 < buf.size() && (buf[i] == ',' || (buf[i] == '.' && separator == '\0')) &&
            isDigit(static_cast<unsigned char>(buf[i + 1]))) {
            d.pointGroups = false;
            ++i;
            while (i < buf.size() && isDigit(static_cast<unsigned char>(buf[i])))
                d.fraction += buf[i++];
            if (d.fraction.size() > 18)
                d.fits = false;
        }
        d.end = i;
        // An ordinal's ending.
        {
            const std::size_t e = wordEnd(i);
            if (e > i && d.fraction.empty() && foldWord(buf, i, e, folded)) {
                for (std::string_view ending : {"er"sv, "re"sv, "e"sv, "eme"sv, "ers"sv, "res"sv,
                                                "es"sv, "emes"sv, "ieme"sv, "iemes"sv})
                    if (folded == ending) {
                        d.ordinal = true;
                        d.feminine = ending[0] == 'r';
                        d.plural = ending.back() == 's';
                        d.end = e;
                        return d;
                    }
            }
            if (e > i)
                return d; // «4x4», «10h»: not a number of ours
        }
        const std::size_t j = skipSpaces(i);
        if (j < buf.size() && buf[j] == '%') {
            d.percent = true;
            d.end = j + 1;
            return d;
        }
        // A scale word: «1,5 million».
        if (j > i) {
            const Word w = wordAt(j);
            if (w.cls == WordClass::Scale && foldWord(buf, w.begin, w.end, folded)) {
                const int zeros = folded.starts_with("milliard")  ? 9
                                  : folded.starts_with("million") ? 6
                                                                  : 3;
                if (d.fraction.size() <= static_cast<std::size_t>(zeros)) {
                    uint64_t factor = 1;
                    for (int k = 0; k < zeros; ++k)
                        factor *= 10;
                    std::string f = d.fraction;
                    f.append(static_cast<std::size_t>(zeros) - f.size(), '0');
                    const uint64_t part = std::stoull(f);
                    if (d.whole <= (kMaxWhole - part) / factor) {
                        d.whole = d.whole * factor + part;
                        d.fraction.clear();
                        d.pointGroups = false;
                        d.end = w.end;
                        i = w.end;
                        // «de», «d'» before the currency.
                        std::size_t k = skipSpaces(i);
                        const Word de = wordAt(k);
                        if (de.cls == WordClass::De)
                            i = de.end == de.begin + 2 ? skipSpaces(de.end) : de.end;
                        std::size_t end = 0;
                        if (de.cls == WordClass::De)
                            if (const TDevise* c = currencyAt(i, end)) {
                                d.currency = c;
                                d.end = end;
                            }
                        return d;
                    }
                }
            }
        }
        if (d.currency == nullptr && j - i <= 3) {
            std::size_t end = 0;
            if (const TDevise* c = currencyAt(j, end)) {
                d.currency = c;
                d.end = end;
            }
        }
        return d;
    }

    // --- Words ---

    struct Span {
        std::size_t begin = 0, end = 0;
        std::size_t numbers = 0; // number words in it
        bool hasEt = false;
        // Over a line break: where the words before it end, and their count.
        std::size_t beforeBreak = std::string::npos;
        std::size_t numbersBeforeBreak = 0;
        // Words that are no number word but a typing error for one: read as
        // the number word they stand for.
        struct Typo {
            std::size_t begin, end;
            std::string_view right; // folded
        };
        std::vector<Typo> typos;
    };

    // A number in words from the word `first` on: number words, «et»,
    // «virgule», the currency's words, up to the first other word or mark.
    Span readSpan(const Word& first) {
        Span s{first.begin, first.end, 0, false, std::string::npos, 0, {}};
        Word w = first;
        bool previousWasDe = false;
        for (;;) {
            bool solid = false, stop = false;
            switch (w.cls) {
            case WordClass::Number:
            case WordClass::Scale:
                solid = true;
                ++s.numbers;
                break;
            case WordClass::Ordinal:
                solid = true;
                ++s.numbers;
                stop = true;
                break;
            case WordClass::Premier:
                if (s.numbers > 0)
                    return s; // «les deux premiers»
                solid = true;
                ++s.numbers;
                stop = true;
                break;
            case WordClass::Currency:
                solid = s.numbers > 0;
                if (!solid)
                    return s;
                break;
            case WordClass::Et:
                s.hasEt = true;
                [[fallthrough]];
            case WordClass::Virgule:
            case WordClass::De:
                if (s.numbers == 0)
                    return s;
                break;
            case WordClass::Moins:
                if (s.numbers > 0)
                    return s;
                break;
            case WordClass::None:
                return s;
            }
            if (previousWasDe && w.cls != WordClass::Currency)
                return s;
            previousWasDe = w.cls == WordClass::De;
            if (solid)
                s.end = w.end;
            if (stop || w.end - s.begin > kMaxSpan)
                return s;
            std::size_t next = w.end;
            if (!w.elided) {
                next = separatorEnd(w.end);
                if (next == std::string::npos)
                    return s;
                if (s.beforeBreak == std::string::npos &&
                    std::memchr(buf.data() + w.end, '\n', next - w.end) != nullptr) {
                    s.beforeBreak = s.end;
                    s.numbersBeforeBreak = s.numbers;
                }
            }
            if (next >= buf.size())
                return s;
            w = wordAt(next);
        }
    }

    // What the words of a span read as.
    struct Words {
        enum class Outcome { Read, Refused, Skipped } outcome = Outcome::Skipped;
        Quantity quantity;
        std::string value;
        ReadingKind kind = ReadingKind::Cardinal;
        std::optional<Finding> spelling; // reported once the pair is known
    };

    // The span's words in Windows-1252, in words1252.
    bool prepare(const Span& span) {
        std::string_view utf8 = std::string_view(buf).substr(span.begin, span.end - span.begin);
        if (!span.typos.empty()) {
            typoFree.clear();
            std::size_t from = span.begin;
            for (const Span::Typo& t : span.typos) {
                typoFree.append(buf, from, t.begin - from);
                const std::size_t at = typoFree.size();
                typoFree += t.right;
                if (isAsciiLetter(static_cast<unsigned char>(buf[t.begin])) && buf[t.begin] <= 'Z')
                    typoFree[at] = static_cast<char>(typoFree[at] - 'a' + 'A');
                from = t.end;
            }
            typoFree.append(buf, from, span.end - from);
            utf8 = typoFree;
        }
        if (hasCombiningMarks(utf8)) {
            composed.clear();
            composeAccents(utf8, composed);
            utf8 = composed;
        }
        const std::optional<std::string_view> converted = typedTextFromUtf8(utf8, wordsBuffer);
        if (!converted)
            return false;
        words1252.assign(*converted);
        return true;
    }

    // The corrections of `r` that are about spelling, in `corrections`.
    void keepSpelling(const Reading& r) {
        corrections.clear();
        for (const Correction& c : r.corrections) {
            std::string rule = c.rule;
            for (const std::string_view letterCaseRule : {", casse"sv, "casse, "sv, "casse"sv})
                if (const std::size_t at = rule.find(letterCaseRule); at != std::string::npos) {
                    rule.erase(at, letterCaseRule.size());
                    break;
                }
            if (!rule.empty())
                corrections.push_back({c.written, c.right, rule});
        }
    }

    // Words over a line break are one number only when they read as one,
    // spelled right; a list of numbers a line each is not.
    Span overLines(const Span& span) {
        if (span.beforeBreak == std::string::npos || !prepare(span))
            return span;
        try {
            keepSpelling(reader.read(words1252, TOrthographe::Traditionnelle, true, lastCurrency));
            if (corrections.empty())
                return span;
        } catch (const ReadingError&) {
        }
        Span first = span;
        first.end = span.beforeBreak;
        first.numbers = span.numbersBeforeBreak;
        first.beforeBreak = std::string::npos;
        return first;
    }

    Words checkWords(const Span& span, const TDevise* named) {
        Words out;
        if (!prepare(span))
            return out;
        // Capitals are style, not spelling: a sentence's first word, a
        // deed's amounts all in capitals, a title («Les Quatre Cents Coups»).
        // The correction keeps them.
        enum class Case { AsWritten, Initial, Upper } letterCase = Case::AsWritten;
        std::size_t upper = 0, lower = 0;
        for (char c : words1252) {
            upper += isUpper1252(static_cast<unsigned char>(c));
            lower += isLower1252(static_cast<unsigned char>(c));
        }
        if (lower == 0 && upper > 1)
            letterCase = Case::Upper;
        else if (isUpper1252(static_cast<unsigned char>(words1252[0])))
            letterCase = Case::Initial;
        const Reading* r = nullptr;
        try {
            r = &reader.read(words1252, TOrthographe::Traditionnelle, true, named);
        } catch (const ReadingError& e) {
            out.outcome = Words::Outcome::Refused;
            if (!span.typos.empty()) {
                // Words that only read as a number once the typos are
                // corrected: the typos, with no correction of the whole.
                corrections.clear();
                addTypos(span);
                out.spelling = spellingFinding(span, std::nullopt);
                return out;
            }
            if (span.hasEt && readsInPieces())
                return out;
            Finding f;
            f.sort = FindingSort::Illisible;
            f.offset = base + span.begin;
            f.length = span.end - span.begin;
            f.words = std::string(std::string_view(buf).substr(span.begin, span.end - span.begin));
            f.detail = utf8Of(refusalDetail(e.reason(), e.word(), e.position()));
            report(f);
            return out;
        }
        out.outcome = Words::Outcome::Read;
        out.quantity = quantityOf(*r);
        out.kind = r->kind;
        std::string value;
        appendDigits(value, *r);
        out.value = utf8Of(value);
        if (r->kind == ReadingKind::Amount)
            lastCurrency = r->currency;
        keepSpelling(*r);
        addTypos(span);
        std::string right = r->canonical;
        if (corrections.empty())
            sameSpelling(*r, right);
        if (corrections.empty() || (span.typos.empty() && customary(span)))
            return out;
        if (words1252.find('\x92') != std::string::npos)
            std::replace(right.begin(), right.end(), '\'', '\x92');
        if (letterCase == Case::Upper)
            std::transform(right.begin(), right.end(), right.begin(), toUpper1252);
        else if (letterCase == Case::Initial)
            right[0] = toUpper1252(right[0]);
        out.spelling = spellingFinding(span, utf8Of(right));
        out.spelling->value = out.value;
        return out;
    }

    // An orthographe finding of the span, with `corrections` as its detail.
    Finding spellingFinding(const Span& span, std::optional<std::string> correction) const {
        Finding f;
        f.sort = FindingSort::Orthographe;
        f.offset = base + span.begin;
        f.length = span.end - span.begin;
        f.words = std::string(std::string_view(buf).substr(span.begin, span.end - span.begin));
        f.correction = std::move(correction);
        for (const Correction& c : corrections) {
            if (!f.detail.empty())
                f.detail += "; ";
            f.detail += "\xC2\xAB " + utf8Of(c.written) + " \xC2\xBB \xE2\x86\x92 \xC2\xAB " +
                        utf8Of(c.right) + " \xC2\xBB (" + utf8Of(c.rule) + ")";
        }
        return f;
    }

    // The span's typos first among the corrections.
    void addTypos(const Span& span) {
        std::vector<Correction> typos;
        for (const Span::Typo& t : span.typos) {
            std::string written;
            if (const auto w = typedTextFromUtf8(
                    std::string_view(buf).substr(t.begin, t.end - t.begin), wordsBuffer))
                written.assign(*w);
            typos.push_back({std::move(written), std::string(t.right), "faute de frappe"});
        }
        corrections.insert(corrections.begin(), typos.begin(), typos.end());
    }

    // The words' misspelling, if any, with the digits of their pair.
    void reportSpelling(Words& w, std::optional<std::string> digits = std::nullopt) {
        if (!w.spelling)
            return;
        Finding& f = *w.spelling;
        f.digits = std::move(digits);
        // Words read again with a typo before them may overlap a span
        // already corrected: the copy keeps the first correction.
        if (copy && f.correction && f.offset >= std::max(written, replacedTo)) {
            replacements.push_back({f.offset, f.length, *f.correction});
            replacedTo = f.offset + f.length;
        }
        report(f);
    }

    // The first number whose two spellings differ sets the document's; a
    // later one in the other spelling is a fault, written in the first.
    void sameSpelling(const Reading& r, std::string& right) {
        const std::optional<TOrthographe> spelling = spellingOf(r);
        if (!spelling)
            return;
        if (!documentSpelling) {
            documentSpelling = spelling;
            return;
        }
        if (*spelling == *documentSpelling)
            return;
        right.clear();
        appendWordsIn(right, r, *documentSpelling);
        corrections.push_back({words1252, right,
                               *documentSpelling == TOrthographe::Rectifiee1990
                                   ? "orthographe de 1990 du document"
                                   : "orthographe traditionnelle du document"});
    }

    // Usage that the rules of the words alone would correct: «les Mille et
    // Une Nuits», and «cent» and «vingt» left without their «s» where the
    // number names a rank («page quatre-vingt», «l'an mil neuf cent»).
    bool customary(const Span& span) {
        std::string lowered = words1252;
        std::transform(lowered.begin(), lowered.end(), lowered.begin(), toLower1252);
        if (lowered == "mille et une" || lowered == "mille et un")
            return true;
        std::size_t b = span.begin;
        while (b > 0 && (buf[b - 1] == ' ' || buf[b - 1] == '\t'))
            --b;
        std::size_t a = b;
        while (a > 0) {
            std::size_t start = a - 1;
            while (start > 0 && (static_cast<unsigned char>(buf[start]) & 0xC0) == 0x80)
                --start;
            if (letterAt(buf, start) == 0)
                break;
            a = start;
        }
        std::string before;
        if (a == b || !foldWord(buf, a, b, before))
            return false;
        constexpr std::array<std::string_view, 10> kRanks = {
            "page",   "pages",   "an",       "mil",  "annees",
            "numero", "article", "chapitre", "tome", "ligne"};
        if (std::find(kRanks.begin(), kRanks.end(), before) == kRanks.end())
            return false;
        return std::all_of(corrections.begin(), corrections.end(), [](const Correction& c) {
            return c.rule == "accord de vingt" || c.rule == "accord de cent";
        });
    }

    // «entre cinq et dix»: two numbers joined by «et» are no fault.
    bool readsInPieces() {
        std::size_t b = 0;
        const std::string whole = words1252;
        for (;;) {
            std::size_t e = whole.find(" et ", b);
            if (e == std::string::npos)
                e = whole.size();
            try {
                reader.read(std::string_view(whole).substr(b, e - b), TOrthographe::Traditionnelle,
                            false);
            } catch (const ReadingError&) {
                return false;
            }
            if (e == whole.size())
                return true;
            b = e + 4;
        }
    }

    void disagreement(std::size_t begin, std::size_t end, std::string digits, const Span& span,
                      const Words& w) {
        Finding f;
        f.sort = FindingSort::Desaccord;
        f.offset = base + begin;
        f.length = end - begin;
        f.digits = std::move(digits);
        f.words = std::string(std::string_view(buf).substr(span.begin, span.end - span.begin));
        f.value = w.value;
        report(f);
    }

    // Digits and words of one pair, each side's currency or the unit after:
    // the words' misspelling with the digits' value, then whether they
    // disagree.
    void comparePair(std::size_t begin, std::size_t end, const DigitsNumber& d, const Span& span,
                     Words& w, const TDevise* unitAfter) {
        const TDevise* digitsCurrency = d.currency != nullptr ? d.currency : unitAfter;
        if (digitsCurrency == nullptr && w.quantity.currency != nullptr && !d.percent && !d.ordinal)
            digitsCurrency = w.quantity.currency;
        if (w.outcome != Words::Outcome::Read || !d.fits) {
            reportSpelling(w, d.fits ? std::optional(canonicalDigits(d, digitsCurrency))
                                     : std::nullopt);
            return;
        }
        Quantity digits{d.negative, d.whole, withoutTrailingZeros(d.fraction), digitsCurrency};
        bool same = digits.sameNumber(w.quantity);
        DigitsNumber asRead = d;
        if (!same && d.pointGroups) {
            const Quantity decimal{d.negative, d.wholeIfDecimal,
                                   withoutTrailingZeros(d.fractionIfDecimal), digitsCurrency};
            same = decimal.sameNumber(w.quantity);
            if (same) {
                // «1.5 (un virgule cinq)»: the point was a decimal one.
                asRead.whole = d.wholeIfDecimal;
                asRead.fraction = d.fractionIfDecimal;
            }
        }
        reportSpelling(w, canonicalDigits(asRead, digitsCurrency));
        if (!w.quantity.comparable)
            return;
        if (same && d.currency != nullptr && w.quantity.currency != nullptr &&
            d.currency->monnaie.uniteSingulier != w.quantity.currency->monnaie.uniteSingulier)
            same = false;
        if (!same)
            disagreement(begin, end, canonicalDigits(d, digitsCurrency), span, w);
    }

    // «(1 500 € HT)», «(mille euros toutes taxes comprises)»: the spaces
    // and the words of the taxes before a closing parenthesis.
    std::size_t skipTaxes(std::size_t i) {
        i = skipSpaces(i);
        std::size_t j = i;
        for (int words = 0; words < 3; ++words) {
            const std::size_t e = wordEnd(j);
            if (e == j || !foldWord(buf, j, e, folded))
                break;
            constexpr std::array<std::string_view, 7> kTaxes = {
                "ht", "ttc", "hors", "taxe", "taxes", "toutes", "comprises"};
            if (std::find(kTaxes.begin(), kTaxes.end(), folded) == kTaxes.end())
                break;
            j = skipSpaces(e);
            if (j < buf.size() && buf[j] == ')')
                return j;
        }
        return i;
    }

    // The pair [begin, end) of digits `d` and words `span`, `end` after its
    // closing parenthesis: the words checked with the currency that either
    // side or the unit after the pair names, then compared. Gives `end`.
    std::size_t checkPair(std::size_t begin, std::size_t end, const DigitsNumber& d,
                          const Span& span) {
        const TDevise* unitAfter = nullptr;
        std::size_t unitEnd = 0;
        if (d.currency == nullptr)
            unitAfter = currencyAt(skipSpaces(end), unitEnd);
        const TDevise* named = d.currency != nullptr ? d.currency : unitAfter;
        Words w = checkWords(span, named != nullptr ? named : lastCurrency);
        comparePair(begin, end, d, span, w, unitAfter);
        return end;
    }

    // --- Typing errors in pairs ---

    // Whether a word of class `c` may start a number, and may be in one.
    static bool startsNumber(WordClass c) {
        return c == WordClass::Number || c == WordClass::Scale || c == WordClass::Ordinal ||
               c == WordClass::Premier || c == WordClass::Moins;
    }

    // A word at `i` that is a number word, a word of one, or a typing error
    // for a number word (in `typo`); false for any other word.
    bool numberWordAt(std::size_t i, Word& w, std::string_view& typo) {
        w = wordAt(i);
        typo = {};
        if (w.cls != WordClass::None)
            return true;
        if (w.end == w.begin || !foldWord(buf, w.begin, w.end, folded))
            return false;
        const std::optional<std::string_view> right = nearNumberWord(folded);
        if (!right)
            return false;
        typo = *right;
        return true;
    }

    // The words from `i` on that make a number once their typos are
    // corrected: ends where the next word is no number word. `known`: how
    // many of them are number or currency words as written.
    Span typoSpan(std::size_t i, std::size_t& known) {
        known = 0;
        Span s{i, i, 0, false, std::string::npos, 0, {}};
        Word w;
        std::string_view typo;
        while (i < buf.size() && i - s.begin <= kMaxSpan && numberWordAt(i, w, typo)) {
            const bool number = !typo.empty() || startsNumber(w.cls);
            if (s.numbers == 0 && !number)
                return s;
            if (!typo.empty())
                s.typos.push_back({w.begin, w.end, typo});
            if (number || w.cls == WordClass::Currency) {
                s.end = w.end;
                s.numbers += number;
                known += typo.empty();
            }
            s.hasEt = s.hasEt || w.cls == WordClass::Et;
            i = w.elided ? w.end : separatorEnd(w.end);
            if (i == std::string::npos)
                break;
        }
        return s;
    }

    // Where the number words right before `where` start, typos included: at
    // most a long number's length back, so that no more text than is kept
    // is looked at.
    std::size_t typoSpanStart(std::size_t where) {
        const std::size_t limit = where > kLookback ? where - kLookback : 0;
        std::size_t start = where, i = where;
        for (;;) {
            // The spaces, hyphens and line break before.
            while (i > limit && (buf[i - 1] == ' ' || buf[i - 1] == '\t' || buf[i - 1] == '-' ||
                                 buf[i - 1] == '\n' || buf[i - 1] == '\r'))
                --i;
            if (i >= limit + 2 && at(i - 2, "\xC2\xA0"))
                i -= 2;
            std::size_t b = i;
            if (b > limit && apostropheAt(b - 1) == 1)
                --b;
            else if (b >= limit + 3 && apostropheAt(b - 3) == 3)
                b -= 3;
            while (b > limit) {
                std::size_t lead = b - 1;
                while (lead > limit && (static_cast<unsigned char>(buf[lead]) & 0xC0) == 0x80)
                    --lead;
                if (letterAt(buf, lead) == 0)
                    break;
                b = lead;
            }
            // A word cut by the start of what is kept is not looked at.
            if (b == i || (b == limit && (limit != 0 || base != 0)))
                return start;
            Word w;
            std::string_view typo;
            if (!numberWordAt(b, w, typo) || w.end != i)
                return start;
            if (!typo.empty() || startsNumber(w.cls))
                start = b;
            i = b;
        }
    }

    // Words with a typo, then digits in parentheses: the end of the pair, or
    // npos when there is no such pair at `where`.
    std::size_t typoPairFrom(std::size_t where) {
        std::size_t known = 0;
        Span span = typoSpan(typoSpanStart(where), known);
        // A word before digits in parentheses may be any word of prose
        // («par nuit (80 €)»): a typo alone is not taken for a number.
        if (span.typos.empty() || span.numbers == 0 || known == 0)
            return std::string::npos;
        std::size_t k = skipSpaces(span.end);
        if (k >= buf.size() || buf[k] != '(')
            return std::string::npos;
        k = skipSpaces(k + 1);
        std::size_t digitsAt = k, end = 0;
        if (currencyAt(k, end) != nullptr)
            digitsAt = skipSpaces(end);
        if (digitsAt < buf.size() && buf[digitsAt] == '-')
            ++digitsAt;
        if (digitsAt >= buf.size() || !isDigit(static_cast<unsigned char>(buf[digitsAt])))
            return std::string::npos;
        const DigitsNumber d = readDigits(digitsAt);
        std::size_t m = skipTaxes(d.end);
        if (m >= buf.size() || buf[m] != ')')
            return std::string::npos;
        return checkPair(span.begin, m + 1, d, span);
    }

    // Digits, then words with a typo in parentheses at `j`: the end of the
    // pair, or npos.
    std::size_t typoPairAfter(const DigitsNumber& d, std::size_t j) {
        std::size_t known = 0;
        const Span span = typoSpan(j, known);
        if (span.typos.empty() || span.numbers == 0)
            return std::string::npos;
        std::size_t k = skipTaxes(span.end);
        if (k >= buf.size() || buf[k] != ')')
            return std::string::npos;
        return checkPair(d.begin, k + 1, d, span);
    }

    // Whether an opening parenthesis comes soon after `i`: only then may
    // words with a typo be one side of a pair.
    bool parenthesisSoon(std::size_t i) const {
        const std::size_t n = std::min(kMaxSpan, buf.size() - std::min(i, buf.size()));
        return n != 0 && std::memchr(buf.data() + i, '(', n) != nullptr;
    }

    // Whether the word that ended the span, past its «et» or «de», is a
    // typo of a number word.
    bool typoAfter(const Span& span) {
        std::size_t i = span.end;
        Word w;
        std::string_view typo;
        for (int words = 0; words < 3; ++words) {
            i = separatorEnd(i);
            if (i == std::string::npos || i >= buf.size() || !numberWordAt(i, w, typo))
                return false;
            if (!typo.empty())
                return true;
            if (w.cls != WordClass::Et && w.cls != WordClass::De && w.cls != WordClass::Virgule)
                return false;
            i = w.end;
        }
        return false;
    }

    // Digits at `i`, perhaps with their words in parentheses after them.
    std::size_t onDigits(std::size_t i) {
        const DigitsNumber d = readDigits(i);
        std::size_t j = skipSpaces(d.end);
        if (j >= buf.size() || buf[j] != '(') {
            // Words with a typo before the digits in parentheses: «(20 €)»,
            // «(€ 20)», «(EUR 20)».
            std::size_t b = skipSpacesBack(d.begin);
            if (d.currency != nullptr && b > 0 && buf[b - 1] != '(') {
                for (int n = 0; n < 3 && b > 0 && buf[b - 1] != '(' && buf[b - 1] != ' '; ++n)
                    --b;
                b = skipSpacesBack(b);
            }
            if (b > 0 && buf[b - 1] == '(')
                if (const std::size_t end = typoPairFrom(b - 1); end != std::string::npos)
                    return end;
            return d.end;
        }
        j = skipSpaces(j + 1);
        const auto typoPair = [&] {
            const std::size_t end = typoPairAfter(d, j);
            return end != std::string::npos ? end : d.end;
        };
        const Word first = wordAt(j);
        if (first.cls == WordClass::None || first.cls == WordClass::Et ||
            first.cls == WordClass::De || first.cls == WordClass::Virgule)
            return typoPair();
        const Span span = overLines(readSpan(first));
        if (span.numbers == 0)
            return typoPair();
        std::size_t k = skipTaxes(span.end);
        if (k >= buf.size() || buf[k] != ')')
            return typoPair();
        return checkPair(d.begin, k + 1, d, span);
    }

    // Words at `first`, perhaps with their digits in parentheses after them.
    std::size_t onWords(const Word& first) {
        const Span span = overLines(readSpan(first));
        if (span.numbers == 0)
            return first.end;
        std::size_t j = skipSpaces(span.end);
        // A typo before the words, or one that ends them before a pair.
        if ((j < buf.size() && buf[j] == '(') || (parenthesisSoon(span.end) && typoAfter(span)))
            if (const std::size_t end = typoPairFrom(first.begin); end != std::string::npos)
                return end;
        if (j < buf.size() && buf[j] == '(') {
            std::size_t k = skipSpaces(j + 1);
            // «(EUR 1 500)», «(€ 20)», «(-5)».
            std::size_t digitsAt = k;
            std::size_t end = 0;
            if (currencyAt(k, end) != nullptr)
                digitsAt = skipSpaces(end);
            if (digitsAt < buf.size() && (buf[digitsAt] == '-' || at(digitsAt, "\xE2\x88\x92")))
                digitsAt += buf[digitsAt] == '-' ? 1 : 3;
            if (digitsAt < buf.size() && isDigit(static_cast<unsigned char>(buf[digitsAt]))) {
                const DigitsNumber d = readDigits(digitsAt);
                std::size_t m = skipTaxes(d.end);
                if (m < buf.size() && buf[m] == ')')
                    return checkPair(span.begin, m + 1, d, span);
            }
        }
        // A number word alone reads as itself: only a phrase can be wrong.
        if (span.numbers > 1) {
            Words w = checkWords(span, lastCurrency);
            reportSpelling(w);
        }
        return span.end;
    }

    bool afterPour(std::size_t i) {
        std::size_t b = i;
        while (b > 0 && (buf[b - 1] == ' ' || buf[b - 1] == '\t'))
            --b;
        return b >= 4 &&
               (buf.compare(b - 4, 4, "pour") == 0 || buf.compare(b - 4, 4, "Pour") == 0) &&
               (b == 4 || letterAt(buf, b - 5) == 0);
    }

    // Checks from `pos` up to `limit`, each unit that starts before it whole.
    void scan(std::size_t limit) {
        std::size_t i = pos;
        const std::string_view s = buf;
        while (i < limit) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (isDigit(c)) {
                if (i > 0 &&
                    (isAsciiLetter(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '.' ||
                     s[i - 1] == ',' || isDigit(static_cast<unsigned char>(s[i - 1])))) {
                    ++i;
                    continue;
                }
                i = std::max(i + 1, onDigits(i));
                continue;
            }
            const std::size_t n = letterAt(s, i);
            if (n == 0) {
                ++i;
                continue;
            }
            const Word w = wordAt(i);
            if (w.cls == WordClass::Number || w.cls == WordClass::Scale ||
                w.cls == WordClass::Ordinal || w.cls == WordClass::Premier ||
                w.cls == WordClass::Moins) {
                if (w.cls == WordClass::Number && afterPour(i)) // «pour cent»
                    i = w.end;
                else
                    i = std::max(w.end, onWords(w));
            } else {
                i = std::max(i + 1, w.end);
            }
        }
        pos = i;
    }

    void feed(std::string_view chunk) {
        if (!started) {
            started = true;
            if (chunk.starts_with("\xEF\xBB\xBF")) {
                // The byte order mark is no character of the first line.
                buf.append(chunk.substr(0, 3));
                chunk.remove_prefix(3);
                pos = 3;
                counted = lineStart = 3;
            }
        }
        buf.append(chunk);
        if (buf.size() <= kMargin)
            return;
        scan(buf.size() - kMargin);
        const uint64_t keep = base + (pos > kLookback ? pos - kLookback : 0);
        // Drop in large steps: each drop moves what is kept.
        if (keep - base > buf.size() / 2)
            dropTo(keep);
    }

    void finish() {
        scan(buf.size());
        dropTo(base + buf.size());
        writeTo(base + buf.size());
    }
};

DocumentChecker::DocumentChecker(FindingSink findings, CopySink copy, Options options)
    : state_(std::make_unique<State>()) {
    state_->findings = std::move(findings);
    state_->copy = std::move(copy);
    state_->options = options;
    // «mille cinq cent euros» is a misspelling; the words before a number
    // tell when a bare «cent» names a year («l'an mille neuf cent»).
    state_->reader.setBareYears(false);
}

DocumentChecker::~DocumentChecker() = default;

void DocumentChecker::feed(std::string_view utf8) {
    state_->feed(utf8);
}

void DocumentChecker::finish() {
    state_->finish();
}

std::vector<Finding> checkText(std::string_view utf8) {
    std::vector<Finding> out;
    DocumentChecker checker([&](const Finding& f) { out.push_back(f); });
    checker.feed(utf8);
    checker.finish();
    return out;
}

} // namespace lettrane
