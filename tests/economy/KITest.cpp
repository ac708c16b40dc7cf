/*
 * Tests the computer clans' turn scheduling, level, wind-up, phase and site choice on a small
 * synthetic world that each test builds and tears down. KIwelt fills the shared global tables
 * (map, goods, buildings, clan rows, per-clan produced goods) before a test and resets the
 * computer state in its destructor, because these globals outlive each test. Tests then call the
 * KI functions directly and read the results back from Spieler, Objekte, Karte and KI_Status. The
 * last test instead loads the built game's default content from disk.
 */
#include "economy/KI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include "common/Kernwelt.h"
#include "common/Schablonenvorrat.h"
#include "economy/Baumenue.h"
#include "economy/Logik.h"
#include "economy/Objekte.h"
#include "economy/Spieler.h"
#include "economy/Baustelle.h"
#include "economy/Diagramm.h"
#include "economy/Errungenschaften.h"
#include "economy/Warenindex.h"
#include "economy/Warenstatistik.h"
#include "population/Animation.h"
#include "population/Bauauftraege.h"
#include "population/Befehlsliste.h"
#include "population/Jobarchiv.h"
#include "world/Hasen.h"
#include "foundation/Geometrie.h"
#include "foundation/Schablonen.h"
#include "foundation/Schablonen_Laden.h"
#include "foundation/Spielstatus.h"
#include "platform/base/Text1252.h"
#include "platform/base/Zufall.h"
#include "world/Inseln.h"
#include "world/Karte.h"
#include "world/Kartengenerator.h"

