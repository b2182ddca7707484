// Where Lettrane.ini lives. A copy running from the tree it was installed into
// (by the package or by cmake --install) keeps it in the user's configuration
// folder, since its own folder is not the user's to write; any other copy
// keeps it beside itself, so that it can be carried from folder to folder.
#pragma once

#include <optional>
#include <string>

namespace lettrane::detail {

struct SettingsLocation {
    // The full path of Lettrane.ini.
    std::string file;
    // Whether its folder is to be made, private to the user, when missing at a
    // write: the user's configuration folder may not exist yet.
    bool createFolder = false;
};

// The installed marker's path from the folder that holds the installed
// executable: the desktop entry that the install puts in the data folder.
const char* installedMarker();

// Whether the executable in this folder (with its final "/") runs from an
// install tree, which the marker beside it shows.
bool isInstalledCopy(const std::string& executableFolder);

// The rule, apart from the environment: XDG_CONFIG_HOME and the home folder
// as found, nothing when unset. A relative or empty XDG_CONFIG_HOME is ignored,
// as the base-directory rules ask.
SettingsLocation settingsLocation(const std::string& executableFolder, bool installed,
                                  const std::optional<std::string>& xdgConfigHome,
                                  const std::optional<std::string>& home);

// The rule applied to this process: its executable, its environment and its
// user's home folder.
SettingsLocation currentSettingsLocation();

} // namespace lettrane::detail
