// Runs lettrane-cli as a child process and collects what it did.
#pragma once

#include <string>
#include <vector>

struct Resultat {
    std::string sortie;
    std::string erreurs;
    int code = -1;  // exit code, or -1 when a signal ended it
    int signal = 0; // the signal that ended it, or 0
};

// Standard input is `entree`; stdout and stderr are collected whole.
Resultat lancer(const std::vector<std::string>& arguments, const std::string& entree = {});

// Standard output is a pipe that the test closes after reading `lignes`
// lines, while the program still has plenty to write. With `ignorerSigpipe`
// the child starts with SIGPIPE ignored, as some launchers leave it.
Resultat lancerEtFermerSortie(const std::vector<std::string>& arguments, int lignes,
                              bool ignorerSigpipe);

// Standard output is a terminal, standard input a pipe left open: true when
// the answer to each line written comes back before the next one is written.
bool repondLigneParLigne(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& lignes,
                         const std::vector<std::string>& attendues);
