// Writes N random whole numbers, one a line, for the batch benchmark: a count
// of digits drawn uniformly from 1 to 15, then the digits, as bench_engine
// draws its values below 10^15. The seed is fixed, so every run reads the
// same file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char** argv) {
    const long n = argc > 1 ? std::atol(argv[1]) : 10'000'000;
    std::mt19937_64 alea(1234);
    std::string lignes;
    for (long i = 0; i < n; ++i) {
        const int chiffres = 1 + static_cast<int>(alea() % 15);
        uint64_t plafond = 1;
        for (int c = 0; c < chiffres; ++c)
            plafond *= 10;
        lignes += std::to_string(alea() % plafond);
        lignes += '\n';
        if (lignes.size() > (1 << 16)) {
            std::fwrite(lignes.data(), 1, lignes.size(), stdout);
            lignes.clear();
        }
    }
    std::fwrite(lignes.data(), 1, lignes.size(), stdout);
    return 0;
}
