// Every allocation of the process, the library's included, counted: this
// program replaces operator new, which the shared library then calls too.
#pragma once

#include <atomic>

extern std::atomic<long> allocations;
