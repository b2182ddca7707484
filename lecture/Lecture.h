// French number words read back: the value, the canonical words and the list
// of corrections made on the way.
//
// The reader takes what the engine writes, in either spelling, with any
// regional word, for every kind: whole numbers («moins cinq», «vingt et
// une»), ordinals («vingt et unièmes»), decimals («trois virgule quatorze»)
// and amounts («deux millions d'euros et cinquante centimes»). It forgives
// case, missing accents, hyphens for spaces and the reverse, a missing «et»,
// the agreement of «cent», «vingt», «mille» and the scale words, «un mille»;
// each is listed as a correction. A text that is not one number is refused
// with the word at fault (ReadingError). Texts are Windows-1252 bytes.
#pragma once

#include "AutresSortes.h"
#include "Devises.h"
#include "ErreurLecture.h"
#include "OutilsNombresEnLettres.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lettrane {

// The kinds after Amount: «mille neuf cent quatre-vingt», «le premier
// janvier deux mille vingt-sept», «douze virgule cinq pour cent», «deux et
// demi».
enum class ReadingKind { Cardinal, Ordinal, Decimal, Amount, Year, Date, Percentage, Fraction };

// One word or a few, as written and as they should be, with the rule's short
// name («accord de cent», «trait d'union», «et manquant», «accent»...). When
// several rules apply to the same words they are joined by ", ".
struct Correction {
    std::string written;
    std::string right;
    std::string rule;
};

struct Reading {
    ReadingKind kind = ReadingKind::Cardinal;
    bool negative = false;
    // Cardinal: the magnitude. Ordinal: the rank. Decimal: the integer part.
    // Amount: the magnitude in ten-thousandths of the unit.
    uint64_t magnitude = 0;
    std::string fraction;               // decimal: the digits after the comma, leading zeros kept
    const TDevise* currency = nullptr;  // amount
    bool units = true, subunits = true; // amount: which parts the text wrote
    bool feminine = false;              // «une», «première», a feminine currency
    bool plural = false;                // ordinal
    TOptionsLettres options;            // the regional words the text used
    // Year (its number in `magnitude`) and date: «mil», the hundreds style.
    TStyleAnnee yearStyle;
    TDate date;            // date
    bool notarial = false; // date: «l'an ..., le ...»
    bool perMille = false; // percentage, a decimal otherwise: «pour mille»
    TFraction ratio;       // fraction

    std::string canonical; // Windows-1252
    std::vector<Correction> corrections;

    // The signed value of a cardinal (or of a decimal's integer part, or of
    // an amount); valid when it fits.
    int64_t value() const;
};

// Reads texts one after the other, keeping its buffers: one per thread.
class Reader {
public:
    Reader();
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Reads `text`; with `canonical`, also writes the canonical words in
    // `orthographe` and lists the corrections. Throws ReadingError. The
    // result stays valid until the next call.
    const Reading& read(std::string_view text,
                        TOrthographe orthographe = TOrthographe::Traditionnelle,
                        bool canonical = true);

    // Whether «mille neuf cent quatre-vingt», a number that ends in a bare
    // «cent» or «vingt» as only a year may, reads as a year (the default)
    // or as a cardinal whose «cent» or «vingt» is corrected. Running text
    // knows from the words around it which one is meant.
    void setBareYears(bool on) { bareYears_ = on; }

private:
    struct Buffers;
    std::unique_ptr<Buffers> buffers_;
    bool bareYears_ = true;
};

// The value in digits: «1971», «-5», «21e», «1re», «2es», «3,14159»,
// «2000000,50 EUR», «2026-12-15T14:30», «12,5 %», «2 1/2».
void appendDigits(std::string& out, const Reading& reading);

} // namespace lettrane
