// What the settings tests share: a fresh folder per test, the file's bytes,
// a check of exception messages, and a child process to run a change in as an
// ordinary user with its own limits, so permissions bind even under root.
#pragma once

#include "../common/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A new empty folder under the system's temporary folder (or another one),
// removed with everything in it whatever permissions a test left on it.
class TemporaryFolder {
public:
    explicit TemporaryFolder(
        const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return chemin_; }
    // Lettrane.ini in this folder.
    std::string iniPath() const { return (chemin_ / "Lettrane.ini").string(); }
    // The names in the folder, sorted.
    std::vector<std::string> names() const;

private:
    std::filesystem::path chemin_;
};

void writeBytes(const std::string& chemin, const std::string& octets);
std::optional<std::string> readBytes(const std::string& chemin);

// The message of the EErreurConfiguration that `action` throws, or "" when it
// throws none.
std::string messageOf(const std::function<void()>& action);

// Runs `corps` in a child process and returns the text it returns. With
// `asOrdinaryUser`, a child of root hands the folder to "nobody" and becomes
// it; nothing is returned when that is impossible here.
std::optional<std::string> runInChild(const TemporaryFolder& dossier, bool asOrdinaryUser,
                                      const std::function<std::string()>& corps);
