/*
 * Turns the tokens of a number in words into its kind, sign and magnitude, or throws ReadingError
 * with the word at fault. analyse settles the kind by elimination: an ordinal by its last token,
 * then a decimal by its comma, then an amount by a currency's name, and otherwise a cardinal. Each
 * branch hands ranges of tokens to Parser, whose functions share one position that only moves
 * forward. Magnitudes are built unsigned, with the sign kept apart in the Reading, and are checked
 * against the signed 64-bit range.
 */
#include "Analyse.h"

#include "ErreurLecture.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace lettrane::detail {

namespace {

constexpr uint64_t kMillion = 1'000'000;
constexpr uint64_t kMilliard = 1'000'000'000;
// The French trillion, a million cubed: 10^18.
constexpr uint64_t kTrillion = 1'000'000'000'000'000'000;
constexpr uint64_t kMaxPositive = std::numeric_limits<int64_t>::max();
// The magnitude of the lowest int64_t, 2^63, is one more than that of the highest.
constexpr uint64_t kMaxNegative = kMaxPositive + 1;
// Eighteen digits stay below 10^18, so the fraction fits a signed 64-bit integer.
constexpr std::size_t kMaxFractionDigits = 18;

// Quotes the word as the text writes it, not its folded form, and gives its position counted from
// 1.
[[noreturn]] void refuse(RefusalReason reason, std::string_view text, const Token& t) {
    throw ReadingError(reason, std::string(text.substr(t.begin, t.end - t.begin)), t.begin + 1);
}

// Whole numbers over tokens [pos, end): each reading function takes the
// words it can and leaves the rest.
class Parser {
public:
    // Keeps a view and a reference, so text and tokens must outlive the parser. The range must not
    // be empty: refuseHere falls back on the token at end - 1.
    Parser(std::string_view text, const std::vector<Token>& tokens, std::size_t begin,
           std::size_t end)
        : text_(text), t_(tokens), pos_(begin), end_(end) {}

    // A whole number of one word at least, «zéro» included; every word up to
    // the end must belong to it.
    uint64_t wholeToEnd() {
        const uint64_t value = whole();
        // The reading functions stop quietly at a word they cannot use; this check turns such a
        // leftover into a refusal.
        if (pos_ < end_)
            refuseHere();
        return value;
    }

private:
    bool at(Word w) const { return pos_ < end_ && t_[pos_].word == w; }
    bool nextIs(Word w) const { return pos_ + 1 < end_ && t_[pos_ + 1].word == w; }
    bool atOrdinal() const { return pos_ < end_ && t_[pos_].ordinal; }

    [[noreturn]] void refuseHere() const {
        // The words ran out where one was needed, so the last one is reported.
        if (pos_ >= end_)
            refuse(RefusalReason::Incomplete, text_, t_[end_ - 1]);
        // A digit before «quatre-vingts» could count them or miss a «cent».
        if (t_[pos_].word == Word::Quatre && nextIs(Word::Vingt) && pos_ > 0 &&
            isBetween(t_[pos_ - 1].word, Word::Un, Word::Neuf))
            refuse(RefusalReason::Ambiguous, text_, t_[pos_]);
        refuse(RefusalReason::Unexpected, text_, t_[pos_]);
    }

    // «mille et un», «cent et un»: an «et» after a noun or «cent», before
    // the number that follows, is forgiven (and listed).
    void skipStrayEt() {
        // Relies on the order of the Word values. The «et» is skipped only when a number word
        // follows; a final «et», as in «cent et», stays in place and is refused by wholeToEnd.
        if (at(Word::Et) && pos_ + 1 < end_ &&
            isBetween(t_[pos_ + 1].word, Word::Un, Word::Nonante))
            ++pos_;
    }

    // 1 to 9, or 1 to 19 with `teens`; 0 when no such word is here.
    unsigned unitOrTeen(bool teens) {
        if (pos_ >= end_)
            return 0;
        const Word w = t_[pos_].word;
        if (isBetween(w, Word::Un, Word::Neuf)) {
            ++pos_;
            return valueOf(w);
        }
        // Without teens, «dix» is left unread: after «vingt», it ends the number and is then
        // refused, where after «soixante» it counts.
        if (!teens || !isBetween(w, Word::Dix, Word::Seize))
            return 0;
        ++pos_;
        // «dix» joins a following «sept», «huit» or «neuf»: 10 + 7 = 17. Eleven to sixteen have
        // their own words.
        if (w == Word::Dix && pos_ < end_ && isBetween(t_[pos_].word, Word::Sept, Word::Neuf))
            return 10 + valueOf(t_[pos_++].word);
        return valueOf(w);
    }

