// One line of a batch, converted as ReadingConverter::append converts it, but
// inline. Most lines of a batch hold a plain whole number: here it is read
// and its words are written straight into the output, without the calls into
// the conversion and the engine's appending that every line would pay. The
// words go in place in C++23, as lettrane-cli is built; elsewhere they come
// through a copy.
#pragma once

#include "AjoutEnPlace.h"
#include "ReadingConversion.h"
#include "SignedInteger.h"

#include <optional>
#include <string>
#include <string_view>

namespace lettrane {

// `line` lies in a buffer of lines, whose kPaddedBytes bytes from the line's
// start may be read whatever its length.
[[gnu::always_inline]] inline Failure appendLine(ReadingConverter& converter,
                                                 const Request& request, std::string_view line,
                                                 std::string& out) {
    static_assert(kPaddedBytes >= kPlainDecimalReach);
    if (request.kind == Kind::WholeNumber && !request.ordinal)
        if (const std::optional<int64_t> value = readPlainDecimal(line, true)) {
            ajouterDans(out, [&](char* debut) {
                return EcrireNombreEnLettres(debut, *value, request.options, request.orthographe);
            });
            return Failure::None;
        }
    return converter.append(request, line, out, false, true);
}

} // namespace lettrane
