/*
 * Turns a reading back into words by handing it to the engine call that fits its kind.
 * appendCanonical is the way in and appends to out; cardinals keep the options of the reading,
 * while decimals and amounts go out in the masculine. Years, dates, percentages and fractions are
 * passed on to appendOtherCanonical.
 */
#include "Canonique.h"

#include "AutresLectures.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace lettrane::detail {

namespace {

using namespace std::string_view_literals;

// The subtraction is done unsigned, where it wraps, so a negative magnitude of 2^63 gives the
// lowest int64_t without signed overflow.
int64_t signedValue(bool negative, uint64_t magnitude) {
    return negative ? static_cast<int64_t>(uint64_t{0} - magnitude)
                    : static_cast<int64_t>(magnitude);
}

TOptionsLettres masculine(TOptionsLettres options) {
    options.Feminin = false;
    return options;
}

void appendDecimal(std::string& out, const Reading& r, TOrthographe orthographe) {
    // The length goes along with the value because it alone keeps leading zeros: a fraction of
    // "05" becomes 5 on 2 digits.
    TDecimal decimal{r.negative, r.magnitude, 0, static_cast<int>(r.fraction.size())};
    // At most 18 digits: they fit.
    std::from_chars(r.fraction.data(), r.fraction.data() + r.fraction.size(), decimal.decimales);
    AjouterDecimalEnLettres(out, decimal, masculine(r.options), orthographe);
}

// A text that left out a zero part («mille euros», «cinquante centimes»)
// keeps it out.
void appendAmount(std::string& out, const Reading& r, TOrthographe orthographe) {
    AjouterMontantEnLettres(out, signedValue(r.negative, r.magnitude), r.currency->monnaie,
                            masculine(r.options), orthographe, !(r.units && r.subunits));
}

} // namespace

void appendCanonical(std::string& out, const Reading& r, TOrthographe orthographe) {
    switch (r.kind) {
    case ReadingKind::Cardinal:
        AjouterNombreEnLettres(out, signedValue(r.negative, r.magnitude), r.options, orthographe);
        break;
    case ReadingKind::Ordinal: {
        // Changed on a copy: the gender comes from the ordinal itself, in place of the option.
        TOptionsLettres options = r.options;
        options.Feminin = r.feminine; // «première»
        AjouterOrdinalEnLettres(out, static_cast<int64_t>(r.magnitude), options, orthographe,
                                r.plural);
        break;
    }
    case ReadingKind::Decimal:
        appendDecimal(out, r, orthographe);
        break;
    case ReadingKind::Amount:
        appendAmount(out, r, orthographe);
        break;
    case ReadingKind::Year:
    case ReadingKind::Date:
    case ReadingKind::Percentage:
    case ReadingKind::Fraction:
        appendOtherCanonical(out, r, orthographe);
        break;
    }
}

} // namespace lettrane::detail
