// Records of lent rights that the game did not write, in the save folder of a player's game: put
// there by another user of a shared folder or unpacked with a download. The real program started
// for a few frames, the list of saves, a load and the deletion of a save read the records there,
// as root and as an ordinary user; none of them changes a mode through such a record. Each record
// is reported with its name and why, and set aside under a name the game never reads.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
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

// A line of a record as the game writes it: the lend of the folder `ordner` (its device and node)
// under the path `ort`, noted with the mode `modus`.
std::string zeile(const std::string& ort, mode_t modus, const fs::path& ordner) {
    struct stat st {};
    EXPECT_EQ(::stat(ordner.c_str(), &st), 0) << ordner;
    return "+ 1 " + std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) + " " +
           std::to_string(modus) + " 1 " + std::to_string(ort.size()) + ":" + ort + "\n";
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
    mode_t modus;      // its mode, before and after
    std::function<void(const Umgebung&, const fs::path& name)> anlegen;  // the record under the name
    const char* grund;  // why it is no record of the game's; nullptr: it is one, naming no folder found
    const char* gesucht = nullptr;  // then the path it notes, below the save folder
};

const Fall Faelle[] = {
    {"another owner", "Spiele/Jo's Spiel/save/single/A/Z1", 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("single/A/Z1", 0500, u.A() / "Z1"), u.anderer, 0644);
     },
     "gehoert einem anderen Nutzer"},
    {"writable by the group", "Spiele/Jo's Spiel/save/single/A/Z2", 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("single/A/Z2", 0500, u.A() / "Z2"), u.spieler, 0660);
     },
     "von anderen beschreibbar"},
    {"a path outside the save folder", "privat", 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile((u.oben / "privat").string(), 0500, u.oben / "privat"), u.spieler);
     },
     "Pfad ausserhalb des Ordners"},
    {"a linked parent", "privat/Z4", 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("single/A/Verweis/Z4", 0500, u.oben / "privat" / "Z4"), u.spieler);
     },
     nullptr, "single/A/Verweis/Z4"},
    {"..", "privat/Z5", 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("../../../privat/Z5", 0500, u.oben / "privat" / "Z5"), u.spieler);
     },
     "Pfad mit leerem Namen, . oder .."},
    {"setuid bits", "Spiele/Jo's Spiel/save/single/A/Z6", 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("single/A/Z6", 06777, u.A() / "Z6"), u.spieler);
     },
     "Sonderrechte, die der Ordner nicht hat"},
    {"a widening inside a save", "Spiele/Jo's Spiel/save/single/A/Z7", 0500,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile("single/A/Z7", 0777, u.A() / "Z7"), u.spieler);
     },
     "Rechte, die der Ordner nicht hat"},
    {"a live process without a lock", "privat/Z8", 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(n, zeile((u.oben / "privat" / "Z8").string(), 0777, u.oben / "privat" / "Z8"), u.spieler);
     },
     "Pfad ausserhalb des Ordners"},
    {"a link as the record", "Spiele/Jo's Spiel/save/single/A/Z9", 0700,
     [](const Umgebung& u, const fs::path& n) {
         datei(u.oben / "privat" / "aufzeichnung", zeile("single/A/Z9", 0500, u.A() / "Z9"), u.spieler);
         fs::create_symlink(u.oben / "privat" / "aufzeichnung", n);
         EXPECT_EQ(::lchown(n.c_str(), u.spieler, u.spieler), 0);
     },
     "ein Verweis"},
    {"a folder of another user", "Spiele/Jo's Spiel/save/single/A/Z10", 0700,
     [](const Umgebung& u, const fs::path& n) {
         ASSERT_EQ(::lchown((u.A() / "Z10").c_str(), u.anderer, u.anderer), 0);
         datei(n, zeile("single/A/Z10", 0500, u.A() / "Z10"), u.spieler);
     },
     nullptr, "single/A/Z10"},
    {"a pipe", "", 0,
     [](const Umgebung& u, const fs::path& n) {
         ASSERT_EQ(::mkfifo(n.c_str(), 0600), 0);
         EXPECT_EQ(::lchown(n.c_str(), u.spieler, u.spieler), 0);
     },
     "keine Datei"},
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
    fs::create_directories(u.save / "single" / "B");
    std::ofstream(u.save / "single" / "B" / "notiz.txt") << "Notiz";
    for (const char* z : {"Z1", "Z2", "Z6", "Z7", "Z9", "Z10"}) fs::create_directories(u.A() / z);
    for (const char* z : {"Z4", "Z5", "Z8"}) fs::create_directories(u.oben / "privat" / z);
    fs::create_directory_symlink(u.oben / "privat", u.A() / "Verweis");
    for (const fs::path& p : {u.save / "single", u.oben / "privat"}) {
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

// The reports a look at the records makes: one for each row.
std::vector<std::string> erwartete_berichte(const Umgebung& u) {
    std::vector<std::string> b;
    for (std::size_t i = 0; i < std::size(Faelle); ++i) {
        const std::string name = name_von(u, i).string();
        b.push_back(Faelle[i].grund
                        ? "Leihgaben_beendeter_Laeufe_zurueckgeben > Aufzeichnung nicht vom Spiel, nichts "
                          "geaendert (" +
                              std::string(Faelle[i].grund) + "): " + name + "; sie liegt nun unter: " + name +
                              ".fremd"
                        : "Leihgaben_beendeter_Laeufe_zurueckgeben > Ordner nicht gefunden, Rechte nicht "
                          "zurueckgegeben: " +
                              (u.save / Faelle[i].gesucht).string());
    }
    std::sort(b.begin(), b.end());
    return b;
}

// Every folder a record names has its mode; each record the game did not write lies under its name
// with ".fremd", and the one that is the game's is gone.
void nachsehen(const Umgebung& u) {
    for (std::size_t i = 0; i < std::size(Faelle); ++i) {
        const Fall& f = Faelle[i];
        SCOPED_TRACE(f.art);
        if (*f.ziel) {
            EXPECT_EQ(modus_von(u.oben / f.ziel), f.modus);
        }
        const fs::path name = name_von(u, i);
        EXPECT_FALSE(fs::exists(fs::symlink_status(name)));
        EXPECT_EQ(fs::exists(fs::symlink_status(name.string() + ".fremd")), f.grund != nullptr);
    }
}

// Reports that differ only in their numbers are one kind: the log keeps the first of each, with how
// often it came (" (<n> mal gemeldet)"). How often each kind came.
std::map<std::string, int> arten_von(const std::vector<std::string>& texte) {
    std::map<std::string, int> arten;
    for (std::string t : texte) {
        int n = 1;
        const std::size_t mal = t.rfind(" (");
        if (mal != std::string::npos && t.ends_with(" mal gemeldet)")) {
            n = std::stoi(t.substr(mal + 2));
            t.erase(mal);
        }
        std::string art;
        for (const char c : t)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                art += c;
            else if (art.empty() || art.back() != '#')
                art += '#';
        arten[art] += n;
    }
    return arten;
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
        std::vector<std::string> log;
        for (int i = 0; i < ini::lesen_zahl(config, "Allgemein", "Errorlog", 0); ++i) {
            const std::string t = ini::lesen_text(config, "Errorlog", std::to_string(i), "");
            if (t.starts_with("Leihgaben_beendeter_Laeufe_zurueckgeben")) log.push_back(t);
        }
        EXPECT_EQ(arten_von(log), arten_von(erwartete_berichte(u)));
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
            std::sort(Berichte.begin(), Berichte.end());
            EXPECT_EQ(Berichte, erwartete_berichte(u));
            nachsehen(u);
        });
    }
    freigeben(u.save);
}

// Where a record is not the game's (another owner, writable by the group, a path outside the save
// folder, "..", special bits, rights the folder does not have, a link or a pipe as the record,
// whichever process its name names), it is reported and set aside; a path through a link finds no
// folder, nor does one to a folder of another user, even for root: each is reported as such, and the
// record goes. No mode changes.
TEST(Leihgaben, EineAufzeichnungDieDasSpielNichtSchriebAendertAlsRootKeinenModus) {
    ASSERT_EQ(::geteuid(), 0u) << Root_noetig;
    tabelle(false);
}

TEST(Leihgaben, EineAufzeichnungDieDasSpielNichtSchriebAendertAlsNutzerKeinenModus) {
    ASSERT_EQ(::geteuid(), 0u) << Root_noetig;
    tabelle(true);
}

}  // namespace
