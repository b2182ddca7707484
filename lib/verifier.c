/*
 * Runs the library's check over a short built-in lease text, printing each finding from the
 * callback and then the call's result.
 */
#include <lettrane.h>
#include <stdio.h>
#include <string.h>

static int afficher(const lettrane_constat* c, void* donnees) {
    /* Indexed by the finding's sorte, so the order must follow the library's constants. */
    static const char* const sortes[] = {"désaccord", "orthographe", "illisible"};
    (void)donnees;
    /* Later versions may add sorts. */
    const char* sorte = c->sorte <= LETTRANE_CONSTAT_ILLISIBLE ? sortes[c->sorte] : "?";
    printf("%zu:%zu: %s « %s »", c->ligne, c->colonne, sorte, c->lettres);
    if (c->correction != NULL)
        printf(" → « %s »", c->correction);
    else if (c->chiffres != NULL)
        printf(" valent %s, les chiffres %s", c->valeur, c->chiffres);
    putchar('\n');
    return 0; /* 1 arrête la vérification */
}

int main(void) {
    /* The digits say 1200 but the words 1300; further on, « cinq cent » lacks its plural s. */
    const char* bail = "Le loyer est de 1 200 € (mille trois cents euros),\n"
                       "le dépôt de garantie de mille cinq cent euros.\n";
    int n = lettrane_verifier(bail, strlen(bail), NULL, afficher, NULL);
    printf("%d constats\n", n);
    return 0;
}
