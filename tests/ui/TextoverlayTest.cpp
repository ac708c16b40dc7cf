// The text overlay of a frame: the outline passes, the dialog texts, the lobby
// input line, the minimap legend, the error line; the tooltips; the debug pages.
#include "ui/Textoverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <semaphore>
#include <thread>

#include "common/GLKontext.h"
#include "common/Kernwelt.h"
#include "economy/Arbeiterslots.h"
#include "economy/Objekte.h"
#include "economy/KI.h"
#include "economy/Logik.h"
#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "population/Statustexte.h"
#include "platform/base/Text1252.h"
#include "population/Personen.h"
#include "ui/Debugseiten.h"
#include "ui/InterfacePanel.h"
#include "ui/Panelschalter.h"
#include "ui/Textausgabe.h"
#include "ui/Textschreiberhilfe.h"
#include "ui/Schaltertexte.h"
#include "ui/Tooltip.h"
#include "ui/UiHilfe.h"
#include "render/Modelliste.h"
#include "ui/Interaktiv.h"
#include "platform/base/System.h"
#include "ui/Fenster_Bau.h"
#include "ui/Fenster_Lobby.h"
#include "foundation/Spielstatus.h"
#include "world/Hasen.h"
#include "world/Inseln.h"
#include "world/Minimap.h"

namespace {

using bhmtest::Gedruckt;

// The pass colours of the overlay go through the render seam; here they land in the sink.
struct Farbweiche : RenderSeam {
    TPU_Textsenke& senke;
    explicit Farbweiche(TPU_Textsenke& s) : senke(s) { Render_setzen(this); }
    ~Farbweiche() override { Render_setzen(nullptr); }
    void Farbe_setzen(float r, float g, float b) override { senke.Farbe(r, g, b); }
};

class Overlay : public ::testing::Test {
protected:
    void SetUp() override {
        GL_NOETIG();
        IFU_Alles_schliessen();
        Programmvariableanzeigen = false;
        Mouseoverfunktion_Nummer = 0;
        Mouseoverfunktion_Wert = 0;
        Minimap_Art = 0;
        Texteingabe.clear();
        Cursorzeichen = "|";
        for (auto& e : Lobby_Spieler) e.Name.clear();
        Fehler_zuruecksetzen();
    }
    void TearDown() override {
        IFU_Alles_schliessen();
        Programmvariableanzeigen = false;
        Mouseoverfunktion_Nummer = 0;
        Anzeigestufe_F2 = 4;
        Texteingabe.clear();
        Personen.clear();
        Personen_hoechster_Index = -1;
    }
    bhmtest::Textwelt welt;
    Farbweiche farben{welt.senke};

