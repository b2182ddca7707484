// A document that cannot be checked: it cannot be opened, or it is of a
// type the checker does not read. what() is French, in UTF-8, and names the
// file.
#pragma once

#include <stdexcept>
#include <string>

namespace lettrane {

class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lettrane
