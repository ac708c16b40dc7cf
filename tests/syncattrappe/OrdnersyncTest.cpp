// The file layer where flushes fail: on a file system that does not let a folder be flushed,
// and where a flush really fails. Runs with the stand-in file system preloaded
// (Syncattrappe.c), which answers fsync of a folder with the errno named in BHM_ORDNERSYNC
// (EINVAL unless set) and fsync of a file with the one in BHM_DATEISYNC (none unless set), and
// refuses second names of files (BHM_ZWEITNAME), modes (BHM_MODUS) and renames that must not
// replace (BHM_UMBENENNEN2) where told to.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/Nutzer.h"
#include "common/ProgrammOrdner.h"
#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "platform/base/Datei.h"
#include "platform/base/Ini.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Berichte;
void aufzeichnen(const std::string& text) { Berichte.push_back(text); }

int Ordner_gesichert = 0;
void ordner_zaehlen(Dateischritt s, const std::string&, const std::string&) {
    Ordner_gesichert += s == Dateischritt::Ordner_gesichert;
}

class Ordnersync : public ::testing::Test {
protected:
    bhmtest::ProgrammOrdner ordner;
    std::string d = Programmpfad;
    void SetUp() override {
        ASSERT_NE(dlsym(RTLD_DEFAULT, "bhm_syncattrappe_geladen"), nullptr)
            << "runs only with the stand-in file system preloaded (LD_PRELOAD)";
        Error_Silence = false;
        Errorloger = false;
    }
    void TearDown() override {
        for (const char* name : {"BHM_ORDNERSYNC", "BHM_DATEISYNC", "BHM_ZWEITNAME", "BHM_MODUS",
                                 "BHM_SPERRE", "BHM_UMBENENNEN2"})
            unsetenv(name);
    }
    std::string lesen(const std::string& name) const { return ordner.dir().read(name); }
    std::vector<std::string> eintraege() const {
        auto namen = Ordner_eintraege(d);
        std::sort(namen.begin(), namen.end());
        return namen;
    }
};

// A folder the file system does not let be flushed: every replacement, the sharing of files,
// ini and settings writes work and tell of nothing.
TEST_F(Ordnersync, AFolderThatCannotBeFlushedIsNoFailure) {
    for (const char* antwort : {"EINVAL", "EBADF", "ENOTSUP", "EOPNOTSUPP"}) {
        SCOPED_TRACE(antwort);
        setenv("BHM_ORDNERSYNC", antwort, 1);
        Fehler_zuruecksetzen();
        Berichte.clear();
        const Datei_Berichtsziel vorher = Datei_Berichtsziel_setzen(&aufzeichnen);
        const Dateischritt_Beobachter beobachter = Dateischritt_Beobachter_setzen(&ordner_zaehlen);
        Ordner_gesichert = 0;
        EXPECT_TRUE(Ordner_sichern(d));
        EXPECT_TRUE(Datei_ersetzen(d + "pack.bmp", antwort));
        EXPECT_TRUE(Datei_teilen_oder_kopieren(d + "pack.bmp", d + "geteilt.bmp"));
        EXPECT_TRUE(Datei_kopieren(d + "pack.bmp", d + "kopie.bmp"));
        EXPECT_TRUE(Textdatei_ersetzen(d + "tabelle.sav", {antwort}));
        EXPECT_TRUE(ini::schreiben_text(d + "script.ini", "Main", "Time", antwort));
        Dateischritt_Beobachter_setzen(beobachter);
        Datei_Berichtsziel_setzen(vorher);
        EXPECT_EQ(lesen("geteilt.bmp"), antwort);
        EXPECT_EQ(lesen("kopie.bmp"), antwort);
        EXPECT_EQ(lesen("tabelle.sav"), std::string(antwort) + "\r\n");
        EXPECT_EQ(Ordner_gesichert, 0) << "no folder was flushed, and none is said to be";
        EXPECT_TRUE(Berichte.empty()) << Berichte.front();

        Config_WriteString(Configdatei, "Interface", "Seite", antwort);
        Spielername = antwort;
        Config_speichern();
        EXPECT_EQ(ini::lesen_text(d + Configdatei, "Interface", "Seite", ""), antwort);
        EXPECT_EQ(ini::lesen_text(d + Configdatei, "Allgemein", "Spielername", ""), antwort);
        EXPECT_EQ(Fehlertext, "");
    }
    EXPECT_EQ(eintraege(), (std::vector<std::string>{"Config.ini", "geteilt.bmp", "kopie.bmp", "pack.bmp",
                                                     "script.ini", "tabelle.sav"}))
        << "nothing left beside the files";
}

