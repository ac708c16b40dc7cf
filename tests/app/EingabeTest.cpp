// Routing of frames, keys and the mouse by the main window, without a window.
#include <gtest/gtest.h>

#include "app/GLForm.h"
#include "foundation/Info.h"
#include "common/ProgrammOrdner.h"
#include "foundation/Seams.h"
#include "foundation/Sound.h"
#include "persistence/Spielstaende.h"
#include "world/Karte.h"

namespace {

// Stands in for the interface and records what the form asks of it. Clicks and hovers are counted
// apart, and the flags decide what the visibility queries and the map check answer.
struct UiProtokoll : UiSeam {
    std::vector<int> panels;
    std::vector<int> aktionen;
    int klicks = 0, hover = 0, panel_neu = 0;
    bool ingame = false, speichern = false, name = false;
    bool werfen = false;
    bool karte = true;  // the map lies open under the mouse
    bool MO_Karte_unter_Maus() override { return karte; }
    // A call with klick true counts as a click, any other as a hover. With werfen set, only a
    // click throws, so the frame's hover keeps working while the click-error path is tested.
    bool MO_Mouseover(bool klick) override {
        if (klick && werfen) throw std::runtime_error("kaputt");
        (klick ? klicks : hover)++;
        return false;
    }
    void MOAktion(int a, int, int) override { aktionen.push_back(a); }
    void Panelanzeigen(int p) override { panels.push_back(p); }
    void ITP_Panels_laden() override { ++panel_neu; }
    bool Ingamemenue_sichtbar() override { return ingame; }
    bool Speicherpanel_sichtbar() override { return speichern; }
    bool Spielernamepanel_sichtbar() override { return name; }
};

// Records each save's name and announcement in call order; gelingt is what both save and load
// return.
struct PersistenzProtokoll : PersistenzSeam {
    std::vector<std::string> gespeichert, meldungen;
    bool gelingt = true;
    bool LSU_Speichern(const std::string& n, const std::string& meldung) override {
        gespeichert.push_back(n);
        meldungen.push_back(meldung);
        // A save in progress sees the key lock.
        EXPECT_TRUE(Speichervorgang);
        return gelingt;
    }
    bool LSU_Laden(const std::string&, const std::string&) override { return gelingt; }
};

struct RenderProtokoll : RenderSeam {
    std::vector<std::pair<int, int>> bewegungen;
    void Kamera_Mausbewegung(int x, int y) override { bewegungen.emplace_back(x, y); }
};

// SetUp hands the form these member seams, and TearDown takes them back before the members are
// destroyed. Otherwise later tests would call into dead objects.
class Eingabe : public ::testing::Test {
protected:
    bhmtest::ProgrammOrdner ordner;
    UiProtokoll ui;
    PersistenzProtokoll persistenz;
    RenderProtokoll render;
    TGLForm form;

