// The simulation step of a living world: a new world on the game's own content
// whose computer clans have settled for some years, measured one step and one
// frame at the highest speed (nine steps) at a time. At speed 8 the nine steps
// share a 40 ms frame with the drawing. The later cases measure the fullest world,
// and the same world crowded with founders. The last measures a saved game, the same
// year of it at every run, so that two builds can be compared on one world.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Inhaltswelt.h"
#include "common/Kernwelt.h"
#include "common/Spielordner.h"
#include "economy/Objekte.h"
#include "foundation/Geometrie.h"
#include "persistence/Spielstaende.h"
#include "population/Jobarchiv.h"
#include "population/Personen.h"
#include "population/Personen_Geburt.h"

namespace {

// Generates seed 7061 on map type 2 at the size choice and runs it for the years;
// the living persons and the objects in use when it stops. False (the benchmark
// skipped) without content or world.
bool belebte_Welt(benchmark::State& state, bhmtest::Kernwelt& welt, int groesse, int jahre, int& personen,
                  int& objekte) {
    if (!bhmtest::Inhaltswelt_starten(welt, 7061, 2, groesse) || !SSL) {
        state.SkipWithError("no game folder or no world");
        return false;
    }
    for (int i = 0; i < jahre * bhmtest::Schritte_je_Jahr; ++i) bhmtest::Simulationsschritt();
    for (const Personenzeile& p : Personen) personen += p.Hunger() >= 1;
    for (Objektzeile& o : Objekte) objekte += o.Feld() >= 1;
    return true;
}

// Runs the world for the given years before measuring; skips without content.
template <int Jahre>
void BM_Belebter_Schritt(benchmark::State& state) {
    bhmtest::Kernwelt welt;
    int personen = 0, objekte = 0;
    if (!belebte_Welt(state, welt, 0, Jahre, personen, objekte)) return;
    const int schritte = static_cast<int>(state.range(0));
    for (auto _ : state)
        for (int i = 0; i < schritte; ++i) bhmtest::Simulationsschritt();
    char text[96];
    std::snprintf(text, sizeof text, "%d persons, %d objects when measuring began after %d years", personen,
                  objekte, Jahre);
    state.SetLabel(text);
}

// Each step timed on its own: wall clock, and the thread's CPU time beside it (steady
// on a busy machine, where other processes stretch the wall-clock figures).
struct Schrittzeiten {
    std::vector<double> wand, cpu;
    void schritt() {
        timespec c0{}, c1{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c0);
        const auto t0 = std::chrono::steady_clock::now();
        bhmtest::Simulationsschritt();
        wand.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c1);
        cpu.push_back(static_cast<double>(c1.tv_sec - c0.tv_sec) * 1e6 +
                      static_cast<double>(c1.tv_nsec - c0.tv_nsec) / 1e3);
    }
    // The median, the 99th percentile and the longest step as counters named vorsilbe...
    void melden(benchmark::State& state, const std::string& vorsilbe) {
        auto zaehlen = [&](std::vector<double>& zeiten, const std::string& name) {
            if (zeiten.empty()) return;
            std::sort(zeiten.begin(), zeiten.end());
            state.counters[name + "median_us"] = zeiten[zeiten.size() / 2];
            state.counters[name + "p99_us"] = zeiten[std::min(zeiten.size() - 1, zeiten.size() * 99 / 100)];
            state.counters[name + "max_us"] = zeiten.back();
        };
        zaehlen(wand, vorsilbe);
        zaehlen(cpu, vorsilbe + "cpu_");
    }
};

void Schritte_messen(benchmark::State& state) {
    Schrittzeiten z;
    for (auto _ : state) z.schritt();
    z.melden(state, "");
}

int lebende_Personen() {
    int n = 0;
    for (const Personenzeile& p : Personen) n += p.Hunger() >= 1;
    return n;
}

// The most populated state the default content reaches: the largest map (side 832)
// after a century, some thousands of persons. Prepared once (some minutes) and shared
// by the cases below, which run on in the order they are listed.
bool volle_Welt(benchmark::State& state) {
    static std::unique_ptr<bhmtest::Kernwelt> welt;
    static bool bereit = false;
    if (!welt) {
        // BHM_BENCH_VOLLE_WEGE=1 runs every search the full way, for the figures without the short ways.
        const char* voll = std::getenv("BHM_BENCH_VOLLE_WEGE");
        JA_Schnellwege = !(voll && std::string(voll) == "1");
        welt = std::make_unique<bhmtest::Kernwelt>();
        int personen = 0, objekte = 0;
        bereit = belebte_Welt(state, *welt, 9, 100, personen, objekte);
        return bereit;
    }
    if (!bereit) state.SkipWithError("no game folder or no world");
    return bereit;
}

// The step of the full world, two years of steps so that the monthly and the yearly
// work fall inside.
void BM_Schritt_der_vollen_Welt(benchmark::State& state) {
    if (!volle_Welt(state)) return;
    const int personen = lebende_Personen();
    Schritte_messen(state);
    state.counters["persons"] = personen;
    int objekte = 0;
    for (Objektzeile& o : Objekte) objekte += o.Feld() >= 1;
    state.counters["objects"] = objekte;
}

