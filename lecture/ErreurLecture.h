// Words that do not read as one number: which word stopped the reading,
// where it stands and why.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lettrane {

enum class RefusalReason {
    Empty, // no word at all
    UnknownWord,
    Unexpected, // a known word where it cannot stand: «cent cent», «deux un»
    Ambiguous,  // «trois quatre-vingts»: three times eighty, or a missing «cent»?
    TooLarge,   // beyond the signed 64-bit range or a kind's limit
    Incomplete, // the text stops where a word must follow: «vingt et»
};

// what() is a French sentence in Windows-1252.
class ReadingError : public std::runtime_error {
public:
    // `word` as written (Windows-1252); `position` counts characters from 1.
    ReadingError(RefusalReason reason, std::string word, std::size_t position);

    RefusalReason reason() const { return reason_; }
    const std::string& word() const { return word_; }
    std::size_t position() const { return position_; }

private:
    RefusalReason reason_;
    std::string word_;
    std::size_t position_;
};

// The clause that says why (Windows-1252), without the text itself:
// "« cent » inattendu (position 6)".
std::string refusalDetail(RefusalReason reason, const std::string& word, std::size_t position);

// The words around the quoted word in that clause (Windows-1252), for a caller
// that quotes the word its own way; the position follows. Empty has no word.
struct RefusalWording {
    std::string_view before, after;
};
RefusalWording refusalWording(RefusalReason reason);

} // namespace lettrane
