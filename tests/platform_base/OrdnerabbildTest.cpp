// A folder held in memory: what the file layer serves from it, takes into it and leaves to the disk.
#include "platform/base/Ordnerabbild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "common/TempDir.h"
#include "platform/base/Datei.h"
#include "platform/base/Ini.h"

namespace {

// A save's files written while an image is in use go into it, under any separator and case of
// the folder's path, and are read back from it; nothing of them reaches the disk, another thread
// sees the disk, and a file written again keeps its first spelling. Paths elsewhere, and names the
// image does not hold, go to the disk as before.
TEST(Ordnerabbild, WritesOfItsFolderGoIntoItAndAreReadBackFromIt) {
    bhmtest::TempDir dir;
    dir.write("Spiel/neu/Pack.BMP", "auf der Platte");
    dir.write("Spiel/anders.txt", "daneben");
    const std::string ordner = dir.folder() + "Spiel\\neu";
    Ordnerabbild abbild(ordner, true);
    {
        Ordnerabbild_verwenden verwenden(abbild);
        EXPECT_TRUE(Datei_ersetzen_ungesichert(ordner + "\\P.sav", "1/2\r\n"));
        EXPECT_TRUE(
            Textdatei_ersetzen_ungesichert(dir.folder() + "spiel/NEU/script.ini", {"[Main]", "Time=1"}));
        EXPECT_TRUE(Datei_ersetzen_ungesichert(ordner + "\\p.SAV", "3/4\r\n"));
        EXPECT_EQ(Datei_lesen(ordner + "\\P.sav"), "3/4\r\n");
        EXPECT_EQ(Datei_anfang_lesen(ordner + "\\script.ini", 6), "[Main]");
        EXPECT_EQ(Datei_groesse(ordner + "\\Script.ini"), 16);
        EXPECT_TRUE(Datei_existiert(ordner + "\\p.sav"));
        // A replacement and an ini write of the folder stay in memory as well.
        EXPECT_TRUE(Datei_ersetzen(ordner + "\\W.sav", "5\r\n"));
        EXPECT_TRUE(ini::schreiben_text(ordner + "\\Script.INI", "Main", "Zufall", "7"));
        EXPECT_EQ(ini::lesen_zahl(ordner + "\\script.ini", "Main", "Zufall", 0), 7);
        EXPECT_EQ(ini::lesen_zahl(ordner + "\\script.ini", "Main", "Time", 0), 1);
        EXPECT_EQ(Datei_lesen(ordner + "\\Pack.BMP"), "auf der Platte");
        EXPECT_FALSE(Datei_existiert(ordner + "\\fehlt.sav"));
        EXPECT_TRUE(Datei_ersetzen_ungesichert(dir.folder() + "Spiel\\anders.txt", "neu daneben"));
        std::thread([&] { EXPECT_FALSE(Datei_existiert(ordner + "\\P.sav")); }).join();
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Spiel" / "neu" / "P.sav"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Spiel" / "neu" / "W.sav"));
    EXPECT_FALSE(Datei_existiert(ordner + "\\P.sav")) << "the image is no longer in use";
    EXPECT_EQ(dir.read("Spiel/anders.txt"), "neu daneben");
    const std::vector<Abbilddatei> dateien = abbild.nehmen();
    ASSERT_EQ(dateien.size(), 3u);
    EXPECT_EQ(dateien[0].name, "P.sav");
    EXPECT_EQ(dateien[0].bytes, "3/4\r\n");
    EXPECT_EQ(dateien[1].name, "script.ini");
}

// An image read from the disk serves the bytes it was given, also after the disk changed, and
// takes no write: a write goes to the disk. Its names are the disk's own, each as it is.
TEST(Ordnerabbild, AReadImageServesWhatWasReadAndTakesNoWrite) {
    bhmtest::TempDir dir;
    dir.write("s/OB.sav", "gross");
    dir.write("s/Ob.sav", "klein");
    const std::string ordner = dir.folder() + "s";
    Ordnerabbild abbild(ordner, false);
    abbild.setzen("OB.sav", "gross", 17);
    abbild.setzen("Ob.sav", "klein", 18);
    Ordnerabbild_verwenden verwenden(abbild);
    dir.write("s/OB.sav", "anders");
    EXPECT_EQ(Datei_lesen(ordner + "/OB.sav"), "gross");
    EXPECT_EQ(Datei_lesen(ordner + "/Ob.sav"), "klein");
    EXPECT_EQ(Pfad_aenderungszeit(ordner + "/Ob.sav"), 18);
    EXPECT_TRUE(Datei_ersetzen_ungesichert(ordner + "/neu.sav", "x"));
    EXPECT_EQ(dir.read("s/neu.sav"), "x");
}

// An image of a whole folder (one the game makes anew) answers for the names it does not hold as
// well: no such file is there, whatever the disk holds under the name, and a write of the ini
// layer into it starts from no file. Beside it, an image of a folder that is not whole leaves
// those names to the disk.
TEST(Ordnerabbild, AnImageOfTheWholeFolderHoldsEveryFileOfIt) {
    bhmtest::TempDir dir;
    dir.write("neu/Pack.BMP", "auf der Platte");
    dir.write("daneben.txt", "daneben");
    dir.write("neu/script.ini", "[Eigenes]\r\nNotiz=von der Platte\r\n");
    std::filesystem::permissions(dir.path() / "neu" / "script.ini", std::filesystem::perms::owner_read);
    const std::string ordner = dir.folder() + "neu";
    for (const bool ganz : {true, false}) {
        SCOPED_TRACE(ganz ? "whole" : "not whole");
        Ordnerabbild abbild(ordner, true, ganz);
        Ordnerabbild_verwenden verwenden(abbild);
        const std::string pack = ordner + "\\pack.bmp";
        EXPECT_EQ(Datei_existiert(pack), !ganz);
        EXPECT_EQ(Datei_lesen(pack), ganz ? std::nullopt : std::optional<std::string>("auf der Platte"));
        EXPECT_EQ(Datei_anfang_lesen(pack, 3), ganz ? std::nullopt : std::optional<std::string>("auf"));
        EXPECT_EQ(Datei_groesse(pack), ganz ? -1 : 14);
        EXPECT_EQ(Pfad_aenderungszeit(pack) < 0, ganz);
        EXPECT_EQ(Datei_schreibgeschuetzt(ordner + "\\script.ini"), !ganz);
        EXPECT_EQ(ini::schreiben_text(ordner + "\\script.ini", "Main", "Zufall", "7"), ganz);
        EXPECT_EQ(ini::lesen_text(ordner + "\\script.ini", "Eigenes", "Notiz", ""),
                  ganz ? "" : "von der Platte");
        // Paths elsewhere go to the disk either way.
        EXPECT_TRUE(Datei_existiert(dir.folder() + "daneben.txt"));
    }
    EXPECT_EQ(dir.read("neu/Pack.BMP"), "auf der Platte");
}

}  // namespace
