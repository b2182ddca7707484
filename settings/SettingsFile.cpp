#include "SettingsFile.h"

#include "ErreurConfiguration.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace detail {

namespace {

// The system's description of an error, in English whatever the locale the
// window has set, so the message stays plain ASCII inside our Windows-1252 text.
std::string describe(int erreur) {
    if (const char* texte = strerrordesc_np(erreur))
        return texte;
    return "Unknown error " + std::to_string(erreur);
}

[[noreturn]] void failOpen(const std::string& chemin, int erreur) {
    throw EErreurConfiguration("Impossible d'ouvrir le fichier \"" + chemin + "\". " +
                               describe(erreur));
}

[[noreturn]] void failCreate(const std::string& chemin, int erreur) {
    throw EErreurConfiguration("Impossible de cr\xE9"
                               "er le fichier \"" +
                               chemin + "\". " + describe(erreur));
}

[[noreturn]] void failWrite() {
    throw EErreurConfiguration("Erreur d'\xE9"
                               "criture dans le flux");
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

// Closes the descriptor and removes the new file unless it was put in place.
class TemporaryFile {
public:
    TemporaryFile(std::string chemin, int fd) : chemin_(std::move(chemin)), fd_(fd) {}
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!chemin_.empty())
            ::unlink(chemin_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return chemin_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void keep() { chemin_.clear(); }

private:
    std::string chemin_;
    int fd_;
};

// A name beside the settings file that no other file has; O_EXCL also makes a
// new file honour the umask, which mkstemp would not.
TemporaryFile createBeside(const std::string& chemin, mode_t mode) {
    const std::string base = chemin + "." + std::to_string(::getpid()) + ".";
    for (int essai = 0;; ++essai) {
        std::string nom = base + std::to_string(essai);
        const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return TemporaryFile(std::move(nom), fd);
        if (errno != EEXIST || essai == 99)
            failCreate(chemin, errno);
    }
}

void syncFolderOf(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    const std::string dossier = barre == std::string::npos ? "." : chemin.substr(0, barre + 1);
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        failOpen(chemin, errno);
    }
    std::string contenu;
    char tampon[4096];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int erreur = errno;
            ::close(fd);
            failOpen(chemin, erreur);
        }
        if (n == 0)
            break;
        contenu.append(tampon, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return contenu;
}

void replaceFile(const std::string& chemin, const std::string& contenu) {
    // Putting a new file in place needs only the folder to be writable; a
    // read-only settings file must still refuse the change.
    struct stat ancien {};
    const bool existe = ::stat(chemin.c_str(), &ancien) == 0;
    if (existe && ::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) != 0)
        failCreate(chemin, errno);

    TemporaryFile nouveau = createBeside(chemin, existe ? S_IRUSR | S_IWUSR : 0644);
    if (existe) {
        // The replacement keeps the old file's permissions, and its owner when
        // we may give it (running as root); neither is worth failing for.
        if (::fchown(nouveau.fd(), ancien.st_uid, ancien.st_gid) != 0) {
        }
        if (::fchmod(nouveau.fd(), ancien.st_mode & 07777) != 0) {
        }
    }

    if (!writeAll(nouveau.fd(), contenu) || ::fsync(nouveau.fd()) != 0 || !nouveau.close())
        failWrite();
    if (::rename(nouveau.path().c_str(), chemin.c_str()) != 0)
        failCreate(chemin, errno);
    nouveau.keep();
    syncFolderOf(chemin);
}

} // namespace detail
