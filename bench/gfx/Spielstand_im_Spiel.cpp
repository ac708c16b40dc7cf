// Saving and loading a populated game as the player meets it: the whole program (window, fonts,
// textures, interface, the backdrop behind the menu) in a copy of the built game folder, headless
// (SDL_VIDEODRIVER=offscreen, SDL_AUDIODRIVER=dummy), playing the largest map (side 832)
// generated from a fixed seed on the game's content and run for a century by its computer clans.
// Preparing that world takes a minute: it is done once for a build folder and kept there as the
// quick save of the century (bench_jahrhundert/ beside the built game folder), which every run
// loads before it measures.
//
// BM_F5 times the quick-save key as long as it holds the frames: the key's handler, as the frame
// loop hands it the key. BM_F5_ext4_und_exFAT times the same with the game folder on ext4 and on
// an exFAT file system through FUSE (a USB stick's, mounted from an image where the machine can:
// root, /dev/fuse, exfat-fuse, a free loop device; see tests/common/Exfatstick.h), one after the
// other in each iteration, and gives the ratio of the medians, exFAT over ext4: what a slower
// disk adds to the frames' wait. BM_Autosave times the frame loop's autosave step in the frame in which
// its counter runs out. Where writing, flushing and putting the save in place go on beside the
// frames, that is waited for before the next one, untimed. BM_Speichern_ganz times a save until
// it is in place on the disk; BM_Speichern_ganz_ext4_und_exFAT the same on ext4 and on exFAT in
// turn, with what the save takes of each disk (the blocks of its files that have no other name).
// BM_F6 times the quick-load key: the load with its drawn progress
// lines; BM_Laden_ohne_Bilder the same load without drawing them.
//
// BM_Bilder_beim_Speichern runs the game's frames back to back (the frame loop's frame: the
// autosave counter and the look at a save beside the frames, the simulation steps of a frame at
// normal speed, /1, or at top speed, /9, and the scene, the interface and the texts drawn and
// swapped) from the frame after F5 to the one that announces the save, at least as many as
// BM_Bilder_ohne_Speichern, which runs the same frames without a save. With /1 as the second
// argument the third frame of each run also writes a setting into Config.ini through the ini
// layer (as the options panel does): a small write on the frame thread, which may wait for the
// save's flushes. Each frame must stay within the 40 ms the frame loop gives it.
//
// Each iteration is timed on its own; the counters give the median, the 99th percentile and the
// longest, in milliseconds. The frames are measured once the first frames after the load have
// been drawn (see aufwaermen).
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/Programm.h"
#include "common/Exfatstick.h"
#include "common/Inhaltswelt.h"
#include "common/TempDir.h"
#include "economy/Logik.h"
#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "foundation/Info.h"
#include "foundation/Seams.h"
#include "foundation/Spielstatus.h"
#include "persistence/Spielstaende.h"
#include "population/Personen.h"

namespace fs = std::filesystem;

