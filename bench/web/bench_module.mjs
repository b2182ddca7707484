// The WebAssembly module's conversions per second under Node, on the inputs
// that build/bench/bench_web converts natively (valeurs.txt):
//
//   node --no-experimental-fetch bench/web/bench_module.mjs build-web/lettrane.js
//
// Each conversion goes through module.convertir, the page's own path (the text
// into the module's memory, the words back into a JavaScript string).
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const cheminModule = resolve(process.argv[2] ?? 'build-web/lettrane.js');
const LettraneModule = createRequire(import.meta.url)(cheminModule);
const module = await LettraneModule();

const entrees = readFileSync(join(dirname(fileURLToPath(import.meta.url)), 'valeurs.txt'), 'utf8')
    .split('\n')
    .filter((ligne) => ligne !== '' && !ligne.startsWith('#'))
    .map((ligne) => ({ mode: Number(ligne[0]), saisie: ligne.slice(2) }));
const options = { Feminin: false, V70: false, V80: false, V80S: false, V90: false };

function run(conversions) {
    let longueur = 0;
    for (let i = 0; i < conversions; i++) {
        const e = entrees[i % entrees.length];
        longueur += module.convertir(e.mode, e.saisie, options, ',').length;
    }
    return longueur;
}

// Rates by CPU time, as Google Benchmark gives its items_per_second, and by
// wall-clock time; the median of five rounds.
const TOUR = 500_000;
run(200_000); // warm-up: the module's code compiled by the optimising tier
const cpu = [];
const horloge = [];
for (let tour = 0; tour < 5; tour++) {
    const debut = process.hrtime.bigint();
    const debutCpu = process.cpuUsage();
    run(TOUR);
    const { user, system } = process.cpuUsage(debutCpu);
    horloge.push(TOUR / (Number(process.hrtime.bigint() - debut) / 1e9));
    cpu.push(TOUR / ((user + system) / 1e6));
}
const mediane = (v) => v.sort((a, b) => a - b)[2];
const decrire = (debit) => `${(debit / 1e6).toFixed(3)} M/s (${(1e9 / debit).toFixed(0)} ns each)`;
console.log(`module.convertir, ${entrees.length} inputs, median of 5 rounds of ${TOUR}:`);
console.log(`  CPU time:  ${decrire(mediane(cpu))}`);
console.log(`  wall time: ${decrire(mediane(horloge))}`);
