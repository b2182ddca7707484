// Words that do not read as one number: which word stopped the reading,
// where it stands and why.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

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

} // namespace lettrane
