// The checking module under Node: where each finding stands in the page's
// string (UTF-16, whatever comes before it), and the corrected text, every
// other byte kept:
//   node --no-experimental-fetch module_verification.mjs build-web/lettrane-verification.js
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';

const LettraneVerification = createRequire(import.meta.url)(resolve(process.argv[2]));
const module = await LettraneVerification();

// A text, then each finding: its sort and the text it marks.
const CAS = [
    ['la somme de 12 500 € (douze mille cinq cents euros).', []],
    ['', []],
    ['soit quatre vingt euros.', [['orthographe', 'quatre vingt euros']]],
    // Characters past U+FFFF count two in the page's string.
    ['🖋️ 𝒜 soit quatre vingt euros.', [['orthographe', 'quatre vingt euros']]],
    ['Pénalité : cent cinquante euros (105 €) par mois.', [['desaccord', 'cent cinquante euros (105 €)']]],
    ['\uFEFFsoit quatre vingt euros.', [['orthographe', 'quatre vingt euros']]],
    ['ligne un\r\nune somme de cent cent euros\r\n', [['illisible', 'cent cent euros']]],
];
for (const [texte, attendus] of CAS) {
    const constats = module.verifier(texte);
    assert.deepEqual(constats.map((c) => [c.sorte, texte.slice(c.debut, c.debut + c.longueur)]), attendus, texte);
}

const [desaccord] = module.verifier('cent cinquante euros (105 €)');
assert.deepEqual(desaccord, {
    sorte: 'desaccord', debut: 0, longueur: desaccord.longueur, chiffres: '105,00 EUR',
    lettres: 'cent cinquante euros', valeur: '150,00 EUR', correction: null, raison: '',
});
const [faute] = module.verifier('soit quatre vingt euros.');
assert.equal(faute.correction, 'quatre-vingts euros');
assert.match(faute.raison, /« quatre vingt » → « quatre-vingts »/);

// The spelling corrected, the disagreement and everything else left as written.
for (const [texte, corrige] of [
    ['\uFEFFsoit quatre vingt euros,\r\n  et 105 € (cent cinquante euros).\r\n',
        '\uFEFFsoit quatre-vingts euros,\r\n  et 105 € (cent cinquante euros).\r\n'],
    ['🖋️ Quatre vingt euros.', '🖋️ Quatre-vingts euros.'],
    ['\uFEFFdeux', '\uFEFFdeux'],
    ['rien à corriger\n', 'rien à corriger\n'],
    ['', ''],
]) {
    assert.equal(module.corriger(texte), corrige);
}
console.log('checking module: places and corrections right');
