/*
 * Loads, checks and saves the player's settings in Config.ini under the program folder, and offers
 * generic read and write helpers for any ini file there. Every path is Programmpfad plus a file
 * name, so Programmpfad_setzen must come before the first access. Config_laden reads the debug
 * switches first, then checks the file, then reads each key, clamping numbers to their range.
 * Writes go through schreiben_pruefen, which shares the set of reported paths with
 * Config_Datei_pruefen, so each file's fault is reported once per run. Config_zuruecksetzen clears
 * that set and puts every global back to its default.
 */
#include "foundation/Config.h"

#include <cstdio>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Fehler.h"
#include "platform/base/Datei.h"
#include "platform/base/Ini.h"
#include "platform/base/System.h"
#include "platform/base/Text1252.h"
#include "platform/base/Zahl.h"

std::string Programmpfad = "./";

// Programmpfad takes the folder as Spielordner_setzen returns it, so this module and the file
// layer build paths from the same prefix.
void Programmpfad_setzen(const std::string& ordner) { Programmpfad = Spielordner_setzen(ordner); }

bool Programmvariableanzeigen;
bool Error_Silence;
std::string Server;
std::string Version;
bool Errorloger;
std::string Spielername;
int SpielerfarbeR, SpielerfarbeG, SpielerfarbeB;
bool MausinverterX, MausinverterY;
bool AutosaveCheck;
bool AutosaveEinstellung = true;
int Autosave_time;
bool Vollbild;
bool VSync;
bool Musik;
bool SFX;
bool AutoUpdate;

namespace {

const std::string kAllgemein = "Allgemein";
const std::string kServerVorgabe = "update.brandenhofmark.example";
const std::string kVersionVorgabe = "0.1.2.XYZ";
// Window sizes and positions beyond this are no screen's.
constexpr int kFenster_max = 1 << 16;

// Both the file access and the report set are keyed by this full path, so a check and a later
// write on the same file share one entry in gemeldet.
std::string datei(const std::string& name) { return Programmpfad + name; }

// Files whose fault was reported in this run: each is told once.
std::set<std::string> gemeldet;

void einmal_melden(const std::string& pfad, const std::string& text) {
    // insert reports second as true only for a path not seen before, so a repeated fault on the
    // same file stays silent.
    if (gemeldet.insert(pfad).second) Fehler_melden(text);
}

void schreiben_pruefen(bool gut, const std::string& d, const char* routine) {
    // A path already in gemeldet returns at once, whether it came from an earlier write or from
    // Config_Datei_pruefen, and nothing is printed again.
    if (gut || gemeldet.count(datei(d))) return;
    // A game folder that went (renamed, moved) gets nothing written, under its old name or
    // elsewhere. Its log cannot be written either, and the player may be leaving: the console says
    // it, whatever the error switches say.
    const std::string fehlt = Spielordner_fehlt();
    if (!fehlt.empty()) {
        const std::string text =
            std::string(routine) + " > Einstellungen nicht gespeichert, " + fehlt + ": " + datei(d);
        std::fprintf(stderr, "%s\n", Anzeigetext_utf8(text).c_str());
        einmal_melden(datei(d), text);
        return;
    }
    einmal_melden(datei(d),
                  std::string(routine) + " > " + datei(d) +
                      ": konnte nicht geschrieben werden, die Aenderung gilt nur bis zum Programmende");
}

const char* bool_text(bool wert) { return wert ? "1" : "0"; }

// Writes keys of "Allgemein" with one replacement of the file.
void alle_schreiben(const std::string& d, const std::vector<std::pair<std::string, std::string>>& werte,
                    const char* routine) {
    // ini::schreiben_alle gets every pair at once, so a failure is reported once for the whole
    // batch rather than once per key.
    schreiben_pruefen(ini::schreiben_alle(datei(d), kAllgemein, werte), d, routine);
}

bool leer_oder_kommentar(std::string_view z) {
    const std::size_t a = z.find_first_not_of(" \t");
    return a == std::string_view::npos || z[a] == ';' || z[a] == '#';
}

// A line the profile functions take as a section or an entry (blank and comment lines aside).
bool ini_zeile(std::string_view z) {
    // Any control byte other than tab, or DEL, marks the line as not ini text.
    for (unsigned char c : z)
        if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
    // Callers drop blank lines through leer_oder_kommentar first, so a is always a valid index
    // here.
    const std::size_t a = z.find_first_not_of(" \t");
    // A section line needs a ']' somewhere after its '[': "[Allgemein" fails, "[Allgemein]"
    // passes.
    if (z[a] == '[') return z.find(']', a) != std::string_view::npos;
    const std::size_t gleich = z.find('=');
    // The '=' must come after the first non-blank character, so "=1" or "  =1" is no entry.
    return gleich != std::string_view::npos && gleich > a;
}

// The first fault of the file's text, or empty.
std::string text_fehler(std::string_view text) {
    // A UTF-8 byte order mark is removed so that it cannot make the first line look malformed.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::size_t nr = 0, erste_falsche = 0, falsche = 0;
    std::string_view rest = text, z;
    while (Zeile_nehmen(rest, z)) {
        ++nr;
        // An overlong line ends the scan at once and is the only fault reported.
        if (z.size() > Ini_Zeile_max)
            return "Zeile " + std::to_string(nr) + " ist " + std::to_string(z.size()) +
                   " Zeichen lang (hoechstens " + std::to_string(Ini_Zeile_max) + ")";
        if (leer_oder_kommentar(z)) continue;
        if (!ini_zeile(z)) {
            if (falsche++ == 0) erste_falsche = nr;
            continue;
        }
    }
    if (falsche > 0)
        return std::to_string(falsche) + " Zeile(n) sind weder Abschnitt noch Eintrag (erste: Zeile " +
               std::to_string(erste_falsche) + "), sie zaehlen nicht";
    return {};
}

std::string name_kuerzen(const std::string& name) {
    // Cuts at Spielername_max bytes: a 20-byte name keeps its first 15.
    return name.size() > static_cast<std::size_t>(Spielername_max) ? name.substr(0, Spielername_max) : name;
}

std::string benutzer_name() {
    std::string n = name_kuerzen(Windows_Benutzername());
    // When the system gives no user name, the player is called "Spieler".
    return n.empty() ? "Spieler" : n;
}

// Its constructor runs during static initialisation, so the globals hold their defaults before any
// load. It is defined after the constants and gemeldet, which makes those ready in this
// translation unit first.
struct Grundwerte {
    Grundwerte() { Config_zuruecksetzen(); }
} grundwerte;

}  // namespace

