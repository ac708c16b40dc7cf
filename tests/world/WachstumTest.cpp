/*
 * Checks the growth scheduler that WU_Wachstumsauftrag_hinzufuegen fills and WU_Wachstum_Tick
 * advances one tick per call, with Farm_Size counting the live records. Plants change ambient
 * stage every 400 ticks and become a harvest order in ERU_Ernteauftraege when ripe, traps catch
 * only at those events, ruins go once their object's counter beats a draw, and graves fade every
 * fourth tick. Further tests cover bad or stale records, WU_Naechste_Stufe, the records dropped
 * when a building is removed, and a save, load and save round trip. Every test starts from the two
 * object rows that SetUp places on the map.
 */
#include "world/Wachstum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Kernwelt.h"
#include "economy/Objekte.h"
#include "foundation/Fehler.h"
#include "platform/base/Datei.h"
#include "platform/base/Zufall.h"
#include "world/Ernte.h"
#include "world/Hasen.h"
#include "world/Karte.h"
#include "world/Stufenvorlagen.h"
#include "economy/Baustelle.h"
#include "economy/Bauvorschau.h"
#include "economy/Objekte.h"
#include "foundation/Spielstatus.h"
#include "population/Bauauftraege.h"

namespace {

using bhmtest::K;
using bhmtest::Typ;

// Side of the square test map; cells are numbered x + y * N, so Hof is cell 85 and Muehle cell 90.
constexpr int N = 16;
// The farm's anchor cell and its object row; a second building beside it.
constexpr int Hof = 5 + 5 * N, Hof_Objekt = 0;
constexpr int Muehle = 10 + 5 * N, Muehle_Objekt = 1;

class Wachstum : public ::testing::Test {
protected:
    // gtest builds a new fixture for each TEST_F, so this world and everything SetUp writes are
    // fresh in every test.
    bhmtest::Kernwelt welt{N};

    // Links each row to its cell and the cell back to its row; the ruin and removal tests check
    // that this two-way link is undone.
    void SetUp() override {
        bhmtest::Stufenwelt_setzen();
        Objekte.assign(2, Objektzeile{});
        for (auto [feld, o] : {std::pair{Hof, Hof_Objekt}, std::pair{Muehle, Muehle_Objekt}}) {
            Objekte[static_cast<std::size_t>(o)].Feld() = feld;
            Objekte[static_cast<std::size_t>(o)].Typ() = 1;
            K(feld).Objekt() = o;
        }
    }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i) WU_Wachstum_Tick();
    }
    // Guards the index so a row with no harvest entry yet reads as zero orders instead of indexing
    // past the vector.
    static int ernteauftraege(int o) {
        return static_cast<std::size_t>(o) < ERU_Ernteauftraege.size()
                   ? ERU_Ernteauftraege[static_cast<std::size_t>(o)].Anzahl
                   : 0;
    }
};

// One record walks seed, stalk and ripe at ticks 400 and 800; at tick 1200 it leaves the list and
// becomes harvest order 150 for the farm row, carrying the cell, good 12 and the anchor cell Hof.
TEST_F(Wachstum, APlantGrowsEvery400StepsAndRaisesItsHarvestWhenRipe) {
    const int feld = 7 + 7 * N;
    K(feld).Ambiente() = Typ(bhmtest::Saat);
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Pflanze, 0, feld, 0, Hof, 12);
    ticks(399);
    EXPECT_EQ(K(feld).Ambiente(), Typ(bhmtest::Saat));
    ticks(1);
    EXPECT_EQ(K(feld).Ambiente(), Typ(bhmtest::Halm));
    ticks(400);
    EXPECT_EQ(K(feld).Ambiente(), Typ(bhmtest::Reif)) << "last stage after 800 steps";
    ticks(399);
    EXPECT_EQ(ernteauftraege(Hof_Objekt), 0);
    EXPECT_EQ(Farm_Size, 1);
    ticks(1);
    ASSERT_EQ(ernteauftraege(Hof_Objekt), 1) << "harvest order at step 1200";
    const Ernteauftrag& e = ERU_Ernteauftraege[Hof_Objekt].Auftraege[0];
    EXPECT_EQ(e.Auftrag, 150);
    EXPECT_EQ(e.Feld, feld);
    EXPECT_EQ(e.Ware, 12);
    EXPECT_EQ(e.Gebaeude2, Hof);
    EXPECT_EQ(Farm_Size, 0);
    EXPECT_EQ(K(feld).Ambiente(), Typ(bhmtest::Reif)) << "the end stage is never taken for a link";
    EXPECT_FALSE(bhmtest::Kernwelt::gemeldet());
}

