#include "ConversionFailure.h"

#include "Conversion.h"
#include "Saisie.h"

namespace lettrane {

const char* failureMessage(Failure failure, Kind kind) {
    switch (failure) {
    case Failure::None:
        return "";
    case Failure::Unreadable:
        switch (kind) {
        case Kind::WholeNumber:
            return MessageEntierIncorrect;
        case Kind::Decimal:
            return MessageDecimalIncorrect;
        case Kind::Lecture:
            return failureMessage(Failure::NotWords, kind);
        case Kind::Amount:
            break;
        }
        return MessageMonetaireIncorrect;
    case Failure::NotAWholeNumber:
        return MessageEntierIncorrect;
    case Failure::NotAnAmount:
        return MessageMonetaireIncorrect;
    case Failure::NotADecimal:
        return MessageDecimalIncorrect;
    case Failure::NoOrdinal:
        return "Seuls les nombres entiers de 1 ou plus ont un ordinal...";
    case Failure::TooLong:
        return kind == Kind::Decimal
                   ? "Ce texte d\xE9passe les 39 caract\xE8res que la saisie accepte..."
                   : "Ce texte d\xE9passe les 19 caract\xE8res que la saisie accepte...";
    case Failure::NotWords:
        return "Ce texte n'est pas un nombre \xE9"
               "crit en lettres...";
    case Failure::BelowSubunit:
        return "Ce montant a des chiffres sous la plus petite unit\xE9 de sa devise, "
               "qui ne s'\xE9"
               "crivent pas...";
    }
    return "";
}

const char* failureReason(Failure failure) {
    switch (failure) {
    case Failure::None:
        return "";
    case Failure::Unreadable:
        return "contient un caract\xC3\xA8re que Lettrane ne sait pas lire";
    case Failure::NotAWholeNumber:
        return "n'est pas un nombre entier correct";
    case Failure::NotAnAmount:
        return "n'est pas une valeur mon\xC3\xA9taire correcte";
    case Failure::NotADecimal:
        return "n'est pas un nombre d\xC3\xA9\x63imal correct";
    case Failure::NoOrdinal:
        return "n'a pas d'ordinal (1 ou plus)";
    case Failure::TooLong:
        return "d\xC3\xA9passe la longueur d'un nombre";
    case Failure::NotWords:
        return "n'est pas un nombre en lettres";
    case Failure::BelowSubunit:
        return "a des chiffres sous la plus petite unit\xC3\xA9 de sa devise";
    }
    return "";
}

} // namespace lettrane
