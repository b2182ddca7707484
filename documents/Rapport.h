// Findings printed: one line as compilers write their diagnostics, so that
// editors jump to the place, or one JSON object per line for tools.
#pragma once

#include "Constat.h"

#include <string>
#include <string_view>

namespace lettrane {

// "contrat.txt:12:5: erreur: désaccord : …", with its line break.
std::string formatFinding(std::string_view file, const Finding& f);

// {"fichier": …, "ligne": …, "colonne": …, "sorte": …, "chiffres": …,
// "lettres": …, "valeur": …, "correction": …, "raison": …}, with its line
// break.
std::string formatFindingJson(std::string_view file, const Finding& f);

// "desaccord", "orthographe", "illisible".
std::string_view sortName(FindingSort sort);

} // namespace lettrane
