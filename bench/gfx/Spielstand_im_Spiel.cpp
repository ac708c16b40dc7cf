// Saving and loading a populated game as the game does it: the largest map (side 832)
// generated from a fixed seed on the game's content and run for a century by its computer
// clans, saved with its four image packs over the save of the same name (F5, the autosave),
// and loaded back with the packs copied into Daten and the pack textures and lists made
// anew, in a headless context (SDL_VIDEODRIVER=offscreen). The loading status lines are
// counted but draw no frame here. Preparing the world takes some minutes.
//
// F5 and the autosave are timed as long as they hold the frames: the game turned into bytes;
// writing, flushing and putting the save in place go on beside the frames and are waited for
// before the next one, untimed. BM_Speichern_ganz times a save until it is in place on the disk.
// BM_Bilder_beim_Speichern runs frames back to back (the simulation steps of a frame at normal
// speed, /1, or at top speed, /9, and the frame's look at the save) while a save finishes beside
// them, BM_Bilder_ohne_Speichern the same frames without one: each frame must stay within the
// 40 ms the frame loop gives it.
//
// Each iteration is timed on its own; the counters give the median, the 99th percentile and
// the longest, in milliseconds, and the size of the save folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/GLKontext.h"
#include "common/Inhaltswelt.h"
#include "common/TempDir.h"
#include "foundation/Fehler.h"
#include "foundation/Seams.h"
#include "foundation/Spielstatus.h"
#include "persistence/Spielstaende.h"
#include "population/Personen.h"
#include "render/Renderdienste.h"

namespace fs = std::filesystem;

namespace {

constexpr int kJahre = 100;

// The interactive edicts are written as the game writes them; the status lines are counted.
struct Statuszeilen : UiSeam {
    int zeilen = 0;
    void TPU_Ladestatus_add(const std::string&) override { ++zeilen; }
};

struct Spiel {
    bool bereit = false;
    std::string grund;
    bhmtest::Kernwelt welt;
    Renderdienste dienste;
    Statuszeilen ui;
    int personen = 0;

    Spiel() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!bhmtest::GL_Kontext_bereit(&grund)) return;
        Render_setzen(&dienste);
        Oberflaeche_setzen(&ui);
        if (!bhmtest::Inhaltswelt_starten(welt, 7061, 2, 9) || !SSL) {
            grund = "no game folder or no world";
            return;
        }
        for (int i = 0; i < kJahre * bhmtest::Schritte_je_Jahr; ++i) bhmtest::Simulationsschritt();
        for (const Personenzeile& p : Personen) personen += p.Hunger() >= 1;
        bereit = LSU_Speichern("Bench");
        if (!bereit) grund = "the game could not be saved: " + Fehlertext;
    }
    ~Spiel() {
        Oberflaeche_setzen(nullptr);
        Render_setzen(nullptr);
    }

    double ordnergroesse_mb() const {
        std::uintmax_t summe = 0;
        for (const auto& e : fs::directory_iterator(welt.ordner().dir().path() / "save" / "single" / "Bench"))
            if (e.is_regular_file()) summe += e.file_size();
        return static_cast<double>(summe) / 1e6;
    }
};

Spiel& spiel() {
    static Spiel s;
    return s;
}

