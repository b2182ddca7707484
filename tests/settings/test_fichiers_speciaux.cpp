// Things other than a small regular file under the settings file's name: the
// window must neither wait on them, nor read them without end, nor replace them.
#include "ClassConfiguration.h"

#include "../common/Latin1.h"
#include "TestFiles.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace lettrane;

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

// A listening socket's file: opening it fails at once.
void createSocket(const std::string& chemin) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    ASSERT_LT(chemin.size(), sizeof adresse.sun_path);
    chemin.copy(adresse.sun_path, chemin.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(fd);
}

// Settings lines, then comment lines up to exactly `taille` bytes.
std::string settingsOfSize(std::size_t taille) {
    std::string texte = "[GENERAL]\r\nV70=1\r\n";
    const std::string ligne = ";" + std::string(61, '-') + "\r\n";
    while (texte.size() + ligne.size() <= taille)
        texte += ligne;
    texte += std::string(taille - texte.size(), ';');
    return texte;
}

std::string cannotOpen(const std::string& chemin, const char* raison) {
    return "Impossible d'ouvrir le fichier \"" + chemin + "\". " + raison;
}

// Each case runs in a child process under an alarm, so that a read that
// waits for ever fails the test instead of hanging it.
TEST(SpecialSettingsFiles, AreRefusedAtOnceWithAReason) {
    struct Ligne {
        const char* quoi;
        std::function<void(const std::string&)> creer;
        const char* raison;
    };
    const Ligne lignes[] = {
        {"FIFO with no writer", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "Not a regular file"},
        {"link to /dev/zero",
         [](const auto& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
         "Not a regular file"},
        {"socket", createSocket, "No such device or address"},
        {"1 MiB and one byte", [](const auto& p) { writeBytes(p, settingsOfSize(kMiB + 1)); },
         "File too large"},
    };
    for (const auto& l : lignes) {
        SCOPED_TRACE(l.quoi);
        TemporaryFolder dossier;
        l.creer(dossier.iniPath());
        const auto reponse = runInChild(dossier, false, [&] {
            ::alarm(10);
            return messageOf([&] { TConfiguration c(dossier.iniPath()); });
        });
        EXPECT_EQ(reponse, cannotOpen(dossier.iniPath(), l.raison));
    }
}

TEST(SpecialSettingsFiles, OneMebibyteIsStillRead) {
    TemporaryFolder dossier;
    writeBytes(dossier.iniPath(), settingsOfSize(kMiB));
    EXPECT_TRUE(TConfiguration(dossier.iniPath()).V70());
}

// A FIFO or a device put in the file's place after start-up is not replaced
// by a regular file: what it is for belongs to someone else.
TEST(SpecialSettingsFiles, AreNeverReplacedByAWrite) {
    struct Ligne {
        const char* quoi;
        std::function<void(const std::string&)> creer;
        std::string dansLeMessage;
        mode_t type;
    };
    const Ligne lignes[] = {
        {"FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "", S_IFIFO},
        {"link to /dev/null",
         [](const auto& p) { ASSERT_EQ(::symlink("/dev/null", p.c_str()), 0); }, "/dev/null",
         S_IFCHR},
    };
    for (const auto& l : lignes) {
        SCOPED_TRACE(l.quoi);
        TemporaryFolder dossier;
        TConfiguration c(dossier.iniPath());
        l.creer(dossier.iniPath());
        const std::string cible = l.dansLeMessage.empty() ? dossier.iniPath() : l.dansLeMessage;
        EXPECT_THROW_MSG(c.SetV70(true), EErreurConfiguration,
                         latin1("Impossible de créer le fichier \"") + cible +
                             "\". Not a regular file");
        struct stat etat {};
        ASSERT_EQ(::stat(dossier.iniPath().c_str(), &etat), 0);
        EXPECT_EQ(etat.st_mode & S_IFMT, l.type);
        EXPECT_EQ(dossier.names(), std::vector<std::string>{"Lettrane.ini"});
    }
}

} // namespace
