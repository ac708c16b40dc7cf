#include "platform/base/Datei.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

#include "common/Exfatstick.h"
#include "common/Nutzer.h"
#include "common/TempDir.h"
#include "platform/base/Text1252.h"

namespace {

TEST(Pfad, ResolvesMixedCaseAndBackslashes) {
    bhmtest::TempDir dir;
    dir.write("Daten/Skill/1/Script.srt", "Titel/Holz");
    const std::string basis = dir.folder();
    EXPECT_EQ(Pfad_aufloesen(basis + "daten\\SKILL\\1\\script.SRT"), basis + "Daten/Skill/1/Script.srt");
    EXPECT_TRUE(Datei_existiert(basis + "DATEN\\skill\\1\\SCRIPT.srt"));
    EXPECT_TRUE(Ordner_existiert(basis + "daten\\skill\\"));
    EXPECT_EQ(*Datei_lesen(basis + "daten/skill/1/script.srt"), "Titel/Holz");
}

TEST(Pfad, ExactMatchWinsOverOtherCase) {
    bhmtest::TempDir dir;
    dir.write("a/Datei.txt", "gross");
    dir.write("a/datei.txt", "klein");
    EXPECT_EQ(*Datei_lesen(dir.folder() + "a/datei.txt"), "klein");
    EXPECT_EQ(*Datei_lesen(dir.folder() + "a/Datei.txt"), "gross");
    EXPECT_EQ(*Datei_lesen(dir.folder() + "A/DATEI.txt"), "gross") << "first case-insensitive match";
}

TEST(Pfad, NewFileKeepsItsSpellingExistingFileIsOverwrittenInPlace) {
    bhmtest::TempDir dir;
    dir.write("Save/Alt.SAV", "alt");
    ASSERT_TRUE(Datei_ersetzen_ungesichert(dir.folder() + "save\\alt.sav", "neu"));
    EXPECT_EQ(dir.read("Save/Alt.SAV"), "neu");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "save"));

    ASSERT_TRUE(Ordner_anlegen(dir.folder() + "save\\Single\\Quicksave"));
    ASSERT_TRUE(Datei_ersetzen_ungesichert(dir.folder() + "SAVE\\single\\quicksave\\Map.sav", "k"));
    EXPECT_EQ(dir.read("Save/Single/Quicksave/Map.sav"), "k") << "folders resolved, new file as given";
}

// A name on the disk in letters Windows-1252 lacks is no name of the game's: the "?" each of its
// letters would become is no wildcard, so a game name of "?" finds none of the folders that look
// alike in Windows-1252. Names Windows-1252 writes are found in any case.
TEST(Pfad, LettersWindows1252LacksMatchNoQuestionMark) {
    bhmtest::TempDir dir;
    for (const char* n : {"日本", "韓国", "Łódź", "ŁÓDŹ", "Jürgen"}) dir.write(std::string(n) + "/x.txt", n);
    const std::string basis = dir.folder();
    const struct {
        std::string spielpfad, gefunden;  // found: the on-disk path, empty for none
    } faelle[] = {
        {"??\\x.txt", ""},
        {W("?ód?\\x.txt"), ""},
        {W("?ÓD?\\X.TXT"), ""},
        {W("JÜRGEN\\X.TXT"), "Jürgen/x.txt"},
        {W("jürgen\\x.txt"), "Jürgen/x.txt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(cp1252_zu_utf8(f.spielpfad));
        EXPECT_EQ(Datei_existiert(basis + f.spielpfad), !f.gefunden.empty());
        if (!f.gefunden.empty()) {
            EXPECT_EQ(Pfad_aufloesen(basis + f.spielpfad), basis + f.gefunden);
        }
    }
}

// The game folder is the system's name, bytes in any script: a path that begins with it lies in
// it, whatever folders beside it look like, and only what lies below it is matched without regard
// to case. Reports show it in Windows-1252 on the game's screen and by its real name outside.
TEST(Pfad, TheGameFolderStandsAsTheSystemNamesIt) {
    bhmtest::TempDir dir;
    for (const char* n : {"日本", "韓国"}) dir.write(std::string(n) + "/Daten/Datei.txt", n);
    const std::string ordner = Spielordner_setzen(dir.folder() + "韓国");
    EXPECT_EQ(ordner, dir.folder() + "韓国/");
    EXPECT_EQ(Pfad_aufloesen(ordner + "daten\\DATEI.txt"), ordner + "Daten/Datei.txt");
    EXPECT_EQ(Datei_lesen(ordner + "DATEN\\datei.TXT").value_or(""), "韓国");
    EXPECT_EQ(Pfad_aufloesen(dir.folder() + "韓国"), dir.folder() + "韓国");
    EXPECT_EQ(Pfad_aufloesen(dir.folder() + "韓国\\daten"), ordner + "Daten");
    EXPECT_EQ(Anzeigetext_1252("Laden > " + ordner + "Daten\\x"), "Laden > " + dir.folder() + "?\?/Daten\\x");
    EXPECT_EQ(Anzeigetext_utf8(W("Für ") + ordner + W("Daten\\ä")), "Für " + ordner + "Daten\\ä");
    Spielordner_setzen("");
}

TEST(Textdatei, ReadsAnyLineEndWritesCrLf) {
    bhmtest::TempDir dir;
    dir.write("t.txt", "a\r\nb\nc\rd\r\n\r\ne");
    auto z = Textdatei_lesen(dir.folder() + "t.txt");
    ASSERT_TRUE(z);
    EXPECT_EQ(*z, (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
    ASSERT_TRUE(Textdatei_ersetzen_ungesichert(dir.folder() + "u.txt", {"x", "", "y"}));
    EXPECT_EQ(dir.read("u.txt"), "x\r\n\r\ny\r\n");
    EXPECT_FALSE(Textdatei_lesen(dir.folder() + "fehlt.txt"));
}

TEST(Datei, SizeCopyDeleteAndListing) {
    bhmtest::TempDir dir;
    dir.write("q/eins.bin", std::string(1000, 'x'));
    EXPECT_EQ(Datei_groesse(dir.folder() + "Q/EINS.bin"), 1000);
    EXPECT_EQ(Datei_groesse(dir.folder() + "q/fehlt.bin"), -1);
    ASSERT_TRUE(Datei_kopieren(dir.folder() + "q/eins.bin", dir.folder() + "q/zwei.bin"));
    auto namen = Ordner_eintraege(dir.folder() + "q");
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"eins.bin", "zwei.bin"}));
    EXPECT_FALSE(Datei_kopieren(dir.folder() + "q/fehlt.bin", dir.folder() + "q/drei.bin"));
    EXPECT_TRUE(Ordner_loeschen(dir.folder() + "Q"));
    EXPECT_FALSE(Ordner_existiert(dir.folder() + "q"));
}

// A file of several read blocks, with every byte value and an odd tail, comes back whole.
TEST(Datei, ALargeFileIsReadByteForByte) {
    bhmtest::TempDir dir;
    for (std::size_t laenge : {std::size_t{0}, std::size_t{65536}, std::size_t{3 * 65536 + 17}}) {
        std::string bytes(laenge, '\0');
        for (std::size_t i = 0; i < laenge; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
        dir.write("gross.bin", bytes);
        const auto gelesen = Datei_lesen(dir.folder() + "gross.bin");
        ASSERT_TRUE(gelesen) << laenge;
        EXPECT_TRUE(*gelesen == bytes) << laenge;
    }
}

// A folder where a file is expected is read as no file and refuses to be written, without
// throwing past the caller.
TEST(Datei, AFolderInPlaceOfAFileIsNeitherReadNorWritten) {
    bhmtest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "HA.sav");
    const std::string pfad = dir.folder() + "ha.SAV";
    EXPECT_FALSE(Datei_existiert(pfad));
    EXPECT_FALSE(Datei_lesen(pfad));
    EXPECT_FALSE(Textdatei_lesen(pfad));
    EXPECT_FALSE(Datei_kopieren(pfad, dir.folder() + "kopie"));
    EXPECT_FALSE(Datei_ersetzen_ungesichert(pfad, "x"));
    EXPECT_FALSE(Textdatei_ersetzen_ungesichert(pfad, {"x"}));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "HA.sav"));
    EXPECT_GE(Pfad_aenderungszeit(pfad), 0);
    EXPECT_EQ(Pfad_aenderungszeit(dir.folder() + "fehlt"), -1);
}

}  // namespace

namespace {

// A file replaced as a whole leaves its other names with the old bytes; a file shared under
// two names is one file until one of them is replaced.
TEST(Datei, ReplacingAndSharingFiles) {
    bhmtest::TempDir dir;
    const std::string d = dir.folder();
    dir.write("Daten/Pack.BMP", "alt");
    ASSERT_TRUE(Ordner_anlegen(d + "save"));
    ASSERT_TRUE(Datei_teilen_oder_kopieren(d + "daten\\pack.bmp", d + "save\\Pack.BMP"));
    EXPECT_TRUE(Dieselbe_Datei(d + "Daten/Pack.BMP", d + "save/Pack.BMP"));
    EXPECT_EQ(dir.read("save/Pack.BMP"), "alt");
    EXPECT_TRUE(Datei_teilen_oder_kopieren(d + "Daten/Pack.BMP", d + "save/pack.bmp")) << "already that file";

    // Replacing keeps the spelling on disk and leaves the other name as it was.
    ASSERT_TRUE(Datei_ersetzen(d + "daten/PACK.bmp", "neu"));
    EXPECT_EQ(dir.read("Daten/Pack.BMP"), "neu");
    EXPECT_EQ(dir.read("save/Pack.BMP"), "alt");
    EXPECT_FALSE(Dieselbe_Datei(d + "Daten/Pack.BMP", d + "save/Pack.BMP"));
    // Sharing over an existing file replaces it the same way.
    dir.write("kopie", "bleibt");
    ASSERT_TRUE(Datei_teilen_oder_kopieren(d + "kopie", d + "save/dritte"));
    ASSERT_TRUE(Datei_teilen_oder_kopieren(d + "Daten/Pack.BMP", d + "kopie"));
    EXPECT_EQ(dir.read("kopie"), "neu");
    EXPECT_EQ(dir.read("save/dritte"), "bleibt");

    // Nothing is left beside the files, and a failure leaves the target as it was.
    std::filesystem::create_directories(dir.path() / "ordner" / "voll");
    dir.write("ordner/voll/x", "x");
    EXPECT_FALSE(Datei_ersetzen(d + "ordner/voll", "y"));
    EXPECT_FALSE(Datei_teilen_oder_kopieren(d + "kopie", d + "ordner/voll"));
    EXPECT_FALSE(Datei_teilen_oder_kopieren(d + "fehlt", d + "neu"));
    EXPECT_FALSE(Datei_ersetzen(d + "fehlt/datei", "y"));
    EXPECT_FALSE(Dieselbe_Datei(d + "fehlt", d + "fehlt"));
    auto namen = Ordner_eintraege(d + "ordner");
    EXPECT_EQ(namen, (std::vector<std::string>{"voll"}));
    namen = Ordner_eintraege(d + "save");
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"Pack.BMP", "dritte"}));
}

// What a replacement cut off by the end of a run left beside a file goes at the next start:
// every name of the game's own form, whatever process made it (this run's number too: pids
// repeat in containers, and nothing of this run exists at start), and the names earlier
// versions gave beside the files the game keeps there, of processes gone. A player's file of
// a like name, a folder and the files themselves stay.
TEST(Datei, LeftoversOfAReplacementCutOffGo) {
    bhmtest::TempDir dir;
    const std::string eigen = std::to_string(::getpid());
    struct Fall {
        std::string name;
        bool bleibt;
    } faelle[] = {
        // No process has a number this large; 1 always runs.
        {"Config.ini.~bhm999999998.0", false},
        {"Iconpack.BMP.~BHM" + eigen + ".3", false},
        {"Config.ini.~bhm1.2", false},
        {"Notizen.txt.~bhm999999998.10", false},
        {"Config.ini.~999999998.0", false},
        {"config.INI.~" + eigen + ".4", false},
        {"Iconpack.BMP.~999999999.12", false},
        {"Notizen.txt.~999999998.10", true},
        {"Notizen.txt.~" + eigen + ".10", true},
        {"Config.ini.~1.0", true},
        {"Config.ini", true},
        {"Config.ini.~bhm", true},
        {"Config.ini.~bhm12.", true},
        {"Config.ini.~bhmx.3", true},
        {".~bhm12.3", true},
        {"Config.ini.~bhm1234567890.3", true},
        {"a.~b", true},
        {"y.~.3", true},
    };
    for (const Fall& f : faelle) dir.write(f.name, "x");
    std::filesystem::create_directories(dir.path() / "ordner.~bhm5.1");
    EXPECT_EQ(Ersatzreste_loeschen(dir.folder(), {"Config.ini", "Iconpack.bmp"}), 7);
    for (const Fall& f : faelle) EXPECT_EQ(std::filesystem::exists(dir.path() / f.name), f.bleibt) << f.name;
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "ordner.~bhm5.1"));
}

