/*
 * Decides what the mouse is over and what a hover or click does there. Zones come from
 * Daten\UI.dat, one row of nine numbers each, grouped by condition number, and help texts come
 * from Daten\UI_Hilfe.txt, keyed by info number. MO_Mouseover reads the mouse, clears the tooltip
 * state and asks in turn: the script panels, the first zone of a live group whose frame holds the
 * mouse, the letters, then the edict, goods-grid, statistics and build windows. A zone's info
 * number picks the tooltip through MOInfo, and a click passes info, action and parameter to
 * MO_Aktion_ausfuehren. Grouping appends, so MO_Zonen_leeren must come before a reload.
 */
#include "ui/MouseOver.h"

#include <algorithm>
#include <string>

#include "economy/Arbeiterslots.h"
#include "economy/Hilfen_Objekte.h"
#include "economy/Objekte.h"
#include "economy/Logik.h"
#include "economy/Spieler.h"
#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "foundation/Spielstatus.h"
#include "foundation/Textzeilen.h"
#include "economy/Warenindex.h"
#include "platform/Maus.h"
#include "platform/base/Datei.h"
#include "ui/MouseOver_Panel.h"
#include "ui/Panelschalter.h"
#include "persistence/Spielstaende.h"
#include "population/Briefe.h"
#include "render/Interfaceatlas.h"
#include "ui/Textausgabe.h"
#include "ui/Rangliste.h"
#include "ui/InterfacePanel.h"
#include "world/Kartengenerator.h"
#include "ui/Fenster_Bau.h"
#include "ui/Aktionen.h"
#include "ui/Fenstermaus.h"
#include "ui/Fensterprimitive.h"
#include "ui/Interaktiv.h"
#include "ui/Textoverlay.h"

// Indexed by condition number. Each inner list keeps file order, which decides which overlapping
// zone wins.
std::vector<std::vector<MO_Zone>> MO_Zonen;
std::map<int, MO_Hilfetext> MO_Hilfetexte;
MO_Rechteck MO_Tooltip_Ziel, MO_Tooltip_frei;
// Both hooks are plain function pointers and may be swapped out. A null hook leaves the mouse at
// 0,0 or skips the click action.
MO_Mausquelle_Funktion MO_Mausquelle = &plattform::Mausposition;
MO_Aktion_Funktion MO_Aktion_ausfuehren = &MOAktion;

