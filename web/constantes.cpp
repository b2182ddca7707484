// Prints constantes.js, which the module's interface (Interface.js) reads:
// the option table's bits by their JavaScript names, the page's own bit for
// the ordinal, the page's modes and the failures' values it needs. Built for
// Node and run at build time, so that none of them is typed a second time.
#include "PageConversion.h"

#include <cstdio>
#include <string>

int main() {
    using namespace lettrane;
    std::printf("// Made at build time from conversion/OptionTable.h and web/PageConversion.h\n"
                "// (web/constantes.cpp).\n\n"
                "// The option bits by name: the option table's, and the page's ordinal.\n"
                "const kBitsOptions = {\n");
    for (const OptionRow& row : kOptionRows)
        std::printf("    %s: %u,\n", spelledName(row, NameStyle::JavaScript).c_str(), row.flags);
    std::printf("    ordinal: %u,\n};\n", web::kOrdinal);
    std::printf("// The page's modes: the tabs' and then the kinds of \"Sorte\".\n"
                "const kModes = { entier: %d, euros: %d, francs: %d, decimal: %d, annee: %d, "
                "date: %d, pourcent: %d, fraction: %d };\n",
                static_cast<int>(Mode::Entier), static_cast<int>(Mode::Euros),
                static_cast<int>(Mode::Francs), web::kDecimalTab, web::kYearMode, web::kDateMode,
                web::kPercentageMode, web::kFractionMode);
    std::printf("// The failure of a text longer than the input box takes.\n"
                "const kTropLong = %d;\n",
                static_cast<int>(Failure::TooLong));
    return 0;
}
