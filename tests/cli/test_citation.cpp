/*
 * Pins how cite puts a text between French quotation marks with control characters and stray bytes
 * shown as \xNN, and how citeDebut does the same for a text cut at a limit, with an ellipsis for
 * the rest.
 */
#include "Citation.h"

#include <gtest/gtest.h>

#include <string>

using lettrane::cite;
using lettrane::citeDebut;

namespace {

TEST(Citation, ControlCharactersAndStrayBytesShowAsEscapes) {
    // Some literals are split in two because a hexadecimal escape would otherwise swallow the
    // digit that follows it.
    const struct {
        std::string texte, cite;
    } cas[] = {
        {"12a", "12a"},
        {"", ""},
        {"\x1B]0;X\x07", "\\x1B]0;X\\x07"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\t\r\n", "\\x09\\x0D\\x0A"},
        {"\x7F", "\\x7F"},
        {"\xC2\x80\xC2\x9F", "\\xC2\\x80\\xC2\\x9F"},    // C1 controls
        {"\xC2\xA0\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", // no-break space, é, €, an emoji
         "\xC2\xA0\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"\xFF", "\\xFF"},
        {"\x9B"
         "2J",
         "\\x9B2J"},
        {"\xE2\x82", "\\xE2\\x82"},          // cut short
        {"\xC0\x80", "\\xC0\\x80"},          // overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"}, // surrogate
        {"\\x1B", "\\\\x1B"},                // typed as such
    };
    for (const auto& c : cas)
        EXPECT_EQ(cite(c.texte), "\xC2\xAB " + c.cite + " \xC2\xBB") << c.cite;
}

TEST(Citation, StartOfALongTextCutBetweenCharacters) {
    EXPECT_EQ(citeDebut("12345", 5), "\xC2\xAB 12345 \xC2\xBB");
    EXPECT_EQ(citeDebut("123456", 5), "\xC2\xAB 12345\xE2\x80\xA6 \xC2\xBB");
    // "é" would be cut in two: it goes whole to the part left out.
    EXPECT_EQ(citeDebut("1234\xC3\xA9", 5), "\xC2\xAB 1234\xE2\x80\xA6 \xC2\xBB");
    // Byte 4 falls inside the three-byte "€", so the cut moves back to "12".
    EXPECT_EQ(citeDebut("12\xE2\x82\xAC"
                        "56",
                        4),
              "\xC2\xAB 12\xE2\x80\xA6 \xC2\xBB");
    // The limit counts bytes of the source, not of the result: two ESC bytes fit, though they show
    // as eight characters.
    EXPECT_EQ(citeDebut("\x1B\x1B\x1B", 2), "\xC2\xAB \\x1B\\x1B\xE2\x80\xA6 \xC2\xBB");
}

} // namespace
