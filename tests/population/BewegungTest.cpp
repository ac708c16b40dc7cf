#include "population/Bewegung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "foundation/Geometrie.h"
#include "population/Handelnwelt.h"
#include "population/Zielaktion.h"
#include "population/Zielaktion_Arbeit.h"
#include "world/Pfade.h"

namespace {

using bhmtest::Handelnwelt;
using W = Handelnwelt;

TEST(Bewegung, AWalkerMovesOneCellEveryTenStepsAndActsAfterItsCounter) {
    Handelnwelt welt;
    const int start = W::feld(4, 8), ziel = W::feld(7, 8);
    const int p = W::walker(start, ziel);
    Spieler[0].Ohne_Arbeit() = 1;
    std::vector<int> schritte_mit_zug;
    for (int schritt = 1; schritt <= 30; ++schritt) {
        const int vorher = W::P(p).Feld();
        BU_Person_bewegen(p);
        if (W::P(p).Feld() != vorher) {
            schritte_mit_zug.push_back(schritt);
            EXPECT_EQ(W::P(p).Letztes_Feld(), vorher);
            EXPECT_EQ(W::K(vorher).Person(), -1);
            EXPECT_EQ(W::K(W::P(p).Feld()).Person(), p);
            EXPECT_EQ(W::P(p).Bewegungscounter(), 9);
        }
        EXPECT_EQ(W::P(p).AuftragID(), 3) << schritt;
    }
    EXPECT_EQ(schritte_mit_zug, (std::vector<int>{1, 11, 21}));
    EXPECT_EQ(W::P(p).Feld(), ziel);
    // On the target the job search waits out the counter of the last step.
    BU_Person_bewegen(p);
    EXPECT_EQ(W::P(p).AuftragID(), 0);
    EXPECT_EQ(Spieler[0].Ohne_Arbeit(), 0);
    EXPECT_EQ(W::meldung(), "");
}

TEST(Bewegung, ANegativeCounterIsReportedAndTreatedAsZero) {
    Handelnwelt welt;
    const int p = W::walker(W::feld(4, 8), W::feld(6, 8));
    W::P(p).Bewegungscounter() = -4;
    BU_Person_bewegen(p);
    EXPECT_NE(W::meldung().find("Personbewegungscounter"), std::string::npos);
    EXPECT_EQ(W::P(p).Feld(), W::feld(5, 8));
}

TEST(Bewegung, AStepIntoWaterCostsTheStepAndLeavesThePersonStanding) {
    Handelnwelt welt;
    const int p = W::walker(W::feld(4, 8), W::feld(6, 8));
    W::K(W::feld(5, 8)).LandType() = 0;
    BU_Person_bewegen(p);
    EXPECT_EQ(W::P(p).Feld(), W::feld(4, 8));
    EXPECT_EQ(W::P(p).Bewegungscounter(), 0);
}

TEST(Bewegung, AStoredPathIsWalkedCellByCell) {
    Handelnwelt welt;
    const int a = W::feld(4, 8);
    const int p = W::walker(a, W::feld(9, 8));
    // A detour over the row above.
    PFU_Pfade = {{1, W::feld(4, 7), W::feld(5, 7), W::feld(6, 7), 0}};
    W::P(p).PfadID() = 0;
    W::P(p).Pfadschritt() = 1;
    for (int i = 0; i < 21; ++i) BU_Person_bewegen(p);
    EXPECT_EQ(W::P(p).Feld(), W::feld(6, 7));
    EXPECT_EQ(W::P(p).Pfadschritt(), 4);
    EXPECT_EQ(W::K(a).Person(), -1);
}

TEST(Bewegung, ADetourForTheOldTargetIsReleasedWhenTheWalkerGetsANewOne) {
    struct Fall {
        const char* name;
        void (*neues_ziel)(int p);
    };
    const Fall faelle[] = {
        {"a walk to a free spot", [](int p) { BU_Ziel_setzen(p, W::feld(2, 2)); }},
        {"sent away", [](int p) { ZAU_Wegschicken(p); }},
        {"back to the workplace after clearing",
         [](int p) {
             W::P(p).AuftragID() = 151;
             W::P(p).Auftragsziel2() = W::feld(12, 12);
             ZAU_Arbeit_Teil2(p, 151);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Handelnwelt welt;
        const int p = W::walker(W::feld(4, 8), W::feld(9, 8));
        PFU_Pfade = {{1, W::feld(4, 7), W::feld(5, 7), W::feld(6, 7), 0}};
        W::P(p).PfadID() = 0;
        W::P(p).Pfadschritt() = 2;
        f.neues_ziel(p);
        EXPECT_NE(W::P(p).Zielfeld(), W::feld(9, 8));
        EXPECT_EQ(W::P(p).PfadID(), -1);
        EXPECT_EQ(W::P(p).Pfadschritt(), 0);
        EXPECT_EQ(PFU_Pfade[0][0], 0) << "the row is free for the next detour";
    }
}

TEST(Bewegung, APathRowOutsideTheStoreIsReportedAndDropped) {
    Handelnwelt welt;
    const int p = W::walker(W::feld(4, 8), W::feld(9, 8));
    W::P(p).PfadID() = 7;
    W::P(p).Pfadschritt() = 3;
    BU_Person_bewegen(p);
    EXPECT_NE(W::meldung().find("BU_Pfad_folgen"), std::string::npos);
    EXPECT_EQ(W::P(p).PfadID(), -1);
    EXPECT_EQ(W::P(p).Pfadschritt(), 0);
    // The next permitted step is a straight one.
    BU_Person_bewegen(p);
    EXPECT_EQ(W::P(p).Feld(), W::feld(5, 8));
}

TEST(Bewegung, TwoWalkersInEachOthersWaySwapOnceOneHasWaitedLongEnough) {
    Handelnwelt welt;
    const int a = W::feld(5, 8), b = W::feld(6, 8);
    const int p = W::walker(a, W::feld(8, 8));
    const int q = W::walker(b, W::feld(3, 8));
    int schritte = 0;
    while (W::P(p).Feld() == a && schritte < 200) {
        BU_Person_bewegen(p);
        BU_Person_bewegen(q);
        ++schritte;
        if (W::P(p).Feld() == a) {
            ASSERT_EQ(W::P(p).Bewegungscounter(), 0);
            ASSERT_EQ(W::P(q).Feld(), b);
        }
    }
    EXPECT_GT(schritte, 3);  // the wait counter grows by 0..4 a step and must pass 30
    EXPECT_EQ(W::P(p).Feld(), b);
    EXPECT_EQ(W::P(q).Feld(), a);
    EXPECT_EQ(W::K(a).Person(), q);
    EXPECT_EQ(W::K(b).Person(), p);
    EXPECT_EQ(W::P(p).Letztes_Feld(), a);
    EXPECT_EQ(W::P(q).Letztes_Feld(), b);
    EXPECT_EQ(W::P(p).Wartezaehler(), 0);
    EXPECT_EQ(W::P(q).Wartezaehler(), 0);
    // The one that swapped in its own turn shows counter 9; the other already stepped once more.
    EXPECT_TRUE(W::P(p).Bewegungscounter() == 9 || W::P(q).Bewegungscounter() == 8);
}

TEST(Bewegung, AnIdlePersonInTheWayIsSentToItsFirstFreeNeighbour) {
    Handelnwelt welt;
    const int p = W::walker(W::feld(5, 8), W::feld(8, 8));
    const int q = W::person(W::feld(6, 8));
    // Direction 1 (N - 1) of q is blocked, direction 2 holds p: direction 3 is the first free.
    W::K(W::feld(5, 9)).Block() = 2;
    BU_Person_bewegen(p);
    EXPECT_EQ(W::P(p).Feld(), W::feld(5, 8));
    EXPECT_EQ(W::P(q).AuftragID(), 3);
    EXPECT_EQ(W::P(q).Zielfeld(), W::feld(6, 7));
    EXPECT_EQ(W::P(q).Bewegungscounter(), 9);
    EXPECT_EQ(Spieler[0].Ohne_Arbeit(), 1);
}

// A walker on a detour waits for somebody on its next path cell whose own path leads
// elsewhere. Nobody is pushed aside off its way (pushed aside again and again in a crowd, a
// walker lost more ground than it made): the walker waits three steps' time, acting every
// step, and then steps onto the cell beside the one standing there, and on along its detour.
// The cell keeps naming the one who was there first; when that one leaves, it names the one
// who stays, and nobody once both have gone.
TEST(Bewegung, AHeldWalkerGoesOnBesideTheOneInItsWayAndNobodyIsPushedAside) {
    Handelnwelt welt;
    const int a = W::feld(5, 8), b = W::feld(6, 8);
    const int p = W::walker(a, W::feld(9, 8));
    const int q = W::walker(b, W::feld(6, 2), 500);
    PFU_Pfade = {{1, b, W::feld(7, 8), 0}, {1, W::feld(6, 7), 0}};
    W::P(p).PfadID() = 0;
    W::P(p).Pfadschritt() = 1;
    W::P(q).PfadID() = 1;
    W::P(q).Pfadschritt() = 1;
    W::P(q).Bewegungscounter() = 0;
    int schritte = 0;
    while (W::P(p).Feld() == a && schritte < 200) {
        BU_Person_bewegen(p);
        ++schritte;
        ASSERT_EQ(W::P(q).Feld(), b) << "step " << schritte;
    }
    EXPECT_EQ(schritte, 31);
    EXPECT_EQ(W::P(p).Feld(), b);
    EXPECT_EQ(W::P(p).Pfadschritt(), 2);
    EXPECT_EQ(W::P(p).Bewegungscounter(), 9);
    EXPECT_EQ(W::K(a).Person(), -1);
    EXPECT_EQ(W::K(b).Person(), q);
    EXPECT_EQ(W::P(q).Pfadschritt(), 1);
    // q walks on; the cell passes to p, who stays until its own counter has run out.
    for (int i = 0; i < 10 && W::P(q).Feld() == b; ++i) BU_Person_bewegen(q);
    EXPECT_EQ(W::P(q).Feld(), W::feld(6, 7));
    EXPECT_EQ(W::K(b).Person(), p);
    EXPECT_EQ(W::K(W::feld(6, 7)).Person(), q);
    for (int i = 0; i < 10 && W::P(p).Feld() == b; ++i) BU_Person_bewegen(p);
    EXPECT_EQ(W::P(p).Feld(), W::feld(7, 8));
    EXPECT_EQ(W::K(b).Person(), -1);
}

// A walker off the next cell of its stored detour (in a game saved while walkers were pushed
// aside off their ways, or standing on that cell itself) walks straight on from where it
// stands instead of jumping to a path cell further than a step away.
TEST(Bewegung, AWalkerOffItsDetourWalksStraightOnWithoutJumping) {
    struct Fall {
        const char* name;
        int naechstes;  // the next cell of its detour
    };
    const Fall faelle[] = {
        {"two cells away", W::feld(7, 8)},
        {"its own cell", W::feld(5, 8)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Handelnwelt welt;
        const int ziel = W::feld(9, 10);
        const int p = W::walker(W::feld(5, 8), ziel, 3);
        PFU_Pfade = {{1, f.naechstes, W::feld(8, 8), 0}};
        W::P(p).PfadID() = 0;
        W::P(p).Pfadschritt() = 1;
        int schritte = 0;
        for (; schritte < 200 && W::P(p).Feld() != ziel; ++schritte) {
            const int vorher = W::P(p).Feld();
            BU_Person_bewegen(p);
            if (W::P(p).Feld() == vorher) continue;
            const int d = FFU_Richtung_zu_Feld(vorher, W::P(p).Feld());
            EXPECT_EQ(W::P(p).Feld(), vorher + FFU_Nachbarfeld(d)) << "a jump in step " << schritte;
        }
        EXPECT_EQ(W::P(p).Feld(), ziel);
        EXPECT_EQ(PFU_Pfade[0][0], 0) << "the detour is given up";
        EXPECT_LT(schritte, 60);
    }
}

// Three walkers on three neighbouring cells, each one's path leading onto the next one's
// cell, walled in: none can swap or step aside. Each goes on beside the one in its way once
// it has waited its time, so the ring comes apart, on detours and walking straight alike.
TEST(Bewegung, ARingOfWalkersWaitingForEachOtherComesApart) {
    for (bool mit_Pfad : {true, false}) {
        SCOPED_TRACE(mit_Pfad);
        Handelnwelt welt;
        const int a = W::feld(5, 8), b = W::feld(6, 8), c = W::feld(5, 9);
        for (int z : {a, b, c})
            for (int d = 1; d <= 6; ++d) {
                const int n = z + FFU_Nachbarfeld(d);
                if (n != a && n != b && n != c) W::K(n).Block() = 2;
            }
        const int pa = W::walker(a, b, 500), pb = W::walker(b, c, 500), pc = W::walker(c, a, 500);
        PFU_Pfade.clear();
        if (mit_Pfad) {
            PFU_Pfade = {{1, b, 0}, {1, c, 0}, {1, a, 0}};
            for (int p : {pa, pb, pc}) {
                W::P(p).PfadID() = p - pa;
                W::P(p).Pfadschritt() = 1;
            }
        }
        int angekommen = 0;
        for (int i = 0; i < 400 && angekommen == 0; ++i)
            for (int p : {pa, pb, pc}) {
                BU_Person_bewegen(p);
                angekommen += W::P(p).Feld() == W::P(p).Zielfeld();
            }
        EXPECT_GT(angekommen, 0);
        for (int p : {pa, pb, pc}) EXPECT_EQ(W::K(W::P(p).Feld()).Person(), p);
    }
}

// The same for a ring of fourteen walkers round a blocked courtyard, however many walkers it
// holds.
TEST(Bewegung, ALongRingOfWaitingWalkersComesApartToo) {
    Handelnwelt welt;
    std::vector<int> ring;
    for (int x = 3; x <= 7; ++x) ring.push_back(W::feld(x, 3));
    for (int y = 4; y <= 6; ++y) ring.push_back(W::feld(7, y));
    for (int x = 6; x >= 3; --x) ring.push_back(W::feld(x, 6));
    for (int y = 5; y >= 4; --y) ring.push_back(W::feld(3, y));
    ASSERT_EQ(ring.size(), 14u);
    auto im_ring = [&](int c) { return std::find(ring.begin(), ring.end(), c) != ring.end(); };
    for (int z : ring)
        for (int d = 1; d <= 6; ++d)
            if (!im_ring(z + FFU_Nachbarfeld(d))) W::K(z + FFU_Nachbarfeld(d)).Block() = 2;
    std::vector<int> geher;
    PFU_Pfade.clear();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const int naechste = ring[(i + 1) % ring.size()];
        const int p = W::walker(ring[i], naechste, 500);
        PFU_Pfade.push_back({1, naechste, 0});
        W::P(p).PfadID() = static_cast<int>(i);
        W::P(p).Pfadschritt() = 1;
        geher.push_back(p);
    }
    int angekommen = 0;
    for (int i = 0; i < 400 && angekommen == 0; ++i)
        for (int p : geher) {
            BU_Person_bewegen(p);
            angekommen += W::P(p).Feld() == W::P(p).Zielfeld();
        }
    EXPECT_GT(angekommen, 0);
    for (int p : geher) EXPECT_EQ(W::K(W::P(p).Feld()).Person(), p);
}

// A lane one cell wide, (3,8) to (8,8), every other cell around it blocked.
void gasse_anlegen() {
    std::vector<int> gasse;
    for (int x = 3; x <= 8; ++x) gasse.push_back(W::feld(x, 8));
    for (int z : gasse)
        for (int d = 1; d <= 6; ++d)
            if (std::find(gasse.begin(), gasse.end(), z + FFU_Nachbarfeld(d)) == gasse.end())
                W::K(z + FFU_Nachbarfeld(d)).Block() = 2;
}

// A queue in a lane one cell wide waits for a worker at its head, where each of them is bound.
// Nobody of the queue is swapped back by the ones coming up behind it (a swap put the one in
// front back a cell, for everyone who came up behind), on a detour or straight: each only
// comes nearer, and each in the end stands at the head beside the worker, as at a building's
// door. Somebody coming the other way still swaps with the first of a queue.
TEST(Bewegung, NobodyInAQueueIsPutBackByTheOnesBehindIt) {
    for (bool hinten_mit_Pfad : {false, true}) {
        SCOPED_TRACE(hinten_mit_Pfad);
        Handelnwelt welt;
        gasse_anlegen();
        const int kopf = W::feld(8, 8);
        const int arbeiter = W::walker(kopf, kopf, 101);
        W::P(arbeiter).Bewegungscounter() = 5000;
        const int erster = W::walker(W::feld(7, 8), kopf, 351);
        const int zweiter = W::walker(W::feld(6, 8), kopf, 351);
        const int dritter = W::walker(W::feld(5, 8), kopf, 351);
        PFU_Pfade.clear();
        if (hinten_mit_Pfad) {
            PFU_Pfade = {{1, W::feld(7, 8), kopf, 0}, {1, W::feld(6, 8), W::feld(7, 8), kopf, 0}};
            W::P(zweiter).PfadID() = 0;
            W::P(dritter).PfadID() = 1;
            W::P(zweiter).Pfadschritt() = W::P(dritter).Pfadschritt() = 1;
        }
        const std::vector<int> schlange = {erster, zweiter, dritter};
        std::vector<bool> da(schlange.size(), false);
        for (int i = 0; i < 300; ++i)
            for (int r : {arbeiter, erster, zweiter, dritter}) {
                std::vector<int> vorher;
                for (int q : schlange) vorher.push_back(W::P(q).Feld());
                BU_Person_bewegen(r);
                for (std::size_t k = 0; k < schlange.size(); ++k) {
                    if (da[k]) continue;  // on the target it delivers and goes
                    ASSERT_GE(W::P(schlange[k]).Feld(), vorher[k])
                        << "walker " << k << " put back in step " << i;
                    da[k] = W::P(schlange[k]).Feld() == kopf;
                }
            }
        EXPECT_EQ(da, std::vector<bool>(3, true));
        EXPECT_EQ(W::K(kopf).Person(), arbeiter);
        W::meldung();  // no site on the cell to deliver to
    }
    // Coming the other way, a walker swaps with the first of the queue.
    Handelnwelt welt;
    gasse_anlegen();
    const int hin = W::walker(W::feld(5, 8), W::feld(8, 8), 351);
    const int her = W::walker(W::feld(6, 8), W::feld(3, 8), 351);
    for (int i = 0; i < 400 && W::P(her).Feld() != W::P(her).Zielfeld(); ++i)
        for (int r : {hin, her}) BU_Person_bewegen(r);
    EXPECT_EQ(W::P(hin).Feld(), W::feld(8, 8));
    EXPECT_EQ(W::P(her).Feld(), W::feld(3, 8));
}

// A walker that reached its target on the last cell of its detour still holds the row;
// once idle it holds none, so a walker stuck behind it in a full lane swaps places with it
// (and on with the idle persons beyond, who have nowhere to step aside to).
TEST(Bewegung, AnIdlePersonHoldsNoDetourAndLetsAWalkerInAFullLanePass) {
    Handelnwelt welt;
    gasse_anlegen();
    const int p = W::walker(W::feld(3, 8), W::feld(7, 8), 500);
    const int q = W::walker(W::feld(4, 8), W::feld(4, 8), 3);
    PFU_Pfade = {{1, W::feld(4, 8), 0}};
    W::P(q).PfadID() = 0;
    W::P(q).Pfadschritt() = 1;
    std::vector<int> alle{p, q};
    for (int x = 5; x <= 8; ++x) alle.push_back(W::person(W::feld(x, 8)));
    for (int i = 0; i < 2000 && W::P(p).Feld() != W::P(p).Zielfeld(); ++i)
        for (int r : alle) BU_Person_bewegen(r);
    EXPECT_EQ(W::P(q).PfadID(), -1);
    EXPECT_EQ(PFU_Pfade[0][0], 0) << "the row is free again";
    EXPECT_EQ(W::P(p).Feld(), W::feld(7, 8));
}

// Idle persons fill a lane up to its closed end, each left with the counter 9 of the swap
// that last moved it, and none has a cell to step aside to: each rests its counter out, and a
// walker swaps its way past them to the lane's end.
TEST(Bewegung, AnIdlePersonSwappedAsideOnceLetsTheNextWalkerPassToo) {
    Handelnwelt welt;
    gasse_anlegen();
    const int p = W::walker(W::feld(3, 8), W::feld(8, 8), 500);
    std::vector<int> alle{p};
    for (int x = 4; x <= 8; ++x) {
        alle.push_back(W::person(W::feld(x, 8)));
        W::P(alle.back()).Bewegungscounter() = 9;
    }
    for (int i = 0; i < 2000 && W::P(p).Feld() != W::P(p).Zielfeld(); ++i)
        for (int r : alle) BU_Person_bewegen(r);
    EXPECT_EQ(W::P(p).Feld(), W::feld(8, 8));
}

// An idle person in a lane swapped aside by one walker rests out its counter before it may be
// swapped again: a second walker right behind the first, acting later in the same step, used
// to swap it once more, and it jumped two cells in one step.
TEST(Bewegung, AnIdlePersonIsMovedAtMostOneCellAStep) {
    Handelnwelt welt;
    gasse_anlegen();
    const int erster = W::walker(W::feld(4, 8), W::feld(8, 8), 500);
    const int zweiter = W::walker(W::feld(3, 8), W::feld(8, 8), 500);
    const int idle = W::person(W::feld(5, 8));
    for (int p : {erster, zweiter}) W::P(p).Wartezaehler() = 31;  // both try to swap in this step
    for (int schritt = 0; schritt < 40; ++schritt) {
        const int vorher = W::P(idle).Feld();
        for (int p : {erster, zweiter, idle}) BU_Person_bewegen(p);
        EXPECT_LE(std::abs(W::P(idle).Feld() - vorher), 1) << "step " << schritt;
    }
    EXPECT_LT(W::P(idle).Feld(), W::feld(5, 8)) << "swapped back along the lane";
}

// A walker on a detour keeps it, hungry or not, behind somebody working on its next path cell
// or resting there on its way: it goes on beside that one along its detour. (Given up, the
// detour only led the walker straight back to the obstacle it went round.)
TEST(Bewegung, AHungryWalkerKeepsItsDetourAndGoesOnBesideTheOneInItsWay) {
    for (bool vorne_unterwegs : {false, true}) {
        SCOPED_TRACE(vorne_unterwegs);
        Handelnwelt welt;
        const int p = W::walker(W::feld(5, 8), W::feld(9, 8), 500);
        PFU_Pfade = {{1, W::feld(6, 8), W::feld(7, 8), 0}};
        W::P(p).PfadID() = 0;
        W::P(p).Pfadschritt() = 1;
        W::P(p).Hunger() = 40;
        const int q = W::walker(W::feld(6, 8), vorne_unterwegs ? W::feld(12, 12) : W::feld(6, 8), 100);
        W::P(q).Bewegungscounter() = 500;  // working, or resting between two steps
        for (int i = 0; i < 40; ++i) BU_Person_bewegen(p);
        EXPECT_EQ(W::P(p).Feld(), W::feld(6, 8));
        EXPECT_EQ(W::P(p).PfadID(), 0);
        EXPECT_EQ(W::P(p).Pfadschritt(), 2);
    }
}

// A hungry carrier takes its unit round the north end of a lake to a site south-east of it.
// On the shore three walkers wait in its way, each for a worker who stands where its own
// detour goes on. The carrier never goes back to a cell it has left: giving its detour up
// there, it walked straight back down the shore towards the water and found the same detour
// again, and in a crowd that kept filling the shore it never got round the lake.
TEST(Bewegung, AHungryCarrierWalksOnPastWalkersItPushesAsideOnItsDetour) {
    Handelnwelt welt;
    SBU_Objekte = {bhmtest::Gebaeude("Lager", 2)};
    SBU_Waren.assign(2, bhmtest::Ware());
    for (int y = 3; y < 16; ++y)
        for (int x = 6; x <= 8; ++x) W::K(W::feld(x, y)).LandType() = 0;
    const int baustelle = W::gebaeude(W::feld(11, 14), 0);
    W::O(baustelle).Baumaterial_Ware(0) = 1;
    W::O(baustelle).Baumaterial_Rest(0) = 2;
    const int t = W::walker(W::feld(5, 12), W::feld(11, 14), 351);
    W::P(t).Auftragsziel2() = W::feld(11, 14);
    W::P(t).WarenID() = 1;
    W::P(t).Hunger() = 40;
    std::vector<int> alle = {t};
    for (int y : {9, 7, 5}) {
        const int arbeiter = W::walker(W::feld(4, y), W::feld(4, y), 100);
        W::P(arbeiter).Bewegungscounter() = 100000;
        const int q = W::walker(W::feld(5, y), W::feld(1, y), 200);
        PFU_Pfade.push_back({1, W::feld(4, y), W::feld(3, y), 0});
        W::P(q).PfadID() = static_cast<int>(PFU_Pfade.size()) - 1;
        W::P(q).Pfadschritt() = 1;
        alle.push_back(q);
    }
    std::vector<int> verlassen;  // the cells the carrier has left
    int schritte = 0;
    for (; schritte < 2000 && W::O(baustelle).Baumaterial_Rest(0) == 2; ++schritte) {
        const int vorher = W::P(t).Feld();
        for (int p : alle) BU_Person_bewegen(p);
        if (W::P(t).Feld() == vorher) continue;
        EXPECT_EQ(std::count(verlassen.begin(), verlassen.end(), W::P(t).Feld()), 0)
            << "back on " << W::P(t).Feld() % 16 << "," << W::P(t).Feld() / 16 << " in step " << schritte;
        verlassen.push_back(vorher);
    }
    EXPECT_EQ(W::O(baustelle).Baumaterial_Rest(0), 1);
    // Round the lake (28 cells) a cell every ten steps, and a few waits behind the three.
    EXPECT_LT(schritte, 350);
    for (std::size_t i = 1; i < alle.size(); ++i) EXPECT_NE(W::P(alle[i]).Feld() % 16, 5) << i;
}

// Five fishers of one hut go to the fishing place it keeps: one fishes there, the other four
// wait on the land around it. One on the cell keeps it until its catch is done (swapped away
// between two stages, it lost the cell to a rival and went back into the crowd with its catch
// half done). A waiting fisher waits as long as its own catch there takes, no longer: then it
// goes to the nearest place of its hut that nobody stands on, or, where every place is taken,
// gives its order back. (Queueing for one place, a fisher in a crowd of them waited for years.)
TEST(Bewegung, FishersMoreThanOnAPlaceFishElsewhereOrGiveTheirOrderBack) {
    struct Fall {
        const char* name;
        int plaetze;  // fishing places along the shore, from (9,8) on
        int faenge;   // catches brought home at the least
    };
    const Fall faelle[] = {{"places along the shore", 5, 5}, {"a single place", 1, 1}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Handelnwelt welt;
        Objekt_Item huette = bhmtest::Gebaeude("Produktion", 2);
        huette.Slots[0] = {1, Benutzung_fishing};
        SBU_Objekte = {huette};
        SBU_Waren.assign(2, bhmtest::Ware());
        Spieler[0].Arbeitsradius() = 10;
        for (int y = 0; y < 16; ++y)
            for (int x = 10; x < 16; ++x) {
                W::K(W::feld(x, y)).LandType() = 0;
                W::K(W::feld(x, y)).Block() = 2;
            }
        const int plaetze[] = {W::feld(9, 8), W::feld(9, 7), W::feld(9, 9), W::feld(9, 6), W::feld(9, 10)};
        for (int i = 0; i < fall.plaetze; ++i) W::K(plaetze[i]).LandType() = 1;
        const int anker = W::feld(3, 8), fangplatz = plaetze[0];
        const int h = W::gebaeude(anker, 0);
        W::O(h).Zaehler() = fangplatz;
        W::slot(h, 0, 1, 0, 5);
        std::vector<int> fischer;
        for (int c : {fangplatz, W::feld(8, 8), W::feld(8, 9), W::feld(9, 7), W::feld(9, 9)}) {
            const int f = W::walker(c, fangplatz, 100);
            W::P(f).WarenID() = 1;
            W::P(f).Auftragsziel2() = anker;
            W::P(f).Wartezaehler() = 8 * static_cast<int>(fischer.size()) % 32;
            fischer.push_back(f);
        }
        W::P(fischer[0]).Bewegungscounter() = 9;  // just arrived
        auto am_Werk = [](int f) {
            const int a = W::P(f).AuftragID();
            return a >= 100 && a <= 102 && W::P(f).Feld() == W::P(f).Zielfeld();
        };
        std::vector<int> feld(fischer.size()), gewartet(fischer.size(), 0);
        int laengste_Wartezeit = 0;
        for (int schritt = 0; schritt < 3000 && W::O(h).Slot_Bestellt(0) > 0; ++schritt) {
            for (int r : fischer) {
                std::vector<int> vorher;
                for (int f : fischer)
                    if (am_Werk(f)) vorher.push_back(f);
                BU_Person_bewegen(r);
                for (int f : vorher)
                    if (W::P(f).Feld() != W::P(f).Zielfeld() && W::P(f).AuftragID() <= 102)
                        ADD_FAILURE() << "fisher " << f << " moved off its cell in stage "
                                      << W::P(f).AuftragID() << ", step " << schritt;
            }
            for (std::size_t i = 0; i < fischer.size(); ++i) {
                const Personenzeile& z = W::P(fischer[i]);
                const bool wartet = z.AuftragID() == 100 && z.Feld() != z.Zielfeld() && z.Feld() == feld[i];
                gewartet[i] = wartet ? gewartet[i] + 1 : 0;
                laengste_Wartezeit = std::max(laengste_Wartezeit, gewartet[i]);
                feld[i] = z.Feld();
            }
        }
        // Every order ended: the catch is in the hut's stock, or the order was given back.
        EXPECT_EQ(W::O(h).Slot_Bestellt(0), 0);
        EXPECT_GE(W::O(h).Slot_Bestand(0), fall.faenge);
        // The rest after its last step, its own catch (the arrival's counter, the two stages of
        // 110 and 10 steps at level 0), and a step or two to set off for the other place.
        EXPECT_LE(laengste_Wartezeit, 9 + 9 + 110 + 10 + 2);
        EXPECT_EQ(W::meldung(), "");
    }
}

TEST(Bewegung, AnIdlePersonCrowdedOnOneSideStepsToTheFreeOppositeCell) {
    Handelnwelt welt;
    const int c = W::feld(8, 8);
    const int p = W::person(c);
    W::person(c + 1);  // direction 5: the opposite cell c - 1 is free
    EXPECT_TRUE(BU_Umschauen(p));
    EXPECT_EQ(W::P(p).AuftragID(), 3);
    EXPECT_EQ(W::P(p).Zielfeld(), c - 1);

    // A cell with an ambient object is not free to step to.
    const int r = W::person(W::feld(3, 3));
    for (int d : {-1, 1, -16, 16, 15, -15}) W::K(W::feld(3, 3) + d).Ambiente() = 5;
    W::K(W::feld(3, 3) + 1).Block() = 1;
    EXPECT_FALSE(BU_Umschauen(r));
    EXPECT_EQ(W::P(r).AuftragID(), 0);
}

TEST(Bewegung, AnIdlePersonOnAFreeCellStaysPut) {
    Handelnwelt welt;
    const int p = W::person(W::feld(8, 8));
    EXPECT_FALSE(BU_Freien_Platz_aufsuchen(p));
    EXPECT_EQ(W::P(p).AuftragID(), 0);
    // One that stands there beside somebody else goes to a free spot.
    const int r = W::person(W::feld(8, 9));
    BU_Schritt_ausfuehren(r, W::feld(8, 8));
    W::P(r).AuftragID() = 0;
    EXPECT_TRUE(BU_Freien_Platz_aufsuchen(r));
    EXPECT_EQ(W::P(r).AuftragID(), 3);
    EXPECT_NE(W::P(r).Zielfeld(), W::feld(8, 8));
    EXPECT_EQ(W::P(p).AuftragID(), 0);
    EXPECT_TRUE(BU_Feld_frei(W::feld(2, 2)));
    EXPECT_FALSE(BU_Feld_frei(W::feld(8, 8)));
    EXPECT_FALSE(BU_Feld_frei(-1));
}

TEST(Bewegung, AnIdlePersonLooksAroundOnlyNowAndThen) {
    Handelnwelt welt;
    const int c = W::feld(8, 8);
    const int p = W::person(c);
    W::K(c + 1).Block() = 1;
    int schritte = 0;
    while (W::P(p).AuftragID() == 0 && schritte < 5000) {
        BU_Person_bewegen(p);
        ++schritte;
    }
    // The wait counter has to pass 398 at 0..4 a step: about every 200 steps.
    EXPECT_GT(schritte, 99);
    EXPECT_LT(schritte, 5000);
    EXPECT_EQ(W::P(p).Zielfeld(), c - 1);
}

TEST(Bewegung, ATargetOutsideTheMapIsReportedAndNothingMoves) {
    Handelnwelt welt;
    const int p = W::walker(W::feld(4, 8), -5, 200);
    BU_Person_bewegen(p);
    EXPECT_NE(W::meldung().find("BU_Person_bewegen"), std::string::npos);
    EXPECT_EQ(W::P(p).Feld(), W::feld(4, 8));
}

TEST(Bewegung, ALeavingPersonClearsOnlyItsOwnMarkOnTheOldCell) {
    Handelnwelt welt;
    const int a = W::feld(4, 8);
    const int p = W::walker(a, W::feld(6, 8));
    const int q = W::person(W::feld(1, 1));
    W::K(a).Person() = q;  // an inconsistent map: the cell shows somebody else
    BU_Schritt_ausfuehren(p, W::feld(5, 8));
    EXPECT_EQ(W::K(a).Person(), q);
    EXPECT_EQ(W::K(W::feld(5, 8)).Person(), p);
}

TEST(Bewegung, APathWalkerSwapsWithAPersonWithoutPathOrWhosePathLeadsOntoItsCell) {
    for (bool q_mit_pfad : {false, true}) {
        Handelnwelt welt;
        const int a = W::feld(5, 8), b = W::feld(6, 8);
        const int p = W::walker(a, W::feld(9, 8));
        const int q = W::walker(b, W::feld(2, 8), 200);
        PFU_Pfade = {{1, b, W::feld(7, 8), 0}, {1, a, W::feld(4, 8), 0}};
        W::P(p).PfadID() = 0;
        W::P(p).Pfadschritt() = 1;
        W::P(q).PfadID() = q_mit_pfad ? 1 : -1;
        W::P(q).Pfadschritt() = q_mit_pfad ? 1 : 0;
        for (int i = 0; i < 200 && W::P(p).Feld() == a; ++i) BU_Person_bewegen(p);
        EXPECT_EQ(W::P(p).Feld(), b) << q_mit_pfad;
        EXPECT_EQ(W::P(q).Feld(), a) << q_mit_pfad;
        EXPECT_EQ(W::K(a).Person(), q) << q_mit_pfad;
        EXPECT_EQ(W::K(b).Person(), p) << q_mit_pfad;
        // Both path positions move on, whether a row is held or not.
        EXPECT_EQ(W::P(p).Pfadschritt(), 2) << q_mit_pfad;
        EXPECT_EQ(W::P(q).Pfadschritt(), q_mit_pfad ? 2 : 1) << q_mit_pfad;
        EXPECT_EQ(W::P(p).Bewegungscounter(), 9) << q_mit_pfad;
        EXPECT_EQ(W::P(q).Bewegungscounter(), 9) << q_mit_pfad;
    }
}

}  // namespace