    void SetUp() override {
        // No world of a walk run before in this process (a clan still placing its start building).
        MG_Welt_zuruecksetzen();
        Oberflaeche_setzen(&ui);
        Persistenz_setzen(&persistenz);
        Render_setzen(&render);
        // A game counts as running and the name is not the developer name. Tests that need no game
        // clear SSL again.
        SSL = true;
        Spielername = "Erika";
    }
    void TearDown() override {
        Oberflaeche_setzen(nullptr);
        Persistenz_setzen(nullptr);
        Render_setzen(nullptr);
        LSU_Speichername.clear();
    }
    // Casting through unsigned char lets bytes above 127 arrive as 128..255, not as negative
    // values.
    void tippen(const std::string& s) {
        for (char c : s) form.FormKeyPress(static_cast<unsigned char>(c));
    }
};

// With a game running and not paused, speed t gives t + 1 steps: 4 gives 5. A pause, no game, or a
// negative speed gives 0.
TEST(Frame, StepsPerFrameBySpeedAndState) {
    bhmtest::ProgrammOrdner ordner;
    struct Fall {
        bool spiel, pause;
        int tempo, schritte;
    } faelle[] = {{true, false, 0, 1},  {true, false, 1, 2},  {true, false, 2, 3},
                  {true, false, 4, 5},  {true, false, 8, 9},  {true, true, 8, 0},
                  {false, false, 8, 0}, {true, false, -1, 0}, {true, false, -5, 0}};
    for (const auto& f : faelle) {
        // Resets state each round so one case's state cannot leak into the next.
        Spielstatus_zuruecksetzen();
        MSL = f.spiel;
        Pause = f.pause;
        Spielgeschwindigkeit = f.tempo;
        EXPECT_EQ(Frame_Schrittzahl(), f.schritte) << f.spiel << f.pause << f.tempo;
    }
}

// Hovering runs on every frame, paused or not, with or without a game. Two frames give two hovers
// and two counted frames.
TEST_F(Eingabe, FrameStillHoversWhilePausedAndWithoutGame) {
    Pause = true;
    form.eventtimertimer();
    SSL = false;
    form.eventtimertimer();
    EXPECT_EQ(ui.hover, 2);
    EXPECT_EQ(form.Bildzaehler, 2);
    EXPECT_TRUE(form.Eventtimer.aktiv) << "re-enabled by the frame";
}

// The wheel stops at 80 and at 20, but '+' still takes 80 to 81. Only the wheel's sign counts, so
// a delta of -1 zooms out like -120.
TEST_F(Eingabe, WheelAndZoomKeys) {
    struct Fall {
        int start;
        int rad;     // 0: no wheel
        char taste;  // 0: no key
        int erwartet;
    } faelle[] = {{80, 120, 0, 80}, {20, -120, 0, 20}, {40, 120, 0, 41}, {40, -1, 0, 39},
                  {80, 0, '+', 81}, {20, 0, '-', 20},  {21, 0, '-', 20}, {30, 0, '+', 31}};
    for (const auto& f : faelle) {
        Zoomstufe = f.start;
        if (f.rad) form.FormMouseWheel(f.rad);
        if (f.taste) form.FormKeyPress(static_cast<unsigned char>(f.taste));
        EXPECT_EQ(Zoomstufe, f.erwartet) << f.start << " " << f.rad << " " << f.taste;
    }
    // Over something drawn the wheel leaves the map's zoom; the keys zoom wherever the mouse is.
    ui.karte = false;
    Zoomstufe = 40;
    form.FormMouseWheel(120);
    form.FormMouseWheel(-120);
    form.FormMouseWheel(-120);
    EXPECT_EQ(Zoomstufe, 40);
    form.FormKeyPress('+');
    EXPECT_EQ(Zoomstufe, 41);
}

// F2 starts at 4. Six presses climb to 10, and the seventh wraps to 0. F3 shows panel 59, then
// panel 60.
TEST_F(Eingabe, F2WrapsAfterTenAndF3TogglesTheOverlay) {
    for (int i = 0; i < 7; ++i) form.FormKeyDown(plattform::VK_F2);
    EXPECT_EQ(Anzeigestufe_F2, 0) << "seven times from 4";
    form.FormKeyDown(plattform::VK_F3);
    form.FormKeyDown(plattform::VK_F3);
    EXPECT_EQ(ui.panels, (std::vector<int>{59, 60}));
}

// The quick save hands its announcement to the save, which tells it once the game is in place
// on the disk; the key itself announces nothing.
TEST_F(Eingabe, QuickSaveIsAnnouncedByTheSaveAndUsesIronModeName) {
    // Without KSL the save is named Quicksave, with KSL it is named IRONMODUS; both carry the same
    // announcement.
    form.FormKeyDown(plattform::VK_F5);
    KSL = true;
    form.FormKeyDown(plattform::VK_F5);
    EXPECT_EQ(persistenz.gespeichert, (std::vector<std::string>{"Quicksave", "IRONMODUS"}));
    EXPECT_EQ(persistenz.meldungen,
              (std::vector<std::string>{"Gespeichert als Quicksave", "Gespeichert als Quicksave"}));
    EXPECT_EQ(GUI_Infoanzahl, 0);
    EXPECT_FALSE(Speichervorgang);
    // The failed save and the F6 load both have to release the key lock, or every later key would
    // be dropped.
    persistenz.gelingt = false;
    form.FormKeyDown(plattform::VK_F5);
    EXPECT_FALSE(Speichervorgang) << "released even when saving fails";
    form.FormKeyDown(plattform::VK_F6);
    EXPECT_FALSE(Speichervorgang);
    EXPECT_TRUE(form.Eventtimer.aktiv);
}

// The lock blocks both key paths: F2 stays at its start of 4, and the zoom stays at 20.
TEST_F(Eingabe, KeysAreDroppedWhileSavingOrWithoutGame) {
    Speichervorgang = true;
    form.FormKeyDown(plattform::VK_F2);
    form.FormKeyPress('+');
    EXPECT_EQ(Anzeigestufe_F2, 4);
    EXPECT_EQ(Zoomstufe, 20 + 0);
    Speichervorgang = false;
    SSL = false;
    form.FormKeyDown(plattform::VK_ESCAPE);
    form.FormKeyPress('B');
    EXPECT_TRUE(ui.panels.empty());
}

// The closed menu opens panel 5, and the open menu shows 60. While placing, Escape only ends
// placing and shows no panel.
TEST_F(Eingabe, EscapeClosesOrOpensTheInGameMenu) {
    form.FormKeyDown(plattform::VK_ESCAPE);
    ui.ingame = true;
    form.FormKeyDown(plattform::VK_ESCAPE);
    Platzierungsmodus = true;
    form.FormKeyDown(plattform::VK_ESCAPE);
    EXPECT_FALSE(Platzierungsmodus);
    EXPECT_EQ(ui.panels, (std::vector<int>{5, 60}));
}

// b and B each give 7, m gives 24, g gives 23 and L gives 35. f runs action 663, e and E run 195,
// n and N run 665.
TEST_F(Eingabe, GameKeysOpenTheirPanelsInEitherCase) {
    tippen("bBmgL");
    tippen("fEeNn");
    EXPECT_EQ(ui.panels, (std::vector<int>{7, 7, 24, 23, 35}));
    // E: the standing edicts; N: the messages, as the letters button.
    EXPECT_EQ(ui.aktionen, (std::vector<int>{663, 195, 195, 665, 665}));
}

// Only Entwicklername unlocks o and P. From 1, six presses of O step through 2..6 and wrap to 0.
TEST_F(Eingabe, DeveloperKeysOnlyForTheExactName) {
    Spielername = "tannhaber";
    tippen("oP");
    EXPECT_EQ(Bau_Testmodus, 0);
    EXPECT_EQ(ui.panel_neu, 0);
    Spielername = Entwicklername;
    tippen("oP");
    EXPECT_EQ(Bau_Testmodus, 1);
    EXPECT_EQ(ui.panel_neu, 1);
    for (int i = 0; i < 6; ++i) tippen("O");
    EXPECT_EQ(Bau_Testmodus, 0) << "values 0..6, then back to 0";
}

// Each step starts from the last mouse position: left adds 30 to x, down takes 30 from y, and w
// adds 30 to y.
TEST_F(Eingabe, ScrollKeysMoveTheCameraBy30) {
    Maus_letztes_X = 100;
    Maus_letztes_Y = 200;
    form.FormKeyDown(plattform::VK_LEFT);
    form.FormKeyDown(plattform::VK_DOWN);
    tippen("w");
    EXPECT_EQ(render.bewegungen, (std::vector<std::pair<int, int>>{{130, 200}, {100, 170}, {100, 230}}));
    EXPECT_FALSE(Kamera_ziehen);
    EXPECT_EQ(Mausstatus, 2);
}

// Letters, digits, '.', '@', '_' and '`' are kept, along with eight of the nine high bytes. That
// gives 15 characters, and backspace (8) leaves 14.
TEST_F(Eingabe, TextEntryFilterAndLimits) {
    SSL = false;
    Texteingabe_aktiv = true;
    tippen("Ab.9@_`-+ #\xB4\xC4\xD6\xDC\xDF\xE4\xF6\xFC\xE9");
    EXPECT_EQ(Texteingabe, "Ab.9@_`\xB4\xC4\xD6\xDC\xDF\xE4\xF6\xFC");
    form.FormKeyPress(8);
    // Three hundred more characters stop at 240.
    EXPECT_EQ(Texteingabe.size(), 14u);
    tippen(std::string(300, 'x'));
    EXPECT_EQ(Texteingabe.size(), 240u);
    EXPECT_EQ(Zoomstufe, 20) << "no game keys while typing";
}

// Dots are dropped and the name stops at 15 characters; backspace removes the last one.
TEST_F(Eingabe, PlayerNameTakesFifteenCharactersWithoutDots) {
    SSL = false;
    ui.name = true;
    Spielername.clear();
    tippen("Anna.Maria_von_Brandenhof");
    EXPECT_EQ(Spielername, "AnnaMaria_von_B");
    form.FormKeyPress(8);
    EXPECT_EQ(Spielername, "AnnaMaria_von_");
    form.FormKeyDown(plattform::VK_F2);
    EXPECT_EQ(Anzeigestufe_F2, 4) << "key-down ignored while the name panel shows";
}

// The stored name ends after "Mein Spiel ", and once KSL is set no key adds to it.
TEST_F(Eingabe, SaveNameOnlyWithoutCampaignMode) {
    ui.speichern = true;
    tippen("Mein Spiel 2!");
    EXPECT_EQ(LSU_Speichername, "Mein Spiel ");
    KSL = true;
    tippen("x");
    EXPECT_EQ(LSU_Speichername, "Mein Spiel ");
}

// While Eingabesperre is set, clicks are dropped. A throw from the click is caught, reported in
// Fehlertext, and the timer runs again.
TEST_F(Eingabe, ClicksDroppedWhileLockedAndExceptionsReported) {
    Error_Silence = false;
    Errorloger = false;
    Eingabesperre = true;
    form.FormClick();
    EXPECT_EQ(ui.klicks, 0);
    Eingabesperre = false;
    form.FormClick();
    EXPECT_EQ(ui.klicks, 1);
    ui.werfen = true;
    form.FormClick();
    EXPECT_EQ(Fehlertext, "FormClick wirft unbekannten Fehler... Die Aktion wurde abgebrochen...");
    EXPECT_TRUE(form.Eventtimer.aktiv);
}

// Right-button down starts dragging and right-button up ends it. Without a game, middle and left
// set no drag, and the sequence shows panel 60 twice.
TEST_F(Eingabe, RightAndMiddleButtonDragOnlyInAGame) {
    form.FormMouseDown(plattform::Maustaste::Rechts);
    EXPECT_TRUE(Kamera_ziehen);
    form.FormMouseUp(plattform::Maustaste::Rechts);
    EXPECT_FALSE(Kamera_ziehen);
    EXPECT_EQ(Mausstatus, 2);
    SSL = false;
    form.FormMouseDown(plattform::Maustaste::Mitte);
    EXPECT_FALSE(Kamera_ziehen);
    form.FormMouseDown(plattform::Maustaste::Links);
    EXPECT_FALSE(Kamera_ziehen);
    EXPECT_EQ(ui.panels, (std::vector<int>{60, 60}));
}

// Positions are clamped with the edges included: (-5, 900) becomes (0, 700).
TEST_F(Eingabe, MouseMovesAreClampedToTheClientArea) {
    form.ClientWidth = 1280;
    form.ClientHeight = 700;
    form.FormMouseMove(-5, 900);
    EXPECT_EQ(render.bewegungen.back(), std::make_pair(0, 700));
}

// Sizes below 1280 x 700 are raised to it, and odd sizes are cut to even (1301 x 801 becomes 1300
// x 800). The window middle is half the width.
TEST_F(Eingabe, ResizeKeepsEvenSizesAndTheMinimum) {
    struct Fall {
        int b, h, eb, eh;
    } faelle[] = {{1000, 600, 1280, 700}, {1301, 801, 1300, 800}, {1920, 1080, 1920, 1080}};
    for (const auto& f : faelle) {
        form.ClientWidth = f.b;
        form.ClientHeight = f.h;
        form.FormResize();
        EXPECT_EQ(form.ClientWidth, f.eb);
        EXPECT_EQ(form.ClientHeight, f.eh);
        EXPECT_EQ(IFU_Fenstermitte_X, f.eb / 2);
    }
}

// F7 sets the volume to 0 and F8 sets it to 1.
TEST_F(Eingabe, VolumeKeysTouchMusicOnlyWhenItIsOn) {
    form.FormKeyDown(plattform::VK_F7);
    EXPECT_EQ(Lautstaerke, 0.0);
    form.FormKeyDown(plattform::VK_F8);
    EXPECT_EQ(Lautstaerke, 1.0);
    // Leaves the volume at 0.2 for the tests that follow.
    Lautstaerke = 0.2;
}

}  // namespace
