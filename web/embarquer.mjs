// Makes one script of a module of the page from Emscripten's two files:
//   node embarquer.mjs lettrane_wasm.js lettrane_wasm.wasm lettrane.js [WASM MODULE]
// The module's script comes first, unchanged; after it, the WebAssembly as a
// string literal, and MODULE (LettraneModule), which hands those bytes to
// WASM (the module's EXPORT_NAME, LettraneWasm)
// (wasmBinary), so that it never fetches a file and works opened from disk.
// Printable ASCII bytes stay as they are and the others become escapes: the
// engine's words, most of the bytes, stay text that gzip packs well.
import { readFileSync, writeFileSync } from 'node:fs';

const [script, wasm, sortie, nomWasm = 'LettraneWasm', nomModule = 'LettraneModule'] = process.argv.slice(2);
const octets = readFileSync(wasm);

const estChiffre = (octet) => octet >= 0x30 && octet <= 0x39;
let texte = '';
for (let i = 0; i < octets.length; i++) {
    const octet = octets[i];
    if (octet >= 0x20 && octet < 0x7f && octet !== 0x22 && octet !== 0x5c) {
        texte += String.fromCharCode(octet);
    } else if (octet === 0 && !estChiffre(octets[i + 1])) {
        texte += '\\0'; // before a digit it would read as an octal escape
    } else {
        texte += '\\x' + octet.toString(16).padStart(2, '0');
    }
}

writeFileSync(sortie, `${readFileSync(script, 'utf8')}
// The WebAssembly of the module above, one character per byte.
var ${nomModule} = (function () {
    var octets = "${texte}";
    return function (options) {
        var binaire = new Uint8Array(octets.length);
        for (var i = 0; i < octets.length; i++) binaire[i] = octets.charCodeAt(i);
        return ${nomWasm}(Object.assign({ wasmBinary: binaire }, options));
    };
})();
if (typeof module === 'object' && module.exports) module.exports = ${nomModule};
`);
