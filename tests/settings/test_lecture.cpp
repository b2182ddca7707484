/*
 * Checks how the text of a settings file becomes property values. Each table row is written to a
 * fresh temporary folder, a TConfiguration is built on it, and its getters are compared with the
 * expected values. The tables go from the outside in: first how lines, sections and keys are
 * recognised, then how a value is read as an integer, then how booleans are drawn from integers.
 * The other tests cover a missing file, which gives defaults and stays missing, and the path
 * chosen when none is given.
 */
#include "ClassConfiguration.h"

#include "TestFiles.h"

#include <climits>

using namespace lettrane;

namespace {

using namespace std::string_literals;

TEST(ConfigurationReading, NoFileGivesTheDefaultsAndCreatesNone) {
    TemporaryFolder dossier;
    {
        // The inner block destroys the object before the folder is checked, so a file written by
        // its destructor would be noticed too.
        const TConfiguration c(dossier.iniPath());
        // This is the one boolean whose default is true, which is why the fallback tests below
        // lean on it.
        EXPECT_TRUE(c.CheckVersion());
        EXPECT_FALSE(c.Feminin());
        EXPECT_EQ(c.Onglet(), 0);
        EXPECT_FALSE(c.V70());
        EXPECT_FALSE(c.V80());
        EXPECT_FALSE(c.V80S());
        EXPECT_FALSE(c.V90());
        EXPECT_FALSE(c.Orthographe1990());
    }
    EXPECT_TRUE(dossier.names().empty());
}

TEST(ConfigurationReading, LinesSectionsAndKeys) {
    struct Ligne {
        const char* quoi;
        std::string contenu;
        bool feminin, v70;
    };
    // Two rows are easily misread. The s suffix keeps the NUL byte in the text, where a plain C
    // string would stop. With a repeated GENERAL section the first is ignored as a whole, not
    // merged, so its FEMININ=1 is lost.
    const Ligne lignes[] = {
        {"names in any case, spaces around", "[general]\r\nfeminin = 1 \r\n", true, false},
        {"spaces inside the brackets", "[ GENERAL ]\r\nV70=1\r\n", false, true},
        {"control bytes trimmed", "\t[GENERAL]\x01\r\n\x1F V70\t=\t1\0 \r\n"s, false, true},
        {"lone LF", "[GENERAL]\nFEMININ=1\nV70=1\n", true, true},
        {"lone CR", "[GENERAL]\rFEMININ=1\rV70=1", true, true},
        {"mixed ends and blank lines", "\n\r\n[GENERAL]\r\r\nFEMININ=1\n\rV70=1\r\n", true, true},
        {"comments dropped", "[GENERAL]\r\n;FEMININ=1\r\n  ;V70=1\r\n", false, false},
        {"lines before the first section dropped", "FEMININ=1\r\n[GENERAL]\r\nV70=1\r\n", false,
         true},
        {"keys of other sections ignored", "[GENERAL]\r\nV70=1\r\n[AUTRE]\r\nFEMININ=1\r\n", false,
         true},
        {"the second GENERAL section wins", "[GENERAL]\r\nFEMININ=1\r\n[general]\r\nV70=1\r\n",
         false, true},
        {"the second occurrence of a key wins", "[GENERAL]\r\nFEMININ=0\r\nfeminin=1\r\n", true,
         false},
        {"the key is the text before the first =", "[GENERAL]\r\nFEMININ==1\r\nV70 1\r\n", false,
         false},
        {"a broken header is an ordinary line", "[GENERAL\r\nV70=1\r\n", false, false},
    };
    for (const auto& l : lignes) {
        TemporaryFolder dossier;
        writeBytes(dossier.iniPath(), l.contenu);
        const TConfiguration c(dossier.iniPath());
        EXPECT_EQ(c.Feminin(), l.feminin) << l.quoi;
        EXPECT_EQ(c.V70(), l.v70) << l.quoi;
    }
}

TEST(ConfigurationReading, IntegerValues) {
    struct Ligne {
        const char* valeur;
        int32_t attendu;
    };
    // Text that is not entirely a valid integer gives 0, the default of Onglet. Decimals must fit
    // in 32 bits signed, so 2147483648 gives 0. After $, x or 0x come one to eight hexadecimal
    // digits, taken as a 32-bit pattern: $FFFFFFFF is -1, and a minus sign before it gives 1. The
    // count of digits matters, not just the value: $0000000A is 10, but $00000000A has nine digits
    // and gives 0.
    const Ligne lignes[] = {
        {"2", 2},
        {"-7", -7},
        {"+7", 7},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999", 0},
        {"0x2", 2},
        {"0X1f", 31},
        {"$1", 1},
        {"x1A", 26},
        {"X1a", 26},
        {"-$10", -16},
        {"+0x10", 16},
        {"$7FFFFFFF", INT32_MAX},
        {"$80000000", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"-$FFFFFFFF", 1},
        {"$0000000A", 10},
        {"$00000000A", 0},
        {"0x100000000", 0},
        {"abc", 0},
        {"", 0},
        {"$", 0},
        {"0x", 0},
        {"-", 0},
        {"$G", 0},
        {"12abc", 0},
        {"1 2", 0},
        {"1.5", 0},
        {"- 1", 0},
        {"$-1", 0},
        {"0x$1", 0},
        {"00x1", 0},
    };
    for (const auto& l : lignes) {
        TemporaryFolder dossier;
        writeBytes(dossier.iniPath(), "[GENERAL]\r\nONGLET="s + l.valeur + "\r\n");
        EXPECT_EQ(TConfiguration(dossier.iniPath()).Onglet(), l.attendu) << '"' << l.valeur << '"';
    }
}

TEST(ConfigurationReading, BooleanValuesFallBackOnTheirOwnDefault) {
    struct Ligne {
        const char* ligne;
        // A pointer to the getter lets one table test several properties, each with its own
        // default.
        bool (TConfiguration::*propriete)() const;
        bool attendu;
    };
    // Any non-zero integer is true, so 2, -1 and $10 all count, and zero in any form, such as 0x0
    // or -0, is false. Text that is no integer leaves the property's default: "oui" gives false
    // for V70 but true for CHECK_VERSION.
    const Ligne lignes[] = {
        {"V70=oui", &TConfiguration::V70, false},
        {"V70=true", &TConfiguration::V70, false},
        {"V70=2", &TConfiguration::V70, true},
        {"V70=-1", &TConfiguration::V70, true},
        {"V70=$10", &TConfiguration::V70, true},
        {"V70=0", &TConfiguration::V70, false},
        {"CHECK_VERSION=", &TConfiguration::CheckVersion, true},
        {"CHECK_VERSION=oui", &TConfiguration::CheckVersion, true},
        {"CHECK_VERSION=0", &TConfiguration::CheckVersion, false},
        {"CHECK_VERSION=0x0", &TConfiguration::CheckVersion, false},
        {"CHECK_VERSION=-0", &TConfiguration::CheckVersion, false},
        {"FEMININ=1", &TConfiguration::Feminin, true},
        {"V80=1", &TConfiguration::V80, true},
        {"V80S=1", &TConfiguration::V80S, true},
        {"V90=1", &TConfiguration::V90, true},
        {"ORTHOGRAPHE_1990=1", &TConfiguration::Orthographe1990, true},
        {"orthographe_1990 = 2", &TConfiguration::Orthographe1990, true},
        {"ORTHOGRAPHE_1990=oui", &TConfiguration::Orthographe1990, false},
    };
    for (const auto& l : lignes) {
        TemporaryFolder dossier;
        writeBytes(dossier.iniPath(), "[GENERAL]\r\n"s + l.ligne + "\r\n");
        const TConfiguration c(dossier.iniPath());
        EXPECT_EQ((c.*l.propriete)(), l.attendu) << l.ligne;
    }
}

TEST(ConfigurationReading, DefaultPathIsBesideTheExecutableNotInTheCurrentFolder) {
    TemporaryFolder ailleurs;
    const auto avant = std::filesystem::current_path();
    // The current folder is moved only while the object is built, so a path derived from it would
    // lead into ailleurs; it is put back before the checks.
    std::filesystem::current_path(ailleurs.path());
    const TConfiguration c;
    std::filesystem::current_path(avant);

    const std::filesystem::path chemin = c.Chemin();
    EXPECT_TRUE(chemin.is_absolute());
    EXPECT_EQ(chemin.filename(), "Lettrane.ini");
    // The link's text, not the file it leads to: under user-mode emulation
    // only the text names the emulated program.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe");
    bool executableLaDedans = false;
    // Compares files by identity and not by name, so the search succeeds only if the settings
    // folder really holds the running executable.
    for (const auto& entree : std::filesystem::directory_iterator(chemin.parent_path()))
        executableLaDedans |= std::filesystem::equivalent(entree.path(), executable);
    EXPECT_TRUE(executableLaDedans) << chemin;
    EXPECT_TRUE(ailleurs.names().empty());
}

} // namespace
