/*
 * Keeps running totals of produced goods in three tables: per clan and ware, per ware for the
 * world, and per clan and goods group. LGK_Produktion_verbuchen feeds all three from one
 * production, and the group addition also raises the clan's Produktion_Trend. Tables grow on
 * demand, and reads outside them give 0. Saving writes each table to its own file in a folder;
 * loading adds the files' rows onto what the tables hold, so loading into filled tables sums the
 * two.
 */
#include "economy/Warenstatistik.h"

#include "economy/Spieler.h"
#include "foundation/Fehler.h"
#include "foundation/Ganzzahl.h"
#include "foundation/Schablonen.h"
#include "foundation/Spielstanddateien.h"
#include "foundation/Seitendatei.h"
#include "foundation/Textzeilen.h"
#include "platform/base/Datei.h"

// Row per clan, column per ware; rows may differ in length.
std::vector<std::vector<int>> LGK_Spieler_Waren;
std::vector<int> LGK_Welt_Waren;
std::vector<std::vector<int>> LGK_Spieler_Gruppen;

namespace {

// Entry i of the list, grown with zeros up to i.
template <typename T>
T& eintrag(std::vector<T>& liste, int i) {
    // New entries are value-initialised: zeros for counts, empty rows for the nested tables.
    if (static_cast<std::size_t>(i) >= liste.size()) liste.resize(static_cast<std::size_t>(i) + 1);
    return liste[static_cast<std::size_t>(i)];
}

// Any index outside the table reads as 0, so clans and groups never booked count as nothing.
int lesen(const std::vector<std::vector<int>>& tabelle, int zeile, int spalte) {
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= tabelle.size() || spalte < 0) return 0;
    const std::vector<int>& z = tabelle[static_cast<std::size_t>(zeile)];
    return static_cast<std::size_t>(spalte) < z.size() ? z[static_cast<std::size_t>(spalte)] : 0;
}

bool nicht_negativ(int a, int b, const char* routine) {
    if (a >= 0 && b >= 0) return true;
    Fehler_melden(std::string(routine) + " > unmoeglicher Index: " + std::to_string(a) + "/" +
                  std::to_string(b));
    return false;
}

// folder + "\" + file; a folder given with its trailing separator gets no second one.
std::string pfad(const std::string& ordner, const char* datei) {
    const bool trenner = !ordner.empty() && (ordner.back() == '\\' || ordner.back() == '/');
    return ordner + (trenner ? "" : "\\") + datei;
}

// The fields of a "/"-separated row of decimal numbers; an empty row has none. False when a
// field is not a number.
bool zahlen_lesen(std::string zeile, std::vector<int>& werte) {
    werte.clear();
    while (!zeile.empty()) {
        std::string feld;
        FFU_Slashteil_entnehmen(zeile, feld);
        int wert = 0;
        if (!FFU_Spielstandzahl_lesen(feld, wert)) return false;
        werte.push_back(wert);
    }
    return true;
}

// Each line of the file as numbers; a line that is not a row of numbers is reported and skipped.
template <typename F>
void zeilen_lesen(const std::string& datei, F&& nimm) {
    auto zeilen = Seitendatei_lesen(datei, "LGK_File_Load");
    if (!zeilen) return;
    std::vector<int> werte;
    // The line's position is the row index, so a skipped line leaves its clan or ware untouched
    // and later lines keep their places.
    for (std::size_t i = 0; i < zeilen->size(); ++i) {
        if (!zahlen_lesen((*zeilen)[i], werte)) {
            Fehler_melden("LGK_File_Load > fehlerhafte Zeile " + std::to_string(i + 1) + " in " + datei +
                          ": " + (*zeilen)[i]);
            continue;
        }
        nimm(static_cast<int>(i), werte);
    }
}

}  // namespace

// LGK_File_Load adds onto what is here, so this must run before a load to get the saved totals
// alone.
void LGK_Statistik_leeren() {
    LGK_Spieler_Waren.clear();
    LGK_Welt_Waren.clear();
    LGK_Spieler_Gruppen.clear();
}

int LGK_Gruppe_von_Spez(const std::string& spez) {
    // An unknown or empty Spez falls into the other-goods group.
    if (spez == "food") return LGK_Gruppe_Nahrung;
    if (spez == "luxury") return LGK_Gruppe_Luxus;
    return LGK_Gruppe_Sonstiges;
}

void LGK_Produktion_verbuchen(int clan, int ware, int menge) {
    // Only this entry checks the ware against SBU_Waren; the three adders below reject just
    // negative indices.
    if (!GU_Clan_gueltig(clan) || ware < 0 || static_cast<std::size_t>(ware) >= SBU_Waren.size()) {
        Fehler_melden("LGK_Produktion_verbuchen > unbekannter Clan oder Ware: " + std::to_string(clan) + "/" +
                      std::to_string(ware));
        return;
    }
    LGK_Spieler_Ware_addieren(clan, ware, menge);
    LGK_Welt_Ware_addieren(ware, menge);
    LGK_Spieler_Gruppe_addieren(clan, LGK_Gruppe_von_Spez(SBU_Waren[static_cast<std::size_t>(ware)].Spez),
                                menge);
}

