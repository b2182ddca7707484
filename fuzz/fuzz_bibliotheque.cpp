// The C API on any call a C program could make: any kind, flags, currency,
// separators, buffer size and text. Properties beyond "no crash" and no
// write past the caller's buffer (sized exactly, so the sanitizer sees it):
// - the result is a length or one of the header's error codes;
// - a length fits the buffer with its NUL, or the buffer holds the empty
//   text; a second call with room gives the same length and words;
// - the words are valid UTF-8, and the same as the ISO 8859-1 ones;
// - a value writes words or fails as its decimal text does;
// - the text with spaces around it, which no one-pass reader takes, gives
//   the same words or the same error;
// - separators other than ASCII punctuation (signs aside) are refused.
// A kind byte past the kinds and the one beyond them checks the text with
// lettrane_verifier instead:
// - the result is the count of findings handed over, or an error code it
//   may give; any option is refused before any finding;
// - each finding is whole: its size, sort, line and column, its bytes
//   inside the text, its texts UTF-8 and present as its sort asks;
// - a rappel that stops the check at the k-th finding makes k the result.
#include "lettrane.h"

#include "../tests/common/Latin1.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void exiger(bool condition) {
    if (!condition)
        std::abort();
}

const char* const kDevises[] = {nullptr, "EUR", "FRF", "CHF", "CAD", "USD", "GBP", "XOF", "XAF",
                                "XPF",   "MAD", "DZD", "TND", "CDF", "HTG", "GNF", "eur", "EU"};

