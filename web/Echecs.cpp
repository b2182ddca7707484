// The module's exports about what does not convert: the input box's limit and
// the conversion layer's failure messages, so that the page's script shows the
// window's very texts rather than copies of them.
// The conversion layer's, not the Conversion.h beside this file.
#include "Windows1252.h"
#include <Conversion.h>

#include <emscripten/emscripten.h>

#include <optional>
#include <string>

namespace {

std::string message;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int lettrane_longueur_max() {
    return lettrane::kMaxInputLength;
}

// The message of a failure (lettrane::Failure's value) in the mode of a tab
// (0 whole number, 1 euros, 2 francs), in UTF-8; empty for Failure::None, a
// value past the last failure or a mode out of range. Valid until the next
// call.
EMSCRIPTEN_KEEPALIVE const char* lettrane_message_echec(int echec, int mode) {
    message.clear();
    if (const std::optional<lettrane::Mode> tab = lettrane::modeOfTab(mode)) {
        lettrane::Request request;
        lettrane::applyMode(request, *tab);
        message = windows1252::toUtf8(
            lettrane::failureMessage(static_cast<lettrane::Failure>(echec), request.kind));
    }
    return message.c_str();
}

} // extern "C"
