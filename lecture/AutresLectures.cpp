#include "AutresLectures.h"

#include "Analyse.h"
#include "ErreurLecture.h"
#include "Mots.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace lettrane::detail {

namespace {

using namespace std::string_view_literals;

// A word of the text, between separators (spaces, hyphens, apostrophes,
// commas), in lower case without accents.
struct Piece {
    std::size_t begin = 0, end = 0;
    std::string folded;
};

bool isWordByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8C || c == 0x9C || c == 0x9F;
}

std::vector<Piece> piecesOf(std::string_view text) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < text.size();) {
        if (!isWordByte(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        Piece p;
        p.begin = i;
        for (; i < text.size() && isWordByte(static_cast<unsigned char>(text[i])); ++i)
            p.folded += foldByte(text[i]);
        p.end = i;
        pieces.push_back(std::move(p));
    }
    return pieces;
}

// The regional words that the text used, for its canonical words.
void regionalWords(const std::vector<Piece>& p, TOptionsLettres& options) {
    for (const Piece& piece : p) {
        options.V70 = options.V70 || piece.folded.starts_with("septant");
        options.V80 = options.V80 || piece.folded.starts_with("octant");
        options.V80S = options.V80S || piece.folded.starts_with("huitant");
        options.V90 = options.V90 || piece.folded.starts_with("nonant");
    }
}

// The pieces [from, to) as one number in words, or nothing.
std::optional<Reading> numberOf(std::string_view text, const std::vector<Piece>& p,
                                std::size_t from, std::size_t to) {
    if (from >= to)
        return std::nullopt;
    const std::string_view words = text.substr(p[from].begin, p[to - 1].end - p[from].begin);
    std::vector<Token> tokens;
    std::string folded;
    Reading r;
    try {
        splitWords(words, tokens, folded);
        analyse(words, folded, tokens, r);
    } catch (const ReadingError&) {
        return std::nullopt;
    }
    return r;
}

// A whole number of 0 or more in [from, to) up to `most`, or nothing.
std::optional<uint64_t> cardinalOf(std::string_view text, const std::vector<Piece>& p,
                                   std::size_t from, std::size_t to, uint64_t most) {
    const std::optional<Reading> r = numberOf(text, p, from, to);
    if (!r || r->kind != ReadingKind::Cardinal || r->negative || r->magnitude > most)
        return std::nullopt;
    return r->magnitude;
}

struct Year {
    uint64_t value = 0;
    TStyleAnnee style;
};

bool isCent(const std::string& w) {
    return w == "cent" || w == "cents";
}

// «mil neuf cent», «dix-neuf cent quatre-vingt-quatre», or any cardinal of 1
// to 9 999.
std::optional<Year> yearOf(std::string_view text, const std::vector<Piece>& p, std::size_t from,
                           std::size_t to) {
    if (from >= to)
        return std::nullopt;
    Year y;
    if (p[from].folded == "mil") {
        y.style.mil = true;
        if (from + 1 == to) { // «l'an mil»
            y.value = 1000;
            return y;
        }
        const std::optional<uint64_t> rest = cardinalOf(text, p, from + 1, to, 999);
        if (!rest || *rest == 0)
            return std::nullopt;
        y.value = 1000 + *rest;
        return y;
    }
    for (std::size_t c = from + 1; c < to; ++c) {
        if (!isCent(p[c].folded))
            continue;
        const std::optional<uint64_t> hundreds = cardinalOf(text, p, from, c, 19);
        if (!hundreds || *hundreds < 11)
            break;
        uint64_t rest = 0;
        if (c + 1 < to) {
            const std::optional<uint64_t> below = cardinalOf(text, p, c + 1, to, 99);
            if (!below || *below == 0)
                return std::nullopt;
            rest = *below;
        }
        y.style.centaines = true;
        y.value = *hundreds * 100 + rest;
        return y;
    }
    const std::optional<uint64_t> plain =
        cardinalOf(text, p, from, to, static_cast<uint64_t>(kAnneeMax));
    if (!plain || *plain == 0)
        return std::nullopt;
    y.value = *plain;
    return y;
}

constexpr std::array<std::string_view, 12> kMonths = {
    "janvier", "fevrier", "mars",      "avril",   "mai",      "juin",
    "juillet", "aout",    "septembre", "octobre", "novembre", "decembre",
};

int monthOf(const std::string& w) {
    for (std::size_t m = 0; m < kMonths.size(); ++m)
        if (w == kMonths[m])
            return static_cast<int>(m) + 1;
    return 0;
}

std::optional<int> dayOf(std::string_view text, const std::vector<Piece>& p, std::size_t from,
                         std::size_t to) {
    if (to == from + 1 && (p[from].folded == "premier" || p[from].folded == "1er"))
        return 1;
    const std::optional<uint64_t> day = cardinalOf(text, p, from, to, 31);
    if (!day || *day == 0)
        return std::nullopt;
    return static_cast<int>(*day);
}

// «midi», «minuit», «quatorze heures trente», «zéro heure quinze».
bool timeOf(std::string_view text, const std::vector<Piece>& p, std::size_t from, std::size_t to,
            TDate& date) {
    date.avecHeure = true;
    if (to == from + 1 && (p[from].folded == "midi" || p[from].folded == "minuit")) {
        date.heure = p[from].folded == "midi" ? 12 : 0;
        date.minute = 0;
        return true;
    }
    std::size_t h = from;
    while (h < to && p[h].folded != "heure" && p[h].folded != "heures")
        ++h;
    if (h == to)
        return false;
    const std::optional<uint64_t> hours = cardinalOf(text, p, from, h, 23);
    if (!hours)
        return false;
    date.heure = static_cast<int>(*hours);
    date.minute = 0;
    if (h + 1 < to) {
        const std::optional<uint64_t> minutes = cardinalOf(text, p, h + 1, to, 59);
        if (!minutes || *minutes == 0)
            return false;
        date.minute = static_cast<int>(*minutes);
    }
    return true;
}

bool readDate(std::string_view text, const std::vector<Piece>& p, std::size_t month, Reading& r) {
    const std::size_t n = p.size();
    TDate date;
    date.mois = monthOf(p[month].folded);
    // The time after «à», which folds to "a".
    std::size_t at = n;
    for (std::size_t i = month + 1; i < n; ++i)
        if (p[i].folded == "a")
            at = i;
    std::optional<Year> year;
    std::optional<int> day;
    bool notarial = false;
    if (n >= 2 && p[0].folded == "l" && p[1].folded == "an") { // l'an ..., le ... mois
        std::size_t le = 2;
        while (le < month && p[le].folded != "le")
            ++le;
        if (le >= month || (at != n && at != month + 1))
            return false;
        year = yearOf(text, p, 2, le);
        day = dayOf(text, p, le + 1, month);
        notarial = true;
    } else {
        const std::size_t first = p[0].folded == "le" ? 1 : 0;
        day = dayOf(text, p, first, month);
        year = yearOf(text, p, month + 1, at);
    }
    if (!year || !day)
        return false;
    date.annee = static_cast<int>(year->value);
    date.jour = *day;
    if (at != n && !timeOf(text, p, at + 1, n, date))
        return false;
    if (!DateValide(date))
        return false;
    r.kind = ReadingKind::Date;
    r.notarial = notarial;
    r.date = date;
    r.yearStyle = year->style;
    r.magnitude = year->value;
    return true;
}

bool readPercentage(std::string_view text, const std::vector<Piece>& p, Reading& r) {
    const std::size_t n = p.size();
    const std::optional<Reading> rate = numberOf(text, p, 0, n - 2);
    if (!rate || (rate->kind != ReadingKind::Cardinal && rate->kind != ReadingKind::Decimal))
        return false;
    r.kind = ReadingKind::Percentage;
    r.negative = rate->negative;
    r.magnitude = rate->magnitude;
    r.fraction = rate->fraction;
    r.options = rate->options;
    r.options.Feminin = false;
    r.perMille = p[n - 1].folded == "mille";
    return true;
}

// The text as a comparison sees it: folded, one space between words.
std::string simplified(std::string_view text) {
    std::string out;
    for (const Piece& piece : piecesOf(text))
        out += (out.empty() ? "" : " ") + piece.folded;
    return out;
}

// The numerator, and perhaps a whole part, before the denominator's words:
// each way to read them. «vingt et un» is a numerator, or twenty and one.
std::vector<TFraction> sharesOf(std::string_view text, const std::vector<Piece>& p,
                                std::size_t from, std::size_t to, const TFraction& base) {
    std::vector<TFraction> shares;
    constexpr auto most = static_cast<uint64_t>(INT64_MAX);
    if (const std::optional<uint64_t> plain = cardinalOf(text, p, from, to, most)) {
        shares.push_back(base);
        shares.back().numerateur = *plain;
    }
    for (std::size_t et = from + 1; et + 1 < to; ++et) {
        if (p[et].folded != "et")
            continue;
        const std::optional<uint64_t> whole = cardinalOf(text, p, from, et, most);
        const std::optional<uint64_t> numerator = cardinalOf(text, p, et + 1, to, most);
        if (!whole || !numerator || *numerator == 0)
            continue;
        TFraction f = base;
        f.avecEntier = true;
        f.entier = *whole;
        f.numerateur = *numerator;
        shares.push_back(f);
    }
    return shares;
}

bool readFraction(std::string_view text, const std::vector<Piece>& p, Reading& r) {
    const std::size_t n = p.size();
    // Only what the reader of numbers takes lies between the words: a
    // fraction read from pieces that it would not read as words could have
    // canonical words that read as something else («centºvingt et
    // unièmes», a hundred twenty-firsts, whose words read as 121es).
    for (char c : text)
        if (!isWordByte(static_cast<unsigned char>(c)) && !isWordSeparator(c))
            return false;
    std::size_t begin = 0;
    TFraction f;
    if (p[0].folded == "moins") {
        f.negatif = true;
        begin = 1;
    }
    const std::string& last = p[n - 1].folded;
    bool feminine = false;
    std::vector<std::pair<TFraction, bool>> candidates;
    std::optional<Reading> ordinal;
    bool ordinalRead = false;
    const auto accept = [&](TFraction c, bool plural) {
        // The noun agrees with its numerator: «un tiers», «deux demis».
        if (plural != (c.numerateur >= 2) && c.denominateur != 3)
            return;
        candidates.emplace_back(c, plural);
    };
    if (last == "demi" || last == "demis" || last == "demie" || last == "tiers" ||
        last == "quart" || last == "quarts") {
        const bool plural = last.back() == 's' && last != "tiers";
        TFraction c = f;
        c.denominateur = last.starts_with("demi") ? 2 : last == "tiers" ? 3 : 4;
        feminine = last == "demie";
        if (c.denominateur == 2 && n - begin >= 2 && p[n - 2].folded == "et") {
            // «deux et demi»: one half after a whole part.
            const std::optional<uint64_t> whole =
                cardinalOf(text, p, begin, n - 2, static_cast<uint64_t>(INT64_MAX));
            if (!whole || plural)
                return false;
            c.avecEntier = true;
            c.entier = *whole;
            c.numerateur = 1;
            candidates.emplace_back(c, false);
        } else if (!feminine) {
            for (const TFraction& share : sharesOf(text, p, begin, n - 1, c))
                accept(share, plural);
        }
    } else if (last.ends_with("ieme") || last.ends_with("iemes")) {
        // An ordinal is read as one without trying the cuts below, which
        // cost a reading each: only «un millième» may be a fraction (see
        // the end).
        ordinal = numberOf(text, p, 0, n);
        ordinalRead = true;
        if (ordinal && ordinal->kind == ReadingKind::Ordinal && p[begin].folded != "un")
            return false;
        // The denominator is the ordinal at the end; where it begins is
        // found by trying each cut, the shortest denominator first.
        for (std::size_t cut = n - 1; cut > begin; --cut) {
            const std::optional<Reading> d = numberOf(text, p, cut, n);
            if (!d || d->kind != ReadingKind::Ordinal || d->magnitude < 5)
                continue;
            TFraction c = f;
            c.denominateur = d->magnitude;
            for (const TFraction& share : sharesOf(text, p, begin, cut, c))
                accept(share, d->plural);
        }
    }
    if (candidates.empty())
        return false;
    // «trois cent millièmes» is three hundred-thousandths, not three hundred
    // thousandths («trois cents millièmes»): the words the engine would
    // write decide.
    // The words exactly first, where hyphens tell «soixante deux-cents...»
    // from «soixante-deux cent...»; then in any case and hyphenation.
    std::size_t chosen = candidates.size();
    bool exactly = false;
    const std::string written = simplified(text);
    TOptionsLettres options;
    regionalWords(p, options);
    options.Feminin = feminine;
    for (const bool exact : {true, false})
        for (std::size_t i = 0; i < candidates.size() && chosen == candidates.size(); ++i)
            for (const TOrthographe o :
                 {TOrthographe::Traditionnelle, TOrthographe::Rectifiee1990}) {
                std::string words;
                AjouterFractionEnLettres(words, candidates[i].first, options, o);
                if (exact ? words == text : simplified(words) == written) {
                    chosen = i;
                    exactly = exact;
                    break;
                }
            }
    // A text that is also an ordinal stays one: «douze millièmes» are the
    // twelve-thousandth ones as much as twelve thousandths, and «un
    // million trente et un mille cinq cent soixante-troisièmes» has a
    // fraction in it too. Only «un millionième», where an ordinal would
    // have no «un», is a fraction.
    if (!ordinalRead)
        ordinal = numberOf(text, p, 0, n);
    if (ordinal && ordinal->kind == ReadingKind::Ordinal) {
        if (chosen == candidates.size() || !exactly)
            return false;
        const TFraction& c = candidates[chosen].first;
        if (c.avecEntier || c.numerateur != 1)
            return false;
    }
    if (chosen == candidates.size())
        chosen = 0;
    r.kind = ReadingKind::Fraction;
    r.ratio = candidates[chosen].first;
    r.negative = f.negatif;
    r.feminine = feminine;
    r.options.Feminin = feminine;
    return true;
}

void appendNumber(std::string& out, uint64_t value, std::size_t width = 0) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto size = static_cast<std::size_t>(end - digits);
    if (size < width)
        out.append(width - size, '0');
    out.append(digits, end);
}

} // namespace

