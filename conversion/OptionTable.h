// The options that shape the words, in one table: each one's name, its bits
// (those of lettrane.h's flags), the kinds it applies to and the options it
// cannot go with. The command line, the C library, the Python module and
// the npm package take their answers from here, so that all of them accept
// and refuse the same options with the same message.
#pragma once

#include "Conversion.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lettrane {

// The option bits: lettrane.h's flags, which lib/ checks against these.
namespace flag {
inline constexpr unsigned Feminin = 0x01;
inline constexpr unsigned Septante = 0x02;
inline constexpr unsigned Octante = 0x04;
inline constexpr unsigned Huitante = 0x08;
inline constexpr unsigned Nonante = 0x10;
inline constexpr unsigned Rectifiee = 0x20;
inline constexpr unsigned Pluriel = 0x80;
inline constexpr unsigned Abrege = 0x100;
inline constexpr unsigned SansZero = 0x200;
inline constexpr unsigned Corriger = 0x400;
inline constexpr unsigned Tronquer = 0x800;
inline constexpr unsigned Centaines = 0x1000;
inline constexpr unsigned Mil = 0x2000;
inline constexpr unsigned Acte = 0x4000;
} // namespace flag

// The kinds an option applies to, as bits; the ordinal counts as a kind here.
namespace kind {
enum : unsigned {
    Nombre = 1,
    Ordinal = 2,
    Montant = 4,
    Decimal = 8,
    Lire = 16,
    Annee = 32,
    Date = 64,
    Pourcent = 128,
    Fraction = 256,
};
inline constexpr unsigned Numbers =
    Nombre | Ordinal | Montant | Decimal | Annee | Date | Pourcent | Fraction;
} // namespace kind

struct OptionRow {
    std::string_view name; // the command line's, without "--": "sans-zero"
    unsigned flags;        // several for the regions' options
    unsigned kinds;
    unsigned excludes; // flags that cannot go with these
};

// New options go last, each with a new bit.
inline constexpr std::array<OptionRow, 16> kOptionRows = {{
    {"feminin", flag::Feminin, kind::Nombre | kind::Ordinal | kind::Fraction, 0},
    {"septante", flag::Septante, kind::Numbers, 0},
    {"octante", flag::Octante, kind::Numbers, flag::Huitante},
    {"huitante", flag::Huitante, kind::Numbers, flag::Octante},
    {"nonante", flag::Nonante, kind::Numbers, 0},
    {"belgique", flag::Septante | flag::Nonante, kind::Numbers, 0},
    {"suisse", flag::Septante | flag::Huitante | flag::Nonante, kind::Numbers, flag::Octante},
    {"rectifiee", flag::Rectifiee, kind::Numbers | kind::Lire, 0},
    {"pluriel", flag::Pluriel, kind::Ordinal, 0},
    {"abrege", flag::Abrege, kind::Ordinal, 0},
    {"sans-zero", flag::SansZero, kind::Montant, 0},
    {"tronquer", flag::Tronquer, kind::Montant, 0},
    {"corriger", flag::Corriger, kind::Lire, 0},
    {"centaines", flag::Centaines, kind::Annee | kind::Date, 0},
    {"mil", flag::Mil, kind::Annee | kind::Date, 0},
    {"acte", flag::Acte, kind::Date, 0},
}};

// Every bit of the table.
inline constexpr unsigned kOptionFlags = [] {
    unsigned all = 0;
    for (const OptionRow& row : kOptionRows)
        all |= row.flags;
    return all;
}();

// How a front-end spells an option's name: "--sans-zero", "sans_zero",
// "sansZero".
enum class NameStyle { CommandLine, Python, JavaScript };

// The row of a name spelled in `style`, or nullptr.
const OptionRow* findOption(std::string_view name, NameStyle style);

// A row's name spelled in `style`.
std::string spelledName(const OptionRow& row, NameStyle style);

// The kind bit of a request: its kind, the ordinal apart.
unsigned kindOf(const Request& request);

// Why an option cannot go with a kind, in UTF-8: "l'option « pluriel » ne
// vaut que pour les ordinaux". Nothing when it can.
std::optional<std::string> refuseForKind(const OptionRow& row, unsigned kindBit, NameStyle style);

// Why `flags` hold two options that cannot go together: "les options
// « octante » et « huitante » s'excluent". Nothing when they can.
std::optional<std::string> refuseTogether(unsigned flags, NameStyle style);

// The first single-bit option of `flags` that cannot go with the kind, or
// any two that exclude each other: what the C library refuses. Nothing
// when all can go.
std::optional<std::string> refuseFlags(unsigned flags, unsigned kindBit, NameStyle style);

// The request's words as `flags` ask (the kind and the currency apart).
void applyFlags(Request& request, unsigned flags);

} // namespace lettrane
