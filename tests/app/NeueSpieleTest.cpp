// New games one after another in one run of the program: each starts running from a clean
// state, and none keeps what the one before it held.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/Neuspeicher.h"
#include "app/Rundgang.h"
#include "economy/Spieler.h"
#include "foundation/Spielstatus.h"
#include "platform/base/Zufall.h"
#include "world/Karte.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's allocator interface (not every compiler ships its header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace bhmtest;

// After the first game, the game's own heap comes back to what it held then, give or take what
// its containers keep of their capacity: measured 17 KB more a game, 8 KB from the eighth game
// on (the rabbits' schedule keeps a list for each of its 2048 steps, each as long as it ever
// was), where the map of one game alone is 11 MB. A leak shows there from the game it happens
// in on, also one that happens once. The threads beside the frames (the driver's, the sound's)
// allocate through malloc, and what the game does in a frame does not depend on the machine's
// speed: the figures are the same on a busy machine.
constexpr long kEigen_kb = 256;
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSpiele = 3;
// The memory the process holds, in KB: the heap it has allocated and not freed, the C
// libraries' too (freed memory waits in the sanitizer's quarantine, so the resident set says
// nothing about the program).
long prozess_kb() { return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024); }
// The software GL driver keeps a buffer of about 5 MB more once its frames queued up on a busy
// machine, at any game of a run; what the game leaks into it (a texture or a list that is never
// deleted) it leaks with every game. So the smallest step from one game to the next is bounded.
constexpr long kSchritt_kb = 1024;
#else
constexpr int kSpiele = 5;
// The memory the process holds, in KB: its resident set; -1 where the system does not tell.
long prozess_kb() {
    std::ifstream in("/proc/self/status");
    std::string zeile;
    while (std::getline(in, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0) return std::stol(zeile.substr(6));
    return -1;
}
// The GL driver's pools settle within a game or two, with single steps up to 36 MB on a busy
// machine; the smallest step from one game to the next was 0.1 to 0.3 MB. The resident set
// also falls where the heap gives memory back, so this guards the driver's side only.
constexpr long kSchritt_kb = 8 * 1024;
#endif
// The game's own heap, in KB.
long eigen_kb() { return static_cast<long>(Neuspeicher_belegt() / 1024); }

// From the start screen through the set-up into a new game, a while with the start building's
// placement preview on the map (the heaviest frames a game draws), then back to the start
// screen through the game menu (which loads the backdrop game again).
void ein_spiel(Rundgang& g) {
    g.klicken("$SingelGamePanel");
    ASSERT_TRUE(ITP_Panel_sichtbar(ITP_Einzelspieler));
    g.klicken("$SingelGameStart");
    g.frames(2);
    ASSERT_TRUE(Spiel_laeuft());
    EXPECT_FALSE(Pause) << "a new game runs";
    EXPECT_TRUE(Platzierungsmodus) << "a new game starts with placing the start building";
    EXPECT_TRUE(ITP_Panel_sichtbar(ITP_SingelGameTutorial));
    g.bewegen({640, 350});
    g.frames(60);
    g.taste(plattform::VK_ESCAPE);
    ASSERT_TRUE(ITP_Panel_sichtbar(ITP_InGameMain));
    g.klicken("$Hauptmenue");
    ASSERT_TRUE(ITP_Panel_sichtbar(ITP_Startbildschirm));
}

TEST(NeueSpiele, JedesBeginntSauberUndKeinesHaeuftSpeicherAn) {
    Rundgang g("neue-spiele");
    ASSERT_TRUE(g.am_Startbildschirm());
    std::vector<long> eigen, prozess;
    std::ostringstream messung;
    messung << " menu: " << eigen_kb() << " KB own, " << prozess_kb() << " KB in all;";
    for (int n = 1; n <= kSpiele; ++n) {
        ein_spiel(g);
        if (HasFatalFailure()) return;
        eigen.push_back(eigen_kb());
        prozess.push_back(prozess_kb());
        ASSERT_GT(prozess.back(), 0) << "the memory of the process cannot be read";
        messung << " " << n << ": " << eigen.back() << " KB own, " << prozess.back() << " KB in all;";
    }
    std::cout << "Memory in the menu and after each new game:" << messung.str() << std::endl;
    for (int n = 2; n <= kSpiele; ++n)
        EXPECT_LE(eigen[n - 1] - eigen[0], kEigen_kb)
            << "the game holds more after game " << n << " than after the first:" << messung.str();
    long kleinster_schritt = prozess[1] - prozess[0];
    for (int n = 3; n <= kSpiele; ++n)
        kleinster_schritt = std::min(kleinster_schritt, prozess[n - 1] - prozess[n - 2]);
    EXPECT_LE(kleinster_schritt, kSchritt_kb) << "every game held more than the one before:" << messung.str();
}

// What a player tells two worlds apart by: the land and what stands on it.
std::uint64_t weltbild() {
    std::uint64_t h = 1469598103934665603ull;
    for (const Kartenfeld& f : Karte) {
        h = (h ^ static_cast<std::uint64_t>(f.LandType())) * 1099511628211ull;
        h = (h ^ static_cast<std::uint64_t>(f.Ambiente() + 1)) * 1099511628211ull;
    }
    return h;
}

// Every new world from the menu is another, also after the backdrop game has brought back its
// seed in between (the way back to the menu loads it again); the same set-up each time. A game
// saved and loaded again draws on from where the saved one stood.
TEST(NeueSpiele, JedeNeueWeltIstEineAndereUndEinGeladenesSpielZiehtWeiterWieGespeichert) {
    Rundgang g("neue-welten");
    Zufall_Uhr = nullptr;  // the clock, as the program has it
    ASSERT_TRUE(g.am_Startbildschirm());
    std::set<std::uint64_t> welten;
    for (int n = 1; n <= 3; ++n) {
        g.kleinstes_Spiel_starten();
        ASSERT_TRUE(Spiel_laeuft());
        welten.insert(weltbild());
        if (n == 2) {
            // Quick save, play on, quick load.
            g.taste(plattform::VK_F5);
            const std::uint32_t gespeichert = RandSeed;
            // The save reaches the disk beside the frames; it is there once it is announced.
            ASSERT_TRUE(g.frames_bis_angesagt("Gespeichert als Quicksave"));
            ASSERT_TRUE(
                std::filesystem::exists(g.ordner().path() / "save" / "single" / "Quicksave" / "script.ini"));
            g.frames(30);
            EXPECT_NE(RandSeed, gespeichert) << "the game drew while it ran";
            g.taste(plattform::VK_F6);
            EXPECT_EQ(RandSeed, gespeichert) << "the loaded game draws the numbers the saved one would have";
        }
        g.taste(plattform::VK_ESCAPE);
        ASSERT_TRUE(ITP_Panel_sichtbar(ITP_InGameMain));
        g.klicken("$Hauptmenue");
        ASSERT_TRUE(ITP_Panel_sichtbar(ITP_Startbildschirm));
    }
    EXPECT_EQ(welten.size(), 3u) << "three new worlds of one set-up, each another";
}

}  // namespace