namespace {

bool im_Spiel() { return Spiel_laeuft(); }
// Playing means in a game and the player's start phase is not 1.
bool spielt() { return im_Spiel() && Spieler_Startphase(SpielerID) != 1; }

// The shown object is a harbour whose construction is complete.
bool fertiger_Hafen() {
    // Validity is checked first because the number indexes Objekte directly.
    if (!OM_Objekt_gueltig(Gewaehltes_Objekt)) return false;
    return OM_ist_Hafen(Objekte[static_cast<std::size_t>(Gewaehltes_Objekt)].Typ()) &&
           !OM_Baumaterial_fehlt(Gewaehltes_Objekt);
}

// This overload leaves Mouseoverfunktion_Wert as it was.
void tooltip(int nummer) { Mouseoverfunktion_Nummer = nummer; }
void tooltip(int nummer, int wert) {
    Mouseoverfunktion_Nummer = nummer;
    Mouseoverfunktion_Wert = wert;
}

void warenslot_info(int k) {
    if (!MO_Warenslot_Tooltip(k)) return;
    // The slot's stock stands below its icon: the tooltip explains both.
    MO_Tooltip_Ziel.unten =
        std::max(MO_Tooltip_Ziel.unten, IFU_Fenstermitte_Y + IFU_Objektinfo_Bestand_unten);
}

// Reads the zones' texts: "info/heading/text" a line; a line that is not is reported and skipped.
// Without the file the zones work as ever, only without texts of their own.
void hilfetexte_laden() {
    MO_Hilfetexte.clear();
    const std::string pfad = Programmpfad + "Daten\\UI_Hilfe.txt";
    const auto zeilen = Textdatei_lesen(pfad);
    if (!zeilen) return;
    for (std::size_t i = 0; i < zeilen->size(); ++i) {
        const std::string& z = (*zeilen)[i];
        // Blank lines are skipped silently and their numbers still count for error reports.
        if (z.empty()) continue;
        const std::size_t a = z.find('/');
        // When there is no first slash, b stays npos, so one test rejects lines with fewer than
        // two slashes.
        const std::size_t b = a == std::string::npos ? a : z.find('/', a + 1);
        int info = 0;
        if (b == std::string::npos || !FFU_Zahl_lesen(z.substr(0, a), info)) {
            Fehler_melden("MO_UIdat_laden > fehlerhafte Zeile " + std::to_string(i + 1) + " in " + pfad);
            continue;
        }
        // For "12/Kopf/Text", a=2 and b=7, giving heading "Kopf" and the body "Text" wrapped to at
        // most six lines. A repeated info number overwrites the earlier entry.
        MO_Hilfetexte[info] = {z.substr(a + 1, b - a - 1), ITP_Text_umbrechen(z.substr(b + 1), 6)};
    }
}

// The zone of the live groups under the mouse, nullptr when none is.
const MO_Zone* zone_unter_Maus() {
    // Groups are tried in ascending condition number and zones in file order. The first hit wins.
    for (std::size_t b = 0; b < MO_Zonen.size(); ++b) {
        // Empty groups are skipped before MOBedingung, so unused condition numbers never reach its
        // error report.
        if (MO_Zonen[b].empty() || !MOBedingung(static_cast<int>(b))) continue;
        for (const MO_Zone& z : MO_Zonen[b])
            if (MORahmen(z[MO_Zone_X1], z[MO_Zone_X2], z[MO_Zone_Y1], z[MO_Zone_Y2], z[MO_Zone_Rahmen]))
                return &z;
    }
    return nullptr;
}

// Where a zone lies in client pixels, as exclusive bounds (a slanted band: the rectangle around
// it).
void zonengrenzen(const MO_Zone& z, int& x1, int& x2, int& y1, int& y2) {
    x1 = z[MO_Zone_X1], x2 = z[MO_Zone_X2], y1 = z[MO_Zone_Y1], y2 = z[MO_Zone_Y2];
    switch (z[MO_Zone_Rahmen]) {
        case 2:
            x1 += IFU_Fenstermitte_X, x2 += IFU_Fenstermitte_X;
            y1 += IFU_Fenstermitte_Y, y2 += IFU_Fenstermitte_Y;
            break;
        case 3:
            // x1 < x + y < x2 with y1 < y < y2.
            x1 -= y2, x2 -= y1;
            break;
        case 7: {
            // x1 - y/2 < x < x2 - y/2 with y1 < y < y2, centred.
            const int xa = x1 - y2 / 2 - 1, xb = x2 - y1 / 2 + 1;
            x1 = xa + IFU_Fenstermitte_X, x2 = xb + IFU_Fenstermitte_X;
            y1 += IFU_Fenstermitte_Y, y2 += IFU_Fenstermitte_Y;
            break;
        }
        case 8:
            x1 += IFU_Fenstermitte_X, x2 += IFU_Fenstermitte_X;
            break;
        default:
            break;
    }
}

}  // namespace

// The exclusive lower bounds become the first pixel inside, while the upper bounds are kept as
// given.
void MO_Tooltip_Ziel_Rahmen(int x1, int x2, int y1, int y2) { MO_Tooltip_Ziel = {x1 + 1, y1 + 1, x2, y2}; }

int MO_UIdat_Zeilen_zaehlen(const std::vector<std::string>& zeilen) {
    int n = 0;
    for (const std::string& z : zeilen) {
        // Counting stops at the first empty line, so rows after a blank line are never read.
        if (z.empty()) break;
        ++n;
    }
    return n;
}

void MO_UIdat_gruppieren(const std::vector<MO_Zone>& zeilen) {
    for (const MO_Zone& z : zeilen) {
        const int b = z[MO_Zone_Bedingung];
        // Rows with a condition outside 0..MO_Bedingung_max are reported and dropped. Any other
        // row grows the group list to its number.
        if (b < 0 || b > MO_Bedingung_max) {
            Fehler_melden("MO_UIdat_gruppieren > Bedingungnummer ausserhalb des Bereichs: " +
                          std::to_string(b));
            continue;
        }
        if (static_cast<std::size_t>(b) >= MO_Zonen.size()) MO_Zonen.resize(static_cast<std::size_t>(b) + 1);
        MO_Zonen[static_cast<std::size_t>(b)].push_back(z);
    }
}

void MO_UIdat_laden() {
    const std::string pfad = Programmpfad + "Daten\\UI.dat";
    std::vector<MO_Zone> roh;
    if (const auto zeilen = Textdatei_lesen(pfad)) {
        const int n = MO_UIdat_Zeilen_zaehlen(*zeilen);
        roh.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            MO_Zone z{};
            if (!Zahlenzeile_lesen((*zeilen)[static_cast<std::size_t>(i)], 9, z.data())) {
                // The rows before the bad one are kept; the rest of the file is not read.
                Fehler_melden("MO_UIdat_laden > fehlerhafte Zeile " + std::to_string(i + 1) + " in " + pfad);
                break;
            }
            roh.push_back(z);
        }
    }
    // An empty first row, a bad first row and a missing file all end here with the same report and
    // no zones.
    if (roh.empty()) {
        Fehler_melden("Datei konnte nicht gefunden werden: " + pfad);
        return;
    }
    MO_UIdat_gruppieren(roh);
    hilfetexte_laden();
}

