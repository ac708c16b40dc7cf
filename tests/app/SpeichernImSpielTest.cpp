// The player's saves while the game runs: the quick-save key, the save dialog and the autosave
// turn the game into the bytes of its files on the frame, and the disk's part of the save (every
// flush and rename) goes on beside the frames. The frame thread takes none of those steps, and
// the frames go on while the save waits for the disk: its first flush is held until more frames
// are drawn.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Berichte.h"
#include "app/Rundgang.h"
#include "common/Nutzer.h"
#include "economy/Spieler.h"
#include "foundation/Bild.h"
#include "foundation/Bilddatei.h"
#include "foundation/Fehler.h"
#include "foundation/Info.h"
#include "foundation/Spielstatus.h"
#include "persistence/Spielstaende.h"
#include "platform/base/Datei.h"

namespace {

using namespace bhmtest;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Frames the save's first flush waits for beside the frames, and how long at most: a save
// that holds the frames shows as that wait running out, not as a test that hangs.
constexpr long kBilder = 3;
constexpr auto kHoechstens = 30s;

// What the file layer did to the saves while one save ran.
struct Beobachtung {
    std::mutex m;
    std::condition_variable weiter;
    bool aktiv = false;
    std::string ordner;  // the save folder on the disk; steps elsewhere are not the save's
    std::thread::id bildfaden;
    long bilder = 0;                    // frames drawn so far
    std::vector<std::string> im_frame;  // flushes and renames on the frame thread
    int nebenher = 0;                   // flushes and renames beside the frames
    bool gehalten = false;              // the first flush beside the frames was held
    long bilder_gehalten = 0;           // frames drawn while it was held
    bool abgelaufen = false;            // the frames did not come while it was held
} B;

const char* art_name(Dateischritt art) {
    switch (art) {
        case Dateischritt::gesichert:
            return "flush";
        case Dateischritt::Ordner_gesichert:
            return "folder flush";
        case Dateischritt::umbenannt:
            return "rename";
        default:
            return "step";
    }
}

void beobachten(Dateischritt art, const std::string& pfad, const std::string&) {
    if (art != Dateischritt::gesichert && art != Dateischritt::Ordner_gesichert &&
        art != Dateischritt::umbenannt)
        return;
    std::unique_lock<std::mutex> lock(B.m);
    if (!B.aktiv || pfad.rfind(B.ordner, 0) != 0) return;
    if (std::this_thread::get_id() == B.bildfaden) {
        B.im_frame.push_back(std::string(art_name(art)) + " " + pfad);
        return;
    }
    ++B.nebenher;
    if (art != Dateischritt::gesichert || B.gehalten) return;
    B.gehalten = true;
    const long ab = B.bilder;
    B.abgelaufen = !B.weiter.wait_for(lock, kHoechstens, [&] { return B.bilder >= ab + kBilder; });
    B.bilder_gehalten = B.bilder - ab;
}

void bild_gezeichnet() {
    {
        std::lock_guard<std::mutex> lock(B.m);
        ++B.bilder;
    }
    B.weiter.notify_all();
}

// Watches the file layer while `speichern` starts a save as the player does and frames are
// drawn until the save announces itself with `ansage`; checks that the frames never waited for
// the disk and that the save is in place as `ordner` in save\single.
void ohne_warten_gespeichert(Rundgang& g, const std::string& weg, const std::function<void()>& speichern,
                             const std::string& ansage, const std::string& ordner) {
    SCOPED_TRACE(weg);
    {
        std::lock_guard<std::mutex> lock(B.m);
        B.aktiv = true;
        B.im_frame.clear();
        B.nebenher = 0;
        B.gehalten = B.abgelaufen = false;
        B.bilder_gehalten = 0;
    }
    const Dateischritt_Beobachter vorher = Dateischritt_Beobachter_setzen(&beobachten);
    speichern();
    const bool angesagt = g.frames_bis_angesagt(ansage);
    Dateischritt_Beobachter_setzen(vorher);
    std::lock_guard<std::mutex> lock(B.m);
    B.aktiv = false;
    EXPECT_TRUE(angesagt) << "the save is announced as \"" << ansage << "\"";
    const std::filesystem::path gespeichert = g.ordner().path() / "save" / "single" / ordner;
    ASSERT_TRUE(std::filesystem::exists(gespeichert / "script.ini")) << "the save is in place";
    const auto dateien = std::distance(std::filesystem::directory_iterator(gespeichert), {});
    std::ostringstream im_frame;
    for (std::size_t i = 0; i < B.im_frame.size() && i < 3; ++i) im_frame << "\n  " << B.im_frame[i];
    if (B.im_frame.size() > 3) im_frame << "\n  ...";
    EXPECT_TRUE(B.im_frame.empty()) << "the frame thread waited for the disk, at " << B.im_frame.size()
                                    << " flushes and renames of the save:" << im_frame.str();
    EXPECT_TRUE(B.gehalten) << "no file of the save was flushed beside the frames";
    EXPECT_GT(B.nebenher, dateien) << "each file of the save and its folders are flushed beside the frames";
    EXPECT_FALSE(B.abgelaufen) << "the frames stood while the save's first flush waited for them";
    EXPECT_GE(B.bilder_gehalten, kBilder);
}

TEST(Rundgang, SpeichernImSpielHaeltKeinBildFuerDiePlatteAuf) {
    Rundgang g("speichern-im-spiel");
    {
        std::lock_guard<std::mutex> lock(B.m);
        B.bildfaden = std::this_thread::get_id();
        B.ordner = (g.ordner().path() / "save").string();
        B.bilder = 0;
    }
    auto foto = g.form().vor_dem_Tauschen;
    g.form().vor_dem_Tauschen = [foto] {
        bild_gezeichnet();
        if (foto) foto();
    };
    // The smallest game with the start building placed; the autosave on at its shortest interval.
    ASSERT_TRUE(g.im_kleinsten_Spiel(true)) << "the start building stands";

    ohne_warten_gespeichert(
        g, "quick save (F5)", [&] { g.taste(plattform::VK_F5); }, "Gespeichert als Quicksave", "Quicksave");

    ohne_warten_gespeichert(
        g, "save dialog",
        [&] {
            ASSERT_TRUE(g.speicherdialog_mit("Am Fluss"));
            g.klicken("$Savenow");
        },
        "Gespeichert alsAm Fluss", "Am Fluss");

    // The autosave comes from the frames' counter, the interval after the last save; the
    // player sees it announced ten frames ahead. The game waits paused until then, which draws
    // the frames quicker, and runs again for the save.
    ohne_warten_gespeichert(
        g, "autosave", [&] { ASSERT_TRUE(g.bis_zum_Autosave()); }, "Gespeichert als Autosave", "Autosave");
}

// The quick save holds the pictures the running game shows: where Daten went while the game ran it
// is announced and its packs are those the game showed, with not a word of a missing pack; a
// picture copied into the very pack file the game shows (root, whom its mode does not hold back)
// makes the next F5 say why it cannot save, and no save is announced.
TEST(Rundgang, SchnellspeichernNimmtDieBilderDieDasSpielZeigt) {
    Rundgang g("bilder-die-das-spiel-zeigt");
    ASSERT_TRUE(g.im_kleinsten_Spiel()) << "the start building stands";
    Error_Silence = false;
    Errorloger = true;
    const fs::path spiel = g.spielordner(), daten = spiel / "Daten";
    const fs::path quicksave = spiel / "save" / "single" / "Quicksave";
    std::map<std::string, std::string> gezeigt;
    for (const char* pack : {"Iconpack.BMP", "Skillpack.BMP", "Bauiconpack.BMP", "Gebaeudepack.BMP"})
        gezeigt[pack] = Datei_lesen((daten / pack).string()).value_or("");

    // Daten gone while the game runs.
    fs::rename(daten, spiel / "Daten.weg");
    int ab = Berichtszahl(g.ordner());
    GUI_Info_leeren();
    g.taste(plattform::VK_F5);
    ASSERT_TRUE(g.frames_bis_angesagt("Gespeichert als Quicksave"));
    for (const std::string& b : Berichte_ab(g.ordner(), ab))
        EXPECT_EQ(b.find("Bildpaket"), std::string::npos) << b;
    for (const auto& [pack, bytes] : gezeigt)
        EXPECT_TRUE(Datei_lesen((quicksave / pack).string()) == bytes)
            << pack << ": the picture the game shows";
    fs::rename(spiel / "Daten.weg", daten);

    // A picture of another size copied over the building atlas the game shows, in place.
    const fs::path bild = g.ordner().path() / "breit.BMP";
    ASSERT_TRUE(Datei_ersetzen_ungesichert(bild.string(),
                                           Bild_schreiben(Bild(1024, 1024, tfBGR8), Bilddateityp::BMP)));
    ASSERT_EQ(
        std::system(("cp '" + bild.string() + "' '" + (daten / "Gebaeudepack.BMP").string() + "'").c_str()),
        0)
        << bhmtest::Root_noetig;
    ab = Berichtszahl(g.ordner());
    GUI_Info_leeren();
    g.taste(plattform::VK_F5);
    EXPECT_FALSE(g.frames_bis([] { return Rundgang::angesagt("Gespeichert als Quicksave"); }, 200))
        << "a save with other pictures than the game shows is not announced";
    const std::vector<std::string> b = Berichte_ab(g.ordner(), ab);
    EXPECT_NE(
        std::find(b.begin(), b.end(),
                  "LSU_Spiel_speichern > in das Bildpaket wurde geschrieben, seit das Spiel es zeigt, der "
                  "Spielstand haette andere Bilder als das Spiel (ein neues Spiel oder ein geladener "
                  "Spielstand zeigt wieder seine eigenen): " +
                      Programmpfad + "Daten\\Gebaeudepack.BMP"),
        b.end())
        << ::testing::PrintToString(b);
    EXPECT_TRUE(Spiel_laeuft());
}

}  // namespace
