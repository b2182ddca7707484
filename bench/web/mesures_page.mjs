// The web page's weight and speed in headless Chromium, served from
// 127.0.0.1 (needs tests/web's node_modules: npm ci --prefix tests/web):
//
//   node bench/web/mesures_page.mjs build-web
//
// - weight: every file a first visit loads, each gzipped (level 9), and the
//   total; then what the service worker fetches after the page's load event
//   to keep the page for use without a network;
// - first words: from the start of navigation to the first words in the
//   output element (in place of « Chargement… »), median and slowest of 20
//   fresh loads;
// - keystroke to words: from the input event to its words in the output
//   element, median of 1 000 keystrokes (Backspace and a digit in turn, on a
//   19-digit number).
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

import { chromiumOptions, loadPlaywright, serveFolder } from '../../tests/web/navigateur.mjs';

const dossier = resolve(process.argv[2] ?? 'build-web');
const playwright = await loadPlaywright();
if (!playwright) throw new Error('playwright-core missing: npm ci --prefix tests/web');
// The keystrokes are timed on a cross-origin isolated copy of the page, whose
// clock is finer; isolation costs a process of its own at each navigation, so
// the loads are timed without it.
const serveur = await serveFolder(dossier);
const serveurIsole = await serveFolder(dossier, { isole: true });
const navigateur = await playwright.chromium.launch(chromiumOptions(process.env.CHROMIUM ?? '/usr/bin/chromium'));
const contexte = await navigateur.newContext({ locale: 'fr-FR' });
await contexte.route((url) => url.origin !== serveur.origine && url.origin !== serveurIsole.origine,
    (route) => route.abort());

// Notes when the output element first holds text, from the page's first line
// of script on; performance.now() counts from the start of navigation.
await contexte.addInitScript(() => {
    const observateur = new MutationObserver(() => {
        const sortie = document.getElementById('Memo1');
        if (sortie && sortie.textContent !== '' && !sortie.classList.contains('attente')) {
            window.premiersMots = performance.now();
            observateur.disconnect();
        }
    });
    observateur.observe(document, { childList: true, subtree: true, characterData: true });
});

const mediane = (v) => {
    const tries = [...v].sort((a, b) => a - b);
    return tries[Math.floor(tries.length / 2)];
};

// Weight and first words.
const premiers = [];
const chargements = [];
let fichiers = [];
let fichiersGardes = [];
for (let i = 0; i < 21; i++) {
    // Each load a first visit: no service worker yet.
    const page = await contexte.newPage();
    serveur.demandes.length = 0;
    await page.goto(serveur.origine + '/index.html');
    await page.waitForFunction(() => window.premiersMots !== undefined);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.waitForLoadState('networkidle');
    if (i === 0) { // the first load also warms the browser up
        // The worker registers at the load event; what follows it is its own.
        const travailleur = serveur.demandes.indexOf('/sw.js') + 1;
        fichiers = [...new Set(serveur.demandes.slice(0, travailleur))];
        fichiersGardes = [...new Set(serveur.demandes.slice(travailleur))];
    } else {
        premiers.push(await page.evaluate(() => window.premiersMots));
        chargements.push(await page.evaluate(() =>
            performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd));
    }
    await page.evaluate(async () => {
        for (const inscription of await navigator.serviceWorker.getRegistrations()) await inscription.unregister();
        for (const nom of await caches.keys()) await caches.delete(nom);
    });
    await page.close();
}

function weigh(titre, chemins) {
    let brut = 0;
    let compresse = 0;
    console.log(titre);
    for (const chemin of chemins) {
        const contenu = readFileSync(join(dossier, chemin.endsWith('/') ? chemin + 'index.html' : chemin));
        const taille = gzipSync(contenu, { level: 9 }).length;
        brut += contenu.length;
        compresse += taille;
        console.log(`  ${chemin.padEnd(28)} ${String(contenu.length).padStart(7)} B  ${String(taille).padStart(6)} B gzipped`);
    }
    console.log(`  ${'total'.padEnd(28)} ${String(brut).padStart(7)} B  ${String(compresse).padStart(6)} B gzipped ` +
        `(${(compresse / 1024).toFixed(1)} KiB)`);
}
weigh('Page weight, first visit (each file gzipped at level 9):', fichiers);
weigh('Then fetched again by the service worker, to keep (revalidated: a server that answers\n' +
    '"304 Not Modified" sends none of it; this one always sends all):', fichiersGardes);
console.log(`First words after navigation: median ${mediane(premiers).toFixed(1)} ms, ` +
    `slowest ${Math.max(...premiers).toFixed(1)} ms (${premiers.length} loads; ` +
    `the document itself is loaded at ${mediane(chargements).toFixed(1)} ms)`);

// Keystroke to words.
const page = await contexte.newPage();
await page.goto(serveurIsole.origine + '/index.html');
await page.waitForFunction(() => !document.getElementById('Edit1').readOnly);
await page.keyboard.type('9223372036854775807');
await page.evaluate(() => {
    window.durees = [];
    const saisie = document.getElementById('Edit1');
    const sortie = document.getElementById('Memo1');
    let debut = 0;
    // Registered on the window in the capture phase: runs before the page's
    // own input handler.
    window.addEventListener('input', (e) => {
        if (e.target === saisie) debut = performance.now();
    }, true);
    new MutationObserver(() => {
        window.durees.push(performance.now() - debut);
    }).observe(sortie, { childList: true, subtree: true, characterData: true });
});
for (let i = 0; i < 500; i++) {
    await page.keyboard.press('Backspace');
    await page.keyboard.press(String(i % 10));
}
const durees = await page.evaluate(() => window.durees);
const isole = await page.evaluate(() => window.crossOriginIsolated);
console.log(`Keystroke to words: median ${(mediane(durees) * 1000).toFixed(0)} µs, ` +
    `slowest ${Math.max(...durees).toFixed(2)} ms (${durees.length} keystrokes; ` +
    `clock steps of ${isole ? '5 µs' : '0.1 ms'})`);

await navigateur.close();
await serveur.close();
await serveurIsole.close();
