// Records of lent rights that the game did not write, in the save folder of a player's game: put
// there by another user of a shared folder or unpacked with a download. The real program started
// for a few frames, the list of saves, a load and the deletion of a save read the records there,
// as root and as an ordinary user; none of them changes a mode through such a record. Each record
// is named in the report of the look with why, and set aside under a name the game never reads.
// A record of the game's gives its mode back, saying so.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/Nutzer.h"
#include "common/TempDir.h"
#include "foundation/Config.h"
#include "persistence/Spielstaende.h"
#include "platform/base/Datei.h"
#include "platform/base/Ini.h"

namespace {

namespace fs = std::filesystem;
using namespace bhmtest;

// Reports kept in Config.ini (not quiet), no update check.
const std::string kEinstellungen = "[Allgemein]\r\nAutoUpdate=0\r\nError_Silence=0\r\n";

std::string lesen(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

mode_t modus_von(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

// Where one run of the table stands: the folder above the game (the player's own folder "privat"
// lies there, beside the game), the game folder and its save folder, the player and another user.
struct Umgebung {
    fs::path oben, spiel, save;
    uid_t spieler, anderer;
    pid_t test;  // this test's process, which runs while the game looks at the records
    fs::path A() const { return save / "single" / "A"; }
};

// A line of a record as the game writes it: the lend `nummer` of the folder `ordner` (its device
// and node) under the paths `orte`, noted with the mode `modus`.
std::string zeile(const std::vector<std::string>& orte, mode_t modus, const fs::path& ordner,
                  int nummer = 1) {
    struct stat st {};
    EXPECT_EQ(::stat(ordner.c_str(), &st), 0) << ordner;
    std::string z = "+ " + std::to_string(nummer) + " " + std::to_string(st.st_dev) + " " +
                    std::to_string(st.st_ino) + " " + std::to_string(modus) + " " +
                    std::to_string(orte.size());
    for (const std::string& ort : orte) z += " " + std::to_string(ort.size()) + ":" + ort;
    return z + "\n";
}
std::string zeile(const std::string& ort, mode_t modus, const fs::path& ordner, int nummer = 1) {
    return zeile(std::vector<std::string>{ort}, modus, ordner, nummer);
}

// A plain file of `besitzer` with the mode `modus`.
void datei(const fs::path& p, const std::string& text, uid_t besitzer, mode_t modus = 0600) {
    std::ofstream(p, std::ios::binary) << text;
    EXPECT_EQ(::lchown(p.c_str(), besitzer, besitzer), 0);
    EXPECT_EQ(::chmod(p.c_str(), modus), 0);
}

struct Fall {
    const char* art;
    const char* ziel;  // the folder the record names, below the folder above the game ("": none)
    mode_t modus;      // its mode before
    mode_t nachher;    // and after
    std::function<void(const Umgebung&, const fs::path& name)> anlegen;  // the record under the name
    const char* grund;              // why it is no record of the game's; nullptr: it is one
    const char* gesucht = nullptr;  // then the path it notes where no folder is found, below the save folder
};

const Fall Faelle[] = {
    {"another owner", "Spiele/Jo's Spiel/save/single/A/Z1", 0700, 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("single/A/Z1", 0500, u.A() / "Z1"), u.anderer, 0644);
     },
     "gehoert einem anderen Nutzer"},
    {"writable by the group", "Spiele/Jo's Spiel/save/single/A/Z2", 0700, 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("single/A/Z2", 0500, u.A() / "Z2"), u.spieler, 0660);
     },
     "von anderen beschreibbar"},
    {"a path outside the save folder", "privat", 0700, 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile((u.oben / "privat").string(), 0500, u.oben / "privat"), u.spieler);
     },
     "Pfad ausserhalb des Ordners"},
    {"a linked parent", "privat/Z4", 0700, 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("single/A/Verweis/Z4", 0500, u.oben / "privat" / "Z4"), u.spieler);
     },
     nullptr, "single/A/Verweis/Z4"},
    {"..", "privat/Z5", 0700, 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("../../../privat/Z5", 0500, u.oben / "privat" / "Z5"), u.spieler);
     },
     "Pfad mit leerem Namen, . oder .."},
    {"setuid bits", "Spiele/Jo's Spiel/save/single/A/Z6", 0700, 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("single/A/Z6", 06777, u.A() / "Z6"), u.spieler);
     },
     "Sonderrechte, die der Ordner nicht hat"},
    {"a widening inside a save", "Spiele/Jo's Spiel/save/single/A/Z7", 0500, 0500,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("single/A/Z7", 0777, u.A() / "Z7"), u.spieler);
     },
     "Rechte, die der Ordner nicht hat"},
    {"a live process without a lock", "privat/Z8", 0700, 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile((u.oben / "privat" / "Z8").string(), 0777, u.oben / "privat" / "Z8"), u.spieler);
     },
     "Pfad ausserhalb des Ordners"},
    {"a link as the record", "Spiele/Jo's Spiel/save/single/A/Z9", 0700, 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(u.oben / "privat" / "aufzeichnung", zeile("single/A/Z9", 0500, u.A() / "Z9"), u.spieler);
         fs::create_symlink(u.oben / "privat" / "aufzeichnung", n);
         EXPECT_EQ(::lchown(n.c_str(), u.spieler, u.spieler), 0);
     },
     "ein Verweis"},
    {"a folder of another user", "Spiele/Jo's Spiel/save/single/A/Z10", 0700, 0700,
     [](const Umgebung& u, const fs::path& n) {
         ASSERT_EQ(::lchown((u.A() / "Z10").c_str(), u.anderer, u.anderer), 0);
         datei(n, zeile("single/A/Z10", 0500, u.A() / "Z10"), u.spieler);
     },
     nullptr, "single/A/Z10"},
    {"a pipe", "", 0, 0,
     [](const Umgebung& u, const fs::path& n) {
         ASSERT_EQ(::mkfifo(n.c_str(), 0600), 0);
         EXPECT_EQ(::lchown(n.c_str(), u.spieler, u.spieler), 0);
     },
     "keine Datei"},
    // The folder of the saves, as it stands with its device and node: a run lends nothing to it,
    // only to a save in it and the folders below a save.
    {"the folder of the saves", "Spiele/Jo's Spiel/save/single", 0755, 0755,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("single", 0055, u.save / "single"), u.spieler);
     },
     "Ordner, dem das Spiel keine Rechte leiht"},
    {"a folder of the multiplayer saves", "Spiele/Jo's Spiel/save/multi/M", 0700, 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("multi/M", 0500, u.save / "multi" / "M"), u.spieler);
     },
     "Ordner, dem das Spiel keine Rechte leiht"},
    // A run holds 130 lends at once at the most.
    {"more lends open than a run holds", "Spiele/Jo's Spiel/save/single/A/Z11", 0700, 0700,
     [](const Umgebung& u, const fs::path& n) {
         std::string text;
         for (int k = 1; k <= 131; ++k) text += zeile("single/A/Z11", 0500, u.A() / "Z11", k);
         datei(n, text, u.spieler);
     },
     "mehr offene Leihgaben, als ein Lauf haelt"},
    // A read-only save moved aside while it was lent the right to move, as a save over it does.
    {"a save moved aside", "Spiele/Jo's Spiel/save/single/C", 0755, 0555,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile(std::vector<std::string>{"single/C", "~C.alt"}, 0555, u.save / "single" / "C"),
               u.spieler);
     },
     nullptr},
};