// The same year of the full world run on straight after saving, and again after loading
// the save: the two must cost the same (the loaded game is the saved one, row by row).
void BM_Schritt_nach_dem_Laden(benchmark::State& state) {
    if (!volle_Welt(state)) return;
    if (!LSU_Speichern("Messung")) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        Schrittzeiten weiter, geladen;
        for (int i = 0; i < bhmtest::Schritte_je_Jahr; ++i) weiter.schritt();
        if (!LSU_Laden("Messung", "single\\")) {
            state.SkipWithError("load failed");
            return;
        }
        for (int i = 0; i < bhmtest::Schritte_je_Jahr; ++i) geladen.schritt();
        weiter.melden(state, "weiter_");
        geladen.melden(state, "geladen_");
    }
}

// The same world with founders added until about 11,000 persons live: each new person
// joins the clan of a living person on that person's cell.
void BM_Schritt_mit_11000_Personen(benchmark::State& state) {
    if (!volle_Welt(state)) return;
    std::vector<int> vorbilder;
    for (int p = 0; p < static_cast<int>(Personen.size()); ++p)
        if (Personen[static_cast<std::size_t>(p)].Hunger() >= 1) vorbilder.push_back(p);
    for (std::size_t i = 0; !vorbilder.empty() && lebende_Personen() < 11000; ++i) {
        const Personenzeile& v = Personen[static_cast<std::size_t>(vorbilder[i % vorbilder.size()])];
        if (PM_Person_erzeugen(false, v.Feld(), -1, v.Spieler()) < 0) break;
    }
    const int personen = lebende_Personen();
    Schritte_messen(state);
    state.counters["persons"] = personen;
}

// A year of steps of the loaded game; adds up the thread's CPU time and, step by step, the
// persons living as the step begins. An instruction count of the steps alone: valgrind
// --tool=callgrind --toggle-collect='Logik_Zeitschritt*' --toggle-collect='Logik_Simulationsschritt*'
void Jahr_des_Spielstands(double& cpu_ns, long long& personenschritte) {
    for (int i = 0; i < bhmtest::Schritte_je_Jahr; ++i) {
        personenschritte += lebende_Personen();
        timespec c0{}, c1{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c0);
        bhmtest::Simulationsschritt();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c1);
        cpu_ns +=
            static_cast<double>(c1.tv_sec - c0.tv_sec) * 1e9 + static_cast<double>(c1.tv_nsec - c0.tv_nsec);
    }
}

// The step of a saved game, for comparing builds on one world: BHM_BENCH_SPIELSTAND names the
// folder of a save (any build whose save this one reads). Each iteration loads it afresh and
// runs the same year of steps; the counters give the thread's CPU time per person and step
// (ns_je_Personenschritt) and per step (us_je_Schritt), and the persons of an average step.
void BM_Schritt_eines_Spielstands(benchmark::State& state) {
    const char* quelle = std::getenv("BHM_BENCH_SPIELSTAND");
    if (!quelle || !*quelle) {
        state.SkipWithError("BHM_BENCH_SPIELSTAND names no saved game");
        return;
    }
    namespace fs = std::filesystem;
    const fs::path ordner = fs::path(quelle).lexically_normal();
    const std::string name = (ordner.has_filename() ? ordner : ordner.parent_path()).filename().string();
    bhmtest::Kernwelt welt;
    std::error_code ec;
    const fs::path ziel = welt.ordner().dir().path() / "save" / "single" / name;
    fs::create_directories(ziel.parent_path(), ec);
    fs::copy(ordner, ziel, fs::copy_options::recursive, ec);
    if (ec || !bhmtest::Spielordner_kopieren(welt.ordner().dir().path())) {
        state.SkipWithError("no game folder, or the save could not be copied");
        return;
    }
    double cpu_ns = 0;
    long long personenschritte = 0, schritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool geladen = LSU_Laden(name, "single\\");
        state.ResumeTiming();
        if (!geladen) {
            state.SkipWithError("the save could not be loaded");
            return;
        }
        Jahr_des_Spielstands(cpu_ns, personenschritte);
        schritte += bhmtest::Schritte_je_Jahr;
    }
    if (personenschritte == 0) return;
    state.counters["ns_je_Personenschritt"] = cpu_ns / static_cast<double>(personenschritte);
    state.counters["us_je_Schritt"] = cpu_ns / 1e3 / static_cast<double>(schritte);
    state.counters["Personen"] = static_cast<double>(personenschritte) / static_cast<double>(schritte);
    state.counters["Seite"] = MG_Kartengroesse;
}

BENCHMARK_TEMPLATE(BM_Belebter_Schritt, 2)->Arg(1)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Belebter_Schritt, 12)->Arg(1)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schritt_der_vollen_Welt)
    ->Iterations(2 * bhmtest::Schritte_je_Jahr)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schritt_nach_dem_Laden)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Schritt_mit_11000_Personen)
    ->Iterations(bhmtest::Schritte_je_Jahr)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Schritt_eines_Spielstands)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