void Config_zuruecksetzen() {
    gemeldet.clear();
    Programmvariableanzeigen = false;
    // Reports are silenced by default until Config.ini says otherwise.
    Error_Silence = true;
    Server = kServerVorgabe;
    Version = kVersionVorgabe;
    Errorloger = true;
    Spielername.clear();
    SpielerfarbeR = 100;
    SpielerfarbeG = 0;
    SpielerfarbeB = 0;
    MausinverterX = MausinverterY = false;
    // Both the switch in force and the player's choice start on.
    AutosaveCheck = AutosaveEinstellung = true;
    Autosave_time = Autosave_time_Vorgabe;
    Vollbild = false;
    VSync = true;
    Musik = true;
    SFX = true;
    AutoUpdate = true;
}

bool Config_Datei_pruefen(const std::string& d, const std::string& sektion, const std::string& routine) {
    const std::string pfad = datei(d);
    std::string fehler;
    // The entry's kind is checked before existence, so a folder, link or other non-file never
    // reaches Datei_lesen.
    const Eintragsart art = Eintrag_ansehen(pfad).art;
    bool ungelesen = false;
    if (art == Eintragsart::ordner) {
        fehler = "ist ein Ordner, keine Datei: es gelten die Vorgaben";
    } else if (art == Eintragsart::verweis || art == Eintragsart::anderes) {
        // Never read through: what it names may be a file of another program's, or private. The next
        // write puts a file of the game's own in its place; what it named stays as it is.
        fehler = std::string(art == Eintragsart::verweis ? "ist ein Verweis" : "ist keine Datei") +
                 ", das Spiel liest ihn nicht: es gelten die Vorgaben, gespeichert wird in eine eigene Datei "
                 "an seiner Stelle";
        ungelesen = true;
    } else if (!Datei_existiert(pfad)) {
        // A missing file is no fault: it returns true silently.
        return true;
    } else if (auto text = Datei_lesen(pfad); !text) {
        fehler = "ist nicht lesbar: es gelten die Vorgaben";
    } else {
        // Faults are tried in order: text first, then the missing section, then read-only. Only
        // the first one found is reported.
        fehler = text_fehler(*text);
        if (fehler.empty() && !ini::sektion_vorhanden(pfad, sektion))
            fehler = "hat keinen Abschnitt [" + sektion + "]: es gelten die Vorgaben";
        if (fehler.empty() && Datei_schreibgeschuetzt(pfad))
            fehler = "ist schreibgeschuetzt: nichts wird gespeichert";
    }
    if (fehler.empty()) return true;
    const std::string text = routine + " > " + pfad + ": " + fehler;
    // The switches that let reports through are in the file that is not read: the console says it,
    // whatever they would say.
    if (ungelesen && !gemeldet.count(pfad)) std::fprintf(stderr, "%s\n", Anzeigetext_utf8(text).c_str());
    einmal_melden(pfad, text);
    return false;
}

