// Build window, statistics menu and object info window around the centre (400, 300).
#include "ui/Fenster_Bau.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/GLKontext.h"
#include "common/Kernwelt.h"
#include "economy/Arbeiterslots.h"
#include "economy/Baumenue.h"
#include "economy/Logik.h"
#include "economy/Objekte.h"
#include "economy/Spieler.h"
#include "foundation/Schablonen.h"
#include "population/Personen.h"
#include "platform/base/Text1252.h"
#include "render/Interfaceatlas.h"
#include "render/Szenenhilfe.h"
#include "ui/Fensterhilfe.h"
#include "ui/Interaktiv.h"
#include "ui/Rangliste.h"
#include "platform/base/System.h"
#include "ui/Fenster_Lobby.h"
#include "foundation/Spielstatus.h"

using bhmtest::Bi;
using bhmtest::M;
using bhmtest::Nichts;
using bhmtest::Wa;
using bhmtest::Was;

namespace {

constexpr int cx = 400, cy = 300;

// n building templates of mode "Produktion"; the listed ones are start buildings (never offered).
void bauvorlagen(int n, std::initializer_list<int> start = {}) {
    // Clearing first keeps templates left by an earlier test from shifting the indices. Each index
    // in start must be below n, since operator[] does no bounds check.
    SBU_Objekte.clear();
    for (int i = 0; i < n; ++i) SBU_Objekte.push_back(bhmtest::Gebaeude("Produktion"));
    for (int i : start) SBU_Objekte[static_cast<std::size_t>(i)].Modus = "Start";
}

// The human clan in row 0 with m members.
void menschenclan(int m = 0) {
    // assign replaces every row left from earlier, so row 0 starts from default values. SpielerID
    // = 0 then makes that row the player's own clan.
    Spieler.assign(1, Spielerzeile{});
    Spieler[0].Mitglieder() = m;
    SpielerID = 0;
}

// Puts back the window globals that the tests change, in the destructor, so the next test starts
// from the same state even after a failed expectation. Copying is deleted so each instance resets
// once.
struct Fensterzustand_zuruecksetzen {
    Fensterzustand_zuruecksetzen() = default;
    Fensterzustand_zuruecksetzen(const Fensterzustand_zuruecksetzen&) = delete;
    Fensterzustand_zuruecksetzen& operator=(const Fensterzustand_zuruecksetzen&) = delete;
    ~Fensterzustand_zuruecksetzen() {
        BMU_Seitenanfang = 0;
        Mouseoverfunktion_Nummer = 0;
        Mouseoverfunktion_Wert = 0;
        // The category goes back to 1, not 0.
        Statistik_Kategorie = 1;
        IFU_Statmenu_Liste.clear();
        Objektinfo_offen = false;
        Gewaehltes_Objekt = -1;
        IFU_Anzeigezaehler = 0;
        // Releases the chart texture that the statistics test creates.
        ML_Diagrammtextur.reset();
    }
};

// A clean world, the large frame with coded lists and the human clan in row 0.
class Fensterprobe : public ::testing::Test {
protected:
    // GL_NOETIG() runs before anything is built. The world, then the stage, then the clan are set
    // up in that order, because the clan rows are written into the fresh world.
    void SetUp() override {
        GL_NOETIG();
        // The optionals let these be built here in SetUp, after GL_NOETIG(), rather than when the
        // fixture object is constructed.
        welt_.emplace();
        buehne_.emplace();
        menschenclan();
    }
    bhmtest::Grossbild& bild() { return buehne_->bild; }

private:
    // Members are destroyed in reverse order: the stage goes first, then zurueck_ resets the
    // globals, then the world is torn down.
    std::optional<bhmtest::Kernwelt> welt_;
    Fensterzustand_zuruecksetzen zurueck_;
    std::optional<bhmtest::Fensterbuehne> buehne_;
};
using Baufenster = Fensterprobe;
using Statistikgrafik = Fensterprobe;
using Objektinfo = Fensterprobe;

}  // namespace

