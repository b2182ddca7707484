/*
 * Spawns the command-line program, feeds it input and gathers its output, its errors and the way
 * it ended. Each launcher prepares descriptors, hands them to demarrer as the child's 0, 1 and 2,
 * collects the output, and reaps the child through attendre. Input and errors mostly go through
 * memory files, which do not fill up as a pipe does, so the child can be waited for before they
 * are read. Where output is a pipe, the parent closes its own copy of the writing end right after
 * the spawn: end of file comes only once no writer is left.
 */
#include "Lancement.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// A child that ends early must not take the test down with a write to its
// input; the children get SIGPIPE back unless asked otherwise.
[[maybe_unused]] const bool sigpipeIgnore = [] {
    // With the signal ignored, such a write fails with EPIPE, which verifier turns into an
    // exception.
    signal(SIGPIPE, SIG_IGN);
    return true;
}();

// Reads errno, so it must directly follow the call it checks, before another call can change the
// value.
void verifier(bool ok, const char* quoi) {
    if (!ok)
        throw std::runtime_error(std::string(quoi) + ": " + std::strerror(errno));
}

// Owns one descriptor and closes it once: copying is forbidden, and fermer leaves -1 behind so
// that the destructor does nothing after an early close.
class Fichier {
public:
    explicit Fichier(int fd) : fd_(fd) { verifier(fd >= 0, "open"); }
    ~Fichier() { fermer(); }
    Fichier(const Fichier&) = delete;
    Fichier& operator=(const Fichier&) = delete;
    int fd() const { return fd_; }
    void fermer() {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// Rewinds first because the child wrote through a copy of this same descriptor and so moved the
// shared offset to the end; without the lseek nothing would be read.
std::string lireTout(int fd) {
    std::string texte;
    char tampon[4096];
    lseek(fd, 0, SEEK_SET);
    for (;;) {
        const ssize_t n = read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        verifier(n >= 0, "read");
        if (n == 0)
            return texte;
        texte.append(tampon, static_cast<std::size_t>(n));
    }
}

// One write may take only part of the text, so the loop goes on from the bytes already accepted.
void ecrireTout(int fd, const std::string& texte) {
    std::size_t fait = 0;
    while (fait < texte.size()) {
        const ssize_t n = write(fd, texte.data() + fait, texte.size() - fait);
        if (n < 0 && errno == EINTR)
            continue;
        verifier(n >= 0, "write");
        fait += static_cast<std::size_t>(n);
    }
}

// Starts the program with the given descriptors as its 0, 1 and 2.
pid_t demarrer(const std::vector<std::string>& arguments, int entree, int sortie, int erreurs,
               bool ignorerSigpipe = false) {
    // In a cross build the emulator that runs the tests comes first.
    std::vector<std::string> textes;
    // Split at white space: a launcher of two words gives two arguments, and a blank one gives
    // none, which leaves the program itself as argv[0].
    std::istringstream lanceur(LETTRANE_TEST_LAUNCHER);
    for (std::string mot; lanceur >> mot;)
        textes.push_back(mot);
    textes.push_back(LETTRANE_CLI);
    textes.insert(textes.end(), arguments.begin(), arguments.end());
    // Points into the strings of textes, which must not change from here until the spawn.
    std::vector<char*> argv;
    for (std::string& t : textes)
        argv.push_back(t.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 survive the exec, while the pipe ends opened with O_CLOEXEC do not;
    // a writing end left open in the child would be one more writer.
    posix_spawn_file_actions_adddup2(&actions, entree, 0);
    posix_spawn_file_actions_adddup2(&actions, sortie, 1);
    posix_spawn_file_actions_adddup2(&actions, erreurs, 2);
    posix_spawnattr_t attributs;
    posix_spawnattr_init(&attributs);
    sigset_t signaux;
    // An ignored signal stays ignored across exec. Putting SIGPIPE in this set restores its
    // default action in the child; with ignorerSigpipe the set stays empty and the child inherits
    // the ignoring.
    sigemptyset(&signaux);
    if (!ignorerSigpipe)
        sigaddset(&signaux, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributs, &signaux);
    posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    // Returns its error number instead of setting errno, hence the message built by hand rather
    // than by verifier.
    const int erreur = posix_spawnp(&pid, argv[0], &actions, &attributs, argv.data(), environ);
    posix_spawnattr_destroy(&attributs);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0)
        throw std::runtime_error(std::string("posix_spawn: ") + std::strerror(erreur));
    return pid;
}

// Sets only one of the two fields: after exit code 2, r has code 2 and signal 0; after a death by
// signal, code keeps its -1.
void attendre(pid_t pid, Resultat& r) {
    int statut = 0;
    while (waitpid(pid, &statut, 0) < 0)
        verifier(errno == EINTR, "waitpid");
    if (WIFEXITED(statut))
        r.code = WEXITSTATUS(statut);
    else if (WIFSIGNALED(statut))
        r.signal = WTERMSIG(statut);
}

// VmHWM of /proc/PID/status, in KiB.
long picMemoire(pid_t pid) {
    // The process must not have ended yet, since an ended one no longer shows this line. stol
    // skips the blanks before the number and stops at the unit.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string ligne; std::getline(status, ligne);)
        if (ligne.starts_with("VmHWM:"))
            return std::stol(ligne.substr(6));
    throw std::runtime_error("VmHWM not found");
}

} // namespace

Resultat lancer(const std::vector<std::string>& arguments, const std::string& entree) {
    Fichier in(memfd_create("entree", 0)), out(memfd_create("sortie", 0)),
        err(memfd_create("erreurs", 0));
    ecrireTout(in.fd(), entree);
    // The child shares this offset, so without the rewind it would start at the end and see empty
    // input.
    lseek(in.fd(), 0, SEEK_SET);
    Resultat r;
    attendre(demarrer(arguments, in.fd(), out.fd(), err.fd()), r);
    r.sortie = lireTout(out.fd());
    r.erreurs = lireTout(err.fd());
    return r;
}

Resultat lancerEnMesurant(const std::vector<std::string>& arguments, const std::string& entree,
                          std::size_t apres) {
    Fichier in(memfd_create("entree", 0)), err(memfd_create("erreurs", 0));
    ecrireTout(in.fd(), entree);
    lseek(in.fd(), 0, SEEK_SET);
    int tube[2];
    verifier(pipe2(tube, O_CLOEXEC) == 0, "pipe");
    Fichier lecture(tube[0]), ecriture(tube[1]);
    const pid_t pid = demarrer(arguments, in.fd(), ecriture.fd(), err.fd());
    ecriture.fermer();

    Resultat r;
    char tampon[65536];
    for (;;) {
        // Tested before each read, so the figure is taken once, at the first moment enough bytes
        // are in. Zero means not measured yet, and stays if the output ends sooner.
        if (r.memoireMaxKo == 0 && r.sortie.size() >= apres)
            r.memoireMaxKo = picMemoire(pid);
        const ssize_t n = read(lecture.fd(), tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        verifier(n >= 0, "read");
        if (n == 0)
            break;
        r.sortie.append(tampon, static_cast<std::size_t>(n));
    }
    attendre(pid, r);
    r.erreurs = lireTout(err.fd());
    return r;
}

Resultat lancerSortieNonBloquante(const std::vector<std::string>& arguments,
                                  const std::string& entree) {
    Fichier in(memfd_create("entree", 0)), err(memfd_create("erreurs", 0));
    ecrireTout(in.fd(), entree);
    lseek(in.fd(), 0, SEEK_SET);
    int tube[2];
    verifier(pipe2(tube, O_CLOEXEC) == 0, "pipe");
    Fichier lecture(tube[0]), ecriture(tube[1]);
    // Only the program's end: each end of a pipe has flags of its own.
    verifier(fcntl(ecriture.fd(), F_SETFL, O_NONBLOCK) == 0, "fcntl");
    const pid_t pid = demarrer(arguments, in.fd(), ecriture.fd(), err.fd());
    ecriture.fermer();

    Resultat r;
    // At most 4 KiB for each pause of 200 microseconds, so roughly 20 MB a second at best.
    char tampon[4096];
    for (;;) {
        const ssize_t n = read(lecture.fd(), tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        verifier(n >= 0, "read");
        if (n == 0)
            break;
        r.sortie.append(tampon, static_cast<std::size_t>(n));
        // Slower than the program writes, so that the pipe fills.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    attendre(pid, r);
    r.erreurs = lireTout(err.fd());
    return r;
}

Resultat lancerEtFermerSortie(const std::vector<std::string>& arguments, int lignes,
                              bool ignorerSigpipe) {
    // A million lines, far more than a pipe holds.
    std::string entree;
    // The numbers 0 to 999999 with their newlines make 6,888,890 bytes of input.
    for (int i = 0; i < 1'000'000; ++i)
        entree += std::to_string(i) + '\n';
    Fichier in(memfd_create("entree", 0)), err(memfd_create("erreurs", 0));
    ecrireTout(in.fd(), entree);
    lseek(in.fd(), 0, SEEK_SET);
    int tube[2];
    verifier(pipe2(tube, O_CLOEXEC) == 0, "pipe");
    Fichier lecture(tube[0]), ecriture(tube[1]);
    const pid_t pid = demarrer(arguments, in.fd(), ecriture.fd(), err.fd(), ignorerSigpipe);
    ecriture.fermer();

    Resultat r;
    int vues = 0;
    char c = 0;
    // One byte at a time, so that reading stops exactly after the last newline asked for and
    // sortie holds nothing beyond it.
    while (vues < lignes && read(lecture.fd(), &c, 1) == 1) {
        r.sortie += c;
        vues += c == '\n';
    }
    // Must come before the wait: with the reading end still open, the child would block on a full
    // pipe and never end.
    lecture.fermer();
    attendre(pid, r);
    r.erreurs = lireTout(err.fd());
    return r;
}

// Needs at least as many entries in attendues as in lignes; both are given without their newline,
// which is added here.
bool repondLigneParLigne(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& lignes,
                         const std::vector<std::string>& attendues) {
    int maitre = -1, esclave = -1;
    verifier(openpty(&maitre, &esclave, nullptr, nullptr, nullptr) == 0, "openpty");
    Fichier terminal(maitre), cote(esclave);
    // Raw mode: the terminal gives back exactly the bytes written.
    termios modes{};
    tcgetattr(cote.fd(), &modes);
    cfmakeraw(&modes);
    tcsetattr(cote.fd(), TCSANOW, &modes);
    int tube[2];
    verifier(pipe2(tube, O_CLOEXEC) == 0, "pipe");
    Fichier lecture(tube[0]), ecriture(tube[1]);
    Fichier err(memfd_create("erreurs", 0));
    const pid_t pid = demarrer(arguments, lecture.fd(), cote.fd(), err.fd());
    lecture.fermer();
    cote.fermer();

    bool aTemps = true;
    for (std::size_t i = 0; i < lignes.size() && aTemps; ++i) {
        ecrireTout(ecriture.fd(), lignes[i] + '\n');
        // The answer must come while the input stays open.
        const std::string attendue = attendues[i] + '\n';
        std::string recu;
        // The answer may arrive in pieces, so they are gathered until the expected length is
        // reached.
        while (recu.size() < attendue.size()) {
            pollfd p{terminal.fd(), POLLIN, 0};
            // Ten seconds without a byte count as no answer.
            if (poll(&p, 1, 10'000) != 1) {
                aTemps = false;
                break;
            }
            char tampon[256];
            const ssize_t n = read(terminal.fd(), tampon, sizeof tampon);
            // With the parent's copy of the terminal's far side closed, a child that has ended
            // shows up here as an error or an end of file instead of a wait.
            if (n <= 0) {
                aTemps = false;
                break;
            }
            recu.append(tampon, static_cast<std::size_t>(n));
        }
        aTemps = aTemps && recu == attendue;
    }
    // End of input lets the program finish, so that the wait below returns even after a failed
    // exchange.
    ecriture.fermer();
    Resultat r;
    attendre(pid, r);
    return aTemps;
}
