// The command line of lettrane-cli: options in the GNU style (long options,
// unique abbreviations, "--" to end them, options and values in any order),
// then the values to write in words.
#pragma once

#include "OutilsNombresEnLettres.h"

#include <string>
#include <vector>

enum class ModeCli { Entier, Euro, Franc };

// What to do with a text that does not read, after numfmt's --invalid.
enum class ModeInvalide {
    Abort,  // a message, stop, exit 2
    Fail,   // a message, the text unchanged in its place, exit 2 at the end
    Warn,   // the same, exit 0
    Ignore, // the text unchanged in its place, no message, exit 0
};

struct TLigneCommande {
    ModeCli mode = ModeCli::Entier;
    TOptionsLettres lettres;
    TOrthographe orthographe = TOrthographe::Traditionnelle;
    bool ordinal = false;  // whole numbers only
    bool lire = false;     // French words read back to digits
    bool corriger = false; // with lire: the canonical words instead
    ModeInvalide invalide = ModeInvalide::Abort;
    bool aide = false;
    bool version = false;
    std::vector<std::string> valeurs;
};

// Throws EErreurUsage.
TLigneCommande LireLigneCommande(int argc, char** argv);
