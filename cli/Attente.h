// Waiting on a descriptor left non-blocking by whoever started us: a read or
// a write that would block waits here until it can go on.
#pragma once

namespace lettrane {

enum class Attente { Lecture, Ecriture };

// Returns once the descriptor is ready (or has hung up, which the next read
// or write then reports).
void attendreDescripteur(int fd, Attente attente);

} // namespace lettrane