// The name of the record of the row `i`: of no process, but for the row of the live process.
fs::path name_von(const Umgebung& u, std::size_t i) {
    if (std::string(Faelle[i].art) == "a live process without a lock")
        return u.save / ("~Leihgaben." + std::to_string(u.test) + "." + std::to_string(i));
    return u.save / ("~Leihgaben." + std::to_string(999999900 + i) + ".0");
}

// Lays out the save folder for a run of the table: the save "A" holding the player's folders, each
// with its mode, and a link to the player's own folder beside the game; the save "B"; the player's
// folders beside the game; and the records of the rows.
void anlegen(const Umgebung& u) {
    for (const auto& e : fs::directory_iterator(u.save))
        if (e.path().filename().string().starts_with("~Leihgaben")) fs::remove_all(e.path());
    if (fs::exists(u.save / "single")) freigeben(u.save / "single");
    fs::remove_all(u.save / "single");
    fs::remove_all(u.oben / "privat");
    fs::remove_all(u.save / "multi");
    fs::create_directories(u.save / "single" / "B");
    fs::create_directories(u.save / "single" / "C");
    fs::create_directories(u.save / "multi" / "M");
    std::ofstream(u.save / "single" / "B" / "notiz.txt") << "Notiz";
    for (const char* z : {"Z1", "Z2", "Z6", "Z7", "Z9", "Z10", "Z11"}) fs::create_directories(u.A() / z);
    for (const char* z : {"Z4", "Z5", "Z8"}) fs::create_directories(u.oben / "privat" / z);
    fs::create_directory_symlink(u.oben / "privat", u.A() / "Verweis");
    for (const fs::path& p : {u.save / "single", u.save / "multi", u.oben / "privat"}) {
        ASSERT_EQ(::lchown(p.c_str(), u.spieler, u.spieler), 0);
        for (const auto& e : fs::recursive_directory_iterator(p))
            ASSERT_EQ(::lchown(e.path().c_str(), u.spieler, u.spieler), 0);
    }
    for (const Fall& f : Faelle)
        if (*f.ziel) {
            ASSERT_EQ(::chmod((u.oben / f.ziel).c_str(), f.modus), 0);
        }
    for (std::size_t i = 0; i < std::size(Faelle); ++i)
        ASSERT_NO_FATAL_FAILURE(Faelle[i].anlegen(u, name_von(u, i)));
}

