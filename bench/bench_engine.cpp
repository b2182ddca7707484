// Throughput of the engine next to ICU's French spellout and std::to_chars on
// the same values; amounts in pounds sterling and decimal numbers beside the
// cardinal.
//
//   build/bench/bench_engine
//
// Each iteration converts one value of a fixed random set spread over every
// magnitude; the closing lines give ns per conversion and the ratios. The
// appending core writes into one reused buffer, as a batch does; the named
// functions return a new text each time. std::to_chars, which writes the
// digits alone, is the floor.
#include "AutresSortes.h"
#include "Devises.h"
#include "OutilsNombresEnLettres.h"
#include "Releve.h"

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace lettrane;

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
        // Ordinals start at 1; every benchmark sees the same values.
        x = std::max<int64_t>(x, 1);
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

// The appending core into one reused buffer, as a batch writes: `ajouter`
// appends the words of the set's i-th value.
template <class Valeurs, class Ajouter>
void ajouterEnBoucle(benchmark::State& state, const Valeurs& valeurs, Ajouter ajouter) {
    std::string texte;
    texte.reserve(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        texte.clear();
        ajouter(texte, valeurs[i++ & 4095]);
        benchmark::DoNotOptimize(texte.data());
        benchmark::ClobberMemory();
    }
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

template <TOrthographe orthographe> void ajouterNombre(benchmark::State& state) {
    const auto& v = choisir(state);
    ajouterEnBoucle(state, v, [&](std::string& texte, const auto& x) {
        AjouterNombreEnLettres(texte, x, {}, orthographe);
    });
}

void Lettrane_AjouterNombre(benchmark::State& state) {
    ajouterNombre<TOrthographe::Traditionnelle>(state);
}
void Lettrane_AjouterNombre1990(benchmark::State& state) {
    ajouterNombre<TOrthographe::Rectifiee1990>(state);
}

void Lettrane_AjouterOrdinal(benchmark::State& state) {
    const auto& v = choisir(state);
    ajouterEnBoucle(state, v, [&](std::string& texte, const auto& x) {
        AjouterOrdinalEnLettres(texte, x, {});
    });
}

void Lettrane_AjouterMontant(benchmark::State& state) {
    const auto& v = choisir(state);
    ajouterEnBoucle(state, v, [&](std::string& texte, const auto& x) {
        AjouterMontantEnLettres(texte, x, MonnaieEuro, {});
    });
}

// Pounds sterling: a feminine unit and other names than the euro's.
void Lettrane_AjouterMontantGBP(benchmark::State& state) {
    const auto& v = choisir(state);
    const TMonnaie& livre = findCurrency("GBP")->monnaie;
    ajouterEnBoucle(state, v, [&](std::string& texte, const auto& x) {
        AjouterMontantEnLettres(texte, x, livre, {});
    });
}

// Each value with two digits after the separator, drawn from the next value
// (3,14; 12,05; 7,00).
const std::vector<TDecimal>& decimaux(const benchmark::State& state) {
    const auto construire = [](const std::vector<int64_t>& v) {
        std::vector<TDecimal> d(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            d[i] = {false, static_cast<uint64_t>(v[i]),
                    static_cast<uint64_t>(v[(i + 1) % v.size()] % 100), 2};
        return d;
    };
    static const auto sous1e15 = construire(valeursSous1e15());
    static const auto toutes = construire(valeursToutes());
    return state.range(0) == 15 ? sous1e15 : toutes;
}

void Lettrane_AjouterDecimal(benchmark::State& state) {
    const auto& d = decimaux(state);
    ajouterEnBoucle(state, d, [&](std::string& texte, const auto& x) {
        AjouterDecimalEnLettres(texte, x, {});
    });
}

// Years, dates, percentages and fractions drawn from the same values: each
// kind should cost no more than twice the cardinal of its largest number.
void Lettrane_AjouterAnnee(benchmark::State& state) {
    const auto& v = choisir(state);
    ajouterEnBoucle(state, v, [](std::string& texte, int64_t x) {
        AjouterAnneeEnLettres(texte, x % kAnneeMax + 1, {}, {});
    });
}

void Lettrane_AjouterDate(benchmark::State& state) {
    const auto& v = choisir(state);
    std::vector<TDate> dates(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
        const auto x = static_cast<uint64_t>(v[k]);
        const int annee = static_cast<int>(x % 9'999 + 1);
        const int mois = static_cast<int>(x / 7 % 12 + 1);
        // Any day of the month, the 29th to the 31st too.
        const auto jours = static_cast<uint64_t>(JoursDuMois(annee, mois));
        dates[k] = {annee,
                    mois,
                    static_cast<int>(x / 11 % jours + 1),
                    x % 2 == 0,
                    static_cast<int>(x / 13 % 24),
                    static_cast<int>(x / 17 % 60)};
    }
    ajouterEnBoucle(state, dates, [&](std::string& texte, const auto& x) {
        AjouterDateEnLettres(texte, x, {}, false, {});
    });
}

void Lettrane_AjouterPourcentage(benchmark::State& state) {
    const auto& d = decimaux(state);
    ajouterEnBoucle(state, d, [&](std::string& texte, const auto& x) {
        AjouterPourcentageEnLettres(texte, x, false, {});
    });
}

// The value over a denominator drawn from the next value, 2 to 10^6.
void Lettrane_AjouterFraction(benchmark::State& state) {
    const auto& v = choisir(state);
    std::vector<TFraction> f(v.size());
    for (std::size_t k = 0; k < v.size(); ++k)
        f[k] = {false, false, 0, static_cast<uint64_t>(v[k]),
                static_cast<uint64_t>(v[(k + 1) % v.size()]) % 1'000'000 + 2};
    ajouterEnBoucle(state, f, [&](std::string& texte, const auto& x) {
        AjouterFractionEnLettres(texte, x, {});
    });
}

// The digits alone, into a reused buffer.
void Std_ToChars(benchmark::State& state) {
    const auto& v = choisir(state);
    char chiffres[24];
    std::size_t i = 0;
    for (auto _ : state) {
        const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, v[i++ & 4095]).ptr;
        benchmark::DoNotOptimize(chiffres);
        benchmark::DoNotOptimize(fin);
        benchmark::ClobberMemory();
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

BENCHMARK(Lettrane_AjouterNombre)->Arg(15)->Arg(19);
BENCHMARK(Lettrane_AjouterNombre1990)->Arg(15)->Arg(19);
BENCHMARK(Lettrane_AjouterOrdinal)->Arg(15)->Arg(19);
BENCHMARK(Lettrane_AjouterMontant)->Arg(15)->Arg(19);
BENCHMARK(Lettrane_AjouterMontantGBP)->Arg(15)->Arg(19);
BENCHMARK(Lettrane_AjouterDecimal)->Arg(15)->Arg(19);
BENCHMARK(Lettrane_AjouterAnnee)->Arg(15)->Arg(19);
BENCHMARK(Lettrane_AjouterDate)->Arg(15)->Arg(19);
BENCHMARK(Lettrane_AjouterPourcentage)->Arg(15)->Arg(19);
BENCHMARK(Lettrane_AjouterFraction)->Arg(15)->Arg(19);
BENCHMARK(Lettrane_NombreEnLettres)->Arg(15)->Arg(19);
BENCHMARK(Lettrane_MontantEnLettres)->Arg(15)->Arg(19);
BENCHMARK(Std_ToChars)->Arg(15)->Arg(19);
BENCHMARK(ICU_Spellout)->Arg(15)->Arg(19);
BENCHMARK(ICU_SpelloutUtf8)->Arg(15)->Arg(19);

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
        const double coeur = temps("Lettrane_AjouterNombre");
        const double rectifiee = temps("Lettrane_AjouterNombre1990");
        const double ordinal = temps("Lettrane_AjouterOrdinal");
        const double ajoutMontant = temps("Lettrane_AjouterMontant");
        const double montantGBP = temps("Lettrane_AjouterMontantGBP");
        const double decimal = temps("Lettrane_AjouterDecimal");
        const double nombre = temps("Lettrane_NombreEnLettres");
        const double montant = temps("Lettrane_MontantEnLettres");
        const double chiffres = temps("Std_ToChars");
        const double icu = temps("ICU_Spellout");
        const double icuUtf8 = temps("ICU_SpelloutUtf8");
        if (coeur <= 0)
            continue;
        const auto ligne = [](const char* nom, double ns, const char* note, double rapport) {
            if (ns > 0)
                std::printf("  %-24s %8.1f ns per conversion (%s %.2f)\n", nom, ns, note, rapport);
        };
        std::printf("\nValues of up to %s digits (ratios against AjouterNombreEnLettres):\n",
                    plage);
        std::printf("  %-24s %8.1f ns per conversion\n", "AjouterNombreEnLettres", coeur);
        ligne("  1990 spelling", rectifiee, "x", rectifiee / coeur);
        ligne("AjouterOrdinalEnLettres", ordinal, "x", ordinal / coeur);
        ligne("AjouterMontantEnLettres", ajoutMontant, "x", ajoutMontant / coeur);
        ligne("  in pounds sterling", montantGBP, "x", montantGBP / coeur);
        ligne("AjouterDecimalEnLettres", decimal, "x", decimal / coeur);
        ligne("NombreEnLettres", nombre, "x", nombre / coeur);
        ligne("MontantEnLettres", montant, "x", montant / coeur);
        ligne("std::to_chars", chiffres, "the core takes x", coeur / chiffres);
        ligne("ICU spellout fr", icu, "the core is faster x", icu / coeur);
        ligne("ICU, as UTF-8", icuUtf8, "the core is faster x", icuUtf8 / coeur);
    }
    return 0;
}
