// What the frame thread does to the disk while a save starts: the quick-save key, the save dialog
// and the autosave, in a game folder that holds many saves, each with entries of the player's.
// The frame thread only fixes what the save holds (the game turned into bytes, the packs held as
// they are); finding the save folders, the old save, what a save cut off left and the spellings
// is the save thread's work. Each call of the frame thread into the C library that touches the
// file system is counted by a library preloaded into the program (tests/syncattrappe/
// Dateizaehler.c); where it is not loaded yet, the case starts this binary anew with it and
// takes that run's verdict.
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Rundgang.h"
#include "foundation/Fehler.h"
#include "foundation/Info.h"
#include "foundation/Seams.h"
#include "foundation/Spielstatus.h"
#include "persistence/Spielstaende.h"
#include "platform/base/Datei.h"

extern char** environ;

namespace {

using namespace bhmtest;
namespace fs = std::filesystem;

// The most calls that touch the file system the frame thread may make while a save starts,
// whatever the folder holds: the game holds the four packs it shows from the moment it shows them,
// and a save looks at each once on its descriptor (nothing wrote into it since); it reads nothing
// of them (their kind was checked when they were shown).
constexpr long kHoechstens = 4;
// Saves in the game folder besides those the case makes.
constexpr int kSpielstaende = 30;

// The counter's functions, where it is loaded.
struct Zaehler {
    void (*zuruecksetzen)() = nullptr;
    long (*stand)() = nullptr;
    long (*ordner_gelesen)() = nullptr;
    const char* (*bericht)() = nullptr;
    bool geladen() const { return zuruecksetzen && stand && ordner_gelesen && bericht; }
};

Zaehler zaehler_finden() {
    Zaehler z;
    *reinterpret_cast<void**>(&z.zuruecksetzen) = ::dlsym(RTLD_DEFAULT, "bhm_dateizaehler_zuruecksetzen");
    *reinterpret_cast<void**>(&z.stand) = ::dlsym(RTLD_DEFAULT, "bhm_dateizaehler_stand");
    *reinterpret_cast<void**>(&z.ordner_gelesen) = ::dlsym(RTLD_DEFAULT, "bhm_dateizaehler_ordner_gelesen");
    *reinterpret_cast<void**>(&z.bericht) = ::dlsym(RTLD_DEFAULT, "bhm_dateizaehler_bericht");
    return z;
}

// What the frame thread did to the disk within one save's start.
struct Zaehlung {
    long aufrufe = -1, ordner_gelesen = -1;
    std::string bericht;
};

Zaehlung nehmen(const Zaehler& z) { return {z.stand(), z.ordner_gelesen(), z.bericht()}; }

// The game's saves as the frame loop and the keys reach them, each start of a save counted.
struct Gezaehlte_Persistenz : PersistenzSeam {
    PersistenzSeam& echt;
    const Zaehler& zaehler;
    std::vector<std::pair<std::string, Zaehlung>> starts;
    Gezaehlte_Persistenz(PersistenzSeam& e, const Zaehler& z) : echt(e), zaehler(z) {}
    void LSU_Hintergrund_laden() override { echt.LSU_Hintergrund_laden(); }
    void LSU_Hintergrund_vorbereiten() override { echt.LSU_Hintergrund_vorbereiten(); }
    bool LSU_Speichern(const std::string& name, const std::string& meldung) override {
        zaehler.zuruecksetzen();
        const bool gestartet = echt.LSU_Speichern(name, meldung);
        starts.emplace_back(name, nehmen(zaehler));
        return gestartet;
    }
    void LSU_Speichern_abwarten() override { echt.LSU_Speichern_abwarten(); }
    void LSU_Speichern_melden() override { echt.LSU_Speichern_melden(); }
    bool LSU_Laden(const std::string& name, const std::string& ordner) override {
        return echt.LSU_Laden(name, ordner);
    }
};

// Checks one save's start and says what was counted.
void pruefen(const std::string& weg, const Zaehlung& z) {
    SCOPED_TRACE(weg);
    std::printf("[ counted  ] %s: %ld calls on the frame thread, %ld folder reads\n", weg.c_str(), z.aufrufe,
                z.ordner_gelesen);
    EXPECT_LE(z.aufrufe, kHoechstens)
        << "the frame thread walked the disk while the save started: " << z.bericht;
    EXPECT_EQ(z.ordner_gelesen, 0) << "the frame thread read a folder while the save started: " << z.bericht;
}

// A save as the player leaves it: a note, a folder of pictures, a file manager's dotfile.
void spielereintraege(const fs::path& spielstand, int n) {
    std::ofstream(spielstand / "notiz.txt", std::ios::binary) << "Notiz " << n << "\r\n";
    fs::create_directories(spielstand / "Bilder" / "alt");
    for (int i = 0; i < 4; ++i)
        std::ofstream(spielstand / "Bilder" / ("bild" + std::to_string(i) + ".png"), std::ios::binary)
            << std::string(100 + i, 'x');
    std::ofstream(spielstand / ".directory", std::ios::binary) << "[Desktop Entry]\n";
}

// The case as the counter sees it: the program in a game folder of many saves, played to each
// save's start through its input.
void im_gezaehlten_Spiel(const Zaehler& zaehler) {
    Rundgang g("speicherstart");
    // The smallest game with the start building placed; the autosave on at its shortest interval.
    ASSERT_TRUE(g.im_kleinsten_Spiel(true)) << "the start building stands";

    // One save made by the game, copied as the player's many saves and as the old saves of the
    // names saved below; each with entries of the player's.
    g.taste(plattform::VK_F5);
    ASSERT_TRUE(g.frames_bis_angesagt("Gespeichert als Quicksave"));
    const fs::path single = g.ordner().path() / "save" / "single";
    for (int i = 0; i < kSpielstaende; ++i) {
        const fs::path ziel = single / ("Spiel " + std::to_string(i));
        fs::copy(single / "Quicksave", ziel, fs::copy_options::recursive);
        spielereintraege(ziel, i);
    }
    for (const char* name : {"Autosave", "Am Fluss"}) fs::copy(single / "Quicksave", single / name);
    for (const char* name : {"Quicksave", "Autosave", "Am Fluss"}) spielereintraege(single / name, 99);

    // The counter sees the file layer's looks and folder reads on this thread: a count of 0 below
    // is one of nothing done, not of nothing seen.
    zaehler.zuruecksetzen();
    EXPECT_TRUE(Ordner_existiert(Programmpfad + "save\\single"));
    EXPECT_FALSE(Ordner_eintraege(Programmpfad + "save\\single").empty());
    ASSERT_GE(zaehler.stand(), 2) << "the counter does not see the file layer's calls";
    ASSERT_GE(zaehler.ordner_gelesen(), 1) << "the counter does not see the file layer's folder reads";

    Gezaehlte_Persistenz gezaehlt(Persistenz(), zaehler);
    Persistenz_setzen(&gezaehlt);
    struct Zurueck {
        PersistenzSeam& echt;
        ~Zurueck() { Persistenz_setzen(&echt); }
    } zurueck{gezaehlt.echt};

    g.taste(plattform::VK_F5);
    ASSERT_TRUE(g.frames_bis_angesagt("Gespeichert als Quicksave"));
    ASSERT_EQ(gezaehlt.starts.size(), 1u);
    pruefen("quick save (F5)", gezaehlt.starts[0].second);

    // The dialog's save button: counted from the click to the end of its frame.
    ASSERT_TRUE(g.speicherdialog_mit("Am Fluss"));
    zaehler.zuruecksetzen();
    plattform::Eingabe_Maustaste(plattform::Maustaste::Links, true);
    plattform::Eingabe_Maustaste(plattform::Maustaste::Links, false);
    g.frames(1);
    const Zaehlung getippt = nehmen(zaehler);
    ASSERT_TRUE(g.frames_bis_angesagt("Gespeichert alsAm Fluss"));
    pruefen("save dialog", getippt);

    // The autosave comes from the frames' counter, the interval after the last save.
    const std::size_t vorher = gezaehlt.starts.size();
    ASSERT_TRUE(g.bis_zum_Autosave());
    ASSERT_TRUE(g.frames_bis([&] { return gezaehlt.starts.size() > vorher; }, 20));
    ASSERT_EQ(gezaehlt.starts.back().first, "Autosave");
    ASSERT_TRUE(g.frames_bis_angesagt("Gespeichert als Autosave"));
    pruefen("autosave", gezaehlt.starts.back().second);

    // Every save is in place with the player's entries it had.
    for (const char* name : {"Quicksave", "Autosave", "Am Fluss"}) {
        EXPECT_TRUE(fs::exists(single / name / "Pruefsummen.sav")) << name;
        EXPECT_TRUE(fs::exists(single / name / "Bilder" / "bild3.png")) << name;
        EXPECT_TRUE(fs::exists(single / name / "notiz.txt")) << name;
    }

    // A save whose start fails does no more there than one that succeeds, and names what failed:
    // a tool wrote into the building atlas the game shows (in place, as a copy over the name does).
    const fs::path atlas = g.spielordner() / "Daten" / "Gebaeudepack.BMP";
    fs::permissions(atlas, fs::perms::owner_write, fs::perm_options::add);
    std::ofstream(atlas, std::ios::binary | std::ios::in | std::ios::out) << "kein Bild";
    const std::size_t bis_hier = gezaehlt.starts.size();
    Error_Silence = false;
    GUI_Info_leeren();
    g.taste(plattform::VK_F5);
    EXPECT_FALSE(g.frames_bis([] { return Rundgang::angesagt("Gespeichert als Quicksave"); }, 20));
    ASSERT_EQ(gezaehlt.starts.size(), bis_hier + 1);
    pruefen("quick save that fails at its start", gezaehlt.starts.back().second);
    std::string zeile;
    for (const std::string& t : Fehlerzeile()) zeile += t + "\n";
    EXPECT_NE(zeile.find("Daten\\Gebaeudepack.BMP"), std::string::npos) << zeile;
    EXPECT_EQ(zeile.find(".neu"), std::string::npos) << zeile;
    EXPECT_TRUE(fs::exists(single / "Quicksave" / "notiz.txt")) << "the old save stays";
}

// Runs this case in a new process of this binary with the counter preloaded; that run's output
// and its exit status.
std::string mit_zaehler(const std::string& fall, int& status) {
    const fs::path ausgabe = fs::temp_directory_path() / ("bhm_speicherstart_" + std::to_string(::getpid()));
    std::vector<std::string> umgebung;
    std::string preload = BHM_DATEIZAEHLER, asan = "verify_asan_link_order=0";
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        // The run is one case of its own: no shard of the runner's, no result file of its.
        if (v.rfind("GTEST_", 0) == 0) continue;
        if (v.rfind("LD_PRELOAD=", 0) == 0)
            preload += ":" + v.substr(11);
        else if (v.rfind("ASAN_OPTIONS=", 0) == 0)
            asan = v.substr(13) + ":" + asan;
        else
            umgebung.push_back(v);
    }
    umgebung.push_back("LD_PRELOAD=" + preload);
    umgebung.push_back("ASAN_OPTIONS=" + asan);
    std::vector<char*> env;
    for (std::string& v : umgebung) env.push_back(v.data());
    env.push_back(nullptr);
    std::string programm = "/proc/self/exe", filter = "--gtest_filter=" + fall;
    char* argv[] = {programm.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&aktionen, 1, 2);
    pid_t kind = -1;
    const int fehler = posix_spawn(&kind, programm.c_str(), &aktionen, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&aktionen);
    status = -1;
    if (fehler != 0) return "posix_spawn: " + std::string(std::strerror(fehler));
    while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
    std::ifstream in(ausgabe, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::error_code ec;
    fs::remove(ausgabe, ec);
    return text.str();
}

TEST(Rundgang, EinSpeicherstartSuchtImBildfadenKeineOrdnerAb) {
    const Zaehler zaehler = zaehler_finden();
    if (zaehler.geladen()) {
        im_gezaehlten_Spiel(zaehler);
        return;
    }
    ASSERT_TRUE(fs::exists(BHM_DATEIZAEHLER))
        << "the counter library " << BHM_DATEIZAEHLER << " is missing: build the target bhm_dateizaehler";
    const std::string fall = "Rundgang.EinSpeicherstartSuchtImBildfadenKeineOrdnerAb";
    int status = -1;
    const std::string ausgabe = mit_zaehler(fall, status);
    // The counts show in this run's output too.
    std::istringstream zeilen(ausgabe);
    for (std::string zeile; std::getline(zeilen, zeile);)
        if (zeile.rfind("[ counted  ]", 0) == 0) std::printf("%s\n", zeile.c_str());
    ASSERT_NE(ausgabe.find("[       OK ] " + fall), std::string::npos)
        << "the run with the counter preloaded did not pass the case (exit status " << status << "):\n"
        << ausgabe;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ausgabe;
}

}  // namespace
