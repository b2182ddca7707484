// Any two version texts (split at the first newline): the comparison gives
// one of its four codes, and a text compared with itself is identical.
#include "CompareVersions.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace lettrane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    const auto saut = texte.find('\n');
    const std::string_view distante = texte.substr(0, saut);
    const std::string_view locale = saut == std::string_view::npos ? "" : texte.substr(saut + 1);

    if (CompareVersions(distante, locale) > rvPasNouvelle)
        std::abort();
    if (CompareVersions(distante, distante) != rvIdentique)
        std::abort();
    return 0;
}
