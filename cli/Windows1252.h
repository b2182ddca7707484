// The command line's edge between UTF-8 (its input and output, whatever the
// locale) and the Windows-1252 bytes of the input reader and the engine.
// glibc's iconv does the conversion; plain ASCII, nearly every line of a
// batch, is copied as it is.
#pragma once

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

class Windows1252Converter {
public:
    Windows1252Converter();
    ~Windows1252Converter();
    Windows1252Converter(const Windows1252Converter&) = delete;
    Windows1252Converter& operator=(const Windows1252Converter&) = delete;

    // The Windows-1252 form of UTF-8 text: the text itself when it is ASCII,
    // otherwise converted into `tampon`. Nothing when the text is not UTF-8
    // or holds a character outside Windows-1252.
    std::optional<std::string_view> fromUtf8(std::string_view utf8, std::string& tampon);
    // Appends the UTF-8 form of Windows-1252 text.
    void appendUtf8(std::string& sortie, std::string_view windows1252);

private:
    iconv_t depuisUtf8_;
    iconv_t versUtf8_;
};
