// The module's interface to the page's script, added to the module when it is
// linked: texts are JavaScript strings, the options an object with the five
// flags of TOptionsLettres (Feminin, V70, V80, V80S, V90), Rectifiee1990 (the
// 1990 spelling), Ordinal with Pluriel and Abrege (whole numbers only) and
// SansZero (amounts). withUtf8 and readResult are Tampons.js's.

// The failures' values, as lettrane::Failure numbers them.
const kTropLong = 5;

// The longest text that convertir reads, in UTF-16 code units: far more than
// any number written with its spaces; a longer one, which only a script can
// hand over, is refused before it reaches the module's memory.
const kLongueurLue = 1 << 20;

// mode: the tab's index (0 whole number, 1 euros, 2 francs, 3 decimal
// number); devise: an ISO code from devises() for the money tabs, or nothing
// for the tab's own. The words, the mode's message, or the empty text for an
// empty input.
Module['convertir'] = function (mode, saisie, options, separateurDecimal, devise = '') {
    saisie = String(saisie);
    if (saisie.length > kLongueurLue) return Module['messageTropLong'](mode);
    // The bits of PageConversion.h: lettrane.h's flags, and 64 for the ordinal.
    const bits = (options.Feminin ? 1 : 0) | (options.V70 ? 2 : 0) | (options.V80 ? 4 : 0) |
        (options.V80S ? 8 : 0) | (options.V90 ? 16 : 0) | (options.Rectifiee1990 ? 32 : 0) |
        (options.Ordinal ? 64 : 0) | (options.Pluriel ? 128 : 0) |
        (options.Abrege ? 256 : 0) | (options.SansZero ? 512 : 0);
    return withUtf8(saisie, (texte) => withUtf8(String(separateurDecimal), (separateur) =>
        withUtf8(String(devise), (code) => readResult((sortie, capacite) =>
            _lettrane_convertir(mode, texte, bits, separateur, code, sortie, capacite)))));
};

// The currencies that amounts can be written in, in the engine's order:
// [{code: 'EUR', nom: 'euro'}, ...].
Module['devises'] = function () {
    return readResult((sortie, capacite) => _lettrane_devises(sortie, capacite))
        .split('\n').filter((ligne) => ligne !== '').map((ligne) => {
            const [code, nom] = ligne.split('\t');
            return { code, nom };
        });
};

// The decimal separator of the money modes, from the locale's.
Module['separateurDecimal'] = function (separateurLocale) {
    return withUtf8(String(separateurLocale), (separateur) =>
        readResult((sortie, capacite) =>
            _lettrane_separateur_decimal(separateur, sortie, capacite)));
};

// The input box's limit in a mode, in characters (UTF-16 code units, as the
// box counts).
Module['longueurMax'] = function (mode) {
    return _lettrane_longueur_max(mode);
};

// The message of a failure (lettrane::Failure's value) in a mode.
function message(echec, mode) {
    return readResult((sortie, capacite) => _lettrane_message_echec(echec, mode, sortie, capacite));
}

// The mode's message for a text longer than the input box takes.
Module['messageTropLong'] = function (mode) {
    return message(kTropLong, mode);
};

// Whether a result of convertir in that mode is one of the messages that
// stand in place of words.
Module['estMessage'] = function (mode, resultat) {
    if (resultat === '') return false;
    for (let echec = 1; ; echec++) {
        const texte = message(echec, mode);
        if (texte === '') return false;
        if (texte === resultat) return true;
    }
};
