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
    std::array<char, before.size() + digitCount(limit) + after.size() + 1> message{};
    auto out = std::copy(before.begin(), before.end(), message.begin());
    out += digitCount(limit);
    for (int rest = limit; rest > 0; rest /= 10)
        *--out = static_cast<char>('0' + rest % 10);
    std::copy(after.begin(), after.end(), out + digitCount(limit));
    return message;
}

constexpr auto kTooLong = tooLongMessage<kMaxInputLength>();
constexpr auto kDecimalTooLong = tooLongMessage<kMaxDecimalInputLength>();

} // namespace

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
        return kind == Kind::Decimal ? kDecimalTooLong.data() : kTooLong.data();
    case Failure::NotWords:
        return "Ce texte n'est pas un nombre écrit en lettres..."_w1252;
    case Failure::BelowSubunit:
        return "Ce montant a des chiffres sous la plus petite unité de sa devise, "
               "qui ne s'écrivent pas..."_w1252;
    }
    return "";
}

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
    }
    return "";
}

} // namespace lettrane