    // The lines printed with this text.
    std::vector<Gedruckt> mit(const std::string& t) const {
        std::vector<Gedruckt> r;
        for (const auto& z : welt.senke.zeilen)
            if (z.text == t) r.push_back(z);
        return r;
    }
};

// Checks both the order of the prints and the colour set before each of them.
TEST_F(Overlay, WindowTextsAreDrawnInFiveOutlinePasses) {
    Warenraster_offen = true;
    // One frame with only the goods grid window open; its single caption "Hafen" is centred at
    // (400, 100).
    Showtext();
    // The four outline prints sit one pixel above, below, left and right of (400, 100); the fifth
    // lands on the point itself.
    const std::vector<Gedruckt> erwartet = {{'C', 400, 99, "Hafen"},
                                            {'C', 400, 101, "Hafen"},
                                            {'C', 399, 100, "Hafen"},
                                            {'C', 401, 100, "Hafen"},
                                            {'C', 400, 100, "Hafen"}};
    EXPECT_EQ(welt.senke.zeilen, erwartet);
    const std::array<float, 3> grau{0.9f, 0.9f, 0.9f}, schwarz{0, 0, 0}, weiss{1, 1, 1};
    // Six colours against five prints: the sixth colour, white, is set after the last print has
    // been made.
    const std::vector<std::array<float, 3>> f = {grau, grau, grau, grau, schwarz, weiss};
    EXPECT_EQ(welt.senke.farben, f) << "four light passes, the black one, white at the end";
}

TEST_F(Overlay, NothingOpenPrintsNothingButTheErrorLineWhileItsCountLasts) {
    Showtext();
    EXPECT_TRUE(welt.senke.zeilen.empty());

    Fehler_melden("Kaputt");
    // Set by hand to 7, so one frame's five passes take it down to 2. The count drops by one for
    // each pass that prints the line.
    Fehleranzeige_Dauer = 7;
    Showtext();
    ASSERT_EQ(mit("Error : Kaputt").size(), 5u);
    EXPECT_EQ(mit("Error : Kaputt")[4], (Gedruckt{'P', 400, 100, "Error : Kaputt"}));
    EXPECT_EQ(Fehleranzeige_Dauer, 2);
    welt.senke.leeren();
    Showtext();
    // With 2 left, the next frame prints the line in its first two passes only and leaves the
    // count at 0.
    EXPECT_EQ(mit("Error : Kaputt").size(), 2u) << "the count runs out inside the frame";
    EXPECT_EQ(Fehleranzeige_Dauer, 0);

    Fehler_melden("Lang");
    // Fehler_melden set the count so that 199 frames of five passes leave 5 and the 200th frame
    // reaches 0: 199 × 5 + 5 = 1000.
    for (int i = 0; i < 199; ++i) Showtext();
    EXPECT_EQ(Fehleranzeige_Dauer, 5);
    Showtext();
    EXPECT_EQ(Fehleranzeige_Dauer, 0) << "a report stays 200 frames";
}

TEST_F(Overlay, SlotDialogHasItsMiddleLinesDarkRedInTheBlackPass) {
    IFU_Iconleiste_aktiv = true;
    Showtext();
    // 30 prints in all from the dialog's lines over the five passes. The first print is a centred
    // 'C' heading, the last a line in the small font.
    ASSERT_EQ(welt.senke.zeilen.size(), 30u);
    EXPECT_EQ(welt.senke.zeilen[0], (Gedruckt{'C', 400, 196, W("Warenslot freiräumen !")}));
    EXPECT_EQ(welt.senke.zeilen.back(), (Gedruckt{'2', 270, 314, W("für dich gesperrt.")}));
    // Pass colours 4 x grey, black, then dark red and back to black, then the final white.
    ASSERT_EQ(welt.senke.farben.size(), 8u);
    // Index 5 is the first colour set after the black one at index 4: the middle lines switch to
    // dark red inside the black pass, and index 6 switches back.
    EXPECT_EQ(welt.senke.farben[5], (std::array<float, 3>{0.5f, 0, 0}));
    EXPECT_EQ(welt.senke.farben[6], (std::array<float, 3>{0, 0, 0}));
}

TEST_F(Overlay, LobbyInputLineIsShortenedFromTheFrontAndStandsStill) {
    Texteingabe_aktiv = true;
    Texteingabe = "Hallo";  // 50 pixels at 10 a character
    Showtext();
    auto zeile = mit("Hallo|");
    // The input line, cursor included, prints once per pass at the same spot (200, 485). It does
    // not move as the text changes.
    ASSERT_EQ(zeile.size(), 5u);
    for (const auto& z : zeile) EXPECT_EQ(z, (Gedruckt{'P', 200, 485, "Hallo|"}));
    EXPECT_EQ(mit("Dein momentaner Spielername ist: " + Spielername).size(), 5u);
    // The row of plus signs accounts for 30 of the frame's prints.
    EXPECT_EQ(mit("+++++++++++++++++++++++++").size(), 30u);

    welt.senke.leeren();
    Texteingabe = "abcdefghijklmnopqrstuvwxyz";  // 260 pixels
    Showtext();
    // 26 characters are 260 pixels, over the limit. The tail is cut from the front and marked
    // "..". 16 characters would be exactly 160, which is not narrower than 160, so 15 are kept.
    zeile = mit("..lmnopqrstuvwxyz|");
    ASSERT_EQ(zeile.size(), 5u) << "the longest tail narrower than 160 pixels: 15 characters would be 150";
    welt.senke.leeren();
    // The cut applies only above 160 pixels: 16 characters are exactly 160 and print whole.
    Texteingabe = "abcdefghijklmnop";  // exactly 160 pixels: shown whole
    Showtext();
    EXPECT_EQ(mit("abcdefghijklmnop|").size(), 5u);
}

TEST_F(Overlay, SetUpListWithEmptyNames) {
    Fenster30_offen = true;
    Showtext();
    const auto host = mit(W("läde Server"));
    ASSERT_EQ(host.size(), 5u);
    // Centre (400, 300): the host's name in the row of its swatch (274..300).
    EXPECT_EQ(host[4], (Gedruckt{'P', 180, 124, W("läde Server")}));
    // 35 prints of the free-slot text: one per empty slot row in each of the five passes.
    EXPECT_EQ(mit("Noch Frei wird zur KI").size(), 35u);
    // Naming slot 0 turns its row into the admin entry, while slot 3 gets a plain name.
    Lobby_Spieler[0].Name = "Ute";
    Lobby_Spieler[3].Name = "Bo";
    welt.senke.leeren();
    Showtext();
    EXPECT_EQ(mit("ADMIN: Ute").size(), 5u);
    // Rows are 26 pixels apart: slot 0 is at y 124, and slot 3 at 124 + 3 × 26 = 202.
    EXPECT_EQ(mit("Bo")[4], (Gedruckt{'P', 180, 202, "Bo"})) << "row 4, beside its swatch at 180..206";
}

// The players' map names every clan it shows, however many there are, and no clan it
// does not show.
TEST_F(Overlay, ClanLegendNamesEveryClanOnTheMap) {
    Minimap_offen = true;
    Minimap_Art = 2;
    // Clearing in a destructor empties the global minimap even when an ASSERT leaves the test
    // early, so later tests see no marked pixels.
    struct Karte_leeren {
        ~Karte_leeren() { MG_Minimap.fill(MG_Minimap_Pixel_Item{}); }
    } leeren;
    // Clan c marked on a pixel of its own.
    auto markieren = [](const std::vector<int>& clans) {
        MG_Minimap.fill(MG_Minimap_Pixel_Item{});
        // Pixel 1000 + 7c gives each clan a pixel of its own, for example 1000, 1014 and 1021 for
        // clans 0, 2 and 3.
        for (int c : clans) MG_Minimap[static_cast<std::size_t>(1000 + 7 * c)].Spieler = c;
    };
    // Four player rows with names A to D. Clan 1 gets no pixel, so it must not appear in the
    // legend.
    Spieler.assign(4, Spielerzeile{});
    Spieler[2].Farbe_R() = 50;
    NGU_Clannamen = {"A", "B", "C", "D"};
    markieren({0, 2, 3});
    Showtext();
    // Each clan on the map gets one "######" swatch per pass.
    EXPECT_EQ(mit("######").size(), 15u) << "three clans on the map, five passes each";
    EXPECT_TRUE(mit("B").empty()) << "a clan with nothing on the map";
    // With clans 0, 2 and 3 shown, the entries are A, C and D, so D is the third row of the left
    // column. Big-font rows are 24 apart from y 176: 176 + 2 × 24 = 224.
    EXPECT_EQ(mit("D")[4], (Gedruckt{'P', 230, 224, "D"})) << "the third entry of the left column";
    EXPECT_NE(std::find(welt.senke.farben.begin(), welt.senke.farben.end(), std::array<float, 3>{0.5f, 0, 0}),
              welt.senke.farben.end());

    // Eight clans: two columns of four in the big font.
    Spieler.assign(8, Spielerzeile{});
    NGU_Clannamen = {"A", "B", "C", "D", "E", "F", "G", "H"};
    markieren({0, 1, 2, 3, 4, 5, 6, 7});
    welt.senke.leeren();
    Showtext();
    // Eight clans fill four rows per column. The right column starts at x 460, 230 right of the
    // left one, and H in its fourth row sits at 176 + 3 × 24 = 248.
    EXPECT_EQ(mit("E")[4], (Gedruckt{'P', 460, 176, "E"})) << "the fifth opens the right column";
    EXPECT_EQ(mit("H")[4], (Gedruckt{'P', 460, 248, "H"}));

    // Twenty clans: every one of them, in columns of seven in the small font, each name
    // kept inside its column.
    Spieler.assign(20, Spielerzeile{});
    NGU_Clannamen.clear();
    std::vector<int> alle;
    for (int c = 0; c < 20; ++c) {
        // Long names make every entry wider than its column, so the cut to the column is exercised
        // for all twenty clans.
        NGU_Clannamen.push_back("Clan" + std::to_string(c) + "heimstattmark");
        alle.push_back(c);
    }
    markieren(alle);
    welt.senke.leeren();
    Showtext();
    int namen = 0;
    for (const auto& z : welt.senke.zeilen) {
        // Skips big-font prints and the "##" swatches, so only clan names in the small font are
        // counted.
        if (z.art != '2' || z.text == "##") continue;
        ++namen;
        EXPECT_EQ(z.text.rfind("Clan", 0), 0u) << z.text;
        EXPECT_GE(z.y, 300 - 138 - 1);
        EXPECT_LE(z.y, 300 - 138 + 14 * 6 + 1) << "above the map";
    }
    // 100 = 20 clans × 5 passes: every clan on the map is named in every pass.
    EXPECT_EQ(namen, 5 * 20);
    const std::vector<Gedruckt> c19 = mit("Clan19heimstattma");
    ASSERT_EQ(c19.size(), 5u) << "cut to its column of 163 pixels";
    // Clan 19 falls in column 19 / 7 = 2 and row 19 % 7 = 5. That gives x = 400 − 235 + 2 × 163 +
    // 20 = 511 and y = 300 − 138 + 14 × 5 = 232.
    EXPECT_EQ(c19[4], (Gedruckt{'2', 400 - 235 + 2 * 163 + 20, 300 - 138 + 14 * 5, "Clan19heimstattma"}));
}

TEST_F(Overlay, UnknownMinimapKindIsReportedAndDrawsNoCaption) {
    Minimap_offen = true;
    // Kind 4 lies past the four kinds the caption test covers, which are 0 to 3.
    Minimap_Art = 4;
    Showtext();
    EXPECT_EQ(Fehlertext, "IFU_Minimap > Attribute nicht abgefangen : 4");
    // No caption may be printed: the only text in the frame is the error line reporting kind 4.
    for (const auto& z : welt.senke.zeilen) EXPECT_EQ(z.text, "Error : " + Fehlertext);
}

TEST_F(Overlay, DebugPageComesFirstAndTheTooltipLast) {
    Programmvariableanzeigen = true;
    Anzeigestufe_F2 = 4;
    Warenraster_offen = true;
    // Tooltip 80 has no text of its own, so it prints its fallback line.
    Mouseoverfunktion_Nummer = 80;
    // A mouse at (0, 0) is pulled to the anchor (90, 20). The fallback line therefore lands at
    // (10, 40), 80 left of and 20 below the anchor.
    MoPosEcht_X = MoPosEcht_Y = 0;
    Showtext();
    ASSERT_FALSE(welt.senke.zeilen.empty());
    EXPECT_EQ(welt.senke.zeilen[0].text, "0Fps (weiter mit F2)");
    // The debug page's first two prints come before everything the windows print.
    EXPECT_EQ(welt.senke.zeilen[1].text, "MAIN DATA");
    EXPECT_EQ(welt.senke.zeilen.back(), (Gedruckt{'P', 10, 40, "INFOPANELAKTIV INHALT UNBEKANNT 80"}));
    // Drawing the tooltip leaves its anchor in MoPosFenstermitte, where other code can read it.
    EXPECT_EQ(MoPosFenstermitte_X, 90);
    EXPECT_EQ(MoPosFenstermitte_Y, 20);
}

// --- Tooltips ---------------------------------------------------------------------

TEST(TooltipAnker, KeptInsideTheWindow) {
    struct Fall {
        int x, y, X, Y;
    } faelle[] = {
        {0, 0, 90, 20},          // top left corner
        {500, 300, 500, 300},    // free
        {1200, 300, 1080, 300},  // right edge: at most width - 200
        {500, 600, 500, 450},    // within 150 of the bottom: moved up
        {500, 550, 500, 550},    // exactly 150 above the bottom: stays
    };
    for (const Fall& f : faelle) {
        int X = -1, Y = -1;
        // The window is 1280 × 700. x is held between 90 and 1080 (width − 200), and y is held at
        // 20 or more. A y lower than 550 (150 above the bottom) is moved up, so 600 becomes 450.
        TPU_Tooltip_Anker(f.x, f.y, 1280, 700, X, Y);
        EXPECT_EQ(X, f.X) << f.x << "," << f.y;
        EXPECT_EQ(Y, f.Y) << f.x << "," << f.y;
    }
}

// A tooltip never covers what it explains: from the anchor of the mouse it moves below that
// place, else above it, else beside it, and it stays inside the client area.
TEST(TooltipAnker, NeverOverWhatItExplains) {
    struct Fall {
        const char* was;
        int x, y;            // the mouse
        MO_Rechteck ziel;    // what the tooltip explains
        int hoehe;           // the tooltip's background
        int X, Y;            // where the tooltip's anchor ends
        // Empty by default: only the last case names a line to keep clear of.
        MO_Rechteck frei{};  // a line it keeps clear of besides
    } faelle[] = {
        {"a figure of the top bar: below it", 80, 12, {9, 9, 148, 40}, 128, 90, 39},
        {"lower on the figure: already below it", 80, 38, {9, 9, 148, 40}, 115, 90, 38},
        {"a cell of a window: below the cell", 500, 300, {460, 260, 540, 340}, 115, 500, 339},
        {"a button of the bottom bar: above it", 576, 620, {528, 594, 624, 624}, 128, 576, 461},
        {"a building near the bottom: above it", 700, 640, {680, 600, 740, 690}, 115, 700, 480},
        {"a tall column: beside it, right", 300, 350, {280, 10, 320, 690}, 115, 412, 350},
        {"a tall column at the right edge: beside it, left", 1200, 350, {1180, 10, 1270, 690}, 115, 994, 350},
        {"no place named, a tall text: the anchor, kept inside", 500, 690, {}, 200, 500, 497},
        {"already clear of it", 500, 300, {100, 100, 200, 200}, 115, 500, 300},
        {"a goods entry over a caption: above it",
         490,
         220,
         {475, 205, 506, 236},
         124,
         490,
         76,
         {399, 338, 900, 364}},
    };
    for (const Fall& f : faelle) {
        int X = 0, Y = 0;
        TPU_Tooltip_Anker(f.x, f.y, 1280, 700, X, Y);
        // The anchor comes first, then the placement: TPU_Tooltip_platzieren moves X and Y to a
        // spot where a 274-wide background of the given height covers neither ziel nor frei.
        TPU_Tooltip_platzieren(f.ziel, f.frei, 274, f.hoehe, 1280, 700, X, Y);
        EXPECT_EQ(X, f.X) << f.was;
        EXPECT_EQ(Y, f.Y) << f.was;
        // The expected anchors keep 2 pixels between box and target. Below the figure ending at
        // 40, anchor 39 puts the box top at 42. Above the button starting at 594, anchor 594 − 128
        // − 5 = 461 puts the box bottom at 592.
        const MO_Rechteck kasten{X - 90, Y + 3, X - 90 + 274, Y + 3 + f.hoehe};
        EXPECT_GE(kasten.oben, 0) << f.was;
        EXPECT_LE(kasten.unten, 700) << f.was;
        const bool deckt = kasten.links < f.ziel.rechts && f.ziel.links < kasten.rechts &&
                           kasten.oben < f.ziel.unten && f.ziel.oben < kasten.unten;
        // An empty ziel, as in the case that names no place, cannot be covered.
        EXPECT_FALSE(deckt && !f.ziel.leer()) << f.was;
        // For the goods entry, placing it below would give anchor 235 and a box from 238 to 362,
        // crossing the caption at 338..364. The expected anchor is therefore 205 − 124 − 5 = 76,
        // above both.
        EXPECT_FALSE(kasten.links < f.frei.rechts && f.frei.links < kasten.rechts &&
                     kasten.oben < f.frei.unten && f.frei.oben < kasten.unten)
            << f.was << ": the line kept clear";
    }
}

class Tooltip : public Overlay {
protected:
    void SetUp() override {
        Overlay::SetUp();
        // With the mouse at (300, 200) the anchor stays where it is. As the expectations show,
        // tooltip text starts at x 220, 80 left of it, and at y 220.
        MoPosEcht_X = 300;
        MoPosEcht_Y = 200;
        // Two persons with hunger 50, belonging to player 0, with no partner and no children (-1).
        // The Overlay TearDown clears them again.
        Personen.assign(2, Personenzeile{});
        Personen_hoechster_Index = 1;
        for (auto& p : Personen) {
            p.Hunger() = 50;
            p.Spieler() = 0;
            p.PartnerID() = -1;
            for (int k = 0; k < 5; ++k) p.KindID(k) = -1;
        }
    }
    std::vector<Gedruckt> zeichnen(int n, int wert) {
        // Clears the sink and the error text first, so each call returns one tooltip's prints and
        // Fehlertext holds only what that tooltip reported.
        welt.senke.leeren();
        Fehler_zuruecksetzen();
        Mouseoverfunktion_Nummer = n;
        Mouseoverfunktion_Wert = wert;
        // Only the tooltip is drawn, without Showtext, so no window passes are mixed into the
        // prints.
        TPU_Tooltip();
        return welt.senke.zeilen;
    }
    std::string auftrag(int person) {
        std::string t;
        // The expected job text comes from the same FFU_JobInteger_zu_Berufname the tooltip calls,
        // so the test does not depend on the job table's wording.
        FFU_JobInteger_zu_Berufname(Personen[static_cast<std::size_t>(person)].AuftragID(), person, t);
        return t;
    }
};

TEST_F(Tooltip, IdleWorkerOfAPoorClanCannotBePaid) {
    Spieler[0].Gold() = 5;
    Personen[1].Glueck() = 0;
    Personen[1].AuftragID() = 0;
    const auto z = zeichnen(95, 1);
    // Four prints: the heading and three lines at y 246, 262 and 294.
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[1], (Gedruckt{'2', 220, 246, "Jetzt: " + auftrag(1)}));
    EXPECT_EQ(z[2], (Gedruckt{'2', 220, 262, "Du hast die Person nicht auszahlen"}));
    EXPECT_EQ(z[3], (Gedruckt{'2', 220, 294, "0% Zufriedenheit"}));
    // The list starts and ends with white; in between, the warning line turns dark red and the
    // colour goes back to black.
    const std::vector<std::array<float, 3>> f = {{1, 1, 1}, {0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0}, {1, 1, 1}};
    EXPECT_EQ(welt.senke.farben, f);

