// The input box's readers on any bytes. The input splits at its first two
// newlines into two texts and a suffix. Properties beyond "no crash":
// - cleaning leaves no low byte at either end and no space inside, and a
//   second cleaning changes nothing;
// - an accepted whole number prints back in decimal and reads to itself;
// - an accepted amount prints back with four decimals and reads to itself,
//   so it lies in the signed 64-bit range;
// - an accepted decimal number prints back with its sign and every digit
//   after the separator, and reads to itself; its integer part is in range;
// - a failing text that no continuation could make valid by the grammar
//   still fails with the suffix appended.
#include "Saisie.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace lettrane;

namespace {

void exiger(bool condition) {
    if (!condition)
        std::abort();
}

bool chiffre(char c) {
    return c >= '0' && c <= '9';
}
bool chiffreHexa(char c) {
    return chiffre(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The digits after leading zeros.
std::string_view significatifs(std::string_view chiffres) {
    const auto premier = chiffres.find_first_not_of('0');
    return premier == std::string_view::npos ? std::string_view{} : chiffres.substr(premier);
}

bool auDela(std::string_view nombre, std::string_view limite) {
    return nombre.size() > limite.size() || (nombre.size() == limite.size() && nombre > limite);
}

// True when some continuation of `t` is a whole number: a sign, then a
// prefix of decimal digits within range, or a hexadecimal prefix and at most
// 16 significant digits.
bool entierPossible(std::string_view t) {
    const bool negatif = t.starts_with('-');
    if (t.starts_with('+') || negatif)
        t.remove_prefix(1);
    if (t.starts_with('$') || t.starts_with('x') || t.starts_with('X') || t.starts_with("0x") ||
        t.starts_with("0X")) {
        t.remove_prefix(t.starts_with('0') ? 2 : 1);
        for (const char c : t)
            if (!chiffreHexa(c))
                return false;
        return significatifs(t).size() <= 16;
    }
    for (const char c : t)
        if (!chiffre(c))
            return false;
    return !auDela(significatifs(t), negatif ? "9223372036854775808" : "9223372036854775807");
}

// True when some continuation of `t` is an amount: sign, digits, one
// separator, digits, then an exponent after at least a digit or the
// separator; the digits below 2^64; the exponent not yet past its 500 stop.
bool montantPossible(std::string_view t, char separateur) {
    if (t.starts_with('+') || t.starts_with('-'))
        t.remove_prefix(1);
    std::string chiffres;
    bool separateurVu = false;
    std::size_t i = 0;
    for (; i < t.size(); ++i) {
        if (chiffre(t[i]))
            chiffres += t[i];
        else if (t[i] == separateur && !separateurVu)
            separateurVu = true;
        else
            break;
    }
    if (auDela(significatifs(chiffres), "18446744073709551615"))
        return false;
    if (i == t.size())
        return true;
    if ((t[i] != 'e' && t[i] != 'E') || (chiffres.empty() && !separateurVu))
        return false;
    std::string_view exposant = t.substr(i + 1);
    if (exposant.starts_with('+') || exposant.starts_with('-'))
        exposant.remove_prefix(1);
    int valeur = 0;
    for (std::size_t k = 0; k < exposant.size(); ++k) {
        if (!chiffre(exposant[k]) || valeur >= 500)
            return false;
        valeur = valeur * 10 + (exposant[k] - '0');
    }
    return true;
}

// True when some continuation of `t` is a decimal number: a sign, digits
// within the signed 64-bit range, one separator and at most 18 digits.
bool decimalPossible(std::string_view t, char separateur) {
    const bool negatif = t.starts_with('-');
    if (t.starts_with('+') || negatif)
        t.remove_prefix(1);
    const std::string_view entier = t.substr(0, t.find(separateur));
    for (const char c : entier)
        if (!chiffre(c))
            return false;
    if (auDela(significatifs(entier), negatif ? "9223372036854775808" : "9223372036854775807"))
        return false;
    if (entier.size() == t.size())
        return true;
    const std::string_view decimales = t.substr(entier.size() + 1);
    for (const char c : decimales)
        if (!chiffre(c))
            return false;
    return static_cast<int>(decimales.size()) <= kMaxChiffresDecimaux;
}

// The text of a decimal number, digits as they were read.
std::string decimalEnTexte(const TDecimal& d, char separateur) {
    std::string texte = (d.negatif ? "-" : "") + std::to_string(d.entier);
    if (d.chiffresDecimaux > 0) {
        std::string decimales = d.decimales == 0 ? "" : std::to_string(d.decimales);
        decimales.insert(0, static_cast<std::size_t>(d.chiffresDecimaux) - decimales.size(), '0');
        texte += separateur + decimales;
    }
    return texte;
}

std::string montantEnDecimal(int64_t montant) {
    const bool negatif = montant < 0;
    const uint64_t magnitude =
        negatif ? uint64_t{0} - static_cast<uint64_t>(montant) : static_cast<uint64_t>(montant);
    std::string decimales = std::to_string(magnitude % 10000);
    decimales.insert(0, 4 - decimales.size(), '0');
    return (negatif ? "-" : "") + std::to_string(magnitude / 10000) + ',' + decimales;
}

void verifierTexte(std::string_view texte) {
    const std::string propre = NettoyerSaisie(texte);
    exiger(propre.find_first_of(" \xA0") == std::string::npos);
    exiger(propre.empty() || (static_cast<unsigned char>(propre.front()) > 0x20 &&
                              static_cast<unsigned char>(propre.back()) > 0x20));
    exiger(NettoyerSaisie(propre) == propre);
    std::string tampon = "reste";
    exiger(NettoyerSaisie(texte, tampon) == propre);

    if (const std::optional<int64_t> valeur = LireEntier(texte)) {
        exiger(entierPossible(texte));
        exiger(LireEntier(std::to_string(*valeur)) == valeur);
    }
    for (const char separateur : {',', '.'}) {
        if (const std::optional<int64_t> montant = LireMontant(texte, separateur)) {
            exiger(montantPossible(texte, separateur));
            exiger(LireMontant(montantEnDecimal(*montant), ',') == montant);
        }
        if (const std::optional<TDecimal> lu = LireDecimal(texte, separateur)) {
            const TDecimal& d = *lu;
            exiger(decimalPossible(texte, separateur));
            exiger(d.entier <= (d.negatif ? 1ull << 63 : (1ull << 63) - 1));
            exiger(d.chiffresDecimaux >= 0 && d.chiffresDecimaux <= kMaxChiffresDecimaux);
            const std::optional<TDecimal> relu =
                LireDecimal(decimalEnTexte(d, separateur), separateur);
            exiger(relu && relu->negatif == d.negatif && relu->entier == d.entier &&
                   relu->decimales == d.decimales && relu->chiffresDecimaux == d.chiffresDecimaux);
        }
    }
}

void verifierSuite(std::string_view texte, std::string_view suite) {
    const std::string ensemble = std::string(texte) + std::string(suite);
    if (!entierPossible(texte))
        exiger(!LireEntier(ensemble));
    for (const char separateur : {',', '.'}) {
        if (!montantPossible(texte, separateur))
            exiger(!LireMontant(ensemble, separateur));
        if (!decimalPossible(texte, separateur))
            exiger(!LireDecimal(ensemble, separateur));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view reste(reinterpret_cast<const char*>(data), size);
    const auto couper = [&reste] {
        const auto saut = reste.find('\n');
        const std::string_view morceau = reste.substr(0, saut);
        reste = saut == std::string_view::npos ? std::string_view{} : reste.substr(saut + 1);
        return morceau;
    };
    const std::string_view premier = couper();
    const std::string_view second = couper();
    const std::string_view suite = reste;

    verifierTexte(premier);
    verifierTexte(second);
    verifierTexte(suite);
    verifierSuite(premier, suite);
    verifierSuite(second, suite);
    return 0;
}
