// Standard input cut into lines, in time linear in its length and in memory
// bounded by the longest line taken whole. A line longer than that is handed
// over in pieces as it comes, so that it can be given back without being
// held. One UTF-8 byte-order mark at the very start of the input is skipped.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace lettrane {

// No number written in any way the readers take is anywhere near this long.
inline constexpr std::size_t kLongueurLigneMax = 1024 * 1024;
// How many bytes from the start of each line handed over may be read,
// whatever its length: the buffer has that many more, zeroed.
inline constexpr std::size_t kMargeLecture = 32;

class LecteurLignes {
public:
    enum class Genre {
        Ligne,       // a whole line, without its newline
        TropLongue,  // the first piece of a line longer than the limit
        SuiteLongue, // a further piece of it
    };

    struct Morceau {
        std::string_view octets; // valid until the next call
        Genre genre = Genre::Ligne;
        bool fin = true; // the last piece of its line
    };

    explicit LecteurLignes(int fd, std::size_t longueurMax = kLongueurLigneMax);
    ~LecteurLignes();
    LecteurLignes(const LecteurLignes&) = delete;
    LecteurLignes& operator=(const LecteurLignes&) = delete;

    // The next piece, or false at the end of the input. Waits for the input
    // only when it holds no complete line. A last line without its newline
    // counts as a line.
    bool suivant(Morceau& morceau);

private:
    void remplir();
    void passerMarqueDOrdre();

    int fd_;
    std::size_t longueurMax_;
    std::unique_ptr<char[]> tampon_;
    std::size_t capacite_ = 0;
    std::size_t debut_ = 0;   // the start of the bytes not yet handed over
    std::size_t cherche_ = 0; // no newline in [debut_, cherche_)
    std::size_t rempli_ = 0;  // the end of the bytes read
    bool tropLongue_ = false; // in the middle of a line over the limit
    bool debutFlux_ = true;   // a byte-order mark may still come
    bool finFlux_ = false;
};

} // namespace lettrane
