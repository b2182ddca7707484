// The batch benchmark's floor: the engine's appending core alone, with one
// reused buffer as lettrane-cli has, on the values of a file already read and
// parsed in memory, so that the time of lettrane-cli on the same file shows
// what reading, parsing and writing add.
//
//   moteur_en_memoire FILE   prints the CPU seconds and ns per value
#include "OutilsNombresEnLettres.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

using namespace lettrane;

namespace {

// CPU time, as the benchmark script measures the programs it runs.
double secondesCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 1;
    std::ifstream fichier(argv[1]);
    std::vector<int64_t> valeurs;
    std::string ligne;
    while (std::getline(fichier, ligne))
        valeurs.push_back(std::stoll(ligne));

    const TOptionsLettres options{};
    std::size_t octets = 0;
    // Room to spare, as lettrane-cli's output buffer has: the words are
    // written in place rather than through the stack.
    std::string mots;
    mots.reserve(1024);
    const double debut = secondesCpu();
    for (const int64_t v : valeurs) {
        mots.clear();
        AjouterNombreEnLettres(mots, v, options);
        octets += mots.size() + 1;
    }
    const double duree = secondesCpu() - debut;
    std::printf("%.3f s, %.1f ns per value, %zu values, %zu bytes of words\n", duree,
                duree * 1e9 / static_cast<double>(valeurs.size()), valeurs.size(), octets);
    return 0;
}
