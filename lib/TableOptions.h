/* The option table for the Python module and the npm package, which carry
 * the library's objects themselves: not part of lettrane.h, and not exported
 * by liblettrane.so. Names are spelled as the front-end spells them. */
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

#ifdef __cplusplus
}
#endif

#endif
