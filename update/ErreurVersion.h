// A version note that cannot be read, or a version part above 255.
#pragma once

#include <stdexcept>

namespace lettrane {

class EErreurVersion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lettrane