    // 0 to 99.
    unsigned belowHundred() {
        if (pos_ >= end_)
            return 0;
        const Word w = t_[pos_].word;
        unsigned tens = 0;
        bool teens = false; // sixty and eighty count on to nineteen
        // Must come before the plain units, or «quatre» would be taken as 4 and «vingt» left over.
        // «quatre-vingt-dix-sept» is 80, then 17 from unitOrTeen: 97.
        if (w == Word::Quatre && nextIs(Word::Vingt) && !t_[pos_].ordinal) {
            tens = 80;
            teens = true;
            pos_ += 2;
        } else if (isBetween(w, Word::Vingt, Word::Nonante)) {
            tens = valueOf(w);
            // «septante», «octante», «huitante» and «nonante» take 1 to 9 only, like «vingt».
            teens = w == Word::Soixante;
            ++pos_;
        } else {
            return unitOrTeen(true);
        }
        // An ordinal word closes its number: «vingtième» is 20 and takes no units.
        if (t_[pos_ - 1].ordinal)
            return tens;
        // end_ stands for no «et» seen, since a consumed «et» always lies before it. An «et» must
        // be followed by units: «vingt et» is refused as incomplete, while «soixante et onze»
        // gives 60 + 11 = 71.
        std::size_t et = end_;
        if (at(Word::Et))
            et = pos_++;
        const unsigned units = unitOrTeen(teens);
        if (et != end_ && units == 0)
            refuseHere();
        return tens + units;
    }

    // 0 to 999.
    unsigned group() {
        unsigned hundreds = 0;
        // A unit counts hundreds only when «cent» comes right after it; otherwise it is left for
        // belowHundred. «deux cent quatre-vingt-trois» is 200 + 83 = 283.
        if (at(Word::Cent)) {
            hundreds = 100;
            ++pos_;
        } else if (pos_ < end_ && isBetween(t_[pos_].word, Word::Un, Word::Neuf) &&
                   !t_[pos_].ordinal && nextIs(Word::Cent)) {
            hundreds = 100 * valueOf(t_[pos_].word); // «un cent» reads as «cent»
            pos_ += 2;
        }
        if (hundreds != 0 && t_[pos_ - 1].ordinal)
            return hundreds;
        if (hundreds != 0)
            skipStrayEt();
        // 0 means that no word was taken, since «zéro» is read in whole() alone. The callers rely
        // on this to see that a noun has no count.
        return hundreds + belowHundred();
    }

    // A count already read, then perhaps «mille» and what follows it.
    uint64_t thousandsFrom(unsigned count) {
        if (!at(Word::Mille))
            return count;
        // Noted before the position moves past the word, because atOrdinal looks at the current
        // token.
        const bool last = atOrdinal();
        ++pos_;
        const uint64_t value = uint64_t{count == 0 ? 1 : count} * 1000; // «mille» alone
        if (last)
            return value;
        skipStrayEt();
        return value + group();
    }

    // 0 to 999 999 999.
    uint64_t belowMilliard() {
        // The first group may count millions, count thousands or stand alone; the next word
        // decides. «deux millions trois cent mille» reads 2, then 300, and gives 2 000 000 + 300
        // 000.
        unsigned count = group();
        if (!at(Word::Million))
            return thousandsFrom(count);
        count = countOfNoun(count);
        const bool last = atOrdinal();
        ++pos_;
        const uint64_t value = count * kMillion;
        if (last)
            return value;
        skipStrayEt();
        return value + thousandsFrom(group());
    }

    // A noun counts one when it is the last word of an ordinal
    // («millionième»); elsewhere its count must be written.
    template <typename N> N countOfNoun(N count) const {
        // Unlike «mille», which needs no count, a bare «million» is refused here at the noun
        // itself.
        if (count != 0)
            return count;
        if (!atOrdinal())
            refuseHere();
        return 1;
    }

    // A count already read, then perhaps «milliards» and what follows them.
    uint64_t milliardsFrom(uint64_t count) {
        // «de» is skipped only when «milliard» follows; any other stays for the caller to refuse.
        // In the example the count is 1 000 000, hence 10^15.
        if (at(Word::De) && nextIs(Word::Milliard))
            ++pos_; // «un million de milliards»
        if (!at(Word::Milliard))
            return count;
        count = countOfNoun(count);
        const bool last = atOrdinal();
        ++pos_;
        if (last)
            return count * kMilliard;
        skipStrayEt();
        // The count is at most 999 999 999, so the sum stays below 10^18, one trillion, and cannot
        // overflow.
        return count * kMilliard + belowMilliard();
    }

