// Throughput of the engine next to ICU's French spellout on the same values.
//
//   build/bench/bench_engine
//
// Each iteration converts one value of a fixed random set spread over every
// magnitude; the closing lines give ns per conversion and the ratios.
#include "OutilsNombresEnLettres.h"

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Values with a uniformly drawn count of digits, from 1 up to `chiffresMax`.
std::vector<int64_t> valeurs(int chiffresMax) {
    std::mt19937_64 alea(1234);
    std::vector<int64_t> v(4096);
    for (auto& x : v) {
        const int chiffres = 1 + static_cast<int>(alea() % static_cast<uint64_t>(chiffresMax));
        uint64_t plafond = 1;
        for (int c = 0; c < chiffres && c < 18; ++c)
            plafond *= 10;
        x = static_cast<int64_t>(chiffres == 19 ? alea() >> 1 : alea() % plafond);
    }
    return v;
}

const std::vector<int64_t>& valeursToutes() {
    static const auto v = valeurs(19);
    return v;
}

const std::vector<int64_t>& valeursSous1e15() {
    static const auto v = valeurs(15);
    return v;
}

const std::vector<int64_t>& choisir(const benchmark::State& state) {
    return state.range(0) == 15 ? valeursSous1e15() : valeursToutes();
}

void Lettrane_NombreEnLettres(benchmark::State& state) {
    const auto& v = choisir(state);
    const TOptionsLettres options{};
    std::size_t i = 0;
    for (auto _ : state) {
        auto texte = NombreEnLettres(v[i++ & 4095], options);
        benchmark::DoNotOptimize(texte);
    }
}

void Lettrane_MontantEnLettres(benchmark::State& state) {
    const auto& v = choisir(state);
    std::size_t i = 0;
    for (auto _ : state) {
        auto texte = MontantEnLettres(v[i++ & 4095], false, false, false, false, false, false,
                                      "euro", "euros", "centime", "centimes");
        benchmark::DoNotOptimize(texte);
    }
}

// ICU's spellout on the same values; with `enOctets`, its result is also
// turned into a UTF-8 byte string, which is what ours returns.
template <bool enOctets> void icuSpellout(benchmark::State& state) {
    const auto& v = choisir(state);
    UErrorCode statut = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("fr"), statut);
    if (U_FAILURE(statut)) {
        state.SkipWithError("ICU spellout for \"fr\" is not available");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        icu::UnicodeString texte;
        format.format(static_cast<int64_t>(v[i++ & 4095]), texte);
        if constexpr (enOctets) {
            std::string octets;
            texte.toUTF8String(octets);
            benchmark::DoNotOptimize(octets);
        } else {
            benchmark::DoNotOptimize(texte);
        }
    }
}

void ICU_Spellout(benchmark::State& state) {
    icuSpellout<false>(state);
}
void ICU_SpelloutUtf8(benchmark::State& state) {
    icuSpellout<true>(state);
}

BENCHMARK(Lettrane_NombreEnLettres)->Arg(15)->Arg(19);
BENCHMARK(Lettrane_MontantEnLettres)->Arg(15)->Arg(19);
BENCHMARK(ICU_Spellout)->Arg(15)->Arg(19);
BENCHMARK(ICU_SpelloutUtf8)->Arg(15)->Arg(19);

// Keeps each run's time per iteration so that main can print the ratios.
class Releve : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ns;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                ns[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Releve releve;
    benchmark::RunSpecifiedBenchmarks(&releve);
    benchmark::Shutdown();

    for (const char* plage : {"15", "19"}) {
        const auto temps = [&](const char* nom) {
            const auto it = releve.ns.find(std::string(nom) + "/" + plage);
            return it == releve.ns.end() ? 0.0 : it->second;
        };
        const double nombre = temps("Lettrane_NombreEnLettres");
        const double montant = temps("Lettrane_MontantEnLettres");
        const double icu = temps("ICU_Spellout");
        const double icuUtf8 = temps("ICU_SpelloutUtf8");
        if (nombre <= 0 || montant <= 0)
            continue;
        std::printf("\nValues of up to %s digits:\n", plage);
        std::printf("  NombreEnLettres   %8.1f ns per conversion\n", nombre);
        std::printf("  MontantEnLettres  %8.1f ns per conversion (%.2f x NombreEnLettres)\n",
                    montant, montant / nombre);
        if (icu > 0)
            std::printf("  ICU spellout fr   %8.1f ns per conversion (NombreEnLettres is %.1f "
                        "times faster)\n",
                        icu, icu / nombre);
        if (icuUtf8 > 0)
            std::printf("  ICU, as UTF-8     %8.1f ns per conversion (NombreEnLettres is %.1f "
                        "times faster)\n",
                        icuUtf8, icuUtf8 / nombre);
    }
    return 0;
}
