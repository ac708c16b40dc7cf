#include "foundation/Fehler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "common/ProgrammOrdner.h"
#include "foundation/Seams.h"
#include "foundation/Spielstatus.h"
#include "platform/base/Datei.h"
#include "platform/base/Ini.h"
#include "platform/base/Text1252.h"

namespace {

struct MeldungZaehler : ShellSeam {
    std::vector<std::string> meldungen;
    void Meldung(const std::string& t) override { meldungen.push_back(t); }
};

std::string ini_datei() { return Programmpfad + Configdatei; }

TEST(Fehler, SilenceDropsEverything) {
    bhmtest::ProgrammOrdner ordner;
    Fehler_melden("X > still");
    EXPECT_EQ(Fehleranzeige_Dauer, 0);
    EXPECT_TRUE(Fehlertext.empty());
    EXPECT_FALSE(std::filesystem::exists(ordner.dir().path() / "Config.ini"));
}

TEST(Fehler, ShownButNotLoggedWhileLoggerIsOff) {
    bhmtest::ProgrammOrdner ordner;
    Error_Silence = false;
    Errorloger = false;
    Fehler_melden("X > nur gezeigt");
    EXPECT_EQ(Fehleranzeige_Dauer, 1000);
    EXPECT_EQ(Fehlertext, "X > nur gezeigt");
    EXPECT_FALSE(std::filesystem::exists(ordner.dir().path() / "Config.ini"));
}

// A report of a kind of its own: letters, since reports that differ only in numbers are one kind.
std::string eigene_art(int i) {
    return std::string{'a', static_cast<char>('a' + i % 26), static_cast<char>('a' + i / 26)};
}

TEST(Fehler, LogIsNumberedAndStopsAfterEntry200ForThisRunOnly) {
    bhmtest::ProgrammOrdner ordner;
    MeldungZaehler shell;
    Shell_setzen(&shell);
    Error_Silence = false;
    Fehler_melden("A > erster");
    EXPECT_EQ(ini::lesen_zahl(ini_datei(), "Allgemein", "Errorlog", -1), 1);
    EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", "0", ""), "A > erster");

    for (int i = 1; i <= 205; ++i) Fehler_melden("B > " + eigene_art(i));
    EXPECT_EQ(ini::lesen_zahl(ini_datei(), "Allgemein", "Errorlog", -1), 201) << "entries 0..200";
    EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", "200", ""), "B > " + eigene_art(200));
    EXPECT_FALSE(ini::vorhanden(ini_datei(), "Errorlog", "201"));
    EXPECT_FALSE(Errorloger);
    EXPECT_FALSE(ini::vorhanden(ini_datei(), "Allgemein", "Errorloger")) << "off for this run only";
    EXPECT_EQ(shell.meldungen.size(), 1u) << "told once, when logging stops";
    EXPECT_EQ(Fehlertext, "B > " + eigene_art(205)) << "still shown after the log is off";

    // The next run finds the log full: nothing more is written, nothing is told again.
    Fehler_zuruecksetzen();
    Errorloger = true;
    Fehler_melden("C > naechster Lauf");
    EXPECT_EQ(ini::lesen_zahl(ini_datei(), "Allgemein", "Errorlog", -1), 201);
    EXPECT_FALSE(Errorloger);
    EXPECT_EQ(shell.meldungen.size(), 1u);
    Shell_setzen(nullptr);
}

TEST(Fehler, AFullLogDuringAGameShowsNoMessageBox) {
    bhmtest::ProgrammOrdner ordner;
    MeldungZaehler shell;
    Shell_setzen(&shell);
    Error_Silence = false;
    SSL = true;
    ini::schreiben_zahl(ini_datei(), "Allgemein", "Errorlog", Errorlog_letzter_Eintrag);
    Fehler_melden("D > letzter Eintrag");
    EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", std::to_string(Errorlog_letzter_Eintrag), ""),
              "D > letzter Eintrag");
    EXPECT_TRUE(shell.meldungen.empty()) << "a running game is not stopped by a box";
    EXPECT_NE(Fehlertext.find("maximale Anzahl"), std::string::npos) << "the error line says it";
    EXPECT_EQ(Fehleranzeige_Dauer, 1000);
    Shell_setzen(nullptr);
}

