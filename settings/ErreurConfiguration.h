// A failed read or write of the settings file.
#pragma once

#include <stdexcept>

namespace lettrane {

// what() is the message the window shows in its error box.
class EErreurConfiguration : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lettrane
