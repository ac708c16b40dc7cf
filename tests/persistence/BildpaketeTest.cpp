// The image packs of saves: what other programs write into them where they stand, and the
// spellings a save keeps for them.
#include "foundation/Packbilder.h"
#include "persistence/Spielstandwelt.h"

namespace {

// Runs the command of a player's shell; its arguments are paths without quotes of their own.
int ausfuehren(const std::string& befehl) { return std::system(befehl.c_str()); }
std::string in_quoten(const fs::path& p) { return "'" + p.string() + "'"; }

// The tests of the image packs, in the world of the save games' tests.
class Bildpakete : public Spielstaende {
protected:
    // Daten holds a blank pack of the side the drawing finds its cells by, for each pack.
    void leere_packs_in_daten() const {
        fs::create_directories(programm() / "Daten");
        for (const char* pack : LSU_Bildpakete) {
            const int seite = std::string(pack) == "Gebaeudepack.BMP" ? 2048 : 1024;
            ASSERT_TRUE(Bilddatei_speichern(Programmpfad + "Daten\\" + pack, Bild(seite, seite, tfBGR8)));
        }
    }
    // The reports of the packs made while `was` runs (the small game's map brings reports of its
    // own).
    std::vector<std::string> von_packs(const std::function<void()>& was) const {
        std::vector<std::string> b = berichte(was);
        std::erase_if(b, [](const std::string& t) { return t.find("Bildpaket") == std::string::npos; });
        return b;
    }
};

// A write another program makes into a pack, as a player's tools write, for the table below.
struct Packschreiben {
    const char* was;
    // The bytes it leaves there, given those that stood there (empty: cut off to 1,000,000 bytes).
    std::function<std::string(const std::string&)> bytes;
    // Why no load can take it as the pack (empty: it can).
    std::string grund;
};

// The writes of the table: cut short, a picture of another size, random bytes, a PNG, a usable
// picture (the same size, other pixels).
std::vector<Packschreiben> packschreiben() {
    return {
        {"cut short", [](const std::string& alt) { return alt.substr(0, 1000000); }, "kein lesbares Bild"},
        {"a picture of another size",
         [](const std::string&) { return Bild_schreiben(Bild(1024, 1024, tfBGR8), Bilddateityp::BMP); },
         "Bild hat 1024 x 1024 Pixel, das Bildpaket 2048 x 2048"},
        {"random bytes",
         [](const std::string& alt) {
             std::string b(alt.size(), '\0');
             std::uint32_t z = 12345;
             for (char& c : b) c = static_cast<char>((z = z * 1103515245u + 12345u) >> 24);
             return b;
         },
         "kein lesbares Bild"},
        {"a PNG",
         [](const std::string&) {
             return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(200, 'p');
         },
         "kein lesbares Bild"},
        {"a usable picture",
         [](const std::string& alt) {
             Bild b = Bild_lesen(alt);
             std::fill_n(b.pixel.begin(), 3 * 2048 * 16, std::uint8_t{99});
             return Bild_schreiben(b, Bilddateityp::BMP);
         },
         ""},
    };
}

// One table of writes by another program into the building atlas of Daten and of one save, at rest
// and while the game runs, in place (cp, truncate: the tool writes into the file under the name) and
// by rename (mv: a new file takes the name), as the ordinary user the game runs as and as root
// (`root`), in the game folder `ordner` made by the caller (the built game), where the saves share
// their packs with Daten (`zweitnamen`) or each has its own. A new game is saved as "Eins" and, some
// steps on, as "Zwei"; Daten's packs and the saves, as they stand, are put back before each row. For
// each row: what the tool could do, what every save made before loads with and what the load said,
// and what the next F5, autosave and typed save hold and said (the log and the error line).
void Spielstaende::packtabelle(const fs::path& ordner, bool root, bool zweitnamen, bool modi,
                               bool alle_arten) {
    Programmpfad = ordner.string() + "/";
    zweitnamen = zweitnamen && !zweitnamen_verweigert();
    auto spiel = [&](const std::string& name) { return ordner / "save" / "single" / name; };
    const std::string pack = "Gebaeudepack.BMP";
    const std::string daten_pack = Programmpfad + "Daten\\" + pack;
    auto spiel_pack = [&](const std::string& name) {
        return Programmpfad + "save\\single\\" + name + "\\" + pack;
    };
    const std::string geteilt_hinweis =
        "; ein anderes Programm hat in die Datei geschrieben, die dieser Spielstand mit ";
    RandSeed = 4711;
    MG_Einstellungen_zuruecksetzen();
    SingelGameGroessenWahl = 0;
    SingelGameKIanzahl = 1;
    fs::remove_all(ordner / "save");
    MG_Spiel_starten();
    ASSERT_TRUE(SSL) << Fehlertext;
    ASSERT_EQ(berichte([] { EXPECT_TRUE(LSU_Speichern("Eins")); }), std::vector<std::string>{});
    const Stand eins = stand();
    schritte(3);
    ASSERT_EQ(berichte([] { EXPECT_TRUE(LSU_Speichern("Zwei")); }), std::vector<std::string>{});
    const Stand zwei = stand();
    const std::string gespeichert = lesen(spiel("Zwei") / pack);
    // Every pack the game shares by second names is read-only, where the disk holds modes.
    ASSERT_EQ(Dieselbe_Datei(daten_pack, spiel_pack("Zwei")), zweitnamen);
    if (zweitnamen && modi) {
        ASSERT_EQ(modus(ordner / "Daten" / pack) & 0222, 0u);
    }
    // Copied with the second names among them and their modes, where the disk holds them.
    const fs::path vorlage = ordner / "Vorlage";
    const std::string kopieren = zweitnamen && modi ? "cp -R --preserve=links,mode "
                                 : zweitnamen       ? "cp -R --preserve=links "
                                                    : "cp -R ";
    ASSERT_EQ(ausfuehren("mkdir " + in_quoten(vorlage) + " && cd " + in_quoten(ordner) + " && " + kopieren +
                         "--parents Daten/*.[bB][mM][pP] save " + in_quoten(vorlage)),
              0);
    for (const Packschreiben& w : packschreiben()) {
        if (!alle_arten && w.was != std::string("a picture of another size") && !w.grund.empty()) continue;
        for (const bool an_ort : {true, false})
            for (const bool in_daten : {true, false})
                for (const bool laufend : {false, true}) {
                    SCOPED_TRACE(std::string(w.was) + (an_ort ? ", in place" : ", by rename") +
                                 (in_daten ? ", Daten's pack" : ", Zwei's pack") +
                                 (laufend ? ", while the game runs" : ", at rest") +
                                 (root ? ", root" : ", user"));
                    // At rest: no game holds a pack.
                    Packbilder_nicht_zeigen();
                    fs::remove_all(ordner / "save");
                    ASSERT_EQ(ausfuehren(kopieren + "--remove-destination " + in_quoten(vorlage) + "/. " +
                                         in_quoten(ordner)),
                              0);
                    if (laufend) {
                        ASSERT_TRUE(LSU_Laden("Eins", "single\\")) << Fehlertext;
                    }
                    const Stand vorher = stand();

                    // The tool.
                    const fs::path ziel = in_daten ? ordner / "Daten" / pack : spiel("Zwei") / pack;
                    const std::string neu = w.bytes(gespeichert);
                    const fs::path quelle = ordner / "neues Bild";
                    std::ofstream(quelle, std::ios::binary | std::ios::trunc) << neu;
                    const std::string befehl =
                        an_ort ? (neu.size() == 1000000 ? "truncate -s 1000000 " + in_quoten(ziel)
                                                        : "cp " + in_quoten(quelle) + " " + in_quoten(ziel))
                               : "cp " + in_quoten(quelle) + " " + in_quoten(ziel.string() + ".neu") +
                                     " && mv -f " + in_quoten(ziel.string() + ".neu") + " " + in_quoten(ziel);
                    const bool geschrieben = ausfuehren(befehl + " 2>/dev/null") == 0;
                    // Only a writer whom modes do not hold back writes into a pack the game shares.
                    ASSERT_EQ(geschrieben, !an_ort || root || !zweitnamen || !modi) << befehl;
                    ASSERT_EQ(lesen(ziel) == neu, geschrieben);
                    // Written into the one file of Daten, every save and the game's pictures; else into
                    // the file under the name alone.
                    const bool alle = geschrieben && an_ort && zweitnamen;
                    const bool zwei_anders = alle || (geschrieben && !in_daten);
                    const bool daten_anders = alle || (geschrieben && in_daten);
                    const bool brauchbar = w.grund.empty();
                    // The game shows its packs from Daten's (the one file with the saves', where they
                    // share it).
                    const bool gezeigt_beschrieben =
                        laufend && geschrieben && an_ort && (zweitnamen || in_daten);

                    // The next F5, autosave and typed save, while the game runs: they hold the pictures
                    // the game shows, or are not saved, saying why.
                    if (laufend) {
                        for (const char* name : {"Quicksave", "Autosave", "Getippt"}) {
                            SCOPED_TRACE(name);
                            bool ok = false;
                            const std::vector<std::string> b = berichte([&] { ok = LSU_Speichern(name); });
                            if (gezeigt_beschrieben) {
                                EXPECT_FALSE(ok);
                                ASSERT_FALSE(b.empty());
                                EXPECT_EQ(
                                    b.front(),
                                    "LSU_Spiel_speichern > in das Bildpaket wurde geschrieben, seit das "
                                    "Spiel es zeigt, der Spielstand haette andere Bilder als das Spiel (ein "
                                    "neues Spiel oder ein geladener Spielstand zeigt wieder seine "
                                    "eigenen): " +
                                        daten_pack);
                                EXPECT_EQ(b.back(), "LSU_Speichern > Spiel nicht gespeichert: " +
                                                        Programmpfad + "save\\single\\" + name);
                                EXPECT_EQ(Fehlertext, b.back());
                            } else {
                                EXPECT_TRUE(ok);
                                EXPECT_EQ(b, std::vector<std::string>{});
                                EXPECT_EQ(lesen(spiel(name) / pack), gespeichert)
                                    << "the pictures the game shows";
                            }
                        }
                        EXPECT_TRUE(stand() == vorher);
                    }

                    // Every save made before loads, as it was saved, or is refused naming why.
                    for (const std::string name : {"Eins", "Zwei"}) {
                        SCOPED_TRACE(name);
                        const bool anders = alle || (name == "Zwei" && zwei_anders);
                        const Stand laufend_vorher = stand();
                        bool ok = false;
                        const std::vector<std::string> b =
                            berichte([&] { ok = LSU_Laden(name, "single\\"); });
                        if (!anders) {
                            EXPECT_TRUE(ok);
                            EXPECT_EQ(b, std::vector<std::string>{});
                        } else if (!daten_anders) {
                            // Daten holds the pack as the save has it saved: the load takes it, and the
                            // save loads as saved.
                            EXPECT_TRUE(ok);
                            EXPECT_EQ(
                                b, std::vector<std::string>{"LSU_Laden > Bildpaket anders als gespeichert, "
                                                            "das gespeicherte aus Daten genommen: " +
                                                            spiel_pack(name)});
                        } else if (brauchbar) {
                            EXPECT_TRUE(ok);
                            ASSERT_EQ(b.size(), 1u) << ::testing::PrintToString(b);
                            EXPECT_TRUE(b[0].starts_with(
                                "LSU_Laden > Bildpaket anders als gespeichert, so geladen: " +
                                spiel_pack(name) + geteilt_hinweis))
                                << b[0];
                        } else {
                            EXPECT_FALSE(ok);
                            EXPECT_TRUE(stand() == laufend_vorher) << "the running game stays";
                            ASSERT_EQ(b.size(), 2u) << ::testing::PrintToString(b);
                            EXPECT_TRUE(b[0].starts_with(
                                "LSU_Laden > Bildpaket anders als gespeichert, nicht zu gebrauchen (" +
                                w.grund))
                                << b[0];
                            EXPECT_NE(b[0].find("): " + spiel_pack(name) + geteilt_hinweis),
                                      std::string::npos)
                                << b[0];
                            EXPECT_EQ(b[1], "Savegame konnte nicht geladen werden: " + Programmpfad +
                                                "save\\single\\" + name);
                        }
                        if (ok) {
                            EXPECT_TRUE(stand() == (name == "Eins" ? eins : zwei)) << "loaded another game";
                            EXPECT_EQ(Fehlertext, b.empty() ? "" : b.back());
                            // What the game shows after the load goes into its next save as it is.
                            EXPECT_TRUE(LSU_Speichern("Danach"));
                            EXPECT_EQ(lesen(spiel("Danach") / pack) == gespeichert, !alle || !brauchbar);
                        }
                    }
                    // A game loaded with the changed pack says what changed its pictures at every save,
                    // and that save loads without a word.
                    if (alle && brauchbar) {
                        for (const char* name : {"Danach", "Noch einmal"}) {
                            EXPECT_EQ(
                                berichte([&] { EXPECT_TRUE(LSU_Speichern(name)); }),
                                std::vector<std::string>{
                                    "LSU_Spiel_speichern > Bildpaket anders als gespeichert, geht so in den "
                                    "Spielstand (nach dem Speichern veraendert, so geladen aus " +
                                    spiel_pack("Zwei") + "): " + daten_pack})
                                << name;
                        }
                        for (const char* name : {"Danach", "Noch einmal"}) {
                            EXPECT_EQ(berichte([&] { EXPECT_TRUE(LSU_Laden(name, "single\\")); }),
                                      std::vector<std::string>{})
                                << name;
                        }
                    }
                    // Saves made while the game ran load without a word.
                    if (laufend && !gezeigt_beschrieben) {
                        for (const char* name : {"Quicksave", "Autosave", "Getippt"}) {
                            EXPECT_EQ(berichte([&] { EXPECT_TRUE(LSU_Laden(name, "single\\")); }),
                                      std::vector<std::string>{})
                                << name;
                        }
                    }
                    if (!alle || !in_daten || laufend) continue;
                    // What a write into the shared file costs is undone by a new game, which writes the
                    // packs of Daten anew from the same pictures: every save then loads as saved.
                    MG_Spiel_starten();
                    ASSERT_TRUE(SSL) << Fehlertext;
                    for (const std::string name : {"Eins", "Zwei"}) {
                        SCOPED_TRACE(name + " after a new game");
                        EXPECT_EQ(
                            berichte([&] { EXPECT_TRUE(LSU_Laden(name, "single\\")); }),
                            std::vector<std::string>{"LSU_Laden > Bildpaket anders als gespeichert, das "
                                                     "gespeicherte aus Daten genommen: " +
                                                     spiel_pack(name)});
                        EXPECT_TRUE(stand() == (name == "Eins" ? eins : zwei));
                    }
                    EXPECT_TRUE(LSU_Speichern("Zwei"));
                    EXPECT_EQ(lesen(spiel("Zwei") / pack), gespeichert) << "saved again, as it was";
                }
    }
}

// The table of writes into a pack (see packtabelle), as the ordinary user the game runs as, whose
// tools the read-only packs refuse a write in place, and as root, whom no mode holds back.
TEST_F(Bildpakete, EveryWriteIntoAPackCostsNoSaveMadeBeforeOrIsUndoneByANewGame) {
    ASSERT_TRUE(bhmtest::Spielordner_kopieren(programm())) << "the built game folder has no content";
    bhmtest::TempDir nutzer;
    wie_von_hand_kopieren(programm(), nutzer.path() / "Spiel");
    bhmtest::dem_Nutzer_geben(nutzer.path());
    bhmtest::als_Nutzer([&] { packtabelle(nutzer.path() / "Spiel", false, true, true, true); });
    ASSERT_EQ(::geteuid(), 0u) << bhmtest::Root_noetig;
    packtabelle(programm(), true, true, true, true);
}

// The same table where a file cannot have a second name (a real exFAT stick): each save has its
// packs as its own files, and a write into one reaches that one only; the game shows Daten's copies.
// On the stick every file is everyone's (it holds no modes): root writes there as the user does. The
// stick is slow: two kinds of write, one the game cannot use and one it can. (The table above runs
// without second names too, where the tests run with the stand-in file system that refuses them.)
TEST_F(Bildpakete, EveryWriteIntoAPackOnAnExfatStickCostsNoSaveMadeBefore) {
    bhmtest::Exfatstick stick;
    ASSERT_TRUE(stick.bereit()) << "no exFAT file system to be had: " << stick.warum_nicht();
    ASSERT_TRUE(bhmtest::Spielordner_kopieren(programm())) << "the built game folder has no content";
    wie_von_hand_kopieren(programm(), stick.pfad() / "Spiel des Nutzers");
    bhmtest::als_Nutzer([&] { packtabelle(stick.pfad() / "Spiel des Nutzers", false, false, false, false); });
}

// What stands in a pack's place can be the pack when the game can do with it what it does with
// its own: a picture its reader takes that the drawing can key magenta out of (uncompressed), that
// a load copies into Daten and the next save into its folder as a bitmap of its format, of the side
// the drawing finds its cells by (1024 for the icon packs, 2048 for the building atlas). Written
// into a save's pack where it stands, each that can loads, named, and goes on into the next save,
// which loads without a word; each that cannot refuses the load, naming why, the running game
// stays, and the pack is known as changed.
TEST_F(Bildpakete, OnlyWhatTheGameCanUseAsAPackLoadsInItsPlace) {
    bhmtest::dem_Nutzer_geben(programm());
    bhmtest::als_Nutzer([&] {
        auto bild = [](int breite, int hoehe, TglBitmapFormat format, Bilddateityp typ) {
            return Bild_schreiben(Bild(breite, hoehe, format), typ);
        };
        ASSERT_NO_FATAL_FAILURE(leere_packs_in_daten());
        kleines_spiel();
        ASSERT_TRUE(LSU_Speichern("Halt")) << Fehlertext;
        const auto B = Bilddateityp::BMP;
        struct Fall {
            const char* was;
            const char* pack;
            std::string bytes;
            std::string grund;  // empty: it can be the pack
        } faelle[] = {
            {"a bitmap of 32 bits", "Iconpack.BMP", bild(1024, 1024, tfBGRA8, B), ""},
            {"a grey bitmap", "Skillpack.BMP", bild(1024, 1024, tfLuminance8, B), ""},
            {"a TGA picture", "Bauiconpack.BMP", bild(1024, 1024, tfBGR8, Bilddateityp::TGA), ""},
            {"a compressed DDS picture", "Iconpack.BMP", bild(1024, 1024, tfS3tcDtx1RGBA, Bilddateityp::DDS),
             "Bildformat tfS3tcDtx1RGBA taugt nicht fuer ein Bildpaket"},
            {"grey and alpha, which no bitmap holds", "Skillpack.BMP",
             bild(1024, 1024, tfLuminance8Alpha8, Bilddateityp::DDS),
             "Bildformat tfLuminance8Alpha8 taugt nicht fuer ein Bildpaket"},
            {"an icon pack half as high", "Iconpack.BMP", bild(1024, 512, tfBGR8, B),
             "Bild hat 1024 x 512 Pixel, das Bildpaket 1024 x 1024"},
            {"an icon pack of the atlas's side", "Bauiconpack.BMP", bild(2048, 2048, tfBGR8, B),
             "Bild hat 2048 x 2048 Pixel, das Bildpaket 1024 x 1024"},
            {"the atlas of an icon pack's side", "Gebaeudepack.BMP", bild(1024, 1024, tfBGR8, B),
             "Bild hat 1024 x 1024 Pixel, das Bildpaket 2048 x 2048"},
        };
        const fs::path halt = spielstand("Halt");
        // Another program replaces a file as a whole: the new bytes beside it, renamed over it.
        auto ersetzen = [](const fs::path& datei, const std::string& bytes) {
            std::ofstream(datei.string() + ".neu", std::ios::binary) << bytes;
            fs::rename(datei.string() + ".neu", datei);
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.was);
            const std::string pfad = Programmpfad + "save\\single\\Halt\\" + f.pack;
            const std::string vorher = lesen(halt / f.pack);
            ersetzen(halt / f.pack, f.bytes);
            // Daten holds another pack: no pack as the save had it is to be had.
            ersetzen(programm() / "Daten" / f.pack, Bild_schreiben(Bild(8, 8, tfBGR8), Bilddateityp::BMP));
            Personen[1].Hunger() = 5;
            const Stand laufend = stand();
            const std::vector<std::string> b =
                von_packs([&] { EXPECT_EQ(LSU_Laden("Halt", "single\\"), f.grund.empty()); });
            if (f.grund.empty()) {
                EXPECT_EQ(b, std::vector<std::string>{
                                 "LSU_Laden > Bildpaket anders als gespeichert, so geladen: " + pfad});
                EXPECT_EQ(Personen[1].Hunger(), 40);
                EXPECT_EQ(von_packs([] { EXPECT_TRUE(LSU_Speichern("Weiter")); }),
                          std::vector<std::string>{
                              "LSU_Spiel_speichern > Bildpaket anders als gespeichert, geht so in "
                              "den Spielstand (nach dem Speichern veraendert, so geladen aus " +
                              pfad + "): " + Programmpfad + "Daten\\" + f.pack});
                EXPECT_EQ(von_packs([] { EXPECT_TRUE(LSU_Laden("Weiter", "single\\")); }),
                          std::vector<std::string>{});
            } else {
                EXPECT_TRUE(Spiel_laeuft());
                EXPECT_TRUE(stand() == laufend) << "the running game stays";
                EXPECT_EQ(std::count(b.begin(), b.end(),
                                     "LSU_Laden > Bildpaket anders als gespeichert, nicht zu gebrauchen (" +
                                         f.grund + "): " + pfad),
                          1)
                    << ::testing::PrintToString(b);
                // Known as changed all the same: no save takes it under a fresh checksum unsaid.
                EXPECT_TRUE(Datei_als_veraendert_bekannt(Datei_stand((halt / f.pack).string()).value()));
            }
            ersetzen(halt / f.pack, vorher);
            ersetzen(programm() / "Daten" / f.pack, vorher);
        }
    });
}