// A folder flush that fails after the rename: the new file is in place and the answer says
// so; the failure is told (the old file may come back after a power cut), never as a write
// that did not happen.
TEST_F(Ordnersync, AFolderFlushThatFailsAfterTheRenameIsToldAndTheFileIsInPlace) {
    setenv("BHM_ORDNERSYNC", "EIO", 1);
    ordner.dir().write("pack.bmp", "alt");
    EXPECT_FALSE(Ordner_sichern(d));
    Berichte.clear();
    const Datei_Berichtsziel vorher = Datei_Berichtsziel_setzen(&aufzeichnen);
    EXPECT_TRUE(Datei_ersetzen(d + "pack.bmp", "neu"));
    EXPECT_TRUE(Datei_teilen_oder_kopieren(d + "pack.bmp", d + "geteilt.bmp"));
    Datei_Berichtsziel_setzen(vorher);
    EXPECT_EQ(lesen("pack.bmp"), "neu");
    EXPECT_TRUE(Dieselbe_Datei(d + "pack.bmp", d + "geteilt.bmp"));
    ASSERT_EQ(Berichte.size(), 2u);
    EXPECT_EQ(Berichte[0].rfind("Datei_ersetzen > Ordner nicht auf die Platte geschrieben", 0), 0u)
        << Berichte[0];
    EXPECT_NE(Berichte[0].find(d + "pack.bmp"), std::string::npos) << Berichte[0];
    EXPECT_EQ(Berichte[1].rfind("Datei_teilen_oder_kopieren > ", 0), 0u) << Berichte[1];
    EXPECT_NE(Berichte[1].find(d + "geteilt.bmp"), std::string::npos) << Berichte[1];

    // The settings: written, and the player reads what happened.
    Config_WriteInteger(Configdatei, "Interface", "Size", 2048);
    EXPECT_EQ(ini::lesen_zahl(d + Configdatei, "Interface", "Size", 0), 2048);
    EXPECT_EQ(Fehlertext.rfind("Datei_ersetzen > Ordner nicht auf die Platte geschrieben", 0), 0u)
        << Fehlertext;
    EXPECT_EQ(Fehlertext.find("konnte nicht geschrieben werden"), std::string::npos) << Fehlertext;
}

// A file's own flush that fails is a failure: nothing is put in place, the old file stays as
// it was and nothing is left beside it.
TEST_F(Ordnersync, AFileFlushThatFailsIsAFailureAndTheOldFileStays) {
    setenv("BHM_ORDNERSYNC", "0", 1);
    setenv("BHM_DATEISYNC", "EIO", 1);
    ordner.dir().write("pack.bmp", "alt");
    ordner.dir().write("quelle.bmp", "quelle");
    ordner.dir().write(Configdatei, "[Allgemein]\r\nSpielername=Ada\r\n");
    const std::vector<std::string> vorher = eintraege();
    EXPECT_FALSE(Datei_sichern(d + "pack.bmp"));
    EXPECT_TRUE(Ordner_sichern(d));
    EXPECT_FALSE(Datei_ersetzen(d + "pack.bmp", "neu"));
    EXPECT_FALSE(Datei_kopieren(d + "quelle.bmp", d + "pack.bmp"));
    EXPECT_FALSE(Datei_teilen_oder_kopieren(d + "quelle.bmp", d + "pack.bmp"));
    EXPECT_FALSE(Textdatei_ersetzen(d + "pack.bmp", {"neu"}));
    EXPECT_FALSE(ini::schreiben_text(d + Configdatei, "Allgemein", "Spielername", "Bea"));
    EXPECT_EQ(lesen("pack.bmp"), "alt");
    EXPECT_EQ(lesen(Configdatei), "[Allgemein]\r\nSpielername=Ada\r\n");
    EXPECT_EQ(eintraege(), vorher);

    Config_WriteString(Configdatei, "Allgemein", "Spielername", "Bea");
    EXPECT_NE(Fehlertext.find("konnte nicht geschrieben werden"), std::string::npos) << Fehlertext;
}

