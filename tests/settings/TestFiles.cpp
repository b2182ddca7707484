/*
 * Creates and removes test folders, reads and writes files byte for byte, and runs a function in a
 * forked child whose answer comes back through a pipe. The child puts a one-letter mark before its
 * text, and the parent reads the mark to tell a result from an impossible change of user or a
 * thrown exception. Changes the function makes to its own process, such as its limits, end with
 * the child.
 */
#include "TestFiles.h"

#include "ClassConfiguration.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

using namespace lettrane;

namespace {

constexpr uid_t kNobody = 65534;

// Marks at the start of the child's answer.
constexpr char kDone = 'R';
constexpr char kNoUser = 'U';
constexpr char kThrew = 'X';

// Works from the top down: each directory gets its owner bits before the iterator steps into it,
// since one without read or search permission couldn't be listed.
void restoreAccess(const fs::path& dossier) {
    std::error_code e;
    fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::add, e);
    for (const auto& entree : fs::recursive_directory_iterator(dossier, e))
        fs::permissions(entree.path(), fs::perms::owner_all, fs::perm_options::add, e);
}

bool becomeNobody() {
    // Groups go first and the user last, as a process that has given up root may no longer change
    // its groups. Real, effective and saved ids all change, so root can't be taken back.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
           ::setresuid(kNobody, kNobody, kNobody) == 0;
}

void writeToPipe(int fd, const std::string& texte) {
    std::size_t ecrits = 0;
    // write may take fewer bytes than asked, so each pass resumes at ecrits.
    while (ecrits < texte.size()) {
        const ssize_t n = ::write(fd, texte.data() + ecrits, texte.size() - ecrits);
        if (n <= 0)
            return;
        ecrits += static_cast<std::size_t>(n);
    }
}

} // namespace

TemporaryFolder::TemporaryFolder(const fs::path& parent) {
    std::string modele = (parent / "lettrane-settings-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed for " + modele);
    chemin_ = modele;
}

TemporaryFolder::~TemporaryFolder() {
    restoreAccess(chemin_);
    std::error_code e;
    fs::remove_all(chemin_, e);
}

std::vector<std::string> TemporaryFolder::names() const {
    return namesIn(chemin_);
}

void writeBytes(const std::string& chemin, const std::string& octets) {
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    fichier << octets;
    if (!fichier.flush())
        throw std::runtime_error("cannot write " + chemin);
}

std::optional<std::string> readBytes(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(fichier), {});
}

std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EErreurConfiguration& e) {
        return e.what();
    }
    return "";
}

std::optional<std::string> runInChild(const TemporaryFolder& dossier, bool asOrdinaryUser,
                                      const std::function<std::string()>& corps) {
    const bool changerUtilisateur = asOrdinaryUser && ::geteuid() == 0;
    if (changerUtilisateur) {
        // mkdtemp opens the folder to its owner alone, so the new user couldn't enter it without
        // this change.
        if (::chown(dossier.path().c_str(), kNobody, kNobody) != 0)
            return std::nullopt;
        for (const auto& entree : fs::directory_iterator(dossier.path()))
            if (::chown(entree.path().c_str(), kNobody, kNobody) != 0)
                return std::nullopt;
    }

    int tube[2];
    if (::pipe(tube) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t enfant = ::fork();
    if (enfant < 0)
        throw std::runtime_error("fork failed");
    if (enfant == 0) {
        ::close(tube[0]);
        std::string reponse;
        if (changerUtilisateur && !becomeNobody()) {
            reponse = kNoUser;
        } else {
            try {
                // The mark keeps the answer from being empty: "ok" travels as "Rok" and "" as "R",
                // so an empty answer means the child failed.
                reponse = kDone + corps();
            } catch (const std::exception& e) {
                reponse = kThrew + std::string(e.what());
            }
        }
        writeToPipe(tube[1], reponse);
        // No exit handlers: the test framework's state belongs to the parent.
        ::_exit(0);
    }

    ::close(tube[1]);
    std::string reponse;
    char tampon[512];
    for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;)
        reponse.append(tampon, static_cast<std::size_t>(n));
    ::close(tube[0]);
    // Waits only after reading to the end: a full pipe would block the child in write while the
    // parent waited for it to exit.
    int etat = 0;
    ::waitpid(enfant, &etat, 0);

    if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0 || reponse.empty())
        throw std::runtime_error("the child process did not finish");
    if (reponse[0] == kNoUser)
        return std::nullopt;
    if (reponse[0] == kThrew)
        throw std::runtime_error("the child process threw: " + reponse.substr(1));
    return reponse.substr(1);
}
