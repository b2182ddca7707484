// The conversion layer's one-pass readers against the general one, for every
// kind and any set of separators. The input: a byte of kind and options, a
// byte of currency, a byte counting the separators (0 to 3), the separators,
// then the text. Properties beyond "no crash":
// - append(t), append(" " + t + " "), which no one-pass reader takes, and
//   the text read step by step by the input readers give the same words or
//   the same failure, and drop the same digits below the currency's subunit;
// - a reading in words is the same with spaces around the text.
#include "Conversion.h"
#include "ReadingConversion.h"
#include "Saisie.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace lettrane;

namespace {

void exiger(bool condition) {
    if (!condition)
        std::abort();
}

// The text read by the input readers alone, without any one-pass reader.
Failure parLesLecteurs(const Request& request, std::string_view text, std::string& out) {
    std::string tampon, nettoye, montant;
    const std::optional<std::string_view> windows1252 = typedTextFromUtf8(text, tampon);
    if (!windows1252)
        return Failure::Unreadable;
    const std::string_view cleaned = NettoyerSaisie(*windows1252, nettoye);
    if (cleaned.empty())
        return Failure::None;
    const std::string_view separators = request.decimalSeparators;
    const char separator = separators.empty() ? ',' : separators.front();
    montant.assign(cleaned);
    for (char& c : montant)
        if (separators.find(c) != std::string_view::npos)
            c = separator;
    switch (request.kind) {
    case Kind::WholeNumber: {
        const std::optional<int64_t> value = LireEntier(cleaned);
        return value ? appendValue(request, *value, out) : Failure::NotAWholeNumber;
    }
    case Kind::Amount: {
        const std::optional<int64_t> value = LireMontant(montant, separator);
        return value ? appendValue(request, *value, out) : Failure::NotAnAmount;
    }
    case Kind::Decimal: {
        const std::optional<TDecimal> number = LireDecimal(montant, separator);
        if (!number)
            return Failure::NotADecimal;
        AjouterDecimalEnLettres(out, *number, request.options, request.orthographe);
        return Failure::None;
    }
    default: // the kinds this target does not draw
        break;
    }
    return Failure::NotWords;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    const unsigned choix = data[0];
    Request request;
    constexpr Kind kKinds[] = {Kind::WholeNumber, Kind::WholeNumber, Kind::Amount, Kind::Decimal,
                               Kind::Lecture};
    request.kind = kKinds[choix % 5];
    request.ordinal = choix % 5 == 1;
    request.options.Feminin = (choix & 0x08) != 0;
    request.options.V70 = (choix & 0x10) != 0;
    request.sansZero = (choix & 0x20) != 0;
    request.abrege = (choix & 0x40) != 0;
    request.orthographe =
        (choix & 0x80) != 0 ? TOrthographe::Rectifiee1990 : TOrthographe::Traditionnelle;
    request.devise = &kDevises[data[1] % kDevises.size()];
    const std::size_t nombre = data[2] % 4;
    if (size < 3 + nombre)
        return 0;
    const std::string separateurs(reinterpret_cast<const char*>(data + 3), nombre);
    request.decimalSeparators = separateurs;
    const std::string texte(reinterpret_cast<const char*>(data + 3 + nombre), size - 3 - nombre);

    ReadingConverter converter;
    std::string seul, entoure;
    request.refuseDropped = (choix & 0x40) != 0;
    const Failure echec = converter.append(request, texte, seul);
    const std::string perdu(converter.dropped());
    const Failure echecEntoure = converter.append(request, " " + texte + " ", entoure);
    exiger(echec == echecEntoure && seul == entoure && perdu == converter.dropped());
    // What is dropped is a fraction below the subunit, never zero: past the
    // subunit's digits, or for the ariary and the ouguiya, whose subunit is a
    // fifth, a tenth between two fifths.
    const TMonnaie& monnaie = request.devise->monnaie;
    if (!perdu.empty())
        exiger(request.kind == Kind::Amount && perdu.starts_with("0,") && perdu.back() != '0' &&
               (perdu.size() > 2 + static_cast<std::size_t>(monnaie.chiffres) ||
                monnaie.rapport != 0));
    if (request.kind == Kind::Lecture)
        return 0;
    std::string parLecteurs;
    const Failure reference = parLesLecteurs(request, texte, parLecteurs);
    // The readers write every amount; the layer refuses what it would drop.
    if (echec == Failure::BelowSubunit)
        exiger(reference == Failure::None && request.refuseDropped && !perdu.empty() &&
               seul.empty());
    else
        exiger(reference == echec && parLecteurs == seul);
    return 0;
}
