// Prints the package's constantes.mjs: lettrane.h's kinds, flags and error
// codes, and the layout of its structs in WebAssembly, as the package's
// JavaScript reads them. Built with the package and run by Node at build
// time, so that none of them is typed a second time.
#include "lettrane.h"

#include <cstddef>
#include <cstdio>

namespace {

struct Constante {
    const char* nom;
    long valeur;
};

#define CONSTANTE(nom)                                                                             \
    { #nom, static_cast < long>(LETTRANE_##nom) }

constexpr Constante kConstantes[] = {
    CONSTANTE(NOMBRE),
    CONSTANTE(ORDINAL),
    CONSTANTE(MONTANT),
    CONSTANTE(DECIMAL),
    CONSTANTE(LIRE),
    CONSTANTE(LATIN1),
    CONSTANTE(ERREUR_ENTIER),
    CONSTANTE(ERREUR_MONTANT),
    CONSTANTE(ERREUR_ORDINAL),
    CONSTANTE(ERREUR_ILLISIBLE),
    CONSTANTE(ERREUR_DEVISE),
    CONSTANTE(ERREUR_APPEL),
    CONSTANTE(ERREUR_MEMOIRE),
    CONSTANTE(ERREUR_DECIMAL),
    CONSTANTE(ERREUR_MOTS),
    CONSTANTE(ERREUR_SEPARATEUR),
    CONSTANTE(ERREUR_SOUS_UNITE),
};

} // namespace

int main() {
    std::printf("// Made at build time from lettrane.h (js/constantes.cpp).\n");
    for (const Constante& c : kConstantes)
        std::printf("export const %s = %ld;\n", c.nom, c.valeur);
    std::printf("// lettrane_options: its size and each field's offset.\n"
                "export const OPTIONS = { taille: %zu, champTaille: %zu, drapeaux: %zu, "
                "devise: %zu, separateurs: %zu };\n",
                sizeof(lettrane_options), offsetof(lettrane_options, taille),
                offsetof(lettrane_options, drapeaux), offsetof(lettrane_options, devise),
                offsetof(lettrane_options, separateurs));
    std::printf("// lettrane_devise: each field's offset.\n"
                "export const DEVISE = { code: %zu, unite: %zu, unites: %zu, sousUnite: %zu, "
                "sousUnites: %zu, chiffres: %zu };\n",
                offsetof(lettrane_devise, code), offsetof(lettrane_devise, unite),
                offsetof(lettrane_devise, unites), offsetof(lettrane_devise, sous_unite),
                offsetof(lettrane_devise, sous_unites), offsetof(lettrane_devise, chiffres));
    std::printf("// lettrane_refus: its size and each field's offset.\n"
                "export const REFUS = { taille: %zu, champTaille: %zu, mot: %zu, position: %zu, "
                "message: %zu };\n",
                sizeof(lettrane_refus), offsetof(lettrane_refus, taille),
                offsetof(lettrane_refus, mot), offsetof(lettrane_refus, position),
                offsetof(lettrane_refus, message));
    return 0;
}
