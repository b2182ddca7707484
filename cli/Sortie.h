// Standard output for lettrane-cli: one buffer, written out when it fills,
// after every line when the output is a terminal, and at the end. The words
// go in as the engine writes them, in Windows-1252, and are turned into UTF-8
// a whole buffer at a time just before they are written. A closed pipe
// throws ELecteurParti. An output left non-blocking is waited for.
#pragma once

#include "Windows1252.h"

#include <string>
#include <string_view>

namespace lettrane {

class TSortie {
public:
    TSortie();

    // The buffer to append a line's Windows-1252 words to; `finLigne` then
    // ends the line.
    std::string& tampon() { return tampon_; }
    // Bytes written exactly as they are, such as an input line given back,
    // whole or in pieces.
    void ajouterTelQuel(std::string_view octets);
    void finLigne() {
        tampon_ += '\n';
        if (terminal_ || tampon_.size() >= kTailleTampon)
            vider();
    }
    void vider();

private:
    static constexpr std::size_t kTailleTampon = 64 * 1024;

    void convertirEnAttente();

    std::string tampon_;
    std::size_t converti_ = 0; // the bytes before this are UTF-8 already
    lettrane::windows1252::InPlaceToUtf8 versUtf8_;
    bool terminal_;
};

} // namespace lettrane
