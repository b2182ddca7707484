// The web page in headless Chromium, driven by playwright-core:
//   LETTRANE_WEB=build-web node tests/web/page.test.mjs
// The page is served from a static server on 127.0.0.1; the browser may reach
// nothing else. Skipped (with a line saying why) when playwright-core
// (npm ci in tests/web) or Chromium is missing, unless LETTRANE_WEB_STRICT is
// set, as CI sets it: then that is a failure.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { chromiumOptions, loadPlaywright, serveFolder } from './navigateur.mjs';

const dossier = resolve(process.env.LETTRANE_WEB ?? 'build-web');
const playwright = await loadPlaywright();
const executable = process.env.CHROMIUM ?? '/usr/bin/chromium';
if (!playwright || !existsSync(executable)) {
    const raison = playwright ? `no Chromium at ${executable}` : 'playwright-core missing (npm ci in tests/web)';
    console.log(`LETTRANE-SKIP: ${raison}`);
    process.exit(process.env.LETTRANE_WEB_STRICT ? 1 : 0);
}

const ENTIER_INCORRECT = "Ceci n'est pas un nombre entier correct...";
const SANS_ORDINAL = 'Seuls les nombres entiers de 1 ou plus ont un ordinal...';
const MONETAIRE_INCORRECT = "Ceci n'est pas une valeur monétaire correcte...";
const DECIMAL_INCORRECT = "Ceci n'est pas un nombre décimal correct...";

