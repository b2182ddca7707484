// The number words every reader of French numbers looks up: the 31 cardinal
// words in the order of lecture's Word, and the stem their ordinals are made
// on. Folded (lower case, no accents), so that the reader of words and the
// document checker share one list; and the number word a typo stands for.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace lettrane {

inline constexpr std::array<std::string_view, 31> kCardinalWords = {
    "zero",     "un",      "deux",   "trois",    "quatre",    "cinq",     "six",      "sept",
    "huit",     "neuf",    "dix",    "onze",     "douze",     "treize",   "quatorze", "quinze",
    "seize",    "vingt",   "trente", "quarante", "cinquante", "soixante", "septante", "octante",
    "huitante", "nonante", "cent",   "mille",    "million",   "milliard", "trillion",
};

// The words that take a plural "s": «vingts», «cents», «milles», «millions».
constexpr bool takesPlural(std::string_view word) {
    return word == "vingt" || word == "cent" || word == "mille" || word == "million" ||
           word == "milliard" || word == "trillion";
}

// The stem of a cardinal word's ordinal: «quatr», «cinqu», «neuv».
constexpr std::string_view ordinalStem(std::string_view word) {
    if (word == "cinq")
        return "cinqu";
    if (word == "neuf")
        return "neuv";
    return word.back() == 'e' ? word.substr(0, word.size() - 1) : word;
}

// The number word (a cardinal, its plural or ordinal forms, «une»,
// «premier», «virgule») nearest to a folded word that is none, within one
// typing error — two for a word of eight letters or more: «vint» → «vingt»,
// «cinquente» → «cinquante». Nothing for a word of fewer than four letters,
// or one as near to two number words.
std::optional<std::string_view> nearNumberWord(std::string_view folded);

} // namespace lettrane
