/*
 * Exercises the per-object table of twelve worker slots: opening and closing slots, entering and
 * removing workers, compacting, marking a busy worker for dismissal by a click, and reading and
 * writing the slot save file. Each test builds a Slotwelt, which sets up two building types, the
 * player rows, 100 person rows and three objects, then drives the OB_ functions and checks
 * OB_Slots and the error report. Each OB_Slot pairs a status with a person: an open empty slot
 * reads {0, -1} and a closed one {-1, -1}.
 */
#include "economy/Arbeiterslots.h"

#include <gtest/gtest.h>

#include "common/Kernwelt.h"
#include "economy/Objekte.h"
#include "economy/Spieler.h"
#include "platform/base/Datei.h"
#include "population/Personen.h"

namespace {

using bhmtest::Kernwelt;

struct Slotwelt : Kernwelt {
    Slotwelt() {
        SBU_Objekte = {bhmtest::Gebaeude("Produktion", 3), bhmtest::Gebaeude("Home", 4)};
        GU_Spieler_erstellen(1);
        Personen.resize(100);
        // Objects go to fields 30, 31 and 32; the tests address them as objects 0, 1 and 2.
        for (int i = 0; i < 3; ++i) OM_Objekt_anlegen(30 + i, 0, 0);
    }
    // Every test reads and writes the save file at this one path in the fixture's folder, so a
    // later save overwrites an earlier one.
    std::string pfad() const { return ordner().dir().folder() + "OBMA.sav"; }
};

// Returns n copies of text back to back; an n of 0 or less gives an empty string. Used below to
// build runs of the AC group that a closed slot saves as.
std::string wiederholt(const std::string& text, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += text;
    return s;
}

TEST(Arbeiterslots, OpeningKeepsWorkersOfClosedSlotsAndClampsToTwelve) {
    Slotwelt welt;
    // Person 8 goes into slot 5 before any slot is open, so entering does not require an open
    // slot.
    OB_Arbeiter_eintragen(8, 0, 5);
    OB_Slots_oeffnen(3, 0, 0);
    // Opening 3 slots opens indices 0..2 and leaves every higher index up to OB_MaxSlot closed.
    for (int k = 0; k <= OB_MaxSlot; ++k) EXPECT_EQ(OB_Slot_offen(0, k), k < 3) << k;
    EXPECT_EQ(OB_Arbeiter_des_Slots(0, 5), 8) << "a closed slot can still hold a person";
    // Three open slots are free, the worker in closed slot 5 is still counted, and slot 0 is the
    // first free one.
    EXPECT_EQ(std::make_tuple(OB_Anzahl_freie_Slots(0), OB_Anzahl_Arbeiter(0), OB_Erster_freier_Slot(0)),
              std::make_tuple(3, 1, 0));
    EXPECT_TRUE(OB_Hat_Arbeiter(0));
    EXPECT_TRUE(OB_Keine_Arbeiter(0));
    // Slot 5 already holds person 8, so a second entry is refused.
    EXPECT_FALSE(OB_Arbeiter_eintragen(9, 0, 5));

    // Asking for 15 slots on object 1 is reported and opens only 12.
    OB_Slots_oeffnen(15, 1, 0);
    EXPECT_TRUE(Kernwelt::gemeldet());
    EXPECT_EQ(OB_Anzahl_freie_Slots(1), 12);
    // Object 2 never had slots opened, so it has no free slot.
    EXPECT_EQ(OB_Erster_freier_Slot(2), -1);
}

// Worker 5 sits in the highest occupied slot 7 with status 1. Compaction moves him, status and
// all, into the lowest free slot 0 and closes slot 7, while worker 4 in slot 2 stays.
TEST(Arbeiterslots, CompactionMovesTheHighestWorkerDown) {
    Slotwelt welt;
    OB_Slots_oeffnen(12, 0, 0);
    OB_Arbeiter_eintragen(4, 0, 2);
    OB_Arbeiter_eintragen(5, 0, 7);
    OB_Slot_Status_setzen(0, 7, 1);
    OB_Slots_verdichten(0);
    EXPECT_EQ(OB_Slots[0][0], (OB_Slot{1, 5}));
    EXPECT_EQ(OB_Slots[0][7], (OB_Slot{-1, -1}));
    EXPECT_EQ(OB_Slots[0][2], (OB_Slot{0, 4}));
    // After emptying slots 0 and 2 and filling slot 0 again, the only worker already sits lowest.
    OB_Arbeiter_austragen(0, 0);
    OB_Arbeiter_austragen(0, 2);
    OB_Arbeiter_eintragen(6, 0, 0);
    OB_Slots_verdichten(0);
    EXPECT_EQ(OB_Slots[0][0].Person, 6) << "a single worker in slot 0 stays";
}

// Each bad argument below must be reported and skipped. The report is read after each call, and
// the check after the valid close expects none.
TEST(Arbeiterslots, BadIndexesAreReportedNotUsed) {
    Slotwelt welt;
    OB_Slots_oeffnen(2, 0, 0);
    // Person 42 has no slot in object 0, so the lookup answers -1 and reports.
    EXPECT_EQ(OB_Slot_des_Arbeiter(0, 42), -1);
    EXPECT_TRUE(Kernwelt::gemeldet());
    // Slot indices -1 and 12 both fall outside 0..11.
    OB_Slot_schliessen(0, 0, -1);
    EXPECT_TRUE(Kernwelt::gemeldet());
    OB_Slot_schliessen(0, 0, 12);
    EXPECT_TRUE(Kernwelt::gemeldet());
    OB_Slot_anklicken(99, 0);
    EXPECT_TRUE(Kernwelt::gemeldet());
    EXPECT_FALSE(OB_Slot_offen(0, 12));
    EXPECT_TRUE(Kernwelt::gemeldet());
    // A valid close of one of the two opened slots leaves one free slot.
    OB_Slot_schliessen(0, 0, 1);
    EXPECT_FALSE(Kernwelt::gemeldet()) << "an object the employment office does not list is fine";
    EXPECT_EQ(OB_Anzahl_freie_Slots(0), 1);
}

TEST(Arbeiterslots, ClickMarksABusyWorkerAndReleasingLeavesHim) {
    Slotwelt welt;
    OB_Slots_oeffnen(3, 0, 0);
    Personen[17].Hunger() = 150;
    Personen[17].AuftragID() = 201;
    Personen[18].Hunger() = 150;
    Personen[18].AuftragID() = 0;
    OB_Arbeiter_eintragen(17, 0, 0);
    OB_Arbeiter_eintragen(18, 0, 1);
    // Clicking the slot of busy worker 17 only marks him for dismissal.
    OB_Slot_anklicken(0, 0);
    EXPECT_TRUE(OB_Slot_Entlassung_vorgemerkt(0, 0));
    OB_File_Save(welt.pfad());
    // The first save line shows the mark. D17 is status 1 with person 17, B18 is status 0 with
    // person 18, BC is the third open slot with no worker, and the nine AC groups are closed slots
    // 3 to 11.
    EXPECT_EQ(Zeilen_teilen(*Datei_lesen(welt.pfad())).at(0), "D17B18BC" + wiederholt("AC", 9));

    // Pending slots stay; an idle worker is let go and his slot closed; a busy one keeps his.
    OB_Slot_Status_setzen(0, 0, 0);
    // Status 0 clears the mark first. The call returns false because busy worker 17 keeps slot 0.
    // Idle worker 18 is let go, and slots 1 and 2 close.
    EXPECT_FALSE(OB_Alle_Arbeiter_entlassen(0, 0));
    EXPECT_TRUE(OB_Slot_offen(0, 0));
    EXPECT_FALSE(OB_Slot_offen(0, 1));
    EXPECT_FALSE(OB_Slot_offen(0, 2));
    Personen[17].AuftragID() = 0;
    // Once 17 is idle too, every worker goes and the call returns true.
    EXPECT_TRUE(OB_Alle_Arbeiter_entlassen(0, 0));

    // Houses ignore clicks.
    const int haus = OM_Objekt_anlegen(40, 0, 1);
    OB_Slots_oeffnen(2, haus, 0);
    OB_Arbeiter_eintragen(18, haus, 0);
    Personen[18].AuftragID() = 5;
    // The house ignores the click even though its worker 18 has an order.
    OB_Slot_anklicken(haus, 0);
    EXPECT_FALSE(OB_Slot_Entlassung_vorgemerkt(haus, 0));
}

TEST(Arbeiterslots, SaveFileLines) {
    Slotwelt welt;
    const std::string leer12 = wiederholt("AC", 12);
    // B, D and A set a group's status to 0, 1 and -1. A number sets its person, and C leaves the
    // person at -1; for example, B5DCAC gives {0, 5}, {1, -1}, {-1, -1}. A rejected line leaves
    // object 0's listed slots at {-1, -1}.
    const struct {
        std::string zeile;
        bool gut;
        std::vector<OB_Slot> anfang;
    } faelle[] = {
        {"B5DCAC", true, {{0, 5}, {1, -1}, {-1, -1}, {-1, -1}}},
        {"B17" + leer12.substr(2), true, {{0, 17}, {-1, -1}}},
        {"", true, {{-1, -1}}},
        {"B5XDC", false, {{-1, -1}, {-1, -1}}},  // an unknown character
        {leer12 + "AC", false, {{-1, -1}}},      // more than 12 groups
        {"B99999999999C", false, {{-1, -1}}},    // no Integer
        {"B100C", false, {{-1, -1}}},            // no such person row
        {"DB7C", true, {{0, 7}, {-1, -1}}},      // the last letter wins
    };
    for (const auto& f : faelle) {
        ASSERT_TRUE(Textdatei_ersetzen_ungesichert(welt.pfad(), {f.zeile, "BC"}));
        // Clears any report left from the last case, so gemeldet reflects only this load.
        Fehler_zuruecksetzen();
        OB_File_Load(welt.pfad());
        EXPECT_EQ(Kernwelt::gemeldet(), !f.gut) << f.zeile;
        // The file always has two lines here, so the table must have two rows whether or not the
        // first line was accepted.
        ASSERT_EQ(OB_Slots.size(), 2u) << f.zeile;
        for (std::size_t k = 0; k < f.anfang.size(); ++k)
            EXPECT_EQ(OB_Slots[0][k], f.anfang[k]) << f.zeile << " slot " << k;
        for (std::size_t k = f.anfang.size(); k < 12; ++k) EXPECT_EQ(OB_Slots[0][k], OB_Slot{}) << f.zeile;
        EXPECT_EQ(OB_Slots[1][0], (OB_Slot{0, -1})) << "the next line is read all the same";
    }

    // More lines than object rows (10) are not read.
    ASSERT_TRUE(Textdatei_ersetzen_ungesichert(welt.pfad(), std::vector<std::string>(11, "BC")));
    OB_File_Load(welt.pfad());
    EXPECT_TRUE(Kernwelt::gemeldet());
    EXPECT_EQ(OB_Slots.size(), Objekte.size());

    // A missing file empties the table rather than keeping the last load.
    OB_File_Load(welt.pfad() + ".fehlt");
    EXPECT_TRUE(OB_Slots.empty());
}

TEST(Arbeiterslots, SaveLoadSaveGivesTheSameFile) {
    Slotwelt welt;
    OB_Slots_oeffnen(5, 0, 0);
    OB_Arbeiter_eintragen(12, 0, 3);
    OB_Slot_Status_setzen(0, 4, 1);
    // Object 2 holds person 99 in closed slot 11, so the file also carries a worker of a closed
    // slot.
    OB_Arbeiter_eintragen(99, 2, 11);
    OB_File_Save(welt.pfad());
    const auto alt = OB_Slots;
    const std::string text = *Datei_lesen(welt.pfad());
    OB_File_Load(welt.pfad());
    // Load must rebuild the same table, and a second save must write the same text.
    EXPECT_EQ(OB_Slots, alt);
    OB_File_Save(welt.pfad());
    EXPECT_EQ(*Datei_lesen(welt.pfad()), text);

    // Status 7 and person -5 are outside the values the writer accepts, so saving reports.
    OB_Slots[1][0].Status = 7;
    OB_Slots[1][1].Person = -5;
    OB_File_Save(welt.pfad());
    EXPECT_TRUE(Kernwelt::gemeldet());
}

}  // namespace
