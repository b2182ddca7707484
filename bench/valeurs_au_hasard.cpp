// Writes N random whole numbers, one a line, for the batch benchmark: a count
// of digits drawn uniformly from 1 to 15, then the digits, as bench_engine
// draws its values below 10^15; or, given a count of digits D, values of
// exactly D digits. The seed is fixed, so every run reads the same file.
//
//   valeurs_au_hasard N [D]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char** argv) {
    const long n = argc > 1 ? std::atol(argv[1]) : 10'000'000;
    const int fixes = argc > 2 ? std::atoi(argv[2]) : 0;
    if (fixes < 0 || fixes > 18)
        return 2;
    std::mt19937_64 alea(1234);
    std::string lignes;
    for (long i = 0; i < n; ++i) {
        const int chiffres = fixes > 0 ? fixes : 1 + static_cast<int>(alea() % 15);
        uint64_t plafond = 1;
        for (int c = 0; c < chiffres; ++c)
            plafond *= 10;
        // The first digit is never 0 when the count is fixed.
        const uint64_t plancher = fixes > 0 ? plafond / 10 : 0;
        lignes += std::to_string(plancher + alea() % (plafond - plancher));
        lignes += '\n';
        if (lignes.size() > (1 << 16)) {
            std::fwrite(lignes.data(), 1, lignes.size(), stdout);
            lignes.clear();
        }
    }
    std::fwrite(lignes.data(), 1, lignes.size(), stdout);
    return 0;
}
