/*
 * Builds web addresses from one server object, created on the first call of ServeurWeb() and
 * shared afterwards. Paths are appended unchanged, so each must bring its own leading slash.
 */
#include "ServeurWeb.h"

namespace lettrane {

const TServeurWeb& ServeurWeb() {
    static const TServeurWeb serveur{LETTRANE_SERVER_HOST, 80};
    return serveur;
}

std::string hostAndPort(const TServeurWeb& serveur) {
    if (serveur.Port == 80)
        return serveur.Hote;
    return serveur.Hote + ':' + std::to_string(serveur.Port);
}

std::string AdresseWeb(const TServeurWeb& serveur, const char* chemin) {
    return "http://" + hostAndPort(serveur) + chemin;
}

std::string AdressePageTelechargement() {
    return AdresseWeb(ServeurWeb(), kDownloadPagePath);
}

std::string AdressePageAccueil() {
    return AdresseWeb(ServeurWeb(), kHomePagePath);
}

} // namespace lettrane
