#include "PageConversion.h"

#include "Conversion.h"

#include "Windows1252.h"

namespace lettrane::web {

std::string pageWords(int tab, std::string_view text, unsigned options,
                      std::string_view localeSeparator, std::string_view currency) {
    const std::optional<Mode> mode = modeOfTab(tab);
    if (!mode && tab != kDecimalTab)
        return {};
    const char separator = decimalSeparatorOf(localeSeparator);
    Request request;
    // The window's words: what lies below the subunit is left out.
    applyFlags(request, (options & kOptionFlags) | flag::Tronquer);
    request.ordinal = (options & kOrdinal) != 0;
    request.decimalSeparators = std::string_view(&separator, 1);
    if (mode) {
        applyMode(request, *mode);
        if (const TDevise* devise = findCurrency(currency); devise && *mode != Mode::Entier)
            request.devise = devise;
    } else {
        request.kind = Kind::Decimal;
    }
    return windows1252::toUtf8(convert(request, text));
}

std::string pageCurrencies() {
    std::string lignes;
    for (const TDevise& devise : kDevises) {
        lignes += devise.code;
        lignes += '\t';
        lignes += windows1252::toUtf8(std::string(devise.monnaie.uniteSingulier));
        lignes += '\n';
    }
    return lignes;
}

std::string pageDecimalSeparator(std::string_view localeSeparator) {
    return windows1252::toUtf8(std::string(1, decimalSeparatorOf(localeSeparator)));
}

} // namespace lettrane::web