namespace {

bool analyseKind(std::string_view text, const std::vector<Piece>& p, Reading& r);

} // namespace

bool analyseOtherKind(std::string_view text, Reading& r) {
    const std::vector<Piece> p = piecesOf(text);
    if (!analyseKind(text, p, r))
        return false;
    regionalWords(p, r.options);
    return true;
}

namespace {

bool analyseKind(std::string_view text, const std::vector<Piece>& p, Reading& r) {
    const std::size_t n = p.size();
    if (n == 0)
        return false;
    // A month's name makes a date, or a date that cannot be: the month is
    // the word at fault.
    for (std::size_t i = 0; i < n; ++i)
        if (monthOf(p[i].folded) != 0) {
            if (!readDate(text, p, i, r))
                throw ReadingError(RefusalReason::Unexpected,
                                   std::string(text.substr(p[i].begin, p[i].end - p[i].begin)),
                                   p[i].begin + 1);
            return true;
        }
    if (n >= 3 && p[n - 2].folded == "pour" &&
        (p[n - 1].folded == "cent" || p[n - 1].folded == "mille"))
        return readPercentage(text, p, r);
    if (readFraction(text, p, r))
        return true;
    // A year that no number writes: «mil neuf cent», «dix-neuf cent».
    const bool mil = p[0].folded == "mil";
    bool hundreds = false;
    for (std::size_t c = 1; c < n && !hundreds; ++c)
        hundreds = isCent(p[c].folded) && cardinalOf(text, p, 0, c, 19).value_or(0) >= 11;
    if (!mil && !hundreds)
        return false;
    if (mil && n == 1) {
        // «l'an mil»: the thousand, which every number and year writes «mille».
        r.kind = ReadingKind::Cardinal;
        r.magnitude = 1000;
        return true;
    }
    const std::optional<Year> year = yearOf(text, p, 0, n);
    if (!year)
        return false;
    r.kind = ReadingKind::Year;
    r.magnitude = year->value;
    r.yearStyle = year->style;
    // «onze cents» as a number, which is no fault either.
    r.plural = p[n - 1].folded == "cents";
    return true;
}

} // namespace