// A replacement held after its new file is flushed, before the rename, until it is let go on.
struct Angehalten {
    static inline std::mutex m;
    static inline std::condition_variable cv;
    static inline bool steht = false, weiter = false;
    static void anhalten(Dateischritt schritt, const std::string&, const std::string&) {
        if (schritt != Dateischritt::gesichert) return;
        std::unique_lock<std::mutex> l(m);
        steht = true;
        cv.notify_all();
        cv.wait_for(l, std::chrono::seconds(20), [] { return weiter; });
    }
    Dateischritt_Beobachter vorher;
    Angehalten() : vorher(Dateischritt_Beobachter_setzen(&anhalten)) { steht = weiter = false; }
    ~Angehalten() {
        weitergehen();
        Dateischritt_Beobachter_setzen(vorher);
    }
    bool abwarten() {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(20), [] { return steht; });
    }
    void weitergehen() {
        std::lock_guard<std::mutex> l(m);
        weiter = true;
        cv.notify_all();
    }
};

// A second copy of the game started in the same folder clears away what replacements cut off
// left: never the new file of a replacement under way in the first copy, which goes on and puts
// its file in place. Process numbers say nothing here (they repeat in containers); the writer's
// lock does. What no writer holds any more goes.
TEST(Datei, TheStartOfASecondCopyLeavesAReplacementUnderWay) {
    const std::string eigen = std::to_string(::getpid());
    struct Fall {
        const char* art;
        std::function<bool(const bhmtest::TempDir&)> ersetzen;
    };
    const Fall faelle[] = {
        {"replaced",
         [](const bhmtest::TempDir& d) { return Datei_ersetzen(d.folder() + "Config.ini", "neu"); }},
        {"shared",
         [](const bhmtest::TempDir& d) {
             return Datei_teilen_oder_kopieren(d.folder() + "quelle", d.folder() + "Config.ini");
         }},
    };
    for (const Fall& f : faelle) {
        bhmtest::TempDir dir;
        dir.write("Config.ini", "alt");
        dir.write("quelle", "neu");
        std::future<bool> ersetzt;
        {
            Angehalten halt;
            ersetzt = std::async(std::launch::async, [&] { return f.ersetzen(dir); });
            ASSERT_TRUE(halt.abwarten()) << f.art;
            EXPECT_EQ(Ersatzreste_loeschen(dir.folder(), {"Config.ini"}), 0) << f.art;
        }
        EXPECT_TRUE(ersetzt.get()) << f.art;
        EXPECT_EQ(dir.read("Config.ini"), "neu") << f.art;
        EXPECT_EQ(Ordner_eintraege(dir.folder()).size(), 2u) << f.art;
    }
    // Held by another, a name of the game's own stays; let go, it goes. A second lock of one
    // entry is refused, within one process as well.
    bhmtest::TempDir dir;
    const std::string rest = dir.folder() + "Config.ini.~bhm" + eigen + ".99";
    dir.write("Config.ini.~bhm" + eigen + ".99", "x");
    Sperre sperre = Sperre_nehmen(rest);
    ASSERT_TRUE(sperre.gehalten());
    EXPECT_FALSE(Sperre_nehmen(rest).gehalten());
    EXPECT_EQ(Ersatzreste_loeschen(dir.folder()), 0);
    EXPECT_TRUE(std::filesystem::exists(rest));
    sperre.loesen();
    EXPECT_EQ(Ersatzreste_loeschen(dir.folder()), 1);
    EXPECT_FALSE(std::filesystem::exists(rest));
    // Nothing there is not a file system without locks: a folder that went meanwhile is taken
    // by no one's save as free of writers.
    EXPECT_EQ(Sperre_nehmen(rest).stand(), Sperrstand::belegt) << "nothing there to lock";
}

// What another copy of the game finds at each step a replacement takes, looking at the new file:
// it is locked from its creation until it is in place, and no descriptor of it would go to a
// program started meanwhile (which would hold the lock on after the writer let it go).
struct Sperrblick {
    static inline std::vector<std::string> befunde;
    static inline int schritte = 0;
    static void ansehen(Dateischritt schritt, const std::string& pfad, const std::string& ziel) {
        if (schritt == Dateischritt::Ordner_gesichert) return;
        const std::string datei = schritt == Dateischritt::umbenannt ? ziel : pfad;
        ++schritte;
        if (Sperre_nehmen(datei).stand() != Sperrstand::belegt) befunde.push_back("not locked: " + datei);
        struct stat st {};
        if (::stat(datei.c_str(), &st) != 0) return;
        for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
            const int fd = std::stoi(e.path().filename().string());
            struct stat offen {};
            if (::fstat(fd, &offen) == 0 && offen.st_dev == st.st_dev && offen.st_ino == st.st_ino &&
                (::fcntl(fd, F_GETFD) & FD_CLOEXEC) == 0)
                befunde.push_back("a descriptor a started program keeps: " + datei);
        }
    }
};

TEST(Datei, AReplacementHoldsItsNewFileLockedUntilItIsInPlace) {
    struct Fall {
        const char* art;
        std::function<bool(const std::string&)> ersetzen;
        int schritte;  // written, flushed, renamed; a shared file is not written
    };
    const Fall faelle[] = {
        {"replaced", [](const std::string& d) { return Datei_ersetzen(d + "Config.ini", "neu"); }, 3},
        {"shared",
         [](const std::string& d) { return Datei_teilen_oder_kopieren(d + "quelle", d + "Config.ini"); }, 2},
    };
    for (const Fall& f : faelle) {
        bhmtest::TempDir dir;
        dir.write("Config.ini", "alt");
        dir.write("quelle", "neu");
        Sperrblick::befunde.clear();
        Sperrblick::schritte = 0;
        const Dateischritt_Beobachter vorher = Dateischritt_Beobachter_setzen(&Sperrblick::ansehen);
        const bool ersetzt = f.ersetzen(dir.folder());
        Dateischritt_Beobachter_setzen(vorher);
        EXPECT_TRUE(ersetzt) << f.art;
        EXPECT_EQ(Sperrblick::schritte, f.schritte) << f.art;
        for (const std::string& b : Sperrblick::befunde) ADD_FAILURE() << f.art << ": " << b;
        EXPECT_TRUE(Sperre_nehmen(dir.folder() + "Config.ini").gehalten())
            << f.art << ": let go once in place";
    }
}

// The name a replacement writes its new file under, as the file layer reports it.
std::string Letzter_Nebenname;
void nebenname_merken(Dateischritt schritt, const std::string& pfad, const std::string&) {
    if (schritt == Dateischritt::geschrieben) Letzter_Nebenname = pfad;
}

// A name beside the file that is taken already (left by an earlier run of the same process
// number) is passed over: the replacement writes under the next name and removes nothing it
// did not make, also when it fails.
TEST(Datei, AReplacementPassesOverNamesTakenBesideTheFile) {
    bhmtest::TempDir dir;
    const std::string f = dir.folder() + "Config.ini";
    dir.write("Config.ini", "alt");
    const Dateischritt_Beobachter vorher = Dateischritt_Beobachter_setzen(&nebenname_merken);
    ASSERT_TRUE(Datei_ersetzen(f, "eins"));
    // The names the next replacements would take.
    const std::size_t punkt = Letzter_Nebenname.rfind('.');
    const std::string stamm = Letzter_Nebenname.substr(0, punkt + 1);
    const int zahl = std::stoi(Letzter_Nebenname.substr(punkt + 1));
    std::vector<std::string> belegt;
    for (int i = 1; i <= 5; ++i) {
        belegt.push_back(stamm + std::to_string(zahl + i));
        std::ofstream(belegt.back()) << "fremd";
    }
    ASSERT_TRUE(Datei_ersetzen(f, "zwei"));
    EXPECT_EQ(dir.read("Config.ini"), "zwei");
    EXPECT_EQ(Letzter_Nebenname, stamm + std::to_string(zahl + 6));
    // A replacement that fails (a folder holds the name) takes its own file away, no other.
    std::filesystem::create_directories(dir.path() / "voll" / "inhalt");
    EXPECT_FALSE(Datei_ersetzen(dir.folder() + "voll", "y"));
    EXPECT_FALSE(Datei_teilen_oder_kopieren(f, dir.folder() + "voll"));
    Dateischritt_Beobachter_setzen(vorher);
    for (const std::string& b : belegt) {
        std::ifstream in(b);
        std::string inhalt;
        in >> inhalt;
        EXPECT_EQ(inhalt, "fremd") << b;
    }
    EXPECT_EQ(Ordner_eintraege(dir.folder()).size(), belegt.size() + 2)
        << "Config.ini, voll and the taken names";
}

// Every step of the file layer that changes the disk.
int Schritte_gezaehlt = 0;
void schritt_zaehlen(Dateischritt, const std::string&, const std::string&) { ++Schritte_gezaehlt; }

// A replacement that brings the bytes the file holds already leaves it as it is: not written,
// not flushed, the same file on disk, still shared with its other names. Other bytes of the
// same length replace it as ever.
TEST(Datei, AReplacementWithTheSameBytesLeavesTheFileAlone) {
    bhmtest::TempDir dir;
    const std::string d = dir.folder();
    std::string bild(3 * 65536 + 5, '\0');
    for (std::size_t i = 0; i < bild.size(); ++i) bild[i] = static_cast<char>(i * 13);
    dir.write("Daten/Pack.BMP", bild);
    ASSERT_TRUE(Ordner_anlegen(d + "save"));
    ASSERT_TRUE(Datei_teilen_oder_kopieren(d + "Daten/Pack.BMP", d + "save/Pack.BMP"));
    dir.write("quelle.BMP", bild);
    const auto kennung = Datei_kennung(d + "Daten/Pack.BMP");
    dir.write("text.txt", "a\r\nb\r\n");
    const auto text_kennung = Datei_kennung(d + "text.txt");
    const Dateischritt_Beobachter vorher = Dateischritt_Beobachter_setzen(&schritt_zaehlen);
    Schritte_gezaehlt = 0;
    EXPECT_TRUE(Datei_ersetzen(d + "daten/pack.bmp", bild));
    EXPECT_TRUE(Datei_kopieren(d + "quelle.BMP", d + "Daten/Pack.BMP"));
    EXPECT_TRUE(Textdatei_ersetzen(d + "text.txt", {"a", "b"}));
    EXPECT_EQ(Schritte_gezaehlt, 0) << "nothing written, flushed or renamed";
    EXPECT_EQ(Datei_kennung(d + "Daten/Pack.BMP"), kennung);
    EXPECT_EQ(Datei_kennung(d + "text.txt"), text_kennung);
    EXPECT_TRUE(Dieselbe_Datei(d + "Daten/Pack.BMP", d + "save/Pack.BMP"));

    std::string anders = bild;
    anders[anders.size() - 1] ^= 1;
    EXPECT_TRUE(Datei_ersetzen(d + "Daten/Pack.BMP", anders));
    EXPECT_GT(Schritte_gezaehlt, 0);
    Dateischritt_Beobachter_setzen(vorher);
    EXPECT_TRUE(dir.read("Daten/Pack.BMP") == anders);
    EXPECT_TRUE(dir.read("save/Pack.BMP") == bild);
    EXPECT_FALSE(Dieselbe_Datei(d + "Daten/Pack.BMP", d + "save/Pack.BMP"));
}

TEST(Datei, ReadingTheBeginningAndWholeFiles) {
    bhmtest::TempDir dir;
    std::string gross(300000, '\0');
    for (std::size_t i = 0; i < gross.size(); ++i) gross[i] = static_cast<char>(i * 7);
    dir.write("gross.bin", gross);
    EXPECT_EQ(*Datei_lesen(dir.folder() + "GROSS.bin"), gross);
    EXPECT_EQ(*Datei_anfang_lesen(dir.folder() + "gross.bin", 54), gross.substr(0, 54));
    EXPECT_EQ(*Datei_anfang_lesen(dir.folder() + "gross.bin", 1u << 20), gross);
    dir.write("leer", "");
    EXPECT_EQ(*Datei_lesen(dir.folder() + "leer"), "");
    EXPECT_FALSE(Datei_anfang_lesen(dir.folder() + "fehlt", 4));
    // A pipe is no file: it is not opened, so nothing waits for a writer.
    ASSERT_EQ(mkfifo((dir.path() / "rohr").c_str(), 0600), 0);
    EXPECT_FALSE(Datei_lesen(dir.folder() + "rohr"));
}

}  // namespace