// The panels and status lines, where each status line is drawn as a whole frame, as the game draws
// a load's progress.
struct Ladebilder : Oberflaechenprotokoll {
    void TPU_Ladestatus_add(const std::string& text) override {
        Oberflaechenprotokoll::TPU_Ladestatus_add(text);
        Fehlerzeile_gezeichnet();
    }
};

// A load refused for a pack of another size shows why on the error line, before its verdict. A load
// that goes well takes what the line showed off it and shows what it reports itself, also across
// the frames of its progress lines (the small game's land over the map's edge, the pack it took as
// it was); a save that starts takes it off too.
TEST_F(Bildpakete, TheErrorLineShowsWhyALoadWasRefusedAndNothingOfItAfterALoadThatWentWell) {
    Ladebilder bilder;
    Oberflaeche_setzen(&bilder);
    ASSERT_NO_FATAL_FAILURE(leere_packs_in_daten());
    kleines_spiel();
    ASSERT_TRUE(LSU_Speichern("Halt")) << Fehlertext;
    const fs::path pack = spielstand("Halt") / "Gebaeudepack.BMP";
    const std::string vorher = lesen(pack), pfad = Programmpfad + "save\\single\\Halt";
    // Written into the pack where it stands (root, whom its mode does not hold back): Daten's pack,
    // one file with it, has the picture too, and the reports say so.
    const auto schreiben = [&](int seite, TglBitmapFormat format) {
        std::ofstream(pack, std::ios::binary | std::ios::trunc)
            << Bild_schreiben(Bild(seite, seite, format), Bilddateityp::BMP);
    };
    const std::string geteilt =
        "; ein anderes Programm hat in die Datei geschrieben, die dieser Spielstand mit 1 weiteren Namen "
        "teilt (Daten und andere Spielstaende), sie alle haben nun dieses Bild; ein neues Spiel schreibt die "
        "Bildpakete in Daten neu, danach laedt jeder Spielstand wieder wie gespeichert, dessen Bildpaket "
        "dasselbe ist";
    const std::vector<std::string> abgelehnt = {
        "LSU_Laden > Bildpaket anders als gespeichert, nicht zu gebrauchen (Bild hat 1024 x 1024 Pixel, das "
        "Bildpaket 2048 x 2048): " +
            pfad + "\\Gebaeudepack.BMP" + geteilt,
        "Savegame konnte nicht geladen werden: " + pfad};
    const auto ablehnen = [&] {
        schreiben(1024, tfBGR8);
        EXPECT_FALSE(LSU_Laden("Halt", "single\\"));
        EXPECT_EQ(Fehlerzeile(), abgelehnt);
        EXPECT_EQ(Fehleranzeige_Dauer, 1000);
    };
    const std::string rand =
        W("Die Sectoren konnten nicht sauber erfasst werden. Die Landflächen scheint über den Kartenrand zu "
          "ragen. Der Spielstand ist koruppt.");
    ablehnen();
    schreiben(2048, tfBGRA8);
    EXPECT_TRUE(LSU_Laden("Halt", "single\\"));
    EXPECT_EQ(Fehlerzeile(),
              (std::vector<std::string>{rand, "LSU_Laden > Bildpaket anders als gespeichert, so geladen: " +
                                                  pfad + "\\Gebaeudepack.BMP" + geteilt}));
    ablehnen();
    std::ofstream(pack, std::ios::binary | std::ios::trunc) << vorher;
    EXPECT_TRUE(LSU_Laden("Halt", "single\\"));
    EXPECT_EQ(Fehlerzeile(), std::vector<std::string>{rand});
    // A save of a game whose pictures stayed as shown, after a refused load of a save that is not.
    EXPECT_FALSE(LSU_Laden("Fehlt", "single\\"));
    EXPECT_FALSE(Fehlerzeile().empty());
    EXPECT_TRUE(LSU_Speichern("Weiter"));
    EXPECT_EQ(Fehlerzeile(), std::vector<std::string>{});
    EXPECT_EQ(Fehleranzeige_Dauer, 0);
}

