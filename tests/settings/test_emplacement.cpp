// Where the settings file lives: the rule on its own, the recognition of an
// install tree, and a program copied into such a tree writing its settings.
#include "SettingsLocation.h"

#include "../common/Latin1.h"
#include "TestFiles.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using lettrane::detail::settingsLocation;

namespace {

// Stands for a variable absent from the environment, which is a separate case from one set to an
// empty text.
const std::optional<std::string> kUnset;

TEST(SettingsLocation, Rule) {
    struct Ligne {
        const char* quoi;
        bool installee;
        std::optional<std::string> xdg, home;
        std::string fichier;
        bool creerDossier;
    };
    // A portable copy ignores both variables. An installed one takes XDG_CONFIG_HOME if it is an
    // absolute path, then HOME under the same condition, then the program's own folder. So "cfg"
    // with "/home/u/" gives "/home/u/.config/Lettrane/Lettrane.ini", with no doubled slash, while
    // "cfg" with "home/u" ends beside the program. The last column is true just where the path
    // comes from a variable, as that folder may not exist yet.
    const Ligne lignes[] = {
        {"portable copy", false, "/cfg", "/home/u", "/opt/l/bin/Lettrane.ini", false},
        {"portable copy, no home", false, kUnset, kUnset, "/opt/l/bin/Lettrane.ini", false},
        {"XDG_CONFIG_HOME set", true, "/cfg", "/home/u", "/cfg/Lettrane/Lettrane.ini", true},
        {"XDG_CONFIG_HOME with a final /", true, "/cfg/", "/home/u", "/cfg/Lettrane/Lettrane.ini",
         true},
        {"XDG_CONFIG_HOME unset", true, kUnset, "/home/u", "/home/u/.config/Lettrane/Lettrane.ini",
         true},
        {"XDG_CONFIG_HOME empty", true, "", "/home/u", "/home/u/.config/Lettrane/Lettrane.ini",
         true},
        {"XDG_CONFIG_HOME relative", true, "cfg", "/home/u/",
         "/home/u/.config/Lettrane/Lettrane.ini", true},
        {"no usable home", true, "cfg", "home/u", "/opt/l/bin/Lettrane.ini", false},
        {"no home at all", true, kUnset, kUnset, "/opt/l/bin/Lettrane.ini", false},
    };
    for (const auto& l : lignes) {
        const auto lieu = settingsLocation("/opt/l/bin/", l.installee, l.xdg, l.home);
        EXPECT_EQ(lieu.file, l.fichier) << l.quoi;
        EXPECT_EQ(lieu.createFolder, l.creerDossier) << l.quoi;
    }
}

// An install tree: a prefix with its bin folder, and the marker when asked.
struct Arbre {
    TemporaryFolder racine;
    fs::path bin;

