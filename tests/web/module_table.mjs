// The shared table of inputs and words (table.tsv, see test_table.cpp for its
// format), run through the WebAssembly module under Node:
//   node --no-experimental-fetch module_table.mjs build-web/lettrane.js table.tsv
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';

const [cheminModule, cheminTable] = process.argv.slice(2);
const LettraneModule = createRequire(import.meta.url)(resolve(cheminModule));
const module = await LettraneModule();

// The table's modes by the names the module gives them.
const MODES = module.modes;
// The table's short names of the options, and the module's.
const OPTIONS = {
    feminin: 'feminin', 70: 'septante', 80: 'octante', '80S': 'huitante', 90: 'nonante', 1990: 'rectifiee',
    ordinal: 'ordinal', pluriel: 'pluriel', abrege: 'abrege', sanszero: 'sansZero',
    centaines: 'centaines', mil: 'mil', acte: 'acte',
};
// A currency's ISO code as the mode: the euro tab with that currency chosen.
const DEVISE = /^[A-Z]{3}$/;

function unescape(champ) {
    return champ.replace(/\\(\\|u\{([0-9A-Fa-f]+)\})/g,
        (_, echappe, hexa) => (hexa ? String.fromCodePoint(parseInt(hexa, 16)) : '\\'));
}

function readOptions(liste) {
    const options = Object.fromEntries(Object.values(OPTIONS).map((nom) => [nom, false]));
    if (liste !== '-') {
        for (const nom of liste.split(',')) {
            if (!(nom in OPTIONS)) throw new Error(`unknown option ${nom}`);
            options[OPTIONS[nom]] = true;
        }
    }
    return options;
}

let echecs = 0;
let lignes = 0;
readFileSync(cheminTable, 'utf8').split('\n').forEach((ligne, index) => {
    if (ligne === '' || ligne.startsWith('#')) return;
    const champs = ligne.split('\t');
    if (champs.length < 5 || champs.length > 6 || !(champs[0] in MODES || DEVISE.test(champs[0])))
        throw new Error(`table.tsv line ${index + 1}: not a row`);
    const [mode, separateur, options, saisie, attendu, noteAttendue = ''] = champs;
    const devise = DEVISE.test(mode) ? mode : '';
    const obtenu = module.convertir(devise ? MODES.euros : MODES[mode], unescape(saisie),
        readOptions(options), unescape(separateur), devise);
    const note = module.note();
    lignes++;
    // Compared as UTF-8 bytes, as the native test compares them.
    if (!Buffer.from(obtenu).equals(Buffer.from(unescape(attendu))) ||
        !Buffer.from(note).equals(Buffer.from(unescape(noteAttendue)))) {
        echecs++;
        console.error(`table.tsv line ${index + 1}: "${saisie}" gives "${obtenu}" (note "${note}"), ` +
            `expected "${unescape(attendu)}" (note "${unescape(noteAttendue)}")`);
    }
});
if (lignes === 0) throw new Error('table.tsv: no row read');
// Every currency of the table, the euro and the franc first.
const devises = module.devises();
if (devises.length !== 27 || devises[0].code !== 'EUR' || devises[1].code !== 'FRF' ||
    devises.find((d) => d.code === 'USD')?.nom !== 'dollar américain') {
    echecs++;
    console.error(`devises() gives ${JSON.stringify(devises)}`);
}
console.log(`${lignes} rows, ${echecs} different`);
process.exit(echecs ? 1 : 0);