namespace {

mode_t modus_von(const std::filesystem::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

// A folder holding a file, with the mode `m`.
void ordner_mit_datei(const std::filesystem::path& p, mode_t m) {
    std::filesystem::create_directories(p);
    std::ofstream(p / "brief.txt") << "Brief";
    ASSERT_EQ(::chmod(p.c_str(), m), 0);
}

}  // namespace

// As the ordinary user the game runs as: a folder tree goes whatever the modes of the user's own
// folders in it (read-only, not to be listed, not to be entered), and no link in it is followed,
// so what a link points to keeps its mode and its files. A read-only folder moves to another
// folder and keeps its mode. Carried into another folder, a folder of the user's nobody may read
// comes along with its mode and keeps it where it was; what cannot go or be carried is named with
// the system's reason.
TEST(Datei, TheUsersOwnModesNeverKeepAFolderFromGoingOrMovingOrBeingCarried) {
    namespace fs = std::filesystem;
    bhmtest::TempDir dir;
    const fs::path d = dir.path();
    bhmtest::dem_Nutzer_geben(d);
    bhmtest::als_Nutzer([&] {
        const std::string basis = dir.folder();
        Leihgaben_Ordner_setzen(basis);
        ordner_mit_datei(d / "draussen", 0555);
        ordner_mit_datei(d / "weg" / "a" / "lesbar", 0555);
        ordner_mit_datei(d / "weg" / "a" / "geheim", 0);
        ordner_mit_datei(d / "weg" / "a" / "ohne_eintritt", 0444);
        fs::create_symlink(d / "draussen", d / "weg" / "a" / "verweis");
        ASSERT_EQ(::chmod((d / "weg" / "a").c_str(), 0500), 0);
        ASSERT_EQ(::chmod((d / "weg").c_str(), 0555), 0);
        std::string fehler = "alt";
        EXPECT_TRUE(Ordner_loeschen(basis + "weg", fehler)) << fehler;
        EXPECT_EQ(fehler, "");
        EXPECT_FALSE(fs::exists(fs::symlink_status(d / "weg")));
        EXPECT_EQ(modus_von(d / "draussen"), 0555u);
        EXPECT_EQ(dir.read("draussen/brief.txt"), "Brief");
        EXPECT_TRUE(Ordner_loeschen(basis + "weg")) << "nothing there";

        fs::create_directories(d / "ziel");
        ASSERT_TRUE(Pfad_umbenennen(basis + "draussen", basis + "ziel\\drinnen")) << Datei_Fehlergrund();
        EXPECT_EQ(modus_von(d / "ziel" / "drinnen"), 0555u);

        ordner_mit_datei(d / "alt" / "geheim", 0);
        fs::create_directories(d / "neu");
        std::vector<std::string> dateien;
        EXPECT_TRUE(Ordner_mitnehmen(
            basis + "alt", basis + "neu", [](const std::string&) { return false; }, dateien, fehler))
            << fehler;
        EXPECT_EQ(modus_von(d / "alt" / "geheim"), 0u);
        EXPECT_EQ(modus_von(d / "neu" / "geheim"), 0u);
        ::chmod((d / "neu" / "geheim").c_str(), 0700);
        EXPECT_EQ(dir.read("neu/geheim/brief.txt"), "Brief");

        // A tree deeper than any save holds.
        fs::path tief = d / "tief";
        for (int i = 0; i < 70; ++i) tief /= "t";
        fs::create_directories(tief);
        fs::create_directories(d / "flach");
        EXPECT_FALSE(Ordner_mitnehmen(
            basis + "tief", basis + "flach", [](const std::string&) { return false; }, dateien, fehler));
        EXPECT_NE(fehler.find("(tiefer als 64 Ordner)"), std::string::npos) << fehler;
        // Deleted, it stops at the same depth, naming the same folder.
        const std::string zu_tief = fehler;
        EXPECT_FALSE(Ordner_loeschen(basis + "tief", fehler));
        EXPECT_EQ(fehler, zu_tief);
        fs::remove_all(d / "tief");
    });
}

// What another user keeps in a folder the user may not change stays, named with the reason;
// everything else goes, and the user's folder that holds it keeps its mode, read-only as well.
TEST(Datei, WhatAnotherUserKeepsInTheUsersFolderStaysNamedAndTheFolderKeepsItsMode) {
    ASSERT_EQ(::geteuid(), 0u) << bhmtest::Root_noetig;
    namespace fs = std::filesystem;
    for (const mode_t modus : {0755u, 0555u}) {
        bhmtest::TempDir dir;
        const fs::path d = dir.path();
        bhmtest::dem_Nutzer_geben(d);
        // Root's: another user's, as the user sees it.
        ordner_mit_datei(d / "fremd" / "zu", 0755);
        ordner_mit_datei(d / "fremd" / "offen", 0777);
        for (const fs::path& p : {d / "fremd", d / "fremd" / "offen"})
            ASSERT_EQ(::lchown(p.c_str(), bhmtest::Gewoehnlicher_Nutzer, bhmtest::Gewoehnliche_Gruppe), 0);
        ASSERT_EQ(::chmod((d / "fremd").c_str(), modus), 0);
        bhmtest::als_Nutzer([&] {
            Leihgaben_Ordner_setzen(dir.folder());
            std::string fehler;
            EXPECT_FALSE(Ordner_loeschen(dir.folder() + "fremd", fehler));
            EXPECT_EQ(fehler, dir.folder() + "fremd\\zu\\brief.txt (" + std::strerror(EACCES) + ")");
            EXPECT_FALSE(fs::exists(d / "fremd" / "offen"));
            EXPECT_TRUE(fs::exists(d / "fremd" / "zu" / "brief.txt"));
        });
        EXPECT_EQ(modus_von(d / "fremd"), modus);
    }
}

namespace {

namespace fs = std::filesystem;

// The lends of rights the file layer notes, and what a test does at each of its steps.
struct Leihschritte {
    static inline std::vector<std::string> vermerkt;  // the folders, as noted
    static inline std::function<void(Dateischritt, const std::string&)> tun;
    static void beobachten(Dateischritt s, const std::string& pfad, const std::string&) {
        if (s == Dateischritt::vermerkt) vermerkt.push_back(pfad);
        if (tun) tun(s, pfad);
    }
    Dateischritt_Beobachter vorher;
    Leihschritte() : vorher(Dateischritt_Beobachter_setzen(&beobachten)) {
        vermerkt.clear();
        tun = nullptr;
    }
    ~Leihschritte() {
        Dateischritt_Beobachter_setzen(vorher);
        tun = nullptr;
    }
};

// `n` folders "t", each in the one before, in the folder `p`; the deepest.
fs::path kette(fs::path p, int n) {
    for (int i = 0; i < n; ++i) p /= "t";
    fs::create_directories(p);
    return p;
}

// The game path `pfad` followed by `n` folders "t".
std::string ketten_name(std::string pfad, int n) {
    for (int i = 0; i < n; ++i) pfad += "\\t";
    return pfad;
}

bool nichts_auslassen(const std::string&) { return false; }

// Carries all of the folder "alt" of the folder `b` into its folder "neu", whatever comes of it.
void alt_nach_neu_mitnehmen(const std::string& b) {
    std::vector<std::string> dateien;
    std::string fehler;
    Ordner_mitnehmen(b + "alt", b + "neu", nichts_auslassen, dateien, fehler);
}

}  // namespace

// A mode lent goes to the very folder the file layer looked at, through a descriptor of it: a link
// that takes the folder's name between the look and the lend (another program of the player's
// working there, say) never sends a mode to what it points to, nor a mode given back. So for a
// folder emptied, one carried over and one moved to another folder.
TEST(Datei, ALentModeNeverFollowsALinkThatTookTheFoldersName) {
    struct Fall {
        const char* art;
        const char* ordner;  // the folder lent, which a link to "draussen" replaces as it is lent
        std::function<void(const fs::path&)> anlegen;
        std::function<void(const std::string&)> tun;
    };
    const Fall faelle[] = {
        {"emptied", "weg/X", [](const fs::path& d) { ordner_mit_datei(d / "weg" / "X", 0500); },
         [](const std::string& b) { Ordner_loeschen(b + "weg"); }},
        {"carried", "alt/X",
         [](const fs::path& d) {
             ordner_mit_datei(d / "alt" / "X", 0);
             fs::create_directories(d / "neu");
         },
         alt_nach_neu_mitnehmen},
        {"moved", "a/X",
         [](const fs::path& d) {
             ordner_mit_datei(d / "a" / "X", 0555);
             fs::create_directories(d / "b");
         },
         [](const std::string& b) { Pfad_umbenennen(b + "a\\X", b + "b\\X"); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        bhmtest::TempDir dir;
        const fs::path d = dir.path(), ordner = d / f.ordner;
        bhmtest::dem_Nutzer_geben(d);
        bhmtest::als_Nutzer([&] {
            Leihgaben_Ordner_setzen(dir.folder());
            ordner_mit_datei(d / "draussen", 0750);
            f.anlegen(d);
            {
                Leihschritte schritte;
                Leihschritte::tun = [&](Dateischritt s, const std::string& pfad) {
                    if (s != Dateischritt::vermerkt || fs::path(pfad) != ordner) return;
                    fs::rename(ordner, ordner.string() + ".echt");
                    fs::create_directory_symlink(d / "draussen", ordner);
                };
                f.tun(dir.folder());
                EXPECT_EQ(Leihschritte::vermerkt, std::vector<std::string>{ordner.string()}) << "no lend met";
            }
            EXPECT_EQ(modus_von(d / "draussen"), 0750u);
            EXPECT_EQ(dir.read("draussen/brief.txt"), "Brief");
            bhmtest::freigeben(d);
        });
    }
}

// Rights are lent only where the system refuses a step for want of them: an empty folder of the
// user's that may be read needs no right to be written or entered to go, nor one that may be read
// to be carried; a folder moved within its folder keeps its entry "..". Only the folder whose file
// cannot go otherwise is lent a right, and the one whose file cannot be reached to be carried.
TEST(Datei, RightsAreLentOnlyWhereTheSystemRefusesThem) {
    bhmtest::TempDir dir;
    const fs::path d = dir.path();
    bhmtest::dem_Nutzer_geben(d);
    bhmtest::als_Nutzer([&] {
        const std::string b = dir.folder();
        Leihgaben_Ordner_setzen(b);
        for (const auto& [name, modus] : {std::pair{"leer_lesbar", 0500}, {"leer_ohne_eintritt", 0600}}) {
            fs::create_directories(d / "weg" / name);
            ASSERT_EQ(::chmod((d / "weg" / name).c_str(), static_cast<mode_t>(modus)), 0);
            fs::create_directories(d / "alt" / name);
            ASSERT_EQ(::chmod((d / "alt" / name).c_str(), static_cast<mode_t>(modus)), 0);
        }
        ordner_mit_datei(d / "weg" / "voll", 0500);
        ordner_mit_datei(d / "alt" / "voll", 0500);
        ordner_mit_datei(d / "alt" / "ohne_eintritt", 0444);
        ordner_mit_datei(d / "a" / "X", 0555);
        fs::create_directories(d / "neu");
        Leihschritte schritte;
        std::vector<std::string> dateien;
        std::string fehler;
        EXPECT_TRUE(Ordner_mitnehmen(b + "alt", b + "neu", nichts_auslassen, dateien, fehler)) << fehler;
        EXPECT_TRUE(Pfad_umbenennen(b + "a\\X", b + "a\\Y")) << Datei_Fehlergrund();
        EXPECT_EQ(Leihschritte::vermerkt, std::vector<std::string>{(d / "alt" / "ohne_eintritt").string()});
        EXPECT_EQ(modus_von(d / "alt" / "ohne_eintritt"), 0444u);
        EXPECT_EQ(modus_von(d / "neu" / "ohne_eintritt"), 0444u);
        Leihschritte::vermerkt.clear();
        EXPECT_TRUE(Ordner_loeschen(b + "weg", fehler)) << fehler;
        EXPECT_EQ(Leihschritte::vermerkt, std::vector<std::string>{(d / "weg" / "voll").string()});
        bhmtest::freigeben(d);
    });
}

// Rights are lent only to a folder that lies in the folder of the record of lends and is found there
// under its path without a link on the way, as a later run looks for it: a folder beside it, or one
// reached through a link in it, is lent nothing, and the step fails as the system refused it. So
// also where the tops of the trees the game works on are given: a folder in none of them is lent
// nothing, whatever the work is given.
TEST(Datei, RightsAreLentOnlyInTheFolderOfTheRecord) {
    bhmtest::TempDir dir;
    const fs::path d = dir.path();
    bhmtest::dem_Nutzer_geben(d);
    bhmtest::als_Nutzer([&] {
        const std::string b = dir.folder();
        fs::create_directories(d / "save");
        Leihgaben_Ordner_setzen(b + "save");
        ordner_mit_datei(d / "weg" / "X", 0500);
        ordner_mit_datei(d / "draussen" / "X", 0500);
        ordner_mit_datei(d / "save" / "X", 0500);
        fs::create_directory_symlink(d / "draussen", d / "save" / "verweis");
        Leihschritte schritte;
        for (const std::string& weg : {b + "weg", b + "save\\verweis\\X"}) {
            std::string fehler;
            EXPECT_FALSE(Ordner_loeschen(weg, fehler)) << weg;
            EXPECT_TRUE(fehler.ends_with("brief.txt (" + std::string(std::strerror(EACCES)) + ")")) << fehler;
        }
        EXPECT_EQ(Leihschritte::vermerkt, std::vector<std::string>{});
        EXPECT_EQ(modus_von(d / "weg" / "X"), 0500u);
        EXPECT_EQ(modus_von(d / "draussen" / "X"), 0500u);
        EXPECT_EQ(bhmtest::leihbuecher(d / "save"), std::vector<std::string>{});
        // In the folder, under its own name, as ever.
        EXPECT_TRUE(Ordner_loeschen(b + "save\\X"));
        EXPECT_EQ(Leihschritte::vermerkt, std::vector<std::string>{(d / "save" / "X").string()});

        // The trees a save folder's work is given: a save in "single".
        Leihgaben_Ordner_setzen(b + "save", [](std::string_view p) {
            return p.starts_with("single/") && p.find('/', 7) == std::string_view::npos;
        });
        ordner_mit_datei(d / "save" / "single" / "A" / "X", 0500);
        ordner_mit_datei(d / "save" / "Z" / "X", 0500);
        ASSERT_EQ(::chmod((d / "save" / "single").c_str(), 0500), 0);
        Leihschritte::vermerkt.clear();
        std::string fehler;
        EXPECT_FALSE(Ordner_loeschen(b + "save\\Z", fehler));
        EXPECT_EQ(fehler, b + "save\\Z\\X\\brief.txt (" + std::strerror(EACCES) + ")");
        EXPECT_FALSE(Pfad_umbenennen(b + "save\\single", b + "save\\Z\\single")) << "a folder of folders";
        EXPECT_EQ(Leihschritte::vermerkt, std::vector<std::string>{});
        EXPECT_EQ(modus_von(d / "save" / "Z" / "X"), 0500u);
        EXPECT_EQ(modus_von(d / "save" / "single"), 0500u);
        ASSERT_EQ(::chmod((d / "save" / "single").c_str(), 0700), 0);
        EXPECT_TRUE(Ordner_loeschen(b + "save\\single\\A", fehler)) << fehler;
        EXPECT_EQ(Leihschritte::vermerkt,
                  std::vector<std::string>{(d / "save" / "single" / "A" / "X").string()});
        bhmtest::freigeben(d);
    });
}

// Whatever ends the work, a mode lent is given back and the lend noted as given back: a deletion
// that cannot finish (a tree deeper than any save holds in a read-only folder), a carry that cannot
// (such a tree in a folder nobody may read), a move that cannot (another folder holds the name), and
// work ended by an exception right after the lend. Nothing of the record stays.
TEST(Datei, WhateverEndsTheWorkALentModeIsGivenBack) {
    struct Abbruch {};
    struct Fall {
        const char* art;
        const char* ordner;  // the folder lent
        mode_t modus;
        std::function<void(const fs::path&)> anlegen;
        std::function<void(const std::string&)> tun;  // fails (or throws) after the lend
        bool werfen = false;
    };
    auto mitnehmen = [](const std::string& b) {
        std::vector<std::string> dateien;
        std::string fehler;
        EXPECT_FALSE(Ordner_mitnehmen(b + "alt", b + "neu", nichts_auslassen, dateien, fehler));
        EXPECT_EQ(fehler, ketten_name(b + "alt\\G", 64) + " (tiefer als 64 Ordner)");
    };
    const Fall faelle[] = {
        {"a deletion", "weg/R", 0555,
         [](const fs::path& d) {
             kette(d / "weg" / "R", 66);
             ordner_mit_datei(d / "weg" / "R", 0555);
         },
         [](const std::string& b) {
             std::string fehler;
             EXPECT_FALSE(Ordner_loeschen(b + "weg", fehler));
             EXPECT_EQ(fehler, ketten_name(b + "weg\\R", 64) + " (tiefer als 64 Ordner)");
             EXPECT_FALSE(fs::exists(fs::path(b) / "weg" / "R" / "brief.txt"));
         }},
        {"a carry", "alt/G", 0,
         [](const fs::path& d) {
             kette(d / "alt" / "G", 66);
             ordner_mit_datei(d / "alt" / "G", 0);
             fs::create_directories(d / "neu");
         },
         mitnehmen},
        {"a move", "a/X", 0555,
         [](const fs::path& d) {
             ordner_mit_datei(d / "a" / "X", 0555);
             ordner_mit_datei(d / "b" / "X", 0755);
         },
         [](const std::string& b) {
             const std::string von = b + "a/X", nach = b + "b/X";
             EXPECT_FALSE(Pfad_umbenennen(von, nach));
             EXPECT_EQ(Datei_Fehlergrund(), std::strerror(ENOTEMPTY));
         }},
        {"a carry ended by an exception", "alt/G", 0,
         [](const fs::path& d) {
             ordner_mit_datei(d / "alt" / "G", 0);
             fs::create_directories(d / "neu");
         },
         alt_nach_neu_mitnehmen, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        bhmtest::TempDir dir;
        const fs::path d = dir.path();
        bhmtest::dem_Nutzer_geben(d);
        bhmtest::als_Nutzer([&] {
            Leihgaben_Ordner_setzen(dir.folder());
            f.anlegen(d);
            {
                Leihschritte schritte;
                Leihschritte::tun = [&](Dateischritt s, const std::string&) {
                    if (f.werfen && s == Dateischritt::geliehen) throw Abbruch{};
                };
                if (f.werfen)
                    EXPECT_THROW(f.tun(dir.folder()), Abbruch);
                else
                    f.tun(dir.folder());
                EXPECT_EQ(Leihschritte::vermerkt, std::vector<std::string>{(d / f.ordner).string()})
                    << "no lend met";
            }
            EXPECT_EQ(modus_von(d / f.ordner), f.modus);
            EXPECT_EQ(bhmtest::leihbuecher(d), std::vector<std::string>{});
            bhmtest::freigeben(d);
        });
    }
}

namespace {

// Ends the process at the `n`-th step `art` of the file layer, as a kill would: nothing after that
// point runs, no destructor and no return of a lent mode.
struct Ende {
    static inline Dateischritt art{};
    static inline int n = 0;
    static void beobachten(Dateischritt s, const std::string&, const std::string&) {
        if (s == art && --n == 0) ::_exit(0);
    }
};

// Runs `was` as the ordinary user, with the record of lends in `buch`, ended at the `n`-th step
// `art`; a run that is not ended there fails the test.
void beendet_bei(Dateischritt art, int n, const std::string& buch, const std::function<void()>& was) {
    bhmtest::als_Nutzer([&] {
        Leihgaben_Ordner_setzen(buch);
        Ende::art = art;
        Ende::n = n;
        Dateischritt_Beobachter_setzen(&Ende::beobachten);
        was();
        Dateischritt_Beobachter_setzen(nullptr);
        ADD_FAILURE() << "the run was not ended";
    });
}

// The report of a look at the records of lends that changed modes: each folder, as the look met
// them, with its mode before and after.
std::string zurueckgegeben(const std::vector<std::tuple<fs::path, mode_t, mode_t>>& ordner) {
    std::string text = "Leihgaben_beendeter_Laeufe_zurueckgeben > Rechte zurueckgegeben: ";
    for (std::size_t i = 0; i < ordner.size(); ++i) {
        char modi[40];
        std::snprintf(modi, sizeof modi, " (Modus von %04o auf %04o)",
                      static_cast<unsigned>(std::get<1>(ordner[i])),
                      static_cast<unsigned>(std::get<2>(ordner[i])));
        text += (i ? "; " : "") + std::get<0>(ordner[i]).string() + modi;
    }
    return text;
}

// The reports of the file layer while it lives.
struct Dateiberichte {
    static inline std::vector<std::string> texte;
    static void aufzeichnen(const std::string& text) { texte.push_back(text); }
    Datei_Berichtsziel vorher;
    Dateiberichte() : vorher(Datei_Berichtsziel_setzen(&aufzeichnen)) { texte.clear(); }
    ~Dateiberichte() { Datei_Berichtsziel_setzen(vorher); }
};

}  // namespace

// A run ended (killed) while it had lent a folder of the user's rights leaves that folder with them
// and its record behind; the next start gives the folder its mode back, found under the name it
// had or the one it was moved to, and removes the record; so also for a folder nobody may enter,
// lent within one lent the right to be entered. A folder that took the name since, or a link
// there, keeps what it has, and so does the folder lent where the user moved it since: the start
// says that no folder stands under the paths noted, naming them.
TEST(Datei, ARunEndedWhileItLentIsPutRightByTheNextStart) {
    struct Fall {
        const char* art;
        Dateischritt ende;
        int schritt;         // the run ends at this step of that kind
        const char* ordner;  // the folder lent, where it stands after the end
        mode_t modus;        // its mode before, and after the start
        std::function<void(const std::string&)> tun;
        // What the user does before the next start; where the folder lent stands then.
        std::function<fs::path(const fs::path&)> danach;
        mode_t bleibt;                // the mode of what stands there after the start
        const char* gesucht;          // the paths noted under which no folder is found ("": none)
        const char* innen = nullptr;  // a folder in `ordner` lent as well, nobody's to enter
    };
    auto loeschen = [](const std::string& b) { Ordner_loeschen(b + "weg"); };
    auto verschieben = [](const std::string& b) { Pfad_umbenennen(b + "a\\X", b + "b\\X"); };
    auto tief_mitnehmen = [](const std::string& b) {
        std::vector<std::string> dateien;
        std::string fehler;
        Ordner_mitnehmen(b + "tief", b + "neu", nichts_auslassen, dateien, fehler);
    };
    auto neuer_ordner = [](const fs::path& o) {
        fs::rename(o, o.string() + ".alt");
        fs::create_directory(o);
        ::chmod(o.c_str(), 0750);
        return o;
    };
    auto verweis = [](const fs::path& o) {
        fs::rename(o, o.string() + ".alt");
        fs::create_directory_symlink(o.parent_path().parent_path() / "draussen", o);
        return o;
    };
    auto wegziehen = [](const fs::path& o) {
        const fs::path woanders = o.parent_path().parent_path() / "woanders";
        fs::rename(o, woanders);
        return woanders;
    };
    const Fall faelle[] = {
        {"deleting", Dateischritt::geliehen, 1, "weg/X", 0500, loeschen, nullptr, 0500, ""},
        {"moving, after the move", Dateischritt::umbenannt, 1, "b/X", 0555, verschieben, nullptr, 0555, ""},
        {"carrying", Dateischritt::geliehen, 1, "alt/X", 0, alt_nach_neu_mitnehmen, nullptr, 0, ""},
        {"carrying a folder nobody may enter in one nobody may", Dateischritt::geliehen, 2, "tief/X", 0400,
         tief_mitnehmen, nullptr, 0400, "", "tief/X/I"},
        {"another folder under the name since", Dateischritt::geliehen, 1, "weg/X", 0500, loeschen,
         neuer_ordner, 0750, "weg/X"},
        {"a link under the name since", Dateischritt::geliehen, 1, "weg/X", 0500, loeschen, verweis, 0750,
         "weg/X"},
        {"moved elsewhere since", Dateischritt::umbenannt, 1, "b/X", 0555, verschieben, wegziehen, 0755,
         "a/X; b/X"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        bhmtest::TempDir dir;
        const fs::path d = dir.path(), ordner = d / f.ordner;
        const std::string b = dir.folder();
        ordner_mit_datei(d / "draussen", 0750);
        ordner_mit_datei(d / "weg" / "X", 0500);
        ordner_mit_datei(d / "a" / "X", 0555);
        fs::create_directories(d / "b");
        ordner_mit_datei(d / "alt" / "X", 0);
        ordner_mit_datei(d / "tief" / "X" / "I", 0);
        ASSERT_EQ(::chmod((d / "tief" / "X").c_str(), 0400), 0);
        fs::create_directories(d / "neu");
        bhmtest::dem_Nutzer_geben(d);
        beendet_bei(f.ende, f.schritt, b, [&] { f.tun(b); });
        EXPECT_NE(modus_von(ordner), f.modus) << "not ended while lent";
        EXPECT_EQ(bhmtest::leihbuecher(d).size(), 1u);
        bhmtest::als_Nutzer([&] {
            const fs::path dort = f.danach ? f.danach(ordner) : ordner;
            // The folders whose modes come back, the later lend first, with the modes they were lent.
            std::vector<std::tuple<fs::path, mode_t, mode_t>> zurueck;
            if (f.innen) zurueck.emplace_back(d / f.innen, modus_von(d / f.innen), 0);
            if (!f.danach) zurueck.emplace_back(ordner, modus_von(ordner), f.modus);
            std::vector<std::string> berichte;
            {
                Dateiberichte aufgezeichnet;
                EXPECT_EQ(Leihgaben_beendeter_Laeufe_zurueckgeben(b), f.danach ? 0 : f.innen ? 2 : 1);
                berichte = Dateiberichte::texte;
            }
            std::string gesucht;
            for (std::string_view rest = f.gesucht; !rest.empty();) {
                const std::size_t ende = std::min(rest.find("; "), rest.size());
                gesucht +=
                    (gesucht.empty() ? "" : "; ") + d.string() + "/" + std::string(rest.substr(0, ende));
                rest.remove_prefix(std::min(ende + 2, rest.size()));
            }
            EXPECT_EQ(berichte,
                      gesucht.empty()
                          ? std::vector<std::string>{zurueckgegeben(zurueck)}
                          : std::vector<std::string>{
                                "Leihgaben_beendeter_Laeufe_zurueckgeben > Ordner nicht gefunden, Rechte "
                                "nicht zurueckgegeben: " +
                                gesucht});
            // What stands there now, through a link too.
            struct stat st {};
            EXPECT_EQ(::stat(dort.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777,
                      f.danach ? f.bleibt : f.modus);
            if (f.innen) {
                ASSERT_EQ(::chmod(dort.c_str(), 0700), 0);
                EXPECT_EQ(modus_von(d / f.innen), 0u);
            }
            EXPECT_EQ(modus_von(d / "draussen"), 0750u);
            EXPECT_EQ(bhmtest::leihbuecher(d), std::vector<std::string>{});
            EXPECT_EQ(Leihgaben_beendeter_Laeufe_zurueckgeben(b), 0) << "once";
            bhmtest::freigeben(d);
        });
    }
}

namespace {

// The other side of a pipe pair, for a writer held at its lend.
int Gehalten_gemeldet = -1, Gehalten_weiter = -1;
void beim_leihen_warten(Dateischritt s, const std::string&, const std::string&) {
    if (s != Dateischritt::geliehen) return;
    char c = 1;
    if (::write(Gehalten_gemeldet, &c, 1) != 1 || ::read(Gehalten_weiter, &c, 1) != 1) ::_exit(3);
}

}  // namespace

// The start of a second copy of the game leaves the lends of a copy that still runs as they are,
// however long it holds them. A record it takes is the game's own: a plain file of the user's,
// writable by the user alone, under one name, of whole lines of the game's (the last one may be cut
// off), whose paths lie in its folder without a link on the way and whose modes only take the
// user's rights from the folders they name. It takes nothing from a record that is not, not even
// its good lines: that one is reported and set aside. A folder a record names that is not there as
// it was is reported and keeps what it has. Nothing in a record ends the start.
TEST(Datei, TheStartLeavesTheLendsOfARunningCopyAndTakesNothingElseFromARecord) {
    bhmtest::TempDir dir, nebenan;
    const fs::path d = dir.path();
    const std::string b = dir.folder();
    ordner_mit_datei(d / "weg" / "X", 0500);
    ordner_mit_datei(d / "Y", 0700);
    ordner_mit_datei(nebenan.path() / "privat", 0700);
    bhmtest::dem_Nutzer_geben(d);
    bhmtest::dem_Nutzer_geben(nebenan.path());
    bhmtest::als_Nutzer([&] {
        int gemeldet[2], weiter[2];
        ASSERT_EQ(::pipe(gemeldet), 0);
        ASSERT_EQ(::pipe(weiter), 0);
        const pid_t andere = ::fork();
        if (andere == 0) {
            Gehalten_gemeldet = gemeldet[1];
            Gehalten_weiter = weiter[0];
            Leihgaben_Ordner_setzen(b);
            Dateischritt_Beobachter_setzen(&beim_leihen_warten);
            ::_exit(Ordner_loeschen(b + "weg") ? 0 : 1);
        }
        char c = 0;
        ASSERT_EQ(::read(gemeldet[0], &c, 1), 1);
        EXPECT_EQ(modus_von(d / "weg" / "X"), 0700u);
        {
            Dateiberichte berichte;
            EXPECT_EQ(Leihgaben_beendeter_Laeufe_zurueckgeben(b), 0);
            EXPECT_EQ(Dateiberichte::texte, std::vector<std::string>{});
        }
        EXPECT_EQ(modus_von(d / "weg" / "X"), 0700u) << "taken from a copy that runs";
        EXPECT_EQ(bhmtest::leihbuecher(d).size(), 1u);
        ASSERT_EQ(::write(weiter[1], &c, 1), 1);
        int status = 0;
        ASSERT_EQ(::waitpid(andere, &status, 0), andere);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_FALSE(fs::exists(d / "weg"));
        EXPECT_EQ(bhmtest::leihbuecher(d), std::vector<std::string>{});

        // Records of writers that are gone (no process has these numbers), by hand.
        struct stat st {
        }, privat{};
        ASSERT_EQ(::stat((d / "Y").c_str(), &st), 0);
        ASSERT_EQ(::stat((nebenan.path() / "privat").c_str(), &privat), 0);
        auto zeile = [](int nummer, mode_t modus, const std::string& ort, const struct stat& s) {
            return "+ " + std::to_string(nummer) + " " + std::to_string(s.st_dev) + " " +
                   std::to_string(s.st_ino) + " " + std::to_string(modus) + " 1 " +
                   std::to_string(ort.size()) + ":" + ort + "\n";
        };
        const std::string ganz = zeile(1, 0500, "Y", st);
        // Lends made and given back while the first stayed open, beyond two megabytes.
        std::string lang;
        for (int k = 2; lang.size() < (std::size_t{2} << 20); ++k)
            lang += zeile(k, 0500, "Y", st) + "- " + std::to_string(k) + "\n";
        // `n` lends of Y open at once, of the numbers from `von` on.
        auto offen = [&](int von, int n) {
            std::string text;
            for (int k = von; k < von + n; ++k) text += zeile(k, 0500, "Y", st);
            return text;
        };
        const fs::path name = d / "~Leihgaben.999999998.0", beiseite = d / "~Leihgaben.999999998.0.fremd";
        auto datei = [](const std::string& text, mode_t modus = 0600) {
            return [=](const fs::path& p) {
                std::ofstream(p, std::ios::binary) << text;
                ::chmod(p.c_str(), modus);
            };
        };
        struct Fall {
            const char* art;
            std::function<void(const fs::path&)> anlegen;  // puts the record under the name
            mode_t danach;                                 // the mode of Y after the start
            const char* grund;     // why the record is not the game's ("": it is, and goes)
            const char* gesucht;   // for one of the game's: the path of a lend whose folder is not found
            mode_t vorher = 0700;  // the mode of Y before the start
            int lends = 1;         // the lends given back where Y's mode changes
        };
        const Fall faelle[] = {
            {"a whole line", datei(ganz), 0500, "", ""},
            {"a record of megabytes, its open lend last", datei(lang + ganz), 0500, "", ""},
            {"a whole line of an earlier version, its path from the root", datei(zeile(1, 0500, d / "Y", st)),
             0500, "", ""},
            {"a line cut off", datei(ganz.substr(0, ganz.size() - 1)), 0700, "", ""},
            {"a length beyond the record", datei("+ 1 1 1 320 1 99999:Y\n"), 0700, "", ""},
            {"a lend given back", datei(ganz + "- 1\n"), 0700, "", ""},
            {"another lend given back", datei(ganz + "- 2\n"), 0500, "", ""},
            {"the user's rights alone are taken back", datei(ganz), 0555, "", "", 0755},
            {"nothing", datei(""), 0700, "", ""},
            {"the node of another entry", datei(zeile(1, 0500, "Y/brief.txt", st)), 0700, "", "Y/brief.txt"},
            {"a path through a link", datei(zeile(1, 0500, "oben/Y", st)), 0700, "", "oben/Y"},
            {"a path of a link", datei(zeile(1, 0500, "verweis", st)), 0700, "", "verweis"},
            {"a path with ..", datei(zeile(1, 0500, "../" + d.filename().string() + "/Y", st)), 0700,
             "Pfad mit leerem Namen, . oder ..", ""},
            {"a path with an empty name", datei(zeile(1, 0500, "Y/", st)), 0700,
             "Pfad mit leerem Namen, . oder ..", ""},
            {"a path from the root outside the folder",
             datei(zeile(1, 0500, (nebenan.path() / "privat").string(), privat)), 0700,
             "Pfad ausserhalb des Ordners", ""},
            {"a mode beyond any", datei(zeile(1, 010000, "Y", st)), 0700,
             "Modus, den das Spiel nicht vermerkt", ""},
            {"rights the folder does not have", datei(zeile(1, 0770, "Y", st)), 0700,
             "Rechte, die der Ordner nicht hat", ""},
            {"special bits the folder does not have", datei(zeile(1, 04500, "Y", st)), 0700,
             "Sonderrechte, die der Ordner nicht hat", ""},
            {"a good line beside one that is not", datei(ganz + zeile(2, 0770, "Y", st)), 0700,
             "Rechte, die der Ordner nicht hat", ""},
            {"a length of more digits than any", datei("+ 1 1 1 320 1 99999999999999999999:Y\n"), 0700,
             "keine Zeile des Spiels", ""},
            {"bytes of no record", datei(std::string("\0\xff+ -\n\n+ 1 2", 12)), 0700,
             "keine Zeile des Spiels", ""},
            {"writable by the group", datei(ganz, 0620), 0700, "von anderen beschreibbar", ""},
            {"writable by others", datei(ganz, 0602), 0700, "von anderen beschreibbar", ""},
            {"a record with a second name",
             [&](const fs::path& p) {
                 datei(ganz)(p);
                 fs::create_hard_link(p, d / "zweiter Name");
             },
             0700, "hat mehr als einen Namen", ""},
            {"a link to a record",
             [&](const fs::path& p) {
                 datei(ganz)(d / "aufzeichnung");
                 fs::create_symlink(d / "aufzeichnung", p);
             },
             0700, "ein Verweis", ""},
            {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, 0700,
             "keine Datei", ""},
            {"a folder", [](const fs::path& p) { fs::create_directory(p); }, 0700, "keine Datei", ""},
            {"as many lends open as a run holds", datei(offen(1, 130)), 0500, "", "", 0700, 130},
            {"more lends open than a run holds", datei(offen(1, 131) + "- 1\n- 2\n"), 0700,
             "mehr offene Leihgaben, als ein Lauf haelt", ""},
            {"larger than any record of the game's",
             [&](const fs::path& p) {
                 datei(ganz)(p);
                 fs::resize_file(p, (std::uintmax_t{64} << 20) + 1);
             },
             0700, "groesser als jede Aufzeichnung des Spiels", ""},
            {"a record the user may not read", datei(ganz, 0), 0700, std::strerror(EACCES), ""},
        };
        fs::create_directory_symlink(d / "Y", d / "verweis");
        fs::create_directory_symlink(d, d / "oben");
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.art);
            ASSERT_EQ(::chmod((d / "Y").c_str(), f.vorher), 0);
            f.anlegen(name);
            Dateiberichte berichte;
            EXPECT_EQ(Leihgaben_beendeter_Laeufe_zurueckgeben(b), f.danach != f.vorher ? f.lends : 0);
            EXPECT_EQ(modus_von(d / "Y"), f.danach);
            EXPECT_EQ(modus_von(nebenan.path() / "privat"), 0700u);
            const std::string vorn = "Leihgaben_beendeter_Laeufe_zurueckgeben > ";
            if (*f.grund) {
                EXPECT_EQ(Dateiberichte::texte,
                          std::vector<std::string>{vorn +
                                                   "Aufzeichnung nicht vom Spiel, nichts "
                                                   "geaendert (" +
                                                   f.grund + "): " + name.string() +
                                                   "; sie liegt nun unter: " + beiseite.string()});
                EXPECT_FALSE(fs::exists(fs::symlink_status(name)));
                EXPECT_TRUE(fs::exists(fs::symlink_status(beiseite)));
                EXPECT_EQ(Leihgaben_beendeter_Laeufe_zurueckgeben(b), 0) << "once";
            } else {
                std::vector<std::string> erwartet;
                if (*f.gesucht)
                    erwartet.push_back(vorn + "Ordner nicht gefunden, Rechte nicht zurueckgegeben: " +
                                       (d / f.gesucht).string());
                if (f.danach != f.vorher) erwartet.push_back(zurueckgegeben({{d / "Y", f.vorher, f.danach}}));
                EXPECT_EQ(Dateiberichte::texte, erwartet);
            }
            EXPECT_EQ(bhmtest::leihbuecher(d),
                      *f.grund ? std::vector<std::string>{beiseite.filename()} : std::vector<std::string>{});
            for (const char* rest :
                 {"~Leihgaben.999999998.0", "~Leihgaben.999999998.0.fremd", "zweiter Name", "aufzeichnung"})
                fs::remove_all(d / rest);
        }

        // A record named for a process that runs, whose lock can be taken, is one whose writer ended
        // (numbers of processes repeat); where the file system keeps no locks, that process may be
        // its writer, and its record stays as it is.
        std::ofstream(d / "probe") << "";
        const bool sperren = Sperre_nehmen(b + "probe").stand() != Sperrstand::ohne;
        ASSERT_EQ(::chmod((d / "Y").c_str(), 0700), 0);
        const fs::path laeuft = d / ("~Leihgaben." + std::to_string(::getppid()) + ".0");
        datei(ganz)(laeuft);
        EXPECT_EQ(Leihgaben_beendeter_Laeufe_zurueckgeben(b), sperren ? 1 : 0);
        EXPECT_EQ(modus_von(d / "Y"), sperren ? 0500u : 0700u);
        EXPECT_EQ(fs::exists(laeuft), !sperren);
        fs::remove(laeuft);

        // A record its writer holds locked stays as it is, whatever its name says: a copy of the game
        // in another container runs under a number of its own, which no process has here.
        ASSERT_EQ(::chmod((d / "Y").c_str(), 0700), 0);
        datei(ganz)(name);
        {
            const Sperre schreiber = Sperre_nehmen(name.string());
            EXPECT_EQ(Leihgaben_beendeter_Laeufe_zurueckgeben(b), sperren ? 0 : 1);
            EXPECT_EQ(modus_von(d / "Y"), sperren ? 0700u : 0500u);
            EXPECT_EQ(fs::exists(name), sperren);
        }
        fs::remove(name);

        // A record set aside earlier keeps its name and its bytes: the next goes beside it.
        ASSERT_EQ(::chmod((d / "Y").c_str(), 0700), 0);
        datei("frueher")(beiseite);
        datei(zeile(1, 0770, "Y", st))(name);
        {
            Dateiberichte berichte;
            EXPECT_EQ(Leihgaben_beendeter_Laeufe_zurueckgeben(b), 0);
            EXPECT_EQ(Dateiberichte::texte,
                      std::vector<std::string>{
                          "Leihgaben_beendeter_Laeufe_zurueckgeben > Aufzeichnung nicht vom Spiel, nichts "
                          "geaendert (Rechte, die der Ordner nicht hat): " +
                          name.string() + "; sie liegt nun unter: " + beiseite.string() + "1"});
        }
        EXPECT_EQ(Datei_lesen(beiseite.string()).value_or(""), "frueher");
        EXPECT_EQ(Datei_lesen(beiseite.string() + "1").value_or(""), zeile(1, 0770, "Y", st));
        EXPECT_EQ(modus_von(d / "Y"), 0700u);
        for (const fs::path& rest : {beiseite, fs::path(beiseite.string() + "1")}) fs::remove(rest);

        // One that cannot be set aside (the user made the folder read-only) is reported once in a run.
        ASSERT_EQ(::chmod((d / "Y").c_str(), 0700), 0);
        datei(zeile(1, 0770, "Y", st))(name);
        ASSERT_EQ(::chmod(d.c_str(), 0500), 0);
        {
            Dateiberichte berichte;
            EXPECT_EQ(Leihgaben_beendeter_Laeufe_zurueckgeben(b), 0);
            EXPECT_EQ(Leihgaben_beendeter_Laeufe_zurueckgeben(b), 0);
            EXPECT_EQ(Dateiberichte::texte,
                      std::vector<std::string>{
                          "Leihgaben_beendeter_Laeufe_zurueckgeben > Aufzeichnung nicht vom Spiel, nichts "
                          "geaendert (Rechte, die der Ordner nicht hat): " +
                          name.string()});
        }
        ASSERT_EQ(::chmod(d.c_str(), 0700), 0);
        EXPECT_TRUE(fs::exists(name));
        EXPECT_EQ(modus_von(d / "Y"), 0700u);
        // Kept under a name of no record: a record made after it never has its node.
        fs::rename(name, d / "gemerkt");

        // Two records that are not the game's, for the same reason, at one look: one report names
        // both (the log keeps one report of a kind, and their names differ only in digits).
        const fs::path zweiter = d / "~Leihgaben.999999997.0";
        datei(zeile(1, 0770, "Y", st))(zweiter);
        datei(zeile(1, 0770, "Y", st))(name);
        {
            Dateiberichte berichte;
            EXPECT_EQ(Leihgaben_beendeter_Laeufe_zurueckgeben(b), 0);
            const std::string grund = "(Rechte, die der Ordner nicht hat): ";
            EXPECT_EQ(Dateiberichte::texte,
                      std::vector<std::string>{
                          "Leihgaben_beendeter_Laeufe_zurueckgeben > Aufzeichnung nicht vom Spiel, nichts "
                          "geaendert " +
                          grund + zweiter.string() + "; sie liegt nun unter: " + zweiter.string() +
                          ".fremd; ebenso " + grund + name.string() +
                          "; sie liegt nun unter: " + beiseite.string()});
        }
        for (const fs::path& rest : {beiseite, fs::path(zweiter.string() + ".fremd")}) fs::remove(rest);

        // Lends lie in a tree the work was given, at most 64 folders below its top: a folder deeper
        // is lent nothing by a run, and a record that names one is none of the game's.
        const fs::path tief = kette(d / "Y", 65), drueber = tief.parent_path();
        struct stat unten {
        }, oben{};
        ASSERT_EQ(::stat(tief.c_str(), &unten), 0);
        ASSERT_EQ(::stat(drueber.c_str(), &oben), 0);
        std::string pfad = "Y";
        for (int i = 0; i < 64; ++i) pfad += "/t";
        datei(zeile(1, 0500, pfad, oben))(zweiter);
        datei(zeile(1, 0500, pfad + "/t", unten))(name);
        {
            Dateiberichte berichte;
            EXPECT_EQ(Leihgaben_beendeter_Laeufe_zurueckgeben(b), 1);
            EXPECT_EQ(Dateiberichte::texte,
                      (std::vector<std::string>{
                          zurueckgegeben({{drueber, 0755, 0555}}),
                          "Leihgaben_beendeter_Laeufe_zurueckgeben > Aufzeichnung nicht vom Spiel, nichts "
                          "geaendert (Ordner, dem das Spiel keine Rechte leiht): " +
                              name.string() + "; sie liegt nun unter: " + beiseite.string()}));
        }
        EXPECT_EQ(modus_von(tief), 0755u);
        ASSERT_EQ(::chmod(drueber.c_str(), 0755), 0);
        fs::remove_all(d / "Y" / "t");
        fs::remove(beiseite);
    });
}

// What stands under a record's name and is no plain file (a pipe, a socket, a device, a folder, a
// link) is looked at and never opened: an open alone may do something (a device's driver, a pipe's
// writer that waits). Each is set aside; one report of the look names them all.
TEST(Datei, ARecordThatIsNoPlainFileIsNeverOpened) {
    ASSERT_EQ(::geteuid(), 0u) << "makes a device (" << bhmtest::Root_noetig << ")";
    bhmtest::TempDir dir;
    const fs::path d = dir.path();
    std::ofstream(d / "ziel") << "+ 1 1 1 448 1 1:Y\n";
    struct Fall {
        const char* art;
        std::function<void(const fs::path&)> anlegen;
        const char* grund;
    };
    const Fall faelle[] = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0) << std::strerror(errno); },
         "keine Datei"},
        {"a socket",
         [](const fs::path& p) {
             const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             sockaddr_un a{};
             a.sun_family = AF_UNIX;
             ASSERT_LT(p.string().size(), sizeof a.sun_path);
             std::strcpy(a.sun_path, p.c_str());
             ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0) << std::strerror(errno);
             ::close(s);
         },
         "keine Datei"},
        {"a device (the one of /dev/null)",
         [](const fs::path& p) {
             ASSERT_EQ(::mknod(p.c_str(), S_IFCHR | 0600, ::makedev(1, 3)), 0)
                 << "no device can be made here: " << std::strerror(errno);
         },
         "keine Datei"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "keine Datei"},
        {"a link to a file", [&](const fs::path& p) { fs::create_symlink(d / "ziel", p); }, "ein Verweis"},
    };
    // Every open of an entry, and of the file the link points to, is seen.
    const int wache = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(wache, 0) << std::strerror(errno);
    std::map<int, std::string> beobachtet{
        {::inotify_add_watch(wache, (d / "ziel").c_str(), IN_OPEN), "the file linked"}};
    std::string erwartet;
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(faelle[i].art);
        const fs::path name = d / ("~Leihgaben.99999999" + std::to_string(i) + ".0");
        ASSERT_NO_FATAL_FAILURE(faelle[i].anlegen(name));
        const int beobachtung = ::inotify_add_watch(wache, name.c_str(), IN_OPEN | IN_DONT_FOLLOW);
        ASSERT_GE(beobachtung, 0) << std::strerror(errno);
        beobachtet[beobachtung] = faelle[i].art;
        erwartet += (i ? "; ebenso ("
                       : "Leihgaben_beendeter_Laeufe_zurueckgeben > Aufzeichnung nicht vom Spiel, "
                         "nichts geaendert (") +
                    std::string(faelle[i].grund) + "): " + name.string() +
                    "; sie liegt nun unter: " + name.string() + ".fremd";
    }
    {
        Dateiberichte berichte;
        EXPECT_EQ(Leihgaben_beendeter_Laeufe_zurueckgeben(dir.folder()), 0);
        EXPECT_EQ(Dateiberichte::texte, std::vector<std::string>{erwartet});
    }
    alignas(inotify_event) char ereignisse[4096];
    const ssize_t n = ::read(wache, ereignisse, sizeof ereignisse);
    std::vector<std::string> geoeffnet;
    for (ssize_t i = 0; i < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(ereignisse + i);
        geoeffnet.push_back(beobachtet[e->wd]);
        i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
    EXPECT_EQ(geoeffnet, std::vector<std::string>{}) << "opened";
    ::close(wache);
}

