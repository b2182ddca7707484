// Typed text to words: the one conversion that every front-end calls.
//
// The window, lettrane-cli, the web module and the C library hand over what
// the user typed (UTF-8) with a Request saying what to make of it; the layer
// cleans and reads the text (input/), calls the engine (engine/) and appends
// the words, Windows-1252 bytes as the engine writes them, to the caller's
// buffer. A text that does not read appends nothing and gives a Failure,
// whose messages are the ones every front-end shows.
#pragma once

#include "AutresSortes.h"
#include "ConversionFailure.h"
#include "Devises.h"
#include "OutilsNombresEnLettres.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lettrane {

// What the text is read as.
enum class Kind {
    WholeNumber, // a signed 64-bit whole number, or its ordinal
    Amount,      // an amount in the request's currency
    Lecture,     // French words read back: their value in digits, or the canonical words
                 // (ReadingConverter, in ReadingConversion.h)
    Decimal,     // a decimal number, every digit written as typed
    // After the kinds above, whose values stay.
    Year,       // a year, 1 to 9 999 (Request::annee)
    Date,       // a date, perhaps with a time (Request::annee, Request::acte)
    Percentage, // a rate per cent or, with «‰», per mille
    Fraction,   // «3/4», «2 1/2»
};

// The three tabs of the window and the page, in order: their index is the
// mode's value.
enum class Mode { Entier = 0, Euros = 1, Francs = 2 };

// The mode of a tab index, or nothing for an index out of range.
std::optional<Mode> modeOfTab(int index);

struct Request {
    Kind kind = Kind::WholeNumber;
    const TDevise* devise = &kDevises[0]; // amounts: an entry of the engine's table
    bool sansZero = false;                // amounts: «mille euros», «cinquante centimes»
    TOptionsLettres options;              // Feminin counts for whole numbers only
    TOrthographe orthographe = TOrthographe::Traditionnelle;
    bool ordinal = false; // whole numbers of 1 or more
    bool pluriel = false; // the ordinal in the plural: «premiers», «2es»
    bool abrege = false;  // the ordinal abbreviated: «1er», «2e»
    // Every byte here separates the units of an amount or a decimal number
    // from its fractions.
    std::string_view decimalSeparators = ",";
    // Kind::Lecture: the canonical words (in `orthographe`, with the regional
    // words the text used) instead of the digits, and the corrections listed.
    bool corriger = false;
    // Amounts: digits below the currency's subunit (0,009 € or 0,5 franc CFA),
    // which the words cannot hold, give Failure::BelowSubunit instead of being
    // left out as the window leaves them.
    bool refuseDropped = false;
    // Years and the year of a date: «dix-neuf cent», «mil neuf cent».
    TStyleAnnee annee;
    // Dates: the notarial order, «l'an deux mille vingt-six, le quinze décembre».
    bool acte = false;
};

// The request of a mode (kind and currency); the rest stays as given.
void applyMode(Request& request, Mode mode);

// The decimal separator of the amounts: the locale's (UTF-8) when it is one
// character that the program's texts can hold, "." otherwise.
char decimalSeparatorOf(std::string_view localeSeparator);

// The codes of the engine's currencies in its order, "EUR, FRF, ..., GNF":
// what every front-end lists when it refuses a code.
std::string currencyCodes();

// Whether `c` is ASCII punctuation other than a sign: a separator that no
// step of the reading takes for anything else, as the C library requires.
bool isPlainSeparator(char c);

// Longest text the input box and the page take, in characters.
inline constexpr int kMaxInputLength = 19;
// The same for a decimal number: a sign, 19 digits, the separator and 18
// decimals.
inline constexpr int kMaxDecimalInputLength = 39;
// The limit of a kind's text: a decimal number's for a rate, and for a date
// or a fraction, whose texts run as long; kMaxInputLength for the others.
constexpr int maxInputLength(Kind kind) {
    return kind == Kind::Decimal || kind == Kind::Date || kind == Kind::Percentage ||
                   kind == Kind::Fraction
               ? kMaxDecimalInputLength
               : kMaxInputLength;
}

// What Converter::append may read from the start of a padded text.
inline constexpr std::size_t kPaddedBytes = 32;

// Appends the words of `text` (UTF-8) to `out` and gives Failure::None, or
// appends nothing and gives the failure. A text that is blank once cleaned
// appends nothing and is no failure. Keeps its buffers between calls, so that
// a batch does not allocate for each line; one converter per thread.
class Converter {
public:
    Converter() = default;
    // Buffers made ready for texts of up to `capacity` bytes, so that none of
    // them allocates.
    explicit Converter(std::size_t capacity);

    // `ascii`: the caller knows that the text is plain ASCII. `padded`: the
    // kPaddedBytes bytes from the text's start may be read whatever its
    // size, as in a buffer of lines, which lets short numbers be read without a
    // branch on their length. Words are not read back here (Kind::Lecture gives Failure::NotWords):
    // that is ReadingConverter's, which carries the reader, so that a front-end that only writes
    // words does not.
    Failure append(const Request& request, std::string_view text, std::string& out,
                   bool ascii = false, bool padded = false);

    // Kind::Amount, until the next call: what the last text held below its
    // currency's subunit and the words leave out, as a decimal fraction with
    // a comma ("0,009" of "1,019" in euros, "0,1" of "0,3" in ariary, whose
    // iraimbilanja are fifths); empty when nothing was left out.
    std::string_view dropped() const { return dropped_; }

private:
    // Sets dropped_ from an amount's text as read, its separators and its
    // currency's subunit.
    void findDropped(std::string_view amount, std::string_view separators, const TMonnaie& monnaie);
    // Every text but a plain whole number: out of line, so that the plain
    // one's path keeps its registers.
    Failure appendOther(const Request& request, std::string_view text, std::string& out,
                        bool ascii);
    // The words of an amount read, or Failure::BelowSubunit.
    Failure appendAmount(const Request& request, int64_t value, std::string& out) const;

    std::string windows1252_;
    std::string cleaned_;
    std::string amount_;
    std::string dropped_;
};

// The words of a value in place of a text: a whole number or its ordinal
// (plural or abbreviated as asked), a decimal number without decimals, or an
// amount in ten-thousandths of a unit in the request's currency, as the
// engine counts it. Appends nothing and gives Failure::NoOrdinal for an
// ordinal below 1. No state, so any thread may call it.
Failure appendValue(const Request& request, int64_t value, std::string& out);

// The same with a new converter: the words, or the failure's message (both
// Windows-1252).
std::string convert(const Request& request, std::string_view text);

} // namespace lettrane
