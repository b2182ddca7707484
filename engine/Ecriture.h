// The engine's writers that write from a pointer, for the texts that put
// several numbers together (dates, fractions, rates): each number goes
// straight into the text's one buffer instead of being appended to a string
// one after the other. Inside the engine only.
#pragma once

#include "AjoutEnPlace.h"
#include "OutilsNombresEnLettres.h"
#include "TablesDesMots.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace lettrane::ecriture {

// The room each writer below needs from where it starts: a number's words,
// and what its last fixed-size copy may write past them.
inline constexpr std::size_t kCapaciteNombre = tables::kCapaciteNombre;
// The longest text of one number: what the room above holds besides the
// last fixed-size copy. Texts of several numbers need this for each and the
// copy's room once.
inline constexpr std::size_t kLongueurNombre = kCapaciteNombre - sizeof(tables::Compte);
// Two numbers, « virgule » and the zeros between them: the longest of them
// is far below this.
inline constexpr std::size_t kCapaciteDecimal = 2 * kCapaciteNombre + 128;

// The same for a number below ten thousand (a year, a day, an hour): a count
// of thousands of a few letters, one group and the last fixed-size copy.
inline constexpr std::size_t kCapacitePetitNombre = 128;
#ifndef LETTRANE_TABLES_AU_DEMARRAGE
static_assert(16 + tables::plusGrand(tables::kTaillesGroupes<tables::kTraditionnelle>) + 2 +
                  sizeof(tables::Compte) <=
              kCapacitePetitNombre);
#endif

// Whether a regional word replaces the tens of a group below one thousand.
inline bool estRegional(unsigned groupe, TOptionsLettres options) {
    const unsigned dizaine = groupe % 100 / 10;
    return (dizaine == 7 && options.V70) || (dizaine == 8 && (options.V80 || options.V80S)) ||
           (dizaine == 9 && options.V90);
}

// Whether any regional word is asked for.
inline bool avecRegional(TOptionsLettres options) {
    return options.V70 || options.V80 || options.V80S || options.V90;
}

// The spelling and whether a regional word may come, as compile-time
// constants; `Pour<Ecrivain>` is the writer built for them.
template <TOrthographe O, bool R> struct Choix {
    static constexpr TOrthographe orthographe = O;
    static constexpr bool regional = R;
    template <template <TOrthographe, bool> typename Ecrivain> using Pour = Ecrivain<O, R>;
};

// Calls `ecrire` with the Choix of a text, made once per text and not once
// per word.
template <typename Ecrire>
[[gnu::always_inline]] inline void selon(TOrthographe orthographe, const TOptionsLettres& options,
                                         Ecrire ecrire) {
    constexpr TOrthographe kRectifiee = TOrthographe::Rectifiee1990;
    constexpr TOrthographe kTraditionnelle = TOrthographe::Traditionnelle;
    const bool regional = avecRegional(options);
    if (orthographe == kRectifiee) {
        if (regional)
            ecrire(Choix<kRectifiee, true>{});
        else
            ecrire(Choix<kRectifiee, false>{});
    } else {
        if (regional)
            ecrire(Choix<kTraditionnelle, true>{});
        else
            ecrire(Choix<kTraditionnelle, false>{});
    }
}

// Each writes from `debut` and returns the end of its text.
// The words of any magnitude, «zéro» for 0; "une" at the end when
// options.Feminin holds.
char* cardinal(char* debut, uint64_t valeur, TOptionsLettres options, TOrthographe orthographe);
// The cardinal of one value, a space and the ordinal (2 or more, singular)
// of another: a fraction's numerator and denominator.
char* cardinalPuisOrdinal(char* debut, uint64_t cardinal, uint64_t ordinal, TOptionsLettres options,
                          TOrthographe orthographe);
// What AjouterDecimalEnLettres appends; needs kCapaciteDecimal.
char* decimal(char* debut, const TDecimal& nombre, TOptionsLettres options,
              TOrthographe orthographe);

using lettrane::ajouterDans;

// A short text at `fin`, which moves past it.
inline char* copier(char* fin, std::string_view texte) {
    std::memcpy(fin, texte.data(), texte.size());
    return fin + texte.size();
}

} // namespace lettrane::ecriture