// A file system that holds no owners and modes (exFAT, as on USB sticks and SD cards) gives the
// game no folder to lend rights to, so no record there is its own, and none changes a mode: mounted
// as the system mounts it (everything root's and everyone's to write), a record is reported and set
// aside, also for root; where a player's own mount gives every entry to the player, the record
// that would take a right takes none (the system keeps no modes), and goes.
TEST(Datei, ARecordOnAStickWithoutModesChangesNoMode) {
    ASSERT_EQ(::geteuid(), 0u) << bhmtest::Root_noetig;
    struct Fall {
        const char* art;
        const char* optionen;  // of the mount
        bool nutzer;           // as the ordinary user, else as root
        const char* grund;     // why the record is not the game's ("": it is, and goes)
    };
    const Fall faelle[] = {
        {"mounted by the system, as root", "", false, "von anderen beschreibbar"},
        {"mounted by the system, as the user", "", true, "gehoert einem anderen Nutzer"},
        {"the player's own mount, as root", "uid=65534,gid=65534,umask=077", false,
         "gehoert einem anderen Nutzer"},
        {"the player's own mount, as the player", "uid=65534,gid=65534,umask=077", true, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        bhmtest::Exfatstick stick(32, f.optionen);
        ASSERT_TRUE(stick.bereit()) << stick.warum_nicht();
        const fs::path s = stick.pfad() / "save", name = s / "~Leihgaben.999999998.0";
        fs::create_directories(s / "Y");
        const mode_t vorher = modus_von(s / "Y");
        struct stat st {};
        ASSERT_EQ(::stat((s / "Y").c_str(), &st), 0);
        std::ofstream(name, std::ios::binary)
            << "+ 1 " + std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) + " 0 1 1:Y\n";
        auto nachsehen = [&] {
            Dateiberichte berichte;
            Leihgaben_beendeter_Laeufe_zurueckgeben(s.string());
            EXPECT_EQ(modus_von(s / "Y"), vorher);
            EXPECT_EQ(Dateiberichte::texte,
                      *f.grund
                          ? std::vector<std::string>{"Leihgaben_beendeter_Laeufe_zurueckgeben > Aufzeichnung "
                                                     "nicht vom Spiel, "
                                                     "nichts geaendert (" +
                                                     std::string(f.grund) + "): " + name.string() +
                                                     "; sie liegt nun unter: " + name.string() + ".fremd"}
                          : std::vector<std::string>{});
            EXPECT_FALSE(fs::exists(name));
        };
        if (f.nutzer)
            bhmtest::als_Nutzer(nachsehen);
        else
            nachsehen();
    }
}

