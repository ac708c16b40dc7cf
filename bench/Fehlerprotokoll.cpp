// A burst of error reports with the reporter on (Error_Silence off) and the log on: each report
// of a kind of its own is shown and logged in Config.ini of the program folder, a folder on the
// disk the temporary files lie on, as a player's game folder would be. One iteration is a burst
// of kSchwall new reports into a log that starts with a player's settings and a few entries,
// all on the frame's thread. Each burst is timed on its own; the counters give the median and
// the longest time per report, in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "foundation/Config.h"
#include "foundation/Fehler.h"

namespace {

constexpr int kSchwall = 20;

const char* const kEinstellungen =
    "[Allgemein]\r\nServer=update.brandenhofmark.example\r\nVersion=0.1.2.XYZ\r\nErrorloger=1\r\n"
    "Spielername=Ada\r\nSpielerfarbeR=100\r\nSpielerfarbeG=0\r\nSpielerfarbeB=0\r\nMausinverterX=0\r\n"
    "MausinverterY=0\r\nAutosaveCheck=1\r\nAutosave_time=12000\r\nVollbild=0\r\nMusik=1\r\nSFX=1\r\n"
    "VSync=1\r\nError_Silence=0\r\nAutoUpdate=1\r\nErrorlog=3\r\n[Interface]\r\nSize=2048\r\nRELOAD=1\r\n"
    "[Errorlog]\r\n0=GLerrorlog: invalid enumerant\r\n1=ITF_Interface_laden > fehlt\r\n"
    "2=SBU_Objekt_Test > Objekt ohne Ausgang\r\n[USERDATA]\r\nDaten=0000000000000000\r\n";

// A report text of a kind of its own (reports that differ only in their numbers are one kind).
std::string eigene_art(int i) {
    return "Bench_Melden > Fall " +
           std::string{static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 26)};
}

void Fehlerbericht_Schwall(benchmark::State& state) {
    bhmtest::TempDir dir;
    const std::string vorher = Programmpfad;
    Programmpfad = dir.folder();
    Config_zuruecksetzen();
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        dir.write("Config.ini", kEinstellungen);
        Fehler_zuruecksetzen();
        Error_Silence = false;
        Errorloger = true;
        state.ResumeTiming();
        const auto anfang = std::chrono::steady_clock::now();
        for (int i = 0; i < kSchwall; ++i) Fehler_melden(eigene_art(i));
        const std::chrono::duration<double, std::milli> dauer = std::chrono::steady_clock::now() - anfang;
        ms.push_back(dauer.count() / kSchwall);
    }
    if (dir.read("Config.ini").find(eigene_art(kSchwall - 1)) == std::string::npos)
        state.SkipWithError("the reports were not logged");
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["ms_je_Bericht_Median"] = ms[ms.size() / 2];
        state.counters["ms_je_Bericht_max"] = ms.back();
    }
    Config_zuruecksetzen();
    Fehler_zuruecksetzen();
    Programmpfad = vorher;
}
BENCHMARK(Fehlerbericht_Schwall)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