// An NTFS disk through ntfs-3g (a disk of many players): files may have second names there and no
// modes hold anyone back. Whether a write through one name of a file is seen through its other names
// the game finds out on the disk, as a player's tools show it (ln, cp over one name, cmp); where it is
// not, the saves have copies of their own. The table of writes runs there as root.
TEST_F(Bildpakete, OnAnNtfsDiskPacksAreSharedOnlyWhereAWriteIsSeenThroughEveryName) {
    bhmtest::Ntfsstick stick;
    ASSERT_TRUE(stick.bereit()) << "no NTFS file system to be had: " << stick.warum_nicht();
    const fs::path d = stick.pfad();
    // A read through the second name, a write of the same size through the first (cp, in place), and
    // a look and a read through the second.
    ASSERT_EQ(ausfuehren("cd " + in_quoten(d) +
                         " && echo eins > a && ln a b && md5sum b >/dev/null && echo zwei > x && cp x a"),
              0);
    const bool gesehen = ausfuehren("cd " + in_quoten(d) +
                                    " && [ \"$(stat -c '%s %Y %Z' a)\" = \"$(stat -c '%s %Y %Z' b)\" ] && [ "
                                    "\"$(md5sum < a)\" = \"$(md5sum < b)\" ]") == 0;
    Zweitnamenproben_vergessen();
    EXPECT_EQ(Zweitnamen_verlaesslich(d.string()), gesehen);
    ASSERT_TRUE(bhmtest::Spielordner_kopieren(programm())) << "the built game folder has no content";
    wie_von_hand_kopieren(programm(), d / "Spiel");
    ASSERT_EQ(::geteuid(), 0u) << bhmtest::Root_noetig;
    packtabelle(d / "Spiel", true, gesehen, false, false);
}

