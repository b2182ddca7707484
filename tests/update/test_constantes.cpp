#include "Constantes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace lettrane;

namespace {

// Everything the program writes, on either stream, and how it ended.
struct Sortie {
    std::string texte;
    int statut = -1;
};

// A cross build runs the programs through the emulator that runs the tests.
Sortie executer(const std::string& programme) {
    std::string commande = LETTRANE_TEST_LAUNCHER "'";
    for (const char c : programme)
        commande += c == '\'' ? std::string("'\\''") : std::string(1, c);
    commande += "' 2>&1";
    Sortie sortie;
    FILE* flux = ::popen(commande.c_str(), "r");
    if (flux == nullptr)
        return sortie;
    char tampon[256];
    std::size_t lus;
    while ((lus = std::fread(tampon, 1, sizeof tampon, flux)) > 0)
        sortie.texte.append(tampon, lus);
    sortie.statut = ::pclose(flux);
    return sortie;
}

TEST(Constantes, OwnExecutableCarriesTheProjectVersion) {
    EXPECT_EQ(VersionComplete(), "v.1.0.0.7");
    EXPECT_EQ(VersionNumerique(), "1.0.0.7");
    EXPECT_EQ(TitreApplication(), "Lettrane v.1.0.0.7 - Brevanne");
}

TEST(Constantes, TextsOfProgramsStampedWithOtherVersions) {
    const std::string zero = "v.0.0.0.0\n0.0.0.0\nLettrane v.0.0.0.0 - Brevanne\n";
    struct Ligne {
        const char* programme;
        std::string attendu;
    };
    const Ligne lignes[] = {
        {FIXTURE_VERSION_255,
         "v.255.255.255.255\n255.255.255.255\nLettrane v.255.255.255.255 - Brevanne\n"},
        // One part above 255 zeroes all four, without a word.
        {FIXTURE_VERSION_256, zero},
        {FIXTURE_VERSION_0, zero},
        {FIXTURE_VERSION_ABSENTE, zero},
    };
    for (const auto& ligne : lignes) {
        SCOPED_TRACE(ligne.programme);
        const Sortie sortie = executer(ligne.programme);
        EXPECT_EQ(sortie.statut, 0);
        EXPECT_EQ(sortie.texte, ligne.attendu);
    }
}

} // namespace
