#include "Conversion.h"

#include "OutilsNombresEnLettres.h"
#include "Saisie.h"

#include <algorithm>

namespace {

// The currencies' names, as the window writes them.
struct NomsMonnaie {
    const char* uniteSingulier;
    const char* unitePluriel;
    const char* centimeSingulier;
    const char* centimePluriel;
};
constexpr NomsMonnaie kEuro{"euro", "euros", "centime", "centimes"};
constexpr NomsMonnaie kFranc{"franc", "francs", "centime", "centimes"};

// Bytes that are not UTF-8, or a character that Windows-1252 lacks.
constexpr const char* kIllisible = "contient un caract\xC3\xA8re que Lettrane ne sait pas lire";
constexpr const char* kEntierIncorrect = "n'est pas un nombre entier correct";
constexpr const char* kMontantIncorrect = "n'est pas une valeur mon\xC3\xA9taire correcte";

} // namespace

TConversion::TConversion(const TLigneCommande& ligneCommande)
    : mode_(ligneCommande.mode), lettres_(ligneCommande.lettres) {}

const char* TConversion::convertir(std::string_view texte, std::string& sortie, bool ascii) {
    // ASCII reads the same in both.
    const std::optional<std::string_view> windows1252 =
        ascii ? texte : depuisUtf8_.convertir(texte, windows1252_);
    if (!windows1252)
        return kIllisible;
    const std::string_view propre = NettoyerSaisie(*windows1252, propre_);
    if (propre.empty())
        return nullptr;
    try {
        if (mode_ == ModeCli::Entier) {
            sortie += NombreEnLettres(LireEntier(propre), lettres_);
            return nullptr;
        }
        // Both separators are the decimal one, as the window's key filter makes them.
        montant_.assign(propre);
        std::replace(montant_.begin(), montant_.end(), '.', ',');
        const int64_t montant = LireMontant(montant_, ',');
        const NomsMonnaie& noms = mode_ == ModeCli::Euro ? kEuro : kFranc;
        sortie += MontantEnLettres(montant, false, false, lettres_.V70, lettres_.V80, lettres_.V80S,
                                   lettres_.V90, noms.uniteSingulier, noms.unitePluriel,
                                   noms.centimeSingulier, noms.centimePluriel);
        return nullptr;
    } catch (const EErreurSaisie&) {
        return mode_ == ModeCli::Entier ? kEntierIncorrect : kMontantIncorrect;
    }
}