void MO_Zonen_leeren() {
    MO_Zonen.clear();
    MO_Hilfetexte.clear();
}

bool MO_Warenslot_Tooltip(int k) {
    if (!OM_Objekt_gueltig(Gewaehltes_Objekt)) return false;
    if (Objekte[static_cast<std::size_t>(Gewaehltes_Objekt)].Slot_Ware(k) < 0) return false;
    // The value is 16 + 4k. Slot 2, for example, gives 24. Slots whose goods number is negative
    // show nothing.
    tooltip(82, 16 + 4 * k);
    return true;
}

void MO_Arbeiterslot_Tooltip(int s) {
    const int o = Gewaehltes_Objekt;
    if (!OM_Objekt_gueltig(o)) return;
    const int person = OB_Arbeiter_des_Slots(o, s);
    // A home shows a tooltip only for an occupied slot. Other objects need an open slot: an
    // occupied one shows 95 with the person, and an empty one shows 83.
    if (OM_Objekt_ist_Home(o)) {
        if (person >= 0) tooltip(96, person);
        return;
    }
    if (!OB_Slot_offen(o, s)) return;
    if (OB_Slot_hat_Arbeiter(o, s))
        tooltip(95, person);
    else
        tooltip(83);
}

void MO_Mauspositionen_setzen() {
    int x = 0, y = 0;
    if (MO_Mausquelle) MO_Mausquelle(x, y);
    // The window reports client pixels: the border terms of a framed window are already taken off.
    MoPosEcht_X = x;
    MoPosEcht_Y = y;
    MoPosFenstermitte_X = MoPosEcht_X - IFU_Fenstermitte_X;
    MoPosFenstermitte_Y = MoPosEcht_Y - IFU_Fenstermitte_Y;
}

bool MO_Mouseover(bool click) {
    MO_Mauspositionen_setzen();
    // Reset on every call, so a tooltip lasts only while something below sets it again.
    Mouseoverfunktion_Nummer = 0;
    MO_Tooltip_Ziel = MO_Tooltip_frei = {};

    // Panels take the mouse before any zone.
    if (MO_Panel_Mouseover(click)) return true;

    if (const MO_Zone* z = zone_unter_Maus()) {
        const MO_Zone zone = *z;  // the action may reload the zones
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        zonengrenzen(zone, x1, x2, y1, y2);
        MO_Tooltip_Ziel_Rahmen(x1, x2, y1, y2);
        // With the statistics menu open, the hovered statistics row is also kept as a second
        // rectangle.
        if (Statistikmenue_offen) MO_Tooltip_frei = MO_Statistik_Zeile();
        MOInfo(zone[MO_Zone_Info]);
        if (click && MO_Aktion_ausfuehren)
            MO_Aktion_ausfuehren(zone[MO_Zone_Info], zone[MO_Zone_Aktion], zone[MO_Zone_Parameter]);
        return true;
    }

    // Letters, like the windows below, return false even when they take the mouse or a click. Only
    // panels and zones return true.
    const int brief = BrU_Brief_lesen(SpielerID, MoPosEcht_X, MoPosEcht_Y);
    if (brief >= 0) {
        if (click) {
            IAU_Aktuelles_Edikt = brief;
            // A clicked letter becomes the current edict and panel 44 is shown.
            Panelanzeigen(44);
        }
        return false;
    }

    if (Ediktfenster_offen && IFU_Edikt_Intraktiv_Mouse_over(click)) return false;
    if (Warenraster_offen && MO_Warenraster_waehlen(click)) return false;
    if (Statistikmenue_offen && (MO_Statmenu_Waren_waehlen(click) || MO_Statmenu_Gruppe_waehlen(click)))
        return false;
    if (Baufenster_offen) MO_Baumenue_waehlen(click);
    return false;
}

bool MO_Karte_unter_Maus() {
    MO_Mauspositionen_setzen();
    // While a panel is shown, only whether it covers the mouse decides.
    if (ITP_aktives_Panel_ID() != -1) return !MO_Panel_bedeckt();
    if (zone_unter_Maus() || BrU_Brief_lesen(SpielerID, MoPosEcht_X, MoPosEcht_Y) >= 0) return false;
    return !IFU_Fensterbild_unter(MoPosEcht_X, MoPosEcht_Y);
}

