// Multiplayer set-up window and interactive edict window around the centre (400, 300).
#include "ui/Fenster_Lobby.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "common/GLKontext.h"
#include "common/ProgrammOrdner.h"
#include "economy/Spieler.h"
#include "foundation/Fehler.h"
#include "platform/base/Text1252.h"
#include "ui/Fenster.h"
#include "ui/Fensterhilfe.h"
#include "ui/MouseOver.h"
#include "ui/Panelhilfe.h"
#include "ui/Fensterprimitive.h"
#include "ui/Interaktiv.h"
#include "ui/Rangliste.h"
#include "platform/base/System.h"
#include "ui/Fenster_Bau.h"
#include "foundation/Spielstatus.h"
#include "world/Kartengenerator.h"

using bhmtest::M;
using bhmtest::Nichts;
using bhmtest::Was;

namespace {

constexpr int cx = 400, cy = 300;

struct Lobby_zuruecksetzen {
    Lobby_zuruecksetzen() = default;
    Lobby_zuruecksetzen(const Lobby_zuruecksetzen&) = delete;
    Lobby_zuruecksetzen& operator=(const Lobby_zuruecksetzen&) = delete;
    ~Lobby_zuruecksetzen() {
        Lobby_Spieler = {};
        IFU_Lobby_aktiv = false;
        IAU_Edikte.clear();
        IAU_Auswahl_1 = IAU_Auswahl_2 = 0;
        SpielerID = 0;
        MG_Einstellungen_zuruecksetzen();
    }
};

// Reports shown, the large frame with coded lists, the set-up and edict state put back afterwards.
class Fensterprobe : public ::testing::Test {
protected:
    void SetUp() override {
        GL_NOETIG();
        Error_Silence = false;
        buehne_.emplace();
    }
    bhmtest::Grossbild& bild() { return buehne_->bild; }

private:
    bhmtest::ProgrammOrdner ordner_;
    Lobby_zuruecksetzen zurueck_;
    std::optional<bhmtest::Fensterbuehne> buehne_;
};
using Ediktfenster = Fensterprobe;
using Lobbyfenster = Fensterprobe;

}  // namespace

TEST_F(Ediktfenster, FrameSplitsIntoFourAndThreeUnitPieces) {
    auto& bild = this->bild();
    struct Fall {
        int hoehe;
        std::vector<int> vier_y, drei_y;
        int unten_y;
    };
    const int Y = 50;
    for (const Fall& f : {Fall{0, {}, {}, Y + 48}, Fall{-2, {}, {}, Y + 48},
                          Fall{7, {Y + 48}, {Y + 112}, Y + 160}, Fall{5, {Y + 48, Y + 112}, {}, Y + 176},
                          Fall{13, {Y + 48}, {Y + 112, Y + 160, Y + 208}, Y + 256}}) {
        bild.loeschen();
        IFU_Ediktrahmen_zeichnen(cx, Y, f.hoehe);
        const Bild b = bild.lesen();
        EXPECT_EQ(Was(b, cx - 256, Y), M(297)) << f.hoehe;
        EXPECT_EQ(Was(b, cx, Y), M(298)) << f.hoehe;
        std::vector<int> vier, drei;
        for (auto [x, y] : bhmtest::Orte(b, M(301))) vier.push_back(y);
        for (auto [x, y] : bhmtest::Orte(b, M(299))) drei.push_back(y);
        EXPECT_EQ(vier, f.vier_y) << f.hoehe;
        EXPECT_EQ(drei, f.drei_y) << f.hoehe;
        EXPECT_EQ(bhmtest::Orte(b, M(302)).size(), f.vier_y.size()) << "right pieces";
        EXPECT_EQ(Was(b, cx - 256, f.unten_y), M(303)) << f.hoehe;
        EXPECT_EQ(Was(b, cx, f.unten_y), M(304)) << f.hoehe;
    }
    // The window's radio buttons and buttons come first at depth 1000; under the strictly-less
    // rule the interface pass draws windows with, the frames drawn after them must not cover them.
    bild.loeschen();
    IFU_Icon_zeichnen(cx - 256, Y, 1000, 306);
    IFU_Ediktrahmen_zeichnen(cx, Y, 7);
    const Bild b = bild.lesen();
    EXPECT_EQ(Was(b, cx - 256, Y), M(306));
    EXPECT_EQ(Was(b, cx, Y), M(298));
}

