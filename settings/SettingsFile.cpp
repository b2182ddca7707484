#include "SettingsFile.h"

#include "ErreurConfiguration.h"
#include "LinkTarget.h"
#include "TemporaryCopies.h"

#include "FileDescriptor.h"
#include "Windows1252.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace lettrane::detail {

namespace {

using namespace windows1252::literals;

// The real file is under 200 bytes; anything this big is not ours, and
// reading it whole would only cost memory and time at every rewrite.
constexpr off_t kMaxSize = 1024 * 1024;

// The reason given for a path that names a FIFO, a device or a socket.
constexpr char kNotRegular[] = "Not a regular file";

// The system's description of an error, in English whatever the locale the
// window has set, so the message stays plain ASCII inside our Windows-1252 text.
std::string describe(int erreur) {
    if (const char* texte = strerrordesc_np(erreur))
        return texte;
    return "Unknown error " + std::to_string(erreur);
}

[[noreturn]] void failOpen(const std::string& chemin, const std::string& raison) {
    throw EErreurConfiguration("Impossible d'ouvrir le fichier \"" + chemin + "\". " + raison);
}
[[noreturn]] void failOpen(const std::string& chemin, int erreur) {
    failOpen(chemin, describe(erreur));
}

[[noreturn]] void failCreate(const std::string& chemin, const std::string& raison) {
    throw EErreurConfiguration("Impossible de créer le fichier \""_w1252 + chemin + "\". " +
                               raison);
}
[[noreturn]] void failCreate(const std::string& chemin, int erreur) {
    failCreate(chemin, describe(erreur));
}

[[noreturn]] void failWrite() {
    throw EErreurConfiguration("Erreur d'écriture dans le flux"_w1252);
}

bool writeAll(int fd, const std::string& contenu) {
    std::size_t ecrits = 0;
    while (ecrits < contenu.size()) {
        const ssize_t n = ::write(fd, contenu.data() + ecrits, contenu.size() - ecrits);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        ecrits += static_cast<std::size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    return barre == std::string::npos ? "." : chemin.substr(0, barre + 1);
}

// The new content, written beside the file it replaces. Where the file
// system offers it the new file has no name until just before it takes the
// old one's place (no call replaces a name with an unnamed file), so only a
// process killed between those two steps leaves a copy behind. Otherwise it
// has a temporary name from the start. Copies of killed processes go at the
// next write; a failed write removes its own.
class NewFile {
public:
    NewFile(std::string cible, mode_t mode) : target_(std::move(cible)), fd_(openUnnamed(mode)) {
        if (!fd_.isOpen())
            createNamed(mode);
    }
    ~NewFile() {
        if (!name_.empty())
            ::unlink(name_.c_str());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int fd() const { return fd_.get(); }

    void putInPlace() {
        if (name_.empty())
            linkBeside();
        if (!fd_.close())
            failWrite();
        if (::rename(name_.c_str(), target_.c_str()) != 0)
            failCreate(target_, errno);
        name_.clear();
    }

private:
    int openUnnamed(mode_t mode) const {
        return ::open(folderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    }

    // O_EXCL makes the new file honour the umask, which mkstemp would not.
    void createNamed(mode_t mode) {
        for (int essai = 0;; ++essai) {
            std::string nom = temporaryName(target_, ::getpid(), essai);
            const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0) {
                fd_.reset(fd);
                name_ = std::move(nom);
                return;
            }
            if (errno != EEXIST || essai == 99)
                failCreate(target_, errno);
        }
    }

    // The unnamed file gets its name through its entry in /proc, as only
    // privileged processes may link a bare descriptor.
    void linkBeside() {
        const std::string source = "/proc/self/fd/" + std::to_string(fd_.get());
        for (int essai = 0;; ++essai) {
            std::string nom = temporaryName(target_, ::getpid(), essai);
            if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, nom.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = std::move(nom);
                return;
            }
            if (errno != EEXIST || essai == 99)
                failCreate(target_, errno);
        }
    }

    std::string target_;
    FileDescriptor fd_;
    std::string name_;
};

void syncFolderOf(const std::string& chemin) {
    FileDescriptor dossier(::open(folderOf(chemin).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dossier.isOpen())
        ::fsync(dossier.get());
}

} // namespace

std::string executableFolder() {
    std::vector<char> tampon(256);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", tampon.data(), tampon.size());
        if (n < 0)
            failOpen("Lettrane.ini", errno);
        if (static_cast<std::size_t>(n) < tampon.size()) {
            const std::string_view chemin(tampon.data(), static_cast<std::size_t>(n));
            return std::string(chemin.substr(0, chemin.rfind('/') + 1));
        }
        tampon.resize(tampon.size() * 2);
    }
}

std::optional<std::string> loadFile(const std::string& chemin) {
    // Without O_NONBLOCK a FIFO in the file's place would hold the start-up
    // until some other program opened it for writing.
    FileDescriptor fd(::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen()) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        failOpen(chemin, errno);
    }
    struct stat etat {};
    if (::fstat(fd.get(), &etat) != 0)
        failOpen(chemin, errno);
    if (S_ISDIR(etat.st_mode))
        failOpen(chemin, EISDIR);
    if (!S_ISREG(etat.st_mode))
        failOpen(chemin, kNotRegular);
    if (etat.st_size > kMaxSize)
        failOpen(chemin, EFBIG);

