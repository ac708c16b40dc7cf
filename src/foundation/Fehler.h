#pragma once
// The error reporter. Routines never throw on a bad state: they report a text
// that begins with their own name and carry on. Reports are dropped while
// Error_Silence is set (the default); otherwise the text is shown on screen
// for a while and, while Errorloger is set, appended to the numbered log in
// Config.ini (section "Errorlog", counter "Errorlog" in "Allgemein").
//
// Reports that differ only in their numbers are one kind: the first is logged,
// the later ones are counted and the count is added to that entry. A full log
// (entries 0..Errorlog_letzter_Eintrag) takes nothing more; logging is then off
// for the rest of the run, and Config.ini's "Errorloger" stays as it is.
#include <cstddef>
#include <string>
#include <vector>

// The last reported text, and the frames the error line stays on screen.
extern std::string Fehlertext;
extern int Fehleranzeige_Dauer;

// The log switches itself off after this entry number.
inline constexpr int Errorlog_letzter_Eintrag = 200;

// From any thread. A report made on another thread than the program's own (a save beside the
// frames, the file layer's read-ahead) touches nothing there: it waits, in order, for that thread's
// next report or frame (Fehler_Wartende_melden). Beyond 100 waiting, the newest takes the last
// place.
void Fehler_melden(const std::string& text);
// Reports what other threads reported since the last report; the frame loop calls it every frame.
// Does nothing on another thread.
void Fehler_Wartende_melden();
// Appends one entry and returns its number; -1 when the log is full. The entry and the counter
// reach Config.ini together, in one replacement of the file.
int Errorlog_schreiben(const std::string& text);
// The per-frame OpenGL check, given the error text of the pending error code.
void Config_GLFehler_pruefen(const std::string& text);
// Writes the final counts of repeated reports into their entries (program end).
void Fehler_Protokoll_abschliessen();
// The report as the error line shows it: data paths are written with "\" and the program
// folder with "/", so every "\" outside the game folder is shown as "/" and a path reads with one
// kind of separator; the game folder keeps its real name, a "\" in it too
// (Anzeigetext_Schraegstriche).
std::string Fehler_Anzeigetext(const std::string& text);
// Clears the on-screen error and the counted kinds (tests).
void Fehler_zuruecksetzen();

// The error line: the reports made since the last frame that drew it, in the order they were made
// (as Fehlertext holds each). A report after such a frame starts a fresh text. Of more than
// Fehlerzeile_max reports, the first ones and the newest are kept: the newest takes the last place,
// and Fehlerzeile_gekuerzt says that reports were left out before it.
inline constexpr std::size_t Fehlerzeile_max = 8;
const std::vector<std::string>& Fehlerzeile();
bool Fehlerzeile_gekuerzt();
// The frame calls it once it has drawn the error line: the next report starts a fresh text.
void Fehlerzeile_gezeichnet();
// Takes the error line off the screen, with its text (a load or a save that starts).
void Fehlerzeile_leeren();
// While one stands, the reports of the program's own thread stay one text though frames are drawn
// (a load draws its progress lines as whole frames).
struct Fehlerzeile_Vorgang {
    Fehlerzeile_Vorgang();
    ~Fehlerzeile_Vorgang();
    Fehlerzeile_Vorgang(const Fehlerzeile_Vorgang&) = delete;
    Fehlerzeile_Vorgang& operator=(const Fehlerzeile_Vorgang&) = delete;
};
// While one stands, the reports of its thread wait together: they join the waiting reports as one
// when it ends, so one frame takes them all (Fehler_Wartende_melden), also on the program's own
// thread (a save that fails at its start tells it as a save beside the frames does, at a frame).
struct Fehler_Sammlung {
    Fehler_Sammlung();
    ~Fehler_Sammlung();
    Fehler_Sammlung(const Fehler_Sammlung&) = delete;
    Fehler_Sammlung& operator=(const Fehler_Sammlung&) = delete;

private:
    std::vector<std::string> texte_;
    std::vector<std::string>* vorher_;
};
