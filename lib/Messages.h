// The French messages of the C API's error codes.
#pragma once

namespace lettrane::detail {

// The message of `code` (UTF-8, static), "" for 0 or more.
const char* messageOfCode(int code);

} // namespace lettrane::detail
