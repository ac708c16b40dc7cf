/*
 * Holds the clan, men's and women's name lists and the table of names given to each clan, all as
 * global vectors. The lists are loaded from the program's Text folder or from a save folder, and
 * all four are written back by NGU_Speichern. NGU_Zuruecksetzen empties all four vectors, and
 * NGU_Listen_freigeben also asks them to release their memory. NGU_Clanname_setzen draws a new
 * clan's name from the clan list. Lookups by index fall back to "Unbekannt" outside the range.
 */
#include "foundation/Namen.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "foundation/Hilfen.h"
#include "foundation/Datenzeile.h"
#include "foundation/Schablonen.h"
#include "foundation/Spielstanddateien.h"
#include "platform/base/Datei.h"
#include "platform/base/Text1252.h"
#include "platform/base/Zufall.h"

std::vector<std::string> NGU_Clanliste;
std::vector<std::string> NGU_Maennerliste;
std::vector<std::string> NGU_Frauenliste;
std::vector<std::string> NGU_Clannamen;
const std::string NGU_Unbekannt = "Unbekannt";

namespace {

// More clans than this is a broken index, not a game.
constexpr int kClans_max = 10000;

// The lines of a name file without empty ones; nothing when it cannot be read.
std::optional<std::vector<std::string>> namen_lesen(const std::string& pfad) {
    // A missing file returns nothing without a report; only a file that exists but cannot be read
    // is reported here.
    if (!Datei_existiert(pfad)) return std::nullopt;
    auto zeilen = Textdatei_lesen(pfad);
    if (!zeilen) {
        Fehler_melden("NGU > Datei konnte nicht gelesen werden: " + pfad);
        return std::nullopt;
    }
    // Every empty line is removed, so blank lines never become names; a file of only blank lines
    // gives an empty list, not nothing.
    std::erase(*zeilen, std::string());
    return zeilen;
}

void liste_laden(const std::string& pfad, std::vector<std::string>& liste) {
    // When the file is missing or unreadable, the list keeps its former contents rather than being
    // cleared.
    if (auto namen = namen_lesen(pfad)) liste = std::move(*namen);
}

// A name from the clan list that no clan has yet, drawn with the game's
// random source; when there is none, a list name with the first free number.
std::string clanname_ziehen() {
    // The retry loop below runs only when this count of free names is above zero, so it does not
    // spin over a list whose names are all taken.
    const auto frei = std::count_if(NGU_Clanliste.begin(), NGU_Clanliste.end(),
                                    [](const std::string& n) { return !NGU_Clanname_vergeben(n); });
    const int anzahl = static_cast<int>(NGU_Clanliste.size());
    if (frei > 0) {
        while (true) {
            const std::string& n = NGU_Clanliste[static_cast<std::size_t>(Random(anzahl))];
            if (!NGU_Clanname_vergeben(n)) return n;
        }
    }
    // When every name is taken, a random list name gets a number; an empty list uses "Sippe".
    // Example: "Falken" and "Falken 2" taken gives "Falken 3".
    const std::string basis =
        anzahl > 0 ? NGU_Clanliste[static_cast<std::size_t>(Random(anzahl))] : std::string("Sippe");
    for (int nummer = 2;; ++nummer) {
        std::string n = basis + " " + std::to_string(nummer);
        if (!NGU_Clanname_vergeben(n)) return n;
    }
}

}  // namespace

const std::string& NGU_Listenname(const std::vector<std::string>& liste, int i) {
    // Negative and too-large indexes both return the static NGU_Unbekannt, so the caller always
    // gets a reference that outlives the call.
    if (i < 0 || i >= static_cast<int>(liste.size())) return NGU_Unbekannt;
    return liste[static_cast<std::size_t>(i)];
}

void NGU_Listen_erzeugen() { NGU_Zuruecksetzen(); }

void NGU_Listen_freigeben() {
    NGU_Zuruecksetzen();
    // clear keeps the capacity; shrink_to_fit asks the vectors to give it back.
    NGU_Clanliste.shrink_to_fit();
    NGU_Maennerliste.shrink_to_fit();
    NGU_Frauenliste.shrink_to_fit();
    NGU_Clannamen.shrink_to_fit();
}

