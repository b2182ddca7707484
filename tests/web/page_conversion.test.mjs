// The web page in headless Chromium (see page_commun.mjs): what it writes as
// the user types, in each tab and direction, its options and its copy.
//   LETTRANE_WEB=build-web node tests/web/page_conversion.test.mjs
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
    ENTIER_INCORRECT,
    SANS_ORDINAL,
    MONETAIRE_INCORRECT,
    TROP_LONG,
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
    expectNoAxeViolation,
} from './page_commun.mjs';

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
    test('each tab: its prompt, "Féminin" and "Ordinal" in the whole-number tab only, its own text', async () => {
        const page = await openPage();
        const c = controls(page);
        const onglets = [
            ['Valeur monétaire (euro)', 'Entrez une valeur monétaire en euros', false, 'zéro euro et zéro centime'],
            ['Valeur monétaire (franc)', 'Entrez une valeur monétaire en francs', false, 'zéro franc et zéro centime'],
        ];
        await page.keyboard.type('12');
        for (const [onglet, invite, feminin, mots] of onglets) {
            await c.onglet(onglet).click();
            assert.equal(await c.onglet(onglet).getAttribute('aria-selected'), 'true');
            assert.equal(await c.invite.textContent(), invite);
            assert.equal(await c.option('Féminin').isVisible(), feminin, onglet);
            assert.equal(await c.option('Ordinal').isVisible(), feminin, onglet);
            // A tab never typed in starts at "0", focused and selected.
            assert.equal(await c.saisie.inputValue(), '0');
            assert.equal(await c.mots.textContent(), mots);
            assert.ok(await c.saisie.evaluate((e) => e === document.activeElement &&
                e.selectionStart === 0 && e.selectionEnd === 1));
        }
        await page.keyboard.type('2000000,5');
        // Each tab keeps its own text, focused and selected whole.
        await c.onglet('Nombre entier').click();
        assert.equal(await c.invite.textContent(), 'Entrez un nombre entier');
        assert.equal(await c.option('Féminin').isVisible(), true);
        assert.equal(await c.saisie.inputValue(), '12');
        assert.equal(await c.mots.textContent(), 'douze');
        assert.ok(await c.saisie.evaluate((e) => e.selectionStart === 0 && e.selectionEnd === 2));
        await c.onglet('Valeur monétaire (franc)').click();
        assert.equal(await c.mots.textContent(), 'deux millions de francs et cinquante centimes');
        await c.onglet('Valeur monétaire (euro)').click();
        assert.equal(await c.saisie.inputValue(), '0');
        assert.deepEqual(await storage(page), {
            ONGLET: '1', SAISIE_ENTIER: '12', SAISIE_FRANC: '2000000,5',
        });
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

describe('other currencies and decimal numbers', () => {
    test('"Autre devise": «1,01» in pounds sterling, the choice kept by a reload and by the address', async () => {
        const page = await openPage();
        const c = controls(page);
        assert.equal(await c.devise.isVisible(), false);
        await c.onglet('Valeur monétaire (euro)').click();
        assert.equal(await c.devise.isVisible(), false);
        await c.onglet('Autre devise').click();
        assert.equal(await c.invite.textContent(), 'Entrez une valeur monétaire dans la devise choisie');
        assert.equal(await c.option('Sans « zéro centime »').isVisible(), true);
        assert.equal(await c.option('Féminin').isVisible(), false);
        // Every currency of the engine's table but the two that have their tabs.
        assert.deepEqual(await c.devise.evaluate((s) => [...s.options].map((o) => o.value)),
            ['CHF', 'CAD', 'USD', 'GBP', 'XOF', 'XAF', 'XPF', 'MAD', 'DZD', 'TND', 'CDF', 'HTG', 'GNF',
                'BIF', 'DJF', 'KMF', 'LBP', 'MGA', 'MRU', 'MUR', 'RWF', 'SCR', 'VUV', 'BEF', 'LUF']);
        assert.equal(await c.mots.textContent(), 'zéro franc suisse et zéro centime');
        await c.devise.selectOption('GBP');
        await retype(page, '1.01');
        assert.equal(await c.saisie.inputValue(), '1,01');
        assert.equal(await c.mots.textContent(), 'une livre sterling et un penny');
        await page.waitForURL((adresse) => adresse.search === '?n=1%2C01&mode=devise&devise=GBP');
        assert.deepEqual(await storage(page), { ONGLET: '3', DEVISE: 'GBP', SAISIE_DEVISE: '1,01' });

        // The euro and the franc are still a click away, and keep their words.
        await c.onglet('Valeur monétaire (euro)').click();
        assert.equal(await c.mots.textContent(), 'zéro euro et zéro centime');
        await c.onglet('Autre devise').click();

        await page.reload();
        await waitForStart(page);
        assert.equal(await c.onglet('Autre devise').getAttribute('aria-selected'), 'true');
        assert.equal(await c.devise.inputValue(), 'GBP');
        assert.equal(await c.mots.textContent(), 'une livre sterling et un penny');
        await page.goto(serveur.origine + '/');
        await waitForStart(page);
        assert.equal(await c.devise.inputValue(), 'GBP');
        assert.equal(await c.mots.textContent(), 'une livre sterling et un penny');

        // The address chooses it too, in any case; an unknown code gives the first.
        await page.goto(serveur.origine + '/?n=21&mode=devise&devise=tnd');
        await waitForStart(page);
        assert.equal(await c.devise.inputValue(), 'TND');
        assert.equal(await c.mots.textContent(), 'vingt et un dinars tunisiens et zéro millime');
        assert.equal((await storage(page)).DEVISE, 'TND');
        await page.goto(serveur.origine + '/?n=1500,5&mode=devise&devise=yen');
        await waitForStart(page);
        assert.equal(await c.devise.inputValue(), 'CHF');
        await c.devise.selectOption('XOF');
        assert.equal(await c.mots.textContent(), 'mille cinq cents francs CFA');
        await page.waitForURL((adresse) => adresse.search === '?n=1500%2C5&mode=devise&devise=XOF');
        assert.deepEqual(page.erreurs, []);
        await page.context().close();
    });

    test('"Nombre décimal": «12,5», without "Féminin" and "Ordinal", 39 characters', async () => {
        const page = await openPage();
        const c = controls(page);
        // Ticked for whole numbers, they change nothing here.
        await c.option('Féminin').check();
        await c.option('Ordinal').check();
        await c.onglet('Nombre décimal').click();
        assert.equal(await c.invite.textContent(), 'Entrez un nombre décimal');
        assert.equal(await c.option('Féminin').isVisible(), false);
        assert.equal(await c.option('Ordinal').isVisible(), false);
        assert.equal(await c.option('Sans « zéro centime »').isVisible(), false);
        assert.equal(await c.mots.textContent(), 'zéro');
        await retype(page, '-12.5a');
        assert.equal(await c.saisie.inputValue(), '-12,5');
        assert.equal(await c.mots.textContent(), 'moins douze virgule cinq');
        await retype(page, '12.5a');
        assert.equal(await c.saisie.inputValue(), '12,5');
        assert.equal(await c.mots.textContent(), 'douze virgule cinq');
        await page.waitForURL((adresse) => adresse.search === '?n=12%2C5&mode=decimal&options=feminin,ordinal');

        // A sign, 19 digits, the separator and 18 decimals fit; one more is refused whole.
        const exact = '-1234567890123456789,123456789012345678';
        await paste(page, exact);
        assert.equal(await c.saisie.inputValue(), exact);
        assert.match(await c.mots.textContent(), /^moins un trillion .* virgule cent vingt-trois /);
        await paste(page, exact + '9');
        assert.equal(await c.saisie.inputValue(), exact);
        assert.equal(await c.mots.textContent(), 'Ce texte dépasse les 39 caractères que la saisie accepte...');
        await retype(page, '0,05');
        assert.equal(await c.mots.textContent(), 'zéro virgule zéro cinq');

        // The other tabs keep their limit of 19.
        await c.onglet('Nombre entier').click();
        await paste(page, '12345678901234567890');
        assert.equal(await c.mots.textContent(), TROP_LONG);
        await c.onglet('Nombre décimal').click();
        assert.equal(await c.saisie.inputValue(), '0,05');
        await page.reload();
        await waitForStart(page);
        assert.equal(await c.mots.textContent(), 'zéro virgule zéro cinq');
        assert.deepEqual(page.erreurs, []);
        await page.context().close();
    });
});

describe('"Sorte": years, dates, rates and fractions in the whole-number tab', () => {
    test('each kind: its prompt, its typing, its words as the user types, its options, copied', async () => {
        const page = await openPage();
        const c = controls(page);
        // kind, prompt, typed, what the box holds, options to tick, words;
        // and the options shown with it.
        const sortes = [
            ['annee', /^Entrez une année$/, '1984', '1984', [], 'mille neuf cent quatre-vingt-quatre'],
            ['annee', /^Entrez une année$/, '1984', '1984', ['Dix-neuf cent'], 'dix-neuf cent quatre-vingt-quatre'],
            ['annee', /^Entrez une année$/, '1990a', '1990', ['Mil'], 'mil neuf cent quatre-vingt-dix'],
            ['date', /^Entrez une date/, '15/12/2026 14:30', '15/12/2026 14:30', [],
                'le quinze décembre deux mille vingt-six à quatorze heures trente'],
            ['date', /^Entrez une date/, '1er janvier 2027', '1er janvier 2027', ['Acte'],
                "l'an deux mille vingt-sept, le premier janvier"],
            ['pourcent', /^Entrez un pourcentage/, '12.5 %', '12,5 %', [], 'douze virgule cinq pour cent'],
            ['pourcent', /^Entrez un pourcentage/, '2‰x', '2‰', [], 'deux pour mille'],
            ['fraction', /^Entrez une fraction/, '2 1/2x', '2 1/2', [], 'deux et demi'],
            ['fraction', /^Entrez une fraction/, '2 1/2', '2 1/2', ['Féminin'], 'deux et demie'],
        ];
        const visibles = {
            annee: ['Dix-neuf cent', 'Mil'],
            date: ['Dix-neuf cent', 'Mil', 'Acte'],
            pourcent: [],
            fraction: ['Féminin'],
        };
        for (const [sorte, invite, tape, saisie, coches, mots] of sortes) {
            await c.sorte.selectOption(sorte);
            assert.match(await c.invite.textContent(), invite, sorte);
            for (const nom of ['Féminin', 'Ordinal', 'Pluriel', 'Abrégé', 'Dix-neuf cent', 'Mil', 'Acte'])
                assert.equal(await c.option(nom).isVisible(), visibles[sorte].includes(nom), `${sorte}: ${nom}`);
            for (const nom of coches) await c.option(nom).check();
            await retype(page, tape);
            assert.equal(await c.saisie.inputValue(), saisie, sorte);
            assert.equal(await c.mots.textContent(), mots, `${sorte}: ${tape}`);
            for (const nom of coches) await c.option(nom).uncheck();
        }
        // "Copier" copies the words of a kind as shown.
        await c.copier.click();
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'deux et demi');
        // Back to the whole number: its own text, its own options.
        await c.sorte.selectOption('entier');
        assert.equal(await c.invite.textContent(), 'Entrez un nombre entier');
        assert.equal(await c.saisie.inputValue(), '0');
        assert.equal(await c.option('Ordinal').isVisible(), true);
        assert.equal(await c.option('Mil').isVisible(), false);
        // Nowhere else: the other tabs have no "Sorte".
        await c.onglet('Nombre décimal').click();
        assert.equal(await c.sorte.isVisible(), false);
        assert.deepEqual(page.erreurs, []);
        await page.context().close();
    });

    test('refusals: the reason in French in place of the words, tied to the box, never copied', async () => {
        const page = await openPage();
        const c = controls(page);
        const refus = [
            ['annee', '0', 'Les années vont de 1 à 9999, sans année zéro ; une année avant J.-C. s\'écrit avec son nombre positif...'],
            ['date', '31/04/2026', "Ce mois n'a pas ce jour..."],
            ['date', '29/02/2025', 'Le 29 février n\'existe que les années bissextiles...'],
            ['pourcent', 'douze', "Ceci n'est pas un pourcentage correct..."],
            ['fraction', '3/0', "Le dénominateur d'une fraction ne peut pas être zéro..."],
        ];
        for (const [sorte, texte, message] of refus) {
            await c.sorte.selectOption(sorte);
            await paste(page, texte);
            assert.equal(await c.mots.textContent(), message, texte);
            assert.equal(await c.mots.getAttribute('class'), 'erreur');
            assert.equal(await c.saisie.getAttribute('aria-invalid'), 'true');
            assert.equal(await c.copier.isDisabled(), true);
        }
        // The longer texts of dates take 39 characters, and say so past them.
        await c.sorte.selectOption('date');
        await paste(page, '15 décembre 2026 à 14h30' + ' '.repeat(16));
        assert.equal(await c.mots.textContent(), 'Ce texte dépasse les 39 caractères que la saisie accepte...');
        assert.deepEqual(page.erreurs, []);
        await page.context().close();
    });

    test('remembered: the kind, its text and its options, by a reload and by the address', async () => {
        const page = await openPage();
        const c = controls(page);
        await c.sorte.selectOption('date');
        await retype(page, '15/12/1990');
        await c.option('Acte').check();
        await c.option('Mil').check();
        const mots = "l'an mil neuf cent quatre-vingt-dix, le quinze décembre";
        assert.equal(await c.mots.textContent(), mots);
        await page.waitForURL((adresse) => adresse.search === '?n=15%2F12%2F1990&mode=date&options=mil,acte');
        assert.deepEqual(await storage(page), { SORTE: 'date', SAISIE_DATE: '15/12/1990', ACTE: '1', MIL: '1' });
        await page.reload();
        await waitForStart(page);
        assert.equal(await c.sorte.inputValue(), 'date');
        assert.equal(await c.mots.textContent(), mots);
        // Each kind keeps its own text; the whole number keeps its own.
        await c.sorte.selectOption('entier');
        assert.equal(await c.mots.textContent(), 'zéro');
        await page.goto(serveur.origine + '/?n=3/4&mode=fraction');
        await waitForStart(page);
        assert.equal(await c.onglet('Nombre entier').getAttribute('aria-selected'), 'true');
        assert.equal(await c.sorte.inputValue(), 'fraction');
        assert.equal(await c.mots.textContent(), 'trois quarts');
        assert.equal((await storage(page)).SORTE, 'fraction');
        assert.deepEqual(page.erreurs, []);
        await page.context().close();
    });

    test('an amount whose digits go below its currency\'s smallest unit: a note under the words', async () => {
        const page = await openPage();
        const c = controls(page);
        assert.equal(await c.note.isVisible(), false);
        await c.onglet('Autre devise').click();
        const notes = [
            ['XOF', '1000000,99', 'un million de francs CFA', 'Les chiffres sous le franc CFA ne s\'écrivent pas (ici 0,99).'],
            ['GNF', '0,99', 'zéro franc guinéen', 'Les chiffres sous le franc guinéen ne s\'écrivent pas (ici 0,99).'],
            ['TND', '1,0159', 'un dinar tunisien et quinze millimes', 'Les chiffres sous le millime ne s\'écrivent pas (ici 0,0009).'],
            ['TND', '1,015', 'un dinar tunisien et quinze millimes', ''],
        ];
        for (const [devise, texte, mots, note] of notes) {
            await c.devise.selectOption(devise);
            await retype(page, texte);
            assert.equal(await c.mots.textContent(), mots, texte);
            assert.equal(await c.note.isVisible(), note !== '', texte);
            if (note) assert.equal(await c.note.textContent(), note);
        }
        // The words alone are copied; a message takes the note away.
        await c.devise.selectOption('XOF');
        await retype(page, '1000000,99');
        await c.copier.click();
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'un million de francs CFA');
        await paste(page, '1,2,3');
        assert.equal(await c.mots.textContent(), MONETAIRE_INCORRECT);
        assert.equal(await c.note.isVisible(), false);
        // The euro tab says it too; its words stay the window's.
        await c.onglet('Valeur monétaire (euro)').click();
        await retype(page, '1,019');
        assert.equal(await c.mots.textContent(), 'un euro et un centime');
        assert.equal(await c.note.textContent(), 'Les chiffres sous le centime ne s\'écrivent pas (ici 0,009).');
        assert.deepEqual(page.erreurs, []);
        await page.context().close();
    });

    test('axe-core: no violation with a date and with a note, light and dark, phone and desktop', async () => {
        for (const colorScheme of ['light', 'dark']) {
            for (const viewport of [{ width: 390, height: 844 }, { width: 1280, height: 800 }]) {
                const contexte = await newContext({ colorScheme, viewport });
                const page = await contexte.newPage();
                for (const adresse of ['/?n=15/12/2026&mode=date&options=acte', '/?n=0,99&mode=devise&devise=GNF']) {
                    await page.goto(serveur.origine + adresse);
                    await waitForStart(page);
                    await expectNoAxeViolation(page, `${colorScheme} ${viewport.width} ${adresse}`);
                }
                await contexte.close();
            }
        }
    });
});

