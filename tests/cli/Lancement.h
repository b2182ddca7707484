// Runs lettrane-cli as a child process and collects what it did.
#pragma once

#include <string>
#include <vector>

struct Resultat {
    std::string sortie;
    std::string erreurs;
    int code = -1;         // exit code, or -1 when a signal ended it
    int signal = 0;        // the signal that ended it, or 0
    long memoireMaxKo = 0; // lancerEnMesurant: its peak resident memory, in KiB
};

// Standard input is `entree`; stdout and stderr are collected whole.
Resultat lancer(const std::vector<std::string>& arguments, const std::string& entree = {});

// Standard output is a pipe. Once `apres` bytes have come out, the
// program's peak resident memory so far is read from /proc while it waits on
// the pipe (`apres` must leave it more than two pipes' worth to write): the
// rusage of a child started by vfork would count the parent's peak too.
Resultat lancerEnMesurant(const std::vector<std::string>& arguments, const std::string& entree,
                          std::size_t apres);

// Standard output is a pipe left non-blocking, which the test drains slowly
// (a few KiB at a time, with pauses) until the program ends.
Resultat lancerSortieNonBloquante(const std::vector<std::string>& arguments,
                                  const std::string& entree);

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
