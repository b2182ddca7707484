// The command line of lettrane-cli: options in the GNU style (long options,
// unique abbreviations, "--" to end them, options and values in any order),
// then the values to write in words.
#pragma once

#include "Conversion.h"

#include <string>
#include <vector>

namespace lettrane {

// What to do with a text that does not read, after numfmt's --invalid.
enum class ModeInvalide {
    Abort,  // a message, stop, exit 2
    Fail,   // a message, the text unchanged in its place, exit 2 at the end
    Warn,   // the same, exit 0
    Ignore, // the text unchanged in its place, no message, exit 0
};

struct TLigneCommande {
    // What each value is read as; both "." and "," separate the decimals of
    // an amount or a decimal number, as the window's key filter makes them.
    lettrane::Request requete = [] {
        lettrane::Request requete;
        requete.decimalSeparators = ".,";
        return requete;
    }();
    bool lire = false;     // French words read back (requete.kind is then Kind::Lecture)
    bool tronquer = false; // digits below a currency's subunit dropped without a word
    ModeInvalide invalide = ModeInvalide::Abort;
    // Documents checked: the values are the files ("-" or none: standard
    // input); with requete.corriger, the text is written back corrected.
    bool verifier = false;
    bool json = false; // --format=json
    bool aide = false;
    bool version = false;
    std::vector<std::string> valeurs;
};

// Throws EErreurUsage.
TLigneCommande LireLigneCommande(int argc, char** argv);

} // namespace lettrane
