// A settings file kept as a symbolic link, as people do to version their
// configuration elsewhere: it is read through the link, and a write replaces
// the file at the end of the links, never the links themselves.
#include "ClassConfiguration.h"

#include "../common/Latin1.h"
#include "TestFiles.h"

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

using namespace lettrane;

namespace {

const std::string kAvant = "[GENERAL]\r\nV70=0\r\nV90=1\r\n";
const std::string kApres = "[GENERAL]\r\nV70=1\r\nV90=1\r\n\r\n";

// Lettrane.ini in "config" leads, through the links of a row, to a file in
// "versionne". Links are made from the temporary folder, as their texts say.
TEST(LinkedSettingsFile, WritesReplaceTheFileAtTheEndOfTheLinks) {
    struct Ligne {
        const char* quoi;
        // Link name (from the temporary folder) and its text; the first is
        // config/Lettrane.ini. An empty text stands for the absolute path of
        // versionne/reel.ini.
        std::vector<std::pair<std::string, std::string>> liens;
        bool cibleExiste;
    };
    const Ligne lignes[] = {
        {"absolute link", {{"config/Lettrane.ini", ""}}, true},
        {"relative link, from the link's folder",
         {{"config/Lettrane.ini", "../versionne/reel.ini"}},
         true},
        {"chain of a relative and an absolute link",
         {{"config/Lettrane.ini", "../relais/lien.ini"}, {"relais/lien.ini", ""}},
         true},
        {"chain through a link in the same folder",
         {{"config/Lettrane.ini", "autre.ini"}, {"config/autre.ini", "../versionne/reel.ini"}},
         true},
        {"link to a missing file creates it",
         {{"config/Lettrane.ini", "../versionne/reel.ini"}},
         false},
    };
    for (const auto& l : lignes) {
        SCOPED_TRACE(l.quoi);
        TemporaryFolder dossier;
        const fs::path racine = dossier.path();
        for (const char* sous : {"config", "relais", "versionne"})
            fs::create_directory(racine / sous);
        const fs::path cible = racine / "versionne" / "reel.ini";
        if (l.cibleExiste) {
            writeBytes(cible.string(), kAvant);
            ::chmod(cible.c_str(), 0640);
        }
        for (const auto& [nom, texte] : l.liens)
            fs::create_symlink(texte.empty() ? cible : fs::path(texte), racine / nom);

        TConfiguration c((racine / "config" / "Lettrane.ini").string());
        EXPECT_EQ(c.V90(), l.cibleExiste);
        c.SetV90(true);
        c.SetV70(true);

        // A new file has its keys in the order first written.
        EXPECT_EQ(readBytes(cible.string()),
                  l.cibleExiste ? kApres : "[GENERAL]\r\nV90=1\r\nV70=1\r\n\r\n");
        if (l.cibleExiste) {
            EXPECT_EQ(modeOf(cible), 0640u);
        }
        for (const auto& [nom, texte] : l.liens) {
            ASSERT_TRUE(fs::is_symlink(racine / nom)) << nom;
            EXPECT_EQ(fs::read_symlink(racine / nom), texte.empty() ? cible : fs::path(texte));
        }
        EXPECT_EQ(namesIn(racine / "versionne"), std::vector<std::string>{"reel.ini"});
    }
}

TEST(LinkedSettingsFile, LoopsOfLinksFailWithTheSystemsReason) {
    TemporaryFolder dossier;
    const std::string chemin = dossier.iniPath();
    const std::string boucle = (dossier.path() / "boucle.ini").string();
    const std::string raison = "\". Too many levels of symbolic links";

    fs::create_symlink("boucle.ini", chemin);
    fs::create_symlink("Lettrane.ini", boucle);
    EXPECT_THROW_MSG(TConfiguration c(chemin), EErreurConfiguration,
                     "Impossible d'ouvrir le fichier \"" + chemin + raison);

    // The loop appears after the file was read: the write gives up too, and
    // the links are left as they were.
    fs::remove(chemin);
    TConfiguration c(chemin);
    fs::create_symlink("boucle.ini", chemin);
    EXPECT_THROW_MSG(c.SetV70(true), EErreurConfiguration,
                     latin1("Impossible de créer le fichier \"") + chemin + raison);
    EXPECT_EQ(fs::read_symlink(chemin), "boucle.ini");
    EXPECT_EQ(fs::read_symlink(boucle), "Lettrane.ini");
}

// Forty links in a row are as many as the system follows, forty-one too many.
TEST(LinkedSettingsFile, ChainsAreFollowedAsFarAsTheSystemWould) {
    for (const int longueur : {40, 41}) {
        SCOPED_TRACE(longueur);
        TemporaryFolder dossier;
        for (int i = 0; i < longueur; ++i)
            fs::create_symlink("lien" + std::to_string(i + 1),
                               dossier.path() / ("lien" + std::to_string(i)));
        const fs::path fin = dossier.path() / ("lien" + std::to_string(longueur));
        writeBytes(fin.string(), kAvant);
        const std::string chemin = (dossier.path() / "lien0").string();
        const std::string message = messageOf([&] { TConfiguration(chemin).SetV70(true); });
        if (longueur == 40) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(readBytes(fin.string()), "[GENERAL]\r\nV70=1\r\nV90=1\r\n\r\n");
        } else {
            EXPECT_EQ(message, "Impossible d'ouvrir le fichier \"" + chemin +
                                   "\". Too many levels of symbolic links");
        }
    }
}

} // namespace
