// One text of the command line (a line of standard input or a value given as
// an argument) to its words: UTF-8 to Windows-1252, the input box's cleaning
// and parse, and the engine. The buffers live as long as the converter, so a
// batch does not allocate for each line.
#pragma once

#include "LigneCommande.h"

// The conversion layer's header, not this one.
#include <Conversion.h>

#include <string>
#include <string_view>
#include <vector>

class TConversion {
public:
    explicit TConversion(const TLigneCommande& ligneCommande);

    // Appends the Windows-1252 words of `texte` to `sortie` (nothing for a
    // blank text) and returns nullptr; or appends nothing and returns why the
    // text does not read, in French (UTF-8), to follow the quoted text.
    // `ascii`: the caller knows that the text is plain ASCII.
    const char* convertir(std::string_view texte, std::string& sortie, bool ascii = false);

    // With --lire --corriger: what the last text read needed corrected.
    const std::vector<lettrane::Correction>* corrections() const;

private:
    ModeCli mode_;
    TOptionsLettres lettres_;
    TOrthographe orthographe_;
    bool ordinal_;
    bool lire_;
    lettrane::Request lecture_;
    lettrane::Converter lecteur_;
    std::string raison_;
    std::string windows1252_;
    std::string propre_;
    std::string montant_;
};