void LGK_Spieler_Ware_addieren(int clan, int ware, int menge) {
    if (!nicht_negativ(clan, ware, "LGK_Spieler_Ware_addieren")) return;
    // Example: clan 3, ware 7 on an empty table makes four rows, the last of length eight, before
    // the amount is added.
    Summe_addieren(eintrag(eintrag(LGK_Spieler_Waren, clan), ware), menge);
}

void LGK_Welt_Ware_addieren(int ware, int menge) {
    if (!nicht_negativ(0, ware, "LGK_Welt_Ware_addieren")) return;
    Summe_addieren(eintrag(LGK_Welt_Waren, ware), menge);
}

void LGK_Spieler_Gruppe_addieren(int clan, int gruppe, int menge) {
    if (!nicht_negativ(clan, gruppe, "LGK_Spieler_Gruppe_addieren")) return;
    Summe_addieren(eintrag(eintrag(LGK_Spieler_Gruppen, clan), gruppe), menge);
    // While a game loads, the clan rows come after this table and bring their own trend.
    if (GU_Clan_gueltig(clan))
        Summe_addieren(Spieler[static_cast<std::size_t>(clan)].Produktion_Trend(), menge);
}

// Give 0 for a clan with no row or no entry in that group.
int LGK_Nahrung_des_Spielers(int clan) { return lesen(LGK_Spieler_Gruppen, clan, LGK_Gruppe_Nahrung); }
int LGK_Luxus_des_Spielers(int clan) { return lesen(LGK_Spieler_Gruppen, clan, LGK_Gruppe_Luxus); }
int LGK_Sonstiges_des_Spielers(int clan) { return lesen(LGK_Spieler_Gruppen, clan, LGK_Gruppe_Sonstiges); }

bool LGK_File_Save(const std::string& ordner) {
    std::vector<std::string> waren, welt, gruppen;
    for (const std::vector<int>& z : LGK_Spieler_Waren) waren.push_back(FFU_Zeile_bauen(z));
    for (int w : LGK_Welt_Waren) welt.push_back(std::to_string(w));
    for (const std::vector<int>& z : LGK_Spieler_Gruppen) gruppen.push_back(FFU_Zeile_bauen(z));
    // Each write stands left of &&, so a failed file does not skip the next; the result is true
    // only when all three succeed.
    bool gut = Seitendatei_schreiben(pfad(ordner, LSU_Datei_Spielerwaren), waren, "LGK_File_Save");
    gut = Seitendatei_schreiben(pfad(ordner, LSU_Datei_Weltwaren), welt, "LGK_File_Save") && gut;
    return Seitendatei_schreiben(pfad(ordner, LSU_Datei_Spielergruppen), gruppen, "LGK_File_Save") && gut;
}

void LGK_File_Load(const std::string& ordner) {
    // A game saved without goods statistics keeps empty tables; each of the three files
    // is read where it exists.
    if (!Datei_existiert(pfad(ordner, LSU_Datei_Spielerwaren))) return;
    // A line without entries still stands for its clan.
    zeilen_lesen(pfad(ordner, LSU_Datei_Spielerwaren), [](int i, const std::vector<int>& werte) {
        eintrag(LGK_Spieler_Waren, i);
        for (std::size_t j = 0; j < werte.size(); ++j)
            LGK_Spieler_Ware_addieren(i, static_cast<int>(j), werte[j]);
    });
    zeilen_lesen(pfad(ordner, LSU_Datei_Weltwaren), [](int i, const std::vector<int>& werte) {
        // Each world line must hold exactly one number, the total of the ware at that line's
        // index; any other line is reported and skipped.
        if (werte.size() != 1) {
            Fehler_melden("LGK_File_Load > fehlerhafte Zeile " + std::to_string(i + 1) + " in " +
                          LSU_Datei_Weltwaren);
            return;
        }
        LGK_Welt_Ware_addieren(i, werte[0]);
    });
    zeilen_lesen(pfad(ordner, LSU_Datei_Spielergruppen), [](int i, const std::vector<int>& werte) {
        // Group values go through LGK_Spieler_Gruppe_addieren and so also add onto the
        // Produktion_Trend of each valid clan.
        eintrag(LGK_Spieler_Gruppen, i);
        for (std::size_t j = 0; j < werte.size(); ++j)
            LGK_Spieler_Gruppe_addieren(i, static_cast<int>(j), werte[j]);
    });
}