    // With 10 gold the pay line gives way to the strike line that Glueck 0 brings. Glueck 1 moves
    // on again to the material line.
    Spieler[0].Gold() = 10;
    EXPECT_EQ(zeichnen(95, 1)[2].text, "STREIK, Mitglied ist unzufrieden");
    Personen[1].Glueck() = 1;
    EXPECT_EQ(zeichnen(95, 1)[2].text, "Kein Material gefunden");

    // A job other than 0 replaces the warning with the person's gold and age lines, giving five
    // prints.
    Personen[1].AuftragID() = 103;
    Personen[1].Gold() = 12;
    Personen[1].Alter() = 33;
    const auto b = zeichnen(95, 1);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[2].text, W("12 Goldstücke"));
    EXPECT_EQ(b[3].text, "33 Jahre alt");
}

TEST_F(Tooltip, FamilyCardOfWomenAndMen) {
    Personen[1].Geschlecht() = 2;
    for (const auto& [alter, text] :
         std::vector<std::pair<int, std::string>>{{14, "Frau ist zu jung."},
                                                  {15, "Frau ist im richtigen Alter."},
                                                  {49, "Frau ist im richtigen Alter."},
                                                  {50, "Frau ist zu alt."}}) {
        // Ages 14, 15, 49 and 50 test both ends: from 15 to 49 a woman counts as the right age.
        Personen[1].Alter() = alter;
        const auto z = zeichnen(96, 1);
        ASSERT_EQ(z.size(), 6u) << "heading, food, partner, age, children, time";
        EXPECT_EQ(z[0], (Gedruckt{'2', 280, 220, "Zuwachs-Bedingung:"}));
        EXPECT_EQ(z[3], (Gedruckt{'2', 220, 272, text})) << alter;
        // Rows of 16 pixels under the heading, the last within the lengthened background.
        std::vector<int> y;
        for (const Gedruckt& g : z) y.push_back(g.y);
        // The heading, print 0, is left out of the sort, and the other rows are compared in y
        // order.
        std::sort(y.begin() + 1, y.end());
        for (std::size_t i = 1; i < y.size(); ++i) EXPECT_GE(y[i] - y[i - 1], 16) << alter;
        // 320 is the mouse y of 200 plus 120, the bottom the lengthened background reaches.
        EXPECT_LE(y.back(), 200 + 120) << alter;
    }
    // Person 0 becomes a man partnered with person 1; between them the couple holds 50 + 49 gold.
    Personen[0].Geschlecht() = 1;
    Personen[0].PartnerID() = 1;
    Personen[0].Gold() = 50;
    Personen[1].Gold() = 49;
    // Value 0 picks person 0. A man's card has five prints, one fewer than a woman's, with a money
    // line where hers has the time line.
    const auto m = zeichnen(96, 0);
    ASSERT_EQ(m.size(), 5u) << "a man: food, partner, money, age";
    EXPECT_EQ(m[1].text, "Clan braucht mehr Nahrung.");
    EXPECT_EQ(m[2], (Gedruckt{'2', 220, 304, "Partner lebt."}));
    EXPECT_EQ(m[3].text, W("Familie hat nicht genug Geld für Essen."));
    EXPECT_EQ(m[4].text, "Mann im richtigen Alter.");
}