// A flood from one bad file: every report is shown, but its kind is logged once with a count.
TEST(Fehler, RepeatedReportsOfOneKindAreCountedNotRepeated) {
    bhmtest::ProgrammOrdner ordner;
    Error_Silence = false;
    for (int i = 1; i <= 1000; ++i) Fehler_melden("X_laden > Zeile " + std::to_string(i) + " unlesbar");
    EXPECT_EQ(Fehlertext, "X_laden > Zeile 1000 unlesbar");
    EXPECT_EQ(ini::lesen_zahl(ini_datei(), "Allgemein", "Errorlog", -1), 1);
    EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", "0", ""),
              "X_laden > Zeile 1 unlesbar (512 mal gemeldet)");
    Fehler_melden("Y > anderer Fehler");
    EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", "1", ""), "Y > anderer Fehler");
    Fehler_Protokoll_abschliessen();
    EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", "0", ""),
              "X_laden > Zeile 1 unlesbar (1000 mal gemeldet)");
    EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", "1", ""), "Y > anderer Fehler");
    EXPECT_TRUE(Errorloger);
}

// The entry counter as a hand-edited Config.ini may hold it. A counter the log cannot have
// written goes on after the entries that are there: it neither switches the log off for good
// nor overwrites them.
TEST(Fehler, ABrokenEntryCounterNeitherOverflowsNorOverwritesAFullLog) {
    struct Fall {
        const char* zaehler;
        int eintraege;  // entries 0.. already in the log
        int eintrag;    // -1: nothing written
    } faelle[] = {{"-5", 0, 0},         {"zwei", 0, 0},       {"199", 0, 199}, {"201", 0, -1},
                  {"2147483647", 0, 0}, {"2147483647", 3, 3}, {"-5", 2, 2},    {"2147483647", 201, -1}};
    for (const Fall& f : faelle) {
        bhmtest::ProgrammOrdner ordner;
        Error_Silence = false;
        Errorloger = true;
        std::vector<std::pair<std::string, std::string>> alte;
        for (int i = 0; i < f.eintraege; ++i) alte.emplace_back(std::to_string(i), "alt");
        ini::schreiben_alle(ini_datei(), "Errorlog", alte);
        ini::schreiben_text(ini_datei(), "Allgemein", "Errorlog", f.zaehler);
        EXPECT_EQ(Errorlog_schreiben("E > Text"), f.eintrag) << f.zaehler;
        if (f.eintrag >= 0) {
            EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", std::to_string(f.eintrag), ""), "E > Text");
            EXPECT_EQ(ini::lesen_zahl(ini_datei(), "Allgemein", "Errorlog", -1), f.eintrag + 1);
            if (f.eintraege > 0) {
                EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", std::to_string(f.eintrag - 1), ""), "alt");
            }
        } else {
            EXPECT_EQ(ini::lesen_text(ini_datei(), "Allgemein", "Errorlog", ""), f.zaehler);
            EXPECT_FALSE(Errorloger);
        }
    }
}

// The steps of the file layer while a report is logged; the write can be ended after any of
// them, as a kill or a power cut would end it.
std::vector<Dateischritt> Schritte;
std::size_t Ende_nach = 0;  // 0: not ended
struct Abbruch {};
void mitschreiben(Dateischritt art, const std::string&, const std::string&) {
    Schritte.push_back(art);
    if (Ende_nach != 0 && Schritte.size() == Ende_nach) throw Abbruch{};
}

// A new report is one replacement of Config.ini that carries the counter and the entry
// together: ended after any step, the file holds both or neither, and the next report goes on
// from what it holds.
TEST(Fehler, AReportIsOneWriteOfCounterAndEntryTogether) {
    bhmtest::ProgrammOrdner ordner;
    Error_Silence = false;
    ini::schreiben_eintraege(ini_datei(), {{"Allgemein", "Errorlog", "1"}, {"Errorlog", "0", "A > alt"}});
    const Dateischritt_Beobachter vorher = Dateischritt_Beobachter_setzen(&mitschreiben);
    Schritte.clear();
    Fehler_melden("B > neu");
    const std::vector<Dateischritt> alle = Schritte;
    EXPECT_EQ(std::count(alle.begin(), alle.end(), Dateischritt::umbenannt), 1);
    EXPECT_EQ(std::count(alle.begin(), alle.end(), Dateischritt::gesichert), 1);
    EXPECT_LE(std::count(alle.begin(), alle.end(), Dateischritt::Ordner_gesichert), 1);
    EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", "1", ""), "B > neu");
    for (std::size_t k = 1; k <= alle.size(); ++k) {
        ordner.dir().write("Config.ini", "[Allgemein]\r\nErrorlog=1\r\n[Errorlog]\r\n0=A > alt\r\n");
        Fehler_zuruecksetzen();
        Schritte.clear();
        Ende_nach = k;
        EXPECT_THROW(Fehler_melden("B > neu"), Abbruch) << k;
        Ende_nach = 0;
        const int zaehler = ini::lesen_zahl(ini_datei(), "Allgemein", "Errorlog", -1);
        EXPECT_EQ(zaehler == 2, ini::vorhanden(ini_datei(), "Errorlog", "1")) << "ended after step " << k;
        EXPECT_EQ(Errorlog_schreiben("C > danach"), zaehler) << k;
        EXPECT_EQ(ini::lesen_zahl(ini_datei(), "Allgemein", "Errorlog", -1), zaehler + 1) << k;
    }
    Dateischritt_Beobachter_setzen(vorher);
}

