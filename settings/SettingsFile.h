// Reading the settings file whole, and replacing it whole without ever leaving
// a damaged or half-written file behind. Failures are EErreurConfiguration
// with the messages the window shows.
#pragma once

#include <optional>
#include <string>

namespace lettrane::detail {

// The running executable's folder, with its final "/".
std::string executableFolder();

// The file's bytes, or nothing when there is no file at that path. Only a
// regular file of at most 1 MiB is read; opening never waits.
std::optional<std::string> loadFile(const std::string& chemin);

// Writes the bytes to a new file beside it, then puts that file in its place.
// When the path is a symbolic link, the file it leads to is replaced.
void replaceFile(const std::string& chemin, const std::string& contenu);

// Makes the file's folder and any missing folder above it, each private to
// the user (0700); folders that exist are left as they are.
void createFolderOf(const std::string& chemin);

} // namespace lettrane::detail
