// The module's exports to the page's script: plain C functions whose texts are
// UTF-8. Each writes its result into the script's buffer, snprintf-style: the
// length is returned, and the text with its NUL is there when it fits.
#include "Conversion.h"
#include "PageConversion.h"
#include "Windows1252.h"

#include <emscripten/emscripten.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

std::size_t copyOut(const std::string& texte, char* sortie, std::size_t capacite) {
    if (texte.size() < capacite)
        std::memcpy(sortie, texte.c_str(), texte.size() + 1);
    return texte.size();
}

} // namespace

extern "C" {

// `mode` is the tab's index (0 whole number, 1 euros, 2 francs); any other
// gives the empty text. `options` holds the bits of PageConversion.h.
EMSCRIPTEN_KEEPALIVE std::size_t lettrane_convertir(int mode, const char* saisie, unsigned options,
                                                    const char* separateurDecimal, char* sortie,
                                                    std::size_t capacite) {
    return copyOut(lettrane::web::pageWords(mode, saisie, options, separateurDecimal), sortie,
                   capacite);
}

EMSCRIPTEN_KEEPALIVE std::size_t lettrane_separateur_decimal(const char* separateurLocale,
                                                             char* sortie, std::size_t capacite) {
    return copyOut(lettrane::web::pageDecimalSeparator(separateurLocale), sortie, capacite);
}

// The input box's limit, in characters.
EMSCRIPTEN_KEEPALIVE int lettrane_longueur_max() {
    return lettrane::kMaxInputLength;
}

// The message of a failure (lettrane::Failure's value) in the tab's mode, so
// that the page shows the window's very texts; empty for Failure::None, a
// value past the last failure or a tab out of range.
EMSCRIPTEN_KEEPALIVE std::size_t lettrane_message_echec(int echec, int mode, char* sortie,
                                                        std::size_t capacite) {
    std::string message;
    if (const std::optional<lettrane::Mode> tab = lettrane::modeOfTab(mode)) {
        lettrane::Request request;
        lettrane::applyMode(request, *tab);
        message = lettrane::windows1252::toUtf8(
            lettrane::failureMessage(static_cast<lettrane::Failure>(echec), request.kind));
    }
    return copyOut(message, sortie, capacite);
}

} // extern "C"
