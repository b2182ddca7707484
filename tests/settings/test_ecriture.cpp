/*
 * Compares, byte for byte, the file before and after a setter runs. A setter rewrites the file
 * from the lines loaded at construction plus the changes made since, so the result depends on the
 * object's memory and not on what the disk holds at that moment. The tests cover the layout of the
 * rewritten text, the loss of edits made by others in between, and the permission bits of new and
 * replaced files.
 */
#include "ClassConfiguration.h"

#include "TestFiles.h"

#include <climits>
#include <sys/stat.h>

using namespace lettrane;

namespace {

using namespace std::string_literals;

TEST(ConfigurationWriting, EachChangeRewritesTheWholeFile) {
    struct Ligne {
        const char* quoi;
        // An empty optional means that no file is created before the object is built, which
        // differs from an empty file.
        std::optional<std::string> avant;
        std::function<void(TConfiguration&)> changement;
        std::string apres;
    };
    // The expected texts share one layout: CRLF ends, no spaces around names and values, comments
    // and old blank lines gone, and one blank line after each section. Where a section or key
    // occurs twice, the last one takes the change: ONGLET=1 then onglet=2, set to -5, gives
    // ONGLET=1 then ONGLET=-5.
    const Ligne lignes[] = {
        {"no file yet", std::nullopt, [](auto& c) { c.SetV70(true); },
         "[GENERAL]\r\nV70=1\r\n\r\n"},
        {"comment and another section first",
         ";commentaire\r\n[AUTRE]\r\nCle = valeur\r\nligne sans "
         "signe\r\n\r\n[GENERAL]\r\nV70=0\r\n",
         [](auto& c) { c.SetV70(true); },
         "[AUTRE]\r\nCle=valeur\r\nligne sans signe\r\n\r\n[GENERAL]\r\nV70=1\r\n\r\n"},
        {"lines before the first section dropped, unknown keys kept in place",
         "avant\r\n[GENERAL]\r\n  inconnue =  x y \r\nV90=1\r\n", [](auto& c) { c.SetV80S(true); },
         "[GENERAL]\r\ninconnue=x y\r\nV90=1\r\nV80S=1\r\n\r\n"},
        {"two GENERAL sections", "[GENERAL]\r\nV70=0\r\n[GENERAL]\r\nV80=1\r\n",
         [](auto& c) { c.SetV70(true); },
         "[GENERAL]\r\nV70=0\r\n\r\n[GENERAL]\r\nV80=1\r\nV70=1\r\n\r\n"},
        {"a key twice", "[GENERAL]\r\nONGLET=1\r\nonglet=2\r\nV70=1\r\n",
         [](auto& c) { c.SetOnglet(-5); }, "[GENERAL]\r\nONGLET=1\r\nONGLET=-5\r\nV70=1\r\n\r\n"},
        {"key in the program's spelling, section in the file's", "[general]\r\nfeminin=1\r\n",
         [](auto& c) { c.SetFeminin(false); }, "[general]\r\nFEMININ=0\r\n\r\n"},
        {"lone LF and lone CR", "[GENERAL]\nV70=0\n[AUTRE]\rA = 1\r",
         [](auto& c) { c.SetV70(true); }, "[GENERAL]\r\nV70=1\r\n\r\n[AUTRE]\r\nA=1\r\n\r\n"},
        {"GENERAL added at the end", "[AUTRE]\r\nX=1\r\n",
         [](auto& c) { c.SetCheckVersion(false); },
         "[AUTRE]\r\nX=1\r\n\r\n[GENERAL]\r\nCHECK_VERSION=0\r\n\r\n"},
        {"an unchanged value still rewrites", "[GENERAL]\r\n v70 = 1\r\n;note\r\n",
         [](auto& c) { c.SetV70(true); }, "[GENERAL]\r\nV70=1\r\n\r\n"},
        {"every key, in the order first written", std::nullopt,
         [](auto& c) {
             c.SetCheckVersion(false);
             c.SetFeminin(true);
             c.SetOnglet(INT32_MIN);
             c.SetV70(true);
             c.SetV80(false);
             c.SetV80S(true);
             c.SetV90(true);
             c.SetOrthographe1990(true);
             // Setting the key again replaces INT32_MIN where it stands, so ONGLET stays third and
             // is not moved to the end.
             c.SetOnglet(2);
         },
         "[GENERAL]\r\nCHECK_VERSION=0\r\nFEMININ=1\r\nONGLET=2\r\nV70=1\r\nV80=0\r\nV80S=1\r\n"
         "V90=1\r\nORTHOGRAPHE_1990=1\r\n\r\n"},
    };
    for (const auto& l : lignes) {
        TemporaryFolder dossier;
        if (l.avant)
            writeBytes(dossier.iniPath(), *l.avant);
        TConfiguration c(dossier.iniPath());
        l.changement(c);
        EXPECT_EQ(readBytes(dossier.iniPath()), l.apres) << l.quoi;
        // The exact list of names also shows that no working copy outlives the write.
        EXPECT_EQ(dossier.names(), std::vector<std::string>{"Lettrane.ini"}) << l.quoi;
    }
}

TEST(ConfigurationWriting, ReadsNeverTouchTheFileAndWritesReplaceOtherChanges) {
    TemporaryFolder dossier;
    writeBytes(dossier.iniPath(), "[GENERAL]\r\nV70=1\r\n");
    TConfiguration c(dossier.iniPath());

    // Edits the file behind the object's back; the getters must go on answering from what was
    // loaded.
    writeBytes(dossier.iniPath(), "[GENERAL]\r\nV70=0\r\nV90=1\r\n");
    EXPECT_TRUE(c.V70());
    EXPECT_FALSE(c.V90());

    // The rewrite restores V70=1 and drops V90=1, because neither outside edit was ever loaded.
    c.SetV80(true);
    EXPECT_EQ(readBytes(dossier.iniPath()), "[GENERAL]\r\nV70=1\r\nV80=1\r\n\r\n");
}

TEST(ConfigurationWriting, NewFileFollowsTheUmaskAndAReplacedOneKeepsItsMode) {
    TemporaryFolder dossier;
    // A new file asked for with 0666 under this mask gets 0666 & ~027 = 0640.
    const mode_t ancienMasque = ::umask(027);
    TConfiguration(dossier.iniPath()).SetV70(true);
    EXPECT_EQ(modeOf(dossier.iniPath()), 0640u);

    ::chmod(dossier.iniPath().c_str(), 0604);
    // 0604 tells the outcomes apart: a file created afresh would have 0640, and 0604 passed
    // through the mask again would become 0600.
    TConfiguration(dossier.iniPath()).SetV70(false);
    ::umask(ancienMasque);
    EXPECT_EQ(modeOf(dossier.iniPath()), 0604u);
}

} // namespace
