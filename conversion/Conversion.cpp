#include "Conversion.h"

#include "Saisie.h"
#include "SignedInteger.h"
#include "TypedKinds.h"
#include "Windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace lettrane {

std::optional<Mode> modeOfTab(int index) {
    if (index < static_cast<int>(Mode::Entier) || index > static_cast<int>(Mode::Francs))
        return std::nullopt;
    return static_cast<Mode>(index);
}

void applyMode(Request& request, Mode mode) {
    switch (mode) {
    case Mode::Entier:
        request.kind = Kind::WholeNumber;
        break;
    case Mode::Euros:
        request.kind = Kind::Amount;
        request.devise = findCurrency("EUR");
        break;
    case Mode::Francs:
        request.kind = Kind::Amount;
        request.devise = findCurrency("FRF");
        break;
    }
}

char decimalSeparatorOf(std::string_view localeSeparator) {
    const std::optional<char32_t> caractere = windows1252::readUtf8(localeSeparator);
    if (caractere && localeSeparator.empty())
        if (const std::optional<char> octet = windows1252::byteOf(*caractere))
            return *octet;
    return '.';
}

std::string currencyCodes() {
    std::string codes;
    for (const TDevise& devise : kDevises) {
        if (!codes.empty())
            codes += ", ";
        codes += devise.code;
    }
    return codes;
}

bool isPlainSeparator(char c) {
    static constexpr std::string_view kPunctuation = "!\"#$%&'()*,./:;<=>?@[\\]^_`{|}~";
    // A bit for each ASCII byte: every amount's separators are asked about.
    static constexpr std::array<uint64_t, 2> kBits = [] {
        std::array<uint64_t, 2> bits{};
        for (const char p : kPunctuation)
            bits[static_cast<unsigned char>(p) / 64] |= uint64_t{1} << (p % 64);
        return bits;
    }();
    const auto byte = static_cast<unsigned char>(c);
    return byte < 128 && ((kBits[byte / 64] >> (byte % 64)) & 1) != 0;
}

Converter::Converter(std::size_t capacity) {
    windows1252_.reserve(capacity);
    cleaned_.reserve(capacity);
    amount_.reserve(capacity);
    dropped_.reserve(capacity);
}

void Converter::findDropped(std::string_view amount, std::string_view separators,
                            const TMonnaie& monnaie) {
    dropped_.clear();
    // Where the separator stands among the digits, and where the exponent
    // moves it; the reader has accepted the text.
    std::size_t count = 0;
    long point = -1;
    std::size_t i = 0;
    for (; i < amount.size(); ++i) {
        if (amount[i] >= '0' && amount[i] <= '9')
            ++count;
        else if (point < 0 && separators.find(amount[i]) != std::string_view::npos)
            point = static_cast<long>(count);
        else if (amount[i] == 'e' || amount[i] == 'E')
            break;
    }
    if (point < 0)
        point = static_cast<long>(count);
    if (i < amount.size()) {
        const bool negative = i + 1 < amount.size() && amount[i + 1] == '-';
        long exponent = 0;
        for (std::size_t k = i + 1; k < amount.size() && exponent < 100000; ++k)
            if (amount[k] >= '0' && amount[k] <= '9')
                exponent = exponent * 10 + (amount[k] - '0');
        point += negative ? -exponent : exponent;
    }
    // The decimals, the zeros that the exponent puts before them included.
    const long digits = std::clamp(monnaie.chiffres, 0, 4);
    std::string& decimals = dropped_;
    decimals.assign(static_cast<std::size_t>(std::max(-point, 0L)), '0');
    long index = 0;
    for (std::size_t k = 0; k < i; ++k)
        if (amount[k] >= '0' && amount[k] <= '9') {
            if (index >= point)
                decimals += amount[k];
            ++index;
        }
    if (decimals.size() < static_cast<std::size_t>(digits))
        decimals.append(static_cast<std::size_t>(digits) - decimals.size(), '0');
    // What the subunits leave of the decimals they take: nothing when a
    // subunit is a power of ten, the odd tenth of an ariary's fifths.
    if (monnaie.rapport > 0 && digits > 0) {
        long kept = 0, unit = 1;
        for (long k = 0; k < digits; ++k) {
            kept = kept * 10 + (decimals[static_cast<std::size_t>(k)] - '0');
            unit *= 10;
        }
        std::string rest = std::to_string(kept % (unit / monnaie.rapport));
        rest.insert(0, static_cast<std::size_t>(digits) - rest.size(), '0');
        decimals.replace(0, static_cast<std::size_t>(digits), rest);
    } else {
        decimals.replace(0, static_cast<std::size_t>(digits), static_cast<std::size_t>(digits),
                         '0');
    }
    const std::size_t last = decimals.find_last_not_of('0');
    if (last == std::string::npos) {
        dropped_.clear();
        return;
    }
    decimals.resize(last + 1);
    dropped_.insert(0, "0,");
}

namespace {

// Blank once its spaces are gone, as a blank line of numbers.
bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) == 0xA0;
    });
}

