// Numbers in words as people write them in running text, read back through
// the Reader: punctuation around the words, digits mixed with the scale
// words («1,5 million d'euros», «1er»), «cents» that name the subunit of
// the dollars the document speaks of, and a text consistent in the 1990
// spelling that keeps it. Texts are Windows-1252 bytes.
#pragma once

#include "Lecture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrane {

class TextReader {
public:
    // As Reader::read. `named`: the currency the document around the text
    // names, if any; otherwise the last dollars this reader read. Positions in a
    // ReadingError count in `text` as given.
    const Reading& read(std::string_view text,
                        TOrthographe orthographe = TOrthographe::Traditionnelle,
                        bool canonical = true, const TDevise* named = nullptr);
    // As Reader::setBareYears.
    void setBareYears(bool on) { reader_.setBareYears(on); }

private:
    // Digits replaced by their words: where they stood and where they went.
    struct Piece {
        std::size_t from, fromEnd, to, toEnd;
    };

    const Reading& readWords(std::string_view words, TOrthographe orthographe, bool canonical);
    const Reading* readCents(std::string_view words, TOrthographe orthographe, bool canonical,
                             const TDevise* named);
    ReadingError placed(const ReadingError& e, std::string_view text, std::size_t offset) const;

    Reader reader_;
    Reading cents_;
    std::string words_, work_;
    std::vector<Piece> pieces_;
    const TDevise* last_ = nullptr;
};

// The canonical words of `reading` in the spelling asked for (Windows-1252).
void appendWordsIn(std::string& out, const Reading& reading, TOrthographe orthographe);

// Which spelling the canonical words of `reading` are in, or nothing when
// both spellings write that number alike («vingt-deux», «cent»).
std::optional<TOrthographe> spellingOf(const Reading& reading);

// Removes from both ends of `text` the punctuation and spaces that stand
// around numbers in prose: a full stop, commas, parentheses, quotes.
// `offset` receives how many bytes went from the front.
std::string_view trimPunctuation(std::string_view text, std::size_t& offset);

} // namespace lettrane
