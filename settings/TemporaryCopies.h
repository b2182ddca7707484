// The new copy of the settings file gets a name beside it just before it
// takes the file's place: "<file>.<pid>.<n>". A process killed at that moment
// (or, where unnamed files are not offered, at any time during a write)
// leaves that copy behind; the next write removes those of processes that no
// longer run.
#pragma once

#include <string>
#include <sys/types.h>

namespace lettrane::detail {

std::string temporaryName(const std::string& cible, pid_t pid, int numero);

// Removes the temporary copies of `cible` whose process has ended. Failures
// are ignored: the copies are harmless, only untidy.
void removeLeftovers(const std::string& cible);

} // namespace lettrane::detail
