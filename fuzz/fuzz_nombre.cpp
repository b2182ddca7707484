// Any 64-bit value under any flags: the words are cleanly spaced and made of
// the expected bytes, an amount always has both of its halves, the 1990
// spelling only turns spaces between numeral words into hyphens, and an
// ordinal is «premier» or ends in "ième".
#include "OutilsNombresEnLettres.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using namespace lettrane;

namespace {

using namespace std::string_view_literals;

void verifier(bool condition) {
    if (!condition)
        std::abort();
}

void verifierEspaces(const std::string& texte) {
    verifier(!texte.empty());
    verifier(texte.front() != ' ' && texte.back() != ' ');
    verifier(texte.find("  ") == std::string::npos);
}

// The 1990 text is the traditional one where some spaces became hyphens,
// never the spaces around a noun, "de" or "moins".
void verifier1990(const std::string& traditionnel, const std::string& rectifie) {
    verifier(traditionnel.size() == rectifie.size());
    for (std::size_t i = 0; i < rectifie.size(); ++i)
        verifier(traditionnel[i] == rectifie[i] || (traditionnel[i] == ' ' && rectifie[i] == '-'));
    for (std::string_view interdit : {"-million"sv, "-milliard"sv, "-trillion"sv, "-de-"sv,
                                      "moins-"sv, "ions-"sv, "ion-"sv, "ards-"sv, "ard-"sv})
        verifier(rectifie.find(interdit) == std::string::npos);
}

// The appending form keeps what the buffer held.
std::string apresPrefixe(const std::string& texte, std::size_t capacite) {
    std::string tampon = "> ";
    tampon.reserve(capacite);
    tampon += texte;
    return tampon;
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
    // Small and large spare room, so that both ways of appending are taken.
    const std::size_t capacite = (drapeaux & 64) != 0 ? 4096 : 0;
    constexpr auto k1990 = TOrthographe::Rectifiee1990;

    const std::string mots = NombreEnLettres(valeur, options);
    verifierEspaces(mots);
    for (unsigned char c : mots)
        verifier((c >= 'a' && c <= 'z') || c == ' ' || c == '-' || c == 0xE9);
    std::string rectifie = apresPrefixe({}, capacite);
    AjouterNombreEnLettres(rectifie, valeur, options, k1990);
    verifier1990("> " + mots, rectifie);

    std::string ordinal = apresPrefixe({}, capacite);
    AjouterOrdinalEnLettres(ordinal, valeur, options);
    if (valeur < 1) {
        verifier(ordinal == "> ");
    } else if (valeur == 1) {
        verifier(ordinal == (options.Feminin ? "> premi\xE8re" : "> premier"));
    } else {
        verifierEspaces(ordinal);
        verifier(ordinal.ends_with("i\xE8me"));
        verifier(ordinal.find('\xE8') == ordinal.size() - 3); // one "ième", at the end
        verifier(ordinal.find("premi") == std::string::npos);
        verifier(ordinal.find("si\xE8me") == std::string::npos ||
                 ordinal.ends_with("troisi\xE8me"));
        verifier1990(ordinal, "> " + OrdinalEnLettres(valeur, options, k1990));
    }

    const bool femininCentimes = (drapeaux & 32) != 0;
    const std::string montant =
        MontantEnLettres(valeur, options.Feminin, femininCentimes, options.V70, options.V80,
                         options.V80S, options.V90, "euro", "euros", "centime", "centimes");
    verifierEspaces(montant);
    verifier(montant.find(" et ") != std::string::npos);
    verifier(montant.ends_with(" centime") || montant.ends_with(" centimes"));
    const TMonnaie monnaie{"euro",     "euros",         "centime",
                           "centimes", options.Feminin, femininCentimes};
    std::string ajoute = apresPrefixe({}, capacite);
    AjouterMontantEnLettres(ajoute, valeur, monnaie, options);
    verifier(ajoute == "> " + montant);
    std::string montant1990 = apresPrefixe({}, capacite);
    AjouterMontantEnLettres(montant1990, valeur, monnaie, options, k1990);
    verifier1990(ajoute, montant1990);
    return 0;
}
