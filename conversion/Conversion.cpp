#include "Conversion.h"

#include "Saisie.h"
#include "SignedInteger.h"
#include "TypedKinds.h"
#include "Windows1252.h"

#include <algorithm>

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

Converter::Converter(std::size_t capacity) {
    windows1252_.reserve(capacity);
    cleaned_.reserve(capacity);
    amount_.reserve(capacity);
}

namespace {

// Blank once its spaces are gone, as a blank line of numbers.
bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) == 0xA0;
    });
}

// The value of a text that is nothing but an optional "-" and 1 to 18 digits,
// the common line of a batch, read in one pass; nothing for any other text,
// which the general reader takes.
std::optional<int64_t> plainDecimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::optional<uint64_t> digits = readShortDecimal(text.substr(negative ? 1 : 0));
    if (!digits)
        return std::nullopt;
    const auto value = static_cast<int64_t>(*digits);
    return negative ? -value : value;
}

// The ten-thousandths of an amount that is nothing but an optional "-", 1 to
// 14 digits and, after one of `separators`, 1 to 4 more: the common amount,
// exact without rounding and far from the limits. Nothing for any other text.
std::optional<int64_t> plainAmount(std::string_view text, std::string_view separators) {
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
    if (i < text.size() && separators.find(text[i]) != std::string_view::npos) {
        ++i;
        decimals = readDigits();
        if (decimals == 0)
            return std::nullopt;
    }
    if (i != text.size() || units == 0 || units > 14 || decimals > 4)
        return std::nullopt;
    constexpr int64_t kPowers[] = {10000, 1000, 100, 10, 1};
    const auto value = static_cast<int64_t>(digits) * kPowers[decimals];
    return negative ? -value : value;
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

} // namespace

Failure Converter::append(const Request& request, std::string_view text, std::string& out,
                          bool ascii) {
    // The common texts of a batch, read in one pass; the general reader
    // below gives them the same value.
    if (request.kind == Kind::WholeNumber)
        if (const std::optional<int64_t> value = plainDecimal(text))
            return appendValue(request, *value, out);
    if (request.kind == Kind::Amount)
        if (const std::optional<int64_t> value = plainAmount(text, request.decimalSeparators))
            return appendValue(request, *value, out);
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
    try {
        if (request.kind == Kind::WholeNumber)
            return appendValue(request, LireEntier(cleaned), out);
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
            AjouterDecimalEnLettres(out, LireDecimal(amount, separator), request.options,
                                    request.orthographe);
            return Failure::None;
        }
        return appendValue(request, LireMontant(amount, separator), out);
    } catch (const EErreurSaisie&) {
        switch (request.kind) {
        case Kind::WholeNumber:
            return Failure::NotAWholeNumber;
        case Kind::Decimal:
            return Failure::NotADecimal;
        case Kind::Amount:
        case Kind::Lecture: // read above, never here
        case Kind::Year:
        case Kind::Date:
        case Kind::Percentage:
        case Kind::Fraction:
            break;
        }
        return Failure::NotAnAmount;
    }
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

std::string convert(const Request& request, std::string_view text) {
    Converter converter;
    std::string words;
    const Failure failure = converter.append(request, text, words);
    if (failure != Failure::None)
        return failureMessage(failure, request.kind);
    return words;
}

} // namespace lettrane
