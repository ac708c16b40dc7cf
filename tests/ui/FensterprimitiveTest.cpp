// Drawing primitives of the in-game windows: quads at a place and depth, the
// level bar, the bonus markers, frame, background, the clearing dialog and the
// atlas element stretched over the window.
#include "ui/Fensterprimitive.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "common/ProgrammOrdner.h"
#include "foundation/Seams.h"
#include "foundation/Spielstatus.h"
#include "render/Interface.h"
#include "render/Interfaceatlas.h"
#include "render/Modelliste.h"
#include "ui/UiHilfe.h"

namespace {

using P = std::array<std::uint8_t, 3>;
// Expected pixel colours read back from the frame; places where nothing was drawn are expected to
// read fSchwarz, which equals the all-zero P{} used below.
constexpr P fSchwarz{0, 0, 0}, fRot{255, 0, 0}, fGruen{0, 255, 0}, fBlau{0, 0, 255}, fWeiss{255, 255, 255};

using bhmtest::Testmodelle;

// Every drawing case calls this first at the test frame's size, so the pixel checks assume nothing
// from an earlier case and the translations each case adds start from the same matrix.
void beginnen() { bhmtest::Fensterzustand(bhmtest::Uibreite, bhmtest::Uihoehe); }

// Copies the current modelview matrix as its 16 floats, so a whole-array comparison before and
// after a call finds any push or translate that was not undone.
std::array<GLfloat, 16> modelview() {
    std::array<GLfloat, 16> m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
}

}  // namespace

TEST(Fensterprimitive, LevelBarFillsTheFirstStepsAndTellsWhetherTheValueFitted) {
    GL_NOETIG();
    bhmtest::ProgrammOrdner ordner;
    Testmodelle modelle({{177, fRot}, {178, fGruen}});
    struct Fall {
        int stufe;
        bool passt;
        int voll;
    };
    // Steps 0 to 6 fit the six-step bar and fill exactly that many; 7 does not fit, returns false
    // and still fills all six.
    for (const Fall& f : {Fall{0, true, 0}, Fall{2, true, 2}, Fall{6, true, 6}, Fall{7, false, 6}}) {
        beginnen();
        // The bar is drawn relative to the current matrix: with this shift and a step distance of
        // 20, step 0 lands at x = 70 and step 5 at x = 170, all on row 100.
        glTranslatef(50, 100, 0);
        EXPECT_EQ(IFU_Stufenleiste_zeichnen(f.stufe, 20), f.passt) << f.stufe;
        const Bild b = bhmtest::Bild_lesen();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(bhmtest::Pixel(b, 50 + (i + 1) * 20, 100), i < f.voll ? fRot : fGruen)
                << "Stufe " << f.stufe << ", step " << i;
        EXPECT_EQ(bhmtest::Pixel(b, 50, 100), fSchwarz) << "the first step stands one distance right";
    }
}

