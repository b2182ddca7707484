/*
 * Turns a Failure into French text in two ways. failureMessage gives a whole sentence and takes
 * the kind too, because unreadable and overlong texts are worded by kind; failureReason gives a
 * clause from the failure alone. The first returns Windows-1252 and the second UTF-8, so their
 * strings cannot be swapped. The messages that state a length limit are built at compile time by
 * tooLongMessage from the same constants that set the limits.
 */
#include "ConversionFailure.h"

#include "Conversion.h"
#include "Saisie.h"
#include "Windows1252Bytes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace lettrane {

namespace {

using namespace windows1252::literals;

// Counts decimal digits by dividing by ten: 120 goes to 12, then to 1, and gives 3. Zero gives 1.
// It is constexpr because its result sizes an array.
constexpr std::size_t digitCount(int value) {
    std::size_t count = 1;
    for (; value >= 10; value /= 10)
        ++count;
    return count;
}

// The message of a text longer than `limit` characters, with the limit
// written from the constant that the input box applies.
template <int limit> constexpr auto tooLongMessage() {
    constexpr std::string_view before = "Ce texte dépasse les "_w1252;
    constexpr std::string_view after = " caractères que la saisie accepte..."_w1252;
    // One char more than the text needs. The braces fill the array with zeros and nothing below
    // writes the last one, so the message ends in a NUL and can be handed out as a C string.
    std::array<char, before.size() + digitCount(limit) + after.size() + 1> message{};
    auto out = std::copy(before.begin(), before.end(), message.begin());
    // Digits come out last first, so out jumps past their place and the loop walks back. A limit
    // of 120 writes 0, 2, then 1, and leaves out on the 1. The limit must be above zero, or no
    // digit is written.
    out += digitCount(limit);
    for (int rest = limit; rest > 0; rest /= 10)
        *--out = static_cast<char>('0' + rest % 10);
    std::copy(after.begin(), after.end(), out + digitCount(limit));
    return message;
}

// Constants at namespace scope, since failureMessage returns pointers into them; a local array
// would be gone once the function returned.
constexpr auto kTooLong = tooLongMessage<kMaxInputLength>();
constexpr auto kDecimalTooLong = tooLongMessage<kMaxDecimalInputLength>();

} // namespace

// The kind matters only for Unreadable and TooLong. With no default label, a compiler that checks
// switches over enums can report a new Failure left without a message.
const char* failureMessage(Failure failure, Kind kind) {
    switch (failure) {
    case Failure::None:
        return "";
    case Failure::Unreadable:
        // An unreadable text borrows the message of its kind's own failure. The calls below pass a
        // failure other than Unreadable, so the recursion stops after one level.
        switch (kind) {
        case Kind::WholeNumber:
            return MessageEntierIncorrect;
        case Kind::Decimal:
            return MessageDecimalIncorrect;
        case Kind::Lecture:
            return failureMessage(Failure::NotWords, kind);
        case Kind::Year:
            return failureMessage(Failure::NotAYear, kind);
        case Kind::Date:
            return failureMessage(Failure::NotADate, kind);
        case Kind::Percentage:
            return failureMessage(Failure::NotAPercentage, kind);
        case Kind::Fraction:
            return failureMessage(Failure::NotAFraction, kind);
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
        // Chosen by the limit rather than by a list of kinds, so a kind moved to the other limit
        // gets the matching number without a change here.
        return maxInputLength(kind) == kMaxDecimalInputLength ? kDecimalTooLong.data()
                                                              : kTooLong.data();
    case Failure::NotWords:
        return "Ce texte n'est pas un nombre écrit en lettres..."_w1252;
    case Failure::BelowSubunit:
        return "Ce montant a des chiffres sous la plus petite unité de sa devise, "
               "qui ne s'écrivent pas..."_w1252;
        return "Ce texte n'est pas un nombre \xE9"
               "crit en lettres...";
    case Failure::NotAYear:
        return "Ceci n'est pas une année correcte..."_w1252;
    case Failure::YearOutOfRange:
        return "Les années vont de 1 à 9999, sans année zéro ; une année avant J.-C. "
               "s'écrit avec son nombre positif..."_w1252;
    case Failure::NotADate:
        return "Ceci n'est pas une date correcte (15/12/2026, 2026-12-15 ou "
               "15 décembre 2026)..."_w1252;
    case Failure::NoSuchMonth:
        return "Les mois vont de 1 à 12..."_w1252;
    case Failure::NoSuchDay:
        return "Ce mois n'a pas ce jour..."_w1252;
    case Failure::NotALeapYear:
        return "Le 29 février n'existe que les années bissextiles..."_w1252;
    case Failure::NoSuchTime:
        return "Les heures vont de 0:00 à 23:59..."_w1252;
    case Failure::NotAPercentage:
        return "Ceci n'est pas un pourcentage correct..."_w1252;
    case Failure::NotAFraction:
        return "Ceci n'est pas une fraction correcte (3/4 ou 2 1/2)..."_w1252;
    case Failure::ZeroDenominator:
        return "Le dénominateur d'une fraction ne peut pas être zéro..."_w1252;
    case Failure::DenominatorOne:
        return "Un dénominateur de 1 donne un nombre entier, pas une fraction..."_w1252;
    }
    // Reached only by a value outside the enum; the empty string keeps the result from being null.
    return "";
}

// Without a kind, an unreadable text has its own wording here and TooLong states no limit. New
// clauses must start with a verb, since the quoted text is their subject.
const char* failureReason(Failure failure) {
    switch (failure) {
    case Failure::None:
        return "";
    case Failure::Unreadable:
        return "contient un caractère que Lettrane ne sait pas lire";
    case Failure::NotAWholeNumber:
        return "n'est pas un nombre entier correct";
    case Failure::NotAnAmount:
        return "n'est pas une valeur monétaire correcte";
    case Failure::NotADecimal:
        return "n'est pas un nombre décimal correct";
    case Failure::NoOrdinal:
        return "n'a pas d'ordinal (1 ou plus)";
    case Failure::TooLong:
        return "dépasse la longueur d'un nombre";
    case Failure::NotWords:
        return "n'est pas un nombre en lettres";
    case Failure::BelowSubunit:
        return "a des chiffres sous la plus petite unité de sa devise";
    case Failure::NotAYear:
        return "n'est pas une année correcte";
    case Failure::YearOutOfRange:
        return "n'est pas une année de 1 à 9999 (sans année zéro ; une année avant J.-C. "
               "s'écrit avec son nombre positif)";
    case Failure::NotADate:
        return "n'est pas une date (15/12/2026, 15.12.2026, 2026-12-15 ou 15 décembre 2026)";
    case Failure::NoSuchMonth:
        return "n'a pas de mois de 1 à 12";
    case Failure::NoSuchDay:
        return "n'existe pas : ce mois n'a pas ce jour";
    case Failure::NotALeapYear:
        return "n'existe pas : le 29 février ne vient que les années bissextiles";
    case Failure::NoSuchTime:
        return "n'a pas une heure de 0:00 à 23:59";
    case Failure::NotAPercentage:
        return "n'est pas un pourcentage correct";
    case Failure::NotAFraction:
        return "n'est pas une fraction correcte (3/4 ou 2 1/2)";
    case Failure::ZeroDenominator:
        return "a un dénominateur nul";
    case Failure::DenominatorOne:
        return "a 1 pour dénominateur : c'est un nombre entier";
    }
    return "";
}

} // namespace lettrane