// Nine templates with template 2 marked as start leave eight offered types: 0, 1, 3, 4, 5, 6, 7,
// 8. They fill a grid six cells wide, 84 pixels apart, with rows 80 apart.
TEST_F(Baufenster, CellsHoldTheOfferedTypesFromThePageStart) {
    auto& bild = this->bild();
    bauvorlagen(9, {2});
    menschenclan();
    BMU_Seitenanfang = 0;
    IFU_Baufenster_Panel();
    const Bild b = bild.lesen();
    const int typen[] = {0, 1, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 8; ++i) {
        const int c = i % 6, r = i / 6;
        // Cell i stands at column i % 6 and row i / 6. For example, i = 7 gives column 1, row 1,
        // so x = 400 - 242 + 84 = 242 and y = 300 - 156 + 80 = 224, holding type 8.
        EXPECT_EQ(Was(b, cx - 242 + 84 * c, cy - 156 + 80 * r), Bi(typen[i])) << "cell " << i;
        EXPECT_EQ(Was(b, cx - 253 + 84 * c, cy - 165 + 80 * r), M(89)) << "frame of cell " << i;
    }
    // Column 2 of row 1 is cell 8, the first cell after the last offered type, so not even its
    // frame is drawn.
    EXPECT_EQ(Was(b, cx - 253 + 84 * 2, cy - 165 + 80), Nichts) << "after the last type the cells stay empty";
    EXPECT_EQ(Was(b, cx - 120, cy - 221), Nichts) << "first page";
    EXPECT_EQ(Was(b, cx + 110, cy - 221), Nichts) << "fewer than 25 types follow the page start";
    // This works out to y = 300 - 80 - 273 + 78 = 25, at x = 128.
    EXPECT_EQ(Was(b, cx - 272, cy - 80 - 273 + 3 * 26), M(176)) << "background 80 pixels higher";
}

// Forty templates with page start 2 fill all 24 cells with types 2..25, and the page arrows appear
// on both sides. Mouseoverfunktion_Nummer = 26 selects hovering over a build cell.
TEST_F(Baufenster, TheHoverBoxCoversFourByThreeCellsFromTheHoveredCornerInsideTheGrid) {
    auto& bild = this->bild();
    bauvorlagen(40);
    menschenclan();
    BMU_Seitenanfang = 2;
    Mouseoverfunktion_Nummer = 26;
    struct Fall {
        int c, r;    // the hovered cell
        int bc, br;  // the box's top-left cell
    };
    // The box reaches right and down from the hovered cell where the grid has room, else left
    // or up; the hovered type's icon and frame stay in its own cell, in the box's corner.
    for (const Fall& f : {Fall{0, 0, 0, 0}, Fall{1, 0, 1, 0}, Fall{5, 0, 2, 0}, Fall{2, 1, 2, 1},
                          Fall{3, 1, 0, 1}, Fall{2, 2, 2, 0}, Fall{0, 3, 0, 1}, Fall{5, 3, 2, 1}}) {
        bild.loeschen();
        // The hovered type is the page start plus the cell index. For example, cell (3, 1) gives 2
        // + 6 + 3 = 11.
        Mouseoverfunktion_Wert = 2 + f.r * 6 + f.c;
        IFU_Baufenster_Panel();
        const Bild b = bild.lesen();
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 6; ++c) {
                // The box spans columns bc..bc+3 and rows br..br+2. Where c + 4 > 6 it ends at the
                // hovered column instead (c = 3 gives bc = 0). Where r + 3 > 4 it ends at the
                // hovered row (r = 2 gives br = 0). Cells under the box draw nothing, except the
                // hovered one.
                const bool gezeigt =
                    (c == f.c && r == f.r) || c < f.bc || c >= f.bc + 4 || r < f.br || r >= f.br + 3;
                EXPECT_EQ(Was(b, cx - 242 + 84 * c, cy - 156 + 80 * r), gezeigt ? Bi(2 + r * 6 + c) : Nichts)
                    << f.c << "," << f.r << ": cell " << c << "," << r;
                // The box's top-left cell is skipped here because the box piece or the hovered
                // frame decides what shows there, which is checked below.
                if (gezeigt && !(c == f.bc && r == f.br)) {
                    EXPECT_EQ(Was(b, cx - 253 + 84 * c, cy - 165 + 80 * r), M(89)) << c << "," << r;
                }
            }
        const int x = cx - 253 + 84 * f.bc, y = cy - 165 + 80 * f.br;
        // At the box's top left the first drawn wins: the hovered cell's frame when it is there.
        EXPECT_EQ(Was(b, x, y), f.c == f.bc && f.r == f.br ? M(89) : M(292)) << f.c << "," << f.r;
        // The three box pieces lie one above another in a box 242 pixels tall: model 293 from 64
        // pixels down and model 294 from 178 pixels down.
        EXPECT_EQ(Was(b, x, y + 64), M(293)) << f.c << "," << f.r;
        EXPECT_EQ(Was(b, x, y + 242 - 64), M(294)) << f.c << "," << f.r;
        // Both arrows show because the page start 2 is above 0 and 38 types follow it, more than
        // one page.
        EXPECT_EQ(Was(b, cx - 120, cy - 221), M(93)) << "a page before";
        EXPECT_EQ(Was(b, cx + 110, cy - 221), M(92)) << "a page after";
    }
}