void Config_Debug_lesen() {
    // Read before Config_Datei_pruefen in Config_laden, so the file's own Error_Silence decides
    // whether the check's report shows.
    Programmvariableanzeigen = Config_ReadBool(Configdatei, kAllgemein, "Programmvariableanzeigen", false);
    Error_Silence = Config_ReadBool(Configdatei, kAllgemein, "Error_Silence", true);
}

bool Config_Vollbild_lesen() { return Config_ReadBool(Configdatei, kAllgemein, "Vollbild", false); }

void Config_Spieler_Vorgabe() {
    Spielername = benutzer_name();
    SpielerfarbeR = 100;
    SpielerfarbeG = 0;
    SpielerfarbeB = 0;
}

void Config_laden() {
    Config_Debug_lesen();
    Config_Datei_pruefen(Configdatei, kAllgemein, "Config_laden");
    Config_ReadString(Configdatei, kAllgemein, "Server", Server, kServerVorgabe);
    Config_ReadString(Configdatei, kAllgemein, "Version", Version, kVersionVorgabe);
    Errorloger = Config_ReadBool(Configdatei, kAllgemein, "Errorloger", true);

    Config_ReadString(Configdatei, kAllgemein, "Spielername", Spielername, "");
    // An empty or missing name counts as a first start: the user's name and the default colour are
    // chosen and written together.
    if (Spielername.empty()) {
        Config_Spieler_Vorgabe();
        alle_schreiben(Configdatei,
                       {{"SpielerfarbeR", std::to_string(SpielerfarbeR)},
                        {"SpielerfarbeG", std::to_string(SpielerfarbeG)},
                        {"SpielerfarbeB", std::to_string(SpielerfarbeB)},
                        {"Spielername", Spielername}},
                       "Config_laden");
    } else {
        // A name over Spielername_max is replaced by the user's name rather than cut, and only the
        // name is written back.
        if (Spielername.size() > static_cast<std::size_t>(Spielername_max)) {
            Spielername = benutzer_name();
            Config_WriteString(Configdatei, kAllgemein, "Spielername", Spielername);
        }
        // The colour channels lie in 0..100, and a value outside falls back to its default with a
        // report.
        SpielerfarbeR = Config_ReadInteger_Bereich(Configdatei, kAllgemein, "SpielerfarbeR", 100, 0, 100);
        SpielerfarbeG = Config_ReadInteger_Bereich(Configdatei, kAllgemein, "SpielerfarbeG", 0, 0, 100);
        SpielerfarbeB = Config_ReadInteger_Bereich(Configdatei, kAllgemein, "SpielerfarbeB", 0, 0, 100);
    }

    MausinverterX = Config_ReadBool(Configdatei, kAllgemein, "MausinverterX", false);
    MausinverterY = Config_ReadBool(Configdatei, kAllgemein, "MausinverterY", false);
    // The stored choice sets both the switch in force and the player's choice.
    AutosaveCheck = AutosaveEinstellung = Config_ReadBool(Configdatei, kAllgemein, "AutosaveCheck", true);
    Autosave_time = Config_ReadInteger_Bereich(Configdatei, kAllgemein, "Autosave_time",
                                               Autosave_time_Vorgabe, Autosave_time_min, Autosave_time_max);
    Vollbild = Config_ReadBool(Configdatei, kAllgemein, "Vollbild", false);
    VSync = Config_ReadBool(Configdatei, kAllgemein, "VSync", true);
    Musik = Config_ReadBool(Configdatei, kAllgemein, "Musik", true);
    SFX = Config_ReadBool(Configdatei, kAllgemein, "SFX", true);
    AutoUpdate = Config_ReadBool(Configdatei, kAllgemein, "AutoUpdate", true);
}