// No save takes a picture the game cannot use as its pack, and no load of one is silent, also where
// the save's record lists it as it stands (a save of an earlier version that took it unchecked): a
// building atlas 1024 pixels wide in Daten (the game shows none of its own) fails the save, naming
// why, and no save is there; a save that holds one as saved is refused, naming why.
TEST_F(Bildpakete, APictureTheGameCannotUseGoesIntoNoSaveAndNoLoad) {
    bhmtest::dem_Nutzer_geben(programm());
    bhmtest::als_Nutzer([&] {
        ASSERT_NO_FATAL_FAILURE(leere_packs_in_daten());
        kleines_spiel();
        const std::string breit = Bild_schreiben(Bild(1024, 1024, tfBGR8), Bilddateityp::BMP);
        const std::string atlas = Programmpfad + "Daten\\Gebaeudepack.BMP";
        const std::string grund = "Bild hat 1024 x 1024 Pixel, das Bildpaket 2048 x 2048";
        ASSERT_TRUE(Datei_ersetzen(atlas, breit));
        // What failed is named (Daten's pack) and the save as the player knows it, never a folder
        // the save did not make.
        std::vector<std::string> b = berichte([] { EXPECT_FALSE(LSU_Speichern("Breit")); });
        EXPECT_EQ(b,
                  (std::vector<std::string>{
                      "LSU_Spiel_speichern > Bildpaket nicht zu gebrauchen (" + grund + "): " + atlas,
                      "LSU_Speichern > Spiel nicht gespeichert: " + Programmpfad + "save\\single\\Breit"}));
        EXPECT_FALSE(fs::exists(spielstand("Breit")));

        // A save whose record lists such an atlas as it stands.
        ASSERT_NO_FATAL_FAILURE(leere_packs_in_daten());
        ASSERT_TRUE(LSU_Speichern("Alt")) << Fehlertext;
        const fs::path ordner = spielstand("Alt");
        std::ofstream(ordner / "Gebaeudepack.neu", std::ios::binary) << breit;
        fs::rename(ordner / "Gebaeudepack.neu", ordner / "Gebaeudepack.BMP");
        std::vector<LSU_Pruefeintrag> liste =
            LSU_Pruefliste_lesen(lesen(ordner / LSU_Pruefliste_Name)).value();
        for (LSU_Pruefeintrag& e : liste)
            if (e.name == "Gebaeudepack.BMP")
                e = {e.name, static_cast<std::int64_t>(breit.size()), LSU_Pruefsumme(breit)};
        std::ofstream(ordner / LSU_Pruefliste_Name, std::ios::binary | std::ios::trunc)
            << LSU_Pruefliste_text(liste);
        const Stand laufend = stand();
        b = von_packs([] { EXPECT_FALSE(LSU_Laden("Alt", "single\\")); });
        EXPECT_EQ(b, std::vector<std::string>{"LSU_Laden > Bildpaket nicht zu gebrauchen (" + grund +
                                              "): " + Programmpfad + "save\\single\\Alt\\Gebaeudepack.BMP"});
        EXPECT_TRUE(stand() == laufend) << "the running game stays";
    });
}

