/*
 * Tests how one job step chooses a person's next order and how a worker picks a slot to produce
 * in, inside a small `Auftragswelt`. Each test builds its own `Auftragswelt` before any `W::`
 * helper or `Werk`, and all setup goes through the static `W::` helpers. `Werk` gives a workshop
 * with six full slots plus its worker; opening a slot creates work. The tests then vary hunger,
 * happiness, clan orders, the placement hold and slot fill. They check the chosen `AuftragID`, the
 * amount ordered and where `Slotzeiger` ends up.
 */
#include "population/Jobschritt.h"

#include <gtest/gtest.h>

#include "economy/Arbeiterslots.h"
#include "population/Arbeitsauftraege.h"
#include "population/Auftragswelt.h"
#include "population/Bauauftraege.h"
#include "population/Einkauf.h"
#include "population/Personenindex.h"

namespace {

using bhmtest::Auftragswelt;
using W = Auftragswelt;

// A workshop whose slot k produces ware k + 1 from nothing, each full unless opened; its worker.
struct Werk {
    // `w` is the workshop's object row, `p` its worker's person row.
    int w, p;
    explicit Werk(int clan = 0) {
        std::vector<Warenslot> slots;
        // Six production slots, slot k using ware k + 1, so slot and ware never coincide in a
        // check.
        for (int k = 0; k < 6; ++k) slots.push_back({k + 1, Benutzung_Produktion});
        const int typ = W::vorlage("Produktion", slots);
        w = W::gebaeude(clan, W::feld(10, 10), typ);
        // Every slot is stocked at 9, which the slot search treats as full, so no slot has work
        // until `oeffnen` sets it to 0.
        for (int k = 0; k < 6; ++k) W::slot(w, k, k + 1, 9);
        p = W::person(clan, W::feld(10, 14));
        // Assigning the workshop as workplace makes the job step look at this workshop's slots.
        W::P(p).ArbeitsplatzID() = w;
    }
    // Slot k has work: empty, and the workshop is idle.
    void oeffnen(int k) const { W::slot(w, k, k + 1, 0); }
};

// A shop of the good on the cell, listed in the goods index.
void laden(int feld, int ware) {
    // A one-slot building stocked with 5 units and listed through `anbieten`, so a person who buys
    // that ware finds it.
    const int o = W::gebaeude(0, feld, W::vorlage("Produktion", {{ware, 2}}));
    W::slot(o, 0, ware, 5);
    W::anbieten(o, ware);
}

TEST(JU_Person_Job_Schritt, FoodFirstThenLuxuryThenWork) {
    Auftragswelt welt(32, 1, 8);
    // Food is ware 2 and luxury ware 3, matching the shops placed on the next two lines.
    SBU_Food_Waren = {2};
    SBU_Luxury_Waren = {3};
    laden(W::feld(3, 3), 2);
    laden(W::feld(4, 3), 3);
    Werk werk;
    werk.oeffnen(0);
    Personenzeile& p = W::P(werk.p);

    // At hunger 50 the person buys food, so slot 0 of the open workshop stays unordered.
    p.Hunger() = 50;
    ASSERT_TRUE(JU_Person_Job_Schritt(werk.p));
    EXPECT_EQ(p.AuftragID(), JA_Auftrag_Essen) << "a hungry person buys food and neither dies nor works";
    EXPECT_EQ(W::O(werk.w).Slot_Bestellt(0), 0);

    // At hunger 150 food is skipped; happiness 14 still sends the person for luxury, while 15 lets
    // them go to work.
    p.Hunger() = 150;
    p.AuftragID() = 0;
    p.Glueck() = 14;
    ASSERT_TRUE(JU_Person_Job_Schritt(werk.p));
    EXPECT_EQ(p.AuftragID(), JA_Auftrag_Luxus);

    p.AuftragID() = 0;
    p.Glueck() = 15;
    ASSERT_TRUE(JU_Person_Job_Schritt(werk.p));
    EXPECT_EQ(p.AuftragID(), JU_Auftrag_Herstellen);
}

// No food ware is listed here, so even a hungry worker falls through to production.
TEST(JU_Person_Job_Schritt, AHungryPersonWithoutFoodGoesOnToWork) {
    Auftragswelt welt(32, 1, 8);
    Werk werk;
    werk.oeffnen(2);
    W::P(werk.p).Hunger() = 50;
    ASSERT_TRUE(JU_Person_Job_Schritt(werk.p));
    EXPECT_EQ(W::P(werk.p).AuftragID(), JU_Auftrag_Herstellen);
}

// A person with no workplace takes the clan's build order instead.
TEST(JU_Person_Job_Schritt, WithoutWorkplaceTheClansOrdersAreTaken) {
    Auftragswelt welt(32, 1, 8);
    const int typ = W::vorlage("Produktion");
    JU_Befehl_eintragen(JU_Bauen, 0, W::feld(20, 20), typ, 0, 0, 0);
    const int p = W::person(0, W::feld(5, 5));
    ASSERT_TRUE(JU_Person_Job_Schritt(p));
    EXPECT_EQ(W::P(p).AuftragID(), JU_Auftrag_Bauen);
}

TEST(JU_Person_Job_Schritt, TheOfficeLeavesTheLastIdleHandToTheClansSites) {
    Auftragswelt welt(32, 1, 8);
    // A workshop with open posts, the employment office's edict on.
    const int werk = W::gebaeude(0, W::feld(10, 10), W::vorlage("Produktion", {{1, Benutzung_Produktion}}));
    W::slot(werk, 0, 1, 0);
    // Opens posts at the workshop so the employment office has somewhere to place idle persons.
    OB_Slots_oeffnen(5, werk, 0);
    W::S(0).Edikt_Arbeitsamt() = 1;
    const int typ = W::vorlage("Produktion");
    JU_Befehl_eintragen(JU_Siedler, 0, W::feld(28, 28), typ, 2, -1, W::feld(28, 28));
    JU_Befehl_eintragen(JU_Bauen, 0, W::feld(20, 20), typ, 0, 0, 0);
    const int a = W::person(0, W::feld(5, 5)), b = W::person(0, W::feld(6, 5));
    // Both persons are entered in the idle index, which is what `Arbeitslose` counts.
    for (const int p : {a, b}) IndexU_Item_Add(1, 0, p);  // idle without a post
    ASSERT_EQ(W::S(0).Arbeitslose(), 2);
    ASSERT_TRUE(JU_Person_Job_Schritt(a));
    EXPECT_EQ(std::make_tuple(W::P(a).ArbeitsplatzID(), W::P(a).AuftragID()), std::make_tuple(werk, 0))
        << "the office places one of two";
    // Marking `a` as busy keeps the workshop's next post open for `b`.
    W::P(a).AuftragID() = JU_Auftrag_Herstellen;  // its worker is busy: the post next to it is open
    ASSERT_TRUE(JU_Person_Job_Schritt(b));
    EXPECT_EQ(std::make_tuple(W::P(b).ArbeitsplatzID(), W::P(b).AuftragID()),
              std::make_tuple(-1, JU_Auftrag_Bauen))
        << "the last one builds the site";
    // Only a settler request is left, which nobody on this island takes: the post goes first.
    const int c = W::person(0, W::feld(7, 5));
    // The build order was taken by `b`, so only the settler request remains and `c` gets the post.
    IndexU_Item_Add(1, 0, c);
    ASSERT_TRUE(JU_Person_Job_Schritt(c));
    EXPECT_EQ(W::P(c).ArbeitsplatzID(), werk);
}

// Clan 0 is the viewed clan; with placement mode on and a limit of 101, which its gold of 100 is
// below, neither its worker nor its idle person may start anything.
TEST(JU_Person_Job_Schritt, ThePlacementHoldKeepsTheViewedClanFromWorkWhileItCannotPay) {
    Auftragswelt welt(32, 1, 8);
    const int typ = W::vorlage("Produktion");
    Werk werk;
    werk.oeffnen(0);
    JU_Befehl_eintragen(JU_Bauen, 0, W::feld(20, 20), typ, 0, 0, 0);
    const int ohne = W::person(0, W::feld(5, 5));
    Platzierungsmodus = true;
    Bau_Platzwert_max = 101;
    EXPECT_FALSE(JU_Person_Job_Schritt(werk.p));
    EXPECT_FALSE(JU_Person_Job_Schritt(ohne));
    EXPECT_EQ(W::anzahl(0), 1);
    EXPECT_EQ(W::O(werk.w).Slot_Bestellt(0), 0);

    // At a limit of 100 the hold lifts, since 100 is not below 100.
    Bau_Platzwert_max = 100;
    EXPECT_TRUE(JU_Person_Job_Schritt(werk.p)) << "gold 100 is not below 100";
    // With clan 1 viewed, clan 0 is not held even at a limit of 500.
    SpielerID = 1;
    Bau_Platzwert_max = 500;
    EXPECT_TRUE(JU_Person_Job_Schritt(ohne)) << "another clan is not held";
}

TEST(JU_Person_Job_Schritt, APendingDismissalOpensTheSlotAgain) {
    Auftragswelt welt(32, 1, 8);
    Werk werk;
    // Status 1 on slot 1 after entering the worker there marks a pending dismissal; the step must
    // clear it and reopen the slot.
    OB_Slots_oeffnen(2, werk.w, 0);
    ASSERT_TRUE(OB_Arbeiter_eintragen(werk.p, werk.w, 1));
    OB_Slot_Status_setzen(werk.w, 1, 1);
    JU_Person_Job_Schritt(werk.p);
    EXPECT_FALSE(OB_Slot_Entlassung_vorgemerkt(werk.w, 1));
    EXPECT_TRUE(OB_Slot_offen(werk.w, 1));
}

// Each case gives the start pointer, the open slots, the slot expected to be ordered and the
// pointer afterwards. Pointer 6 passes the last slot and wraps to 0, leaving 1. Pointer -3 still
// finds slot 3. Pointer 3 with slots 1 and 5 open takes 5 first and leaves 6. Pointer 4 wraps to
// find 2.
TEST(JU_Arbeit_am_Arbeitsplatz, TheSlotSearchStartsAtThePointerAndMovesItBehindTheSlotUsed) {
    struct Fall {
        int zeiger;
        std::vector<int> offen;
        int slot, zeiger_nachher;
    };
    for (const Fall& f : {Fall{6, {0, 5}, 0, 1}, Fall{-3, {3}, 3, 4}, Fall{3, {1, 5}, 5, 6},
                          Fall{5, {5}, 5, 6}, Fall{4, {2}, 2, 3}}) {
        Auftragswelt welt(32, 1, 8);
        Werk werk;
        for (int k : f.offen) werk.oeffnen(k);
        W::O(werk.w).Slotzeiger() = f.zeiger;
        ASSERT_TRUE(JU_Arbeit_am_Arbeitsplatz(werk.p)) << f.zeiger;
        EXPECT_EQ(W::O(werk.w).Slot_Bestellt(f.slot), 1) << f.zeiger;
        EXPECT_EQ(W::O(werk.w).Slotzeiger(), f.zeiger_nachher);
    }
}

// Slot 0 holds 5 with 2 ordered: Make 3 gives 5 + 2 + 3 - 1 = 9, not below 9, so no work. Make 2
// gives 8, so 2 more are ordered, making 4.
TEST(JU_Arbeit_am_Arbeitsplatz, StockPlusOrderedPlusMakeLessOneMustStayBelowNine) {
    for (int make : {3, 2}) {
        Auftragswelt welt(32, 1, 8);
        SBU_Waren[1].Make = make;
        Werk werk;
        W::slot(werk.w, 0, 1, 5, 2);
        EXPECT_EQ(JU_Arbeit_am_Arbeitsplatz(werk.p), make == 2) << make;
        EXPECT_EQ(W::O(werk.w).Slot_Bestellt(0), make == 2 ? 4 : 2);
    }
}

// Ware 7 is a ship ware; with 2 of 2 ships the search stops at slot 0 and never reaches the open
// slot 1.
TEST(JU_Arbeit_am_Arbeitsplatz, AShipWareStopsTheSearchAtTheShipLimitAndCountsTheShipWhenOrdered) {
    Auftragswelt welt(32, 1, 8);
    SBU_Waren[7].Spez = "ship";
    Werk werk;
    W::slot(werk.w, 0, 7, 0);
    werk.oeffnen(1);
    W::S(0).Flugschiffe() = 2;
    W::S(0).Flugschiffe_Max() = 2;
    EXPECT_FALSE(JU_Arbeit_am_Arbeitsplatz(werk.p));
    EXPECT_EQ(W::O(werk.w).Slot_Bestellt(1), 0) << "the later slot is not tried";

    // One more allowed ship lets slot 0 be ordered and raises the ship count to 3.
    W::S(0).Flugschiffe_Max() = 3;
    ASSERT_TRUE(JU_Arbeit_am_Arbeitsplatz(werk.p));
    EXPECT_EQ(W::O(werk.w).Slot_Bestellt(0), 1);
    EXPECT_EQ(W::S(0).Flugschiffe(), 3);

    // Both `Zaehler` and `Slotzeiger` are reset so the search starts again at slot 0, now a tech
    // ware with no free tech.
    SBU_Waren[7].Spez = "tech";
    W::O(werk.w).Zaehler() = 0;
    W::O(werk.w).Slotzeiger() = 0;
    W::S(0).Technik_frei() = 0;
    EXPECT_FALSE(JU_Arbeit_am_Arbeitsplatz(werk.p));
    EXPECT_EQ(W::O(werk.w).Slot_Bestellt(1), 0);
}

// Slot 2 holds ware 3 with 4 in stock and 1 reserved; a clearing mark removes all but the reserved
// unit and keeps the ware while it is promised.
TEST(JU_Arbeit_am_Arbeitsplatz, MarkedSlotsAreClearedAndAFullStoreLetsTheWorkerGo) {
    Auftragswelt welt(32, 1, 8);
    Werk werk;
    W::slot(werk.w, 2, 3, 4, 0, 1);
    W::O(werk.w).Slot_Raeumen(2) = 1;
    EXPECT_FALSE(JU_Arbeit_am_Arbeitsplatz(werk.p)) << "the marked slot gives no work and is not full";
    EXPECT_EQ(W::O(werk.w).Slot_Bestand(2), 1) << "only the reserved unit stays";
    EXPECT_EQ(W::O(werk.w).Slot_Ware(2), 3) << "not freed while a unit is promised";

    // With slot 2 back at 9 and slot 4 emptied of its ware, every slot in use is full, so the
    // worker is let go.
    W::slot(werk.w, 2, 3, 9);
    W::slot(werk.w, 4, -1, 0);
    EXPECT_TRUE(JU_Arbeit_am_Arbeitsplatz(werk.p)) << "every used slot holds 9: dismissed";
    W::slot(werk.w, 3, 4, 8, 1);
    EXPECT_FALSE(JU_Arbeit_am_Arbeitsplatz(werk.p)) << "8 in stock is not full";
}

}  // namespace
