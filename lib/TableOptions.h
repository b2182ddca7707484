/* The option table for the Python module and the npm package, which carry
 * the library's objects themselves, and the words without a copy for them:
 * not part of lettrane.h, and not exported by liblettrane.so. Names are
 * spelled as the front-end spells them. */
#ifndef LETTRANE_TABLE_OPTIONS_H
#define LETTRANE_TABLE_OPTIONS_H

#include "lettrane.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { LETTRANE_NOMS_PYTHON = 1, LETTRANE_NOMS_JS = 2 };

/* The flags of the option `nom` for `sorte`; 0 for a name the table does not
 * have, with *refus NULL, or for an option that cannot apply to the kind,
 * with *refus its French message (UTF-8, the same as every front-end's,
 * valid until the thread's next call). */
unsigned lettrane_option_nommee(lettrane_sorte sorte, const char* nom, int style,
                                const char** refus);

/* The French message when `drapeaux` hold two options that exclude each
 * other (valid until the thread's next call), NULL otherwise. */
const char* lettrane_options_exclues(unsigned drapeaux, int style);

/* lettrane_ecrire for a text of `longueur` bytes, which the caller has
 * checked for NULs, its words left where *mots points: the bytes of
 * LETTRANE_LATIN1, not NUL-terminated, valid until the thread's next call to
 * the library.
 * Their length, or an error code < 0. */
int lettrane_ecrire_latin1(lettrane_sorte sorte, const char* texte, size_t longueur,
                           const lettrane_options* options, const char** mots);

#ifdef __cplusplus
}
#endif

#endif