static_assert(kPaddedBytes >= kPlainDecimalReach);

// Whether the general reader sees each of `separators` as the one-pass one
// does.
bool plainSeparators(std::string_view separators) {
    return std::all_of(separators.begin(), separators.end(), isPlainSeparator);
}

// An amount read in one pass: its ten-thousandths, and how many digits
// followed its separator.
struct PlainAmount {
    int64_t value;
    std::size_t decimals;
};

// The ten-thousandths of an amount that is nothing but an optional "-", 1 to
// 14 digits and, after one of `separators`, 1 to 4 more: the common amount,
// exact without rounding and far from the limits. Nothing for any other text.
std::optional<PlainAmount> plainAmount(std::string_view text, std::string_view separators) {
    if (!plainSeparators(separators))
        return std::nullopt;
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    // The digits on both sides make one integer, as the general reader has it.
    uint64_t digits = 0;
    std::size_t i = 0;
    const auto readDigits = [&] {
        const std::size_t first = i;
        for (unsigned digit;
             i < text.size() && (digit = static_cast<unsigned char>(text[i] - '0')) <= 9; ++i)
            digits = digits * 10 + digit;
        return i - first;
    };
    const std::size_t units = readDigits();
    std::size_t decimals = 0;
    // Looked at in place: a call to search two separators costs more.
    if (i < text.size() &&
        std::find(separators.begin(), separators.end(), text[i]) != separators.end()) {
        ++i;
        decimals = readDigits();
        if (decimals == 0)
            return std::nullopt;
    }
    if (i != text.size() || units == 0 || units > 14 || decimals > 4)
        return std::nullopt;
    constexpr int64_t kPowers[] = {10000, 1000, 100, 10, 1};
    const auto value = static_cast<int64_t>(digits) * kPowers[decimals];
    return PlainAmount{negative ? -value : value, decimals};
}

// Ten-thousandths in one subunit, by the subunit's digits: what a value of
// ten-thousandths must be a multiple of to lose nothing.
constexpr int64_t kTenThousandthsPer[] = {10000, 1000, 100, 10, 1};

// The same for a currency, whose subunit may be a fifth of its unit.
int64_t tenThousandthsPerSubunit(const TMonnaie& monnaie) {
    if (monnaie.rapport > 0 && monnaie.chiffres > 0)
        return 10'000 / monnaie.rapport;
    return kTenThousandthsPer[std::clamp(monnaie.chiffres, 0, 4)];
}

// Whether an amount with `decimals` digits after its separator may hold less
// than the currency's subunit: not when the subunit is a power of ten with
// as many digits or more, the common case, told without a division.
bool mayHoldLessThanSubunit(std::size_t decimals, const TMonnaie& monnaie) {
    return (monnaie.rapport > 0 && monnaie.chiffres > 0) ||
           decimals > static_cast<std::size_t>(std::clamp(monnaie.chiffres, 0, 4));
}

uint64_t magnitudeOf(int64_t value) {
    return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// Years, dates, rates and fractions, read from the text as typed (spaces
// matter in «15 décembre 2026» and «2 1/2»); nothing for the other kinds.
std::optional<Failure> appendOtherKind(const Request& request, std::string_view text,
                                       std::string& out) {
    switch (request.kind) {
    case Kind::Year: {
        if (isBlank(text))
            return Failure::None;
        int64_t year = 0;
        const Failure failure = readYear(text, year);
        if (failure == Failure::None)
            AjouterAnneeEnLettres(out, year, request.annee, request.options, request.orthographe);
        return failure;
    }
    case Kind::Date: {
        if (isBlank(text))
            return Failure::None;
        TDate date;
        const Failure failure = readDate(text, date);
        if (failure == Failure::None)
            AjouterDateEnLettres(out, date, request.annee, request.acte, request.options,
                                 request.orthographe);
        return failure;
    }
    case Kind::Percentage: {
        if (isBlank(text))
            return Failure::None;
        TDecimal rate;
        bool perMille = false;
        const Failure failure = readPercentage(text, request.decimalSeparators, rate, perMille);
        if (failure == Failure::None)
            AjouterPourcentageEnLettres(out, rate, perMille, request.options, request.orthographe);
        return failure;
    }
    case Kind::Fraction: {
        if (isBlank(text))
            return Failure::None;
        TFraction fraction;
        const Failure failure = readFraction(text, fraction);
        if (failure == Failure::None)
            AjouterFractionEnLettres(out, fraction, request.options, request.orthographe);
        return failure;
    }
    case Kind::WholeNumber:
    case Kind::Amount:
    case Kind::Lecture:
    case Kind::Decimal:
        break;
    }
    return std::nullopt;
}

// A whole number's words, cardinal or ordinal. Inline in both callers: a
// batch of numbers pays each call on every line.
[[gnu::always_inline]] inline Failure appendWholeNumber(const Request& request, int64_t value,
                                                        std::string& out) {
    if (!request.ordinal)
        AjouterNombreEnLettres(out, value, request.options, request.orthographe);
    else if (value < 1)
        return Failure::NoOrdinal;
    else if (request.abrege)
        AjouterOrdinalAbrege(out, value, request.options.Feminin, request.pluriel);
    else
        AjouterOrdinalEnLettres(out, value, request.options, request.orthographe, request.pluriel);
    return Failure::None;
}

} // namespace

