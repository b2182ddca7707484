// The maker's web server: the version file, the download page and the home
// page, all plain HTTP on port 80. The host is fixed at build time
// (LETTRANE_SERVER_HOST).
#pragma once

#include <cstdint>
#include <string>

namespace lettrane {

struct TServeurWeb {
    std::string Hote;
    uint16_t Port = 80;
};

const TServeurWeb& ServeurWeb();

constexpr char kVersionFilePath[] = "/current_version/lettrane.txt";
constexpr char kDownloadPagePath[] = "/index.php?option=content&task=view&id=32&Itemid=41";
constexpr char kHomePagePath[] = "/";

// «host», with «:port» after it unless it is 80: an address's server part
// and the request's Host line.
std::string hostAndPort(const TServeurWeb& serveur);
// «http://host/path», with «:port» after the host unless it is 80.
std::string AdresseWeb(const TServeurWeb& serveur, const char* chemin);
std::string AdressePageTelechargement();
std::string AdressePageAccueil();

} // namespace lettrane
