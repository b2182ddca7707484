// The npm package as a program meets it, installed from its tarball:
//   node --test   (in a project where "lettrane" is installed)
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
    annee, date, decimal, devises, ErreurLettrane, fraction, lire, montant, nombre, ordinal, pourcentage, verifier, version,
} from 'lettrane';

const CAS = [
    [nombre, 1971, undefined, 'mille neuf cent soixante et onze'],
    [nombre, '1971', undefined, 'mille neuf cent soixante et onze'],
    [nombre, ' -5 ', undefined, 'moins cinq'],
    [nombre, -(2 ** 53 - 1), undefined,
        'moins neuf millions sept mille cent quatre-vingt-dix-neuf milliards deux cent cinquante-quatre ' +
        'millions sept cent quarante mille neuf cent quatre-vingt-onze'],
    [nombre, 2n ** 63n - 1n, undefined,
        'neuf trillions deux cent vingt-trois millions trois cent soixante-douze mille trente-six ' +
        'milliards huit cent cinquante-quatre millions sept cent soixante-quinze mille huit cent sept'],
    [nombre, '0x7F', undefined, 'cent vingt-sept'],
    [nombre, 21, { feminin: true }, 'vingt et une'],
    [nombre, 80, {}, 'quatre-vingts'],
    [nombre, 71, { septante: true }, 'septante et un'],
    [nombre, 80, { huitante: true }, 'huitante'],
    [nombre, 97, { belgique: true }, 'nonante-sept'],
    [nombre, 80, { suisse: true }, 'huitante'],
    [nombre, 1971, { rectifiee: true }, 'mille-neuf-cent-soixante-et-onze'],
    [ordinal, 1, undefined, 'premier'],
    [ordinal, '1', { feminin: true }, 'première'],
    [ordinal, 21, undefined, 'vingt et unième'],
    [ordinal, 80, undefined, 'quatre-vingtième'],
    [montant, '2000000,5', undefined, "deux millions d'euros et cinquante centimes"],
    [montant, '1.40995', { tronquer: true }, 'un euro et quarante et un centimes'],
    [montant, '1000000,99', { devise: 'XOF', tronquer: true }, 'un million de francs CFA'],
    [montant, 1000000, undefined, "un million d'euros et zéro centime"],
    [montant, -3, undefined, 'moins trois euros et zéro centime'],
    // A number counts whole units in every currency.
    [montant, 1, { devise: 'tnd' }, 'un dinar tunisien et zéro millime'],
    [montant, 1500, { devise: 'XOF' }, 'mille cinq cents francs CFA'],
    [montant, 3, { devise: 'mga' }, 'trois ariary et zéro iraimbilanja'],
    [montant, 10n ** 14n, undefined, "cent mille milliards d'euros et zéro centime"],
    [montant, '71,80', { devise: 'FRF', suisse: true }, 'septante et un francs et huitante centimes'],
    [ordinal, 2, { pluriel: true }, 'deuxièmes'],
    [ordinal, 1, { abrege: true, feminin: true }, '1re'],
    [montant, 1000, { sansZero: true }, 'mille euros'],
    [montant, '21,5', { devise: 'GBP' }, 'vingt et une livres sterling et cinquante pence'],
    [montant, '21,5', { devise: 'gbp' }, 'vingt et une livres sterling et cinquante pence'],
    // Plain amounts in cents, then their edges: a sign, either separator,
    // leading zeros, 2^53 - 1 cents and more than a double holds exactly,
    // a subunit other than the hundredth.
    [montant, '-12.5', undefined, 'moins douze euros et cinquante centimes'],
    [montant, '007,05', undefined, 'sept euros et cinq centimes'],
    [montant, '-0,5', undefined, 'moins zéro euro et cinquante centimes'],
    [montant, '90071992547409,91', undefined,
        'quatre-vingt-dix mille soixante et onze milliards neuf cent quatre-vingt-douze millions ' +
        'cinq cent quarante-sept mille quatre cent neuf euros et quatre-vingt-onze centimes'],
    [montant, '99999999999999,99', undefined,
        'quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf milliards neuf cent ' +
        'quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille neuf cent ' +
        'quatre-vingt-dix-neuf euros et quatre-vingt-dix-neuf centimes'],
    [montant, '1,5', { devise: 'TND' }, 'un dinar tunisien et cinq cents millimes'],
    [montant, '1,2', { devise: 'MGA' }, 'un ariary et un iraimbilanja'],
    [decimal, '0,05', undefined, 'zéro virgule zéro cinq'],
    [decimal, '-71.10', { belgique: true }, 'moins septante et un virgule dix'],
    [decimal, 7, undefined, 'sept'],
    [lire, "deux millions d'euros et cinquante centimes", undefined, '2000000,50 EUR'],
    [lire, 'Vingt et Unième', undefined, '21e'],
    [lire, 'quatre vingt', { corriger: true }, 'quatre-vingts'],
    [lire, 'un million d’euro', { corriger: true }, 'un million d’euros'],
    [annee, 1980, undefined, 'mille neuf cent quatre-vingt'],
    [annee, '1984', { centaines: true }, 'dix-neuf cent quatre-vingt-quatre'],
    [annee, 1990n, { mil: true, suisse: true }, 'mil neuf cent nonante'],
    [date, '15 décembre 2026 14:30', undefined,
        'le quinze décembre deux mille vingt-six à quatorze heures trente'],
    [date, '2027-01-01', { acte: true }, "l'an deux mille vingt-sept, le premier janvier"],
    [pourcentage, '12,5 %', undefined, 'douze virgule cinq pour cent'],
    [pourcentage, 100, undefined, 'cent pour cent'],
    [pourcentage, '2 ‰', undefined, 'deux pour mille'],
    [fraction, '3/4', undefined, 'trois quarts'],
    [fraction, '2 1/2', { feminin: true }, 'deux et demie'],
];

