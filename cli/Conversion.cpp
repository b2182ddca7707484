/*
 * Converts one text by one of two routes, fixed at construction by the command line's options.
 * With lire_ set, the library's converter reads words and does the whole job from the UTF-8 text.
 * Otherwise the text passes through Windows-1252 conversion, cleaning and parsing before the
 * engine appends its words. Both routes report a refusal as a returned message. The working
 * buffers are members, so an object handles one text at a time.
 */
#include "Conversion.h"

#include "OutilsNombresEnLettres.h"
#include "Saisie.h"
#include "Windows1252.h"

#include <algorithm>

namespace {

// Bytes that are not UTF-8, or a character that Windows-1252 lacks.
constexpr const char* kIllisible = "contient un caract\xC3\xA8re que Lettrane ne sait pas lire";
constexpr const char* kEntierIncorrect = "n'est pas un nombre entier correct";
// A hexadecimal escape takes in every hexadecimal digit that follows it. Here the next letter is
// "t", which ends it; before a letter from a to f the literal would have to be split.
constexpr const char* kMontantIncorrect = "n'est pas une valeur mon\xC3\xA9taire correcte";
constexpr const char* kSansOrdinal = "n'a pas d'ordinal (1 ou plus)";

} // namespace

TConversion::TConversion(const TLigneCommande& ligneCommande)
    : mode_(ligneCommande.mode), lettres_(ligneCommande.lettres),
      orthographe_(ligneCommande.orthographe), ordinal_(ligneCommande.ordinal),
      lire_(ligneCommande.lire) {
    // The request is filled once and reused for each text; only the text itself changes between
    // calls.
    lecture_.kind = lettrane::Kind::Lecture;
    lecture_.corriger = ligneCommande.corriger;
    lecture_.orthographe = ligneCommande.orthographe;
}

// Null outside reading mode or when the reader holds no reading. The list belongs to the reader,
// so use it before converting the next text.
const std::vector<lettrane::Correction>* TConversion::corrections() const {
    const lettrane::Reading* lu = lecteur_.reading();
    return lire_ && lu != nullptr ? &lu->corrections : nullptr;
}

// The message returned is either a constant or the content of raison_, which the next failed
// reading overwrites; print or copy it before calling again.
const char* TConversion::convertir(std::string_view texte, std::string& sortie, bool ascii) {
    if (lire_) {
        const lettrane::Failure echec = lecteur_.append(lecture_, texte, sortie, ascii);
        if (echec == lettrane::Failure::None)
            return nullptr;
        // raison_ is assigned afresh, which drops the previous failure's text; the detail is added
        // only if the reader has one.
        raison_ = lettrane::failureReason(echec);
        // The word that stopped the reading, and where.
        if (const lettrane::ReadingError* refus = lecteur_.refusal())
            raison_ += " : " + windows1252::toUtf8(refus->what());
        return raison_.c_str();
    }
    // ASCII reads the same in both.
    const std::optional<std::string_view> windows1252 =
        ascii ? texte : windows1252::fromUtf8(texte, windows1252_);
    if (!windows1252)
        return kIllisible;
    const std::string_view propre = NettoyerSaisie(*windows1252, propre_);
    // A blank text is a success that appends nothing, not a malformed number.
    if (propre.empty())
        return nullptr;
    // Each parse finishes before the engine is called, so a value that doesn't parse leaves
    // `sortie` untouched.
    try {
        if (mode_ == ModeCli::Entier) {
            const int64_t valeur = LireEntier(propre);
            if (!ordinal_)
                AjouterNombreEnLettres(sortie, valeur, lettres_, orthographe_);
            else if (valeur >= 1)
                AjouterOrdinalEnLettres(sortie, valeur, lettres_, orthographe_);
            else
                return kSansOrdinal;
            return nullptr;
        }
        // Both separators are the decimal one, as the window's key filter makes them.
        montant_.assign(propre);
        // With one separator left, "1.5" and "1,5" reach LireMontant as the same text. The change
        // is made in a copy because the cleaned text is a read-only view.
        std::replace(montant_.begin(), montant_.end(), '.', ',');
        AjouterMontantEnLettres(sortie, LireMontant(montant_, ','),
                                mode_ == ModeCli::Euro ? MonnaieEuro : MonnaieFranc, lettres_,
                                orthographe_);
        return nullptr;
    } catch (const EErreurSaisie&) {
        // Only input errors become messages; any other exception goes on to the caller.
        return mode_ == ModeCli::Entier ? kEntierIncorrect : kMontantIncorrect;
    }
}
