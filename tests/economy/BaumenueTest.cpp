/*
 * Exercises the build menu: the build level a clan reaches from its member count, the per-clan,
 * per-type counters in BMU_Zaehler, paging through the types the clan is offered, and the BMU save
 * file. Typen fills SBU_Objekte with one template per type and takes chosen types off the menu by
 * raising their AI_Level to 5, above build level 1. Counter tests call GU_Spieler_erstellen and
 * Typen before BMU_Tabelle_anlegen, which sizes the table to the clans and types present then.
 * Paging tests set BMU_Seitenanfang directly and read it back after each move.
 */
#include "economy/Baumenue.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/Kernwelt.h"
#include "economy/Arbeiterslots.h"
#include "economy/Spieler.h"
#include "platform/base/Datei.h"

namespace {

using bhmtest::Kernwelt;

// Building types 0..hoechster, all offered at build level 1 except the ones listed.
void Typen(int hoechster, std::initializer_list<int> nicht_angeboten = {}) {
    // Copies one template to every index 0..hoechster, so each call replaces all types set before.
    SBU_Objekte.assign(static_cast<std::size_t>(hoechster) + 1, bhmtest::Gebaeude("Produktion", 2, 1));
    for (int t : nicht_angeboten) SBU_Objekte[static_cast<std::size_t>(t)].AI_Level = 5;
}

// Traced by the cases: 1 and 25 members give level 1, 26 gives 2, and 51 gives 3. Dropping to 10
// or -3 members keeps the level already reached.
TEST(Baumenue, BuildLevelFollowsMembersUpOnly) {
    Kernwelt welt;
    GU_Spieler_erstellen(0);
    const struct {
        int mitglieder, stufe;
    } faelle[] = {{0, 0}, {1, 1}, {25, 1}, {26, 2}, {10, 2}, {51, 3}, {-3, 3}};
    for (const auto& f : faelle) {
        Spieler[0].Mitglieder() = f.mitglieder;
        BMU_Stufe_aktualisieren(0);
        EXPECT_EQ(Spieler[0].Baustufe(), f.stufe) << f.mitglieder;
    }
}

TEST(Baumenue, CountersOfASiteDemolishedBeforeItWasFinished) {
    Kernwelt welt;
    Typen(3);
    GU_Spieler_erstellen(1);
    BMU_Tabelle_anlegen();
    // Two clan rows and four types, 0..3.
    ASSERT_EQ(BMU_Zaehler.size(), 2u);
    ASSERT_EQ(BMU_Zaehler[1].size(), 4u);
    // Adding +0/+1 and then -1/-1 leaves {-1, 0}, so the changes simply add up with no clamping at
    // zero.
    BMU_Zaehler_aendern(1, 2, 0, 1);
    BMU_Zaehler_aendern(1, 2, -1, -1);
    EXPECT_EQ(BMU_Zaehler[1][2], (BMU_Eintrag{-1, 0}));
    // Clan 2 and type 4 lie past the table, and each is reported.
    BMU_Zaehler_aendern(2, 0, 1, 1);
    BMU_Zaehler_aendern(1, 4, 1, 1);
    EXPECT_TRUE(Kernwelt::gemeldet());
}

// With all 60 types offered, a page holds 24 of them. From start 1 the next page begins at 25 and
// then at 49. No offered type lies past the page 49..60, so forward stays at 49, and back walks to
// 25 and 1, then stops at 1.
TEST(Baumenue, Paging) {
    Kernwelt welt;
    GU_Spieler_erstellen(0);
    Spieler[0].Baustufe() = 1;

    Typen(60);
    BMU_Seitenanfang = 1;
    EXPECT_EQ(BMU_Seitennummer(), 1);
    BMU_Vorblaettern();
    EXPECT_EQ(BMU_Seitenanfang, 25);
    EXPECT_EQ(BMU_Seitennummer(), 2);
    BMU_Vorblaettern();
    EXPECT_EQ(BMU_Seitenanfang, 49);
    EXPECT_EQ(BMU_Seitennummer(), 3);
    EXPECT_FALSE(BMU_Weitere_Seite());
    BMU_Vorblaettern();
    EXPECT_EQ(BMU_Seitenanfang, 49) << "the highest type is not beyond the page";
    BMU_Zurueckblaettern();
    EXPECT_EQ(BMU_Seitenanfang, 25);
    BMU_Zurueckblaettern();
    EXPECT_EQ(BMU_Seitenanfang, 1);
    BMU_Zurueckblaettern();
    EXPECT_EQ(BMU_Seitenanfang, 1);

    // Taking types 3 and 4 off pushes the 24th offered type to 26, and forward starts one past it
    // at 27.
    Typen(60, {3, 4});
    BMU_Seitenanfang = 1;
    EXPECT_EQ(BMU_Seite_vor(), 26) << "the first page covers types 1..26";
    BMU_Vorblaettern();
    EXPECT_EQ(BMU_Seitenanfang, 27);
    BMU_Zurueckblaettern();
    EXPECT_EQ(BMU_Seitenanfang, 1);

    // Forward pages only when an offered type lies after the page; back returns to the page
    // before, which the page number counts.
    struct Fall {
        const char* was;
        int hoechster;
        bool (*angeboten)(int typ);
        std::vector<int> seiten;  // the page starts that paging forward reaches
    };
    // Each case checks the 24-per-page rule. In the third, 1..24 fill page one, 25..47 plus 50
    // fill page two, and 70 opens a page at 51, one past 50. In the last, t % 4 != 0 keeps three
    // of every four types, so 1..31 hold 24 offered types and the pages start at 32 and 64.
    const Fall faelle[] = {
        {"13 offered types among 54: one page",
         54,
         [](int t) { return t == 35 || (t >= 1 && t <= 17 && t != 2 && t != 8 && !(t >= 13 && t <= 15)); },
         {1}},
        {"a 25th type right after a full page", 25, [](int t) { return t >= 1; }, {1, 25}},
        {"a page with a gap, then one type far after it",
         80,
         [](int t) { return (t >= 1 && t <= 47) || t == 50 || t == 70; },
         {1, 25, 51}},
        {"three pages with gaps", 90, [](int t) { return t >= 1 && t % 4 != 0; }, {1, 32, 64}},
    };
    for (const Fall& f : faelle) {
        Typen(f.hoechster);
        for (int t = 0; t <= f.hoechster; ++t)
            if (!f.angeboten(t)) SBU_Objekte[static_cast<std::size_t>(t)].AI_Level = 5;
        BMU_Seitenanfang = 1;
        std::vector<int> vor = {BMU_Seitenanfang};
        // At most five forward steps are taken, and a step that leaves the start unchanged ends
        // the walk.
        for (int i = 0; i < 5; ++i) {
            BMU_Vorblaettern();
            if (BMU_Seitenanfang == vor.back()) break;
            vor.push_back(BMU_Seitenanfang);
            // The page number must equal the count of pages reached so far.
            EXPECT_EQ(BMU_Seitennummer(), static_cast<int>(vor.size())) << f.was;
        }
        EXPECT_EQ(vor, f.seiten) << f.was;
        EXPECT_FALSE(BMU_Weitere_Seite()) << f.was;
        // Walks back over the recorded starts in reverse; one more step back from the first page
        // stays at 1.
        for (std::size_t i = f.seiten.size(); i-- > 1;) {
            BMU_Zurueckblaettern();
            EXPECT_EQ(BMU_Seitenanfang, f.seiten[i - 1]) << f.was;
        }
        BMU_Zurueckblaettern();
        EXPECT_EQ(BMU_Seitenanfang, 1) << f.was;
    }

    // Harbour sites and houses of envy above 1 are never offered.
    Typen(30);
    SBU_Objekte[5].Modus = "Hafen2";
    SBU_Objekte[6].Neid = 2;
    BMU_Seitenanfang = 1;
    // With 5 and 6 excluded from 1..30, the 24th offered type is 26.
    EXPECT_EQ(BMU_Seite_vor(), 26);
}

// Each writer returns false when the target folder does not exist and true when it does.
TEST(Baumenue, SideFilesThatCannotBeWrittenSayTheyFailed) {
    Kernwelt welt;
    Typen(2);
    GU_Spieler_erstellen(1);
    BMU_Tabelle_anlegen();
    const std::string fehlt = welt.ordner().dir().folder() + "kein_ordner/";
    EXPECT_FALSE(BMU_File_Save(fehlt + "BMU.sav"));
    EXPECT_FALSE(GU_Warenwerte_speichern(fehlt + "GUSPA.sav"));
    EXPECT_FALSE(OB_File_Save(fehlt + "OBMA.sav"));
    EXPECT_TRUE(GU_Warenwerte_speichern(welt.ordner().dir().folder() + "GUSPA.sav"));
}

TEST(Baumenue, SaveFileRoundTripsAndSkipsBadLines) {
    Kernwelt welt;
    Typen(2);
    GU_Spieler_erstellen(1);
    BMU_Tabelle_anlegen();
    // The file holds one clan/type/first/second line per clan and type, 2 × 3 = 6 lines, ending
    // with clan 1 type 2 as 1/2/3/4.
    BMU_Zaehler_setzen(1, 2, 3, 4);
    BMU_Zaehler_setzen(0, 1, -1, 0);
    const std::string ordner = welt.ordner().dir().folder();
    EXPECT_TRUE(BMU_File_Save(ordner + "BMU.sav"));
    const std::string text = *Datei_lesen(ordner + "BMU.sav");
    EXPECT_EQ(Zeilen_teilen(text).size(), 6u);
    EXPECT_EQ(Zeilen_teilen(text).back(), "1/2/3/4");
    const auto alt = BMU_Zaehler;

    BMU_Tabelle_leeren();
    // The load takes the folder and reads BMU.sav inside it; it works below both with and without
    // the trailing separator.
    BMU_File_Load(ordner);
    EXPECT_EQ(BMU_Zaehler, alt);
    BMU_File_Save(ordner + "BMU.sav");
    EXPECT_EQ(*Datei_lesen(ordner + "BMU.sav"), text);

    // The lines include a non-number, three fields, a negative type and clan 2. The load reports
    // and keeps only the entries shown in the expected table: {1, 1} and {2, 2} for clan 0, and
    // {7, 8} for clan 1.
    ASSERT_TRUE(Textdatei_ersetzen_ungesichert(
        ordner + "BMU.sav",
        {"0/0/1/1", "0/2/5/5", "2/0/1/1", "0/1/x/1", "0/1/2", "0/-1/1/1", "1/0/7/8", "0/1/2/2"}));
    BMU_Tabelle_leeren();
    Fehler_zuruecksetzen();
    BMU_File_Load(ordner.substr(0, ordner.size() - 1));
    EXPECT_TRUE(Kernwelt::gemeldet());
    ASSERT_EQ(BMU_Zaehler.size(), 2u);
    EXPECT_EQ(BMU_Zaehler[0], (std::vector<BMU_Eintrag>{{1, 1}, {2, 2}}));
    EXPECT_EQ(BMU_Zaehler[1], (std::vector<BMU_Eintrag>{{7, 8}}));

    BMU_File_Load(ordner + "fehlt/");
    EXPECT_EQ(BMU_Zaehler.size(), 2u) << "a missing file leaves the table";
}

}  // namespace
