// The mouse dispatcher: hot zones, frames, conditions, info numbers and the
// click areas of the shown panel.
#include <gtest/gtest.h>

#include "economy/Bauvorschau.h"
#include "economy/Objekte.h"
#include "economy/Spieler.h"
#include "foundation/Info.h"
#include "foundation/Schablonen.h"
#include "platform/base/Datei.h"
#include "ui/Panelhilfe.h"

using bhmtest::Aktionsaufruf;
using bhmtest::Aufrufe;
using bhmtest::Oberflaeche_sauber;

namespace {

// Each test gets a fresh Oberflaeche_sauber and a one-clan Spieler table. Members are built in
// declaration order and destroyed in reverse, so the clan row is gone before the interface tables
// are emptied and the pointer and action hooks are put back.
class Maus : public ::testing::Test {
protected:
    Oberflaeche_sauber ui;
    bhmtest::Ein_Spieler mensch;
    void SetUp() override { SSL = true; }  // a game runs, the start building stands
    void TearDown() override {
        Objekte.clear();
        SBU_Objekte.clear();
        BPU_Objektliste.clear();
        // The list ends hold the last valid index (3 for four entries in ObjekteUnterDerMaus), so
        // -1 marks a list as empty for the next test.
        BPU_Objektliste_Ende = -1;
        BPU_Sichtliste.clear();
        BPU_Sichtliste_Ende = -1;
        GUI_Info_zuruecksetzen();
    }
    // Writes the text as UI.dat, replacing any earlier one, and loads it, so every call leaves
    // exactly the given rows in MO_Zonen.
    void uidat(const std::string& text) {
        ASSERT_TRUE(Ordner_anlegen(Programmpfad + "Daten"));
        ASSERT_TRUE(Datei_ersetzen_ungesichert(Programmpfad + "Daten\\UI.dat", text));
        MO_UIdat_laden();
    }
};

// Rows are grouped by their first field, the condition number. MO_Zonen is sized to the highest
// condition plus one, and rows keep their file order inside a group: the 192 row is [20][0] and
// the 16 row is [20][1].
TEST_F(Maus, UIdatWirdNachBedingungGruppiert) {
    uidat(
        "20/0/10/0/10/1/-1/192/0\r\n13/0/10/0/10/2/-1/202/0\r\n20/5/6/7/8/1/0/16/3\r\n\r\n20/1/1/1/1/1/1/1/"
        "1\r\n");
    // Highest condition 20 plus one gives 21 groups; groups without rows, such as 0, stay empty.
    ASSERT_EQ(MO_Zonen.size(), 21u);
    EXPECT_TRUE(MO_Zonen[0].empty());
    ASSERT_EQ(MO_Zonen[20].size(), 2u);  // the row after the empty line is not read
    EXPECT_EQ(MO_Zonen[20][1], (MO_Zone{20, 5, 6, 7, 8, 1, 0, 16, 3}));
    EXPECT_EQ(MO_Zonen[13].size(), 1u);
    EXPECT_EQ(Fehlertext, "");
}

TEST_F(Maus, UIdatFehler) {
    const std::string pfad = Programmpfad + "Daten\\UI.dat";
    MO_UIdat_laden();
    EXPECT_EQ(Fehlertext, "Datei konnte nicht gefunden werden: " + pfad);
    EXPECT_TRUE(MO_Zonen.empty());

    // A file whose first line is empty loads no zones at all.
    uidat("\r\n20/0/10/0/10/1/-1/192/0\r\n");
    EXPECT_EQ(Fehlertext, "Datei konnte nicht gefunden werden: " + pfad);
    EXPECT_TRUE(MO_Zonen.empty());

    uidat("20/0/10/0/10/1/-1/192/0\r\n20/0/1x/0/10/1/-1/192/0\r\n21/0/10/0/10/1/-1/192/0\r\n");
    EXPECT_EQ(Fehlertext, "MO_UIdat_laden > fehlerhafte Zeile 2 in " + pfad);
    ASSERT_EQ(MO_Zonen.size(), 21u);  // the row before the bad one stays
    // Empties the groups so that the range check below starts from no zones.
    MO_Zonen_leeren();

    // Neither row is grouped: the report names the number that lies far above the range, and
    // MO_Zonen stays empty.
    uidat("-3/0/10/0/10/1/-1/192/0\r\n2000000000/0/10/0/10/1/-1/192/0\r\n");
    EXPECT_EQ(Fehlertext, "MO_UIdat_gruppieren > Bedingungnummer ausserhalb des Bereichs: 2000000000");
    EXPECT_TRUE(MO_Zonen.empty());
}

// A zone's own text: its info number leads to the text of that number in UI_Hilfe.txt; a line
// that is no "number/heading/text" is reported and the others stay.
TEST_F(Maus, ZonentexteNachInfonummer) {
    const std::string pfad = Programmpfad + "Daten\\UI_Hilfe.txt";
    ASSERT_TRUE(Ordner_anlegen(Programmpfad + "Daten"));
    ASSERT_TRUE(Datei_ersetzen_ungesichert(
        pfad, "301/Mitglieder/Wie viele es sind.\r\nx1/Kopf/Text\r\n302/Gold\r\n"));
    uidat("29/0/10/0/10/1/301/296/0\r\n");
    EXPECT_EQ(Fehlertext, "MO_UIdat_laden > fehlerhafte Zeile 3 in " + pfad);
    ASSERT_EQ(MO_Hilfetexte.size(), 1u) << "the bad lines are skipped";
    EXPECT_EQ(MO_Hilfetexte[301].titel, "Mitglieder");
    EXPECT_EQ(MO_Hilfetexte[301].zeilen, std::vector<std::string>{"Wie viele es sind."});
    // A loaded help text makes the help tooltip current, with the info number itself as its value.
    MOInfo(301);
    EXPECT_EQ(Mouseoverfunktion_Nummer, MO_Hilfetext_Tooltip);
    EXPECT_EQ(Mouseoverfunktion_Wert, 301);
    // Cleared so that only the report for 302 is checked below.
    Fehlertext.clear();
    Mouseoverfunktion_Nummer = 0;
    // 302 was dropped while loading, so it has no text: the tooltip stays 0 and MOInfo reports the
    // number.
    MOInfo(302);
    EXPECT_EQ(Mouseoverfunktion_Nummer, 0) << "no text under that number";
    EXPECT_EQ(Fehlertext, "MouseOverUnit > MOInfo : Infonummer nicht abgefangen :302");
}

// Bounds are exclusive for every frame kind: with the range 10..20, x = 10 and x = 20 both miss.
// Kind 2 measures from the window centre, so (655, 365) is (15, 15). Kind 8 centres x only: (655,
// 15) hits, while y = 365 misses.
TEST_F(Maus, RahmenSindStreng) {
    struct Fall {
        int x, y, art;
        bool drin;
    };
    // Window centre (640, 350).
    const Fall faelle[] = {
        {15, 15, 1, true},  {10, 15, 1, false}, {20, 15, 1, false}, {15, 20, 1, false}, {655, 365, 2, true},
        {15, 15, 2, false}, {3, 12, 3, true},   {9, 12, 3, false},  {655, 15, 8, true}, {655, 365, 8, false},
    };
    for (const Fall& f : faelle) {
        Oberflaeche_sauber::Maus(f.x, f.y);
        // MORahmen reads the positions this call stores, so it must follow every Maus() call.
        MO_Mauspositionen_setzen();
        EXPECT_EQ(MORahmen(10, 20, 10, 20, f.art), f.drin) << f.x << "," << f.y << " art " << f.art;
    }
    // Kind 7: the band leans by half the centred y.
    Oberflaeche_sauber::Maus(640 + 5, 350 + 15);
    MO_Mauspositionen_setzen();
    // The centred point is (5, 15). Half of 15 is 7.5, so the band runs from 10 - 7.5 = 2.5 to 20
    // - 7.5 = 12.5.
    EXPECT_TRUE(MORahmen(10, 20, 10, 20, 7));  // 2.5 < 5 < 12.5
    Oberflaeche_sauber::Maus(640 + 13, 350 + 15);
    MO_Mauspositionen_setzen();
    EXPECT_FALSE(MORahmen(10, 20, 10, 20, 7));  // 13 is not below 12.5
    EXPECT_EQ(Fehlertext, "");
    // Kind 5 has no case: the result is false even for a range that covers the whole window, and
    // it is reported.
    EXPECT_FALSE(MORahmen(0, 2000, 0, 2000, 5));
    EXPECT_EQ(Fehlertext, "MouseOverUnit > MORahmen : Fenster_Rahmen nicht abgefangen :5");
}

// Pairs of info number and the tooltip number it selects.
TEST_F(Maus, InfonummernWaehlenDenTooltip) {
    const std::pair<int, int> faelle[] = {{0, 87},  {15, 26}, {30, 41}, {41, 52}, {42, 23}, {44, 25},
                                          {45, 53}, {50, 58}, {71, 79}, {97, 97}, {98, 98}, {152, 102}};
    for (const auto& [info, nummer] : faelle) {
        Mouseoverfunktion_Nummer = 0;
        MOInfo(info);
        EXPECT_EQ(Mouseoverfunktion_Nummer, nummer) << info;
    }
    // Info 2 leaves a tooltip that is already set untouched and reports nothing.
    Mouseoverfunktion_Nummer = 5;
    MOInfo(2);
    EXPECT_EQ(Mouseoverfunktion_Nummer, 5);
    EXPECT_EQ(Fehlertext, "");
    MOInfo(84);
    EXPECT_EQ(Fehlertext, "MouseOverUnit > MOInfo : Infonummer nicht abgefangen :84");
    MOInfo(79);  // goods slot without a shown object: nothing
    EXPECT_EQ(Mouseoverfunktion_Nummer, 5);

    // One selected object whose slot 1 holds good 0. Info 79 then shows tooltip 82 with value 20;
    // info 80, with slot 2 at -1, shows nothing.
    Objekte.assign(1, Objektzeile{});
    Gewaehltes_Objekt = 0;
    Objekte[0].Slot_Ware(1) = 0;
    Objekte[0].Slot_Ware(2) = -1;
    MOInfo(79);
    EXPECT_EQ(Mouseoverfunktion_Nummer, 82);
    EXPECT_EQ(Mouseoverfunktion_Wert, 20);
    Mouseoverfunktion_Nummer = 0;
    MOInfo(80);
    EXPECT_EQ(Mouseoverfunktion_Nummer, 0);
}

// Condition 20 needs a running game (SSL) and a placed start building. Condition 21 follows
// Objektinfo_offen, 40 follows Warenraster_offen, and 38 follows Texteingabe_aktiv even with SSL
// off. -1 is false without a report, and 22 is unhandled.
TEST_F(Maus, BedingungenFolgenDemSpielzustand) {
    EXPECT_TRUE(MOBedingung(20));
    EXPECT_FALSE(MOBedingung(21));
    Objektinfo_offen = true;
    EXPECT_TRUE(MOBedingung(21));
    Spieler[0].Startphase() = 1;  // the start building is not placed yet
    EXPECT_FALSE(MOBedingung(20));
    Warenraster_offen = true;
    EXPECT_TRUE(MOBedingung(40));
    EXPECT_FALSE(MOBedingung(-1));
    SSL = false;
    Texteingabe_aktiv = true;
    EXPECT_TRUE(MOBedingung(38));
    EXPECT_EQ(Fehlertext, "");
    EXPECT_FALSE(MOBedingung(22));
    EXPECT_EQ(Fehlertext, "MouseOverUnit > MOBedingung : Bedingungnummer nicht abgefangen :22");
}

// All three zones cover the mouse and their conditions hold. The tooltip is 26, which info 15
// selects, and not 41 from info 30. The click runs only the first condition-20 row, with its info
// and its last field as the parameter.
TEST_F(Maus, ZonenDieErsteGewinntUndNurDerKlickHandelt) {
    uidat(
        "21/0/100/0/100/1/30/9/0\r\n"
        "20/0/100/0/100/1/15/192/0\r\n"
        "20/0/100/0/100/1/16/193/7\r\n");
    Objektinfo_offen = true;
    Oberflaeche_sauber::Maus(50, 50);
    // Hovering sets the tooltip and reports a hit, but it runs no action.
    EXPECT_TRUE(MO_Mouseover(false));
    EXPECT_EQ(Mouseoverfunktion_Nummer, 26);
    EXPECT_TRUE(Aufrufe().empty());
    EXPECT_TRUE(MO_Mouseover(true));
    ASSERT_EQ(Aufrufe().size(), 1u);
    EXPECT_EQ(Aufrufe()[0], (Aktionsaufruf{15, 192, 0}));

    Oberflaeche_sauber::Maus(150, 50);  // outside every zone
    // A miss returns false and resets the tooltip to 0.
    EXPECT_FALSE(MO_Mouseover(true));
    EXPECT_EQ(Mouseoverfunktion_Nummer, 0);
    EXPECT_EQ(Aufrufe().size(), 1u);
}

TEST_F(Maus, EinGezeigtesPanelNimmtDieMaus) {
    uidat("20/0/100/0/100/1/15/192/0\r\n");
    Oberflaeche_sauber::Maus(50, 50);
    EXPECT_FALSE(MO_Panel_Mouseover(true));  // no panel shown
    // One slot in each panel table, so that Panelanzeigen(6) has a panel to show.
    ITP_Icons.resize(1);
    ITP_Texte.resize(1);
    ITP_Mausfelder.resize(1);
    Panelanzeigen(6);
    // The shown panel has no click areas, yet it still claims the mouse, so the zone below never
    // runs its action.
    EXPECT_TRUE(MO_Mouseover(true));
    EXPECT_TRUE(Aufrufe().empty());  // the zone below is not asked
}

// Image 0 is 1 x 1 cells (16 pixels) and image 1 is 4 x 4 (64 pixels); panel 0 has three popup
// slots.
class Panelmaus : public Maus {
protected:
    void SetUp() override {
        Maus::SetUp();
        Oberflaeche_sauber::Bild(0, "Leer", 1, 1);
        Oberflaeche_sauber::Bild(1, "Knopf", 4, 4);
        ITP_Icons.resize(1);
        ITP_Texte.resize(1);
        ITP_Mausfelder.resize(1);
        ITP_PopUps.resize(3);
    }
    // Appends a click area to panel 0. The fields go in this order: image, alignment, x, y, width,
    // height, action, popup, parameter.
    void flaeche(int bild, int align, int x, int y, int w, int h, int aktion, int popup, int parameter = 0) {
        ITP_Mausfelder[0].push_back({bild, align, x, y, w, h, aktion, popup, parameter});
    }
};

// (30, 30) lies inside 10..60 and 20..70 but not 200..250. The tooltip shows the popup of the last
// area hit (2), while the click runs every area hit, in list order, with info -1.
TEST_F(Panelmaus, UeberlappendeKnoepfeFeuernBeide) {
    flaeche(0, 1, 10, 10, 50, 50, 5, 1);
    flaeche(0, 1, 20, 20, 50, 50, 6, 2);
    flaeche(0, 1, 200, 200, 50, 50, 7, 0);
    Panelanzeigen(1);
    Oberflaeche_sauber::Maus(30, 30);
    EXPECT_TRUE(MO_Mouseover(false));
    EXPECT_EQ(Mouseoverfunktion_Nummer, 106);
    EXPECT_EQ(Mouseoverfunktion_Wert, 2);
    EXPECT_TRUE(Aufrufe().empty());
    MO_Mouseover(true);
    EXPECT_EQ(Aufrufe(), (std::vector<Aktionsaufruf>{{-1, 5, 0}, {-1, 6, 0}}));
}

TEST_F(Panelmaus, Ausrichtung) {
    flaeche(1, 3, -10, 0, 64, 64, -1, -1);  // right-aligned 64-pixel image
    flaeche(1, 5, 0, 0, 64, 64, -1, -1);
    flaeche(0, 8, 0, 0, 16, 16, -1, -1);
    // Right alignment puts the 64-pixel image at 1280 - 64 = 1216. Adding the area's x of -10
    // gives 1206 = 1280 - 74.
    EXPECT_EQ(MO_Align_X(0, 0) + ITP_Mausfelder[0][0][ITP_Maus_X], 1280 - 74);
    EXPECT_EQ(MO_Align_X(0, 1), 640 - 32);
    EXPECT_EQ(MO_Align_Y(0, 1), 350 - 32);
    Vollbild = false;
    // Bottom alignment of a 16-pixel image gives 700 - 16, and 5 pixels less outside full screen.
    EXPECT_EQ(MO_Align_Y(0, 2), 700 - 16 - 5);
    Vollbild = true;
    EXPECT_EQ(MO_Align_Y(0, 2), 700 - 16);
    Vollbild = false;
    EXPECT_EQ(MO_Align_X(0, 9), 0);  // no such area
}

// 2147483600 + 2147483647 exceeds the int range, and -2147483647 + 2147483647 ends the second area
// at 0, left of x = 30. The test expects neither action to run.
TEST_F(Panelmaus, RiesigeFlaechenLaufenNichtUeber) {
    flaeche(0, 9, 2147483600, 2147483600, 2147483647, 2147483647, 5, -1);
    flaeche(0, 1, -2147483647, -2147483647, 2147483647, 2147483647, 6, -1);
    Panelanzeigen(1);
    Oberflaeche_sauber::Maus(30, 30);
    MO_Mouseover(true);
    EXPECT_TRUE(Aufrufe().empty());
}

// Actions 640..649 carry the save slot as their parameter. With LSU_Spielstand_Letzter = 2, only
// slots 0..2 run, while 650 lies outside that range and still runs.
TEST_F(Panelmaus, LoeschknoepfeNurFuerGelisteteSpielstaende) {
    for (int k = 0; k < 10; ++k) flaeche(0, 1, 0, 0, 100, 100, 640 + k, -1, k);
    flaeche(0, 1, 0, 0, 100, 100, 650, -1, 10);  // a manual page is no delete button
    Panelanzeigen(31);
    LSU_Spielstand_Letzter = 2;
    Oberflaeche_sauber::Maus(50, 50);
    EXPECT_TRUE(MO_Mouseover(true));
    EXPECT_EQ(Aufrufe(),
              (std::vector<Aktionsaufruf>{{-1, 640, 0}, {-1, 641, 1}, {-1, 642, 2}, {-1, 650, 10}}));
}

// Each entry holds x, y, a third field and a code. Code 1 is the ruin object, -1003 selects 3, 0
// is the dwelling, and -50 hits nothing.
TEST_F(Panelmaus, ObjekteUnterDerMaus) {
    SBU_Objekte.resize(2);
    SBU_Objekte[0].Modus = "Home";
    SBU_Objekte[1].Modus = "Werkstatt";
    Objekte.assign(2, Objektzeile{});
    Objekte[0].Feld() = 5;
    Objekte[0].Typ() = 0;
    Objekte[1].Feld() = 6;
    Objekte[1].Typ() = 1;
    Objekte[1].Zustand() = 2;  // a ruin
    BPU_Objektliste = {{100, 100, 0, 1}, {200, 100, 0, -1003}, {300, 100, 0, 0}, {400, 100, 0, -50}};
    BPU_Objektliste_Ende = 3;
    flaeche(0, 1, 0, 0, 0, 0, 673, 2);  // hidden area: the ruin's explanation
    Panelanzeigen(60);
    // Nothing is selected, so a change shows that a click selected something.
    Gewaehltes_Objekt = -1;

    Oberflaeche_sauber::Maus(110, 120);
    MO_Mouseover(false);
    EXPECT_TRUE(MO_Objekt_gueltig);
    EXPECT_EQ(MO_Objektart_unter_Maus, MO_Art_Ruine);
    EXPECT_EQ(Mouseoverfunktion_Nummer, 81);
    EXPECT_EQ(Mouseoverfunktion_Wert, 2);
    MO_Mouseover(true);
    EXPECT_EQ(Gewaehltes_Objekt, -1);  // a ruin selects nothing

    Oberflaeche_sauber::Maus(210, 120);  // a planned site: selected, no window
    MO_Mouseover(true);
    EXPECT_EQ(MO_Objektart_unter_Maus, MO_Art_Planung);
    EXPECT_EQ(Gewaehltes_Objekt, 3);
    EXPECT_TRUE(ITP_Panel_sichtbar(ITP_SingelGameAktiv));

    Oberflaeche_sauber::Maus(410, 120);  // codes -100..-1 are nothing
    MO_Mouseover(false);
    EXPECT_FALSE(MO_Objekt_gueltig);

    Oberflaeche_sauber::Maus(310, 120);  // a dwelling opens the info window
    MO_Mouseover(true);
    EXPECT_EQ(MO_Objektart_unter_Maus, MO_Art_Wohnhaus);
    EXPECT_EQ(Gewaehltes_Objekt, 0);
    EXPECT_TRUE(Objektinfo_offen);
    EXPECT_EQ(Fehlertext, "");
}

TEST_F(Panelmaus, MeldungenGleitenUnterDerMausWeg) {
    flaeche(0, 1, 0, 0, 0, 0, 705, 1);  // hidden area: explanation of births
    Panelanzeigen(60);
    // Two birth messages (event 251) share the same track.
    GUI_Infoliste.assign(2, GUI_Info{251, 0, 77, "Geburt"});
    GUI_Infoanzahl = 2;
    // Rest 0: the box is at the end of the track, x0 = 1280 - 214 = 1066; top = 700 - 74.
    Oberflaeche_sauber::Maus(1100, 650);
    MO_Mouseover(false);
    EXPECT_TRUE(MO_Info_unter_Maus);
    EXPECT_EQ(MO_Info_Index, 0);
    // Tooltip 84 carries the popup of the hidden area with action 705.
    EXPECT_EQ(Mouseoverfunktion_Nummer, 84);
    EXPECT_EQ(Mouseoverfunktion_Wert, 1);

    GUI_Infoliste[0].Restzeit = 200;  // slid away: the second one is under the mouse now
    MO_Mouseover(false);
    EXPECT_TRUE(MO_Info_unter_Maus);
    EXPECT_EQ(MO_Info_Index, 1);
    GUI_Infoliste[0].Restzeit = 0;  // the first slides back under: the hovered one stays
    // A changed event on message 0 does not matter: MO_Info_Event comes from the hovered message
    // 1.
    GUI_Infoliste[0].Event = 2;
    MO_Mouseover(false);
    EXPECT_EQ(MO_Info_Index, 1);
    EXPECT_EQ(MO_Info_Event, 251);
    // Once both messages have slid away, none is under the mouse.
    GUI_Infoliste[0].Restzeit = GUI_Infoliste[1].Restzeit = 200;
    MO_Mouseover(false);
    EXPECT_FALSE(MO_Info_unter_Maus);
}

TEST_F(Panelmaus, EineErrungenschaftZeigtIhrenTextBeimDrueberfahren) {
    flaeche(0, 1, 0, 0, 0, 0, 705, 1);  // the births' explanation is not the one
    flaeche(0, 1, 0, 0, 0, 0, 718, 2);  // the achievements' explanation
    Panelanzeigen(60);
    GUI_Infoliste.assign(1, GUI_Info{GUI_Event_Errungenschaft, 0, -1, "Geschafft"});
    GUI_Infoanzahl = 1;
    Oberflaeche_sauber::Maus(1100, 650);
    MO_Mouseover(false);
    EXPECT_TRUE(MO_Info_unter_Maus);
    EXPECT_EQ(Mouseoverfunktion_Nummer, 84);
    // Popup 2 belongs to action 718, so an achievement skips the births' area 705.
    EXPECT_EQ(Mouseoverfunktion_Wert, 2);
}

TEST_F(Panelmaus, BauplatzZuTeuerZeigtNichts) {
    flaeche(0, 1, 0, 0, 0, 0, 666, 1);
    Panelanzeigen(60);
    // Art 50 with 50 gold shows no tooltip, and the click leaves placement mode on. Art 49 gives
    // tooltip 27 with popup 1 and takes the entry's fourth field, 1234, as its index.
    Platzierungsmodus = true;
    Spieler[0].Gold() = 50;
    BPU_Sichtliste = {{100, 100, 50, 1234}};
    BPU_Sichtliste_Ende = 0;
    Oberflaeche_sauber::Maus(115, 120);
    MO_Mouseover(true);
    EXPECT_EQ(Sichtliste_Art_unter_Maus, 50);
    EXPECT_EQ(Mouseoverfunktion_Nummer, 0);
    EXPECT_TRUE(Platzierungsmodus);

    BPU_Sichtliste[0].Art = 49;
    MO_Mouseover(false);
    EXPECT_EQ(Mouseoverfunktion_Nummer, 27);
    EXPECT_EQ(Mouseoverfunktion_Wert, 1);
    EXPECT_EQ(Sichtliste_Index_unter_Maus, 1234);
}

TEST_F(Panelmaus, BauplatzmarkenNehmenIhreGanzeFlaeche) {
    // Cells (x, y) of a flat map listed where the preview draws them: every world point of the
    // area belongs to exactly one marker, and the middle of each drawn marker to its own cell.
    std::vector<std::pair<int, int>> zellen;
    // Each row is sheared 10 pixels right and raised 10, and each column is 20 pixels wide.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) zellen.push_back({20 * x + 10 * y, -10 * y});
    // The sampled points lie inside the 4 x 4 grid, so no point may fall between two markers or in
    // both.
    for (int my = -15; my < 12; ++my)
        for (int mx = 50; mx < 80; ++mx) {
            int treffer = 0;
            for (auto [x, y] : zellen) treffer += MO_im_Bauplatz(x, y, mx, my);
            EXPECT_EQ(treffer, 1) << mx << "," << my;
        }
    for (auto [x, y] : zellen) {
        EXPECT_TRUE(MO_im_Bauplatz(x, y, x + 21, y + 17));   // centre of the drawn parallelogram
        EXPECT_FALSE(MO_im_Bauplatz(x, y, x + 5, y + 22));   // left of its lower edge
        EXPECT_FALSE(MO_im_Bauplatz(x, y, x + 37, y + 12));  // right of its upper edge
    }
}

TEST_F(Panelmaus, WeltklicksFolgenDerZoomstufe) {
    flaeche(0, 1, 0, 0, 0, 0, 666, 1);
    Panelanzeigen(60);
    Platzierungsmodus = true;
    Spieler[0].Gold() = 500;
    BPU_Sichtliste = {{100, 100, 5, 1234}};
    BPU_Sichtliste_Ende = 0;
    Zoomstufe = 40;  // everything twice as large: the marker's centre is at twice its world point
    // At zoom 40, screen (242, 234) maps back to world (121, 117). That is the centre (100 + 21,
    // 100 + 17) of the marker at (100, 100).
    Oberflaeche_sauber::Maus(2 * 121, 2 * 117);
    MO_Mouseover(false);
    EXPECT_EQ(Sichtliste_Index_unter_Maus, 1234);
    // Reset so that the next check cannot pass on the value left from this one.
    Sichtliste_Index_unter_Maus = -1;
    Oberflaeche_sauber::Maus(121, 117);
    MO_Mouseover(false);
    EXPECT_EQ(Sichtliste_Index_unter_Maus, -1);
    // Zoom 40 is not undone by the fixture, so it is put back to 20 here.
    Zoomstufe = 20;
}

}  // namespace