TEST_F(Baufenster, TheHoveredIconShowsInItsCellOnTheBox) {
    // The real drawing: the box is opaque and lies at the icons' depth.
    auto& bild = this->bild();
    bauvorlagen(8);
    menschenclan();
    BMU_Seitenanfang = 0;
    Mouseoverfunktion_Nummer = 26;
    Mouseoverfunktion_Wert = 5;
    for (int m : {292, 293, 294}) {
        // The old display list is deleted before its slot is overwritten, so it is not leaked.
        glDeleteLists(ML_Interfacemodelle[static_cast<std::size_t>(m)], 1);
        const GLuint l = glGenLists(1);
        glNewList(l, GL_COMPILE);
        // Each piece becomes an opaque 420 x 64 rectangle in an unusual colour. The icon check
        // then depends on real depth and drawing order.
        glColor3ub(7, 1, 99);
        glRectf(0, 64, 420, 0);
        // White is restored inside the list, so whatever is drawn after the box is not tinted.
        glColor3ub(255, 255, 255);
        glEndList();
        ML_Interfacemodelle[static_cast<std::size_t>(m)] = l;
    }
    IFU_Baufenster_Panel();
    // Type 5 hovered in column 5 makes the box reach left over columns 2..5, yet the icon in
    // column 5 must still show on top of it.
    EXPECT_EQ(Was(bild.lesen(), cx - 242 + 84 * 5, cy - 156), Bi(5));
}

TEST_F(Baufenster, MemberStepsShowTheRestOfTwentyFive) {
    auto& bild = this->bild();
    bauvorlagen(1);
    // The lit bars are the member count modulo 25, or all 25 when that is zero. For example, 30
    // members gives 5 bars, 26 and 51 give 1, and 0 and 25 give 25.
    for (auto [m, rest] : {std::pair{26, 1}, {25, 25}, {0, 25}, {51, 1}, {30, 5}}) {
        menschenclan(m);
        bild.loeschen();
        IFU_Baufenster_Panel();
        const Bild b = bild.lesen();
        // The last empty step of copy q = 2, bar j stands at cx - 270 + 10 + 17 j + 6 * 17.
        for (int j = 0; j < 25; ++j)
            EXPECT_EQ(Was(b, cx - 270 + 10 + 17 * j + 102, cy - 246), j < rest ? M(178) : Nichts)
                << m << " members, bar " << j;
    }
}

TEST(Statistikmenue, ListTakesTheGroupsGoodsUpToTwentySeven) {
    bhmtest::Kernwelt welt;
    Fensterzustand_zuruecksetzen zurueck;
    // Goods 3, 10, 17, 24 and 31 get group "essen" and the other 30 get "Essen". The
    // case-sensitive filter for "Essen" matches goods 0..30 without those four, which is exactly
    // 27 entries, so the cap cuts off good 32 onwards.
    for (int i = 0; i < 35; ++i) {
        Waren_Item w = bhmtest::Ware();
        w.Group = i % 7 == 3 ? "essen" : "Essen";
        SBU_Waren.push_back(w);
    }
    IFU_Statmenu_Liste_fuellen("Essen");
    ASSERT_EQ(IFU_Statmenu_Liste.size(), 27u);
    EXPECT_EQ(IFU_Statmenu_Liste.front(), 0);
    // Index 3 holds good 4 because good 3 belongs to "essen".
    EXPECT_EQ(IFU_Statmenu_Liste[3], 4) << "the group name is compared with case";
    EXPECT_EQ(IFU_Statmenu_Liste.back(), 30);
    IFU_Statmenu_Liste_fuellen("essen");
    EXPECT_EQ(IFU_Statmenu_Liste, (std::vector<int>{3, 10, 17, 24, 31}));
    IFU_Statmenu_Liste_fuellen("Holz");
    EXPECT_TRUE(IFU_Statmenu_Liste.empty());
}

