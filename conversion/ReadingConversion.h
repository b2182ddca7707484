// French words read back to their number, as one more kind of the
// conversion: the request's Kind::Lecture gives the digits, or with
// `corriger` the canonical words and the corrections made. Every other kind
// goes to the Converter inside. Apart from Converter so that a front-end that
// only writes words (the web page) does not carry the reader.
#pragma once

#include "Conversion.h"
#include "Lecture.h"
#include "LectureTexte.h"

#include <optional>
#include <string>
#include <string_view>

namespace lettrane {

class ReadingConverter {
public:
    ReadingConverter() = default;
    explicit ReadingConverter(std::size_t capacity) : converter_(capacity) {}

    // As Converter::append, and Kind::Lecture too. Inline: a batch of numbers
    // goes through it on every line.
    Failure append(const Request& request, std::string_view text, std::string& out,
                   bool ascii = false, bool padded = false) {
        if (request.kind != Kind::Lecture)
            return converter_.append(request, text, out, ascii, padded);
        return appendReading(request, text, out, ascii);
    }

    // Kind::Lecture, until the next call: what the last text read as (its
    // corrections when `corriger` was set), or nothing after a failure.
    const Reading* reading() const { return reading_; }
    // Kind::Amount: as Converter::dropped.
    std::string_view dropped() const { return converter_.dropped(); }
    // Kind::Lecture: why the last text gave Failure::NotWords, or nothing.
    const ReadingError* refusal() const { return refusal_ ? &*refusal_ : nullptr; }

private:
    Failure appendReading(const Request& request, std::string_view text, std::string& out,
                          bool ascii);

    Converter converter_;
    TextReader reader_;
    const Reading* reading_ = nullptr;
    std::optional<ReadingError> refusal_;
    std::string windows1252_, composed_;
};

} // namespace lettrane
