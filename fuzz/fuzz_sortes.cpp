// Years, dates, percentages and fractions as typed: the first byte chooses
// the kind, the year's style, the notarial order, the feminine and the
// spelling; the rest is the text. The typed readers return a failure or
// words, never crash; and the words they write always read back, with
// canonical words of their own.
#include "Conversion.h"
#include "Lecture.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace lettrane;

void verifier(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const uint8_t choix = data[0];
    Request request;
    constexpr Kind kinds[] = {Kind::Year, Kind::Date, Kind::Percentage, Kind::Fraction};
    request.kind = kinds[choix & 3u];
    request.annee.centaines = (choix & 4u) != 0;
    request.annee.mil = (choix & 8u) != 0;
    request.acte = (choix & 16u) != 0 && request.kind == Kind::Date;
    request.options.Feminin = (choix & 32u) != 0 && request.kind == Kind::Fraction;
    request.options.V70 = (choix & 64u) != 0;
    request.orthographe =
        (choix & 128u) != 0 ? TOrthographe::Rectifiee1990 : TOrthographe::Traditionnelle;
    request.decimalSeparators = ".,";
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    static Converter converter;
    static Reader reader;
    std::string words;
    const Failure failure = converter.append(request, text, words);
    if (failure != Failure::None) {
        verifier(words.empty());
        return 0;
    }
    if (words.empty())
        return 0;
    try {
        const Reading& r = reader.read(words, request.orthographe);
        verifier(!r.canonical.empty());
        const std::string canonical = r.canonical;
        // The canonical words are their own canonical form.
        verifier(reader.read(canonical, request.orthographe).canonical == canonical);
    } catch (const ReadingError&) {
        verifier(false);
    }
    return 0;
}