// The demolition button of the info window says what a click does to the shown object.
TEST_F(Tooltip, DemolitionButtonSaysWhatAClickDoes) {
    // One building "Home" and one object of type 0 on field 5, selected as the shown object, with
    // one slot row for its residents.
    SBU_Objekte = {bhmtest::Gebaeude("Home")};
    Objekte.assign(1, Objektzeile{});
    Objekte[0].Feld() = 5;
    Objekte[0].Typ() = 0;
    OB_Slots.assign(1, {});
    Gewaehltes_Objekt = 0;
    struct Fall {
        int bewohner, fehlt;
        std::string zeile;
    };
    const Fall faelle[] = {{1, 0, "In diesem Haus wohnen noch Mitglieder."},
                           {0, 0, W("Das Gebäude wird geräumt: Arbeiter")},
                           {0, 2, "Der Bau wird aufgegeben und das"},
                           {1, 2, "Der Ausbau wird aufgegeben. Das Haus"}};
    for (const Fall& f : faelle) {
        // A resident fills slot entry (0, 1), while (-1, -1) leaves the house empty.
        OB_Slots[0][0] = {f.bewohner ? 0 : -1, f.bewohner ? 1 : -1};
        // fehlt is the count of the first building material still missing; a nonzero count marks
        // the work as unfinished.
        Objekte[0].Baumaterial_Rest(0) = f.fehlt;
        const auto z = zeichnen(55, 0);
        ASSERT_GE(z.size(), 2u);
        EXPECT_EQ(z[0].text, W("Abreißen"));
        // Each resident/material combination chooses a different first line under the centred
        // heading.
        EXPECT_EQ(z[1], (Gedruckt{'2', 220, 246, f.zeile}));
    }
    EXPECT_TRUE(Fehlertext.empty());
    // Puts back the globals this test filled; the fixture's TearDown does not touch objects or
    // slots.
    Gewaehltes_Objekt = -1;
    Objekte.clear();
    OB_Slots.clear();
    SBU_Objekte.clear();
}

TEST_F(Tooltip, NumbersWithoutTextOrBackground) {
    auto z = zeichnen(80, 0);
    ASSERT_EQ(z.size(), 1u);
    // The fallback line prints at the text start (220, 220) with no background and no report.
    EXPECT_EQ(z[0], (Gedruckt{'P', 220, 220, "INFOPANELAKTIV INHALT UNBEKANNT 80"}));
    EXPECT_TRUE(Fehlertext.empty());

    // Tooltip 107 prints one line but reports that it has no background.
    z = zeichnen(107, 0);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(Fehlertext, "Showtext->Mouseoverfunktion: Hintergrundbild nicht abgefangen = 107");

    // Tooltips 5 and 26 print no text and report nothing.
    EXPECT_TRUE(zeichnen(5, 0).empty());
    EXPECT_TRUE(zeichnen(26, 0).empty());
    EXPECT_TRUE(Fehlertext.empty());
}

TEST_F(Tooltip, PopupsNeedTheGameBarExceptScriptPanelPopups) {
    // One popup with a heading, a body and six lines, of which only two are filled.
    ITP_PopUps.assign(1, ITP_Popup{"Kopf", "Rumpf", "eins", "zwei", "", "", "", ""});
    // Tooltip 27 needs the game bar, which is not shown here, so it prints nothing.
    EXPECT_TRUE(zeichnen(27, 0).empty());
    const auto z = zeichnen(106, 0);
    ASSERT_EQ(z.size(), 7u) << "heading and six lines, the unwrapped body not";
    // The heading is centred at x 345, 45 right of the mouse at 300, and sits at y 223.
    EXPECT_EQ(z[0], (Gedruckt{'C', 345, 223, "Kopf"}));
    EXPECT_EQ(z[2], (Gedruckt{'2', 220, 255, "zwei"}));
    // A value of -1 names no popup, so nothing is drawn.
    EXPECT_TRUE(zeichnen(106, -1).empty()) << "a click area without popup";
    EXPECT_EQ(Fehlertext.find("Hintergrundbild"), std::string::npos) << Fehlertext;
    ITP_PopUps.clear();
}

TEST_F(Tooltip, BadRowsAreReportedNotRead) {
    // Person 7 lies past the highest index 1, so nothing is drawn and the row is reported instead.
    EXPECT_TRUE(zeichnen(95, 7).empty());
    EXPECT_NE(Fehlertext.find("Person nicht abgefangen = 7"), std::string::npos);
    // Object 3 does not exist, so the slot tooltip refuses to read it.
    Gewaehltes_Objekt = 3;
    EXPECT_TRUE(zeichnen(82, 16).empty());
    EXPECT_NE(Fehlertext.find("Warenslot nicht abgefangen"), std::string::npos);
    // welt.objekt(0, 0) supplies a real object to read the slot from.
    Gewaehltes_Objekt = welt.objekt(0, 0);
    SBU_Waren.assign(3, Waren_Item{});
    SBU_Waren[2].Titel = "Brot";
    // Slot 1 holds goods 2, "Brot", with 7 in stock of which 2 are reserved.
    Objekte[0].Slot_Ware(1) = 2;
    Objekte[0].Slot_Bestand(1) = 7;
    Objekte[0].Slot_Reserviert(1) = 2;
    // Value 20 reads slot 1 here. The goods info comes first at (260, 220), and the stock line is
    // the sixth print, at y 310.
    const auto z = zeichnen(82, 20);
    ASSERT_EQ(z.size(), 6u) << "the goods info at the anchor, then the stock line";
    EXPECT_EQ(z[0], (Gedruckt{'P', 260, 220, "Brot"}));
    EXPECT_EQ(z[5], (Gedruckt{'2', 220, 310, W("Von 7 Bestand sind 2 für Abholung reserviert.")}));
    // Tooltip 99 with value 2 shows the same goods info at the same place.
    EXPECT_EQ(zeichnen(99, 2)[0], (Gedruckt{'P', 260, 220, "Brot"}));
    EXPECT_TRUE(zeichnen(82, 54).empty()) << "field 54 + 3 lies beyond the row";
    Gewaehltes_Objekt = -1;
}

