// The module's interface to the page's script, added to the module when it is
// linked: texts are JavaScript strings, the options an object with the five
// flags of TOptionsLettres (Feminin, V70, V80, V80S, V90), Rectifiee1990 (the
// 1990 spelling) and Ordinal (whole numbers only).

// A text handed to a function of the module, in UTF-8, on its heap.
function withUtf8(texte, utiliser) {
    const taille = lengthBytesUTF8(texte) + 1;
    const adresse = _malloc(taille);
    try {
        stringToUTF8(texte, adresse, taille);
        return utiliser(adresse);
    } finally {
        _free(adresse);
    }
}

// The text that `ecrire(adresse, capacite)` writes into a buffer of the
// module's heap, snprintf-style; a second call with room enough when the
// first buffer was short.
function readResult(ecrire) {
    for (let capacite = 512; ; ) {
        const adresse = _malloc(capacite);
        try {
            const longueur = ecrire(adresse, capacite);
            if (longueur < capacite) return UTF8ToString(adresse, longueur);
            capacite = longueur + 1;
        } finally {
            _free(adresse);
        }
    }
}

// mode: the tab's index (0 whole number, 1 euros, 2 francs). The words, the
// mode's message, or the empty text for an empty input.
Module['convertir'] = function (mode, saisie, options, separateurDecimal) {
    // The bits of PageConversion.h.
    const bits = (options.Feminin ? 1 : 0) | (options.V70 ? 2 : 0) | (options.V80 ? 4 : 0) |
        (options.V80S ? 8 : 0) | (options.V90 ? 16 : 0) | (options.Rectifiee1990 ? 32 : 0) |
        (options.Ordinal ? 64 : 0);
    return withUtf8(String(saisie), (texte) => withUtf8(String(separateurDecimal), (separateur) =>
        readResult((sortie, capacite) =>
            _lettrane_convertir(mode, texte, bits, separateur, sortie, capacite))));
};

// The decimal separator of the money modes, from the locale's.
Module['separateurDecimal'] = function (separateurLocale) {
    return withUtf8(String(separateurLocale), (separateur) =>
        readResult((sortie, capacite) =>
            _lettrane_separateur_decimal(separateur, sortie, capacite)));
};
