// Standard input cut into lines, in time linear in its length and in memory
// bounded by the longest line taken whole. A line longer than that is handed
// over in pieces as it comes, so that it can be given back without being
// held. One UTF-8 byte-order mark at the very start of the input is skipped.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    bool suivant(Morceau& morceau) {
        // Inline for a short line whose newline is already in: a batch
        // pays a call on every line.
        if (!debutFlux_ && !tropLongue_) {
            const std::size_t position = retourDansSeize(tampon_.get() + cherche_);
            const std::size_t fin = cherche_ + position;
            if (position < 16 && fin < rempli_ && fin - debut_ <= longueurMax_) {
                morceau.octets = {tampon_.get() + debut_, fin - debut_};
                morceau.genre = Genre::Ligne;
                morceau.fin = true;
                debut_ = cherche_ = fin + 1;
                return true;
            }
        }
        return suivantAutre(morceau);
    }

    // The place (0 to 15) of the first newline in the 16 bytes at `octets`,
    // 16 when there is none, without a branch on where it lies, which the
    // short lines of a batch of mixed lengths would mispredict.
    static std::size_t retourDansSeize(const char* octets) {
        if constexpr (std::endian::native == std::endian::little) {
            uint64_t mots[2];
            std::memcpy(mots, octets, sizeof mots);
            // The second counts only after a first without one.
            const std::size_t premiere = premierRetour(mots[0]);
            return premiere + (premiere >> 3) * premierRetour(mots[1]);
        }
        const void* nl = std::memchr(octets, '\n', 16);
        return nl != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nl) - octets) : 16;
    }

private:
    // The place (0 to 7) of the first newline in a little-endian word, 8
    // when there is none: the lowest byte that the zero-byte test marks is
    // exact, and a multiplication turns it into its place.
    static std::size_t premierRetour(uint64_t mot) {
        constexpr uint64_t kUns = 0x0101010101010101;
        const uint64_t x = mot ^ (kUns * '\n');
        const uint64_t marques = (x - kUns) & ~x & (kUns * 0x80);
        // 1 << 8k for a newline at k, 0 for none; times bytes 1 to 8, whose
        // top byte is then 8 - k.
        const uint64_t plusBas = (marques & (0 - marques)) >> 7;
        return 8 - static_cast<std::size_t>((plusBas * 0x0807060504030201) >> 56);
    }

    bool suivantAutre(Morceau& morceau);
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
