// The command line's edge between UTF-8 (its input and output, whatever the
// locale) and the Windows-1252 bytes of the input reader and the engine.
// The code page's table is written out here rather than asked of iconv,
// whose Windows-1252 module is absent where the tests run under an emulator
// (and under WebAssembly). Plain ASCII, nearly all of a batch, is left as it
// is.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The first byte from 0x80 up at or after `debut`, or npos.
std::size_t premierOctetHaut(std::string_view texte, std::size_t debut = 0);

class Utf8VersWindows1252 {
public:
    // The Windows-1252 form of UTF-8 text: the text itself when it is ASCII,
    // otherwise converted into `tampon`. Nothing when the text is not UTF-8
    // or holds a character outside Windows-1252.
    std::optional<std::string_view> convertir(std::string_view utf8, std::string& tampon) const;
};

class Windows1252VersUtf8 {
public:
    Windows1252VersUtf8();

    // Turns the Windows-1252 bytes of `texte` from `debut` on into UTF-8, in
    // place. Throws on a byte that Windows-1252 leaves undefined.
    void convertir(std::string& texte, std::size_t debut);

private:
    std::array<std::string, 128> octetsHauts_; // the UTF-8 of each byte from 0x80 up
    std::vector<std::size_t> positions_;
};
