// What the tests of the web page share: the page served from a static server
// on 127.0.0.1, the only address the browser may reach; headless Chromium
// driven by playwright-core; the helpers that open and drive the page. Each
// page_*.test.mjs imports it and runs in a process and a browser of its own,
// so that ctest runs them side by side:
//   LETTRANE_WEB=build-web node tests/web/page_conversion.test.mjs
// Skipped (with a line saying why) when playwright-core (npm ci in
// tests/web) or Chromium is missing, unless LETTRANE_WEB_STRICT is set, as CI
// sets it: then that is a failure.
import { after, before } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';

import { chromiumOptions, loadPlaywright, serveFolder } from './navigateur.mjs';

export const dossier = resolve(process.env.LETTRANE_WEB ?? 'build-web');
export const playwright = await loadPlaywright();
export const executable = process.env.CHROMIUM ?? '/usr/bin/chromium';
if (!playwright || !existsSync(executable)) {
    const raison = playwright ? `no Chromium at ${executable}` : 'playwright-core missing (npm ci in tests/web)';
    console.log(`LETTRANE-SKIP: ${raison}`);
    process.exit(process.env.LETTRANE_WEB_STRICT ? 1 : 0);
}

export const ENTIER_INCORRECT = "Ceci n'est pas un nombre entier correct...";
export const SANS_ORDINAL = 'Seuls les nombres entiers de 1 ou plus ont un ordinal...';
export const MONETAIRE_INCORRECT = "Ceci n'est pas une valeur monétaire correcte...";
export const TROP_LONG = 'Ce texte dépasse les 19 caractères que la saisie accepte...';
export const TABS = ['Nombre entier', 'Valeur monétaire (euro)', 'Valeur monétaire (franc)'];
// Every tab: the window's three, then the page's own.
export const ALL_TABS = [...TABS, 'Autre devise', 'Nombre décimal'];

export let navigateur;
export let serveur;
const demandesRefusees = [];

before(async () => {
    serveur = await serveFolder(dossier);
    navigateur = await playwright.chromium.launch(chromiumOptions(executable));
});

after(async () => {
    await navigateur?.close();
    await serveur?.close();
    assert.deepEqual(demandesRefusees, [], 'the page asked for something beyond its own folder');
});

// A fresh browser profile (empty storage, French locale, clipboard allowed),
// where every request that is not for the local server is refused and noted.
export async function newContext(options = {}) {
    const contexte = await navigateur.newContext({
        locale: 'fr-FR',
        viewport: { width: 900, height: 700 },
        permissions: ['clipboard-read', 'clipboard-write'],
        ...options,
    });
    contexte.setDefaultTimeout(5000);
    await contexte.route(
        (url) => url.protocol !== 'file:' && url.origin !== serveur.origine,
        (route) => {
            demandesRefusees.push(route.request().url());
            return route.abort();
        });
    return contexte;
}

// The module is there: the page no longer waits.
export async function waitForStart(page) {
    await page.waitForFunction(() => !document.getElementById('GroupBox1').hasAttribute('aria-busy'));
}

// A page of its own, started; `stockage` is put in localStorage first, as a
// previous visit would have left it.
export async function openPage(stockage) {
    const contexte = await newContext();
    const page = await contexte.newPage();
    const erreurs = [];
    page.on('pageerror', (erreur) => erreurs.push(erreur.message));
    page.erreurs = erreurs;
    await page.goto(serveur.origine + '/index.html');
    await waitForStart(page);
    if (stockage) {
        await page.evaluate((valeurs) => {
            for (const [cle, valeur] of Object.entries(valeurs)) localStorage.setItem(`Lettrane.${cle}`, valeur);
        }, stockage);
        await page.reload();
        await waitForStart(page);
    }
    return page;
}

export const controls = (page) => ({
    saisie: page.getByRole('textbox', { name: /^Entrez/ }),
    mots: page.locator('#Memo1'),
    invite: page.locator('#invite'),
    copier: page.getByRole('button', { name: 'Copier' }),
    onglet: (nom) => page.getByRole('tab', { name: nom, exact: true }),
    devise: page.getByRole('combobox', { name: 'Devise', includeHidden: true }),
    sorte: page.getByRole('combobox', { name: 'Sorte', includeHidden: true }),
    note: page.locator('#note'),
    // "Féminin" and "Ordinal" are hidden in the money tabs, and keep their tick there.
    option: (nom) => page.getByRole('checkbox', { name: nom, exact: true, includeHidden: true }),
});

export async function ticks(page) {
    const c = controls(page);
    const etat = {};
    for (const nom of ['Féminin', 'Ordinal', 'Septante', 'Octante', 'Huitante', 'Nonante',
        'Orthographe rectifiée (1990)'])
        etat[nom] = await c.option(nom).isChecked();
    return etat;
}

export async function storage(page) {
    return page.evaluate(() => Object.fromEntries(Object.keys(localStorage)
        .filter((cle) => cle.startsWith('Lettrane.'))
        .map((cle) => [cle.slice('Lettrane.'.length), localStorage.getItem(cle)])));
}

// Puts a text on the clipboard and pastes it into the input box, over its
// whole content, with the keyboard.
export async function paste(page, texte) {
    await page.evaluate((t) => navigator.clipboard.writeText(t), texte);
    const { saisie } = controls(page);
    await saisie.focus();
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Control+V');
}

export async function retype(page, texte) {
    const { saisie } = controls(page);
    await saisie.focus();
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
    await page.keyboard.type(texte);
}



// "Lettres → chiffres" opened, its module there.
export async function openReading(page) {
    await page.getByRole('button', { name: 'Lettres → chiffres' }).click();
    await page.waitForFunction(() => !document.getElementById('panneauLecture').hasAttribute('aria-busy'));
}

// "Vérifier un texte" opened; its module is there.
export async function openChecking(page) {
    await page.getByRole('button', { name: 'Vérifier un texte' }).click();
    await page.waitForFunction(() => !document.getElementById('panneauVerification').hasAttribute('aria-busy'));
}

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// No axe-core violation on the page as it stands; its script goes in once
// per page load.
export async function expectNoAxeViolation(page, message) {
    if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: AXE });
    const { violations } = await page.evaluate(() => window.axe.run());
    assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), [], message);
}
