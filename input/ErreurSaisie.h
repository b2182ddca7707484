// A text that does not read as the input box's number or amount.
#pragma once

#include <stdexcept>

namespace lettrane {

// what() is the message the window shows in place of the words.
class EErreurSaisie : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lettrane