// --- Debug pages --------------------------------------------------------------------

class Debugseite : public Overlay {
protected:
    std::vector<Gedruckt> seite(int n) {
        welt.senke.leeren();
        // Sets the level that chooses the page, then draws only the debug pages.
        Anzeigestufe_F2 = n;
        TPU_Debugseiten();
        // Drops the first print, so index 0 is the page's own first line.
        return {welt.senke.zeilen.begin() + 1, welt.senke.zeilen.end()};
    }
    void personen(int anzahl) {
        Personen.assign(static_cast<std::size_t>(anzahl), Personenzeile{});
        for (auto& p : Personen) {
            p.Hunger() = 9;
            p.Geschlecht() = 2;
        }
        // The highest index follows the count unless a test sets it lower.
        Personen_hoechster_Index = anzahl - 1;
    }
};

TEST_F(Debugseite, PersonPagesStopAtTheirLimits) {
    personen(8);
    // Rows 6 and 7 exist but lie past the highest index, so no page may show them.
    Personen_hoechster_Index = 5;
    // Hunger 0 marks person 2 as dead, and page 0 skips that person.
    Personen[2].Hunger() = 0;
    auto z = seite(0);
    EXPECT_EQ(z.size(), 1u + 4u) << "persons 0..4 without the dead one";
    // Page 0 shows persons 0, 1, 3 and 4, ending at y 200.
    EXPECT_EQ(z.back().y, 200);
    z = seite(1);
    ASSERT_EQ(z.size(), 1u + 5u) << "persons 0..5";
    // Page 1 shows all six, the dead one included, ending at y 220.
    EXPECT_EQ(z.back(), (Gedruckt{'P', 100, 220, "Frau   | Zufriedenheit :0 | Geld :0"}));
}

TEST_F(Debugseite, RabbitPageWithoutHoles) {
    Hase_Anzahl = 0;
    const auto z = seite(2);
    // No rabbits: the page prints only its heading, with the count 0.
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0], (Gedruckt{'P', 100, 100, W("Kaninchen Übersicht [0]")}));
}

TEST_F(Debugseite, ClanPageClosesTheGapOfRemovedClansAndMarksTheNextTurn) {
    Spieler.assign(4, Spielerzeile{});
    // -2 leaves no row, 1 gives the NPC row, and -1 gives the row marked for deletion; player 0
    // with 0 is the human row.
    Spieler[1].Steuerung() = -2;
    Spieler[2].Steuerung() = 1;
    Spieler[3].Steuerung() = -1;
    KI_Status.clear();
    KI_aktueller_Spieler = 2;
    const auto z = seite(6);
    ASSERT_EQ(z.size(), 4u);
    // Player 1 has no row: rows run at 120, 140 and 160 without a gap, and the summary counts 1 of
    // 4 removed.
    EXPECT_EQ(z[0], (Gedruckt{'P', 100, 120,
                              "Spieler:   0 | Mensch | Baustellen :0 | Arbeitslose :0/0 | Gold :0"}));
    EXPECT_EQ(z[1],
              (Gedruckt{'P', 100, 140, "Spieler:   2 | NPC | Mod:0 | MA:0/0 | G:0 | B:0(0) | 0(0) | 0(0)"}));
    EXPECT_EQ(z[2], (Gedruckt{'P', 100, 160, W("Spieler:   3 | Abrechnung am laufen (wird gelöscht)")}));
    EXPECT_EQ(z[3].text, W("Clan Übersicht   [1/4] Clans vollständig gelöscht"));
    // Drawing the page sizes KI_Status to the four players.
    EXPECT_EQ(KI_Status.size(), 4u);
    const std::vector<std::array<float, 3>> f = {{1, 0, 0}, {0, 0, 0}};
    // Red marks the row of clan 2, whose turn KI_aktueller_Spieler names, and black follows it.
    EXPECT_EQ(welt.senke.farben, f);
    KI_Status.clear();
    KI_aktueller_Spieler = 0;
}

TEST_F(Debugseite, GoodsPageLeavesTheRowOfAnUnusedTemplateEmpty) {
    SBU_Waren.assign(4, Waren_Item{});
    // Templates 1 and 3 are used; templates 0 and 2 are not.
    SBU_Waren[1].benutzt = 1;
    SBU_Waren[1].Titel = "Korn";
    SBU_Waren[1].Group = "Nahrung";
    SBU_Waren[1].Transport = 1;
    SBU_Waren[3].benutzt = 1;
    SBU_Waren[3].Titel = "Erz";
    const auto z = seite(8);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[1], (Gedruckt{'P', 100, 140, "ID (1) Handelbar:JA Korn (Nahrung)"}));
    // Rows are keyed by ID, 20 pixels apart: ID 1 at 140 and ID 3 at 180. Row 160, for the unused
    // ID 2, stays empty.
    EXPECT_EQ(z[2], (Gedruckt{'P', 100, 180, W("ID (3) Handelbar:NÖ Erz ()")}));
}

TEST_F(Debugseite, WorldPageFiguresAndTheFirstDay) {
    Jahresschritt = 0;
    // SZ 1234 with Jahresschritt 0 reads as 1.234 years and day 1.
    SZ = 1234;
    WV = 0;
    WAlt = 0;
    // A 16 × 16 map has 256 fields, so the land classes 128 and 64 come to 50% and 25%.
    MG_Kartengroesse = 16;
    IU_Landklassen = {128, 64, 64, 0, 0};
    const auto z = seite(5);
    // Finds a label's print and returns the print after it, which holds its value, or "?" when the
    // label is absent.
    auto wert = [&](const std::string& name) {
        for (std::size_t i = 0; i + 1 < z.size(); ++i)
            if (z[i].text == name) return z[i + 1].text;
        return std::string("?");
    };
    EXPECT_EQ(wert("Ingame Spielzeit"), "1.234 Jahre 1Tag");
    EXPECT_EQ(wert("Durchschnittsalter"), "0 Jahre");
    EXPECT_EQ(wert(W("Gesamtfläche Wasser")), "128 Felder(50%)");
    EXPECT_EQ(wert(W("Gesamtfläche Strand")), "64 Felder(25%)");
    SZ = 0;
}

TEST(Zahlgruppen, ThousandsSeparated) {
    // Dots group the thousands from the right, and the sign stays in front.
    for (const auto& [n, t] : std::vector<std::pair<long long, std::string>>{
             {0, "0"}, {999, "999"}, {1000, "1.000"}, {-1234567, "-1.234.567"}, {100000, "100.000"}})
        EXPECT_EQ(TPU_Zahl_gruppiert(n), t);
}

// --- On screen ----------------------------------------------------------------------

TEST(OverlayBild, WindowTextIsBlackWithALightOutline) {
    GL_NOETIG();
    bhmtest::Uischale schale;
    bhmtest::Schriftform schrift;
    IFU_Alles_schliessen();
    Fehler_zuruecksetzen();
    Mouseoverfunktion_Nummer = 0;
    const int cx = IFU_Fenstermitte_X, cy = IFU_Fenstermitte_Y;
    // Centres the window at half the UI width and at y 240, which puts the caption's base line at
    // 40 on screen.
    IFU_Fenstermitte_X = bhmtest::Uibreite / 2;
    IFU_Fenstermitte_Y = 240;
    Warenraster_offen = true;
    bhmtest::Bild_beginnen();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Showtext();
    const Bild b = bhmtest::Bild_lesen();
    // The flag and the centre go back as soon as the picture is read, before any check runs.
    Warenraster_offen = false;
    IFU_Fenstermitte_X = cx;
    IFU_Fenstermitte_Y = cy;
    int hell = 0;
    for (int y = 0; y < bhmtest::Uihoehe; ++y)
        for (int x = 0; x < bhmtest::Uibreite; ++x) {
            const auto p = bhmtest::Pixel(b, x, y);
            // Only pixels with a lit red channel are examined; the clear colour is black.
            if (!p[0]) continue;
            EXPECT_GE(y, 20) << "the caption stands above its base line 40";
            EXPECT_LE(y, 45);
            // Equal red and blue mark the grey outline rather than the black core.
            EXPECT_EQ(p[0], p[2]) << "light grey";
            ++hell;
        }
    // More than 20 lit pixels shows that the outline was drawn at all.
    EXPECT_GT(hell, 20);
    // Checks that depth testing is enabled once the frame is done.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << "depth test on again";
}

}  // namespace