// A save's pack that another program replaced by a picture the game can use loads, named, also where
// the load cannot copy it into Daten (a folder the player made read-only): that is said, Daten keeps
// its own pack, and the game shows the pack from the save; the next save holds that picture, the one
// the game shows, saying what changed it, and loads without a word. Both ways a load copies a pack
// fail: a second name of a bitmap as the game writes it, and a picture read and written anew.
TEST_F(Bildpakete, APackTheLoadCouldNotCopyIntoDatenIsShownFromTheSaveAndGoesIntoTheNextSave) {
    bhmtest::dem_Nutzer_geben(programm());
    bhmtest::als_Nutzer([&] {
        ASSERT_NO_FATAL_FAILURE(leere_packs_in_daten());
        kleines_spiel();
        ASSERT_TRUE(LSU_Speichern("Halt")) << Fehlertext;
        Bild gemalt(1024, 1024, tfBGR8);
        std::fill_n(gemalt.pixel.begin(), 3 * 32 * 32, std::uint8_t{40});
        const struct {
            const char* was;
            Bilddateityp typ;
        } faelle[] = {{"a bitmap as the game writes it", Bilddateityp::BMP},
                      {"a TGA picture", Bilddateityp::TGA}};
        const fs::path daten = programm() / "Daten", pack = spielstand("Halt") / "Iconpack.BMP";
        const std::string pfad = Programmpfad + "save\\single\\Halt\\Iconpack.BMP";
        auto ersetzen = [](const fs::path& datei, const std::string& bytes) {
            std::ofstream(datei.string() + ".neu", std::ios::binary) << bytes;
            fs::rename(datei.string() + ".neu", datei);
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.was);
            // Replaced as a whole, as a restore tool replaces a file, and Daten holds another pack.
            ersetzen(pack, Bild_schreiben(gemalt, f.typ));
            Bild anderes(1024, 1024, tfBGR8);
            std::fill(anderes.pixel.begin(), anderes.pixel.end(), std::uint8_t{7});
            ersetzen(daten / "Iconpack.BMP", Bild_schreiben(anderes, Bilddateityp::BMP));
            const std::string in_daten = lesen(daten / "Iconpack.BMP");
            fs::permissions(daten, fs::perms::owner_write, fs::perm_options::remove);
            EXPECT_EQ(von_packs([] { EXPECT_TRUE(LSU_Laden("Halt", "single\\")); }),
                      (std::vector<std::string>{
                          "LSU_Laden > Bildpakete konnten nicht kopiert werden: " + Programmpfad + "Daten\\",
                          "LSU_Laden > Bildpaket anders als gespeichert, so geladen: " + pfad}));
            EXPECT_EQ(lesen(daten / "Iconpack.BMP"), in_daten) << "Daten keeps its pack";
            EXPECT_EQ(von_packs([] { EXPECT_TRUE(LSU_Speichern("Weiter")); }),
                      std::vector<std::string>{
                          "LSU_Spiel_speichern > Bildpaket anders als gespeichert, geht so in den Spielstand "
                          "(nach dem Speichern veraendert, so geladen aus " +
                          pfad + "): " + Programmpfad + "Daten\\Iconpack.BMP"});
            EXPECT_EQ(lesen(spielstand("Weiter") / "Iconpack.BMP"), Bild_schreiben(gemalt, Bilddateityp::BMP))
                << "the picture the game shows";
            fs::permissions(daten, fs::perms::owner_write, fs::perm_options::add);
            EXPECT_EQ(von_packs([] { EXPECT_TRUE(LSU_Laden("Weiter", "single\\")); }),
                      std::vector<std::string>{});
        }
    });
}

