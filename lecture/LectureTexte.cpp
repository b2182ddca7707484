/*
 * Reads a number from running text by turning it into plain words for Reader. TextReader::read
 * trims the punctuation, replaces digits by words in words_, notes each replacement in pieces_ and
 * reads the result through readWords. If that is refused, readCents tries the text as a count of
 * cents; if this fails too, placed converts the refusal's position back to the caller's text.
 * last_ keeps the latest currency counted in cents between calls, so earlier texts can decide
 * which dollar a later one means.
 */
#include "LectureTexte.h"

#include "Canonique.h"

#include <cstdint>
#include <limits>

namespace lettrane {

namespace {

using namespace std::string_view_literals;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSpace(char c) {
    // The cast matters where char is signed: accented bytes would be negative there and pass for
    // control characters.
    return static_cast<unsigned char>(c) <= 0x20 || c == '\xA0';
}

bool isLetter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || u >= 0xC0;
}

// Opening and closing marks around a number in prose.
bool opensAround(char c) {
    return isSpace(c) || c == '(' || c == '"' || c == '\xAB' || c == '\x93' || c == '[';
}
bool closesAround(char c) {
    return isSpace(c) || c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?' ||
           c == ')' || c == '"' || c == '\xBB' || c == '\x94' || c == ']' || c == '\x85';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The word at `i` in lower case, ASCII letters only.
std::string_view wordAt(std::string_view s, std::size_t i, std::string& buffer) {
    // The returned view points into `buffer`, so it holds only until the buffer changes. Accented
    // bytes count as letters and are kept as they are.
    buffer.clear();
    while (i < s.size() && isLetter(s[i]))
        buffer += lower(s[i++]);
    return buffer;
}

// 10^n for a scale word, or 0.
int scaleOf(std::string_view word) {
    if (word == "mille")
        return 3;
    if (word == "million" || word == "millions")
        return 6;
    if (word == "milliard" || word == "milliards")
        return 9;
    return 0;
}

// `end` is the index just past the last character taken. `fits` turns false when a part is too
// large, but the digits are still consumed to their end.
struct Digits {
    uint64_t whole = 0;
    uint64_t fraction = 0;
    int fractionDigits = 0;
    std::size_t end = 0;
    bool fits = true;
};

bool push(uint64_t& value, char c) {
    const auto d = static_cast<uint64_t>(c - '0');
    // Tested before multiplying, so the value cannot wrap: 1844674407370955161 still accepts a 5,
    // which gives the 64-bit maximum, but not a 6. A refused digit leaves the value unchanged.
    if (value > (std::numeric_limits<uint64_t>::max() - d) / 10)
        return false;
    value = value * 10 + d;
    return true;
}

// Digits at `i`, French grouping by threes with a space, and a decimal part
// after a comma or a point.
Digits readDigits(std::string_view s, std::size_t i) {
    Digits d;
    int run = 0;
    for (;;) {
        if (i < s.size() && isDigit(s[i])) {
            // push comes first so that it runs on every digit; the && then keeps an earlier
            // failure.
            d.fits = push(d.whole, s[i]) && d.fits;
            ++run;
            ++i;
            continue;
        }
        // A space goes on only between groups: three digits, then no digit.
        if (i + 3 < s.size() + 0 && isSpace(s[i]) && s[i] != '\n' && run <= 3 &&
            isDigit(s[i + 1]) && isDigit(s[i + 2]) && isDigit(s[i + 3]) &&
            (i + 4 == s.size() || !isDigit(s[i + 4]))) {
            // «12 500» goes on after the space and gives 12500. «12 5000» stops at 12 because a
            // fourth digit follows, and «1234 567» stops at 1234 because its first run is longer
            // than three.
            run = 0;
            ++i;
            continue;
        }
        break;
    }
    // The mark counts only with a digit behind it, so the full stop in «3.» is left to the
    // sentence.
    if (i + 1 < s.size() && (s[i] == ',' || s[i] == '.') && isDigit(s[i + 1])) {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            // The count is tested before it is raised: the 18th decimal is accepted, the 19th
            // clears `fits`.
            d.fits = push(d.fraction, s[i]) && d.fits && d.fractionDigits < 18;
            ++d.fractionDigits;
            ++i;
        }
    }
    d.end = i;
    // The callers cast the whole part to int64_t, hence the signed limit.
    d.fits = d.fits && d.whole <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    return d;
}

// An ordinal's ending right after the digits: «1er», «1re», «3e», «3ème»,
// «2es»; its length, or 0.
std::size_t ordinalEnding(std::string_view s, std::size_t i, bool& feminine, bool& plural) {
    // The first match wins, so longer endings must stand before their own beginnings: with "e"
    // ahead of "eme", «3eme» would match "e" and then be refused for the letter after it. Only
    // "re" and "res" start with «r», which makes them the feminine ones. The two flags mean
    // something only when the result is not 0.
    std::size_t n = 0;
    const auto rest = s.substr(i);
    for (const std::string_view ending : {"ers"sv, "res"sv, "er"sv, "re"sv, "\xE8mes"sv, "\xE8me"sv,
                                          "emes"sv, "eme"sv, "es"sv, "e"sv}) {
        if (rest.size() >= ending.size() && rest.substr(0, ending.size()) == ending) {
            n = ending.size();
            feminine = ending[0] == 'r';
            plural = ending.back() == 's';
            break;
        }
    }
    if (n == 0 || (i + n < s.size() && isLetter(s[i + n])))
        return 0;
    return n;
}

} // namespace

