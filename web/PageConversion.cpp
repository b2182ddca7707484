#include "PageConversion.h"

#include "Windows1252.h"
#include "Windows1252Bytes.h"

namespace lettrane::web {

namespace {

using namespace windows1252::literals;

// «le centime», «la livre», «l'iraimbilanja»: the article before a name
// (Windows-1252).
std::string withArticle(std::string_view name, bool feminine) {
    const char first = name.empty() ? 'x' : name.front();
    if (std::string_view("aeiouyAEIOUY\xE9\xC9").find(first) != std::string_view::npos)
        return "l'" + std::string(name);
    return (feminine ? "la " : "le ") + std::string(name);
}

// «Les chiffres sous le franc CFA ne s'écrivent pas (ici 0,99).», the note
// shown under an amount's words when its text held digits below the smallest
// unit of its currency (the subunit, or the unit of a currency without one).
// It names the digits rather than a loss: the engine rounds at the fourth
// decimal, so 1,00999 € writes one centime. Digits too many to read at a
// glance are not repeated.
std::string droppedNote(std::string_view dropped, const TMonnaie& monnaie) {
    constexpr std::size_t kLongestShown = 24;
    const bool subunit = monnaie.chiffres > 0;
    std::string note = "Les chiffres sous " +
                       withArticle(subunit ? monnaie.centimeSingulier : monnaie.uniteSingulier,
                                   subunit ? monnaie.femininCentimes : monnaie.femininUnites) +
                       " ne s'écrivent pas"_w1252;
    if (dropped.size() <= kLongestShown)
        note += " (ici " + std::string(dropped) + ")";
    return note + '.';
}

} // namespace

std::optional<Request> pageRequest(int mode) {
    Request request;
    if (const std::optional<Mode> tab = modeOfTab(mode)) {
        applyMode(request, *tab);
        return request;
    }
    switch (mode) {
    case kDecimalTab:
        request.kind = Kind::Decimal;
        break;
    case kYearMode:
        request.kind = Kind::Year;
        break;
    case kDateMode:
        request.kind = Kind::Date;
        break;
    case kPercentageMode:
        request.kind = Kind::Percentage;
        break;
    case kFractionMode:
        request.kind = Kind::Fraction;
        break;
    default:
        return std::nullopt;
    }
    return request;
}

int pageMaxLength(int mode) {
    const std::optional<Request> request = pageRequest(mode);
    return maxInputLength(request ? request->kind : Kind::WholeNumber);
}

std::string pageWords(int tab, std::string_view text, unsigned options,
                      std::string_view localeSeparator, std::string_view currency,
                      std::string* note) {
    if (note != nullptr)
        note->clear();
    std::optional<Request> request = pageRequest(tab);
    if (!request)
        return {};
    const TDevise* const devise = request->devise;
    const char separator = decimalSeparatorOf(localeSeparator);
    // The window's words: what lies below the subunit is left out, and said
    // in the note.
    request->ordinal = request->kind == Kind::WholeNumber && (options & kOrdinal) != 0;
    const unsigned kindBit = kindOf(*request);
    unsigned flags = flag::Tronquer;
    // Each option where it applies, as the page shows them: "Féminin" ticked
    // for whole numbers changes no amount.
    for (const OptionRow& row : kOptionRows)
        if ((options & row.flags) == row.flags && (row.kinds & kindBit) != 0)
            flags |= row.flags;
    applyFlags(*request, flags);
    request->annee.centaines = (flags & flag::Centaines) != 0;
    request->annee.mil = (flags & flag::Mil) != 0;
    request->acte = (flags & flag::Acte) != 0;
    request->decimalSeparators = std::string_view(&separator, 1);
    request->devise = devise;
    if (const TDevise* chosen = findCurrency(currency); chosen && request->kind == Kind::Amount)
        request->devise = chosen;
    Converter converter;
    std::string words;
    const Failure failure = converter.append(*request, text, words);
    if (failure != Failure::None)
        return windows1252::toUtf8(failureMessage(failure, request->kind));
    if (note != nullptr && !converter.dropped().empty())
        *note = windows1252::toUtf8(droppedNote(converter.dropped(), request->devise->monnaie));
    return windows1252::toUtf8(words);
}

std::string pageCurrencies() {
    std::string lignes;
    for (const TDevise& devise : kDevises) {
        lignes += devise.code;
        lignes += '\t';
        lignes += windows1252::toUtf8(std::string(devise.monnaie.uniteSingulier));
        lignes += '\n';
    }
    return lignes;
}

std::string pageDecimalSeparator(std::string_view localeSeparator) {
    return windows1252::toUtf8(std::string(1, decimalSeparatorOf(localeSeparator)));
}

} // namespace lettrane::web
