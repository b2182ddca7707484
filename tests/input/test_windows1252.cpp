// The code page of the program's texts and its crossing to and from UTF-8, as
// the window, the command line and the web module share it.
#include "Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace lettrane;

namespace {

std::string everyByte() {
    std::string octets;
    for (int octet = 0; octet < 256; ++octet)
        octets += static_cast<char>(octet);
    return octets;
}

// Every byte, unassigned ones included, has a character and comes back from it.
TEST(Windows1252, EveryByteComesBackFromItsCharacter) {
    for (int octet = 0; octet < 256; ++octet) {
        const char c = static_cast<char>(octet);
        EXPECT_EQ(windows1252::byteOf(windows1252::character(c)), c) << "byte " << octet;
    }
    std::string tampon;
    const std::string octets = everyByte();
    EXPECT_EQ(windows1252::fromUtf8(windows1252::toUtf8(octets), tampon), octets);
}

// The code page's characters, each way. The five unassigned bytes stand for
// the control characters of the same value.
TEST(Windows1252, CharactersOfTheCodePage) {
    struct Cas {
        std::string octets, utf8;
    };
    const Cas cas[] = {
        {"z\xE9ro \xE0", "z\u00E9ro \u00E0"},
        {"\x80\x92", "\u20AC\u2019"},
        {"\x82\x89", "\u201A\u2030"},
        {"\x8C\x9C", "\u0152\u0153"},
        {"\x9C\x9F", "\u0153\u0178"},
        {"\x9E\xFF", "\u017E\u00FF"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
        {"1\xA0"
         "000",
         "1\u00A0"
         "000"},
        {"plain ASCII", "plain ASCII"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(windows1252::toUtf8(c.octets), c.utf8) << c.utf8;
        std::string tampon;
        EXPECT_EQ(windows1252::fromUtf8(c.utf8, tampon), c.octets) << c.utf8;
    }
}

// What the strict crossing refuses: characters outside the code page, and
// bytes that are not UTF-8.
TEST(Windows1252, WhatTheCodePageCannotHoldIsReported) {
    const std::string cas[] = {
        "1\u0661",    // an Arabic-Indic digit
        "1\u4E00,5",  // an ideograph
        "\u0100",     // just past Latin-1
        "1\u2009000", // a thin space
        "\U0001F600", // beyond the plane
        "\xC3",       // cut short
        "\xE2\x82",   // cut short
        "\xC3"
        "1",                // a lead byte without its follower
        "\xC0\xB1",         // overlong "1"
        "\xC0\x80",         // overlong NUL
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // beyond U+10FFFF
        "\xF5\x80\x80\x80", // a lead byte for beyond U+10FFFF
        "\xB1",             // a lone follower
        "\xFF",             // never in UTF-8
    };
    for (const std::string& c : cas) {
        std::string tampon;
        EXPECT_EQ(windows1252::fromUtf8(c, tampon), std::nullopt) << c;
    }
    EXPECT_EQ(windows1252::byteOf(0x4E00), std::nullopt);
    EXPECT_EQ(windows1252::byteOf(0x1F600), std::nullopt);
}

// A malformed sequence gives up only its first byte, so a caller that goes on
// finds the characters after it.
TEST(Windows1252, MalformedUtf8GivesUpOneByte) {
    std::string_view texte = "\xC3"
                             "1\xE2\x82\xAC";
    EXPECT_EQ(windows1252::readUtf8(texte), std::nullopt);
    EXPECT_EQ(windows1252::readUtf8(texte), U'1');
    EXPECT_EQ(windows1252::readUtf8(texte), U'\u20AC');
    EXPECT_TRUE(texte.empty());
}

// In place, from any point on, and again in the same converter, the result is
// the plain conversion's.
TEST(Windows1252, InPlaceAgreesWithThePlainConversion) {
    const std::string octets = "d\xE9j\xE0 " + everyByte() + " \x80\x80 fin";
    windows1252::InPlaceToUtf8 enPlace;
    for (const std::size_t debut :
         {std::size_t{0}, std::size_t{3}, std::size_t{200}, octets.size()}) {
        std::string texte = octets;
        enPlace.convert(texte, debut);
        EXPECT_EQ(texte, octets.substr(0, debut) + windows1252::toUtf8(octets.substr(debut)))
            << "from " << debut;
    }
}

TEST(Windows1252, FirstHighByte) {
    const std::string texte = "0123456789abcdef\xE9"
                              "0123456789\x80";
    EXPECT_EQ(windows1252::firstHighByte(texte), 16u);
    EXPECT_EQ(windows1252::firstHighByte(texte, 17), 27u);
    EXPECT_EQ(windows1252::firstHighByte(texte, 28), std::string_view::npos);
    EXPECT_EQ(windows1252::firstHighByte("0123456789abcdefgh"), std::string_view::npos);
}

} // namespace

// The program's texts are written in the UTF-8 source and become their
// Windows-1252 bytes while compiling.
using namespace windows1252::literals;
static_assert(std::string_view("Orthographe rectifiée (1990)"_w1252) == "Orthographe rectifi\xE9"
                                                                        "e (1990)");
static_assert(std::string_view("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"_w1252) ==
              "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98"
              "\x99\x9A\x9B\x9C\x9E\x9F");
static_assert(std::string_view("\u00A0ÿ"_w1252) == "\xA0\xFF");
static_assert(std::string_view(""_w1252).empty());

TEST(Windows1252, LiteralsMatchTheRuntimeConversion) {
    std::string tampon;
    EXPECT_EQ(windows1252::fromUtf8("zéro", tampon), std::string_view("zéro"_w1252));
    EXPECT_EQ(windows1252::fromUtf8("« 12 € » — ½ œuvre", tampon),
              std::string_view("« 12 € » — ½ œuvre"_w1252));
    EXPECT_EQ(std::string("« 12 € » — ½ œuvre"_w1252), "\xAB 12 \x80 \xBB \x97 \xBD \x9Cuvre");
}
