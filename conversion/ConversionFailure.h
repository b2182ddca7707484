// Why a typed text gave no words, and what each front-end says about it.
#pragma once

namespace lettrane {

enum class Failure {
    None,
    Unreadable,      // not UTF-8, or a character the program's texts cannot hold
    NotAWholeNumber, // the whole-number kind
    NotAnAmount,     // the amount kind
    NoOrdinal,       // an ordinal asked for a whole number below 1
    TooLong,         // more than the input box takes (kMaxInputLength, or kMaxDecimalInputLength)
    NotWords,        // Kind::Lecture: not one number in French words (ReadingConverter::refusal)
    NotADecimal,     // the decimal kind
    BelowSubunit,    // an amount with digits below its currency's subunit, when the
                     // request refuses them (Request::refuseDropped)
    // New failures go last, so that the values before keep their numbers.
};

enum class Kind;

// The message shown in place of the words (Windows-1252): the window's and
// the page's. Unreadable text shows the kind's message, as any text that
// does not read. Empty for Failure::None.
const char* failureMessage(Failure failure, Kind kind);

// The same failure as a clause that follows the quoted text on the command
// line (UTF-8): "« 12a » n'est pas un nombre entier correct".
const char* failureReason(Failure failure);

} // namespace lettrane
