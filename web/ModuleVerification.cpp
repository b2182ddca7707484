// The checking module's exports to the page's script: a pasted text's
// numbers whose digits and words disagree or whose words are misspelled, and
// the text with its spelling corrected. A module of its own, loaded when the
// page's "Vérifier un texte" is opened, so that a first visit does not carry
// the checker.
#include "Rapport.h"
#include "Verificateur.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

namespace {

std::size_t copyOut(const std::string& texte, char* sortie, std::size_t capacite) {
    if (texte.size() < capacite)
        std::memcpy(sortie, texte.c_str(), texte.size() + 1);
    return texte.size();
}

// A field of a line, with no tab or line break that would split it.
void appendField(std::string& lignes, std::string_view champ) {
    lignes += '\t';
    for (const char c : champ)
        lignes += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

// Where a byte of UTF-8 text stands in the page's string, which counts in
// UTF-16 units: one per character, two past U+FFFF (four-byte sequences).
// The findings come roughly in order, so each count goes on from the last.
class Utf16Positions {
public:
    explicit Utf16Positions(std::string_view texte) : texte_(texte) {}

    uint64_t at(uint64_t octet) {
        if (octet < octet_) {
            octet_ = 0;
            unites_ = 0;
        }
        for (; octet_ < octet && octet_ < texte_.size(); ++octet_) {
            const auto c = static_cast<unsigned char>(texte_[octet_]);
            if ((c & 0xC0) != 0x80)
                ++unites_;
            if (c >= 0xF0)
                ++unites_;
        }
        return unites_;
    }

private:
    std::string_view texte_;
    uint64_t octet_ = 0, unites_ = 0;
};

} // namespace

extern "C" {

// The findings in `texte` (UTF-8), one line each of tab-separated fields:
//   <sort> <start> <length> <digits> <words> <value> <correction> <detail>
// start and length in UTF-16 units, as the page's strings count; an absent
// value is an empty field. A text the checker cannot go through gives one
// line: echec <message>.
EMSCRIPTEN_KEEPALIVE std::size_t lettrane_verifier(const char* texte, char* sortie,
                                                   std::size_t capacite) {
    const std::string_view entree(texte);
    Utf16Positions positions(entree);
    std::string lignes;
    try {
        for (const lettrane::Finding& f : lettrane::checkText(entree)) {
            const uint64_t debut = positions.at(f.offset);
            const uint64_t fin = positions.at(f.offset + f.length);
            lignes += lettrane::sortName(f.sort);
            appendField(lignes, std::to_string(debut));
            appendField(lignes, std::to_string(fin - debut));
            appendField(lignes, f.digits.value_or(""));
            appendField(lignes, f.words);
            appendField(lignes, f.value.value_or(""));
            appendField(lignes, f.correction.value_or(""));
            appendField(lignes, f.detail);
            lignes += '\n';
        }
    } catch (const std::exception& e) {
        lignes = "echec";
        appendField(lignes, e.what());
        lignes += '\n';
    }
    return copyOut(lignes, sortie, capacite);
}

// `texte` back with the misspelled numbers spelled right and nothing else
// changed; a disagreement is left as it is, which side is right being the
// user's call.
EMSCRIPTEN_KEEPALIVE std::size_t lettrane_corriger(const char* texte, char* sortie,
                                                   std::size_t capacite) {
    std::string corrige;
    try {
        lettrane::DocumentChecker verificateur(
            [](const lettrane::Finding&) {}, [&](std::string_view morceau) { corrige += morceau; });
        verificateur.feed(texte);
        verificateur.finish();
    } catch (const std::exception&) {
        corrige = texte;
    }
    return copyOut(corrige, sortie, capacite);
}

} // extern "C"
