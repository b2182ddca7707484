// Helpers that tests of several subsystems share: checking an exception's
// message, and looking at the files a test leaves in a folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

// Fails unless `instruction` throws `Type` whose what() is `attendu`.
#define EXPECT_THROW_MSG(instruction, Type, attendu)                                               \
    do {                                                                                           \
        try {                                                                                      \
            instruction;                                                                           \
            ADD_FAILURE() << "no exception from " #instruction;                                    \
        } catch (const Type& e) {                                                                  \
            EXPECT_EQ(std::string(e.what()), attendu);                                             \
        }                                                                                          \
    } while (0)

// The names in a folder, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path& dossier) {
    std::vector<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
        noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// A file's permission bits, or 0 when it cannot be looked at.
inline mode_t modeOf(const std::filesystem::path& chemin) {
    struct stat etat {};
    ::stat(chemin.c_str(), &etat);
    return etat.st_mode & 07777;
}
