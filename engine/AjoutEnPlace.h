// Appending a writer's text to a string without a copy, for the engine and
// for a caller that writes many numbers into one buffer (lettrane-cli).
#pragma once

#include "OutilsNombresEnLettres.h"

#include <cstddef>
#include <string>

namespace lettrane {

// Has `ecrire` write straight into `sortie`, from its end, when `sortie` has
// `capacite` bytes to spare, counted with the copies past the text's end, and
// gives true; gives false, having written nothing, otherwise. Copying the
// words from another buffer would cost as much as writing them. It takes
// C++23's resize_and_overwrite, which is why the engine and lettrane-cli are
// built as C++23; elsewhere it always gives false.
template <typename Ecrire>
[[gnu::always_inline]] inline bool ecrireEnPlace([[maybe_unused]] std::string& sortie,
                                                 [[maybe_unused]] std::size_t capacite,
                                                 [[maybe_unused]] Ecrire ecrire) {
#if defined(__cpp_lib_string_resize_and_overwrite)
    const std::size_t avant = sortie.size();
    if (sortie.capacity() - avant >= capacite) {
        sortie.resize_and_overwrite(avant + capacite, [&](char* debut, std::size_t) {
            return static_cast<std::size_t>(ecrire(debut + avant) - debut);
        });
        return true;
    }
#endif
    return false;
}

// Appends what `ecrire` writes from the pointer it is given, in at most
// `Capacite` bytes: in place when `sortie` has the room, otherwise through a
// buffer on the stack, and `sortie` grows once, to the exact size.
template <std::size_t Capacite = kPlaceNombreEnLettres, typename Ecrire>
[[gnu::always_inline]] inline void ajouterDans(std::string& sortie, Ecrire ecrire) {
    if (ecrireEnPlace(sortie, Capacite, ecrire))
        return;
    char tampon[Capacite];
    const char* const fin = ecrire(tampon);
    sortie.append(tampon, static_cast<std::size_t>(fin - tampon));
}

} // namespace lettrane
