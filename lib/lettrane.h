/* Lettrane: numbers and amounts written out in French words, from C.
 *
 *     char mots[256];
 *     int n = lettrane_ecrire(LETTRANE_MONTANT, "2000000,5", NULL, mots, sizeof mots);
 *     // n = 43, mots = "deux millions d'euros et cinquante centimes"
 *
 * Texts are UTF-8 both ways, or the words in ISO 8859-1 on request (LETTRANE_LATIN1).
 * Each call writes the words and a final NUL into
 * the caller's buffer and returns their length in bytes, NUL left out, as
 * snprintf does. Unlike snprintf, a buffer too small for the words and
 * their NUL (or NULL with size 0) never gets words cut short, which could be
 * printed as another amount: it gets the empty text, if it has room for it,
 * and the return value is still the length needed. A negative return value is an error code
 * (lettrane_erreur), lettrane_message() gives its French message. Every function may be called from
 * any thread at once; none prints or exits, and once a thread has made one call, none allocates
 * memory on success (for texts up to 256 bytes), but for the reading of words (LETTRANE_LIRE)
 * and the checking of a text (lettrane_verifier).
 */
#ifndef LETTRANE_H
#define LETTRANE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The major version, that of liblettrane.so.1: it changes only when an
 * older caller would break. */
#define LETTRANE_VERSION_MAJEURE 1

/* What the text or value is written as. Later versions add kinds at the end. */
typedef enum lettrane_sorte {
    LETTRANE_NOMBRE = 0,  /* a whole number: "1971", -5, "0x7F" */
    LETTRANE_ORDINAL = 1, /* the ordinal of a whole number of 1 or more */
    LETTRANE_MONTANT = 2, /* an amount with its cents: "2000000,5" */
    LETTRANE_DECIMAL = 3, /* a decimal number, every digit as written: "0,05" is
                           * "zéro virgule zéro cinq" (18 decimals at most) */
    LETTRANE_LIRE = 4,    /* French words read back, text only: "vingt et unième"
                           * gives "21e", "deux millions d'euros" "2000000,00 EUR" */
    /* A year, 1 to 9999: "1984" is "mille neuf cent quatre-vingt-quatre"
     * (LETTRANE_CENTAINES, LETTRANE_MIL). */
    LETTRANE_ANNEE = 5,
    /* A date, text only: "15/12/2026", "15.12.2026", "2026-12-15" or "15 décembre
     * 2026", perhaps with a time ("14:30"), is "le quinze décembre deux mille
     * vingt-six" (LETTRANE_ACTE, LETTRANE_CENTAINES, LETTRANE_MIL). */
    LETTRANE_DATE = 6,
    /* A rate: "12,5 %" is "douze virgule cinq pour cent", "2 ‰" "deux pour mille". */
    LETTRANE_POURCENTAGE = 7,
    /* A fraction, text only: "3/4" is "trois quarts", "2 1/2" "deux et demi". */
    LETTRANE_FRACTION = 8
} lettrane_sorte;

/* Bits of lettrane_options.drapeaux, the command line's options. */
#define LETTRANE_FEMININ 0x01u   /* a final "un" written "une"; "première" */
#define LETTRANE_SEPTANTE 0x02u  /* 70 to 79 */
#define LETTRANE_OCTANTE 0x04u   /* 80 to 89 (wins over huitante) */
#define LETTRANE_HUITANTE 0x08u  /* 80 to 89 */
#define LETTRANE_NONANTE 0x10u   /* 90 to 99 */
#define LETTRANE_RECTIFIEE 0x20u /* the 1990 spelling: mille-neuf-cent-un */
/* The words a byte a character, in place of UTF-8: ISO 8859-1 for every
 * letter the library writes. The one character beyond it, the typographic
 * apostrophe that LETTRANE_CORRIGER keeps as it was typed, is Windows-1252's
 * 0x92, as a "latin1" decoder that follows the web's rule reads it. */