describe('words to digits', () => {
    test('«quatre vingt»: 80, and «quatre-vingts» marked with its reason on hover and focus', async () => {
        const contexte = await newContext();
        const page = await contexte.newPage();
        const demandes = [];
        page.on('request', (demande) => demandes.push(new URL(demande.url()).pathname));
        await page.goto(serveur.origine + '/index.html');
        await waitForStart(page);
        // A first visit does not carry the reader.
        assert.deepEqual(demandes.filter((chemin) => chemin.includes('lecture')), []);

        await openReading(page);
        assert.ok(demandes.includes('/module/lettrane_lecture_wasm.wasm'));
        assert.equal(await page.getByRole('tab', { name: 'Nombre entier' }).isVisible(), false);
        const zone = page.getByRole('textbox', { name: 'Entrez un nombre écrit en lettres' });
        assert.ok(await zone.evaluate((e) => e === document.activeElement));
        await page.keyboard.type('quatre vingt');
        const chiffres = page.locator('#chiffres');
        const orthographe = page.locator('#orthographe');
        assert.equal(await chiffres.textContent(), '80');
        const marque = orthographe.locator('mark');
        assert.equal(await marque.textContent(), 'quatre-vingts');
        const raison = orthographe.locator('[role="tooltip"]');
        const texteRaison = '« quatre vingt » → « quatre-vingts » : accord de vingt, trait d\'union';
        assert.equal(await raison.textContent(), texteRaison);
        assert.equal(await raison.isVisible(), false);
        await marque.hover();
        assert.equal(await raison.isVisible(), true);
        await page.mouse.move(0, 0);
        assert.equal(await raison.isVisible(), false);
        // By keyboard: the mark is the next stop, and says why.
        await page.keyboard.press('Tab');
        assert.ok(await marque.evaluate((e) => e === document.activeElement));
        assert.equal(await raison.isVisible(), true);
        assert.equal(await marque.evaluate((e) => document.getElementById(e.getAttribute('aria-describedby')).textContent),
            texteRaison);
        await expectNoAxeViolation(page);

        // A right text: no mark.
        await zone.fill('mille neuf cent soixante et onze');
        assert.equal(await chiffres.textContent(), '1971');
        assert.equal(await orthographe.textContent(), 'mille neuf cent soixante et onze');
        assert.equal(await orthographe.locator('mark').count(), 0);

        await page.waitForURL((adresse) => adresse.search === '?n=mille%20neuf%20cent%20soixante%20et%20onze&mode=lettres');
        // The mode and its text come back; the other way is one click.
        await page.reload();
        await waitForStart(page);
        await page.waitForFunction(() => !document.getElementById('panneauLecture').hasAttribute('aria-busy'));
        assert.equal(await zone.inputValue(), 'mille neuf cent soixante et onze');
        assert.equal(await chiffres.textContent(), '1971');
        await page.getByRole('button', { name: 'Chiffres → lettres' }).click();
        assert.equal(await zone.isVisible(), false);
        assert.equal(await page.getByRole('tab', { name: 'Nombre entier' }).isVisible(), true);
        await page.waitForURL((adresse) => adresse.search === '?n=0&mode=entier');

        // The address opens it with its text; an address of another mode closes it.
        await page.goto(serveur.origine + '/?n=quatre%20vingt&mode=lettres');
        await page.waitForFunction(() => !document.getElementById('panneauLecture').hasAttribute('aria-busy'));
        assert.equal(await zone.inputValue(), 'quatre vingt');
        assert.equal(await chiffres.textContent(), '80');
        await page.goto(serveur.origine + '/?n=12&mode=entier');
        await waitForStart(page);
        assert.equal(await zone.isVisible(), false);
        assert.equal(await controls(page).mots.textContent(), 'douze');
        assert.deepEqual(page.erreurs ?? [], []);
        await contexte.close();
    });

    test('a text that is not one number: the word and its position, shown as a message', async () => {
        const page = await openPage();
        await openReading(page);
        const zone = page.getByRole('textbox', { name: 'Entrez un nombre écrit en lettres' });
        const chiffres = page.locator('#chiffres');
        for (const [texte, message] of [
            ['cent cent', '« cent » inattendu (position 6)'],
            ['vingt zzz', 'mot inconnu « zzz » (position 7)'],
        ]) {
            await zone.fill(texte);
            assert.equal(await chiffres.textContent(), message);
            assert.equal(await chiffres.getAttribute('class'), 'chiffres erreur');
            assert.equal(await zone.getAttribute('aria-invalid'), 'true');
            assert.equal(await page.locator('#orthographe').textContent(), '');
        }
        await zone.fill('');
        assert.equal(await chiffres.textContent(), '');
        assert.equal(await zone.getAttribute('aria-invalid'), null);
        await page.context().close();
    });

    test('"Copier" copies the digits as shown; with none, or a message, it cannot be pressed', async () => {
        const page = await openPage();
        await openReading(page);
        const zone = page.getByRole('textbox', { name: 'Entrez un nombre écrit en lettres' });
        const copier = page.getByRole('button', { name: 'Copier' });
        const presse = () => page.evaluate(() => navigator.clipboard.readText());
        for (const [texte, chiffres, copiable] of [
            ['vingt et unième', '21e', true],
            ['mille neuf cent soixante et onze', '1971', true],
            ['', '', false],
            ['cent cent', '« cent » inattendu (position 6)', false],
        ]) {
            await zone.fill(texte);
            assert.equal(await page.locator('#chiffres').textContent(), chiffres);
            assert.equal(await copier.isDisabled(), !copiable, texte);
            await page.evaluate(() => navigator.clipboard.writeText('avant'));
            await copier.click({ force: true });
            if (copiable) await page.waitForFunction(() => document.getElementById('copieChiffres').textContent === 'Copié');
            assert.equal(await presse(), copiable ? chiffres : 'avant', texte);
        }
        await page.context().close();
    });

    test('opened from disk, the reader works the same', async () => {
        const contexte = await newContext();
        const page = await contexte.newPage();
        await page.goto(pathToFileURL(resolve(dossier, 'index.html')).href);
        await waitForStart(page);
        await openReading(page);
        await page.keyboard.type('deux cents mille');
        assert.equal(await page.locator('#chiffres').textContent(), '200000');
        assert.equal(await page.locator('#orthographe mark').textContent(), 'deux cent');
        await contexte.close();
    });
});

