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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Kind, two bytes of flags, currency, separators, buffer size; then the text.
    if (size < 6)
        return 0;
    // The kinds, and one beyond them.
    const auto sorte = static_cast<lettrane_sorte>(data[0] % (LETTRANE_FRACTION + 2));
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