TEST_F(Wachstum, ATrapCatchesOnlyAtItsEventsWithOneChanceInTwo) {
    const int feld = 7 + 7 * N;
    K(feld).Ambiente() = Typ(bhmtest::Falle);
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Pflanze, 0, feld, 0, Hof, 3);
    int schritt = 0;
    // The cap of 40 events keeps the loop finite if the draw never succeeds; requiring the stop
    // tick to be a multiple of 400 shows a catch happens only at an event.
    while (Farm_Size > 0 && schritt < 400 * 40) {
        WU_Wachstum_Tick();
        ++schritt;
    }
    EXPECT_EQ(schritt % 400, 0) << schritt;
    EXPECT_GE(schritt, 400);
    EXPECT_EQ(K(feld).Ambiente(), Typ(bhmtest::Fang));
    ASSERT_EQ(ernteauftraege(Hof_Objekt), 1);
    EXPECT_EQ(ERU_Ernteauftraege[Hof_Objekt].Auftraege[0].Auftrag, 650);
}

TEST_F(Wachstum, ARuinGoesOnlyOnceItsCounterBeatsTheDraw) {
    // Counter 90: at the first event it is 100, which no draw of 50..99 exceeds.
    Objekte[Muehle_Objekt].Zaehler() = 90;
    Objekte[Muehle_Objekt].Zustand() = 2;
    K(Muehle).Ambiente() = 1;
    // Counter 0: forty after four events, still below every draw.
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Ruine, 0, Hof, 0, Hof_Objekt, -1);
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Ruine, 0, Muehle, 0, Muehle_Objekt, -1);
    Mouseoverfunktion_Nummer = 81;
    ticks(149);
    EXPECT_EQ(K(Muehle).Objekt(), Muehle_Objekt);
    ticks(1);
    EXPECT_EQ(K(Muehle).Objekt(), -1);
    EXPECT_EQ(K(Muehle).Ambiente(), -1);
    EXPECT_EQ(Objekte[Muehle_Objekt].Feld(), 0) << "the row is free";
    EXPECT_EQ(Mouseoverfunktion_Nummer, 0);
    // 150 plus 450 makes 600 ticks, four ruin events at 150-tick spacing, which is where the
    // farm's counter of 40 comes from.
    ticks(450);
    EXPECT_EQ(Farm_Size, 1);
    EXPECT_EQ(Objekte[Hof_Objekt].Zaehler(), 40);
    EXPECT_EQ(K(Hof).Objekt(), Hof_Objekt);
}

// Starting from counter 0, Grab1 becomes Grab2 on tick 4; on tick 8 ambient and block both become
// -1 and the record leaves the list.
TEST_F(Wachstum, AGraveFadesStageByStageEveryFourthStep) {
    const int feld = 3 + 3 * N;
    K(feld).Ambiente() = Typ(bhmtest::Grab1);
    K(feld).Block() = 2;
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Grab, 0, feld, 1, 2, -1);
    ticks(4);
    EXPECT_EQ(K(feld).Ambiente(), Typ(bhmtest::Grab2));
    ticks(3);
    EXPECT_EQ(Farm_Size, 1);
    ticks(1);
    EXPECT_EQ(K(feld).Ambiente(), -1);
    EXPECT_EQ(K(feld).Block(), -1);
    EXPECT_EQ(Farm_Size, 0);
}

TEST_F(Wachstum, BadRecordsAreReportedAndStayWhileVanishedStagesAreDropped) {
    // Kinds 0 and 7 are unknown: the tick reports the text naming 7 and keeps both records instead
    // of dropping them.
    WU_Wachstumsauftrag_hinzufuegen(0, 0, 20, 0, Hof, 1);
    WU_Wachstumsauftrag_hinzufuegen(7, 0, 20, 0, Hof, 1);
    WU_Wachstum_Tick();
    EXPECT_EQ(Fehlertext, "WU_Farm_wachstum > Art nicht bekannt: 7");
    EXPECT_EQ(Farm_Size, 2);
    WU_Init();
    // A planted cell cleared meanwhile, a grave off the map, a ruin of no object.
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Pflanze, 399, 20, 0, Hof, 1);
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Grab, 3, N * N, 0, 1, -1);
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Ruine, 149, Hof, 0, 9, -1);
    // A counter from a file far beyond its limit fires at once instead of running over.
    K(30).Ambiente() = Typ(bhmtest::Grab2);
    // This is INT_MAX, so one more increment would overflow an int; the expected -1 shows the
    // grave takes its last step on this very tick.
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Grab, 2147483647, 30, 0, 1, -1);
    WU_Wachstum_Tick();
    EXPECT_EQ(K(30).Ambiente(), -1);
    EXPECT_EQ(Farm_Size, 0);
    EXPECT_EQ(ernteauftraege(Hof_Objekt), 0);
}

