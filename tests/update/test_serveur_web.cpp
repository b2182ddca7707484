// The maker's web server: its addresses and the request's Host line, which
// name the port only when it is not 80.
#include "ServeurWeb.h"

#include <gtest/gtest.h>

#include <string>

using namespace lettrane;

namespace {

TEST(ServeurWeb, PortNamedOnlyWhenNot80) {
    const struct {
        TServeurWeb serveur;
        const char* chemin;
        std::string hote, adresse;
    } lignes[] = {
        {{"www.brevanne.fr", 80},
         kVersionFilePath,
         "www.brevanne.fr",
         "http://www.brevanne.fr/current_version/lettrane.txt"},
        {{"www.brevanne.fr", 80},
         kDownloadPagePath,
         "www.brevanne.fr",
         "http://www.brevanne.fr/index.php?option=content&task=view&id=32&Itemid=41"},
        {{"127.0.0.1", 8080}, kHomePagePath, "127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {{"127.0.0.1", 1},
         kVersionFilePath,
         "127.0.0.1:1",
         "http://127.0.0.1:1/current_version/lettrane.txt"},
    };
    for (const auto& l : lignes) {
        EXPECT_EQ(hostAndPort(l.serveur), l.hote);
        EXPECT_EQ(AdresseWeb(l.serveur, l.chemin), l.adresse);
    }
}

} // namespace
