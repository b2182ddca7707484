// The page's "Vérifier un texte": a text pasted, typed or dropped (or a .txt
// file opened), its numbers checked as the user types: every amount whose
// digits and words disagree and every number in words misspelled or
// unreadable, marked in place, its reason shown on hover and on focus and
// read out as the mark's description; the count of them; and a copy of the
// text with its spelling corrected. Loaded, with the checker's module and
// its style sheet, when the user first opens it.
'use strict';

(() => {
    const panneau = document.getElementById('panneauVerification');
    const surDisque = location.protocol === 'file:';
    // .odt and .docx would need an unzipper and an XML reader in the module,
    // more than this mode is worth to a first visit: the command line reads them.
    panneau.innerHTML = `
<label class="invite" for="texteVerifier">Collez un texte, ou déposez-y un fichier .txt</label>
<textarea class="saisie" id="texteVerifier" rows="6" autocomplete="off" spellcheck="false"
          aria-describedby="aideVerifier bilanVerification"></textarea>
<p class="aide-verification" id="aideVerifier">Les montants écrits en chiffres et en lettres sont comparés,
et l’orthographe des nombres en lettres vérifiée. Les fichiers .odt et .docx ne se lisent pas ici :
enregistrez-les en texte (.txt) ou vérifiez-les avec <code>lettrane-cli --verifier</code>.</p>
<div class="fichier-verification">
  <label for="fichierVerifier">Ouvrir un fichier texte</label>
  <input type="file" id="fichierVerifier" accept=".txt,.md,text/plain">
</div>
<p class="bilan attente" id="bilanVerification" role="status">Chargement…</p>
<div class="texte-verifie" id="texteVerifie"></div>
<div class="copie-verification">
  <button type="button" class="copier" id="copierCorrige" disabled>Copier le texte corrigé</button>
  <span class="copie" id="copieCorrige" role="status"></span>
</div>`;
    const element = (id) => document.getElementById(id);
    const zone = element('texteVerifier');
    const bilan = element('bilanVerification');
    const texteVerifie = element('texteVerifie');
    const copier = element('copierCorrige');
    const copie = element('copieCorrige');
    if (document.activeElement === element('sensVerifier')) zone.focus();
    let verificateur = null;

    const style = document.createElement('link');
    style.rel = 'stylesheet';
    style.href = 'verifier.css';
    document.head.append(style);

    function reasonOf(constat) {
        switch (constat.sorte) {
        case 'desaccord':
            return `Désaccord : les chiffres valent ${constat.chiffres}, les lettres « ${constat.lettres} » valent ${constat.valeur}`;
        case 'orthographe':
            return `Orthographe : ${constat.raison}`;
        default:
            return `Illisible : « ${constat.lettres} » : ${constat.raison}`;
        }
    }

    // Findings that overlap (a pair that disagrees, its words misspelled)
    // share one mark, which gives every reason.
    function groupFindings(constats) {
        const groupes = [];
        for (const constat of [...constats].sort((a, b) => a.debut - b.debut)) {
            const fin = constat.debut + constat.longueur;
            const dernier = groupes.at(-1);
            if (dernier && constat.debut < dernier.fin) {
                dernier.fin = Math.max(dernier.fin, fin);
                dernier.constats.push(constat);
            } else {
                groupes.push({ debut: constat.debut, fin, constats: [constat] });
            }
        }
        return groupes;
    }

    let numero = 0;
    function markFinding(texte, groupe) {
        const bloc = document.createElement('span');
        bloc.className = 'correction';
        const marque = document.createElement('mark');
        marque.tabIndex = 0;
        marque.textContent = texte.slice(groupe.debut, groupe.fin);
        if (groupe.constats.some((c) => c.sorte !== 'orthographe')) marque.className = 'grave';
        const raison = document.createElement('span');
        raison.className = 'raison';
        raison.setAttribute('role', 'tooltip');
        raison.id = `constat${++numero}`;
        raison.textContent = groupe.constats.map(reasonOf).join(' ; ');
        marque.setAttribute('aria-describedby', raison.id);
        bloc.append(marque, raison);
        return bloc;
    }

    function sayCount(nombre) {
        bilan.classList.remove('attente', 'erreur');
        if (nombre === 0) bilan.textContent = 'Aucun nombre à revoir.';
        else bilan.textContent = nombre === 1 ? '1 nombre à revoir' : `${nombre} nombres à revoir`;
    }

    function check() {
        if (!verificateur) return; // checked when it arrives
        const texte = zone.value;
        copier.disabled = texte === '';
        copie.textContent = '';
        if (texte.trim() === '') {
            bilan.textContent = '';
            texteVerifie.replaceChildren();
            return;
        }
        let constats;
        try {
            constats = verificateur.verifier(texte);
        } catch (erreur) {
            bilan.textContent = `Lettrane ne peut pas vérifier ce texte : ${erreur.message}`;
            bilan.classList.add('erreur');
            texteVerifie.replaceChildren();
            return;
        }
        const morceaux = [];
        let debut = 0;
        for (const groupe of groupFindings(constats)) {
            morceaux.push(texte.slice(debut, groupe.debut), markFinding(texte, groupe));
            debut = groupe.fin;
        }
        morceaux.push(texte.slice(debut));
        texteVerifie.replaceChildren(...morceaux);
        sayCount(constats.length);
    }

    // Checked once typing pauses: a long text takes a moment.
    let enAttente = 0;
    zone.addEventListener('input', () => {
        clearTimeout(enAttente);
        enAttente = setTimeout(check, 120);
    });

    async function readFile(fichier) {
        if (/\.(odt|docx)$/i.test(fichier.name)) {
            bilan.textContent = `« ${fichier.name} » : les fichiers .odt et .docx ne se lisent pas ici ; ` +
                'enregistrez-le en texte (.txt) ou vérifiez-le avec lettrane-cli --verifier.';
            bilan.classList.add('erreur');
            return;
        }
        zone.value = (await fichier.text()).replace(/^\uFEFF/, '');
        check();
    }
    zone.addEventListener('dragover', (evenement) => {
        if ([...evenement.dataTransfer.types].includes('Files')) evenement.preventDefault();
    });
    zone.addEventListener('drop', (evenement) => {
        const fichier = evenement.dataTransfer.files[0];
        if (!fichier) return; // dropped text goes in as usual
        evenement.preventDefault();
        readFile(fichier);
    });
    element('fichierVerifier').addEventListener('change', (evenement) => {
        const fichier = evenement.target.files[0];
        if (fichier) readFile(fichier);
    });

    copier.addEventListener('click', async () => {
        const texte = verificateur.corriger(zone.value);
        try {
            await navigator.clipboard.writeText(texte);
        } catch {
            // Without the asynchronous clipboard, through a selection.
            const tampon = document.createElement('textarea');
            tampon.value = texte;
            tampon.setAttribute('readonly', '');
            tampon.className = 'hors-champ';
            document.body.append(tampon);
            tampon.select();
            const fait = document.execCommand('copy');
            tampon.remove();
            copier.focus();
            if (!fait) return;
        }
        copie.textContent = 'Texte corrigé copié';
    });

    const script = document.createElement('script');
    script.src = surDisque ? 'lettrane-verification.js' : 'module/lettrane_verification_wasm.js';
    new Promise((charge, echec) => {
        script.onload = charge;
        script.onerror = echec;
        document.head.append(script);
    })
        .then(() => (surDisque ? LettraneVerification() : LettraneVerificationWasm()))
        .then((module) => {
            verificateur = module;
            panneau.removeAttribute('aria-busy');
            bilan.textContent = '';
            bilan.classList.remove('attente');
            check();
        }, () => {
            bilan.textContent = 'Lettrane ne peut pas vérifier de texte dans ce navigateur.';
            bilan.classList.replace('attente', 'erreur');
        });
})();