void Config_speichern() {
    // An empty name becomes the user's name, and any name is cut to Spielername_max before saving.
    if (Spielername.empty()) Spielername = benutzer_name();
    Spielername = name_kuerzen(Spielername);
    // One replacement of the file for all keys, and none when nothing changed.
    alle_schreiben(Configdatei,
                   {{"Spielername", Spielername},
                    {"SpielerfarbeR", std::to_string(SpielerfarbeR)},
                    {"SpielerfarbeG", std::to_string(SpielerfarbeG)},
                    {"SpielerfarbeB", std::to_string(SpielerfarbeB)},
                    {"MausinverterX", bool_text(MausinverterX)},
                    {"MausinverterY", bool_text(MausinverterY)},
                    {"AutosaveCheck", bool_text(AutosaveEinstellung)},
                    {"Autosave_time", std::to_string(Autosave_time)},
                    {"Vollbild", bool_text(Vollbild)},
                    {"Musik", bool_text(Musik)},
                    {"SFX", bool_text(SFX)},
                    {"VSync", bool_text(VSync)},
                    {"Error_Silence", bool_text(Error_Silence)},
                    {"AutoUpdate", bool_text(AutoUpdate)}},
                   "Config_speichern");
}

Fenstergeometrie Config_Fenster_lesen(int bildschirm_breite, int bildschirm_hoehe) {
    Fenstergeometrie g;
    // Width and height lie in 1..65536 and positions in -65536..65536; anything outside is
    // reported and gives 800, 500, 200 or 150.
    g.breite = Config_ReadInteger_Bereich(Configdatei, kAllgemein, "Fensterbreite", 800, 1, kFenster_max);
    g.hoehe = Config_ReadInteger_Bereich(Configdatei, kAllgemein, W("Fensterhöhe"), 500, 1, kFenster_max);
    g.links = Config_ReadInteger_Bereich(Configdatei, kAllgemein, "Left", 200, -kFenster_max, kFenster_max);
    g.oben = Config_ReadInteger_Bereich(Configdatei, kAllgemein, "Top", 150, -kFenster_max, kFenster_max);
    // The window is fitted to the screen. On a 1920x1080 screen a stored height of 1200 becomes
    // 1080, and a stored left of -50 becomes 0.
    if (g.hoehe >= bildschirm_hoehe) g.hoehe = bildschirm_hoehe;
    if (g.breite >= bildschirm_breite) g.breite = bildschirm_breite;
    if (g.links < 0) g.links = 0;
    if (g.oben < 0) g.oben = 0;
    return g;
}

void Config_Fenster_schreiben(const std::string& name, bool vollbild, int breite, int hoehe, int links,
                              int oben) {
    alle_schreiben(name,
                   {{"Vollbild", bool_text(vollbild)},
                    {"Fensterbreite", std::to_string(breite)},
                    {W("Fensterhöhe"), std::to_string(hoehe)},
                    {"Left", std::to_string(links)},
                    {"Top", std::to_string(oben)}},
                   "Config_Fenster_schreiben");
}

void Config_WriteString(const std::string& d, const std::string& s, const std::string& k,
                        const std::string& w) {
    schreiben_pruefen(ini::schreiben_text(datei(d), s, k, w), d, "Config_WriteString");
}
void Config_ReadString(const std::string& d, const std::string& s, const std::string& k,
                       std::string& ergebnis, const std::string& vorgabe) {
    ergebnis = ini::lesen_text(datei(d), s, k, vorgabe);
}
void Config_WriteInteger(const std::string& d, const std::string& s, const std::string& k, int w) {
    schreiben_pruefen(ini::schreiben_zahl(datei(d), s, k, w), d, "Config_WriteInteger");
}
int Config_ReadInteger(const std::string& d, const std::string& s, const std::string& k, int vorgabe) {
    return ini::lesen_zahl(datei(d), s, k, vorgabe);
}
void Config_WriteBool(const std::string& d, const std::string& s, const std::string& k, bool w) {
    schreiben_pruefen(ini::schreiben_bool(datei(d), s, k, w), d, "Config_WriteBool");
}
int Config_ReadInteger_Bereich(const std::string& d, const std::string& s, const std::string& k, int vorgabe,
                               int min, int max, const std::string& routine) {
    const std::string text = ini::lesen_text(datei(d), s, k, "");
    // An absent key, or one with an empty value, gives the default without a report.
    if (text.empty()) return vorgabe;
    int wert = 0;
    // With min 750, "Autosave_time=500" fails this test, is reported and yields 12000.
    if (Zahl_lesen(text, wert) && wert >= min && wert <= max) return wert;
    // Only the first 40 characters of the bad value go into the report.
    Fehler_melden(routine + " > " + d + " [" + s + "] " + k + "=" + text.substr(0, 40) + " liegt nicht in " +
                  std::to_string(min) + ".." + std::to_string(max) + ", es gilt " + std::to_string(vorgabe));
    return vorgabe;
}
bool Config_ReadBool(const std::string& d, const std::string& s, const std::string& k, bool vorgabe) {
    return ini::lesen_bool(datei(d), s, k, vorgabe);
}
