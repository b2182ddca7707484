// The texts that go in and out of a module of the page (the main one and the
// reader's), added to each when it is linked.

// A text handed to a function of the module, in UTF-8, on its heap. Memory
// that cannot be had is an error of the call, and the module goes on.
function withUtf8(texte, utiliser) {
    const taille = lengthBytesUTF8(texte) + 1;
    const adresse = _malloc(taille);
    if (!adresse) throw new RangeError('Lettrane: no memory for a text of ' + taille + ' bytes');
    try {
        stringToUTF8(texte, adresse, taille);
        return utiliser(adresse);
    } finally {
        _free(adresse);
    }
}

// The text that `ecrire(adresse, capacite)` writes into a buffer of the
// module's heap, snprintf-style; a second call with room enough when the
// first buffer was short.
function readResult(ecrire) {
    for (let capacite = 512; ; ) {
        const adresse = _malloc(capacite);
        try {
            const longueur = ecrire(adresse, capacite);
            if (longueur < capacite) return UTF8ToString(adresse, longueur);
            capacite = longueur + 1;
        } finally {
            _free(adresse);
        }
    }
}