// A tree is carried over and deleted down to the same depth: 64 folders deep it goes and comes
// along; 65 deep neither, and both name the same folder that lies too deep.
TEST(Datei, ATreeIsCarriedAndDeletedDownToTheSameDepth) {
    for (const int tiefe : {64, 65}) {
        SCOPED_TRACE(tiefe);
        bhmtest::TempDir dir;
        const std::string b = dir.folder();
        kette(dir.path() / "oben", tiefe);
        fs::create_directories(dir.path() / "neu");
        std::vector<std::string> dateien;
        std::string mitnehmen, loeschen;
        const bool mitgenommen =
            Ordner_mitnehmen(b + "oben", b + "neu", nichts_auslassen, dateien, mitnehmen);
        const bool geloescht = Ordner_loeschen(b + "oben", loeschen);
        EXPECT_EQ(mitgenommen, tiefe == 64) << mitnehmen;
        EXPECT_EQ(geloescht, tiefe == 64) << loeschen;
        EXPECT_EQ(loeschen, mitnehmen);
        if (tiefe == 65) {
            EXPECT_EQ(loeschen, ketten_name(b + "oben", 65) + " (tiefer als 64 Ordner)");
            EXPECT_EQ(Datei_Fehlergrund(), "tiefer als 64 Ordner");
        }
    }
}

