// A command line that cannot be run: an unknown option, a missing or wrong
// argument, or options that exclude each other.
#pragma once

#include <stdexcept>

namespace lettrane {

// what() is the one-line French message, UTF-8, without the program's name.
class EErreurUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lettrane