    explicit Arbre(const std::string& prefixe = "usr", bool marque = true) {
        bin = racine.path() / prefixe / "bin";
        fs::create_directories(bin);
        if (marque) {
            // Normalising folds any ".." as text, so the marker's path can be used before the
            // folders along it exist.
            const auto marqueur = (bin / lettrane::detail::installedMarker()).lexically_normal();
            fs::create_directories(marqueur.parent_path());
            writeBytes(marqueur.string(), "[Desktop Entry]\n");
        }
    }
    // The final slash matches the form of folder that settingsLocation is given above.
    std::string binFolder() const { return bin.string() + "/"; }
};

TEST(SettingsLocation, InstallTreeIsRecognisedByItsMarkerWhateverThePrefix) {
    // The temporary Arbre lives until the end of the full expression, so its tree is still there
    // while it is examined.
    EXPECT_TRUE(lettrane::detail::isInstalledCopy(Arbre("usr").binFolder()));
    EXPECT_TRUE(lettrane::detail::isInstalledCopy(Arbre("opt/mon préfixe").binFolder()));
    EXPECT_FALSE(lettrane::detail::isInstalledCopy(Arbre("usr", false).binFolder()));

    // A build tree or a carried copy has nothing beside it.
    TemporaryFolder ailleurs;
    EXPECT_FALSE(lettrane::detail::isInstalledCopy(ailleurs.path().string() + "/"));

    // A folder in the marker's place is no install.
    Arbre faux("usr", false);
    // Creates the marker's own path as a folder, not just its parents, so a test for mere
    // existence would be fooled.
    fs::create_directories((faux.bin / lettrane::detail::installedMarker()).lexically_normal());
    EXPECT_FALSE(lettrane::detail::isInstalledCopy(faux.binFolder()));
}

// statut is the exit code, or -1 if the program did not exit normally; erreurs holds all it wrote
// to standard error.
struct Execution {
    int statut;
    std::string erreurs;
};

// Copies the program that ticks "Septante" into the folder and runs it there
// with only the given environment.
Execution runCopyIn(const fs::path& dossier, const std::vector<std::string>& environnement) {
    const fs::path copie = dossier / "ecrire_septante";
    // Overwriting is needed because a test may run the copy twice in the same folder.
    fs::copy_file(ECRIRE_SEPTANTE, copie, fs::copy_options::overwrite_existing);
    // The launcher text is split at white space and its words go before the program's path; with
    // no words, the copy is started directly.
    std::istringstream lanceur(LETTRANE_TEST_LAUNCHER);
    std::vector<std::string> mots{std::istream_iterator<std::string>(lanceur), {}};
    mots.push_back(copie.string());
    // These pointers lead into the strings of mots, so mots must be complete by now: a later
    // push_back could move the strings and leave the pointers dangling.
    std::vector<char*> argv;
    for (auto& mot : mots)
        argv.push_back(mot.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& v : environnement)
        envp.push_back(const_cast<char*>(v.c_str()));
    // execvpe finds the end of both arrays by their null pointer. Only the listed variables reach
    // the program, so the tester's own HOME cannot affect the result.
    envp.push_back(nullptr);

    int tube[2];
    if (::pipe(tube) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(tube[1], STDERR_FILENO);
        ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
        // The emulator, if any, is found on the test's own PATH.
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(tube[1]);
    Execution e{-1, {}};
    char tampon[512];
    // Reads to end of file before waiting for the child; waiting first could block for ever if the
    // child filled the pipe. End of file comes only because the parent has closed its own writing
    // end.
    for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;)
        e.erreurs.append(tampon, static_cast<std::size_t>(n));
    ::close(tube[0]);
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    // A failed exec shows up as 127, while death by a signal leaves -1.
    if (WIFEXITED(statut))
        e.statut = WEXITSTATUS(statut);
    return e;
}

// The whole file expected from the copied program when it starts with no settings: its single
// change and nothing else.
const std::string kSeptante = "[GENERAL]\r\nV70=1\r\n\r\n";

TEST(SettingsLocation, InstalledCopyMakesItsPrivateFolderAtTheFirstWrite) {
    // Under this mask folders made with the usual 0777 would get 0755, so the 0700 checked below
    // must have been asked for explicitly.
    const mode_t ancien = ::umask(022);
    Arbre arbre;
    // Neither "config" nor "sous" exists, so the program has three levels to create, counting
    // "Lettrane".
    const fs::path xdg = arbre.racine.path() / "config" / "sous";
    const fs::path home = arbre.racine.path() / "maison";
    fs::create_directories(home);

    ASSERT_EQ(
        runCopyIn(arbre.bin, {"XDG_CONFIG_HOME=" + xdg.string(), "HOME=" + home.string()}).statut,
        0);
    EXPECT_EQ(readBytes((xdg / "Lettrane" / "Lettrane.ini").string()), kSeptante);
    // Every folder made on the way is the user's alone.
    EXPECT_EQ(modeOf(xdg.parent_path()), 0700u);
    EXPECT_EQ(modeOf(xdg), 0700u);
    EXPECT_EQ(modeOf(xdg / "Lettrane"), 0700u);
    // Nothing may appear beside an installed program, and HOME stays untouched while
    // XDG_CONFIG_HOME is usable.
    EXPECT_EQ(namesIn(arbre.bin), std::vector<std::string>{"ecrire_septante"});
    EXPECT_TRUE(fs::is_empty(home));

    // Without XDG_CONFIG_HOME, the home's .config; an existing folder keeps
    // its mode.
    fs::permissions(home, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    ASSERT_EQ(runCopyIn(arbre.bin, {"HOME=" + home.string()}).statut, 0);
    EXPECT_EQ(readBytes((home / ".config" / "Lettrane" / "Lettrane.ini").string()), kSeptante);
    // 0750 was set just before the run, so this shows that only folders the program creates are
    // made private.
    EXPECT_EQ(modeOf(home), 0750u);
    EXPECT_EQ(modeOf(home / ".config"), 0700u);
    ::umask(ancien);
}

TEST(SettingsLocation, CopyOutsideAnInstallTreeKeepsItsFileBesideItself) {
    Arbre arbre("usr", false);
    const fs::path xdg = arbre.racine.path() / "config";
    ASSERT_EQ(runCopyIn(arbre.bin, {"XDG_CONFIG_HOME=" + xdg.string()}).statut, 0);
    EXPECT_EQ(readBytes((arbre.bin / "Lettrane.ini").string()), kSeptante);
    // The variable was set and usable, yet without the marker it must have no effect, not even an
    // empty folder.
    EXPECT_FALSE(fs::exists(xdg));
}

TEST(SettingsLocation, FolderThatCannotBeMadeFailsWithTheUsualMessage) {
    Arbre arbre;
    const fs::path bloque = arbre.racine.path() / "fichier";
    // A regular file where a folder is needed fails with ENOTDIR even for root, so no ordinary
    // user is required here.
    writeBytes(bloque.string(), "");
    const fs::path xdg = bloque / "config";
    const auto e = runCopyIn(arbre.bin, {"XDG_CONFIG_HOME=" + xdg.string()});
    EXPECT_EQ(e.statut, 1);
    // The final line feed comes from the program, which prints the exception's message followed by
    // one.
    EXPECT_EQ(e.erreurs, latin1("Impossible de créer le fichier \"") + xdg.string() +
                             "/Lettrane/Lettrane.ini\". Not a directory\n");
    // The failure is reported and not hidden by falling back on a file beside the program.
    EXPECT_EQ(namesIn(arbre.bin), std::vector<std::string>{"ecrire_septante"});
}

} // namespace
