// The web edition's crossing between Windows-1252 bytes and UTF-8: what it
// writes for what the code page cannot hold. The code page itself is tested
// with the input reader (tests/input/test_windows1252.cpp).
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, EveryByteComesBackFromItsCharacter) {
    for (int octet = 0; octet < 256; ++octet) {
        const std::string un(1, static_cast<char>(octet));
        EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(un)), un) << "byte " << octet;
    }
}

// What the page can never send as a digit, a sign or a separator.
TEST(Utf8, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
    struct Cas {
        std::string utf8, octets;
    };
    const Cas cas[] = {
        {"1\u0661", "1?"},   // an Arabic-Indic digit
        {"\U0001F600", "?"}, // one character beyond the plane: one mark
        {"\xC3", "?"},       // cut short
        {"\xC3"
         "1",
         "?1"},                       // a lead byte without its follower
        {"\xC0\xB1", "??"},           // overlong "1"
        {"\xED\xA0\x80", "???"},      // a surrogate
        {"\xF4\x90\x80\x80", "????"}, // beyond U+10FFFF
        {"\xB1", "?"},                // a lone follower
    };
    for (const Cas& c : cas)
        EXPECT_EQ(utf8ToWindows1252(c.utf8), c.octets) << c.utf8;
}

} // namespace