TEST(Fensterprimitive, EveryRoutineLeavesTheMatrixAsItFoundIt) {
    GL_NOETIG();
    bhmtest::ProgrammOrdner ordner;
    Error_Silence = false;
    bhmtest::Uischale schale;
    Testmodelle modelle({{48, fRot}});
    // One atlas entry and a zero entry in each pack table, so the atlas element and the Set3 to
    // Set5 routines find number 0, while ITF_Listen stays empty for Set2.
    ITF_Texturkoordinaten = {{0, 0, 1, 3, 0, 1}};
    ITF_Texturgroesse = 256;
    ML_Gebaeudelisten = {0};
    ML_Bauiconlisten = {0};
    ML_Iconlisten = {0};
    const std::vector<std::pair<const char*, std::function<void()>>> aufrufe = {
        {"Icon", [] { IFU_Icon_zeichnen(13, 17, 1000, 48); }},
        {"Set2 outside", [] { IFU_Icon_zeichnen_Set2(13, 17, 1000, 0); }},
        {"Set3", [] { IFU_Icon_zeichnen_Set3(13, 17, 990, 0); }},
        {"Set4", [] { IFU_Icon_zeichnen_Set4(13, 17, 333, 0); }},
        {"Set5", [] { IFU_Icon_zeichnen_Set5(-13, 17, 1, 0); }},
        {"Element", [] { IFU_Interfaceelement_zeichnen(3, 4, 100, 0); }},
        {"Bonus", [] { IFU_Bonusliste_Icon(1, 2, 3, 0); }},
        {"Stufen", [] { IFU_Stufenleiste_zeichnen(3, 17); }},
        {"Rahmen", [] { IFU_Fensterrahmen_zeichnen(160, 120); }},
        {"Hintergrund", [] { IFU_Fensterhintergrund_zeichnen(160, 120); }},
        {"Leiste", [] { IFU_Icon_Leiste_zeichnen(); }},
    };
    // Each call runs under a translation in all three axes, including z, so a routine that changes
    // depth without restoring it also shows up as a matrix difference.
    for (const auto& [name, aufruf] : aufrufe) {
        beginnen();
        glTranslatef(5, 7, 0.5f);
        const auto vorher = modelview();
        aufruf();
        EXPECT_EQ(modelview(), vorher) << name;
    }
    // After every call has run, the report text is expected to be the one from Set2, which is
    // given number 0 while ITF_Listen has no entry.
    EXPECT_EQ(Fehlertext, "IFU_Icon_zeichnen_Set2 > Nummer nicht abgefangen : 0") << "ITF_Listen is empty";
    // The tables filled above are released so they do not reach the other tests.
    ITF_Freigeben();
    ML_Gebaeudelisten.clear();
    ML_Bauiconlisten.clear();
    ML_Iconlisten.clear();
}

TEST(Fensterprimitive, QuadsStandAtTheirPlaceAndNumbersOutsideAreReported) {
    GL_NOETIG();
    bhmtest::ProgrammOrdner ordner;
    Error_Silence = false;
    Testmodelle modelle({{48, fRot}, {189, fGruen}, {190, fBlau}, {187, fWeiss}, {188, fRot}});
    beginnen();
    // Bonus kinds 0 to 4 side by side, 10 pixels apart: kind 1 shows model 189, 2 shows 190, 3
    // shows 187, and kinds 0 and 4 show the red models.
    for (int art = 0; art < 5; ++art) IFU_Bonusliste_Icon(10 + 10 * art, 20, 1000, art);
    const Bild b = bhmtest::Bild_lesen();
    for (auto [art, f] :
         std::vector<std::pair<int, P>>{{0, fRot}, {1, fGruen}, {2, fBlau}, {3, fWeiss}, {4, fRot}})
        EXPECT_EQ(bhmtest::Pixel(b, 10 + 10 * art, 20), f) << art;
    EXPECT_TRUE(Fehlertext.empty());
    // Kind 5 lies past the five known kinds and is reported with its id.
    IFU_Bonusliste_Icon(0, 0, 0, 5);
    EXPECT_EQ(Fehlertext, "Interfacecall > Bonusliste > Eintrag nicht gefunden. ID:5");
    // The model count itself is one past the last valid number and is reported as 315, as is -1
    // for the atlas element two calls later.
    IFU_Icon_zeichnen(0, 0, 0, ML_Interfacemodell_Anzahl);
    EXPECT_EQ(Fehlertext, "IFU_Icon_zeichnen > Nummer nicht abgefangen : 315");
    IFU_Interfaceelement_zeichnen(0, 0, 0, -1);
    EXPECT_EQ(Fehlertext, "IFU_Interfaceelement_zeichnen > Nummer nicht abgefangen : -1");

    // Depth Z / 100: the quad at depth 10 covers the one at depth 9.8 wherever it is drawn.
    beginnen();
    IFU_Icon_zeichnen(30, 30, 1000, 189);
    // The quad at 980 comes second but lies lower, so the green one drawn first must remain.
    IFU_Icon_zeichnen(30, 30, 980, 190);
    EXPECT_EQ(bhmtest::Pixel(bhmtest::Bild_lesen(), 30, 30), fGruen);
}