namespace {

constexpr int kJahre = 100;
constexpr std::uint32_t kSeed = 7061;
const char* const kName = "Quicksave";

// Waits for a save that goes on beside the frames; where the save ends on the frame thread there
// is none to wait for.
template <class S>
auto abwarten(S& s, int) -> decltype(s.LSU_Speichern_abwarten()) {
    s.LSU_Speichern_abwarten();
}
template <class S>
void abwarten(S&, long) {}
void speichern_abwarten() { abwarten(Persistenz(), 0); }

double ms_seit(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

struct Spiel {
    bool bereit = false;
    std::string grund;
    bhmtest::TempDir ordner;
    Programm programm;
    int personen = 0;

    Spiel() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const fs::path gebaut = BHM_GAME_DIR;
        fs::copy(gebaut, ordner.path(), fs::copy_options::recursive);
        programm.erzeugen(ordner.folder());
        programm.form.StarttimerTimer();
        if (!programm.form.Eventtimer.aktiv) {
            grund = "the program did not start";
            return;
        }
        // Reports are kept for the messages below and written nowhere.
        Error_Silence = false;
        Errorloger = false;
        const fs::path jahrhundert = gebaut.parent_path() / "bench_jahrhundert" /
                                     ("Seed" + std::to_string(kSeed) + "_" + std::to_string(kJahre));
        const fs::path spielstand = ordner.path() / "save" / "single" / kName;
        if (!fs::exists(jahrhundert / "script.ini") && !vorbereiten(jahrhundert)) return;
        fs::remove_all(spielstand);
        fs::create_directories(spielstand.parent_path());
        fs::copy(jahrhundert, spielstand, fs::copy_options::recursive);
        // The save as a player has it, on the disk since before the game started: longer ago than
        // a step of the file system's clock, which the game's checksums of the packs go by.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        // The game as the player has it: loaded from the menu, the interface of the running game.
        Persistenz().LSU_Laden(kName, "single\\");
        Oberflaeche().Panelanzeigen(Spiel_laeuft() ? 60 : 1);
        if (!SSL) {
            grund = "the century could not be loaded: " + Fehlertext;
            return;
        }
        for (const Personenzeile& p : Personen) personen += p.Hunger() >= 1;
        // Every message shows, the announcement of a save with them.
        GUI_Info_zuruecksetzen();
        bereit = true;
    }

    // Generates the world, runs the century and keeps its quick save in `jahrhundert`.
    bool vorbereiten(const fs::path& jahrhundert) {
        bhmtest::Welt_erzeugen(kSeed, 2, 9);
        if (!SSL) {
            grund = "no world";
            return false;
        }
        for (int i = 0; i < kJahre * bhmtest::Schritte_je_Jahr; ++i) bhmtest::Simulationsschritt();
        if (!LSU_Speichern(kName)) {
            grund = "the century could not be saved: " + Fehlertext;
            return false;
        }
        const fs::path zwischen = jahrhundert.string() + ".neu";
        fs::remove_all(zwischen);
        fs::create_directories(zwischen.parent_path());
        fs::copy(ordner.path() / "save" / "single" / kName, zwischen, fs::copy_options::recursive);
        fs::rename(zwischen, jahrhundert);
        return true;
    }

    double ordnergroesse_mb() const {
        std::uintmax_t summe = 0;
        for (const auto& e : fs::directory_iterator(ordner.path() / "save" / "single" / kName))
            if (e.is_regular_file()) summe += e.file_size();
        return static_cast<double>(summe) / 1e6;
    }

    // One frame of the frame loop, drawn to its end. Milliseconds.
    double bild() {
        const auto t0 = std::chrono::steady_clock::now();
        programm.form.eventtimertimer();
        glFinish();
        return ms_seit(t0);
    }
};

Spiel& spiel() {
    static Spiel s;
    return s;
}

bool bereit(benchmark::State& state) {
    if (spiel().bereit) return true;
    state.SkipWithError(spiel().grund.c_str());
    return false;
}

struct Verteilung {
    std::vector<double> ms;
    double median() const {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s.empty() ? 0.0 : s[s.size() / 2];
    }
    void melden(benchmark::State& state, const std::string& vor) const {
        if (ms.empty()) return;
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        state.counters[vor + "median_ms"] = median();
        state.counters[vor + "p99_ms"] = s[std::min(s.size() - 1, s.size() * 99 / 100)];
        state.counters[vor + "max_ms"] = s.back();
    }
};

void spielzahlen(benchmark::State& state) {
    state.counters["save_MB"] = spiel().ordnergroesse_mb();
    state.counters["persons"] = spiel().personen;
}

// `vorher` runs before each timed step, untimed; `schritt` answers whether it did its work.
template <class F, class V>
void messen(benchmark::State& state, F schritt, V vorher) {
    if (!bereit(state)) return;
    Verteilung zeiten;
    for (auto _ : state) {
        state.PauseTiming();
        vorher();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const bool gut = schritt();
        zeiten.ms.push_back(ms_seit(t0));
        if (!gut) {
            state.SkipWithError(("failed: " + Fehlertext).c_str());
            return;
        }
    }
    speichern_abwarten();
    zeiten.melden(state, "");
    spielzahlen(state);
}

// True when a save was announced since the messages were cleared.
bool angesagt() {
    for (int i = 0; i < GUI_Infoanzahl; ++i)
        if (GUI_Infoliste[static_cast<std::size_t>(i)].Event == 246) return true;
    return false;
}

// F5 in the running game, as long as its key handler holds the frames.
void BM_F5(benchmark::State& state) {
    messen(
        state,
        [] {
            spiel().programm.form.FormKeyDown(plattform::VK_F5);
            return true;
        },
        [] {
            speichern_abwarten();
            GUI_Info_leeren();
        });
    state.counters["announced"] = angesagt();
}
BENCHMARK(BM_F5)->Iterations(15)->Unit(benchmark::kMillisecond);

// The game folder of the run copied onto an exFAT file system through FUSE, with the century's
// quick save: the same game saves there as it does on ext4.
struct Stick {
    bhmtest::Exfatstick stick{1024};
    std::string ordner, grund;
    bool bereit = false;
    Stick() {
        if (!stick.bereit()) {
            grund = "no exFAT file system: " + stick.warum_nicht();
            return;
        }
        const fs::path ziel = stick.pfad() / "Brandenhofmark";
        // cp gives no file a mode the file system cannot hold.
        if (std::system(("cp -r '" + spiel().ordner.path().string() + "' '" + ziel.string() + "'").c_str()) !=
                0 ||
            !fs::exists(ziel / "save" / "single" / kName / "script.ini")) {
            grund = "the game folder could not be copied onto the exFAT file system";
            return;
        }
        ordner = ziel.string() + "/";
        // As on ext4: the save on the disk since longer ago than a step of the file system's clock.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        bereit = true;
    }
};

Stick& stick() {
    static Stick s;
    return s;
}

// F5 with the game folder on ext4 and on exFAT in turn, each as long as the key's handler holds
// the frames; the save before is waited for and the folder switched between, untimed.
void BM_F5_ext4_und_exFAT(benchmark::State& state) {
    if (!bereit(state)) return;
    if (!stick().bereit) {
        state.SkipWithError(stick().grund.c_str());
        return;
    }
    const std::string ext4 = spiel().ordner.folder();
    Verteilung zeiten[2];
    for (auto _ : state) {
        for (int platte = 0; platte < 2; ++platte) {
            state.PauseTiming();
            speichern_abwarten();
            GUI_Info_leeren();
            Programmpfad_setzen(platte == 0 ? ext4 : stick().ordner);
            state.ResumeTiming();
            const auto t0 = std::chrono::steady_clock::now();
            spiel().programm.form.FormKeyDown(plattform::VK_F5);
            zeiten[platte].ms.push_back(ms_seit(t0));
        }
    }
    speichern_abwarten();
    const bool angesagt_auf_exfat = angesagt();
    Programmpfad_setzen(ext4);
    zeiten[0].melden(state, "ext4_");
    zeiten[1].melden(state, "exfat_");
    const double ext4_ms = zeiten[0].median(), exfat_ms = zeiten[1].median();
    state.counters["ratio_exfat_ext4"] = ext4_ms > 0 ? exfat_ms / ext4_ms : 0.0;
    state.counters["announced"] = angesagt_auf_exfat;
    spielzahlen(state);
}
BENCHMARK(BM_F5_ext4_und_exFAT)->Iterations(9)->Unit(benchmark::kMillisecond);

// The frame loop's autosave step in the frame in which its counter runs out, as long as it holds
// the frames.
void BM_Autosave(benchmark::State& state) {
    messen(
        state,
        [] {
            Logik_Autosave();
            return Autosave_Zaehler == 0;
        },
        [] {
            speichern_abwarten();
            AutosaveCheck = true;
            Kamera_ziehen = false;
            Autosave_Zaehler = Autosave_time - 1;
        });
}
BENCHMARK(BM_Autosave)->Iterations(15)->Unit(benchmark::kMillisecond);

// A save from F5 until it is in place on the disk.
void BM_Speichern_ganz(benchmark::State& state) {
    messen(
        state, [] { return LSU_Speichern(kName); }, [] { speichern_abwarten(); });
}
BENCHMARK(BM_Speichern_ganz)->Iterations(5)->Unit(benchmark::kMillisecond);

// What a save of the game folder `ordner` (ending in a separator) takes of the disk, in megabytes:
// the blocks of its files that have no other name (a file with other names, a pack the save shares
// with Daten, takes nothing more).
double neu_belegt_mb(const std::string& ordner) {
    double summe = 0;
    for (const auto& e : fs::directory_iterator(fs::path(ordner) / "save" / "single" / kName)) {
        struct stat st {};
        if (::lstat(e.path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1)
            summe += static_cast<double>(st.st_blocks) * 512;
    }
    return summe / 1e6;
}

// A whole save (from F5 until it is in place on the disk) with the game folder on ext4 and on exFAT
// in turn, and what it takes of each disk.
void BM_Speichern_ganz_ext4_und_exFAT(benchmark::State& state) {
    if (!bereit(state)) return;
    if (!stick().bereit) {
        state.SkipWithError(stick().grund.c_str());
        return;
    }
    const std::string ordner[2] = {spiel().ordner.folder(), stick().ordner};
    Verteilung zeiten[2];
    for (auto _ : state) {
        for (int platte = 0; platte < 2; ++platte) {
            state.PauseTiming();
            speichern_abwarten();
            Programmpfad_setzen(ordner[platte]);
            state.ResumeTiming();
            const auto t0 = std::chrono::steady_clock::now();
            const bool gut = LSU_Speichern(kName);
            zeiten[platte].ms.push_back(ms_seit(t0));
            if (!gut) {
                state.SkipWithError(("failed: " + Fehlertext).c_str());
                Programmpfad_setzen(ordner[0]);
                return;
            }
        }
    }
    zeiten[0].melden(state, "ext4_");
    zeiten[1].melden(state, "exfat_");
    state.counters["ext4_disk_MB"] = neu_belegt_mb(ordner[0]);
    state.counters["exfat_disk_MB"] = neu_belegt_mb(ordner[1]);
    Programmpfad_setzen(ordner[0]);
    spielzahlen(state);
}
BENCHMARK(BM_Speichern_ganz_ext4_und_exFAT)->Iterations(7)->Unit(benchmark::kMillisecond);

// The frames of a run: all of them, and the frame that wrote a setting.
struct Bildlauf {
    Verteilung alle, mit_schreiben;
    int saves = 0;
    void melden(benchmark::State& state) const {
        alle.melden(state, "frame_");
        mit_schreiben.melden(state, "write_frame_");
        state.counters["frames"] = static_cast<double>(alle.ms.size());
        state.counters["frames_over_40ms"] = static_cast<double>(
            std::count_if(alle.ms.begin(), alle.ms.end(), [](double t) { return t > 40.0; }));
        state.counters["saves"] = saves;
    }
};

// Most frames a save took before it was announced, by speed; the runs without a save draw as many.
int Bilder_je_Speichern[10] = {};
constexpr int kMindestbilder = 20;
constexpr int kSchreibbild = 2;

// Frames back to back at the speed of the first argument until `fertig` answers true after a
// frame (and at least `mindestens`); with the second argument set, frame kSchreibbild writes a
// setting first.
template <class F>
int bilder(benchmark::State& state, Bildlauf& lauf, int mindestens, F fertig) {
    Spielgeschwindigkeit = static_cast<int>(state.range(0)) - 1;
    const bool schreiben = state.range(1) != 0;
    int n = 0;
    for (bool ende = false; !ende || n < mindestens; ++n) {
        const auto t0 = std::chrono::steady_clock::now();
        if (schreiben && n == kSchreibbild) {
            // A value that differs from the one in the file, so that the file is really written.
            Autosave_time =
                Autosave_time == Autosave_time_Vorgabe ? Autosave_time_Vorgabe + 1 : Autosave_time_Vorgabe;
            Config_WriteInteger(Configdatei, "Allgemein", "Autosave_time", Autosave_time);
        }
        const double ms = ms_seit(t0) + spiel().bild();
        lauf.alle.ms.push_back(ms);
        if (schreiben && n == kSchreibbild) lauf.mit_schreiben.ms.push_back(ms);
        ende = ende || fertig();
        // The autosave does not come between.
        Autosave_Zaehler = 0;
    }
    return n;
}

// The first frames drawn after the load upload what the scene and the messages draw for the first
// time (in every build alike, with or without a save): one save and its announcement, and some
// frames after it, are drawn untimed before the frames are measured.
void aufwaermen() {
    static bool warm = false;
    if (warm) return;
    warm = true;
    speichern_abwarten();
    GUI_Info_leeren();
    spiel().programm.form.FormKeyDown(plattform::VK_F5);
    for (int n = 0; n < 200 && !angesagt(); ++n) spiel().bild();
    for (int n = 0; n < 50; ++n) spiel().bild();
    speichern_abwarten();
    Autosave_Zaehler = 0;
}

// The runs of frames, with and without a save: normal speed, normal speed with the small write,
// top speed.
void bildlaeufe(benchmark::internal::Benchmark* b) {
    b->Args({1, 0})->Args({1, 1})->Args({9, 0})->Iterations(7)->Unit(benchmark::kMillisecond);
}

void BM_Bilder_beim_Speichern(benchmark::State& state) {
    if (!bereit(state)) return;
    aufwaermen();
    Bildlauf lauf;
    Verteilung bis_angesagt;
    for (auto _ : state) {
        speichern_abwarten();
        GUI_Info_leeren();
        const auto t0 = std::chrono::steady_clock::now();
        spiel().programm.form.FormKeyDown(plattform::VK_F5);
        const int n = bilder(state, lauf, kSchreibbild + 1, angesagt);
        bis_angesagt.ms.push_back(ms_seit(t0));
        int& meiste = Bilder_je_Speichern[state.range(0)];
        meiste = std::max(meiste, n);
        ++lauf.saves;
    }
    speichern_abwarten();
    lauf.melden(state);
    bis_angesagt.melden(state, "until_announced_");
    Spielgeschwindigkeit = 0;
}
BENCHMARK(BM_Bilder_beim_Speichern)->Apply(bildlaeufe);

void BM_Bilder_ohne_Speichern(benchmark::State& state) {
    if (!bereit(state)) return;
    aufwaermen();
    speichern_abwarten();
    Bildlauf lauf;
    for (auto _ : state)
        bilder(state, lauf, std::max(Bilder_je_Speichern[state.range(0)], kMindestbilder),
               [] { return true; });
    lauf.melden(state);
    Spielgeschwindigkeit = 0;
}
BENCHMARK(BM_Bilder_ohne_Speichern)->Apply(bildlaeufe);

// F6: the quick save loaded over the running game, with its progress lines drawn.
void BM_F6(benchmark::State& state) {
    messen(
        state,
        [] {
            spiel().programm.form.FormKeyDown(plattform::VK_F6);
            return SSL;
        },
        [] { speichern_abwarten(); });
}
BENCHMARK(BM_F6)->Iterations(15)->Unit(benchmark::kMillisecond);

// The progress lines of a load counted, not drawn.
struct Statuszeilen : UiSeam {
    int zeilen = 0;
    void TPU_Ladestatus_add(const std::string&) override { ++zeilen; }
};

// The load's own work: the quick save loaded over the running game with an interface that draws
// nothing, so that the frames of its progress lines do not hide it.
void BM_Laden_ohne_Bilder(benchmark::State& state) {
    if (!bereit(state)) return;
    UiSeam& oberflaeche = Oberflaeche();
    Statuszeilen zaehler;
    Oberflaeche_setzen(&zaehler);
    messen(
        state, [] { return Persistenz().LSU_Laden(kName, "single\\") && SSL; }, [] { speichern_abwarten(); });
    Oberflaeche_setzen(&oberflaeche);
    Oberflaeche().Panelanzeigen(60);
    state.counters["status_lines"] = static_cast<double>(zaehler.zeilen) / 15;
}
BENCHMARK(BM_Laden_ohne_Bilder)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