// A deletion goes on past what cannot go: whatever order the folders list their entries in, every
// file beside what stays goes. The report names the entry that stayed first in the order the
// deletion went, with its reason.
TEST(Datei, ADeleteGoesOnPastWhatCannotGoAndNamesTheFirstEntryThatStayed) {
    bhmtest::TempDir dir;
    const fs::path d = dir.path();
    const std::string b = dir.folder();
    for (const char* y : {"y1", "y2"}) {
        kette(d / "T" / y, 64);
        dir.write(std::string("T/") + y + "/brief.txt", "Brief");
    }
    const std::vector<std::string> reihe = Ordner_eintraege(b + "T");
    ASSERT_EQ(reihe.size(), 2u);
    std::string fehler;
    EXPECT_FALSE(Ordner_loeschen(b + "T", fehler));
    EXPECT_EQ(fehler, ketten_name(b + "T\\" + reihe.front(), 64) + " (tiefer als 64 Ordner)");
    for (const char* y : {"y1", "y2"}) {
        EXPECT_FALSE(fs::exists(d / "T" / y / "brief.txt")) << y;
        EXPECT_TRUE(fs::is_directory(kette(d / "T" / y, 63))) << y;
    }
}

// Each failure to make a folder or to rename an entry tells its own reason, never one left from an
// earlier failure.
TEST(Datei, EveryFailureToMakeAFolderOrToRenameTellsItsOwnReason) {
    bhmtest::TempDir dir;
    const std::string b = dir.folder();
    dir.write("datei", "x");
    dir.write("voll/brief.txt", "Brief");
    fs::create_directories(dir.path() / "ordner");
    fs::create_symlink(dir.path() / "nirgends", dir.path() / "haengend");
    struct Fall {
        const char* art;
        std::function<bool()> tun;
        int fehler;
    };
    const Fall faelle[] = {
        {"renaming what is not there", [&] { return Pfad_umbenennen(b + "fehlt", b + "neu"); }, ENOENT},
        {"a folder under a file", [&] { return Ordner_anlegen(b + "datei\\unter"); }, ENOTDIR},
        {"renaming onto a folder that holds something",
         [&] { return Pfad_umbenennen(b + "ordner", b + "voll"); }, ENOTEMPTY},
        {"a folder where a file is", [&] { return Ordner_anlegen(b + "datei"); }, ENOTDIR},
        {"a folder where a link points nowhere", [&] { return Ordner_anlegen(b + "haengend"); }, EEXIST},
        {"renaming a folder onto a file", [&] { return Pfad_umbenennen(b + "ordner", b + "datei"); },
         ENOTDIR},
    };
    std::string vorher;
    for (const Fall& f : faelle) {
        EXPECT_FALSE(f.tun()) << f.art;
        EXPECT_EQ(Datei_Fehlergrund(), std::strerror(f.fehler)) << f.art;
        EXPECT_NE(Datei_Fehlergrund(), vorher) << f.art << ": the same reason as the call before";
        vorher = Datei_Fehlergrund();
    }
}