// Where a file cannot have a second name (link and linkat refused, as on exFAT and FAT32 on USB
// sticks and SD cards and on many shares), and where modes cannot be set either: the game's files
// are shared as copies of their own, replaced, and a folder is carried over with copies of its
// files and folders, each with its bytes; nothing is left beside them.
TEST_F(Ordnersync, WhereAFileCannotHaveASecondNameOrAModeItsBytesAreCopied) {
    setenv("BHM_ORDNERSYNC", "0", 1);
    for (const char* zweitname : {"EPERM", "EXDEV"})
        for (const char* modus : {"0", "EPERM"}) {
            SCOPED_TRACE(std::string(zweitname) + ", modes " + modus);
            fs::remove_all(ordner.dir().path() / "alt");
            fs::remove_all(ordner.dir().path() / "neu");
            ordner.dir().write("pack.bmp", "pack");
            ordner.dir().write("alt/notiz.txt", "notiz");
            ordner.dir().write("alt/Bilder/karte.txt", "karte");
            ordner.dir().write("alt/nur_lesen.txt", "fest");
            fs::permissions(ordner.dir().path() / "alt" / "nur_lesen.txt", fs::perms::owner_read);
            fs::create_directories(ordner.dir().path() / "neu");
            // What the game found out of the disk goes with each change of the stand-in.
            Zweitnamenproben_vergessen();
            setenv("BHM_ZWEITNAME", zweitname, 1);
            setenv("BHM_MODUS", modus, 1);
            Berichte.clear();
            const Datei_Berichtsziel vorher = Datei_Berichtsziel_setzen(&aufzeichnen);
            EXPECT_FALSE(Zweitname_geben(d + "pack.bmp", d + "verknuepft.bmp")) << "the caller copies";
            EXPECT_TRUE(Datei_teilen_oder_kopieren(d + "pack.bmp", d + "geteilt.bmp"));
            EXPECT_TRUE(Datei_ersetzen(d + "geteilt.bmp", "neu"));
            EXPECT_TRUE(Datei_ersetzen(d + "alt/nur_lesen.txt", "ersetzt"));
            std::vector<std::string> dateien;
            std::string fehler;
            EXPECT_TRUE(Ordner_mitnehmen(
                d + "alt", d + "neu", [](const std::string&) { return false; }, dateien, fehler))
                << fehler;
            Datei_Berichtsziel_setzen(vorher);
            unsetenv("BHM_ZWEITNAME");
            unsetenv("BHM_MODUS");
            Zweitnamenproben_vergessen();
            EXPECT_TRUE(Berichte.empty()) << Berichte.front();
            EXPECT_EQ(lesen("pack.bmp"), "pack");
            EXPECT_EQ(lesen("geteilt.bmp"), "neu");
            EXPECT_FALSE(fs::exists(ordner.dir().path() / "verknuepft.bmp"));
            EXPECT_EQ(lesen("alt/nur_lesen.txt"), "ersetzt");
            EXPECT_EQ(lesen("neu/notiz.txt"), "notiz");
            EXPECT_EQ(lesen("neu/Bilder/karte.txt"), "karte");
            EXPECT_EQ(lesen("neu/nur_lesen.txt"), "ersetzt");
            EXPECT_FALSE(Dieselbe_Datei(d + "alt/notiz.txt", d + "neu/notiz.txt"));
            std::sort(dateien.begin(), dateien.end());
            EXPECT_EQ(dateien, (std::vector<std::string>{"notiz.txt", "nur_lesen.txt"}));
            // Where modes can be set, they go with the copies.
            if (std::string(modus) == "0") {
                EXPECT_EQ(fs::status(ordner.dir().path() / "neu" / "nur_lesen.txt").permissions(),
                          fs::perms::owner_read);
            }
            EXPECT_EQ(eintraege(), (std::vector<std::string>{"alt", "geteilt.bmp", "neu", "pack.bmp"}))
                << "nothing left beside the files";
            fs::remove(ordner.dir().path() / "geteilt.bmp");
        }
}

