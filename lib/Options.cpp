/*
 * Turns a caller's lettrane_options into the Request that the conversion layer works from.
 * readOptions sets the kind and the defaults, has checkOptionsShape judge the struct from its
 * taille, then lays flags, currency and separators over the defaults, stopping at the first
 * refusal. defaultRequest is the short cut for calls that change no default: it hands out a
 * request made in advance, or nullptr to send the caller to readOptions, which gives the error
 * code if there is one.
 */
#include "Options.h"

#include "OptionTable.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace lettrane::detail {

namespace {

// The header's flags are the option table's bits; LATIN1 only says how the
// words come out.
static_assert(LETTRANE_FEMININ == flag::Feminin && LETTRANE_SEPTANTE == flag::Septante &&
              LETTRANE_OCTANTE == flag::Octante && LETTRANE_HUITANTE == flag::Huitante &&
              LETTRANE_NONANTE == flag::Nonante && LETTRANE_RECTIFIEE == flag::Rectifiee &&
              LETTRANE_PLURIEL == flag::Pluriel && LETTRANE_ABREGE == flag::Abrege &&
              LETTRANE_SANS_ZERO == flag::SansZero && LETTRANE_CORRIGER == flag::Corriger &&
              LETTRANE_TRONQUER == flag::Tronquer && LETTRANE_CENTAINES == flag::Centaines &&
              LETTRANE_MIL == flag::Mil && LETTRANE_ACTE == flag::Acte &&
              (kOptionFlags & LETTRANE_LATIN1) == 0);
constexpr unsigned kKnownFlags = kOptionFlags | LETTRANE_LATIN1;

// Both separators that the command line takes.
constexpr std::string_view kDefaultSeparators = ",.";

} // namespace

int checkOptionsShape(const lettrane_options& options) {
    const std::size_t taille = options.taille;
    if (!LETTRANE_HOLDS(taille, drapeaux))
        return LETTRANE_ERREUR_APPEL;
    // A longer struct comes from a later caller: if the size here is 40 and taille is 48, the 8
    // bytes from &options + 1 must all be zero. A shorter one passes, and LETTRANE_HOLDS keeps its
    // absent fields from being read.
    if (taille > sizeof(lettrane_options)) {
        const auto* beyond = reinterpret_cast<const unsigned char*>(&options + 1);
        if (std::any_of(beyond, beyond + (taille - sizeof(lettrane_options)),
                        [](unsigned char b) { return b != 0; }))
            return LETTRANE_ERREUR_APPEL;
    }
    return 0;
}

int readOptions(lettrane_sorte sorte, const lettrane_options* options, Request& request) {
    // These go in before any check, so a refused call leaves the request partly set.
    // LETTRANE_NOMBRE sets nothing more, which is why the request must come freshly constructed.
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
    case LETTRANE_ANNEE:
        request.kind = Kind::Year;
        break;
    case LETTRANE_DATE:
        request.kind = Kind::Date;
        break;
    case LETTRANE_POURCENTAGE:
        request.kind = Kind::Percentage;
        break;
    case LETTRANE_FRACTION:
        request.kind = Kind::Fraction;
        break;
    default:
        return LETTRANE_ERREUR_APPEL;
    }
    if (options == nullptr)
        return 0;

    if (const int refus = checkOptionsShape(*options); refus != 0)
        return refus;
    // Guards each field past drapeaux: on a usual 64-bit platform a 32-byte struct ends just
    // before version, so the && below stops short of reading it and the first version's rules
    // hold.
    const std::size_t taille = options->taille;

    const unsigned drapeaux = options->drapeaux;
    if ((drapeaux & ~kKnownFlags) != 0)
        return LETTRANE_ERREUR_APPEL;
    // No flag leaves the defaults as they are and has nothing to refuse:
    // most calls, spared the table.
    if ((drapeaux & kOptionFlags) != 0) {
        // A caller of this version's rules has options refused that cannot
        // apply; one of the first version's keeps its words.
        if (LETTRANE_HOLDS(taille, version) && options->version >= LETTRANE_VERSION_OPTIONS &&
            refuseFlags(drapeaux & kOptionFlags, kindOf(request), NameStyle::CommandLine))
            return LETTRANE_ERREUR_OPTION;
        applyFlags(request, drapeaux);
    }

    if (LETTRANE_HOLDS(taille, devise) && options->devise != nullptr) {
        request.devise = findCurrency(options->devise);
        if (request.devise == nullptr)
            return LETTRANE_ERREUR_DEVISE;
    }
    if (LETTRANE_HOLDS(taille, separateurs) && options->separateurs != nullptr) {
        const std::string_view separators = options->separateurs;
        // all_of is true of an empty range, so the empty text needs a test of its own.
        if (separators.empty() ||
            !std::all_of(separators.begin(), separators.end(), isPlainSeparator))
            return LETTRANE_ERREUR_SEPARATEUR;
        request.decimalSeparators = separators;
    }
    return 0;
}

const Request* defaultRequest(lettrane_sorte sorte, const lettrane_options* options) {
    constexpr int kSortes = LETTRANE_FRACTION + 1;
    // The result of readOptions can be dropped here, as a known kind with nullptr gives 0. The
    // kind's value is the index, so kinds must run from 0 without a gap, and one added after
    // LETTRANE_FRACTION must move both kSortes and the range test below.
    static const std::array<Request, kSortes> kRequests = [] {
        std::array<Request, kSortes> requests;
        for (int i = 0; i < kSortes; ++i)
            readOptions(static_cast<lettrane_sorte>(i), nullptr, requests[i]);
        return requests;
    }();
    if (sorte < LETTRANE_NOMBRE || sorte > LETTRANE_FRACTION)
        return nullptr;
    // version is not looked at, since it matters only once an option flag is set.
    if (options != nullptr) {
        const std::size_t taille = options->taille;
        // LATIN1 only says how the words come out.
        if (checkOptionsShape(*options) != 0 || (options->drapeaux & ~LETTRANE_LATIN1) != 0 ||
            (LETTRANE_HOLDS(taille, devise) && options->devise != nullptr) ||
            (LETTRANE_HOLDS(taille, separateurs) && options->separateurs != nullptr))
            return nullptr;
    }
    return &kRequests[static_cast<std::size_t>(sorte)];
}

} // namespace lettrane::detail
