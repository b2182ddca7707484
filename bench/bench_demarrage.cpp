// Start-up of the window next to an empty Qt Widgets window started the same
// way, both on the offscreen platform:
//
//   build/bench/bench_demarrage
//
// Each iteration launches start_lettrane and empty_window once each, in turn,
// and measures from the launch to the end of the process (which quits at its
// window's first paint), the process's CPU time and its peak resident memory. The closing
// lines give the medians and the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

struct Mesure {
    double millisecondes = 0;
    double processeurMs = 0; // user and system time
    double memoireKio = 0;   // peak resident set, KiB
};

// The caller's environment with the offscreen platform.
std::vector<std::string> environment() {
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v)
        if (std::strncmp(*v, "QT_QPA_PLATFORM=", 16) != 0)
            variables.emplace_back(*v);
    variables.emplace_back("QT_QPA_PLATFORM=offscreen");
    return variables;
}

bool launch(const char* programme, Mesure& mesure) {
    static const std::vector<std::string> variables = environment();
    std::vector<char*> envp;
    for (const auto& v : variables)
        envp.push_back(const_cast<char*>(v.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(programme), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, programme, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0)
        return false;
    int statut = 0;
    rusage usage{};
    if (wait4(pid, &statut, 0, &usage) != pid)
        return false;
    const auto fin = std::chrono::steady_clock::now();

    mesure.millisecondes = std::chrono::duration<double, std::milli>(fin - debut).count();
    mesure.memoireKio = static_cast<double>(usage.ru_maxrss);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    mesure.processeurMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

double median(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t n = valeurs.size();
    return n == 0 ? 0 : n % 2 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}

struct Releves {
    std::vector<double> tempsLettrane, tempsVide, processeurLettrane, processeurVide;
    std::vector<double> memoireLettrane, memoireVide;
};
Releves releves;

void Demarrage_LettraneEtFenetreVide(benchmark::State& state) {
    Mesure lettrane, vide;
    // One launch of each first, so that both start from a warm page cache.
    if (!launch(START_LETTRANE, lettrane) || !launch(EMPTY_WINDOW, vide)) {
        state.SkipWithError("a program failed to start or to quit");
        return;
    }
    for (auto _ : state) {
        if (!launch(START_LETTRANE, lettrane) || !launch(EMPTY_WINDOW, vide)) {
            state.SkipWithError("a program failed to start or to quit");
            return;
        }
        state.SetIterationTime(lettrane.millisecondes / 1000);
        releves.tempsLettrane.push_back(lettrane.millisecondes);
        releves.tempsVide.push_back(vide.millisecondes);
        releves.processeurLettrane.push_back(lettrane.processeurMs);
        releves.processeurVide.push_back(vide.processeurMs);
        releves.memoireLettrane.push_back(lettrane.memoireKio);
        releves.memoireVide.push_back(vide.memoireKio);
    }
    state.counters["empty_ms"] = median(releves.tempsVide);
    state.counters["lettrane_KiB"] = median(releves.memoireLettrane);
    state.counters["empty_KiB"] = median(releves.memoireVide);
}

BENCHMARK(Demarrage_LettraneEtFenetreVide)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double tl = median(releves.tempsLettrane), tv = median(releves.tempsVide);
    const double pl = median(releves.processeurLettrane), pv = median(releves.processeurVide);
    const double ml = median(releves.memoireLettrane), mv = median(releves.memoireVide);
    if (tv > 0 && pv > 0 && mv > 0) {
        std::printf("\nFrom launch to the window's first paint, medians of %zu runs each:\n",
                    releves.tempsLettrane.size());
        std::printf("                wall time   CPU time   peak resident\n");
        std::printf("  Lettrane      %7.1f ms %7.1f ms %10.0f KiB\n", tl, pl, ml);
        std::printf("  empty window  %7.1f ms %7.1f ms %10.0f KiB\n", tv, pv, mv);
        std::printf("  ratio         %7.2f x  %7.2f x  %10.2f x\n", tl / tv, pl / pv, ml / mv);
    }
    return 0;
}
