/*
 * Checks the rabbit holes: the search for a free hole, taking rabbits out, finishing a catch on a
 * trap, the per-step simulation (coming out, walking to a new hole, breeding, founding holes,
 * plague), save and load, and the limits read from Mod.ini. The fixture uses a 64-wide world with
 * the stage templates set, and it sets the limits to 10 rabbits per hole and 5 for a new hole,
 * values the cases rely on. The loch helper places a hole with its rabbits inside. One case steps
 * the same world in full and on a schedule and requires both ways to agree after every step, with
 * Hase_Loecher_abgleichen bringing the rows up to date before anyone reads or writes them.
 */
#include "world/Hasen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Zufallsbytes.h"
#include "common/Kernwelt.h"
#include "common/Schablonenvorrat.h"
#include "foundation/Fehler.h"
#include "foundation/Geometrie.h"
#include "foundation/Info.h"
#include "platform/base/Datei.h"
#include "platform/base/Zufall.h"
#include "population/Jobarchiv.h"
#include "world/Karte.h"
#include "world/Stufenvorlagen.h"

namespace {

using bhmtest::K;
using bhmtest::Typ;

constexpr int N = 64;

// Cell index for (x, y): x + y * 64.
int F(int x, int y) { return x + y * N; }

class Hasen : public ::testing::Test {
protected:
    bhmtest::Kernwelt welt{N};

    void SetUp() override {
        bhmtest::Stufenwelt_setzen();
        Hasen_Max = 10;
        Hasen_Init = 5;
    }

