// Writes the service worker of one build of the page:
//   node versionner.mjs sw.js DOSSIER FICHIER...
// The version is a digest of the template and of the listed files (paths
// relative to DOSSIER, where the worker is written too): any change to any of
// them makes a new version, which browsers then install.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [modele, dossier, ...fichiers] = process.argv.slice(2);
const gabarit = readFileSync(modele, 'utf8');
const empreinte = createHash('sha256').update(gabarit);
for (const fichier of fichiers) {
    empreinte.update(fichier).update('\0').update(readFileSync(join(dossier, fichier)));
}
const version = empreinte.digest('hex').slice(0, 16);
writeFileSync(join(dossier, 'sw.js'), gabarit
    .replace('@VERSION@', version)
    .replace('@FICHIERS@', JSON.stringify(fichiers)));
