#include "Conversion.h"

#include "Saisie.h"
#include "Utf8.h"

#include <exception>

namespace {

struct NomsMonnaie {
    std::string_view uniteSingulier, unitePluriel;
};
constexpr NomsMonnaie kEuro{"euro", "euros"};
constexpr NomsMonnaie kFranc{"franc", "francs"};

char separatorByte(std::string_view separateurLocale) {
    const std::string octets = utf8ToWindows1252(separateurLocale);
    return octets.size() == 1 && octets[0] != '?' ? octets[0] : '.';
}

std::string wordAmount(std::string_view saisie, const TOptionsLettres& options, char separateur,
                       const NomsMonnaie& monnaie) {
    const int64_t montant = LireMontant(saisie, separateur);
    return MontantEnLettres(montant, false, false, options.V70, options.V80, options.V80S,
                            options.V90, monnaie.uniteSingulier, monnaie.unitePluriel, "centime",
                            "centimes");
}

std::string words(TModeSaisie mode, std::string_view saisie, const TOptionsLettres& options,
                  char separateur) {
    switch (mode) {
    case TModeSaisie::Entier:
        return NombreEnLettres(LireEntier(saisie), options);
    case TModeSaisie::Euros:
        return wordAmount(saisie, options, separateur, kEuro);
    case TModeSaisie::Francs:
        return wordAmount(saisie, options, separateur, kFranc);
    }
    return {};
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
