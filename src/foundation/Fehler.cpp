#include "foundation/Fehler.h"

#include <cctype>
#include <cstdio>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "foundation/Config.h"
#include "foundation/Seams.h"
#include "foundation/Spielstatus.h"
#include "platform/base/Datei.h"
#include "platform/base/Ini.h"

std::string Fehlertext;
int Fehleranzeige_Dauer = 0;

namespace {

const std::string kVoll =
    "Die maximale Anzahl Programmfehler wurde mitgezeichnet. Diese Protokoll deaktiviert sich nun. Bitte "
    "melde die Fehler beim Support. Eine Liste der Fehler findest du in der Config Datei im Order des "
    "Spiels.";

// One kind of report in this run: its log entry (-1 none), how often it came, and how
// often the entry says it came.
struct Art {
    int eintrag = -1;
    int anzahl = 1;
    int geschrieben = 1;
    std::string text;
};
std::unordered_map<std::string, Art> Arten;
// Beyond this many kinds, further new kinds are logged but no longer counted.
constexpr std::size_t kArten_max = 4096;

// Reports that differ only in their numbers (a line, an index, a value) are one kind.
std::string art_von(const std::string& text) {
    std::string art;
    art.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool ziffer = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (!ziffer)
            art += text[i];
        else if (art.empty() || art.back() != '#')
            art += '#';
    }
    return art;
}

void anzahl_schreiben(Art& a) {
    if (a.eintrag < 0 || a.geschrieben == a.anzahl) return;
    ini::schreiben_text(Programmpfad + Configdatei, "Errorlog", std::to_string(a.eintrag),
                        a.text + " (" + std::to_string(a.anzahl) + " mal gemeldet)");
    a.geschrieben = a.anzahl;
}

// The error line, the counts and the log belong to the thread that started the program; a report
// from another thread (the file layer's, a save's beside the frames) waits for that thread's next
// report or frame, in the order the reports were made.
const std::thread::id Hauptfaden = std::this_thread::get_id();
std::mutex Wartende_mutex;
std::vector<std::string> Wartende;
// A full queue keeps its first reports and the newest, which tells how the work ended.
constexpr std::size_t Wartende_max = 100;
// Set while a report is being made: writing the log goes through the file layer too, and the
// reporter never reports about itself.
bool Im_Bericht = false;

// Takes a waiting report into `liste`: beyond Wartende_max, the newest takes the last place.
void aufnehmen(std::vector<std::string>& liste, const std::string& text) {
    if (liste.size() < Wartende_max)
        liste.push_back(text);
    else
        liste.back() = text;
}
// The reports of this thread that wait together (Fehler_Sammlung); nullptr for none.
thread_local std::vector<std::string>* Sammlung = nullptr;

// True on the program's own thread outside a Fehler_Sammlung; elsewhere the report waits for it.
bool hier_melden(const std::string& text) {
    if (Sammlung) {
        aufnehmen(*Sammlung, text);
        return false;
    }
    if (std::this_thread::get_id() == Hauptfaden) return true;
    std::lock_guard<std::mutex> l(Wartende_mutex);
    aufnehmen(Wartende, text);
    return false;
}

// The error line's reports (Fehlerzeile); Zeile_frisch once a frame drew them, outside a
// Fehlerzeile_Vorgang: the next report starts a fresh text.
std::vector<std::string> Zeile;
bool Zeile_gekuerzt = false;
bool Zeile_frisch = false;
// How many Fehlerzeile_Vorgang stand now.
int Vorgaenge = 0;

void in_die_Zeile(const std::string& text) {
    if (Zeile_frisch) {
        Zeile.clear();
        Zeile_gekuerzt = false;
        Zeile_frisch = false;
    }
    if (Zeile.size() < Fehlerzeile_max) {
        Zeile.push_back(text);
    } else {
        Zeile.back() = text;
        Zeile_gekuerzt = true;
    }
}

void aus_der_Dateischicht(const std::string& text) {
    if (!hier_melden(text)) return;
    if (Im_Bericht) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    Fehler_melden(text);
}

[[maybe_unused]] const Datei_Berichtsziel Vorher = Datei_Berichtsziel_setzen(&aus_der_Dateischicht);

}  // namespace

void Fehler_Wartende_melden() {
    if (std::this_thread::get_id() != Hauptfaden) return;
    std::vector<std::string> texte;
    {
        std::lock_guard<std::mutex> l(Wartende_mutex);
        texte.swap(Wartende);
    }
    for (const std::string& t : texte) aus_der_Dateischicht(t);
}

