// Numbers and amounts in French words, and French words read back: the C library (lettrane.h) compiled to
// WebAssembly. Its bytes come from wasm.mjs, so loading fetches nothing and
// reads no file; the module is ready once this one is imported.
import * as C from './constantes.mjs';
import LettraneWasm from './lettrane_wasm.mjs';
import octets from './wasm.mjs';

const wasm = await LettraneWasm({ wasmBinary: octets });

const { NOMBRE, ORDINAL, MONTANT, DECIMAL, LIRE, ANNEE, DATE, POURCENTAGE, FRACTION } = C;
// The functions, by kind, for the messages.
const FONCTIONS = ['nombre', 'ordinal', 'montant', 'decimal', 'lire', 'annee', 'date',
    'pourcentage', 'fraction'];
// The kinds that no number holds, and what a caller gives instead.
const TEXTE_SEUL = new Map([
    [LIRE, 'des mots se donnent en texte'],
    [DATE, 'une date se donne en texte'],
    [FRACTION, 'une fraction se donne en texte'],
]);
// The words in ISO 8859-1, a byte a character: no UTF-8 to make in the module
// nor to read here.
const LATIN1 = C.LATIN1;

// Buffers on the module's heap, made once: a call allocates nothing there
// but for a long text or long words.
const TAILLE_MOTS = 1024; // longer than the words of any number
const mots = wasm._malloc(TAILLE_MOTS);
// lettrane_options as laid out in the module. Every call passes options, for
// LATIN1: the defaults are made once, a call's own in the other struct.
const O = C.OPTIONS;
const optionsParDefaut = wasm._malloc(O.taille);
const options = wasm._malloc(O.taille);
const devise = wasm._malloc(8);
let tailleTexte = 256;
let texte = wasm._malloc(tailleTexte);
const encodeur = new TextEncoder();
// The words as a string: Node's Buffer does it in a fraction of
// TextDecoder's time (latin1Slice, toString's own core, in less still);
// browsers have TextDecoder, whose 'latin1' is windows-1252, the same on
// the bytes the library writes.
function lecteurDeMots(tas) {
    if (typeof globalThis.Buffer !== 'function') {
        const decodeur = new TextDecoder('latin1');
        return (debut, n) => decodeur.decode(tas.subarray(debut, debut + n));
    }
    const tampon = globalThis.Buffer.from(tas.buffer);
    return typeof tampon.latin1Slice === 'function'
        ? (debut, n) => tampon.latin1Slice(debut, debut + n)
        : (debut, n) => tampon.toString('latin1', debut, debut + n);
}
// Views of the module's memory. It grows when a call needs more, as the C
// library's heap does, and a memory that has grown leaves the old views
// empty: they are made again after any call into the module that may
// allocate.
let heap, vue, zoneTexte, lireMots;
function vues() {
    heap = wasm.HEAPU8;
    vue = new DataView(heap.buffer);
    zoneTexte = heap.subarray(texte, texte + tailleTexte - 1);
    lireMots = lecteurDeMots(heap);
}
// A memory that grows takes its old buffer away, and every view of that
// buffer then holds nothing: the test needs no lookup on the module.
function vuesAJour() {
    if (heap.length === 0) vues();
}
vues();
heap.fill(0, optionsParDefaut, optionsParDefaut + O.taille);
vue.setUint32(optionsParDefaut + O.champTaille, O.taille, true);
vue.setUint32(optionsParDefaut + O.drapeaux, LATIN1, true);
vue.setUint32(optionsParDefaut + O.version, C.VERSION_OPTIONS, true);
const DEUX_PUISSANCE_32 = 4294967296;
// The module's two writers as the functions it exports, called without a
// lookup on the module: its first call of each replaces a stub there with
// the export. These calls return at once, for want of a text or of a kind,
// and leave everything as it was.
wasm._lettrane_ecrire(-1, 0, 0, 0, 0);
wasm._lettrane_ecrire_valeur(-1, 0, 0, 0, 0, 0);
const ecrireWasm = wasm._lettrane_ecrire;
const ecrireValeurWasm = wasm._lettrane_ecrire_valeur;

// The module's own struct for lettrane_refus_lecture.
const refus = wasm._malloc(C.REFUS.taille);

/**
 * Thrown for a text that does not read; `code` is lettrane.h's error code,
 * `mot` and `position` the word that stopped a reading of words and where it
 * starts (in characters from 1), null otherwise.
 */
