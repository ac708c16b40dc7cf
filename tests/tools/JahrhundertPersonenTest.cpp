#include "jahrhundert_personen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "population/Handelnwelt.h"

namespace {

using bhmtest::Handelnwelt;
using W = Handelnwelt;
using namespace jahrhundert;

struct Schau : Personenschau {
    Schau() {
        clan.assign(Spieler.size(), {});
        geburten_gesamt.assign(Spieler.size(), 0);
        ausgabe = std::tmpfile();
    }
    ~Schau() { std::fclose(ausgabe); }
    Schau(const Schau&) = delete;
    Schau& operator=(const Schau&) = delete;

    // The lines written so far.
    std::string text() const {
        std::fflush(ausgabe);
        std::rewind(ausgabe);
        std::string t;
        for (int c; (c = std::fgetc(ausgabe)) != EOF;) t += static_cast<char>(c);
        return t;
    }
};

// A look sees how a walker stood since the last look, ten steps before: the cell it goes to
// next is that of its stored path, or the step back towards it, or the straight step.
TEST(JahrhundertPersonen, ALookTellsAWalkerHeldUpByOthersFromOneThatWaitsOrWalks) {
    const auto pfad = [](int w, std::vector<int> zellen) {
        zellen.insert(zellen.begin(), 1);
        zellen.push_back(0);
        PFU_Pfade = {zellen};
        W::P(w).PfadID() = 0;
        W::P(w).Pfadschritt() = 1;
    };
    struct Fall {
        const char* name;
        std::function<void(int)> vorher, danach;  // before the first look, between the looks
        Lage lage;
        int naechstes_x, naechstes_y;  // -1 none
    };
    const Fall faelle[] = {
        {"it moved", nullptr,
         [](int w) {
             W::K(W::P(w).Feld()).Person() = -1;
             W::P(w).Feld() = W::feld(5, 8);
             W::K(W::feld(5, 8)).Person() = w;
         },
         Lage_gehend, 6, 8},
        {"the straight step is held", nullptr, [](int) { W::person(W::feld(5, 8)); }, Lage_aufgehalten, 5, 8},
        {"nobody is on its next cell", nullptr, nullptr, Lage_auf_dem_Weg, 5, 8},
        {"it stands on its target", [](int w) { W::P(w).Zielfeld() = W::feld(4, 8); }, nullptr, Lage_am_Ziel,
         -1, -1},
        {"it got a new target", nullptr,
         [](int w) {
             W::person(W::feld(5, 8));
             W::P(w).Zielfeld() = W::feld(12, 8);
         },
         Lage_gehend, 5, 8},
        {"its next path cell is held",
         [&](int w) {
             pfad(w, {W::feld(5, 7), W::feld(6, 7)});
         },
         [](int) { W::person(W::feld(5, 7)); }, Lage_aufgehalten, 5, 7},
        {"the straight step is held, not its path",
         [&](int w) {
             pfad(w, {W::feld(5, 7), W::feld(6, 7)});
         },
         [](int) { W::person(W::feld(5, 8)); }, Lage_auf_dem_Weg, 5, 7},
        {"pushed off its path, the step back is held",
         [&](int w) {
             pfad(w, {W::feld(4, 6), W::feld(5, 6)});
         },
         [](int) { W::person(W::feld(4, 7)); }, Lage_aufgehalten, 4, 7},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Handelnwelt welt;
        Schau s;
        const int w = W::walker(W::feld(4, 8), W::feld(9, 8), 200);
        if (f.vorher) f.vorher(w);
        Personen_ansehen(s, 9, 1, true);
        if (f.danach) f.danach(w);
        Personen_ansehen(s, 19, 1, true);
        EXPECT_EQ(s.blick[static_cast<std::size_t>(w)].lage, f.lage);
        EXPECT_EQ(Naechstes_Feld(W::P(w)), f.naechstes_x < 0 ? -1 : W::feld(f.naechstes_x, f.naechstes_y));
        // Only the walker has an order; the persons in its way are idle.
        const Lagezahlen z = Lagen_zaehlen(s, 19);
        EXPECT_EQ(z.anzahl[f.lage], 1);
        int alle = 0;
        for (int n : z.anzahl) alle += n;
        EXPECT_EQ(alle, 1);
    }
}

// Held up for good, or waiting on its target for a ship: each stand is counted as it passes a
// month and a year and named as the longest, and the long order says how the person stood.
TEST(JahrhundertPersonen, ALongStandIsCountedAndNamedByHowThePersonStood) {
    struct Fall {
        const char* name;
        int code;
        bool am_Ziel;
        Lage lage;
        const char* zeile;
    };
    const Fall faelle[] = {
        {"held up", 350, false, Lage_aufgehalten,
         "; aufgehalten (gehend 0.0 J, aufgehalten 1.0 J, wartend am Ziel 0.0 J, wartend auf dem Weg 0.0 J); "
         "naechstes Feld 133 haelt Person 1\n"},
        {"waiting for a ship", 851, true, Lage_am_Ziel,
         "; wartend am Ziel (gehend 0.0 J, aufgehalten 0.0 J, wartend am Ziel 1.0 J, wartend auf dem Weg "
         "0.0 J)\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Handelnwelt welt;
        Schau s;
        const int start = W::feld(4, 8), vorn = W::feld(5, 8);
        const int w = W::walker(start, f.am_Ziel ? start : W::feld(9, 8), f.code);
        const int halter = W::person(vorn);
        // A year and a half: shown as it passes the year and the half year after.
        const long long bis = Schritte_je_Jahr + Schritte_je_Jahr / 2 + 2 * Blickabstand;
        for (long long schritt = 9; schritt <= bis; schritt += Blickabstand)
            Personen_ansehen(s, schritt, 2, true);
        EXPECT_EQ(s.lange_auftraege, 1);
        EXPECT_EQ(s.lange_nach_lage[f.lage], 1);
        for (int k = Lage_aufgehalten; k < Lagen; ++k) {
            const Stillstaende& st = s.still[static_cast<std::size_t>(k)];
            EXPECT_EQ(st.ab_Monat, k == f.lage ? 1 : 0) << k;
            EXPECT_EQ(st.ab_Jahr, k == f.lage ? 1 : 0) << k;
        }
        const Fundstelle& l = s.still[f.lage].laengster;
        EXPECT_EQ(l.person, w);
        EXPECT_EQ(l.feld, start);
        EXPECT_EQ(l.code, f.code);
        EXPECT_EQ(l.naechstes, f.am_Ziel ? -1 : vorn);
        EXPECT_EQ(l.halter, f.am_Ziel ? -1 : halter);
        EXPECT_NEAR(Jahre(l.schritte), 1.5, 0.02);
        const std::string t = s.text();
        const std::string erste = t.substr(0, t.find('\n') + 1);
        EXPECT_EQ(
            erste.rfind("LANGER AUFTRAG: 1.0 J (seit 1.0 J nicht naeher), Person 0, Clan 0, Auftrag ", 0), 0u)
            << erste;
        EXPECT_NE(erste.find(f.zeile), std::string::npos) << erste;
        EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 2) << t;
    }
}

// Seen every ten steps, a stand between two steps nearer is counted as long as it can have been:
// one of a year and a step is never missed, whatever the phase of the looks; one clearly shorter
// than a year is not counted.
TEST(JahrhundertPersonen, AStandOfMoreThanAYearIsNeverMissedBetweenTheLooks) {
    struct Fall {
        long long still;  // steps between the step nearer and the last step before the next one
        int vorher;       // the step of the first step nearer
        long long lang;
    };
    const Fall faelle[] = {
        {Schritte_je_Jahr + 1, 1, 1},  {Schritte_je_Jahr + 1, 9, 1},  {Schritte_je_Jahr + 1, 10, 1},
        {Schritte_je_Jahr - 30, 1, 0}, {Schritte_je_Jahr - 30, 9, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.still << " ab " << f.vorher);
        Handelnwelt welt;
        Schau s;
        const int w = W::walker(W::feld(2, 8), W::feld(12, 8), 350);
        const auto naeher = [&](int x) {
            W::K(W::P(w).Feld()).Person() = -1;
            W::P(w).Feld() = W::feld(x, 8);
            W::K(W::feld(x, 8)).Person() = w;
        };
        for (long long schritt = 0; schritt <= f.vorher + f.still + 3 * Blickabstand; ++schritt) {
            if (schritt == f.vorher) naeher(3);
            if (schritt == f.vorher + f.still + 1) naeher(4);
            if (schritt % Blickabstand == Blickabstand - 1) Personen_ansehen(s, schritt, 1, true);
        }
        EXPECT_EQ(s.lange_auftraege, f.lang);
    }
}

// A walker round water comes no nearer in a straight line for long, but its way grows shorter:
// it gets on with its order. One that steps along its stored path for a year and comes no nearer
// by the way either (here up and down beside the water) holds its order without getting on.
TEST(JahrhundertPersonen, AWalkerRoundWaterGetsOnWhereItsWayGrowsShorter) {
    struct Fall {
        const char* name;
        std::vector<std::pair<int, int>> pfad;
        long long lang;
    };
    // Water from (7, 2) down to the bottom row between the walker on (5, 8) and its target (9, 8).
    std::vector<std::pair<int, int>> herum, auf_und_ab;
    for (int y = 7; y >= 1; --y) herum.emplace_back(6, y);
    herum.emplace_back(7, 1);
    for (int y = 1; y <= 8; ++y) herum.emplace_back(8, y);
    for (int runde = 0; runde < 3; ++runde) {
        for (int y = 9; y <= 14; ++y) auf_und_ab.emplace_back(5, y);
        for (int y = 13; y >= 8; --y) auf_und_ab.emplace_back(5, y);
    }
    const Fall faelle[] = {{"round the water", herum, 0}, {"up and down beside it", auf_und_ab, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Handelnwelt welt;
        for (int y = 2; y < 16; ++y) W::K(W::feld(7, y)).LandType() = 0;
        Schau s;
        const int w = W::walker(W::feld(5, 8), W::feld(9, 8), 100);
        EXPECT_EQ(Weglaenge(W::feld(5, 8), W::feld(9, 8)), 16);
        std::vector<int> zeile{1};
        for (auto [x, y] : f.pfad) zeile.push_back(W::feld(x, y));
        zeile.push_back(0);
        PFU_Pfade = {zeile};
        W::P(w).PfadID() = 0;
        W::P(w).Pfadschritt() = 1;
        // One cell of the path every 120 steps, for two years or up to the path's end.
        for (long long schritt = 0; schritt <= 2 * Schritte_je_Jahr; ++schritt) {
            const int n = zeile[static_cast<std::size_t>(W::P(w).Pfadschritt())];
            if (schritt % 120 == 119 && n > 0) {
                W::K(W::P(w).Feld()).Person() = -1;
                W::P(w).Feld() = n;
                W::K(n).Person() = w;
                ++W::P(w).Pfadschritt();
            }
            if (schritt % Blickabstand == Blickabstand - 1) Personen_ansehen(s, schritt, 1, true);
        }
        EXPECT_EQ(s.lange_auftraege, f.lang) << s.text();
    }
    // A target walled in by water has no way.
    Handelnwelt welt;
    for (int d = 1; d <= 6; ++d) W::K(PFU_Nachbarfeld(W::feld(9, 8), d)).LandType() = 0;
    EXPECT_EQ(Weglaenge(W::feld(5, 8), W::feld(9, 8)), -1);
}

// A row whose person died and into which a child was born between two looks: one death for the
// clan the dead one belonged to, one birth for the mother's clan, which the child has already
// left by marriage; its order is its own.
TEST(JahrhundertPersonen, ARowThatChangedItsPersonCountsADeathAndABirthForTheMothersClan) {
    Handelnwelt welt;
    Schau s;
    const int mutter = W::person(W::feld(2, 2), 0);
    const int r = W::walker(W::feld(4, 8), W::feld(9, 8), 350, 1);
    Personen_ansehen(s, 9, 1, true);
    Personenzeile& p = W::P(r);
    p.Vorname() = p.Vorname() + 1;
    p.Alter() = 10;
    p.MutterID() = mutter;
    p.AuftragID() = 3;
    Personen_ansehen(s, 19, 1, false);
    EXPECT_EQ(s.clan[1].tode, 1);
    EXPECT_EQ(s.clan[1].tode_jung, 1);
    EXPECT_EQ(s.clan[0].geburten, 1);
    EXPECT_EQ(s.clan[1].geburten, 0);
    EXPECT_EQ(s.geburten_gesamt[0], 1);
    Personen_ansehen(s, 29, 1, true);
    EXPECT_EQ(s.blick[static_cast<std::size_t>(r)].seit, 29 - Blickabstand);
}

}  // namespace
