// What a start of the real executable does to the files the game keeps: it clears what
// replacements cut off by an earlier run left beside them, and writes no file again whose bytes
// it would not change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "platform/base/Datei.h"

namespace fs = std::filesystem;

namespace {

// Starts the game in the folder for two frames; `davor` runs in the shell that then becomes
// the game (exec), so "$$" there is the game's process number.
void starten(const bhmtest::TempDir& dir, const std::string& davor = "true") {
    const std::string befehl = "cd '" + dir.path().string() +
                               "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy sh -c '" + davor +
                               " && exec ./brandenhofmark --frames 2' > log.txt 2>&1";
    const int status = std::system(befehl.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << dir.read("log.txt");
    ASSERT_EQ(WEXITSTATUS(status), 0) << dir.read("log.txt");
}

// In every folder the game replaces files in, the new files of the game's own naming go, also
// those of the starting game's own process number, and an earlier version's names beside the
// files the game keeps there when their process is gone. A player's files of like names stay.
TEST(Startdateien, AStartClearsWhatCutOffReplacementsLeft) {
    bhmtest::TempDir dir;
    fs::copy(BHM_GAME_DIR, dir.path(), fs::copy_options::recursive);
    ASSERT_TRUE(fs::is_directory(dir.path() / "Daten" / "Waren" / "0"));
    fs::create_directories(dir.path() / "Daten" / "Waren" / "Rep");
    struct Ordner {
        std::string pfad, datei;  // a file the game keeps there
    } ordner[] = {{"", "Config.ini"},
                  {"Daten/", "Iconpack.BMP"},
                  {"Daten/Interface/", "ITF.bmp"},
                  {"Texture/aktiv/", "Personpack.bmp"},
                  {"Daten/Waren/0/", "Icon.bmp"},
                  {"Daten/Waren/Rep/", "Script.srt"}};
    // No process has a number this large.
    const std::vector<std::string> weg = {".~bhm999999998.0", ".~bhm1.3", ".~999999998.2"};
    const std::vector<std::string> bleiben = {"Notizen.txt.~999999998.10", "Notizen.txt.~bhm", "Notizen.~12"};
    std::string davor = "true";
    for (const Ordner& o : ordner) {
        for (const std::string& n : weg) dir.write(o.pfad + o.datei + n, "rest");
        for (const std::string& n : bleiben) dir.write(o.pfad + n, "eigenes");
        // Of an earlier run that had this run's process number.
        davor += " && echo rest > \"" + o.pfad + o.datei + ".~bhm$$.0\" && echo rest > \"" + o.pfad +
                 o.datei + ".~$$.1\"";
    }
    starten(dir, davor);
    for (const Ordner& o : ordner) {
        for (const auto& e : fs::directory_iterator(dir.path() / o.pfad)) {
            const std::string name = e.path().filename().string();
            EXPECT_EQ(name.find(o.datei + ".~"), std::string::npos) << o.pfad << name << " is left";
        }
        for (const std::string& n : bleiben) EXPECT_EQ(dir.read(o.pfad + n), "eigenes") << o.pfad << n;
    }
}

// The second start builds the interface atlas as the first did: its picture and its two tables
// hold the same bytes and stay the files they are (not written, not flushed).
TEST(Startdateien, ASecondStartLeavesTheAtlasAndItsTablesAsTheyAre) {
    bhmtest::TempDir dir;
    fs::copy(BHM_GAME_DIR, dir.path(), fs::copy_options::recursive);
    starten(dir);
    const std::vector<std::string> dateien = {"Daten/Interface/ITF.bmp", "Daten/Interface/ITF_tex_kor.sav",
                                              "Daten/Interface/ITF_SBL.sav", "Config.ini"};
    std::vector<std::optional<Dateikennung>> vorher;
    for (const std::string& d : dateien) {
        vorher.push_back(Datei_kennung(dir.folder() + d));
        ASSERT_TRUE(vorher.back()) << d;
    }
    starten(dir);
    for (std::size_t i = 0; i < dateien.size(); ++i)
        EXPECT_EQ(Datei_kennung(dir.folder() + dateien[i]), vorher[i]) << dateien[i];
}

}  // namespace