    uint64_t whole() {
        const std::size_t first = pos_;
        // «zéro» is a whole number by itself: a word after it, as in «zéro mille», is left over
        // and refused.
        if (at(Word::Zero)) {
            ++pos_;
            return 0;
        }
        // This may be the count of trillions or of milliards, or the number itself; the noun that
        // follows tells which.
        uint64_t count = belowMilliard();
        uint64_t value = 0;
        if (at(Word::Trillion)) {
            count = countOfNoun(count);
            // Checked before the multiplication: 9 trillions and a remainder below one trillion
            // fit in 64 unsigned bits. The stricter signed limit is left to the callers.
            if (count > 9)
                refuse(RefusalReason::TooLarge, text_, t_[pos_]);
            const bool last = atOrdinal();
            ++pos_;
            if (!last)
                skipStrayEt();
            value = count * kTrillion + (last ? 0 : milliardsFrom(belowMilliard()));
        } else {
            value = milliardsFrom(count);
        }
        // No word was taken, so there is no number here; a 0 without «zéro» must not pass for one.
        if (pos_ == first)
            refuseHere();
        return value;
    }

    std::string_view text_;
    const std::vector<Token>& t_;
    std::size_t pos_, end_;
};

// Holds up to n = 19; 10^20 would wrap around.
uint64_t power10(std::size_t n) {
    uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The number of tokens from `at` that spell `name` (a currency's name), or 0.
std::size_t matchName(std::string_view name, const std::vector<Token>& tokens, std::size_t at,
                      std::size_t end, std::string_view folded) {
    std::size_t n = 0;
    // Takes the name one word at a time against one token each, folding its bytes as it goes. A
    // name of two words needs two tokens before end, and a partial match counts for nothing. An
    // empty name gives 0.
    while (!name.empty()) {
        const std::size_t space = name.find(' ');
        const std::string_view word = name.substr(0, space);
        name = space == std::string_view::npos ? std::string_view{} : name.substr(space + 1);
        if (at + n >= end)
            return 0;
        const Token& t = tokens[at + n];
        const std::string_view written = folded.substr(t.foldedBegin, t.foldedEnd - t.foldedBegin);
        if (written.size() != word.size())
            return 0;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (written[i] != foldByte(word[i]))
                return 0;
        ++n;
    }
    return n;
}

// A null currency means that nothing was found; otherwise the name covers size tokens from at.
struct NameFound {
    const TDevise* currency = nullptr;
    std::size_t at = 0, size = 0;
};

// The first currency unit named from `begin` on, the longest name winning.
NameFound findUnit(const std::vector<Token>& tokens, std::size_t begin, std::size_t end,
                   std::string_view folded) {
    // The earliest position wins before length does: longer names are compared only among those
    // that start at the same token. On equal length the first in the list stays.
    for (std::size_t at = begin; at < end; ++at) {
        if (tokens[at].word != Word::Name)
            continue;
        NameFound best;
        for (const CurrencyName& unit : currencyNames().units) {
            const std::size_t n = matchName(unit.name, tokens, at, end, folded);
            if (n > best.size)
                best = {unit.devise, at, n};
        }
        if (best.currency != nullptr)
            return best;
    }
    return {};
}

// A subunit's name ending the tokens: of `currency`, or of any currency
// whose subunit is not «cent», which is first a number.
NameFound findSubunitAtEnd(const std::vector<Token>& tokens, std::size_t begin, std::size_t end,
                           std::string_view folded, const TDevise* currency) {
    NameFound best;
    const auto tryName = [&](std::string_view name, const TDevise* devise) {
        const std::size_t words =
            1 + static_cast<std::size_t>(std::count(name.begin(), name.end(), ' '));
        // The length test also keeps end - words from going below begin.
        if (name.empty() || end - begin < words)
            return;
        const std::size_t n = matchName(name, tokens, end - words, end, folded);
        if (n > best.size)
            best = {devise, end - n, n};
    };
    // With a currency known, only its own subunit will do, plural or singular. Without one, «cent»
    // must stay out, or «deux cents» would no longer be 200.
    if (currency != nullptr) {
        tryName(currency->monnaie.centimePluriel, currency);
        tryName(currency->monnaie.centimeSingulier, currency);
    } else {
        for (const CurrencyName& subunit : currencyNames().subunitsAlone)
            tryName(subunit.name, subunit.devise);
    }
    return best;
}

// 100 centimes, 1 000 millimes, 5 iraimbilanja.
uint64_t subunitsPerUnit(const TMonnaie& monnaie) {
    // An explicit ratio comes first; otherwise the count of decimal digits gives it, so 2 digits
    // make 100 and none makes 1.
    return monnaie.rapport > 0 ? static_cast<uint64_t>(monnaie.rapport)
                               : power10(static_cast<std::size_t>(monnaie.chiffres));
}

void checkRange(std::string_view text, const Token& first, uint64_t magnitude, bool negative) {
    // 2^63 passes with a minus sign and is refused without one.
    if (magnitude > (negative ? kMaxNegative : kMaxPositive))
        refuse(RefusalReason::TooLarge, text, first);
}

void readAmount(std::string_view text, const std::vector<Token>& tokens, std::size_t begin,
                const NameFound& unit, const NameFound& subunitOnly, std::string_view folded,
                Reading& r) {
    const std::size_t end = tokens.size();
    r.kind = ReadingKind::Amount;
    uint64_t units = 0, subunits = 0;
    std::size_t subunitsBegin = end, subunitsEnd = end;
    // Either a unit is named, with subunits perhaps after it, or the text names a subunit only. In
    // the second case r.subunits is not set here: it must arrive true for the count to be read.
    if (unit.currency != nullptr) {
        r.currency = unit.currency;
        std::size_t countEnd = unit.at;
        if (countEnd > begin && tokens[countEnd - 1].word == Word::De)
            --countEnd; // «de», «d'»
        // A currency without a count, such as «euros» alone, is no amount.
        if (countEnd == begin)
            refuse(RefusalReason::Unexpected, text, tokens[begin]);
        units = Parser(text, tokens, begin, countEnd).wholeToEnd();
        std::size_t after = unit.at + unit.size;
        r.subunits = after < end;
        if (r.subunits) {
            // A currency without decimal digits has no subunits, so nothing may follow its name.
            if (r.currency->monnaie.chiffres == 0)
                refuse(RefusalReason::Unexpected, text, tokens[after]);
            if (tokens[after].word == Word::Et)
                ++after;
            const NameFound name = findSubunitAtEnd(tokens, after, end, folded, r.currency);
            subunitsBegin = after;
            // «deux euros cinquante» has no subunit name, so all the remaining words are the
            // count: 50.
            subunitsEnd = name.currency != nullptr ? name.at : end; // a missing name
            // Nothing is left to count the subunits, as in «deux euros et»; the word before the
            // gap is reported.
            if (subunitsBegin >= subunitsEnd)
                refuse(RefusalReason::Incomplete, text, tokens[subunitsBegin - 1]);
        }
    } else {
        r.currency = subunitOnly.currency;
        r.units = false;
        subunitsBegin = begin;
        subunitsEnd = subunitOnly.at;
    }
    if (r.subunits) {
        subunits = Parser(text, tokens, subunitsBegin, subunitsEnd).wholeToEnd();
        // Subunits must stay below one unit: 99 centimes pass, 100 are refused.
        if (subunits >= subunitsPerUnit(r.currency->monnaie))
            refuse(RefusalReason::TooLarge, text, tokens[subunitsBegin]);
    }
    const uint64_t limit = r.negative ? kMaxNegative : kMaxPositive;
    // Amounts are kept in ten-thousandths of a unit. 50 centimes give 50 × 10 000 / 100 = 5 000,
    // so «deux euros cinquante» is 25 000. Multiplying first keeps the integer division from
    // losing digits.
    const uint64_t subunitValue = subunits * 10'000 / subunitsPerUnit(r.currency->monnaie);
    // The limit is divided rather than units multiplied, since units * 10'000 could overflow
    // before it was compared.
    if (units > (limit - subunitValue) / 10'000)
        refuse(RefusalReason::TooLarge, text, tokens[begin]);
    r.magnitude = units * 10'000 + subunitValue;
    r.negative = r.negative && r.magnitude != 0; // «moins zéro euro» is zero
    r.feminine = r.currency->monnaie.femininUnites;
}

void readDecimal(std::string_view text, const std::vector<Token>& tokens, std::size_t begin,
                 std::size_t comma, Reading& r) {
    r.kind = ReadingKind::Decimal;
    const std::size_t end = tokens.size();
    if (comma == begin)
        refuse(RefusalReason::Unexpected, text, tokens[comma]);
    r.magnitude = Parser(text, tokens, begin, comma).wholeToEnd();
    checkRange(text, tokens[begin], r.magnitude, r.negative);
    std::size_t at = comma + 1;
    if (at == end)
        refuse(RefusalReason::Incomplete, text, tokens[comma]);
    // Leading zeros are kept as text because a number would lose them: «trois virgule zéro cinq»
    // gives the fraction "05", not "5".
    while (at < end && tokens[at].word == Word::Zero) {
        r.fraction += '0';
        ++at;
    }
    if (at < end) {
        // What follows the zeros is read as one whole number: «virgule vingt-cinq» gives "25".
        const uint64_t rest = Parser(text, tokens, at, end).wholeToEnd();
        if (rest == 0) // a «zéro» after other digits
            refuse(RefusalReason::Unexpected, text, tokens[at]);
        // Twenty characters hold the longest uint64_t; to_chars writes no terminator, hence the
        // explicit length.
        char digits[20];
        const char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, rest).ptr;
        r.fraction.append(digits, static_cast<std::size_t>(digitsEnd - digits));
    }
    // The limit counts the leading zeros too.
    if (r.fraction.size() > kMaxFractionDigits)
        refuse(RefusalReason::TooLarge, text, tokens[end - 1]);
    // No sign before nothing but zeros.
    r.negative =
        r.negative && (r.magnitude != 0 || r.fraction.find_first_not_of('0') != std::string::npos);
}

} // namespace

void analyse(std::string_view text, std::string_view folded, const std::vector<Token>& tokens,
             Reading& r) {
    // With no word to point at, the position is 0, while real ones start from 1.
    if (tokens.empty())
        throw ReadingError(RefusalReason::Empty, {}, 0);
    const std::size_t end = tokens.size();
    std::size_t begin = 0;
    if (tokens[0].word == Word::Moins) {
        r.negative = true;
        begin = 1;
        if (end == 1)
            refuse(RefusalReason::Incomplete, text, tokens[0]);
    }
    bool named = false;
    // Notes whether a currency name may be present, and which regional words were used, so that
    // the Reading's options keep them.
    for (const Token& t : tokens) {
        named = named || t.word == Word::Name;
        r.options.V70 = r.options.V70 || t.word == Word::Septante;
        r.options.V80 = r.options.V80 || t.word == Word::Octante;
        r.options.V80S = r.options.V80S || t.word == Word::Huitante;
        r.options.V90 = r.options.V90 || t.word == Word::Nonante;
    }
    // Only the last word of an ordinal is one.
    for (std::size_t i = 0; i + 1 < end; ++i)
        if (tokens[i].ordinal)
            refuse(RefusalReason::Unexpected, text, tokens[i + 1]);

    const Token& last = tokens.back();
    if (last.ordinal) {
        r.kind = ReadingKind::Ordinal;
        // An ordinal takes no sign, so the «moins» is refused; past this point the number starts
        // at token 0.
        if (r.negative)
            refuse(RefusalReason::Unexpected, text, tokens[0]);
        r.plural = last.plural;
        // «premier» stands only alone; with words before it, the second token is refused.
        if (last.word == Word::Premier) {
            if (end > 1)
                refuse(RefusalReason::Unexpected, text, tokens[1]);
            r.magnitude = 1;
            r.feminine = last.feminine;
            return;
        }
        r.magnitude = Parser(text, tokens, 0, end).wholeToEnd();
        checkRange(text, tokens[0], r.magnitude, false);
        return;
    }

    // The comma is looked for before any currency, so in «deux virgule cinq euros» the name falls
    // to the fraction's Parser, which refuses it.
    for (std::size_t i = begin; i < end; ++i)
        if (tokens[i].word == Word::Virgule) {
            readDecimal(text, tokens, begin, i, r);
            return;
        }
    // Only a currency's name makes an amount.
    const NameFound unit = named ? findUnit(tokens, begin, end, folded) : NameFound{};
    // A subunit alone is tried only when no unit was found, since readAmount looks for the subunit
    // after a unit itself.
    const NameFound subunit = named && unit.currency == nullptr
                                  ? findSubunitAtEnd(tokens, begin, end, folded, nullptr)
                                  : NameFound{};
    // A subunit needs a count before it. Without one the text goes on as a cardinal, where Parser
    // refuses the name.
    if (unit.currency != nullptr || (subunit.currency != nullptr && subunit.at > begin)) {
        readAmount(text, tokens, begin, unit, subunit, folded, r);
        return;
    }

    r.kind = ReadingKind::Cardinal;
    r.magnitude = Parser(text, tokens, begin, end).wholeToEnd();
    checkRange(text, tokens[begin], r.magnitude, r.negative);
    r.negative = r.negative && r.magnitude != 0; // «moins zéro» is zero
    // Gender shows only in a final «une», as in «vingt et une»; the option carries it along with
    // the regional words.
    r.feminine = last.word == Word::Un && last.feminine;
    r.options.Feminin = r.feminine;
}

} // namespace lettrane::detail
