/*
 * Tests the harbour table and the flying ships that carry settlers and goods between harbours.
 * Harbours live in Haefen up to Hafen_Ende and are tied to their objects both ways, through the
 * record's Objekt and the object's Hafen index; a removal keeps the table dense by moving the last
 * record into the gap. Ships live in Schiffe up to Schiff_Anzahl and are driven by Schiff_Tick,
 * which moves a ship one cell every sixth tick toward Ziel and at the target loads or unloads by
 * its Auftrag before turning to Naechstes_Ziel or going idle. Missing harbours, bad orders and
 * broken save lines are reported through Kernwelt::gemeldet and end the order.
 */
#include "economy/Schiffe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <vector>

#include "common/Kernwelt.h"
#include "common/TempDir.h"
#include "economy/Haefen.h"
#include "economy/Objekte.h"
#include "economy/Spieler.h"
#include "foundation/Geometrie.h"
#include "foundation/Schablonen.h"
#include "platform/base/Datei.h"
#include "population/Personen.h"
#include "world/Karte.h"

namespace {

using bhmtest::Kernwelt;

// Side of the square test map; zelle numbers cells row by row, so (x, y) is x + 32·y and the map
// has 1024 cells.
constexpr int N = 32;

// World for the ship tests: object type 0 is built as Produktion and type 1 as Hafen, each with a
// footprint table; no clan starts with counted ships, and every cell is island 0 until a test
// marks others.
struct Schiffswelt : Kernwelt {
    Schiffswelt() : Kernwelt(N) {
        SBU_Objekte = {bhmtest::Gebaeude("Produktion"), bhmtest::Gebaeude("Hafen")};
        SBU_Bauplaetze = {{{0, 1}}, {{0, 1}, {1, 0}}};
        GU_Spieler_erstellen(1);
        for (Spielerzeile& s : Spieler) s.Flugschiffe() = 0;
        for (Kartenfeld& f : Karte) f.Insel() = 0;
    }
    // A harbour object anchored on the cell, registered.
    static int hafen(int feld, int clan = 1) {
        // Type 1 is the Hafen entry; the map cell is then pointed at the new object, so that cell
        // and object refer to each other before registration.
        const int o = OM_Objekt_anlegen(feld, clan, 1);
        Karte[feld].Objekt() = o;
        Hafen_registrieren(o);
        return o;
    }
};

int zelle(int x, int y) { return x + y * N; }

// Steps until the ship stands on its target; -1 after too many.
int schritte_bis_ziel(int i, int grenze = 2000) {
    // The check comes before the tick, so a ship already on its target gives 0 and Schiff_Tick is
    // never called for it.
    for (int t = 0; t < grenze; ++t) {
        if (Schiffe[i].Feld == Schiffe[i].Ziel) return t;
        Schiff_Tick();
    }
    return -1;
}

TEST(Haefen, RemovingTheMiddleHarbourMovesTheLastIntoItsPlace) {
    Schiffswelt welt;
    const int a = Schiffswelt::hafen(zelle(2, 2)), b = Schiffswelt::hafen(zelle(5, 5)),
              c = Schiffswelt::hafen(zelle(9, 9));
    // Three harbours take records 0, 1 and 2, yet the table already holds 10 records: it is
    // allocated ahead of Hafen_Ende.
    EXPECT_EQ(Haefen.size(), 10u);
    // Passenger 44 goes to record 2 (harbour c), so the removal below can show that passengers
    // travel with their record.
    Hafen_Passagier_hinzufuegen(2, 44);
    // Removing b at record 1 moves c's record into slot 1, rewrites Objekte[c].Hafen() to 1 and
    // clears slot 2; Hafen_Ende drops from 2 to 1.
    Hafen_entfernen(b);
    EXPECT_EQ(Hafen_Ende, 1);
    EXPECT_EQ(Haefen[1].Objekt, c);
    EXPECT_EQ(Objekte[c].Hafen(), 1);
    EXPECT_EQ(Objekte[a].Hafen(), 0);
    EXPECT_EQ(std::make_tuple(Haefen[1].Anzahl, Haefen[1].Passagiere[0]), std::make_tuple(1, 44));
    EXPECT_EQ(std::make_tuple(Haefen[2].Objekt, Haefen[2].Anzahl), std::make_tuple(0, 0));
    Hafen_entfernen(99);  // not a harbour: nothing
    EXPECT_EQ(Hafen_Ende, 1);
    const int d = Schiffswelt::hafen(zelle(12, 12));
    EXPECT_EQ(Objekte[d].Hafen(), 2);
    EXPECT_EQ(Haefen[2].Anzahl, 0) << "a new record after a removal has no passengers";
    // Twelve more harbours take records 3 to 14 after d's 2, so Hafen_Ende is 14 and the table
    // grows past its first 10 records.
    for (int i = 0; i < 12; ++i) Schiffswelt::hafen(zelle(1 + i, 20));
    EXPECT_EQ(Hafen_Ende, 14);
    EXPECT_GE(Haefen.size(), 15u);
}

TEST(Haefen, NearestHarbourOnlyOnTheSameIsland) {
    Schiffswelt welt;
    // Columns 20 to 31 become island 1; the rest of the map stays island 0.
    for (int y = 0; y < N; ++y)
        for (int x = 20; x < N; ++x) Karte[zelle(x, y)].Insel() = 1;
    Schiffswelt::hafen(zelle(10, 3));
    Schiffswelt::hafen(zelle(4, 3));
    Schiffswelt::hafen(zelle(20, 3), 0);  // closer, but on the other island
    // From (17, 3) the harbour at (20, 3) is 3 away but on island 1, so (10, 3) at 7 wins over (4,
    // 3) at 13.
    EXPECT_EQ(Hafen_naechster_auf_Insel(zelle(17, 3)), zelle(10, 3));
    // (7, 3) is 3 away from both (10, 3), record 0, and (4, 3), record 1.
    EXPECT_EQ(Hafen_naechster_auf_Insel(zelle(7, 3)), zelle(10, 3)) << "a tie goes to the lower index";
    EXPECT_EQ(Hafen_naechster_auf_Insel(zelle(25, 3)), zelle(20, 3)) << "whatever its owner";
    // The second argument limits the search to harbours of that clan, and the one at (20, 3)
    // belongs to clan 0.
    EXPECT_EQ(Hafen_naechster_auf_Insel(zelle(25, 3), 0), zelle(20, 3));
    EXPECT_EQ(Hafen_naechster_auf_Insel(zelle(5, 3), 0), -1) << "the clan has no harbour on this island";
    Karte[zelle(25, 30)].Insel() = 7;
    // Island 7 has no harbour of any owner.
    EXPECT_EQ(Hafen_naechster_auf_Insel(zelle(25, 30)), -1);
    EXPECT_EQ(Hafen_naechster_auf_Insel(-3), -1);
}

TEST(Haefen, RemovingAPassengerMovesTheLastIntoItsPlace) {
    Schiffswelt welt;
    Schiffswelt::hafen(zelle(2, 2));
    // Passengers 10 to 14 fill positions 0 to 4 of record 0.
    for (int p = 10; p < 15; ++p) Hafen_Passagier_hinzufuegen(0, p);
    // Position 1 holds 11; the last passenger, 14, moves into its place.
    Hafen_Passagier_entfernen(0, 1);
    EXPECT_EQ(Haefen[0].Anzahl, 4);
    EXPECT_EQ(std::vector<int>(Haefen[0].Passagiere.begin(), Haefen[0].Passagiere.begin() + 4),
              (std::vector<int>{10, 14, 12, 13}));
    Hafen_Passagier_entfernen(0, 4);  // beyond the list: nothing
    // Record 5 does not exist while Hafen_Ende is 0, so the call is reported and changes nothing.
    Hafen_Passagier_hinzufuegen(5, 1);
    EXPECT_TRUE(Kernwelt::gemeldet());
    EXPECT_EQ(Haefen[0].Anzahl, 4);
}

TEST(Haefen, LoadReadsRecordsAndSkipsEmptyAndBrokenLines) {
    Schiffswelt welt;
    bhmtest::TempDir dir;
    const std::string datei = dir.path().string() + "/HA.sav";
    // Each line is Objekt/Anzahl followed by that many passengers; x/1 and 8/1/3/y carry fields
    // that are no numbers.
    ASSERT_TRUE(Textdatei_ersetzen_ungesichert(datei, {"4/2/17/18", "0", "6/0", "x/1", "8/1/3/y"}));
    Hafen_File_Load(datei);
    // Records keep the position of their line: the third and fifth lines land at 2 and 4, and
    // Hafen_Ende is 4.
    EXPECT_EQ(Hafen_Ende, 4);
    EXPECT_EQ(std::make_tuple(Haefen[0].Objekt, Haefen[0].Anzahl, Haefen[0].Passagiere[1]),
              std::make_tuple(4, 2, 18));
    EXPECT_EQ(std::make_tuple(Haefen[2].Objekt, Haefen[2].Anzahl), std::make_tuple(6, 0));
    EXPECT_EQ(std::make_tuple(Haefen[4].Objekt, Haefen[4].Anzahl), std::make_tuple(8, 1));
    EXPECT_TRUE(Kernwelt::gemeldet());
    Hafen_Liste_leeren();
    EXPECT_EQ(Hafen_Ende, -1);
    // A missing file leaves the emptied table at -1.
    Hafen_File_Load(dir.path().string() + "/fehlt.sav");
    EXPECT_EQ(Hafen_Ende, -1);
}

TEST(Schiffe, ABuiltShipIsIdleAtTheBuildingAndCountsOnce) {
    Schiffswelt welt;
    // Type 0, the production building, owned by clan 1.
    const int o = OM_Objekt_anlegen(zelle(3, 4), 1, 0);
    Spieler[1].Flugschiffe() = 1;  // the production order counted it already
    // A built ship stands on the building's cell with no target, no load and no order, Vorher
    // equal to Feld and Warten -1.
    Schiff_bauen(o);
    ASSERT_EQ(Schiff_Anzahl, 1);
    const Schiff& s = Schiffe[0];
    EXPECT_EQ(std::make_tuple(s.Feld, s.Ziel, s.Naechstes_Ziel, s.Vorher, s.Warten, s.Ladung, s.Ladungsmenge,
                              s.Auftrag, s.Besitzer),
              std::make_tuple(zelle(3, 4), -1, -1, zelle(3, 4), -1, -1, 0, -1, 1));
    EXPECT_EQ(Spieler[1].Flugschiffe(), 1);
    // 42 names no object, so nothing is built and the call is reported.
    Schiff_bauen(42);
    EXPECT_TRUE(Kernwelt::gemeldet());
    EXPECT_EQ(Schiff_Anzahl, 1);
}

TEST(Schiffe, AnIdleShipWithoutWorkAsksAgainEvery31Steps) {
    Schiffswelt welt;
    // The same values as a freshly built ship: idle on (3, 3), owned by clan 1.
    Schiff_hinzufuegen(Schiff{zelle(3, 3), -1, -1, zelle(3, 3), -1, -1, 0, -1, 1});
    // The first tick of an idle ship without work sets Warten to 30; 30 more ticks bring it to 0
    // and the next one sets 30 again, a cycle of 31 ticks.
    Schiff_Tick();
    EXPECT_EQ(Schiffe[0].Warten, 30);
    for (int t = 0; t < 30; ++t) Schiff_Tick();
    EXPECT_EQ(Schiffe[0].Warten, 0);
    Schiff_Tick();
    EXPECT_EQ(Schiffe[0].Warten, 30);
}

TEST(Schiffe, FliesOneCellEverySixthStep) {
    Schiffswelt welt;
    // Eight cells west of (18, 5) with Warten 0, so the first move comes on the very first tick.
    Schiff_hinzufuegen(Schiff{zelle(18, 5), zelle(10, 5), -1, zelle(18, 5), 0, 2, 0, 1, 1});
    std::vector<int> zuege;
    for (int t = 0; t < 60 && Schiffe[0].Feld != Schiffe[0].Ziel; ++t) {
        const int vorher = Schiffe[0].Feld;
        Schiff_Tick();
        if (Schiffe[0].Feld != vorher) {
            zuege.push_back(t);
            EXPECT_EQ(Schiffe[0].Feld, vorher - 1);
            EXPECT_EQ(Schiffe[0].Vorher, vorher);
        }
    }
    // Moves at ticks 0, 6 and so on up to 42: one cell every sixth tick, eight moves for the eight
    // cells.
    EXPECT_EQ(zuege, (std::vector<int>{0, 6, 12, 18, 24, 30, 36, 42}));
}

TEST(Schiffe, GreedyFlightReachesEveryTargetWithoutLeavingTheMap) {
    Schiffswelt welt;
    // Routes along both edge columns, across both diagonals in both directions, and one of length
    // 0.
    const std::tuple<int, int, int, int> wege[] = {
        {5, 20, 5, 2},  {5, 2, 5, 20},  {0, 20, 0, 3},  {N - 1, 3, N - 1, 25}, {2, 2, 25, 25},
        {25, 25, 2, 2}, {3, 25, 25, 3}, {25, 3, 3, 25}, {7, 7, 7, 7},
    };
    for (const auto& [x0, y0, x1, y1] : wege) {
        Schiff_Liste_leeren();
        Schiff_hinzufuegen(Schiff{zelle(x0, y0), zelle(x1, y1), -1, zelle(x0, y0), 0, 1, 0, 1, 1});
        for (int t = 0; t < 3000 && Schiffe[0].Feld != Schiffe[0].Ziel; ++t) {
            // Calls the single movement step directly, without the six-tick pacing of Schiff_Tick.
            Schiff_Bewegungsschritt(0);
            ASSERT_TRUE(MG_Feld_gueltig(Schiffe[0].Feld));
            // Cells are numbered row by row, so a step of -1 from x = 0 lands on x = 31 of the row
            // above; an x change above 1 catches such a wrap.
            ASSERT_LE(std::abs(FFU_X_von_Feld(Schiffe[0].Feld) - FFU_X_von_Feld(Schiffe[0].Vorher)), 1)
                << "no wrap at the map's edge";
        }
        EXPECT_EQ(Schiffe[0].Feld, zelle(x1, y1)) << x0 << "," << y0 << " -> " << x1 << "," << y1;
    }
}

TEST(Schiffe, TheDirectionOfAMove) {
    Schiffswelt welt;
    // Six neighbour offsets map to the codes 0 to 5; no move (0) and an offset that is no
    // neighbour (7) both give 0.
    const std::tuple<int, int> faelle[] = {{-N, 0}, {-1, 1},    {N - 1, 2}, {N, 3},
                                           {1, 4},  {1 - N, 5}, {0, 0},     {7, 0}};
    for (const auto& [versatz, richtung] : faelle) EXPECT_EQ(Schiff_Richtung_von_Versatz(versatz), richtung);
}

TEST(Schiffe, APassengerIsTakenFromTheHarbourAndLandsAtTheDestination) {
    Schiffswelt welt;
    const int von = Schiffswelt::hafen(zelle(3, 3)), nach = Schiffswelt::hafen(zelle(12, 3));
    // The destination harbour's Zaehler of 2 drops to 1 when the passenger lands.
    Objekte[nach].Zaehler() = 2;
    const int p = PM_Person_erzeugen(false, zelle(3, 3), -1, 1);
    ASSERT_GE(p, 0);
    // 851 marks the person as waiting for the ship; landing turns it into 852.
    Personen[p].AuftragID() = 851;
    Personen[p].Hunger() = 100;
    // Passenger 99 is queued first, so boarding p removes the last entry and 99 stays at position
    // 0.
    Hafen_Passagier_hinzufuegen(Objekte[von].Hafen(), 99);
    Hafen_Passagier_hinzufuegen(Objekte[von].Hafen(), p);
    // Ziel is the departure harbour, already reached, and Naechstes_Ziel the destination; order 3
    // carries person p as Ladung.
    Schiff_hinzufuegen(Schiff{zelle(3, 3), zelle(3, 3), zelle(12, 3), zelle(3, 3), 0, p, 0, 3, 1});
    Schiff_Tick();
    EXPECT_EQ(Haefen[0].Anzahl, 1);
    EXPECT_EQ(Haefen[0].Passagiere[0], 99);
    // After boarding, the ship turns to its Naechstes_Ziel.
    EXPECT_EQ(Schiffe[0].Ziel, zelle(12, 3));
    ASSERT_GE(schritte_bis_ziel(0), 0);
    // Six more ticks, one pacing period, let the ship unload at the target.
    for (int t = 0; t < 6; ++t) Schiff_Tick();
    // Landing places the person on the destination cell as both Feld and Zielfeld and raises
    // Hunger from 100 to 200.
    EXPECT_EQ(std::make_tuple(Personen[p].AuftragID(), Personen[p].Feld(), Personen[p].Zielfeld(),
                              Personen[p].Hunger()),
              std::make_tuple(852, zelle(12, 3), zelle(12, 3), 200));
    EXPECT_EQ(Objekte[nach].Zaehler(), 1);
    // Afterwards the ship is idle with no load and waits 60 ticks.
    EXPECT_EQ(std::make_tuple(Schiffe[0].Auftrag, Schiffe[0].Ladung, Schiffe[0].Ziel, Schiffe[0].Warten),
              std::make_tuple(-1, -1, -1, 60));

    // A passenger who is no longer waiting (dead or gone) is not set down, and the
    // harbour still waits for the settler it asked for.
    Personen[p].AuftragID() = 0;
    // The ship is put back onto the destination with p aboard.
    Schiffe[0] = Schiff{zelle(12, 3), zelle(12, 3), -1, zelle(12, 3), 0, p, 0, 3, 1};
    Schiff_Tick();
    EXPECT_EQ(Personen[p].AuftragID(), 0);
    EXPECT_EQ(Objekte[nach].Zaehler(), 1) << "nobody landed";
    EXPECT_TRUE(Kernwelt::gemeldet());
    EXPECT_EQ(Schiffe[0].Auftrag, -1);
}

TEST(Schiffe, AHarbourThatIsGoneEndsTheTripAndNothingAboardIsLost) {
    // Goods: the destination vanished while the ship was under way; the load goes on to
    // the owner's other harbour, or is reported lost when there is none.
    for (bool anderer_hafen : {true, false}) {
        Schiffswelt welt;
        // (20, 10) is the owner's other harbour; its slot 0 for ware 2, empty and with nothing
        // ordered, takes the rerouted load.
        const int ausweich = anderer_hafen ? Schiffswelt::hafen(zelle(20, 10)) : -1;
        if (ausweich >= 0) {
            Objektzeile& h = Objekte[ausweich];
            h.Slot_Ware(0) = 2;
            h.Slot_Bestand(0) = h.Slot_Bestellt(0) = h.Slot_Reserviert(0) = 0;
        }
        // Goods order 1 with 3 units of ware 2 stands at its final stop (6, 3), where no harbour
        // exists.
        Schiff_hinzufuegen(Schiff{zelle(6, 3), zelle(6, 3), -1, zelle(6, 3), 0, 2, 3, 1, 1});
        Schiff_Tick();
        EXPECT_TRUE(Kernwelt::gemeldet());
        if (anderer_hafen) {
            ASSERT_EQ(Schiffe[0].Ziel, zelle(20, 10));
            ASSERT_GE(schritte_bis_ziel(0), 0);
            for (int t = 0; t < 6; ++t) Schiff_Tick();
            // All 3 units arrive, and the harbour's Slot_Bestellt stays 0.
            EXPECT_EQ(OM_Lagerbestand(ausweich), 3) << "the load arrived";
            EXPECT_EQ(Objekte[ausweich].Slot_Bestellt(0), 0);
        }
        EXPECT_EQ(std::make_tuple(Schiffe[0].Auftrag, Schiffe[0].Ladung, Schiffe[0].Ladungsmenge),
                  std::make_tuple(-1, -1, 0));
    }
    // Goods: the source is gone at the first stop; nothing is loaded and the target stops
    // waiting for the promised units.
    {
        Schiffswelt welt;
        const int nach = Schiffswelt::hafen(zelle(12, 3));
        Objekte[nach].Slot_Ware(0) = 2;
        Objekte[nach].Slot_Bestand(0) = 0;
        // The target expects 4 units, while the source at (3, 3) has no harbour.
        Objekte[nach].Slot_Bestellt(0) = 4;
        Schiff_hinzufuegen(Schiff{zelle(3, 3), zelle(3, 3), zelle(12, 3), zelle(3, 3), 0, 2, 4, 1, 1});
        Schiff_Tick();
        EXPECT_TRUE(Kernwelt::gemeldet());
        // The 4 units the target expected are written off.
        EXPECT_EQ(Objekte[nach].Slot_Bestellt(0), 0);
        EXPECT_EQ(std::make_tuple(Schiffe[0].Auftrag, Schiffe[0].Ladungsmenge), std::make_tuple(-1, 0));
    }
    // A passenger: the departure harbour is gone; nobody boards and nobody lands.
    {
        Schiffswelt welt;
        const int nach = Schiffswelt::hafen(zelle(12, 3));
        Objekte[nach].Zaehler() = 2;
        // The person stands at (3, 4), beside the missing departure harbour, with order 851.
        const int p = PM_Person_erzeugen(false, zelle(3, 4), -1, 1);
        ASSERT_GE(p, 0);
        Personen[p].AuftragID() = 851;
        Schiff_hinzufuegen(Schiff{zelle(3, 3), zelle(3, 3), zelle(12, 3), zelle(3, 3), 0, p, 0, 3, 1});
        Schiff_Tick();
        EXPECT_TRUE(Kernwelt::gemeldet());
        EXPECT_EQ(Schiffe[0].Auftrag, -1);
        // 400 ticks give any leftover trip time to act; the person must stay where and as it was.
        for (int t = 0; t < 400; ++t) Schiff_Tick();
        EXPECT_EQ(std::make_tuple(Personen[p].AuftragID(), Personen[p].Feld()),
                  std::make_tuple(851, zelle(3, 4)));
        EXPECT_EQ(Objekte[nach].Zaehler(), 2);
    }
}

TEST(Schiffe, AGoodsShipCarriesOnlyWhatItFoundAtTheSource) {
    Schiffswelt welt;
    const int von = Schiffswelt::hafen(zelle(3, 3));
    Schiffswelt::hafen(zelle(6, 3));
    Objekte[von].Slot_Ware(0) = 2;
    // The source's slot for ware 2 is empty while the order asks for 4 units.
    Objekte[von].Slot_Bestand(0) = 0;
    Schiff_hinzufuegen(Schiff{zelle(3, 3), zelle(3, 3), zelle(6, 3), zelle(3, 3), 0, 2, 4, 1, 1});
    Schiff_Tick();
    // The ship leaves for (6, 3) with nothing aboard, and Naechstes_Ziel is used up.
    EXPECT_EQ(std::make_tuple(Schiffe[0].Ziel, Schiffe[0].Naechstes_Ziel, Schiffe[0].Ladungsmenge),
              std::make_tuple(zelle(6, 3), -1, 0));
    ASSERT_GE(schritte_bis_ziel(0), 0);
    for (int t = 0; t < 6; ++t) Schiff_Tick();
    EXPECT_EQ(
        std::make_tuple(Schiffe[0].Auftrag, Schiffe[0].Ladung, Schiffe[0].Ladungsmenge, Schiffe[0].Warten),
        std::make_tuple(-1, -1, 0, 60));
}

TEST(Schiffe, AGoodsLoadThatCannotBeCarriedWholeTakesItsPromisesBack) {
    // Four units were promised at the source and expected at the target. The source holds
    // only one: the three it cannot give are no longer promised nor expected.
    {
        Schiffswelt welt;
        const int von = Schiffswelt::hafen(zelle(3, 3));
        const int nach = Schiffswelt::hafen(zelle(6, 3));
        Objekte[von].Slot_Ware(0) = Objekte[nach].Slot_Ware(0) = 2;
        Objekte[von].Slot_Bestand(0) = 1;
        Objekte[von].Slot_Reserviert(0) = 4;
        Objekte[nach].Slot_Bestand(0) = 0;
        Objekte[nach].Slot_Bestellt(0) = 4;
        Schiff_hinzufuegen(Schiff{zelle(3, 3), zelle(3, 3), zelle(6, 3), zelle(3, 3), 0, 2, 4, 1, 1});
        Schiff_Tick();
        // One of the four promised units is loaded: the source's stock 1 and reservation 4 both go
        // to 0, and the target's 4 expected units drop by the missing 3 to 1.
        EXPECT_EQ(Schiffe[0].Ladungsmenge, 1);
        EXPECT_EQ(std::make_pair(Objekte[von].Slot_Bestand(0), Objekte[von].Slot_Reserviert(0)),
                  std::make_pair(0, 0));
        EXPECT_EQ(Objekte[nach].Slot_Bestellt(0), 1);
    }
    // The target is gone before loading: the source keeps its units unpromised.
    {
        Schiffswelt welt;
        const int von = Schiffswelt::hafen(zelle(3, 3));
        Objekte[von].Slot_Ware(0) = 2;
        Objekte[von].Slot_Bestand(0) = 5;
        Objekte[von].Slot_Reserviert(0) = 3;
        // (12, 3) has no harbour, so the three units reserved out of five at the source are
        // released and the stock stays 5.
        Schiff_hinzufuegen(Schiff{zelle(3, 3), zelle(3, 3), zelle(12, 3), zelle(3, 3), 0, 2, 3, 1, 1});
        Schiff_Tick();
        EXPECT_TRUE(Kernwelt::gemeldet());
        EXPECT_EQ(std::make_pair(Objekte[von].Slot_Bestand(0), Objekte[von].Slot_Reserviert(0)),
                  std::make_pair(5, 0));
        EXPECT_EQ(Schiffe[0].Auftrag, -1);
    }
}

TEST(Schiffe, ABuildingDeliveryWaitsForThePersonOnTheFootprintAndUsesTheShipUp) {
    Schiffswelt welt;
    Spieler[1].Flugschiffe() = 1;
    const int anker = zelle(8, 8);
    // A person stands on the cell right of the anchor, inside the delivery's footprint.
    Karte[anker + 1].Person() = 5;
    // Order 2 delivers at the anchor; while the footprint cell is occupied the ship stays in the
    // list.
    Schiff_hinzufuegen(Schiff{anker, anker, 1, anker, 0, -1, 0, 2, 1});
    Schiff_Tick();
    EXPECT_EQ(Schiff_Anzahl, 1);
    EXPECT_EQ(Spieler[1].Flugschiffe(), 2);
    Karte[anker + 1].Person() = -1;
    Schiff_Tick();
    // Once the cell is free the ship is used up and leaves the list.
    EXPECT_EQ(Schiff_Anzahl, 0);
    EXPECT_EQ(Spieler[1].Flugschiffe(), 1);
}

TEST(Schiffe, BadOrdersAndTargetsMakeTheShipIdle) {
    Schiffswelt welt;
    // Order 7 is unknown, and the second ship has order 1 but Ziel -1; one tick makes both idle
    // and is reported.
    Schiff_hinzufuegen(Schiff{zelle(8, 8), zelle(8, 8), -1, zelle(8, 8), 0, -1, 0, 7, 1});
    Schiff_hinzufuegen(Schiff{zelle(8, 8), -1, -1, zelle(8, 8), 0, -1, 0, 1, 1});
    Schiff_Tick();
    EXPECT_TRUE(Kernwelt::gemeldet());
    EXPECT_EQ(std::make_tuple(Schiffe[0].Auftrag, Schiffe[1].Auftrag), std::make_tuple(-1, -1));
}

TEST(Schiffe, SaveAndLoadGiveTheSameShipsWithoutCountingThemAgain) {
    Schiffswelt welt;
    bhmtest::TempDir dir;
    const std::string a = dir.path().string() + "/HS.sav", b = dir.path().string() + "/HS2.sav";
    // One busy ship with every field set and one idle ship owned by clan 0.
    Schiff_hinzufuegen(Schiff{zelle(8, 8), zelle(9, 9), zelle(1, 1), zelle(7, 8), 4, 3, 2, 1, 1});
    Schiff_hinzufuegen(Schiff{zelle(2, 2), -1, -1, zelle(2, 2), 30, -1, 0, -1, 0});
    ASSERT_TRUE(Schiff_File_Save(a));
    const std::vector<Schiff> vorher(Schiffe.begin(), Schiffe.begin() + Schiff_Anzahl);
    Schiff_Liste_leeren();
    // A count of 1 before loading must still be 1 afterwards: loading does not count the ships
    // again.
    Spieler[1].Flugschiffe() = 1;
    Schiff_File_Load(a);
    ASSERT_EQ(Schiff_Anzahl, 2);
    for (int i = 0; i < 2; ++i) {
        const Schiff &x = vorher[i], &y = Schiffe[i];
        EXPECT_EQ(std::make_tuple(x.Feld, x.Ziel, x.Naechstes_Ziel, x.Vorher, x.Warten, x.Ladung,
                                  x.Ladungsmenge, x.Auftrag, x.Besitzer),
                  std::make_tuple(y.Feld, y.Ziel, y.Naechstes_Ziel, y.Vorher, y.Warten, y.Ladung,
                                  y.Ladungsmenge, y.Auftrag, y.Besitzer));
    }
    EXPECT_EQ(Spieler[1].Flugschiffe(), 1);
    ASSERT_TRUE(Schiff_File_Save(b));
    // Saving the loaded list again gives the same bytes as the first save.
    EXPECT_EQ(Datei_lesen(a), Datei_lesen(b));

    // The lines carry three fields only, order 9, a cell of 99999 beyond the map's 1024 cells, and
    // one plain idle ship; only one ship loads.
    ASSERT_TRUE(Textdatei_ersetzen_ungesichert(
        a, {"1/2/3", "5/-1/-1/5/0/-1/0/9/1", "99999/-1/-1/5/0/-1/0/-1/1", "5/-1/-1/5/0/-1/0/-1/1"}));
    Schiff_Liste_leeren();
    Schiff_File_Load(a);
    EXPECT_TRUE(Kernwelt::gemeldet());
    EXPECT_EQ(Schiff_Anzahl, 1);
}

}  // namespace