export class ErreurLettrane extends Error {
    // `appel`: the code is the one the module's last call has just returned,
    // whose refusal is there to read.
    constructor(code, appel = false) {
        const R = C.REFUS;
        let message = null;
        let mot = null;
        let position = null;
        if (appel && code === C.ERREUR_MOTS) {
            const tas = new DataView(wasm.HEAPU8.buffer);
            tas.setUint32(refus + R.champTaille, R.taille, true);
            if (wasm._lettrane_refus_lecture(refus) === 0) {
                message = wasm.UTF8ToString(tas.getUint32(refus + R.message, true));
                mot = wasm.UTF8ToString(tas.getUint32(refus + R.mot, true));
                position = tas.getUint32(refus + R.position, true);
            }
        }
        super(message ?? wasm.UTF8ToString(wasm._lettrane_message(code)));
        this.name = 'ErreurLettrane';
        this.code = code;
        this.mot = mot;
        this.position = position;
    }
}

/** The library's version, "1.0.0.7". */
export const version = wasm.UTF8ToString(wasm._lettrane_version());

// A short ASCII text, the common one, goes over a unit a byte: quicker than
// encodeInto, which is kept for the others.
const COURT = 64;

// The error of a text that is no value of its kind, as the C library gives
// it for text that does not read.
const ERREURS_DE_SORTE = [C.ERREUR_ENTIER, C.ERREUR_ENTIER, C.ERREUR_MONTANT, C.ERREUR_DECIMAL,
    C.ERREUR_MOTS, C.ERREUR_ANNEE, C.ERREUR_DATE, C.ERREUR_POURCENTAGE, C.ERREUR_FRACTION];
function erreurDeSorte(sorte) {
    return ERREURS_DE_SORTE[sorte];
}

// The text, NUL-terminated, in the module's memory; a NUL inside it would
// cut it there, so it makes the text no value of its kind, as in Python.
function ecrireTexte(sorte, chaine) {
    const longueur = chaine.length;
    if (longueur < COURT) {
        // The view in a constant: the loop then reads it once.
        const tas = heap;
        const debut = texte;
        let i = 0;
        for (; i < longueur; i++) {
            const unite = chaine.charCodeAt(i);
            if (unite >= 0x80 || unite === 0) break;
            tas[debut + i] = unite;
        }
        if (i === longueur) {
            tas[debut + i] = 0;
            return;
        }
    }
    if (chaine.indexOf('\0') >= 0) throw new ErreurLettrane(erreurDeSorte(sorte));
    let ecrit = encodeur.encodeInto(chaine, zoneTexte);
    if (ecrit.read < chaine.length) {
        // Kept for the next long text; at most three bytes a UTF-16 unit.
        // The buffer in use stays if the memory cannot grow for the new one.
        const taille = chaine.length * 3 + 1;
        const nouveau = wasm._malloc(taille);
        vuesAJour();
        if (nouveau === 0) throw new RangeError('texte trop long pour la mémoire du module');
        wasm._free(texte);
        tailleTexte = taille;
        texte = nouveau;
        zoneTexte = heap.subarray(texte, texte + tailleTexte - 1);
        ecrit = encodeur.encodeInto(chaine, zoneTexte);
    }
    heap[texte + ecrit.written] = 0;
}

// A call's options read whole, every getter and toString run, before any
// byte of the call goes into the module's memory: one that calls the module
// again cannot overwrite what this call has put there. null for the
// defaults.
function lireChoix(sorte, choix) {
    if (choix === undefined || choix === null) return null;
    let bits = 0;
    let code = null;
    for (const nom in choix) {
        if (nom === 'devise' && sorte === MONTANT) {
            const valeur = choix.devise;
            if (valeur !== undefined) code = String(valeur);
            continue;
        }
        // The option table's answer, in every front-end's words.
        const option = Object.hasOwn(C.TABLE_OPTIONS, nom) ? C.TABLE_OPTIONS[nom] : undefined;
        if (option === undefined)
            throw new TypeError(`${FONCTIONS[sorte]}() ne connaît pas l'option « ${nom} »`);
        if (!option[1].includes(sorte)) throw new TypeError(`${FONCTIONS[sorte]}() : ${option[2]}`);
        if (choix[nom]) bits |= option[0];
    }
    for (const [a, b, message] of C.EXCLUSIONS)
        if ((bits & a) === a && (bits & b) !== 0) throw new TypeError(`${FONCTIONS[sorte]}() : ${message}`);
    if (code !== null && !/^[A-Za-z]{1,7}$/.test(code)) throw new ErreurLettrane(C.ERREUR_DEVISE);
    return { bits, code };
}