bool MOBedingung(int bedingung) {
    switch (bedingung) {
        // -1 is never live.
        case -1:
            return false;
        case 13:
            return spielt() && Baufenster_offen;
        case 17:
            return spielt() && Schalterfenster1_offen;
        case 18:
            return spielt() && Schalterfenster2_offen;
        case 19:
            return spielt() && Schalterfenster3_offen;
        case 20:
        case 23:
            return spielt();
        case 21:
            return spielt() && Objektinfo_offen;
        case 25:
            return spielt() && Minimap_offen;
        case 26:
            return spielt() && Statistikmenue_offen;
        case 29:
            return spielt() && Statistikmenue_offen && Statistik_Kategorie == 3;
        case 32:
            return spielt() && Objektinfo_offen && fertiger_Hafen();
        case 33:
            // The info window of one's own object: its demolition button.
            return spielt() && Objektinfo_offen && OM_Objekt_gueltig(Gewaehltes_Objekt) &&
                   FFU_Objekt_eigen(Gewaehltes_Objekt);
        case 38:
            // Conditions 38 and 39 apply only outside a game. Condition 43 depends only on the
            // icon bar.
            return !im_Spiel() && Texteingabe_aktiv;
        case 39:
            return !im_Spiel() && Fenster30_offen;
        case 40:
            return im_Spiel() && Warenraster_offen;
        case 43:
            return IFU_Iconleiste_aktiv;
        default:
            Fehler_melden("MouseOverUnit > MOBedingung : Bedingungnummer nicht abgefangen :" +
                          std::to_string(bedingung));
            return false;
    }
}

bool MORahmen(int x1, int x2, int y1, int y2, int art) {
    switch (art) {
        case 1:
            // All frame tests are strict, so the border lines themselves are outside.
            return x1 < MoPosEcht_X && MoPosEcht_X < x2 && y1 < MoPosEcht_Y && MoPosEcht_Y < y2;
        case 2:
            return x1 < MoPosFenstermitte_X && MoPosFenstermitte_X < x2 && y1 < MoPosFenstermitte_Y &&
                   MoPosFenstermitte_Y < y2;
        case 3: {
            // The sum is taken in long long so that large coordinates cannot overflow int.
            const long long s = static_cast<long long>(MoPosEcht_X) + MoPosEcht_Y;
            return x1 < s && s < x2 && y1 < MoPosEcht_Y && MoPosEcht_Y < y2;
        }
        case 7: {
            // Half of y is kept in double, so an odd y shifts the band by half a pixel. At y=20
            // with x1=100, x must exceed 90.
            const double halb = MoPosFenstermitte_Y / 2.0;
            return x1 - halb < MoPosFenstermitte_X && MoPosFenstermitte_X < x2 - halb &&
                   y1 < MoPosFenstermitte_Y && MoPosFenstermitte_Y < y2;
        }
        case 8:
            // Here x is measured from the window centre and y from the window edge.
            return x1 < MoPosFenstermitte_X && MoPosFenstermitte_X < x2 && y1 < MoPosEcht_Y &&
                   MoPosEcht_Y < y2;
        default:
            Fehler_melden("MouseOverUnit > MORahmen : Fenster_Rahmen nicht abgefangen :" +
                          std::to_string(art));
            return false;
    }
}

void MOInfo(int info) {
    // Infos -1 and 1..3 set no tooltip.
    if (info == -1 || (info >= 1 && info <= 3)) return;
    if (info == 0) return tooltip(87);
    // Info 15..41 maps to 26..52, 42..44 to 23..25, and 45..71 to 53..79.
    if (info >= 15 && info <= 41) return tooltip(info + 11);
    if (info >= 42 && info <= 44) return tooltip(info - 19);
    if (info >= 45 && info <= 71) return tooltip(info + 8);
    // Infos 78..83 are goods slots 0..5.
    if (info >= 78 && info <= 83) return warenslot_info(info - 78);
    if (info == 97 || info == 98) return tooltip(info);
    if (info == 151 || info == 152) return tooltip(info - 50);
    // Infos 200..211 are worker slots 0..11.
    if (info >= 200 && info <= 211) return MO_Arbeiterslot_Tooltip(info - 200);
    // Any other info shows the loaded help text when one exists, and otherwise it is reported.
    if (MO_Hilfetexte.count(info)) return tooltip(MO_Hilfetext_Tooltip, info);
    Fehler_melden("MouseOverUnit > MOInfo : Infonummer nicht abgefangen :" + std::to_string(info));
}
