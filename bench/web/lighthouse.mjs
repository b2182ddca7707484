// Lighthouse's default mobile run (simulated slow 4G and a 4x slower CPU) on
// the built page, served gzipped from 127.0.0.1 as a real server would serve
// it, in the system's Chromium; the median of a few runs:
//
//   bash bench/web/lighthouse.sh [build-web] [runs]
//
// Prints the four categories' scores and the metrics behind Performance.
import { resolve } from 'node:path';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

import { serveFolder } from '../../tests/web/navigateur.mjs';

const dossier = resolve(process.argv[2] ?? 'build-web');
const tours = Number(process.argv[3] ?? 5);
const serveur = await serveFolder(dossier, { gzip: true });
const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
});

const METRIQUES = [
    ['first-contentful-paint', 'FCP'],
    ['largest-contentful-paint', 'LCP'],
    ['total-blocking-time', 'TBT'],
    ['cumulative-layout-shift', 'CLS'],
    ['speed-index', 'Speed Index'],
];
const resultats = [];
try {
    for (let i = 0; i < tours; i++) {
        const { lhr } = await lighthouse(serveur.origine + '/', {
            port: chrome.port,
            output: 'json',
            logLevel: 'error',
            onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'],
        });
        if (lhr.runtimeError) throw new Error(lhr.runtimeError.message);
        resultats.push(lhr);
    }
} finally {
    await chrome.kill();
    await serveur.close();
}

const mediane = (valeurs) => [...valeurs].sort((a, b) => a - b)[Math.floor(valeurs.length / 2)];
console.log(`Lighthouse ${resultats[0].lighthouseVersion}, ${resultats[0].configSettings.formFactor}, ` +
    `${resultats[0].environment.hostUserAgent.match(/Chrome\/[\d.]+/)?.[0]}, median of ${tours} runs:`);
for (const [cle, categorie] of Object.entries(resultats[0].categories)) {
    const scores = resultats.map((r) => Math.round(r.categories[cle].score * 100));
    console.log(`  ${categorie.title.padEnd(16)} ${mediane(scores)}  (${scores.join(' ')})`);
}
for (const [id, nom] of METRIQUES) {
    const valeurs = resultats.map((r) => r.audits[id].numericValue);
    const ecrire = (v) => (id === 'cumulative-layout-shift' ? v.toFixed(3) : `${Math.round(v)} ms`);
    // The median, then the best and the worst run: a target holds on every run or not.
    console.log(`  ${nom.padEnd(16)} ${ecrire(mediane(valeurs))}  ` +
        `(${ecrire(Math.min(...valeurs))} to ${ecrire(Math.max(...valeurs))})`);
}
// The element whose paint is the LCP, as the first run saw it.
const element = resultats[0].audits['largest-contentful-paint-element']?.details?.items?.[0]?.items?.[0]?.node;
if (element) console.log(`  LCP element      ${element.selector} «${(element.nodeLabel ?? '').slice(0, 60)}»`);
// What falls short in the other categories, if anything.
for (const [cle, categorie] of Object.entries(resultats[0].categories)) {
    for (const { id } of categorie.auditRefs) {
        const audit = resultats[0].audits[id];
        if (cle !== 'performance' && audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative')
            console.log(`  ${categorie.title}: ${audit.title}`);
    }
}