describe('checking a text', () => {
    const CONTRAT = 'Le prêteur remet la somme de 12 500 € (douze mille cinq cents euros).\n' +
        'Tout retard entraîne une pénalité de cent cinquante euros (105 €) par mois.\n';
    const RAISON = 'Désaccord : les chiffres valent 105,00 EUR, les lettres « cent cinquante euros » valent 150,00 EUR';
    const zoneOf = (page) => page.getByRole('textbox', { name: 'Collez un texte, ou déposez-y un fichier .txt' });

    test('a contract with one disagreement: one mark, its reason on hover and focus, the count', async () => {
        const contexte = await newContext();
        const page = await contexte.newPage();
        const demandes = [];
        page.on('request', (demande) => demandes.push(new URL(demande.url()).pathname));
        const erreurs = [];
        page.on('pageerror', (erreur) => erreurs.push(erreur.message));
        await page.goto(serveur.origine + '/index.html');
        await waitForStart(page);
        // A first visit does not carry the checker.
        assert.deepEqual(demandes.filter((chemin) => /verifi/.test(chemin)), []);

        await openChecking(page);
        assert.ok(demandes.includes('/module/lettrane_verification_wasm.wasm'));
        assert.equal(await page.getByRole('tab', { name: 'Nombre entier' }).isVisible(), false);
        const zone = zoneOf(page);
        assert.ok(await zone.evaluate((e) => e === document.activeElement));
        await page.evaluate((t) => navigator.clipboard.writeText(t), CONTRAT);
        await page.keyboard.press('Control+V');
        const bilan = page.locator('#bilanVerification');
        await page.waitForFunction(() => document.getElementById('bilanVerification').textContent === '1 nombre à revoir');
        const marque = page.locator('#texteVerifie mark');
        assert.equal(await marque.count(), 1);
        assert.match(await marque.textContent(), /^cent cinquante euros \(105 €/);
        // The text shown is the text pasted, the reasons aside.
        assert.equal(await page.locator('#texteVerifie').evaluate((e) => {
            const copie = e.cloneNode(true);
            copie.querySelectorAll('.raison').forEach((r) => r.remove());
            return copie.textContent;
        }), CONTRAT);
        const raison = page.locator('#texteVerifie [role="tooltip"]');
        assert.equal(await raison.textContent(), RAISON);
        assert.equal(await raison.isVisible(), false);
        await marque.hover();
        assert.equal(await raison.isVisible(), true);
        await page.mouse.move(0, 0);
        assert.equal(await raison.isVisible(), false);
        // By keyboard, and to a screen reader: the mark is a stop, described by its reason.
        await marque.focus();
        assert.equal(await raison.isVisible(), true);
        assert.equal(await marque.evaluate((e) => document.getElementById(e.getAttribute('aria-describedby')).textContent),
            RAISON);
        for (const colorScheme of ['light', 'dark']) {
            await page.emulateMedia({ colorScheme });
            await expectNoAxeViolation(page, colorScheme);
        }

        // A clean text: nothing marked.
        await zone.fill('la somme de 1 971,80 € (mille neuf cent soixante et onze euros et quatre-vingts centimes).');
        await page.waitForFunction(() => document.getElementById('bilanVerification').textContent === 'Aucun nombre à revoir.');
        assert.equal(await marque.count(), 0);

        // The mode comes back after a reload; the other ways are one click.
        await page.reload();
        await waitForStart(page);
        await page.waitForFunction(() => !document.getElementById('panneauVerification').hasAttribute('aria-busy'));
        assert.equal(await zone.isVisible(), true);
        await page.getByRole('button', { name: 'Lettres → chiffres' }).click();
        assert.equal(await zone.isVisible(), false);
        await page.getByRole('button', { name: 'Chiffres → lettres' }).click();
        assert.equal(await page.getByRole('tab', { name: 'Nombre entier' }).isVisible(), true);
        assert.equal(await bilan.isVisible(), false);
        assert.deepEqual(erreurs, []);
        await contexte.close();
    });

    test('«Copier le texte corrigé»: the spelling corrected, a disagreement left as written', async () => {
        const page = await openPage();
        await openChecking(page);
        const zone = zoneOf(page);
        const copier = page.getByRole('button', { name: 'Copier le texte corrigé' });
        assert.equal(await copier.isDisabled(), true);
        await zone.fill('soit quatre vingt euros,\n  et 105 € (cent cinquante euros).\n');
        await page.waitForFunction(() => document.getElementById('bilanVerification').textContent === '2 nombres à revoir');
        assert.deepEqual(await page.locator('#texteVerifie [role="tooltip"]').allTextContents(), [
            'Orthographe : « quatre vingt » → « quatre-vingts » (accord de vingt, trait d\'union)',
            'Désaccord : les chiffres valent 105,00 EUR, les lettres « cent cinquante euros » valent 150,00 EUR',
        ]);
        await copier.click();
        await page.waitForFunction(() => document.getElementById('copieCorrige').textContent === 'Texte corrigé copié');
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
            'soit quatre-vingts euros,\n  et 105 € (cent cinquante euros).\n');
        await page.context().close();
    });

    test('a .txt file opened or dropped is checked; a .docx or .odt is refused with a message', async () => {
        const page = await openPage();
        await openChecking(page);
        const bilan = page.locator('#bilanVerification');
        await page.locator('#fichierVerifier').setInputFiles({
            name: 'contrat.txt', mimeType: 'text/plain', buffer: Buffer.from('\uFEFF' + CONTRAT),
        });
        await page.waitForFunction(() => document.getElementById('bilanVerification').textContent === '1 nombre à revoir');
        assert.equal(await zoneOf(page).inputValue(), CONTRAT);
        const drop = (nom, texte) => page.evaluate(([n, t]) => {
            const donnees = new DataTransfer();
            donnees.items.add(new File([t], n, { type: 'text/plain' }));
            document.getElementById('texteVerifier').dispatchEvent(
                new DragEvent('drop', { dataTransfer: donnees, bubbles: true, cancelable: true }));
        }, [nom, texte]);
        await drop('note.txt', 'soit deux cent un euros (201 €).');
        await page.waitForFunction(() => document.getElementById('bilanVerification').textContent === 'Aucun nombre à revoir.');
        assert.equal(await zoneOf(page).inputValue(), 'soit deux cent un euros (201 €).');
        await page.locator('#fichierVerifier').setInputFiles({
            name: 'contrat.docx', mimeType: 'application/octet-stream', buffer: Buffer.from('PK'),
        });
        assert.match(await bilan.textContent(), /^« contrat\.docx » : les fichiers \.odt et \.docx ne se lisent pas ici/);
        await drop('acte.odt', 'PK');
        assert.match(await bilan.textContent(), /^« acte\.odt » : les fichiers \.odt et \.docx ne se lisent pas ici/);
        // The text in the box stays as it was.
        assert.equal(await zoneOf(page).inputValue(), 'soit deux cent un euros (201 €).');
        await page.context().close();
    });

    test('opened from disk, the checker works the same', async () => {
        const contexte = await newContext();
        const page = await contexte.newPage();
        await page.goto(pathToFileURL(resolve(dossier, 'index.html')).href);
        await waitForStart(page);
        await openChecking(page);
        await page.keyboard.type('soit quatre vingt euros.');
        // «quatre vingt» alone is already a finding while the text is typed:
        // wait for the check of the whole text.
        await page.waitForFunction(() => document.querySelector('#texteVerifie mark')?.textContent === 'quatre vingt euros');
        assert.equal(await page.locator('#bilanVerification').textContent(), '1 nombre à revoir');
        await contexte.close();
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
        assert.deepEqual(await storage(page), { SAISIE_ENTIER: '88', V80: '0', V80S: '0' });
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

    test('"Pluriel" and "Abrégé" with "Ordinal": «premiers», «1re», «2es», remembered and in the address', async () => {
        const page = await openPage();
        const c = controls(page);
        await retype(page, '1');
        await c.option('Pluriel').check();
        await c.option('Abrégé').check();
        assert.equal(await c.mots.textContent(), 'un');
        await c.option('Ordinal').check();
        assert.equal(await c.mots.textContent(), '1ers');
        await c.option('Féminin').check();
        assert.equal(await c.mots.textContent(), '1res');
        await c.option('Pluriel').uncheck();
        assert.equal(await c.mots.textContent(), '1re');
        await retype(page, '21');
        assert.equal(await c.mots.textContent(), '21e');
        await c.option('Abrégé').uncheck();
        await c.option('Pluriel').check();
        assert.equal(await c.mots.textContent(), 'vingt et unièmes');
        await page.waitForURL((adresse) => adresse.search === '?n=21&mode=entier&options=feminin,ordinal,pluriel');
        await page.reload();
        await waitForStart(page);
        assert.equal(await c.option('Pluriel').isChecked(), true);
        assert.equal(await c.mots.textContent(), 'vingt et unièmes');
        const stockage = await storage(page);
        assert.equal(stockage.ORDINAL_PLURIEL, '1');
        assert.equal(stockage.ORDINAL_ABREGE, '0');
        await c.onglet('Valeur monétaire (euro)').click();
        assert.equal(await c.option('Pluriel').isVisible(), false);
        assert.equal(await c.option('Abrégé').isVisible(), false);
        await page.context().close();
    });

    test('"Sans « zéro centime »" in the money tabs only: «mille euros», «cinquante centimes», «zéro euro»', async () => {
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
        await page.waitForURL((adresse) => adresse.search === '?n=0%2C5&mode=euro&options=sanszero');
        await c.onglet('Valeur monétaire (franc)').click();
        await retype(page, '1,5');
        assert.equal(await c.mots.textContent(), 'un franc et cinquante centimes');
        await page.reload();
        await waitForStart(page);
        assert.equal(await sansZero.isChecked(), true);
        await retype(page, '2');
        assert.equal(await c.mots.textContent(), 'deux francs');
        await sansZero.uncheck();
        assert.equal(await c.mots.textContent(), 'deux francs et zéro centime');
        assert.equal((await storage(page)).SANS_ZERO, '0');
        await c.onglet('Nombre entier').click();
        assert.equal(await sansZero.isVisible(), false);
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
    test('copies the words exactly as shown; with no words it cannot be pressed', async () => {
        const page = await openPage();
        const c = controls(page);
        const presse = () => page.evaluate(() => navigator.clipboard.readText());
        await retype(page, '21');
        await page.evaluate(() => navigator.clipboard.writeText('avant'));
        await c.copier.click();
        await page.waitForFunction(() => document.getElementById('copie').textContent === 'Copié');
        assert.equal(await presse(), 'vingt et un');
        // No words: an empty box, a message.
        await retype(page, '');
        assert.equal(await c.copier.isDisabled(), true);
        await paste(page, '$');
        assert.equal(await c.mots.textContent(), ENTIER_INCORRECT);
        assert.equal(await c.copier.isDisabled(), true);
        await page.evaluate(() => navigator.clipboard.writeText('avant'));
        await c.copier.click({ force: true });
        assert.equal(await presse(), 'avant');
        await retype(page, '7');
        assert.equal(await c.copier.isDisabled(), false);
        await page.context().close();
    });
});