void readBareYear(std::string_view text, Reading& r) {
    if (r.kind != ReadingKind::Cardinal || r.negative || r.magnitude < 1000 ||
        r.magnitude > static_cast<uint64_t>(kAnneeMax))
        return;
    const std::vector<Piece> p = piecesOf(text);
    if (!p.empty() && (p.back().folded == "cent" || p.back().folded == "vingt") &&
        (r.magnitude % 100 == 80 || (r.magnitude % 100 == 0 && r.magnitude / 100 % 10 >= 2)))
        r.kind = ReadingKind::Year;
}

void appendOtherCanonical(std::string& out, const Reading& r, TOrthographe orthographe) {
    TOptionsLettres options = r.options;
    switch (r.kind) {
    case ReadingKind::Year:
        AjouterAnneeEnLettres(out, static_cast<int64_t>(r.magnitude), r.yearStyle, options,
                              orthographe);
        if (r.plural && out.ends_with("cent"))
            out += 's';
        return;
    case ReadingKind::Date:
        AjouterDateEnLettres(out, r.date, r.yearStyle, r.notarial, options, orthographe);
        return;
    case ReadingKind::Percentage: {
        TDecimal rate{r.negative, r.magnitude, 0, static_cast<int>(r.fraction.size())};
        std::from_chars(r.fraction.data(), r.fraction.data() + r.fraction.size(), rate.decimales);
        AjouterPourcentageEnLettres(out, rate, r.perMille, options, orthographe);
        return;
    }
    case ReadingKind::Fraction:
        AjouterFractionEnLettres(out, r.ratio, options, orthographe);
        return;
    case ReadingKind::Cardinal:
    case ReadingKind::Ordinal:
    case ReadingKind::Decimal:
    case ReadingKind::Amount:
        return;
    }
}

