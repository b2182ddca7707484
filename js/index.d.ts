/** The command line's options, by the same names. */
export interface Options {
    /** «une» for a final «un»; «première». Whole numbers and ordinals. */
    feminin?: boolean;
    septante?: boolean;
    /** Wins over huitante. */
    octante?: boolean;
    huitante?: boolean;
    nonante?: boolean;
    /** septante and nonante. */
    belgique?: boolean;
    /** septante, huitante and nonante. */
    suisse?: boolean;
    /** The 1990 spelling: «mille-neuf-cent-soixante-et-onze». */
    rectifiee?: boolean;
}

export interface OptionsOrdinal extends Options {
    /** «premiers», «deuxièmes», «2es». */
    pluriel?: boolean;
    /** «1er», «1re», «2e». */
    abrege?: boolean;
}

export interface OptionsMontant extends Omit<Options, 'feminin'> {
    /**
     * ISO 4217 code in any case, one of lettrane-cli's --devise: "EUR" (the
     * default), "FRF", "CHF", "CAD", "USD", "GBP", "XOF", "XAF", "XPF", "MAD",
     * "DZD", "TND", "CDF", "HTG" or "GNF" (devises() lists them).
     */
    devise?: string;
    /** Without the nil part: «mille euros», «cinquante centimes». */
    sansZero?: boolean;
    /**
     * Digits below the currency's smallest unit (1,019 €, 0,5 franc CFA) left
     * out of the words instead of an ErreurLettrane.
     */
    tronquer?: boolean;
}

export type OptionsDecimal = Omit<Options, 'feminin'>;

export interface OptionsLecture {
    /** The right words instead of the digits. */
    corriger?: boolean;
    /** With corriger: the 1990 spelling. */
    rectifiee?: boolean;
}

/** Thrown for a value that does not read; its message is in French. */
export class ErreurLettrane extends Error {
    /** lettrane.h's error code, negative. */
    readonly code: number;
    /** The word that stopped a reading of words ("" for a text without any); null otherwise. */
    readonly mot: string | null;
    /** Where that word starts, in characters from 1 (0 without a word); null otherwise. */
    readonly position: number | null;
}

/** The library's version, "1.0.0.7". */
export const version: string;

/** The whole number in words: nombre(1971) is "mille neuf cent soixante et onze". */
export function nombre(valeur: number | bigint | string, options?: Options): string;

/** The ordinal of a whole number of 1 or more: ordinal(21) is "vingt et unième". */
export function ordinal(valeur: number | bigint | string, options?: OptionsOrdinal): string;

/** The amount with its cents: montant("2000000,5") is "deux millions d'euros et cinquante centimes". */
export function montant(valeur: number | bigint | string, options?: OptionsMontant): string;

/** The decimal number, every digit as written: decimal("0,05") is "zéro virgule zéro cinq". */
export function decimal(valeur: number | bigint | string, options?: OptionsDecimal): string;

/** French words back to digits: lire("vingt et unième") is "21e". */
export function lire(mots: string, options?: OptionsLecture): string;

export interface OptionsAnnee extends Omit<Options, 'feminin'> {
    /** 1100 to 1999 in hundreds: «dix-neuf cent quatre-vingt-quatre». */
    centaines?: boolean;
    /** «mil» for «mille» from 1001 to 1999, as old deeds write it. */
    mil?: boolean;
}

export interface OptionsDate extends OptionsAnnee {
    /** The notarial form: «l'an deux mille vingt-six, le quinze décembre». */
    acte?: boolean;
}

export type OptionsPourcentage = Omit<Options, 'feminin'>;

/** feminin makes the whole part and the «demi» after it feminine: «deux et demie». */
export type OptionsFraction = Options;

/** The year, 1 to 9999: annee(1980) is "mille neuf cent quatre-vingt". */
export function annee(valeur: number | bigint | string, options?: OptionsAnnee): string;

/** The date, perhaps with a time: date("15/12/2026") is "le quinze décembre deux mille vingt-six". */
export function date(texte: string, options?: OptionsDate): string;

/** The rate per cent or per mille: pourcentage("12,5 %") is "douze virgule cinq pour cent". */
export function pourcentage(valeur: number | bigint | string, options?: OptionsPourcentage): string;

/** The fraction: fraction("3/4") is "trois quarts", fraction("2 1/2") "deux et demi". */
export function fraction(texte: string, options?: OptionsFraction): string;

/** A currency of montant(). */
export interface Devise {
    /** ISO 4217, in capitals: "TND". */
    code: string;
    /** "dinar tunisien" */
    unite: string;
    /** "dinars tunisiens" */
    unites: string;
    /** "millime"; "" for a currency without a subunit (XOF). */
    sousUnite: string;
    sousUnites: string;
    /** Digits of the subunit: 3 (TND), 2 (EUR), 0 (XOF). */
    chiffres: number;
}

/** The currencies of montant(), in the order of lettrane-cli's --devise. */
export function devises(): Devise[];

/** A finding of verifier(), with the keys of lettrane-cli --verifier --format=json but fichier. */
export interface Constat {
    /** From 1. */
    ligne: number;
    /** In characters from 1. */
    colonne: number;
    sorte: 'desaccord' | 'orthographe' | 'illisible';
    /** The digits' value, as lire() writes values: "1200,00 EUR"; null without digits. */
    chiffres: string | null;
    /** The words as written. */
    lettres: string;
    /** The words' value; null when they do not read. */
    valeur: string | null;
    /** The words spelled right (orthographe); null otherwise. */
    correction: string | null;
    /** Each correction and its rule (orthographe), why the words do not read (illisible); "" for a desaccord. */
    raison: string;
}

/**
 * The numbers of a text whose digits and words disagree, and the numbers in
 * words misspelled or that do not read. Throws ErreurLettrane for a text
 * with a lone surrogate.
 */
export function verifier(texte: string): Constat[];
