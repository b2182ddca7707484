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
    // Years, dates, rates and fractions.
    NotAYear,        // the year kind: not digits
    YearOutOfRange,  // a year or a date's year outside 1 to 9 999: no year 0, no sign
    NotADate,        // none of the forms of a date
    NoSuchMonth,     // a month outside 1 to 12
    NoSuchDay,       // a day the month does not have: 31/04
    NotALeapYear,    // 29 February of a common year
    NoSuchTime,      // an hour above 23 or minutes above 59
    NotAPercentage,  // the percentage kind
    NotAFraction,    // the fraction kind
    ZeroDenominator, // «3/0»
    DenominatorOne,  // «3/1», a whole number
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