TEST_F(Statistikgrafik, CategoriesGroupsGoodsAndTheChart) {
    auto& bild = this->bild();
    // The chart: first image row red, second blue; the first row shows at the bottom.
    const std::uint8_t px[] = {200, 0, 0, 200, 0, 0, 0, 0, 200, 0, 0, 200};
    ML_Diagrammtextur = TglBitmap2D::CreateFromPixels(2, 2, tfRGB8, const_cast<std::uint8_t*>(px));
    ML_Diagrammtextur->GenTexture(true);
    SBU_Warengruppen = {{"Alle", 0}, {"Essen", 5}, {"Holz", 9}, {"Stein", 12}};
    IFU_Statmenu_Liste = {7, 8, 11};
    Statistik_Kategorie = 2;
    IFU_Statmenu();
    Bild b = bild.lesen();
    EXPECT_EQ(Was(b, cx - 135, cy - 215), M(207));
    EXPECT_EQ(Was(b, cx - 15, cy - 215), M(206));
    EXPECT_EQ(Was(b, cx + 105, cy - 215), M(205));
    // Group buttons skip "Alle" at index 0. With three groups they are d = 469 / 2 = 234 pixels
    // apart, so group 3 stands at y = 300 - 247 + 468 = 521. Each button shows the first good of
    // its group.
    const int d = 469 / 2, erste[] = {5, 9, 12};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Was(b, cx + 300, cy - 247 + (i - 1) * d), M(181)) << i;
        EXPECT_EQ(Was(b, cx + 271, cy - 250 + (i - 1) * d), Wa(erste[i - 1])) << i;
    }
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(Was(b, cx - 198 + 32 * j, cy - 146), Wa(IFU_Statmenu_Liste[static_cast<std::size_t>(j)]));
    const auto farbe = [&b](int x, int y) {
        return std::array<int, 3>{b.Zeile(y)[3 * x], b.Zeile(y)[3 * x + 1], b.Zeile(y)[3 * x + 2]};
    };
    // The chart area starts at (cx - 250, cy + 18). Red 190 pixels down and blue 10 pixels down
    // show the image flipped, with its first row at the bottom.
    EXPECT_EQ(farbe(cx - 250 + 250, cy + 18 + 190), (std::array<int, 3>{200, 0, 0}))
        << "first row at the bottom";
    EXPECT_EQ(farbe(cx - 250 + 250, cy + 18 + 10), (std::array<int, 3>{0, 0, 200}));
    EXPECT_EQ(farbe(cx - 250 + 2, cy + 18 + 100)[2] + farbe(cx - 250 + 2, cy + 18 + 100)[0] > 0, true);
    // The chart is 500 pixels wide, so it ends at cx + 250 and x = cx + 255 stays black.
    EXPECT_EQ(farbe(cx + 255, cy + 118), (std::array<int, 3>{0, 0, 0})) << "500 pixels wide";
    EXPECT_TRUE(Fehlertext.empty());
    ML_Diagrammtextur->BindTexture(true);
    GLint mag = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    // Nearest filtering keeps the 2 x 2 image as hard red and blue blocks instead of a blend.
    EXPECT_EQ(mag, GL_NEAREST);
    ML_Diagrammtextur->UnbindTexture(true);

    // A single group stands at the top.
    SBU_Warengruppen = {{"Alle", 0}, {"Essen", 5}};
    bild.loeschen();
    IFU_Statmenu();
    b = bild.lesen();
    EXPECT_EQ(Was(b, cx + 300, cy - 247), M(181));
    EXPECT_EQ(Was(b, cx + 271, cy - 250), Wa(5));

    Statistik_Kategorie = 3;
    bild.loeschen();
    IFU_Statmenu();
    b = bild.lesen();
    // Category 3 draws models 225..238 in two rows of 13 cells, 32 pixels apart, with the rows 52
    // pixels apart.
    EXPECT_EQ(Was(b, cx - 198, cy - 146), M(225));
    EXPECT_EQ(Was(b, cx - 198 + 32 * 12, cy - 146), M(237));
    EXPECT_EQ(Was(b, cx - 198, cy - 94), M(238));
    EXPECT_EQ(Was(b, cx - 198 + 32 * 12, cy - 94), M(236));
    EXPECT_EQ(Was(b, cx + 300, cy - 247), Nichts) << "no groups in category 3";

    Statistik_Kategorie = 4;
    bild.loeschen();
    IFU_Statmenu();
    b = bild.lesen();
    // An unknown category is reported and draws no goods row, but the chart and background still
    // appear.
    EXPECT_EQ(Fehlertext, "IFU_Statmenu_mi_atr konnten nicht gelesen werden: 4");
    EXPECT_EQ(Was(b, cx - 198, cy - 146), Nichts);
    EXPECT_EQ(farbe(cx, cy + 18 + 190), (std::array<int, 3>{200, 0, 0})) << "the chart is still drawn";
    EXPECT_EQ(Was(b, cx - 272, cy - 247), M(176));
}

