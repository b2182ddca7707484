/*
 * Quotes arbitrary bytes for a message, as cite does for a whole text and citeDebut for a
 * shortened one. Both hand the text to ajouterVisible, which walks it character by character and
 * chooses between copying, doubling a backslash and escaping. The guillemets and the ellipsis are
 * added outside that walk, so they are never escaped themselves.
 */
#include "Citation.h"

#include "Windows1252.h"

#include <optional>

namespace lettrane {

namespace {

constexpr std::string_view kOuvrant = "« ";
constexpr std::string_view kFermant = " »";
constexpr std::string_view kPoints = "…";

// Tab and newline count as controls too, so a quoted text stays on one line.
bool controle(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// Works on bytes, not code points: U+0085 comes out as \xC2\x85, the two bytes it had in the
// input.
void echapper(std::string& sortie, std::string_view octets) {
    constexpr std::string_view kChiffres = "0123456789ABCDEF";
    for (const char c : octets) {
        // Where char is signed, a byte of 0x80 or more would be negative and give a wrong index
        // below.
        const auto octet = static_cast<unsigned char>(c);
        sortie += "\\x";
        sortie += kChiffres[octet >> 4];
        sortie += kChiffres[octet & 0xF];
    }
}

void ajouterVisible(std::string& sortie, std::string_view texte) {
    while (!texte.empty()) {
        const std::string_view reste = texte;
        // readUtf8 moves `texte` past what it consumed, even when it finds no valid character. The
        // bytes concerned are therefore the difference between the view before and the view after,
        // and the loop relies on that progress to end.
        const std::optional<char32_t> c = lettrane::windows1252::readUtf8(texte);
        const std::string_view octets = reste.substr(0, reste.size() - texte.size());
        if (!c || controle(*c))
            echapper(sortie, octets);
        else if (*c == '\\')
            sortie += "\\\\";
        else
            sortie += octets;
    }
}

} // namespace

std::string cite(std::string_view texte) {
    std::string sortie(kOuvrant);
    ajouterVisible(sortie, texte);
    sortie += kFermant;
    return sortie;
}

std::string citeDebut(std::string_view texte, std::size_t longueur) {
    // The limit counts bytes of the input; the result can be longer, since each escaped byte takes
    // four characters.
    if (texte.size() <= longueur)
        return cite(texte);
    // Back to the start of a character, over at most three continuation bytes.
    std::size_t coupe = longueur;
    // texte[coupe] is the first byte left out, and it exists because the text is longer than the
    // limit. If it is a continuation byte, the cut falls inside a character: for "é" (C3 A9) cut
    // at 1, A9 moves the cut back to 0. The bound of three stops the search on a malformed run of
    // continuation bytes, which is then shown as escapes.
    for (int i = 0; i < 3 && coupe > 0 && (static_cast<unsigned char>(texte[coupe]) & 0xC0) == 0x80;
         ++i)
        --coupe;
    std::string sortie(kOuvrant);
    ajouterVisible(sortie, texte.substr(0, coupe));
    sortie += kPoints;
    sortie += kFermant;
    return sortie;
}

} // namespace lettrane
