/*
 * Writes the text of three screens into the shared text sink: the statistics window's axis labels,
 * goods-group names and series caption; the interactive edict window's title, text, laws and
 * duration choices; and a debug overview of islands. The statistics and edict functions add the
 * offsets dx, dy to their positions, which are relative to the window centre. The island page uses
 * fixed positions. An edict number or duration code out of range is reported and skipped instead
 * of being read.
 */
#include "ui/Statistiktexte.h"

#include <algorithm>
#include <string>

#include "economy/Diagramm.h"
#include "economy/Logik.h"
#include "economy/Warenstatistik.h"
#include "foundation/Fehler.h"
#include "foundation/Ganzzahl.h"
#include "foundation/Hilfen.h"
#include "foundation/Schablonen.h"
#include "foundation/Spielstatus.h"
#include "foundation/Zeichenbreiten.h"
#include "platform/base/Text1252.h"
#include "ui/Textdaten.h"
#include "ui/Textsenke.h"
#include "persistence/Spielstaende.h"
#include "population/Arbeitsauftraege.h"
#include "ui/InterfacePanel.h"
#include "ui/MouseOver_Panel.h"
#include "ui/Fenster_Lobby.h"
#include "ui/Interaktiv.h"
#include "ui/Rangliste.h"
#include "world/Inseln.h"

namespace {

// The caption of clan series s (1..26): label and value; an empty label for another series.
std::pair<std::string, long long> clanreihe(int s, const Spielerzeile& p) {
    const long long m = p.Mitglieder();
    // Averages over no members read 0.
    auto schnitt = [m](long long summe) { return m == 0 ? 0 : Floor_div(summe, m); };
    // Each known series pairs a caption prefix ending in "(" with its value; the caller appends
    // the number and the closing parenthesis.
    switch (s) {
        case 1:
            return {"Anzahl der Mitglieder (", m};
        case 2:
            return {"Anzahl der Frauen (", p.Frauen()};
        case 3:
            return {W("Anzahl der Männer ("), p.Maenner()};
        case 4:
            return {"Durchschnittsalter (", schnitt(p.Alter_Summe())};
        case 5:
            return {"Arbeitslos (", p.Arbeitslose()};
        case 6:
            return {"Arbeitsloser durch Produktionsstopp (", p.Arbeitslose_Fach()};
        case 7:
            return {"Arbeiter im Transport (", p.Arbeit_Produktion()};
        case 8:
            return {"Arbeiter im Bauindustrie (", p.Arbeit_Auftrag()};
        case 9:
            return {"Arbeiter im Produktinsgewerbe (", p.Arbeit_Rohstoff()};
        case 10:
            return {"Organisation (z.B Sich Essen holen) (", p.Ohne_Arbeit()};
        case 11:
            return {W("Gesamt Loyalität in % ("), schnitt(p.Zufriedenheit())};
        case 12:
            return {"Clanpunkte (addierte Zufriedenheit) (", p.Zufriedenheit()};
        case 13:
            return {"Anzahl zufriedener Mitglieder (", p.Zufriedene()};
        case 14:
            return {"Anzahl Mitglieder (Neutral eingestellt) (", p.Mittelzufriedene()};
        case 15:
            return {"Anzahl unzufriedener Mitglieder (", p.Unzufriedene()};
        case 16:
            return {W("Anzahl der Gebäude (Baustelle & Fertige) ("), p.Baustellen_gesamt()};
        case 17:
            return {"Baustellen (", p.Baustellen()};
        case 18:
            return {"Wohnraum (", p.Wohnraum()};
        case 19:
            return {"Gold (", p.Gold()};
        case 20:
            return {W("Bilanz Löhne - Verkauf an eigenen Clan ("), p.Konto_Clan()};
        case 21:
            return {"Verkaufe und Einkauf bei externe Personen (", p.Konto_Spieler()};
        case 22:
            return {"Aus und Einnahmen durch Edikte (", p.Konto_Edikt()};
        // Series 23 to 25 count the goods, food and luxuries of player SpielerID instead of
        // reading the row p.
        case 23:
            return {"Gesamte anzahl aller Waren (", TPU_Waren_des_Spielers(SpielerID)};
        case 24:
            return {"Gesamte anzahl aller Nahrungsmittel (", LGK_Nahrung_des_Spielers(SpielerID)};
        case 25:
            return {W("Anzahl Luxusgüter (Möbel, Kleider...) ("), LGK_Luxus_des_Spielers(SpielerID)};
        case 26:
            return {"Anzahl der Flugschiffe (", p.Flugschiffe()};
        // Any other series gives an empty label, and the caller then writes only the heading.
        default:
            return {std::string(), 0};
    }
}

}  // namespace

