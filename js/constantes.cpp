// Prints the package's constantes.mjs: lettrane.h's kinds, flags and error
// codes, and the layout of its structs in WebAssembly, as the package's
// JavaScript reads them. Built with the package and run by Node at build
// time, so that none of them is typed a second time.
#include "OptionTable.h"
#include "lettrane.h"

#include <cstddef>
#include <cstdio>
#include <string>

namespace {

// One exported constant. valeur is a long so that a single %ld prints every entry, whatever type
// the header gives it.
struct Constante {
    const char* nom;
    long valeur;
};

// One argument gives both halves: CONSTANTE(DATE) becomes "DATE" with the value of LETTRANE_DATE,
// so an exported name matches the header's, less its prefix.
#define CONSTANTE(nom)                                                                             \
    { #nom, static_cast < long>(LETTRANE_##nom) }

// Exports come out in this order. Nothing collects the header's constants by itself: a new one
// must be added here to be exported by name.
constexpr Constante kConstantes[] = {
    CONSTANTE(NOMBRE),
    CONSTANTE(ORDINAL),
    CONSTANTE(MONTANT),
    CONSTANTE(DECIMAL),
    CONSTANTE(LIRE),
    CONSTANTE(ANNEE),
    CONSTANTE(DATE),
    CONSTANTE(POURCENTAGE),
    CONSTANTE(FRACTION),
    CONSTANTE(LATIN1),
    CONSTANTE(ERREUR_ENTIER),
    CONSTANTE(ERREUR_MONTANT),
    CONSTANTE(ERREUR_ORDINAL),
    CONSTANTE(ERREUR_ILLISIBLE),
    CONSTANTE(ERREUR_DEVISE),
    CONSTANTE(ERREUR_APPEL),
    CONSTANTE(ERREUR_MEMOIRE),
    CONSTANTE(ERREUR_DECIMAL),
    CONSTANTE(ERREUR_MOTS),
    CONSTANTE(ERREUR_SEPARATEUR),
    CONSTANTE(ERREUR_SOUS_UNITE),
    CONSTANTE(ERREUR_OPTION),
    CONSTANTE(ERREUR_ANNEE),
    CONSTANTE(ERREUR_DATE),
    CONSTANTE(ERREUR_DATE_INEXISTANTE),
    CONSTANTE(ERREUR_POURCENTAGE),
    CONSTANTE(ERREUR_FRACTION),
    CONSTANTE(VERSION_OPTIONS),
};

// A UTF-8 text as a JavaScript string.
std::string chaine(const std::string& texte) {
    // Only the quote and the backslash are escaped. That leaves UTF-8 sequences whole, as neither
    // byte occurs inside one, but the text must hold no line break, which a quoted JavaScript
    // string cannot contain.
    std::string js = "\"";
    for (const char c : texte) {
        if (c == '"' || c == '\\')
            js += '\\';
        js += c;
    }
    return js + '"';
}

// The option table, in the package's spelling: each option's flags, the
// kinds (lettrane_sorte) that take it and the message that refuses it
// elsewhere; then the pairs that exclude each other, in the table's order.
void imprimerTable() {
    using namespace lettrane;
    // A row's kinds is a mask of kind:: bits, while JavaScript gets a list of lettrane_sorte
    // numbers; these pairs translate one to the other. A kind left out here would be missing from
    // the options' lists without any error.
    constexpr std::pair<unsigned, lettrane_sorte> kSortes[] = {
        {kind::Nombre, LETTRANE_NOMBRE},     {kind::Ordinal, LETTRANE_ORDINAL},
        {kind::Montant, LETTRANE_MONTANT},   {kind::Decimal, LETTRANE_DECIMAL},
        {kind::Lire, LETTRANE_LIRE},         {kind::Annee, LETTRANE_ANNEE},
        {kind::Date, LETTRANE_DATE},         {kind::Pourcent, LETTRANE_POURCENTAGE},
        {kind::Fraction, LETTRANE_FRACTION},
    };
    std::printf("// The option table (conversion/OptionTable.h): flags, kinds, refusal.\n"
                "export const TABLE_OPTIONS = {\n");
    for (const OptionRow& row : kOptionRows) {
        std::string sortes;
        // The separator goes before each number but the first, so a row without kinds prints an
        // empty list.
        for (const auto& [bit, sorte] : kSortes)
            if ((row.kinds & bit) != 0)
                sortes += (sortes.empty() ? "" : ", ") + std::to_string(sorte);
        // refuseForKind is asked about 0, which has no kind bit set, and its result is
        // dereferenced unchecked: it must give a message for each row. The temporary strings live
        // until printf returns, so their c_str() pointers stay valid.
        std::printf("    %s: [%u, [%s], %s],\n", spelledName(row, NameStyle::JavaScript).c_str(),
                    row.flags, sortes.c_str(),
                    chaine(*refuseForKind(row, 0, NameStyle::JavaScript)).c_str());
    }
    std::printf("};\nexport const EXCLUSIONS = [\n");
    // Only a row with something to exclude gives an entry. refuseTogether gets the flags of both
    // sides at once and, dereferenced unchecked, must give a message for them.
    for (const OptionRow& row : kOptionRows)
        if (row.excludes != 0)
            std::printf(
                "    [%u, %u, %s],\n", row.flags, row.excludes,
                chaine(*refuseTogether(row.flags | row.excludes, NameStyle::JavaScript)).c_str());
    std::printf("];\n");
}

} // namespace

int main() {
    std::printf("// Made at build time from lettrane.h (js/constantes.cpp).\n");
    for (const Constante& c : kConstantes)
        std::printf("export const %s = %ld;\n", c.nom, c.valeur);
    // The compiler settles sizeof and offsetof for its own target, so these numbers fit
    // WebAssembly memory only when this program is itself compiled for WebAssembly: a 64-bit build
    // has wider pointers and other offsets.
    std::printf("// lettrane_options: its size and each field's offset.\n"
                "export const OPTIONS = { taille: %zu, champTaille: %zu, drapeaux: %zu, "
                "devise: %zu, separateurs: %zu, version: %zu };\n",
                sizeof(lettrane_options), offsetof(lettrane_options, taille),
                offsetof(lettrane_options, drapeaux), offsetof(lettrane_options, devise),
                offsetof(lettrane_options, separateurs), offsetof(lettrane_options, version));
    // Names and values are matched by position alone: a field added to the format needs its
    // offsetof at the same place among the arguments.
    std::printf("// lettrane_devise: each field's offset.\n"
                "export const DEVISE = { code: %zu, unite: %zu, unites: %zu, sousUnite: %zu, "
                "sousUnites: %zu, chiffres: %zu, parUnite: %zu };\n",
                offsetof(lettrane_devise, code), offsetof(lettrane_devise, unite),
                offsetof(lettrane_devise, unites), offsetof(lettrane_devise, sous_unite),
                offsetof(lettrane_devise, sous_unites), offsetof(lettrane_devise, chiffres),
                offsetof(lettrane_devise, par_unite));
    // Here taille is the size of the whole struct, and champTaille the offset of its field called
    // taille.
    std::printf("// lettrane_refus: its size and each field's offset.\n"
                "export const REFUS = { taille: %zu, champTaille: %zu, mot: %zu, position: %zu, "
                "message: %zu };\n",
                sizeof(lettrane_refus), offsetof(lettrane_refus, taille),
                offsetof(lettrane_refus, mot), offsetof(lettrane_refus, position),
                offsetof(lettrane_refus, message));
    // The object is keyed by number, so that a sorte read from memory finds its name directly.
    std::printf("// lettrane_constat: its sorts' names by value, and each field's offset.\n"
                "export const SORTES_CONSTAT = { %d: 'desaccord', %d: 'orthographe', "
                "%d: 'illisible' };\n",
                LETTRANE_CONSTAT_DESACCORD, LETTRANE_CONSTAT_ORTHOGRAPHE,
                LETTRANE_CONSTAT_ILLISIBLE);
    std::printf("export const CONSTAT = { sorte: %zu, ligne: %zu, colonne: %zu, "
                "chiffres: %zu, lettres: %zu, valeur: %zu, correction: %zu, raison: %zu };\n",
                offsetof(lettrane_constat, sorte), offsetof(lettrane_constat, ligne),
                offsetof(lettrane_constat, colonne), offsetof(lettrane_constat, chiffres),
                offsetof(lettrane_constat, lettres), offsetof(lettrane_constat, valeur),
                offsetof(lettrane_constat, correction), offsetof(lettrane_constat, raison));
    imprimerTable();
    return 0;
}