test('écrit les mots de chaque cas', () => {
    for (const [fonction, valeur, options, attendu] of CAS)
        assert.equal(fonction(valeur, options), attendu, `${fonction.name}(${valeur})`);
});

test('lève ErreurLettrane avec le message en français', () => {
    const cas = [
        [nombre, '12a', undefined, -1, "Ceci n'est pas un nombre entier correct..."],
        [nombre, '', undefined, -1, "Ceci n'est pas un nombre entier correct..."],
        [nombre, 2n ** 63n, undefined, -1, "Ceci n'est pas un nombre entier correct..."],
        [nombre, '一', undefined, -4, 'Ce texte contient un caractère que Lettrane ne sait pas lire...'],
        [ordinal, 0, undefined, -3, 'Seuls les nombres entiers de 1 ou plus ont un ordinal...'],
        [montant, '1,2,3', undefined, -2, "Ceci n'est pas une valeur monétaire correcte..."],
        [montant, 1, { devise: 'XYZ' }, -5, 'Lettrane ne connaît pas cette devise ' +
            '(EUR, FRF, CHF, CAD, USD, GBP, XOF, XAF, XPF, MAD, DZD, TND, CDF, HTG, GNF, ' +
                'BIF, DJF, KMF, LBP, MGA, MRU, MUR, RWF, SCR, VUV, BEF, LUF)...'],
        [decimal, '1,5e3', undefined, -8, "Ceci n'est pas un nombre décimal correct..."],
        [montant, '1000000,99', { devise: 'XOF' }, -11,
            "Ce montant a des chiffres sous la plus petite unité de sa devise, qui ne s'écrivent pas..."],
        [montant, '1,234', undefined, -11,
            "Ce montant a des chiffres sous la plus petite unité de sa devise, qui ne s'écrivent pas..."],
        [lire, 'vingt bonjour', undefined, -9,
            "Ce texte n'est pas un nombre écrit en lettres : mot inconnu « bonjour » (position 7)"],
        // A NUL would cut the text in the module: refused, as in Python.
        [nombre, '2\u00001', undefined, -1, "Ceci n'est pas un nombre entier correct..."],
        [nombre, ' '.repeat(80) + '2\u00001', undefined, -1, "Ceci n'est pas un nombre entier correct..."],
        [lire, 'vingt\u0000 et un', undefined, -9, "Ce texte n'est pas un nombre écrit en lettres..."],
        [annee, 0, undefined, -13, "Ceci n'est pas une année de 1 à 9999 (sans année zéro ; " +
            "une année avant J.-C. s'écrit avec son nombre positif)..."],
        [date, '15/12', undefined, -14,
            "Ceci n'est pas une date correcte (15/12/2026, 2026-12-15 ou 15 décembre 2026)..."],
        [date, '31/04/2026', undefined, -15, "Cette date n'existe pas : les mois vont de 1 à 12, " +
            "les jours jusqu'au dernier du mois (le 29 février n'existe que les années bissextiles), " +
            'les heures de 0:00 à 23:59 et les années de 1 à 9999...'],
        [pourcentage, 'douze', undefined, -16, "Ceci n'est pas un pourcentage correct..."],
        [fraction, '1/0', undefined, -17,
            "Ceci n'est pas une fraction correcte (3/4 ou 2 1/2, d'un dénominateur de 2 ou plus)..."],
        [fraction, '3/4\u0000', undefined, -17,
            "Ceci n'est pas une fraction correcte (3/4 ou 2 1/2, d'un dénominateur de 2 ou plus)..."],
    ];
    for (const [fonction, valeur, options, code, message] of cas) {
        assert.throws(() => fonction(valeur, options), (erreur) =>
            erreur instanceof ErreurLettrane && erreur.code === code && erreur.message === message,
        `${fonction.name}(${String(valeur)})`);
    }
});