TEST_F(Ediktfenster, LawsDurationsButtonsAndTheFourFrames) {
    auto& bild = this->bild();
    Edikt_Data e;
    e.Count = 2;
    e.Timestep = 2;
    e.Zeiten = {0, 4, 3};
    IAU_Edikte = {Edikt_Data{}, e};
    IAU_Auswahl_1 = 1;
    IAU_Auswahl_2 = 3;
    IFU_Edikt_Intraktiv_Panel_call(1);
    Bild b = bild.lesen();
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(Was(b, cx - 220, cy - 115 + 40 * i), M(i == 1 ? 306 : 305)) << "law " << i;
        EXPECT_EQ(Was(b, cx - 250, cy - 115 + 40 * i), M(307)) << "law " << i;
    }
    EXPECT_EQ(Was(b, cx - 220, cy - 115 + 120), Nichts);
    EXPECT_EQ(Was(b, cx - 225, cy + 177), M(305));
    EXPECT_EQ(Was(b, cx - 100, cy + 177), Nichts);
    EXPECT_EQ(Was(b, cx + 155, cy + 177), M(306)) << "the chosen duration";
    EXPECT_EQ(Fehlertext,
              W("IFU_Edikt_Intraktiv_Panel_call -> Zeitkomponente(1) -> hat ungültigen Timestep(4)"));
    // Frame tops: 347 above the centre (a frame of 600 rows is too low for the window, which
    // then keeps the centre), then 16 x 12 + 2, 16 x 31 + 4 (below the frame at 600 rows).
    EXPECT_EQ(Was(b, cx - 256, cy - 347 + 16 * 12 + 2), M(297));
    EXPECT_EQ(Was(b, cx, cy - 347 + 16 * 12 + 2), M(298));
    // Frame 2 has height 19 - 6 = 13: one 4-unit and three 3-unit pieces, bottom at +256.
    EXPECT_EQ(Was(b, cx - 256, cy - 347 + 194 + 256), M(303));
    // The whole window, from the top of frame 1 to the bottom of frame 4, fits the smallest
    // client area (700 rows, centre 350) with the title and the two buttons inside it.
    int hoehe = 0;
    for (int h : IFU_Ediktrahmen_Hoehen) hoehe += 16 * h + 2;
    EXPECT_LT(IFU_Ediktrahmen_Oben, 350);
    EXPECT_LT(hoehe - 2 - IFU_Ediktrahmen_Oben, 350);
    EXPECT_LT(-IFU_Ediktrahmen_Oben, -320) << "the title line lies inside frame 1";
    EXPECT_GT(hoehe - 2 - IFU_Ediktrahmen_Oben, 335) << "the buttons end inside frame 4";

    // An edict number outside the table is reported; the fixed parts are still drawn.
    bild.loeschen();
    IFU_Edikt_Intraktiv_Panel_call(5);
    b = bild.lesen();
    EXPECT_EQ(Fehlertext, "IFU_Edikt_Intraktiv_Panel_call -> Edikt nicht abgefangen : 5");
    EXPECT_EQ(Was(b, cx - 230, cy + 270), M(311));
    EXPECT_EQ(Was(b, cx + 166, cy + 270), M(310));
    EXPECT_EQ(Was(b, cx - 220, cy - 115), Nichts);
}

// The edict window lies whole inside the client area at every size: centred on the window
// centre where it fits there, moved as little as needed where the centre (half the form's outer
// height) stands below the client's middle, as a window manager's title bar makes it.
TEST(Ediktfenstermitte, DasFensterLiegtGanzImClientbereich) {
    struct Fall {
        int client_hoehe, mitte, erwartet;
    } faelle[] = {
        {700, 350, 350},   // the smallest client area, no frame: 3 rows above and below
        {700, 365, 353},   // a 30-row title bar: moved up to end at the client's last row
        {700, 340, 347},   // a centre above the middle: moved down to start at row 0
        {1080, 540, 540},  // full HD: centred
        {1080, 560, 560},  // room enough below
        {600, 300, 300},   // too low for the window: the centre is kept
    };
    const int mx = IFU_Fenstermitte_Y;
    for (const Fall& f : faelle) {
        bhmtest::Testschale schale(1280, f.client_hoehe);
        IFU_Fenstermitte_Y = f.mitte;
        const int m = IFU_Ediktfenster_Mitte_Y();
        EXPECT_EQ(m, f.erwartet) << f.client_hoehe << "/" << f.mitte;
        if (f.client_hoehe >= 694) {
            EXPECT_GE(m - IFU_Ediktrahmen_Oben, 0);
            EXPECT_LE(m - IFU_Ediktrahmen_Oben + 694, f.client_hoehe);
        }
    }
    IFU_Fenstermitte_Y = mx;
}

