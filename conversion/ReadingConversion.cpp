#include "ReadingConversion.h"

#include "Composition.h"
#include "Saisie.h"

#include <algorithm>

namespace lettrane {

Failure ReadingConverter::appendReading(const Request& request, std::string_view text,
                                        std::string& out, bool ascii) {
    reading_ = nullptr;
    refusal_.reset();
    // ASCII reads the same in both.
    // Accents typed as combining marks come composed.
    if (!ascii && hasCombiningMarks(text)) {
        composed_.clear();
        composeAccents(text, composed_);
        text = composed_;
    }
    const std::optional<std::string_view> windows1252 =
        ascii ? text : typedTextFromUtf8(text, windows1252_);
    if (!windows1252)
        return Failure::Unreadable;
    // Blank, as a blank line of numbers.
    if (std::all_of(windows1252->begin(), windows1252->end(),
                    [](char c) { return static_cast<unsigned char>(c) <= 0x20; }))
        return Failure::None;
    try {
        reading_ = &reader_.read(*windows1252, request.orthographe, request.corriger);
    } catch (const ReadingError& e) {
        refusal_ = e;
        return Failure::NotWords;
    }
    if (request.corriger) {
        // The typographic apostrophe the text chose stays.
        const std::size_t at = out.size();
        out += reading_->canonical;
        if (windows1252->find('\x92') != std::string_view::npos)
            std::replace(out.begin() + static_cast<std::ptrdiff_t>(at), out.end(), '\'', '\x92');
    } else
        appendDigits(out, *reading_);
    return Failure::None;
}

} // namespace lettrane
