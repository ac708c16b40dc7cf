/*
 * Hit-tests the mouse against the goods grid, the statistics menu's goods and group boxes, the
 * build window's page and the interactive edict window, all in coordinates relative to the window
 * centre. Each routine walks its boxes in the order they are drawn and stops at the first hit. On
 * a hit it sets the tooltip's number, value and frame, and on a click it acts on the choice: it
 * fills a goods slot, picks a statistics series or group, starts build mode, or records an edict's
 * law, duration or confirmation. The goods grid's column spacing comes from
 * IFU_Warenraster_Abstand, so hit boxes and drawn cells line up.
 */
#include "ui/Fenstermaus.h"

#include <algorithm>

#include "economy/Baumenue.h"
#include "economy/Bauvorschau.h"
#include "economy/Diagramm.h"
#include "economy/Hilfen_Objekte.h"
#include "economy/Logik.h"
#include "economy/Objekte.h"
#include "economy/Spieler.h"
#include "foundation/Fehler.h"
#include "foundation/Hilfen.h"
#include "foundation/Schablonen.h"
#include "foundation/Spielstatus.h"
#include "population/Briefe.h"
#include "population/Edikte.h"
#include "platform/base/Text1252.h"
#include "ui/Interaktiv.h"
#include "ui/MouseOver.h"
#include "foundation/Zeichenbreiten.h"
#include "ui/Panelschalter.h"
#include "ui/Statistiktexte.h"
#include "platform/base/System.h"
#include "ui/Fenster_Bau.h"
#include "ui/Fenster_Lobby.h"

namespace {

// Strictly between a and b.
bool innen(int v, int a, int b) { return a < v && v < b; }
// From a up to below b.
bool halboffen(int v, int a, int b) { return a <= v && v < b; }

// Picks the tooltip text (nummer) and the item it describes (wert).
void tooltip(int nummer, int wert) {
    Mouseoverfunktion_Nummer = nummer;
    Mouseoverfunktion_Wert = wert;
}

// The tooltip explains what lies between x1 < x < x2, y1 < y < y2 of pixels centred on (cx, cy).
void ziel(int x1, int x2, int y1, int y2, int cx = IFU_Fenstermitte_X, int cy = IFU_Fenstermitte_Y) {
    MO_Tooltip_Ziel_Rahmen(cx + x1, cx + x2, cy + y1, cy + y2);
}

// A line of the big font around its base line: its letters above, the descenders and the outline
// below.
constexpr int kZeilenhoehe = 20, kUnterlaenge = 6;

// The goods and group handlers act only in categories 1 and 2 and return false in all others.
bool statistik_waren() { return Statistik_Kategorie == 1 || Statistik_Kategorie == 2; }

}  // namespace

// Example: f = 4, r = 2 gives five columns and 400 / 4 = 100; f = 4, r = 0 gives four columns and
// 400 / 3 = 133; f = 1, r = 0 gives 0 instead of a division by zero.
int IFU_Warenraster_Abstand(int f, int r) {
    const int teiler = r > 0 ? f : f - 1;
    return teiler > 0 ? 400 / teiler : 0;
}

bool MO_Warenraster_waehlen(bool klick) {
    const Warenraster& g = IFU_Warenraster;
    const int abstand = IFU_Warenraster_Abstand(g.Zeilen, g.Spalte);
    const int x = MoPosFenstermitte_X, y = MoPosFenstermitte_Y;
    // Capping at IFU_Warenraster_Max keeps k inside Waren even when Anzahl is larger.
    const int anzahl = std::min(g.Anzahl, IFU_Warenraster_Max);
    for (int k = 0; k < anzahl; ++k) {
        // Cell k fills a column of IFU_Warenraster_Spalten cells downward, 52 pixels apart, before
        // moving right by abstand; each box is 32 pixels wide.
        const int i = k / IFU_Warenraster_Spalten, j = k % IFU_Warenraster_Spalten;
        if (!innen(x, i * abstand - 220, i * abstand - 188) || !innen(y, j * 52 - 172, j * 52 - 140))
            continue;
        const int ware = g.Waren[k];
        tooltip(99, ware);
        ziel(i * abstand - 220, i * abstand - 188, j * 52 - 172, j * 52 - 140);
        if (klick) {
            // The slot is filled only for a valid chosen object with a field that this player
            // owns; panel 11 is shown again either way.
            const Objektzeile* o = OM_Objekt_gueltig(Gewaehltes_Objekt)
                                       ? &Objekte[static_cast<std::size_t>(Gewaehltes_Objekt)]
                                       : nullptr;
            if (o && o->Feld() > 0 && o->Besitzer() == SpielerID)
                OM_Warenslot_belegen(Gewaehltes_Objekt, ware);
            Panelanzeigen(11);
        }
        return true;
    }
    return false;
}

