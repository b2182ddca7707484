#include "ErreurLecture.h"

#include <charconv>
#include <utility>

namespace lettrane {

namespace {

std::string quoted(const std::string& word) {
    return "\xAB " + word + " \xBB";
}

} // namespace

std::string refusalDetail(RefusalReason reason, const std::string& word, std::size_t position) {
    char digits[20];
    const char* const end = std::to_chars(digits, digits + sizeof digits, position).ptr;
    const std::string where =
        " (position " + std::string(digits, static_cast<std::size_t>(end - digits)) + ")";
    switch (reason) {
    case RefusalReason::Empty:
        return "aucun mot";
    case RefusalReason::UnknownWord:
        return "mot inconnu " + quoted(word) + where;
    case RefusalReason::Unexpected:
        return quoted(word) + " inattendu" + where;
    case RefusalReason::Ambiguous:
        return quoted(word) + " ambigu" + where;
    case RefusalReason::TooLarge:
        return "nombre trop grand, " + quoted(word) + where;
    case RefusalReason::Incomplete:
        return "il manque un mot apr\xE8s " + quoted(word) + where;
    }
    return {};
}

ReadingError::ReadingError(RefusalReason reason, std::string word, std::size_t position)
    : std::runtime_error(refusalDetail(reason, word, position)), reason_(reason),
      word_(std::move(word)), position_(position) {}

} // namespace lettrane
