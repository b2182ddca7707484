// The five wording flags in the engine's tests: named in table rows
// (Options{.v70 = true}), or drawn as the five bits of a number.
#pragma once

#include "OutilsNombresEnLettres.h"

// Only the flags a row sets are written; the others are off.
struct Options {
    bool feminin = false, v70 = false, v80 = false, v80s = false, v90 = false;
    constexpr operator lettrane::TOptionsLettres() const { return {feminin, v70, v80, v80s, v90}; }
};
inline constexpr Options aucune{};
inline constexpr Options fem{.feminin = true};

// Féminin is bit 0, then Septante, Octante, Huitante and Nonante: 0 to 31
// covers every combination.
inline lettrane::TOptionsLettres optionsDe(unsigned bits) {
    return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0};
}
