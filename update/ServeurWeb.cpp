#include "ServeurWeb.h"

const TServeurWeb& ServeurWeb() {
    static const TServeurWeb serveur{LETTRANE_SERVER_HOST, 80};
    return serveur;
}

std::string AdresseWeb(const TServeurWeb& serveur, const char* chemin) {
    std::string adresse = "http://" + serveur.Hote;
    if (serveur.Port != 80)
        adresse += ':' + std::to_string(serveur.Port);
    return adresse + chemin;
}

std::string AdressePageTelechargement() {
    return AdresseWeb(ServeurWeb(), CheminPageTelechargement);
}

std::string AdressePageAccueil() {
    return AdresseWeb(ServeurWeb(), CheminPageAccueil);
}
