// What the page's tests and measurements share: playwright-core from this
// folder's node_modules, the system's Chromium kept off the network, and a
// static server on 127.0.0.1 for the built page.
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, normalize, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

// Nothing when it is not installed. It needs Node's fetch(): no
// --no-experimental-fetch here.
export async function loadPlaywright() {
    try {
        return createRequire(import.meta.url)('playwright-core');
    } catch (erreur) {
        if (erreur.code === 'MODULE_NOT_FOUND') return null;
        throw erreur;
    }
}

// Headless, as root, with none of Chromium's own traffic; every host name but
// the loopback address fails to resolve.
export function chromiumOptions(executablePath) {
    return {
        executablePath,
        headless: true,
        args: [
            '--no-sandbox',
            '--disable-gpu',
            '--disable-quic',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
        ],
    };
}

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
};

// Serves the files of `dossier` (GET only; a folder's address gives its
// index.html) and notes each path asked for. `isole` asks for cross-origin
// isolation, under which the page's clock counts in microseconds rather than
// tenths of a millisecond; `gzip` compresses what is asked for compressed, as
// a real server would. `coupe` on the returned object makes every request
// fail, as a lost network would.
export function serveFolder(dossier, { isole = false, gzip = false } = {}) {
    const entetes = isole
        ? { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' }
        : {};
    const racine = normalize(dossier + sep);
    const demandes = [];
    const etat = { coupe: false };
    const serveur = createServer(async (requete, reponse) => {
        if (etat.coupe) {
            requete.socket.destroy();
            return;
        }
        const chemin = decodeURIComponent(new URL(requete.url, 'http://127.0.0.1').pathname);
        demandes.push(chemin);
        const fichier = normalize(join(racine, chemin.endsWith('/') ? chemin + 'index.html' : chemin));
        const type = TYPES[extname(fichier)];
        if (requete.method !== 'GET' || !fichier.startsWith(racine) || !type) {
            reponse.writeHead(404).end();
            return;
        }
        try {
            const contenu = await readFile(fichier);
            const compresse = gzip && /\bgzip\b/.test(requete.headers['accept-encoding'] ?? '');
            reponse.writeHead(200, {
                'Content-Type': type,
                'Cache-Control': 'no-store',
                ...(compresse ? { 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' } : {}),
                ...entetes,
            }).end(compresse ? gzipSync(contenu, { level: 9 }) : contenu);
        } catch {
            reponse.writeHead(404).end();
        }
    });
    return new Promise((resolu) => {
        serveur.listen(0, '127.0.0.1', () => {
            resolu({
                origine: `http://127.0.0.1:${serveur.address().port}`,
                demandes,
                set coupe(valeur) {
                    etat.coupe = valeur;
                    if (valeur) serveur.closeAllConnections();
                },
                close: () => {
                    serveur.closeAllConnections();
                    return new Promise((fini) => serveur.close(fini));
                },
            });
        });
    });
}
