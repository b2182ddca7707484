// The reading module's export to the page's script: French words back to
// their number, the canonical spelling and its corrections. A module of its
// own, loaded when the page's "Lettres → chiffres" is opened, so that a first
// visit does not carry the reader.
#include "Conversion.h"
#include "CopyOut.h"
#include "ReadingConversion.h"
#include "Windows1252.h"

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

namespace {

using lettrane::web::copyOut;

// A field of a line: UTF-8, with no tab or line break that would split it.
void appendField(std::string& lignes, std::string_view windows1252) {
    std::string champ = lettrane::windows1252::toUtf8(windows1252);
    for (char& c : champ)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    lignes += '\t';
    lignes += champ;
}

} // namespace

extern "C" {

// The reading of `texte` (UTF-8), in lines of tab-separated fields:
//   chiffres <digits>        then   mots <canonical words>
//   correction <written> <right> <rule>   for each correction;
// or for a text that is not one number:
//   refus <message> <word> <position, in characters from 1>
// and nothing for a blank text. `rectifiee`: the canonical words in the 1990
// spelling.
EMSCRIPTEN_KEEPALIVE std::size_t lettrane_lire(const char* texte, int rectifiee, char* sortie,
                                               std::size_t capacite) {
    static lettrane::ReadingConverter lecteur;
    lettrane::Request request;
    request.kind = lettrane::Kind::Lecture;
    if (rectifiee != 0)
        request.orthographe = lettrane::TOrthographe::Rectifiee1990;
    std::string lignes;
    std::string chiffres;
    const lettrane::Failure echec = lecteur.append(request, texte, chiffres);
    if (echec == lettrane::Failure::None && lecteur.reading()) {
        request.corriger = true;
        std::string mots;
        lecteur.append(request, texte, mots);
        lignes += "chiffres";
        appendField(lignes, chiffres);
        lignes += "\nmots";
        appendField(lignes, mots);
        lignes += '\n';
        for (const lettrane::Correction& correction : lecteur.reading()->corrections) {
            lignes += "correction";
            appendField(lignes, correction.written);
            appendField(lignes, correction.right);
            appendField(lignes, correction.rule);
            lignes += '\n';
        }
    } else if (echec != lettrane::Failure::None) {
        const lettrane::ReadingError* refus = lecteur.refusal();
        lignes += "refus";
        appendField(lignes, refus
                                ? std::string_view(refus->what())
                                : std::string_view(lettrane::failureMessage(echec, request.kind)));
        appendField(lignes, refus ? std::string_view(refus->word()) : std::string_view());
        lignes += '\t';
        lignes += std::to_string(refus ? refus->position() : 0);
        lignes += '\n';
    }
    return copyOut(lignes, sortie, capacite);
}

} // extern "C"
