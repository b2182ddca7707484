/*
 * Checks what a settings object reports, and what it leaves on disk, when its file cannot be read
 * or written. Each test sets up one cause in a fresh temporary folder, builds or changes the
 * object, and compares the whole exception text. Cases that alter permissions or process limits do
 * so inside runInChild, whose answer may be empty, and the parent then inspects the folder. The
 * rule for a failed change is that an existing file stays byte for byte, no extra file remains,
 * and the new value is still held in memory.
 */
#include "ClassConfiguration.h"

#include "../common/Latin1.h"
#include "TestFiles.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace lettrane;

namespace {

const std::string kAvant = "[GENERAL]\r\nV70=0\r\n[AUTRE]\r\nCLE=valeur\r\n";

std::string cannotCreate(const std::string& chemin, const char* raison) {
    return latin1("Impossible de créer le fichier \"") + chemin + "\". " + raison;
}

// The message of the failed change, then whether the new value is kept.
std::string changeV70(TConfiguration& c) {
    // The getter is read after the failure. Since the files used here hold V70=0, or no true value
    // at all, "kept" can only come from this call.
    const std::string message = messageOf([&] { c.SetV70(true); });
    return message + (c.V70() ? "|kept" : "|lost");
}

// Read-only cases run as an ordinary user, for whom permission bits hold
// (root would ignore them).
TEST(ConfigurationFailures, ReadOnlyFileOrFolderRefusesTheChange) {
    struct Ligne {
        const char* quoi;
        mode_t modeFichier, modeDossier;
    };
    // With 0444 the folder still accepts new names, and with 0555 the file itself is still
    // writable. Renaming a new file over the old one needs only folder permission, so a writer
    // relying on that alone would wrongly succeed on the first row.
    const Ligne lignes[] = {
        {"read-only file", 0444, 0755},
        {"read-only folder", 0644, 0555},
    };
    for (const auto& l : lignes) {
        TemporaryFolder dossier;
        writeBytes(dossier.iniPath(), kAvant);
        const auto reponse = runInChild(dossier, true, [&] {
            ::chmod(dossier.iniPath().c_str(), l.modeFichier);
            ::chmod(dossier.path().c_str(), l.modeDossier);
            TConfiguration c(dossier.iniPath());
            return changeV70(c);
        });
        if (!reponse)
            GTEST_SKIP() << "cannot run as an ordinary user here";
        EXPECT_EQ(*reponse, cannotCreate(dossier.iniPath(), "Permission denied") + "|kept")
            << l.quoi;
        EXPECT_EQ(readBytes(dossier.iniPath()), kAvant) << l.quoi;
        EXPECT_EQ(dossier.names(), std::vector<std::string>{"Lettrane.ini"}) << l.quoi;
    }
}

TEST(ConfigurationFailures, UnreadableFileFailsTheCreation) {
    TemporaryFolder dossier;
    writeBytes(dossier.iniPath(), kAvant);
    // Mode 0 leaves the file present but closed to its owner, so the constructor must throw and
    // not fall back on the defaults it uses for a missing file.
    const auto reponse = runInChild(dossier, true, [&] {
        ::chmod(dossier.iniPath().c_str(), 0);
        return messageOf([&] { TConfiguration c(dossier.iniPath()); });
    });
    if (!reponse)
        GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(*reponse,
              "Impossible d'ouvrir le fichier \"" + dossier.iniPath() + "\". Permission denied");
}

TEST(ConfigurationFailures, FolderInPlaceOfTheFileFailsTheCreation) {
    TemporaryFolder dossier;
    std::filesystem::create_directory(dossier.iniPath());
    EXPECT_THROW_MSG(TConfiguration c(dossier.iniPath()), EErreurConfiguration,
                     "Impossible d'ouvrir le fichier \"" + dossier.iniPath() +
                         "\". Is a directory");
}

TEST(ConfigurationFailures, FullDiskLeavesTheOldFileWhole) {
    TemporaryFolder dossier;
    std::string gros = kAvant;
    // With these lines the file reaches 12,229 bytes, about three times the 4096-byte limit set
    // below, so rewriting it must cross the limit.
    for (int i = 0; i < 300; ++i)
        gros += "CLE" + std::to_string(i) + "=une valeur qui prend de la place\r\n";
    writeBytes(dossier.iniPath(), gros);

    // Past the size limit a write stops short, then fails with EFBIG, as on a
    // full disk.
    const auto reponse = runInChild(dossier, false, [&] {
        TConfiguration c(dossier.iniPath());
        // The limit comes after loading, so only the rewrite meets it. SIGXFSZ has to be ignored
        // because its default action would end the child before an error could be reported.
        const rlimit limite{4096, 4096};
        ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limite);
        return changeV70(c);
    });
    ASSERT_TRUE(reponse);
    EXPECT_EQ(*reponse, latin1("Erreur d'écriture dans le flux|kept"));
    EXPECT_TRUE(readBytes(dossier.iniPath()) == gros) << "the old file has changed";
    EXPECT_EQ(dossier.names(), std::vector<std::string>{"Lettrane.ini"});
}

TEST(ConfigurationFailures, NextSuccessfulWriteStoresTheKeptValue) {
    TemporaryFolder dossier;
    const std::string chemin = (dossier.path() / "absent" / "Lettrane.ini").string();
    TConfiguration c(chemin);

    // Construction succeeds although the parent folder is absent; only the write needs it.
    EXPECT_THROW_MSG(c.SetV70(true), EErreurConfiguration,
                     cannotCreate(chemin, "No such file or directory"));
    EXPECT_TRUE(c.V70());

    std::filesystem::create_directory(dossier.path() / "absent");
    // Changing V80 writes all values in memory, so the V70 that failed earlier reaches the disk
    // too, ahead of V80 because it was set first.
    c.SetV80(true);
    EXPECT_EQ(readBytes(chemin), "[GENERAL]\r\nV70=1\r\nV80=1\r\n\r\n");
}

} // namespace