test('dit le mot et sa position', () => {
    const cas = [
        [() => lire('cent cent'), 'cent', 6],
        [() => lire('vingt et bonjour'), 'bonjour', 10],
        [() => lire('  '), '', 0],
        // Refused before the module reads it: no word, not the last call's.
        [() => lire('vingt\u0000 et un'), null, null],
        [() => nombre('12a'), null, null],
    ];
    for (const [appel, mot, position] of cas) {
        assert.throws(appel, (erreur) =>
            erreur instanceof ErreurLettrane && erreur.mot === mot && erreur.position === position,
        String(appel));
    }
});

test('refuse les valeurs et les options mal formées', () => {
    assert.throws(() => montant(1.5), TypeError);
    assert.throws(() => nombre(2 ** 60), /dépasse 2\^53/);
    assert.throws(() => nombre(12.5), { name: 'TypeError', message: "12.5 n'est pas un nombre entier" });
    assert.throws(() => nombre(null), TypeError);
    assert.throws(() => nombre(1, { inconnue: true }), TypeError);
    assert.throws(() => nombre(2, { pluriel: true }), TypeError);
    assert.throws(() => montant(1, { feminin: true }), { name: 'TypeError', message:
        "montant() : l'option « feminin » ne vaut que pour les nombres entiers, les ordinaux et les fractions" });
    assert.throws(() => nombre(1, { sansZero: true }),
        { message: "nombre() : l'option « sansZero » ne vaut que pour les montants" });
    assert.throws(() => nombre(80, { octante: true, huitante: true }),
        { message: "nombre() : les options « octante » et « huitante » s'excluent" });
    assert.throws(() => nombre(1, { foo: true }), { message: "nombre() ne connaît pas l'option « foo »" });
    assert.throws(() => decimal(0.5), TypeError);
    assert.throws(() => lire(21), TypeError);
    assert.throws(() => annee(1984, { acte: true }),
        { message: "annee() : l'option « acte » ne vaut que pour les dates" });
    assert.throws(() => nombre(1984, { centaines: true }),
        { message: "nombre() : l'option « centaines » ne vaut que pour les années et les dates" });
    assert.throws(() => pourcentage(12, { feminin: true }), TypeError);
    assert.throws(() => pourcentage(12.5), /un pourcentage se donne en texte/);
    assert.throws(() => date(20261215), { name: 'TypeError', message: 'une date se donne en texte' });
    assert.throws(() => fraction(0.75), { name: 'TypeError', message: 'une fraction se donne en texte' });
});

test('lit un long texte après les courts', () => {
    const long = ' '.repeat(300) + '80';
    assert.equal(nombre(long), 'quatre-vingts');
    assert.equal(nombre('81'), 'quatre-vingt-un');
});

test('prend les longs textes que la bibliothèque C prend, sans changer les appels suivants', () => {
    // Beyond the module's first memory, which grows for them.
    assert.equal(nombre(' '.repeat(1 << 20) + '1'), 'un');
    assert.throws(() => lire(Array(8000).fill('vingt').join(' ')), ErreurLettrane);
    assert.equal(nombre('81'), 'quatre-vingt-un');
    assert.equal(montant('1,5'), 'un euro et cinquante centimes');
});

test('lit un montant simple comme le module lit son texte', () => {
    // The package reads the common amount itself; a space in front sends the
    // same text to the module's own reader: both must give the same words or
    // the same error, whatever the digits, the sign, the separator, the
    // currency and the options.
    let graine = 1984;
    const hasard = (n) => (graine = (graine * 1103515245 + 12345) % 2147483648) % n;
    const chiffres = (n) => Array.from({ length: n }, () => hasard(10)).join('');
    const reponse = (texte, choix) => {
        try {
            return montant(texte, choix);
        } catch (e) {
            return `${e.name} ${e.code}`;
        }
    };
    for (let i = 0; i < 20000; i++) {
        const texte = (hasard(4) ? '' : '-') + chiffres(1 + hasard(16)) +
            (hasard(3) ? ['.', ','][hasard(2)] + chiffres(hasard(4)) : '');
        const choix = [undefined, { devise: 'TND' }, { devise: 'XOF', tronquer: true }, { sansZero: true },
            { devise: 'chf', belgique: true }][hasard(5)];
        assert.equal(reponse(texte, choix), reponse(` ${texte}`, choix), `${texte} ${JSON.stringify(choix)}`);
    }
});

