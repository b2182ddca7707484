// A program killed while it writes its settings: the file is always whole,
// and no copy of it is left behind once the next write has run.
#include "ClassConfiguration.h"

#include "TestFiles.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

// A child that rewrites the file with ever larger tabs until it is killed.
// It returns once the child has read the file and is about to write.
pid_t startWriter(const std::string& chemin) {
    int tube[2];
    if (::pipe(tube) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(tube[0]);
        try {
            TConfiguration c(chemin);
            const int32_t debut = c.Onglet();
            if (::write(tube[1], "!", 1) != 1)
                ::_exit(1);
            for (int32_t v = debut + 1; v < debut + 1'000'000; ++v)
                c.SetOnglet(v);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(tube[1]);
    char pret = 0;
    while (::read(tube[0], &pret, 1) < 0 && errno == EINTR) {
    }
    ::close(tube[0]);
    return pid;
}

// The tab of a whole file as the writer leaves it, or -1 for anything else.
int32_t tabOf(const std::optional<std::string>& texte) {
    int32_t onglet = -1;
    int lus = 0;
    if (!texte ||
        std::sscanf(texte->c_str(), "[GENERAL]\r\nONGLET=%d\r\n\r\n%n", &onglet, &lus) != 1 ||
        static_cast<std::size_t>(lus) != texte->size() ||
        *texte != "[GENERAL]\r\nONGLET=" + std::to_string(onglet) + "\r\n\r\n")
        return -1;
    return onglet;
}

pid_t endedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

bool unnamedFilesOffered(const TemporaryFolder& dossier) {
    const int fd = ::open(dossier.path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Each kill falls at a random moment of a writer's first few writes. "No copy remains" is checked
// after the next write, made here as the next run of the program would: a copy can outlive its
// killed writer only when the kill fell between its naming and its move into place (with unnamed
// files) or anywhere in the write (without).
//
// The folder is in memory where the system offers one: without waits on the
// disk the kills fall evenly over every step of a write, and the test stays
// short.
TEST(InterruptedWrites, KilledWritersLeaveAWholeFileAndNoCopy) {
    std::error_code erreur;
    const bool enMemoire =
        std::filesystem::is_directory("/dev/shm", erreur) && ::access("/dev/shm", W_OK | X_OK) == 0;
    TemporaryFolder dossier(enMemoire ? "/dev/shm" : std::filesystem::temp_directory_path());
    const std::string chemin = dossier.iniPath();
    TConfiguration(chemin).SetOnglet(0);

    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i)
        TConfiguration(chemin).SetOnglet(0);
    const auto ecriture = (std::chrono::steady_clock::now() - debut) / 20;

    const unsigned graine = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(graine));
    std::mt19937 alea(graine);
    std::uniform_int_distribution<long> delai(
        0, std::chrono::duration_cast<std::chrono::microseconds>(ecriture * 3).count());

    constexpr int kKills = 250;
    int32_t avant = 0;
    int avantEcriture = 0;
    int copiesVues = 0;
    for (int i = 0; i < kKills; ++i) {
        const pid_t pid = startWriter(chemin);
        std::this_thread::sleep_for(std::chrono::microseconds(delai(alea)));
        ::kill(pid, SIGKILL);
        int etat = 0;
        ::waitpid(pid, &etat, 0);
        ASSERT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL)
            << "the writer ended by itself, status " << etat;

        const auto texte = readBytes(chemin);
        const int32_t onglet = tabOf(texte);
        ASSERT_GE(onglet, avant) << "kill " << i
                                 << " left the file as: " << texte.value_or("(none)");
        avantEcriture += onglet == avant;
        avant = onglet;
        copiesVues += dossier.names() != Names{"Lettrane.ini"};

        TConfiguration(chemin).SetOnglet(onglet);
        ASSERT_EQ(dossier.names(), Names{"Lettrane.ini"}) << "after kill " << i;
    }
    std::printf("%d kills: %d before a first write, %d leaving a copy until the next write; "
                "unnamed temporary files %s in %s; last tab %d\n",
                kKills, avantEcriture, copiesVues,
                unnamedFilesOffered(dossier) ? "offered" : "not offered",
                dossier.path().parent_path().c_str(), avant);
}

// Copies named for processes that still run are theirs, and stay; so does
// anything else in the folder.
TEST(InterruptedWrites, NextWriteRemovesTheCopiesOfEndedProcessesOnly) {
    TemporaryFolder dossier;
    const std::string fini = std::to_string(endedProcess());
    const std::string vivant = std::to_string(::getppid());
    Names restent = {
        "Autre.ini." + fini + ".0",      "Lettrane.ini",
        "Lettrane.ini." + fini,          "Lettrane.ini." + fini + ".0x",
        "Lettrane.ini." + vivant + ".0", "Lettrane.ini.bak",
        "Lettrane.ini.x" + fini + ".0",
    };
    std::sort(restent.begin(), restent.end());
    for (const auto& nom : restent)
        writeBytes((dossier.path() / nom).string(), "");
    for (const auto& nom : {"Lettrane.ini." + fini + ".0", "Lettrane.ini." + fini + ".17"})
        writeBytes((dossier.path() / nom).string(), "[GENERAL]\r\nV70=1\r\n");

    TConfiguration(dossier.iniPath()).SetV90(true);
    EXPECT_EQ(dossier.names(), restent);
    EXPECT_EQ(readBytes(dossier.iniPath()), "[GENERAL]\r\nV90=1\r\n\r\n");
}

} // namespace
