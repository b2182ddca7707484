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

export interface OptionsMontant extends Omit<Options, 'feminin'> {
    /** ISO 4217 code: "EUR" (the default) or "FRF". */
    devise?: string;
}

/** Thrown for a value that does not read; its message is in French. */
export class ErreurLettrane extends Error {
    /** lettrane.h's error code, negative. */
    readonly code: number;
}

/** The library's version, "1.0.0.7". */
export const version: string;

/** The whole number in words: nombre(1971) is "mille neuf cent soixante et onze". */
export function nombre(valeur: number | bigint | string, options?: Options): string;

/** The ordinal of a whole number of 1 or more: ordinal(21) is "vingt et unième". */
export function ordinal(valeur: number | bigint | string, options?: Options): string;

/** The amount with its cents: montant("2000000,5") is "deux millions d'euros et cinquante centimes". */
export function montant(valeur: number | bigint | string, options?: OptionsMontant): string;