TEST(Fensterprimitive, FrameBackgroundAndClearingDialogAroundTheCentre) {
    GL_NOETIG();
    bhmtest::ProgrammOrdner ordner;
    Testmodelle modelle(
        {{179, fRot}, {27, fGruen}, {180, fBlau}, {176, fWeiss}, {295, fGruen}, {296, fBlau}});
    beginnen();
    IFU_Fensterrahmen_zeichnen(170, 170);
    Bild b = bhmtest::Bild_lesen();
    // The corner model at (5, 19); the upright bars at x = 33 repeat every 55 rows from row 32.
    EXPECT_EQ(bhmtest::Pixel(b, 5, 19), fRot);
    for (int y : {32, 87, 142, 197}) EXPECT_EQ(bhmtest::Pixel(b, 33, y), fGruen) << y;
    // The bars down begin where the bar across begins, not above it (nor end below the lower one).
    EXPECT_EQ(bhmtest::Pixel(b, 19, 19), fBlau);
    EXPECT_EQ(bhmtest::Pixel(b, 307, 19), fBlau);
    EXPECT_EQ(bhmtest::Pixel(b, 19, 5), P{});

    // The windows with a frame (toggle switches, worker slots, the clearing dialog) draw their
    // contents first at depth 1000; under the strictly-less rule the interface pass draws windows
    // with, the frame's strips across the middle must not cover them.
    beginnen();
    // The rule is set before either picture, so the icon and the frame are compared under the same
    // depth test.
    Draw_Fensterregel();
    IFU_Icon_zeichnen(33, 142, 1000, 176);
    IFU_Fensterrahmen_zeichnen(170, 170);
    b = bhmtest::Bild_lesen();
    EXPECT_EQ(bhmtest::Pixel(b, 33, 142), fWeiss);
    EXPECT_EQ(bhmtest::Pixel(b, 33, 87), fGruen);

    beginnen();
    IFU_Fensterhintergrund_zeichnen(280, 260);
    b = bhmtest::Bild_lesen();
    // The background tiles hit rows 13, 39, 65 and so on; row 26, between two tiles, stays black.
    for (int y = 13; y < bhmtest::Uihoehe; y += 26) EXPECT_EQ(bhmtest::Pixel(b, 8, y), fWeiss) << y;
    EXPECT_EQ(bhmtest::Pixel(b, 8, 26), fSchwarz);

    // The centre is moved so the dialog's pictures fall inside the small frame; it is restored at
    // the end because it is shared state that later tests read.
    const int mx = IFU_Fenstermitte_X, my = IFU_Fenstermitte_Y;
    IFU_Fenstermitte_X = 160;
    IFU_Fenstermitte_Y = 100;
    beginnen();
    IFU_Icon_Leiste_zeichnen();
    b = bhmtest::Bild_lesen();
    // With the centre at (160, 100), model 295 lies at 48 left and 38 below it, and model 296 52
    // rows lower.
    EXPECT_EQ(bhmtest::Pixel(b, 112, 138), fGruen);
    EXPECT_EQ(bhmtest::Pixel(b, 112, 190), fBlau);
    // The frame around the centre is drawn as well: one of its bars at (centre - 137, centre - 28).
    EXPECT_EQ(bhmtest::Pixel(b, 160 - 137, 100 - 28), fGruen);
    IFU_Fenstermitte_X = mx;
    IFU_Fenstermitte_Y = my;
}

TEST(Fensterprimitive, AtlasElementCoversTheWindowFromItsCorner) {
    GL_NOETIG();
    bhmtest::ProgrammOrdner ordner;
    bhmtest::Uischale schale;
    ITF_Texturkoordinaten = {{0, 0, 0, 1, 0, 1}, {0, 0, 2, 4, 1, 3}};
    ITF_Texturgroesse = 256;
    beginnen();
    // Entry 1 drawn from (10, 20): the pixels left of it and above it stay black, while its own
    // corner and the frame's last pixel turn white, so it reaches from that corner across the rest
    // of the window.
    IFU_Interfaceelement_zeichnen(10, 20, 100, 1);
    const Bild b = bhmtest::Bild_lesen();
    EXPECT_EQ(bhmtest::Pixel(b, 5, 25), fSchwarz);
    EXPECT_EQ(bhmtest::Pixel(b, 15, 15), fSchwarz);
    EXPECT_EQ(bhmtest::Pixel(b, 10, 20), fWeiss);
    EXPECT_EQ(bhmtest::Pixel(b, bhmtest::Uibreite - 1, bhmtest::Uihoehe - 1), fWeiss);
    ITF_Freigeben();

    // The counter is lowered by exactly one, from 2 to 1.
    IFU_Anzeigezaehler = 2;
    IFU_Anzeigezaehler_runter();
    EXPECT_EQ(IFU_Anzeigezaehler, 1);
}

