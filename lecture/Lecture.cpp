/*
 * Reads one text into a Reading that lives in the Reader's own buffers and is overwritten by the
 * next call. The special kinds are tried first; otherwise the text is split into words and
 * analysed. When canonical words are wanted, they are written from the result, split in their turn
 * and compared with the words of the text to list the corrections.
 */
#include "Lecture.h"

#include "Analyse.h"
#include "AutresLectures.h"
#include "Canonique.h"
#include "Corrections.h"
#include "Mots.h"

namespace lettrane {

struct Reader::Buffers {
    std::vector<detail::Token> tokens, canonicalTokens, traditionalTokens;
    std::string folded, canonicalFolded, traditional, traditionalFolded;
    std::vector<uint16_t> table;
    Reading reading;
};

// The buffers come with the first text: a converter that never reads words
// costs nothing.
Reader::Reader() = default;
// Defined here because destroying the unique_ptr needs the complete Buffers type.
Reader::~Reader() = default;

int64_t Reading::value() const {
    // The subtraction is unsigned, so it wraps without undefined behaviour: magnitude 5 becomes
    // 2^64 - 5, which converts to -5. A magnitude of 2^63 gives the lowest int64_t in this way.
    return negative ? static_cast<int64_t>(uint64_t{0} - magnitude)
                    : static_cast<int64_t>(magnitude);
}

const Reading& Reader::read(std::string_view text, TOrthographe orthographe, bool canonical) {
    if (!buffers_)
        buffers_ = std::make_unique<Buffers>();
    Buffers& b = *buffers_;
    Reading& r = b.reading;
    // A fresh result that keeps its buffers.
    std::string words = std::move(r.canonical);
    std::string fraction = std::move(r.fraction);
    std::vector<Correction> corrections = std::move(r.corrections);
    // This resets every field to its default, so nothing of the previous text remains. The strings
    // and the vector were moved out first, since the assignment would otherwise drop their
    // capacity.
    r = Reading{};
    r.canonical = std::move(words);
    r.canonical.clear();
    r.fraction = std::move(fraction);
    r.fraction.clear();
    r.corrections = std::move(corrections);
    r.corrections.clear();

    // Years, dates, rates and fractions have words of their own; their one
    // correction, when the text is not already canonical, is the whole text.
    if (detail::analyseOtherKind(text, r)) {
        if (canonical) {
            detail::appendCanonical(r.canonical, r, orthographe);
            if (text != r.canonical)
                r.corrections.push_back({std::string(text), r.canonical, "forme"});
        }
        return r;
    }
    b.tokens.clear();
    b.folded.clear();
    detail::splitWords(text, b.tokens, b.folded);
    detail::analyse(text, b.folded, b.tokens, r);
    if (bareYears_)
        detail::readBareYear(text, r);
    if (!canonical)
        return r;

    // Written after readBareYear, so that the words follow the kind it leaves in the result.
    detail::appendCanonical(r.canonical, r, orthographe);
    if (text == r.canonical)
        return r;
    b.canonicalTokens.clear();
    b.canonicalFolded.clear();
    detail::splitWords(r.canonical, b.canonicalTokens, b.canonicalFolded);
    // In the traditional spelling the canonical tokens already carry the hyphens that mark
    // compounds. In another spelling the words are written and split a second time just for them.
    const std::vector<detail::Token>* traditional = &b.canonicalTokens;
    if (orthographe != TOrthographe::Traditionnelle) {
        b.traditional.clear();
        detail::appendCanonical(b.traditional, r, TOrthographe::Traditionnelle);
        b.traditionalTokens.clear();
        b.traditionalFolded.clear();
        detail::splitWords(b.traditional, b.traditionalTokens, b.traditionalFolded);
        traditional = &b.traditionalTokens;
    }
    detail::listCorrections({text, b.tokens}, {r.canonical, b.canonicalTokens}, *traditional,
                            b.table, r.corrections);
    return r;
}

} // namespace lettrane
