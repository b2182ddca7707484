/*
 * Blocks the caller in poll, with no time limit, until one descriptor can be read or written.
 */
#include "Attente.h"

#include <poll.h>

#include <cerrno>
#include <system_error>

namespace lettrane {

void attendreDescripteur(int fd, Attente attente) {
    pollfd p{fd, static_cast<short>(attente == Attente::Lecture ? POLLIN : POLLOUT), 0};
    // A signal that interrupts the wait only restarts it; any other failure is thrown. The
    // returned events are not examined, so a hang-up or an error on the descriptor also ends the
    // wait.
    while (poll(&p, 1, -1) < 0)
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "poll");
}

} // namespace lettrane
