// The checking module's interface to the page's script, added to the module
// when it is linked (with Tampons.js).

// The findings in a text, in its order: [{sorte, debut, longueur, chiffres,
// lettres, valeur, correction, raison}], `debut` and `longueur` counted as
// the text's own string counts; chiffres, valeur and correction null when
// the finding has none. Throws when the text cannot be checked.
Module['verifier'] = function (texte) {
    const lignes = withUtf8(String(texte), (adresse) =>
        readResult((sortie, capacite) => _lettrane_verifier(adresse, sortie, capacite)))
        .split('\n').filter((ligne) => ligne !== '').map((ligne) => ligne.split('\t'));
    const ouNull = (champ) => (champ === '' ? null : champ);
    return lignes.map(([sorte, ...champs]) => {
        if (sorte === 'echec') throw new Error(champs[0]);
        const [debut, longueur, chiffres, lettres, valeur, correction, raison] = champs;
        return {
            sorte,
            debut: Number(debut),
            longueur: Number(longueur),
            chiffres: ouNull(chiffres),
            lettres,
            valeur: ouNull(valeur),
            correction: ouNull(correction),
            raison,
        };
    });
};

// The text with the spelling of its numbers corrected, nothing else changed.
Module['corriger'] = function (texte) {
    texte = String(texte);
    const corrige = withUtf8(texte, (adresse) =>
        readResult((sortie, capacite) => _lettrane_corriger(adresse, sortie, capacite)));
    // The UTF-8 decoder drops a byte order mark at the start of a text past
    // a few bytes: the text's own is kept.
    return texte.startsWith('\uFEFF') && !corrige.startsWith('\uFEFF') ? '\uFEFF' + corrige : corrige;
};
