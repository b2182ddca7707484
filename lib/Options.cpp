#include "Options.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace lettrane::detail {

namespace {

constexpr unsigned kKnownFlags = LETTRANE_FEMININ | LETTRANE_SEPTANTE | LETTRANE_OCTANTE |
                                 LETTRANE_HUITANTE | LETTRANE_NONANTE | LETTRANE_RECTIFIEE |
                                 LETTRANE_LATIN1 | LETTRANE_PLURIEL | LETTRANE_ABREGE |
                                 LETTRANE_SANS_ZERO | LETTRANE_CORRIGER | LETTRANE_TRONQUER;

// Both separators that the command line takes.
constexpr std::string_view kDefaultSeparators = ",.";

// Whether the caller's struct, `taille` bytes long, holds the whole field.
constexpr bool holds(std::size_t taille, std::size_t offset, std::size_t size) {
    return offset + size <= taille;
}
#define LETTRANE_HOLDS(taille, field)                                                              \
    holds(taille, offsetof(lettrane_options, field), sizeof(lettrane_options::field))

} // namespace

std::variant<Request, int> readOptions(lettrane_sorte sorte, const lettrane_options* options) {
    Request request;
    request.decimalSeparators = kDefaultSeparators;
    request.refuseDropped = true;
    switch (sorte) {
    case LETTRANE_NOMBRE:
        break;
    case LETTRANE_ORDINAL:
        request.ordinal = true;
        break;
    case LETTRANE_MONTANT:
        request.kind = Kind::Amount;
        break;
    case LETTRANE_DECIMAL:
        request.kind = Kind::Decimal;
        break;
    case LETTRANE_LIRE:
        request.kind = Kind::Lecture;
        break;
    default:
        return LETTRANE_ERREUR_APPEL;
    }
    if (options == nullptr)
        return request;

    const std::size_t taille = options->taille;
    if (!LETTRANE_HOLDS(taille, drapeaux))
        return LETTRANE_ERREUR_APPEL;
    if (taille > sizeof(lettrane_options)) {
        const auto* beyond = reinterpret_cast<const unsigned char*>(options + 1);
        if (std::any_of(beyond, beyond + (taille - sizeof(lettrane_options)),
                        [](unsigned char b) { return b != 0; }))
            return LETTRANE_ERREUR_APPEL;
    }

    const unsigned drapeaux = options->drapeaux;
    if ((drapeaux & ~kKnownFlags) != 0)
        return LETTRANE_ERREUR_APPEL;
    request.options = {(drapeaux & LETTRANE_FEMININ) != 0, (drapeaux & LETTRANE_SEPTANTE) != 0,
                       (drapeaux & LETTRANE_OCTANTE) != 0, (drapeaux & LETTRANE_HUITANTE) != 0,
                       (drapeaux & LETTRANE_NONANTE) != 0};
    if ((drapeaux & LETTRANE_RECTIFIEE) != 0)
        request.orthographe = TOrthographe::Rectifiee1990;
    request.pluriel = (drapeaux & LETTRANE_PLURIEL) != 0;
    request.abrege = (drapeaux & LETTRANE_ABREGE) != 0;
    request.sansZero = (drapeaux & LETTRANE_SANS_ZERO) != 0;
    request.corriger = (drapeaux & LETTRANE_CORRIGER) != 0;
    request.refuseDropped = (drapeaux & LETTRANE_TRONQUER) == 0;

    if (LETTRANE_HOLDS(taille, devise) && options->devise != nullptr) {
        request.devise = findCurrency(options->devise);
        if (request.devise == nullptr)
            return LETTRANE_ERREUR_DEVISE;
    }
    if (LETTRANE_HOLDS(taille, separateurs) && options->separateurs != nullptr) {
        const std::string_view separators = options->separateurs;
        if (separators.empty() ||
            !std::all_of(separators.begin(), separators.end(), isPlainSeparator))
            return LETTRANE_ERREUR_SEPARATEUR;
        request.decimalSeparators = separators;
    }
    return request;
}

} // namespace lettrane::detail
