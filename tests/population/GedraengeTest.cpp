// Crowds: walkers held up by others get through within a bound, whatever the crowd, and
// nobody jumps; the cell's person field keeps naming somebody who stands there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/Geometrie.h"
#include "population/Arbeitsauftraege.h"
#include "population/Auftragswelt.h"
#include "population/Bewegung.h"
#include "population/Handelnwelt.h"
#include "population/Zielaktion.h"
#include "population/Zielaktion_Arbeit.h"
#include "world/Pfade.h"

namespace {

using bhmtest::Handelnwelt;
using W = Handelnwelt;

std::string xy(int c) { return std::to_string(c % 16) + "," + std::to_string(c / 16); }

bool nachbarn(int a, int b) {
    for (int d = 1; d <= 6; ++d)
        if (a + FFU_Nachbarfeld(d) == b) return true;
    return false;
}

// Runs the persons step by step, each in its turn as the person loop does, and watches them.
struct Beobachtung {
    std::vector<int> personen;
    std::vector<int> angekommen_in;    // the step each walker first stood on its target, -1 not yet
    int laengster_Halt = 0;            // the most steps a walker stood on one cell short of its target
    int wer = -1, wo = -1, wann = -1;  // who stood that long, where, until which step
    std::vector<std::string> fehler;

    std::vector<int> alle;  // everybody who acts, in the order of the person loop

    Beobachtung(std::vector<int> p, std::vector<int> a)
        : personen(std::move(p)), angekommen_in(personen.size(), -1), alle(std::move(a)) {}

    bool alle_da() const {
        return std::none_of(angekommen_in.begin(), angekommen_in.end(), [](int s) { return s < 0; });
    }

    void laufen(int schritte) {
        std::vector<int> feld(personen.size()), halt(personen.size(), 0);
        for (std::size_t i = 0; i < personen.size(); ++i) feld[i] = W::P(personen[i]).Feld();
        for (int s = 0; s < schritte && !alle_da(); ++s) {
            for (int p : alle) BU_Person_bewegen(p);
            for (std::size_t i = 0; i < personen.size(); ++i) {
                const Personenzeile& z = W::P(personen[i]);
                if (z.Feld() != feld[i] && !nachbarn(feld[i], z.Feld()))
                    fehler.push_back("person " + std::to_string(personen[i]) + " jumped from " + xy(feld[i]) +
                                     " to " + xy(z.Feld()) + " in step " + std::to_string(s));
                const bool geht = z.AuftragID() >= 1 && z.Feld() != z.Zielfeld();
                halt[i] = geht && z.Feld() == feld[i] ? halt[i] + 1 : 0;
                feld[i] = z.Feld();
                if (geht) {
                    if (halt[i] > laengster_Halt) wer = personen[i], wo = z.Feld(), wann = s;
                    laengster_Halt = std::max(laengster_Halt, halt[i]);
                } else if (angekommen_in[i] < 0)
                    angekommen_in[i] = s;
            }
            marken_pruefen(s);
        }
    }

