// The web edition's conversion, native, on the inputs that bench/web/
// bench_module.mjs converts through the WebAssembly module under Node:
//
//   build/bench/bench_web
//
// pageWords is the module's whole path (UTF-8 in, clean, read, words,
// UTF-8 out); the engine alone on the same values is shown beside it.
#include "OutilsNombresEnLettres.h"
#include "PageConversion.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace lettrane;

namespace {

struct Entree {
    int onglet; // 0 whole number, 1 euros, 2 francs
    std::string saisie;
};

const std::vector<Entree>& entrees() {
    static const std::vector<Entree> lues = [] {
        std::ifstream fichier(VALEURS_WEB);
        if (!fichier)
            throw std::runtime_error("cannot open " VALEURS_WEB);
        std::vector<Entree> v;
        for (std::string ligne; std::getline(fichier, ligne);)
            if (!ligne.empty() && ligne[0] != '#')
                v.push_back({ligne[0] - '0', ligne.substr(2)});
        return v;
    }();
    return lues;
}

void Web_PageWords(benchmark::State& state) {
    const auto& v = entrees();
    std::size_t i = 0;
    for (auto _ : state) {
        const Entree& e = v[i++ % v.size()];
        auto texte = lettrane::web::pageWords(e.onglet, e.saisie, 0, ",");
        benchmark::DoNotOptimize(texte);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Web_PageWords);

// The values the inputs stand for, read once, worded by the engine alone.
void Web_EngineOnly(benchmark::State& state) {
    struct Valeur {
        int onglet;
        int64_t valeur;
    };
    std::vector<Valeur> valeurs;
    for (const Entree& e : entrees()) {
        std::string chiffres;
        for (char c : e.saisie)
            if (c != ',')
                chiffres += c;
        const int64_t n = std::strtoll(chiffres.c_str(), nullptr, 10);
        valeurs.push_back({e.onglet, e.onglet == 0 ? n : n * 100});
    }
    const TOptionsLettres options{};
    std::size_t i = 0;
    for (auto _ : state) {
        const Valeur& v = valeurs[i++ % valeurs.size()];
        auto texte = v.onglet == 0 ? NombreEnLettres(v.valeur, options)
                                   : MontantEnLettres(v.valeur, false, false, false, false, false,
                                                      false, v.onglet == 1 ? "euro" : "franc",
                                                      v.onglet == 1 ? "euros" : "francs", "centime",
                                                      "centimes");
        benchmark::DoNotOptimize(texte);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Web_EngineOnly);

} // namespace

BENCHMARK_MAIN();
