// Standard output for lettrane-cli: one buffer, written out when it fills,
// after every line when the output is a terminal, and at the end. A closed
// pipe throws ELecteurParti.
#pragma once

#include <string>

class TSortie {
public:
    TSortie();

    // The buffer to append a line to; `finLigne` then ends it.
    std::string& tampon() { return tampon_; }
    void finLigne();
    void vider();

private:
    std::string tampon_;
    bool terminal_;
};
