/*
 * Works on the typed text in Windows-1252 and goes back to UTF-8 only for the result.
 * ConvertirSaisie cleans the text, then words() reads the number and spells it for the mode. An
 * exception thrown on the way becomes the mode's message.
 */
#include "Conversion.h"

#include "Saisie.h"
#include "Utf8.h"

#include <exception>

const char* const MessageSansOrdinal = "Seuls les nombres entiers de 1 ou plus ont un ordinal...";

namespace {

// An empty result, several bytes or a '?' all give '.', while "," is kept as it is.
char separatorByte(std::string_view separateurLocale) {
    const std::string octets = utf8ToWindows1252(separateurLocale);
    return octets.size() == 1 && octets[0] != '?' ? octets[0] : '.';
}

// The words in UTF-8.
std::string words(TModeSaisie mode, std::string_view saisie, const TOptionsLettres& options,
                  char separateur, TOrthographe orthographe, bool ordinal) {
    std::string mots;
    switch (mode) {
    case TModeSaisie::Entier: {
        const int64_t valeur = LireEntier(saisie);
        // Values below 1 matter only when the ordinal is asked for. Their message is already
        // UTF-8, so it is returned at once and skips the conversion at the end.
        if (!ordinal)
            AjouterNombreEnLettres(mots, valeur, options, orthographe);
        else if (valeur >= 1)
            AjouterOrdinalEnLettres(mots, valeur, options, orthographe);
        else
            return MessageSansOrdinal;
        break;
    }
    case TModeSaisie::Euros:
        AjouterMontantEnLettres(mots, LireMontant(saisie, separateur), MonnaieEuro, options,
                                orthographe);
        break;
    case TModeSaisie::Francs:
        AjouterMontantEnLettres(mots, LireMontant(saisie, separateur), MonnaieFranc, options,
                                orthographe);
        break;
    }
    return windows1252ToUtf8(mots);
}

} // namespace

std::string ConvertirSaisie(TModeSaisie mode, std::string_view saisie,
                            const TOptionsLettres& options, std::string_view separateurDecimal,
                            TOrthographe orthographe, bool ordinal) {
    const std::string propre = NettoyerSaisie(utf8ToWindows1252(saisie));
    if (propre.empty())
        return {};
    try {
        return words(mode, propre, options, separatorByte(separateurDecimal), orthographe, ordinal);
    } catch (const std::exception&) {
        // Words already written are lost with the local string in words(), so the message is never
        // mixed with part of a number.
        return windows1252ToUtf8(mode == TModeSaisie::Entier ? MessageEntierIncorrect
                                                             : MessageMonetaireIncorrect);
    }
}

std::string SeparateurDecimal(std::string_view separateurLocale) {
    // Going through the same byte as ConvertirSaisie keeps both on one separator for a given
    // locale text.
    return windows1252ToUtf8(std::string(1, separatorByte(separateurLocale)));
}
