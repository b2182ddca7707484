// Start-up of the window next to an empty Qt Widgets window started the same
// way, all on the offscreen platform:
//
//   build/bench/bench_demarrage
//
// Each iteration launches start_lettrane, empty_window and label_window (an
// empty window showing one word, the cost of showing any text) in turn,
// and measures from the launch to the first paint of the window (each program
// writes that moment and leaves at once), and the process's CPU time and peak
// resident memory, which its immediate exit leaves as they were then. The closing
// lines give the medians and the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Launches the program, reads the moment of its first paint from its output
// and waits for its end.
bool launch(const char* programme, Mesure& mesure) {
    static const std::vector<std::string> variables = environment();
    std::vector<char*> envp;
    for (const auto& v : variables)
        envp.push_back(const_cast<char*>(v.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(programme), nullptr};

    int tube[2];
    if (pipe(tube) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    timespec debut{};
    clock_gettime(CLOCK_MONOTONIC, &debut);
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, programme, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    if (erreur != 0) {
        close(tube[0]);
        return false;
    }
    std::string sortie;
    char tampon[64];
    for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;)
        sortie.append(tampon, static_cast<std::size_t>(n));
    close(tube[0]);
    int statut = 0;
    rusage usage{};
    if (wait4(pid, &statut, 0, &usage) != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        return false;

    const long long affichage = std::atoll(sortie.c_str());
    const long long lancement = static_cast<long long>(debut.tv_sec) * 1000000000LL + debut.tv_nsec;
    if (affichage <= lancement)
        return false;
    mesure.millisecondes = static_cast<double>(affichage - lancement) / 1e6;
    mesure.memoireKio = static_cast<double>(usage.ru_maxrss);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    mesure.processeurMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return true;
}

double median(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t n = valeurs.size();
    return n == 0 ? 0 : n % 2 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}

// The programs launched in turn, the first one being the program itself.
struct Programme {
    const char* nom;
    const char* chemin;
    std::vector<double> temps, processeur, memoire;
};
std::vector<Programme> programmes = {
    {"Lettrane", START_LETTRANE, {}, {}, {}},
    {"empty window", EMPTY_WINDOW, {}, {}, {}},
    {"one-label window", LABEL_WINDOW, {}, {}, {}},
};

void Demarrage(benchmark::State& state) {
    Mesure mesure;
    // One launch of each first, so that all start from a warm page cache.
    for (const Programme& p : programmes)
        if (!launch(p.chemin, mesure)) {
            state.SkipWithError("a program failed to start or to quit");
            return;
        }
    for (auto _ : state) {
        for (Programme& p : programmes) {
            if (!launch(p.chemin, mesure)) {
                state.SkipWithError("a program failed to start or to quit");
                return;
            }
            p.temps.push_back(mesure.millisecondes);
            p.processeur.push_back(mesure.processeurMs);
            p.memoire.push_back(mesure.memoireKio);
        }
        state.SetIterationTime(programmes[0].temps.back() / 1000);
    }
    state.counters["peak_KiB"] = median(programmes[0].memoire);
}

BENCHMARK(Demarrage)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (programmes[0].temps.empty())
        return 1;
    std::printf("\nFrom launch to the window's first paint, medians of %zu runs each:\n",
                programmes[0].temps.size());
    std::printf("                    wall time   CPU time  peak resident\n");
    for (const Programme& p : programmes)
        std::printf("  %-17s %7.1f ms %7.1f ms %10.0f KiB\n", p.nom, median(p.temps),
                    median(p.processeur), median(p.memoire));
    const Programme& lettrane = programmes[0];
    for (std::size_t i = 1; i < programmes.size(); ++i) {
        const Programme& p = programmes[i];
        std::printf("  Lettrane / %-6s %7.2f x  %7.2f x  %10.2f x\n", i == 1 ? "empty" : "label",
                    median(lettrane.temps) / median(p.temps),
                    median(lettrane.processeur) / median(p.processeur),
                    median(lettrane.memoire) / median(p.memoire));
    }
    return 0;
}
