// The web page in headless Chromium (see page_commun.mjs): what it remembers,
// its layout, its limits and messages, its loading, its accessibility and the
// installed app.
//   LETTRANE_WEB=build-web node tests/web/page_application.test.mjs
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { chromiumOptions, serveFolder } from './navigateur.mjs';
import {
    ENTIER_INCORRECT,
    SANS_ORDINAL,
    TROP_LONG,
    TABS,
    ALL_TABS,
    navigateur,
    serveur,
    newContext,
    waitForStart,
    openPage,
    controls,
    ticks,
    storage,
    paste,
    retype,
    openReading,
    openChecking,
    dossier,
    playwright,
    executable,
    expectNoAxeViolation,
} from './page_commun.mjs';

describe('remembered state', () => {
    test('the tab, the options and each tab\'s text come back, from the address and from storage', async () => {
        const page = await openPage();
        const c = controls(page);
        await page.keyboard.type('5');
        await c.option('Septante').check();
        await c.option('Huitante').check();
        await c.onglet('Valeur monétaire (franc)').click();
        await page.keyboard.type('71');
        await page.waitForURL((adresse) => adresse.search === '?n=71&mode=franc&options=septante,huitante');
        const attendu = {
            Féminin: false, Ordinal: false, Septante: true, Octante: false, Huitante: true, Nonante: false,
            'Orthographe rectifiée (1990)': false,
        };
        // The address, then storage alone.
        for (const adresse of [null, serveur.origine + '/']) {
            if (adresse) await page.goto(adresse);
            else await page.reload();
            await waitForStart(page);
            assert.equal(await c.onglet('Valeur monétaire (franc)').getAttribute('aria-selected'), 'true');
            assert.equal(await c.invite.textContent(), 'Entrez une valeur monétaire en francs');
            assert.equal(await c.option('Féminin').isVisible(), false);
            assert.deepEqual(await ticks(page), attendu);
            assert.equal(await c.saisie.inputValue(), '71');
            assert.equal(await c.mots.textContent(), 'septante et un francs et zéro centime');
        }
        await c.onglet('Nombre entier').click();
        assert.equal(await c.saisie.inputValue(), '5');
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
        assert.deepEqual(await storage(page), {
            ONGLET: '0', SAISIE_ENTIER: '21', ORDINAL: '1', ORTHOGRAPHE_1990: '1',
        });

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
            c.onglet('Valeur monétaire (franc)'), c.saisie, c.mots, c.copier,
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

    test('1280 by 800: the currency beside the amount, in view with its words; no empty band in the options', async () => {
        const contexte = await newContext({ viewport: { width: 1280, height: 800 } });
        const page = await contexte.newPage();
        await page.goto(serveur.origine + '/index.html');
        await waitForStart(page);
        const c = controls(page);
        await c.onglet('Autre devise').click();
        const devise = await c.devise.boundingBox();
        const saisie = await c.saisie.boundingBox();
        const mots = await c.mots.boundingBox();
        assert.ok(devise.y >= saisie.y - 1 && devise.y + devise.height <= mots.y, 'the currency on the amount\'s row');
        assert.ok(mots.y + mots.height <= 800, 'the words in view');
        // In each tab, the options' lines follow one another: no gap taller
        // than a line between two of them, nor after the last.
        for (const onglet of ALL_TABS) {
            await c.onglet(onglet).click();
            const plusGrandVide = await page.evaluate(() => {
                const cadre = document.querySelector('.options');
                const lignes = [...cadre.querySelectorAll('label, .aide, .hors-mode')]
                    .filter((e) => e.checkVisibility({ visibilityProperty: true }))
                    .map((e) => e.getBoundingClientRect())
                    .sort((a, b) => a.top - b.top);
                let bas = lignes[0].top;
                let vide = 0;
                for (const ligne of lignes) {
                    vide = Math.max(vide, ligne.top - bas);
                    bas = Math.max(bas, ligne.bottom);
                }
                return Math.max(vide, cadre.getBoundingClientRect().bottom - bas);
            });
            assert.ok(plusGrandVide < 30, `${onglet}: ${plusGrandVide} px empty`);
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
        for (let i = 0; i < 13; i++) {
            await page.keyboard.press('Tab');
            ordre.push(await page.evaluate(() => {
                const e = document.activeElement;
                const style = getComputedStyle(e);
                return `${e.id || e.tagName}:${style.outlineStyle !== 'none' && style.outlineWidth !== '0px'}`;
            }));
        }
        assert.deepEqual(ordre, ['Edit1:true', 'choixSorte:true', 'BitBtn1:true', 'chk70:true', 'chk90:true', 'chk80S:true', 'chk80:true',
            'chk1990:true', 'chkFeminin:true', 'chkOrdinal:true', 'chkPluriel:true', 'chkAbrege:true', 'Image1:true']);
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

describe('text that does not fit', () => {
    // 20 characters: the 19 that fit would be another number.
    const LONG = '-9223372036854775808';
    const EXACTS = ['-922337203685477580', '92233720368547,7580', '1 000 000 000 000,5'];

    test('a paste longer than the box inserts nothing and says so, in every tab; one that fits exactly converts', async () => {
        const page = await openPage();
        const c = controls(page);
        for (const [index, onglet] of TABS.entries()) {
            await c.onglet(onglet).click();
            await retype(page, '12');
            const avant = await c.mots.textContent();
            await page.evaluate((t) => navigator.clipboard.writeText(t), LONG);
            await page.keyboard.press('End');
            await page.keyboard.press('Control+V');
            assert.equal(await c.saisie.inputValue(), '12', onglet);
            assert.equal(await c.mots.textContent(), TROP_LONG, onglet);
            assert.equal(await c.saisie.getAttribute('aria-invalid'), 'true');
            // Undo finds nothing of the paste.
            await page.keyboard.press('Control+Z');
            assert.notEqual(await c.saisie.inputValue(), LONG);
            assert.ok((await c.saisie.inputValue()).length <= 19);
            // Over the whole text it does not fit either.
            await paste(page, LONG);
            assert.equal(await c.mots.textContent(), TROP_LONG, onglet);
            await retype(page, '12');
            assert.equal(await c.mots.textContent(), avant);

            await paste(page, EXACTS[index]);
            assert.equal(await c.saisie.inputValue(), EXACTS[index]);
            assert.notEqual(await c.mots.textContent(), TROP_LONG, onglet);
            assert.equal(await c.saisie.getAttribute('aria-invalid'), null);
        }
        assert.equal(await c.mots.textContent(), 'mille milliards de francs et cinquante centimes');
        assert.deepEqual(page.erreurs, []);
        await page.context().close();
    });

    test('a drop longer than the box inserts nothing and says so; one that fits goes in', async () => {
        const page = await openPage();
        const c = controls(page);
        const boite = await c.saisie.boundingBox();
        const cdp = await page.context().newCDPSession(page);
        const drop = async (texte) => {
            const data = { items: [{ mimeType: 'text/plain', data: texte }], dragOperationsMask: 1 };
            const [x, y] = [boite.x + 20, boite.y + boite.height / 2];
            for (const type of ['dragEnter', 'dragOver', 'drop']) await cdp.send('Input.dispatchDragEvent', { type, x, y, data });
        };
        await drop(LONG);
        assert.equal(await c.saisie.inputValue(), '0');
        assert.equal(await c.mots.textContent(), TROP_LONG);
        await drop('5');
        assert.equal(await c.saisie.inputValue(), '05');
        assert.equal(await c.mots.textContent(), 'cinq');
        await page.context().close();
    });

    test('an input method\'s text that does not fit puts the box back as it was', async () => {
        const page = await openPage();
        const c = controls(page);
        await retype(page, '123456789012345');
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Input.imeSetComposition', { text: '67890', selectionStart: 5, selectionEnd: 5 });
        await cdp.send('Input.insertText', { text: '67890' });
        assert.equal(await c.saisie.inputValue(), '123456789012345');
        assert.equal(await c.mots.textContent(), TROP_LONG);
        await cdp.send('Input.imeSetComposition', { text: '6789', selectionStart: 4, selectionEnd: 4 });
        await cdp.send('Input.insertText', { text: '6789' });
        assert.equal(await c.saisie.inputValue(), '1234567890123456789');
        assert.match(await c.mots.textContent(), /^un trillion deux cent trente-quatre/);
        await page.context().close();
    });

    test('a huge value set by a script: the message, never the previous words, and the page goes on', async () => {
        const page = await openPage();
        const c = controls(page);
        await retype(page, '21');
        await page.evaluate(() => {
            const saisie = document.getElementById('Edit1');
            saisie.value = '7'.repeat(157000);
            saisie.dispatchEvent(new Event('input', { bubbles: true }));
        });
        assert.equal(await c.mots.textContent(), TROP_LONG);
        await retype(page, '22');
        assert.equal(await c.mots.textContent(), 'vingt-deux');
        assert.deepEqual(page.erreurs, []);
        await page.context().close();
    });
});

describe('messages', () => {
    test('a message is shown apart from words, tied to the input box', async () => {
        const page = await openPage();
        const c = controls(page);
        await paste(page, '12a');
        assert.equal(await c.mots.textContent(), ENTIER_INCORRECT);
        assert.equal(await c.mots.getAttribute('class'), 'erreur');
        assert.equal(await c.saisie.getAttribute('aria-invalid'), 'true');
        assert.equal(await c.saisie.getAttribute('aria-describedby'), 'Memo1');
        const marque = () => c.mots.evaluate((sortie) => getComputedStyle(sortie, '::before').content);
        assert.notEqual(await marque(), 'none');
        await retype(page, '12');
        assert.equal(await marque(), 'none');
        assert.equal(await c.mots.getAttribute('class'), '');
        assert.equal(await c.saisie.getAttribute('aria-invalid'), null);
        assert.equal(await c.saisie.getAttribute('aria-describedby'), null);
        await page.context().close();
    });
});

describe('loading', () => {
    // The page opened with its module held on the way until `liberer()`.
    async function openWithModuleHeld() {
        const contexte = await newContext();
        const page = await contexte.newPage();
        let liberer;
        const libere = new Promise((fin) => { liberer = fin; });
        await page.route((url) => url.pathname.endsWith('.wasm'), async (route) => {
            await libere;
            await route.continue();
        });
        await page.goto(serveur.origine + '/index.html');
        return { contexte, page, liberer };
    }

    test('while the module loads the page waits visibly; a tick, a tab and typed text are kept and converted', async () => {
        const { contexte, page, liberer } = await openWithModuleHeld();
        const c = controls(page);
        await page.waitForFunction(() => document.readyState === 'complete' || document.readyState === 'interactive');
        assert.equal(await c.mots.textContent(), 'Chargement…');
        assert.equal(await page.locator('#GroupBox1').getAttribute('aria-busy'), 'true');
        assert.equal(await c.copier.isDisabled(), true);
        await c.option('Septante').check();
        await c.onglet('Valeur monétaire (euro)').click();
        await page.keyboard.type('71.5');
        assert.equal(await c.mots.textContent(), 'Chargement…');
        liberer();
        await waitForStart(page);
        assert.equal(await c.saisie.inputValue(), '71,5');
        assert.equal(await c.mots.textContent(), 'septante et un euros et cinquante centimes');
        assert.equal(await c.option('Septante').isChecked(), true);
        await contexte.close();
    });

    test('a paste too long while the module loads is refused, and said when it arrives', async () => {
        const { contexte, page, liberer } = await openWithModuleHeld();
        const c = controls(page);
        await paste(page, '-9223372036854775808');
        assert.equal(await c.saisie.inputValue(), '0');
        liberer();
        await waitForStart(page);
        assert.equal(await c.mots.textContent(), TROP_LONG);
        await contexte.close();
    });
});

describe('address', () => {
    test('?n=…&mode=…&options=… fills the page, and follows what the user does', async () => {
        const page = await openPage();
        const c = controls(page);
        await page.goto(serveur.origine + '/?n=1971&mode=euro&options=septante,1990');
        await waitForStart(page);
        assert.equal(await c.onglet('Valeur monétaire (euro)').getAttribute('aria-selected'), 'true');
        assert.equal(await c.saisie.inputValue(), '1971');
        assert.equal(await c.mots.textContent(), 'mille-neuf-cent-septante-et-un euros et zéro centime');
        await page.keyboard.type('12');
        await page.waitForURL((adresse) => adresse.search === '?n=12&mode=euro&options=septante,1990');
        await c.option('Septante').uncheck();
        await page.waitForURL((adresse) => adresse.search === '?n=12&mode=euro&options=1990');
        // Unknown modes and options are ignored; a text too long shows the message.
        await page.goto(serveur.origine + '/?n=12345678901234567890&mode=yen&options=x');
        await waitForStart(page);
        assert.equal(await c.onglet('Nombre entier').getAttribute('aria-selected'), 'true');
        assert.equal(await c.mots.textContent(), TROP_LONG);
        assert.ok(Object.values(await ticks(page)).every((coche) => !coche));
        await page.context().close();
    });
});

describe('layout shifts', () => {
    test('changing tabs moves nothing, at 320, 390, 768 and 1280 pixels', async () => {
        for (const largeur of [320, 390, 768, 1280]) {
            const contexte = await newContext({ viewport: { width: largeur, height: 800 } });
            const page = await contexte.newPage();
            await page.goto(serveur.origine + '/index.html');
            await waitForStart(page);
            await page.evaluate(() => {
                window.decalages = [];
                new PerformanceObserver((liste) => window.decalages.push(...liste.getEntries().map((e) => e.value)))
                    .observe({ type: 'layout-shift' });
            });
            const c = controls(page);
            for (const onglet of [...ALL_TABS.slice(1), ...ALL_TABS]) {
                await c.onglet(onglet).click();
                await page.evaluate(() => new Promise((fin) => requestAnimationFrame(() => requestAnimationFrame(fin))));
            }
            // Every shift counts here, even those right after a click.
            const decalages = await page.evaluate(() => window.decalages);
            assert.deepEqual(decalages, [], `${largeur} px`);
            await contexte.close();
        }
    });
});

describe('accessibility', () => {
    test('axe-core: no violation, light and dark, phone and desktop, with words and with a message', async () => {
        for (const colorScheme of ['light', 'dark']) {
            for (const viewport of [{ width: 390, height: 844 }, { width: 1280, height: 800 }]) {
                const contexte = await newContext({ colorScheme, viewport });
                const page = await contexte.newPage();
                await page.goto(serveur.origine + '/index.html');
                await waitForStart(page);
                for (const texte of ['1971', '12a']) {
                    await paste(page, texte);
                    await expectNoAxeViolation(page, `${colorScheme} ${viewport.width} px «${texte}»`);
                }
                await contexte.close();
            }
        }
    });
});

describe('accessibility of the page\'s own tabs', () => {
    test('axe-core: no violation in "Autre devise" and "Nombre décimal", light and dark', async () => {
        for (const colorScheme of ['light', 'dark']) {
            const contexte = await newContext({ colorScheme, viewport: { width: 390, height: 844 } });
            const page = await contexte.newPage();
            await page.goto(serveur.origine + '/index.html');
            await waitForStart(page);
            for (const [onglet, texte] of [['Autre devise', '1,01'], ['Nombre décimal', '12,5'], ['Nombre décimal', '1,2,3']]) {
                await controls(page).onglet(onglet).click();
                await paste(page, texte);
                await expectNoAxeViolation(page, `${colorScheme} ${onglet} «${texte}»`);
            }
            await contexte.close();
        }
    });
});

describe('themes and hints', () => {
    test('in the dark theme the logo and the copy glyph are their dark drawings', async () => {
        for (const colorScheme of ['light', 'dark']) {
            const contexte = await newContext({ colorScheme });
            const page = await contexte.newPage();
            await page.goto(serveur.origine + '/index.html');
            await waitForStart(page);
            // Each picture shows its dark source in the dark theme, its own
            // drawing otherwise, and the two differ.
            const images = await page.evaluate(() => [...document.querySelectorAll('picture')].map((image) => ({
                montre: image.querySelector('img').currentSrc,
                clair: image.querySelector('img').src,
                sombre: image.querySelector('source[media="(prefers-color-scheme: dark)"]').srcset,
            })));
            assert.equal(images.length, 3);
            // Drawn, not broken: the page holds them as data: addresses.
            await page.waitForFunction(() => [...document.images].every((image) => image.complete));
            assert.ok(await page.evaluate(() => [...document.images].every((image) => image.naturalWidth > 0)));
            for (const { montre, clair, sombre } of images) {
                assert.notEqual(clair, sombre);
                assert.equal(montre, colorScheme === 'dark' ? sombre : clair, colorScheme);
            }
            await contexte.close();
        }
    });

    test('every option has a hint, shown and read out with it', async () => {
        const page = await openPage();
        const aides = await page.evaluate(() => [...document.querySelectorAll('.options input')].map((boite) => {
            const aide = document.getElementById(boite.getAttribute('aria-describedby'));
            return aide ? aide.textContent.trim() : '';
        }));
        assert.equal(aides.length, 13);
        assert.ok(aides.every((aide) => aide.length > 10), aides.join(' | '));
        assert.ok(await page.locator('#presentation').isVisible());
        await page.context().close();
    });
});

describe('the app', () => {
    // A copy of the build, which a test may change as a new version would.
    function copyBuild() {
        const copie = mkdtempSync(join(tmpdir(), 'lettrane-web-'));
        for (const nom of ['index.html', 'page.js', 'lecture.js', 'verifier.js', 'verifier.css', 'style.css', 'sw.js', 'lettrane.webmanifest', 'module',
            'mainicon.svg',
            'icone-192.png', 'icone-512.png', 'icone-masquable.png'])
            cpSync(join(dossier, nom), join(copie, nom), { recursive: true });
        return copie;
    }

    async function waitForWorker(page) {
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    }

    test('after one visit, the page converts with no network, from its own address', async () => {
        const local = await serveFolder(dossier);
        const contexte = await navigateur.newContext({ locale: 'fr-FR' });
        const page = await contexte.newPage();
        await page.goto(local.origine + '/?n=5&mode=entier');
        await waitForStart(page);
        await waitForWorker(page);
        local.coupe = true;
        await contexte.setOffline(true);
        await page.reload();
        await waitForStart(page);
        await retype(page, '1971');
        assert.equal(await controls(page).mots.textContent(), 'mille neuf cent soixante et onze');
        // The reader's module too, though the page had not opened it.
        await openReading(page);
        await page.keyboard.type('vingt et un');
        assert.equal(await page.locator('#chiffres').textContent(), '21');
        // And the checker's.
        await openChecking(page);
        await page.keyboard.type('soit quatre vingt euros.');
        await page.waitForFunction(() => document.getElementById('bilanVerification').textContent === '1 nombre à revoir');
        await contexte.close();
        await local.close();
    });

    test('installable: Chromium finds no fault with the manifest, the icons or the worker', async () => {
        // Only a profile of its own, not an off-the-record context, can install.
        const profil = mkdtempSync(join(tmpdir(), 'lettrane-profil-'));
        const contexte = await playwright.chromium.launchPersistentContext(profil, chromiumOptions(executable));
        try {
            const page = contexte.pages()[0] ?? await contexte.newPage();
            await page.goto(serveur.origine + '/');
            await waitForStart(page);
            await waitForWorker(page);
            const cdp = await contexte.newCDPSession(page);
            const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
            assert.deepEqual(installabilityErrors, []);
            const manifeste = await cdp.send('Page.getAppManifest');
            assert.deepEqual(manifeste.errors, []);
        } finally {
            await contexte.close();
            rmSync(profil, { recursive: true, force: true });
        }
    });

    test('a new version waits; the page offers it, and a reload brings it', async () => {
        const copie = copyBuild();
        const local = await serveFolder(copie);
        const contexte = await navigateur.newContext({ locale: 'fr-FR' });
        try {
            const page = await contexte.newPage();
            await page.goto(local.origine + '/');
            await waitForStart(page);
            await waitForWorker(page);
            assert.equal(await page.evaluate(() => window.versionEssai), undefined);

            // The next build: one file changed, its worker written again.
            const fichiers = JSON.parse(/const FICHIERS = (\[.*\]);/.exec(readFileSync(join(copie, 'sw.js'), 'utf8'))[1]);
            writeFileSync(join(copie, 'page.js'), readFileSync(join(copie, 'page.js'), 'utf8') + '\nwindow.versionEssai = 2;\n');
            const { execFileSync } = await import('node:child_process');
            execFileSync(process.execPath, [resolve(import.meta.dirname, '../../web/versionner.mjs'),
                resolve(import.meta.dirname, '../../web/sw.js'), copie, ...fichiers]);

            await page.reload();
            await waitForStart(page);
            const offre = page.getByRole('button', { name: 'Recharger' });
            await offre.waitFor({ state: 'visible' });
            // Still the old version until asked.
            assert.equal(await page.evaluate(() => window.versionEssai), undefined);
            await Promise.all([page.waitForEvent('load'), offre.click()]);
            await waitForStart(page);
            assert.equal(await page.evaluate(() => window.versionEssai), 2);
            assert.equal(await page.locator('#nouvelleVersion').isVisible(), false);
        } finally {
            await contexte.close();
            await local.close();
            rmSync(copie, { recursive: true, force: true });
        }
    });
});