namespace {

// Object 0 of the human clan on cell 5, template 0, slots closed.
void objekt(int besitzer = 0, const std::string& modus = "Produktion") {
    // The single template is used by the object's Typ 0. A nonzero field marks the object as
    // present, and every goods slot starts at -1 for no good.
    SBU_Objekte = {bhmtest::Gebaeude(modus)};
    Objekte.assign(1, Objektzeile{});
    Objektzeile& z = Objekte[0];
    z.Feld() = 5;
    z.Besitzer() = besitzer;
    z.Typ() = 0;
    for (int k = 0; k < Objekt_Warenslots; ++k) z.Slot_Ware(k) = -1;
    OB_Objekt_anlegen(0);
    Gewaehltes_Objekt = 0;
    Objektinfo_offen = true;
}

}  // namespace

TEST_F(Objektinfo, WorkerSlotsGoodsSlotsAndMaterials) {
    auto& bild = this->bild();
    menschenclan(3);
    objekt();
    Personen.assign(4, Personenzeile{});
    Personen[1].Geschlecht() = 1;
    Personen[2].Geschlecht() = 2;
    Personen[3].Geschlecht() = 3;
    auto& s = OB_Slots[0];
    // Each slot pair holds a pending-dismissal flag and a person index, with -1 meaning empty.
    // Person 0 is left unused.
    s[0] = {0, -1};  // open, empty
    s[1] = {0, 1};   // a man
    s[2] = {0, 2};   // a woman
    s[3] = {1, 1};   // dismissal pending
    s[4] = {0, 3};   // neither
    Objektzeile& z = Objekte[0];
    z.Slot_Ware(0) = 3;
    z.Slot_Ware(1) = 4;
    z.Slot_Raeumen(1) = 1;
    z.Slot_Ware(3) = 0;
    z.Baumaterial_Rest(1) = 2;
    z.Baumaterial_Ware(1) = 6;
    z.Baumaterial_Rest(2) = 0;
    z.Baumaterial_Ware(2) = 7;
    // The demolition button is an image of the interface atlas.
    ITF_Elemente.assign(10, Interface_Item{});
    // Only element 9 matters: its title names the button image, so the button's pixels report
    // A(9).
    ITF_Elemente[9].Titel = IFU_Abrissknopf_Bild;
    IFU_Objektinfo_Panel();
    Bild b = bild.lesen();
    const auto slot_x = [](int s) { return cx + IFU_Objektinfo_Slot_X + IFU_Objektinfo_Slot_Abstand * s; };
    // Open, man, woman and pending dismissal show models 48..51. Gender 3 draws nothing in slot 4
    // and sets the error text below.
    const bhmtest::Treffer slots[] = {M(48), M(49), M(50), M(51), Nichts, Nichts};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Was(b, slot_x(k), cy), slots[k]) << "slot " << k;
    EXPECT_EQ(Fehlertext, W("Beim öffnen konnte nicht abgefragt werden, welches geschlecht die Person hat."));
    const int material_x = cx + IFU_Objektinfo_Material_X, material_y = cy + IFU_Objektinfo_Material_Y;
    EXPECT_EQ(Was(b, material_x + IFU_Objektinfo_Material_Abstand, material_y), Wa(6));
    // Material 2 has no rest left, so only material 1 with rest 2 shows its good.
    EXPECT_EQ(Was(b, material_x + 2 * IFU_Objektinfo_Material_Abstand, material_y), Nichts);
    // Slot 1 is being cleared and shows model 51 instead of good 4. Slot 3 holds good 0, which is
    // drawn like any other good.
    const bhmtest::Treffer waren[] = {Wa(3), M(51), Nichts, Wa(0), Nichts, Nichts};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Was(b, cx - 120 + 40 * k, cy + 42), waren[k]) << "goods slot " << k;
    EXPECT_EQ(Was(b, cx - 80, cy + 90), Nichts) << "no harbour";
    EXPECT_EQ(Was(b, cx + IFU_Abrissknopf.x, cy + IFU_Abrissknopf.y), bhmtest::A(9))
        << "the demolition button";
    // The frame holds the twelve slots and the button.
    const int w = IFU_Objektinfo_Halbbreite;
    EXPECT_EQ(Was(b, cx - w, cy - 151), M(179)) << "the frame";
    EXPECT_EQ(Was(b, cx + w - 28, cy - 151), M(180));
    // The inner edge 28 pixels inside each side of the frame must enclose slot 0 through the
    // 32-pixel-wide slot 11 and the demolition button.
    EXPECT_LE(cx - w + 28, slot_x(0));
    EXPECT_GE(cx + w - 28, slot_x(11) + 32);
    EXPECT_GE(cx + w - 28, cx + IFU_Abrissknopf.x + IFU_Abrissknopf.breite);
    EXPECT_TRUE(Objektinfo_offen);

    // While the display counter runs every open slot shows model 51.
    IFU_Anzeigezaehler = 3;
    bild.loeschen();
    IFU_Objektinfo_Panel();
    b = bild.lesen();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Was(b, slot_x(k), cy), M(51)) << "slot " << k;
    IFU_Anzeigezaehler = 0;

    // Another clan's building: no workers, no materials, no demolition; its goods are shown.
    Objekte[0].Besitzer() = 1;
    // Owner 1 needs a second clan row to exist.
    Spieler.resize(2);
    bild.loeschen();
    IFU_Objektinfo_Panel();
    b = bild.lesen();
    EXPECT_EQ(Was(b, slot_x(1), cy), Nichts);
    EXPECT_EQ(Was(b, material_x + IFU_Objektinfo_Material_Abstand, material_y), Nichts);
    EXPECT_EQ(Was(b, cx + IFU_Abrissknopf.x, cy + IFU_Abrissknopf.y), Nichts);
    EXPECT_EQ(Was(b, cx - 120, cy + 42), Wa(3));
    // The fixture does not reset ITF_Elemente, so it is cleared here.
    ITF_Elemente.clear();
}

