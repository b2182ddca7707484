/*
 * Reads typed years, dates, percentages and fractions from Windows-1252 text into numbers, or
 * tells which Failure stopped it. Each reader trims its text and moves a Scanner over it from left
 * to right, and the whole text must be used up for success. Dates are read in two stages: the form
 * first, through monthName and readTime where needed, then the ranges in checkDate, so a
 * well-formed date that does not exist gets a more exact failure than NotADate. Output values are
 * to be used only after Failure::None, since several readers write them as they go.
 */
#include "TypedKinds.h"

#include <array>
#include <cstdint>
#include <limits>

namespace lettrane {

namespace {

// The bound is that of the signed type although values are read unsigned, so a number accepted
// here also fits an int64_t.
constexpr uint64_t kMaxPositive = std::numeric_limits<int64_t>::max();

// Control characters count as spaces, and so does 0xA0, the no-break space. Without the unsigned
// cast, accented bytes would be negative where char is signed and pass as spaces.
bool isSpace(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0xA0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads the text from left to right.
class Scanner {
public:
    // Keeps a view, not a copy: the text must outlive the scanner.
    explicit Scanner(std::string_view text) : text_(text) {}

    bool done() const { return pos_ == text_.size(); }
    char peek() const { return done() ? '\0' : text_[pos_]; }
    bool take(char c) {
        // At the end peek gives a NUL, so done is tested too, or taking a NUL there would move
        // past the text.
        if (peek() != c || done())
            return false;
        ++pos_;
        return true;
    }
    // Tells whether it moved, which lets callers demand a space between two parts.
    bool skipSpaces() {
        const std::size_t before = pos_;
        while (!done() && isSpace(text_[pos_]))
            ++pos_;
        return pos_ != before;
    }
    // 1 to `most` digits, at most kMaxPositive; the count read goes in `count`.
    bool number(uint64_t& value, std::size_t most = 19, std::size_t* count = nullptr) {
        value = 0;
        std::size_t n = 0;
        for (; !done() && isDigit(text_[pos_]) && n < most; ++pos_, ++n) {
            const auto digit = static_cast<uint64_t>(text_[pos_] - '0');
            // Tested before multiplying, so value never overflows. After 922337203685477580 a 7
            // still fits and an 8 is refused.
            if (value > (kMaxPositive - digit) / 10)
                return false;
            value = value * 10 + digit;
        }
        if (count != nullptr)
            *count = n;
        // A digit left over after `most` digits is a failure, not the start of another number: 123
        // with a limit of 2 fails.
        return n != 0 && (done() || !isDigit(text_[pos_]));
    }
    // A word of letters, folded to lower case without accents.
    std::string_view rest() const { return text_.substr(pos_); }
    // Has no bound check: n must stay within what rest or peek has shown.
    void advance(std::size_t n) { pos_ += n; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The byte in lower case without its accent, for the names of the months.
char fold(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z')
        return static_cast<char>(u - 'A' + 'a');
    // Only e and u need folding, since the month names carry accents on no other letter: février,
    // août, décembre.
    switch (u) {
    case 0xE9: // é
    case 0xC9:
    case 0xE8:
    case 0xC8:
    case 0xEA:
    case 0xCA:
        return 'e';
    case 0xFB: // û
    case 0xDB:
    case 0xF9:
        return 'u';
    default:
        return c;
    }
}

// The order matters, as the index plus one is the month's number. Names are spelled as fold leaves
// them.
constexpr std::array<std::string_view, 12> kFoldedMonths = {
    "janvier", "fevrier", "mars",      "avril",   "mai",      "juin",
    "juillet", "aout",    "septembre", "octobre", "novembre", "decembre",
};

// The month named at the scanner, any case and accents optional; 0 if none.
int monthName(Scanner& s) {
    const std::string_view rest = s.rest();
    std::size_t n = 0;
    while (n < rest.size() && !isSpace(rest[n]) && !isDigit(rest[n]))
        ++n;
    for (std::size_t m = 0; m < kFoldedMonths.size(); ++m) {
        const std::string_view name = kFoldedMonths[m];
        // Equal lengths rule out abbreviations and keep the comparison below within both strings.
        if (name.size() != n)
            continue;
        bool same = true;
        for (std::size_t i = 0; i < n && same; ++i)
            same = fold(rest[i]) == name[i];
        // The scanner moves only on a match: DÉCEMBRE folds to the name at index 11 and gives 12.
        if (same) {
            s.advance(n);
            return static_cast<int>(m) + 1;
        }
    }
    return 0;
}

// «14:30», «14h30», «14h», «14 h 30».
bool readTime(Scanner& s, TDate& date) {
    uint64_t hour = 0, minute = 0;
    if (!s.number(hour, 2))
        return false;
    s.skipSpaces();
    const bool h = s.take('h') || s.take('H');
    if (!h && !s.take(':'))
        return false;
    s.skipSpaces();
    // Only the h form may leave out its minutes: 14h means 14:00, but 14: fails. Minutes, when
    // given, take two digits, so 14h5 fails too.
    if (s.done() && h) {
        minute = 0;
    } else {
        std::size_t digits = 0;
        if (!s.number(minute, 2, &digits) || digits != 2)
            return false;
    }
    // Ranges are left to checkDate, so 25:00 is reported as NoSuchTime rather than NotADate.
    date.avecHeure = true;
    date.heure = static_cast<int>(hour);
    date.minute = static_cast<int>(minute);
    return true;
}

// What follows the day: nothing, or a time after a space, «à», or «T».
bool readOptionalTime(Scanner& s, TDate& date, bool iso) {
    if (s.done())
        return true;
    const bool space = s.skipSpaces();
    // The ISO form may join its time with a T, as in 2026-12-15T14:30; the other forms need a
    // space.
    if (iso && !space && !(s.take('T') || s.take('t')))
        return false;
    if (!iso && !space)
        return false;
    // «à» (0xE0) or «a», then spaces.
    if (s.take('\xE0') || s.take('a') || s.take('\xC0'))
        if (!s.skipSpaces())
            return false;
    return readTime(s, date) && s.done();
}

Failure checkDate(const TDate& date) {
    // The order is needed: JoursDuMois is asked only about a year and a month already in range.
    if (date.annee < kAnneeMin || date.annee > kAnneeMax)
        return Failure::YearOutOfRange;
    if (date.mois < 1 || date.mois > 12)
        return Failure::NoSuchMonth;
    // 29/02/2027 gives NotALeapYear, while 30/02/2027 and 31/04/2027 give NoSuchDay.
    if (date.jour < 1 || date.jour > JoursDuMois(date.annee, date.mois))
        return date.mois == 2 && date.jour == 29 ? Failure::NotALeapYear : Failure::NoSuchDay;
    if (date.avecHeure && (date.heure > 23 || date.minute > 59))
        return Failure::NoSuchTime;
    return Failure::None;
}

} // namespace

Failure readYear(std::string_view text, int64_t& year) {
    text = trim(text);
    Scanner s(text);
    // The minus sign is read so that -44 is reported as out of range, not as unreadable. Digits
    // too many for number give NotAYear instead.
    const bool negative = s.take('-');
    if (!negative)
        s.take('+');
    uint64_t value = 0;
    if (!s.number(value) || !s.done())
        return Failure::NotAYear;
    if (negative || value < kAnneeMin || value > kAnneeMax)
        return Failure::YearOutOfRange;
    year = static_cast<int64_t>(value);
    return Failure::None;
}

Failure readDate(std::string_view text, TDate& date) {
    date = TDate{};
    Scanner s(trim(text));
    uint64_t first = 0;
    std::size_t digits = 0;
    // The count of digits, leading zeros included, chooses the form: four and a dash for ISO, one
    // or two for a day.
    if (!s.number(first, 5, &digits))
        return Failure::NotADate;
    uint64_t month = 0, day = 0, year = 0;
    std::size_t yearDigits = 0;
    bool iso = false;
    if (digits == 4 && s.take('-')) { // 2026-12-15
        iso = true;
        year = first;
        yearDigits = 4;
        if (!s.number(month, 2) || !s.take('-') || !s.number(day, 2))
            return Failure::NotADate;
    } else if (digits <= 2 && (s.peek() == '/' || s.peek() == '.')) { // 15/12/2026
        const char separator = s.peek();
        s.take(separator);
        day = first;
        // The same separator must come twice, so 15/12.2026 fails, and the year takes four digits,
        // so 15/12/26 is not guessed at.
        if (!s.number(month, 2) || !s.take(separator) || !s.number(year, 4, &yearDigits) ||
            yearDigits != 4)
            return Failure::NotADate;
    } else if (digits <= 2) { // 15 décembre 2026, 1er janvier 2027
        day = first;
        if (day == 1 && s.take('e'))
            s.take('r');
        if (!s.skipSpaces())
            return Failure::NotADate;
        const int m = monthName(s);
        // After a month name the year may be shorter: 25 décembre 800 is read as the year 800.
        if (m == 0 || !s.skipSpaces() || !s.number(year, 4, &yearDigits))
            return Failure::NotADate;
        month = static_cast<uint64_t>(m);
    } else {
        return Failure::NotADate;
    }
    date.annee = static_cast<int>(year);
    date.mois = static_cast<int>(month);
    date.jour = static_cast<int>(day);
    // The form is settled before the ranges, so 32/01/2026 followed by stray text gives NotADate,
    // not NoSuchDay.
    if (!readOptionalTime(s, date, iso))
        return Failure::NotADate;
    return checkDate(date);
}

Failure readPercentage(std::string_view text, std::string_view separators, TDecimal& rate,
                       bool& perMille) {
    text = trim(text);
    perMille = false;
    if (text.ends_with('%')) {
        text.remove_suffix(1);
    } else if (text.ends_with('\x89')) { // ‰
        text.remove_suffix(1);
        perMille = true;
    }
    // Trimmed again for the space that French puts before the sign: "12,5 %" leaves "12,5".
    text = trim(text);
    rate = TDecimal{};
    Scanner s(text);
    rate.negatif = s.take('-');
    if (!rate.negatif)
        s.take('+');
    bool anyDigit = false;
    // Digits grouped by spaces, as French writes them: «1 000».
    while (!s.done() && (isDigit(s.peek()) || (anyDigit && isSpace(s.peek())))) {
        if (isSpace(s.peek())) {
            s.skipSpaces();
            continue;
        }
        const auto digit = static_cast<uint64_t>(s.peek() - '0');
        if (rate.entier > (kMaxPositive - digit) / 10)
            return Failure::NotAPercentage;
        rate.entier = rate.entier * 10 + digit;
        anyDigit = true;
        s.advance(1);
    }
    if (!s.done() && separators.find(s.peek()) != std::string_view::npos) {
        s.advance(1);
        while (isDigit(s.peek())) {
            // Eighteen digits at most, so decimales always fits in 64 bits. Zeros count: with a
            // comma among the separators, 12,05 gives entier 12, decimales 5 and chiffresDecimaux
            // 2, which is what tells it from 12,5.
            if (++rate.chiffresDecimaux > 18)
                return Failure::NotAPercentage;
            rate.decimales = rate.decimales * 10 + static_cast<uint64_t>(s.peek() - '0');
            anyDigit = true;
            s.advance(1);
        }
    }
    // One digit on either side of the separator is enough, so ",5" and "12," pass when the comma
    // is a separator, and a lone sign does not.
    if (!anyDigit || !s.done())
        return Failure::NotAPercentage;
    return Failure::None;
}

Failure readFraction(std::string_view text, TFraction& fraction) {
    fraction = TFraction{};
    Scanner s(trim(text));
    fraction.negatif = s.take('-');
    if (!fraction.negatif)
        s.take('+');
    // The vulgar fraction signs of the code page.
    const auto sign = [&](TFraction& f) {
        // The bytes are ½, ¼ and ¾. Nothing is consumed when none of them is next, so the caller
        // can go on with digits.
        const char c = s.peek();
        if (c != '\xBD' && c != '\xBC' && c != '\xBE')
            return false;
        s.advance(1);
        f.numerateur = c == '\xBE' ? 3 : 1;
        f.denominateur = c == '\xBD' ? 2 : 4;
        return true;
    };
    if (sign(fraction))
        return s.done() ? Failure::None : Failure::NotAFraction;
    uint64_t first = 0;
    if (!s.number(first))
        return Failure::NotAFraction;
    // Remembered because the space decides the meaning: "2 1/2" has a whole part, while "21/2" is
    // twenty-one halves.
    const bool spaced = s.skipSpaces();
    if (!s.take('/')) {
        // A whole part, then the fraction: «2 1/2», «2½».
        fraction.avecEntier = true;
        fraction.entier = first;
        if (sign(fraction))
            return s.done() ? Failure::None : Failure::NotAFraction;
        if (!spaced || !s.number(fraction.numerateur))
            return Failure::NotAFraction;
        s.skipSpaces();
        if (!s.take('/'))
            return Failure::NotAFraction;
    } else {
        fraction.numerateur = first;
    }
    s.skipSpaces();
    // The whole text must read as a fraction before its denominator is judged, so "3/0x" gives
    // NotAFraction, not ZeroDenominator.
    if (!s.number(fraction.denominateur) || !s.done())
        return Failure::NotAFraction;
    if (fraction.denominateur == 0)
        return Failure::ZeroDenominator;
    if (fraction.denominateur == 1)
        return Failure::DenominatorOne;
    // «2 0/3» has nothing to add to its whole part.
    if (fraction.avecEntier && fraction.numerateur == 0)
        return Failure::NotAFraction;
    // Nothing is reduced or kept below one: 2/4 and 5/2 pass as typed, and so does 0/3 without a
    // whole part.
    return Failure::None;
}

} // namespace lettrane
