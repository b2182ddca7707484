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

namespace {

// The note of the last conversion, which the script asks for after the words.
std::string derniereNote;

} // namespace

extern "C" {

// `mode` is one of the page's modes (PageConversion.h: the tabs' 0 whole
// number, 1 euros, 2 francs, 3 decimal number, then the kinds of "Sorte");
// any other gives the empty text. `options` holds the bits of
// PageConversion.h; `devise`, an ISO code or "", the money tabs' currency.
EMSCRIPTEN_KEEPALIVE std::size_t lettrane_convertir(int mode, const char* saisie, unsigned options,
                                                    const char* separateurDecimal,
                                                    const char* devise, char* sortie,
                                                    std::size_t capacite) {
    return copyOut(
        lettrane::web::pageWords(mode, saisie, options, separateurDecimal, devise, &derniereNote),
        sortie, capacite);
}

// The note under the words of the last conversion, or the empty text.
EMSCRIPTEN_KEEPALIVE std::size_t lettrane_note(char* sortie, std::size_t capacite) {
    return copyOut(derniereNote, sortie, capacite);
}

EMSCRIPTEN_KEEPALIVE std::size_t lettrane_devises(char* sortie, std::size_t capacite) {
    return copyOut(lettrane::web::pageCurrencies(), sortie, capacite);
}

EMSCRIPTEN_KEEPALIVE std::size_t lettrane_separateur_decimal(const char* separateurLocale,
                                                             char* sortie, std::size_t capacite) {
    return copyOut(lettrane::web::pageDecimalSeparator(separateurLocale), sortie, capacite);
}

// The input box's limit in the mode, in characters.
EMSCRIPTEN_KEEPALIVE int lettrane_longueur_max(int mode) {
    return lettrane::web::pageMaxLength(mode);
}

// The message of a failure (lettrane::Failure's value) in the mode, so that
// the page shows the window's very texts; empty for Failure::None, a value
// past the last failure or a mode out of range.
EMSCRIPTEN_KEEPALIVE std::size_t lettrane_message_echec(int echec, int mode, char* sortie,
                                                        std::size_t capacite) {
    std::string message;
    if (const std::optional<lettrane::Request> request = lettrane::web::pageRequest(mode))
        message = lettrane::windows1252::toUtf8(
            lettrane::failureMessage(static_cast<lettrane::Failure>(echec), request->kind));
    return copyOut(message, sortie, capacite);
}

} // extern "C"