// The struct to pass for options read by lireChoix: the defaults' without any.
function pointeurOptions(lu) {
    if (lu === null) return optionsParDefaut;
    heap.fill(0, options, options + O.taille);
    vue.setUint32(options + O.champTaille, O.taille, true);
    vue.setUint32(options + O.drapeaux, lu.bits | LATIN1, true);
    vue.setUint32(options + O.version, C.VERSION_OPTIONS, true);
    if (lu.code !== null) {
        const code = lu.code;
        for (let i = 0; i < code.length; i++) heap[devise + i] = code.charCodeAt(i);
        heap[devise + code.length] = 0;
        vue.setUint32(options + O.devise, devise, true);
    }
    return options;
}

// The words of a call that has returned `n`, an error code or the size of
// words too long for the kept buffer; the common case, words in that buffer,
// is read by the callers themselves, so that a call of every day makes no
// function for the rare one. Words longer than the buffer, which only
// reading words back may give, take a buffer of their own and a second call,
// made by `appel(sortie, taille)`.
function motsEcrits(n, appel) {
    if (n < 0) throw new ErreurLettrane(n, true);
    const grand = wasm._malloc(n + 1);
    vuesAJour();
    if (grand === 0) throw new RangeError('mots trop longs pour la mémoire du module');
    try {
        const m = appel(grand, n + 1);
        vuesAJour();
        if (m < 0) throw new ErreurLettrane(m, true);
        return lireMots(grand, m);
    } finally {
        wasm._free(grand);
    }
}

// A safe integer goes over as a 64-bit value, in two halves: its low 32
// bits as the integer conversions give them, the rest exact below 2^53.
function ecrireEntier(sorte, entier, lu) {
    const pointeur = pointeurOptions(lu);
    const bas = entier | 0;
    const haut = (entier - (entier >>> 0)) / DEUX_PUISSANCE_32;
    const n = ecrireValeurWasm(sorte, bas, haut, pointeur, mots, TAILLE_MOTS);
    vuesAJour();
    if (n >= 0 && n < TAILLE_MOTS) return lireMots(mots, n);
    return motsEcrits(n, (sortie, taille) =>
        ecrireValeurWasm(sorte, bas, haut, pointeur, sortie, taille));
}

function ecrireChaine(sorte, chaine, lu) {
    ecrireTexte(sorte, chaine);
    const pointeur = pointeurOptions(lu);
    const n = ecrireWasm(sorte, texte, pointeur, mots, TAILLE_MOTS);
    vuesAJour();
    if (n >= 0 && n < TAILLE_MOTS) return lireMots(mots, n);
    return motsEcrits(n, (sortie, taille) =>
        ecrireWasm(sorte, texte, pointeur, sortie, taille));
}

// How many of its smallest unit the unit of a call's currency holds: 100
// for the euro, the default, 1000 for TND, 5 for MGA, 1 for XOF; 1 for a
// code that the library will refuse.
let parCode = null;
function sousUnites(lu) {
    if (lu === null || lu.code === null) return 100;
    if (parCode === null) {
        parCode = new Map();
        const liste = wasm._lettrane_devises();
        vuesAJour();
        for (let p = liste; vue.getUint32(p, true) !== 0; p += 4) {
            const devise = vue.getUint32(p, true);
            parCode.set(wasm.UTF8ToString(vue.getUint32(devise + C.DEVISE.code, true)),
                vue.getInt32(devise + C.DEVISE.parUnite, true));
        }
    }
    return parCode.get(lu.code.toUpperCase()) ?? 1;
}

// The cents of the common amount text, which the C library's one-pass
// reader takes as it would take their value: an optional "-", 1 to 14
// digits and, after "," or ".", 1 or 2 more, below 2^53 cents. NaN for any
// other text, left to the module. The value then goes over as a number: no
// text to copy nor to read there.
function centimesSimples(chaine) {
    const longueur = chaine.length;
    if (longueur === 0 || longueur > 18) return NaN;
    const negatif = chaine.charCodeAt(0) === 45;
    let i = negatif ? 1 : 0;
    let valeur = 0;
    let chiffre = 0;
    for (; i < longueur && (chiffre = chaine.charCodeAt(i) - 48) >= 0 && chiffre <= 9; i++)
        valeur = valeur * 10 + chiffre;
    const unites = negatif ? i - 1 : i;
    if (unites === 0 || unites > 14) return NaN;
    if (i === longueur) valeur *= 100;
    else {
        const separateur = chaine.charCodeAt(i);
        if (separateur !== 44 && separateur !== 46) return NaN;
        const debut = ++i;
        for (; i < longueur && (chiffre = chaine.charCodeAt(i) - 48) >= 0 && chiffre <= 9; i++)
            valeur = valeur * 10 + chiffre;
        const decimales = i - debut;
        if (i !== longueur || decimales === 0 || decimales > 2) return NaN;
        if (decimales === 1) valeur *= 10;
    }
    // A value rounded on the way is 2^53 or more: refused too.
    if (valeur > Number.MAX_SAFE_INTEGER) return NaN;
    return negatif ? -valeur : valeur;
}

