#include "platform/base/Ini.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "common/TempDir.h"
#include "platform/base/Datei.h"
#include "platform/base/Text1252.h"

namespace {

TEST(Ini, SectionsAndKeysIgnoreCaseAndKeepTheRest) {
    bhmtest::TempDir dir;
    std::string f = dir.folder() + "Config.ini";
    dir.write("Config.ini",
              "; kept comment\r\n[Allgemein]\r\nVSync=1\r\nMusik = 0 \r\n[Errorlog]\r\n0=erster Fehler\r\n");

    EXPECT_TRUE(ini::lesen_bool(f, "ALLGEMEIN", "vsync", false));
    EXPECT_FALSE(ini::lesen_bool(f, "allgemein", "MUSIK", true)) << "values are trimmed";
    ASSERT_TRUE(ini::schreiben_zahl(f, "allgemein", "VSYNC", 0));
    EXPECT_EQ(ini::lesen_zahl(f, "Allgemein", "VSync", 7), 0) << "key updated in place";
    EXPECT_EQ(ini::lesen_text(f, "Errorlog", "0", ""), "erster Fehler") << "other sections kept";

    std::string text = dir.read("Config.ini");
    EXPECT_EQ(text.find("vsync"), std::string::npos) << "the key keeps its first spelling";
    EXPECT_NE(text.find("\r\n"), std::string::npos) << "written with CR LF";
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
}

// Keys fixed at one moment and written into a file's text read later: the text is the one a write
// of those keys into the file leaves, whatever else the file holds (other sections and keys,
// comments, keys in another spelling, bare LF line ends, a zero byte), and keys of several
// sections land in theirs, the keys and the new sections in the order written (not by name).
TEST(Ini, KeysWrittenIntoALaterTextLeaveWhatAWriteLeaves) {
    bhmtest::TempDir dir;
    const std::vector<ini::Eintrag> eintraege = {{"Main", "Time", "13.12.2025 11:28:00"},
                                                 {"Main", "MA", "4095"},
                                                 {"Main", "Pruefsummen", "1"},
                                                 {"Neu", "Zahl", "7"},
                                                 {"Anhang", "Wert", "x"}};
    ASSERT_TRUE(ini::schreiben_eintraege(dir.folder() + "neu.ini", eintraege));
    const std::string neu = dir.read("neu.ini");
    struct Fall {
        const char* was;
        std::string alt;
    } faelle[] = {
        {"no text", ""},
        {"an older script of the keys", "[Main]\r\nTime=01.01.2020 00:00:00\r\nMA=1023\r\n"},
        {"other keys and sections, another spelling, LF line ends",
         "; Notiz\n[main]\nma = 12\nEigen=ja\n[Eigenes]\nNotiz=bleibt\n"},
        {"a zero byte", std::string("[Main]\r\nMA=1\r\nX=a\0b\r\n[Eigenes]\r\nN=1\r\n", 37)},
    };
    for (const Fall& f : faelle) {
        dir.write("alt.ini", f.alt);
        ASSERT_TRUE(ini::schreiben_eintraege(dir.folder() + "alt.ini", eintraege)) << f.was;
        EXPECT_EQ(ini::text_mit(f.alt, neu), dir.read("alt.ini")) << f.was;
    }
}

TEST(Ini, Windows1252KeyRoundTrips) {
    bhmtest::TempDir dir;
    std::string f = dir.folder() + "Config.ini";
    const std::string key = W("Fensterhöhe");
    ASSERT_EQ(key, std::string("Fensterh\xF6he"));
    ASSERT_TRUE(ini::schreiben_zahl(f, "Allgemein", key, 612));
    EXPECT_NE(dir.read("Config.ini").find("Fensterh\xF6he=612"), std::string::npos);
    EXPECT_EQ(ini::lesen_zahl(f, "allgemein", "FENSTERH\xD6HE", 0), 612) << "Ö and ö are one letter";
}

TEST(Ini, IntegersAreStrictAndBooleansAreNumbers) {
    bhmtest::TempDir dir;
    std::string f = dir.folder() + "a.ini";
    dir.write("a.ini", "[S]\na=12\nb=12abc\nc=\nd=-5\ne=+3\nf=99999999999\nt=2\nz=0\nw=ja\n");
    struct Fall {
        const char* key;
        int erwartet;
    } faelle[] = {{"a", 12}, {"b", -1}, {"c", -1}, {"d", -5}, {"e", 3}, {"f", -1}, {"fehlt", -1}};
    for (const auto& fall : faelle)
        EXPECT_EQ(ini::lesen_zahl(f, "S", fall.key, -1), fall.erwartet) << fall.key;
    EXPECT_TRUE(ini::lesen_bool(f, "S", "t", false)) << "any non-zero number is true";
    EXPECT_FALSE(ini::lesen_bool(f, "S", "z", true));
    EXPECT_TRUE(ini::lesen_bool(f, "S", "w", true)) << "not a number: the default";
    ASSERT_TRUE(ini::schreiben_bool(f, "S", "neu", true));
    EXPECT_EQ(ini::lesen_text(f, "S", "neu", ""), "1");
}

TEST(Ini, MissingFileGivesDefaultsAndFirstWriteCreatesIt) {
    bhmtest::TempDir dir;
    std::string f = dir.folder() + "neu.ini";
    EXPECT_EQ(ini::lesen_text(f, "S", "k", "vorgabe"), "vorgabe");
    EXPECT_FALSE(ini::vorhanden(f, "S", "k"));
    ASSERT_TRUE(ini::schreiben_text(f, "S", "k", "wert"));
    EXPECT_TRUE(ini::vorhanden(f, "s", "K"));

    // A folder in the file's place reads as defaults and cannot be written.
    std::filesystem::create_directories(dir.path() / "Config.ini");
    const std::string o = dir.folder() + "config.INI";
    EXPECT_EQ(ini::lesen_zahl(o, "Allgemein", "Vollbild", 7), 7);
    EXPECT_FALSE(ini::schreiben_bool(o, "Allgemein", "Vollbild", true));
}

// A read-only file is not written, also by a process that could; a zero byte of a damaged file
// does not hide the entries after it, and the section test sees them.
TEST(Ini, ReadOnlyFilesStayAndZeroBytesHideNothing) {
    namespace fs = std::filesystem;
    bhmtest::TempDir dir;
    const std::string f = dir.folder() + "nur.ini";
    ASSERT_TRUE(ini::schreiben_text(f, "S", "k", "alt"));
    fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(ini::schreiben_text(f, "S", "k", "neu"));
    EXPECT_FALSE(ini::schreiben_alle(f, "S", {{"k", "neu"}}));
    EXPECT_EQ(ini::lesen_text(f, "S", "k", ""), "alt");
    fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(ini::schreiben_text(f, "S", "k", "neu"));

    const std::string z = dir.folder() + "null.ini";
    dir.write("null.ini", std::string("[A]\r\nx=1\r\nab\0cd\r\n[B]\r\ny=2\r\n", 27));
    EXPECT_EQ(ini::lesen_zahl(z, "B", "y", 0), 2);
    EXPECT_TRUE(ini::sektion_vorhanden(z, "b"));
    EXPECT_FALSE(ini::sektion_vorhanden(z, "C"));
    ASSERT_TRUE(ini::schreiben_text(z, "A", "x", "3"));
    EXPECT_EQ(ini::lesen_zahl(z, "B", "y", 0), 2) << "written back with what followed the zero";
}

// Writing many keys at once leaves the file that writing them one after another leaves: keys
// in place keep their spelling and place, new keys follow in order, other sections stay.
TEST(Ini, ManyKeysAtOnceGiveTheFileOfSingleWrites) {
    bhmtest::TempDir dir;
    const std::string anfang =
        "; Notiz\r\n[Main]\r\nTime=gestern\r\nGUI_Kt=1\r\n[Eigenes]\r\nNotiz=bleibt\r\n";
    const std::vector<std::pair<std::string, std::string>> werte = {{"Time", "heute 10:11:12"},
                                                                    {"MA", "65535"},
                                                                    {"GUI_KT", "0"},
                                                                    {"SX", "-40"},
                                                                    {"MA", "7"},
                                                                    {"Leer", ""}};
    dir.write("einzeln.ini", anfang);
    dir.write("alle.ini", anfang);
    for (const auto& [k, w] : werte)
        ASSERT_TRUE(ini::schreiben_text(dir.folder() + "einzeln.ini", "Main", k, w));
    ASSERT_TRUE(ini::schreiben_alle(dir.folder() + "alle.ini", "Main", werte));
    EXPECT_EQ(dir.read("alle.ini"), dir.read("einzeln.ini"));
    ASSERT_TRUE(ini::schreiben_alle(dir.folder() + "neu.ini", "Main", werte));
    for (const auto& [k, w] : werte)
        ASSERT_TRUE(ini::schreiben_text(dir.folder() + "neu3.ini", "Main", k, w));
    EXPECT_EQ(dir.read("neu.ini"), dir.read("neu3.ini"));
    EXPECT_FALSE(ini::schreiben_alle(dir.folder() + "fehlt/x.ini", "Main", werte));
}

// Every step by which a write changes the disk, as the file layer reports it; a write can be
// ended after any of them as a crash would end it.
struct Schritt {
    Dateischritt art;
    std::string pfad, ziel;
};
std::vector<Schritt> Schritte;
std::size_t Ende_nach = 0;  // 0: not ended
struct Abbruch {};
void mitschreiben(Dateischritt art, const std::string& pfad, const std::string& ziel) {
    Schritte.push_back({art, pfad, ziel});
    if (Ende_nach != 0 && Schritte.size() == Ende_nach) throw Abbruch{};
}

// Whether the file system lets the folder be flushed (some do not: see Ordner_sichern).
bool ordner_flushbar(const std::filesystem::path& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool gut = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    return gut;
}

// An ini write replaces the file whole: written beside it, flushed before the rename that puts
// it in place, the folder flushed after (where the file system lets it be); ended after any
// step, the old or the new file is found whole. A write that changes nothing touches nothing.
TEST(Ini, AWriteEndedAtAnyStepLeavesTheOldOrTheNewFile) {
    bhmtest::TempDir dir;
    const std::string f = dir.folder() + "Config.ini";
    const std::string alt = "[Allgemein]\r\nSpielername=Ada\r\nAutoUpdate=0\r\n";
    dir.write("Config.ini", alt);
    const Dateischritt_Beobachter vorher = Dateischritt_Beobachter_setzen(&mitschreiben);

    Schritte.clear();
    ASSERT_TRUE(ini::schreiben_text(f, "Allgemein", "Spielername", "Ada"));
    EXPECT_TRUE(Schritte.empty()) << "an unchanged value writes nothing";

    ASSERT_TRUE(ini::schreiben_text(f, "Allgemein", "Spielername", "Bea"));
    const std::string neu = dir.read("Config.ini");
    const std::vector<Schritt> alle = Schritte;
    const bool flushbar = ordner_flushbar(dir.path());
    ASSERT_EQ(alle.size(), flushbar ? 4u : 3u);
    EXPECT_EQ(alle[0].art, Dateischritt::geschrieben);
    EXPECT_EQ(alle[1].art, Dateischritt::gesichert);
    EXPECT_EQ(alle[1].pfad, alle[0].pfad) << "the new file is flushed before it is renamed";
    EXPECT_EQ(alle[2].art, Dateischritt::umbenannt);
    EXPECT_EQ(alle[2].pfad, alle[0].pfad);
    EXPECT_EQ(std::filesystem::path(alle[2].ziel), std::filesystem::path(f));
    if (flushbar) {
        EXPECT_EQ(alle[3].art, Dateischritt::Ordner_gesichert) << "the rename is flushed";
        EXPECT_EQ(std::filesystem::path(alle[3].pfad), dir.path());
    }

    for (std::size_t k = 1; k <= alle.size(); ++k) {
        dir.write("Config.ini", alt);
        Schritte.clear();
        Ende_nach = k;
        EXPECT_THROW(ini::schreiben_text(f, "Allgemein", "Spielername", "Bea"), Abbruch) << k;
        Ende_nach = 0;
        EXPECT_EQ(dir.read("Config.ini"), k < 3 ? alt : neu) << "ended after step " << k;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename() != "Config.ini") std::filesystem::remove(e.path());
    }
    Dateischritt_Beobachter_setzen(vorher);
}

}  // namespace