TEST_F(Wachstum, NextStageFollowsOnlyLinksToAmbientTemplates) {
    // Links are stored relative to this base; b + 500 points past the ambient templates, which
    // must yield -1 and a report while the earlier cases report nothing.
    const int b = SBU_Ambiente_Basis();
    EXPECT_EQ(WU_Naechste_Stufe(Typ(bhmtest::Saat)), Typ(bhmtest::Halm));
    EXPECT_EQ(WU_Naechste_Stufe(Typ(bhmtest::Reif)), -1) << "the end link is stored as B - 1";
    EXPECT_EQ(WU_Naechste_Stufe(1), -1) << "a building type has no stages";
    EXPECT_EQ(WU_Naechste_Stufe(-1), -1);
    EXPECT_FALSE(bhmtest::Kernwelt::gemeldet());
    SBU_Ambiente[bhmtest::Saat].link = b + 500;
    EXPECT_EQ(WU_Naechste_Stufe(Typ(bhmtest::Saat)), -1);
    EXPECT_TRUE(bhmtest::Kernwelt::gemeldet());
}

TEST_F(Wachstum, RemovingABuildingDropsExactlyItsPlantingOrders) {
    // A ruin whose object row equals the farm's anchor cell by chance must stay.
    Objekte.resize(Hof + 1);
    Objekte[Hof].Feld() = 2 + 12 * N;
    const int feld_a = 3 + 8 * N, feld_b = 4 + 8 * N, feld_c = 5 + 8 * N;
    for (int c : {feld_a, feld_b, feld_c}) K(c).Ambiente() = Typ(bhmtest::Halm);
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Pflanze, 0, feld_a, 0, Hof, 1);
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Pflanze, 0, feld_b, 0, Muehle, 1);
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Pflanze, 0, feld_c, 0, Hof, 1);
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Ruine, 0, 2 + 12 * N, 0, Hof, -1);
    // Only plant records whose building field is Hof go, feld_a and feld_c. A gap is filled by the
    // last record: [a, b, c, ruin] becomes [ruin, b, c], then c is dropped, leaving [ruin, b].
    WU_Gebaeude_entfernt(Hof_Objekt);
    ASSERT_EQ(Farm_Size, 2);
    EXPECT_EQ(Farmarray[0].Art(), WU_Art_Ruine) << "the last record moved into the first freed place";
    EXPECT_EQ(Farmarray[1].Feld(), feld_b);
}

// Both traps belong to the farm; removal drops both plant records, turns the trap on voll back
// into a hole with block 2, clears letzter fully, and leaves Hase_Anzahl at 1 with hole 0 one
// below Hasen_Init.
TEST_F(Wachstum, RemovingABuildingEmptiesItsTrapsIntoTheHoles) {
    const int voll = 3 + 8 * N, letzter = 9 + 8 * N;
    Hasen_Init = 5;
    for (int c : {voll, letzter}) {
        Hase_Loch_anlegen(c, c);
        K(c).Ambiente() = Typ(bhmtest::Falle);
    }
    Hase_Loecher[1].Anzahl = 1;
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Pflanze, 0, voll, 0, Hof, 3);
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Pflanze, 0, letzter, 0, Hof, 3);
    WU_Gebaeude_entfernt(Hof_Objekt);
    EXPECT_EQ(Farm_Size, 0);
    EXPECT_EQ(K(voll).Ambiente(), Typ(bhmtest::Loch));
    EXPECT_EQ(K(voll).Block(), 2);
    EXPECT_EQ(K(letzter).Ambiente(), -1);
    EXPECT_EQ(K(letzter).Block(), -1);
    ASSERT_EQ(Hase_Anzahl, 1);
    EXPECT_EQ(Hase_Loecher[0].Anzahl, Hasen_Init - 1);
}

TEST_F(Wachstum, SaveLoadSaveGivesTheSameFile) {
    const std::string pfad = welt.ordner().dir().folder() + "F.sav";
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Pflanze, 17, 40, 2, Hof, 12);
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Ruine, 0, Muehle, 1, Muehle_Objekt, -1);
    WU_Wachstumsauftrag_hinzufuegen(WU_Art_Grab, 3, 41, 0, 2, -1);
    ASSERT_TRUE(WU_Speichern(pfad));
    const auto erste = Textdatei_lesen(pfad);
    ASSERT_TRUE(erste);
    // Each record is one line of six slash-separated numbers in the order of the arguments given
    // to WU_Wachstumsauftrag_hinzufuegen.
    EXPECT_EQ((*erste)[0], "1/17/40/2/" + std::to_string(Hof) + "/12");
    WU_Init();
    WU_Laden(pfad);
    EXPECT_EQ(Farm_Size, 3);
    ASSERT_TRUE(WU_Speichern(pfad));
    EXPECT_EQ(Textdatei_lesen(pfad), erste);
    // A broken line is reported and skipped; a missing file leaves the list alone.
    Textdatei_ersetzen_ungesichert(pfad, {"1/2/3/4/5/6", "1/2/x/4/5/6", "1/2/3/4/5"});
    WU_Init();
    WU_Laden(pfad);
    EXPECT_EQ(Farm_Size, 1);
    EXPECT_TRUE(bhmtest::Kernwelt::gemeldet());
    WU_Laden(pfad + ".fehlt");
    EXPECT_EQ(Farm_Size, 1);
    EXPECT_FALSE(bhmtest::Kernwelt::gemeldet());
}

}  // namespace
