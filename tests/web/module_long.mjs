// The module under Node with texts far past the input box: a long one reads
// (its memory grows), a huge one is refused with the message before it
// reaches the module's memory, and neither aborts the module:
//   node --no-experimental-fetch module_long.mjs build-web/lettrane.js
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';

const LettraneModule = createRequire(import.meta.url)(resolve(process.argv[2]));
const module = await LettraneModule();
const options = {};
const TROP_LONG = 'Ce texte dépasse les 19 caractères que la saisie accepte...';

assert.equal(module.longueurMax(0), 19);
assert.equal(module.longueurMax(2), 19);
assert.equal(module.messageTropLong(0), TROP_LONG);
assert.equal(module.messageTropLong(2), TROP_LONG);
// The decimal tab's: 19 digits, the separator and 18 decimals.
assert.equal(module.longueurMax(3), 39);
assert.equal(module.messageTropLong(3), 'Ce texte dépasse les 39 caractères que la saisie accepte...');
assert.equal(module.convertir(3, '1234567890123456789,123456789012345678', options, ',').startsWith('un trillion'), true);
assert.equal(module.estMessage(0, module.convertir(0, '12a', options, ',')), true);
assert.equal(module.estMessage(1, module.convertir(1, '12a', options, ',')), true);
assert.equal(module.estMessage(0, module.convertir(0, '0', options, ',')), false);
assert.equal(module.estMessage(0, ''), false);

// 157 000 characters aborted a module whose memory could not grow.
for (const [texte, mots] of [
    ['7'.repeat(157000), "Ceci n'est pas un nombre entier correct..."],
    [' '.repeat(900000) + '21', 'vingt et un'],
    ['\u20ac'.repeat(300000), "Ceci n'est pas un nombre entier correct..."],
    ['7'.repeat(2000000), TROP_LONG],
]) {
    assert.equal(module.convertir(0, texte, options, ','), mots, `${texte.length} characters`);
    assert.equal(module.convertir(0, '21', options, ','), 'vingt et un');
}
console.log('long texts: no abort');