function ecrireMontant(chaine, lu) {
    const centimes = centimesSimples(chaine);
    // Only where the subunit is a hundredth, as the cents are.
    if (centimes === centimes && sousUnites(lu) === 100) return ecrireEntier(MONTANT, centimes, lu);
    return ecrireChaine(MONTANT, chaine, lu);
}

// Texts and numbers each take a path of their own, which the JavaScript
// engine optimises for that type alone. Not for the kinds of TEXTE_SEUL.
function ecrire(sorte, valeur, choix) {
    if (typeof valeur === 'string') return ecrireChaine(sorte, valeur, lireChoix(sorte, choix));
    if (typeof valeur === 'number') {
        if (!Number.isInteger(valeur))
            throw new TypeError(sorte === MONTANT
                ? `${valeur} n'est pas un nombre entier : un montant se donne en texte, ` +
                  'en bigint ou en nombre entier, jamais à virgule'
                : sorte === DECIMAL
                    ? `${valeur} n'est pas un nombre entier : un nombre décimal se donne en ` +
                      'texte, en bigint ou en nombre entier, jamais à virgule'
                    : sorte === POURCENTAGE
                        ? `${valeur} n'est pas un nombre entier : un pourcentage se donne en ` +
                          'texte, en bigint ou en nombre entier, jamais à virgule'
                        : `${valeur} n'est pas un nombre entier`);
        if (sorte !== MONTANT && !Number.isSafeInteger(valeur))
            throw new TypeError(`${valeur} dépasse 2^53 : un nombre entier si grand se donne ` +
                'en bigint ou en texte');
        const lu = lireChoix(sorte, choix);
        // An amount counts whole units; the library, its currency's smallest.
        const entier = sorte === MONTANT ? valeur * sousUnites(lu) : valeur;
        return Number.isSafeInteger(entier)
            ? ecrireEntier(sorte, entier, lu)
            : ecrireChaine(sorte, valeur.toFixed(0), lu);
    }
    if (typeof valeur === 'bigint')
        return ecrireChaine(sorte, valeur.toString(), lireChoix(sorte, choix));
    throw new TypeError('la valeur se donne en texte, en bigint ou en nombre entier');
}

// The kinds of TEXTE_SEUL, on a path of their own: the calls of the other
// kinds need not ask whether theirs takes a number.
function ecrireTexteSeul(sorte, valeur, choix) {
    if (typeof valeur === 'string') return ecrireChaine(sorte, valeur, lireChoix(sorte, choix));
    throw new TypeError(TEXTE_SEUL.get(sorte));
}

/**
 * The whole number in words: a safe integer, a bigint or a text read as
 * lettrane-cli reads it. nombre(1971) is "mille neuf cent soixante et onze".
 */
export function nombre(valeur, choix) {
    return ecrire(NOMBRE, valeur, choix);
}

/** The ordinal of a whole number of 1 or more: ordinal(21) is "vingt et unième". */
export function ordinal(valeur, choix) {
    return ecrire(ORDINAL, valeur, choix);
}

/**
 * The amount in words with its cents: a text ("2000000,5", "12.50"), an
 * integer or a bigint of units; devise an ISO code of lettrane-cli's
 * --devise ("EUR", the default, "FRF", "CHF", "GBP"...).
 */
export function montant(valeur, choix) {
    if (typeof valeur === 'string') return ecrireMontant(valeur, lireChoix(MONTANT, choix));
    return ecrire(MONTANT, valeur, choix);
}

/**
 * The decimal number in words, every digit after the separator as written:
 * decimal("0,05") is "zéro virgule zéro cinq". A text, an integer or a bigint.
 */
export function decimal(valeur, choix) {
    return ecrire(DECIMAL, valeur, choix);
}

/**
 * French words read back to digits, as lettrane-cli --lire reads them:
 * lire("vingt et unième") is "21e"; with { corriger: true }, the right words.
 */
