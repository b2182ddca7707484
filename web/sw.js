// Lettrane's service worker: the page's files of one version, fetched whole
// when the worker is installed, kept in one cache named after that version,
// and served from it before the network. A new version (another worker, as
// its version differs) fills its own cache beside this one and waits until
// the page says to take over; the old cache then goes. versionner.mjs writes
// the version and the list of files.
'use strict';

const VERSION = '@VERSION@';
const FICHIERS = @FICHIERS@;
const CACHE = `lettrane-${VERSION}`;

self.addEventListener('install', (evenement) => {
    // Revalidated, so that a file the browser kept from another version is
    // never taken for this one's.
    evenement.waitUntil(caches.open(CACHE).then((cache) =>
        cache.addAll(FICHIERS.map((fichier) => new Request(fichier, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (evenement) => {
    evenement.waitUntil(caches.keys()
        .then((caches_) => Promise.all(caches_
            .filter((nom) => nom.startsWith('lettrane-') && nom !== CACHE)
            .map((nom) => caches.delete(nom))))
        .then(() => self.clients.claim()));
});

self.addEventListener('message', (evenement) => {
    if (evenement.data === 'activer') self.skipWaiting();
});

// The page itself for any address in the scope, whatever it asks (?n=…).
self.addEventListener('fetch', (evenement) => {
    const requete = evenement.request;
    if (requete.method !== 'GET' || new URL(requete.url).origin !== self.location.origin) return;
    const cle = requete.mode === 'navigate' ? 'index.html' : requete;
    evenement.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(cle, { ignoreSearch: true }))
        .then((reponse) => reponse ?? fetch(requete)));
});
