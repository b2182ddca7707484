// Reading what the user put in the input box, without any widget.
//
// The conversion layer (conversion/), which every front-end calls, cleans the
// text with NettoyerSaisie, then reads it with LireEntier (whole numbers),
// LireMontant (amounts) or LireDecimal (decimal numbers) and hands the value
// to the engine. Texts are Windows-1252 bytes. A text that does not read gives
// nothing: each reader fails in one way only, whose message is below.
#pragma once

#include "OutilsNombresEnLettres.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lettrane {

// The messages of the readers' failures, in Windows-1252.
extern const char* const MessageEntierIncorrect; // "Ceci n'est pas un nombre entier correct..."
extern const char* const
    MessageMonetaireIncorrect; // "Ceci n'est pas une valeur monétaire correcte..."
extern const char* const MessageDecimalIncorrect; // "Ceci n'est pas un nombre décimal correct..."

// The Windows-1252 form of typed UTF-8 text: the text itself when it is
// ASCII, otherwise converted into `tampon`. The narrow no-break space U+202F
// and the thin space U+2009, which French documents put between groups of
// digits, become spaces, and the minus sign U+2212 becomes "-": the code page
// has none of them. Nothing when the text is not UTF-8 or holds another
// character outside the code page.
std::optional<std::string_view> typedTextFromUtf8(std::string_view utf8, std::string& tampon);

// Strips every byte up to 0x20 and every no-break space (0xA0) from both
// ends, then removes every space and no-break space left inside: French
// groups digits with either.
std::string NettoyerSaisie(std::string_view texte);
// The same without allocating, for a batch of texts: a part of `texte` when
// no space is left inside it, otherwise the text cleaned into `tampon`, a
// buffer the caller keeps.
std::string_view NettoyerSaisie(std::string_view texte, std::string& tampon);

// A signed 64-bit whole number: an optional sign, then decimal digits or a
// hexadecimal number ("$", "x", "X", "0x" or "0X" and at most 16 significant
// digits, read as the bits of the value). Nothing for any other text.
std::optional<int64_t> LireEntier(std::string_view texte);

// A decimal number with the given separator and an optional exponent, as a
// count of ten-thousandths rounded once, half to even. Its digits, separator
// left out, must form an integer below 2^64; the result is exact. Nothing for
// any other text, or a value beyond the signed 64-bit range.
std::optional<int64_t> LireMontant(std::string_view texte, char separateurDecimal);

// The most digits a decimal number may have after its separator.
inline constexpr int kMaxChiffresDecimaux = 18;

// A decimal number as written, every digit kept: an optional sign, digits,
// then at most one separator and at most 18 digits, with at least one digit
// in all. The integer part lies in the signed 64-bit range. No exponent and
// no hexadecimal, which would hide the digits the user wrote. Nothing for any
// other text.
std::optional<TDecimal> LireDecimal(std::string_view texte, char separateurDecimal);

} // namespace lettrane