namespace {

// The quad at (x, y) covers pixels x..x+1, y..y+1.
bool gruen(const Bild& b, int x, int y) { return bhmtest::Pixel(b, x + 1, y + 1)[1] == 255; }

}  // namespace

TEST(OverlayBild, TooltipTilesAndTheLengthenedEdictBackground) {
    GL_NOETIG();
    bhmtest::Uischale schale;
    // The tooltip tile, interface model 28, as a green 2 x 2 quad.
    bhmtest::Testmodelle kachel({{28, {0, 255, 0}}});
    bhmtest::Textaufzeichnung senke;
    // Routes the tooltip's prints into senke for as long as this object lives.
    TPU_Senke_einsetzen einsetzen(senke);
    MoPosEcht_X = 150;
    MoPosEcht_Y = 20;
    // Each picture clears to black and draws only the given tooltip; the number is reset to 0
    // afterwards.
    auto zeichnen = [](int n) {
        bhmtest::Bild_beginnen();
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        TPU_2D_Modus();
        Mouseoverfunktion_Nummer = n;
        TPU_Tooltip();
        Mouseoverfunktion_Nummer = 0;
        return bhmtest::Bild_lesen();
    };
    // The window is 320 wide, so the mouse x of 150 is held at 320 − 200 = 120. Tiles start 90
    // left of and 3 below that anchor.
    Bild b = zeichnen(5);
    // Anchor (120, 20), the window being 320 wide: tiles at (30, 23), (30, 53), (30, 83).
    EXPECT_TRUE(gruen(b, 30, 23));
    EXPECT_TRUE(gruen(b, 30, 53));
    EXPECT_TRUE(gruen(b, 30, 83));
    // There is no tile at y 99: the column ends after three tiles.
    EXPECT_FALSE(gruen(b, 30, 99));
    // Then the first tile once more, turned over about its 55 pixels so that its lower edge closes
    // the top: the test's 2-pixel picture lands at the far end of that turn.
    EXPECT_TRUE(gruen(b, 30, 23 + 55 - 2));
    // 16 pixels = 4 quads × 4 pixels, counting the three tiles and the turned-over first one.
    EXPECT_EQ(bhmtest::Gezeichnet(b), 4 * 4);

    // Heading, seven text lines and the empty line before the (no) effects: h = 8.
    IAU_Edikte.assign(1, Edikt_Data{});
    IAU_Edikte[0].Gesetze.push_back({"Kopf", "1#2#3#4#5#6#7", -1, {}});
    IAU_Aktuelles_Edikt = 0;
    Mouseoverfunktion_Wert = 0;
    b = zeichnen(103);
    // The extra tiles follow at 16-pixel steps from y 99.
    for (int y : {99, 115, 131}) EXPECT_TRUE(gruen(b, 30, y)) << y;
    EXPECT_EQ(bhmtest::Gezeichnet(b), 7 * 4) << "three extra tiles for lines 6..8";
    ASSERT_EQ(senke.zeilen.size(), 9u);
    // The heading starts at (165, 40), 45 right of and 20 below the anchor (120, 20).
    EXPECT_EQ(senke.zeilen[0].x, 165);
    EXPECT_EQ(senke.zeilen[0].y, 40);
    EXPECT_EQ(senke.zeilen[0].text.rfind("Kopf", 0), 0u);
    // The ninth print is the empty line, at x 40, 80 left of the anchor.
    EXPECT_EQ(senke.zeilen[8], (Gedruckt{'2', 40, 178, ""}));
    // Clears the edict data this test filled.
    IAU_Zuruecksetzen();
}

// Every line of a fixed tooltip text lies inside its tile in the game's own fonts: the tile of
// a help text whose line would run past it is stretched (10 pixels to spare), and the anchor
// keeps the wider tile inside the window.
TEST(OverlayBild, TooltiptexteBleibenInIhrerKachel) {
    GL_NOETIG();
    bhmtest::Schriftform schrift;
    bhmtest::Testschale schale(1280, 700);
    bhmtest::Textaufzeichnung senke;
    TPU_Senke_einsetzen einsetzen(senke);
    // Help numbers 83, 87, 101, 102, 104 and 105, plus the switch tooltips 28 to 54.
    std::vector<int> nummern = {83, 87, 101, 102, 104, 105};
    for (int n = 28; n <= 54; ++n) nummern.push_back(n);
    for (int n : nummern)
        for (int maus_x : {600, 1270}) {
            senke.zeilen.clear();
            MoPosEcht_X = maus_x;
            MoPosEcht_Y = 300;
            Mouseoverfunktion_Nummer = n;
            Mouseoverfunktion_Wert = 0;
            TPU_Tooltip();
            Mouseoverfunktion_Nummer = 0;
            // The anchor left by the tooltip, together with this number's tile width, gives the
            // tile's left and right edges.
            const int X = MoPosFenstermitte_X, breite = TPU_Tooltip_Kachelbreite(n);
            const int links = X - 90, rechts = X - 90 + breite;
            EXPECT_LE(rechts, 1280) << n << ": the tile leaves the window";
            ASSERT_FALSE(senke.zeilen.empty()) << n;
            for (const Gedruckt& g : senke.zeilen) {
                const int b = g.art == '2' ? TPU_Textbreite_Font2(g.text) : TPU_Textbreite_Font1(g.text);
                // 'C' prints are centred on x, so their left edge is x minus half their width.
                const int x1 = g.art == 'C' ? g.x - b / 2 : g.x;
                EXPECT_GE(x1, links + 5) << n << ": " << cp1252_zu_utf8(g.text);
                EXPECT_LE(x1 + b, rechts - 5) << n << ": " << cp1252_zu_utf8(g.text);
            }
        }
    // Tooltip 37's text fits the standard tile, so its width is unchanged; 105's long line widens
    // it.
    EXPECT_EQ(TPU_Tooltip_Kachelbreite(37), TPU_Kachelbreite) << "a text that fits keeps the tile";
    EXPECT_GT(TPU_Tooltip_Kachelbreite(105), TPU_Kachelbreite) << "the confirm help's long line";
}

// The switches of the windows of standing edicts say what they do: tooltips 28..52, 53 and 54
// belong to the 27 entries in order, and every switch with an effect names it.
TEST_F(Tooltip, SchalterSagenWasSieTun) {
    struct Fall {
        int nummer, eintrag;
        std::string titel;
    } faelle[] = {{28, 0, "Ausgleich"},
                  {34, 6, "Steuer"},
                  {48, 20, W("Bündnis")},
                  {53, 25, "(frei)"},
                  {54, 26, "(frei)"}};
    for (const Fall& f : faelle) {
        // Entries 0 to 26 map to tooltips 28 to 54 and back: entry e has number 28 + e.
        EXPECT_EQ(TPU_Schalter_Tooltip(f.eintrag), f.nummer);
        EXPECT_EQ(TPU_Schalter_von_Tooltip(f.nummer), f.eintrag);
        const auto z = zeichnen(f.nummer, 0);
        ASSERT_GE(z.size(), 2u) << f.nummer;
        // Headings are centred at x 345, as in the other tooltips drawn from the mouse at (300,
        // 200).
        EXPECT_EQ(z[0], (Gedruckt{'C', 345, 220, f.titel})) << f.nummer;
        EXPECT_EQ(z[1].x, 220) << f.nummer;
        EXPECT_EQ(z[1].y, 246) << f.nummer;
        for (const Gedruckt& g : z) EXPECT_EQ(g.text.find("INFOPANELAKTIV"), std::string::npos) << f.nummer;
        // No switch tooltip may fall back to the unknown-content line or report an error.
        EXPECT_TRUE(Fehlertext.empty()) << Fehlertext;
    }
    // One name for each switch: the label under it heads its tooltip.
    for (int e = 0; e < TPU_Schalter_Anzahl; ++e)
        EXPECT_EQ(TPU_Schalter_Text(e).Titel, TPU_Schalter_Text(e).Kurz) << e;
    // Numbers just outside 28..54 map to -1, and so does entry 27, one past the last.
    EXPECT_EQ(TPU_Schalter_von_Tooltip(27), -1);
    EXPECT_EQ(TPU_Schalter_von_Tooltip(55), -1);
    EXPECT_EQ(TPU_Schalter_Tooltip(27), -1);
}

