// The words of a text, one token each: what number word (or currency word)
// it is, in which form it was written, and what separates it from the word
// before. Case, accents and the plural "s" do not change which word it is;
// the form is kept so that the canonical words can be compared with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lettrane::detail {

// In this order: the words below one hundred are numbered so that their
// value comes from their position (see valueOf).
enum class Word : uint8_t {
    Zero,
    Un,
    Deux,
    Trois,
    Quatre,
    Cinq,
    Six,
    Sept,
    Huit,
    Neuf,
    Dix,
    Onze,
    Douze,
    Treize,
    Quatorze,
    Quinze,
    Seize,
    Vingt,
    Trente,
    Quarante,
    Cinquante,
    Soixante,
    Septante,
    Octante,
    Huitante,
    Nonante,
    Cent,
    Mille,
    Million,
    Milliard,
    Trillion,
    Et,
    De,
    Moins,
    Virgule,
    Premier,
    Name, // a word of a currency's name
};

// 0 to 90 for Zero to Nonante.
constexpr unsigned valueOf(Word w) {
    const auto i = static_cast<unsigned>(w);
    if (i <= static_cast<unsigned>(Word::Seize))
        return i;
    if (i <= static_cast<unsigned>(Word::Septante))
        return (i - static_cast<unsigned>(Word::Vingt) + 2) * 10;
    return static_cast<unsigned>(w) >= static_cast<unsigned>(Word::Nonante) ? 90 : 80;
}

constexpr bool isBetween(Word w, Word first, Word last) {
    return static_cast<unsigned>(w) >= static_cast<unsigned>(first) &&
           static_cast<unsigned>(w) <= static_cast<unsigned>(last);
}

// What stands between a word and the one before it.
enum class Separator : uint8_t { None, Space, Hyphen };

struct Token {
    Word word = Word::Name;
    Separator before = Separator::None; // None for the first word and after "d'"
    bool ordinal = false;               // «vingtième», «premier»
    bool plural = false;         // a final "s": «vingts», «milles», «unièmes», «euros»
    bool feminine = false;       // «une», «première»
    bool elided = false;         // «d'»
    uint32_t begin = 0, end = 0; // the word in the text
    uint32_t foldedBegin = 0, foldedEnd = 0; // the word in lower case without accents
    uint32_t key = 0;                        // equal for every form of one word
};

// Splits Windows-1252 text into tokens, appending their folded forms to
// `folded`. Throws ReadingError for a word that is not a number word.
void splitWords(std::string_view text, std::vector<Token>& tokens, std::string& folded);

// Whether splitWords takes the byte between two words: a space or a hyphen.
bool isWordSeparator(char c);

// The byte in lower case without its accent.
char foldByte(char c);

} // namespace lettrane::detail
