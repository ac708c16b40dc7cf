/*
 * Checks the table of harvest orders: handing a farm's orders to its worker, dropping every order
 * of a demolished building (a trap that caught a rabbit gives that rabbit's hole back), and saving
 * and loading. The fixture builds a 16-wide world with object rows 0 and 3 on two anchor cells,
 * one player, and one worker employed at row 0. Each case adds orders with
 * ERU_Ernteauftrag_hinzufuegen first and then acts on them, so the fixture's rows and worker must
 * exist before any order is added.
 */
#include "world/Ernte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Kernwelt.h"
#include "economy/Objekte.h"
#include "economy/Spieler.h"
#include "platform/base/Datei.h"
#include "population/Personen.h"
#include "foundation/Schablonen.h"
#include "world/Hasen.h"
#include "world/Karte.h"

namespace {

constexpr int N = 16;
// Cells are x + y * N, so Hof is (5,5) = 85 and Muehle is (10,5) = 90.
constexpr int Hof = 5 + 5 * N, Muehle = 10 + 5 * N;

Kartenfeld& K(int c) { return Karte[static_cast<std::size_t>(c)]; }

class Ernte : public ::testing::Test {
protected:
    bhmtest::Kernwelt welt{N};

    // The object rows must exist before the anchor cells point at them, and the worker's
    // ArbeitsplatzID 0 ties it to the farm on Hof.
    void SetUp() override {
        // Object rows 0 and 3 stand on the two anchor cells.
        Objekte.assign(4, Objektzeile{});
        K(Hof).Objekt() = 0;
        K(Muehle).Objekt() = 3;
        GU_Spieler_erstellen(1);
        Personen.assign(1, Personenzeile{});
        Personen[0].Hunger() = 100;
        Personen[0].Spieler() = 0;
        Personen[0].ArbeitsplatzID() = 0;
    }

