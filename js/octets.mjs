// The WebAssembly as an ES module whose default export is its bytes, so that
// loading the package reads no file and fetches nothing:
//   node octets.mjs lettrane_npm.wasm wasm.mjs
// Printable ASCII stays as it is and the other bytes become escapes, which
// gzip packs nearly as tightly as the bytes themselves.
import { readFileSync, writeFileSync } from 'node:fs';

const [wasm, sortie] = process.argv.slice(2);
const octets = readFileSync(wasm);
let texte = '';
for (let i = 0; i < octets.length; i++) {
    const octet = octets[i];
    if (octet >= 0x20 && octet < 0x7f && octet !== 0x22 && octet !== 0x5c) {
        texte += String.fromCharCode(octet);
    } else {
        texte += '\\x' + octet.toString(16).padStart(2, '0');
    }
}
writeFileSync(sortie, `// The package's WebAssembly, one character per byte.
const texte = "${texte}";
const octets = new Uint8Array(texte.length);
for (let i = 0; i < texte.length; i++) octets[i] = texte.charCodeAt(i);
export default octets;
`);
