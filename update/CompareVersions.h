// Compares the version text published by the server with our own.
#pragma once

#include <cstdint>
#include <string_view>

namespace lettrane {

enum TResultatVersion : uint8_t {
    rvEchec = 0,       // a part to compare is not a number, or nothing to compare
    rvNouvelle = 1,    // the server's version is newer
    rvIdentique = 2,   // the same text, give or take trailing dots
    rvPasNouvelle = 3, // older, or equal in value but written differently
};

// Walks both dotted texts part by part, as texts first and as numbers only
// where two parts differ. The caller trims both texts beforehand.
TResultatVersion CompareVersions(std::string_view distante, std::string_view locale);

} // namespace lettrane
