// The reading module's interface to the page's script, added to the module
// when it is linked (with Tampons.js).

// The reading of French words: null for a blank text; otherwise
// {chiffres, mots, corrections: [{ecrit, juste, regle}]}, or
// {refus: {message, mot, position}} (position: in characters, from 1).
Module['lire'] = function (texte, rectifiee = false) {
    const lignes = withUtf8(String(texte), (adresse) =>
        readResult((sortie, capacite) => _lettrane_lire(adresse, rectifiee ? 1 : 0, sortie, capacite)))
        .split('\n').filter((ligne) => ligne !== '').map((ligne) => ligne.split('\t'));
    if (lignes.length === 0) return null;
    const lecture = { chiffres: '', mots: '', corrections: [] };
    for (const [sorte, ...champs] of lignes) {
        if (sorte === 'refus') {
            const [message, mot, position] = champs;
            return { refus: { message, mot, position: Number(position) } };
        }
        if (sorte === 'chiffres') lecture.chiffres = champs[0];
        else if (sorte === 'mots') lecture.mots = champs[0];
        else if (sorte === 'correction') {
            const [ecrit, juste, regle] = champs;
            lecture.corrections.push({ ecrit, juste, regle });
        }
    }
    return lecture;
};