namespace {

using bhmtest::Kernwelt;

// Open building land that wants levelling (the computer's search passes over perfectly flat
// places), with nothing on it.
void freies_bauland() {
    // Every cell becomes land type 3 and loses its block, ambient, object and person entries (-1),
    // so a site search sees only what the test itself places.
    for (Kartenfeld& k : Karte) {
        k.LandType() = 3;
        k.Block() = -1;
        k.Ambiente() = -1;
        k.Objekt() = -1;
        k.Person() = -1;
    }
}

// Goods 0 nothing, 1 wood, 2 stone, 3 ship; buildings 0 placeholder, 1 woodcutter
// (no material), 2 sawmill (4 wood, fetches wood), 3 yard (makes a ship), 4 hut.
struct KIwelt : Kernwelt {
    // Kernwelt(16) gives a 16×16 map, and cells are addressed as x + 16*y throughout.
    // GU_Spieler_erstellen(clans) yields one row more than the argument: KIwelt(1) has rows 0 and
    // 1, and KI_Status has size 2.
    explicit KIwelt(int clans = 3) : Kernwelt(16) {
        // The computer state, the command list and the produced-goods table are cleared first,
        // since a previous test may have left entries in these globals.
        KIU_Zuruecksetzen();
        JU_Befehlsliste.clear();
        LGK_Spieler_Waren.clear();
        // There are four goods with no properties except the "ship" marker on good 3. The
        // ship-limit tests rely on that marker, because the yard's product is good 3.
        SBU_Waren = {bhmtest::Ware(), bhmtest::Ware(), bhmtest::Ware(), bhmtest::Ware()};
        SBU_Waren[3].Spez = "ship";
        SBU_Objekte = {bhmtest::Gebaeude("-"), bhmtest::Gebaeude("Produktion"),
                       bhmtest::Gebaeude("Produktion"), bhmtest::Gebaeude("Produktion"),
                       bhmtest::Gebaeude("Home")};
        for (Objekt_Item& o : SBU_Objekte) {
            // Every cost slot starts as {-1,-1} and every ware slot as {-1,0}, meaning no material
            // and no slot. Only the entries set below differ, so the woodcutter, yard and hut cost
            // nothing.
            o.Baukosten = {{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}};
            for (Warenslot& s : o.Slots) s = {-1, 0};
        }
        SBU_Objekte[1].Titel = "Holzfaeller";
        SBU_Objekte[1].Slots[0] = {1, Benutzung_lumberjack};
        SBU_Objekte[2].Titel = "Saege";
        // The sawmill costs 4 units of good 1. MaterialAndRawMaterialTests relies on this: 3
        // produced units fail and 4 pass.
        SBU_Objekte[2].Baukosten[0] = {1, 4};
        SBU_Objekte[2].Slots[0] = {2, Benutzung_Produktion};
        SBU_Objekte[2].Slots[1] = {1, Benutzung_Holen};
        SBU_Objekte[3].Titel = "Werft";
        SBU_Objekte[3].Slots[0] = {3, Benutzung_Produktion};
        SBU_Objekte[4].Titel = "Huette";
        GU_Spieler_erstellen(clans);
        // Each row is computer-controlled with 10 members, all of them unemployed. Its home is
        // cell 5 + 5*16 = 85, and it has no ships out of a cap of 3.
        for (Spielerzeile& s : Spieler) {
            s.Steuerung() = 1;
            s.Mitglieder() = 10;
            s.Arbeitslose() = 10;
            s.Heimatfeld() = 5 + 5 * 16;
            s.Flugschiffe() = 0;
            s.Flugschiffe_Max() = 3;
        }
        // One free island covering the whole map.
        for (Kartenfeld& f : Karte) f.Insel() = 0;
        // A single island entry is created and freed, matching island 0 set on every cell above.
        // Tests lock it with IU_Insel_sperren to make building impossible.
        IU_Inseln.assign(1, IU_Item{});
        IU_Inseln_freigeben();
        // The month starts at step 0, so the first KIU_KI_Manager call acts for row 0.
        Monatsschritt = 0;
    }
    // The destructor restores the globals the tests change, including the AI level cap that
    // LevelFollowsMembersUpToTheChosenCap sets.
    ~KIwelt() {
        KIU_Zuruecksetzen();
        JU_Befehlsliste.clear();
        LGK_Spieler_Waren.clear();
        Monatsschritt = 0;
        SingelGameKILevel = SingelGameKILevel_Standard;
    }
    // Grows the per-clan, per-good table on demand and sets the amount rather than adding to it.
    // For example, produziert(1,1,3) followed by produziert(1,1,4) leaves 4.
    static void produziert(int clan, int ware, int menge) {
        if (LGK_Spieler_Waren.size() <= static_cast<std::size_t>(clan)) LGK_Spieler_Waren.resize(clan + 1);
        auto& w = LGK_Spieler_Waren[clan];
        if (w.size() <= static_cast<std::size_t>(ware)) w.resize(ware + 1);
        w[ware] = menge;
    }
};

// The steps of a month on which a clan took its turn (its level was set).
std::vector<int> zugschritte() {
    std::vector<int> schritte;
    // Runs every step from 0 through Monatsticks inclusive. Before each step all levels are
    // zeroed, so a non-zero level afterwards marks a row that took its turn on that step. A step
    // appears once per row that acted on it.
    for (Monatsschritt = 0; Monatsschritt <= Monatsticks; ++Monatsschritt) {
        for (Spielerzeile& s : Spieler) s.KI_Stufe() = 0;
        KIU_KI_Manager();
        for (const Spielerzeile& s : Spieler)
            if (s.KI_Stufe() != 0) schritte.push_back(Monatsschritt);
    }
    return schritte;
}

TEST(KI, EveryClanRowGetsOneTurnAMonthSpreadEvenly) {
    // Each case gives the count passed to KIwelt and the expected steps. Rows are count + 1, and
    // turns come 120/(rows−1) steps apart. For example, 3 → 4 rows at 0, 40, 80, 120.
    const std::tuple<int, std::vector<int>> faelle[] = {
        {0, {0}},  // one row: the only clan acts at step 0
        {1, {0, 120}},
        {3, {0, 40, 80, 120}},
        {5, {0, 24, 48, 72, 96, 120}},
    };
    for (const auto& [computer, erwartet] : faelle) {
        KIwelt welt(computer);
        // Nobody builds: no unemployed.
        for (Spielerzeile& s : Spieler) s.Arbeitslose() = 0;
        EXPECT_EQ(zugschritte(), erwartet) << Spieler.size() << " rows";
        // After a whole month the round-robin index has wrapped back to row 0.
        EXPECT_EQ(KI_aktueller_Spieler, 0);
    }
}

TEST(KI, AComputerControlledHumanInPlacementModeOnlyGetsItsLevel) {
    KIwelt welt(1);
    // Row 0 is the human's row but is still under computer control from the fixture. In placement
    // mode it gets its level (1) but no decision, so its status stays empty.
    SpielerID = 0;
    Platzierungsmodus = true;
    KIU_KI_Manager();
    Platzierungsmodus = false;
    EXPECT_EQ(Spieler[0].KI_Stufe(), 1);
    ASSERT_EQ(KI_Status.size(), 2u) << "one status per clan row";
    EXPECT_TRUE(KI_Status[0].empty());
    // Step 120 is row 1's turn in a two-row world, per the schedule test, and its turn does record
    // a status.
    Monatsschritt = 120;
    KIU_KI_Manager();
    EXPECT_FALSE(KI_Status[1].empty());
}

TEST(KI, AnIndexBeyondTheTableStartsAgainAtTheFirstRow) {
    KIwelt welt(1);
    // An index of 7 is past the two rows. The call acts for row 0 and leaves the index at 1.
    KI_aktueller_Spieler = 7;
    KIU_KI_Manager();
    EXPECT_EQ(KI_aktueller_Spieler, 1);
}

TEST(KI, LevelFollowsMembersUpToTheChosenCap) {
    // Each case is members, chosen cap and expected level. The table pins the mapping exactly as
    // the code computes it, so any change to the level formula fails here.
    const std::tuple<int, int, int> faelle[] = {
        {24, 6, 1}, {25, 6, 2}, {130, 6, 6}, {200, 3, 3}, {200, 6, 9}};
    for (const auto& [mitglieder, kappe, stufe] : faelle) {
        KIwelt welt(1);
        SingelGameKILevel = kappe;
        Spieler[1].Mitglieder() = mitglieder;
        KI_Level_setzen(1);
        EXPECT_EQ(Spieler[1].KI_Stufe(), stufe) << mitglieder << " members, cap " << kappe;
    }
}

TEST(KI, AClanWithoutMembersGetsNoLevelAndNoDecision) {
    KIwelt welt(1);
    // Row 0 is taken out of computer control so that only row 1 could act. Its level 77 is a
    // sentinel that shows KIU_KI_Manager left the level untouched for a clan without members.
    Spieler[0].Steuerung() = 0;
    Spieler[1].Mitglieder() = 0;
    Spieler[1].KI_Stufe() = 77;
    Monatsschritt = 120;
    KI_aktueller_Spieler = 1;
    KIU_KI_Manager();
    EXPECT_EQ(Spieler[1].KI_Stufe(), 77);
    EXPECT_TRUE(KI_Status.size() < 2 || KI_Status[1].empty());
    EXPECT_FALSE(KI_Spieler_aktiv(1));
    // An index past the table counts as inactive rather than failing.
    EXPECT_FALSE(KI_Spieler_aktiv(5));
}

TEST(KI, PendingMarksAreSetPerPhaseAndClearedByTheFinishedType) {
    KIwelt welt(1);
    // The arguments are clan, type and phase. Phases 1, 2 and 3 fill the food, housing and
    // production marks, as the tuple below shows, and phase 9 changes nothing.
    KI_im_Bau_merken(1, 2, 1);
    KI_im_Bau_merken(1, 4, 2);
    KI_im_Bau_merken(1, 2, 3);
    KI_im_Bau_merken(1, 3, 9);  // no such phase
    const Spielerzeile& s = Spieler[1];
    EXPECT_EQ(std::make_tuple(s.KI_Nahrung_im_Bau(), s.KI_Nahrung_Typ(), s.KI_Wohnung_im_Bau(),
                              s.KI_Wohnung_Typ(), s.KI_Produktion_im_Bau(), s.KI_Produktion_Typ()),
              std::make_tuple(1, 2, 1, 4, 1, 2));
    // Deregistering a type-2 building of clan 1 clears every mark whose type is 2 (food and
    // production) and keeps the housing mark for type 4.
    const int o = OM_Objekt_anlegen(40, 1, 2);
    KI_Objekt_abmelden(o);
    EXPECT_EQ(std::make_tuple(s.KI_Nahrung_im_Bau(), s.KI_Nahrung_Typ(), s.KI_Wohnung_im_Bau(),
                              s.KI_Wohnung_Typ(), s.KI_Produktion_im_Bau(), s.KI_Produktion_Typ()),
              std::make_tuple(0, 0, 1, 4, 0, 0));
    KI_Objekt_abmelden(99);  // no such object: nothing
}

TEST(KI, ADiedOutClanIsWoundUpOnceNothingOfItIsLeft) {
    // Row 1 has died out (control -1) with 300 gold saved and 7 reserved as building wages. Row 0
    // is playing but has no members. Row 2 has already ended (-2), so it receives nothing.
    KIwelt welt(2);
    Spielerzeile& s = Spieler[1];
    s.Steuerung() = -1;
    s.Mitglieder() = 0;
    s.Gold() = 0;
    s.Gold_gespeichert() = 300;
    s.Baulohn_reserviert() = 7;
    Spieler[0].Gold() = 0;
    Spieler[0].Mitglieder() = 0;  // no persons to share with
    Spieler[2].Gold() = 0;
    Spieler[2].Steuerung() = -2;
    const int a = OM_Objekt_anlegen(40, 1, 1);
    const int b = OM_Objekt_anlegen(60, 1, 1);
    // The second building is in state 2, which the test calls a ruin. It still keeps the clan from
    // ending until its cell is cleared as well.
    Objekte[b].Zustand() = 2;
    // Two type-500 orders for clan 1. The first wind-up removes both and moves the 7 reserved wage
    // gold back into the treasury.
    JU_Befehl_eintragen(500, 1, 70, 1, 0, 7, 0);
    JU_Befehl_eintragen(500, 1, 90, 1, 0, 0, 0);

    KI_Abrechnen(1);
    EXPECT_EQ(s.Steuerung(), -1) << "two buildings still stand";
    EXPECT_EQ(JU_Befehlsliste[1].Anzahl, 0) << "open building orders are taken back";
    EXPECT_EQ(std::make_tuple(s.Gold(), s.Baulohn_reserviert()), std::make_tuple(7, 0));

    // Setting a building's cell to 0 is how the test removes it. Wind-up finishes only once no
    // building of the clan has a cell left.
    Objekte[a].Feld() = 0;
    KI_Abrechnen(1);
    EXPECT_EQ(s.Steuerung(), -1) << "the ruin still stands";
    Objekte[b].Feld() = 0;
    KI_Abrechnen(1);
    EXPECT_EQ(s.Steuerung(), -2);
    EXPECT_EQ(std::make_tuple(s.Gold(), s.Gold_gespeichert(), s.Buendnis()), std::make_tuple(0, 0, 0));
    // 307 is the 300 savings plus the 7 returned wages. All of it goes to row 0, the only row
    // still playing.
    EXPECT_EQ(Spieler[0].Gold(), 307)
        << "the whole treasury with the savings goes to the clans still playing";
}

TEST(KI, UnknownOrdersOfADiedOutClanAreReportedAndKeepItFromEnding) {
    KIwelt welt(1);
    Spieler[1].Steuerung() = -1;
    // Orders 350, 800 and 850 are entered. Wind-up removes the 800 and 850 orders but keeps the
    // 350 order and reports it. While that order remains, the clan stays at -1.
    JU_Befehl_eintragen(350, 1, 70, 1, 1, 0, 3);
    JU_Befehl_eintragen(800, 1, 80, 1, 0, 80, 0);
    JU_Befehl_eintragen(850, 1, 90, 1, 2, -1, 90);
    KI_Abrechnen(1);
    EXPECT_TRUE(Kernwelt::gemeldet());
    ASSERT_EQ(JU_Befehlsliste[1].Anzahl, 1);
    EXPECT_EQ(JU_Befehlsliste[1].Befehle[0].Befehl, 350);
    KI_Abrechnen(1);
    EXPECT_EQ(Spieler[1].Steuerung(), -1);
}

TEST(KI, EnoughUnemployedAndAFreeIslandAreNeededToBuild) {
    // Each case is members, unemployed, island free and expected status. 3 unemployed of 20
    // members is too few and 4 is enough. A locked island stops building. With housing for 30,
    // housing for 20 members is skipped.
    const std::tuple<int, int, bool, const char*> faelle[] = {
        {20, 3, true, "KI hat nicht genügent Arbeitslose"},
        {20, 4, false, "KI darf nicht auf Insel bauen"},
        {20, 4, true, "Wohngebäude nicht benötigt(skip)"},
    };
    for (const auto& [mitglieder, arbeitslose, frei, text] : faelle) {
        KIwelt welt(1);
        Spielerzeile& s = Spieler[1];
        s.Mitglieder() = mitglieder;
        s.Arbeitslose() = arbeitslose;
        s.Wohnraum() = 30;
        s.KI_Phase() = KI_Phase_Wohnung;
        s.Baustellen_gesamt() = 5;
        if (!frei) IU_Insel_sperren(0);
        KI_Bauen(1);
        // KI_Status is stored in Windows-1252, so the UTF-8 expectation is converted before
        // comparing.
        EXPECT_EQ(KI_Status[1], utf8_zu_1252(text)) << mitglieder << "/" << arbeitslose;
    }
}

TEST(KI, PhaseRulesAfterADecision) {
    // Among the first sites the phase advances after each attempt, not while its building is
    // pending; the first four sites are production; from the tenth on it advances every turn.
    const std::tuple<int, int, int> faelle[] = {{2, 1, 2}, {5, 1, 2}, {5, 2, 2}, {12, 1, 2}, {12, 2, 0}};
    for (const auto& [gesamt, phase, danach] : faelle) {
        KIwelt welt(1);
        Spielerzeile& s = Spieler[1];
        s.Wohnraum() = 30;
        s.KI_Produktion_im_Bau() = 1;
        s.Baustellen_gesamt() = gesamt;
        s.KI_Phase() = phase;
        KI_Bauen(1);
        EXPECT_EQ(s.KI_Phase(), danach) << gesamt << " sites, phase " << phase;
    }
}

TEST(KI, MaterialAndRawMaterialTests) {
    KIwelt welt(1);
    EXPECT_TRUE(KI_Baumaterial_vorhanden(1, 1)) << "no material needed";
    SBU_Objekte[1].Baukosten = {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    // Cost slots of {0,0} count as empty, just like {-1,-1}.
    EXPECT_TRUE(KI_Baumaterial_vorhanden(1, 1)) << "empty cost slots ask for nothing";
    EXPECT_FALSE(KI_Baumaterial_vorhanden(1, 2)) << "nothing produced yet";
    EXPECT_EQ(KI_Status[1], W("Saege kein Baumaterialien vorhanden"));
    KIwelt::produziert(1, 1, 3);
    EXPECT_FALSE(KI_Baumaterial_vorhanden(1, 2));
    // This check is about the sawmill's fetched good (wood). It passes with 3 wood produced and
    // fails once the amount is set to 2.
    EXPECT_TRUE(KI_Rohstoff_Grund(2, 1));
    KIwelt::produziert(1, 1, 4);
    EXPECT_TRUE(KI_Baumaterial_vorhanden(1, 2));
    KIwelt::produziert(1, 1, 2);
    EXPECT_FALSE(KI_Rohstoff_Grund(2, 1));
    // Type 17 is past the five building types, so the check fails and a fault is reported.
    EXPECT_FALSE(KI_Baumaterial_vorhanden(1, 17));
    EXPECT_TRUE(Kernwelt::gemeldet()) << "an unknown type is reported";
}

TEST(KI, TheShipLimitAndTheTypeLimitRejectABuilding) {
    KIwelt welt(1);
    Spielerzeile& s = Spieler[1];
    // With a cap of 3, 2 ships is not a surplus for the yard, and 3 ships is.
    s.Flugschiffe() = 2;
    EXPECT_FALSE(KI_Rohstoff_Ueberschuss(3, 1));
    s.Flugschiffe() = 3;
    EXPECT_TRUE(KI_Rohstoff_Ueberschuss(3, 1));
    // Product 2 of the sawmill against the clan's 10 members: only stock beyond the
    // members rejects another sawmill (its store would fill and keep a worker idle).
    for (const auto& [vorrat, abgelehnt] : {std::tuple{50, true}, {11, true}, {10, false}, {0, false}}) {
        LGK_Spieler_Waren.clear();
        KIwelt::produziert(1, 2, vorrat);
        EXPECT_EQ(KI_Rohstoff_Ueberschuss(2, 1), abgelehnt) << vorrat << " boards in stock";
    }
    KIwelt::produziert(1, 2, 50);
    Spieler[1].Mitglieder() = 60;
    EXPECT_FALSE(KI_Rohstoff_Ueberschuss(2, 1)) << "a grown clan takes the same stock as short";
    KIwelt::produziert(1, 1, 500);
    EXPECT_FALSE(KI_Rohstoff_Ueberschuss(4, 1)) << "a building without products is never a surplus";

    // BMU_Zaehler_setzen's last argument is 4 in the first call and 5 in the second. The
    // woodcutter passes the type limit with 4 and is rejected with 5, which also sets the status.
    BMU_Tabelle_anlegen();
    BMU_Zaehler_setzen(1, 1, 0, 4);
    EXPECT_TRUE(KI_Typ_Grenze(1, 1));
    BMU_Zaehler_setzen(1, 1, 0, 5);
    EXPECT_FALSE(KI_Typ_Grenze(1, 1));
    EXPECT_EQ(KI_Status[1], "Holzfaeller zuviele eines Typs");
}

TEST(KI, ProductionChoiceWalksDownTheLevels) {
    KIwelt welt(1);
    Spieler[1].Flugschiffe() = 3;
    // SBU_KI_Rest holds one list of candidate types per level. At level 4 the sawmill lacks wood
    // and the yard is at the ship limit, and at level 3 the yard fails again. The walk therefore
    // reaches level 1's woodcutter, and level 0 yields -1.
    SBU_KI_Rest.assign(5, {});
    SBU_KI_Rest[4] = {2, 3};  // sawmill lacks wood, the yard hits the ship limit
    SBU_KI_Rest[3] = {3};
    SBU_KI_Rest[1] = {1};
    EXPECT_EQ(KI_Produktion_waehlen(4, 1), 1);
    EXPECT_EQ(KI_Produktion_waehlen(0, 1), -1);
    SBU_KI_Rest[1].clear();
    EXPECT_EQ(KI_Produktion_waehlen(4, 1), -1) << "a clan at its ship limit never builds a yard";
    Spieler[1].Flugschiffe() = 0;
    EXPECT_EQ(KI_Produktion_waehlen(3, 1), 3);
    // Level 9 is past the five lists. The walk starts at the last list, where the yard is allowed
    // once ships are 0.
    EXPECT_EQ(KI_Produktion_waehlen(9, 1), 3) << "levels beyond the lists are skipped";
}

TEST(KI, AClanBuildsTheMakerOfWhatItsSitesWaitForInVain) {
    KIwelt welt(1);
    // A forester (type 5) plants wood and is built of nothing; the yard stands a level higher.
    SBU_Objekte.push_back(SBU_Objekte[1]);
    SBU_Objekte[5].Titel = "Foerster";
    SBU_Objekte[5].Slots[0] = {1, Benutzung_Anbau};
    SBU_KI_Rest.assign(3, {});
    SBU_KI_Rest[1] = {1, 5, 2};
    SBU_KI_Rest[2] = {3};
    BMU_Tabelle_anlegen();
    Spielerzeile& s = Spieler[1];
    s.KI_Stufe() = 2;
    // 8 wood is enough for the sawmill's 4 but stays below the 10 members, so wood itself is not a
    // surplus.
    KIwelt::produziert(1, 1, 8);  // wood for a sawmill, less than the clan's members
    EXPECT_EQ(KI_Mangelwaren(1), std::vector<int>{}) << "no site";
    EXPECT_EQ(KI_Erzeuger_waehlen(2, 1), -1);
    // A hut of the clan waits for two boards.
    const int huette = OM_Objekt_anlegen(40, 1, 4);
    Objektzeile& h = Objekte[static_cast<std::size_t>(huette)];
    // All material slots of the hut are cleared to -1, then slot 0 is set to wait for 2 units of
    // good 2. This makes good 2 the only shortage.
    for (int k = 0; k < Objekt_Baumaterialslots; ++k) h.Baumaterial_Ware(k) = h.Baumaterial_Rest(k) = -1;
    h.Baumaterial_Ware(0) = 2;
    h.Baumaterial_Rest(0) = 2;
    EXPECT_EQ(KI_Mangelwaren(1), std::vector<int>{2});
    EXPECT_EQ(KI_Produktion_waehlen(2, 1), 3) << "the level walk alone takes the yard";
    EXPECT_EQ(KI_Erzeuger_waehlen(2, 1), 2) << "the sawmill makes boards";
    EXPECT_EQ(KI_Erzeuger_waehlen(1, 1), 2);
    EXPECT_EQ(KI_Erzeuger_waehlen(0, 1), -1);
    // With five sawmills, a maker of the wood they fetch: the woodcutter finds no trees.
    BMU_Zaehler_setzen(1, 2, 5, 5);
    for (int versuch = 0; versuch < 5; ++versuch) EXPECT_EQ(KI_Erzeuger_waehlen(2, 1), 5);
    s.KI_Phase() = KI_Phase_Produktion;
    KI_Produktion_bauen(1);
    EXPECT_EQ(KI_Status[1], "Foerster gefunden");
    SBU_KI_Rest[1] = {1, 2};
    EXPECT_EQ(KI_Erzeuger_waehlen(2, 1), -1) << "no maker passes: the level walk decides";
    SBU_KI_Rest[1] = {1, 5, 2};
    // A sawmill in reach with a board to spare: the site lacks nothing.
    const int saege = OM_Objekt_anlegen(60, 0, 2);
    Objektzeile& sa = Objekte[static_cast<std::size_t>(saege)];
    sa.Slot_Ware(0) = 2;
    sa.Slot_Bestand(0) = 1;
    sa.Slot_Reserviert(0) = 0;
    IWU_Ware_eintragen(2, 60, saege, 0);
    EXPECT_EQ(KI_Mangelwaren(1), std::vector<int>{});
    EXPECT_EQ(KI_Erzeuger_waehlen(2, 1), -1);
    sa.Slot_Reserviert(0) = 1;
    EXPECT_EQ(KI_Mangelwaren(1), std::vector<int>{2}) << "its board is promised";
    // A site being demolished waits for nothing.
    sa.Slot_Reserviert(0) = 0;
    // A second slot waiting for wood shows up as a shortage. Then state 1, which the test calls
    // demolition, hides all of the site's needs.
    h.Baumaterial_Ware(1) = 1;
    h.Baumaterial_Rest(1) = 1;
    EXPECT_EQ(KI_Mangelwaren(1), std::vector<int>{1});
    h.Zustand() = 1;
    EXPECT_EQ(KI_Mangelwaren(1), std::vector<int>{});
    EXPECT_FALSE(Kernwelt::gemeldet());
}

TEST(KI, AWoodcutterWithoutTreesBuildsNothingAndBlocksNothing) {
    KIwelt welt(1);
    Spielerzeile& s = Spieler[1];
    s.Baustellen_gesamt() = 5;
    s.KI_Phase() = KI_Phase_Produktion;
    SBU_KI_Rest.assign(2, {});
    SBU_KI_Rest[1] = {1};
    // With no trees on the map, the woodcutter has no search centre (-1). The hut has no gathering
    // slot and searches from home.
    EXPECT_EQ(KI_Suchzentrum(1, 1), -1);
    EXPECT_EQ(KI_Suchzentrum(1, 4), s.Heimatfeld()) << "a type without a gathering slot looks around home";
    // The turn reports the woodcutter as found, yet it neither locks the island nor advances the
    // phase.
    KI_Bauen(1);
    EXPECT_EQ(KI_Status[1], "Holzfaeller gefunden");
    EXPECT_TRUE(IU_Insel_frei(0));
    EXPECT_EQ(s.KI_Phase(), KI_Phase_Produktion);
}

TEST(KI, AFailedSiteSearchMovesHomeAndBlocksTheIsland) {
    KIwelt welt(1);
    Spielerzeile& s = Spieler[1];
    // No building land anywhere: no site is found around home.
    for (Kartenfeld& f : Karte) f.LandType() = 1;
    s.Baustellen_gesamt() = 5;
    s.KI_Phase() = KI_Phase_Wohnung;
    s.Wohnraum() = 0;
    SBU_KI_Wohnen.assign(2, {});
    SBU_KI_Wohnen[1] = {4};
    s.KI_Stufe() = 1;
    KI_Wohnung_bauen(1);
    EXPECT_FALSE(IU_Insel_frei(0));
    EXPECT_EQ(s.KI_Wohnung_im_Bau(), 0);
}

TEST(KI, NoSiteWhereNobodyCouldBringAMaterial) {
    KIwelt welt(1);
    freies_bauland();
    // Every type's footprint is just its anchor entry {0,1}, so only the material rule can refuse
    // a site here.
    SBU_Bauplaetze.assign(SBU_Objekte.size(), {{0, 1}});
    Spielerzeile& s = Spieler[1];
    s.Gold() = 1000;
    // The clan's hall is at home (85) and a second hut is at 12 + 12*16 = 204. Home moves there
    // after a refused search.
    const int heim = s.Heimatfeld(), anderswo = 12 + 12 * 16;
    const int halle = OM_Objekt_anlegen(heim, 1, 4), huette = OM_Objekt_anlegen(anderswo, 1, 4);
    Karte[heim].Objekt() = halle;
    Karte[anderswo].Objekt() = huette;
    KIwelt::produziert(1, 1, 10);
    // The row count is kept so the test can show that a refused search creates no object.
    const std::size_t zeilen = Objekte.size();
    // The sawmill is built of wood, and no building on the island keeps any.
    EXPECT_TRUE(KI_Bauplatz_setzen(1, 2, 3));
    EXPECT_EQ(Objekte.size(), zeilen) << "no site";
    EXPECT_EQ(s.KI_Produktion_im_Bau(), 0) << "nothing pending that could stop the phase";
    EXPECT_TRUE(IU_Insel_frei(0)) << "the island stays open";
    EXPECT_EQ(s.Heimatfeld(), anderswo) << "the next search starts from another building";
    EXPECT_TRUE(KI_Bauplatz_setzen(1, 3, 3)) << "the yard needs no material";
    EXPECT_EQ(s.KI_Produktion_im_Bau(), 1);
    s.KI_Produktion_im_Bau() = 0;
    // The hall is registered as keeping wood, but its slot holds none. It is in reach but has
    // nothing to spare, so the sawmill is still refused.
    IWU_Ware_eintragen(1, heim, halle, 0);
    EXPECT_TRUE(KI_Bauplatz_setzen(1, 2, 3));
    EXPECT_EQ(s.KI_Produktion_im_Bau(), 0)
        << "a building that keeps wood stands in reach, but has none to spare";
    EXPECT_TRUE(IU_Insel_frei(0));
    Objektzeile& h = Objekte[static_cast<std::size_t>(halle)];
    h.Slot_Ware(0) = 1;
    h.Slot_Bestand(0) = 1;
    // One unit is in stock, but it is reserved, so it is promised and still no help. Once the
    // reservation is cleared, the site is set.
    h.Slot_Reserviert(0) = 1;
    EXPECT_TRUE(KI_Bauplatz_setzen(1, 2, 3));
    EXPECT_EQ(s.KI_Produktion_im_Bau(), 0) << "its unit is promised to a buyer";
    h.Slot_Reserviert(0) = 0;
    EXPECT_TRUE(KI_Bauplatz_setzen(1, 2, 3));
    EXPECT_EQ(s.KI_Produktion_im_Bau(), 1) << "a building in reach has wood to spare";
    EXPECT_EQ(s.KI_Produktion_Typ(), 2);
    EXPECT_FALSE(Kernwelt::gemeldet());
}

TEST(KI, NoSiteWallsInADoor) {
    // Open land; the sawmill's footprint is its anchor and a blocked cell to its left.
    const int N = 16;
    // Each case gets a fresh world of open land with the sawmill's footprint as its anchor plus a
    // blocked cell to its left. It checks whether the site at the returned cell leaves every door
    // open.
    auto fall = [&](const char* name, bool offen, auto&& aufbauen) {
        KIwelt welt(1);
        for (Kartenfeld& k : Karte) {
            k.LandType() = 3;
            k.Block() = -1;
            k.Objekt() = -1;
        }
        SBU_Bauplaetze.assign(SBU_Objekte.size(), {{0, 1}});
        SBU_Bauplaetze[2] = {{0, 1}, {-1, 0}};
        const int platz = aufbauen();
        EXPECT_EQ(KI_Bauplatz_laesst_Tueren_offen(platz, 2), offen) << name;
    };
    // The door on the cell is walled in but for its right-hand neighbour.
    auto eingemauert = [&](int tuer) {
        // Blocks five cells around the door. The tests treat the right-hand neighbour as its
        // remaining way out.
        for (const int c : {tuer - 1, tuer - N, tuer + 1 - N, tuer + N, tuer + N - 1}) Karte[c].Block() = 2;
    };
    const int tuer = 5 + 5 * N;
    fall("away from every door", true, [&] {
        Karte[tuer].Objekt() = OM_Objekt_anlegen(tuer, 1, 4);
        eingemauert(tuer);
        return 12 + 12 * N;
    });
    fall("its blocked cell fills a neighbour's last way out", false, [&] {
        Karte[tuer].Objekt() = OM_Objekt_anlegen(tuer, 1, 4);
        eingemauert(tuer);
        // A site at door + 2 puts its blocked left cell on door + 1, which is the hut's last way
        // out.
        return tuer + 2;
    });
    fall("the same for a planned site's door", false, [&] {
        // Here the door's cell holds the negative code the test uses for a planned site instead of
        // a real hut.
        Karte[tuer].Objekt() = -4 - 1000;
        eingemauert(tuer);
        return tuer + 2;
    });
    fall("its own door would open only onto its blocked cell", false, [&] {
        // The site's own anchor at door + 1 is walled in. With its blocked cell on the cleared
        // door cell and door + 2 also blocked, it would have no way out.
        eingemauert(tuer + 1);
        Karte[tuer].Block() = -1;
        Karte[tuer + 2].Block() = 2;
        return tuer + 1;
    });
    fall("the same pocket with its way out to the right", true, [&] {
        eingemauert(tuer + 1);
        return tuer + 1;
    });
    fall("a door closed in before does not count", true, [&] {
        Karte[tuer].Objekt() = OM_Objekt_anlegen(tuer, 1, 4);
        eingemauert(tuer);
        Karte[tuer + 1].Block() = 2;
        // The door was already closed off by door + 1 before this site. A site at door + 3 that
        // blocks door + 2 therefore does not count against it.
        return tuer + 3;
    });
    EXPECT_FALSE(Kernwelt::gemeldet());
}

// The clan's own placement: the nearest place around its hut would wall in the hut's door,
// so it sets nothing there and finds a place from its other hut next time.
TEST(KI, TheClanSetsNoSiteThatWallsInADoor) {
    const int N = 16;
    KIwelt welt(1);
    freies_bauland();
    // The yard needs no material; its footprint is its anchor and a blocked cell to its left.
    SBU_Bauplaetze.assign(SBU_Objekte.size(), {{0, 1}});
    SBU_Bauplaetze[3] = {{0, 1}, {-1, 0}};
    Spielerzeile& s = Spieler[1];
    s.Gold() = 1000;
    const int tuer = 5 + 5 * N, anderswo = 12 + 12 * N;
    // Two huts of the clan, each blocking its own cell. The one at the door is walled in so it
    // opens only to the right.
    for (const int c : {tuer, anderswo}) {
        Karte[c].Objekt() = OM_Objekt_anlegen(c, 1, 4);
        Karte[c].Block() = 1;
    }
    // The door opens only onto its right-hand neighbour.
    for (const int c : {tuer - 1, tuer - N, tuer + 1 - N, tuer + N, tuer + N - 1}) Karte[c].Block() = 2;
    s.Heimatfeld() = tuer;
    // Precondition: the plain search picks door + 2, whose blocked left cell would close door + 1.
    ASSERT_EQ(JA_Bauplatz_suchen(tuer, 3, false), tuer + 2) << "the nearest place blocks the way out";

    // The placement still returns true but sets nothing there. Instead it moves home to the other
    // hut and leaves the island open.
    EXPECT_TRUE(KI_Bauplatz_setzen(1, 3, 3));
    EXPECT_EQ(Karte[tuer + 2].Objekt(), -1) << "no site walls in the door";
    EXPECT_EQ(Karte[tuer + 1].Block(), -1);
    EXPECT_EQ(s.KI_Produktion_im_Bau(), 0);
    EXPECT_EQ(s.Heimatfeld(), anderswo);
    EXPECT_TRUE(IU_Insel_frei(0));

    // The second attempt searches around the other hut and plants exactly one planned site within
    // distance 2 of it.
    EXPECT_TRUE(KI_Bauplatz_setzen(1, 3, 3));
    EXPECT_EQ(s.KI_Produktion_im_Bau(), 1) << "a place around the other hut";
    std::vector<int> baustellen;
    for (int c = 0; c < N * N; ++c)
        if (Karte[c].Objekt() == BPU_Planungscode(3)) baustellen.push_back(c);
    ASSERT_EQ(baustellen.size(), 1u);
    EXPECT_LE(FFU_Distanz(baustellen[0], anderswo), 2);
    EXPECT_EQ(Karte[tuer + 1].Block(), -1) << "the first hut's way out stays open";
    EXPECT_FALSE(Kernwelt::gemeldet());
}

TEST(KI, HomeMovesToTheClansNextBuilding) {
    KIwelt welt(2);
    // Clan 1 owns buildings at cells 20 and 40, and clan 2 owns the one at 30. Home cycles 20 → 40
    // → 20 and skips the other clan's building.
    const int a = OM_Objekt_anlegen(20, 1, 1);
    OM_Objekt_anlegen(30, 2, 1);
    const int c = OM_Objekt_anlegen(40, 1, 1);
    Karte[20].Objekt() = a;
    Karte[40].Objekt() = c;
    Spieler[1].Heimatfeld() = 20;
    KI_Heimat_wechseln(1);
    EXPECT_EQ(Spieler[1].Heimatfeld(), 40);
    KI_Heimat_wechseln(1);
    EXPECT_EQ(Spieler[1].Heimatfeld(), 20) << "after the last one, the first";
    Spieler[0].Heimatfeld() = 77;
    KI_Heimat_wechseln(0);
    EXPECT_EQ(Spieler[0].Heimatfeld(), 77) << "a clan without buildings keeps its home";
    Spieler[1].KI_Phase() = 0;
    // Phases advance 0 → 1, and phase 2 wraps to 0.
    KI_Phase_weiter(1);
    EXPECT_EQ(Spieler[1].KI_Phase(), 1);
    Spieler[1].KI_Phase() = 2;
    KI_Phase_weiter(1);
    EXPECT_EQ(Spieler[1].KI_Phase(), 0);
}

// The default content: a fresh computer clan that has produced nothing yet finds a
// first building in every phase of level 1.
TEST(KI, AFreshClanFindsItsFirstBuildingsInTheDefaultContent) {
    namespace fs = std::filesystem;
    const fs::path spiel = BHM_GAME_DIR;
    ASSERT_TRUE(fs::exists(spiel / "Daten" / "Objekt" / "0")) << "the built game folder has no content";
    KIwelt welt(1);
    // The game's data folder is copied into the program path. Two 1024×1024 placeholder image
    // packs are written because the template loader expects them, and the loader takes a
    // backslash-terminated folder.
    fs::copy(spiel / "Daten", fs::path(Programmpfad) / "Daten", fs::copy_options::recursive);
    for (const char* pack : {"Texture/aktiv/Iconpack.BMP", "Texture/aktiv/Personpack.bmp"})
        bhmtest::Vorrat_Bild_schreiben(Programmpfad + pack, bhmtest::Vorrat_Bild(1024, 1024, 255, 0, 255));
    SBU_Schablonen_laden(Programmpfad + "Daten\\");
    ASSERT_GT(SBU_KI_Rest.size(), 1u);
    Spieler[1].KI_Stufe() = 1;
    // Each of twenty calls at level 1 must return some type, and that type must be tagged AI level
    // 1.
    for (int versuch = 0; versuch < 20; ++versuch) {
        const int typ = KI_Produktion_waehlen(1, 1);
        ASSERT_GE(typ, 1);
        EXPECT_EQ(SBU_Objekte[typ].AI_Level, 1);
    }
    ASSERT_GT(SBU_KI_Nahrung.size(), 1u);
    ASSERT_GT(SBU_KI_Wohnen.size(), 1u);
    int nahrung = 0, wohnen = 0;
    // Food types count only if both their material check and raw-material check pass, while
    // housing types need only material. At least one of each must pass for a clan that has
    // produced nothing.
    for (int typ : SBU_KI_Nahrung[1])
        nahrung += KI_Baumaterial_vorhanden(1, typ) && KI_Rohstoff_Grund(typ, 1);
    for (int typ : SBU_KI_Wohnen[1]) wohnen += KI_Baumaterial_vorhanden(1, typ);
    EXPECT_GT(nahrung, 0);
    EXPECT_GT(wohnen, 0);
}

}  // namespace
