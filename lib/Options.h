// A caller's lettrane_options, read into the conversion layer's request.
#pragma once

#include "Conversion.h"
#include "lettrane.h"

#include <variant>

namespace lettrane::detail {

// The request for `sorte` with the caller's options (nullptr: the defaults),
// or the error code that refuses them. Only the fields that lie within the
// caller's `taille` are read; bytes beyond the fields this version knows must
// be zero, since a later caller puts there what it would be wrong to ignore.
std::variant<Request, int> readOptions(lettrane_sorte sorte, const lettrane_options* options);

} // namespace lettrane::detail