namespace {

// A file held for a later copy is copied with the bytes it had when it was held, also after the
// game replaced it under its name, block by block (each block handed on as it goes) and as often
// as asked; what is no plain file is not held, and its copy fails with a reason.
TEST(Datei, AHeldFileIsCopiedWithTheBytesItHadWhenHeld) {
    bhmtest::TempDir dir;
    const std::string d = dir.folder();
    std::string alt(2'500'000, '\0');
    for (std::size_t i = 0; i < alt.size(); ++i) alt[i] = static_cast<char>(i * 7 + i / 4096);
    ASSERT_TRUE(Ordner_anlegen(d + "Daten"));
    ASSERT_TRUE(Datei_ersetzen(d + "Daten/Pack.BMP", alt));
    Dateihalt gehalten = Datei_halten(d + "daten\\pack.bmp");
    ASSERT_TRUE(gehalten.gehalten());
    ASSERT_TRUE(Datei_ersetzen(d + "Daten/Pack.BMP", "neu"));
    for (const char* ziel : {"kopie.bmp", "zweite.bmp"}) {
        std::string gereicht;
        int bloecke = 0;
        ASSERT_TRUE(Datei_neu_schreiben_gesichert(d + ziel, gehalten, [&](std::string_view b) {
            gereicht += b;
            ++bloecke;
        })) << Datei_Fehlergrund();
        EXPECT_TRUE(dir.read(ziel) == alt) << ziel;
        EXPECT_TRUE(gereicht == alt) << ziel;
        EXPECT_GE(bloecke, 2) << "never held whole";
    }
    // Over an old file of the name, which may be a second name of another file: a file of its own.
    ASSERT_TRUE(Datei_teilen_oder_kopieren(d + "Daten/Pack.BMP", d + "geteilt.bmp"));
    ASSERT_TRUE(Datei_neu_schreiben_gesichert(d + "geteilt.bmp", gehalten, [](std::string_view) {}));
    EXPECT_EQ(dir.read("Daten/Pack.BMP"), "neu");
    EXPECT_TRUE(dir.read("geteilt.bmp") == alt);

    std::filesystem::create_directories(dir.path() / "ordner");
    std::filesystem::create_symlink(dir.path() / "kopie.bmp", dir.path() / "verweis");
    for (const char* name : {"fehlt", "ordner", "verweis"}) {
        EXPECT_FALSE(Datei_halten(d + name).gehalten()) << name;
        const Dateihalt nichts = Datei_halten(d + name);
        EXPECT_FALSE(Datei_neu_schreiben_gesichert(d + "aus_nichts", nichts, [](std::string_view) {}))
            << name;
        EXPECT_NE(Datei_Fehlergrund(), "") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "aus_nichts"));
    // Moved on, it is held by its new owner alone.
    Dateihalt weiter = std::move(gehalten);
    EXPECT_FALSE(gehalten.gehalten());
    EXPECT_TRUE(weiter.gehalten());
}

}  // namespace

