// The conversion the web page runs on every change of its input box.
//
// The page's script hands over the text as typed (UTF-8), the tab's mode, the
// ticked options, the decimal separator, the spelling and whether the ordinal
// is asked for; it gets back the words, or the mode's message, in UTF-8.
// Module.cpp exports this to the script; the native tests and benchmark call
// it as is, so both run the same code.
#pragma once

#include "OutilsNombresEnLettres.h"

#include <string>
#include <string_view>

// The page's tabs, in order; the values are the tabs' indexes.
enum class TModeSaisie { Entier = 0, Euros = 1, Francs = 2 };

// The words of the text in the given mode; the empty text for an input that
// is empty once cleaned, the mode's message for one that does not read.
// "Féminin" and the ordinal count in the whole-number mode only; the ordinal
// of 0 or of a negative value is MessageSansOrdinal.
std::string ConvertirSaisie(TModeSaisie mode, std::string_view saisie,
                            const TOptionsLettres& options, std::string_view separateurDecimal,
                            TOrthographe orthographe = TOrthographe::Traditionnelle,
                            bool ordinal = false);

// Shown in place of the ordinal of a whole number below 1 (UTF-8).
extern const char* const MessageSansOrdinal;

// The decimal separator of the money modes: the locale's, when it is one
// character that the program's texts can hold, "." otherwise.
std::string SeparateurDecimal(std::string_view separateurLocale);