let navigateur;
let serveur;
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
async function newContext(options = {}) {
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

async function waitForStart(page) {
    await page.waitForFunction(() => !document.getElementById('Edit1').readOnly);
}

// A page of its own, started; `stockage` is put in localStorage first, as a
// previous visit would have left it.
async function openPage(stockage) {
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

const controls = (page) => ({
    saisie: page.getByRole('textbox', { name: /^Entrez/ }),
    mots: page.locator('#Memo1'),
    invite: page.locator('#invite'),
    copier: page.getByRole('button', { name: 'Copier' }),
    onglet: (nom) => page.getByRole('tab', { name: nom, exact: true }),
    // "Féminin" and "Ordinal" are hidden in the money tabs, and keep their tick there.
    option: (nom) => page.getByRole('checkbox', { name: nom, exact: true, includeHidden: true }),
});

async function ticks(page) {
    const c = controls(page);
    const etat = {};
    for (const nom of ['Féminin', 'Ordinal', 'Septante', 'Octante', 'Huitante', 'Nonante',
        'Orthographe rectifiée (1990)'])
        etat[nom] = await c.option(nom).isChecked();
    return etat;
}

async function storage(page) {
    return page.evaluate(() => Object.fromEntries(Object.keys(localStorage)
        .filter((cle) => cle.startsWith('Lettrane.'))
        .map((cle) => [cle.slice('Lettrane.'.length), localStorage.getItem(cle)])));
}

// Puts a text on the clipboard and pastes it into the input box, over its
// whole content, with the keyboard.
async function paste(page, texte) {
    await page.evaluate((t) => navigator.clipboard.writeText(t), texte);
    const { saisie } = controls(page);
    await saisie.focus();
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Control+V');
}

async function retype(page, texte) {
    const { saisie } = controls(page);
    await saisie.focus();
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
    await page.keyboard.type(texte);
}

describe('start', () => {
    test('first visit: the whole-number tab, «zéro», no option, the input focused and selected', async () => {
        const page = await openPage();
        const c = controls(page);
        assert.equal(await c.onglet('Nombre entier').getAttribute('aria-selected'), 'true');
        assert.equal(await c.invite.textContent(), 'Entrez un nombre entier');
        assert.equal(await c.saisie.inputValue(), '0');
        assert.equal(await c.mots.textContent(), 'zéro');
        assert.ok(Object.values(await ticks(page)).every((coche) => !coche));
        assert.deepEqual(await storage(page), {});
        // The "0" is selected: the first digit replaces it.
        await page.keyboard.type('7');
        assert.equal(await c.saisie.inputValue(), '7');
        assert.equal(await c.mots.textContent(), 'sept');
        assert.deepEqual(page.erreurs, []);
        await page.context().close();
    });

    test('opened from disk, the page works the same', async () => {
        const contexte = await newContext();
        const page = await contexte.newPage();
        await page.goto(pathToFileURL(resolve(dossier, 'index.html')).href);
        await waitForStart(page);
        await page.keyboard.type('21');
        assert.equal(await controls(page).mots.textContent(), 'vingt et un');
        await contexte.close();
    });
});

describe('typing', () => {
    test('whole numbers: digits only, 19 characters, the message past the largest value', async () => {
        const page = await openPage();
        const c = controls(page);
        await page.keyboard.type('2a b-.,+e1');
        assert.equal(await c.saisie.inputValue(), '21');
        assert.equal(await c.mots.textContent(), 'vingt et un');

        await page.keyboard.press('Backspace');
        await page.keyboard.press('Backspace');
        assert.equal(await c.saisie.inputValue(), '');
        assert.equal(await c.mots.textContent(), '');

        await page.keyboard.type('9223372036854775807123');
        assert.equal(await c.saisie.inputValue(), '9223372036854775807');
        assert.match(await c.mots.textContent(), /^neuf trillions .* huit cent sept$/);
        await page.keyboard.press('Backspace');
        await page.keyboard.type('8');
        assert.equal(await c.mots.textContent(), ENTIER_INCORRECT);
        await page.context().close();
    });

    test('amounts: "." and "," become the decimal separator, nothing else but digits gets in', async () => {
        const page = await openPage();
        const c = controls(page);
        await c.onglet('Valeur monétaire (euro)').click();
        await page.keyboard.type('1.5');
        assert.equal(await c.saisie.inputValue(), '1,5');
        assert.equal(await c.mots.textContent(), 'un euro et cinquante centimes');

        await retype(page, '-+eE 2,25x');
        assert.equal(await c.saisie.inputValue(), '2,25');
        assert.equal(await c.mots.textContent(), 'deux euros et vingt-cinq centimes');

        // A second separator gets in; the text then does not read.
        await page.keyboard.type('.3');
        assert.equal(await c.saisie.inputValue(), '2,25,3');
        assert.equal(await c.mots.textContent(), MONETAIRE_INCORRECT);

        // The separator counts against the 19 characters like a digit.
        await retype(page, '123456789012345678.9');
        assert.equal(await c.saisie.inputValue(), '123456789012345678,');
        await retype(page, '1234567890123456789.');
        assert.equal(await c.saisie.inputValue(), '1234567890123456789');
        await page.context().close();
    });

    test('a locale with "." as its separator turns "," into "."', async () => {
        const contexte = await newContext({ locale: 'en-US' });
        const page = await contexte.newPage();
        await page.goto(serveur.origine + '/index.html');
        await waitForStart(page);
        const c = controls(page);
        await c.onglet('Valeur monétaire (franc)').click();
        await page.keyboard.type('1,5');
        assert.equal(await c.saisie.inputValue(), '1.5');
        assert.equal(await c.mots.textContent(), 'un franc et cinquante centimes');
        await contexte.close();
    });

    test('pasted text is not filtered: it converts, or shows the message', async () => {
        const page = await openPage();
        const c = controls(page);
        const entiers = [
            [' 1 000 ', 'mille'],
            ['$FF', 'deux cent cinquante-cinq'],
            ['0x10', 'seize'],
            ['+12', 'douze'],
            ['-0', 'zéro'],
            ['12a', ENTIER_INCORRECT],
            ['1,5', ENTIER_INCORRECT],
        ];
        for (const [texte, mots] of entiers) {
            await paste(page, texte);
            assert.equal(await c.saisie.inputValue(), texte);
            assert.equal(await c.mots.textContent(), mots, `pasted «${texte}»`);
        }
        await c.onglet('Valeur monétaire (euro)').click();
        const montants = [
            ['1.5', MONETAIRE_INCORRECT],
            ['2,5e3', 'deux mille cinq cents euros et zéro centime'],
            [',', 'zéro euro et zéro centime'],
        ];
        for (const [texte, mots] of montants) {
            await paste(page, texte);
            assert.equal(await c.mots.textContent(), mots, `pasted «${texte}»`);
        }
        await page.context().close();
    });
});

describe('tabs', () => {
    test('each tab: its prompt, "Féminin" and "Ordinal" in the whole-number tab only, the input back to "0"', async () => {
        const page = await openPage();
        const c = controls(page);
        const onglets = [
            ['Valeur monétaire (euro)', 'Entrez une valeur monétaire en euros', false, 'zéro euro et zéro centime'],
            ['Valeur monétaire (franc)', 'Entrez une valeur monétaire en francs', false, 'zéro franc et zéro centime'],
            ['Nombre entier', 'Entrez un nombre entier', true, 'zéro'],
        ];
        for (const [onglet, invite, feminin, mots] of onglets) {
            await page.keyboard.type('12');
            await c.onglet(onglet).click();
            assert.equal(await c.onglet(onglet).getAttribute('aria-selected'), 'true');
            assert.equal(await c.invite.textContent(), invite);
            assert.equal(await c.option('Féminin').isVisible(), feminin, onglet);
            assert.equal(await c.option('Ordinal').isVisible(), feminin, onglet);
            assert.equal(await c.saisie.inputValue(), '0');
            assert.equal(await c.mots.textContent(), mots);
            // Focused with its "0" selected, ready for the next digit.
            assert.ok(await c.saisie.evaluate((e) => e === document.activeElement &&
                e.selectionStart === 0 && e.selectionEnd === 1));
        }
        await page.keyboard.type('2000000');
        await c.onglet('Valeur monétaire (franc)').click();
        await page.keyboard.type('2000000,5');
        assert.equal(await c.mots.textContent(), 'deux millions de francs et cinquante centimes');
        await page.context().close();
    });

    test('"Autre devise": the other currencies of the list, the chosen one remembered', async () => {
        const page = await openPage();
        const c = controls(page);
        const devise = page.getByRole('combobox', { name: 'Devise' });
        assert.equal(await devise.isVisible(), false);
        await c.onglet('Autre devise').click();
        assert.equal(await c.invite.textContent(), 'Entrez une valeur monétaire dans la devise choisie');
        const codes = await devise.evaluate((s) => [...s.options].map((o) => o.value));
        assert.deepEqual(codes, ['CHF', 'CAD', 'USD', 'GBP', 'XOF', 'XAF', 'XPF', 'MAD', 'DZD', 'TND',
            'CDF', 'HTG', 'GNF']);
        assert.equal(await c.mots.textContent(), 'zéro franc suisse et zéro centime');
        assert.equal(await c.option('Sans « zéro centime »').isVisible(), true);
        await devise.selectOption('GBP');
        assert.equal(await c.mots.textContent(), 'zéro livre sterling et zéro penny');
        await retype(page, '21,01');
        assert.equal(await c.mots.textContent(), 'vingt et une livres sterling et un penny');
        await devise.selectOption('TND');
        assert.equal(await c.mots.textContent(), 'vingt et un dinars tunisiens et dix millimes');
        assert.deepEqual(await storage(page), { ONGLET: '3', DEVISE: 'TND' });
        await page.reload();
        await waitForStart(page);
        assert.equal(await c.onglet('Autre devise').getAttribute('aria-selected'), 'true');
        assert.equal(await devise.inputValue(), 'TND');
        await page.keyboard.type('1,015');
        assert.equal(await c.mots.textContent(), 'un dinar tunisien et quinze millimes');
        // Euro and franc stay one click away.
        await c.onglet('Valeur monétaire (euro)').click();
        assert.equal(await devise.isVisible(), false);
        await page.keyboard.type('1');
        assert.equal(await c.mots.textContent(), 'un euro et zéro centime');
        await page.context().close();
    });

    test('"Nombre décimal": every digit after the separator as typed, no whole-number or money option', async () => {
        const page = await openPage();
        const c = controls(page);
        await c.onglet('Nombre décimal').click();
        assert.equal(await c.invite.textContent(), 'Entrez un nombre décimal');
        assert.equal(await c.option('Féminin').isVisible(), false);
        assert.equal(await c.option('Ordinal').isVisible(), false);
        assert.equal(await c.option('Sans « zéro centime »').isVisible(), false);
        assert.equal(await c.mots.textContent(), 'zéro');
        await page.keyboard.type('0.05');
        assert.equal(await c.saisie.inputValue(), '0,05');
        assert.equal(await c.mots.textContent(), 'zéro virgule zéro cinq');
        await retype(page, '3,14159');
        assert.equal(await c.mots.textContent(), 'trois virgule quatorze mille cent cinquante-neuf');
        await c.option('Orthographe rectifiée (1990)').check();
        await retype(page, '71,21');
        assert.equal(await c.mots.textContent(), 'soixante-et-onze virgule vingt-et-un');
        await paste(page, '-0,5');
        assert.equal(await c.mots.textContent(), 'moins zéro virgule cinq');
        await paste(page, '1,5e3');
        assert.equal(await c.mots.textContent(), DECIMAL_INCORRECT);
        // 19 digits, the separator and 18 decimals fit.
        await retype(page, '9223372036854775807,123456789012345678');
        assert.match(await c.mots.textContent(), /^neuf trillions .* virgule cent-vingt-trois millions /);
        await c.onglet('Nombre entier').click();
        await page.keyboard.type('12345678901234567890');
        assert.equal(await c.saisie.inputValue(), '1234567890123456789');
        await page.context().close();
    });

    test('the keyboard: arrows move between the tabs, Enter selects one', async () => {
        const page = await openPage();
        const c = controls(page);
        await c.onglet('Nombre entier').focus();
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('ArrowRight');
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Valeur monétaire (franc)');
        assert.equal(await c.onglet('Nombre entier').getAttribute('aria-selected'), 'true');
        await page.keyboard.press('Enter');
        assert.equal(await c.onglet('Valeur monétaire (franc)').getAttribute('aria-selected'), 'true');
        assert.equal(await c.mots.textContent(), 'zéro franc et zéro centime');
        await page.keyboard.type('3');
        assert.equal(await c.mots.textContent(), 'trois francs et zéro centime');
        await page.context().close();
    });
});

describe('options', () => {
    test('each option changes the words at once and is remembered', async () => {
        const page = await openPage();
        const c = controls(page);
        const cas = [
            ['Féminin', '21', 'vingt et un', 'vingt et une', 'FEMININ'],
            ['Septante', '71', 'soixante et onze', 'septante et un', 'V70'],
            ['Octante', '80', 'quatre-vingts', 'octante', 'V80'],
            ['Huitante', '81', 'quatre-vingt-un', 'huitante et un', 'V80S'],
            ['Nonante', '99', 'quatre-vingt-dix-neuf', 'nonante-neuf', 'V90'],
            ['Ordinal', '21', 'vingt et un', 'vingt et unième', 'ORDINAL'],
            ['Orthographe rectifiée (1990)', '1971', 'mille neuf cent soixante et onze',
                'mille-neuf-cent-soixante-et-onze', 'ORTHOGRAPHE_1990'],
        ];
        for (const [option, saisie, avant, apres, cle] of cas) {
            await retype(page, saisie);
            assert.equal(await c.mots.textContent(), avant);
            await c.option(option).check();
            assert.equal(await c.mots.textContent(), apres, option);
            assert.equal((await storage(page))[cle], '1');
            await c.option(option).uncheck();
            assert.equal(await c.mots.textContent(), avant, option);
            assert.equal((await storage(page))[cle], '0');
        }
        await page.context().close();
    });

    test('"Octante" and "Huitante" exclude each other', async () => {
        const page = await openPage();
        const c = controls(page);
        await retype(page, '88');
        await c.option('Octante').check();
        await c.option('Huitante').check();
        assert.equal(await c.option('Octante').isChecked(), false);
        assert.equal(await c.mots.textContent(), 'huitante-huit');
        await c.option('Octante').check();
        assert.equal(await c.option('Huitante').isChecked(), false);
        assert.equal(await c.mots.textContent(), 'octante-huit');
        await c.option('Octante').uncheck();
        assert.equal(await c.option('Huitante').isChecked(), false);
        assert.equal(await c.mots.textContent(), 'quatre-vingt-huit');
        assert.deepEqual(await storage(page), { V80: '0', V80S: '0' });
        await page.context().close();
    });

    test('"Ordinal": «premier» or «première», and the message below 1, at once', async () => {
        const page = await openPage();
        const c = controls(page);
        // The "0" put back in the box has no ordinal.
        await c.option('Ordinal').check();
        assert.equal(await c.mots.textContent(), SANS_ORDINAL);
        await retype(page, '1');
        assert.equal(await c.mots.textContent(), 'premier');
        await c.option('Féminin').check();
        assert.equal(await c.mots.textContent(), 'première');
        await paste(page, '-5');
        assert.equal(await c.mots.textContent(), SANS_ORDINAL);
        await paste(page, '12a');
        assert.equal(await c.mots.textContent(), ENTIER_INCORRECT);
        await retype(page, '201');
        await c.option('Orthographe rectifiée (1990)').check();
        assert.equal(await c.mots.textContent(), 'deux-cent-unième');
        await c.option('Ordinal').uncheck();
        assert.equal(await c.mots.textContent(), 'deux-cent-une');
        await page.context().close();
    });

    test('"Orthographe rectifiée (1990)" counts in every tab; "Ordinal" in the whole-number tab only', async () => {
        const page = await openPage();
        const c = controls(page);
        await c.option('Ordinal').check();
        await c.option('Orthographe rectifiée (1990)').check();
        await c.onglet('Valeur monétaire (euro)').click();
        assert.equal(await c.option('Ordinal').isVisible(), false);
        assert.equal(await c.option('Orthographe rectifiée (1990)').isVisible(), true);
        await page.keyboard.type('2300,51');
        assert.equal(await c.mots.textContent(), 'deux-mille-trois-cents euros et cinquante-et-un centimes');
        await c.option('Orthographe rectifiée (1990)').uncheck();
        assert.equal(await c.mots.textContent(), 'deux mille trois cents euros et cinquante et un centimes');
        await c.onglet('Nombre entier').click();
        assert.equal(await c.option('Ordinal').isChecked(), true);
        await page.keyboard.type('80');
        assert.equal(await c.mots.textContent(), 'quatre-vingtième');
        await page.context().close();
    });

    test('"Pluriel" and "Abrégé" go with "Ordinal": «premiers», «1re», «2es», and are remembered', async () => {
        const page = await openPage();
        const c = controls(page);
        assert.equal(await c.option('Pluriel').isDisabled(), true);
        assert.equal(await c.option('Abrégé (1er, 2e)').isDisabled(), true);
        await c.option('Ordinal').check();
        await retype(page, '1');
        await c.option('Pluriel').check();
        assert.equal(await c.mots.textContent(), 'premiers');
        await c.option('Abrégé (1er, 2e)').check();
        assert.equal(await c.mots.textContent(), '1ers');
        await c.option('Féminin').check();
        assert.equal(await c.mots.textContent(), '1res');
        await c.option('Pluriel').uncheck();
        assert.equal(await c.mots.textContent(), '1re');
        await retype(page, '21');
        assert.equal(await c.mots.textContent(), '21e');
        assert.equal(await c.option('Abrégé (1er, 2e)').isVisible(), true);
        // Without the ordinal, they keep their tick and change nothing.
        await c.option('Ordinal').uncheck();
        assert.equal(await c.option('Abrégé (1er, 2e)').isDisabled(), true);
        assert.equal(await c.option('Abrégé (1er, 2e)').isChecked(), true);
        assert.equal(await c.mots.textContent(), 'vingt et une');
        await page.reload();
        await waitForStart(page);
        assert.equal(await c.option('Abrégé (1er, 2e)').isChecked(), true);
        assert.equal(await c.option('Abrégé (1er, 2e)').isDisabled(), true);
        await c.option('Ordinal').check();
        await retype(page, '2');
        assert.equal(await c.mots.textContent(), '2e');
        await c.onglet('Valeur monétaire (euro)').click();
        assert.equal(await c.option('Pluriel').isVisible(), false);
        assert.deepEqual(await storage(page),
            { FEMININ: '1', ORDINAL: '1', ORDINAL_PLURIEL: '0', ORDINAL_ABREGE: '1', ONGLET: '1' });
        await page.context().close();
    });

    test('"Sans « zéro centime »" in the money tabs only: «mille euros», «cinquante centimes»', async () => {
        const page = await openPage();
        const c = controls(page);
        const sansZero = c.option('Sans « zéro centime »');
        assert.equal(await sansZero.isVisible(), false);
        await c.onglet('Valeur monétaire (euro)').click();
        await sansZero.check();
        assert.equal(await c.mots.textContent(), 'zéro euro');
        await retype(page, '1000');
        assert.equal(await c.mots.textContent(), 'mille euros');
        await retype(page, '0,5');
        assert.equal(await c.mots.textContent(), 'cinquante centimes');
        await c.onglet('Valeur monétaire (franc)').click();
        await page.keyboard.type('1,5');
        assert.equal(await c.mots.textContent(), 'un franc et cinquante centimes');
        await page.reload();
        await waitForStart(page);
        assert.equal(await sansZero.isChecked(), true);
        await page.keyboard.type('2');
        assert.equal(await c.mots.textContent(), 'deux francs');
        await sansZero.uncheck();
        assert.equal(await c.mots.textContent(), 'deux francs et zéro centime');
        assert.deepEqual(await storage(page), { ONGLET: '2', SANS_ZERO: '0' });
        await page.context().close();
    });

    test('"Féminin" stays ticked through the money tabs, where it changes nothing', async () => {
        const page = await openPage();
        const c = controls(page);
        await c.option('Féminin').check();
        await c.onglet('Valeur monétaire (euro)').click();
        await page.keyboard.type('1');
        assert.equal(await c.mots.textContent(), 'un euro et zéro centime');
        await c.onglet('Nombre entier').click();
        assert.equal(await c.option('Féminin').isChecked(), true);
        await page.keyboard.type('1');
        assert.equal(await c.mots.textContent(), 'une');
        await page.context().close();
    });
});

describe('Copier', () => {
    test('copies the words, the message or the empty text exactly as shown', async () => {
        const page = await openPage();
        const c = controls(page);
        const presse = () => page.evaluate(() => navigator.clipboard.readText());
        for (const [saisie, attendu] of [['21', 'vingt et un'], ['', ''], ['$', ENTIER_INCORRECT]]) {
            if (saisie === '$') await paste(page, saisie);
            else await retype(page, saisie);
            await page.evaluate(() => navigator.clipboard.writeText('avant'));
            await c.copier.click();
            await page.waitForFunction(() => document.getElementById('copie').textContent !== '');
            assert.equal(await presse(), attendu);
            assert.equal(await c.mots.textContent(), attendu);
            await page.evaluate(() => { document.getElementById('copie').textContent = ''; });
        }
        await page.context().close();
    });
});

describe('remembered state', () => {
    test('a reload restores the tab and the options, and puts "0" back', async () => {
        const page = await openPage();
        const c = controls(page);
        await c.onglet('Valeur monétaire (franc)').click();
        await c.option('Septante').check();
        await c.option('Huitante').check();
        await page.keyboard.type('71');
        await page.reload();
        await waitForStart(page);
        assert.equal(await c.onglet('Valeur monétaire (franc)').getAttribute('aria-selected'), 'true');
        assert.equal(await c.invite.textContent(), 'Entrez une valeur monétaire en francs');
        assert.equal(await c.option('Féminin').isVisible(), false);
        assert.deepEqual(await ticks(page), {
            Féminin: false, Ordinal: false, Septante: true, Octante: false, Huitante: true, Nonante: false,
            'Orthographe rectifiée (1990)': false,
        });
        assert.equal(await c.saisie.inputValue(), '0');
        await page.keyboard.type('71');
        assert.equal(await c.mots.textContent(), 'septante et un francs et zéro centime');
        await page.context().close();
    });

    test('a reload restores "Ordinal" and "Orthographe rectifiée (1990)"', async () => {
        const page = await openPage();
        const c = controls(page);
        await c.option('Ordinal').check();
        await c.option('Orthographe rectifiée (1990)').check();
        await page.reload();
        await waitForStart(page);
        assert.deepEqual(await ticks(page), {
            Féminin: false, Ordinal: true, Septante: false, Octante: false, Huitante: false, Nonante: false,
            'Orthographe rectifiée (1990)': true,
        });
        assert.equal(await c.mots.textContent(), SANS_ORDINAL);
        await page.keyboard.type('21');
        assert.equal(await c.mots.textContent(), 'vingt-et-unième');
        assert.deepEqual(await storage(page), { ORDINAL: '1', ORTHOGRAPHE_1990: '1' });

        // Unticked, and remembered so.
        await c.option('Ordinal').uncheck();
        await c.option('Orthographe rectifiée (1990)').uncheck();
        await page.reload();
        await waitForStart(page);
        assert.ok(Object.values(await ticks(page)).every((coche) => !coche));
        await page.keyboard.type('21');
        assert.equal(await c.mots.textContent(), 'vingt et un');
        await page.context().close();
    });

    test('"Octante" and "Huitante" both remembered: "Huitante" wins, and is what stays remembered', async () => {
        const page = await openPage({ V80: '1', V80S: '1' });
        assert.deepEqual(await ticks(page), {
            Féminin: false, Ordinal: false, Septante: false, Octante: false, Huitante: true, Nonante: false,
            'Orthographe rectifiée (1990)': false,
        });
        assert.deepEqual(await storage(page), { V80: '0', V80S: '1' });
        await page.context().close();
    });

    test('a remembered tab out of range, or unreadable, gives the first tab and stays as it was', async () => {
        for (const onglet of ['5', '-1', 'abc', '2abc']) {
            const page = await openPage({ ONGLET: onglet });
            const c = controls(page);
            assert.equal(await c.onglet('Nombre entier').getAttribute('aria-selected'), 'true', onglet);
            assert.equal(await c.mots.textContent(), 'zéro');
            assert.equal((await storage(page)).ONGLET, onglet);
            await page.context().close();
        }
    });
});

describe('layout', () => {
    test('360 pixels wide: everything shows, nothing scrolls sideways', async () => {
        const contexte = await newContext({ viewport: { width: 360, height: 740 } });
        const page = await contexte.newPage();
        await page.goto(serveur.origine + '/index.html');
        await waitForStart(page);
        const c = controls(page);
        await page.keyboard.type('9223372036854775807');
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 360));
        // The longest words: hyphenated all through, with "ième" at the end.
        await c.option('Ordinal').check();
        await c.option('Orthographe rectifiée (1990)').check();
        assert.match(await c.mots.textContent(), /^neuf trillions .*-huit-cent-septième$/);
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 360));
        const elements = [
            c.onglet('Nombre entier'), c.onglet('Valeur monétaire (euro)'),
            c.onglet('Valeur monétaire (franc)'), c.onglet('Autre devise'), c.onglet('Nombre décimal'),
            c.saisie, c.mots, c.copier,
            c.option('Féminin'), c.option('Ordinal'), c.option('Septante'), c.option('Octante'),
            c.option('Huitante'), c.option('Nonante'), c.option('Orthographe rectifiée (1990)'),
            page.getByRole('link'),
        ];
        for (const element of elements) {
            const boite = await element.boundingBox();
            assert.ok(boite && boite.x >= 0 && boite.x + boite.width <= 360, await element.evaluate((e) => e.outerHTML));
        }
        await contexte.close();
    });

    test('the logo links to the maker\'s home page', async () => {
        const page = await openPage();
        const lien = page.getByRole('link', { name: 'Allez sur le site http://www.brevanne.fr/' });
        assert.equal(await lien.getAttribute('href'), 'http://www.brevanne.fr/');
        assert.equal(await lien.getAttribute('title'), 'Allez sur le site http://www.brevanne.fr/');
        await page.context().close();
    });

    test('the keyboard reaches every control in order, with a visible focus', async () => {
        const page = await openPage();
        await controls(page).onglet('Nombre entier').focus();
        const ordre = [];
        for (let i = 0; i < 10; i++) {
            await page.keyboard.press('Tab');
            ordre.push(await page.evaluate(() => {
                const e = document.activeElement;
                const style = getComputedStyle(e);
                return `${e.id || e.tagName}:${style.outlineStyle !== 'none' && style.outlineWidth !== '0px'}`;
            }));
        }
        assert.deepEqual(ordre, ['Edit1:true', 'BitBtn1:true', 'chkFeminin:true', 'chkOrdinal:true',
            'chk70:true', 'chk90:true', 'chk80S:true', 'chk80:true', 'chk1990:true', 'Image1:true']);
        await page.context().close();
    });

    test('a screenshot for the README', async () => {
        const contexte = await newContext({ viewport: { width: 720, height: 620 } });
        const page = await contexte.newPage();
        await page.goto(serveur.origine + '/index.html');
        await waitForStart(page);
        const c = controls(page);
        await c.onglet('Valeur monétaire (euro)').click();
        await page.keyboard.type('1971.80');
        await c.option('Septante').check();
        await c.saisie.focus();
        await page.screenshot({ path: resolve(dossier, 'capture-page.png') });
        await contexte.close();
    });
});