namespace {

// A file held for a save gets its second name there later, from the very file held: with the
// bytes it had when held, also after the game replaced it under its name where another name
// kept it, and with what the checksum memory knew of it where nothing else changed it. One that
// has no name left, a name that is taken, and nothing held give no name: the caller copies then.
TEST(Datei, AHeldFileGetsASecondNameOfTheVeryFileHeld) {
    bhmtest::TempDir dir;
    const std::string d = dir.folder();
    struct Fall {
        const char* was;
        bool andere_namen;  // the file has a name beside Daten (an earlier save's)
        bool ersetzt;       // the game replaced it in Daten after it was held
        bool ziel_da;       // a file stands under the new name
        bool verknuepft;
    } faelle[] = {
        {"left as it is", false, false, false, true},
        {"replaced, kept by an earlier save", true, true, false, true},
        {"replaced, no name left", false, true, false, false},
        {"the new name taken", false, false, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::filesystem::remove_all(dir.path() / "Daten");
        std::filesystem::remove_all(dir.path() / "Spiel");
        std::filesystem::remove_all(dir.path() / "alt");
        ASSERT_TRUE(Ordner_anlegen(d + "Daten") && Ordner_anlegen(d + "Spiel") && Ordner_anlegen(d + "alt"));
        ASSERT_TRUE(Datei_ersetzen(d + "Daten/Pack.BMP", "Packbytes"));
        if (f.andere_namen) {
            ASSERT_TRUE(Datei_teilen_oder_kopieren(d + "Daten/Pack.BMP", d + "alt/Pack.BMP"));
        }
        if (f.ziel_da) dir.write("Spiel/Pack.BMP", "steht schon");
        const Dateistand stand = *Datei_stand(d + "Daten/Pack.BMP");
        Dateisumme_merken(stand, 4711);
        const Dateihalt gehalten = Datei_halten(d + "daten\\pack.bmp");
        ASSERT_TRUE(gehalten.gehalten());
        EXPECT_EQ(gehalten.stand(), stand);
        if (f.ersetzt) {
            ASSERT_TRUE(Datei_ersetzen(d + "Daten/Pack.BMP", "neu"));
        }
        EXPECT_EQ(Zweitname_geben(gehalten, d + "Spiel\\Pack.BMP"), f.verknuepft);
        if (f.verknuepft) {
            EXPECT_EQ(dir.read("Spiel/Pack.BMP"), "Packbytes");
            const std::optional<Dateistand> gesehen = Datei_stand(d + "Spiel/Pack.BMP");
            ASSERT_TRUE(gesehen);
            const Dateistand nachher = *gesehen;
            EXPECT_EQ(nachher.kennung, stand.kennung) << "the very file held";
            // Where nothing but this name changed it (a name the game took from it is another).
            if (!f.ersetzt) {
                EXPECT_EQ(Dateisumme_finden(nachher), 4711u) << "its checksum went with it";
            }
        } else {
            EXPECT_EQ(dir.read("Spiel/Pack.BMP"), f.ziel_da ? "steht schon" : "");
            EXPECT_EQ(std::filesystem::exists(dir.path() / "Spiel" / "Pack.BMP"), f.ziel_da);
        }
        EXPECT_EQ(dir.read("Daten/Pack.BMP"), f.ersetzt ? "neu" : "Packbytes");
    }
    EXPECT_FALSE(Zweitname_geben(Dateihalt{}, d + "Spiel/nichts.bmp"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Spiel" / "nichts.bmp"));
}

}  // namespace

namespace {

// Where the test writes into a file in place while the game gives it a name: the file's path and
// the name given (on the disk).
std::string Schreiben_in, Schreiben_bei;
void dazwischen_schreiben(Dateischritt s, const std::string&, const std::string& ziel) {
    if (s != Dateischritt::umbenannt || ziel != Schreiben_bei) return;
    struct stat st {};
    ASSERT_EQ(::stat(Schreiben_in.c_str(), &st), 0);
    {
        std::fstream f(Schreiben_in, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(1);
        f.put('#');
    }
    // As copying tools do: the time of the last change set back.
    const timespec zeiten[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, Schreiben_in.c_str(), zeiten, 0), 0);
}

// A checksum known of a file goes with it when the game gives it a second name (the time its node
// changed moves, its bytes stay); where something else wrote into it meanwhile, keeping its size
// and setting back the time of its last change, nothing is known of the state that leaves. A file
// found other than saved is known as such, also under the names the game gives it, and has no
// checksum then.
TEST(Datei, AChecksumGoesWithTheGamesOwnNamesOnlyWhereNothingElseWrote) {
    bhmtest::TempDir dir;
    const std::string d = dir.folder();
    for (const bool geschrieben : {false, true}) {
        SCOPED_TRACE(geschrieben ? "written into meanwhile" : "left alone");
        dir.write("pack.bmp", "Packbytes");
        std::filesystem::remove(dir.path() / "geteilt.bmp");
        const Dateistand vorher = *Datei_stand(d + "pack.bmp");
        Dateisumme_merken(vorher, 4711);
        ASSERT_EQ(Dateisumme_finden(vorher), 4711u);
        Schreiben_in = (dir.path() / "pack.bmp").string();
        Schreiben_bei = geschrieben ? (dir.path() / "geteilt.bmp").string() : "";
        const Dateischritt_Beobachter alt = Dateischritt_Beobachter_setzen(&dazwischen_schreiben);
        ASSERT_TRUE(Datei_teilen_oder_kopieren(d + "pack.bmp", d + "geteilt.bmp"));
        Dateischritt_Beobachter_setzen(alt);
        const Dateistand nachher = *Datei_stand(d + "pack.bmp");
        ASSERT_NE(nachher, vorher) << "a second name moves the time the node changed";
        EXPECT_EQ(nachher.kennung, vorher.kennung) << "size and time of the last change as they were";
        EXPECT_EQ(Dateisumme_finden(nachher),
                  geschrieben ? std::nullopt : std::optional<std::uint32_t>(4711));
    }

    dir.write("kaputt.bmp", "Kaputt");
    const Dateistand kaputt = *Datei_stand(d + "kaputt.bmp");
    Dateisumme_merken(kaputt, 1);
    EXPECT_FALSE(Datei_als_veraendert_bekannt(kaputt));
    Datei_veraendert_merken(kaputt);
    EXPECT_TRUE(Datei_als_veraendert_bekannt(kaputt));
    EXPECT_EQ(Dateisumme_finden(kaputt), std::nullopt);
    Dateisumme_merken(kaputt, 2);
    EXPECT_EQ(Dateisumme_finden(kaputt), std::nullopt) << "a checksum taken of it does not clear it";
    ASSERT_TRUE(Zweitname_geben(d + "kaputt.bmp", d + "im_spielstand.bmp"));
    EXPECT_TRUE(Datei_als_veraendert_bekannt(*Datei_stand(d + "kaputt.bmp")));
    ASSERT_TRUE(Datei_ersetzen(d + "kaputt.bmp", "Neu"));
    EXPECT_FALSE(Datei_als_veraendert_bekannt(*Datei_stand(d + "kaputt.bmp")));
}

// A file rested when nothing changed it, by the file system's clock, for longer than a step of
// any file system's clock; a time ahead of the clock never rested.
TEST(Datei, AFileRestsOnlyOnceItsLastChangeLiesAStepBack) {
    timespec jetzt{};
    ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &jetzt), 0);
    const std::int64_t ns = static_cast<std::int64_t>(jetzt.tv_sec) * 1000000000 + jetzt.tv_nsec;
    struct Fall {
        const char* was;
        std::int64_t inhalt, knoten;
        bool geruht;
    } faelle[] = {
        {"both changed just now", ns, ns, false},
        {"both a step and more back", ns - 3 * Datei_Ruhezeit_ns / 2, ns - 3 * Datei_Ruhezeit_ns / 2, true},
        {"its bytes old, its node changed just now", ns - 10 * Datei_Ruhezeit_ns, ns, false},
        {"its node old, its bytes dated just now", ns, ns - 10 * Datei_Ruhezeit_ns, false},
        {"dated ahead of the clock", ns + 10 * Datei_Ruhezeit_ns, ns - 10 * Datei_Ruhezeit_ns, false},
        {"half a step back", ns - Datei_Ruhezeit_ns / 2, ns - Datei_Ruhezeit_ns / 2, false},
    };
    for (const Fall& f : faelle) {
        // A file of its own for each case: nothing known of it.
        const Dateistand stand{{99, static_cast<std::uint64_t>(&f - faelle) + 1000, 5, f.inhalt}, f.knoten};
        EXPECT_EQ(Datei_ruht_bis_auf_eigene_Namen(stand), f.geruht) << f.was;
        EXPECT_EQ(Datei_ruht_seit(stand, Datei_Ruhezeit_ns), f.geruht) << f.was;
    }
}

}  // namespace

// The name a deletion of the file layer opens a file by may come to name another file between the
// look at it and the opening, as another program can make it do: while Unterschieben_bei names an
// entry, the next opening of that name for its place alone (O_PATH) does `Unterschieben` first,
// once. Every other opening goes to the system as it is.
namespace {
std::atomic<const char*> Unterschieben_bei{nullptr};
std::function<void()> Unterschieben;
}  // namespace

extern "C" int openat(int ordner, const char* pfad, int flags, ...) {
    int modus = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        modus = va_arg(rest, int);
        va_end(rest);
    }
    if ((flags & O_PATH) != 0)
        if (const char* bei = Unterschieben_bei.load();
            bei && std::strcmp(pfad, bei) == 0 && Unterschieben_bei.compare_exchange_strong(bei, nullptr))
            Unterschieben();
    static const auto echt =
        reinterpret_cast<int (*)(int, const char*, int, ...)>(::dlsym(RTLD_NEXT, "openat"));
    return echt(ordner, pfad, flags, modus);
}

namespace {

namespace fs = std::filesystem;

// A checksum goes with the file whose name a deletion took only where that is the file the deletion
// looked at: a file that took the name before it was opened is another one, and nothing known of
// it goes to the state it leaves (the file looked at keeps its name elsewhere, and is left alone).
TEST(Datei, ADeletedNameMovesTheChecksumOnlyOfTheFileItWasLookedAtFor) {
    bhmtest::TempDir dir;
    const std::string d = dir.folder();
    dir.write("pack.bmp", "Packbytes");
    for (const bool fremd : {false, true}) {
        SCOPED_TRACE(fremd ? "another file took the name" : "the name stays the file's");
        ASSERT_TRUE(Ordner_anlegen(d + "Spielstand"));
        ASSERT_TRUE(Zweitname_geben(d + "pack.bmp", d + "Spielstand\\Iconpack.BMP"));
        dir.write("fremd.bmp", "Fremde Bytes");
        fs::remove(dir.path() / "fremd_zweitname.bmp");
        ASSERT_TRUE(Zweitname_geben(d + "fremd.bmp", d + "fremd_zweitname.bmp"));
        Dateisumme_merken(*Datei_stand(d + "pack.bmp"), 4711);
        Unterschieben = [&] {
            fs::rename(dir.path() / "fremd.bmp", dir.path() / "Spielstand" / "Iconpack.BMP");
            // Known in the state it has now, as a save beside might know it; the deletion then
            // leaves a state of its own (the time its node changed moves a step of the clock on).
            Dateisumme_merken(*Datei_stand(d + "fremd_zweitname.bmp"), 4711);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        };
        if (fremd) Unterschieben_bei = "Iconpack.BMP";
        ASSERT_TRUE(Ordner_loeschen(d + "Spielstand"));
        EXPECT_EQ(Unterschieben_bei.load(), nullptr) << "the name was opened for its place";
        EXPECT_FALSE(fs::exists(dir.path() / "Spielstand"));
        EXPECT_EQ(Dateisumme_finden(*Datei_stand(d + (fremd ? "fremd_zweitname.bmp" : "pack.bmp"))),
                  fremd ? std::nullopt : std::optional<std::uint32_t>(4711));
    }
}

// Every entry below the folder (none where it is no folder), sorted.
std::vector<std::string> eintraege_unter(const fs::path& ordner) {
    std::vector<std::string> namen;
    std::error_code ec;
    for (auto e = fs::recursive_directory_iterator(ordner, ec);
         !ec && e != fs::recursive_directory_iterator(); e.increment(ec))
        namen.push_back(e->path().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// The game folder stands where it was set: only what lies below it is made, never the folder itself
// again nor anything above it, once it went (renamed, moved, deleted) or another entry took its
// name; the reason says so. Paths elsewhere are made as they always are.
TEST(Datei, AFolderIsMadeOnlyBelowTheGameFolderThatWasSet) {
    struct Fall {
        const char* was;
        std::function<void(const fs::path& spiel)> tun;
        bool gemacht;
    };
    const Fall faelle[] = {
        {"it stands", [](const fs::path&) {}, true},
        {"it was renamed",
         [](const fs::path& spiel) { fs::rename(spiel, spiel.parent_path() / "Umbenannt"); }, false},
        {"it was deleted", [](const fs::path& spiel) { fs::remove_all(spiel); }, false},
        {"another folder took its name",
         [](const fs::path& spiel) {
             fs::rename(spiel, spiel.parent_path() / "Umbenannt");
             fs::create_directories(spiel);
         },
         false},
        {"a file took its name",
         [](const fs::path& spiel) {
             fs::rename(spiel, spiel.parent_path() / "Umbenannt");
             std::ofstream(spiel) << "kein Ordner";
         },
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        bhmtest::TempDir dir;
        const fs::path spiel = dir.path() / "Spiel";
        fs::create_directories(spiel / "save");
        const std::string ordner = Spielordner_setzen(spiel.string());
        f.tun(spiel);
        const auto vorher = eintraege_unter(spiel);
        const fs::file_type art = fs::symlink_status(spiel).type();
        EXPECT_EQ(Ordner_anlegen(ordner + "save\\single\\Neu"), f.gemacht);
        EXPECT_EQ(Ordner_anlegen(ordner + "Texture"), f.gemacht);
        EXPECT_EQ(Ordner_anlegen(ordner), f.gemacht);
        if (f.gemacht) {
            EXPECT_TRUE(fs::is_directory(spiel / "save" / "single" / "Neu"));
        } else {
            EXPECT_EQ(Datei_Fehlergrund(), Spielordner_fehlt());
            EXPECT_NE(Spielordner_fehlt(), "");
            EXPECT_EQ(fs::symlink_status(spiel).type(), art) << "nothing is made under its name";
            EXPECT_EQ(eintraege_unter(spiel), vorher) << "nothing is made under its name";
            EXPECT_FALSE(fs::exists(dir.path() / "Umbenannt" / "save" / "single"))
                << "nor in the folder it became";
        }
        EXPECT_TRUE(Ordner_anlegen(dir.folder() + "Anderswo\\Neu")) << "elsewhere, folders are made";
        EXPECT_TRUE(fs::is_directory(dir.path() / "Anderswo" / "Neu"));
        Spielordner_setzen("");
    }
}

// A path that begins with the game folder's name without a separator after it lies beside the game
// folder, in a folder of a longer name ("Brandenhofmark Sicherung" beside "Brandenhofmark"): it is
// resolved there, never inside the game folder.
TEST(Pfad, AFolderBesideTheGameFolderWhoseNameBeginsWithItsIsNoPartOfIt) {
    bhmtest::TempDir dir;
    dir.write("Brandenhofmark/Daten/Datei.txt", "Spiel");
    dir.write("Brandenhofmark Sicherung/Daten/Datei.txt", "Sicherung");
    const std::string ordner = Spielordner_setzen(dir.folder() + "Brandenhofmark");
    const std::string daneben = dir.folder() + "Brandenhofmark Sicherung\\daten\\datei.txt";
    EXPECT_EQ(Pfad_aufloesen(daneben), dir.folder() + "Brandenhofmark Sicherung/Daten/Datei.txt");
    EXPECT_EQ(Datei_lesen(daneben).value_or(""), "Sicherung");
    EXPECT_EQ(Datei_lesen(ordner + "daten\\datei.txt").value_or(""), "Spiel");
    EXPECT_EQ(Datei_lesen(dir.folder() + "Brandenhofmark\\daten\\datei.txt").value_or(""), "Spiel");
    Spielordner_setzen("");
}

// The probe that tells whether a folder can be written leaves nothing behind; where nothing can be
// made there, it says why.
TEST(Datei, TheWriteProbeLeavesNothingBehind) {
    bhmtest::TempDir dir;
    dir.write("ordner/notiz.txt", "eigenes");
    dir.write("datei", "eigenes");
    const struct {
        const char* pfad;
        bool beschreibbar;
        int fehler;
    } faelle[] = {
        {"ordner", true, 0}, {"ordner\\", true, 0}, {"datei", false, ENOTDIR}, {"fehlt", false, ENOENT}};
    const std::vector<std::string> da = eintraege_unter(dir.path());
    for (const auto& f : faelle) {
        EXPECT_EQ(Ordner_beschreibbar(dir.folder() + f.pfad), f.beschreibbar) << f.pfad;
        if (!f.beschreibbar) {
            EXPECT_EQ(Datei_Fehlergrund(), std::strerror(f.fehler)) << f.pfad;
        }
        EXPECT_EQ(eintraege_unter(dir.path()), da) << f.pfad;
    }
}

}  // namespace