Failure Converter::appendAmount(const Request& request, int64_t value, std::string& out) const {
    if (request.refuseDropped && !dropped_.empty())
        return Failure::BelowSubunit;
    return appendValue(request, value, out);
}

Failure Converter::append(const Request& request, std::string_view text, std::string& out,
                          bool ascii, bool padded) {
    // The common texts of a batch, read in one pass; the general reader
    // below gives them the same value.
    if (request.kind == Kind::WholeNumber)
        if (const std::optional<int64_t> value = readPlainDecimal(text, padded))
            return appendWholeNumber(request, *value, out);
    return appendOther(request, text, out, ascii);
}

[[gnu::noinline]] Failure Converter::appendOther(const Request& request, std::string_view text,
                                                 std::string& out, bool ascii) {
    dropped_.clear();
    if (request.kind == Kind::Amount)
        if (const std::optional<PlainAmount> amount =
                plainAmount(text, request.decimalSeparators)) {
            // Four decimals at most, read exactly: the value tells what the
            // subunit leaves out.
            const TMonnaie& monnaie = request.devise->monnaie;
            if (mayHoldLessThanSubunit(amount->decimals, monnaie) &&
                amount->value % tenThousandthsPerSubunit(monnaie) != 0)
                findDropped(text, request.decimalSeparators, monnaie);
            return appendAmount(request, amount->value, out);
        }
    // ASCII reads the same in both.
    const std::optional<std::string_view> windows1252 =
        ascii ? text : typedTextFromUtf8(text, windows1252_);
    if (!windows1252)
        return Failure::Unreadable;
    if (request.kind == Kind::Lecture)
        return Failure::NotWords;
    if (const std::optional<Failure> other = appendOtherKind(request, *windows1252, out))
        return *other;
    const std::string_view cleaned = NettoyerSaisie(*windows1252, cleaned_);
    if (cleaned.empty())
        return Failure::None;
    if (request.kind == Kind::WholeNumber) {
        const std::optional<int64_t> value = LireEntier(cleaned);
        return value ? appendValue(request, *value, out) : Failure::NotAWholeNumber;
    }
    std::string_view amount = cleaned;
    // Every accepted separator reads as the first one.
    const std::string_view separators = request.decimalSeparators;
    const char separator = separators.empty() ? ',' : separators.front();
    if (separators.size() > 1 &&
        cleaned.find_first_of(separators.substr(1)) != std::string_view::npos) {
        amount_.assign(cleaned);
        for (char& c : amount_)
            if (separators.find(c, 1) != std::string_view::npos)
                c = separator;
        amount = amount_;
    }
    if (request.kind == Kind::Decimal) {
        const std::optional<TDecimal> number = LireDecimal(amount, separator);
        if (!number)
            return Failure::NotADecimal;
        AjouterDecimalEnLettres(out, *number, request.options, request.orthographe);
        return Failure::None;
    }
    const std::optional<int64_t> value = LireMontant(amount, separator);
    if (!value)
        return Failure::NotAnAmount;
    findDropped(amount, std::string_view(&separator, 1), request.devise->monnaie);
    return appendAmount(request, *value, out);
}

Failure appendValue(const Request& request, int64_t value, std::string& out) {
    switch (request.kind) {
    case Kind::Amount:
        AjouterMontantEnLettres(out, value, request.devise->monnaie, request.options,
                                request.orthographe, request.sansZero);
        return Failure::None;
    case Kind::Decimal: {
        // A whole value: no digit after the separator, and no feminine.
        TOptionsLettres options = request.options;
        options.Feminin = false;
        AjouterNombreEnLettres(out, value, options, request.orthographe);
        return Failure::None;
    }
    case Kind::Year:
        if (value < kAnneeMin || value > kAnneeMax)
            return Failure::YearOutOfRange;
        AjouterAnneeEnLettres(out, value, request.annee, request.options, request.orthographe);
        return Failure::None;
    case Kind::Percentage:
        AjouterPourcentageEnLettres(out, TDecimal{value < 0, magnitudeOf(value), 0, 0}, false,
                                    request.options, request.orthographe);
        return Failure::None;
    case Kind::Date: // a single value is neither
        return Failure::NotADate;
    case Kind::Fraction:
        return Failure::NotAFraction;
    case Kind::WholeNumber:
    case Kind::Lecture: // a value read back is a whole number
        break;
    }
    return appendWholeNumber(request, value, out);
}

std::string convert(const Request& request, std::string_view text) {
    Converter converter;
    std::string words;
    const Failure failure = converter.append(request, text, words);
    if (failure != Failure::None)
        return failureMessage(failure, request.kind);
    return words;
}

} // namespace lettrane
