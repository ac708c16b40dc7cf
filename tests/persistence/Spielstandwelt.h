#pragma once
// The world the tests of save games run in: a clean simulation world in a temporary program folder,
// a small running game, the reports made, and the ways a save is ended where a crash would end it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/Exfatstick.h"
#include "common/Kernwelt.h"
#include "common/Nutzer.h"
#include "common/Spielordner.h"
#include "economy/Arbeiterslots.h"
#include "economy/Diagramm.h"
#include "economy/Logik.h"
#include "economy/Objekte.h"
#include "economy/Sieg.h"
#include "economy/Spieler.h"
#include "foundation/Bild.h"
#include "foundation/Bilddatei.h"
#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "foundation/Info.h"
#include "foundation/Schablonen.h"
#include "foundation/Seams.h"
#include "foundation/Spielstatus.h"
#include "persistence/Spielstaende.h"
#include "persistence/Spielstandpruefung.h"
#include "platform/base/Datei.h"
#include "platform/base/Ini.h"
#include "platform/base/Text1252.h"
#include "platform/base/Zufall.h"
#include "population/Personen.h"
#include "world/Hasen.h"
#include "world/Karte.h"
#include "world/Kartengenerator.h"
#include "world/Landschaft.h"
#include "world/Pfade.h"
#include "world/Ressourcen.h"
#include "economy/KI.h"

namespace fs = std::filesystem;

namespace {

// Thrown to end a save where the program would have ended: nothing after that point runs.
struct Abbruch {};
// The point of a save where the next one is ended ("schreiben": while its files are written into
// its new folder; else a step of LSU_Speichern_Haltepunkt); nullptr for none.
const char* Abbruch_bei = nullptr;
inline void abbrechen_bei(const char* schritt) {
    if (Abbruch_bei && std::string(schritt) == Abbruch_bei) throw Abbruch{};
}
// Watches the file layer for the step "schreiben": the first file written into a save's new folder.
inline void abbrechen_beim_schreiben(Dateischritt schritt, const std::string& pfad, const std::string&) {
    if (schritt == Dateischritt::geschrieben && pfad.find(".neu/") != std::string::npos)
        abbrechen_bei("schreiben");
}

// Records the panels and status lines; can make the interactive edicts' file fail.
struct Oberflaechenprotokoll : UiSeam {
    std::vector<int> panels;
    std::vector<std::string> status;
    bool edikte_scheitern = false;
    void Panelanzeigen(int panel) override { panels.push_back(panel); }
    void TPU_Ladestatus_add(const std::string& text) override { status.push_back(text); }
    bool IAU_Edikte_speichern(const std::string& pfad) override {
        if (edikte_scheitern) return false;
        return Datei_ersetzen_ungesichert(pfad, "0\r\n");
    }
};

inline std::string lesen(const fs::path& p) { return Datei_lesen(p.string()).value_or("(fehlt)"); }

// Every file of the folder by name; script.ini without its time line, and the record without
// the line of script.ini and its closing line, which follow from that time.
inline std::map<std::string, std::string> ordnerinhalt(const fs::path& ordner) {
    std::map<std::string, std::string> inhalt;
    for (const auto& e : fs::directory_iterator(ordner)) {
        std::string text = lesen(e.path());
        auto zeile_weg = [&](const std::string& anfang) {
            const auto a = text.find(anfang);
            if (a != std::string::npos) text.erase(a, text.find('\n', a) - a);
        };
        if (e.path().filename() == "script.ini") zeile_weg("Time=");
        if (e.path().filename() == "Pruefsummen.sav") {
            zeile_weg("script.ini/");
            zeile_weg("Summe/");
        }
        inhalt[e.path().filename().string()] = text;
    }
    return inhalt;
}

class Spielstaende : public ::testing::Test {
protected:
    bhmtest::Kernwelt welt;
    Oberflaechenprotokoll ui;
    fs::path programm() const { return welt.ordner().dir().path(); }
    fs::path spielstand(const std::string& name) const { return programm() / "save" / "single" / name; }
    // A save as one made by hand or before the game wrote its record: no record to check it by.
    void ohne_pruefliste(const std::string& name) const {
        fs::remove(spielstand(name) / "Pruefsummen.sav");
        const fs::path skript = spielstand(name) / "script.ini";
        std::string text = lesen(skript);
        const std::size_t zeile = text.find("Pruefsummen=1\r\n");
        ASSERT_NE(zeile, std::string::npos);
        text.erase(zeile, 15);
        std::ofstream(skript, std::ios::binary | std::ios::trunc) << text;
    }
    void SetUp() override { Oberflaeche_setzen(&ui); }
    // In a fresh save folder, the small game with a person's hunger at 40 saved as "Halt".
    void halt_gespeichert() {
        fs::remove_all(programm() / "save");
        kleines_spiel();
        Personen[1].Hunger() = 40;
        ASSERT_TRUE(LSU_Speichern("Halt"));
    }
    // In a fresh save folder, the small game with a person's hunger at 40 saved as "Halt" (unless
    // `erster`), then at 99 saved again and cut off at `schritt` (see abbrechen_bei).
    void abgebrochen_speichern(const std::string& was, bool erster, const char* schritt) {
        fs::remove_all(programm() / "save");
        kleines_spiel();
        Personen[1].Hunger() = 40;
        if (!erster) {
            ASSERT_TRUE(LSU_Speichern("Halt")) << was;
        }
        Personen[1].Hunger() = 99;
        Abbruch_bei = schritt;
        const Dateischritt_Beobachter vorher = Dateischritt_Beobachter_setzen(&abbrechen_beim_schreiben);
        EXPECT_THROW(LSU_Speichern("Halt"), Abbruch) << was;
        Dateischritt_Beobachter_setzen(vorher);
        Abbruch_bei = nullptr;
    }
    // Every report made while `was` runs, as the error log keeps them.
    std::vector<std::string> berichte(const std::function<void()>& was) const {
        const std::string config = Programmpfad + Configdatei;
        Datei_loeschen(config);
        Fehler_zuruecksetzen();
        Errorloger = true;
        was();
        Errorloger = false;
        std::vector<std::string> b;
        const int n = ini::lesen_zahl(config, "Allgemein", "Errorlog", 0);
        for (int i = 0; i < n; ++i) b.push_back(ini::lesen_text(config, "Errorlog", std::to_string(i), ""));
        return b;
    }
    void TearDown() override {
        Oberflaeche_setzen(nullptr);
        LSU_Speichern_Haltepunkt = nullptr;
        LSU_Ordner_sichern = &Ordner_sichern;
        Abbruch_bei = nullptr;
        LSU_Spielstand_Letzter = -1;
        for (auto& e : LSU_Spielstandliste) e = {};
    }

