// A failed read or write of the settings file. what() is the message the
// window shows in its error box, in Windows-1252.
#pragma once

#include <stdexcept>

class EErreurConfiguration : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
