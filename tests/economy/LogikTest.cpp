/*
 * Checks the game logic through its shared globals: the calendar counters that Logik_Zeitschritt
 * advances, the monthly clan evaluation, the yearly decay of trends and purses, the autosave frame
 * counter with its persistence seam, the state checksum and the world reset. Each test builds a
 * fresh Kernwelt, creates clan rows with GU_Spieler_erstellen, drives the logic functions directly
 * and reads the results back from Spieler and the shared counters. The autosave tests install a
 * recording PersistenzSeam and remove it again with Persistenz_setzen(nullptr).
 */
#include "economy/Logik.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>
#include <utility>

#include "common/Kernwelt.h"
#include "economy/Sieg.h"
#include "economy/Spieler.h"
#include "foundation/Info.h"
#include "foundation/Seams.h"
#include "foundation/Spielstatus.h"
#include "population/Personen.h"

namespace {

using bhmtest::Kernwelt;

// One full game step: the calendar advances first, then the simulation runs on the new calendar
// values; the calendar test counts steps of this pair.
void Schritt() {
    Logik_Zeitschritt();
    Logik_Simulationsschritt();
}

// The expected values show a month of 121 steps (Monatsschritt 1 to 120, then 0 with Monatsflag
// set at steps 121 and 242) and a year of 1441 steps (Jahresschritt 1440 at step 1440, 0 at step
// 1441 with SZ raised); step 15851 is both 11 × 1441 and 131 × 121, so there a month and a year
// end together.
TEST(Logik, CalendarTurnsMonthsAndYears) {
    Kernwelt welt;
    GU_Spieler_erstellen(1);
    const struct {
        int schritt, monat;
        bool flag;
        int jahr, sz;
        bool bewertet;
    } faelle[] = {
        {1, 1, false, 1, 0, false},
        {120, 120, false, 120, 0, false},
        {121, 0, true, 121, 0, true},
        {122, 1, false, 122, 0, false},
        {242, 0, true, 242, 0, true},
        {1440, 109, false, 1440, 0, false},
        {1441, 110, false, 0, 1, false},
        {1442, 111, false, 1, 1, false},
        {15851 - 1, 120, false, 1440, 10, false},
        {15851, 0, true, 0, 11, true},
    };
    int bisher = 0;
    for (const auto& f : faelle) {
        // Catches up on the steps between cases so that the Schritt below is exactly step
        // f.schritt; bisher counts the steps run so far.
        for (; bisher < f.schritt - 1; ++bisher) Schritt();
        // A marker in this month's purses shows whether this step evaluated the clans.
        Spieler[1].Vermoegen() = f.schritt;
        Spieler[1].Konto_Spieler() = 10;
        Schritt();
        ++bisher;
        EXPECT_EQ(Monatsschritt, f.monat) << f.schritt;
        EXPECT_EQ(Monatsflag, f.flag) << f.schritt;
        EXPECT_EQ(Jahresschritt, f.jahr) << f.schritt;
        EXPECT_EQ(SZ, f.sz) << f.schritt;
        EXPECT_EQ(Spieler[1].Vermoegen_Vormonat() == f.schritt, f.bewertet) << f.schritt;
        // Konto_Spieler goes from 10 to 8 only on the step that resets Jahresschritt to 0, which
        // matches the four-fifths decay of the trend test.
        EXPECT_EQ(Spieler[1].Konto_Spieler(), f.jahr == 0 ? 8 : 10) << "the yearly decay, step " << f.schritt;
    }
}

// Only SBLCb set with SBGOb clear takes one unit from the 1000 gold at the year's end; both other
// cases keep all 1000.
TEST(Logik, GoldDecaysAtTheYearOnlyForTheLastClanGoalWithoutTheGoldGoal) {
    const struct {
        bool letzter_clan, gold;
        int gold_danach;
    } faelle[] = {{false, false, 1000}, {true, false, 999}, {true, true, 1000}};
    for (const auto& f : faelle) {
        Kernwelt welt;
        GU_Spieler_erstellen(0);
        Spieler[0].Mitglieder() = 1;
        Spieler[0].Gold() = 1000;
        SBLCb = f.letzter_clan;
        SBGOb = f.gold;
        // 1441 calendar steps alone, without the simulation step, reach the first year's end, so
        // SZ is 1.
        for (int i = 0; i < 1441; ++i) Logik_Zeitschritt();
        EXPECT_EQ(SZ, 1);
        EXPECT_EQ(Spieler[0].Gold(), f.gold_danach);
    }
}

// The expected values keep four fifths of the old value, truncated toward zero: 10 gives 8, -7
// gives -5.6 and so -5, 1 gives 0.8 and so 0; the INT_MAX case expects the exact 1717986917, so
// the decay must not overflow.
TEST(Logik, TrendsDecayTowardsZero) {
    Kernwelt welt;
    GU_Spieler_erstellen(0);
    const struct {
        int vorher, nachher;
    } faelle[] = {{3, 2}, {-3, -2}, {1, 0}, {-1, 0}, {0, 0}, {10, 8}, {-7, -5}, {INT_MAX, 1717986917}};
    for (const auto& f : faelle) {
        Spielerzeile& s = Spieler[0];
        // The same row is reused for every case; writing all four fields first leaves nothing from
        // the previous case.
        for (int feld : {91, 82, 83, 84}) s.feld(feld) = f.vorher;
        Logik_Jahresabbau();
        for (int feld : {91, 82, 83, 84}) EXPECT_EQ(s.feld(feld), f.nachher) << f.vorher << " in " << feld;
    }
}

TEST(Logik, MonthlyEvaluationFlagsProblemsAndSkipsEmptyClans) {
    Kernwelt welt;
    GU_Spieler_erstellen(3);
    // Clan 0: all but the food check fine. Clan 1: four problems. Clan 2: no members.
    Spielerzeile& gut = Spieler[0];
    gut.Mitglieder() = 4;
    gut.Arbeitslose() = 1;
    gut.Wohnraum() = 4;
    gut.Vermoegen() = 200;
    gut.Alter_Summe() = 160;
    // 105 satisfaction over 4 members: its floor, 26, becomes Zufriedenheit_Vormonat, and 26 minus
    // the previous 20 gives the trend 6.
    gut.Zufriedenheit() = 4 * 26 + 1;
    gut.Zufriedenheit_Vormonat() = 20;
    Spielerzeile& schlecht = Spieler[1];
    schlecht.Mitglieder() = 2;
    schlecht.Arbeitslose() = 0;
    schlecht.Wohnraum() = 1;
    schlecht.Vermoegen() = 99;
    schlecht.Alter_Summe() = 80;
    schlecht.Zufriedenheit() = 150;
    // A negative birth trend and a positive Konto_Spieler show up below as Trend_Geburten_minus
    // and Trend_Handel_plus.
    schlecht.Geburten_Trend() = -2;
    schlecht.Konto_Spieler() = 5;
    // Row 2 keeps Mitglieder 0, so its satisfaction of 17 must not be divided.
    Spieler[2].Zufriedenheit() = 17;
    Spieler[3].Mitglieder() = 1;
    Spieler[3].Zufriedenheit() = 100;

    Logik_Spielerbewertung();
    // The floor is taken here (105 / 4 gives 26), while the clan average below takes the ceiling
    // (27).
    EXPECT_EQ(gut.Zufriedenheit_Vormonat(), 26);
    EXPECT_EQ(gut.Zufriedenheit_Trend(), 6);
    EXPECT_EQ(std::make_tuple(gut.Trend_Zufriedenheit_0(), gut.Trend_Zufriedenheit_plus()),
              std::make_tuple(0, 1));
    EXPECT_EQ(gut.Vermoegen_Vormonat(), 200);
    // The evaluation moves the month's purse into Vermoegen_Vormonat and starts the new month at
    // 0.
    EXPECT_EQ(gut.Vermoegen(), 0);
    // Nothing but the food check fails for the good clan (no food is produced yet).
    EXPECT_EQ(gut.Probleme(), 1);
    // One problem gives warning level 1 only; the four problems of the bad clan give level 3 only.
    EXPECT_EQ(std::make_tuple(gut.Warnstufe_1(), gut.Warnstufe_2(), gut.Warnstufe_3()),
              std::make_tuple(1, 0, 0));
    // Nobody idle, no food, purse 49.5 < 50, room 1 < 2; age 40 and happiness 75 are fine.
    EXPECT_EQ(schlecht.Probleme(), 4);
    EXPECT_EQ(std::make_tuple(schlecht.Warnstufe_1(), schlecht.Warnstufe_2(), schlecht.Warnstufe_3()),
              std::make_tuple(0, 0, 1));
    EXPECT_EQ(std::make_tuple(schlecht.Trend_Geburten_0(), schlecht.Trend_Geburten_minus()),
              std::make_tuple(0, 1));
    EXPECT_EQ(std::make_tuple(schlecht.Trend_Handel_0(), schlecht.Trend_Handel_plus()),
              std::make_tuple(0, 1));
    // The empty clan is evaluated without dividing by its 0 members.
    EXPECT_EQ(Spieler[2].Zufriedenheit_Vormonat(), 0);
    EXPECT_EQ(Spieler[2].Zufriedenheit_Trend(), 0);
    // Ceil of 105/4, 150/2, 100/1 = 27, 75, 100 -> Ceil(202 / 3) = 68.
    EXPECT_EQ(Spielerbewertung_Schnitt, 68);

    // With no clan having members the average is 0 instead of a division by a clan count of zero.
    for (Spielerzeile& s : Spieler) s.Mitglieder() = 0;
    Logik_Spielerbewertung();
    EXPECT_EQ(Spielerbewertung_Schnitt, 0);

    // A member count that went below 0 (the counters are never clamped) is divided by
    // like any other, but never counts towards the average.
    Spielerzeile& schief = Spieler[1];
    // Clearing the row drops the values of the earlier evaluation, so the trend below is measured
    // from 0.
    schief = Spielerzeile{};
    schief.Mitglieder() = -2;
    schief.Arbeitslose() = 1;
    schief.Vermoegen() = 100;
    schief.Zufriedenheit() = 51;
    Logik_Spielerbewertung();
    EXPECT_EQ(schief.Zufriedenheit_Vormonat(), -26) << "Floor(51 / -2)";
    // The trend is -26 minus 0, because the cleared row's Zufriedenheit_Vormonat was 0.
    EXPECT_EQ(schief.Zufriedenheit_Trend(), -26);
    EXPECT_EQ(schief.Trend_Zufriedenheit_minus(), 1);
    // Purse 100 / -2 < 50 and happiness 51 / -2 < 26; age 0 and housing 0 are fine.
    EXPECT_EQ(schief.Probleme(), 2);
    // Every other row still has 0 members from above and the negative count is excluded, so no
    // clan enters the average.
    EXPECT_EQ(Spielerbewertung_Schnitt, 0);
}

// Records each save request and counts each announcement in place of the persistence layer; every
// save it receives succeeds.
struct Speicherzeuge : PersistenzSeam {
    std::vector<std::string> namen, meldungen;
    int gemeldet = 0;
    bool LSU_Speichern(const std::string& name, const std::string& meldung) override {
        namen.push_back(name);
        meldungen.push_back(meldung);
        // The fake zeroes the frame counter itself, and the zero checks after each successful save
        // rest on this.
        Autosave_Zaehler = 0;
        return true;
    }
    // Raised once per Logik_Autosave call in the frame test below.
    void LSU_Speichern_melden() override { ++gemeldet; }
};

// With Autosave_time 30 the counter runs only while SSL is set and the camera is not dragged: the
// 20th counted frame (30 minus 10) posts event 248, and the 30th saves.
TEST(Logik, AutosaveCountsFramesAndSavesAtOrPastTheInterval) {
    Kernwelt welt;
    Speicherzeuge zeuge;
    Persistenz_setzen(&zeuge);
    AutosaveCheck = true;
    Autosave_time = 30;
    Logik_Autosave();
    EXPECT_EQ(Autosave_Zaehler, 0) << "no game runs";
    SSL = true;
    Kamera_ziehen = true;
    Logik_Autosave();
    EXPECT_EQ(Autosave_Zaehler, 0) << "not while dragging";
    Kamera_ziehen = false;
    for (int i = 0; i < 19; ++i) Logik_Autosave();
    EXPECT_EQ(GUI_Infoanzahl, 0);
    Logik_Autosave();
    ASSERT_EQ(GUI_Infoanzahl, 1) << "the warning ten frames before";
    EXPECT_EQ(GUI_Infoliste[0].Event, 248);
    for (int i = 0; i < 9; ++i) Logik_Autosave();
    EXPECT_TRUE(zeuge.namen.empty());
    Pause = true;
    Logik_Autosave();
    EXPECT_EQ(zeuge.namen, std::vector<std::string>{"Autosave"}) << "counted per frame, also while paused";
    // The save announces itself once it is in place on the disk.
    EXPECT_EQ(zeuge.meldungen, std::vector<std::string>{"Gespeichert als Autosave"});
    EXPECT_EQ(Autosave_Zaehler, 0);
    EXPECT_EQ(GUI_Infoanzahl, 1);

    // Lowering the interval below the running counter saves at the next frame.
    for (int i = 0; i < 20; ++i) Logik_Autosave();
    // After 20 more frames the counter is 20; with the interval lowered to 10 the next frame (21
    // is at least 10) saves, under the name IRONMODUS because KSL is set.
    Autosave_time = 10;
    KSL = true;
    Logik_Autosave();
    EXPECT_EQ(zeuge.namen.back(), "IRONMODUS");
    EXPECT_EQ(zeuge.meldungen.back(), "Gespeichert als Autosave");
    EXPECT_EQ(Autosave_Zaehler, 0);
    Persistenz_setzen(nullptr);

    // A save that fails is not announced and waits for the next interval.
    GUI_Info_leeren();
    // Without a seam the save fails; the counter still returns to 0 at the 10th frame and starts
    // again at 1 on the next one.
    for (int i = 0; i < 10; ++i) Logik_Autosave();
    EXPECT_EQ(Autosave_Zaehler, 0);
    Logik_Autosave();
    EXPECT_EQ(Autosave_Zaehler, 1);
    for (int i = 0; i < GUI_Infoanzahl; ++i) EXPECT_NE(GUI_Infoliste[static_cast<std::size_t>(i)].Event, 246);
}

// A save that ends beside the frames is looked after at every frame, also while paused, while
// the camera is dragged, with the autosave off or without a game: its announcement waits for
// nothing of the autosave's own.
TEST(Logik, EveryFrameLooksAfterASaveEndingBesideTheFrames) {
    Kernwelt welt;
    Speicherzeuge zeuge;
    Persistenz_setzen(&zeuge);
    AutosaveCheck = SSL = true;
    // An interval of 1000 keeps these five frames far from a save, so only the announcement path
    // runs.
    Autosave_time = 1000;
    Logik_Autosave();
    Pause = true;
    Logik_Autosave();
    Kamera_ziehen = true;
    Logik_Autosave();
    AutosaveCheck = false;
    Logik_Autosave();
    SSL = false;
    Logik_Autosave();
    EXPECT_EQ(zeuge.gemeldet, 5);
    // Clears the flags this test raised and removes the seam, so nothing keeps pointing at the
    // local fake.
    Kamera_ziehen = Pause = false;
    Persistenz_setzen(nullptr);
}

TEST(Logik, ChecksumFollowsTheState) {
    Kernwelt welt;
    GU_Spieler_erstellen(2);
    const auto a = Logik_Pruefsumme();
    // Two calls on unchanged state agree, and restoring field 120 restores the sum: it depends
    // only on the current state, not on earlier calls.
    EXPECT_EQ(Logik_Pruefsumme(), a);
    Spieler[1].feld(120) = 1;
    const auto b = Logik_Pruefsumme();
    EXPECT_NE(b, a);
    Spieler[1].feld(120) = 0;
    EXPECT_EQ(Logik_Pruefsumme(), a);
    Schritt();
    EXPECT_NE(Logik_Pruefsumme(), a) << "the calendar is part of it";
}

TEST(Logik, WorldResetEmptiesEveryTable) {
    Kernwelt welt;
    SBU_Waren = {bhmtest::Ware()};
    GU_Spieler_erstellen(2);
    Personen.resize(100);
    Personen_hoechster_Index = 7;
    Spielgeschwindigkeit = 4;
    // Speed 4 and 200 steps leave the calendar counters nonzero, so the reset has something to
    // clear.
    for (int i = 0; i < 200; ++i) Schritt();
    MG_Welt_zuruecksetzen();
    EXPECT_TRUE(Spieler.empty());
    EXPECT_TRUE(Personen.empty());
    EXPECT_TRUE(GU_Warenwerte.empty());
    EXPECT_TRUE(SBU_Waren.empty());
    EXPECT_EQ(Personen_hoechster_Index, -1);
    EXPECT_EQ(Spielgeschwindigkeit, 0);
    EXPECT_EQ(std::make_tuple(GU, GU2, SZ, Monatsschritt, Jahresschritt), std::make_tuple(0, 0, 0, 0, 0));
    EXPECT_FALSE(Karte.empty()) << "the map waits for the next map to replace it";
}

}  // namespace
