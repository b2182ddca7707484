// The module's exports to the page's script: plain C functions whose texts are
// UTF-8, each result valid until the next call (the page calls one at a time).
#include "Conversion.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

// Bits of the options argument, as the page's script sets them.
enum : unsigned {
    kFeminin = 1,
    kV70 = 2,
    kV80 = 4,
    kV80S = 8,
    kV90 = 16,
    kRectifiee1990 = 32,
    kOrdinal = 64,
};

std::string resultat;

} // namespace

extern "C" {

// `mode` is the tab's index (0 whole number, 1 euros, 2 francs); any other
// gives the empty text.
EMSCRIPTEN_KEEPALIVE const char* lettrane_convertir(int mode, const char* saisie, unsigned options,
                                                    const char* separateurDecimal) {
    resultat.clear();
    if (mode >= 0 && mode <= 2) {
        const TOptionsLettres lettres{(options & kFeminin) != 0, (options & kV70) != 0,
                                      (options & kV80) != 0, (options & kV80S) != 0,
                                      (options & kV90) != 0};
        const TOrthographe orthographe = (options & kRectifiee1990) != 0
                                             ? TOrthographe::Rectifiee1990
                                             : TOrthographe::Traditionnelle;
        resultat = ConvertirSaisie(static_cast<TModeSaisie>(mode), saisie, lettres,
                                   separateurDecimal, orthographe, (options & kOrdinal) != 0);
    }
    return resultat.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* lettrane_separateur_decimal(const char* separateurLocale) {
    resultat = SeparateurDecimal(separateurLocale);
    return resultat.c_str();
}

} // extern "C"