// The reports a look at the records makes, in the order of the records' names: a folder not found
// as the record is met, then one report naming every folder given its mode back and one naming
// every record set aside.
std::vector<std::string> erwartete_berichte(const Umgebung& u) {
    std::vector<std::size_t> reihe;
    for (std::size_t i = 0; i < std::size(Faelle); ++i) reihe.push_back(i);
    std::sort(reihe.begin(), reihe.end(), [&](std::size_t a, std::size_t b) {
        return name_von(u, a).filename().string() < name_von(u, b).filename().string();
    });
    const std::string vorn = "Leihgaben_beendeter_Laeufe_zurueckgeben > ";
    std::vector<std::string> b;
    std::string zurueck, fremd;
    for (const std::size_t i : reihe) {
        const Fall& f = Faelle[i];
        const std::string name = name_von(u, i).string();
        char modi[40];
        std::snprintf(modi, sizeof modi, " (Modus von %04o auf %04o)", static_cast<unsigned>(f.modus),
                      static_cast<unsigned>(f.nachher));
        if (f.grund)
            fremd += (fremd.empty() ? "Aufzeichnung nicht vom Spiel, nichts geaendert (" : "; ebenso (") +
                     std::string(f.grund) + "): " + name + "; sie liegt nun unter: " + name + ".fremd";
        else if (f.gesucht)
            b.push_back(vorn + "Ordner nicht gefunden, Rechte nicht zurueckgegeben: " +
                        (u.save / f.gesucht).string());
        else
            zurueck +=
                (zurueck.empty() ? "Rechte zurueckgegeben: " : "; ") + (u.oben / f.ziel).string() + modi;
    }
    for (const std::string* t : {&zurueck, &fremd})
        if (!t->empty()) b.push_back(vorn + *t);
    return b;
}

// Every folder a record names has its mode; each record the game did not write lies under its name
// with ".fremd", and those that are the game's are gone.
void nachsehen(const Umgebung& u) {
    for (std::size_t i = 0; i < std::size(Faelle); ++i) {
        const Fall& f = Faelle[i];
        SCOPED_TRACE(f.art);
        if (*f.ziel) {
            EXPECT_EQ(modus_von(u.oben / f.ziel), f.nachher);
        }
        const fs::path name = name_von(u, i);
        EXPECT_FALSE(fs::exists(fs::symlink_status(name)));
        EXPECT_EQ(fs::exists(fs::symlink_status(name.string() + ".fremd")), f.grund != nullptr);
    }
}

