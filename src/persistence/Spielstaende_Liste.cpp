// The list of saved games for the load and save panels, and the delete of a save from it. It
// promises: the list shows every folder of save\single\, newest first, a page of ten at a time;
// a link there is no save, never followed, and named once a run; the delete removes only a save of
// the game's (a folder that holds its script.ini), never a folder of the player's or what a link
// names. What a run ended on the way left lent gets its mode back first.
#include <algorithm>
#include <cstdint>
#include <set>

#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "persistence/Spielstaende.h"
#include "persistence/Spielstaende_intern.h"
#include "platform/base/Datei.h"

using namespace spielstaende;

namespace {

// A save of the game's, as the delete of the list removes it: a folder (no link) that holds the
// script.ini every save of the game has, a plain file (no link). Any other folder under
// save\single\ is the player's: listed, but never deleted by the game.
bool ist_spielstand(const std::string& pfad) {
    return Eintrag_ansehen(pfad).art == Eintragsart::ordner &&
           Eintrag_ansehen(pfad + "\\" + LSU_Datei_Skript).art == Eintragsart::datei;
}

// The links in save\single\ named this run.
std::set<std::string> Verweise_gemeldet;

// Shows the page from LSU_Spielstand_Seite on, kept between the first and the last page.
void seite_zeigen() {
    const int anzahl = static_cast<int>(LSU_Spielstaende_alle.size());
    const int letzte_seite = anzahl == 0 ? 0 : (anzahl - 1) / LSU_Spielstaende_max * LSU_Spielstaende_max;
    LSU_Spielstand_Seite =
        std::clamp(LSU_Spielstand_Seite / LSU_Spielstaende_max * LSU_Spielstaende_max, 0, letzte_seite);
    LSU_Spielstand_Letzter = -1;
    for (int i = LSU_Spielstand_Seite; i < anzahl && LSU_Spielstand_Letzter < LSU_Spielstaende_max - 1; ++i)
        LSU_Spielstandliste[static_cast<std::size_t>(++LSU_Spielstand_Letzter)] =
            LSU_Spielstaende_alle[static_cast<std::size_t>(i)];
    for (int i = LSU_Spielstand_Letzter + 1; i < LSU_Spielstaende_max; ++i)
        LSU_Spielstandliste[static_cast<std::size_t>(i)].Name.clear();
}

}  // namespace

void LSU_Spielstaende_auflisten() {
    LSU_Spielstaende_aufraeumen();
    const std::string ordner = Programmpfad + "save\\single\\";
    if (!Ordner_existiert(ordner)) return;
    struct Eintrag {
        LSU_Spielstand stand;
        std::int64_t zeit;
    };
    std::vector<Eintrag> gefunden;
    for (const std::string& name : Ordner_eintraege(ordner)) {
        // Every folder (one without its script.ini shows "Not Found" and cannot be loaded); a link is
        // none, never followed, and named once a run.
        const Eintragsart art = Eintrag_ansehen(ordner + name).art;
        if (art == Eintragsart::verweis && Verweise_gemeldet.insert(name).second)
            Fehler_melden("LSU_Spielstaende_auflisten > kein Spielstand, ein Verweis, nicht aufgelistet: " +
                          ordner + name);
        if (art != Eintragsart::ordner) continue;
        Eintrag e{{name, {}}, Pfad_aenderungszeit(ordner + name + "\\" + LSU_Datei_Skript)};
        if (e.zeit < 0) e.zeit = Pfad_aenderungszeit(ordner + name);
        Config_ReadString("save\\single\\" + name + "\\" + LSU_Datei_Skript, "Main", "Time", e.stand.Zeit,
                          "Not Found");
        gefunden.push_back(std::move(e));
    }
    std::sort(gefunden.begin(), gefunden.end(), [](const Eintrag& a, const Eintrag& b) {
        return a.zeit != b.zeit ? a.zeit > b.zeit : a.stand.Name < b.stand.Name;
    });
    LSU_Spielstaende_alle.clear();
    for (Eintrag& e : gefunden) LSU_Spielstaende_alle.push_back(std::move(e.stand));
    seite_zeigen();
}

void LSU_Spielstaende_blaettern(int richtung) {
    LSU_Spielstand_Seite += (richtung > 0 ? 1 : -1) * LSU_Spielstaende_max;
    seite_zeigen();
}

void LSU_Spielstand_loeschen(const std::string& pfad) {
    LSU_Speichern_abwarten();
    alte_leihgaben_zurueckgeben();
    if (Eintrag_ansehen(pfad).art == Eintragsart::fehlt) return;
    // Only a save of the game's goes, never a folder of the player's or what a link names.
    if (!ist_spielstand(pfad)) {
        Fehler_melden("LSU_Spielstand_loeschen > kein Spielstand des Spiels, nicht geloescht: " + pfad);
        return;
    }
    LSU_Ordner_loeschen(pfad);
}

bool LSU_Ordner_loeschen(const std::string& pfad) {
    alte_leihgaben_zurueckgeben();
    std::string fehler;
    if (Ordner_loeschen(pfad, fehler) && !Ordner_existiert(pfad)) return true;
    Fehler_melden("LSU_Ordner_loeschen > kann nicht loeschen: " + (fehler.empty() ? pfad : fehler));
    return false;
}
