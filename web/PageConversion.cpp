#include "PageConversion.h"

#include "Conversion.h"

#include "Windows1252.h"

namespace lettrane::web {

std::string pageWords(int tab, std::string_view text, unsigned options,
                      std::string_view localeSeparator) {
    const std::optional<Mode> mode = modeOfTab(tab);
    if (!mode)
        return {};
    const char separator = decimalSeparatorOf(localeSeparator);
    Request request;
    request.options = {(options & kFeminin) != 0, (options & kV70) != 0, (options & kV80) != 0,
                       (options & kV80S) != 0, (options & kV90) != 0};
    if ((options & kRectifiee1990) != 0)
        request.orthographe = TOrthographe::Rectifiee1990;
    request.ordinal = (options & kOrdinal) != 0;
    request.decimalSeparators = std::string_view(&separator, 1);
    applyMode(request, *mode);
    return windows1252::toUtf8(convert(request, text));
}

std::string pageDecimalSeparator(std::string_view localeSeparator) {
    return windows1252::toUtf8(std::string(1, decimalSeparatorOf(localeSeparator)));
}

} // namespace lettrane::web