#define LETTRANE_LATIN1 0x40u
#define LETTRANE_PLURIEL 0x80u    /* ordinals in the plural: "premiers", "2es" */
#define LETTRANE_ABREGE 0x100u    /* ordinals abbreviated: "1er", "1re", "2e" */
#define LETTRANE_SANS_ZERO 0x200u /* amounts without their nil part: "mille euros" */
#define LETTRANE_CORRIGER 0x400u  /* LETTRANE_LIRE: the right words, not the digits */
/* Amounts: digits below the currency's subunit ("1,019" in euros, "0,5" in
 * XOF) left out of the words, as the window leaves them, instead of
 * LETTRANE_ERREUR_SOUS_UNITE. */
#define LETTRANE_TRONQUER 0x800u
/* Years and the year of a date: 1100 to 1999 in hundreds, "dix-neuf cent
 * quatre-vingt-quatre". */
#define LETTRANE_CENTAINES 0x1000u
/* Years and the year of a date: "mil" for "mille" from 1001 to 1999, as old
 * deeds write it ("mil neuf cent quatre-vingt-dix"). */
#define LETTRANE_MIL 0x2000u
/* Dates: the notarial form, "l'an deux mille vingt-six, le quinze décembre". */
#define LETTRANE_ACTE 0x4000u
#define LETTRANE_BELGIQUE (LETTRANE_SEPTANTE | LETTRANE_NONANTE)
#define LETTRANE_SUISSE (LETTRANE_SEPTANTE | LETTRANE_HUITANTE | LETTRANE_NONANTE)

/* Options of a call; NULL in place of a pointer to them means all defaults.
 * Start from LETTRANE_OPTIONS_INIT, which sets taille: later versions add
 * fields at the end, and read only the `taille` bytes that a caller has. */
typedef struct lettrane_options {
    size_t taille;           /* sizeof(lettrane_options) */
    unsigned drapeaux;       /* LETTRANE_FEMININ | ... */
    const char* devise;      /* ISO 4217 code in any case: "EUR" (NULL), "FRF",
                              * "CHF", "CAD", "USD", "GBP", "XOF", "XAF", "XPF",
                              * "MAD", "DZD", "TND", "CDF", "HTG" or "GNF"
                              * (lettrane_devises() lists them) */
    const char* separateurs; /* decimal separators of amounts, decimal numbers and rates,
                              * each one ASCII punctuation but "+" and "-"; NULL: ",." */
    unsigned version;        /* the rules the caller was written for: LETTRANE_VERSION_OPTIONS
                              * refuses a flag that cannot apply to the kind, or two that
                              * exclude each other (LETTRANE_ERREUR_OPTION); 1, or a struct
                              * without this field, keeps the first version's rules, which
                              * ignored such a flag (octante won over huitante) */
} lettrane_options;

#define LETTRANE_VERSION_OPTIONS 2u

#define LETTRANE_OPTIONS_INIT                                                                      \
    { sizeof(lettrane_options), 0u, NULL, NULL, LETTRANE_VERSION_OPTIONS }

/* Error codes; lettrane_message() gives each one's message. */
typedef enum lettrane_erreur {
    LETTRANE_ERREUR_ENTIER = -1,      /* the text is not a whole number */
    LETTRANE_ERREUR_MONTANT = -2,     /* the text or value is not an amount */
    LETTRANE_ERREUR_ORDINAL = -3,     /* an ordinal below 1 */
    LETTRANE_ERREUR_ILLISIBLE = -4,   /* not UTF-8, or a character outside the words' code page */
    LETTRANE_ERREUR_DEVISE = -5,      /* a currency code that the library does not know */
    LETTRANE_ERREUR_APPEL = -6,       /* a NULL text, an unknown kind, flag or options size */
    LETTRANE_ERREUR_MEMOIRE = -7,     /* memory ran out (only before a thread's first success) */
    LETTRANE_ERREUR_DECIMAL = -8,     /* the text is not a decimal number */
    LETTRANE_ERREUR_MOTS = -9,        /* LETTRANE_LIRE: the text is not one number in words */
    LETTRANE_ERREUR_SEPARATEUR = -10, /* a separator that is not ASCII punctuation, or a sign */
    LETTRANE_ERREUR_SOUS_UNITE = -11, /* digits below the currency's subunit, which the words
                                       * would leave out (see LETTRANE_TRONQUER) */
    LETTRANE_ERREUR_OPTION = -12,     /* a flag that cannot apply to the kind, or two that
                                       * exclude each other (see lettrane_options.version) */
    /* The text or value is not a year from 1 to 9999. */
    LETTRANE_ERREUR_ANNEE = -13,
    /* The text is not a date in any of its forms. */
    LETTRANE_ERREUR_DATE = -14,
    /* A date or time that does not exist: 31/04, 29/02 of a common year, month
     * 13, 24:00, year 0. */
    LETTRANE_ERREUR_DATE_INEXISTANTE = -15,
    /* The text is not a percentage. */
    LETTRANE_ERREUR_POURCENTAGE = -16,
    /* The text is not a fraction, or its denominator is 0 or 1. */
    LETTRANE_ERREUR_FRACTION = -17
} lettrane_erreur;