    // A hole on the map with its rabbits inside.
    static Hasenloch& loch(int c, int anzahl = 3) {
        // The cell is marked as a hole type with Block 2 before the hole is added, and the rabbits
        // are put inside so that nobody is out at the start.
        K(c).Ambiente() = Typ(bhmtest::Loch);
        K(c).Block() = 2;
        Hase_Loch_anlegen(c, c);
        // The hole just added is the last one in the table.
        Hasenloch& h = Hase_Loecher[static_cast<std::size_t>(Hase_Anzahl - 1)];
        h.Draussen = false;
        h.Anzahl = anzahl;
        return h;
    }
};

TEST_F(Hasen, TheSearchTakesTheNearestFreeHoleOnTheIslandBelowTheLimit) {
    const int von = F(5, 10);
    // Only this hole is free: each of the next three is reserved, on another island, or already
    // targeted (Block 1).
    loch(F(55, 10));  // distance 50
    loch(F(5, 50)).Reserviert = true;
    loch(F(6, 10));
    K(F(6, 10)).Insel() = 1;  // another island
    loch(F(5, 12));
    K(F(5, 12)).Block() = 1;  // a hunter is on its way
    // With limit 50 the distance-50 hole is not found, so a hole must lie strictly below the
    // limit; with 51 it is found.
    EXPECT_EQ(Hase_Loch_suchen(von, 50, true), -1);
    EXPECT_EQ(Hase_Loch_suchen(von, 51, false), F(55, 10));
    // Two at the same distance: the earlier in the table.
    loch(F(15, 20));
    loch(F(25, 10));
    // Searching with true reserves the result: its cell gets Block 1 and the hole, index 4 as the
    // fifth added, is marked Reserviert.
    EXPECT_EQ(Hase_Loch_suchen(von, 50, true), F(15, 20));
    EXPECT_EQ(K(F(15, 20)).Block(), 1);
    EXPECT_TRUE(Hase_Loecher[4].Reserviert);
    EXPECT_EQ(Hase_Loch_suchen(von, 50, false), F(25, 10)) << "a reserved hole is not offered again";
    // A negative start cell finds nothing.
    EXPECT_EQ(Hase_Loch_suchen(-5, 50, false), -1);
}

TEST_F(Hasen, TakingTheLastRabbitRemovesTheHole) {
    loch(F(10, 10), 2).Reserviert = true;
    loch(F(20, 20), 1);
    loch(F(30, 30), 4);
    // Taking a rabbit also lifts the hole's reservation.
    EXPECT_EQ(Hase_Loch_Kaninchen_abziehen(F(10, 10)), Hase_Abzug::Bleibt);
    EXPECT_EQ(Hase_Loecher[0].Anzahl, 1);
    EXPECT_FALSE(Hase_Loecher[0].Reserviert);
    // The last rabbit removes the hole, and the last hole in the table (30,30) takes its place, so
    // indices of other holes can change.
    EXPECT_EQ(Hase_Loch_Kaninchen_abziehen(F(20, 20)), Hase_Abzug::Letzter);
    ASSERT_EQ(Hase_Anzahl, 2);
    EXPECT_EQ(Hase_Loecher[1].X, 30) << "the last hole moved into the freed place";
    EXPECT_EQ(K(F(20, 20)).Ambiente(), Typ(bhmtest::Loch)) << "the map cell is the caller's";
    EXPECT_FALSE(bhmtest::Kernwelt::gemeldet());
    // The cell has no hole any more, so this call fails and sets the error text.
    EXPECT_EQ(Hase_Loch_Kaninchen_abziehen(F(20, 20)), Hase_Abzug::Kein_Loch);
    EXPECT_EQ(Fehlertext, "Hase_Loch_Kaninchen_abziehen konnte nicht bearbeitet werden.");
}

TEST_F(Hasen, AFinishedCatchLeavesTheCellAHoleOnlyWhileRabbitsRemain) {
    struct Fall {
        const char* name;
        int anzahl;  // rabbits in the hole, 0 for no hole at all
        Hase_Abzug ergebnis;
        bool loch_bleibt;
    };
    const Fall faelle[] = {
        {"rabbits remain", 3, Hase_Abzug::Bleibt, true},
        {"the last rabbit", 1, Hase_Abzug::Letzter, false},
        {"no hole (a stale trap)", 0, Hase_Abzug::Kein_Loch, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts with no holes; anzahl 0 leaves the cell with only the trap.
        Hase_Loecher_loeschen();
        const int c = F(12, 12);
        if (f.anzahl > 0) loch(c, f.anzahl).Reserviert = true;
        K(c).Ambiente() = Typ(bhmtest::Falle);
        K(c).Block() = 1;
        EXPECT_EQ(Hase_Fang_abschliessen(c), f.ergebnis);
        // With rabbits left the trap cell becomes a hole again (Block 2); otherwise it is cleared
        // to -1.
        EXPECT_EQ(K(c).Ambiente(), f.loch_bleibt ? Typ(bhmtest::Loch) : -1);
        EXPECT_EQ(K(c).Block(), f.loch_bleibt ? 2 : -1) << "never a blocked cell without a hole";
        EXPECT_EQ(Hase_Anzahl, f.loch_bleibt ? 1 : 0);
        EXPECT_EQ(bhmtest::Kernwelt::gemeldet(), f.ergebnis == Hase_Abzug::Kein_Loch);
    }
}

TEST_F(Hasen, TheRabbitComesOutOnlyWhileNobodyStandsOnTheHole) {
    const int c = F(30, 30);
    // Timer 0 lets the rabbit try to come out in the next step, but a person stands on the hole.
    loch(c).Timer = 0;
    K(c).Person() = 4;
    Hase_Tick();
    EXPECT_FALSE(Hase_Loecher[0].Draussen);
    // A blocked try resets the timer to 59.
    EXPECT_EQ(Hase_Loecher[0].Timer, 59);
    for (int i = 0; i < 200; ++i) Hase_Tick();
    EXPECT_FALSE(Hase_Loecher[0].Draussen);
    K(c).Person() = -1;
    // The loop stops at the first step in which the rabbit is out, so the timer read below is the
    // one set when it came out.
    for (int i = 0; i < 60 && !Hase_Loecher[0].Draussen; ++i) Hase_Tick();
    ASSERT_TRUE(Hase_Loecher[0].Draussen);
    // It appears one or two cells from the hole; Start remembers the hole and Timer restarts at 9.
    EXPECT_EQ(FFU_Distanz(Hase_Loecher[0].Position, c) > 0 && FFU_Distanz(Hase_Loecher[0].Position, c) <= 2,
              true);
    EXPECT_EQ(Hase_Loecher[0].Start, c);
    EXPECT_EQ(Hase_Loecher[0].Timer, 9);
    // An empty hole keeps its door shut.
    loch(F(40, 40), 0).Timer = 0;
    for (int i = 0; i < 100; ++i) Hase_Tick();
    EXPECT_FALSE(Hase_Loecher[1].Draussen);
}

TEST_F(Hasen, ARabbitFoundingAHoleWalksToItOneCellEveryTenSteps) {
    const int eltern = F(10, 10), c = F(25, 22);
    // The new hole's rabbit starts outside on the parent cell with the starting count of
    // Hasen_Init.
    Hase_Loch_anlegen(c, eltern);
    const Hasenloch& h = Hase_Loecher[0];
    EXPECT_TRUE(h.Draussen);
    EXPECT_EQ(h.Position, eltern);
    EXPECT_EQ(h.Anzahl, Hasen_Init);
    int schritte = 0, entfernung = FFU_Distanz(eltern, c);
    // The cap of 2000 steps keeps a rabbit that never arrives from looping forever.
    while (h.Draussen && schritte < 2000) {
        Hase_Tick();
        ++schritte;
        const int d = FFU_Distanz(h.Position, c);
        EXPECT_LE(d, entfernung);
        if (d < entfernung) {
            // The distance never grows and shrinks only on steps 1, 11, 21 and so on.
            EXPECT_EQ(schritte % 10, 1) << schritte;
            entfernung = d;
        }
    }
    EXPECT_FALSE(h.Draussen) << "the rabbit arrived and went in";
    EXPECT_EQ(h.Position, c);
}

TEST_F(Hasen, BreedingFillsTheHoleAndAFullHoleFoundsNewOnesTenToTwentyAway) {
    Hasenloch& h = loch(F(32, 32), 9);
    h.Draussen = true;
    // A breeding counter of 1500 makes the next step a birth: 9 becomes 10 and the counter
    // restarts at 0.
    h.Brutzaehler = 1500;
    h.Timer = 5;
    Hase_Tick();
    EXPECT_EQ(Hase_Loecher[0].Anzahl, 10);
    EXPECT_EQ(Hase_Loecher[0].Brutzaehler, 0);

    // Full: every further birth may found a hole; the parent keeps Hasen_Max.
    for (int i = 0; i < 300 && Hase_Anzahl < 2; ++i) {
        Hasenloch& e = Hase_Loecher[0];
        e.Draussen = true;
        e.Brutzaehler = 1500;
        e.Timer = 5;
        // The rows are brought up to date before the step, as when they are written from outside
        // in the scheduled case.
        Hase_Loecher_abgleichen();
        Hase_Tick();
        // The parent stays at Hasen_Max, so a birth in a full hole only founds a new hole; the
        // loop stops once one exists, or after 300 tries.
        EXPECT_EQ(Hase_Loecher[0].Anzahl, Hasen_Max);
    }
    ASSERT_EQ(Hase_Anzahl, 2);
    const Hasenloch& neu = Hase_Loecher[1];
    const int dx = neu.X - 32, dy = neu.Y - 32;
    // Each offset from (32,32) lies in -20..-11 or 10..19.
    EXPECT_TRUE((dx >= -20 && dx <= -11) || (dx >= 10 && dx <= 19)) << dx;
    EXPECT_TRUE((dy >= -20 && dy <= -11) || (dy >= 10 && dy <= 19)) << dy;
    EXPECT_EQ(K(F(neu.X, neu.Y)).Ambiente(), Typ(bhmtest::Loch));
    EXPECT_EQ(K(F(neu.X, neu.Y)).Block(), 2);
    EXPECT_EQ(neu.Anzahl, Hasen_Init);
}

TEST_F(Hasen, AHoleNearTheWestEdgeFoundsNoHoleOnTheFarSideOfTheMap) {
    int gegruendet = 0;
    for (int i = 0; i < 400; ++i) {
        Hase_Loecher_loeschen();
        // At x = 3 a westward offset of 11..20 would fall off the map; every founded hole must
        // still lie in the western half, so none wraps to the far side.
        Hasenloch& h = loch(F(3, 32), 10);
        h.Draussen = true;
        h.Brutzaehler = 1500;
        h.Timer = 5;
        Hase_Tick();
        for (int k = 1; k < Hase_Anzahl; ++k) EXPECT_LT(Hase_Loecher[static_cast<std::size_t>(k)].X, 32);
        gegruendet += Hase_Anzahl - 1;
    }
    // Eastward offsets put holes at x 13..22, so over 400 tries some must be founded.
    EXPECT_GT(gegruendet, 0) << "holes to the east are still founded";
}

TEST_F(Hasen, ThePlagueLeavesOneRabbitInEveryHole) {
    // A seed whose first draw below 100000 is 1.
    std::uint32_t seed = 0;
    for (;; ++seed) {
        RandSeed = seed;
        if (Random(100000) == 1) break;
    }
    loch(F(10, 10), 7).Timer = 30;
    loch(F(30, 30), 10).Timer = 30;
    // Resetting the seed makes the step's first draw that 1, which brings the plague: every hole
    // drops to one rabbit and info event 281 is posted.
    RandSeed = seed;
    Hase_Tick();
    EXPECT_EQ(Hase_Loecher[0].Anzahl, 1);
    EXPECT_EQ(Hase_Loecher[1].Anzahl, 1);
    ASSERT_GE(GUI_Infoanzahl, 1);
    EXPECT_EQ(GUI_Infoliste[static_cast<std::size_t>(GUI_Infoanzahl - 1)].Event, 281);
}

TEST_F(Hasen, SaveLoadSaveGivesTheSameFile) {
    const std::string pfad = welt.ordner().dir().folder() + "H.sav";
    loch(F(10, 11), 7).Reserviert = true;
    Hase_Loch_anlegen(F(30, 31), F(20, 21));
    Hase_Loecher[1].Brutzaehler = 77;
    ASSERT_TRUE(Hase_Speichern(pfad));
    const auto erste = Textdatei_lesen(pfad);
    ASSERT_TRUE(erste);
    // Ten fields per hole; the reserved hole's true flag is written as -1 and the false one as 0.
    EXPECT_EQ((*erste)[0], "10/11/0/0/-1/7/" + std::to_string(F(10, 11)) + "/0/" + std::to_string(F(10, 11)) +
                               "/" + std::to_string(F(10, 11)));
    Hase_Loecher_loeschen();
    // Loading then saving again gives the same file.
    Hase_Laden(pfad);
    ASSERT_EQ(Hase_Anzahl, 2);
    ASSERT_TRUE(Hase_Speichern(pfad));
    EXPECT_EQ(Textdatei_lesen(pfad), erste);
    // Booleans as words are read too; a hole off the map or a bad count is skipped.
    Textdatei_ersetzen_ungesichert(
        pfad, {"1/2/3/True/false/4/5/6/7/8", "64/2/3/0/0/4/5/6/7/8", "1/2/3/0/0/256/5/6/7/8",
               "1/2/3/ja/0/4/5/6/7/8", "1/2/3/0/0/4/5/6/7", "1/2/3/0/0/4/5/60/7/8",
               "1/2/3/0/0/4/5/6/7/2147483647"});
    Hase_Loecher_loeschen();
    Hase_Laden(pfad);
    ASSERT_EQ(Hase_Anzahl, 1);
    EXPECT_TRUE(Hase_Loecher[0].Draussen);
    EXPECT_FALSE(Hase_Loecher[0].Reserviert);
    EXPECT_EQ(Hase_Loecher[0].Position, 8);
    EXPECT_TRUE(bhmtest::Kernwelt::gemeldet());
}

// A step touches only the holes due in it; between their due steps the holes' counters
// are brought up to date when the rows are read. Step by step, every field agrees with
// every hole stepped in full: through births, new holes, a rabbit that stays in beside a
// person, a hole taken away, a row written from outside, and a save and load.
TEST_F(Hasen, TheScheduledStepAgreesWithEveryHoleSteppedInFull) {
    const std::string pfad = welt.ordner().dir().folder() + "H.sav";
    // Every run starts from this copy of the map, so all three runs begin alike.
    const std::vector<Kartenfeld> karte = Karte;
    struct Anfang {
        int x, y, anzahl, timer, brut;
        bool draussen;
    };
    const Anfang anfaenge[] = {
        {10, 10, 3, 0, 0, false},     // comes out in the first step
        {20, 12, 4, 37, 0, false},    // inside, tries later
        {30, 30, 10, 4, 1495, true},  // full and breeding: founds holes (helped below)
        {45, 20, 0, 0, 0, false},     // empty: its door stays shut
        {12, 40, 5, 9, 700, true},    // out, far from its next birth
        {40, 45, 2, 59, 0, false},    // a person stands next to it
    };
    // The full way, the schedule, and the two taking turns every 37 steps.
    enum Weg { Voll, Kurz, Wechselnd };
    auto lauf = [&](Weg weg) {
        Karte = karte;
        MG_Personenbits_verwerfen();
        Hase_Loecher_loeschen();
        // A fixed seed gives each run the same random draws.
        RandSeed = 777;
        // The full way turns JA_Schnellwege off, and the other two ways turn it on.
        JA_Schnellwege = weg != Voll;
        for (const Anfang& a : anfaenge) {
            Hasenloch& h = loch(F(a.x, a.y), a.anzahl);
            h.Timer = a.timer;
            h.Brutzaehler = a.brut;
            h.Draussen = a.draussen;
        }
        // The person next to the sixth hole (40,45) is what the case's comment calls a rabbit
        // staying in beside a person.
        K(F(41, 45)).Person() = 7;
        std::vector<std::vector<int>> staende;
        for (int schritt = 1; schritt <= 500; ++schritt) {
            if (weg == Wechselnd && schritt % 37 == 0) JA_Schnellwege = !JA_Schnellwege;
            Hase_Tick();
            // The sixth hole has two rabbits, so these two steps remove it.
            if (schritt == 120 || schritt == 121) Hase_Loch_Kaninchen_abziehen(F(40, 45));
            if (schritt % 20 == 0) {
                // Births from outside: the full hole breeds again and again.
                Hase_Loecher_abgleichen();
                // Hole 2 is the full one from (30,30); a removal swaps only the last hole into the
                // freed place, so index 2 stays the same hole.
                Hase_Loecher[2].Brutzaehler = 1500;
                Hase_Loecher[2].Draussen = true;
                Hase_Loecher_abgleichen();
            }
            if (schritt == 200) {
                Hase_Loecher_abgleichen();
                // Row 1 is written from outside between two syncs, so both ways see the same
                // change.
                Hase_Loecher[1].Timer = 3;
                Hase_Loecher[1].Draussen = false;
                Hase_Loecher_abgleichen();
            }
            if (schritt == 300) {
                // A save and load in mid-run must not change the schedule's outcome.
                EXPECT_TRUE(Hase_Speichern(pfad));
                Hase_Loecher_loeschen();
                Hase_Laden(pfad);
            }
            // Rows are brought up to date before they are read, because the scheduled way leaves
            // holes that are not due behind.
            Hase_Loecher_abgleichen();
            std::vector<int> felder;
            for (int i = 0; i < Hase_Anzahl; ++i) {
                const Hasenloch& h = Hase_Loecher[static_cast<std::size_t>(i)];
                // Ten values per hole, so the vector's size divided by 10 is the number of holes.
                felder.insert(felder.end(), {h.X, h.Y, h.Brutzaehler, h.Draussen, h.Reserviert, h.Anzahl,
                                             h.Start, h.Timer, h.Schritt, h.Position});
            }
            staende.push_back(felder);
        }
        // The scheduled way is left on after each run.
        JA_Schnellwege = true;
        return staende;
    };
    const auto voll = lauf(Voll);
    for (Weg weg : {Kurz, Wechselnd}) {
        SCOPED_TRACE(weg == Kurz ? "scheduled" : "taking turns");
        const auto staende = lauf(weg);
        ASSERT_EQ(staende.size(), voll.size());
        for (std::size_t s = 0; s < voll.size(); ++s)
            ASSERT_EQ(staende[s], voll[s]) << "after step " << s + 1;
    }
    // One hole was taken away.
    EXPECT_GT(voll.back().size() / 10, std::size(anfaenge) - 1) << "holes were founded";
}

TEST_F(Hasen, TheLimitsComeFromModIni) {
    const std::string ordner = welt.ordner().dir().folder();
    // With the folder as set up, reading gives 10 and 5.
    Hase_Mod_ini_lesen();
    EXPECT_EQ(Hasen_Max, 10);
    EXPECT_EQ(Hasen_Init, 5);
    // A hole holds 1..255 rabbits and a new one starts with 1 up to the most.
    struct Fall {
        int max, init;
        int erwartet_max, erwartet_init;
    };
    // The most is clamped to 1..255 and the start to 1..most; for example {0, 5} gives a most of 1
    // and then a start of 1, and {4, 9} a start of 4.
    const Fall faelle[] = {{12, 3, 12, 3}, {300, -2, 255, 1}, {0, 5, 1, 1}, {4, 9, 4, 4}, {1, 1, 1, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.max) + "/" + std::to_string(f.init));
        bhmtest::Vorrat_Datei(ordner + "Daten/Mod.ini", "[Mod]\r\nHasen_Max=" + std::to_string(f.max) +
                                                            "\r\nHasen_Init=" + std::to_string(f.init) +
                                                            "\r\n");
        Hase_Mod_ini_lesen();
        EXPECT_EQ(Hasen_Max, f.erwartet_max);
        EXPECT_EQ(Hasen_Init, f.erwartet_init);
        // Only a value that had to be changed is reported.
        EXPECT_EQ(bhmtest::Kernwelt::gemeldet(), f.max != f.erwartet_max || f.init != f.erwartet_init);
    }
    // A start count is told with the range a hole can hold, also where the most is 1.
    struct Meldung {
        int max, init;
        const char* text;
    };
    for (const Meldung& m : {Meldung{1, -4, "Hasen_Init ausserhalb 1..255: -4"},
                             Meldung{10, -4, "Hasen_Init ausserhalb 1..255: -4"},
                             Meldung{0, 300, "Hasen_Init ausserhalb 1..255: 300"},
                             Meldung{4, 9, "Hasen_Init 9 ueber Hasen_Max 4, es gilt 4"}}) {
        // Reporting is switched on and the last error cleared, so the message lands in Fehlertext.
        Error_Silence = false;
        Errorloger = false;
        Fehler_zuruecksetzen();
        bhmtest::Vorrat_Datei(ordner + "Daten/Mod.ini", "[Mod]\r\nHasen_Max=" + std::to_string(m.max) +
                                                            "\r\nHasen_Init=" + std::to_string(m.init) +
                                                            "\r\n");
        Hase_Mod_ini_lesen();
        EXPECT_EQ(Fehlertext, std::string("Hase_Mod_ini_lesen > ") + m.text);
    }
}

// A damaged Mod.ini is told once, naming the file and what is wrong, and its limits read as far
// as they can be read (the defaults where they cannot).
TEST_F(Hasen, DamagedModIniIsToldAndGivesTheDefaults) {
    const std::string ordner = welt.ordner().dir().folder();
    struct Fall {
        const char* name;
        std::string inhalt;
        const char* meldung;  // nullptr: not told
        int max, init;
    };
    const std::string zufall = bhmtest::Zufallsbytes(500, 99);
    // Each case gives the limits that are read and the text expected in the message; where a value
    // cannot be read its default of 10 or 5 is kept.
    const Fall faelle[] = {
        {"random bytes", zufall, "Zeile(n) sind weder Abschnitt noch Eintrag (erste: Zeile 1)", 10, 5},
        {"no section", "Hasen_Max=7\r\n", "hat keinen Abschnitt [Mod]", 10, 5},
        {"another section", "[Hasen]\r\nHasen_Max=7\r\n", "hat keinen Abschnitt [Mod]", 10, 5},
        {"no number", "[Mod]\r\nHasen_Max=-1e12\r\nHasen_Init=3\r\n",
         "Hasen_Max=-1e12 ist keine Zahl, es gilt 10", 10, 3},
        {"beyond the Integers", "[Mod]\r\nHasen_Max=-1000000000000\r\n", "ist keine Zahl, es gilt 10", 10, 5},
        {"sound without keys", "[Mod]\r\n", nullptr, 10, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The config state is reset before each case, so no earlier Mod.ini carries over.
        Config_zuruecksetzen();
        Error_Silence = false;
        Errorloger = false;
        bhmtest::Vorrat_Datei(ordner + "Daten/Mod.ini", f.inhalt);
        Fehlertext.clear();
        Hase_Mod_ini_lesen();
        EXPECT_EQ(Hasen_Max, f.max);
        EXPECT_EQ(Hasen_Init, f.init);
        if (f.meldung) {
            // The message starts with the reader's name and names the file.
            EXPECT_EQ(Fehlertext.rfind("Hase_Mod_ini_lesen > ", 0), 0u) << Fehlertext;
            EXPECT_NE(Fehlertext.find("Mod.ini"), std::string::npos) << Fehlertext;
            EXPECT_NE(Fehlertext.find(f.meldung), std::string::npos) << Fehlertext;
        } else {
            EXPECT_EQ(Fehlertext, "");
        }
    }
    // A folder in place of the file.
    Config_zuruecksetzen();
    Error_Silence = false;
    Errorloger = false;
    // A folder with the file's name leaves the most at 10 and is reported as a folder.
    std::filesystem::remove(ordner + "Daten/Mod.ini");
    std::filesystem::create_directories(ordner + "Daten/Mod.ini");
    Hase_Mod_ini_lesen();
    EXPECT_EQ(Hasen_Max, 10);
    EXPECT_NE(Fehlertext.find("ist ein Ordner, keine Datei"), std::string::npos) << Fehlertext;
}

}  // namespace