// Where a file cannot have a second name, a save holds each pack of the running game as it is and
// copies it beside the frames. Such a pack keeps the spelling the old save gave it, as every other
// file of a save does: it stands and is listed once under that spelling, and the save loads. Both
// ways a save meets an old one: beside it (a save over a save of the name) and in the folder itself
// (a save into a folder that holds a game).
TEST_F(Bildpakete, AHeldPackKeepsTheOldSavesSpelling) {
    bhmtest::Exfatstick stick;
    ASSERT_TRUE(stick.bereit()) << "no exFAT file system to be had: " << stick.warum_nicht();
    bhmtest::als_Nutzer([&] {
        Programmpfad = (stick.pfad() / "Spiel").string() + "/";
        fs::create_directories(stick.pfad() / "Spiel" / "Daten");
        // The game carries the packs that stand in Daten.
        for (const char* pack : LSU_Bildpakete) {
            const int seite = std::string(pack) == "Gebaeudepack.BMP" ? 2048 : 1024;
            ASSERT_TRUE(Bilddatei_speichern(Programmpfad + "Daten\\" + pack, Bild(seite, seite, tfBGR8)))
                << pack;
        }
        const fs::path halt = stick.pfad() / "Spiel" / "save" / "single" / "Halt";
        struct Weg {
            const char* was;
            std::function<bool()> speichern;
        };
        const Weg wege[] = {
            {"a save over an old one", [] { return LSU_Speichern("Halt"); }},
            {"a save into the folder itself", [] { return LSU_Spiel_speichern("save\\single\\Halt"); }},
        };
        for (const Weg& w : wege) {
            SCOPED_TRACE(w.was);
            fs::remove_all(stick.pfad() / "Spiel" / "save");
            kleines_spiel();
            ASSERT_TRUE(LSU_Speichern("Halt")) << Fehlertext;
            // The old save spells its icon pack otherwise, in its record too (as a copy from another
            // system may); on the stick a new spelling of a name is given by way of another name.
            fs::rename(halt / "Iconpack.BMP", halt / "Iconpack.~");
            fs::rename(halt / "Iconpack.~", halt / "ICONPACK.bmp");
            std::vector<LSU_Pruefeintrag> liste =
                LSU_Pruefliste_lesen(lesen(halt / LSU_Pruefliste_Name)).value();
            for (LSU_Pruefeintrag& e : liste)
                if (e.name == "Iconpack.BMP") e.name = "ICONPACK.bmp";
            std::ofstream(halt / LSU_Pruefliste_Name, std::ios::binary | std::ios::trunc)
                << LSU_Pruefliste_text(liste);
            ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << "the old save loads: " << Fehlertext;
            Personen[1].Hunger() = 77;
            Fehler_zuruecksetzen();
            ASSERT_TRUE(w.speichern()) << Fehlertext;
            std::vector<std::string> packs;
            for (const auto& e : fs::directory_iterator(halt))
                if (LSU_Bildpaketname(e.path().filename().string()))
                    packs.push_back(e.path().filename().string());
            std::sort(packs.begin(), packs.end());
            EXPECT_EQ(packs, (std::vector<std::string>{"Bauiconpack.BMP", "Gebaeudepack.BMP", "ICONPACK.bmp",
                                                       "Skillpack.BMP"}));
            const auto neu = LSU_Pruefliste_lesen(lesen(halt / LSU_Pruefliste_Name));
            ASSERT_TRUE(neu);
            std::vector<std::string> gelistet;
            for (const LSU_Pruefeintrag& e : *neu)
                if (LSU_Bildpaketname(e.name)) gelistet.push_back(e.name);
            EXPECT_EQ(gelistet, packs) << "each pack listed once, as it stands";
            Personen[1].Hunger() = 1;
            ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << Fehlertext;
            EXPECT_EQ(Personen[1].Hunger(), 77);
        }
    });
}

}  // namespace
