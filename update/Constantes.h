// The program's version identity, read once from its own executable.
//
// The build stamps every executable with a version note (the fixed file
// version, 1.0.0.7). The first call of any accessor reads it back; main calls
// one before it creates the window. Texts are Windows-1252 bytes.
#pragma once

#include "ErreurVersion.h"

#include <array>
#include <cstdint>
#include <string>

namespace lettrane {

// Major, minor, release, build of the file version stamped into an ELF file.
// Throws EErreurVersion when the file cannot be read, is not ELF, carries no
// version note, or has a part above 255 ("Erreur version supérieure à 255").
std::array<uint8_t, 4> LireVersionFichier(const std::string& chemin);

const std::string& VersionComplete();  // "v.1.0.0.7"
const std::string& VersionNumerique(); // "1.0.0.7"
const std::string& TitreApplication(); // "Lettrane v.1.0.0.7 - Brevanne"

} // namespace lettrane
