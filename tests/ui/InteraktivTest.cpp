/*
 * Tests for loading edicts: per-folder script files under daten\edikt, numbered from 0 with no
 * gaps, plus a save-file format. The tests also cover the cached effect lines shown for one law
 * and the word wrap of edict texts. Each test builds a fresh Uiwelt, writes its input files below
 * Programmpfad, loads them, and then checks IAU_Edikte, Fehlertext or Kernwelt::gemeldet(). The
 * loaders fill missing or broken entries with fail texts, -1 or 0, so an edict never promises laws
 * or durations it could not read.
 */
#include <gtest/gtest.h>

#include "common/Zufallsbytes.h"
#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "platform/base/Datei.h"
#include "platform/base/Text1252.h"
#include "ui/Interaktiv.h"
#include "ui/Uiwelt.h"

using namespace bhmtest;

namespace {

// Writes one edict folder's Script.srt. The ASSERTs only return from this helper, so a failed
// write shows as a failure but the calling test keeps running.
void edikt_schreiben(int n, const std::vector<std::string>& zeilen) {
    const std::string ordner = Programmpfad + "daten\\edikt\\" + std::to_string(n);
    ASSERT_TRUE(Ordner_anlegen(ordner));
    ASSERT_TRUE(Textdatei_ersetzen_ungesichert(ordner + "\\Script.srt", zeilen));
}

// A sound edict. Its count and timestep are the highest index, not a size: count=1 gives two laws,
// timestep=1 gives the durations time0 and time1. Law [0] holds one known and one unknown command,
// and law [1] (count=0) holds a single effect.
const std::vector<std::string> kZweiGesetze = {"[edikt]",
                                               "titel=Erbrecht",
                                               "text=Wer erbt das Haus?#Der Rat entscheidet.",
                                               "trigger=start",
                                               "count=1",
                                               "timestep=1",
                                               "time0=1",
                                               "time1=3",
                                               "[0]",
                                               "titel=Alte Ordnung",
                                               "text=Alles bleibt.",
                                               "count=1",
                                               "0Befehl=life_longer",
                                               "0Befehl2=-",
                                               "0Wert=2",
                                               "0Text=a",
                                               "1Befehl=unbekannt",
                                               "1Befehl2=-",
                                               "1Wert=1",
                                               "1Text=b",
                                               "[1]",
                                               "titel=Neue Ordnung",
                                               "text=Alles neu.",
                                               "count=0",
                                               "0Befehl=leav_ok",
                                               "0Befehl2=x",
                                               "0Wert=0",
                                               "0Text=c"};

}  // namespace

TEST(Interaktiv, LaedtBisZurErstenLuecke) {
    Uiwelt welt;
    edikt_schreiben(0, kZweiGesetze);
    edikt_schreiben(1, {"[edikt]", "titel=Zwei"});
    edikt_schreiben(3, {"[edikt]", "titel=Drei"});
    // Folders 0, 1 and 3 exist. Loading stops at the missing folder 2, so folder 3 is never read
    // and the result has two edicts.
    IAU_Edikte_laden();
    ASSERT_EQ(IAU_Edikte.size(), 2u);
    const Edikt_Data& e = IAU_Edikte[0];
    EXPECT_EQ(e.Titel, "Erbrecht");
    EXPECT_EQ(e.Count, 1);
    ASSERT_EQ(e.Gesetze.size(), 2u);
    EXPECT_EQ(e.Gesetze[1].Titel, "Neue Ordnung");
    EXPECT_EQ(e.Zeiten, (std::vector<int>{1, 3}));
    ASSERT_EQ(e.Gesetze[0].Effekte.size(), 2u);
    EXPECT_EQ(e.Gesetze[0].Effekte[0].Wert, 2);

    // Missing keys give their fail texts and no laws or durations, and the file is told once
    // (the last report is the last file's: folder 1, the gap ends the loading there).
    EXPECT_EQ(Fehlertext, "IAU_Edikt_hinzu > " + Programmpfad +
                              "daten\\edikt\\1\\Script.srt: fehlende Eintraege: 4 (erster: [edikt] text)");
    // Folder 1 has only a title. Text, trigger, count and timestep are its four missing entries,
    // and the missing count leaves -1, which means no laws.
    const Edikt_Data& z = IAU_Edikte[1];
    EXPECT_EQ(z.Text, "IAU_Edikt_hinzu > Text fail");
    EXPECT_EQ(z.Trigger, "IAU_Edikt_hinzu > Trigger fail");
    EXPECT_EQ(z.Count, -1);
    EXPECT_TRUE(z.Gesetze.empty());
    EXPECT_TRUE(z.Zeiten.empty());
}