void appendWordsIn(std::string& out, const Reading& reading, TOrthographe orthographe) {
    detail::appendCanonical(out, reading, orthographe);
}

std::optional<TOrthographe> spellingOf(const Reading& reading) {
    std::string traditional, rectified;
    detail::appendCanonical(traditional, reading, TOrthographe::Traditionnelle);
    detail::appendCanonical(rectified, reading, TOrthographe::Rectifiee1990);
    if (traditional == rectified)
        return std::nullopt;
    // Compares the stored canonical words, so the reading must have been made with `canonical` on.
    return reading.canonical == rectified ? TOrthographe::Rectifiee1990
                                          : TOrthographe::Traditionnelle;
}

std::string_view trimPunctuation(std::string_view text, std::size_t& offset) {
    offset = 0;
    while (offset < text.size() && opensAround(text[offset]))
        ++offset;
    std::size_t end = text.size();
    // Stopping at `offset` keeps the length from going below zero when the text is nothing but
    // punctuation. «(vingt-deux).» loses one byte in front and two at the end.
    while (end > offset && closesAround(text[end - 1]))
        --end;
    return text.substr(offset, end - offset);
}

const Reading& TextReader::read(std::string_view text, TOrthographe orthographe, bool canonical,
                                const TDevise* named) {
    std::size_t offset = 0;
    const std::string_view trimmed = trimPunctuation(text, offset);
    // Digits mixed with words: each number in digits becomes its words, with
    // the scale word after it when it has a decimal part.
    pieces_.clear();
    std::string_view words = trimmed;
    if (trimmed.find_first_of("0123456789") != std::string_view::npos) {
        words_.clear();
        std::string word;
        for (std::size_t i = 0; i < trimmed.size();) {
            if (!isDigit(trimmed[i]) || (i > 0 && isLetter(trimmed[i - 1]))) {
                words_ += trimmed[i++];
                continue;
            }
            const Digits d = readDigits(trimmed, i);
            std::size_t end = d.end;
            const std::size_t to = words_.size();
            bool feminine = false, plural = false;
            std::size_t after = end;
            while (after < trimmed.size() && isSpace(trimmed[after]))
                ++after;
            // A scale word counts only after at least one space. `word` then holds it, and its
            // length is used below to step over it.
            const int scale = after > end ? scaleOf(wordAt(trimmed, after, word)) : 0;
            std::size_t ending = 0;
            if (!d.fits) {
                // Digits that are too large stay digits. The piece is recorded all the same, so
                // positions after it still convert.
                words_.append(trimmed.substr(i, end - i));
            } else if (scale > 0 && d.fractionDigits <= scale) {
                // «1,5 million» has whole 1, fraction 5, one decimal and scale 6: the factor
                // becomes 1000000, the fraction 500000, and the sum 1500000 is written in words.
                // With more decimals than the scale has zeros, as in «1,2345 mille», the number is
                // not whole and goes to the decimal branch.
                uint64_t factor = 1, fraction = d.fraction;
                for (int k = 0; k < scale; ++k)
                    factor *= 10;
                for (int k = d.fractionDigits; k < scale; ++k)
                    fraction *= 10;
                // Rearranged so that the product is not computed before it is known to fit. The
                // fraction is smaller than the factor, at most 10^9, so the subtraction cannot
                // wrap.
                if (d.whole >
                    (static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) - fraction) /
                        factor) {
                    words_.append(trimmed.substr(i, end - i));
                } else {
                    AjouterNombreEnLettres(words_,
                                           static_cast<int64_t>(d.whole * factor + fraction), {});
                    // The scale word is already in the number, so it is skipped; otherwise it
                    // would be copied as well.
                    end = after + word.size();
                }
            } else if (d.fractionDigits == 0 &&
                       (ending = ordinalEnding(trimmed, end, feminine, plural)) != 0) {
                TOptionsLettres options;
                options.Feminin = feminine;
                AjouterOrdinalEnLettres(words_, static_cast<int64_t>(d.whole), options,
                                        TOrthographe::Traditionnelle, plural);
                end += ending;
            } else if (d.fractionDigits > 0) {
                // The number of decimals goes along with the fraction because it holds the leading
                // zeros: «3,05» is fraction 5 with two decimals.
                AjouterDecimalEnLettres(words_, {false, d.whole, d.fraction, d.fractionDigits}, {});
            } else {
                AjouterNombreEnLettres(words_, static_cast<int64_t>(d.whole), {});
            }
            // The first pair indexes `trimmed`, the second words_. Pieces are added from left to
            // right, an order placed relies on.
            pieces_.push_back({i, end, to, words_.size()});
            i = end;
        }
        words = words_;
    }
    try {
        const Reading& r = readWords(words, orthographe, canonical);
        if (r.kind == ReadingKind::Amount && r.currency->monnaie.centimeSingulier == "cent")
            last_ = r.currency;
        return r;
    } catch (const ReadingError& e) {
        // The second attempt runs only after a refusal, and when it fails too, the first refusal
        // is the one reported.
        if (const Reading* r = readCents(words, orthographe, canonical, named))
            return *r;
        throw placed(e, text, offset);
    }
}