    // The file may grow while it is read: the limit holds for what is read.
    std::string contenu;
    char tampon[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failOpen(chemin, errno);
        if (n == 0)
            break;
        contenu.append(tampon, static_cast<std::size_t>(n));
        if (contenu.size() > static_cast<std::size_t>(kMaxSize))
            failOpen(chemin, EFBIG);
    }
    return contenu;
}

void replaceFile(const std::string& chemin, const std::string& contenu) {
    // A link stays a link: the file it leads to is the one replaced, in its
    // own folder.
    std::string cible;
    try {
        cible = linkTarget(chemin);
    } catch (const std::system_error& e) {
        failCreate(chemin, e.code().value());
    }

    // Putting a new file in place needs only the folder to be writable; a
    // read-only settings file must still refuse the change, and a FIFO or a
    // device in its place is left alone.
    struct stat ancien {};
    const bool existe = ::stat(cible.c_str(), &ancien) == 0;
    if (existe && S_ISDIR(ancien.st_mode))
        failCreate(cible, EISDIR);
    if (existe && !S_ISREG(ancien.st_mode))
        failCreate(cible, kNotRegular);
    if (existe && ::faccessat(AT_FDCWD, cible.c_str(), W_OK, AT_EACCESS) != 0)
        failCreate(cible, errno);

    removeLeftovers(cible);
    NewFile nouveau(cible, existe ? S_IRUSR | S_IWUSR : 0644);
    if (existe) {
        // The replacement keeps the old file's permissions, and its owner when
        // we may give it (running as root); neither is worth failing for.
        if (::fchown(nouveau.fd(), ancien.st_uid, ancien.st_gid) != 0) {
        }
        if (::fchmod(nouveau.fd(), ancien.st_mode & 07777) != 0) {
        }
    }

    if (!writeAll(nouveau.fd(), contenu) || ::fsync(nouveau.fd()) != 0)
        failWrite();
    nouveau.putInPlace();
    syncFolderOf(cible);
}

namespace {

// 0, or the error that stopped the making of the folder.
int makeFolders(const std::string& dossier) {
    if (::mkdir(dossier.c_str(), 0700) == 0)
        return 0;
    const int erreur = errno;
    if (erreur == EEXIST)
        return 0;
    const auto barre = dossier.rfind('/');
    if (erreur != ENOENT || barre == std::string::npos || barre == 0)
        return erreur;
    if (const int erreurParent = makeFolders(dossier.substr(0, barre)))
        return erreurParent;
    return ::mkdir(dossier.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

} // namespace

void createFolderOf(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    if (barre == std::string::npos || barre == 0)
        return;
    if (const int erreur = makeFolders(chemin.substr(0, barre)))
        failCreate(chemin, erreur);
}

} // namespace lettrane::detail
