/*
 * Builds the French sentence of a refusal from its reason, the word at fault and its position.
 * refusalWording picks the clause, refusalDetail puts the quoted word and the position into it,
 * and the ReadingError constructor passes the result to std::runtime_error as what().
 */
#include "ErreurLecture.h"

#include "Windows1252Bytes.h"

#include <charconv>
#include <utility>

namespace lettrane {

using namespace windows1252::literals;

namespace {

std::string quoted(const std::string& word) {
    return "« "_w1252 + word + " »"_w1252;
}

} // namespace

RefusalWording refusalWording(RefusalReason reason) {
    switch (reason) {
    case RefusalReason::Empty:
        return {"aucun mot", ""};
    case RefusalReason::UnknownWord:
        return {"mot inconnu ", ""};
    case RefusalReason::Unexpected:
        return {"", " inattendu"};
    case RefusalReason::Ambiguous:
        return {"", " ambigu"};
    case RefusalReason::TooLarge:
        return {"nombre trop grand, ", ""};
    case RefusalReason::Incomplete:
        return {"il manque un mot après "_w1252, ""};
    }
    // Reached only with a value outside the enumerators; both parts are then empty.
    return {};
}

std::string refusalDetail(RefusalReason reason, const std::string& word, std::size_t position) {
    const RefusalWording wording = refusalWording(reason);
    if (reason == RefusalReason::Empty)
        return std::string(wording.before);
    // Twenty characters hold the largest 64-bit position, 18446744073709551615. std::to_chars
    // writes no terminator, so the length comes from the end pointer.
    char digits[20];
    const char* const end = std::to_chars(digits, digits + sizeof digits, position).ptr;
    return std::string(wording.before) + quoted(word) + std::string(wording.after) + " (position " +
           std::string(digits, static_cast<std::size_t>(end - digits)) + ")";
}

// The base class is initialised before the members, so the sentence is built while `word` is still
// whole; only then is it moved into word_.
ReadingError::ReadingError(RefusalReason reason, std::string word, std::size_t position)
    : std::runtime_error(refusalDetail(reason, word, position)), reason_(reason),
      word_(std::move(word)), position_(position) {}

} // namespace lettrane
