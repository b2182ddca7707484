// lettrane-cli --verifier: each file named (standard input when none, and
// for "-") checked for numbers whose digits and words disagree or whose
// words are misspelled, one finding a line.
#pragma once

#include "LigneCommande.h"

namespace lettrane {

// The exit code: 0 nothing found, 3 a finding, 2 a file that could not be
// read (the others are still checked).
int verifierDocuments(const TLigneCommande& ligneCommande);

} // namespace lettrane