TEST_F(Objektinfo, HarbourButtonsOnlyWhenBuilt) {
    auto& bild = this->bild();
    objekt(0, "Hafen");
    IFU_Objektinfo_Panel();
    Bild b = bild.lesen();
    // With Baumaterial_Rest(0) at its default the harbour counts as built and shows models 243,
    // 242 and 192. A remaining material of 1 removes the first of them.
    EXPECT_EQ(Was(b, cx - 80, cy + 90), M(243));
    EXPECT_EQ(Was(b, cx, cy + 90), M(242));
    EXPECT_EQ(Was(b, cx + 103, cy + 100), M(192));
    Objekte[0].Baumaterial_Rest(0) = 1;
    bild.loeschen();
    IFU_Objektinfo_Panel();
    b = bild.lesen();
    EXPECT_EQ(Was(b, cx - 80, cy + 90), Nichts);
}

TEST_F(Objektinfo, ClosesItselfWhenItsObjectIsGone) {
    auto& bild = this->bild();
    for (int fall = 0; fall < 3; ++fall) {
        objekt();
        // Field 0 marks a deleted object, 7 is past the single object row, and -1 means no
        // selection. Each case must close the window and draw nothing.
        if (fall == 0) Objekte[0].Feld() = 0;  // deleted
        if (fall == 1) Gewaehltes_Objekt = 7;  // no such row
        if (fall == 2) Gewaehltes_Objekt = -1;
        bild.loeschen();
        IFU_Objektinfo_Panel();
        EXPECT_FALSE(Objektinfo_offen) << fall;
        EXPECT_EQ(bhmtest::Gezeichnet(bild.lesen()), 0) << fall;
    }
}
