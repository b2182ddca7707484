/*
 * Gives CompareVersions pairs of version texts, the remote one first, and checks which of four
 * results comes back: identical, newer, not newer or failure. The rows follow a walk from left to
 * right over the parts between dots: parts with the same text are passed over, and the first pair
 * that differs is converted to numbers and settles the answer. A last test makes the same walk
 * very long.
 */
#include "CompareVersions.h"

#include <gtest/gtest.h>

#include <string>

using namespace lettrane;

namespace {

using namespace std::string_literals;

TEST(CompareVersions, Table) {
    // The texts are std::string and not char pointers, so that the rows with a NUL byte keep what
    // comes after it.
    struct Ligne {
        std::string distante;
        std::string locale;
        TResultatVersion attendu;
    };
    const Ligne lignes[] = {
        {"1.0.0.7", "1.0.0.7", rvIdentique},
        {"1.0.0.7.", "1.0.0.7", rvIdentique},
        {"1.0.0.7....", "1.0.0.7", rvIdentique},
        {"1", "1.", rvIdentique},
        {"1.", "1", rvIdentique},
        // Identical texts are never converted.
        {"<html>", "<html>", rvIdentique},

        {"1.0.0.8", "1.0.0.7", rvNouvelle},
        {"1.0.0.10", "1.0.0.7", rvNouvelle},
        {"1.0.1", "1.0.0.7", rvNouvelle},
        {"1.1", "1.0.0.7", rvNouvelle},
        {"2", "1.0.0.7", rvNouvelle},
        {"1.0.0.8.5", "1.0.0.7", rvNouvelle},
        {"1.0.0.6", "1.0.0.7", rvPasNouvelle},
        {"0.9.9.9", "1.0.0.7", rvPasNouvelle},
        // Equal in value but written differently: the walk stops there.
        {"1.0.0.07", "1.0.0.7", rvPasNouvelle},
        {"01.0.0.8", "1.0.0.7", rvPasNouvelle},
        {"1. 0.0.8", "1.0.0.7", rvPasNouvelle},
        {"1.0.0.-1", "1.0.0.7", rvPasNouvelle},
        {"1.0.0.+8", "1.0.0.7", rvNouvelle},
        {"1.0.0.2147483647", "1.0.0.7", rvNouvelle},
        {"1.0.0.2147483648", "1.0.0.7", rvEchec},
        {"1.0.1.x", "1.0.0.7", rvNouvelle},
        {"1.0.0.7", "1.0.0.x", rvEchec},
        {"1.0.0.1", "0.0.0.0", rvNouvelle},

        // Hexadecimal: 32 bits, read as two's complement, "-" negating that.
        {"1.0.0.$A", "1.0.0.7", rvNouvelle},
        {"1.0.0.0x10", "1.0.0.7", rvNouvelle},
        {"1.0.0.0X10", "1.0.0.7", rvNouvelle},
        {"1.0.0.x8", "1.0.0.7", rvNouvelle},
        {"1.0.0.Xa", "1.0.0.7", rvNouvelle},
        {"1.0.0.0x00000000010", "1.0.0.7", rvNouvelle},
        {"1.0.0.$FFFFFFFF", "1.0.0.7", rvPasNouvelle},
        {"1.0.0.-$FFFFFFF0", "1.0.0.7", rvNouvelle},
        {"1.0.0.$100000000", "1.0.0.7", rvEchec},
        {"1.0.0.$80000000", "1.0.0.-2147483648", rvPasNouvelle},
        {"1.0.0.-2147483648", "1.0.0.-2147483647", rvPasNouvelle},
        {"1.0.0.-2147483649", "1.0.0.7", rvEchec},

        // A NUL byte ends a head for the conversion, not for the text walk.
        {"1.0.0.8\0garbage"s, "1.0.0.7", rvNouvelle},
        {"1.0.0.7\0"s, "1.0.0.7", rvPasNouvelle},
        {"1.0.0.\0"s
         "8",
         "1.0.0.7", rvEchec},

        // Heads that are not numbers.
        {"1.0", "1.0.0.7", rvEchec},
        {"1.0.0", "1.0.0.7", rvEchec},
        {"1.0.0.7.0", "1.0.0.7", rvEchec},
        {"1..0.7", "1.0.0.7", rvEchec},
        {"1.0.0.x", "1.0.0.7", rvEchec},
        {"1.0.0.0x", "1.0.0.7", rvEchec},
        {"1.0.0.$", "1.0.0.7", rvEchec},
        {"1.0.0.$G", "1.0.0.7", rvEchec},
        {"1.0.0.-", "1.0.0.7", rvEchec},
        {"1.0.0.+-8", "1.0.0.7", rvEchec},
        {"1.0.0.- 8", "1.0.0.7", rvEchec},
        {"1.0.0.  ", "1.0.0.7", rvEchec},
        {"1.0.0.\t8", "1.0.0.7", rvEchec},
        {"1.0.0.8 beta", "1.0.0.7", rvEchec},
        {"1.0.0.7 ", "1.0.0.7", rvEchec},
        {"1.0.0.8\n1.0.0.9", "1.0.0.7", rvEchec},
        {"<html>", "1.0.0.7", rvEchec},
        {".", "1.0.0.7", rvEchec},
    };
    for (const auto& ligne : lignes)
        EXPECT_EQ(CompareVersions(ligne.distante, ligne.locale), ligne.attendu)
            << '"' << ligne.distante << "\" against \"" << ligne.locale << '"';
}

// A server may answer with anything: a text of many parts must not exhaust
// the stack.
TEST(CompareVersions, LongTexts) {
    // 200 000 equal parts put the deciding one at the very end, so the walk has to cross them all;
    // one nested call for each part could use up the stack.
    std::string commun;
    for (int i = 0; i < 200'000; ++i)
        commun += "1.";
    EXPECT_EQ(CompareVersions(commun + "8", commun + "7"), rvNouvelle);
    // The common text already ends with a dot, so this sets one trailing dot against two, and
    // neither counts.
    EXPECT_EQ(CompareVersions(commun, commun + "."), rvIdentique);
    EXPECT_EQ(CompareVersions(commun + "x", commun + "7"), rvEchec);
}

} // namespace
