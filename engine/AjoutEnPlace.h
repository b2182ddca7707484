// Appending a writer's text to a string without a copy, for the engine and
// for a caller that writes many numbers into one buffer (lettrane-cli).
#pragma once

#include "OutilsNombresEnLettres.h"

#include <cstddef>
#include <string>

namespace lettrane {

// Appends what `ecrire` writes from the pointer it is given, in at most
// `Capacite` bytes counted with the copies past its end. When `sortie` has
// that room, the words are written straight into it: copying them from
// another buffer would cost as much as writing them. That takes C++23's
// resize_and_overwrite, which is why the engine and lettrane-cli are built as
// C++23. Otherwise they go through a buffer on the stack, and `sortie` grows
// once, to the exact size.
template <std::size_t Capacite = kPlaceNombreEnLettres, typename Ecrire>
[[gnu::always_inline]] inline void ajouterDans(std::string& sortie, Ecrire ecrire) {
#if defined(__cpp_lib_string_resize_and_overwrite)
    const std::size_t avant = sortie.size();
    if (sortie.capacity() - avant >= Capacite) {
        sortie.resize_and_overwrite(avant + Capacite, [&](char* debut, std::size_t) {
            return static_cast<std::size_t>(ecrire(debut + avant) - debut);
        });
        return;
    }
#endif
    char tampon[Capacite];
    const char* const fin = ecrire(tampon);
    sortie.append(tampon, static_cast<std::size_t>(fin - tampon));
}

} // namespace lettrane
