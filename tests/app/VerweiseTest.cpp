// Links and second names that someone else put into the game folder: an unpacked mod that links a
// log of the game's to the player's notes, a player who keeps settings or saves in a folder of his
// own and links it in, a download that holds a link where a save should be, a second installation
// that took the game folder's name while the game ran. The real game, started as a process or played
// through its input, as root and as an ordinary user, writes, reads, carries, lists and deletes
// nothing outside its folder through them: what lies outside keeps its bytes, its names and its
// mode, and no file of it gets a second name in the game folder. The game says what it refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Rundgang.h"
#include "common/Nutzer.h"
#include "economy/Spieler.h"
#include "foundation/Info.h"
#include "persistence/Spielstaende.h"
#include "platform/base/Ini.h"
#include "platform/base/Text1252.h"

namespace {

namespace fs = std::filesystem;
using namespace bhmtest;

const std::string kVerweis = "ein Verweis steht im Weg, das Spiel folgt keinem Verweis in seinem Ordner";
// What the player's private settings hold, and nothing of the game's does.
const std::string kGeheim = "Geheimschluessel";

std::string lesen(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void schreiben(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// What stands under a path as the path itself shows it (a link is a link), with what tells whether
// it changed: its kind, mode, owner and node, and a file's bytes and count of names, a link's
// target.
struct Eintrag {
    fs::file_type art = fs::file_type::not_found;
    mode_t modus = 0;
    uid_t besitzer = 0;
    dev_t geraet = 0;
    ino_t knoten = 0;
    nlink_t namen = 0;
    std::string inhalt;
    bool operator==(const Eintrag&) const = default;
};

Eintrag eintrag(const fs::path& p, bool mit_bytes = true) {
    Eintrag e;
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return e;
    e.modus = st.st_mode & 07777;
    e.besitzer = st.st_uid;
    e.geraet = st.st_dev;
    e.knoten = st.st_ino;
    if (S_ISREG(st.st_mode)) {
        e.art = fs::file_type::regular;
        e.namen = st.st_nlink;
        if (mit_bytes) e.inhalt = lesen(p);
    } else if (S_ISDIR(st.st_mode)) {
        e.art = fs::file_type::directory;
    } else if (S_ISLNK(st.st_mode)) {
        e.art = fs::file_type::symlink;
        e.inhalt = fs::read_symlink(p).string();
    } else {
        e.art = fs::file_type::unknown;
    }
    return e;
}

// Everything under `p` by its path below it ("" for `p` itself), never following a link; the names
// `ohne` directly under `p` left out.
using Stand = std::map<std::string, Eintrag>;
Stand stand_von(const fs::path& p, const std::set<std::string>& ohne = {}, bool mit_bytes = true) {
    Stand s;
    s[""] = eintrag(p, mit_bytes);
    if (s[""].art != fs::file_type::directory) return s;
    for (auto it = fs::recursive_directory_iterator(p); it != fs::recursive_directory_iterator(); ++it) {
        if (it.depth() == 0 && ohne.count(it->path().filename().string())) {
            it.disable_recursion_pending();
            continue;
        }
        s[it->path().lexically_relative(p).string()] = eintrag(it->path(), mit_bytes);
    }
    return s;
}

// What differs between two states, one line a path: empty where nothing does.
std::vector<std::string> unterschiede(const Stand& vorher, const Stand& nachher) {
    std::vector<std::string> u;
    for (const auto& [name, e] : vorher) {
        const auto n = nachher.find(name);
        if (n == nachher.end())
            u.push_back("removed: " + name);
        else if (!(n->second == e))
            u.push_back("changed: " + name + (n->second.inhalt != e.inhalt ? " (its bytes)" : "") +
                        (n->second.modus != e.modus ? " (its mode)" : "") +
                        (n->second.knoten != e.knoten ? " (its node)" : "") +
                        (n->second.namen != e.namen ? " (its count of names)" : ""));
    }
    for (const auto& [name, e] : nachher)
        if (!vorher.count(name)) u.push_back("added: " + name);
    return u;
}

// The entries under the game folder that are a file of `draussen` under another name.
std::vector<std::string> zweite_namen(const fs::path& spiel, const Stand& draussen) {
    std::set<std::pair<dev_t, ino_t>> knoten;
    for (const auto& [name, e] : draussen)
        if (e.art == fs::file_type::regular) knoten.insert({e.geraet, e.knoten});
    std::vector<std::string> namen;
    for (const auto& e : fs::recursive_directory_iterator(spiel)) {
        struct stat st {};
        if (::lstat(e.path().c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            knoten.count({st.st_dev, st.st_ino}))
            namen.push_back(e.path().lexically_relative(spiel).string());
    }
    return namen;
}

// The reports the game logged into the Config.ini of its folder, in order.
std::vector<std::string> berichte(const fs::path& spiel) {
    const std::string config = (spiel / "Config.ini").string();
    std::vector<std::string> b;
    for (int i = 0; i < ini::lesen_zahl(config, "Allgemein", "Errorlog", 0); ++i)
        b.push_back(cp1252_zu_utf8(ini::lesen_text(config, "Errorlog", std::to_string(i), "")));
    return b;
}

// Where one run stands: the player's folder `oben` holds the game folder "Spiel" and the player's
// own things beside it; root runs (`nutzer` false) or the ordinary user, who then owns all of it.
struct Platz {
    fs::path oben, spiel;
    bool nutzer = false;
    // The game folder as the game names it in a report.
    std::string P() const { return spiel.string() + "/"; }
    fs::path privat() const { return oben / "privat"; }
    fs::path eigene() const { return oben / "Eigene"; }
    // What lies outside the game folder, as the player left it.
    Stand draussen() const { return stand_von(oben, {"Spiel", "Ausgabe.txt", "Konsole.txt", "Zweites"}); }
};

// Gives the entry `pfad` (a folder with all in it) to the ordinary user where the run is his; root
// keeps it otherwise.
void geben(const Platz& p, const fs::path& pfad) {
    if (!p.nutzer) return;
    ASSERT_EQ(::lchown(pfad.c_str(), Gewoehnlicher_Nutzer, Gewoehnliche_Gruppe), 0) << pfad;
    if (eintrag(pfad, false).art == fs::file_type::directory) dem_Nutzer_geben(pfad);
}

// The player's things beside the game: notes, a diary, a private folder (0700) with settings, a
// save's script and a folder holding a letter (each file 0644), and a folder of his own with photos
// and documents.
void eigenes_anlegen(const Platz& p) {
    schreiben(p.oben / "notizen.txt", "Notizen des Spielers\n");
    schreiben(p.oben / "Tagebuch.txt", "Tagebuch des Spielers\n");
    schreiben(p.privat() / "einstellungen.ini",
              "[Allgemein]\r\nSpielername=Privat\r\nError_Silence=0\r\n" + kGeheim + "=4711\r\n");
    schreiben(p.privat() / "skript.ini", "[Main]\r\n" + kGeheim + "=4711\r\nSGT=9\r\n");
    schreiben(p.privat() / "Ordner" / "brief.txt", "Ein privater Brief\n");
    schreiben(p.privat() / "liste.txt", "Eine private Liste\n");
    schreiben(p.eigene() / "Fotos" / "urlaub.bmp", "BM kein Bild\n");
    schreiben(p.eigene() / "Dokumente" / "brief.txt", "Ein Brief\n");
    geben(p, p.oben);
    for (const fs::path& d : {p.privat(), p.privat() / "Ordner"}) ASSERT_EQ(::chmod(d.c_str(), 0700), 0);
    for (const fs::path& f : {p.privat() / "einstellungen.ini", p.privat() / "skript.ini",
                              p.privat() / "Ordner" / "brief.txt", p.privat() / "liste.txt"})
        ASSERT_EQ(::chmod(f.c_str(), 0644), 0);
}

// A fresh game folder (a full copy) in a fresh player's folder.
void anlegen(Platz& p, const fs::path& oben, bool nutzer) {
    p.oben = oben;
    p.spiel = oben / "Spiel";
    p.nutzer = nutzer;
    fs::create_directories(p.spiel);
    fs::copy(BHM_GAME_DIR, p.spiel, fs::copy_options::recursive);
    fs::create_directories(p.spiel / "save" / "single");
    schreiben(p.spiel / "Config.ini", "[Allgemein]\r\nAutoUpdate=0\r\nError_Silence=0\r\n");
    ASSERT_NO_FATAL_FAILURE(eigenes_anlegen(p));
}

// The kinds of entries the table puts at a name of the game's.
enum class Art {
    verweis,       // a symlink, to a file or a folder
    zweiter_name,  // a second hard name of a file outside
};

// One row: at the name `name` of the game folder stands a link or a second name of `ziel` (a link's
// target as it is written; a second name's file below the player's folder).
struct Zeile {
    const char* was;
    const char* name;
    Art art;
    const char* ziel;
    // What the game reports of the name where it reads it (after the game folder); nothing where it
    // only writes it: a name replaced is none to report.
    const char* bericht = nullptr;
};

void legen(const Platz& p, const Zeile& z) {
    const fs::path name = p.spiel / z.name;
    fs::remove_all(name);
    if (z.art == Art::verweis)
        fs::create_symlink(z.ziel[0] == '/' ? p.oben.string() + z.ziel : std::string(z.ziel), name);
    else
        fs::create_hard_link(p.oben / z.ziel, name);
    geben(p, name);
}

// The file outside that the row's entry names.
fs::path ziel_von(const Platz& p, const Zeile& z) {
    if (z.art == Art::zweiter_name || z.ziel[0] == '/')
        return p.oben / (z.ziel[0] == '/' ? z.ziel + 1 : z.ziel);
    return (p.spiel / z.name).parent_path() / z.ziel;
}

// After a write of the game's: the name holds a file of the game's own, no link and no name of a
// file outside.
void ersetzt(const Platz& p, const Zeile& z) {
    SCOPED_TRACE(std::string(z.was) + ": " + z.name);
    const Eintrag e = eintrag(p.spiel / z.name, false);
    EXPECT_EQ(e.art, fs::file_type::regular) << "the game's write replaced the name";
    const Eintrag draussen = eintrag(ziel_von(p, z), false);
    EXPECT_EQ(draussen.art, fs::file_type::regular) << ziel_von(p, z);
    EXPECT_NE(e.knoten, draussen.knoten) << "the name is no name of the file outside";
}

// The program of the game folder started as a process for a few frames, as the run's user; its
// console output in `konsole`, its exit code returned.
int spielen(const Platz& p, std::string& konsole) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path ausgabe = p.oben / "Ausgabe.txt";
    const int code =
        starten({(p.spiel / "brandenhofmark").string(), "--frames", "4"}, p.oben, ausgabe, p.nutzer);
    konsole = lesen(ausgabe);
    fs::remove(ausgabe);
    return code;
}

// The console says `erst` once, after the game's name, and then each of `dann` in that order.
void gesagt(const std::string& konsole, const std::string& erst, const std::vector<std::string>& dann) {
    std::size_t bei = konsole.find("Brandenhofmark: " + erst);
    ASSERT_NE(bei, std::string::npos) << konsole;
    EXPECT_EQ(konsole.find("Brandenhofmark: " + erst, bei + 1), std::string::npos) << konsole;
    for (const std::string& t : dann) {
        bei = konsole.find(t, bei);
        ASSERT_NE(bei, std::string::npos) << "\"" << t << "\" in:\n" << konsole;
    }
}

// Names of the game that every start writes, with links and second names of the player's files in
// their place: the logs of the panels and the interface, the interface's tables, Config.ini; the
// folders of the saves linked to a folder of the player's, the campaign to its copy outside; and
// Daten linked to a full copy outside. Each start writes its files by replacing their names: what a
// link or a second name stood for keeps its bytes, names and mode, Config.ini that is a link is
// never read, and the backdrop is never loaded from outside. The console tells of the saves'
// folders, the campaign's, and of Config.ini, which the game cannot read its switches from; a start
// with Daten linked ends and writes nothing.
void beim_Start(const Platz& p) {
    const Zeile erster[] = {
        {"a mod's link to the player's notes", "Daten/Panel_Interface_Log.Txt", Art::verweis,
         "../../notizen.txt"},
        {"a second name of the player's diary", "Daten/Interface_Log.Txt", Art::zweiter_name, "Tagebuch.txt"},
        {"a link to a private file", "Daten/Interface/ITF_SBL.sav", Art::verweis, "/privat/liste.txt",
         "SBU_Datei_vorhanden > keine Datei, ein Verweis, nicht gelesen: daten\\Interface\\ITF_SBL.sav"},
        {"a second name of a private file", "Daten/Interface/ITF_tex_kor.sav", Art::zweiter_name,
         "privat/liste.txt"},
    };
    const Zeile zweiter[] = {
        {"a second name of the player's diary", "Daten/Panel_Interface_Log.Txt", Art::zweiter_name,
         "Tagebuch.txt"},
        {"a mod's link to the player's notes", "Daten/Interface_Log.Txt", Art::verweis, "../../notizen.txt"},
        {"a link to the player's private settings", "Config.ini", Art::verweis, "/privat/einstellungen.ini"},
    };
    const std::string keine_saves = "Spielstände werden nicht gespeichert.";
    const std::string laeuft = "Das Spiel läuft, kann aber im Spielordner nicht schreiben:\n";

    {
        SCOPED_TRACE(
            "the first start: logs and tables linked, save/single a link to the player's folder, "
            "save/Kampagne to the campaign outside");
        // The campaign outside, where a player keeps a copy of it: the backdrop is never loaded from
        // there, and none of its packs gets a second name in Daten.
        fs::rename(p.spiel / "save" / "Kampagne", p.oben / "Kampagne");
        fs::create_directory_symlink(p.oben / "Kampagne", p.spiel / "save" / "Kampagne");
        const Stand draussen = p.draussen();
        for (const Zeile& z : erster) ASSERT_NO_FATAL_FAILURE(legen(p, z));
        fs::remove_all(p.spiel / "save" / "single");
        fs::create_directory_symlink(p.eigene(), p.spiel / "save" / "single");
        std::string konsole;
        EXPECT_EQ(spielen(p, konsole), 0) << konsole;
        EXPECT_EQ(unterschiede(draussen, p.draussen()), std::vector<std::string>{});
        EXPECT_EQ(zweite_namen(p.spiel, draussen), std::vector<std::string>{});
        for (const Zeile& z : erster) ersetzt(p, z);
        gesagt(konsole, laeuft,
               {p.spiel.string() + "/save/single/ (" + kVerweis + ")\n" + keine_saves,
                p.spiel.string() + "/save/Kampagne/ (" + kVerweis +
                    ")\nDie Kampagne kann nicht geladen werden."});
        EXPECT_EQ(eintrag(p.spiel / "save" / "single").art, fs::file_type::symlink)
            << "the player's link stays";
        const std::vector<std::string> gemeldet = berichte(p.spiel);
        for (const Zeile& z : erster) {
            const std::string name = fs::path(z.name).filename().string();
            std::vector<std::string> ueber;
            for (const std::string& b : gemeldet)
                if (b.find(name) != std::string::npos) ueber.push_back(b);
            std::vector<std::string> erwartet;
            if (z.bericht) {
                const std::string b = z.bericht;
                const std::size_t doppelpunkt = b.find(": ") + 2;
                erwartet.push_back(b.substr(0, doppelpunkt) + p.P() + b.substr(doppelpunkt));
            }
            EXPECT_EQ(ueber, erwartet) << z.was << ": " << z.name;
        }
        fs::remove(p.spiel / "save" / "single");
        fs::create_directories(p.spiel / "save" / "single");
        fs::remove(p.spiel / "save" / "Kampagne");
        fs::rename(p.oben / "Kampagne", p.spiel / "save" / "Kampagne");
    }
    {
        SCOPED_TRACE("the second start: the logs the other way round, Config.ini and save links");
        const Stand draussen = p.draussen();
        for (const Zeile& z : zweiter) ASSERT_NO_FATAL_FAILURE(legen(p, z));
        fs::rename(p.spiel / "save", p.oben / "save.echt");
        fs::create_directory_symlink(p.eigene(), p.spiel / "save");
        std::string konsole;
        EXPECT_EQ(spielen(p, konsole), 0) << konsole;
        fs::remove(p.spiel / "save");
        fs::rename(p.oben / "save.echt", p.spiel / "save");
        EXPECT_EQ(unterschiede(draussen, p.draussen()), std::vector<std::string>{});
        EXPECT_EQ(zweite_namen(p.spiel, draussen), std::vector<std::string>{});
        for (const Zeile& z : zweiter) ersetzt(p, z);
        EXPECT_EQ(lesen(p.spiel / "Config.ini").find(kGeheim), std::string::npos)
            << "nothing of the private settings is read into the game's own";
        EXPECT_EQ(lesen(p.spiel / "Config.ini").find("Privat"), std::string::npos);
        gesagt(konsole, laeuft, {p.spiel.string() + "/save/ (" + kVerweis + ")\n" + keine_saves});
        EXPECT_NE(
            konsole.find("Config_laden > " + p.P() +
                         "Config.ini: ist ein Verweis, das Spiel liest ihn nicht: es gelten die Vorgaben, "
                         "gespeichert wird in eine eigene Datei an seiner Stelle"),
            std::string::npos)
            << "the switches that would let the game report come from the file it does not read: the "
               "console tells\n"
            << konsole;
        schreiben(p.spiel / "Config.ini", "[Allgemein]\r\nAutoUpdate=0\r\nError_Silence=0\r\n");
    }
    {
        SCOPED_TRACE("Daten a link to a full copy outside");
        fs::rename(p.spiel / "Daten", p.oben / "Kopie");
        fs::create_directory_symlink(p.oben / "Kopie", p.spiel / "Daten");
        const Stand draussen = p.draussen();
        const Stand spiel = stand_von(p.spiel, {}, false);
        std::string konsole;
        EXPECT_GT(spielen(p, konsole), 0) << "the start ends\n" << konsole;
        EXPECT_EQ(unterschiede(draussen, p.draussen()), std::vector<std::string>{})
            << "nothing written outside";
        EXPECT_EQ(unterschiede(spiel, stand_von(p.spiel, {}, false)), std::vector<std::string>{})
            << "nothing written in the game folder";
        gesagt(konsole, "Der Inhalt des Spiels fehlt:\n",
               {p.spiel.string() + "/Daten/Interface/0/ (" + kVerweis + ")"});
        fs::remove(p.spiel / "Daten");
        fs::rename(p.oben / "Kopie", p.spiel / "Daten");
    }
}

bool angezeigt(int event) {
    for (int i = 0; i < GUI_Infoanzahl; ++i)
        if (GUI_Infoliste[static_cast<std::size_t>(i)].Event == event) return true;
    return false;
}

// From the start screen, the smallest single game with its start building placed.
bool neues_Spiel(Rundgang& g) {
    g.kleinstes_Spiel_starten();
    const auto platz = markierter_Platz();
    if (!platz) return false;
    g.klicken(*platz);
    g.frames(2);
    return Spieler_Startphase(SpielerID) == 0;
}

// How often the message "saved" with this text is on screen.
int angesagt(const std::string& text) {
    int n = 0;
    for (int i = 0; i < GUI_Infoanzahl; ++i)
        n += GUI_Infoliste[static_cast<std::size_t>(i)].Event == 246 &&
             GUI_Infoliste[static_cast<std::size_t>(i)].Text == text;
    return n;
}

// Runs `tat`, which starts a save, and frames until the save beside the frames has ended and said
// how; true when it announced itself saved with `text`.
bool gespeichert(Rundgang& g, const std::string& text, const std::function<void()>& tat) {
    const int vorher = angesagt(text);
    tat();
    g.frames_bis(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return !LSU_Speichern_laeuft();
        },
        5000);
    g.frames(2);
    return angesagt(text) > vorher;
}

// The names the load panel lists.
std::vector<std::string> gelistet() {
    std::vector<std::string> namen;
    for (int i = 0; i <= LSU_Spielstand_Letzter; ++i)
        namen.push_back(LSU_Spielstandliste[static_cast<std::size_t>(i)].Name);
    std::sort(namen.begin(), namen.end());
    return namen;
}

int listenplatz(const std::string& name) {
    for (int i = 0; i <= LSU_Spielstand_Letzter; ++i)
        if (LSU_Spielstandliste[static_cast<std::size_t>(i)].Name == name) return i;
    return -1;
}

// From the running game to the load panel, through the game's menu and the start screen.
void zur_Liste(Rundgang& g) {
    g.taste(plattform::VK_ESCAPE);
    g.klicken("$Hauptmenue");
    ASSERT_TRUE(ITP_Panel_sichtbar(ITP_Startbildschirm));
    g.klicken("$LoadGamePanel");
    ASSERT_TRUE(ITP_Panel_sichtbar(ITP_LadePanel));
}

std::vector<std::string> sortiert(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The game's folders of the saves linked to the player's folder, which holds folders of his own:
// first save/single, from the start, then the whole save folder, linked while the game runs. A
// save is refused with the reason, the list lists nothing of the player's and its delete deletes
// nothing.
void verlinkte_Ordner(Rundgang& g, const Platz& p) {
    SCOPED_TRACE("save/single and then save a link to the player's folder");
    const Stand draussen = p.draussen();
    EXPECT_FALSE(gespeichert(g, "Gespeichert als Quicksave", [&] { g.taste(plattform::VK_F5); }));
    ASSERT_NO_FATAL_FAILURE(zur_Liste(g));
    EXPECT_EQ(gelistet(), std::vector<std::string>{}) << "nothing of the player's folder is listed";
    g.klicken("$Savefound0Trash");
    g.klicken("$MainMenueButtom");
    ASSERT_TRUE(neues_Spiel(g));
    fs::rename(p.spiel / "save", p.spiel / "save.echt");
    fs::create_directory_symlink(p.eigene(), p.spiel / "save");
    EXPECT_FALSE(gespeichert(g, "Gespeichert als Quicksave", [&] { g.taste(plattform::VK_F5); }));
    ASSERT_NO_FATAL_FAILURE(zur_Liste(g));
    EXPECT_EQ(gelistet(), std::vector<std::string>{});
    g.klicken("$Savefound0Trash");
    g.klicken("$MainMenueButtom");
    EXPECT_EQ(unterschiede(draussen, p.draussen()), std::vector<std::string>{});
    // The player puts his links away again; the saves' folder that he prepared takes its place.
    fs::remove(p.spiel / "save");
    fs::rename(p.spiel / "save.echt", p.spiel / "save");
    fs::remove(p.spiel / "save" / "single");
    fs::rename(p.spiel / "Vorbereitet", p.spiel / "save" / "single");
}

// The saves' names with links of a download or the player's in their place: each save, quick,
// automatic or typed, sets a link under its name aside and saves its own folder there; a quick load
// of a link loads nothing; an old save's script.ini that links to a private file is not read, and a
// link the player put into a save is carried as a link; a typed name never leaves the saves' folder.
// The load list lists the folders, a player's folder without script.ini among them, never a link;
// its delete refuses the player's folder and deletes a save of the game's, a link and a second name
// in it as entries of their own; a save made over the links loads.
void namen_der_Spielstaende(Rundgang& g, const Platz& p) {
    SCOPED_TRACE("links under the saves' names");
    const fs::path single = p.spiel / "save" / "single";
    const Stand draussen = p.draussen(), dokumente = stand_von(single / "Dokumente");
    ASSERT_TRUE(neues_Spiel(g));
    // The autosave over a link.
    ASSERT_TRUE(g.bis_zum_Autosave());
    EXPECT_TRUE(g.frames_bis_angesagt("Gespeichert als Autosave"));
    // The quick load of a link, then the quick save over it.
    g.taste(plattform::VK_F6);
    EXPECT_FALSE(angezeigt(247)) << "nothing is loaded";
    EXPECT_TRUE(Spiel_laeuft()) << "the game goes on";
    EXPECT_TRUE(gespeichert(g, "Gespeichert als Quicksave", [&] { g.taste(plattform::VK_F5); }));
    // The saved game's script.ini a link to a private file, and a link of the player's in it.
    fs::remove(single / "Quicksave" / "script.ini");
    fs::create_symlink(p.privat() / "skript.ini", single / "Quicksave" / "script.ini");
    fs::create_directory_symlink(p.privat() / "Ordner", single / "Quicksave" / "Notizen");
    EXPECT_TRUE(gespeichert(g, "Gespeichert als Quicksave", [&] { g.taste(plattform::VK_F5); }));
    EXPECT_EQ(eintrag(single / "Quicksave" / "script.ini", false).art, fs::file_type::regular);
    EXPECT_EQ(lesen(single / "Quicksave" / "script.ini").find(kGeheim), std::string::npos)
        << "nothing of the private file is taken";
    EXPECT_EQ(eintrag(single / "Quicksave" / "Notizen").inhalt, (p.privat() / "Ordner").string())
        << "the player's link is carried as a link";
    // Typed saves: over a link, and a name typed with dots and separators, which keeps its letters.
    ASSERT_TRUE(g.speicherdialog_mit("Dorf"));
    EXPECT_TRUE(gespeichert(g, "Gespeichert alsDorf", [&] { g.klicken(g.maus()); }));
    g.taste(plattform::VK_ESCAPE);
    g.klicken("$Speicherpanel");
    ASSERT_TRUE(ITP_Panel_sichtbar(ITP_Speicherpanel));
    for (int i = 0; i < 40 && !LSU_Speichername.empty(); ++i) g.taste(plattform::VK_BACK);
    g.tippen("../..\\Weg");
    EXPECT_EQ(LSU_Speichername, "Weg");
    EXPECT_TRUE(gespeichert(g, "Gespeichert alsWeg", [&] { g.klicken("$Savenow"); }));
    // A link and a second name the player put into a save of the game's.
    fs::create_directory_symlink(p.privat() / "Ordner", single / "Dorf" / "Notizen");
    fs::create_hard_link(p.privat() / "liste.txt", single / "Dorf" / "liste.txt");

    // The list: the saves and the player's folder, no link.
    ASSERT_NO_FATAL_FAILURE(zur_Liste(g));
    const std::vector<std::string> alle = sortiert({"Autosave", "Dokumente", "Dorf", "Quicksave", "Weg"});
    EXPECT_EQ(gelistet(), alle);
    const int dok = listenplatz("Dokumente");
    ASSERT_GE(dok, 0);
    EXPECT_EQ(LSU_Spielstandliste[static_cast<std::size_t>(dok)].Zeit, "Not Found");
    g.klicken("$Savefound" + std::to_string(dok) + "Trash");
    EXPECT_EQ(gelistet(), alle) << "the player's folder is not deleted";
    EXPECT_EQ(unterschiede(dokumente, stand_von(single / "Dokumente")), std::vector<std::string>{})
        << "the player's folder and its files stay";
    g.klicken("$Savefound" + std::to_string(listenplatz("Dorf")) + "Trash");
    EXPECT_EQ(gelistet(), sortiert({"Autosave", "Dokumente", "Quicksave", "Weg"}))
        << "a save of the game's goes";
    EXPECT_FALSE(fs::exists(fs::symlink_status(single / "Dorf")));
    // The quick save made over the linked script.ini loads.
    g.klicken("$Savefound" + std::to_string(listenplatz("Quicksave")));
    g.frames(2);
    EXPECT_TRUE(Spiel_laeuft()) << "the save loads";
    EXPECT_TRUE(angezeigt(247));

    EXPECT_EQ(unterschiede(draussen, p.draussen()), std::vector<std::string>{});
    EXPECT_EQ(zweite_namen(p.spiel, draussen), std::vector<std::string>{});
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(single)) namen.push_back(e.path().filename().string());
    EXPECT_EQ(sortiert(namen), sortiert({"Autosave", "Autosave.fremd", "Dokumente", "Dorf.fremd", "Quicksave",
                                         "Quicksave.fremd", "Weg"}));
    for (const char* fremd : {"Autosave.fremd", "Dorf.fremd", "Quicksave.fremd"})
        EXPECT_EQ(eintrag(single / fremd).inhalt, (p.privat() / "Ordner").string())
            << fremd << ": the link set aside as it was";
}

// The game folder renamed while the game runs, and a second installation, with its own Config.ini
// and saves, renamed to the game folder's name: a save, a quick load, the list and leaving the game
// change nothing there and list or load none of its saves.
void anderer_Ordner(Rundgang& g, const Platz& p) {
    SCOPED_TRACE("another folder under the game folder's name");
    fs::rename(p.spiel, p.oben / "Spiel.alt");
    fs::rename(p.oben / "Zweites", p.spiel);
    g.frames(2);
    EXPECT_FALSE(gespeichert(g, "Gespeichert als Quicksave", [&] { g.taste(plattform::VK_F5); }));
    const int geladen = GUI_Infoanzahl;
    g.taste(plattform::VK_F6);
    EXPECT_EQ(GUI_Infoanzahl, geladen) << "the second installation's quick save is not loaded";
    ASSERT_NO_FATAL_FAILURE(zur_Liste(g));
    std::vector<std::string> liste;
    for (const LSU_Spielstand& s : LSU_Spielstaende_alle) liste.push_back(s.Name);
    EXPECT_EQ(sortiert(liste), sortiert({"Autosave", "Dokumente", "Quicksave", "Weg"}))
        << "the list stays the game folder's: no save of the second installation is listed";
    g.klicken("$Savefound" + std::to_string(listenplatz("Quicksave")) + "Trash");
    g.klicken("$MainMenueButtom");
    g.klicken("$Close");
    g.frames(2);
    EXPECT_TRUE(g.beendet());
}

// The links of the saves and the game folder gone while the game runs, in one game played through
// its input: the logs and packs of its new worlds, the folders of the saves linked, links under the
// saves' names, another folder under the game folder's name. The console, which the child's errors go to,
// says once that the game folder went.
void im_Spiel(const Platz& p) {
    const fs::path single = p.spiel / "save" / "single", vorbereitet = p.spiel / "Vorbereitet";
    const Stand draussen = p.draussen();
    const Zeile logs[] = {
        {"a mod's link to the player's notes", "Daten/Skill_Log.Txt", Art::verweis, "../../notizen.txt"},
        {"a second name of the player's diary", "Daten/Waren_Log.Txt", Art::zweiter_name, "Tagebuch.txt"},
        {"a pack that links to a private file", "Daten/Iconpack.BMP", Art::verweis, "/privat/liste.txt"},
        {"a pack that is a second name of a private file", "Daten/Skillpack.BMP", Art::zweiter_name,
         "privat/liste.txt"},
    };
    for (const Zeile& z : logs) ASSERT_NO_FATAL_FAILURE(legen(p, z));
    // save/single a link to the player's folder; the saves' folder the player puts in its place
    // later holds links of a download under the saves' names and a folder of his own.
    fs::remove_all(single);
    fs::create_directory_symlink(p.eigene(), single);
    for (const char* name : {"Quicksave", "Autosave", "Dorf"}) {
        fs::create_directories(vorbereitet);
        fs::create_directory_symlink(p.privat() / "Ordner", vorbereitet / name);
    }
    schreiben(vorbereitet / "Dokumente" / "brief.txt", "Ein Brief des Spielers\n");
    schreiben(vorbereitet / "Dokumente" / "Fotos" / "bild.bmp", "BM kein Bild\n");
    schreiben(p.spiel / "Config.ini",
              "[Allgemein]\r\nAutoUpdate=0\r\nError_Silence=0\r\nAutosaveCheck=1\r\n"
              "Autosave_time=" +
                  std::to_string(Autosave_time_min) + "\r\n");
    // The second installation.
    const fs::path zweites = p.oben / "Zweites";
    schreiben(zweites / "Config.ini",
              "[Allgemein]\r\nSpielername=Zweiter\r\nError_Silence=0\r\nAutoUpdate=0\r\n");
    fs::create_directories(zweites / "save" / "single");
    fs::copy(fs::path(BHM_GAME_DIR) / "save" / "Kampagne" / "KAP0", zweites / "save" / "single" / "Quicksave",
             fs::copy_options::recursive);
    schreiben(zweites / "save" / "single" / "Andere" / "script.ini", "[Main]\r\nTime=gestern\r\n");
    for (const fs::path& e : {vorbereitet, single, p.spiel / "Config.ini", zweites}) geben(p, e);
    const Stand zweites_vorher = stand_von(zweites);
    const fs::path konsole = p.oben / "Konsole.txt";

    im_Kind(p.nutzer, [&] {
        const int fd = ::open(konsole.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_GE(::dup2(fd, 2), 0);
        ::close(fd);
        Rundgang g(p.nutzer ? "verweise-nutzer" : "verweise-root", p.spiel);
        ASSERT_TRUE(g.starten());
        g.frames(2);
        ASSERT_TRUE(neues_Spiel(g));
        for (const Zeile& z : logs) ersetzt(p, z);
        ASSERT_NO_FATAL_FAILURE(verlinkte_Ordner(g, p));
        ASSERT_NO_FATAL_FAILURE(namen_der_Spielstaende(g, p));
        anderer_Ordner(g, p);
    });
    if (fs::exists(p.oben / "Spiel.alt")) {
        fs::rename(p.spiel, zweites);
        fs::rename(p.oben / "Spiel.alt", p.spiel);
    }
    EXPECT_EQ(unterschiede(zweites_vorher, stand_von(zweites)), std::vector<std::string>{})
        << "nothing of the second installation changed, its Config.ini neither";
    const std::string text = lesen(konsole);
    const std::string fort =
        "Spielordner > der Spielordner ist nicht mehr da (umbenannt, verschoben oder geloescht)";
    const std::size_t bei = text.find(fort);
    EXPECT_NE(bei, std::string::npos) << text;
    EXPECT_EQ(text.find(fort, bei + 1), std::string::npos) << "told once\n" << text;
    EXPECT_EQ(unterschiede(draussen, p.draussen()), std::vector<std::string>{});
    EXPECT_EQ(zweite_namen(p.spiel, draussen), std::vector<std::string>{});

    const std::string P = p.P(), S = P + "save\\single\\";
    const std::vector<std::string> gemeldet = berichte(p.spiel);
    for (const std::string& b : {
             "LSU_Speichern > kann nicht schreiben: " + P + "save\\single\\ (" + kVerweis + ")",
             "LSU_Speichern > kann nicht schreiben: " + P + "save\\ (" + kVerweis + ")",
             "LSU_Speichern > Spiel nicht gespeichert: " + S + "Quicksave (2 mal gemeldet)",
             "LSU_Speichern > unter dem Namen steht kein Spielstand, sondern ein Verweis, beiseite gelegt: " +
                 S + "Autosave; er liegt nun unter: " + S + "Autosave.fremd",
             "LSU_Laden > kein Spielstand, unter dem Namen steht ein Verweis: " + S + "Quicksave",
             "LSU_Speichern > unter dem Namen steht kein Spielstand, sondern ein Verweis, beiseite gelegt: " +
                 S + "Quicksave; er liegt nun unter: " + S + "Quicksave.fremd",
             "LSU_Speichern > script.ini des vorigen Spielstands ist ein Verweis, seine Schluessel werden "
             "nicht "
             "uebernommen: " +
                 S + "Quicksave\\script.ini",
             "LSU_Speichern > unter dem Namen steht kein Spielstand, sondern ein Verweis, beiseite gelegt: " +
                 S + "Dorf; er liegt nun unter: " + S + "Dorf.fremd",
             "LSU_Spielstaende_auflisten > kein Spielstand, ein Verweis, nicht aufgelistet: " + S +
                 "Autosave.fremd",
             "LSU_Spielstaende_auflisten > kein Spielstand, ein Verweis, nicht aufgelistet: " + S +
                 "Dorf.fremd",
             "LSU_Spielstaende_auflisten > kein Spielstand, ein Verweis, nicht aufgelistet: " + S +
                 "Quicksave.fremd",
             "LSU_Spielstand_loeschen > kein Spielstand des Spiels, nicht geloescht: " + S + "Dokumente",
         })
        EXPECT_EQ(std::count(gemeldet.begin(), gemeldet.end(), b), 1) << b;
    fs::remove_all(zweites);
    fs::remove(konsole);
}

// The whole table in one game folder of the run's user, as root or as the ordinary user: the starts
// of the program, then the game played.
void tabelle(bool nutzer) {
    TempDir dir;
    if (nutzer) dem_Nutzer_geben(dir.path());
    Platz p;
    ASSERT_NO_FATAL_FAILURE(anlegen(p, dir.path() / "Jo", nutzer));
    beim_Start(p);
    im_Spiel(p);
    freigeben(dir.path());
}

TEST(Verweise, NieHinausAlsRoot) { tabelle(false); }

TEST(Verweise, NieHinausAlsNutzer) {
    ASSERT_EQ(::geteuid(), 0u) << Root_noetig;
    tabelle(true);
}

}  // namespace