// The reports of the file layer while `was` runs.
std::vector<std::string> berichte_bei(const std::function<void()>& was) {
    Berichte.clear();
    const Datei_Berichtsziel vorher = Datei_Berichtsziel_setzen(&aufzeichnen);
    was();
    Datei_Berichtsziel_setzen(vorher);
    return Berichte;
}

// The mode of an entry, as the file system keeps it.
mode_t modus_von(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

// A folder holding a file, with the mode `m`.
void ordner_mit_datei(const fs::path& p, mode_t m) {
    fs::create_directories(p);
    std::ofstream(p / "brief.txt") << "Brief";
    ASSERT_EQ(::chmod(p.c_str(), m), 0);
}

// What a look at the records of lends found while a lend was held: the count of folders it gave
// their modes, and the mode of the folder lent after it.
std::string Buchordner;
int Gegeben = -1;
mode_t Waehrenddessen = 0;
void beim_leihen_nachsehen(Dateischritt s, const std::string& pfad, const std::string&) {
    if (s != Dateischritt::geliehen) return;
    Gegeben = Leihgaben_beendeter_Laeufe_zurueckgeben(Buchordner);
    Waehrenddessen = modus_von(pfad);
}

// Where the file system keeps no locks, this process's own record, open while it lends, is named
// for this process as one that a run of the same number left would be: a look at the records for
// what runs that ended left lent, while it lends, passes it by and leaves the lend as it is.
TEST_F(Ordnersync, WithoutLocksTheRecordOfThisProcessIsNeverTakenForOneLeftOver) {
    setenv("BHM_SPERRE", "ENOLCK", 1);
    const fs::path o = ordner.dir().path();
    ordner_mit_datei(o / "weg" / "X", 0500);
    bhmtest::dem_Nutzer_geben(o);
    bhmtest::als_Nutzer([&] {
        Buchordner = d;
        Leihgaben_Ordner_setzen(d);
        Dateischritt_Beobachter_setzen(&beim_leihen_nachsehen);
        std::string fehler;
        EXPECT_TRUE(Ordner_loeschen(d + "weg", fehler)) << fehler;
        Dateischritt_Beobachter_setzen(nullptr);
        EXPECT_EQ(Gegeben, 0);
        EXPECT_EQ(Waehrenddessen, 0700u) << "the lend stays while it is held";
        EXPECT_FALSE(fs::exists(o / "weg"));
        EXPECT_EQ(bhmtest::leihbuecher(o), std::vector<std::string>{});
    });
}

void beim_leihen_modus_verweigern(Dateischritt s, const std::string&, const std::string&) {
    if (s == Dateischritt::geliehen) setenv("BHM_MODUS", "EPERM", 1);
}

// A lent mode the system refuses to give back (the folder's owner changed meanwhile, say) is
// reported and stays noted as lent: the record keeps the lend when the run ends. A start the system
// refuses as well keeps it again, and notes as done what it did do (a lend whose folder went); the
// start after gives the mode back and says nothing more of the rest.
TEST_F(Ordnersync, AModeThatCouldNotBeGivenBackStaysInTheRecordForTheNextStart) {
    const fs::path o = ordner.dir().path();
    ordner_mit_datei(o / "alt" / "X", 0);
    fs::create_directories(o / "neu");
    bhmtest::dem_Nutzer_geben(o);
    bhmtest::als_Nutzer([&] {
        Leihgaben_Ordner_setzen(d);
        Dateischritt_Beobachter_setzen(&beim_leihen_modus_verweigern);
        const std::vector<std::string> berichte = berichte_bei([&] {
            std::vector<std::string> dateien;
            std::string fehler;
            EXPECT_TRUE(Ordner_mitnehmen(
                d + "alt", d + "neu", [](const std::string&) { return false; }, dateien, fehler))
                << fehler;
        });
        Dateischritt_Beobachter_setzen(nullptr);
        unsetenv("BHM_MODUS");
        EXPECT_EQ(berichte, std::vector<std::string>{"Leihe > Rechte nicht zurueckgegeben (" +
                                                     std::string(std::strerror(EPERM)) +
                                                     "): " + (o / "alt" / "X").string()});
        EXPECT_EQ(modus_von(o / "alt" / "X"), 0500u);
    });
    const std::vector<std::string> buecher = bhmtest::leihbuecher(o);
    ASSERT_EQ(buecher.size(), 1u) << "the lend stays in the record";
    // Beside it the record notes a lend of a folder that has gone since, and ends in a line its
    // writer left cut off.
    const fs::path buch = o / buecher.front();
    struct stat weg {};
    fs::create_directories(o / "weg");
    ASSERT_EQ(::stat((o / "weg").c_str(), &weg), 0);
    fs::remove(o / "weg");
    std::ofstream(buch, std::ios::app)
        << "+ 77 " << weg.st_dev << " " << weg.st_ino << " 448 1 3:weg\n+ 78 1";
    const std::string verloren =
        "Leihgaben_beendeter_Laeufe_zurueckgeben > Ordner nicht gefunden, Rechte nicht zurueckgegeben: " +
        (o / "weg").string();
    bhmtest::als_Nutzer([&] {
        setenv("BHM_MODUS", "EPERM", 1);
        int gegeben = -1;
        const std::vector<std::string> berichte =
            berichte_bei([&] { gegeben = Leihgaben_beendeter_Laeufe_zurueckgeben(d); });
        unsetenv("BHM_MODUS");
        EXPECT_EQ(gegeben, 0);
        EXPECT_EQ(berichte,
                  (std::vector<std::string>{
                      verloren, "Leihgaben_beendeter_Laeufe_zurueckgeben > Rechte nicht zurueckgegeben (" +
                                    std::string(std::strerror(EPERM)) + "): " + (o / "alt" / "X").string()}));
        EXPECT_EQ(modus_von(o / "alt" / "X"), 0500u);
        EXPECT_EQ(bhmtest::leihbuecher(o).size(), 1u) << "a give-back the system refused keeps the record";
    });
    bhmtest::als_Nutzer([&] {
        int gegeben = -1;
        EXPECT_EQ(
            berichte_bei([&] { gegeben = Leihgaben_beendeter_Laeufe_zurueckgeben(d); }),
            std::vector<std::string>{"Leihgaben_beendeter_Laeufe_zurueckgeben > Rechte zurueckgegeben: " +
                                     (o / "alt" / "X").string() + " (Modus von 0500 auf 0000)"});
        EXPECT_EQ(gegeben, 1);
        EXPECT_EQ(modus_von(o / "alt" / "X"), 0u);
        EXPECT_EQ(bhmtest::leihbuecher(o), std::vector<std::string>{});
    });
}

// Each mode lent is given back the moment it is noted, and refused back once lent.
void jeden_modus_verweigern(Dateischritt s, const std::string&, const std::string&) {
    if (s == Dateischritt::vermerkt) unsetenv("BHM_MODUS");
    if (s == Dateischritt::geliehen) setenv("BHM_MODUS", "EPERM", 1);
}

// A record never notes more lends open than a run holds at once (a tree walk on each of the frame
// thread and the save thread, one lend for each of the 64 + 1 folders it holds open: 130): where the
// system gives no mode back, each lend stays noted, and the one beyond is not made; the step fails
// as the system refused it. A later start takes that record as the game's and gives every mode back.
TEST_F(Ordnersync, ARecordNeverNotesMoreLendsThanARunHolds) {
    const fs::path o = ordner.dir().path();
    constexpr int Ordner = 131;
    for (int i = 0; i < Ordner; ++i) {
        fs::create_directories(o / "alt" / ("X" + std::to_string(i)));
        ASSERT_EQ(::chmod((o / "alt" / ("X" + std::to_string(i))).c_str(), 0), 0);
    }
    fs::create_directories(o / "neu");
    bhmtest::dem_Nutzer_geben(o);
    // The count of the folders in "alt" of each mode.
    auto modi = [&] {
        std::map<mode_t, int> m;
        for (int i = 0; i < Ordner; ++i) ++m[modus_von(o / "alt" / ("X" + std::to_string(i)))];
        return m;
    };
    bhmtest::als_Nutzer([&] {
        Leihgaben_Ordner_setzen(d);
        Dateischritt_Beobachter_setzen(&jeden_modus_verweigern);
        std::string fehler;
        const std::vector<std::string> berichte = berichte_bei([&] {
            std::vector<std::string> dateien;
            EXPECT_FALSE(Ordner_mitnehmen(
                d + "alt", d + "neu", [](const std::string&) { return false; }, dateien, fehler));
        });
        Dateischritt_Beobachter_setzen(nullptr);
        unsetenv("BHM_MODUS");
        EXPECT_TRUE(fehler.ends_with(" (" + std::string(std::strerror(EACCES)) + ")")) << fehler;
        EXPECT_EQ(berichte.size(), 130u);
        for (const std::string& b : berichte)
            EXPECT_TRUE(b.starts_with("Leihe > Rechte nicht zurueckgegeben (")) << b;
        EXPECT_EQ(modi(), (std::map<mode_t, int>{{0, Ordner - 130}, {0500, 130}}));
    });
    bhmtest::als_Nutzer([&] {
        int gegeben = -1;
        const std::vector<std::string> berichte =
            berichte_bei([&] { gegeben = Leihgaben_beendeter_Laeufe_zurueckgeben(d); });
        EXPECT_EQ(gegeben, 130);
        ASSERT_EQ(berichte.size(), 1u);
        EXPECT_TRUE(
            berichte[0].starts_with("Leihgaben_beendeter_Laeufe_zurueckgeben > Rechte zurueckgegeben: "))
            << berichte[0];
        std::size_t genannt = 0;
        for (std::size_t p = 0; (p = berichte[0].find(" (Modus von 0500 auf 0000)", p)) != std::string::npos;
             ++p)
            ++genannt;
        EXPECT_EQ(genannt, 130u);
        EXPECT_EQ(modi(), (std::map<mode_t, int>{{0, Ordner}}));
        EXPECT_EQ(bhmtest::leihbuecher(o), std::vector<std::string>{});
        bhmtest::freigeben(o);
    });
}

// Where the disk does not rename without replacing (renameat2 with RENAME_NOREPLACE answers EINVAL,
// as exFAT through FUSE does), a record that is not the game's is set aside all the same: beside the
// one set aside before, never over it.
TEST_F(Ordnersync, ARecordIsSetAsideWhereTheDiskDoesNotRenameWithoutReplacing) {
    setenv("BHM_UMBENENNEN2", "EINVAL", 1);
    const fs::path o = ordner.dir().path();
    fs::create_directories(o / "Y");
    ASSERT_EQ(::chmod((o / "Y").c_str(), 0700), 0);
    struct stat st {};
    ASSERT_EQ(::stat((o / "Y").c_str(), &st), 0);
    const fs::path name = o / "~Leihgaben.999999998.0", frueher = name.string() + ".fremd";
    ordner.dir().write(frueher.filename().string(), "frueher");
    const std::string zeile = "+ 1 " + std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) + " " +
                              std::to_string(0770) + " 1 1:Y\n";
    ordner.dir().write(name.filename().string(), zeile);
    ASSERT_EQ(::chmod(name.c_str(), 0600), 0);
    EXPECT_EQ(berichte_bei([&] { Leihgaben_beendeter_Laeufe_zurueckgeben(d); }),
              std::vector<std::string>{
                  "Leihgaben_beendeter_Laeufe_zurueckgeben > Aufzeichnung nicht vom Spiel, nichts geaendert "
                  "(Rechte, die der Ordner nicht hat): " +
                  name.string() + "; sie liegt nun unter: " + frueher.string() + "1"});
    EXPECT_FALSE(fs::exists(name));
    EXPECT_EQ(lesen(frueher.filename().string()), "frueher");
    EXPECT_EQ(lesen(frueher.filename().string() + "1"), zeile);
    EXPECT_EQ(modus_von(o / "Y"), 0700u);
}

