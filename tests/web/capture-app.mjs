// The page installed as an app, in its own window, for the README:
//   bash scripts/web-capture.sh
// Runs under an X server (DISPLAY): installs the page from 127.0.0.1 into a
// fresh Chromium profile, opens the installed app, fills it in, and leaves
// the window on screen for the caller to capture; prints "ready" then waits
// for standard input to close.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { chromiumOptions, loadPlaywright, serveFolder } from './navigateur.mjs';

const dossier = resolve(process.argv[2] ?? 'build-web');
const playwright = await loadPlaywright();
const serveur = await serveFolder(dossier, { gzip: true });
const profil = mkdtempSync(join(tmpdir(), 'lettrane-app-'));
const options = chromiumOptions(process.env.CHROMIUM ?? '/usr/bin/chromium');
const contexte = await playwright.chromium.launchPersistentContext(profil, {
    ...options,
    headless: false,
    viewport: null,
    locale: 'fr-FR',
    args: [...options.args, '--lang=fr', '--window-position=0,0', '--window-size=720,820'],
});
try {
    const page = contexte.pages()[0] ?? await contexte.newPage();
    await page.goto(serveur.origine + '/');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const navigateur = await contexte.newCDPSession(page);
    const manifestId = serveur.origine + '/';
    await navigateur.send('PWA.install', { manifestId, installUrlOrBundleUrl: serveur.origine + '/' });
    // In a window of its own, as an app installed from the browser's menu opens.
    await navigateur.send('PWA.changeAppUserSettings', { manifestId, displayMode: 'standalone' });
    const app = contexte.waitForEvent('page');
    await navigateur.send('PWA.launch', { manifestId });
    const fenetre = await app;
    await page.close();
    await fenetre.waitForFunction(() => !document.getElementById('GroupBox1').hasAttribute('aria-busy'));
    await fenetre.getByRole('tab', { name: 'Valeur monétaire (euro)' }).click();
    await fenetre.keyboard.type('1971.80');
    await fenetre.getByRole('checkbox', { name: 'Septante' }).check();
    await fenetre.locator('#Edit1').focus();
    console.log('ready');
    await new Promise((fin) => process.stdin.once('data', fin));
} finally {
    await contexte.close();
    await serveur.close();
    rmSync(profil, { recursive: true, force: true });
}
