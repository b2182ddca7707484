// Any 64-bit value under any flags: the words are cleanly spaced and made of
// the expected bytes, and an amount always has both of its halves.
#include "OutilsNombresEnLettres.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void verifier(bool condition) {
    if (!condition)
        std::abort();
}

void verifierEspaces(const std::string& texte) {
    verifier(!texte.empty());
    verifier(texte.front() != ' ' && texte.back() != ' ');
    verifier(texte.find("  ") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 9)
        return 0;
    int64_t valeur;
    std::memcpy(&valeur, data, sizeof valeur);
    const uint8_t drapeaux = data[8];
    const TOptionsLettres options{(drapeaux & 1) != 0, (drapeaux & 2) != 0, (drapeaux & 4) != 0,
                                  (drapeaux & 8) != 0, (drapeaux & 16) != 0};

    const std::string mots = NombreEnLettres(valeur, options);
    verifierEspaces(mots);
    for (unsigned char c : mots)
        verifier((c >= 'a' && c <= 'z') || c == ' ' || c == '-' || c == 0xE9);

    const std::string montant =
        MontantEnLettres(valeur, options.Feminin, (drapeaux & 32) != 0, options.V70, options.V80,
                         options.V80S, options.V90, "euro", "euros", "centime", "centimes");
    verifierEspaces(montant);
    verifier(montant.find(" et ") != std::string::npos);
    verifier(montant.ends_with(" centime") || montant.ends_with(" centimes"));
    return 0;
}