// Each switch of an open window carries its label, centred on the strip under its symbol.
TEST_F(Overlay, SchalterfensterBeschriftenIhreSchalter) {
    Schalterfenster2_offen = true;
    Showtext();
    Schalterfenster2_offen = false;
    ASSERT_EQ(welt.senke.zeilen.size(), 45u) << "nine labels in each of the five passes";
    // The last nine prints form the final pass, and the positions are checked against it.
    const std::vector<Gedruckt> letzter_durchgang(welt.senke.zeilen.end() - 9, welt.senke.zeilen.end());
    for (int k = 0; k < 9; ++k) {
        const Gedruckt& g = letzter_durchgang[static_cast<std::size_t>(k)];
        // Window 2 holds entries 1, 4, 7 and on to 25: every third entry from 1.
        const std::string& kurz = TPU_Schalter_Text(3 * k + 1).Kurz;
        EXPECT_EQ(g.text, kurz);
        EXPECT_EQ(g.art, '2');
        // Cells are 85 apart, starting 125 before the centre. A label is centred 40 into its cell
        // and sits 71 below the cell's top. For k = 4 the cell starts at centre − 40, so the label
        // is centred on the window's centre at y centre + 31.
        const int spalte = IFU_Fenstermitte_X + (k % 3) * 85 - 125;
        EXPECT_EQ(g.x, spalte + 40 - TPU_Textbreite_Font2(kurz) / 2) << k;
        EXPECT_EQ(g.y, IFU_Fenstermitte_Y + (k / 3) * 85 - 125 + 71) << k;
    }
    EXPECT_EQ(letzter_durchgang[0].text, "Schule");
    EXPECT_EQ(letzter_durchgang[2].text, "Kindergeld");
}

// In the game's own font, outline included, every label of every toggle window lies on the
// strip under its switch's symbol, clear of the cell's frame: the lit switch's gold frame runs
// 2..3 pixels in from the 80-pixel cell's edges, the symbol ends 54 pixels below its top.
TEST(OverlayBild, SchalterbeschriftungenBleibenInIhrerZelle) {
    GL_NOETIG();
    bhmtest::Schriftform schrift;
    bhmtest::Testschale schale(400, 300);
    IFU_Alles_schliessen();
    Fehler_zuruecksetzen();
    Mouseoverfunktion_Nummer = 0;
    const int mx = IFU_Fenstermitte_X, my = IFU_Fenstermitte_Y;
    // Centre (200, 150) in a 400 × 300 window, so the cells start 125 and 40 before the centre and
    // 45 after it.
    const int cx = IFU_Fenstermitte_X = 200, cy = IFU_Fenstermitte_Y = 150;
    constexpr int versatz[3] = {-125, -40, 45};
    // The three switch windows are checked one at a time; each is opened, pictured and closed
    // again.
    bool* const fenster[] = {&Schalterfenster1_offen, &Schalterfenster2_offen, &Schalterfenster3_offen};
    for (int w = 0; w < 3; ++w) {
        bool* const offen = fenster[w];
        *offen = true;
        bhmtest::Fensterzustand(400, 300);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Showtext();
        // Reads the back buffer, where Showtext drew.
        glReadBuffer(GL_BACK);
        const Bild b = Bildschirmfoto(400, 300);
        *offen = false;
        int hell = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                if (!bhmtest::Pixel(b, x, y)[0]) continue;
                ++hell;
                bool im_streifen = false;
                for (int c = 0; c < 3; ++c)
                    for (int r = 0; r < 3; ++r) {
                        // A lit pixel counts when it lies 4 to 75 across and 56 to 75 down in one
                        // of the nine cells: inside the gold frame and below the symbol.
                        const int zx = cx + versatz[c], zy = cy + versatz[r];
                        im_streifen =
                            im_streifen || (zx + 4 <= x && x < zx + 76 && zy + 56 <= y && y < zy + 76);
                    }
                EXPECT_TRUE(im_streifen) << "window " << w + 1 << ": " << x - cx << "," << y - cy;
            }
        // At least 20 lit pixels per label for the nine labels.
        EXPECT_GT(hell, 9 * 20);
    }
    IFU_Fenstermitte_X = mx;
    IFU_Fenstermitte_Y = my;
}

// The minimap's caption names the kind shown, the industry map without a leftover note.
TEST_F(Overlay, MinimapUeberschriftJeArt) {
    struct Fall {
        int art, dx;
        std::string titel;
    } faelle[] = {{0, -70, "Topografische - Karte"},
                  {1, -70, "Sectorenkarte - Karte"},
                  {2, -50, "Spieler - Karte"},
                  {3, -60, "Industrie - Karte"}};
    Minimap_offen = true;
    for (const Fall& f : faelle) {
        welt.senke.leeren();
        Minimap_Art = f.art;
        Showtext();
        ASSERT_FALSE(welt.senke.zeilen.empty()) << f.art;
        // Each caption starts at the centre plus its dx and 228 above the centre.
        const Gedruckt erwartet{'P', IFU_Fenstermitte_X + f.dx, IFU_Fenstermitte_Y - 228, f.titel};
        EXPECT_NE(std::find(welt.senke.zeilen.begin(), welt.senke.zeilen.end(), erwartet),
                  welt.senke.zeilen.end())
            << f.art;
    }
    Minimap_offen = false;
    Minimap_Art = 0;
}

// A long report breaks into lines that end inside the window (1280 pixels, 10 a character in
// this world, from x 400: 87 characters a line), at blanks where it can and inside a word too
// long for a line; nothing is lost but what lies past the sixth line.
TEST_F(Overlay, FehlerzeileBrichtVorDemRechtenRandUm) {
    std::string text = "SBU > Script konnte nicht geladen werden:";
    // Eight short words, then a 120-character path with no blank and longer than a line, then
    // "Ende".
    for (int i = 0; i < 8; ++i) text += " Wort" + std::to_string(i);
    const std::string pfad = "/spiel/" + std::string(120, 'x') + "/Script.srt";
    text += " " + pfad + " Ende";
    Fehler_melden(text);
    Fehleranzeige_Dauer = 5;
    Showtext();
    // The black pass: the last of each line's five prints.
    std::vector<Gedruckt> zeilen;
    for (const Gedruckt& g : welt.senke.zeilen)
        if (g.x == 400 && g.y >= 100 && (g.y - 100) % 22 == 0) zeilen.push_back(g);
    ASSERT_GE(zeilen.size(), 3u);
    std::string zusammen;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        EXPECT_EQ(zeilen[i].y, 100 + 22 * static_cast<int>(i));
        // 400 + 10 pixels per character must stay within 1270; 87 characters give exactly 1270.
        EXPECT_LE(400 + 10 * static_cast<int>(zeilen[i].text.size()), 1280 - 10) << zeilen[i].text;
        zusammen += zeilen[i].text;
    }
    std::string ohne_blanks = "Error : " + text;
    // Blanks are removed on both sides because a break at a blank drops it; every other character
    // must survive, in order.
    std::erase(ohne_blanks, ' ');
    std::erase(zusammen, ' ');
    EXPECT_EQ(zusammen, ohne_blanks) << "every character, in order";
    EXPECT_EQ(zeilen.front().text.rfind("Error : SBU > Script", 0), 0u);

    // A report of thousands of characters takes six lines, the last one cut with "..".
    Fehler_melden(std::string(5000, 'a'));
    Fehleranzeige_Dauer = 5;
    welt.senke.leeren();
    Showtext();
    zeilen.clear();
    for (const Gedruckt& g : welt.senke.zeilen)
        if (g.x == 400 && g.y >= 100 && (g.y - 100) % 22 == 0) zeilen.push_back(g);
    ASSERT_EQ(zeilen.size(), 6u);
    EXPECT_EQ(zeilen.back().text.substr(zeilen.back().text.size() - 2), "..");
    // 870 pixels is the width of 87 characters: the cut line, ".." included, stays within one
    // line.
    EXPECT_LE(10 * static_cast<int>(zeilen.back().text.size()), 870);
}

