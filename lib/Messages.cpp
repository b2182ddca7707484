/*
 * Turns an error code of the C API into its French sentence. makeMessages fills a table where the
 * message of code -n sits at index n, taking sentences from the conversion layer where it has them
 * and spelling out the rest here. messageOfCode builds that table on its first call and hands out
 * pointers into it, so callers neither free nor copy them.
 */
#include "Messages.h"

#include "Conversion.h"
#include "Windows1252.h"
#include "lettrane.h"

#include <array>
#include <string>

namespace lettrane::detail {

namespace {

// One message a code down to the last, indexed by the code's opposite.
using Messages = std::array<std::string, 1 - LETTRANE_ERREUR_FRACTION>;

// The conversion's failures say what every front-end says.
Messages makeMessages() {
    using windows1252::toUtf8;
    // Index 0 stays empty, as would a code left without a line below. A code past
    // LETTRANE_ERREUR_FRACTION needs the array's bound moved first, since operator[] does not
    // check it.
    Messages messages;
    messages[-LETTRANE_ERREUR_ENTIER] =
        toUtf8(failureMessage(Failure::NotAWholeNumber, Kind::WholeNumber));
    messages[-LETTRANE_ERREUR_MONTANT] = toUtf8(failureMessage(Failure::NotAnAmount, Kind::Amount));
    messages[-LETTRANE_ERREUR_ORDINAL] =
        toUtf8(failureMessage(Failure::NoOrdinal, Kind::WholeNumber));
    messages[-LETTRANE_ERREUR_ILLISIBLE] =
        std::string("Ce texte ") + failureReason(Failure::Unreadable) + "...";
    messages[-LETTRANE_ERREUR_DEVISE] =
        "Lettrane ne conna\xC3\xAEt pas cette devise (" + currencyCodes() + ")...";
    messages[-LETTRANE_ERREUR_APPEL] =
        "Cet appel de Lettrane a un texte manquant, une sorte ou une option inconnue...";
    messages[-LETTRANE_ERREUR_DECIMAL] =
        toUtf8(failureMessage(Failure::NotADecimal, Kind::Decimal));
    messages[-LETTRANE_ERREUR_MOTS] = toUtf8(failureMessage(Failure::NotWords, Kind::Lecture));
    // The literal is cut after \xA9 because a hex escape takes in every hex digit that follows,
    // and the c of "crire" is one; the cuts before "cimaux" and "es" are there for the same
    // reason.
    messages[-LETTRANE_ERREUR_MEMOIRE] = "La m\xC3\xA9moire manque pour \xC3\xA9"
                                         "crire ces mots...";
    messages[-LETTRANE_ERREUR_SEPARATEUR] = "Les s\xC3\xA9parateurs d\xC3\xA9"
                                            "cimaux se choisissent dans la ponctuation ASCII, "
                                            "hors + et -...";
    messages[-LETTRANE_ERREUR_SOUS_UNITE] =
        toUtf8(failureMessage(Failure::BelowSubunit, Kind::Amount));
    messages[-LETTRANE_ERREUR_OPTION] =
        "Une option ne vaut pas pour cette sorte, ou deux options s'excluent...";
    messages[-LETTRANE_ERREUR_ANNEE] =
        std::string("Ceci ") + failureReason(Failure::YearOutOfRange) + "...";
    messages[-LETTRANE_ERREUR_DATE] = toUtf8(failureMessage(Failure::NotADate, Kind::Date));
    messages[-LETTRANE_ERREUR_DATE_INEXISTANTE] =
        "Cette date n'existe pas : les mois vont de 1 \xC3\xA0 12, les jours jusqu'au dernier "
        "du mois (le 29 f\xC3\xA9vrier n'existe que les ann\xC3\xA9"
        "es bissextiles), les heures de 0:00 \xC3\xA0 23:59 et les ann\xC3\xA9"
        "es de 1 \xC3\xA0 9999...";
    messages[-LETTRANE_ERREUR_POURCENTAGE] =
        toUtf8(failureMessage(Failure::NotAPercentage, Kind::Percentage));
    messages[-LETTRANE_ERREUR_FRACTION] =
        "Ceci n'est pas une fraction correcte (3/4 ou 2 1/2, d'un d\xC3\xA9nominateur de 2 "
        "ou plus)...";
    return messages;
}

} // namespace

const char* messageOfCode(int code) {
    if (code >= 0)
        return "";
    // Built once, then only read: safe from any thread.
    static const Messages messages = makeMessages();
    // With 18 entries the lowest known code is -17, so -18 gets the fallback. Testing this before
    // the negation below also keeps INT_MIN, whose negation overflows, away from it.
    if (code < -static_cast<int>(messages.size() - 1))
        return "Ce code d'erreur n'est pas un code de Lettrane...";
    return messages[static_cast<std::size_t>(-code)].c_str();
}

} // namespace lettrane::detail