/* The words of `texte`, read as the window reads its input box: spaces
 * anywhere, hexadecimal and exponents; in amounts every separator of
 * options->separateurs. A blank text is an error of its kind. */
int lettrane_ecrire(lettrane_sorte sorte, const char* texte, const lettrane_options* options,
                    char* mots, size_t taille);

/* The words of a value: a whole number, or for LETTRANE_MONTANT a count of
 * the currency's smallest unit, ISO 4217's minor unit, as programs that keep
 * money in integers count it: cents for EUR (150 is "un euro et cinquante
 * centimes"), millimes for TND (1015 is "un dinar tunisien et quinze
 * millimes"), francs for XOF, which has no subunit, fifths for MGA and MRU (7
 * is "un ariary et deux iraimbilanja"); lettrane_devise.par_unite says how
 * many make a unit. LETTRANE_ANNEE takes the year (1984), LETTRANE_POURCENTAGE
 * a whole rate per cent (12 is "douze pour cent"). LETTRANE_LIRE, LETTRANE_DATE
 * and LETTRANE_FRACTION, which one integer cannot hold, read text only:
 * LETTRANE_ERREUR_APPEL. */
int lettrane_ecrire_valeur(lettrane_sorte sorte, int64_t valeur, const lettrane_options* options,
                           char* mots, size_t taille);

/* The French message of an error code (UTF-8, static); "" for 0 or more. */
const char* lettrane_message(int code);

/* The library's version, that of the program: "1.0.0.7". */
const char* lettrane_version(void);

/* Why a reading of words (LETTRANE_LIRE) was refused. Start from
 * LETTRANE_REFUS_INIT, which sets taille: later versions add fields at the end. */
typedef struct lettrane_refus {
    size_t taille;       /* sizeof(lettrane_refus) */
    const char* mot;     /* the word at fault, UTF-8; "" when the text has no word */
    size_t position;     /* where it starts, in characters from 1; 0 without a word */
    const char* message; /* the French sentence: "Ce texte n'est pas un nombre écrit
                          * en lettres : « cent » inattendu (position 6)" */
} lettrane_refus;

#define LETTRANE_REFUS_INIT                                                                        \
    { sizeof(lettrane_refus), NULL, 0, NULL }

/* Fills `refus` with why the calling thread's last call, one that returned
 * LETTRANE_ERREUR_MOTS, refused its text, and returns 0; its texts stay
 * valid until the thread's next call to lettrane_ecrire. Returns
 * LETTRANE_ERREUR_APPEL when the thread's last call was not such a refusal,
 * or for a NULL or too small struct. */
int lettrane_refus_lecture(lettrane_refus* refus);

/* A currency that amounts are written in; its texts are UTF-8 and static.
 * Later versions add fields at the end. */