bool utf8Valide(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 0;
        if (n == 0 || (n > 1 && c < 0xC2) || i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

// The words with room to spare, or the error code.
std::string avecPlace(int& code, lettrane_sorte sorte, const char* texte,
                      const lettrane_options& options) {
    std::vector<char> mots(4096);
    code = lettrane_ecrire(sorte, texte, &options, mots.data(), mots.size());
    return code >= 0 ? std::string(mots.data()) : std::string();
}

// What a check hands over, seen by the rappel; it stops the check at the
// finding numbered `arret` (from 1; 0: never).
struct Releve {
    std::size_t longueurTexte = 0;
    int vus = 0;
    int arret = 0;
};

int recevoir(const lettrane_constat* c, void* donnees) {
    auto& r = *static_cast<Releve*>(donnees);
    exiger(c != nullptr && c->taille == sizeof(lettrane_constat));
    exiger(c->sorte == LETTRANE_CONSTAT_DESACCORD || c->sorte == LETTRANE_CONSTAT_ORTHOGRAPHE ||
           c->sorte == LETTRANE_CONSTAT_ILLISIBLE);
    exiger(c->ligne >= 1 && c->colonne >= 1 && c->longueur > 0 &&
           c->debut + c->longueur <= r.longueurTexte);
    exiger(c->lettres != nullptr && c->raison != nullptr);
    exiger(c->chiffres != nullptr || c->sorte != LETTRANE_CONSTAT_DESACCORD);
    // Misspelled words that do not read even once their typos are put right
    // have neither a correction nor a value.
    exiger(c->correction == nullptr || c->sorte == LETTRANE_CONSTAT_ORTHOGRAPHE);
    exiger((c->valeur == nullptr) ==
           (c->sorte == LETTRANE_CONSTAT_ILLISIBLE ||
            (c->sorte == LETTRANE_CONSTAT_ORTHOGRAPHE && c->correction == nullptr)));
    for (const char* texte : {c->chiffres, c->lettres, c->valeur, c->correction, c->raison})
        exiger(texte == nullptr || utf8Valide(texte));
    ++r.vus;
    return r.vus == r.arret ? 1 : 0;
}

void verifierTexte(const std::string& texte, const lettrane_options& options, int arret) {
    Releve tout{texte.size()};
    const int n = lettrane_verifier(texte.data(), texte.size(), nullptr, recevoir, &tout);
    exiger(n == tout.vus || n == LETTRANE_ERREUR_ILLISIBLE || n == LETTRANE_ERREUR_MEMOIRE);
    // Text that is not UTF-8 is refused whole; ASCII never is.
    const bool ascii = std::all_of(texte.begin(), texte.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    exiger(n != LETTRANE_ERREUR_ILLISIBLE || (tout.vus == 0 && !ascii));
    if (n < 0)
        return;
    // Counted without a rappel, and stopped early, the same findings.
    exiger(lettrane_verifier(texte.data(), texte.size(), nullptr, nullptr, nullptr) == n);
    if (arret > 0 && arret <= n) {
        Releve arrete{texte.size(), 0, arret};
        exiger(lettrane_verifier(texte.data(), texte.size(), nullptr, recevoir, &arrete) == arret &&
               arrete.vus == arret);
    }
    // No option applies to a check yet: any is refused before a finding.
    const bool avecOption =
        options.drapeaux != 0 || options.devise != nullptr || options.separateurs != nullptr;
    Releve refuse{texte.size()};
    const int code = lettrane_verifier(texte.data(), texte.size(), &options, recevoir, &refuse);
    exiger(avecOption ? code == LETTRANE_ERREUR_OPTION && refuse.vus == 0 : code == n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Kind, two bytes of flags, currency, separators, buffer size; then the text.
    if (size < 6)
        return 0;
    // The kinds, one beyond them, and the check of a text.
    const auto sorte = static_cast<lettrane_sorte>(data[0] % (LETTRANE_FRACTION + 3));
    lettrane_options options = LETTRANE_OPTIONS_INIT;
    options.drapeaux =
        (static_cast<unsigned>(data[1]) | static_cast<unsigned>(data[2]) << 8) & ~LETTRANE_LATIN1;
    options.devise = kDevises[data[3] % std::size(kDevises)];
    // Two separators drawn from both sides of the rule, or none.
    constexpr char kSeparateurs[] = {',',    '.', ';', ' ', '-',  '\'', '_', '0',
                                     '\xA0', ':', '+', 'e', '\t', '/',  '$', '\xC3'};
    const char separateurs[] = {kSeparateurs[data[4] & 15], kSeparateurs[(data[4] >> 4) & 15],
                                '\0'};
    options.separateurs = data[4] == 0 ? nullptr : data[4] < 16 ? separateurs + 1 : separateurs;
    const std::size_t taille = data[5];
    const std::string texte(reinterpret_cast<const char*>(data + 6), size - 6);
    if (sorte == LETTRANE_FRACTION + 2) {
        verifierTexte(texte, options, static_cast<int>(taille));
        return 0;
    }

    std::vector<char> mots(taille);
    const int code = lettrane_ecrire(sorte, texte.c_str(), &options,
                                     taille == 0 ? nullptr : mots.data(), taille);
    exiger(code >= LETTRANE_ERREUR_FRACTION);
    if (options.separateurs != nullptr) {
        const std::string choisis = options.separateurs;
        const bool permis = std::all_of(choisis.begin(), choisis.end(), [](char c) {
            return c != '+' && c != '-' && std::ispunct(static_cast<unsigned char>(c)) != 0;
        });
        exiger(permis || code == LETTRANE_ERREUR_SEPARATEUR || code == LETTRANE_ERREUR_APPEL ||
               code == LETTRANE_ERREUR_OPTION || code == LETTRANE_ERREUR_DEVISE);
    }
    int suite = 0;
    const std::string utf8 = avecPlace(suite, sorte, texte.c_str(), options);
    exiger(suite == code);
    if (code < 0) {
        exiger(std::strlen(lettrane_message(code)) > 10);
        return 0;
    }
    if (static_cast<std::size_t>(code) < taille)
        exiger(std::string(mots.data()) == utf8);
    else if (taille > 0)
        exiger(mots[0] == '\0');
    exiger(utf8.size() == static_cast<std::size_t>(code));
    exiger(utf8Valide(utf8));

    int entoure = 0;
    exiger(avecPlace(entoure, sorte, (' ' + texte + ' ').c_str(), options) == utf8 &&
           entoure == code);

    lettrane_options iso = options;
    iso.drapeaux |= LETTRANE_LATIN1;
    int codeLatin1 = 0;
    exiger(avecPlace(codeLatin1, sorte, texte.c_str(), iso) == latin1(utf8));

    // A plain decimal text and its value are the same call, for the kinds
    // whose value is a number as its text reads: a rate's text is held to
    // 2^63 - 1, which its value is not.
    char* fin = nullptr;
    errno = 0;
    const long long valeur = std::strtoll(texte.c_str(), &fin, 10);
    const bool simple = texte.front() == '-' || (texte.front() >= '0' && texte.front() <= '9');
    const bool commeSonTexte = sorte == LETTRANE_NOMBRE || sorte == LETTRANE_ORDINAL ||
                               sorte == LETTRANE_DECIMAL || sorte == LETTRANE_ANNEE;
    if (simple && errno == 0 && fin != texte.c_str() && *fin == '\0' && commeSonTexte) {
        std::vector<char> parValeur(4096);
        const int n =
            lettrane_ecrire_valeur(sorte, valeur, &options, parValeur.data(), parValeur.size());
        exiger(n == code && utf8 == parValeur.data());
    }
    return 0;
}