test('lit les options en entier avant le texte', () => {
    // A getter that calls the module again leaves this call's text alone.
    assert.equal(nombre('21', { get feminin() { nombre('99'); return false; } }), 'vingt et un');
    const devise = { toString() { nombre(' '.repeat(300) + '7'); return 'FRF'; } };
    assert.equal(montant('2', { devise }), 'deux francs et zéro centime');
    assert.equal(nombre(1, null), 'un');
});

test('liste les devises', () => {
    const liste = devises();
    assert.deepEqual(liste.slice(0, 3).map((d) => d.code), ['EUR', 'FRF', 'CHF']);
    assert.deepEqual(liste[11], {
        code: 'TND', unite: 'dinar tunisien', unites: 'dinars tunisiens',
        sousUnite: 'millime', sousUnites: 'millimes', chiffres: 3,
    });
    assert.equal(liste[6].sousUnite, '');
    assert.equal(liste[6].chiffres, 0);
});

test('dit sa version', () => {
    assert.match(version, /^\d+\.\d+\.\d+\.\d+$/);
});

test('écrit les accents sans Buffer, comme dans un navigateur', async () => {
    // A second copy of the package, loaded while Buffer is gone.
    const adresse = pathToFileURL(createRequire(import.meta.url).resolve('lettrane'));
    const buffer = globalThis.Buffer;
    delete globalThis.Buffer;
    let navigateur;
    try {
        navigateur = await import(`${adresse}?navigateur`);
    } finally {
        globalThis.Buffer = buffer;
    }
    assert.equal(navigateur.ordinal(2), 'deuxième');
    assert.equal(navigateur.montant(0), 'zéro euro et zéro centime');
    assert.equal(navigateur.nombre(1971), nombre(1971));
});

// A lease with one finding of each sort, and its findings as the command
// line's JSON gives them, fichier left out.
const CONTRAT = '\uFEFFCONTRAT DE BAIL\r\n' +
    'Le loyer mensuel est fixé à 1\u00A0200 € (mille trois cents euros).\r\n' +
    'Le dépôt de garantie s’élève à mille cinq cent euros (1 500 €).\r\n' +
    'Les charges, soit cent cent euros, sont payables le 5 de chaque mois.\r\n';
const CONSTATS = [
    { ligne: 2, colonne: 29, sorte: 'desaccord', chiffres: '1200,00 EUR',
        lettres: 'mille trois cents euros', valeur: '1300,00 EUR', correction: null, raison: '' },
    { ligne: 3, colonne: 32, sorte: 'orthographe', chiffres: '1500,00 EUR', lettres: 'mille cinq cent euros',
        valeur: '1500,00 EUR', correction: 'mille cinq cents euros',
        raison: '« cinq cent » → « cinq cents » (accord de cent)' },
    { ligne: 4, colonne: 19, sorte: 'illisible', chiffres: null, lettres: 'cent cent euros',
        valeur: null, correction: null, raison: '« cent » inattendu (position 6)' },
];

test('vérifie un texte', () => {
    assert.deepEqual(verifier(CONTRAT), CONSTATS);
    assert.deepEqual(verifier('Le prix est de 1 500 euros (mille cinq cents euros), payable le 3 mars.'), []);
    assert.deepEqual(verifier(''), []);
    // A long text grows the module's memory; the calls after it are unchanged.
    const long = 'Rien à signaler, le 12 du mois.\n'.repeat(100000) + 'cent cent euros';
    assert.deepEqual(verifier(long).map((c) => [c.ligne, c.sorte]), [[100001, 'illisible']]);
    assert.deepEqual(verifier(CONTRAT), CONSTATS);
    assert.equal(nombre(81), 'quatre-vingt-un');
});

test('refuse ce qui n\'est pas un texte', () => {
    assert.throws(() => verifier('mille euros \uD800'), (erreur) =>
        erreur instanceof ErreurLettrane && erreur.code === -4);
    assert.throws(() => verifier(Buffer.from(CONTRAT)), TypeError);
});
