#include "Canonique.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace lettrane::detail {

namespace {

using namespace std::string_view_literals;

int64_t signedValue(bool negative, uint64_t magnitude) {
    return negative ? static_cast<int64_t>(uint64_t{0} - magnitude)
                    : static_cast<int64_t>(magnitude);
}

TOptionsLettres masculine(TOptionsLettres options) {
    options.Feminin = false;
    return options;
}

void appendOrdinal(std::string& out, const Reading& r, TOrthographe orthographe) {
    if (r.magnitude == 1)
        out += r.feminine ? "premi\xE8re"sv : "premier"sv;
    else
        AjouterOrdinalEnLettres(out, static_cast<int64_t>(r.magnitude), masculine(r.options),
                                orthographe);
    if (r.plural)
        out += 's';
}

// Each leading zero is «zéro»; the remaining digits are one number. "moins"
// comes first unless every digit is zero.
void appendDecimal(std::string& out, const Reading& r, TOrthographe orthographe) {
    const TOptionsLettres options = masculine(r.options);
    if (r.negative)
        out += "moins "sv;
    AjouterNombreEnLettres(out, static_cast<int64_t>(r.magnitude), options, orthographe);
    out += " virgule"sv;
    std::size_t zeros = 0;
    while (zeros < r.fraction.size() && r.fraction[zeros] == '0') {
        out += " z\xE9ro"sv;
        ++zeros;
    }
    if (zeros < r.fraction.size()) {
        out += ' ';
        int64_t rest = 0; // at most 18 digits
        std::from_chars(r.fraction.data() + zeros, r.fraction.data() + r.fraction.size(), rest);
        AjouterNombreEnLettres(out, rest, options, orthographe);
    }
}

void appendAmount(std::string& out, const Reading& r, TOrthographe orthographe) {
    const Currency& c = *r.currency;
    const uint64_t units = r.magnitude / 10'000;
    uint64_t subunits = 0;
    if (c.digits > 0) {
        uint64_t scale = 1;
        for (int i = c.digits; i < 4; ++i)
            scale *= 10;
        subunits = r.magnitude % 10'000 / scale;
    }
    if (r.negative && (units != 0 || subunits != 0))
        out += "moins "sv;
    TOptionsLettres options = masculine(r.options);
    // A text that left out a zero part keeps it out; zero alone is «zéro euro».
    const bool withUnits = r.units || subunits == 0;
    if (withUnits) {
        options.Feminin = c.feminine;
        AjouterNombreEnLettres(out, static_cast<int64_t>(units), options, orthographe);
        out += ' ';
        out += UniteMonetaire(units < 2 ? c.unitOne : c.unitMany, static_cast<int64_t>(units));
    }
    if (r.subunits && c.digits > 0 && (r.units || subunits != 0)) {
        if (withUnits)
            out += " et "sv;
        options.Feminin = false;
        AjouterNombreEnLettres(out, static_cast<int64_t>(subunits), options, orthographe);
        out += ' ';
        out += subunits < 2 ? c.subunitOne : c.subunitMany;
    }
}

} // namespace

void appendCanonical(std::string& out, const Reading& r, TOrthographe orthographe) {
    switch (r.kind) {
    case ReadingKind::Cardinal:
        AjouterNombreEnLettres(out, signedValue(r.negative, r.magnitude), r.options, orthographe);
        break;
    case ReadingKind::Ordinal:
        appendOrdinal(out, r, orthographe);
        break;
    case ReadingKind::Decimal:
        appendDecimal(out, r, orthographe);
        break;
    case ReadingKind::Amount:
        appendAmount(out, r, orthographe);
        break;
    }
}

} // namespace lettrane::detail