// A path in a report reads with one kind of separator: the program folder's "/" throughout.
TEST_F(Overlay, FehlerzeileSchreibtPfadeMitEinemTrenner) {
    Fehler_melden("Datei konnte nicht gefunden werden: /spiel/Daten\\UI.dat");
    Fehleranzeige_Dauer = 5;
    Showtext();
    ASSERT_FALSE(welt.senke.zeilen.empty());
    // The final print is the black pass at (400, 100), with the backslash turned into "/".
    EXPECT_EQ(welt.senke.zeilen.back(),
              (Gedruckt{'P', 400, 100, "Error : Datei konnte nicht gefunden werden: /spiel/Daten/UI.dat"}));
}

// The error line holds the reports made since the last frame, each from a line of its own, in the
// order they were made; a report after a frame starts a fresh text. A load's reports stay one text
// across the frames of its progress lines, and a thread's that waited together arrive as one. Where
// they take more than six lines (87 characters each in this world), the first reasons and the last
// report, which says how it ended, are kept; the gap and a last report cut short end in "..".
TEST_F(Overlay, TheErrorLineShowsEveryReportSinceTheLastFrame) {
    struct Schritt {
        char art;          // 'M' report, 'B' frame, '(' ')' a load's reports, 'T' another thread
        std::string a, b;  // 'M': the report; 'T': its reports before and after a frame
    };
    struct Fall {
        const char* was;
        std::vector<Schritt> schritte;  // a last frame follows
        std::vector<std::string> zeilen;
    };
    const std::string grund =
        "LSU_Laden > Bildpaket anders als gespeichert, nicht zu gebrauchen (Bild hat 1024 x 1024 Pixel, "
        "das Bildpaket 2048 x 2048): /s/Gebaeudepack.BMP";
    const std::string so_geladen = "LSU_Laden > Bildpaket anders als gespeichert, so geladen: /s/";
    const std::string urteil = "Savegame konnte nicht geladen werden: /s";
    // The 400-character path makes the last report span three lines: 40 + 47 = 87 characters, then
    // 87, then 85 plus "..".
    const std::string pfad = std::string(400, 'x');
    std::vector<Schritt> flut;
    std::vector<std::string> flut_zeilen;
    // Twelve reports and a closing verdict give six lines: the first five reports, the fifth cut
    // with "..", and the verdict last.
    for (int i = 1; i <= 12; ++i) {
        const std::string t = "X_laden > Zeile " + std::to_string(i) + " unlesbar";
        flut.push_back({'M', t, ""});
        if (i <= 5) flut_zeilen.push_back((i == 1 ? "Error : " : "") + t + (i == 5 ? ".." : ""));
    }
    flut.push_back({'M', urteil, ""});
    flut_zeilen.push_back(urteil);
    const Fall faelle[] = {
        {"reports before a frame",
         {{'M', "A > eins", ""}, {'M', "B > zwei", ""}, {'M', "C > drei", ""}},
         {"Error : A > eins", "B > zwei", "C > drei"}},
        {"a report after a frame",
         {{'M', "A > eins", ""}, {'B', "", ""}, {'B', "", ""}, {'M', "B > zwei", ""}},
         {"Error : B > zwei"}},
        {"the four packs one load took as they were",
         {{'M', so_geladen + "Iconpack.BMP", ""},
          {'M', so_geladen + "Skillpack.BMP", ""},
          {'M', so_geladen + "Bauiconpack.BMP", ""},
          {'M', so_geladen + "Gebaeudepack.BMP", ""}},
         {"Error : " + so_geladen + "Iconpack.BMP", so_geladen + "Skillpack.BMP",
          so_geladen + "Bauiconpack.BMP", so_geladen + "Gebaeudepack.BMP"}},
        {"a refused load",
         {{'M', grund, ""}, {'M', urteil, ""}},
         {"Error : LSU_Laden > Bildpaket anders als gespeichert, nicht zu gebrauchen (Bild hat",
          "1024 x 1024 Pixel, das Bildpaket 2048 x 2048): /s/Gebaeudepack.BMP", urteil}},
        {"more reports than lines", flut, flut_zeilen},
        {"a last report longer than half the lines",
         {{'M', grund, ""}, {'M', "LSU_Laden > Datei fehlt: /s/P.sav", ""}, {'M', urteil + pfad, ""}},
         {"Error : LSU_Laden > Bildpaket anders als gespeichert, nicht zu gebrauchen (Bild hat",
          "1024 x 1024 Pixel, das Bildpaket 2048 x 2048): /s/Gebaeudepack.BMP",
          "LSU_Laden > Datei fehlt: /s/P.sav",
          "Savegame konnte nicht geladen werden: /s" + pfad.substr(0, 47), pfad.substr(0, 87),
          pfad.substr(0, 85) + ".."}},
        {"a load drawing its progress",
         {{'(', "", ""}, {'M', "A > eins", ""}, {'B', "", ""}, {'M', "B > zwei", ""}, {')', "", ""}},
         {"Error : A > eins", "B > zwei"}},
        {"a report after a load's last frame",
         {{'(', "", ""}, {'M', "A > eins", ""}, {')', "", ""}, {'B', "", ""}, {'M', "C > drei", ""}},
         {"Error : C > drei"}},
        {"a thread's reports that waited together",
         {{'M', "A > eins", ""}, {'B', "", ""}, {'T', "Faden > eins", "Faden > zwei"}},
         {"Error : Faden > eins", "Faden > zwei"}},
    };
    // Stands for one frame: Fehler_Wartende_melden, then a cleared sink and Showtext, so only this
    // frame's prints are checked.
    const auto bild = [&] {
        Fehler_Wartende_melden();
        welt.senke.leeren();
        Showtext();
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each case starts from an empty error line.
        Fehler_zuruecksetzen();
        // The Fehlerzeile_Vorgang lives from '(' to ')', created by emplace and ended by reset, so
        // the reports in between belong to one load.
        std::optional<Fehlerzeile_Vorgang> vorgang;
        for (const Schritt& s : f.schritte) {
            if (s.art == 'M') Fehler_melden(s.a);
            if (s.art == 'B') bild();
            if (s.art == '(') vorgang.emplace();
            if (s.art == ')') vorgang.reset();
            if (s.art == 'T') {
                // The semaphores fix the order: the thread reports, the main thread draws a frame,
                // then the thread reports again, all while its Fehler_Sammlung is alive.
                std::binary_semaphore gemeldet{0}, weiter{0};
                std::thread faden([&] {
                    const Fehler_Sammlung zusammen;
                    Fehler_melden(s.a);
                    gemeldet.release();
                    weiter.acquire();
                    Fehler_melden(s.b);
                });
                // Waits until the thread's first report is made before drawing the frame in
                // between.
                gemeldet.acquire();
                bild();
                weiter.release();
                // Joins before the final frame, so both reports and the end of the Fehler_Sammlung
                // come before it.
                faden.join();
            }
        }
        // Every case ends with this frame, and its black pass is what gets compared.
        bild();
        // The black pass: the last of each line's five prints.
        std::vector<std::string> zeilen;
        for (const Gedruckt& g : welt.senke.zeilen)
            if (g.x == 400 && g.y == 100 + 22 * static_cast<int>(zeilen.size())) zeilen.push_back(g.text);
        EXPECT_EQ(zeilen, f.zeilen);
    }
}