    // Hands out every order of the farm; the harvest cells in hand-out order.
    static std::vector<int> vergeben() {
        // Each successful hand-out overwrites the worker's Zielfeld, so it is read right after the
        // call; the loop ends when no order is left.
        std::vector<int> felder;
        while (ERU_Ernteauftrag_vergeben(0)) felder.push_back(Personen[0].Zielfeld());
        return felder;
    }
};

TEST_F(Ernte, OrdersGoOutFirstThenNewestAndSetUpTheWorker) {
    // Three orders for goods 7 on cells 20, 21 and 22, all belonging to the building on Hof.
    for (int feld : {20, 21, 22}) ERU_Ernteauftrag_hinzufuegen(150, 0, Hof, 0, 7, feld, Hof);
    // The first order added goes out first (cell 20); after it the rest go newest first, which
    // gives 22 and then 21.
    ASSERT_TRUE(ERU_Ernteauftrag_vergeben(0));
    const Personenzeile& p = Personen[0];
    EXPECT_EQ(p.AuftragID(), 150);
    EXPECT_EQ(p.Zielfeld(), 20);
    EXPECT_EQ(p.Bewegungscounter(), 9);
    EXPECT_EQ(p.Auftragsziel2(), Hof);
    EXPECT_EQ(p.WarenID(), 7);
    // Handing out an order also blocks its target cell and counts one raw-material job for player
    // 0.
    EXPECT_EQ(K(20).Block(), 1) << "the harvest cell is reserved";
    EXPECT_EQ(Spieler[0].Arbeit_Rohstoff(), 1);
    EXPECT_EQ(vergeben(), (std::vector<int>{22, 21}));
    // No orders, no workplace in the table, an order for a cell without a building.
    EXPECT_FALSE(ERU_Ernteauftrag_vergeben(0));
    // Workplace 500 lies far past the four object rows, so nothing is handed out.
    Personen[0].ArbeitsplatzID() = 500;
    EXPECT_FALSE(ERU_Ernteauftrag_vergeben(0));
    // Cell 30 has no object, so adding this order is reported.
    ERU_Ernteauftrag_hinzufuegen(150, 0, 30, 0, 7, 31, 30);
    EXPECT_TRUE(bhmtest::Kernwelt::gemeldet());
    EXPECT_EQ(ERU_Ernteauftraege.size(), 100u) << "the table grew to the farm's row + 100";
}

// Three harvest cells of the farm are traps (Ambiente 9, Block 2), each sitting on a hole whose
// last rabbit it caught; one mill order on row 3 must survive the farm's demolition.
TEST_F(Ernte, DemolitionClearsEveryHarvestCell) {
    for (int feld : {20, 21, 22}) {
        K(feld).Ambiente() = 9;
        K(feld).Block() = 2;
        ERU_Ernteauftrag_hinzufuegen(650, 0, Hof, 0, 3, feld, Hof);
        // A caught trap: the hole's last rabbit sits in it.
        Hase_Loch_anlegen(feld, feld);
        // Hase_Anzahl - 1 is the index of the hole that Hase_Loch_anlegen has just added.
        Hase_Loecher[static_cast<std::size_t>(Hase_Anzahl - 1)].Anzahl = 1;
    }
    ERU_Ernteauftrag_hinzufuegen(150, 0, Muehle, 0, 3, 23, Muehle);
    // Demolishing row 0 takes the last rabbit from each hole, so all three holes go, and their
    // cells are cleared to -1.
    ERU_Gebaeude_entfernt(0);
    EXPECT_EQ(Hase_Anzahl, 0);
    for (int feld : {20, 21, 22}) {
        EXPECT_EQ(K(feld).Ambiente(), -1);
        EXPECT_EQ(K(feld).Block(), -1);
    }
    EXPECT_EQ(ERU_Ernteauftraege[0].Anzahl, 0);
    EXPECT_EQ(ERU_Ernteauftraege[3].Anzahl, 1);
    // Rows out of range on either side are ignored without a report.
    ERU_Gebaeude_entfernt(1000);
    ERU_Gebaeude_entfernt(-1);
    EXPECT_FALSE(bhmtest::Kernwelt::gemeldet());
}

TEST_F(Ernte, ACaughtTrapOfADemolishedBuildingGivesItsHoleBack) {
    // The trapper reserved the hole; the trap caught one of its three rabbits.
    SBU_ID_hole = 40;
    const int loch = 20;
    Hase_Loch_anlegen(loch, loch);
    Hase_Loecher[0].Anzahl = 3;
    Hase_Loecher[0].Reserviert = true;
    // Hole and farm share island 0, so the search at the end can reach the hole.
    K(loch).Insel() = K(Hof).Insel() = 0;
    K(loch).Ambiente() = 9;
    K(loch).Block() = 1;
    ERU_Ernteauftrag_hinzufuegen(650, 0, Hof, 0, 3, loch, Hof);
    ERU_Gebaeude_entfernt(0);
    ASSERT_EQ(Hase_Anzahl, 1);
    // Three rabbits minus the caught one leaves two, so the hole stays; its reservation is lifted
    // and the cell becomes a hole (Block 2) again.
    EXPECT_EQ(Hase_Loecher[0].Anzahl, 2);
    EXPECT_FALSE(Hase_Loecher[0].Reserviert);
    EXPECT_EQ(K(loch).Ambiente(), SBU_ID_hole);
    EXPECT_EQ(K(loch).Block(), 2);
    EXPECT_EQ(Hase_Loch_suchen(Hof, 50, false), loch) << "hunters find the hole again";
    EXPECT_FALSE(bhmtest::Kernwelt::gemeldet());
}

TEST_F(Ernte, TheSaveFileGroupsOrdersByBuildingAndReloadsToTheBuildingOnTheCell) {
    const std::string pfad = welt.ordner().dir().folder() + "ERU.sav";
    // Orders are added mill, farm, mill to show that the file does not keep the order in which
    // they were added.
    ERU_Ernteauftrag_hinzufuegen(150, 1, Muehle, 0, 4, 40, Muehle);
    ERU_Ernteauftrag_hinzufuegen(150, 0, Hof, 0, 7, 20, Hof);
    ERU_Ernteauftrag_hinzufuegen(650, 1, Muehle, 0, 3, 41, Muehle);
    ASSERT_TRUE(ERU_Speichern(pfad));
    const auto erste = Textdatei_lesen(pfad);
    ASSERT_TRUE(erste);
    const std::string h = std::to_string(Hof), m = std::to_string(Muehle);
    // Lines are grouped by building row: the farm (row 0) comes first, then the mill's two orders
    // in the order they were added.
    EXPECT_EQ(*erste, (std::vector<std::string>{"150/0/" + h + "/0/7/20/" + h, "150/1/" + m + "/0/4/40/" + m,
                                                "650/1/" + m + "/0/3/41/" + m}));
    ERU_Init();
    // In the loaded map another object row stands on the mill's cell.
    K(Muehle).Objekt() = 2;
    ERU_Laden(pfad);
    EXPECT_EQ(ERU_Ernteauftraege[2].Anzahl, 2);
    EXPECT_EQ(ERU_Ernteauftraege[0].Anzahl, 1);
    K(Muehle).Objekt() = 3;
    ERU_Init();
    ERU_Laden(pfad);
    ASSERT_TRUE(ERU_Speichern(pfad));
    // Saving again after a load with the original rows gives the same bytes.
    EXPECT_EQ(Textdatei_lesen(pfad), erste);
    // The first line has only six fields; it is reported and skipped, while the complete second
    // line still loads into row 0.
    Textdatei_ersetzen_ungesichert(pfad, {"150/0/" + h + "/0/7/20", "150/0/" + h + "/0/7/20/" + h});
    ERU_Init();
    ERU_Laden(pfad);
    EXPECT_TRUE(bhmtest::Kernwelt::gemeldet());
    EXPECT_EQ(ERU_Ernteauftraege[0].Anzahl, 1);
}

}  // namespace
