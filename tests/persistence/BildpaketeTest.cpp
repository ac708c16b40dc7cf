// The image packs of saves: what other programs write into them where they stand, and the
// spellings a save keeps for them.
#include "persistence/Spielstandwelt.h"

namespace {

// Runs the command of a player's shell; its arguments are paths without quotes of their own.
int ausfuehren(const std::string& befehl) { return std::system(befehl.c_str()); }
std::string in_quoten(const fs::path& p) { return "'" + p.string() + "'"; }

// `cp von nach`: the tool writes into the file that stands under `nach`, as it is.
void cp(const fs::path& von, const fs::path& nach) {
    ASSERT_EQ(ausfuehren("cp " + in_quoten(von) + " " + in_quoten(nach)), 0) << nach;
}

// `dd conv=notrunc` of 16 bytes into the file at `stelle`: bytes unlike those that stood there.
void sechzehn_bytes(const fs::path& datei, std::int64_t stelle) {
    const std::string alt = lesen(datei).substr(static_cast<std::size_t>(stelle), 16);
    ASSERT_EQ(alt.size(), 16u) << datei;
    std::string neu = alt;
    for (char& c : neu) c = static_cast<char>(c ^ 0x5A);
    const fs::path quelle = datei.parent_path() / ".sechzehn";
    std::ofstream(quelle, std::ios::binary) << neu;
    ASSERT_EQ(ausfuehren("dd if=" + in_quoten(quelle) + " of=" + in_quoten(datei) +
                         " bs=1 seek=" + std::to_string(stelle) + " count=16 conv=notrunc status=none"),
              0)
        << datei;
    fs::remove(quelle);
}

// The reports a load of the save `name` makes of its packs, judged by the save's record: one for
// each pack whose bytes are not those the record gives, in the record's order.
std::vector<std::string> anders_als_gespeichert(const std::string& name) {
    const fs::path ordner = fs::path(Programmpfad) / "save" / "single" / name;
    const auto liste = LSU_Pruefliste_lesen(lesen(ordner / LSU_Pruefliste_Name));
    std::vector<std::string> b;
    EXPECT_TRUE(liste) << name;
    for (const LSU_Pruefeintrag& e : liste.value_or(std::vector<LSU_Pruefeintrag>{})) {
        if (!LSU_Bildpaketname(e.name)) continue;
        const std::string bytes = lesen(ordner / e.name);
        if (static_cast<std::int64_t>(bytes.size()) != e.groesse || LSU_Pruefsumme(bytes) != e.summe)
            b.push_back("LSU_Laden > Bildpaket anders als gespeichert, so geladen: " + Programmpfad +
                        "save\\single\\" + name + "\\" + e.name);
    }
    return b;
}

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

// A round of writes into packs where they stand, in the game folder `ordner`, with the tools a
// player or a restore program uses, by whoever runs it: a new game saved twice; a pack of another
// size copied over Daten's (cp writes into the file under the name); 16 bytes written into the
// middle of one save's pack (dd conv=notrunc); then what no pack can be written into one. Where
// the saves share their packs with Daten, each write reaches every save that shares the file.
void Spielstaende::packs_beschreiben(const fs::path& ordner, bool zweitnamen) {
    Programmpfad = ordner.string() + "/";
    const fs::path daten = ordner / "Daten";
    auto spiel = [&](const std::string& name) { return ordner / "save" / "single" / name; };
    RandSeed = 4711;
    MG_Einstellungen_zuruecksetzen();
    SingelGameGroessenWahl = 0;
    SingelGameKIanzahl = 1;
    MG_Spiel_starten();
    ASSERT_TRUE(SSL) << Fehlertext;
    std::map<std::string, Stand> gespeichert;
    auto speichern = [&](const std::string& name) {
        schritte(3);
        const std::vector<std::string> b = berichte([&] { EXPECT_TRUE(LSU_Speichern(name)) << name; });
        gespeichert[name] = stand();
        return b;
    };
    // Every save loads, as it was saved, and names each pack that is not as saved.
    auto laden = [&](const std::vector<std::string>& namen) {
        for (const std::string& name : namen) {
            const std::vector<std::string> erwartet = anders_als_gespeichert(name);
            schritte(2);
            EXPECT_EQ(berichte([&] { EXPECT_TRUE(LSU_Laden(name, "single\\")) << name; }), erwartet) << name;
            EXPECT_TRUE(stand() == gespeichert[name]) << name << " loaded another game";
        }
    };
    EXPECT_EQ(speichern("Eins"), std::vector<std::string>{});
    EXPECT_EQ(speichern("Zwei"), std::vector<std::string>{});
    const bool geteilt =
        Dieselbe_Datei((daten / "Iconpack.BMP").string(), (spiel("Eins") / "Iconpack.BMP").string());
    ASSERT_EQ(geteilt, zweitnamen && !zweitnamen_verweigert()) << "the saves share their packs with Daten";

    // A pack of another size (32 bits a pixel, some painted) copied over Daten's.
    Bild bild = Bild_lesen(lesen(daten / "Iconpack.BMP"));
    std::fill_n(bild.pixel.begin(), 3 * 32 * 32, std::uint8_t{40});
    Bild_konvertieren(bild, tfBGRA8);
    const fs::path neu = ordner / "neues Iconpack.BMP";
    std::ofstream(neu, std::ios::binary) << Bild_schreiben(bild, Bilddateityp::BMP);
    ASSERT_NE(fs::file_size(neu), fs::file_size(daten / "Iconpack.BMP"));
    ASSERT_NO_FATAL_FAILURE(cp(neu, daten / "Iconpack.BMP"));
    ASSERT_EQ(Dieselbe_Datei((daten / "Iconpack.BMP").string(), (spiel("Zwei") / "Iconpack.BMP").string()),
              geteilt)
        << "cp writes into the file where it stands";
    EXPECT_EQ(anders_als_gespeichert("Eins").size(), geteilt ? 1u : 0u);
    laden({"Eins", "Zwei"});
    // Where the saves share the file, what the player put into Daten is the game's now: the next save
    // takes it, saying so, and lists it as it is.
    EXPECT_EQ(lesen(daten / "Iconpack.BMP") == lesen(neu), geteilt);
    EXPECT_EQ(
        speichern("Drei"),
        geteilt ? std::vector<std::string>{"LSU_Spiel_speichern > Bildpaket anders als gespeichert, geht so "
                                           "in den Spielstand: " +
                                           Programmpfad + "Daten\\Iconpack.BMP"}
                : std::vector<std::string>{});
    EXPECT_EQ(anders_als_gespeichert("Drei"), std::vector<std::string>{});
    laden({"Drei"});

    // 16 bytes written into the middle of one save's pack: every save that shares it loads with it.
    const fs::path skillpack = spiel("Zwei") / "Skillpack.BMP";
    ASSERT_NO_FATAL_FAILURE(
        sechzehn_bytes(skillpack, static_cast<std::int64_t>(fs::file_size(skillpack) / 2)));
    EXPECT_EQ(anders_als_gespeichert("Zwei").size(), geteilt ? 2u : 1u);
    EXPECT_EQ(anders_als_gespeichert("Drei").size(), geteilt ? 1u : 0u);
    laden({"Eins", "Zwei", "Drei"});

    // What no pack can be, written into one of Zwei's: its load is refused before the running game
    // is given up, naming the pack; put back, it loads again.
    Bild klein(512, 512, tfBGR8);
    const fs::path fremd = ordner / "kleines Bild.BMP";
    std::ofstream(fremd, std::ios::binary) << Bild_schreiben(klein, Bilddateityp::BMP);
    struct Fall {
        const char* was;
        const char* pack;
        std::function<void(const fs::path&)> schreiben;
    };
    const Fall faelle[] = {
        {"a smaller picture copied over it", "Bauiconpack.BMP", [&](const fs::path& p) { cp(fremd, p); }},
        {"16 bytes over its head", "Gebaeudepack.BMP", [](const fs::path& p) { sechzehn_bytes(p, 0); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const fs::path pack = spiel("Zwei") / f.pack;
        const fs::path vorher = ordner / "vorher.BMP";
        std::ofstream(vorher, std::ios::binary) << lesen(pack);
        ASSERT_EQ(fs::file_size(vorher), fs::file_size(pack));
        ASSERT_NO_FATAL_FAILURE(f.schreiben(pack));
        const Stand laufend = stand();
        const std::vector<std::string> b = berichte([] { EXPECT_FALSE(LSU_Laden("Zwei", "single\\")); });
        EXPECT_TRUE(stand() == laufend) << "the running game stays";
        EXPECT_TRUE(Spiel_laeuft());
        EXPECT_TRUE(std::any_of(b.begin(), b.end(), [&](const std::string& t) {
            return t.starts_with("LSU_Laden > ") &&
                   t.ends_with(Programmpfad + "save\\single\\Zwei\\" + f.pack);
        })) << ::testing::PrintToString(b);
        EXPECT_EQ(b.empty() ? "" : b.back(),
                  "Savegame konnte nicht geladen werden: " + Programmpfad + "save\\single\\Zwei");
        ASSERT_NO_FATAL_FAILURE(cp(vorher, pack));
    }
    laden({"Zwei"});
    // The packs Zwei's load named are the running game's now, also where they came into Daten as
    // copies: the next save takes each, saying so, and loads without a word.
    const std::vector<std::string> geladen = anders_als_gespeichert("Zwei");
    std::vector<std::string> erwartet;
    for (const char* pack : LSU_Bildpakete)
        if (std::any_of(geladen.begin(), geladen.end(),
                        [&](const std::string& b) { return b.ends_with(std::string("\\") + pack); }))
            erwartet.push_back(
                "LSU_Spiel_speichern > Bildpaket anders als gespeichert, geht so in den Spielstand: " +
                Programmpfad + "Daten\\" + pack);
    ASSERT_EQ(erwartet.size(), geteilt ? 2u : 1u);
    EXPECT_EQ(speichern("Vier"), erwartet);
    EXPECT_EQ(anders_als_gespeichert("Vier"), std::vector<std::string>{});
    laden({"Vier"});
}

// Another program writes into a pack where it stands: a player copies a changed pack over Daten's
// with cp, a restore tool writes bytes into one save's pack. On ext4 Daten and every save share
// each pack as one file, so such a write reaches all of them; it costs no save. Each loads with
// the pack as it is now and names it; what the player put into Daten is the game's then, and the
// next save takes it saying so, and loads without a word. A pack that cannot be a pack (a picture
// of another size, a file that is no picture) refuses the load and leaves the running game as it
// was. Run as an ordinary user, and as root, whom no mode keeps from writing into a file.
TEST_F(Bildpakete, APackWrittenInPlaceCostsNoSave) {
    ASSERT_TRUE(bhmtest::Spielordner_kopieren(programm())) << "the built game folder has no content";
    bhmtest::TempDir nutzer;
    wie_von_hand_kopieren(programm(), nutzer.path() / "Mein Spiel (Kopie)");
    bhmtest::dem_Nutzer_geben(nutzer.path());
    bhmtest::als_Nutzer([&] { packs_beschreiben(nutzer.path() / "Mein Spiel (Kopie)", true); });
    ASSERT_EQ(::geteuid(), 0u) << bhmtest::Root_noetig;
    packs_beschreiben(programm(), true);
}

// The same where a file cannot have a second name (a real exFAT stick): each save has its packs as
// its own files, and a write into one reaches that one only. On the stick every file is everyone's
// (it holds no modes): root writes there as the user does. (The round above runs without second
// names too, where the tests run with the stand-in file system that refuses them.)
TEST_F(Bildpakete, APackWrittenInPlaceOnAnExfatStickCostsNoSave) {
    bhmtest::Exfatstick stick;
    ASSERT_TRUE(stick.bereit()) << "no exFAT file system to be had: " << stick.warum_nicht();
    ASSERT_TRUE(bhmtest::Spielordner_kopieren(programm())) << "the built game folder has no content";
    wie_von_hand_kopieren(programm(), stick.pfad() / "Spiel des Nutzers");
    bhmtest::als_Nutzer([&] { packs_beschreiben(stick.pfad() / "Spiel des Nutzers", false); });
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
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.was);
            const std::string pfad = Programmpfad + "save\\single\\Halt\\" + f.pack;
            const std::string vorher = lesen(halt / f.pack);
            std::ofstream(halt / f.pack, std::ios::binary | std::ios::trunc) << f.bytes;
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
                              "den Spielstand: " +
                              Programmpfad + "Daten\\" + f.pack});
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
            std::ofstream(halt / f.pack, std::ios::binary | std::ios::trunc) << vorher;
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
    const auto schreiben = [&](int seite, TglBitmapFormat format) {
        std::ofstream(pack, std::ios::binary | std::ios::trunc)
            << Bild_schreiben(Bild(seite, seite, format), Bilddateityp::BMP);
    };
    const std::vector<std::string> abgelehnt = {
        "LSU_Laden > Bildpaket anders als gespeichert, nicht zu gebrauchen (Bild hat 1024 x 1024 Pixel, das "
        "Bildpaket 2048 x 2048): " +
            pfad + "\\Gebaeudepack.BMP",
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
                                                  pfad + "\\Gebaeudepack.BMP"}));
    ablehnen();
    std::ofstream(pack, std::ios::binary | std::ios::trunc) << vorher;
    EXPECT_TRUE(LSU_Laden("Halt", "single\\"));
    EXPECT_EQ(Fehlerzeile(), std::vector<std::string>{rand});
    ablehnen();
    std::ofstream(pack, std::ios::binary | std::ios::trunc) << vorher;
    EXPECT_TRUE(LSU_Speichern("Weiter"));
    EXPECT_EQ(Fehlerzeile(), std::vector<std::string>{});
    EXPECT_EQ(Fehleranzeige_Dauer, 0);
}

