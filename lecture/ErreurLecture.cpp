#include "ErreurLecture.h"

#include <charconv>
#include <utility>

namespace lettrane {

namespace {

std::string quoted(const std::string& word) {
    return "\xAB " + word + " \xBB";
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
        return {"il manque un mot apr\xE8s ", ""};
    }
    return {};
}

std::string refusalDetail(RefusalReason reason, const std::string& word, std::size_t position) {
    const RefusalWording wording = refusalWording(reason);
    if (reason == RefusalReason::Empty)
        return std::string(wording.before);
    char digits[20];
    const char* const end = std::to_chars(digits, digits + sizeof digits, position).ptr;
    return std::string(wording.before) + quoted(word) + std::string(wording.after) + " (position " +
           std::string(digits, static_cast<std::size_t>(end - digits)) + ")";
}

ReadingError::ReadingError(RefusalReason reason, std::string word, std::size_t position)
    : std::runtime_error(refusalDetail(reason, word, position)), reason_(reason),
      word_(std::move(word)), position_(position) {}

} // namespace lettrane
