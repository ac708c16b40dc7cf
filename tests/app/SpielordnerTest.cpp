// Where a player keeps the game: a folder named in any script, beside folders whose names look the
// same in Windows-1252, or one the player may not write. The real program, started as an ordinary
// user, finds its own folder by the name the system gives it, reads and writes only there, and
// says at the start what it cannot find or write.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/Rundgang.h"
#include "common/Nutzer.h"
#include "economy/Spieler.h"
#include "foundation/Info.h"
#include "platform/base/Text1252.h"
#include "population/Personen.h"

namespace {

namespace fs = std::filesystem;
using namespace bhmtest;

// The settings every start here begins with: no update check, reports kept quiet (the default).
const std::string kEinstellungen = "[Allgemein]\r\nAutoUpdate=0\r\nError_Silence=1\r\n";

// Runs the program of the game folder `spiel` as the ordinary user for a few frames, started from
// the folder above it, the last frame captured into `bild` where one is given; what it prints
// goes into `ausgabe`. Its exit code.
int spielen(const fs::path& spiel, const fs::path& ausgabe, const fs::path& bild = {}) {
    std::vector<std::string> argumente = {(spiel / "brandenhofmark").string(), "--frames", "4"};
    if (!bild.empty()) argumente.insert(argumente.end(), {"--capture", bild.string()});
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    return als_Nutzer_starten(argumente, spiel.parent_path(), ausgabe);
}

std::string lesen(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The captured frame shows the menu over the backdrop game, drawn with its pictures: neither a
// black window nor a white menu of plain text.
void menue_gezeichnet(const fs::path& bild) {
    ASSERT_TRUE(fs::exists(bild)) << "the frame is captured under the name given: " << bild;
    Bild b = Bild_lesen(lesen(bild));
    Bild_konvertieren(b, tfRGB8);
    ASSERT_EQ(b.breite, 1280);
    EXPECT_NE(Helligkeit(b, b.breite / 2, b.hoehe / 2), 0) << "the menu is drawn";
    EXPECT_GE(Farbvielfalt(b, {0, 0, b.breite, b.hoehe}), 64)
        << "the menu and the world are drawn with their pictures";
}

// Every entry below the folder, for a comparison before and after.
std::vector<std::string> inhalt(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : fs::recursive_directory_iterator(ordner)) namen.push_back(e.path().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

int eigene_Personen() {
    int n = 0;
    for (const Personenzeile& p : Personen) n += p.Hunger() >= 1 && p.Spieler() == SpielerID;
    return n;
}

bool angezeigt(int event) {
    for (int i = 0; i < GUI_Infoanzahl; ++i)
        if (GUI_Infoliste[static_cast<std::size_t>(i)].Event == event) return true;
    return false;
}

// The game in a folder whose name Windows-1252 cannot write, or writes like its neighbours': each
// of its letters outside Windows-1252 would be a "?", and so would each of theirs. The folders
// beside it hold a file of the player's. As an ordinary user, the program started from there
// reaches its menu with its own content and captures it where it is told; a new world has its
// persons, and a save and its load are the game folder's own. The folders beside it stay as
// they were.
TEST(Spielordner, FindetSichUnterSeinemNamenNieUnterEinemDerGleichAussieht) {
    struct Ort {
        const char* schrift;
        std::string ordner;
        std::vector<std::string> daneben;
    };
    const Ort orte[] = {
        {"japanisch", "ダウンロード", {"デスクトップ", "ドキュメント", "ミュージック", "テンプレート"}},
        {"griechisch", "Λήψεις", {"Βίντεο", "ΛΉΨΕΙΣ"}},
        {"kyrillisch", "Игры", {"Фото", "Кино", "ИГРЫ"}},
        {"polnisch", "Łódź", {"ŁÓDŹ", "Żódź"}},
        {"lateinisch", "Jo's Spiele", {"jo's spiele", "JO'S SPIELE"}},
    };
    TempDir dir;
    dem_Nutzer_geben(dir.path());
    for (const Ort& o : orte) {
        SCOPED_TRACE(std::string(o.schrift) + ": " + o.ordner);
        const fs::path oben = dir.path() / o.schrift, spiel = oben / o.ordner;
        fs::create_directories(spiel);
        fs::copy(BHM_GAME_DIR, spiel, fs::copy_options::recursive);
        std::ofstream(spiel / "Config.ini", std::ios::binary) << kEinstellungen;
        for (const std::string& d : o.daneben) {
            fs::create_directories(oben / d);
            std::ofstream(oben / d / "Notizen.txt") << d;
        }
        dem_Nutzer_geben(oben);

        const fs::path ausgabe = oben / "Ausgabe.txt", bild = spiel / "Bild von Jürgen.bmp";
        EXPECT_EQ(spielen(spiel, ausgabe, bild), 0) << lesen(ausgabe);
        menue_gezeichnet(bild);
        EXPECT_NE(lesen(spiel / "Config.ini").find("[Interface]"), std::string::npos)
            << "the start keeps its settings in its own folder";

        als_Nutzer([&] {
            Rundgang g(std::string("spielordner-") + o.schrift, spiel);
            ASSERT_TRUE(g.im_kleinsten_Spiel());
            EXPECT_GT(eigene_Personen(), 0) << "the new world is made of the game's own content";
            g.taste(plattform::VK_F5);
            ASSERT_TRUE(g.frames_bis_angesagt("Gespeichert als Quicksave"));
            EXPECT_TRUE(fs::exists(spiel / "save" / "single" / "Quicksave" / "script.ini"))
                << "the save is in the game's own folder";
            g.taste(plattform::VK_F6);
            EXPECT_TRUE(angezeigt(247)) << "the save is loaded";
            EXPECT_TRUE(Spiel_laeuft());
            EXPECT_GT(eigene_Personen(), 0);
        });

        for (const std::string& d : o.daneben)
            EXPECT_EQ(inhalt(oben / d), std::vector<std::string>{(oben / d / "Notizen.txt").string()})
                << "nothing of the game's in " << d;
        fs::remove_all(oben);
    }
}

// A game folder the player cannot write, or one without the game's content: said at the start in
// a message and on the console, with the folder by its real name and the system's reason, also
// while reports are kept quiet. Where nothing can be built or drawn, the start ends with a code
// other than 0; where only the saves cannot be kept, the game runs and says so. A folder of the
// saves that is no folder (a file, a link to a file) is one the saves cannot be written to. The
// game folder is named by its own bytes, whatever they are: a "\" in its name stays, and so do
// bytes that are no UTF-8.
TEST(Spielordner, SagtBeimStartWasErNichtSchreibenOderFindenKann) {
    const std::string verboten = std::strerror(EACCES), fehlt = std::strerror(ENOENT),
                      kein_ordner = std::strerror(ENOTDIR),
                      verweis = "ein Verweis steht im Weg, das Spiel folgt keinem Verweis in seinem Ordner";
    struct Fall {
        const char* name;
        // Lays out the game folder (a full copy, given to the user) as the case needs it.
        std::function<void(const fs::path& spiel)> anlegen;
        bool laeuft;                    // the start goes on
        std::vector<std::string> text;  // what the console says, in that order; the folder's part
                                        // after the game folder
        std::string ordner = "ゲーム";  // the game folder's name, as the system names it
    };
    const auto nur_lesbar = [](const fs::path& p) {
        fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    };
    const auto datei_statt_ordner = [](const fs::path& p) {
        fs::remove_all(p);
        std::ofstream(p) << "kein Ordner";
    };
    const auto schreibschutz = [](const fs::path& p, bool an) {
        const auto rechte = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        fs::permissions(p, rechte, an ? fs::perm_options::remove : fs::perm_options::add);
        for (const auto& e : fs::recursive_directory_iterator(p))
            if (!e.is_symlink())
                fs::permissions(e.path(), rechte, an ? fs::perm_options::remove : fs::perm_options::add);
    };
    const Fall faelle[] = {
        {"installed by another user",
         [](const fs::path& spiel) {
             // Where the tests run as root, it stays root's; elsewhere no folder of another user can
             // be made, and a read-only one meets the same refusal.
             if (::geteuid() != 0) {
                 fs::permissions(spiel / "Daten", fs::perms::owner_write, fs::perm_options::remove);
                 return;
             }
             ASSERT_EQ(::lchown(spiel.c_str(), 0, 0), 0);
             for (const auto& e : fs::recursive_directory_iterator(spiel)) {
                 ASSERT_EQ(::lchown(e.path().c_str(), 0, 0), 0);
             }
         },
         false,
         {W("Im Spielordner kann nicht geschrieben werden:"), "/Daten/ (" + verboten + ")",
          W("Bitte kopiere den Spielordner an einen Ort, an dem du schreiben darfst.")}},
        {"a read-only copy",
         [&](const fs::path& spiel) { schreibschutz(spiel, true); },
         false,
         {W("Im Spielordner kann nicht geschrieben werden:"), "/Daten/ (" + verboten + ")"}},
        {"the saves are another user's",
         [](const fs::path& spiel) {
             fs::create_directories(spiel / "save" / "single");
             if (::geteuid() == 0)
                 ASSERT_EQ(::chown((spiel / "save" / "single").c_str(), 0, 0), 0);
             else
                 fs::permissions(spiel / "save" / "single", fs::perms::owner_write, fs::perm_options::remove);
         },
         true,
         {W("Das Spiel läuft, kann aber im Spielordner nicht schreiben:"),
          "/save/single/ (" + verboten + W(")\nSpielstände werden nicht gespeichert.")}},
        {"the folder itself is read-only, what is in it not",
         [](const fs::path& spiel) {
             fs::permissions(spiel, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
         },
         true,
         {W("Das Spiel läuft, kann aber im Spielordner nicht schreiben:"),
          "/ (" + verboten + W(")\nEinstellungen werden nicht gespeichert.")}},
        {"no content beside the program",
         [](const fs::path& spiel) {
             for (const char* teil : {"Daten", "Texture", "Text", "Sound", "save"})
                 fs::remove_all(spiel / teil);
         },
         false,
         {W("Der Inhalt des Spiels fehlt:"), "/Daten/Interface/0/ (" + fehlt + ")",
          W("Bitte starte es aus dem vollständigen Spielordner.")}},
        {"no active textures",
         [](const fs::path& spiel) { fs::remove_all(spiel / "Texture" / "aktiv"); },
         false,
         {W("Der Inhalt des Spiels fehlt:"), "/Texture/aktiv/ (" + fehlt + ")"}},
        {"the interface folder is read-only",
         [&](const fs::path& spiel) { nur_lesbar(spiel / "Daten" / "Interface"); },
         false,
         {W("Im Spielordner kann nicht geschrieben werden:"), "/Daten/Interface/ (" + verboten + ")"}},
        {"the active textures are read-only, in a folder whose name is no UTF-8",
         [&](const fs::path& spiel) { nur_lesbar(spiel / "Texture" / "aktiv"); },
         false,
         {W("Im Spielordner kann nicht geschrieben werden:"), "/Texture/aktiv/ (" + verboten + ")"},
         "Spiele f\xFCr Jo"},
        {"the single games' folder is a file, in a folder whose name holds a backslash",
         [&](const fs::path& spiel) { datei_statt_ordner(spiel / "save" / "single"); },
         true,
         {W("Das Spiel läuft, kann aber im Spielordner nicht schreiben:"),
          "/save/single/ (" + kein_ordner + W(")\nSpielstände werden nicht gespeichert.")},
         "Jo\\Spiele"},
        {"the saves' folder is a file",
         [&](const fs::path& spiel) { datei_statt_ordner(spiel / "save"); },
         true,
         {W("Das Spiel läuft, kann aber im Spielordner nicht schreiben:"),
          "/save/ (" + kein_ordner + W(")\nSpielstände werden nicht gespeichert.")}},
        {"the campaigns' folder is a file",
         [&](const fs::path& spiel) { datei_statt_ordner(spiel / "save" / "Kampagne"); },
         true,
         {W("Das Spiel läuft, kann aber im Spielordner nicht schreiben:"),
          "/save/Kampagne/ (" + kein_ordner + W(")\nDie Kampagne kann nicht geladen werden.")}},
        {"the multiplayer saves' folder is a link to a file",
         [](const fs::path& spiel) {
             std::ofstream(spiel / "save" / "Notizen.txt") << "eigenes";
             fs::create_symlink("Notizen.txt", spiel / "save" / "multi");
         },
         true,
         {W("Das Spiel läuft, kann aber im Spielordner nicht schreiben:"), "/save/multi/ (" + verweis + ")"}},
    };
    TempDir dir;
    dem_Nutzer_geben(dir.path());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path spiel = dir.path() / f.ordner;
        fs::copy(BHM_GAME_DIR, spiel, fs::copy_options::recursive);
        std::ofstream(spiel / "Config.ini", std::ios::binary) << kEinstellungen;
        dem_Nutzer_geben(spiel);
        f.anlegen(spiel);
        const auto vorher = inhalt(spiel);

        const fs::path ausgabe = dir.path() / "Ausgabe.txt", bild = dir.path() / "Bild.bmp";
        fs::remove(bild);
        const int code = spielen(spiel, ausgabe, bild);
        const std::string text = lesen(ausgabe);
        if (f.laeuft) {
            EXPECT_EQ(code, 0) << text;
            menue_gezeichnet(bild);
        } else {
            EXPECT_GT(code, 0) << text;
            EXPECT_EQ(inhalt(spiel), vorher) << "nothing is written";
        }
        // Said once, beginning with the game's name; the folder by its real name.
        std::size_t bei = text.find("Brandenhofmark: " + cp1252_zu_utf8(f.text.front()));
        EXPECT_NE(bei, std::string::npos) << text;
        EXPECT_EQ(text.find("Brandenhofmark: ", bei + 1), std::string::npos) << text;
        for (std::size_t i = 1; i < f.text.size() && bei != std::string::npos; ++i) {
            const std::string teil = (i == 1 ? spiel.string() : std::string()) + cp1252_zu_utf8(f.text[i]);
            bei = text.find(teil, bei);
            EXPECT_NE(bei, std::string::npos) << "\"" << teil << "\" in:\n" << text;
        }
        // Saves are said to be lost only where they are.
        const std::string verloren = cp1252_zu_utf8(W("Spielstände werden nicht gespeichert."));
        if (std::none_of(f.text.begin(), f.text.end(), [&](const std::string& t) {
                return cp1252_zu_utf8(t).find(verloren) != std::string::npos;
            })) {
            EXPECT_EQ(text.find(verloren), std::string::npos) << text;
        }
        schreibschutz(spiel, false);
        if (::geteuid() == 0) dem_Nutzer_geben(spiel);
        fs::remove_all(spiel);
    }
}

// Where the system does not tell the game its own folder (no /proc, in a container or a chroot; here
// the stand-in file system makes the look at /proc/self/exe fail), the start says so on the console
// and in its message and ends with a code other than 0. It never takes the folder it was started
// from for its own, not even a complete game folder.
TEST(Spielordner, EndetWoErSeinenOrdnerNichtErfaehrt) {
    const fs::path attrappe = fs::path(BHM_BINARY_DIR) / "tests" / "libbhm_syncattrappe.so";
    ASSERT_TRUE(fs::exists(attrappe)) << "the stand-in file system is built with the tests: " << attrappe;
    TempDir dir;
    const fs::path spiel = dir.path() / "Spiel", arbeit = dir.path() / "Arbeit";
    for (const fs::path& p : {spiel, arbeit}) {
        fs::copy(BHM_GAME_DIR, p, fs::copy_options::recursive);
        std::ofstream(p / "Config.ini", std::ios::binary) << kEinstellungen;
    }
    dem_Nutzer_geben(dir.path());
    const auto vorher = inhalt(dir.path());

    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asan_vorher = asan ? asan : "";
    ::setenv("LD_PRELOAD", attrappe.c_str(), 1);
    ::setenv("BHM_PROGRAMMORDNER", "ENOENT", 1);
    // A preloaded library comes before the sanitizer's in the sanitizer build.
    ::setenv("ASAN_OPTIONS", (asan_vorher + ":verify_asan_link_order=0").c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path ausgabe = dir.path() / "Ausgabe.txt";
    const int code =
        als_Nutzer_starten({(spiel / "brandenhofmark").string(), "--frames", "4"}, arbeit, ausgabe);
    ::unsetenv("LD_PRELOAD");
    ::unsetenv("BHM_PROGRAMMORDNER");
    if (asan)
        ::setenv("ASAN_OPTIONS", asan_vorher.c_str(), 1);
    else
        ::unsetenv("ASAN_OPTIONS");

    const std::string text = lesen(ausgabe);
    EXPECT_GT(code, 0) << text;
    const std::size_t bei = text.find("Brandenhofmark: Das Spiel findet seinen eigenen Ordner nicht:\n");
    EXPECT_NE(bei, std::string::npos) << text;
    EXPECT_NE(text.find("/proc/self/exe: " + std::string(std::strerror(ENOENT)), bei), std::string::npos)
        << text;
    std::vector<std::string> nachher = inhalt(dir.path());
    std::erase(nachher, ausgabe.string());
    EXPECT_EQ(nachher, vorher) << "nothing is written, in the folder it was started from or in its own";
}

}  // namespace
