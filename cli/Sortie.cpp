/*
 * Gathers output in one string: the bytes before converti_ are ready to write, and those after it
 * are Windows-1252 words still to be converted. Adding raw bytes or emptying the buffer first
 * converts that tail, so no byte is converted twice.
 */
#include "Sortie.h"

#include "Attente.h"
#include "LecteurParti.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace lettrane {

TSortie::TSortie() : terminal_(isatty(STDOUT_FILENO) == 1) {
    // The margin above the threshold leaves room for a line that crosses it before the buffer is
    // emptied.
    tampon_.reserve(kTailleTampon + 4096);
}

void TSortie::convertirEnAttente() {
    versUtf8_.convert(tampon_, converti_);
    converti_ = tampon_.size();
}

void TSortie::ajouterTelQuel(std::string_view octets) {
    convertirEnAttente();
    tampon_.append(octets);
    converti_ = tampon_.size();
    // A long line given back in pieces goes out as it comes.
    if (tampon_.size() >= kTailleTampon)
        vider();
}

void TSortie::vider() {
    convertirEnAttente();
    const char* debut = tampon_.data();
    std::size_t reste = tampon_.size();
    while (reste > 0) {
        const ssize_t n = write(STDOUT_FILENO, debut, reste);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Left non-blocking by whoever started us: wait until it drains.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                lettrane::attendreDescripteur(STDOUT_FILENO, lettrane::Attente::Ecriture);
                continue;
            }
            if (errno == EPIPE)
                throw ELecteurParti{};
            throw std::system_error(errno, std::generic_category(), "écriture");
        }
        // write may take fewer bytes than asked, so the loop resumes after those accepted.
        debut += n;
        reste -= static_cast<std::size_t>(n);
    }
    tampon_.clear();
    converti_ = 0;
}

} // namespace lettrane