typedef struct lettrane_devise {
    const char* code;        /* ISO 4217, in capitals: "TND" */
    const char* unite;       /* "dinar tunisien" */
    const char* unites;      /* "dinars tunisiens" */
    const char* sous_unite;  /* "millime"; "" for a currency without one (XOF) */
    const char* sous_unites; /* "millimes" */
    int chiffres;            /* digits of the subunit, ISO 4217's minor unit: 3 (TND),
                              * 2 (EUR), 0 (XOF); 1 (MGA, MRU), whose fifths are typed
                              * as tenths: "1,4" is one unit and two fifths */
    int par_unite;           /* subunits in a unit, what lettrane_ecrire_valeur counts:
                              * 1000 (TND), 100 (EUR), 5 (MGA, MRU), 1 (XOF) */
} lettrane_devise;

/* The currencies, in the order of --devise's list: an array of pointers
 * ended by NULL, so that a later, longer struct moves no caller's index. */
const lettrane_devise* const* lettrane_devises(void);

/* Checking a text (since liblettrane.so.1's version node LETTRANE_1.1):
 * numbers written twice, in digits and in words, that disagree, and numbers
 * in words misspelled or unreadable, as lettrane-cli --verifier finds them. */

/* What a finding is. Later versions may add sorts at the end. */
typedef enum lettrane_sorte_constat {
    LETTRANE_CONSTAT_DESACCORD = 0,   /* the digits and the words of a pair differ */
    LETTRANE_CONSTAT_ORTHOGRAPHE = 1, /* words that read as a number, misspelled */
    LETTRANE_CONSTAT_ILLISIBLE = 2    /* words that look like a number but do not read */
} lettrane_sorte_constat;

/* One finding, the fields of lettrane-cli --verifier --format=json. The
 * library fills it, `taille` first: later versions add fields at the end, so
 * a caller reads a field it knows to be newer only when `taille` holds it.
 * Its texts are UTF-8, NUL-terminated and valid only during the call to the
 * rappel that receives it. */
typedef struct lettrane_constat {
    size_t taille; /* the library's sizeof(lettrane_constat) */
    lettrane_sorte_constat sorte;
    size_t ligne;           /* from 1 */
    size_t colonne;         /* in characters from 1 */
    size_t debut;           /* the words' first byte in the text (for a
                             * desaccord, the pair's), from 0 */
    size_t longueur;        /* their length in bytes */
    const char* chiffres;   /* the digits' value, as LETTRANE_LIRE writes
                             * values: "1200,00 EUR"; NULL without digits */
    const char* lettres;    /* the words as written */
    const char* valeur;     /* the words' value; NULL when they do not read */
    const char* correction; /* the words spelled right; NULL but for orthographe,
                             * and for words that do not read even once their
                             * typos are put right (valeur is NULL then) */
    const char* raison;     /* orthographe: each correction and its rule,
                             * "« cinq cent » → « cinq cents » (accord de cent)",
                             * joined by "; "; illisible: why; "" for a desaccord */
} lettrane_constat;

/* Receives each finding as the check meets it, nearly in the order of the
 * text; `donnees` is the caller's pointer. Returns 0 to go on, anything else
 * to stop the check. It must not unwind (longjmp, C++ exception) through the
 * library. */
typedef int (*lettrane_rappel_constat)(const lettrane_constat* constat, void* donnees);

/* Checks the `longueur` bytes of UTF-8 `texte` (a NUL among them is an
 * ordinary character; a byte order mark is skipped) and hands each finding
 * to `rappel` (NULL: only counts them). Returns the number of findings
 * handed over, the one that stopped the check included (INT_MAX at most),
 * or an error code: LETTRANE_ERREUR_ILLISIBLE for text that is not UTF-8;
 * LETTRANE_ERREUR_APPEL for a NULL text with a length, or an options struct
 * too small or with bytes set past the fields it knows;
 * LETTRANE_ERREUR_OPTION for any flag, currency or separators, none of
 * which applies to a check yet (`options` is there for later versions: pass
 * NULL). These errors come before any finding is handed over;
 * LETTRANE_ERREUR_MEMOIRE may come after some. Lines end at LF or CRLF; a
 * number in words may go on over a line break. */
int lettrane_verifier(const char* texte, size_t longueur, const lettrane_options* options,
                      lettrane_rappel_constat rappel, void* donnees);

#ifdef __cplusplus
}
#endif

#endif
