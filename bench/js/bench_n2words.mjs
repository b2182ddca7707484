// Calls per second of the npm package lettrane next to n2words 4.0.0 (npm) on
// the same values, CPU time, best of three; then n2words' words that differ.
//   node bench/js/bench_n2words.mjs DIR [N]
// DIR holds node_modules/lettrane and node_modules/n2words
// (bench/bibliotheque.sh makes it).
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [dossier, nombreDeValeurs = '2000'] = process.argv.slice(2);
const resoudre = createRequire(join(resolve(dossier), 'bench.js')).resolve;
const lettrane = await import(pathToFileURL(resoudre('lettrane')));
const n2words = await import(pathToFileURL(resoudre('n2words/fr-FR')));

// Every size of number below 10^15, as many of each number of digits.
let graine = 1971;
const hasard = () => (graine = (graine * 1103515245 + 12345) % 2147483648) / 2147483648;
const n = Number(nombreDeValeurs);
const entiers = Array.from({ length: n }, (_, i) => {
    const bas = 10 ** (i % 15);
    return bas + Math.floor(hasard() * 9 * bas);
});
entiers.splice(0, 8, 1, 21, 71, 80, 81, 180, 200, 1000000);
// Amounts in cents: a text for lettrane, the same value as a number for n2words.
const centimes = entiers.map((v) => v);
centimes.splice(0, 4, 100, 8000, 100000000, 200000050);
const montantTexte = centimes.map((c) => `${Math.trunc(c / 100)},${String(c % 100).padStart(2, '0')}`);
const montantNombre = centimes.map((c) => c / 100);

const sortes = [
    ['nombre', entiers, lettrane.nombre, entiers, n2words.toCardinal],
    ['ordinal', entiers, lettrane.ordinal, entiers, n2words.toOrdinal],
    ['montant', montantTexte, lettrane.montant, montantNombre, (v) => n2words.toCurrency(v)],
];

function parAppel(fonction, valeurs) {
    let meilleur = Infinity;
    let tours = 1;
    for (let essai = 0; essai < 4; essai++) {
        const debut = process.cpuUsage();
        for (let t = 0; t < tours; t++) for (const v of valeurs) fonction(v);
        const fin = process.cpuUsage(debut);
        const duree = (fin.user + fin.system) * 1e-6;
        if (essai > 0) meilleur = Math.min(meilleur, duree / (tours * valeurs.length));
        if (duree < 0.2) tours *= Math.ceil(0.2 / Math.max(duree, 1e-3));
    }
    return meilleur;
}

console.log(`${n} valeurs de 1 à 10^15, temps processeur, meilleur de 3`);
console.log(`${''.padEnd(8)} ${'lettrane'.padStart(13)} ${'n2words'.padStart(13)} ${'rapport'.padStart(8)}`);
const differences = [];
for (const [nom, nosValeurs, nous, leursValeurs, eux] of sortes) {
    const tNous = parAppel(nous, nosValeurs);
    const tEux = parAppel(eux, leursValeurs);
    const parSeconde = (t) => `${(1 / t / 1e6).toFixed(2)} M/s`.padStart(13);
    console.log(`${nom.padEnd(8)} ${parSeconde(tNous)} ${parSeconde(tEux)} ${(tEux / tNous).toFixed(1).padStart(7)}×`);
    nosValeurs.forEach((v, i) => {
        const a = nous(v), b = eux(leursValeurs[i]);
        if (a !== b) differences.push([nom, v, b, a]);
    });
}

// 10^12 is «un billion» in the long scale and «mille milliards» in Lettrane's
// words: both French, told apart from the wrong ones.
// A part left out (« et zéro centime », « zéro euro et ») or « un » before
// a scale word's ordinal is a choice of style, not a mistake.
const style = (eux, nous) =>
    nous === `${eux} et zéro centime` || nous === `zéro euro et ${eux}` || eux === `un ${nous}`;
const echelle = differences.filter((d) => d[2].includes('billion'));
const styles = differences.filter((d) => !d[2].includes('billion') && style(d[2], d[3]));
const fausses = differences.filter((d) => !d[2].includes('billion') && !style(d[2], d[3]));
console.log(`\nn2words écrit autrement ${differences.length} valeurs sur ${3 * n} : ` +
    `${echelle.length} avec « billion » pour mille milliards (l'échelle longue),`);
console.log(`${styles.length} par un choix de style, et ${fausses.length} fausses ; par exemple :`);
const vus = {};
for (const [nom, v, b, a] of fausses) {
    vus[nom] = (vus[nom] ?? 0) + 1;
    if (vus[nom] <= 5) console.log(`  ${nom} ${v} : n2words « ${b} », lettrane « ${a} »`);
}