TEST(Fensterprimitive, StretchedModelKeepsItsEdgesAndPutsItsCornersTogether) {
    GL_NOETIG();
    bhmtest::ProgrammOrdner ordner;
    bhmtest::Testmodelle modelle({});
    // The cell frame model (96 x 96): a coloured 2 x 2 square in each corner and one in the middle.
    const GLuint l = glGenLists(1);
    glNewList(l, GL_COMPILE);
    for (auto [x, y, f] : {std::tuple{0, 0, fRot}, std::tuple{94, 0, fGruen}, std::tuple{0, 94, fBlau},
                           std::tuple{94, 94, fWeiss}, std::tuple{47, 47, P{90, 90, 90}}}) {
        glColor3ub(f[0], f[1], f[2]);
        glRecti(x, y + 2, x + 2, y);
    }
    glEndList();
    ML_Interfacemodelle[89] = l;
    struct Fall {
        int breite, hoehe, rand_x, rand_y;
        bool mitte;  // the middle is drawn (stretched)
    };
    // The first case gives edges as large as the whole size, so no middle is left to stretch; the
    // second keeps 2-pixel edges and stretches the rest over 190 x 60.
    for (const Fall& f : {Fall{86, 82, 86, 82, false}, Fall{190, 60, 2, 2, true}}) {
        beginnen();
        const auto vorher = modelview();
        IFU_Icon_zeichnen_gedehnt(40, 30, 1000, 89, f.breite, f.hoehe, f.rand_x, f.rand_y);
        EXPECT_EQ(modelview(), vorher);
        const Bild b = bhmtest::Bild_lesen();
        // Columns and rows where the right and bottom corner squares start: for 190 x 60 at (40,
        // 30) these are x = 228 and y = 88.
        const int r = 40 + f.breite - 2, u = 30 + f.hoehe - 2;
        const std::string wo = std::to_string(f.breite) + "x" + std::to_string(f.hoehe);
        EXPECT_EQ(bhmtest::Pixel(b, 40, 30), fRot) << wo;
        EXPECT_EQ(bhmtest::Pixel(b, 41, 31), fRot) << wo;
        EXPECT_EQ(bhmtest::Pixel(b, 42, 32), fSchwarz) << wo << ": the edge keeps its size";
        EXPECT_EQ(bhmtest::Pixel(b, r, 30), fGruen) << wo;
        EXPECT_EQ(bhmtest::Pixel(b, r + 1, 31), fGruen) << wo;
        EXPECT_EQ(bhmtest::Pixel(b, r - 1, 30), fSchwarz) << wo;
        EXPECT_EQ(bhmtest::Pixel(b, 40, u), fBlau) << wo;
        EXPECT_EQ(bhmtest::Pixel(b, r + 1, u + 1), fWeiss) << wo;
        EXPECT_EQ(bhmtest::Pixel(b, r + 2, u + 2), fSchwarz) << wo << ": nothing beyond the size";
        // The grey square from the model's middle shows up only when a stretched middle is drawn,
        // so counting grey pixels inside the drawn area tells which case ran.
        int grau = 0;
        for (int y = 30; y < 30 + f.hoehe; ++y)
            for (int x = 40; x < 40 + f.breite; ++x) grau += bhmtest::Pixel(b, x, y) == P{90, 90, 90};
        EXPECT_EQ(grau > 0, f.mitte) << wo;
    }
}
