// Lettrane's web page: the tabs choose the input mode (a whole number, an
// amount in euros, in francs or in another currency, a decimal number), and
// "Sorte", in the whole-number tab, what the number is (a number, a year, a
// date, a percentage, a fraction); the words follow every change of the input
// box, thirteen options adjust them (each shown where it counts) and "Copier"
// puts them on the clipboard; a note under an amount's words says which of
// its digits lie below what its currency writes. The words come from
// the WebAssembly module, which the page's head asks for; until it is there
// the page waits visibly, and whatever is done meanwhile is converted when it
// arrives. The tab, the options and each tab's text are remembered in
// localStorage, under the names of the window's settings (and ORDINAL,
// ORDINAL_PLURIEL, ORDINAL_ABREGE, SANS_ZERO, CENTAINES, MIL, ACTE, DEVISE,
// SORTE and SAISIE_*, which the window does not have); the address
// (?n=…&mode=…&options=…, and &devise=… for the other currencies; the mode
// names the kind of "Sorte" when it is not a whole number) says the same and
// fills the page when it is shared.
'use strict';

(() => {
    const element = (id) => document.getElementById(id);
    const onglets = [...document.querySelectorAll('#TabControl1 [role="tab"]')];
    const invites = new Map([...document.querySelectorAll('[data-invite]')]
        .map((texte) => [texte.dataset.invite, texte.textContent]));
    const GroupBox1 = element('GroupBox1');
    const invite = element('invite');
    const Edit1 = element('Edit1');
    const Memo1 = element('Memo1');
    const BitBtn1 = element('BitBtn1');
    const copie = element('copie');
    const ligneEntier = element('ligneEntier');
    const ligneMontant = element('ligneMontant');
    const choixDevise = element('choixDevise');
    const choixSorte = element('choixSorte');
    const note = element('note');
    const ligneAnnee = element('ligneAnnee');
    const chkSansZero = element('chkSansZero');
    const chkFeminin = element('chkFeminin');
    const chkOrdinal = element('chkOrdinal');
    const chkPluriel = element('chkPluriel');
    const chkAbrege = element('chkAbrege');
    const chk70 = element('chk70');
    const chk80 = element('chk80');
    const chk80S = element('chk80S');
    const chk90 = element('chk90');
    const chk1990 = element('chk1990');
    const chkCentaines = element('chkCentaines');
    const chkMil = element('chkMil');
    const chkActe = element('chkActe');
    const surDisque = location.protocol === 'file:';

    const estChiffre = (c) => c >= '0' && c <= '9';
    const estControle = (c) => c.codePointAt(0) < 0x20;

    // The key filters see each typed character and give what gets in instead:
    // the same character, another one, or nothing.
    function FiltrerEntier(c) {
        return estControle(c) || estChiffre(c) ? c : '';
    }
    function FiltrerMonetaire(c) {
        if (estControle(c) || estChiffre(c)) return c;
        return c === '.' || c === ',' ? decimalSeparator() : '';
    }
    // A decimal number may be negative: its sign gets in too.
    function FiltrerDecimal(c) {
        return c === '-' ? c : FiltrerMonetaire(c);
    }
    // A rate: a decimal number, its groups of digits and its sign.
    function FiltrerPourcentage(c) {
        return c === ' ' || c === '%' || c === '‰' ? c : FiltrerDecimal(c);
    }
    // A fraction: «3/4», «-3/4», «2 1/2», «2½».
    function FiltrerFraction(c) {
        return '/ -½¼¾'.includes(c) ? c : FiltrerEntier(c);
    }
    // A date may be written in words: everything gets in.
    const FiltrerDate = (c) => c;

    // The modes, in the order of the tabs, then the kinds of "Sorte" other
    // than the whole number, which stand for the first tab when chosen: `id`
    // names the mode in the address, its text in storage and its prompt in
    // the page; `module`, the module's mode; `options`, the options that
    // count ("entier": "Féminin" and "Ordinal"; "annee": the year's styles,
    // "date" with "Acte"; "feminin": "Féminin" alone); `montant`: "Sans zéro
    // centime" counts; `devise`: the currency is the one chosen; `longueur`:
    // the box's limit until the module gives its own; `texte`: the text of a
    // first visit.
    const MODES = [
        { id: 'entier', module: 'entier', options: 'entier', montant: false, clavier: 'numeric', filtre: FiltrerEntier, longueur: 19 },
        { id: 'euro', module: 'euros', montant: true, clavier: 'decimal', filtre: FiltrerMonetaire, longueur: 19 },
        { id: 'franc', module: 'francs', montant: true, clavier: 'decimal', filtre: FiltrerMonetaire, longueur: 19 },
        { id: 'devise', module: 'euros', montant: true, devise: true, clavier: 'decimal', filtre: FiltrerMonetaire, longueur: 19 },
        { id: 'decimal', module: 'decimal', montant: false, clavier: 'decimal', filtre: FiltrerDecimal, longueur: 39 },
    ];
    // Today as 18/12/2026, put together by hand: Intl's first use would hold
    // the main thread for tens of milliseconds before the first paint.
    const deuxChiffres = (n) => String(n).padStart(2, '0');
    const dateDuJour = (jour) =>
        `${deuxChiffres(jour.getDate())}/${deuxChiffres(jour.getMonth() + 1)}/${jour.getFullYear()}`;
    const aujourdhui = new Date();
    const SORTES = [
        MODES[0],
        { id: 'annee', module: 'annee', options: 'annee', clavier: 'numeric', filtre: FiltrerEntier, longueur: 19,
            texte: String(aujourdhui.getFullYear()) },
        { id: 'date', module: 'date', options: 'date', clavier: 'text', filtre: FiltrerDate, longueur: 39,
            texte: dateDuJour(aujourdhui) },
        { id: 'pourcent', module: 'pourcent', clavier: 'decimal', filtre: FiltrerPourcentage, longueur: 39, texte: '0 %' },
        { id: 'fraction', module: 'fraction', options: 'feminin', clavier: 'text', filtre: FiltrerFraction, longueur: 39,
            texte: '1/2' },
    ];
    const TOUS = [...MODES, ...SORTES.slice(1)];
    const DEVISES = [...choixDevise.options].map((choix) => choix.value);

    // The options: their settings, in the order they are restored, and their
    // names in the address.
    const OPTIONS = [
        [chkFeminin, 'FEMININ', 'feminin'],
        [chk70, 'V70', 'septante'],
        [chk80, 'V80', 'octante'],
        [chk80S, 'V80S', 'huitante'],
        [chk90, 'V90', 'nonante'],
        [chkOrdinal, 'ORDINAL', 'ordinal'],
        [chkPluriel, 'ORDINAL_PLURIEL', 'pluriel'],
        [chkAbrege, 'ORDINAL_ABREGE', 'abrege'],
        [chkSansZero, 'SANS_ZERO', 'sanszero'],
        [chk1990, 'ORTHOGRAPHE_1990', '1990'],
        [chkCentaines, 'CENTAINES', 'centaines'],
        [chkMil, 'MIL', 'mil'],
        [chkActe, 'ACTE', 'acte'],
    ];

    // A browser that keeps nothing (storage switched off, or full) still
    // converts: the page then starts afresh each time.
    const Stockage = {
        lire(cle) {
            try {
                return localStorage.getItem(`Lettrane.${cle}`);
            } catch {
                return null;
            }
        },
        ecrire(cle, valeur) {
            try {
                localStorage.setItem(`Lettrane.${cle}`, String(valeur));
            } catch {
                // Not remembered.
            }
        },
    };
    let module = null;
    let mode = 0;
    let sorte = SORTES[0];
    // The mode shown: the tab's, or in the first tab the kind chosen.
    const modeDe = (index) => (index === 0 ? sorte : MODES[index]);
    const courant = () => modeDe(mode);
    const cleSaisie = (index) => `SAISIE_${modeDe(index).id.toUpperCase()}`;
    // The locale's decimal separator, asked of Intl only when a text or a key
    // needs it: Intl's first use costs tens of milliseconds of the main
    // thread, which the first visit's "0" need not pay.
    let separateurLocal = null;
    let separateurModule = null;
    function decimalSeparator() {
        separateurLocal ??= new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal')?.value ?? '.';
        // The module gives it as the program reads it; until the module is
        // there, the browser's, when it is one of the two that a key can give.
        if (module) return (separateurModule ??= module.separateurDecimal(separateurLocal));
        return separateurLocal === ',' ? ',' : '.';
    }
    // The input box's limit in each mode: the page's until the module gives
    // its own.
    let longueurs = new Map(TOUS.map((m) => [m, m.longueur]));
    let longueurMax = longueurs.get(MODES[0]);

    // The words, or a message in their place: shown apart, tied to the input
    // box, and never copied.
    function AfficherResultat(texte, message = false) {
        Memo1.textContent = texte;
        Memo1.classList.toggle('erreur', message);
        Memo1.classList.remove('attente');
        if (message) {
            Edit1.setAttribute('aria-invalid', 'true');
            Edit1.setAttribute('aria-describedby', 'Memo1');
        } else {
            Edit1.removeAttribute('aria-invalid');
            Edit1.removeAttribute('aria-describedby');
        }
        BitBtn1.disabled = message || texte === '';
        montrerNote('');
    }

    // The note under the words, hidden when there is none.
    function montrerNote(texte) {
        note.textContent = texte;
        note.hidden = texte === '';
    }

    function convertir() {
        if (!module) return; // converted when it arrives
        const description = courant();
        const numero = module.modes[description.module];
        if (Edit1.value.length > longueurMax) {
            AfficherResultat(module.messageTropLong(numero), true);
            return;
        }
        // Each option as ticked: the module applies each where it counts.
        const options = {
            feminin: chkFeminin.checked,
            septante: chk70.checked,
            octante: chk80.checked,
            huitante: chk80S.checked,
            nonante: chk90.checked,
            rectifiee: chk1990.checked,
            ordinal: chkOrdinal.checked,
            pluriel: chkPluriel.checked,
            abrege: chkAbrege.checked,
            sansZero: chkSansZero.checked,
            centaines: chkCentaines.checked,
            mil: chkMil.checked,
            acte: chkActe.checked,
        };
        const devise = description.devise ? choixDevise.value : '';
        // Only a text with a separator in it reads differently with another.
        const separateur = /[.,]/.test(Edit1.value) ? decimalSeparator() : '.';
        const resultat = module.convertir(numero, Edit1.value, options, separateur, devise);
        const remarque = module.note();
        AfficherResultat(resultat, module.estMessage(numero, resultat));
        montrerNote(remarque);
    }

    // The address that gives the page as it is; kept up to date as the user
    // goes, so that it can be shared or bookmarked. For typing, at most ten
    // times a second, the last key always included: a browser ignores a page
    // that rewrites its address too often.
    let derniereAdresse = -Infinity;
    let adresseEnAttente = 0;
    function updateAddress({ frappe = false } = {}) {
        clearTimeout(adresseEnAttente);
        const attente = derniereAdresse + 100 - performance.now();
        if (frappe && attente > 0) {
            adresseEnAttente = setTimeout(updateAddress, attente);
            return;
        }
        derniereAdresse = performance.now();
        writeAddress();
    }

    function writeAddress() {
        const coches = OPTIONS.filter(([boite]) => boite.checked).map(([, , nom]) => nom);
        let adresse = `?n=${encodeURIComponent(Edit1.value)}&mode=${courant().id}`;
        if (MODES[mode].devise) adresse += `&devise=${choixDevise.value}`;
        if (coches.length) adresse += `&options=${coches.join(',')}`;
        try {
            history.replaceState(null, '', adresse);
        } catch {
            // Some browsers refuse it for a page opened from disk.
        }
    }

    // `focaliser`: false at start-up, where the box's autofocus attribute has
    // the browser focus it as it first draws the page; focusing it from the
    // page's script would force that first layout inside the script's task.
    function SetMode(nouveau, texte, focaliser = true) {
        mode = nouveau;
        refusEnAttente = false;
        const description = courant();
        const options = description.options ?? 'aucune';
        ligneEntier.classList.toggle('absente', options !== 'entier' && options !== 'feminin');
        ligneEntier.classList.toggle('feminin-seul', options === 'feminin');
        ligneAnnee.hidden = options !== 'annee' && options !== 'date';
        ligneEntier.hidden = !ligneAnnee.hidden;
        chkActe.closest('.option').hidden = options !== 'date';
        ligneMontant.classList.toggle('absente', !description.montant);
        element('entree').classList.toggle('autre-devise', Boolean(description.devise));
        element('entree').classList.toggle('avec-sorte', nouveau === 0);
        invite.textContent = invites.get(description.id);
        Edit1.inputMode = description.clavier;
        longueurMax = longueurs.get(description);
        Edit1.maxLength = longueurMax;
        Edit1.value = texte ?? Stockage.lire(cleSaisie(nouveau)) ?? description.texte ?? '0';
        convertir();
        if (focaliser) Edit1.focus();
        Edit1.select();
    }

    // The kind of "Sorte" by its name, or the whole number.
    function chooseKind(id) {
        sorte = SORTES.find((s) => s.id === id) ?? SORTES[0];
        choixSorte.value = sorte.id;
    }

    function KindChange() {
        chooseKind(choixSorte.value);
        Stockage.ecrire('SORTE', sorte.id);
        SetMode(0);
        updateAddress();
    }

    function selectTab(index) {
        onglets.forEach((onglet, i) => {
            onglet.setAttribute('aria-selected', String(i === index));
            onglet.tabIndex = i === index ? 0 : -1;
        });
        GroupBox1.setAttribute('aria-labelledby', onglets[index].id);
    }

    function TabControl1Change(index) {
        selectTab(index);
        SetMode(index);
        Stockage.ecrire('ONGLET', index);
        updateAddress();
    }

    function Edit1Change() {
        refusEnAttente = false;
        Stockage.ecrire(cleSaisie(mode), Edit1.value);
        convertir();
        updateAddress({ frappe: true });
    }

    // Typed text passes through the mode's filter and stops at the limit;
    // pasted or dropped text is not filtered (the conversion shows the message
    // when it does not read), and is refused whole when the box could not
    // hold it: a part of it would be another number. The filtered text is
    // typed in place of the key, so that the selection, the limit and undo
    // still hold.
    function filterTyping(evenement) {
        const { inputType: sorte } = evenement;
        if (sorte === 'insertFromPaste' || sorte === 'insertFromDrop' || sorte === 'insertReplacementText') {
            const texte = evenement.data ?? evenement.dataTransfer?.getData('text/plain') ?? '';
            if (!fits(texte)) refuseText(evenement);
            return;
        }
        if (sorte !== 'insertText' || !evenement.data) return;
        const admis = [...evenement.data].map(courant().filtre).join('');
        if (admis === evenement.data) return;
        evenement.preventDefault();
        if (admis && !document.execCommand('insertText', false, admis)) insertAtCaret(admis);
    }

    // Whether the box can take the text in place of its selection.
    function fits(texte) {
        const { selectionStart: debut, selectionEnd: fin, value: valeur } = Edit1;
        return valeur.length - (fin - debut) + texte.length <= longueurMax;
    }

    // Refused while the module loads: said when it arrives, unless the box
    // has changed since.
    let refusEnAttente = false;
    function refuseText(evenement) {
        evenement.preventDefault();
        sayTooLong();
    }

    function sayTooLong() {
        if (module) AfficherResultat(module.messageTropLong(module.modes[courant().module]), true);
        else refusEnAttente = true;
    }

    function insertAtCaret(texte) {
        const { selectionStart: debut, selectionEnd: fin, value: valeur } = Edit1;
        const place = longueurMax - (valeur.length - (fin - debut));
        const admis = texte.slice(0, Math.max(0, place));
        if (!admis) return;
        Edit1.setRangeText(admis, debut, fin, 'end');
        Edit1.dispatchEvent(new Event('input', { bubbles: true }));
    }

    // An input method's text cannot be refused before it is in: the box goes
    // back to what it held when the composition began.
    let avantComposition = null;
    function startComposition() {
        avantComposition = { valeur: Edit1.value, debut: Edit1.selectionStart, fin: Edit1.selectionEnd };
    }
    function endComposition(evenement) {
        const avant = avantComposition;
        avantComposition = null;
        if (!avant || avant.valeur.length - (avant.fin - avant.debut) + (evenement.data ?? '').length <= longueurMax)
            return;
        Edit1.value = avant.valeur;
        Edit1.setSelectionRange(avant.debut, avant.fin);
        Stockage.ecrire(cleSaisie(mode), Edit1.value);
        updateAddress();
        sayTooLong();
    }

    // Every option converts again at once, then is remembered.
    function tickOption(boite, cle) {
        convertir();
        Stockage.ecrire(cle, boite.checked ? 1 : 0);
    }

    // Octante and Huitante exclude each other: ticking one unticks the other.
    function tickExclusive(boite, cle, autre, cleAutre) {
        if (boite.checked && autre.checked) {
            autre.checked = false;
            Stockage.ecrire(cleAutre, 0);
        }
        tickOption(boite, cle);
    }

    const gestionnaires = new Map([
        [chkFeminin, () => tickOption(chkFeminin, 'FEMININ')],
        [chk70, () => tickOption(chk70, 'V70')],
        [chk90, () => tickOption(chk90, 'V90')],
        [chkOrdinal, () => tickOption(chkOrdinal, 'ORDINAL')],
        [chkPluriel, () => tickOption(chkPluriel, 'ORDINAL_PLURIEL')],
        [chkAbrege, () => tickOption(chkAbrege, 'ORDINAL_ABREGE')],
        [chkSansZero, () => tickOption(chkSansZero, 'SANS_ZERO')],
        [chk1990, () => tickOption(chk1990, 'ORTHOGRAPHE_1990')],
        [chkCentaines, () => tickOption(chkCentaines, 'CENTAINES')],
        [chkMil, () => tickOption(chkMil, 'MIL')],
        [chkActe, () => tickOption(chkActe, 'ACTE')],
        [chk80, () => tickExclusive(chk80, 'V80', chk80S, 'V80S')],
        [chk80S, () => tickExclusive(chk80S, 'V80S', chk80, 'V80')],
    ]);

    // A tick set from the remembered state runs the box's handler, as a click
    // does: with Octante and Huitante both remembered, Huitante wins.
    function setTick(boite, coche) {
        if (boite.checked === coche) return;
        boite.checked = coche;
        gestionnaires.get(boite)();
    }

    // The currency of the other currencies' tab: one of the list, or the
    // first.
    function chooseCurrency(code) {
        choixDevise.value = DEVISES.includes(code) ? code : DEVISES[0];
    }

    function CurrencyChange() {
        Stockage.ecrire('DEVISE', choixDevise.value);
        convertir();
        updateAddress();
    }

    // What the address asks for, or nothing when it asks for nothing.
    function readAddress() {
        const parametres = new URLSearchParams(location.search);
        if (!['n', 'mode', 'options', 'devise'].some((nom) => parametres.has(nom))) return null;
        if (parametres.get('mode') === 'lettres') return null; // lecture.js's
        const index = MODES.findIndex((m) => m.id === parametres.get('mode'));
        const noms = (parametres.get('options') ?? '').split(',');
        return {
            onglet: index >= 0 ? index : 0,
            sorte: SORTES.find((s) => s.id === parametres.get('mode'))?.id ?? 'entier',
            texte: parametres.get('n') ?? undefined,
            devise: parametres.get('devise')?.toUpperCase(),
            coches: OPTIONS.map(([, , nom]) => noms.includes(nom)),
        };
    }

    function FormActivate() {
        const adresse = readAddress();
        let index = adresse?.onglet;
        if (index === undefined) {
            // A value that is not a whole number reads as 0.
            const texte = Stockage.lire('ONGLET') ?? '';
            const onglet = /^[+-]?\d+$/.test(texte) ? Number(texte) : 0;
            index = onglet >= 0 && onglet < onglets.length ? onglet : 0;
        }
        chooseCurrency(adresse?.devise ?? Stockage.lire('DEVISE'));
        chooseKind(adresse?.sorte ?? Stockage.lire('SORTE'));
        selectTab(index);
        SetMode(index, adresse?.texte, false);
        OPTIONS.forEach(([boite, cle], i) => setTick(boite, adresse ? adresse.coches[i] : Stockage.lire(cle) === '1'));
        if (adresse) {
            if (adresse.devise) Stockage.ecrire('DEVISE', choixDevise.value);
            if (index === 0 && (Stockage.lire('SORTE') ?? 'entier') !== sorte.id) Stockage.ecrire('SORTE', sorte.id);
            Stockage.ecrire('ONGLET', index);
            Stockage.ecrire(cleSaisie(index), Edit1.value);
        }
    }

    // The tabs follow the keyboard pattern of a tab list: the arrows, Home and
    // End move between the tabs, Enter or Space selects one.
    function moveBetweenTabs(evenement) {
        const courant = onglets.indexOf(document.activeElement);
        const cible = {
            ArrowLeft: courant - 1,
            ArrowRight: courant + 1,
            Home: 0,
            End: onglets.length - 1,
        }[evenement.key];
        if (courant < 0 || cible === undefined) return;
        evenement.preventDefault();
        onglets[(cible + onglets.length) % onglets.length].focus();
    }

    // A short note beside the button, read out by screen readers too.
    const finsAnnonce = new Map();
    function announce(statut, texte) {
        statut.textContent = texte;
        clearTimeout(finsAnnonce.get(statut));
        finsAnnonce.set(statut, setTimeout(() => {
            statut.textContent = '';
        }, 2000));
    }

    // The words exactly as shown, without a final line break.
    function BitBtn1Click() {
        return copyResult(Memo1, BitBtn1, copie);
    }

    // The text of `resultat` to the clipboard, unless `bouton` is disabled
    // (no words, or a message in their place); `statut` says it is done.
    async function copyResult(resultat, bouton, statut) {
        if (bouton.disabled) return;
        const texte = resultat.textContent;
        try {
            await navigator.clipboard.writeText(texte);
        } catch {
            // Without the Clipboard API (an older browser, or a page served
            // over plain HTTP), the copy goes through a selection.
            const zone = document.createElement('textarea');
            zone.value = texte;
            zone.setAttribute('readonly', '');
            zone.className = 'hors-champ';
            document.body.append(zone);
            zone.select();
            const fait = document.execCommand('copy');
            zone.remove();
            bouton.focus();
            if (!fait) return;
        }
        announce(statut, 'Copié');
    }

    // "Lettres → chiffres" in place of the tabs; its script and the reader's
    // module are fetched the first time it is opened. Remembered as SENS.
    // "Vérifier un texte" (`verifier`) likewise, with verifier.js.
    let lectureChargee = false;
    let verificationChargee = false;
    function showReading(lettres, verifier = false) {
        element('sensChiffres').setAttribute('aria-pressed', String(!lettres && !verifier));
        element('sensLettres').setAttribute('aria-pressed', String(lettres));
        element('sensVerifier').setAttribute('aria-pressed', String(verifier));
        element('TabControl1').hidden = lettres || verifier;
        GroupBox1.hidden = lettres || verifier;
        element('panneauLecture').hidden = !lettres;
        element('panneauVerification').hidden = !verifier;
        Stockage.ecrire('SENS', verifier ? 'verifier' : lettres ? 'lettres' : 'chiffres');
        if (lettres && !lectureChargee) {
            lectureChargee = true;
            const script = document.createElement('script');
            script.src = 'lecture.js';
            document.head.append(script);
        }
        if (verifier && !verificationChargee) {
            verificationChargee = true;
            const script = document.createElement('script');
            script.src = 'verifier.js';
            document.head.append(script);
        }
    }

    function start(lettrane) {
        module = lettrane;
        longueurs = new Map(TOUS.map((m) => [m, module.longueurMax(module.modes[m.module])]));
        longueurMax = longueurs.get(courant());
        Edit1.maxLength = longueurMax;
        // The first words, the engine's first run, in a task of their own.
        setTimeout(() => {
            GroupBox1.removeAttribute('aria-busy');
            if (refusEnAttente) sayTooLong();
            else convertir();
        });
    }

    // A new version of the page, installed beside this one, waits for the
    // user's word: then it takes over and the page reloads.
    function offerNewVersion(inscription) {
        const bandeau = element('nouvelleVersion');
        let rechargement = false;
        navigator.serviceWorker.addEventListener('controllerchange', () => {
            if (rechargement) location.reload();
        });
        element('recharger').addEventListener('click', () => {
            if (!inscription.waiting) return;
            rechargement = true;
            inscription.waiting.postMessage('activer');
        });
        const offrir = () => {
            if (inscription.waiting && navigator.serviceWorker.controller) bandeau.hidden = false;
        };
        const suivre = () => {
            const nouvelle = inscription.installing;
            nouvelle?.addEventListener('statechange', () => {
                if (nouvelle.state === 'installed') offrir();
            });
        };
        offrir();
        suivre(); // one may be installing already
        inscription.addEventListener('updatefound', suivre);
    }

    onglets.forEach((onglet, index) => {
        onglet.addEventListener('click', () => {
            if (index !== mode) TabControl1Change(index);
        });
    });
    element('TabControl1').addEventListener('keydown', moveBetweenTabs);
    Edit1.addEventListener('beforeinput', filterTyping);
    Edit1.addEventListener('compositionstart', startComposition);
    Edit1.addEventListener('compositionend', endComposition);
    Edit1.addEventListener('input', Edit1Change);
    for (const [boite, gestionnaire] of gestionnaires) {
        boite.addEventListener('change', () => {
            gestionnaire();
            updateAddress();
        });
    }
    choixDevise.addEventListener('change', CurrencyChange);
    choixSorte.addEventListener('change', KindChange);
    element('sensChiffres').addEventListener('click', () => {
        showReading(false);
        Edit1.focus();
        updateAddress();
    });
    element('sensLettres').addEventListener('click', () => {
        showReading(true);
        const zone = element('texteLettres');
        zone.focus();
        try {
            const texte = lectureChargee && zone.value ? zone.value : Stockage.lire('SAISIE_LETTRES') ?? '';
            history.replaceState(null, '', `?n=${encodeURIComponent(texte)}&mode=lettres`);
        } catch {
            // Some browsers refuse it for a page opened from disk.
        }
    });
    // A document is no address: reloaded, the mode comes from SENS.
    element('sensVerifier').addEventListener('click', () => {
        showReading(false, true);
        element('texteVerifier')?.focus();
        try {
            history.replaceState(null, '', location.pathname);
        } catch {
            // Some browsers refuse it for a page opened from disk.
        }
    });
    BitBtn1.addEventListener('click', BitBtn1Click);
    // "Lettres → chiffres"'s own button: the digits, once lecture.js shows some.
    const copierChiffres = element('copierChiffres');
    copierChiffres.addEventListener('click', () =>
        copyResult(element('chiffres'), copierChiffres, element('copieChiffres')));
    FormActivate();
    // "Lettres → chiffres" when the address asks for it (its text then
    // handed to lecture.js through storage), or when it was left open and the
    // address asks for nothing else.
    const parametres = new URLSearchParams(location.search);
    if (parametres.get('mode') === 'lettres') {
        Stockage.ecrire('SAISIE_LETTRES', parametres.get('n') ?? '');
        window.lettraneTexteLettres = parametres.get('n') ?? '';
        showReading(true);
    } else if (readAddress()) {
        if (['lettres', 'verifier'].includes(Stockage.lire('SENS'))) Stockage.ecrire('SENS', 'chiffres');
    } else if (Stockage.lire('SENS') === 'lettres') {
        showReading(true);
    } else if (Stockage.lire('SENS') === 'verifier') {
        showReading(false, true);
    }

    // The module's start and the page's in tasks apart: together they would
    // hold the main thread at start-up for their sum.
    const tacheSuivante = (valeur) => new Promise((suite) => setTimeout(() => suite(valeur)));
    window.lettraneScript
        .then(tacheSuivante)
        .then(() => (surDisque ? LettraneModule() : LettraneWasm()))
        .then(tacheSuivante)
        .then(start, () => AfficherResultat('Lettrane ne peut pas fonctionner dans ce navigateur.', true));

    // Kept for use without a network once loaded; not from disk, where there
    // is nothing to keep.
    if (!surDisque && 'serviceWorker' in navigator) {
        window.addEventListener('load', () => {
            navigator.serviceWorker.register('sw.js').then(offerNewVersion, () => {});
        });
    }
})();