    // Rows as the game uses them; the cached building value of a cell is worked out anew.
    struct Stand {
        std::vector<Personenzeile> p;
        std::vector<Spielerzeile> s;
        std::vector<Objektzeile> o;
        std::vector<Kartenfeld> k;
        std::array<int, 9> werte;
        bool operator==(const Stand&) const = default;
    };
    static Stand stand() {
        Stand x{Personen,
                Spieler,
                Objekte,
                Karte,
                {static_cast<int>(RandSeed), Monatsschritt, Jahresschritt, Monatsflag, SZ,
                 KI_aktueller_Spieler, SLB_Scanposition, Personen_Suchstart, PFU_Naechster_freier}};
        for (Kartenfeld& k : x.k) k.Bauplatzwert() = -1;
        return x;
    }

    // A generated game of the built content with the computer clans, run for some steps;
    // false without content.
    static void schritte(int n) {
        for (int i = 0; i < n; ++i) {
            Logik_Zeitschritt();
            Logik_Simulationsschritt();
        }
    }
    bool erzeugtes_spiel(int computerclans, int n) {
        if (!bhmtest::Spielordner_kopieren(programm())) return false;
        RandSeed = 4711;
        MG_Einstellungen_zuruecksetzen();
        SingelGameGroessenWahl = 0;
        SingelGameKIanzahl = computerclans;
        MG_Spiel_starten();
        EXPECT_TRUE(SSL) << Fehlertext;
        schritte(n);
        return true;
    }

    // Every kind of save, from every way a game comes to run, in the program folder `ordner`
    // (defined with the tests of save games).
    void jede_art_speichern(const fs::path& ordner);
    // The table of writes by other programs into a pack of Daten and of a save, in the program
    // folder `ordner`, by an ordinary user or by root, where a save shares its packs with Daten
    // (`zweitnamen`) or has its own, on a disk that holds modes (`modi`) or none, with every kind of
    // write or two (`alle_arten`) (defined with the tests of the image packs).
    void packtabelle(const fs::path& ordner, bool root, bool zweitnamen, bool modi, bool alle_arten);

    // A small running game: one clan row, a few persons and objects, a 4 x 4 map.
    void kleines_spiel() {
        SSL = true;
        MG_Kartengroesse = 4;
        MG_Karte_anlegen(4, Karte);
        for (std::size_t c = 0; c < Karte.size(); ++c) Karte[c].LandType() = c < 4 ? 0 : 1;
        Karte[5].Person() = 1;
        Spieler.assign(2, Spielerzeile{});
        Spieler[1].Gold() = 500;
        SpielerID = 1;
        Personen.assign(3, Personenzeile{});
        Personen[1].Hunger() = 40;
        Personen[1].Feld() = 5;
        Personen_hoechster_Index = 1;
        Objekte.assign(2, Objektzeile{});
        GU = 1234;
    }
};

// The permissions of an entry, as the file system keeps them.
inline mode_t modus(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

// The reports of `b` but those of the packs a small game lacks.
inline std::vector<std::string> ohne_packs(std::vector<std::string> b) {
    std::erase_if(
        b, [](const std::string& t) { return t.starts_with("LSU_Spiel_speichern > Bildpaket fehlt"); });
    return b;
}

// True where this process runs with the stand-in file system told to refuse second names.
inline bool zweitnamen_verweigert() {
    return dlsym(RTLD_DEFAULT, "bhm_syncattrappe_geladen") != nullptr && std::getenv("BHM_ZWEITNAME");
}

// Copies the folder's files and folders as a player copies them to a stick: bytes only, the
// modes the file system gives (a copy with modes is refused where the user may set none).
inline void wie_von_hand_kopieren(const fs::path& von, const fs::path& nach) {
    fs::create_directories(nach);
    for (const auto& e : fs::directory_iterator(von)) {
        if (e.is_directory())
            wie_von_hand_kopieren(e.path(), nach / e.path().filename());
        else
            std::ofstream(nach / e.path().filename(), std::ios::binary) << lesen(e.path());
    }
}

// What stands beside the saves under the names the game keeps for the save "Halt".
inline std::vector<std::string> reste(const fs::path& save) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(save))
        if (e.path().filename().string().starts_with("~Halt")) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

}  // namespace