// A text consistent in the 1990 spelling keeps it: the traditional
// hyphens are asked for only when the text does not already hold the
// other spelling throughout.
const Reading& TextReader::readWords(std::string_view words, TOrthographe orthographe,
                                     bool canonical) {
    // Searches within the rule, since several rules may be joined in one string.
    const auto hyphens = [](const Reading& r) {
        for (const Correction& c : r.corrections)
            if (c.rule.find("trait d'union") != std::string::npos)
                return true;
        return false;
    };
    const Reading& r = reader_.read(words, orthographe, canonical);
    if (!canonical || orthographe != TOrthographe::Traditionnelle || !hyphens(r))
        return r;
    if (!hyphens(reader_.read(words, TOrthographe::Rectifiee1990, true)))
        return reader_.read(words, TOrthographe::Rectifiee1990, true);
    // `r` refers to the result inside reader_, which the 1990 trial has overwritten, so the text
    // must be read again.
    return reader_.read(words, orthographe, true);
}

// «cinquante cents»: a count of the subunit of the dollars named around
// the text, or read last, or else of the American dollar.
const Reading* TextReader::readCents(std::string_view words, TOrthographe orthographe,
                                     bool canonical, const TDevise* named) {
    const TDevise* dollars = named != nullptr ? named : last_;
    if (dollars == nullptr)
        dollars = findCurrency("USD");
    // With a named currency such as the euro, whose subunit is the «centime», the attempt ends
    // here.
    if (dollars->monnaie.centimeSingulier != "cent")
        return nullptr;
    std::size_t end = words.size();
    if (end > 0 && lower(words[end - 1]) == 's')
        --end;
    // In «cinquante cents» `end` is 14 once the «s» is dropped, the space is at 9 and «cent»
    // starts at 10. A bare «cents» leaves 4 and is refused, which also keeps the index in range.
    if (end < 5 || !isSpace(words[end - 5]))
        return nullptr;
    for (std::size_t k = 0; k < 4; ++k)
        if (lower(words[end - 4 + k]) != "cent"[k])
            return nullptr;
    // Puts «zéro», the unit and «et» in front, so that the text reads as a complete amount. It is
    // built in work_ because `words` may be a view of words_.
    work_ = "z\xE9ro ";
    work_ += dollars->monnaie.uniteSingulier;
    work_ += " et ";
    work_ += words;
    try {
        cents_ = readWords(work_, orthographe, canonical);
    } catch (const ReadingError&) {
        return nullptr;
    }
    // Magnitudes are in ten-thousandths of the unit: fifty cents are 5000 and pass, while 150
    // cents would be 15000, more than a whole unit, and are refused.
    if (cents_.kind != ReadingKind::Amount || cents_.magnitude >= 10'000)
        return nullptr;
    // The unit was only added for the reading. Clearing this flag marks it as not written, and the
    // canonical words are then made again from the changed result.
    cents_.units = false;
    if (canonical) {
        cents_.canonical.clear();
        detail::appendCanonical(cents_.canonical, cents_, orthographe);
    }
    last_ = dollars;
    return &cents_;
}

// The refusal with its word and position as they stand in the text given.
ReadingError TextReader::placed(const ReadingError& e, std::string_view text,
                                std::size_t offset) const {
    if (e.position() == 0)
        return e;
    std::size_t at = e.position() - 1;
    std::ptrdiff_t shift = 0;
    for (const Piece& p : pieces_) {
        // The fault lies in words that replaced digits, so the refusal quotes the original digits
        // and points at their start.
        if (at >= p.to && at < p.toEnd)
            return ReadingError(e.reason(),
                                std::string(text.substr(offset + p.from, p.fromEnd - p.from)),
                                offset + p.from + 1);
        // The last piece before the fault sets the shift, as it includes the differences of those
        // before it. In «3 chats», read as «trois chats», the piece ends at 1 in the text and at 5
        // in the words: the shift is -4, and index 6 becomes 2, position 3.
        if (at >= p.toEnd)
            shift = static_cast<std::ptrdiff_t>(p.fromEnd) - static_cast<std::ptrdiff_t>(p.toEnd);
    }
    at = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + shift);
    return ReadingError(e.reason(), e.word(), offset + at + 1);
}

} // namespace lettrane
