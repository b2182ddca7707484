// The input box, the settings file and the version comparison read integers
// with one reader, each with its own width and digit rule. This table pins
// what each of them makes of the same texts.
#include "CompareVersions.h"
#include "IniStore.h"
#include "Saisie.h"
#include "SignedInteger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

using namespace lettrane;

namespace {

using Lu = std::optional<int64_t>;
constexpr Lu non = std::nullopt;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

Lu parInputBox(const std::string& texte) {
    return LireEntier(texte);
}

// A text that is not a number gives back whichever default it is handed.
Lu parSettingsFile(const std::string& texte) {
    const int32_t a = lettrane::detail::readInteger(texte, 7);
    const int32_t b = lettrane::detail::readInteger(texte, 8);
    if (a == 7 && b == 8)
        return non;
    return a;
}

// The comparison answers only "newer or not", so the number it reads from a
// one-part version is found by bisection against decimal texts.
Lu parVersionComparison(const std::string& texte) {
    if (CompareVersions(texte, "0") == rvEchec)
        return non;
    int64_t bas = std::numeric_limits<int32_t>::min();
    int64_t haut = std::numeric_limits<int32_t>::max();
    // The smallest local number that the text is not newer than.
    while (bas < haut) {
        const int64_t milieu = bas + (haut - bas) / 2;
        if (CompareVersions(texte, std::to_string(milieu)) == rvNouvelle)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return bas;
}

TEST(LectureEntiers, EachReaderKeepsItsRule) {
    const struct {
        std::string texte;
        Lu saisie, ini, version;
    } lignes[] = {
        {"0", 0, 0, 0},
        {"-0", 0, 0, 0},
        {"+12", 12, 12, 12},
        {"0000000000000000000000042", 42, 42, 42},
        // Spaces before the sign: only the cleaned input box refuses them.
        {" 12", non, 12, 12},
        {"   -12", non, -12, -12},
        {"- 12", non, non, non},
        {"12 ", non, non, non},
        {"\t12", non, non, non},
        {"", non, non, non},
        {"+", non, non, non},
        {"+-1", non, non, non},
        {"12a", non, non, non},
        {"1,5", non, non, non},
        {"1e3", non, non, non},
        // Decimal: the signed range of the width.
        {"2147483647", 2147483647, 2147483647, 2147483647},
        {"2147483648", 2147483648, non, non},
        {"-2147483648", -2147483648, -2147483648, -2147483648},
        {"-2147483649", -2147483649, non, non},
        {"9223372036854775807", kMax, non, non},
        {"-9223372036854775808", kMin, non, non},
        {"9223372036854775808", non, non, non},
        {"-9223372036854775809", non, non, non},
        // Lengths around eight and sixteen digits, and a wrong byte anywhere.
        {"12345678", 12345678, 12345678, 12345678},
        {"123456789", 123456789, 123456789, 123456789},
        {"1234567890123456", 1234567890123456, non, non},
        {"12345678901234567", 12345678901234567, non, non},
        {"99999999999999999999", non, non, non},
        {"21474836470", 21474836470, non, non},
        {"1234567a9", non, non, non},
        {"12345678:", non, non, non},
        {"1234567:", non, non, non},
        {"12?45678901", non, non, non},
        {"1234567/8", non, non, non},
        {"123456789012345 7", non, non, non},
        {"1234567890123456\x80", non, non, non},
        // Hexadecimal: the bits of the value, every prefix.
        {"$FF", 255, 255, 255},
        {"x1f", 31, 31, 31},
        {"X1F", 31, 31, 31},
        {"0x10", 16, 16, 16},
        {"0X10", 16, 16, 16},
        {"-$1", -1, -1, -1},
        {"$7FFFFFFF", 2147483647, 2147483647, 2147483647},
        {"$80000000", 2147483648, -2147483648, -2147483648},
        {"$FFFFFFFF", 4294967295, -1, -1},
        {"-$FFFFFFFF", -4294967295, 1, 1},
        {"-0x80000000", -2147483648, -2147483648, -2147483648},
        // Leading zeros count in the settings file's eight digits only.
        {"$000000001", 1, non, 1},
        {"$00000000000000000000FFFFFFFF", 4294967295, non, -1},
        {"$100000000", 4294967296, non, non},
        {"0xFFFFFFFFFFFFFFFF", -1, non, non},
        {"0x0000FFFFFFFFFFFFFFFF", -1, non, non},
        {"-0x8000000000000000", kMin, non, non},
        {"0x10000000000000000", non, non, non},
        {"$", non, non, non},
        {"0x", non, non, non},
        {"00x1", non, non, non},
        {"$-1", non, non, non},
        {"0x+1", non, non, non},
        {"$G", non, non, non},
        {"$ 1", non, non, non},
    };
    for (const auto& l : lignes) {
        EXPECT_EQ(parInputBox(l.texte), l.saisie) << '"' << l.texte << '"';
        EXPECT_EQ(parSettingsFile(l.texte), l.ini) << '"' << l.texte << '"';
        EXPECT_EQ(parVersionComparison(l.texte), l.version) << '"' << l.texte << '"';
    }
}

// The batch's fast readers take 1 to 18 digits by lengths, in overlapping
// loads, and 1 to 16 from a padded text by shifts: every length reads its
// value, and a byte that is not a digit, at any place of any length, is
// refused. Each text sits between digits, which a load that strayed outside
// it, or a shift that kept a byte past its end, would read.
TEST(ReadShortDecimal, EveryLengthAndEveryPlace) {
    const std::string chiffres = "987654321098765432";
    for (std::size_t n = 1; n <= 18; ++n) {
        std::string autour = "55" + chiffres.substr(0, n) + std::string(16, '5');
        const std::string_view texte(autour.data() + 2, n);
        for (const auto lecteur : {&readShortDecimal, &readPaddedDecimal}) {
            // The padded reader leaves longer texts to the other.
            if (lecteur == &readPaddedDecimal && n > 16)
                EXPECT_EQ(lecteur(texte), std::nullopt) << n;
            else
                EXPECT_EQ(lecteur(texte), std::stoull(chiffres.substr(0, n))) << n;
            for (std::size_t i = 0; i < n; ++i)
                for (const char intrus : {'/', ':', ' ', 'a', '\0', '\x80', '\xB9'}) {
                    const char avant = autour[2 + i];
                    autour[2 + i] = intrus;
                    EXPECT_EQ(lecteur(texte), std::nullopt) << n << " at " << i;
                    autour[2 + i] = avant;
                }
        }
    }
    EXPECT_EQ(readShortDecimal(""), std::nullopt);
    EXPECT_EQ(readShortDecimal("0000000000000000000"), std::nullopt);
    EXPECT_EQ(readShortDecimal("000000000000000000"), 0u);
}

} // namespace
