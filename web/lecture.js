// The page's "Lettres → chiffres": French words typed in a text area, their
// number in digits as the user types, and under it the spelling as it should
// be, each correction marked, its reason shown on hover and on focus. Loaded,
// with the reader's module, when the user first opens it.
'use strict';

(() => {
    const element = (id) => document.getElementById(id);
    const zone = element('texteLettres');
    const chiffres = element('chiffres');
    const orthographe = element('orthographe');
    const copier = element('copierChiffres');
    const surDisque = location.protocol === 'file:';
    let lecteur = null;

    // A correction: the right words, marked and reachable by keyboard, with
    // what was written and the rule in a tooltip that describes them.
    let numero = 0;
    function markCorrection(correction) {
        const bloc = document.createElement('span');
        bloc.className = 'correction';
        const marque = document.createElement('mark');
        marque.tabIndex = 0;
        marque.textContent = correction.juste;
        const raison = document.createElement('span');
        raison.className = 'raison';
        raison.setAttribute('role', 'tooltip');
        raison.id = `raison${++numero}`;
        raison.textContent = `« ${correction.ecrit} » → « ${correction.juste} » : ${correction.regle}`;
        marque.setAttribute('aria-describedby', raison.id);
        bloc.append(marque, raison);
        return bloc;
    }

    // The canonical words with each correction marked where it stands, in
    // the order the reader lists them.
    function showSpelling(mots, corrections) {
        const morceaux = [];
        let debut = 0;
        for (const correction of corrections) {
            const place = mots.indexOf(correction.juste, debut);
            if (place < 0 || correction.juste === '') continue;
            morceaux.push(mots.slice(debut, place), markCorrection(correction));
            debut = place + correction.juste.length;
        }
        morceaux.push(mots.slice(debut));
        orthographe.replaceChildren(...morceaux);
    }

    function showResult(texte, message) {
        chiffres.textContent = texte;
        chiffres.classList.remove('attente');
        chiffres.classList.toggle('erreur', message);
        copier.disabled = message || texte === '';
        if (message) zone.setAttribute('aria-invalid', 'true');
        else zone.removeAttribute('aria-invalid');
    }

    function read() {
        if (!lecteur) return; // read when it arrives
        const lecture = lecteur.lire(zone.value);
        if (!lecture) {
            showResult('', false);
            orthographe.replaceChildren();
        } else if (lecture.refus) {
            showResult(lecture.refus.message, true);
            orthographe.replaceChildren();
        } else {
            showResult(lecture.chiffres, false);
            showSpelling(lecture.mots, lecture.corrections);
        }
    }

    // The text is remembered as the page's other texts are.
    const cle = 'Lettrane.SAISIE_LETTRES';
    try {
        zone.value = window.lettraneTexteLettres ?? localStorage.getItem(cle) ?? '';
    } catch {
        zone.value = window.lettraneTexteLettres ?? '';
    }
    // The address says the same (?n=…&mode=lettres), written once typing
    // pauses: a browser ignores a page that rewrites it too often.
    let adresseEnAttente = 0;
    function writeAddress() {
        try {
            history.replaceState(null, '', `?n=${encodeURIComponent(zone.value)}&mode=lettres`);
        } catch {
            // Some browsers refuse it for a page opened from disk.
        }
    }
    zone.addEventListener('input', () => {
        try {
            localStorage.setItem(cle, zone.value);
        } catch {
            // Not remembered.
        }
        clearTimeout(adresseEnAttente);
        adresseEnAttente = setTimeout(writeAddress, 150);
        read();
    });

    const script = document.createElement('script');
    script.src = surDisque ? 'lettrane-lecture.js' : 'module/lettrane_lecture_wasm.js';
    new Promise((charge, echec) => {
        script.onload = charge;
        script.onerror = echec;
        document.head.append(script);
    })
        .then(() => (surDisque ? LettraneLecture() : LettraneLectureWasm()))
        .then((module) => {
            lecteur = module;
            element('panneauLecture').removeAttribute('aria-busy');
            read();
        }, () => showResult('Lettrane ne peut pas lire les lettres dans ce navigateur.', true));
})();