void NGU_Namenlisten_laden() {
    const std::string ordner = Programmpfad + "Text\\";
    // A list left without names is told once a run (every new world loads the lists again).
    static std::set<std::string> gemeldet;
    for (auto [datei, liste] :
         {std::pair{"DENamenClan.txt", &NGU_Clanliste}, std::pair{"DENamenFrau.txt", &NGU_Frauenliste},
          std::pair{"DENamenMann.txt", &NGU_Maennerliste}}) {
        const std::string pfad = ordner + datei;
        liste_laden(pfad, *liste);
        // insert(...).second is true only for a path not yet in the set.
        if (liste->empty() && gemeldet.insert(pfad).second)
            Fehler_melden("NGU_Namenlisten_laden > keine Namen in " + pfad +
                          " (fehlt oder ist leer); es gelten Ersatznamen");
    }
}

void NGU_Zuruecksetzen() {
    NGU_Clanliste.clear();
    NGU_Maennerliste.clear();
    NGU_Frauenliste.clear();
    NGU_Clannamen.clear();
}

bool NGU_Clanname_vergeben(const std::string& name) {
    return std::find(NGU_Clannamen.begin(), NGU_Clannamen.end(), name) != NGU_Clannamen.end();
}

void NGU_Clanname_setzen(int clan, const std::string& name) {
    // Numbers from 0 to kClans_max inclusive are accepted; this keeps a bad number from growing
    // the table to a huge size.
    if (clan < 0 || clan > kClans_max) {
        Fehler_melden("NGU_Clanname_setzen > Clan gibt es nicht: " + std::to_string(clan));
        return;
    }
    // Growing leaves empty strings in the gaps, which NGU_Clanname turns into "Unbekannt".
    if (static_cast<int>(NGU_Clannamen.size()) < clan + 1)
        NGU_Clannamen.resize(static_cast<std::size_t>(clan) + 1);
    // The clan's old name is still in the table while the new one is drawn, so it counts as taken.
    NGU_Clannamen[static_cast<std::size_t>(clan)] = name.empty() ? clanname_ziehen() : name;
}

std::string NGU_Clanname(int clan) {
    const std::string& n = NGU_Listenname(NGU_Clannamen, clan);
    // Both an index past the table and an empty slot give "Unbekannt".
    return n.empty() ? NGU_Unbekannt : n;
}

// Returns an index into the men's list, not a name; NGU_Listenname turns it into one.
int NGU_Zufall_Maennername() { return Random(static_cast<int>(NGU_Maennerliste.size())); }

int NGU_Zufall_Frauenname() { return Random(static_cast<int>(NGU_Frauenliste.size())); }

bool NGU_Speichern(const std::string& ordner) {
    // Each call comes before `&& ok`, so every file is attempted even after an earlier failure,
    // and one report covers them all.
    bool ok = Textdatei_ersetzen_ungesichert(ordner + LSU_Datei_Clanliste, NGU_Clanliste);
    ok = Textdatei_ersetzen_ungesichert(ordner + LSU_Datei_Frauennamen, NGU_Frauenliste) && ok;
    ok = Textdatei_ersetzen_ungesichert(ordner + LSU_Datei_Maennernamen, NGU_Maennerliste) && ok;
    ok = Textdatei_ersetzen_ungesichert(ordner + LSU_Datei_Clannamen, NGU_Clannamen) && ok;
    if (!ok) Fehler_melden("NGU_Speichern > Namen konnten nicht gespeichert werden: " + ordner);
    return ok;
}

void NGU_Laden(const std::string& ordner) {
    liste_laden(ordner + LSU_Datei_Clanliste, NGU_Clanliste);
    liste_laden(ordner + LSU_Datei_Frauennamen, NGU_Frauenliste);
    liste_laden(ordner + LSU_Datei_Maennernamen, NGU_Maennerliste);
    const std::string tabelle = ordner + LSU_Datei_Clannamen;
    // A missing or unreadable clan table leaves NGU_Clannamen as it was.
    if (!Datei_existiert(tabelle)) return;
    auto zeilen = Textdatei_lesen(tabelle);
    if (!zeilen) {
        Fehler_melden("NGU_Laden > Datei konnte nicht gelesen werden: " + tabelle);
        return;
    }
    // Cleared only after a successful read. Empty lines are kept here, unlike in the name lists,
    // so line i stays the name of clan i.
    NGU_Clannamen.clear();
    for (const std::string& z : *zeilen) NGU_Clannamen.push_back(FFU_Slashteil(z));
}