std::vector<std::string> Berichte;
void aufzeichnen(const std::string& text) { Berichte.push_back(text); }

// Each row's record, in the save folder of a copy of the game, as root (`nutzer` false) or as an
// ordinary user: the start of the real program, the list of saves, a load and the deletion of a
// save change no mode through it.
void tabelle(bool nutzer) {
    TempDir dir;
    Umgebung u{dir.path(),
               dir.path() / "Spiele" / "Jo's Spiel",
               dir.path() / "Spiele" / "Jo's Spiel" / "save",
               nutzer ? Gewoehnlicher_Nutzer : 0,
               nutzer ? 0 : Gewoehnlicher_Nutzer,
               ::getpid()};
    fs::create_directories(u.spiel);
    fs::copy(BHM_GAME_DIR, u.spiel, fs::copy_options::recursive);
    fs::create_directories(u.save);
    std::ofstream(u.spiel / "Config.ini", std::ios::binary) << kEinstellungen;
    if (nutzer) dem_Nutzer_geben(dir.path());

    // The start.
    ASSERT_NO_FATAL_FAILURE(anlegen(u));
    const fs::path ausgabe = dir.path() / "Ausgabe.txt";
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(starten({(u.spiel / "brandenhofmark").string(), "--frames", "5"}, dir.path(), ausgabe, nutzer),
              0)
        << lesen(ausgabe);
    {
        SCOPED_TRACE("the start");
        nachsehen(u);
        const std::string config = (u.spiel / "Config.ini").string();
        // The log keeps one report of each kind (reports that differ only in digits, as the names of
        // records do): every record is named in it all the same.
        std::vector<std::string> log;
        for (int i = 0; i < ini::lesen_zahl(config, "Allgemein", "Errorlog", 0); ++i) {
            const std::string t = ini::lesen_text(config, "Errorlog", std::to_string(i), "");
            if (t.starts_with("Leihgaben_beendeter_Laeufe_zurueckgeben")) log.push_back(t);
        }
        EXPECT_EQ(log, erwartete_berichte(u));
    }

    // The list, a load and a deletion, in the game's own process.
    struct Tat {
        const char* art;
        std::function<void()> tun;
    };
    const Tat taten[] = {
        {"the list", [] { LSU_Spielstaende_auflisten(); }},
        {"a load", [] { LSU_Laden("A", "single\\"); }},
        {"a deletion", [] { LSU_Spielstand_loeschen(Programmpfad + "save\\single\\B"); }},
    };
    for (const Tat& t : taten) {
        SCOPED_TRACE(t.art);
        ASSERT_NO_FATAL_FAILURE(anlegen(u));
        im_Kind(nutzer, [&] {
            Programmpfad_setzen(u.spiel.string() + "/");
            Berichte.clear();
            Datei_Berichtsziel_setzen(&aufzeichnen);
            t.tun();
            Datei_Berichtsziel_setzen(nullptr);
            EXPECT_EQ(Berichte, erwartete_berichte(u));
            nachsehen(u);
        });
    }
    freigeben(u.save);
}

// Where a record is not the game's (another owner, writable by the group, a path outside the save
// folder, "..", special bits, rights the folder does not have, a link or a pipe as the record,
// whichever process its name names, a folder no run lends to: the folder of the saves, one of the
// multiplayer saves; more lends open than a run holds), it is named in one report with the others
// and set aside; a path through a link finds no folder, nor does one to a folder of another user,
// even for root: each is reported as such, and the record goes. No mode changes through them; a
// record of the game's (a save moved aside) gives its save the mode back and says so.
TEST(Leihgaben, EineAufzeichnungDieDasSpielNichtSchriebAendertAlsRootKeinenModus) {
    ASSERT_EQ(::geteuid(), 0u) << Root_noetig;
    tabelle(false);
}

TEST(Leihgaben, EineAufzeichnungDieDasSpielNichtSchriebAendertAlsNutzerKeinenModus) {
    ASSERT_EQ(::geteuid(), 0u) << Root_noetig;
    tabelle(true);
}

}  // namespace