MO_Rechteck MO_Statistik_Zeile() {
    const int cx = IFU_Fenstermitte_X, cy = IFU_Fenstermitte_Y;
    return {cx + TPU_Statistik_Zeile_X - 1, cy + TPU_Statistik_Zeile_Y - kZeilenhoehe,
            cx + TPU_Statistik_Textrand_rechts, cy + TPU_Statistik_Zeile_Y + kUnterlaenge};
}

bool MO_Statmenu_Waren_waehlen(bool klick) {
    if (!statistik_waren() || IFU_Statmenu_Liste.empty()) return false;
    // h is the last index; rows hold up to 26 boxes 32 pixels apart, 52 pixels between rows, and k
    // > h ends the walk at the list's end.
    const int h = static_cast<int>(IFU_Statmenu_Liste.size()) - 1;
    const int volle = h / 25;
    const int x = MoPosFenstermitte_X, y = MoPosFenstermitte_Y;
    for (int i = 0; i <= volle; ++i) {
        const int kaesten = i < volle ? 26 : h - 25 * volle + 1;
        for (int c = 0; c < kaesten; ++c) {
            const int k = 26 * i + c;
            if (k > h) break;
            if (!innen(x, 32 * c - 198, 32 * c - 166) || !innen(y, 52 * i - 146, 52 * i - 114)) continue;
            const int eintrag = IFU_Statmenu_Liste[static_cast<std::size_t>(k)];
            tooltip(99, eintrag);
            ziel(32 * c - 198, 32 * c - 166, 52 * i - 146, 52 * i - 114);
            MO_Tooltip_frei = MO_Statistik_Zeile();
            if (klick) {
                Statistik_Reihe = eintrag;
                // With the menu closed, the series is only stored and no chart is built.
                if (Statistikmenue_offen) DiaU_Chart_erstellen(Statistik_Kategorie, Statistik_Reihe);
            }
            return true;
        }
    }
    return false;
}

bool MO_Statmenu_Gruppe_waehlen(bool klick) {
    // Groups are entries 1..n, so a list with fewer than two entries has no group box.
    if (!statistik_waren() || SBU_Warengruppen.size() < 2) return false;
    const int n = static_cast<int>(SBU_Warengruppen.size()) - 1;
    // Group rows spread over 469 pixels: n = 5 puts them 117 apart, and a single group sits at 0
    // so that n - 1 = 0 is never a divisor.
    const int abstand = n > 1 ? 469 / (n - 1) : 0;
    const int x = MoPosFenstermitte_X, y = MoPosFenstermitte_Y;
    for (int i = 1; i <= n; ++i) {
        const int p = (i - 1) * abstand;
        if (!innen(y, p - 248, p - 221) || !innen(x, 273, 466)) continue;
        if (klick) {
            const int ware = SBU_Warengruppen[static_cast<std::size_t>(i)].WarenID;
            // An unknown WarenID is reported and the click still counts as handled, with the
            // selection unchanged.
            if (ware < 0 || static_cast<std::size_t>(ware) >= SBU_Waren.size()) {
                Fehler_melden("MO_Statmenu_Gruppe_waehlen > Ware der Gruppe unbekannt: " +
                              std::to_string(ware));
                return true;
            }
            IFU_Statmenu_Auswahl = ware;
            // Refills the goods boxes with the chosen goods' group and rebuilds the chart for the
            // series already chosen.
            IFU_Statmenu_Liste_fuellen(SBU_Waren[static_cast<std::size_t>(ware)].Group);
            DiaU_Chart_erstellen(Statistik_Kategorie, Statistik_Reihe);
        }
        return true;
    }
    return false;
}