    // Every cell that names somebody names a person standing there, and every person on the
    // map stands on a cell that names it or another standing there.
    void marken_pruefen(int s) {
        for (int c = 0; c < static_cast<int>(Karte.size()); ++c) {
            const int q = W::K(c).Person();
            if (q >= 0 && W::P(q).Feld() != c)
                fehler.push_back("cell " + xy(c) + " names " + std::to_string(q) +
                                 " standing elsewhere, step " + std::to_string(s));
        }
        for (int p : alle) {
            const int q = W::K(W::P(p).Feld()).Person();
            if (q < 0)
                fehler.push_back("person " + std::to_string(p) + " stands on " + xy(W::P(p).Feld()) +
                                 " that names nobody, step " + std::to_string(s));
        }
    }
};

// A stored way for the walker along the given cells (its next cell the first of them).
void weg_geben(int p, const std::vector<int>& zellen) {
    std::vector<int> zeile = {1};
    zeile.insert(zeile.end(), zellen.begin(), zellen.end());
    zeile.push_back(0);
    PFU_Pfade.push_back(zeile);
    W::P(p).PfadID() = static_cast<int>(PFU_Pfade.size()) - 1;
    W::P(p).Pfadschritt() = 1;
}

// A quarter of one-cell alleys between blocks of houses: every alley cell holds a walker, and
// each goes to the far end of its alley or of another, round the blocks, so that rows and
// columns cross at every corner and walkers meet head on in every alley. Four more stand in
// the houses' doorways, off their stored ways along the alleys, as if pushed aside there, and
// in two alleys somebody works on a cell without end, as on a place worked by one after the
// other. Nobody waits on anybody for ever: every walker arrives, none stands held on one cell
// longer than the bound, none jumps, and every cell keeps naming somebody who stands there.
TEST(Gedraenge, WalkersCrossingPackedOneCellAlleysAllArriveWithinTheBound) {
    Handelnwelt welt;
    auto gasse = [](int x, int y) {
        return x >= 2 && x <= 14 && y >= 2 && y <= 14 && (x % 4 == 2 || y % 4 == 2);
    };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (!gasse(x, y)) W::K(W::feld(x, y)).Block() = 2;
    std::vector<int> geher;
    int n = 0;
    for (int y = 2; y <= 14; ++y)
        for (int x = 2; x <= 14; ++x) {
            if (!gasse(x, y)) continue;
            const bool spalte = x % 4 == 2, reihe = y % 4 == 2;
            int zx = 16 - x, zy = 16 - y;    // across the quarter
            if (n % 3 == 1) zx = y, zy = x;  // into the crossing alley
            if (n % 3 == 2) zx = spalte && !reihe ? x : 16 - x, zy = spalte && !reihe ? 16 - y : y;
            ++n;
            if (zx == x && zy == y) continue;
            if ((x == 8 && y == 6) || (x == 10 && y == 12)) {
                const int arbeiter = W::walker(W::feld(x, y), W::feld(x, y), 100);
                W::P(arbeiter).Bewegungscounter() = 100000;
                continue;
            }
            geher.push_back(W::walker(W::feld(x, y), W::feld(zx, zy), 3));
        }
    struct Tuer {
        int x, y;
        std::vector<int> weg;
    };
    auto zellen = [](int x0, int y0, int dx, int dy, int anzahl) {
        std::vector<int> z;
        for (int i = 0; i < anzahl; ++i) z.push_back(W::feld(x0 + i * dx, y0 + i * dy));
        return z;
    };
    const Tuer tueren[] = {{3, 3, zellen(5, 2, 1, 0, 9)},
                           {7, 5, zellen(6, 7, 0, 1, 7)},
                           {11, 9, zellen(10, 7, 0, -1, 5)},
                           {13, 11, zellen(11, 10, -1, 0, 9)}};
    for (const Tuer& t : tueren) {
        W::K(W::feld(t.x, t.y)).Block() = -1;
        const int p = W::walker(W::feld(t.x, t.y), t.weg.back(), 3);
        weg_geben(p, std::vector<int>(t.weg.begin(), t.weg.end() - 1));
        geher.push_back(p);
    }
    Spieler[0].Ohne_Arbeit() = static_cast<int>(geher.size());
    ASSERT_GT(geher.size(), 80u);

    std::vector<int> alle;
    for (int p = 0; p < static_cast<int>(Personen.size()); ++p) alle.push_back(p);
    Beobachtung b(geher, alle);
    b.laufen(3000);
    for (const std::string& f : b.fehler) ADD_FAILURE() << f;
    for (std::size_t i = 0; i < geher.size(); ++i)
        EXPECT_GE(b.angekommen_in[i], 0) << "walker " << geher[i] << " still on " << xy(W::P(geher[i]).Feld())
                                         << " bound for " << xy(W::P(geher[i]).Zielfeld());
    // Held up, a walker waits three steps' time, acting every step, then goes on beside the
    // one in its way; the step onto that cell is its tenth step's move at the latest.
    EXPECT_LE(b.laengster_Halt, 31 + 10)
        << "person " << b.wer << " on " << xy(b.wo) << " until step " << b.wann;
}

// Two stand on one cell, one named by it and one beside. However the named one leaves the
// map there (it walks on, goes into its workshop, dies, or the game was loaded meanwhile), the
// cell then names the one who still stands there, and nobody once that one has gone too. One
// beside who dies leaves the cell to the named one.
TEST(Gedraenge, TheCellPassesToWhoeverStillStandsThereWhenTheNamedOneLeaves) {
    struct Fall {
        const char* name;
        bool der_benannte_geht;
        void (*gehen)(int person);
    };
    const Fall faelle[] = {
        {"walks on", true, [](int q) { BU_Schritt_ausfuehren(q, W::feld(7, 5)); }},
        {"goes into its workshop", true, [](int q) { ZAU_Auftrag_250(q); }},
        {"dies", true, [](int q) { PM_Person_loeschen(q); }},
        {"walks on after a load", true,
         [](int q) {
             BU_Zuruecksetzen();  // what the world reset before a load forgets
             BU_Schritt_ausfuehren(q, W::feld(7, 5));
         }},
        {"the one beside dies", false, [](int p) { PM_Person_loeschen(p); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Handelnwelt welt;
        const int c = W::feld(6, 5);
        const int q = W::walker(c, c, 250);
        const int p = W::walker(W::feld(5, 5), W::feld(9, 5), 3);
        BU_Schritt_ausfuehren(p, c);
        ASSERT_EQ(W::P(p).Feld(), c);
        ASSERT_EQ(W::K(c).Person(), q) << "the one there first is still named";
        ASSERT_EQ(W::K(W::feld(5, 5)).Person(), -1);
        f.gehen(f.der_benannte_geht ? q : p);
        const int bleibt = f.der_benannte_geht ? p : q;
        EXPECT_EQ(W::K(c).Person(), bleibt);
        BU_Schritt_ausfuehren(bleibt, W::feld(6, 6));
        EXPECT_EQ(W::K(c).Person(), -1);
        EXPECT_EQ(W::K(W::feld(6, 6)).Person(), bleibt);
        W::meldung();
    }
}

// A game loaded again after play went on from its save starts its walkers afresh: the world
// reset forgets how long a walker had been held up, so it waits its full time again, and who
// stood beside whom, so the cell is read from the loaded rows.
TEST(Gedraenge, AGameLoadedAgainForgetsWhoWaitedAndWhoStoodBesideWhom) {
    Handelnwelt welt;
    const int a = W::feld(5, 8), b = W::feld(6, 8), d = W::feld(10, 3);
    int p = -1, r = -1, s = -1;
    // The saved rows: p bound east from a, where q stands on its way north; s named on d with r
    // beside it.
    auto laden = [&] {
        for (Kartenfeld& k : Karte) k.Person() = -1;
        Spieler.assign(2, Spielerzeile{});
        PFU_Init();
        p = W::walker(a, W::feld(9, 8));
        W::walker(b, W::feld(6, 2), 500);
        r = W::person(d);
        s = W::walker(d, W::feld(13, 3));
    };
    // How many of its steps p is held before it goes on beside q.
    auto gehalten = [&] {
        int schritte = 0;
        while (W::P(p).Feld() == a && schritte < 200) {
            BU_Person_bewegen(p);
            ++schritte;
        }
        return schritte;
    };
    laden();
    for (int i = 0; i < 20; ++i) BU_Person_bewegen(p);
    BU_Schritt_ausfuehren(s, W::feld(11, 3));
    ASSERT_EQ(W::P(p).Feld(), a);
    ASSERT_EQ(W::K(d).Person(), r);

    MG_Welt_zuruecksetzen();
    laden();
    BU_Schritt_ausfuehren(s, W::feld(11, 3));
    EXPECT_EQ(W::K(d).Person(), r) << "r still stands on the cell s left";
    EXPECT_EQ(gehalten(), 31) << "the steps p waited before the load do not count";
    EXPECT_EQ(W::meldung(), "");
}

// Off the map on its cell (inside its workshop with its work done, or set down by a ship),
// a person comes back onto the cell at once when nobody stands there, and otherwise once it
// has waited as long as a walker waits for anybody in its way, then beside the one there: a
// door that one walker after another keeps taken holds nobody inside for good.
TEST(Gedraenge, APersonOffTheMapComesBackOntoItsCellWithinTheBound) {
    struct Fall {
        const char* name;
        int code;
    };
    for (const Fall& f : {Fall{"done in its workshop", 251}, Fall{"set down by a ship", 852}}) {
        SCOPED_TRACE(f.name);
        Handelnwelt welt;
        SBU_Objekte = {bhmtest::Gebaeude("Produktion", 2)};
        SBU_Waren.assign(2, bhmtest::Ware());
        const int c = W::feld(6, 5);
        const int w = W::gebaeude(c, 0);
        W::O(w).Zaehler() = 1000;
        W::slot(w, 0, 1, 0, 1);
        const int p = W::walker(c, c, f.code);
        W::P(p).WarenID() = 1;
        W::K(c).Person() = -1;  // off the map
        const int q = W::walker(c, c, 3);
        W::P(q).Bewegungscounter() = 100000;  // stands at the door for good
        int schritte = 0;
        while (W::P(p).AuftragID() == f.code && schritte < 200) {
            ZAU_Zielaktion_Manager(p);
            ++schritte;
        }
        EXPECT_EQ(schritte, 31);
        EXPECT_EQ(W::P(p).AuftragID(), 3);
        EXPECT_EQ(W::K(c).Person(), q);
        BU_Schritt_ausfuehren(q, W::feld(7, 5));
        EXPECT_EQ(W::K(c).Person(), p) << "on the map beside the one at the door";
        W::meldung();
    }
}

// Five fishers of one hut on a lake shore, each taking its next order as soon as it is idle,
// for a while: with places enough, and with a single place. Two never fish at one place (going
// in beside the one at work, every fisher waiting for the place went in when that one turned
// for home), and none waits for its place longer than its own catch there takes (they queued
// for one place, each for the catches of all before it, and in a crowd of them for years).
TEST(Gedraenge, FishersOfAHutNeverQueueForOnePlace) {
    using A = bhmtest::Auftragswelt;
    for (int plaetze : {4, 1}) {
        SCOPED_TRACE(plaetze);
        A welt(32, 1);
        const int typ = A::vorlage("Produktion", {{1, Benutzung_fishing}});
        const int anker = A::feld(5, 10);
        const int h = A::gebaeude(0, anker, typ);
        A::slot(h, 0, 1, 0);
        for (int y = 0; y < 32; ++y)
            for (int x = 12; x < 32; ++x) {
                A::K(A::feld(x, y)).LandType() = 0;
                A::K(A::feld(x, y)).Block() = 2;
            }
        for (int i = 0; i < plaetze; ++i) A::K(A::feld(11, 9 + i)).LandType() = 1;  // water at (12, y - 1)
        std::vector<int> fischer;
        for (int i = 0; i < 5; ++i) {
            fischer.push_back(A::person(0, A::feld(4 + i, 12)));
            A::P(fischer.back()).ArbeitsplatzID() = h;
        }
        std::vector<int> feld(fischer.size(), -1), gewartet(fischer.size(), 0);
        int laengste_Wartezeit = 0, faenge = 0;
        for (int schritt = 0; schritt < 2500; ++schritt) {
            for (int f : fischer) {
                if (A::P(f).AuftragID() == 0) JU_Auftrag_geben(f, h, 0);  // its job step, at once
                BU_Person_bewegen(f);
            }
            faenge += A::O(h).Slot_Bestand(0);
            A::O(h).Slot_Bestand(0) = 0;  // taken away, so that the hut always has work
            std::vector<int> am_Werk;
            for (std::size_t i = 0; i < fischer.size(); ++i) {
                const Personenzeile& z = A::P(fischer[i]);
                if (z.AuftragID() >= 100 && z.AuftragID() <= 102 && z.Feld() == z.Zielfeld()) {
                    EXPECT_EQ(std::count(am_Werk.begin(), am_Werk.end(), z.Feld()), 0)
                        << "two fish at " << z.Feld() << " in step " << schritt;
                    am_Werk.push_back(z.Feld());
                }
                const bool wartet = z.AuftragID() == 100 && z.Feld() != z.Zielfeld() && z.Feld() == feld[i];
                gewartet[i] = wartet ? gewartet[i] + 1 : 0;
                laengste_Wartezeit = std::max(laengste_Wartezeit, gewartet[i]);
                feld[i] = z.Feld();
            }
        }
        // The rest after its last step, its own catch (the arrival's counter, the two stages of
        // 110 and 10 steps at level 0), and a step or two to set off for another place.
        EXPECT_LE(laengste_Wartezeit, 9 + 9 + 110 + 10 + 2);
        EXPECT_GE(faenge, 3 * plaetze);
        Fehler_zuruecksetzen();
    }
}

}  // namespace