TEST_F(Lobbyfenster, RowsShowButtonsOnlyWhileTheListIsEdited) {
    auto& bild = this->bild();
    for (int k : {0, 1, 2, 4}) Lobby_Spieler[static_cast<std::size_t>(k)].Aktiv = true;
    Lobby_Spieler[1].Bonus1 = 3;
    Lobby_Spieler[1].Bonus2 = 4;
    SpielerID = 1;
    SingelGameGroessenWahl = 2;
    SingelGamerohstoffWahl = 0;
    SingelGameKILevel = 6;
    for (bool aktiv : {false, true}) {
        IFU_Lobby_aktiv = aktiv;
        bild.loeschen();
        IFU_SingelGame_Panel();
        const Bild b = bild.lesen();
        for (int n = 1; n <= 8; ++n) {
            const int d = 26 * (n - 1);
            const bool belegt = n == 1 || n == 2 || n == 3 || n == 5;
            EXPECT_EQ(Was(b, cx - 34, cy - 198 + d), belegt ? M(204) : Nichts) << n;
            EXPECT_EQ(Was(b, cx + 4, cy - 193 + d), belegt && aktiv && n > 1 ? M(94) : Nichts) << n;
            if (n > 2) {
                EXPECT_EQ(Was(b, cx - 260, cy - 141 + 26 * (n - 3)), !aktiv   ? Nichts
                                                                     : belegt ? M(94)
                                                                              : M(95))
                    << n;
            }
        }
        // The viewed clan's row (2): two choosers, each a bonus marker in line between its arrows.
        EXPECT_EQ(Was(b, cx + 44, cy - 193 + 26), M(93));
        EXPECT_EQ(Was(b, cx + 76, cy - 193 + 26), M(187));
        EXPECT_EQ(Was(b, cx + 108, cy - 193 + 26), M(92));
        EXPECT_EQ(Was(b, cx + 150, cy - 193 + 26), M(93));
        EXPECT_EQ(Was(b, cx + 182, cy - 193 + 26), M(188));
        EXPECT_EQ(Was(b, cx + 214, cy - 193 + 26), M(92));
        EXPECT_EQ(Was(b, cx + 44, cy - 193), Nichts) << "row 1 is not the viewed clan";
    }
    EXPECT_TRUE(Fehlertext.empty());
}

