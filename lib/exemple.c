/*
 * Writes two amounts through one options struct, then shows how a refused call's code becomes a
 * message.
 */
#include <lettrane.h>
#include <stdio.h>

int main(void) {
    char mots[256];
    lettrane_options options = LETTRANE_OPTIONS_INIT;
    options.drapeaux = LETTRANE_SUISSE;
    if (lettrane_ecrire(LETTRANE_MONTANT, "1971,80", &options, mots, sizeof mots) >= 0)
        puts(mots);
    /* A value counts the currency's smallest unit: 1015 millimes. */
    options.devise = "TND";
    if (lettrane_ecrire_valeur(LETTRANE_MONTANT, 1015, &options, mots, sizeof mots) >= 0)
        puts(mots);
    /* An ordinal starts at 1, so 0 yields LETTRANE_ERREUR_ORDINAL, -3. */
    int code = lettrane_ecrire_valeur(LETTRANE_ORDINAL, 0, NULL, mots, sizeof mots);
    printf("%d %s\n", code, lettrane_message(code));
}
