// A caller's lettrane_options, read into the conversion layer's request.
#pragma once

#include "Conversion.h"
#include "lettrane.h"

#include <cstddef>

namespace lettrane::detail {

// Whether the caller's struct, `taille` bytes long, holds the whole field.
constexpr bool holds(std::size_t taille, std::size_t offset, std::size_t size) {
    return offset + size <= taille;
}
#define LETTRANE_HOLDS(taille, field)                                                              \
    ::lettrane::detail::holds(taille, offsetof(lettrane_options, field),                           \
                              sizeof(lettrane_options::field))

// 0 when the caller's struct holds at least its flags and the bytes beyond
// the fields this version knows are zero, since a later caller puts there
// what it would be wrong to ignore; LETTRANE_ERREUR_APPEL otherwise.
int checkOptionsShape(const lettrane_options& options);

// Sets `request`, as constructed, for `sorte` with the caller's options
// (nullptr: the defaults) and gives 0, or the error code that refuses them.
// Only the fields that lie within the caller's `taille` are read; bytes
// beyond the fields this version knows must be zero, since a later caller
// puts there what it would be wrong to ignore.
int readOptions(lettrane_sorte sorte, const lettrane_options* options, Request& request);

// The request that readOptions gives `sorte` when the caller's options
// change none of its defaults (nullptr, or no flag, currency or separators),
// made once, so that most calls neither build nor check one; nullptr
// otherwise, for readOptions to read or refuse them.
const Request* defaultRequest(lettrane_sorte sorte, const lettrane_options* options);

} // namespace lettrane::detail
