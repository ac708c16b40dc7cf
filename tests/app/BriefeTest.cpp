// The player's walk with the founding letter: it waits as the pile of letters at the top right,
// in view also while the ranking is shown, until it is answered, by the letters button or by the
// key N as by a click on the pile; once it is answered, the pile is gone in the next frame, stays
// gone, and a click where it stood opens nothing. At the window's first size and enlarged to
// 1920 x 1080.
#include "app/Rundgang.h"
#include "economy/Spieler.h"
#include "population/Briefe.h"
#include "ui/Fenster_Lobby.h"
#include "ui/Panelschalter.h"

namespace {

using namespace bhmtest;

// Where the pile of letters lies: the place a click on it opens its first letter.
Rechteck stapel(Rundgang& g) {
    const int w = g.form().ClientWidth;
    return {w - 83, 21, w - 20, 94};
}

// Opens the waiting letter with `oeffnen`, enacts its edict and checks that the pile goes at once.
void beantworten(Rundgang& g, const std::string& wie, const std::function<void()>& oeffnen) {
    SCOPED_TRACE(wie);
    const Punkt ruhe{g.form().ClientWidth / 2 + 200, g.form().ClientHeight / 2 + 60};
    g.rechtsklicken(ruhe);
    ASSERT_EQ(BrU_Brief_Anzahl_sichtbar(SpielerID), 1) << "one letter waits";
    const Rechteck r = stapel(g);
    const Bild mit = g.foto(wie + "-brief");
    // The ranking, shown beside the game, leaves the waiting letter in view.
    ASSERT_FALSE(Rangliste_anzeigen);
    g.klicken("$Ranglisteaktiv");
    ASSERT_TRUE(Rangliste_anzeigen);
    g.bewegen(ruhe);
    const Bild rangliste = g.foto(wie + "-rangliste");
    const int w = g.form().ClientWidth;
    EXPECT_GT(Unterschied(mit, rangliste, {w - 240, 21, w, 400}), 5000) << "the ranking is drawn";
    EXPECT_LT(Unterschied(mit, rangliste, r), r.breite() * r.hoehe() / 50) << "the ranking covers the letter";
    g.klicken("$Ranglisteaktiv");
    ASSERT_FALSE(Rangliste_anzeigen);
    g.bewegen(ruhe);
    oeffnen();
    ASSERT_TRUE(Ediktfenster_offen) << "the letter's edict window opens";
    // The window's enact button: its place from the edict window's centre.
    g.klicken(Punkt{IFU_Fenstermitte_X + 198, IFU_Ediktfenster_Mitte_Y() + 302});
    EXPECT_FALSE(Ediktfenster_offen) << "enacting closes the window";
    EXPECT_EQ(BrU_Brief_Anzahl_sichtbar(SpielerID), -1) << "the answered letter is gone";
    g.bewegen(ruhe);
    const Bild ohne = g.foto(wie + "-beantwortet");
    EXPECT_GT(Unterschied(mit, ohne, r), r.breite() * r.hoehe() / 4) << "the pile is gone in the next frame";
    g.frames(25);
    EXPECT_LT(Unterschied(ohne, g.foto(wie + "-spaeter"), r), r.breite() * r.hoehe() / 20)
        << "the pile stays gone";
    g.klicken(r.mitte());
    EXPECT_FALSE(Ediktfenster_offen) << "a click where the pile stood opens a letter";
    EXPECT_TRUE(ITP_Panel_sichtbar(ITP_SingelGameAktiv));
}

TEST(Rundgang, EinBeantworteterBriefVerschwindetSofort) {
    Rundgang g("briefe");
    ASSERT_TRUE(g.im_kleinsten_Spiel()) << "a single game with its start building";
    g.klicken("$MainPauseButtom");
    ASSERT_TRUE(Pause);
    // Saved with the letter waiting, to answer it once more in the larger window.
    g.taste(plattform::VK_F5);

    ASSERT_NO_FATAL_FAILURE(beantworten(g, "1280x700-briefe", [&] { g.klicken("$MainNachrichtButtom"); }));

    plattform::Eingabe_Fenstergroesse(1920, 1080);
    g.frames(2);
    ASSERT_EQ(g.form().ClientWidth, 1920);
    g.taste(plattform::VK_F6);
    g.frames(2);
    ASSERT_NO_FATAL_FAILURE(beantworten(g, "1920x1080-taste", [&] { g.taste('N'); }));
    g.taste(plattform::VK_F6);
    g.frames(2);
    ASSERT_NO_FATAL_FAILURE(beantworten(g, "1920x1080-briefe", [&] { g.klicken("$MainNachrichtButtom"); }));
}

}  // namespace
