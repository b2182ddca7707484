#include "SettingsLocation.h"

#include "SettingsFile.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace lettrane::detail {

namespace {

constexpr char kFileName[] = "Lettrane.ini";
constexpr char kFolderName[] = "Lettrane";

bool isAbsolute(const std::optional<std::string>& chemin) {
    return chemin && !chemin->empty() && chemin->front() == '/';
}

std::string joined(std::string dossier, const std::string& nom) {
    if (dossier.back() != '/')
        dossier += '/';
    return dossier + nom;
}

std::optional<std::string> environment(const char* nom) {
    if (const char* valeur = std::getenv(nom))
        return valeur;
    return std::nullopt;
}

// $HOME, or the user's entry in the password database when HOME is unset or
// unusable, as a login shell would have set it.
std::optional<std::string> homeFolder() {
    auto home = environment("HOME");
    if (isAbsolute(home))
        return home;
    std::vector<char> tampon(4096);
    passwd entree{};
    passwd* trouvee = nullptr;
    while (::getpwuid_r(::getuid(), &entree, tampon.data(), tampon.size(), &trouvee) == ERANGE)
        tampon.resize(tampon.size() * 2);
    if (trouvee && trouvee->pw_dir)
        return std::string(trouvee->pw_dir);
    return std::nullopt;
}

} // namespace

const char* installedMarker() {
    return LETTRANE_INSTALLED_MARKER;
}

bool isInstalledCopy(const std::string& executableFolder) {
    // Read lexically, so that a bin folder reached through a link still
    // finds its own install tree.
    const auto marqueur =
        (std::filesystem::path(executableFolder) / installedMarker()).lexically_normal();
    std::error_code erreur;
    return std::filesystem::is_regular_file(marqueur, erreur);
}

SettingsLocation settingsLocation(const std::string& executableFolder, bool installed,
                                  const std::optional<std::string>& xdgConfigHome,
                                  const std::optional<std::string>& home) {
    std::string base;
    if (installed && isAbsolute(xdgConfigHome))
        base = *xdgConfigHome;
    else if (installed && isAbsolute(home))
        base = joined(*home, ".config");
    else
        // A portable copy, or an installed one with no home to keep it in.
        return {executableFolder + kFileName, false};
    return {joined(joined(base, kFolderName), kFileName), true};
}

SettingsLocation currentSettingsLocation() {
    const std::string dossier = executableFolder();
    if (!isInstalledCopy(dossier))
        return settingsLocation(dossier, false, std::nullopt, std::nullopt);
    return settingsLocation(dossier, true, environment("XDG_CONFIG_HOME"), homeFolder());
}

} // namespace lettrane::detail