// A damaged edict file is told once, naming the file, how many entries it lacks and the first;
// what it lacks takes its fail text, -1 or 0, so the edict has no laws it cannot describe.
TEST(Interaktiv, BeschaedigteEdiktdateiWirdGemeldet) {
    std::string ganz;
    for (const std::string& z : kZweiGesetze) ganz += z + "\r\n";
    // A fixed seed keeps this case repeatable. It must read as a file that lacks all five head
    // entries.
    const std::string zufall = bhmtest::Zufallsbytes(2000, 3);
    struct Fall {
        const char* name;
        std::string inhalt;
        const char* meldung;  // nullptr: not told
        std::string titel;
        int gesetze;
    };
    // Traces of the counts. Cutting before "0Befehl=leav_ok" drops that effect's four keys but
    // keeps both laws. Cutting at the first "count=1" loses count and timestep, and no time keys
    // are sought without a timestep. A non-numeric count counts as one missing entry, and
    // timestep=-1 asks for no durations.
    const Fall faelle[] = {
        {"sound", ganz, nullptr, "Erbrecht", 2},
        {"cut in the second law", ganz.substr(0, ganz.find("0Befehl=leav_ok")),
         "fehlende Eintraege: 4 (erster: [1] 0Befehl)", "Erbrecht", 2},
        {"cut in its head", ganz.substr(0, ganz.find("count=1")),
         "fehlende Eintraege: 2 (erster: [edikt] count)", "Erbrecht", 0},
        {"a count that is no number",
         "[edikt]\r\ntitel=A\r\ntext=B\r\ntrigger=C\r\ncount=x\r\ntimestep=-1\r\n",
         "fehlende Eintraege: 1 (erster: [edikt] count (keine Zahl))", "A", 0},
        {"random bytes", zufall, "fehlende Eintraege: 5 (erster: [edikt] titel)",
         "IAU_Edikt_hinzu > Title fail", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh world per case, so one case's edicts and files cannot carry into the next.
        Uiwelt welt;
        ASSERT_TRUE(Ordner_anlegen(Programmpfad + "daten\\edikt\\0"));
        const std::string pfad = Programmpfad + "daten\\edikt\\0\\Script.srt";
        ASSERT_TRUE(Datei_ersetzen_ungesichert(pfad, f.inhalt));
        // Cleared so the comparison sees only this load's single report.
        Fehlertext.clear();
        IAU_Edikte_laden();
        ASSERT_EQ(IAU_Edikte.size(), 1u);
        EXPECT_EQ(IAU_Edikte[0].Titel, f.titel);
        EXPECT_EQ(IAU_Edikte[0].Gesetze.size(), static_cast<std::size_t>(f.gesetze));
        if (f.meldung)
            EXPECT_EQ(Fehlertext, "IAU_Edikt_hinzu > " + pfad + ": " + f.meldung);
        else
            EXPECT_EQ(Fehlertext, "");
    }
}

TEST(Interaktiv, UnsinnigeAnzahlWirdGemeldet) {
    Uiwelt welt;
    // Neither the huge count nor the negative timestep may reserve laws or durations. The edict is
    // still kept, empty.
    edikt_schreiben(0, {"[edikt]", "count=2000000000", "timestep=-5"});
    IAU_Edikte_laden();
    EXPECT_TRUE(Kernwelt::gemeldet());
    ASSERT_EQ(IAU_Edikte.size(), 1u);
    EXPECT_TRUE(IAU_Edikte[0].Gesetze.empty());
    EXPECT_TRUE(IAU_Edikte[0].Zeiten.empty());
}

TEST(Interaktiv, EffektzeilenUndIhrZwischenspeicher) {
    Uiwelt welt;
    edikt_schreiben(0, kZweiGesetze);
    IAU_Edikte_laden();
    // Five lines for law 0: title and text each with a trailing blank, an empty separator, then
    // one line per effect. The unknown command yields its not-recognised line.
    TPU_Edikt_Effekt_Text(0, 0);
    ASSERT_EQ(TPU_Edikt_Effektzeilen.size(), 5u);
    EXPECT_EQ(TPU_Edikt_Effektzeilen[0], "Alte Ordnung ");
    EXPECT_EQ(TPU_Edikt_Effektzeilen[1], "Alles bleibt. ");
    EXPECT_EQ(TPU_Edikt_Effektzeilen[2], "");
    EXPECT_EQ(TPU_Edikt_Effektzeilen[3], "Mitglieder leben 2" + W("Jahre länger"));
    EXPECT_EQ(TPU_Edikt_Effektzeilen[4], "EFFEKT nicht erkannt");

    // The same pair again keeps the lines.
    TPU_Edikt_Effektzeilen[0] = "gemerkt";
    TPU_Edikt_Effekt_Text(0, 0);
    EXPECT_EQ(TPU_Edikt_Effektzeilen[0], "gemerkt");
    // Reloading the edicts forgets them.
    IAU_Edikte_laden();
    TPU_Edikt_Effekt_Text(0, 0);
    EXPECT_EQ(TPU_Edikt_Effektzeilen[0], "Alte Ordnung ");

    // Law 1's leav_ok effect ends the list. Index 2 is past count=1, so that call is reported and
    // leaves no lines.
    TPU_Edikt_Effekt_Text(0, 1);
    EXPECT_EQ(TPU_Edikt_Effektzeilen.back(), W("Mitglieder dürfen anderen Clan beitreten"));
    TPU_Edikt_Effekt_Text(0, 2);
    EXPECT_TRUE(Kernwelt::gemeldet());
    EXPECT_TRUE(TPU_Edikt_Effektzeilen.empty());
}

TEST(Interaktiv, TextumbruchNachBreiteUndRaute) {
    Uiwelt welt;  // every character 10 pixels wide
    // '#' forces a break regardless of width. Uiwelt makes every character 10 pixels wide, which
    // gives the pixel sums below.
    IAU_Text_umbrechen("Ja.#Nein.", 480);
    EXPECT_EQ(IAU_Textzeilen, (std::vector<std::string>{"Ja.", "Nein."}));
    // "aaaa " is 50 pixels: two words fit below 120, the third starts a new line.
    IAU_Text_umbrechen("aaaa bbbb cccc", 120);
    EXPECT_EQ(IAU_Textzeilen, (std::vector<std::string>{"aaaa bbbb ", "cccc"}));
    // A word wider than the line comes after an empty one and is never split.
    IAU_Text_umbrechen("aaaaaaaaaaaaaaa", 100);
    // The 150-pixel word does not fit in 100, so an empty line is pushed before it.
    EXPECT_EQ(IAU_Textzeilen, (std::vector<std::string>{"", "aaaaaaaaaaaaaaa"}));
    // Paragraphs end at the first empty one.
    IAU_Text_umbrechen("eins##drei", 480);
    // The empty paragraph between the two '#' ends the text, so "drei" is dropped.
    EXPECT_EQ(IAU_Textzeilen, (std::vector<std::string>{"eins"}));
}

TEST(Interaktiv, SpeichernUndLadenGebenDasGleiche) {
    Uiwelt welt;
    edikt_schreiben(0, kZweiGesetze);
    // Edict 1 lacks keys, so the round trip also covers fail texts and a -1 count.
    edikt_schreiben(1, {"[edikt]", "titel=Zwei", "timestep=0", "time0=2"});
    IAU_Edikte_laden();
    EXPECT_TRUE(Kernwelt::gemeldet()) << "the second edict lacks keys";
    const std::string datei = Programmpfad + "IAU_Edikt.sav";
    const std::string datei2 = Programmpfad + "IAU_Edikt2.sav";
    ASSERT_TRUE(IAU_Edikte_speichern(datei));
    const std::vector<Edikt_Data> vorher = IAU_Edikte;
    // Every field of every edict, law and effect is compared after reloading the saved file.
    IAU_Edikte_laden_Save(datei);
    ASSERT_EQ(IAU_Edikte.size(), vorher.size());
    for (std::size_t n = 0; n < vorher.size(); ++n) {
        const Edikt_Data &a = vorher[n], &b = IAU_Edikte[n];
        EXPECT_EQ(a.Titel, b.Titel);
        EXPECT_EQ(a.Text, b.Text);
        EXPECT_EQ(a.Trigger, b.Trigger);
        EXPECT_EQ(a.Count, b.Count);
        EXPECT_EQ(a.Timestep, b.Timestep);
        EXPECT_EQ(a.Zeiten, b.Zeiten);
        ASSERT_EQ(a.Gesetze.size(), b.Gesetze.size());
        for (std::size_t i = 0; i < a.Gesetze.size(); ++i) {
            EXPECT_EQ(a.Gesetze[i].Titel, b.Gesetze[i].Titel);
            EXPECT_EQ(a.Gesetze[i].Count, b.Gesetze[i].Count);
            ASSERT_EQ(a.Gesetze[i].Effekte.size(), b.Gesetze[i].Effekte.size());
            for (std::size_t k = 0; k < a.Gesetze[i].Effekte.size(); ++k) {
                EXPECT_EQ(a.Gesetze[i].Effekte[k].Befehl, b.Gesetze[i].Effekte[k].Befehl);
                EXPECT_EQ(a.Gesetze[i].Effekte[k].Befehl2, b.Gesetze[i].Effekte[k].Befehl2);
                EXPECT_EQ(a.Gesetze[i].Effekte[k].Text, b.Gesetze[i].Effekte[k].Text);
                EXPECT_EQ(a.Gesetze[i].Effekte[k].Wert, b.Gesetze[i].Effekte[k].Wert);
            }
        }
    }
    // Saving the reloaded edicts must give the same bytes, which shows the format loses nothing.
    ASSERT_TRUE(IAU_Edikte_speichern(datei2));
    EXPECT_EQ(Datei_lesen(datei), Datei_lesen(datei2));
    // The save, reload and second save add no report of their own.
    EXPECT_FALSE(Kernwelt::gemeldet());

    // A missing file leaves no edicts.
    IAU_Edikte_laden_Save(Programmpfad + "fehlt.sav");
    EXPECT_TRUE(IAU_Edikte.empty());
}

TEST(Interaktiv, KaputteSpeicherdateiWirdBisZumFehlerGelesen) {
    Uiwelt welt;
    const std::string datei = Programmpfad + "IAU_Edikt.sav";
    // Edict 0 complete (no laws, one duration), edict 1 breaks in its law count.
    ASSERT_TRUE(
        Textdatei_ersetzen_ungesichert(datei, {"1", "A", "a", "t", "-1", "0", "3", "B", "b", "t", "x"}));
    // Traced: "1" is the highest edict index. Then come A, a, t; count -1 (no laws); timestep 0;
    // one duration, 3. The second edict breaks at "x", and the test expects it kept with an empty
    // title.
    IAU_Edikte_laden_Save(datei);
    EXPECT_TRUE(Kernwelt::gemeldet());
    ASSERT_EQ(IAU_Edikte.size(), 2u);
    EXPECT_EQ(IAU_Edikte[0].Zeiten, (std::vector<int>{3}));
    EXPECT_EQ(IAU_Edikte[1].Titel, "");
    // A count far beyond any edict is refused without reserving memory for it.
    ASSERT_TRUE(Textdatei_ersetzen_ungesichert(datei, {"999999999"}));
    // A single line, 999999999, as the highest edict index.
    IAU_Edikte_laden_Save(datei);
    EXPECT_TRUE(Kernwelt::gemeldet());
    EXPECT_TRUE(IAU_Edikte.empty());
    // A file cut short inside a law keeps the law read so far.
    ASSERT_TRUE(Textdatei_ersetzen_ungesichert(
        datei, {"0", "A", "a", "t", "0", "-1", "G", "g", "1", "b", "b2", "txt", "4"}));
    // One edict with count 0 and timestep -1, then law G with count 1. One effect is read in the
    // order command, second command, text, value (b, b2, txt, 4) before the file ends. The law's
    // count drops to 0 to match the single effect read.
    IAU_Edikte_laden_Save(datei);
    EXPECT_TRUE(Kernwelt::gemeldet());
    ASSERT_EQ(IAU_Edikte.size(), 1u);
    ASSERT_EQ(IAU_Edikte[0].Gesetze.size(), 1u);
    EXPECT_EQ(IAU_Edikte[0].Gesetze[0].Effekte.size(), 1u);
    EXPECT_EQ(IAU_Edikte[0].Gesetze[0].Count, 0);
}

// The edicts shipped with the game load completely: no fail texts, durations
// the window can show and only effects it can name.
TEST(Interaktiv, MitgelieferteEdikteSindVollstaendig) {
    Uiwelt welt;
    const std::string alt = Programmpfad;
    // Points loading at the shipped content folder. It is restored right after loading, so the
    // rest of the test and the world's cleanup use the test path again.
    Programmpfad = std::string(BHM_SOURCE_DIR) + "/content/";
    IAU_Edikte_laden();
    Programmpfad = alt;
    ASSERT_GE(IAU_Edikte.size(), 2u);
    // A text passes only if it is non-empty and carries no fail marker.
    auto ohne_fail = [](const std::string& t) { return t.find("fail") == std::string::npos && !t.empty(); };
    for (std::size_t n = 0; n < IAU_Edikte.size(); ++n) {
        const Edikt_Data& e = IAU_Edikte[n];
        EXPECT_TRUE(ohne_fail(e.Titel) && ohne_fail(e.Text) && ohne_fail(e.Trigger)) << n;
        EXPECT_GE(e.Count, 0) << n;
        EXPECT_FALSE(e.Zeiten.empty()) << n;
        for (int t : e.Zeiten) EXPECT_TRUE(t >= 0 && t <= 3) << n;
        // Uses g <= Count because Count is the highest law index, so every law from 0 to Count
        // must exist.
        for (int g = 0; g <= e.Count; ++g) {
            const Gesetz_Data& gesetz = e.Gesetze[static_cast<std::size_t>(g)];
            EXPECT_TRUE(ohne_fail(gesetz.Titel) && ohne_fail(gesetz.Text)) << n << "/" << g;
            EXPECT_FALSE(gesetz.Effekte.empty()) << n << "/" << g;
            // Builds each law's effect lines as the window would, so any command it cannot name
            // shows up as a not-recognised line.
            TPU_Edikt_Effekt_Text(static_cast<int>(n), g);
            for (const std::string& z : TPU_Edikt_Effektzeilen)
                EXPECT_EQ(z.find("nicht erkannt"), std::string::npos) << n << "/" << g;
        }
    }
    EXPECT_FALSE(Kernwelt::gemeldet());
}