void TPU_Statistiktexte(int dx, int dy) {
    TPU_Textsenke& senke = TPU_Senke();
    const int cx = IFU_Fenstermitte_X, cy = IFU_Fenstermitte_Y;
    // The chart's highest and lowest points label the top and bottom of the value axis; the row at
    // cy + 235 is a fixed scale line under the chart.
    senke.Print2(cx - 245 + dx, cy + 32 + dy, TPU_Zahl(DiaU_Max_Punkt));
    senke.Print2(cx - 245 + dx, cy + 210 + dy, TPU_Zahl(DiaU_Min_Punkt));
    senke.Print2(
        cx - 250 + dx, cy + 235 + dy,
        "|60                 |50                 |40                 |30                 |20         "
        "        |10               |");
    if (Statistik_Kategorie == 1 || Statistik_Kategorie == 2) {
        // Entry 0 of SBU_Warengruppen is skipped, so n counts groups 1..n; a table with one entry
        // or none prints no names.
        const int n = static_cast<int>(SBU_Warengruppen.size()) - 1;
        // Spreads the names over 469 pixels downwards from cy - 229. With n = 8 the step is 469 /
        // 7 = 67, and the last name stands at cy - 229 + 7·67 = cy + 240; a single group gets step
        // 0.
        const int abstand = n > 1 ? 469 / (n - 1) : 0;
        for (int i = 1; i <= n; ++i)
            senke.Print_zentriert(cx + 383 + dx, cy - 229 + (i - 1) * abstand, SBU_Warengruppen[i].Name);
        senke.Print(cx + TPU_Statistik_Zeile_X + dx, cy + TPU_Statistik_Zeile_Y + dy,
                    (Statistik_Kategorie == 1 ? "Warenbestand: " : "Produktion: ") +
                        TPU_Warentitel(Statistik_Reihe, "TPU_Statistiktexte"));
    } else if (Statistik_Kategorie == 3) {
        senke.Print(cx + TPU_Statistik_Zeile_X + dx, cy + TPU_Statistik_Zeile_Y + dy, "Clandaten:");
        const Spielerzeile* p = TPU_Mensch();
        // Without a human player's row, or for a series that clanreihe does not know, only the
        // heading is shown.
        if (!p) return;
        const auto [label, wert] = clanreihe(Statistik_Reihe, *p);
        if (label.empty()) return;
        // A long caption moves left, up to the heading, so that it ends inside the window; one
        // that does not fit even there is written in the small font.
        const std::string zeile = label + TPU_Zahl(wert) + ")";
        const int ende = cx + TPU_Statistik_Textrand_rechts,
                  frueheste = cx + TPU_Statistik_Zeile_X + TPU_Textbreite_Font1("Clandaten:") + 12;
        // The big font is used only if the caption fits between its earliest start, just right of
        // the heading, and the right text border.
        const bool gross = frueheste + TPU_Textbreite_Font1(zeile) <= ende;
        const int breite = gross ? TPU_Textbreite_Font1(zeile) : TPU_Textbreite_Font2(zeile);
        // Prefers x = cx - 90, moves left so the caption ends at the border, but never goes left
        // of the heading. Example with a heading 100 wide: frueheste is cx - 128, a caption 380
        // wide fits, and it starts at max(-128, min(-90, 260 - 380)) = cx - 120.
        const int x = std::max(frueheste, std::min(cx - 90, ende - breite));
        if (gross)
            senke.Print(x + dx, cy + TPU_Statistik_Zeile_Y + dy, zeile);
        else
            senke.Print2(x + dx, cy + TPU_Statistik_Zeile_Y + dy, zeile);
    }
}