// Where a write through one name of a file is not seen through its other names (the stand-in gives
// copies for second names, as a file system that keeps what it read of each name apart shows it),
// the probe finds it out on the disk, and the game's files are not shared there: Zweitname_geben
// leaves it to the caller to copy, Datei_teilen_oder_kopieren copies, and neither makes the file read-only.
// Where the disk shows the write through every name, a file shared is read-only. What a probe found out of a
// device holds for the run; the probe leaves nothing in the folder.
TEST_F(Ordnersync, WhereAWriteThroughOneNameIsNotSeenThroughAnotherNothingIsShared) {
    setenv("BHM_ORDNERSYNC", "0", 1);
    const fs::path o = ordner.dir().path();
    auto beschreibbar = [&](const char* name) {
        return (fs::status(o / name).permissions() & fs::perms::owner_write) != fs::perms::none;
    };
    auto leeren = [&] {
        for (const char* name : {"pack.bmp", "verknuepft.bmp", "geteilt.bmp"}) fs::remove(o / name);
        ordner.dir().write("pack.bmp", "pack");
        fs::remove(o / "Config.ini");
    };
    Zweitnamenproben_vergessen();
    setenv("BHM_ZWEITNAME", "KOPIE", 1);
    leeren();
    EXPECT_FALSE(Zweitnamen_verlaesslich(d));
    EXPECT_FALSE(Zweitname_geben(d + "pack.bmp", d + "verknuepft.bmp")) << "the caller copies";
    EXPECT_TRUE(Datei_teilen_oder_kopieren(d + "pack.bmp", d + "geteilt.bmp"));
    EXPECT_TRUE(beschreibbar("pack.bmp")) << "a file not shared stays as it was";
    EXPECT_EQ(eintraege(), (std::vector<std::string>{"geteilt.bmp", "pack.bmp"}));
    // Found out once a run for the device: copies all along, also where the disk changes its ways.
    unsetenv("BHM_ZWEITNAME");
    EXPECT_FALSE(Zweitnamen_verlaesslich(d));
    EXPECT_FALSE(Zweitname_geben(d + "pack.bmp", d + "verknuepft.bmp"));

    Zweitnamenproben_vergessen();
    leeren();
    EXPECT_TRUE(Zweitnamen_verlaesslich(d));
    EXPECT_TRUE(Zweitname_geben(d + "pack.bmp", d + "verknuepft.bmp"));
    EXPECT_TRUE(Dieselbe_Datei(d + "pack.bmp", d + "verknuepft.bmp"));
    EXPECT_FALSE(beschreibbar("pack.bmp")) << "a file shared by second names is read-only";
    EXPECT_TRUE(Datei_teilen_oder_kopieren(d + "pack.bmp", d + "geteilt.bmp"));
    EXPECT_TRUE(Dieselbe_Datei(d + "pack.bmp", d + "geteilt.bmp"));
    EXPECT_EQ(eintraege(), (std::vector<std::string>{"geteilt.bmp", "pack.bmp", "verknuepft.bmp"}));
    // Known for the device from then on: a disk that changes its ways is not probed again.
    setenv("BHM_ZWEITNAME", "KOPIE", 1);
    EXPECT_TRUE(Zweitnamen_verlaesslich(d));
    unsetenv("BHM_ZWEITNAME");

    // A disk that refuses second names as such (exFAT) is known so too, and is not probed at each
    // pack of each save; one whose probe failed otherwise is probed again.
    for (const char* fehler : {"EPERM", "ENOSPC"}) {
        SCOPED_TRACE(fehler);
        Zweitnamenproben_vergessen();
        setenv("BHM_ZWEITNAME", fehler, 1);
        EXPECT_FALSE(Zweitnamen_verlaesslich(d));
        unsetenv("BHM_ZWEITNAME");
        EXPECT_EQ(Zweitnamen_verlaesslich(d), fehler != std::string("EPERM"));
    }
    Zweitnamenproben_vergessen();
    EXPECT_EQ(eintraege(), (std::vector<std::string>{"geteilt.bmp", "pack.bmp", "verknuepft.bmp"}));
}

}  // namespace