std::string Fehler_Anzeigetext(const std::string& text) { return Anzeigetext_Schraegstriche(text); }

void Fehler_zuruecksetzen() {
    Fehlerzeile_leeren();
    Arten.clear();
}

const std::vector<std::string>& Fehlerzeile() { return Zeile; }
bool Fehlerzeile_gekuerzt() { return Zeile_gekuerzt; }

void Fehlerzeile_gezeichnet() {
    if (Vorgaenge == 0) Zeile_frisch = true;
}

void Fehlerzeile_leeren() {
    Fehlertext.clear();
    Fehleranzeige_Dauer = 0;
    Zeile.clear();
    Zeile_gekuerzt = false;
    Zeile_frisch = false;
}

Fehlerzeile_Vorgang::Fehlerzeile_Vorgang() { ++Vorgaenge; }
Fehlerzeile_Vorgang::~Fehlerzeile_Vorgang() { --Vorgaenge; }

Fehler_Sammlung::Fehler_Sammlung() : vorher_(Sammlung) { Sammlung = &texte_; }

Fehler_Sammlung::~Fehler_Sammlung() {
    if (Sammlung != &texte_) return;
    Sammlung = vorher_;
    if (vorher_) {
        for (const std::string& t : texte_) aufnehmen(*vorher_, t);
        return;
    }
    std::lock_guard<std::mutex> l(Wartende_mutex);
    for (const std::string& t : texte_) aufnehmen(Wartende, t);
}

int Errorlog_schreiben(const std::string& text) {
    const std::string pfad = Programmpfad + Configdatei;
    int n = Config_ReadInteger(Configdatei, "Allgemein", "Errorlog", 0);
    // A counter the log cannot have written (edited into nonsense) goes on after the entries
    // that are there: the log neither overwrites them nor stays off for good.
    if (n < 0 || n > Errorlog_letzter_Eintrag + 1) {
        n = 0;
        while (n <= Errorlog_letzter_Eintrag && ini::vorhanden(pfad, "Errorlog", std::to_string(n))) ++n;
    }
    // A full log takes nothing more; it stays as it is until it is emptied by hand.
    if (n > Errorlog_letzter_Eintrag) {
        Errorloger = false;
        return -1;
    }
    // The log writes past the configuration's accessors: a log that cannot be written loses
    // its entry silently, and the reporter never reports about itself. The counter and the
    // entry go into the file together, as one replacement of it: whenever the program or the
    // machine stops, the file holds both or neither.
    ini::schreiben_eintraege(
        pfad, {{"Allgemein", "Errorlog", std::to_string(n + 1)}, {"Errorlog", std::to_string(n), text}});
    // Off for the rest of this run only: the setting in Config.ini stays the player's.
    if (n >= Errorlog_letzter_Eintrag) Errorloger = false;
    return n;
}

void Fehler_melden(const std::string& meldung) {
    if (!hier_melden(meldung)) return;
    Fehler_Wartende_melden();
    if (Error_Silence || Im_Bericht) return;
    // The line and the log are Windows-1252: the game folder shows in that form there.
    const std::string text = Anzeigetext_1252(meldung);
    struct Bericht {
        Bericht() { Im_Bericht = true; }
        ~Bericht() { Im_Bericht = false; }
    } bericht;
    Fehleranzeige_Dauer = 1000;
    Fehlertext = text;
    in_die_Zeile(text);
    const std::string art = art_von(text);
    if (auto it = Arten.find(art); it != Arten.end()) {
        // Counted, not logged again; the entry's count is brought up to date at 2, 4, 8, ... reports.
        Art& a = it->second;
        if (a.anzahl < std::numeric_limits<int>::max()) ++a.anzahl;
        if ((a.anzahl & (a.anzahl - 1)) == 0) anzahl_schreiben(a);
        return;
    }
    int n = -1;
    if (Errorloger) {
        n = Errorlog_schreiben(text);
        // Told once, at the moment the log switches itself off; a game in progress is
        // not stopped by a message box, the error line says it instead.
        if (n == Errorlog_letzter_Eintrag) {
            if (Spiel_laeuft())
                Fehlertext = Zeile.back() = kVoll;
            else
                Shell().Meldung(kVoll);
        }
    }
    if (Arten.size() < kArten_max) Arten.emplace(art, Art{n, 1, 1, text});
}

void Fehler_Protokoll_abschliessen() {
    for (auto& [art, a] : Arten) anzahl_schreiben(a);
}

void Config_GLFehler_pruefen(const std::string& text) {
    if (text == "Kein Fehler" || text == "no error") return;
    Fehler_melden("GLerrorlog: " + text);
}
