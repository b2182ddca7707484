#include "LecteurLignes.h"

#include "Attente.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace lettrane {

namespace {

// What one read asks for at least: a pipe's whole content.
constexpr std::size_t kLecture = 64 * 1024;
constexpr std::string_view kMarqueDOrdre = "\xEF\xBB\xBF";

// The first newline in [debut, fin), or null; `debut` has kMargeLecture
// readable bytes.
const char* chercherRetour(const char* debut, const char* fin) {
    const std::size_t position = LecteurLignes::retourDansSeize(debut);
    if (position < 16)
        return position < static_cast<std::size_t>(fin - debut) ? debut + position : nullptr;
    if (fin - debut <= 16)
        return nullptr;
    return static_cast<const char*>(
        std::memchr(debut + 16, '\n', static_cast<std::size_t>(fin - debut - 16)));
}

// Field by field: a whole new struct costs a stall on each line.
void donner(LecteurLignes::Morceau& morceau, std::string_view octets, LecteurLignes::Genre genre,
            bool fin) {
    morceau.octets = octets;
    morceau.genre = genre;
    morceau.fin = fin;
}

} // namespace

LecteurLignes::LecteurLignes(int fd, std::size_t longueurMax)
    : fd_(fd), longueurMax_(longueurMax),
      tampon_(std::make_unique<char[]>(2 * kLecture + kMargeLecture)), capacite_(2 * kLecture) {}

LecteurLignes::~LecteurLignes() = default;

bool LecteurLignes::suivantAutre(Morceau& morceau) {
    for (;;) {
        const char* octets = tampon_.get();
        if (debutFlux_) {
            passerMarqueDOrdre();
            if (debutFlux_) {
                remplir();
                continue;
            }
        }

        if (tropLongue_) {
            // The rest of a line over the limit, as it comes.
            const void* nl = std::memchr(octets + debut_, '\n', rempli_ - debut_);
            if (nl == nullptr && debut_ == rempli_ && !finFlux_) {
                remplir();
                continue;
            }
            const std::size_t fin =
                nl != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nl) - octets)
                              : rempli_;
            tropLongue_ = nl == nullptr && !finFlux_;
            donner(morceau, {octets + debut_, fin - debut_}, Genre::SuiteLongue, !tropLongue_);
            debut_ = cherche_ = nl != nullptr ? fin + 1 : fin;
            return true;
        }

        // Only the bytes not searched yet are searched.
        if (const char* nl = chercherRetour(octets + cherche_, octets + rempli_)) {
            const auto fin = static_cast<std::size_t>(static_cast<const char*>(nl) - octets);
            const std::string_view ligne(octets + debut_, fin - debut_);
            donner(morceau, ligne, ligne.size() > longueurMax_ ? Genre::TropLongue : Genre::Ligne,
                   true);
            debut_ = cherche_ = fin + 1;
            return true;
        }
        cherche_ = rempli_;
        if (rempli_ - debut_ > longueurMax_) {
            donner(morceau, {octets + debut_, rempli_ - debut_}, Genre::TropLongue, false);
            debut_ = cherche_ = rempli_;
            tropLongue_ = true;
            return true;
        }
        if (finFlux_) {
            if (debut_ == rempli_)
                return false;
            // A last line without its newline.
            donner(morceau, {octets + debut_, rempli_ - debut_}, Genre::Ligne, true);
            debut_ = cherche_ = rempli_;
            return true;
        }
        remplir();
    }
}

// Decided once the first three bytes are in, or fewer at the end of the input.
void LecteurLignes::passerMarqueDOrdre() {
    const std::string_view lu(tampon_.get() + debut_, rempli_ - debut_);
    if (lu.size() < kMarqueDOrdre.size() && kMarqueDOrdre.starts_with(lu) && !finFlux_)
        return;
    if (lu.starts_with(kMarqueDOrdre))
        debut_ = cherche_ = debut_ + kMarqueDOrdre.size();
    debutFlux_ = false;
}

void LecteurLignes::remplir() {
    if (capacite_ - rempli_ < kLecture) {
        // The start of a line still coming moves to the front; a buffer too
        // small for it grows, up to the limit's size.
        std::memmove(tampon_.get(), tampon_.get() + debut_, rempli_ - debut_);
        rempli_ -= debut_;
        cherche_ -= debut_;
        debut_ = 0;
        if (capacite_ - rempli_ < kLecture) {
            const std::size_t capacite = std::max(2 * capacite_, rempli_ + kLecture);
            auto plusGrand = std::make_unique<char[]>(capacite + kMargeLecture);
            std::memcpy(plusGrand.get(), tampon_.get(), rempli_);
            tampon_ = std::move(plusGrand);
            capacite_ = capacite;
        }
    }
    for (;;) {
        const ssize_t n = read(fd_, tampon_.get() + rempli_, capacite_ - rempli_);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            attendreDescripteur(fd_, Attente::Lecture);
            continue;
        }
        if (n < 0)
            throw std::system_error(errno, std::generic_category(), "lecture");
        if (n == 0)
            finFlux_ = true;
        rempli_ += static_cast<std::size_t>(n);
        return;
    }
}

} // namespace lettrane
