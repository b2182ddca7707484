// Any 64-bit value under any flags: the words are cleanly spaced and made of
// the expected bytes, an amount always has both of its halves, the 1990
// spelling only turns spaces between numeral words into hyphens, and an
// ordinal is «premier» or ends in "ième". Optional bytes after the first
// nine choose a currency of the table, the amount without its zero part,
// the digits after a decimal separator and the ordinal's plural.
#include "Devises.h"
#include "OutilsNombresEnLettres.h"
#include "Windows1252Bytes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using namespace lettrane;

namespace {

using namespace std::string_view_literals;
using namespace lettrane::windows1252::literals;

constexpr auto k1990 = TOrthographe::Rectifiee1990;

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

// Whether the text ends with one of the names, after a space or "d'".
bool finitPar(const std::string& texte, std::string_view a, std::string_view b) {
    for (const std::string_view nom : {a, b})
        if (!nom.empty() && texte.size() > nom.size() && texte.ends_with(nom) &&
            (texte[texte.size() - nom.size() - 1] == ' ' ||
             texte[texte.size() - nom.size() - 1] == '\''))
            return true;
    return false;
}

// An amount in a currency of the table: its parts, its names at the end,
// and the 1990 spelling that leaves the names alone.
void verifierDevise(int64_t valeur, const TDevise& devise, TOptionsLettres options, bool sansZero,
                    std::size_t capacite) {
    const TMonnaie& m = devise.monnaie;
    std::string texte = apresPrefixe({}, capacite);
    AjouterMontantEnLettres(texte, valeur, m, options, TOrthographe::Traditionnelle, sansZero);
    verifierEspaces(texte);
    verifier(texte.starts_with("> "));
    const bool uniteSeule = finitPar(texte, m.uniteSingulier, m.unitePluriel);
    const bool avecSousUnite =
        m.chiffres != 0 && finitPar(texte, m.centimeSingulier, m.centimePluriel);
    verifier(uniteSeule != avecSousUnite);
    if (m.chiffres == 0 || !sansZero)
        verifier(uniteSeule == (m.chiffres == 0));
    std::string rectifie = apresPrefixe({}, capacite);
    AjouterMontantEnLettres(rectifie, valeur, m, options, k1990, sansZero);
    verifier1990(texte, rectifie);
    if (!sansZero && m.chiffres == 2)
        verifier(texte == "> " + MontantEnLettres(valeur, m.femininUnites, m.femininCentimes,
                                                  options.V70, options.V80, options.V80S,
                                                  options.V90, m.uniteSingulier, m.unitePluriel,
                                                  m.centimeSingulier, m.centimePluriel));
}

int nombreDeChiffres(uint64_t valeur) {
    int n = 0;
    for (; valeur != 0; valeur /= 10)
        ++n;
    return n;
}

// A decimal number: « virgule » exactly when digits follow the separator,
// "moins" exactly for a negative value, the 1990 spelling on each number.
void verifierDecimal(int64_t valeur, uint64_t decimales, int chiffres, TOptionsLettres options,
                     std::size_t capacite) {
    const uint64_t entier =
        valeur < 0 ? uint64_t{0} - static_cast<uint64_t>(valeur) : static_cast<uint64_t>(valeur);
    const bool negatif = valeur < 0 || (valeur == 0 && decimales % 2 == 1);
    for (const int n : {0, chiffres}) {
        const TDecimal nombre{negatif, entier, n == 0 ? 0 : decimales, n};
        std::string texte = apresPrefixe({}, capacite);
        AjouterDecimalEnLettres(texte, nombre, options);
        verifierEspaces(texte);
        for (unsigned char c : texte)
            verifier((c >= 'a' && c <= 'z') || c == ' ' || c == '-' || c == 0xE9 || c == '>');
        verifier((texte.find(" virgule ") != std::string::npos) == (n != 0));
        verifier(texte.starts_with("> moins ") ==
                 (negatif && (entier != 0 || nombre.decimales != 0)));
        verifier(texte.find("une") == std::string::npos);
        std::string rectifie = apresPrefixe({}, capacite);
        AjouterDecimalEnLettres(rectifie, nombre, options, k1990);
        verifier1990(texte, rectifie);
        verifier(rectifie.find("-virgule") == std::string::npos &&
                 rectifie.find("virgule-") == std::string::npos);
    }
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
        verifier(ordinal == (options.Feminin ? "> première"_w1252 : "> premier"));
    } else {
        verifierEspaces(ordinal);
        verifier(ordinal.ends_with("ième"_w1252));
        verifier(ordinal.find('\xE8') == ordinal.size() - 3); // one "ième", at the end
        verifier(ordinal.find("premi") == std::string::npos);
        verifier(ordinal.find("sième"_w1252) == std::string::npos ||
                 ordinal.ends_with("troisième"_w1252));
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

    // Byte 9: the currency (low four bits), the amount without its zero part
    // and the ordinal's plural; bytes 10 to 18: the digits after a decimal
    // separator and how many there are.
    const uint8_t choix = size > 9 ? data[9] : 0;
    const TDevise& devise = kDevises[(choix & 15u) % kDevises.size()];
    const bool sansZero = (choix & 16) != 0;
    const bool pluriel = (choix & 32) != 0;
    verifierDevise(valeur, devise, options, sansZero, capacite);

    uint64_t decimales = 0;
    if (size >= 18)
        std::memcpy(&decimales, data + 10, sizeof decimales);
    decimales %= 1'000'000'000'000'000'000u;
    const int chiffres = std::max(nombreDeChiffres(decimales), size >= 19 ? data[18] % 19 : 1);
    verifierDecimal(valeur, decimales, chiffres, options, capacite);

    if (valeur >= 1) {
        std::string ordinaux = apresPrefixe({}, capacite);
        AjouterOrdinalEnLettres(ordinaux, valeur, options, TOrthographe::Traditionnelle, pluriel);
        verifier(ordinaux == "> " + OrdinalEnLettres(valeur, options) + (pluriel ? "s" : ""));
        std::string abrege;
        AjouterOrdinalAbrege(abrege, valeur, options.Feminin, pluriel);
        const std::string fin = valeur != 1 ? "e" : options.Feminin ? "re" : "er";
        verifier(abrege == std::to_string(valeur) + fin + (pluriel ? "s" : ""));
    }
    return 0;
}