// `vorher` runs before each timed step, untimed.
template <class F, class V = void (*)()>
void messen(
    benchmark::State& state, F schritt, V vorher = [] {}) {
    Spiel& s = spiel();
    if (!s.bereit) {
        state.SkipWithError(s.grund.c_str());
        return;
    }
    std::vector<double> zeiten;
    for (auto _ : state) {
        state.PauseTiming();
        vorher();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (!schritt()) {
            state.SkipWithError(("failed: " + Fehlertext).c_str());
            return;
        }
        zeiten.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(zeiten.begin(), zeiten.end());
    state.counters["median_ms"] = zeiten[zeiten.size() / 2];
    state.counters["p99_ms"] = zeiten[std::min(zeiten.size() - 1, zeiten.size() * 99 / 100)];
    state.counters["max_ms"] = zeiten.back();
    state.counters["save_MB"] = s.ordnergroesse_mb();
    state.counters["persons"] = s.personen;
}

// F5 in a running game: the save over the last one of the same name, as long as it holds the
// frames.
void BM_Speichern_wie_im_Spiel(benchmark::State& state) {
    messen(
        state, [] { return LSU_Speichern("Bench", true, "Gespeichert als Quicksave"); },
        [] { LSU_Speichern_abwarten(); });
    LSU_Speichern_abwarten();
}
BENCHMARK(BM_Speichern_wie_im_Spiel)->Iterations(15)->Unit(benchmark::kMillisecond);

// The autosave, as long as it holds the frames.
void BM_Autosave_wie_im_Spiel(benchmark::State& state) {
    messen(
        state, [] { return LSU_Speichern("Bench", true, "Gespeichert als Autosave"); },
        [] { LSU_Speichern_abwarten(); });
    LSU_Speichern_abwarten();
}
BENCHMARK(BM_Autosave_wie_im_Spiel)->Iterations(15)->Unit(benchmark::kMillisecond);

// A save from F5 until it is in place on the disk.
void BM_Speichern_ganz(benchmark::State& state) {
    messen(state, [] { return LSU_Speichern("Bench"); });
}
BENCHMARK(BM_Speichern_ganz)->Iterations(5)->Unit(benchmark::kMillisecond);

// One frame of the running game: its simulation steps (1 at normal speed, 9 at top speed) and
// its look at a save that ends beside the frames. Milliseconds.
double bild(int schritte) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < schritte; ++i) bhmtest::Simulationsschritt();
    LSU_Speichern_melden();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void bildzeiten(benchmark::State& state, const std::vector<double>& zeiten_unsortiert, int speicherungen) {
    std::vector<double> zeiten = zeiten_unsortiert;
    if (zeiten.empty()) return;
    std::sort(zeiten.begin(), zeiten.end());
    state.counters["frames"] = static_cast<double>(zeiten.size());
    state.counters["frame_median_ms"] = zeiten[zeiten.size() / 2];
    state.counters["frame_p99_ms"] = zeiten[std::min(zeiten.size() - 1, zeiten.size() * 99 / 100)];
    state.counters["frame_max_ms"] = zeiten.back();
    state.counters["frames_over_40ms"] =
        static_cast<double>(std::count_if(zeiten.begin(), zeiten.end(), [](double t) { return t > 40.0; }));
    state.counters["saves"] = speicherungen;
}

// Frames drawn while a save finishes beside them, from the frame after F5 to the one that sees
// it in place; the counters give the frame times and the time until the save was in place.
int Bilder_je_Speichern[10] = {};
void BM_Bilder_beim_Speichern(benchmark::State& state) {
    if (!spiel().bereit) {
        state.SkipWithError(spiel().grund.c_str());
        return;
    }
    std::vector<double> zeiten, bis_gespeichert;
    int speicherungen = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!LSU_Speichern("Bench", true, "Gespeichert als Quicksave")) {
            state.SkipWithError(("failed: " + Fehlertext).c_str());
            return;
        }
        int n = 0;
        while (LSU_Speichern_laeuft()) {
            zeiten.push_back(bild(static_cast<int>(state.range(0))));
            ++n;
        }
        bis_gespeichert.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        int& bilder = Bilder_je_Speichern[state.range(0)];
        bilder = std::max(bilder, n);
        ++speicherungen;
    }
    bildzeiten(state, zeiten, speicherungen);
    std::sort(bis_gespeichert.begin(), bis_gespeichert.end());
    state.counters["until_saved_median_ms"] = bis_gespeichert[bis_gespeichert.size() / 2];
}
BENCHMARK(BM_Bilder_beim_Speichern)->Arg(1)->Arg(9)->Iterations(5)->Unit(benchmark::kMillisecond);

// The same frames with no save going on, as many as one save took at most.
void BM_Bilder_ohne_Speichern(benchmark::State& state) {
    if (!spiel().bereit) {
        state.SkipWithError(spiel().grund.c_str());
        return;
    }
    std::vector<double> zeiten;
    for (auto _ : state)
        for (int i = 0; i < std::max(Bilder_je_Speichern[state.range(0)], 20); ++i)
            zeiten.push_back(bild(static_cast<int>(state.range(0))));
    bildzeiten(state, zeiten, 0);
}
BENCHMARK(BM_Bilder_ohne_Speichern)->Arg(1)->Arg(9)->Iterations(5)->Unit(benchmark::kMillisecond);

// F6: the save loaded over the running game.
void BM_Laden_wie_im_Spiel(benchmark::State& state) {
    messen(state, [] { return LSU_Laden("Bench", "single\\") && SSL; });
}
BENCHMARK(BM_Laden_wie_im_Spiel)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