bool MO_Baumenue_waehlen(bool klick) {
    // The cells of the page the window draws, each taking the mouse over 80 x 80 pixels from the
    // top left of its frame.
    const IFU_Bauseite seite = IFU_Bauseite_lesen();
    const int x = MoPosFenstermitte_X, y = MoPosFenstermitte_Y;
    for (std::size_t i = 0; i < seite.size(); ++i) {
        const int typ = seite[i];
        // The first negative entry ends the walk, so cells after it are never tested.
        if (typ < 0) return false;
        const int links = IFU_Bau_X + IFU_Bau_Schritt_X * (static_cast<int>(i) % IFU_Bau_Spalten);
        const int oben = IFU_Bau_Y + IFU_Bau_Schritt_Y * (static_cast<int>(i) / IFU_Bau_Spalten);
        if (!innen(x, links, links + 80) || !innen(y, oben, oben + 80)) continue;
        tooltip(26, typ);
        ziel(links, links + 80, oben, oben + 80);
        if (klick) {
            BPU_Baumodus_starten(typ);
            Panelanzeigen(60);
        }
        return true;
    }
    return false;
}

bool IFU_Edikt_Intraktiv_Mouse_over(bool klick) {
    const int e = IAU_Aktuelles_Edikt;
    // Reported only on a click, not on every hover pass.
    if (e < 0 || static_cast<std::size_t>(e) >= IAU_Edikte.size()) {
        if (klick) Fehler_melden("IFU_Edikt_Intraktiv_Mouse_over > Edikt unbekannt: " + std::to_string(e));
        return false;
    }
    const Edikt_Data& edikt = IAU_Edikte[static_cast<std::size_t>(e)];
    // Relative to the row the window is centred on.
    const int mitte_y = IFU_Ediktfenster_Mitte_Y();
    // The window is centred on mitte_y, so y is moved by its offset: with mitte_y 10 rows below
    // the centre, mouse y 100 becomes 90.
    const int x = MoPosFenstermitte_X, y = MoPosFenstermitte_Y - (mitte_y - IFU_Fenstermitte_Y);
    for (int i = 0; i < static_cast<int>(edikt.Gesetze.size()); ++i) {
        // Law rows lie 40 pixels apart; row 0 spans -115 < y < -92.
        if (!innen(y, 40 * i - 115, 40 * i - 92)) continue;
        // A click on the radio button selects law i; hovering over the sign to its left shows
        // tooltip 103.
        if (klick && halboffen(x, -219, -197)) {
            IAU_Auswahl_1 = i;
            return true;
        }
        if (halboffen(x, -249, -227)) {
            tooltip(103, i);
            // The law's row: its sign, its button and its title.
            const int titel = IFU_Ediktgesetz_Titel_X +
                              TPU_Textbreite_Font1(edikt.Gesetze[static_cast<std::size_t>(i)].Titel);
            // The frame reaches to the end of the title but at least past the button: a title 50
            // pixels wide ends at -190 + 50 = -140.
            ziel(-250, std::max(titel, -196), 40 * i - 115, 40 * i - 92, IFU_Fenstermitte_X, mitte_y);
            return true;
        }
    }
    if (klick) {
        constexpr int links[] = {-224, -99, 21, 156};
        for (int t : edikt.Zeiten) {
            // Only codes 0..3 have a box column; any other code is reported and skipped.
            if (t < 0 || t > 3) {
                Fehler_melden("IFU_Edikt_Intraktiv_Mouse_over -> Zeitkomponente(" + std::to_string(e) +
                              W(") -> hat ungültigen Timestep(") + std::to_string(t) + ")");
                continue;
            }
            // Each duration box is 24 pixels wide from links[t], at 177 < y < 202.
            if (halboffen(x, links[t], links[t] + 24) && innen(y, 177, 202)) {
                // The choice is the duration code itself, as the window marks it and the edict reads it.
                IAU_Auswahl_2 = t;
                return true;
            }
        }
    }
    // This box shows tooltip 104 only and does nothing on a click.
    if (halboffen(x, -229, -165) && innen(y, 270, 335)) {
        Mouseoverfunktion_Nummer = 104;
        ziel(-230, -165, 270, 335, IFU_Fenstermitte_X, mitte_y);
        return true;
    }
    // A click here enters the edict for the player and removes the player's letter.
    if (halboffen(x, 166, 230) && innen(y, 270, 335)) {
        ziel(165, 230, 270, 335, IFU_Fenstermitte_X, mitte_y);
        if (klick) {
            EDU_Zeitedikt_eintragen(SpielerID);
            BrU_Brief_entfernen(SpielerID);
            // Back to the game's bar: the decision is taken, the game goes on.
            Panelanzeigen(Spiel_laeuft() ? 60 : 0);
        }
        Mouseoverfunktion_Nummer = 105;
        return true;
    }
    return false;
}
