/*
 * Answers what front-ends ask of the option table: which row a spelled name means, whether an
 * option suits a kind, whether two options clash, and what a set of bits does to a request.
 * refuseFlags runs the bit tests of mayRefuse first, and goes on to refuseForKind and then
 * refuseTogether only when they find something. Refusals name the option in the caller's own
 * spelling through spelledName. applyFlags checks nothing, so refusals have to be asked for
 * separately.
 */
#include "OptionTable.h"

#include <cctype>

namespace lettrane {

namespace {

// The kinds in the order their names are listed, and those names (UTF-8).
constexpr std::array<std::pair<unsigned, std::string_view>, 9> kKindNames = {{
    {kind::Nombre, "les nombres entiers"},
    {kind::Ordinal, "les ordinaux"},
    {kind::Montant, "les montants"},
    {kind::Decimal, "les nombres d\xC3\xA9"
                    "cimaux"},
    {kind::Annee, "les ann\xC3\xA9"
                  "es"},
    {kind::Date, "les dates"},
    {kind::Pourcent, "les pourcentages"},
    {kind::Fraction, "les fractions"},
    {kind::Lire, "la lecture de mots"},
}};

std::string quoted(const std::string& name) {
    return "\xC2\xAB " + name + " \xC2\xBB";
}

} // namespace

std::string spelledName(const OptionRow& row, NameStyle style) {
    std::string name;
    if (style == NameStyle::CommandLine)
        name = "--";
    bool upper = false;
    for (const char c : row.name) {
        if (c != '-')
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        else if (style == NameStyle::Python)
            name += '_';
        else if (style == NameStyle::CommandLine)
            name += '-';
        // Set by a dash in JavaScript style and cleared by the next letter, so only the z of
        // sans-zero becomes a capital. The dash itself is dropped there, as no branch above adds
        // it.
        upper = c == '-' && style == NameStyle::JavaScript;
    }
    return name;
}

// Compares whole names, case included. The pointer is into the static table, so it stays valid.
const OptionRow* findOption(std::string_view name, NameStyle style) {
    for (const OptionRow& row : kOptionRows)
        if (spelledName(row, style) == name)
            return &row;
    return nullptr;
}

// The ordinal flag counts only with WholeNumber; the other kinds ignore it.
unsigned kindOf(const Request& request) {
    switch (request.kind) {
    case Kind::WholeNumber:
        return request.ordinal ? kind::Ordinal : kind::Nombre;
    case Kind::Amount:
        return kind::Montant;
    case Kind::Decimal:
        return kind::Decimal;
    case Kind::Year:
        return kind::Annee;
    case Kind::Date:
        return kind::Date;
    case Kind::Percentage:
        return kind::Pourcent;
    case Kind::Fraction:
        return kind::Fraction;
    case Kind::Lecture:
        break;
    }
    return kind::Lire;
}

std::optional<std::string> refuseForKind(const OptionRow& row, unsigned kindBit, NameStyle style) {
    if ((row.kinds & kindBit) != 0)
        return std::nullopt;
    // An option of every number's words, asked of words read back.
    if ((row.kinds & kind::Numbers) == kind::Numbers)
        return "l'option " + quoted(spelledName(row, style)) +
               " vaut pour les nombres \xC3\xA0 \xC3\xA9"
               "crire, pas pour la lecture de mots";
    // left counts the names still to come and picks the joint. For feminin it starts at 3 and
    // gives "les nombres entiers, les ordinaux et les fractions".
    std::string kinds;
    std::size_t left = 0;
    for (const auto& [bit, name] : kKindNames)
        left += (row.kinds & bit) != 0 ? 1 : 0;
    for (const auto& [bit, name] : kKindNames) {
        if ((row.kinds & bit) == 0)
            continue;
        --left;
        kinds += name;
        kinds += left > 1 ? ", " : left == 1 ? " et " : "";
    }
    return "l'option " + quoted(spelledName(row, style)) + " ne vaut que pour " + kinds;
}

// The second option is found by its exact bits, so each row's excludes must match the flags of one
// row. Bits of suisse with octante are reported as octante and huitante, since octante's row comes
// first.
std::optional<std::string> refuseTogether(unsigned flags, NameStyle style) {
    for (const OptionRow& row : kOptionRows)
        if ((row.flags & flags) == row.flags && (row.excludes & flags) != 0)
            for (const OptionRow& other : kOptionRows)
                if (other.flags == (row.excludes & flags))
                    return "les options " + quoted(spelledName(row, style)) + " et " +
                           quoted(spelledName(other, style)) + " s'excluent";
    return std::nullopt;
}

namespace {

// Whether refuseFlags may find anything, by bit tests alone: every call of
// the library asks, and nearly all pass.
bool mayRefuse(unsigned flags, unsigned kindBit) {
    if (flags == 0)
        return false;
    // These tests must mirror those of refuseFlags and refuseTogether: a refusal missed here is
    // never reported.
    for (const OptionRow& row : kOptionRows) {
        // Clearing the lowest bit leaves zero for a single-bit row; belgique, 0x12, leaves 0x10.
        const bool single = (row.flags & (row.flags - 1)) == 0;
        if ((single && (flags & row.flags) != 0 && (row.kinds & kindBit) == 0) ||
            ((row.flags & flags) == row.flags && (row.excludes & flags) != 0))
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> refuseFlags(unsigned flags, unsigned kindBit, NameStyle style) {
    if (!mayRefuse(flags, kindBit))
        return std::nullopt;
    // Rows of several bits are skipped: septante alone would otherwise also match belgique, an
    // option nobody gave.
    for (const OptionRow& row : kOptionRows)
        if ((row.flags & (row.flags - 1)) == 0 && (flags & row.flags) != 0)
            if (std::optional<std::string> refusal = refuseForKind(row, kindBit, style))
                return refusal;
    return refuseTogether(flags, style);
}

void applyFlags(Request& request, unsigned flags) {
    // Position alone tells these five values apart, so their order matters.
    request.options = {(flags & flag::Feminin) != 0, (flags & flag::Septante) != 0,
                       (flags & flag::Octante) != 0, (flags & flag::Huitante) != 0,
                       (flags & flag::Nonante) != 0};
    // Set but never reset: without the bit, the request keeps the spelling it came with, while the
    // other fields here are overwritten either way.
    if ((flags & flag::Rectifiee) != 0)
        request.orthographe = TOrthographe::Rectifiee1990;
    request.pluriel = (flags & flag::Pluriel) != 0;
    request.abrege = (flags & flag::Abrege) != 0;
    request.sansZero = (flags & flag::SansZero) != 0;
    request.corriger = (flags & flag::Corriger) != 0;
    // The one inverted bit: without tronquer, dropped digits are refused.
    request.refuseDropped = (flags & flag::Tronquer) == 0;
    request.annee.centaines = (flags & flag::Centaines) != 0;
    request.annee.mil = (flags & flag::Mil) != 0;
    request.acte = (flags & flag::Acte) != 0;
}

} // namespace lettrane