void appendOtherDigits(std::string& out, const Reading& r) {
    switch (r.kind) {
    case ReadingKind::Year:
        appendNumber(out, r.magnitude);
        return;
    case ReadingKind::Date:
        appendNumber(out, static_cast<uint64_t>(r.date.annee), 4);
        out += '-';
        appendNumber(out, static_cast<uint64_t>(r.date.mois), 2);
        out += '-';
        appendNumber(out, static_cast<uint64_t>(r.date.jour), 2);
        if (r.date.avecHeure) {
            out += 'T';
            appendNumber(out, static_cast<uint64_t>(r.date.heure), 2);
            out += ':';
            appendNumber(out, static_cast<uint64_t>(r.date.minute), 2);
        }
        return;
    case ReadingKind::Percentage:
        if (r.negative)
            out += '-';
        appendNumber(out, r.magnitude);
        if (!r.fraction.empty()) {
            out += ',';
            out += r.fraction;
        }
        out += r.perMille ? " \x89"sv : " %"sv;
        return;
    case ReadingKind::Fraction: {
        const TFraction& f = r.ratio;
        if (f.negatif && (f.numerateur != 0 || f.entier != 0))
            out += '-';
        if (f.avecEntier) {
            appendNumber(out, f.entier);
            out += ' ';
        }
        appendNumber(out, f.numerateur);
        out += '/';
        appendNumber(out, f.denominateur);
        return;
    }
    case ReadingKind::Cardinal:
    case ReadingKind::Ordinal:
    case ReadingKind::Decimal:
    case ReadingKind::Amount:
        return;
    }
}

} // namespace lettrane::detail