// Every picture of the set-up and the lobby stands inside the window's wooden edges and clear
// of every other; every one a click acts on lies whole inside the hot zone of its action, which
// reaches at most 3 pixels beyond it, and every zone of the set-up lies over such a picture.
TEST_F(Lobbyfenster, EveryPictureIsClearAndItsHotZoneLiesOverIt) {
    auto& bild = this->bild();
    bhmtest::Panelinhalt_kopieren(Programmpfad + "daten\\");
    MO_UIdat_laden();
    ASSERT_GT(MO_Zonen.size(), 39u);
    struct Bildchen {
        int x, y, b, h;
        bool klick;
    };
    const auto ueber = [](const MO_Zone& z, const Bildchen& p) {
        return z[MO_Zone_X1] < p.x && p.x + p.b - 1 < z[MO_Zone_X2] && z[MO_Zone_Y1] < p.y &&
               p.y + p.h - 1 < z[MO_Zone_Y2] && p.x - z[MO_Zone_X1] <= 3 &&
               z[MO_Zone_X2] - (p.x + p.b) <= 3 && p.y - z[MO_Zone_Y1] <= 3 &&
               z[MO_Zone_Y2] - (p.y + p.h) <= 3;
    };
    const auto pruefen = [&](const Bild& b, int bedingung, const std::vector<int>& ohne_zone) {
        std::vector<Bildchen> alle;
        auto sammeln = [&](int modell, int breite, int hoehe, bool klick) {
            for (const auto& [x, y] : bhmtest::Orte(b, M(modell)))
                alle.push_back({x - cx, y - cy, breite, hoehe, klick});
        };
        for (int m : {92, 93}) sammeln(m, 32, 32, true);
        for (int m : {94, 95, 204}) sammeln(m, 32, 26, true);
        for (int m : {48, 187, 188, 189, 190}) sammeln(m, 32, 32, false);
        for (int m : {177, 178}) sammeln(m, 7, 22, false);
        sammeln(191, 262, 25, false);
        // A button with the wooden line around it.
        for (const auto& [x, y] : bhmtest::Orte(b, M(181)))
            alle.push_back({x - cx - 2, y - cy - 2, 170, 30,
                            std::find(ohne_zone.begin(), ohne_zone.end(), x - cx) == ohne_zone.end()});
        for (std::size_t i = 0; i < alle.size(); ++i) {
            const Bildchen& p = alle[i];
            EXPECT_TRUE(-264 <= p.x && p.x + p.b <= 264 && -247 <= p.y && p.y + p.h <= 247)
                << "inside the window: " << p.x << "," << p.y;
            for (std::size_t j = i + 1; j < alle.size(); ++j) {
                const Bildchen& q = alle[j];
                EXPECT_FALSE(p.x < q.x + q.b && q.x < p.x + p.b && p.y < q.y + q.h && q.y < p.y + p.h)
                    << p.x << "," << p.y << " and " << q.x << "," << q.y;
            }
            if (!p.klick) continue;
            bool getroffen = false;
            for (const MO_Zone& z : MO_Zonen[static_cast<std::size_t>(bedingung)])
                getroffen = getroffen || ueber(z, p);
            EXPECT_TRUE(getroffen) << "a hot zone over " << p.x << "," << p.y;
        }
        return alle;
    };

    // The set-up with every row taken, the list being edited, every bar full.
    for (Spieler_element& e : Lobby_Spieler) e.Aktiv = true;
    IFU_Lobby_aktiv = true;
    SingelGameKILevel = 6;
    SingelGameGroessenWahl = SingelGamerohstoffWahl = 5;
    IFU_SingelGame_Panel();
    // "Starten" leads nowhere in a network game: its button has no zone.
    const std::vector<Bildchen> einstellung = pruefen(bild.lesen(), 39, {17});
    EXPECT_EQ(
        std::count_if(einstellung.begin(), einstellung.end(), [](const Bildchen& p) { return p.b == 32; }),
        2 * 3 + 6 + 6 + 8 + 7)
        << "arrows of the choosers and settings, remove buttons, swatches, kick buttons, bonus markers";
    for (const MO_Zone& z : MO_Zonen[39]) {
        bool ueber_einem = false;
        for (const Bildchen& p : einstellung) ueber_einem = ueber_einem || (p.klick && ueber(z, p));
        EXPECT_TRUE(ueber_einem) << "zone of action " << z[MO_Zone_Aktion];
    }

    // The lobby: the input field and three buttons.
    bild.loeschen();
    IFU_Fenster29();
    const std::vector<Bildchen> lobby = pruefen(bild.lesen(), 38, {});
    EXPECT_EQ(lobby.size(), 4u);
}

TEST_F(Lobbyfenster, SettingsBarsAndTheirReports) {
    auto& bild = this->bild();
    struct Fall {
        int groesse, rohstoff, ki;
        std::string meldung;
    };
    for (const Fall& f :
         {Fall{2, 4, 3, ""},
          Fall{7, 0, 1, "SingelGameGroessenWahl konnte nicht als Trackbar dargestellt werden :7"},
          Fall{0, 6, 1, "SingelGamerohstoffWahl konnte nichtals Trackbar dargestellt werden :6"},
          Fall{0, 0, 9, "SingelGameKILevel konnte nicht als Trackbar dargestellt werden :9"}}) {
        Fehler_zuruecksetzen();
        SingelGameGroessenWahl = f.groesse;
        SingelGamerohstoffWahl = f.rohstoff;
        SingelGameKILevel = f.ki;
        bild.loeschen();
        IFU_SingelGame_Panel();
        const Bild b = bild.lesen();
        EXPECT_EQ(Fehlertext, f.meldung);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Was(b, cx - 186 + 15 * (i + 1), cy + 65), M(i < f.groesse ? 177 : 178))
                << "size step " << i;
            EXPECT_EQ(Was(b, cx + 44 + 15 * (i + 1), cy + 65), M(i < f.rohstoff + 1 ? 177 : 178)) << i;
            EXPECT_EQ(Was(b, cx + 44 + 15 * (i + 1), cy + 133), M(i < f.ki ? 177 : 178)) << i;
        }
        EXPECT_EQ(Was(b, cx - 213, cy + 200), M(181));
        EXPECT_EQ(Was(b, cx + 17, cy + 200), M(181));
        EXPECT_EQ(Was(b, cx - 272, cy - 247), M(176));
    }
}
