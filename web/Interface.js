// The module's interface to the page's script, added to the module when it is
// linked: texts are JavaScript strings; the options an object whose true
// properties, named as the option table names them in JavaScript (feminin,
// septante, octante, huitante, nonante, rectifiee, pluriel, abrege, sansZero,
// centaines, mil, acte) or ordinal, are the options asked for. Each counts
// where it applies: feminin in whole numbers and fractions, centaines and
// mil in years and dates, and so on. withUtf8 and readResult are
// Tampons.js's; kBitsOptions, kModes and kTropLong constantes.js's, made from
// the C++ at build time.

// The longest text that convertir reads, in UTF-16 code units: far more than
// any number written with its spaces; a longer one, which only a script can
// hand over, is refused before it reaches the module's memory.
const kLongueurLue = 1 << 20;

// Each mode by its number (the tab's index: 0 whole number, 1 euros, 2
// francs, 3 decimal number; then the kinds of "Sorte") or by its name in
// Module.modes.
Module['modes'] = kModes;

// mode: a mode's number; devise: an ISO code from devises() for the money
// tabs, or nothing for the tab's own. The words, the mode's message, or the
// empty text for an empty input. note() then gives the note shown under
// them.
Module['convertir'] = function (mode, saisie, options, separateurDecimal, devise = '') {
    saisie = String(saisie);
    if (saisie.length > kLongueurLue) return Module['messageTropLong'](mode);
    let bits = 0;
    for (const nom in kBitsOptions) if (options[nom]) bits |= kBitsOptions[nom];
    return withUtf8(saisie, (texte) => withUtf8(String(separateurDecimal), (separateur) =>
        withUtf8(String(devise), (code) => readResult((sortie, capacite) =>
            _lettrane_convertir(mode, texte, bits, separateur, code, sortie, capacite)))));
};

// The note under the last words of convertir: what an amount's text held
// below its currency's smallest unit and its words leave out; the empty text
// when nothing was.
Module['note'] = function () {
    return readResult((sortie, capacite) => _lettrane_note(sortie, capacite));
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
