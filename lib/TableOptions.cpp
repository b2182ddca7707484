// The option table for the front-ends that link the library's objects.
#include "TableOptions.h"

#include "OptionTable.h"

#include <string>

namespace {

using namespace lettrane;

// Any value but LETTRANE_NOMS_JS counts as Python; an unknown style is not refused.
NameStyle styleOf(int style) {
    return style == LETTRANE_NOMS_JS ? NameStyle::JavaScript : NameStyle::Python;
}

// A value that is none of the kinds falls out of the switch and gives 0.
unsigned kindBitOf(lettrane_sorte sorte) {
    switch (sorte) {
    case LETTRANE_NOMBRE:
        return kind::Nombre;
    case LETTRANE_ORDINAL:
        return kind::Ordinal;
    case LETTRANE_MONTANT:
        return kind::Montant;
    case LETTRANE_DECIMAL:
        return kind::Decimal;
    case LETTRANE_LIRE:
        return kind::Lire;
    case LETTRANE_ANNEE:
        return kind::Annee;
    case LETTRANE_DATE:
        return kind::Date;
    case LETTRANE_POURCENTAGE:
        return kind::Pourcent;
    case LETTRANE_FRACTION:
        return kind::Fraction;
    }
    return 0;
}

// The thread's last message.
std::string& lastMessage() {
    // One string per thread, shared by both functions below: a message from either replaces the
    // last one, which ends the life of the pointer handed out before.
    thread_local std::string message;
    return message;
}

} // namespace

// refus must not be NULL, as it is written before anything else. An exception on the way gives 0
// with *refus still NULL, just as an unknown name does.
extern "C" unsigned lettrane_option_nommee(lettrane_sorte sorte, const char* nom, int style,
                                           const char** refus) {
    *refus = nullptr;
    try {
        const OptionRow* row = findOption(nom, styleOf(style));
        if (row == nullptr)
            return 0;
        if (auto message = refuseForKind(*row, kindBitOf(sorte), styleOf(style))) {
            lastMessage() = std::move(*message);
            *refus = lastMessage().c_str();
            return 0;
        }
        return row->flags;
    } catch (...) {
        return 0;
    }
}

extern "C" const char* lettrane_options_exclues(unsigned drapeaux, int style) {
    try {
        if (auto message = refuseTogether(drapeaux, styleOf(style))) {
            lastMessage() = std::move(*message);
            return lastMessage().c_str();
        }
    } catch (...) {
    }
    // Reached both without a conflict and after an exception, which must not cross into a C
    // caller.
    return nullptr;
}
