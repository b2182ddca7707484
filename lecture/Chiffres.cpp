// The value of a reading in digits, as the command line writes it.
#include "Lecture.h"

#include "AutresLectures.h"

#include <charconv>

namespace lettrane {

namespace {

void appendNumber(std::string& out, uint64_t value) {
    // 24 bytes hold the longest uint64_t, 20 digits, so the error code of to_chars is not looked
    // at.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

} // namespace

void appendDigits(std::string& out, const Reading& r) {
    switch (r.kind) {
    case ReadingKind::Cardinal:
        if (r.negative && r.magnitude != 0)
            out += '-';
        appendNumber(out, r.magnitude);
        return;
    case ReadingKind::Ordinal:
        // 1er, 1re, 2e; in the plural 1ers, 1res, 2es.
        appendNumber(out, r.magnitude);
        out += r.magnitude != 1 ? "e" : r.feminine ? "re" : "er";
        if (r.plural)
            out += 's';
        return;
    case ReadingKind::Decimal:
        // Unlike a cardinal, a decimal keeps its sign on a zero magnitude, since the fraction may
        // not be zero: -0,5.
        if (r.negative)
            out += '-';
        appendNumber(out, r.magnitude);
        out += ',';
        out += r.fraction;
        return;
    case ReadingKind::Amount: {
        // The magnitude counts ten-thousandths. With 2 digits the scale is 100, so 120500 gives 12
        // units and 500 / 100 = 5 subunits.
        const int digits = r.currency->monnaie.chiffres;
        uint64_t scale = 1;
        for (int i = digits; i < 4; ++i)
            scale *= 10;
        const uint64_t units = r.magnitude / 10'000;
        const uint64_t subunits = r.magnitude % 10'000 / scale;
        if (r.negative && r.magnitude != 0)
            out += '-';
        appendNumber(out, units);
        if (digits > 0) {
            out += ',';
            const std::size_t at = out.size();
            appendNumber(out, subunits);
            // Pads on the left up to the currency's digits, so 5 becomes 05 and the amount reads
            // 12,05. The subunits stay below 10^digits, so the count can't go below zero.
            out.insert(at, static_cast<std::size_t>(digits) - (out.size() - at), '0');
        }
        out += ' ';
        out += r.currency->code;
        return;
    }
    case ReadingKind::Year:
    case ReadingKind::Date:
    case ReadingKind::Percentage:
    case ReadingKind::Fraction:
        detail::appendOtherDigits(out, r);
        return;
    }
}

} // namespace lettrane
