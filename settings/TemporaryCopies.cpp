#include "TemporaryCopies.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>
#include <signal.h>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lettrane::detail {

namespace {

bool isNumber(std::string_view texte) {
    return !texte.empty() && texte.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process of a temporary copy of the file called `base`, when `nom` is one.
std::optional<pid_t> writerOf(std::string_view nom, std::string_view base) {
    if (nom.size() <= base.size() + 1 || nom.substr(0, base.size()) != base ||
        nom[base.size()] != '.')
        return std::nullopt;
    nom.remove_prefix(base.size() + 1);
    const auto point = nom.find('.');
    if (point == std::string_view::npos || !isNumber(nom.substr(0, point)) ||
        !isNumber(nom.substr(point + 1)))
        return std::nullopt;
    pid_t pid = 0;
    const auto [fin, erreur] = std::from_chars(nom.data(), nom.data() + point, pid);
    if (erreur != std::errc() || pid <= 0)
        return std::nullopt;
    return pid;
}

// Only "no such process" proves the writer gone; a process of another user
// answers "not permitted" and still runs.
bool hasEnded(pid_t pid) {
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

std::string temporaryName(const std::string& cible, pid_t pid, int numero) {
    return cible + "." + std::to_string(pid) + "." + std::to_string(numero);
}

void removeLeftovers(const std::string& cible) {
    const fs::path chemin = cible;
    const std::string base = chemin.filename().string();
    const fs::path dossier = chemin.has_parent_path() ? chemin.parent_path() : fs::path(".");
    std::error_code erreur;
    for (fs::directory_iterator it(dossier, erreur), fin; !erreur && it != fin;
         it.increment(erreur)) {
        const auto pid = writerOf(it->path().filename().string(), base);
        if (pid && hasEnded(*pid))
            ::unlink(it->path().c_str());
    }
}

} // namespace lettrane::detail