void TPU_Edikt_Intraktiv_Panel_Text(int dx, int dy, int Edikt) {
    static constexpr const char* routine = "TPU_Edikt_Intraktiv_Panel_Text";
    // An edict number outside IAU_Edikte is reported and nothing is drawn.
    if (Edikt < 0 || static_cast<std::size_t>(Edikt) >= IAU_Edikte.size()) {
        Fehler_melden(std::string(routine) + " -> Edikt nicht abgefangen :" + std::to_string(Edikt));
        return;
    }
    const Edikt_Data& e = IAU_Edikte[Edikt];
    TPU_Textsenke& senke = TPU_Senke();
    const int X = IFU_Fenstermitte_X + dx, Y = IFU_Ediktfenster_Mitte_Y() + dy;
    senke.Print_zentriert(X, Y - 320, e.Titel);
    for (std::size_t i = 0; i < IAU_Textzeilen.size(); ++i)
        senke.Print(X - 240, Y - 320 + 25 * static_cast<int>(i + 1), IAU_Textzeilen[i]);
    // The counts come from the edict's file: never beyond the laws and durations it has.
    const int gesetze = std::min(e.Count, static_cast<int>(e.Gesetze.size()) - 1);
    for (int k = 0; k <= gesetze; ++k)
        senke.Print(X + IFU_Ediktgesetz_Titel_X, Y - 138 + 40 * (k + 1), e.Gesetze[k].Titel);
    const int zeiten = std::min(e.Timestep, static_cast<int>(e.Zeiten.size()) - 1);
    // Each duration code 0..3 has fixed x positions for "für" and for its duration text, so a
    // given code always appears in the same column.
    static constexpr struct {
        int fuer_x;
        const char* dauer;
        int dauer_x;
    } wahl[4] = {
        {-187, "10 Jahre", -200}, {-60, "50 Jahre", -75}, {60, "100 Jahre", 50}, {191, "immer", 180}};
    for (int j = 0; j <= zeiten; ++j) {
        const int code = e.Zeiten[j];
        // A code outside 0..3 is reported and skipped; the durations after it are still printed.
        if (code < 0 || code > 3) {
            Fehler_melden(std::string(routine) + " -> Zeitkomponente(" + std::to_string(Edikt) +
                          W(") -> hat ungültigen Timestep(") + std::to_string(code) + ")");
            continue;
        }
        senke.Print_zentriert(X + wahl[code].fuer_x, Y + 195, W("für"));
        senke.Print_zentriert(X + wahl[code].dauer_x, Y + 220, wahl[code].dauer);
    }
}

void TPU_Inseluebersicht() {
    TPU_Textsenke& senke = TPU_Senke();
    senke.Print(100, 100, W("Kontinent/Insel Übersicht"));
    // At most the first 29 islands are examined.
    const int n = std::min<int>(static_cast<int>(IU_Inseln.size()), 29);
    senke.Print(100, 120,
                "Inseln :" + TPU_Zahl(n) + " | Wasser:" + TPU_Zahl(IU_Landklassen[0]) +
                    " | Strand:" + TPU_Zahl(IU_Landklassen[1]) + " | Land:" + TPU_Zahl(IU_Landklassen[2]) +
                    " | Berg:" + TPU_Zahl(IU_Landklassen[3]) + " | Schnee:" + TPU_Zahl(IU_Landklassen[4]));
    // k counts only the islands that are printed, so islands without clans leave no gap; row k
    // stands at 120 + 20k.
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const IU_Item& insel = IU_Inseln[i];
        std::string clans;
        // Each clan index present on the island adds "SP", the index, a colon, its presence value
        // and a separator.
        for (std::size_t j = 0; j < insel.Anwesenheit.size(); ++j)
            if (IU_Spieler_auf_Insel(i, static_cast<int>(j)))
                clans +=
                    "SP" + TPU_Zahl(static_cast<long long>(j)) + ":" + TPU_Zahl(insel.Anwesenheit[j]) + " | ";
        if (clans.empty()) continue;
        ++k;
        senke.Print(100, 120 + 20 * k,
                    "Insel ID:" + TPU_Zahl(i) + W(" | Baufläche:") + TPU_Zahl(insel.Bauland) +
                        " | KI darf bauen: " + FFU_Bool_zu_JaNein(insel.Frei) + " |" + clans);
    }
}