// A save's pack that another program replaced by a picture the game can use loads, named, also where
// the load cannot copy it into Daten (a folder the player made read-only): that is said, and Daten
// keeps its own pack, which is not known as changed then; the next save takes it without a word.
// Both ways a load copies a pack fail: a second name of a bitmap as the game writes it, and a
// picture read and written anew.
TEST_F(Bildpakete, APackTheLoadCouldNotCopyIntoDatenLeavesDatensPackKnownAsItWas) {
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
        const std::string daten_pack = Programmpfad + "Daten\\Iconpack.BMP";
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.was);
            // Replaced as a whole, as a restore tool replaces a file: Daten's pack is not written.
            std::ofstream(pack.string() + ".neu", std::ios::binary) << Bild_schreiben(gemalt, f.typ);
            fs::rename(pack.string() + ".neu", pack);
            const std::string in_daten = lesen(daten / "Iconpack.BMP");
            fs::permissions(daten, fs::perms::owner_write, fs::perm_options::remove);
            EXPECT_EQ(von_packs([] { EXPECT_TRUE(LSU_Laden("Halt", "single\\")); }),
                      (std::vector<std::string>{
                          "LSU_Laden > Bildpakete konnten nicht kopiert werden: " + Programmpfad + "Daten\\",
                          "LSU_Laden > Bildpaket anders als gespeichert, so geladen: " + Programmpfad +
                              "save\\single\\Halt\\Iconpack.BMP"}));
            EXPECT_EQ(lesen(daten / "Iconpack.BMP"), in_daten) << "Daten keeps its pack";
            EXPECT_FALSE(Datei_als_veraendert_bekannt(Datei_stand(daten_pack).value()));
            EXPECT_EQ(von_packs([] { EXPECT_TRUE(LSU_Speichern("Weiter")); }), std::vector<std::string>{});
            fs::permissions(daten, fs::perms::owner_write, fs::perm_options::add);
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
        // The game carries whatever pictures stand in Daten as its packs.
        for (const char* pack : LSU_Bildpakete)
            ASSERT_TRUE(Bilddatei_speichern(Programmpfad + "Daten\\" + pack, Bild(8, 8, tfBGR8))) << pack;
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
