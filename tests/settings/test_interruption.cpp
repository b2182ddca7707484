// A program killed while it writes its settings: the file is always whole,
// and no copy of it is left behind once the next write has run.
#include "ClassConfiguration.h"

#include "TestFiles.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <random>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace lettrane;

namespace {

using Names = std::vector<std::string>;

// Makes every unnamed temporary file fail in this process, as on a file
// system that offers none. The filter looks at the flags of openat, the only
// call through which the C library opens files. False when the system (or an
// emulator) allows no filter.
bool refuseUnnamedFiles() {
    constexpr unsigned kUnnamed = O_TMPFILE & ~O_DIRECTORY;
    sock_filter regles[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kUnnamed, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog programme{static_cast<unsigned short>(std::size(regles)), regles};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programme) == 0;
}

bool unnamedFileOpens(const TemporaryFolder& dossier) {
    const int fd = ::open(dossier.path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Whether a child can be kept from unnamed files, tried in a child.
bool canRefuseUnnamedFiles(const TemporaryFolder& dossier) {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(refuseUnnamedFiles() && !unnamedFileOpens(dossier) && errno == EOPNOTSUPP ? 0 : 1);
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    return WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

// A child that rewrites the file with ever larger tabs until it is killed.
// It returns once the child has made its first write, whose cost includes the
// new process's first touches of its memory and so is no guide to the others.
pid_t startWriter(const std::string& chemin, bool sansFichierAnonyme) {
    int tube[2];
    if (::pipe(tube) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(tube[0]);
        try {
            if (sansFichierAnonyme && !refuseUnnamedFiles())
                ::_exit(1);
            TConfiguration c(chemin);
            const int32_t debut = c.Onglet() + 1;
            c.SetOnglet(debut);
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
    const std::string_view debut = "[GENERAL]\r\nONGLET=", fin = "\r\n\r\n";
    if (!texte || texte->size() <= debut.size() + fin.size() || !texte->starts_with(debut) ||
        !texte->ends_with(fin))
        return -1;
    const char* chiffres = texte->data() + debut.size();
    const char* finChiffres = texte->data() + texte->size() - fin.size();
    int32_t onglet = -1;
    const auto [arret, erreur] = std::from_chars(chiffres, finChiffres, onglet);
    return erreur == std::errc() && arret == finChiffres ? onglet : -1;
}

// Each kill falls at a random moment of a writer's second to fourth writes. "No
// copy remains" is checked after the next write, made here as the next run of
// the program would: a copy outlives its killed writer when the kill fell
// between its naming and its move into place (with unnamed files), or
// anywhere in the write (without).
//
// The folder is in memory where the system offers one: without waits on the
// disk the kills fall evenly over every step of a write, and the test stays
// short.
void killWriters(bool sansFichierAnonyme) {
    std::error_code erreur;
    const bool enMemoire =
        std::filesystem::is_directory("/dev/shm", erreur) && ::access("/dev/shm", W_OK | X_OK) == 0;
    TemporaryFolder dossier(enMemoire ? "/dev/shm" : std::filesystem::temp_directory_path());
    if (sansFichierAnonyme && !canRefuseUnnamedFiles(dossier))
        GTEST_SKIP() << "no system call filter here (seccomp, which user-mode emulators refuse): "
                        "unnamed files cannot be withheld";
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
    int ecritures = 0;
    int copiesVues = 0;
    for (int i = 0; i < kKills; ++i) {
        const pid_t pid = startWriter(chemin, sansFichierAnonyme);
        std::this_thread::sleep_for(std::chrono::microseconds(delai(alea)));
        ::kill(pid, SIGKILL);
        int etat = 0;
        ::waitpid(pid, &etat, 0);
        ASSERT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL)
            << "the writer ended by itself, status " << etat;

        const auto texte = readBytes(chemin);
        const int32_t onglet = tabOf(texte);
        ASSERT_GT(onglet, avant) << "kill " << i
                                 << " left the file as: " << texte.value_or("(none)");
        ecritures += onglet - avant - 1;
        avant = onglet;
        copiesVues += dossier.names() != Names{"Lettrane.ini"};

        TConfiguration(chemin).SetOnglet(onglet);
        ASSERT_EQ(dossier.names(), Names{"Lettrane.ini"}) << "after kill " << i;
    }
    std::printf("%d kills %s unnamed files in %s: %.1f writes ended between the first and the "
                "kill on average, %d kills leaving a copy until the next write\n",
                kKills, sansFichierAnonyme ? "without" : "with",
                dossier.path().parent_path().c_str(), double(ecritures) / kKills, copiesVues);
}

TEST(InterruptedWrites, KilledWritersLeaveAWholeFileAndNoCopy) {
    TemporaryFolder dossier;
    ASSERT_TRUE(unnamedFileOpens(dossier)) << "this test needs a file system with O_TMPFILE";
    killWriters(false);
}

TEST(InterruptedWrites, KilledWritersLeaveAWholeFileAndNoCopyWithoutUnnamedFiles) {
    killWriters(true);
}

pid_t endedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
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