export function lire(mots, choix) {
    // Corrected words keep a typographic apostrophe as typed: Windows-1252's
    // 0x92, which Node's latin1 reads as U+0092.
    return ecrireTexteSeul(LIRE, mots, choix).replaceAll('\u0092', '\u2019');
}

/**
 * The year in words, 1 to 9999: a safe integer, a bigint or a text.
 * annee(1980) is "mille neuf cent quatre-vingt"; { centaines: true } writes
 * 1100 to 1999 in hundreds, { mil: true } "mil" for "mille" as old deeds do.
 */
export function annee(valeur, choix) {
    return ecrire(ANNEE, valeur, choix);
}

/**
 * The date in words, from a text: "15/12/2026", "15.12.2026", "2026-12-15" or
 * "15 décembre 2026", perhaps with a time ("14:30"). date("1/1/2027") is "le
 * premier janvier deux mille vingt-sept"; { acte: true } the notarial form.
 */
export function date(texte, choix) {
    return ecrireTexteSeul(DATE, texte, choix);
}

/**
 * The rate in words: a text ("12,5 %", "2 ‰"), or a whole rate per cent as an
 * integer or a bigint. pourcentage("12,5 %") is "douze virgule cinq pour cent".
 */
export function pourcentage(valeur, choix) {
    return ecrire(POURCENTAGE, valeur, choix);
}

/** The fraction in words, from a text: fraction("3/4") is "trois quarts". */
export function fraction(texte, choix) {
    return ecrireTexteSeul(FRACTION, texte, choix);
}

/**
 * The currencies of montant(), in the order of lettrane-cli's --devise: each
 * its ISO code, its names and its subunit's (empty without one) and how many
 * digits the subunit takes.
 */
export function devises() {
    const D = C.DEVISE;
    const liste = [];
    for (let p = wasm._lettrane_devises(); ; p += 4) {
        const devise = vue.getUint32(p, true);
        if (devise === 0) return liste;
        const texte = (champ) => wasm.UTF8ToString(vue.getUint32(devise + champ, true));
        liste.push({
            code: texte(D.code),
            unite: texte(D.unite),
            unites: texte(D.unites),
            sousUnite: texte(D.sousUnite),
            sousUnites: texte(D.sousUnites),
            chiffres: vue.getInt32(devise + D.chiffres, true),
        });
    }
}

// lettrane_verifier's rappel: one function of this module's, put in the
// WebAssembly's table once; it adds each finding to the array of the check
// under way (a check runs no caller's code, so there is one at a time).
let constats = null;
function texteOuNull(pointeur) {
    return pointeur === 0 ? null : wasm.UTF8ToString(pointeur);
}
const rappel = wasm.addFunction((constat) => {
    const K = C.CONSTAT;
    // The checker may have grown the memory.
    const tas = new DataView(wasm.HEAPU8.buffer);
    const champ = (nom) => tas.getUint32(constat + K[nom], true);
    constats.push({
        ligne: champ('ligne'),
        colonne: champ('colonne'),
        sorte: C.SORTES_CONSTAT[tas.getInt32(constat + K.sorte, true)],
        chiffres: texteOuNull(champ('chiffres')),
        lettres: wasm.UTF8ToString(champ('lettres')),
        valeur: texteOuNull(champ('valeur')),
        correction: texteOuNull(champ('correction')),
        raison: wasm.UTF8ToString(champ('raison')),
    });
    return 0;
}, 'iii');

// A UTF-16 unit of a surrogate pair left alone: no character, which
// TextEncoder would change into U+FFFD unsaid.
const SURROGATE_SEUL = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;

/**
 * The numbers of a text whose digits and words disagree, and the numbers in
 * words misspelled or that do not read, as lettrane-cli --verifier
 * --format=json gives them (without fichier: a text has none).
 */
export function verifier(texte) {
    if (typeof texte !== 'string') throw new TypeError('verifier() prend un texte');
    if (SURROGATE_SEUL.test(texte)) throw new ErreurLettrane(C.ERREUR_ILLISIBLE);
    const octets = encodeur.encode(texte);
    const pointeur = wasm._malloc(Math.max(octets.length, 1));
    if (pointeur === 0) throw new RangeError('texte trop long pour la mémoire du module');
    constats = [];
    try {
        wasm.HEAPU8.set(octets, pointeur);
        const n = wasm._lettrane_verifier(pointeur, octets.length, 0, rappel, 0);
        if (n < 0) throw new ErreurLettrane(n);
        return constats;
    } finally {
        constats = null;
        wasm._free(pointeur);
        vuesAJour();
    }
}