// Reports made on another thread than the program's own touch nothing there: neither the error
// line nor the counts nor the log. They wait, in the order they were made, for that thread's next
// report or frame, which shows them before its own. Of more than the queue holds, the first and the
// newest are kept.
TEST(Fehler, ReportsOfAnotherThreadWaitForTheProgramsOwnInTheirOrder) {
    bhmtest::ProgrammOrdner ordner;
    Error_Silence = false;
    std::thread([] {
        for (int i = 0; i < 150; ++i) Fehler_melden("Faden > " + eigene_art(i));
        Fehler_melden("Faden > zuletzt");
    }).join();
    EXPECT_EQ(Fehlertext, "");
    EXPECT_EQ(Fehleranzeige_Dauer, 0);
    EXPECT_FALSE(std::filesystem::exists(ini_datei())) << "the log is written on the program's own thread";

    Fehler_melden("Haupt > danach");
    EXPECT_EQ(Fehlertext, "Haupt > danach");
    EXPECT_EQ(ini::lesen_zahl(ini_datei(), "Allgemein", "Errorlog", -1), 101);
    for (int i = 0; i < 99; ++i)
        EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", std::to_string(i), ""),
                  "Faden > " + eigene_art(i));
    EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", "99", ""), "Faden > zuletzt");
    EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", "100", ""), "Haupt > danach");

    // Taken by the next frame as well, where the program's own thread reports nothing.
    std::thread([] { Fehler_melden("Faden > im Bild"); }).join();
    EXPECT_EQ(Fehlertext, "Haupt > danach");
    Fehler_Wartende_melden();
    EXPECT_EQ(Fehlertext, "Faden > im Bild");
}

// The error line and the log show the game folder in its Windows-1252 form (a letter it has none
// for as "?"); the line shows every "\" of the game's paths as "/", but a game folder keeps its
// own, also one whose name holds a "\" or bytes that are no UTF-8.
TEST(Fehler, TheErrorLineNamesTheGameFolderInWindows1252ByItsOwnCharacters) {
    struct Fall {
        std::string ordner, in_1252;
    } faelle[] = {
        {"韓国", "??"},
        {"Jo\\Spiele", "Jo\\Spiele"},
        {"韓国\\Spiele", "??\\Spiele"},
        {"Spiele f\xFCr Jo", "Spiele f?r Jo"},
        {"Spiele für Jo", W("Spiele für Jo")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.in_1252);
        bhmtest::ProgrammOrdner ordner;
        Error_Silence = false;
        std::filesystem::create_directories(ordner.dir().path() / f.ordner);
        Programmpfad_setzen(ordner.dir().folder() + f.ordner);
        const std::string in_1252 = ordner.dir().folder() + f.in_1252 + "/";
        Fehler_melden("X_laden > " + Programmpfad + "Daten\\Waren\\1\\Icon.bmp");
        EXPECT_EQ(Fehlertext, "X_laden > " + in_1252 + "Daten\\Waren\\1\\Icon.bmp");
        EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", "0", ""), Fehlertext);
        EXPECT_EQ(Fehler_Anzeigetext(Fehlertext), "X_laden > " + in_1252 + "Daten/Waren/1/Icon.bmp");
        EXPECT_EQ(Fehler_Anzeigetext(Programmpfad + "save\\single\\"), Programmpfad + "save/single/")
            << "the game folder as the system names it";
        Spielordner_setzen("");
    }
}

TEST(Fehler, NumberingContinuesAcrossRuns) {
    bhmtest::ProgrammOrdner ordner;
    Error_Silence = false;
    ini::schreiben_zahl(ini_datei(), "Allgemein", "Errorlog", 17);
    EXPECT_EQ(Errorlog_schreiben("C > weiter"), 17);
    EXPECT_EQ(ini::lesen_text(ini_datei(), "Errorlog", "17", ""), "C > weiter");
}

TEST(Fehler, GlErrorTextsOfNoErrorAreIgnored) {
    bhmtest::ProgrammOrdner ordner;
    Error_Silence = false;
    Errorloger = false;
    Config_GLFehler_pruefen("no error");
    Config_GLFehler_pruefen("Kein Fehler");
    EXPECT_EQ(Fehleranzeige_Dauer, 0);
    Config_GLFehler_pruefen("invalid enumerant");
    EXPECT_EQ(Fehlertext, "GLerrorlog: invalid enumerant");
}

}  // namespace
