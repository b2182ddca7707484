#include "Conversion.h"

#include "Saisie.h"
#include "Utf8.h"

#include <exception>

namespace {

char separatorByte(std::string_view separateurLocale) {
    const std::string octets = utf8ToWindows1252(separateurLocale);
    return octets.size() == 1 && octets[0] != '?' ? octets[0] : '.';
}

std::string words(TModeSaisie mode, std::string_view saisie, const TOptionsLettres& options,
                  char separateur) {
    std::string mots;
    switch (mode) {
    case TModeSaisie::Entier:
        AjouterNombreEnLettres(mots, LireEntier(saisie), options);
        break;
    case TModeSaisie::Euros:
        AjouterMontantEnLettres(mots, LireMontant(saisie, separateur), MonnaieEuro, options);
        break;
    case TModeSaisie::Francs:
        AjouterMontantEnLettres(mots, LireMontant(saisie, separateur), MonnaieFranc, options);
        break;
    }
    return mots;
}

} // namespace

std::string ConvertirSaisie(TModeSaisie mode, std::string_view saisie,
                            const TOptionsLettres& options, std::string_view separateurDecimal) {
    const std::string propre = NettoyerSaisie(utf8ToWindows1252(saisie));
    if (propre.empty())
        return {};
    try {
        return windows1252ToUtf8(words(mode, propre, options, separatorByte(separateurDecimal)));
    } catch (const std::exception&) {
        return windows1252ToUtf8(mode == TModeSaisie::Entier ? MessageEntierIncorrect
                                                             : MessageMonetaireIncorrect);
    }
}

std::string SeparateurDecimal(std::string_view separateurLocale) {
    return windows1252ToUtf8(std::string(1, separatorByte(separateurLocale)));
}
