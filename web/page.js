// Lettrane's web page: five tabs choose the input mode (the window's three,
// another currency of a list, and decimal numbers), the words follow
// every change of the input box, ten options adjust them (four of them for
// whole numbers only, one for amounts only) and "Copier" puts them on the
// clipboard. The words come from the WebAssembly module (lettrane.js); the
// tab and the options are remembered in localStorage, under the names of the
// window's settings (and ORDINAL, ORDINAL_PLURIEL, ORDINAL_ABREGE, SANS_ZERO
// and DEVISE, the other currency's code, which the window does not offer).
'use strict';

(() => {
    const element = (id) => document.getElementById(id);
    const onglets = [...document.querySelectorAll('#TabControl1 [role="tab"]')];
    const GroupBox1 = element('GroupBox1');
    const invite = element('invite');
    const Edit1 = element('Edit1');
    const Memo1 = element('Memo1');
    const BitBtn1 = element('BitBtn1');
    const copie = element('copie');
    const ligneEntier = element('ligneEntier');
    const chkFeminin = element('chkFeminin');
    const chkOrdinal = element('chkOrdinal');
    const chkPluriel = element('chkPluriel');
    const chkAbrege = element('chkAbrege');
    const ligneMontant = element('ligneMontant');
    const chkSansZero = element('chkSansZero');
    const ligneDevise = element('ligneDevise');
    const cboDevise = element('cboDevise');
    const chk70 = element('chk70');
    const chk80 = element('chk80');
    const chk80S = element('chk80S');
    const chk90 = element('chk90');
    const chk1990 = element('chk1990');

    const estChiffre = (c) => c >= '0' && c <= '9';
    const estControle = (c) => c.codePointAt(0) < 0x20;

    // The key filters see each typed character and give what gets in instead:
    // the same character, another one, or nothing.
    function FiltrerEntier(c) {
        return estControle(c) || estChiffre(c) ? c : '';
    }
    function FiltrerMonetaire(c) {
        if (estControle(c) || estChiffre(c)) return c;
        return c === '.' || c === ',' ? separateur : '';
    }

    // The modes, in the order of the tabs: the module's mode; `entier`:
    // "Féminin" and "Ordinal" are offered; `montant`: "Sans « zéro centime »"
    // is; `devise`: the currency list is. A decimal number may be longer than
    // the window's 19 characters: a sign, 19 digits, the separator and 18
    // decimals.
    const MONETAIRE = { entier: false, montant: true, clavier: 'decimal', filtre: FiltrerMonetaire, longueur: 19 };
    const MODES = [
        { module: 0, invite: 'Entrez un nombre entier', entier: true, montant: false, clavier: 'numeric', filtre: FiltrerEntier, longueur: 19 },
        { ...MONETAIRE, module: 1, invite: 'Entrez une valeur monétaire en euros' },
        { ...MONETAIRE, module: 2, invite: 'Entrez une valeur monétaire en francs' },
        { ...MONETAIRE, module: 1, invite: 'Entrez une valeur monétaire dans la devise choisie', devise: true },
        { module: 3, invite: 'Entrez un nombre décimal', entier: false, montant: false, clavier: 'decimal', filtre: FiltrerMonetaire, longueur: 39 },
    ];

    // The options and their settings, in the order they are restored.
    const OPTIONS = [
        [chkFeminin, 'FEMININ'],
        [chk70, 'V70'],
        [chk80, 'V80'],
        [chk80S, 'V80S'],
        [chk90, 'V90'],
        [chkOrdinal, 'ORDINAL'],
        [chkPluriel, 'ORDINAL_PLURIEL'],
        [chkAbrege, 'ORDINAL_ABREGE'],
        [chkSansZero, 'SANS_ZERO'],
        [chk1990, 'ORTHOGRAPHE_1990'],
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
    let separateur = '.';

    function AfficherResultat(texte) {
        Memo1.textContent = texte;
    }

    function convertir() {
        const options = {
            Feminin: chkFeminin.checked,
            V70: chk70.checked,
            V80: chk80.checked,
            V80S: chk80S.checked,
            V90: chk90.checked,
            Rectifiee1990: chk1990.checked,
            Ordinal: chkOrdinal.checked,
            Pluriel: chkPluriel.checked,
            Abrege: chkAbrege.checked,
            SansZero: chkSansZero.checked,
        };
        const description = MODES[mode];
        AfficherResultat(module.convertir(description.module, Edit1.value, options, separateur,
            description.devise ? cboDevise.value : ''));
    }

    function SetMode(nouveau) {
        mode = nouveau;
        const description = MODES[nouveau];
        ligneEntier.hidden = !description.entier;
        ligneMontant.hidden = !description.montant;
        ligneDevise.hidden = !description.devise;
        Edit1.maxLength = description.longueur;
        invite.textContent = description.invite;
        Edit1.inputMode = description.clavier;
        Edit1.value = '0';
        convertir();
        Edit1.focus();
        Edit1.select();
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
    }

    // Typed text passes through the mode's filter; pasted or dropped text does
    // not, and the conversion shows the message when it does not read. The
    // filtered text is typed in place of the key, so that the selection, the
    // length limit and undo still hold.
    function filterTyping(evenement) {
        if (evenement.inputType !== 'insertText' || !evenement.data) return;
        const admis = [...evenement.data].map(MODES[mode].filtre).join('');
        if (admis === evenement.data) return;
        evenement.preventDefault();
        if (admis && !document.execCommand('insertText', false, admis)) insertAtCaret(admis);
    }

    function insertAtCaret(texte) {
        const { selectionStart: debut, selectionEnd: fin, value: valeur } = Edit1;
        const place = Edit1.maxLength - (valeur.length - (fin - debut));
        const admis = texte.slice(0, Math.max(0, place));
        if (!admis) return;
        Edit1.setRangeText(admis, debut, fin, 'end');
        Edit1.dispatchEvent(new Event('input', { bubbles: true }));
    }

    // Every option converts again at once, then is remembered.
    function tickOption(boite, cle) {
        convertir();
        Stockage.ecrire(cle, boite.checked ? 1 : 0);
    }

    // The other currency converts again at once, and is remembered.
    function cboDeviseChange() {
        convertir();
        Stockage.ecrire('DEVISE', cboDevise.value);
    }

    // The currencies of the module's table, but the euro and the franc that
    // have tabs of their own; the remembered one chosen, or the first.
    function fillCurrencies() {
        for (const { code, nom } of module.devises()) {
            if (code === 'EUR' || code === 'FRF') continue;
            cboDevise.add(new Option(`${nom} (${code})`, code));
        }
        const retenue = Stockage.lire('DEVISE');
        if ([...cboDevise.options].some((o) => o.value === retenue)) cboDevise.value = retenue;
    }

    // The ordinal's plural and abbreviation are offered with the ordinal
    // alone; they keep their tick while it is off.
    function tickOrdinal() {
        chkPluriel.disabled = chkAbrege.disabled = !chkOrdinal.checked;
        tickOption(chkOrdinal, 'ORDINAL');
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
        [chkOrdinal, tickOrdinal],
        [chkPluriel, () => tickOption(chkPluriel, 'ORDINAL_PLURIEL')],
        [chkAbrege, () => tickOption(chkAbrege, 'ORDINAL_ABREGE')],
        [chkSansZero, () => tickOption(chkSansZero, 'SANS_ZERO')],
        [chk1990, () => tickOption(chk1990, 'ORTHOGRAPHE_1990')],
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

    function FormActivate() {
        // A value that is not a whole number reads as 0.
        const texte = Stockage.lire('ONGLET') ?? '';
        const onglet = /^[+-]?\d+$/.test(texte) ? Number(texte) : 0;
        const index = onglet >= 0 && onglet < onglets.length ? onglet : 0;
        selectTab(index);
        SetMode(index);
        for (const [boite, cle] of OPTIONS) setTick(boite, Stockage.lire(cle) === '1');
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
    let finAnnonce = 0;
    function announce(texte) {
        copie.textContent = texte;
        clearTimeout(finAnnonce);
        finAnnonce = setTimeout(() => {
            copie.textContent = '';
        }, 2000);
    }

    // The words exactly as shown, without a final line break.
    async function BitBtn1Click() {
        const texte = Memo1.textContent;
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
            BitBtn1.focus();
            if (!fait) return;
        }
        announce('Copié');
    }

    function start(lettrane) {
        module = lettrane;
        const local = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
        separateur = module.separateurDecimal(local ? local.value : '.');
        fillCurrencies();

        onglets.forEach((onglet, index) => {
            onglet.addEventListener('click', () => {
                if (index !== mode) TabControl1Change(index);
            });
        });
        element('TabControl1').addEventListener('keydown', moveBetweenTabs);
        Edit1.addEventListener('beforeinput', filterTyping);
        Edit1.addEventListener('input', convertir);
        cboDevise.addEventListener('change', cboDeviseChange);
        for (const [boite, gestionnaire] of gestionnaires) boite.addEventListener('change', gestionnaire);
        BitBtn1.addEventListener('click', BitBtn1Click);

        Edit1.readOnly = false;
        GroupBox1.removeAttribute('aria-busy');
        FormActivate();
    }

    Promise.resolve()
        .then(() => LettraneModule())
        .then(start, () => AfficherResultat('Lettrane ne peut pas fonctionner dans ce navigateur.'));
})();
