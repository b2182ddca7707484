// The module's exports to the page's script: plain C functions whose texts are
// UTF-8. Each writes its result into the script's buffer, snprintf-style: the
// length is returned, and the text with its NUL is there when it fits.
#include "Conversion.h"
#include "CopyOut.h"
#include "PageConversion.h"
#include "Windows1252.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>

using lettrane::web::copyOut;

extern "C" {

// `mode` is the tab's index (0 whole number, 1 euros, 2 francs, 3 decimal
// number); any other gives the empty text. `options` holds the bits of
// PageConversion.h; `devise`, an ISO code or "", the money tabs' currency.
EMSCRIPTEN_KEEPALIVE std::size_t lettrane_convertir(int mode, const char* saisie, unsigned options,
                                                    const char* separateurDecimal,
                                                    const char* devise, char* sortie,
                                                    std::size_t capacite) {
    return copyOut(lettrane::web::pageWords(mode, saisie, options, separateurDecimal, devise),
                   sortie, capacite);
}

EMSCRIPTEN_KEEPALIVE std::size_t lettrane_devises(char* sortie, std::size_t capacite) {
    return copyOut(lettrane::web::pageCurrencies(), sortie, capacite);
}

EMSCRIPTEN_KEEPALIVE std::size_t lettrane_separateur_decimal(const char* separateurLocale,
                                                             char* sortie, std::size_t capacite) {
    return copyOut(lettrane::web::pageDecimalSeparator(separateurLocale), sortie, capacite);
}

// The input box's limit in the tab's mode, in characters.
EMSCRIPTEN_KEEPALIVE int lettrane_longueur_max(int mode) {
    return mode == lettrane::web::kDecimalTab ? lettrane::kMaxDecimalInputLength
                                              : lettrane::kMaxInputLength;
}

// The message of a failure (lettrane::Failure's value) in the tab's mode, so
// that the page shows the window's very texts; empty for Failure::None, a
// value past the last failure or a tab out of range.
EMSCRIPTEN_KEEPALIVE std::size_t lettrane_message_echec(int echec, int mode, char* sortie,
                                                        std::size_t capacite) {
    std::string message;
    const std::optional<lettrane::Mode> tab = lettrane::modeOfTab(mode);
    if (tab || mode == lettrane::web::kDecimalTab) {
        lettrane::Request request;
        if (tab)
            lettrane::applyMode(request, *tab);
        else
            request.kind = lettrane::Kind::Decimal;
        message = lettrane::windows1252::toUtf8(
            lettrane::failureMessage(static_cast<lettrane::Failure>(echec), request.kind));
    }
    return copyOut(message, sortie, capacite);
}

} // extern "C"
