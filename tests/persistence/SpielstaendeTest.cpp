// Save games: the folder writer, the loader, the list of saved games and the dialog.
#include "foundation/Packbilder.h"
#include "persistence/Spielstandwelt.h"

namespace {

TEST_F(Spielstaende, AGeneratedGameSavesLoadsAndSavesAgainIdentically) {
    ASSERT_TRUE(erzeugtes_spiel(2, 300)) << "the built game folder has no content";
    Fehler_zuruecksetzen();
    ASSERT_TRUE(LSU_Speichern("Probe"));
    EXPECT_EQ(Fehlertext, "");
    const auto personen = Personen;
    const auto spieler = Spieler;
    const auto objekte = Objekte;
    const auto karte = Karte;
    const auto slots = OB_Slots;
    const auto warenwerte = GU_Warenwerte;
    const int seite = MG_Kartengroesse, gu = GU, clan = SpielerID;

    // Something else happens before the load.
    schritte(200);
    ui.panels.clear();
    ASSERT_TRUE(LSU_Laden("Probe", "single\\"));
    EXPECT_EQ(Fehlertext, "");
    EXPECT_EQ(ui.panels, (std::vector<int>{64}));
    EXPECT_GE(ui.status.size(), 10u);
    EXPECT_EQ(MG_Kartengroesse, seite);
    EXPECT_EQ(GU, gu);
    EXPECT_EQ(SpielerID, clan);
    EXPECT_TRUE(SSL);
    EXPECT_TRUE(Neuzeichnen);
    EXPECT_EQ(DiaU_Startpunkt, 1) << "a ring slot out of range starts again";
    EXPECT_FALSE(Ladevorgang);
    EXPECT_EQ(Personen, personen);
    EXPECT_EQ(Spieler, spieler);
    EXPECT_EQ(Objekte, objekte);
    EXPECT_EQ(OB_Slots, slots);
    EXPECT_EQ(GU_Warenwerte, warenwerte);
    ASSERT_EQ(Karte.size(), karte.size());
    std::size_t abweichend = 0;
    for (std::size_t c = 0; c < Karte.size(); ++c) {
        if (Karte[c].LandType() != karte[c].LandType() || Karte[c].Textur1() != karte[c].Textur1() ||
            Karte[c].Textur2() != karte[c].Textur2() || Karte[c].Insel() != karte[c].Insel())
            ++abweichend;
        if (karte[c].LandType() > 0)
            for (int f = Kartenfeld::Nr_Ambiente; f <= Kartenfeld::Nr_Block; ++f)
                if (Karte[c].feld(f) != karte[c].feld(f)) ++abweichend;
    }
    EXPECT_EQ(abweichend, 0u);

    ASSERT_TRUE(LSU_Speichern("Probe2"));
    const auto eins = ordnerinhalt(spielstand("Probe"));
    const auto zwei = ordnerinhalt(spielstand("Probe2"));
    EXPECT_GE(eins.size(), 25u);
    for (const auto& [name, text] : eins) {
        ASSERT_TRUE(zwei.count(name)) << name;
        EXPECT_TRUE(zwei.at(name) == text) << name << " differs after save, load, save";
    }
    // The loaded game goes on.
    schritte(200);
    EXPECT_EQ(Fehlertext, "");
}

// A loaded game goes on as the saved one would have: the rows, the calendar, the computer
// clans' round and the random source are those of the moment of saving, and over the next
// month the month's events come at the same steps as in the game that ran on.
TEST_F(Spielstaende, ALoadedGameGoesOnAsTheSavedOne) {
    ASSERT_TRUE(erzeugtes_spiel(3, 0)) << "the built game folder has no content";
    // Per step: month step, year step, years, month flag, whose computer turn comes next,
    // and whether the victory check ran.
    using Kalender = std::array<int, 6>;
    auto monat = [] {
        std::vector<Kalender> k;
        for (int i = 0; i < Monatsticks + 1; ++i) {
            Logik_Zeitschritt();
            Logik_Simulationsschritt();
            k.push_back(
                {Monatsschritt, Jahresschritt, SZ, Monatsflag, KI_aktueller_Spieler, Monatsschritt == 75});
        }
        return k;
    };
    for (int i = 0; i < 12; ++i) monat();
    schritte(48);
    ASSERT_GT(SZ, 0);
    ASSERT_TRUE(LSU_Speichern("Lauf"));
    const Stand gespeichert = stand();
    const std::vector<Kalender> weiter = monat();
    const Stand nach_dem_monat = stand();

    ASSERT_TRUE(LSU_Laden("Lauf", "single\\"));
    EXPECT_TRUE(stand() == gespeichert);
    EXPECT_EQ(monat(), weiter);
    EXPECT_TRUE(stand() == nach_dem_monat) << "the month after loading runs as it ran on";
}

// Some years on, the computer clans' workers take trees, stones and hilltops from the
// resource index, which a loaded game rebuilds from the map: a month in which resources
// are taken (the first such month from the fifth year) runs the same in the loaded game as
// in the game that ran on.
TEST_F(Spielstaende, ALoadedGameTakesTheSameResourcesAsTheSavedOne) {
    ASSERT_TRUE(erzeugtes_spiel(3, 5 * 1441)) << "the built game folder has no content";
    auto im_Index = [] {
        long long n = 0;
        for (const auto& art : RU_Index)
            for (const TRSU_Sektor_Item& insel : art) n += insel.Anzahl;
        return n;
    };
    // The first month from here in which the workers take more resources than grow again.
    long long vorher = 0;
    bool genommen = false;
    for (int monat = 0; monat < 24 && !genommen; ++monat) {
        ASSERT_TRUE(LSU_Speichern("Lauf"));
        vorher = im_Index();
        schritte(Monatsticks + 1);
        genommen = im_Index() < vorher;
    }
    ASSERT_TRUE(genommen) << "resources were taken in a month";
    const Stand weiter = stand();
    ASSERT_TRUE(LSU_Laden("Lauf", "single\\"));
    EXPECT_EQ(im_Index(), vorher);
    schritte(Monatsticks + 1);
    EXPECT_TRUE(stand() == weiter);
}

// A game saved before the calendar and the cursors were kept starts its calendar again.
TEST_F(Spielstaende, AnOlderSaveStartsTheCalendarAgain) {
    kleines_spiel();
    Monatsschritt = 40;
    Jahresschritt = 700;
    KI_aktueller_Spieler = 1;
    RandSeed = 99;
    ASSERT_TRUE(LSU_Speichern("Alt"));
    const std::string skript = (spielstand("Alt") / "script.ini").string();
    EXPECT_EQ(ini::lesen_zahl(skript, "Main", "Jahresschritt", -1), 700);
    std::string text = lesen(skript);
    for (const char* k : {"Monatsschritt", "Jahresschritt", "Monatsflag", "KI_Spieler", "Zufall",
                          "Landschaft_Scan", "Personen_hoechster", "Personen_Suchstart", "Pfad_Suchstart",
                          "Nahrung_Zeiger", "Luxus_Zeiger", "Suchring"}) {
        const auto a = text.find(std::string("\n") + k + "=");
        ASSERT_NE(a, std::string::npos) << k;
        text.erase(a + 1, text.find('\n', a + 1) - a);
    }
    std::ofstream(Pfad_aufloesen(skript), std::ios::binary) << text;
    ohne_pruefliste("Alt");
    RandSeed = 5;
    ASSERT_TRUE(LSU_Laden("Alt", "single\\"));
    EXPECT_EQ(Monatsschritt, 0);
    EXPECT_EQ(Jahresschritt, 0);
    EXPECT_EQ(KI_aktueller_Spieler, 0);
    EXPECT_EQ(RandSeed, 5u);

    // Values out of range start again.
    ASSERT_TRUE(ini::schreiben_zahl(skript, "Main", "Monatsschritt", 500));
    ASSERT_TRUE(ini::schreiben_zahl(skript, "Main", "KI_Spieler", 9));
    ASSERT_TRUE(LSU_Laden("Alt", "single\\"));
    EXPECT_EQ(Monatsschritt, 0);
    EXPECT_EQ(KI_aktueller_Spieler, 0);
}

// Values at the ends of the Integer range and numbers too long for it: the game loads with
// reports and runs on without overflowing anywhere (the sanitizer build aborts on an overflow);
// the persons, clans or objects, the game itself, with values no game holds fail the load
// before the running game is given up, which goes on as it was.
TEST_F(Spielstaende, ExtremeValuesInASaveLoadWithReportsAndRunOn) {
    ASSERT_TRUE(erzeugtes_spiel(2, 400)) << "the built game folder has no content";
    ASSERT_TRUE(LSU_Speichern("Gut"));
    const fs::path gut = spielstand("Gut");
    // Every field of line `zeile` of the file (from 0) becomes `wert`; every line when zeile < 0.
    auto zeile_setzen = [&](const char* datei, int zeile, const std::string& wert) {
        const fs::path p = spielstand("Kaputt") / datei;
        auto zeilen = *Textdatei_lesen(p.string());
        if (zeilen.empty()) zeilen.emplace_back("0");
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (zeile >= 0 && i != static_cast<std::size_t>(zeile)) continue;
            std::string neu;
            for (std::size_t k = 0;
                 k <= static_cast<std::size_t>(std::count(zeilen[i].begin(), zeilen[i].end(), '/')); ++k)
                neu += (k ? "/" : "") + wert;
            zeilen[i] = neu;
        }
        ASSERT_TRUE(Textdatei_ersetzen_ungesichert(p.string(), zeilen)) << datei;
    };
    const std::string skript = (spielstand("Kaputt") / "script.ini").string();
    struct Fall {
        const char* name;
        std::function<void()> verderben;
        bool laedt;
    };
    const std::string max = "2147483647", min = "-2147483648", lang = "99999999999999999999";
    const std::vector<Fall> faelle = {
        {"clans at the top", [&] { zeile_setzen("G.sav", -1, max); }, false},
        {"persons at the bottom", [&] { zeile_setzen("P.sav", -1, min); }, false},
        {"objects at the top", [&] { zeile_setzen("OB.sav", -1, max); }, false},
        {"statistics series too long", [&] { zeile_setzen("DiaUV2.sav", 4, lang); }, true},
        {"goods statistics", [&] { zeile_setzen("LGKSWA.sav", -1, max); }, true},
        {"world goods statistics", [&] { zeile_setzen("LGKWWA.sav", -1, min); }, true},
        {"group statistics", [&] { zeile_setzen("LGKSWG.sav", -1, max); }, true},
        {"envy of a house", [&] { zeile_setzen("SBUO.sav", 12, max); }, true},
        {"goods make", [&] { zeile_setzen("SBUW.sav", 19, max); }, true},
        {"house envy and scroll offsets",
         [&] {
             ini::schreiben_text(skript, "Main", "Hausneid", max);
             ini::schreiben_text(skript, "Main", "SX", min);
             ini::schreiben_text(skript, "Main", "GU", max);
         },
         true},
    };
    for (const Fall& f : faelle) {
        fs::remove_all(spielstand("Kaputt"));
        fs::copy(gut, spielstand("Kaputt"));
        ohne_pruefliste("Kaputt");
        f.verderben();
        Fehler_zuruecksetzen();
        const auto personen = Personen;
        EXPECT_EQ(LSU_Laden("Kaputt", "single\\"), f.laedt) << f.name << ": " << Fehlertext;
        EXPECT_TRUE(welt.gemeldet()) << f.name;
        EXPECT_TRUE(Spiel_laeuft()) << f.name;
        if (!f.laedt) {
            EXPECT_TRUE(Personen == personen) << f.name;
        }
        EXPECT_FALSE(Ladevorgang) << f.name;
        schritte(150);
    }
}

// The bytes of every file of the folder by name, as they are.
std::map<std::string, std::string> dateien(const fs::path& ordner) {
    std::map<std::string, std::string> inhalt;
    for (const auto& e : fs::directory_iterator(ordner))
        inhalt[e.path().filename().string()] = lesen(e.path());
    return inhalt;
}

// Every file of a save folder damaged in each way a file can be: the load fails with its report
// and the running game stays as it was, or, where the game can do without the file or an empty
// one is a whole file of its kind, the game loads and runs. The save's files are never changed.
// A save the game wrote carries its record and says so in its script: every damage, also what
// looks whole (a digit changed, the last line dropped, an optional file emptied or missing, the
// record itself missing, a file of the game's in another spelling), is refused before the running
// game is touched (its rows and its map stay): not one such load changes the game. Whatever
// becomes of the player's own files is no damage: such a save loads. Nor is a pack that is still
// a picture of its kind (a byte of it changed, as another program writes into a pack): the save
// loads with it, and so does one whose pack Daten holds as it was saved: the load takes Daten's. A
// save from before the record (no record, no mark) is checked as before it existed.
TEST_F(Spielstaende, DamagedFilesFailTheLoadCleanlyAndAreNeverChanged) {
    ASSERT_TRUE(erzeugtes_spiel(2, 400)) << "the built game folder has no content";
    // The player's own file in the old save is carried over by the next save, unlisted.
    ASSERT_TRUE(LSU_Speichern("Gut"));
    welt.ordner().dir().write("save/single/Gut/notiz.txt", "eigene Notiz 17\r\n");
    schritte(20);
    ASSERT_TRUE(LSU_Speichern("Gut"));
    ASSERT_EQ(lesen(spielstand("Gut") / "Pruefsummen.sav").find("notiz.txt"), std::string::npos);
    // The same game as a save from before the record.
    fs::copy(spielstand("Gut"), spielstand("Alt"));
    ohne_pruefliste("Alt");
    // The files of a save, each its own kind (one image pack stands for the four).
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(spielstand("Gut")))
        if (e.path().extension() != ".BMP" || e.path().filename() == "Iconpack.BMP")
            namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    ASSERT_EQ(namen.size(), 44u) << "a save holds 41 text files, its packs, the record and the player's file";
    const std::vector<std::string> pflicht = {"Map.sav", "P.sav", "G.sav", "OB.sav", "script.ini"};
    auto kennungen = [](const fs::path& ordner) {
        std::map<std::string, std::optional<Dateikennung>> k;
        for (const auto& e : fs::directory_iterator(ordner))
            k[e.path().filename().string()] = Datei_kennung(e.path().string());
        return k;
    };
    enum Ausgang { scheitert, laedt };
    const std::string liste = "Pruefsummen.sav";
    std::map<std::string, int> gezaehlt;
    int mit_liste_geladen = 0, mit_liste_refused = 0, ohne_liste_geladen = 0, ohne_liste_refused = 0;
    struct Fall {
        std::string art;
        std::function<void(const fs::path&)> verderben;
        Ausgang ausgang;
        // False where what is done befalls the player's own file: no damage to the save.
        bool schaden = true;
    };
    // Loads the save `Kaputt`, made from the folder `basis` with `name` (empty: none) left out and
    // then damaged, over the running game.
    auto pruefen = [&](const std::string& basis, const std::string& name, const Fall& f, bool mit_liste) {
        const std::string was = name + " " + f.art + (mit_liste ? "" : " (a save without its record)");
        // The damaged save shares every other file with the whole one.
        fs::remove_all(spielstand("Kaputt"));
        fs::create_directories(spielstand("Kaputt"));
        for (const auto& e : fs::directory_iterator(spielstand(basis)))
            if (e.path().filename() != name)
                fs::create_hard_link(e.path(), spielstand("Kaputt") / e.path().filename());
        f.verderben(spielstand("Kaputt") / (name.empty() ? "x" : name));
        const auto vorher = kennungen(spielstand("Kaputt"));
        const std::string beschaedigt = name.empty() ? "" : lesen(spielstand("Kaputt") / name);
        const auto personen = Personen;
        const auto objekte = Objekte;
        const auto karte = Karte;
        const int gold = Spieler[static_cast<std::size_t>(SpielerID)].Gold();
        Fehler_zuruecksetzen();

        const bool geladen = LSU_Laden("Kaputt", "single\\");
        EXPECT_EQ(geladen, f.ausgang == laedt) << was << ": " << Fehlertext;
        EXPECT_FALSE(Ladevorgang) << was;
        // Emptying an empty file changes nothing: no damage to count.
        const bool gleich = !name.empty() && fs::is_regular_file(spielstand("Kaputt") / name) &&
                            beschaedigt == lesen(spielstand(basis) / name);
        if (!gleich && f.schaden)
            (mit_liste ? (geladen ? mit_liste_geladen : mit_liste_refused)
                       : (geladen ? ohne_liste_geladen : ohne_liste_refused)) += 1;
        if (!geladen) {
            EXPECT_NE(Fehlertext.find("Savegame konnte nicht geladen werden"), std::string::npos)
                << was << ": " << Fehlertext;
            ASSERT_TRUE(Spiel_laeuft()) << was << ": the running game stays";
            EXPECT_TRUE(Personen == personen) << was;
            EXPECT_TRUE(Objekte == objekte) << was;
            EXPECT_TRUE(Karte == karte) << was << ": the map stays";
            EXPECT_EQ(Spieler[static_cast<std::size_t>(SpielerID)].Gold(), gold) << was;
        } else {
            EXPECT_TRUE(Spiel_laeuft()) << was;
            schritte(30);
        }
        EXPECT_TRUE(kennungen(spielstand("Kaputt")) == vorher) << was << ": a file of the save was changed";
        if (!name.empty()) {
            EXPECT_EQ(lesen(spielstand("Kaputt") / name), beschaedigt) << was;
        }
        ++gezaehlt[f.art];
    };
    for (const bool mit_liste : {true, false})
        for (const std::string& name : namen) {
            if (!mit_liste && name == liste) continue;
            const std::string basis = mit_liste ? "Gut" : "Alt";
            const std::string gut = lesen(spielstand(basis) / name);
            const bool ist_pflicht = std::find(pflicht.begin(), pflicht.end(), name) != pflicht.end();
            const bool ist_pack = name == "Iconpack.BMP";
            const bool fremd = name == "notiz.txt";
            // The first half, cut inside a line (a file written line by line never ends there).
            std::size_t halb = gut.size() / 2;
            while (halb > 0 && gut[halb - 1] == '\n') --halb;
            std::string zufall(std::max<std::size_t>(gut.size(), 64), ' ');
            std::uint32_t x = 4711;
            for (char& c : zufall) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
            // One digit from the middle on changed: the file still reads as numbers.
            std::string ziffer = gut;
            const std::size_t stelle = ziffer.find_first_of("0123456789", ziffer.size() / 2);
            if (stelle != std::string::npos)
                ziffer[stelle] = ziffer[stelle] == '9' ? '0' : ziffer[stelle] + 1;
            // The last line dropped: the file still ends with a line end.
            std::size_t vorletzte = gut.size() < 2 ? std::string::npos : gut.rfind('\n', gut.size() - 2);
            const std::string ohne_zeile = vorletzte == std::string::npos ? "" : gut.substr(0, vorletzte + 1);
            // Without its record a save loads with an optional file emptied or missing, as before.
            const Ausgang leer = mit_liste && !gut.empty() ? scheitert
                                 : ist_pflicht || ist_pack ? scheitert
                                                           : laedt;
            const Ausgang ohne = mit_liste ? scheitert : ist_pflicht ? scheitert : laedt;
            std::vector<Fall> faelle = {
                {"missing", [](const fs::path&) {}, ohne},
                {"a folder", [](const fs::path& p) { fs::create_directories(p / "x"); }, scheitert},
                {"empty", [](const fs::path& p) { std::ofstream{p}; }, leer},
                {"random bytes", [&](const fs::path& p) { std::ofstream(p, std::ios::binary) << zufall; },
                 scheitert},
            };
            auto schreiben = [](const std::string& bytes) {
                return [bytes](const fs::path& p) { std::ofstream(p, std::ios::binary) << bytes; };
            };
            if (halb > 0) faelle.push_back({"cut off", schreiben(gut.substr(0, halb)), scheitert});
            if (mit_liste && stelle != std::string::npos)
                faelle.push_back(
                    {"a digit changed", schreiben(ziffer), ist_pack ? laedt : scheitert, !ist_pack});
            // A control character in a digit's place: the file still ends its lines, and is no text.
            if (stelle != std::string::npos && !ist_pack) {
                std::string steuer = gut;
                steuer[stelle] = '\x01';
                faelle.push_back({"a control character", schreiben(steuer), scheitert});
            }
            if (mit_liste && !gut.empty())
                faelle.push_back({"the last line dropped", schreiben(ohne_zeile), scheitert});
            // Whatever becomes of the player's note, the save loads.
            if (fremd)
                for (Fall& f : faelle) f = {f.art, f.verderben, laedt, false};
            // A pack that is there and other than the record has it is taken from Daten where Daten
            // holds it as saved: the save loads as it was saved, and stays as it is.
            if (ist_pack && mit_liste)
                for (Fall& f : faelle)
                    if (f.art != "missing" && f.art != "a folder") f = {f.art, f.verderben, laedt, false};
            for (const Fall& f : faelle) pruefen(basis, name, f, mit_liste);
        }
    // Files the record does not list: one of a listed name in another spelling (the loader would
    // read it in the listed one's place), and one of the player's added.
    auto dazu = [&](const std::string& datei, const std::string& bytes) {
        return [datei, bytes](const fs::path& p) {
            std::ofstream(p.parent_path() / datei, std::ios::binary) << bytes;
        };
    };
    const std::string ob = lesen(spielstand("Gut") / "OB.sav");
    for (const bool mit_liste : {true, false}) {
        const std::vector<Fall> fremde = {
            {"a file of the player's added", dazu("zusatz.sav", "1/2/3\r\n"), laedt, false},
            {"a second spelling", dazu("Ob.sav", ob), mit_liste ? scheitert : laedt},
        };
        for (const Fall& f : fremde) pruefen(mit_liste ? "Gut" : "Alt", "", f, mit_liste);
    }
    EXPECT_GE(gezaehlt["a digit changed"], 25);
    EXPECT_EQ(mit_liste_geladen, 0) << "a damaged save the game wrote loaded";
    std::printf(
        "damaged saves the game wrote: %d refused, %d loaded; the same without record and mark: %d "
        "refused, %d loaded\n",
        mit_liste_refused, mit_liste_geladen, ohne_liste_refused, ohne_liste_geladen);
}

// Changes one byte in the middle of the file in place, keeping its size, and sets the time of its
// last change back, as copying tools do (cp -p, touch -r, rsync -t).
void an_ort_und_stelle_aendern(const fs::path& datei) {
    const std::string bytes = lesen(datei);
    const auto zeit = fs::last_write_time(datei);
    {
        std::fstream f(datei, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(bytes.size() / 2));
        f.put(static_cast<char>(bytes[bytes.size() / 2] ^ 0x55));
    }
    fs::last_write_time(datei, zeit);
}

const char* const Packnamen[] = {"Iconpack.BMP", "Skillpack.BMP", "Bauiconpack.BMP", "Gebaeudepack.BMP"};

// The packs of a save are the bytes that reading and writing Daten's packs gives; a save over
// an old one writes what a save into a new folder writes; and a pack of Daten that changes
// later, or a load that brings other packs into Daten, leaves every save's packs as they were.
TEST_F(Spielstaende, SavedFilesAreThoseOfThePlainWayAndKeepTheirBytes) {
    ASSERT_TRUE(erzeugtes_spiel(2, 100)) << "the built game folder has no content";
    const std::string daten = Programmpfad + "Daten\\";
    auto wie_gelesen_und_geschrieben = [](const std::string& pfad) {
        Bild bild;
        EXPECT_TRUE(Bilddatei_laden(pfad, bild)) << pfad;
        return Bild_schreiben(bild, Bilddateityp::BMP);
    };
    ASSERT_TRUE(LSU_Speichern("Probe"));
    ASSERT_TRUE(LSU_Speichern("Probe"));
    ASSERT_TRUE(LSU_Speichern("Frisch"));
    EXPECT_TRUE(ordnerinhalt(spielstand("Probe")) == ordnerinhalt(spielstand("Frisch")));
    for (const char* pack : Packnamen) {
        ASSERT_TRUE(Datei_existiert(daten + pack)) << pack;
        EXPECT_TRUE(lesen(spielstand("Probe") / pack) == wie_gelesen_und_geschrieben(daten + pack)) << pack;
    }

    // A pack of Daten written anew (a new world's templates) leaves the saves as they are.
    const auto probe = dateien(spielstand("Probe"));
    Bild anders(64, 64, tfBGR8);
    std::fill(anders.pixel.begin(), anders.pixel.end(), std::uint8_t{77});
    for (const char* pack : Packnamen) ASSERT_TRUE(Bilddatei_speichern(daten + pack, anders));
    EXPECT_TRUE(dateien(spielstand("Probe")) == probe);

    // A pack the writer would write otherwise (rows top-down, 32 bits) put into Daten goes into no
    // save of the game that shows its own: a save holds the pictures the game shows. Where the game
    // shows none, it is saved as it is read.
    Bild oben_ab = Bild_lesen(lesen(spielstand("Probe") / "Skillpack.BMP"));
    Bild_konvertieren(oben_ab, tfBGRA8);
    const std::string bytes32 = Bild_schreiben(oben_ab, Bilddateityp::BMP);
    for (const char* pack : Packnamen) ASSERT_TRUE(Datei_ersetzen(daten + pack, probe.at(pack)));
    ASSERT_TRUE(Datei_ersetzen_ungesichert(daten + "Skillpack.BMP", bytes32));
    ASSERT_TRUE(LSU_Speichern("Vier"));
    EXPECT_TRUE(lesen(spielstand("Vier") / "Skillpack.BMP") == probe.at("Skillpack.BMP"));
    Packbilder_nicht_zeigen();
    ASSERT_TRUE(LSU_Speichern("Fuenf"));
    EXPECT_TRUE(lesen(spielstand("Fuenf") / "Skillpack.BMP") ==
                wie_gelesen_und_geschrieben(daten + "Skillpack.BMP"));
    EXPECT_TRUE(LSU_Laden("Fuenf", "single\\")) << "each pack listed once: " << Fehlertext;

    // A load brings the save's packs into Daten as they are; Daten changing again leaves the save.
    ASSERT_TRUE(LSU_Laden("Probe", "single\\"));
    for (const char* pack : Packnamen) EXPECT_TRUE(Datei_lesen(daten + pack) == probe.at(pack)) << pack;
    for (const char* pack : Packnamen) ASSERT_TRUE(Bilddatei_speichern(daten + pack, anders));
    EXPECT_TRUE(dateien(spielstand("Probe")) == probe);
}

// A pack the game read its checksum of once, at a save or a load, is not read again while it
// stays the same file in the same state; a pack changed in place after that is still found by the
// next load (which loads with it and says so), also with the time of its last change set back as
// copying tools do (cp -p, touch -r, rsync -t): the time its node changed, which no tool sets
// back, tells. Where the change falls
// into the step of the file system's clock in which the pack last changed, the checksum was never
// taken as known.
TEST_F(Spielstaende, APackChangedInPlaceAfterItsChecksumWasTakenIsFoundByTheNextLoad) {
    ASSERT_TRUE(erzeugtes_spiel(2, 100)) << "the built game folder has no content";
    struct Fall {
        const char* name;
        bool geruht;  // the pack had not changed for long when the game first read it
    };
    for (const Fall& f : {Fall{"Geruht", true}, Fall{"Frisch", false}}) {
        SCOPED_TRACE(f.name);
        // Daten's pack is written anew, as a new world's templates write it; each save names it.
        const fs::path pack = programm() / "Daten" / "Iconpack.BMP";
        const std::string bytes = lesen(pack);
        fs::remove(pack);
        std::ofstream(pack, std::ios::binary) << bytes;
        ASSERT_TRUE(LSU_Speichern(f.name));
        // Longer than a step of any file system's clock since the save gave the pack its name.
        if (f.geruht) std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        ASSERT_TRUE(LSU_Laden(f.name, "single\\")) << Fehlertext;
        ASSERT_TRUE(LSU_Laden(f.name, "single\\")) << Fehlertext;
        const fs::path im_spielstand = spielstand(f.name) / "Iconpack.BMP";
        an_ort_und_stelle_aendern(im_spielstand);
        // Still a pack of its kind: the game loads with it, and says so; where the save has a copy of
        // its own, Daten holds the pack as saved, and the load takes that.
        const std::vector<std::string> b = berichte([&] { EXPECT_TRUE(LSU_Laden(f.name, "single\\")); });
        ASSERT_EQ(b.size(), 1u) << ::testing::PrintToString(b);
        EXPECT_TRUE(b[0].starts_with(
            std::string("LSU_Laden > Bildpaket anders als gespeichert, ") +
            (zweitnamen_verweigert() ? "das gespeicherte aus Daten genommen: " : "so geladen: ") +
            Programmpfad + "save\\single\\" + f.name + "\\Iconpack.BMP"))
            << b[0];
        // The pack goes back as it was, for the next case, and the game shows it so.
        std::ofstream(im_spielstand, std::ios::binary | std::ios::in | std::ios::out) << bytes;
        ASSERT_TRUE(LSU_Laden(f.name, "single\\")) << Fehlertext;
    }
}

// A save that fails over a generated game leaves the old save whole, byte for byte, and
// loadable; the next save that works keeps the player's own files and the old spellings, and
// lists the game's files in its record. A file of the game's renamed after it was written makes
// it one the game did not write: refused with the file named; a note of the player's put beside
// it is no reason.
TEST_F(Spielstaende, AFailedSaveKeepsTheOldOneWholeAndLoadable) {
    ASSERT_TRUE(erzeugtes_spiel(2, 50)) << "the built game folder has no content";
    ASSERT_TRUE(LSU_Speichern("Halt"));
    const auto vorher = dateien(spielstand("Halt"));
    const auto personen = Personen;
    schritte(100);
    ui.edikte_scheitern = true;
    EXPECT_FALSE(LSU_Speichern("Halt"));
    EXPECT_TRUE(welt.gemeldet());
    EXPECT_TRUE(dateien(spielstand("Halt")) == vorher);
    for (const auto& e : fs::directory_iterator(programm() / "save"))
        EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << "left behind: " << e.path();
    ASSERT_TRUE(LSU_Laden("Halt", "single\\"));
    EXPECT_EQ(Personen, personen);
    EXPECT_EQ(Fehlertext, "");

    welt.ordner().dir().write("save/single/Halt/notiz.txt", "eigene Notiz");
    fs::rename(spielstand("Halt") / "P.sav", spielstand("Halt") / "p.sav");
    const auto geaendert = dateien(spielstand("Halt"));
    const std::vector<std::string> gemeldet = berichte([] { EXPECT_FALSE(LSU_Laden("Halt", "single\\")); });
    for (const auto& [datei, mal] : {std::pair{"notiz.txt", 0}, std::pair{"p.sav", 1}})
        EXPECT_EQ(std::count(gemeldet.begin(), gemeldet.end(),
                             "LSU_Laden > Datei nicht in der Pruefliste: " + Programmpfad +
                                 "save\\single\\Halt\\" + datei),
                  mal)
            << datei;

    schritte(100);
    ui.edikte_scheitern = false;
    ASSERT_TRUE(LSU_Speichern("Halt"));
    const auto nachher = dateien(spielstand("Halt"));
    EXPECT_EQ(nachher.count("P.sav"), 0u) << "the old spelling stays";
    ASSERT_EQ(nachher.count("p.sav"), 1u);
    EXPECT_NE(nachher.at("p.sav"), geaendert.at("p.sav"));
    EXPECT_EQ(nachher.at("notiz.txt"), "eigene Notiz");
    EXPECT_EQ(nachher.size(), geaendert.size());
    const auto gespeichert = Personen;
    ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << Fehlertext;
    EXPECT_EQ(Personen, gespeichert);
}

// A disk that keeps a file other than it was written (a byte more, after its record was taken):
// the new folder is checked against its record before it counts as saved, so such a save is never
// told as saved, and the old one stays and loads.
void p_sav_verlaengern(Dateischritt s, const std::string& pfad, const std::string&) {
    if (s == Dateischritt::gesichert && pfad.ends_with(".neu/Pruefsummen.sav"))
        std::ofstream(fs::path(pfad).parent_path() / "P.sav", std::ios::binary | std::ios::app) << "\n";
}

TEST_F(Spielstaende, ASaveThatWouldNotLoadIsNeverToldAsSaved) {
    kleines_spiel();
    ASSERT_TRUE(LSU_Speichern("Halt"));
    Personen[1].Hunger() = 99;
    const Dateischritt_Beobachter vorher = Dateischritt_Beobachter_setzen(&p_sav_verlaengern);
    Fehler_zuruecksetzen();
    GUI_Info_zuruecksetzen();
    LSU_Speichern("Halt", true, "Gespeichert als Halt");
    LSU_Speichern_abwarten();
    Dateischritt_Beobachter_setzen(vorher);
    EXPECT_EQ(GUI_Infoanzahl, 0) << "told as saved";
    EXPECT_EQ(Fehlertext, "LSU_Speichern > Spiel nicht gespeichert, der alte Spielstand bleibt: " +
                              Programmpfad + "save\\single\\Halt");
    ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << Fehlertext;
    EXPECT_EQ(Personen[1].Hunger(), 40);
    for (const auto& e : fs::directory_iterator(programm() / "save"))
        EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
}

// The save beside the frames is held once it has reported its failure (it deletes its new folder
// then), until the test lets it go on.
std::mutex Halt_mutex;
std::condition_variable Halt_signal;
bool Gehalten = false, Weiter = false;
void nach_dem_bericht_halten(Dateischritt s, const std::string& pfad, const std::string& ziel) {
    p_sav_verlaengern(s, pfad, ziel);
    if (s != Dateischritt::geloescht || !pfad.ends_with("save/~Halt.neu")) return;
    std::unique_lock<std::mutex> l(Halt_mutex);
    Gehalten = true;
    Halt_signal.notify_all();
    Halt_signal.wait_for(l, std::chrono::seconds(30), [] { return Weiter; });
}

// A save beside the frames reports from its own thread: here the check of its folder against its
// record finds a file other than written. Held after its reports, it has touched nothing of the
// frames': neither the error line nor the log in Config.ini (the frames' own reports of the packs a
// small game lacks stand there), also where a frame is drawn then. The frames take its reports in
// the order they were made, all in one frame: the error line shows why it failed with the verdict;
// the save is not told as saved, and the first save of a name does not speak of an old one.
TEST_F(Spielstaende, TheReportsOfASaveBesideTheFramesReachThePlayerThroughTheFrames) {
    kleines_spiel();
    const std::string config = Programmpfad + Configdatei;
    const auto protokoll = [&] {
        std::vector<std::string> b;
        const int n = ini::lesen_zahl(config, "Allgemein", "Errorlog", 0);
        for (int i = 0; i < n; ++i) b.push_back(ini::lesen_text(config, "Errorlog", std::to_string(i), ""));
        return ohne_packs(b);
    };
    Errorloger = true;
    GUI_Info_zuruecksetzen();
    Gehalten = Weiter = false;
    const Dateischritt_Beobachter vorher = Dateischritt_Beobachter_setzen(&nach_dem_bericht_halten);
    EXPECT_TRUE(LSU_Speichern("Halt", true, "Gespeichert als Halt"));
    {
        std::unique_lock<std::mutex> l(Halt_mutex);
        EXPECT_TRUE(Halt_signal.wait_for(l, std::chrono::seconds(30), [] { return Gehalten; }))
            << "the save did not fail its check";
        // A frame.
        Fehler_Wartende_melden();
        Fehlerzeile_gezeichnet();
        EXPECT_FALSE(Fehlertext.starts_with("LSU_Speichern")) << Fehlertext;
        EXPECT_EQ(protokoll(), std::vector<std::string>{}) << "the log is the frames'";
        Weiter = true;
        Halt_signal.notify_all();
    }
    LSU_Speichern_abwarten();
    Dateischritt_Beobachter_setzen(vorher);
    Errorloger = false;
    const std::vector<std::string> gemeldet = protokoll();
    const std::string neu = Programmpfad + "save\\~Halt.neu";
    ASSERT_EQ(gemeldet.size(), 3u);
    EXPECT_TRUE(gemeldet[0].starts_with("LSU_Speichern > Datei hat ") &&
                gemeldet[0].ends_with(neu + "\\P.sav"))
        << gemeldet[0];
    EXPECT_EQ(gemeldet[1], "LSU_Speichern > Spielstand liesse sich nicht laden: " + neu);
    EXPECT_EQ(gemeldet[2], "LSU_Speichern > Spiel nicht gespeichert: " + Programmpfad + "save\\single\\Halt");
    EXPECT_EQ(Fehlertext, gemeldet[2]);
    EXPECT_EQ(Fehlerzeile(), gemeldet);
    EXPECT_EQ(GUI_Infoanzahl, 0) << "told as saved";
    EXPECT_FALSE(fs::exists(spielstand("Halt")));
}

// Where the test renames the game folder during a save (from the thread that meets the point):
// from, to; empty once done.
fs::path Umzug_von, Umzug_nach;
void umziehen() {
    if (Umzug_von.empty()) return;
    fs::rename(Umzug_von, Umzug_nach);
    Umzug_von.clear();
}
void beim_schreiben_umziehen(Dateischritt s, const std::string& pfad, const std::string&) {
    if (s == Dateischritt::geschrieben && pfad.find(".neu/") != std::string::npos) umziehen();
}
void fertig_umziehen(const char* schritt) {
    if (std::string(schritt) == "fertig") umziehen();
}

// Where a save cannot go, it fails, says why and is not told as saved, and leaves nothing behind:
// a folder of the saves that is no folder (a file, a link to a file) is named with the system's
// reason; a game folder the player renamed before the save or while it is written is never made
// again under its old name, by the save nor by the settings written on leaving, and the player
// hears that the game folder is gone.
TEST_F(Spielstaende, ASaveWhereItsFoldersAreNoneFailsSayingWhyAndLeavesNothing) {
    const std::string fort = "der Spielordner ist nicht mehr da (umbenannt, verschoben oder geloescht)";
    const std::string kein_ordner = std::strerror(ENOTDIR),
                      verweis = "ein Verweis steht im Weg, das Spiel folgt keinem Verweis in seinem Ordner";
    struct Fall {
        const char* was;
        bool getippt;  // the name typed into the dialog, else the quick save (F5)
        std::function<void(const fs::path& spiel)> anlegen;
        const char* umzug;  // when the game folder is renamed: "vorher", "schreiben", "fertig"
        // Every report but those of the packs a small game lacks; where the game folder went, only the
        // last (the log went with it). P stands for the game folder.
        std::vector<std::string> gemeldet;
    };
    const auto datei = [](const fs::path& p) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "kein Ordner";
    };
    const Fall faelle[] = {
        {"the saves' folder is a file",
         false,
         [&](const fs::path& spiel) { datei(spiel / "save"); },
         nullptr,
         {"LSU_Speichern > kann nicht schreiben: Psave\\ (" + kein_ordner + ")",
          "LSU_Speichern > Spiel nicht gespeichert: Psave\\single\\Quicksave"}},
        {"the single games' folder is a file",
         true,
         [&](const fs::path& spiel) { datei(spiel / "save" / "single"); },
         nullptr,
         {"LSU_Speichern > kann nicht schreiben: Psave\\single\\ (" + kein_ordner + ")",
          "LSU_Speichern > Spiel nicht gespeichert: Psave\\single\\Mein Spiel"}},
        {"the single games' folder is a link to a file",
         false,
         [&](const fs::path& spiel) {
             datei(spiel / "save" / "Notiz.txt");
             fs::create_symlink("Notiz.txt", spiel / "save" / "single");
         },
         nullptr,
         {"LSU_Speichern > kann nicht schreiben: Psave\\single\\ (" + verweis + ")",
          "LSU_Speichern > Spiel nicht gespeichert: Psave\\single\\Quicksave"}},
        {"the game folder was renamed before a typed save",
         true,
         [](const fs::path&) {},
         "vorher",
         {"LSU_Speichern > Spiel nicht gespeichert, " + fort + ": Psave\\single\\Mein Spiel"}},
        {"the game folder was renamed while the quick save's files were written",
         false,
         [](const fs::path&) {},
         "schreiben",
         {"LSU_Speichern > Spiel nicht gespeichert, " + fort + ": Psave\\single\\Quicksave"}},
        {"the game folder was renamed once the quick save was complete",
         false,
         [](const fs::path&) {},
         "fertig",
         {"LSU_Speichern > Spiel nicht gespeichert, " + fort + ": Psave\\single\\Quicksave"}},
    };
    const std::string programmpfad = Programmpfad;
    int nummer = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const fs::path spiel = programm() / ("Spiel" + std::to_string(++nummer)),
                       umbenannt = programm() / ("Umbenannt" + std::to_string(nummer));
        fs::create_directories(spiel);
        Programmpfad_setzen(spiel.string());
        kleines_spiel();
        f.anlegen(spiel);
        const std::string umzug = f.umzug ? f.umzug : "";
        Umzug_von = umzug.empty() ? fs::path() : spiel;
        Umzug_nach = umbenannt;
        if (umzug == "vorher") umziehen();
        const Dateischritt_Beobachter vorher =
            Dateischritt_Beobachter_setzen(umzug == "schreiben" ? &beim_schreiben_umziehen : nullptr);
        LSU_Speichern_Haltepunkt = umzug == "fertig" ? &fertig_umziehen : nullptr;
        GUI_Info_zuruecksetzen();
        std::vector<std::string> gemeldet = ohne_packs(berichte([&] {
            if (f.getippt) {
                LSU_Speichername = "Mein Spiel";
                LSU_Speichern_Dialog();
            } else {
                LSU_Speichern("Quicksave", true, "Gespeichert als Quicksave");
            }
            LSU_Speichern_abwarten();
        }));
        Dateischritt_Beobachter_setzen(vorher);
        LSU_Speichern_Haltepunkt = nullptr;
        EXPECT_EQ(Umzug_von, fs::path()) << "renamed where the case says";
        std::vector<std::string> erwartet;
        for (std::string t : f.gemeldet) erwartet.push_back(t.replace(t.find(": P") + 2, 1, Programmpfad));
        if (!umzug.empty()) gemeldet.push_back(Fehlertext);
        EXPECT_EQ(gemeldet, erwartet);
        EXPECT_EQ(GUI_Infoanzahl, 0) << "told as saved";
        if (umzug.empty()) {
            for (const auto& e : fs::directory_iterator(spiel))
                EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
            if (fs::is_directory(spiel / "save")) {
                for (const auto& e : fs::directory_iterator(spiel / "save"))
                    EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
            }
        } else {
            EXPECT_FALSE(fs::exists(spiel)) << "nothing is made under the game folder's old name";
            // Leaving, the settings are written nowhere; the player hears it on the console.
            testing::internal::CaptureStderr();
            Config_Fenster_schreiben(Configdatei, false, 800, 500, 20, 10);
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      "Config_Fenster_schreiben > Einstellungen nicht gespeichert, " + fort + ": " +
                          Programmpfad + "Config.ini\n");
            EXPECT_FALSE(fs::exists(spiel)) << "nothing is made under the game folder's old name";
            fs::rename(umbenannt, spiel);
        }
        Programmpfad = programmpfad;
        Spielordner_setzen("");
    }
}

TEST_F(Spielstaende, WithoutAGameOnlyTheFoldersAreMade) {
    Autosave_Zaehler = 77;
    EXPECT_FALSE(LSU_Speichern("Leer"));
    EXPECT_EQ(Autosave_Zaehler, 0);
    for (const char* o : {"save", "save/Kampagne", "save/single", "save/multi"})
        EXPECT_TRUE(fs::is_directory(programm() / o)) << o;
    EXPECT_FALSE(fs::exists(spielstand("Leer")));
    EXPECT_FALSE(welt.gemeldet());
}

TEST_F(Spielstaende, AFailedSaveKeepsTheOldSave) {
    kleines_spiel();
    ASSERT_TRUE(LSU_Speichern("Halt"));
    const auto vorher = ordnerinhalt(spielstand("Halt"));
    ASSERT_TRUE(vorher.count("P.sav"));
    ini::schreiben_text((spielstand("Halt") / "script.ini").string(), "Eigenes", "Notiz", "bleibt");

    Personen[1].Hunger() = 99;
    ui.edikte_scheitern = true;
    EXPECT_FALSE(LSU_Speichern("Halt"));
    EXPECT_TRUE(welt.gemeldet());
    EXPECT_EQ(lesen(spielstand("Halt") / "P.sav"), vorher.at("P.sav"));
    EXPECT_EQ(fs::directory_iterator(programm() / "save" / "single")->path().filename(), "Halt");
    for (const auto& e : fs::directory_iterator(programm() / "save"))
        EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << "left behind: " << e.path();

    // A save cut off between its two renames: the next save puts the old game back first.
    fs::rename(spielstand("Halt"), programm() / "save" / "~Halt.alt");
    EXPECT_FALSE(LSU_Speichern("Halt"));
    EXPECT_EQ(lesen(spielstand("Halt") / "P.sav"), vorher.at("P.sav"));
    Fehler_zuruecksetzen();

    // A save that works replaces the old one and keeps keys it does not write.
    ui.edikte_scheitern = false;
    EXPECT_TRUE(LSU_Speichern("Halt"));
    EXPECT_NE(lesen(spielstand("Halt") / "P.sav"), vorher.at("P.sav"));
    EXPECT_EQ(ini::lesen_text((spielstand("Halt") / "script.ini").string(), "Eigenes", "Notiz", ""),
              "bleibt");
}

// An old save whose script.ini the player may not read (its mode taken by a tool, say) keeps its
// game and the player's keys: the save over it fails, naming the file, rather than write a script
// without them. Run as an ordinary user (root reads any file).
TEST_F(Spielstaende, AnOldScriptThatCannotBeReadFailsTheSaveAndKeepsThePlayersKeys) {
    ASSERT_EQ(::geteuid(), 0u) << bhmtest::Root_noetig;
    kleines_spiel();
    ASSERT_TRUE(LSU_Speichern("Halt"));
    const fs::path skript = spielstand("Halt") / "script.ini";
    ini::schreiben_text(skript.string(), "Eigenes", "Notiz", "bleibt");
    const auto vorher = ordnerinhalt(spielstand("Halt"));
    bhmtest::dem_Nutzer_geben(programm());
    fs::permissions(skript, fs::perms::none);
    bhmtest::als_Nutzer([&] {
        Personen[1].Hunger() = 99;
        const std::vector<std::string> b = berichte([] { EXPECT_FALSE(LSU_Speichern("Halt")); });
        EXPECT_NE(
            std::find(b.begin(), b.end(),
                      "LSU_Speichern > kann nicht lesen: " + Programmpfad + "save\\single\\Halt\\script.ini"),
            b.end())
            << ::testing::PrintToString(b);
    });
    fs::permissions(skript, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ordnerinhalt(spielstand("Halt")), vorher) << "the old save stays as it was";
    EXPECT_EQ(ini::lesen_text(skript.string(), "Eigenes", "Notiz", ""), "bleibt");
}

// A save cut off at any point (the program ended there) is found at the next start, listing or
// load by name: the new game once it was complete, else the old one, and nothing is left beside
// the saves. A first save of a name cut off before it was complete leaves no save.
TEST_F(Spielstaende, ASaveCutOffIsPutInPlaceAtTheNextStartListingOrLoad) {
    struct Fall {
        const char* name;
        const char* schritt;
        bool erster;
        const char* gefunden;  // "start", "liste" or "laden"
        int hunger;            // of the game then loaded: 40 the old, 99 the new, 0 none
    };
    const Fall faelle[] = {
        {"while its files are written", "schreiben", false, "liste", 40},
        {"complete, the old one in place", "fertig", false, "laden", 99},
        {"between the renames, listed", "alt", false, "liste", 99},
        {"between the renames, at start-up", "alt", false, "start", 99},
        {"between the renames, loaded by name", "alt", false, "laden", 99},
        {"in place, the old one still aside", "ziel", false, "liste", 99},
        {"first save, while written", "schreiben", true, "liste", 0},
        {"first save, complete", "fertig", true, "start", 99},
    };
    LSU_Speichern_Haltepunkt = &abbrechen_bei;
    for (const Fall& f : faelle) {
        ASSERT_NO_FATAL_FAILURE(abgebrochen_speichern(f.name, f.erster, f.schritt));
        if (std::string(f.schritt) == "alt") {
            EXPECT_FALSE(fs::exists(spielstand("Halt"))) << f.name;
        }

        Personen[1].Hunger() = 1;
        const std::string wie = f.gefunden;
        if (wie == "start") LSU_Hintergrund_laden();
        if (wie == "liste") {
            LSU_Spielstaende_auflisten();
            EXPECT_EQ(LSU_Spielstand_Letzter, f.hunger ? 0 : -1) << f.name;
            EXPECT_EQ(LSU_Spielstandliste[0].Name, f.hunger ? "Halt" : "") << f.name;
        }
        auto nichts_daneben = [&] {
            for (const auto& e : fs::directory_iterator(programm() / "save")) {
                EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos)
                    << f.name << ": left behind " << e.path();
            }
        };
        if (wie != "laden") nichts_daneben();
        EXPECT_EQ(LSU_Laden("Halt", "single\\"), f.hunger != 0) << f.name;
        if (f.hunger) {
            EXPECT_EQ(Personen[1].Hunger(), f.hunger) << f.name;
        }
        nichts_daneben();
        Fehler_zuruecksetzen();
    }
    LSU_Speichern_Haltepunkt = nullptr;
}

// A complete new save found beside the saves (the program ended before it was in place) is
// checked against its record before it takes the old one's place. One that is not whole (a file
// changed or lost on the way to the disk, its record or its script gone: where folders cannot be
// flushed, a power cut may take any entry of the new folder while its rename stands) takes no
// save's place: it is kept aside under a name no save uses, reported, and the old save stays in
// place, whole and loadable; with no old save, there is none. A whole one goes in place.
TEST_F(Spielstaende, ACutOffSaveReplacesTheOldOneOnlyWhenItsRecordShowsItWhole) {
    auto ziffer_aendern = [](const std::string& datei) {
        return [datei](const fs::path& ordner) {
            std::string text = lesen(ordner / datei);
            const std::size_t stelle = text.find_first_of("0123456789");
            ASSERT_NE(stelle, std::string::npos);
            text[stelle] = text[stelle] == '9' ? '0' : text[stelle] + 1;
            fs::remove(ordner / datei);
            std::ofstream(ordner / datei, std::ios::binary) << text;
        };
    };
    auto loeschen = [](std::vector<std::string> dateien) {
        return [dateien](const fs::path& o) {
            for (const std::string& d : dateien) fs::remove(o / d);
        };
    };
    auto alles_loeschen = [](const fs::path& o) {
        for (const auto& e : fs::directory_iterator(o)) fs::remove(e.path());
    };
    struct Fall {
        std::string name;
        bool erster;
        const char* schritt;
        std::function<void(const fs::path&)> verderben;
        int hunger;   // of the game then loaded: 40 the old, 99 the new, 0 none loads
        bool bleibt;  // the cut-off save is kept aside
    };
    std::vector<Fall> faelle = {
        {"whole, the old one in place", false, "fertig", [](const fs::path&) {}, 99, false},
        {"whole, the old one aside", false, "alt", [](const fs::path&) {}, 99, false},
        {"whole, no old one", true, "fertig", [](const fs::path&) {}, 99, false},
        {"a digit changed, the old one in place", false, "fertig", ziffer_aendern("P.sav"), 40, true},
        {"an optional file lost, the old one aside", false, "alt", loeschen({"F.sav"}), 40, true},
        {"its record lost, the old one in place", false, "fertig", loeschen({"Pruefsummen.sav"}), 40, true},
        {"its record and its script lost, the old one in place", false, "fertig",
         loeschen({"Pruefsummen.sav", "script.ini"}), 40, true},
        {"its record and its script lost, the old one aside", false, "alt",
         loeschen({"Pruefsummen.sav", "script.ini"}), 40, true},
        {"every file lost, the old one aside", false, "alt", alles_loeschen, 40, true},
        {"a digit changed, no old one", true, "fertig", ziffer_aendern("P.sav"), 0, true},
        {"its record and its script lost, no old one", true, "fertig",
         loeschen({"Pruefsummen.sav", "script.ini"}), 0, true},
    };
    // Any one file of the new folder lost, each in turn.
    LSU_Speichern_Haltepunkt = &abbrechen_bei;
    ASSERT_NO_FATAL_FAILURE(abgebrochen_speichern("listing", false, "fertig"));
    for (const auto& e : fs::directory_iterator(programm() / "save" / "~Halt.fertig")) {
        const std::string datei = e.path().filename().string();
        faelle.push_back(
            {datei + " lost, the old one in place", false, "fertig", loeschen({datei}), 40, true});
    }
    ASSERT_GT(faelle.size(), 40u);
    const std::string ziel = Programmpfad + "save\\single\\Halt";
    const std::string beiseite = Programmpfad + "save\\~Halt.beschaedigt";
    for (const Fall& f : faelle) {
        ASSERT_NO_FATAL_FAILURE(abgebrochen_speichern(f.name, f.erster, f.schritt));
        const fs::path fertig = programm() / "save" / "~Halt.fertig";
        ASSERT_TRUE(fs::is_directory(fertig)) << f.name;
        f.verderben(fertig);
        Fehler_zuruecksetzen();
        LSU_Spielstaende_aufraeumen();
        if (f.bleibt) {
            EXPECT_EQ(Fehlertext,
                      f.erster ? "LSU_Speichern > unterbrochener Spielstand beschaedigt, es gab keinen "
                                 "vorigen: " +
                                     ziel + "; der unterbrochene liegt unter: " + beiseite
                               : "LSU_Speichern > unterbrochener Spielstand beschaedigt, der vorige "
                                 "bleibt: " +
                                     ziel + "; der unterbrochene liegt unter: " + beiseite)
                << f.name;
        }
        EXPECT_FALSE(fs::exists(fertig)) << f.name;
        EXPECT_EQ(fs::is_directory(programm() / "save" / "~Halt.beschaedigt"), f.bleibt) << f.name;
        EXPECT_FALSE(fs::exists(programm() / "save" / "~Halt.alt")) << f.name;
        EXPECT_EQ(fs::exists(spielstand("Halt")), f.hunger != 0) << f.name << ": no save but a whole one";
        Personen[1].Hunger() = 1;
        EXPECT_EQ(LSU_Laden("Halt", "single\\"), f.hunger != 0) << f.name << ": " << Fehlertext;
        if (f.hunger) {
            EXPECT_EQ(Personen[1].Hunger(), f.hunger) << f.name;
        }
        if (f.bleibt) {
            // The next save of the name is not held up by it.
            Personen[1].Hunger() = 40;
            EXPECT_TRUE(LSU_Speichern("Halt")) << f.name;
        }
        Fehler_zuruecksetzen();
    }
    LSU_Speichern_Haltepunkt = nullptr;
}

// The bytes this process has read so far, by every thread of it (the system's count of its read
// calls; `io` names another count); -1 where the system does not tell.
std::int64_t gelesene_bytes(const char* io_datei = "/proc/self/io") {
    std::ifstream io(io_datei);
    std::string schluessel;
    std::int64_t wert = 0;
    while (io >> schluessel >> wert)
        if (schluessel == "rchar:") return wert;
    return -1;
}

// The packs of a save are names of Daten's packs, and giving or deleting such a name changes
// nothing of their bytes: once the game knows their checksums, the next saves and loads read none
// of them again, also right after a save (a save gives every pack a name and deletes the one
// before). A pack changed in place meanwhile is still found.
TEST_F(Spielstaende, TheGamesOwnNamesOfAPackNeverMakeItReadAgain) {
    ASSERT_TRUE(erzeugtes_spiel(2, 20)) << "the built game folder has no content";
    std::int64_t packs = 0;
    for (const char* pack : Packnamen)
        packs += std::max<std::int64_t>(Datei_groesse(Programmpfad + "Daten\\" + pack), 0);
    ASSERT_GT(packs, 1 << 20);
    // Longer than a step of any file system's clock since the new game wrote its packs.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    ASSERT_TRUE(LSU_Speichern("Probe"));
    ASSERT_GE(gelesene_bytes(), 0);
    const std::int64_t vorher = gelesene_bytes();
    ASSERT_TRUE(LSU_Speichern("Probe"));
    ASSERT_TRUE(LSU_Speichern("Zweite"));
    ASSERT_TRUE(LSU_Laden("Probe", "single\\")) << Fehlertext;
    ASSERT_TRUE(LSU_Speichern("Probe", true));
    LSU_Speichern_abwarten();
    ASSERT_TRUE(LSU_Laden("Zweite", "single\\")) << Fehlertext;
    ASSERT_TRUE(LSU_Laden("Probe", "single\\")) << Fehlertext;
    // What the saves and loads read besides the packs is far less than one of them.
    EXPECT_LT(gelesene_bytes() - vorher, packs / 4) << "the packs were read again";

    // Daten's packs other files than the save's (another world's): the load reads the save's once
    // and gives them Daten's names, and the next save reads none of them again.
    Bild anders(64, 64, tfBGR8);
    for (const char* pack : Packnamen)
        ASSERT_TRUE(Bilddatei_speichern(Programmpfad + "Daten\\" + pack, anders));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    ASSERT_TRUE(LSU_Laden("Zweite", "single\\")) << Fehlertext;
    ASSERT_TRUE(Dieselbe_Datei(Programmpfad + "Daten\\Iconpack.BMP",
                               (spielstand("Zweite") / "Iconpack.BMP").string()));
    const std::int64_t nach_dem_laden = gelesene_bytes();
    ASSERT_TRUE(LSU_Speichern("Dritte"));
    EXPECT_LT(gelesene_bytes() - nach_dem_laden, packs / 4) << "the packs a load brought were read again";

    an_ort_und_stelle_aendern(spielstand("Probe") / "Iconpack.BMP");
    // The same pack, under the other save's name: found, and loaded as it is, told as a write into
    // the file the saves share.
    const std::string zweite = Programmpfad + "save\\single\\Zweite\\Iconpack.BMP";
    const std::vector<std::string> geladen = berichte([] { EXPECT_TRUE(LSU_Laden("Zweite", "single\\")); });
    ASSERT_EQ(geladen.size(), 1u) << ::testing::PrintToString(geladen);
    EXPECT_TRUE(geladen[0].starts_with("LSU_Laden > Bildpaket anders als gespeichert, so geladen: " + zweite +
                                       "; ein anderes Programm hat in die Datei geschrieben"))
        << geladen[0];
    // The game shows that picture now: the next save takes it as it is, and says what changed it.
    const std::vector<std::string> gesagt = berichte([] { ASSERT_TRUE(LSU_Speichern("Vierte")); });
    EXPECT_EQ(
        std::count(gesagt.begin(), gesagt.end(),
                   "LSU_Spiel_speichern > Bildpaket anders als gespeichert, geht so in den Spielstand (nach "
                   "dem Speichern veraendert, so geladen aus " +
                       zweite + "): " + Programmpfad + "Daten\\Iconpack.BMP"),
        1);
}

// Where the packs of the saves are written, and on which thread: the frames never wait for one.
struct Packschreiben {
    static inline std::mutex m;
    static inline std::thread::id spiel;
    static inline int im_spiel = 0, speicherung = 0;
    // By save and path.
    static inline std::map<std::string, int> nebenher;
    static void zaehlen(Dateischritt s, const std::string& pfad, const std::string&) {
        if (s != Dateischritt::geschrieben || pfad.find("/save/") == std::string::npos) return;
        const std::string name = fs::path(pfad).filename().string();
        if (std::none_of(std::begin(Packnamen), std::end(Packnamen),
                         [&](const char* p) { return cp1252_gleich_ohne_fall(name, p); }))
            return;
        const std::lock_guard<std::mutex> riegel(m);
        if (std::this_thread::get_id() == spiel)
            ++im_spiel;
        else
            ++nebenher[std::to_string(speicherung) + " " + pfad];
    }
};

// The bytes this thread has read so far.
std::int64_t im_faden_gelesen() {
    const std::int64_t n = gelesene_bytes("/proc/thread-self/io");
    EXPECT_GE(n, 0) << "the system does not tell what a thread read";
    return n;
}

void Spielstaende::jede_art_speichern(const fs::path& ordner) {
    Programmpfad = ordner.string() + "/";
    ASSERT_TRUE(fs::exists(ordner / "Daten")) << "the built game folder has no content";
    // Where second names are refused, modes are too, as on a USB stick (the content above was
    // copied with its modes first).
    const bool ohne = zweitnamen_verweigert();
    if (ohne) setenv("BHM_MODUS", "EPERM", 1);
    std::map<std::string, Stand> gespeichert;
    auto speichern = [&](const std::string& name, const std::function<bool()>& wie) {
        ++Packschreiben::speicherung;
        std::int64_t kleinstes_pack = INT64_MAX;
        for (const char* pack : Packnamen)
            kleinstes_pack = std::min(kleinstes_pack, Datei_groesse(Programmpfad + "Daten\\" + pack));
        ASSERT_GT(kleinstes_pack, 1000);
        Fehler_zuruecksetzen();
        const std::int64_t gelesen = im_faden_gelesen();
        ASSERT_TRUE(wie()) << name << ": " << Fehlertext;
        // What the frames wait for reads no pack: the old save's script and the heads of the packs.
        EXPECT_LT(im_faden_gelesen() - gelesen, kleinstes_pack / 2) << name << ": the frames read a pack";
        LSU_Speichern_abwarten();
        EXPECT_EQ(Fehlertext, "") << name;
        gespeichert[name] = stand();
    };
    auto laden = [&](const std::string& name) {
        Fehler_zuruecksetzen();
        schritte(3);
        ASSERT_TRUE(LSU_Laden(name, "single\\")) << name << ": " << Fehlertext;
        EXPECT_EQ(Fehlertext, "") << name;
        EXPECT_TRUE(stand() == gespeichert[name]) << name << " loaded another game";
    };

    // The backdrop, made as the build makes it and loaded as the start loads it; a new game then.
    RandSeed = 4711;
    MG_Einstellungen_zuruecksetzen();
    SingelGameGroessenWahl = 0;
    SingelGameKIanzahl = 1;
    MG_Spiel_starten();
    ASSERT_TRUE(Ordner_anlegen(Programmpfad + "save\\Kampagne\\KAP0"));
    ASSERT_TRUE(LSU_Spiel_speichern("save\\Kampagne\\KAP0")) << Fehlertext;
    Fehler_zuruecksetzen();
    LSU_Hintergrund_laden();
    ASSERT_EQ(Fehlertext, "") << "the backdrop loads";
    MG_Spiel_starten();
    ASSERT_TRUE(SSL) << Fehlertext;
    schritte(5);
    Packschreiben::spiel = std::this_thread::get_id();
    Packschreiben::im_spiel = 0;
    Packschreiben::nebenher.clear();
    const Dateischritt_Beobachter vorher = Dateischritt_Beobachter_setzen(&Packschreiben::zaehlen);
    // The quick save (F5), the autosave and a save under a typed name, each going on beside the
    // frames as the player makes it.
    speichern("Quicksave", [] { return LSU_Speichern("Quicksave", true, "Gespeichert als Quicksave"); });
    speichern("Autosave", [] { return LSU_Speichern("Autosave", true, "Gespeichert als Autosave"); });
    // A save under a typed name, from the dialog.
    auto getippt = [](const std::string& name) {
        return [name] {
            LSU_Speichername = name;
            LSU_Speichern_Dialog();
            return true;
        };
    };
    speichern("Mein Spiel", getippt("Mein Spiel"));
    for (const char* name : {"Quicksave", "Autosave", "Mein Spiel"}) laden(name);
    // A loaded game saved over itself and over another, with a note of the player's in the save.
    std::ofstream(ordner / "save" / "single" / "Mein Spiel" / "notiz.txt", std::ios::binary) << "meine Notiz";
    schritte(7);
    speichern("Mein Spiel", getippt("Mein Spiel"));
    speichern("Quicksave", [] { return LSU_Speichern("Quicksave", true, "Gespeichert als Quicksave"); });
    laden("Quicksave");
    laden("Mein Spiel");
    EXPECT_EQ(lesen(ordner / "save" / "single" / "Mein Spiel" / "notiz.txt"), "meine Notiz");
    // A save made elsewhere and copied in, as a player copies a folder onto a stick.
    wie_von_hand_kopieren(ordner / "save" / "single" / "Autosave", ordner / "save" / "single" / "Kopie");
    gespeichert["Kopie"] = gespeichert["Autosave"];
    laden("Kopie");
    schritte(2);
    speichern("Kopie", getippt("Kopie"));
    laden("Kopie");

    Dateischritt_Beobachter_setzen(vorher);
    unsetenv("BHM_MODUS");
    // Each save's record lists each of its files once, and nothing is left beside the saves.
    for (const auto& e : fs::directory_iterator(ordner / "save" / "single")) {
        const std::optional<std::vector<LSU_Pruefeintrag>> liste =
            LSU_Pruefliste_lesen(lesen(e.path() / "Pruefsummen.sav"));
        ASSERT_TRUE(liste) << e.path();
        for (const auto& d : fs::directory_iterator(e.path())) {
            const std::string name = d.path().filename().string();
            if (!LSU_Spielname(name) || name == "Pruefsummen.sav") continue;
            EXPECT_EQ(std::count_if(liste->begin(), liste->end(),
                                    [&](const LSU_Pruefeintrag& l) { return l.name == name; }),
                      1)
                << e.path() / name;
        }
    }
    for (const auto& e : fs::directory_iterator(ordner / "save"))
        EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
    // The packs are written beside the frames, once each in a save; where a save gives them a
    // second name instead, never.
    EXPECT_EQ(Packschreiben::im_spiel, 0) << "the frames waited for a pack";
    for (const auto& [pfad, n] : Packschreiben::nebenher) EXPECT_EQ(n, 1) << pfad;
    if (ohne) {
        EXPECT_EQ(Packschreiben::nebenher.size(), 6 * std::size(Packnamen)) << "every save copied its packs";
        EXPECT_FALSE(Dieselbe_Datei(Programmpfad + "Daten\\Iconpack.BMP",
                                    Programmpfad + "save\\single\\Kopie\\Iconpack.BMP"));
    }
}

// Every kind of save a player makes loads again and can be saved over, on every disk: the quick
// save, the autosave and a save under a typed name, of a new game after the backdrop, of a loaded
// game, and of a save copied in; each of its files listed once in its record, a note of the
// player's kept. Run as an ordinary user. The test run where second names and modes are refused
// (link and linkat, chmod, fchmod and fchmodat, through the stand-in file system) checks that every
// pack was copied then.
TEST_F(Spielstaende, EveryKindOfSaveLoadsAndIsSavedOverOnEveryDisk) {
    ASSERT_TRUE(bhmtest::Spielordner_kopieren(programm())) << "the built game folder has no content";
    bhmtest::dem_Nutzer_geben(programm());
    bhmtest::als_Nutzer([&] { jede_art_speichern(programm()); });
}

// The same on a real exFAT file system, the one of most USB sticks and SD cards. A stick that is
// full: the save says why it failed, and the one before stays and loads.
TEST_F(Spielstaende, EveryKindOfSaveLoadsAndIsSavedOverOnAnExfatStick) {
    bhmtest::Exfatstick stick;
    ASSERT_TRUE(stick.bereit()) << "no exFAT file system to be had: " << stick.warum_nicht();
    const fs::path spiel = stick.pfad() / "Brandenhofmark";
    wie_von_hand_kopieren(BHM_GAME_DIR, spiel);
    bhmtest::als_Nutzer([&] {
        jede_art_speichern(spiel);
        if (HasFailure()) return;
        ASSERT_TRUE(LSU_Laden("Mein Spiel", "single\\")) << Fehlertext;
        const Stand vorher = stand();
        // Room for a few files of a save, not for its packs.
        const std::uintmax_t frei = fs::space(stick.pfad()).available;
        ASSERT_GT(frei, 8u << 20);
        {
            std::ofstream voll(stick.pfad() / "voll.bin", std::ios::binary);
            const std::string mb(1 << 20, 'x');
            for (std::uintmax_t n = 0; n + (4u << 20) < frei; n += mb.size()) voll << mb;
        }
        schritte(5);
        Fehler_zuruecksetzen();
        GUI_Info_zuruecksetzen();
        LSU_Speichername = "Mein Spiel";
        const std::vector<std::string> gesagt = berichte([] {
            LSU_Speichern_Dialog();
            LSU_Speichern_abwarten();
        });
        EXPECT_EQ(GUI_Infoanzahl, 0) << "told as saved";
        EXPECT_TRUE(std::any_of(gesagt.begin(), gesagt.end(), [](const std::string& b) {
            return b.starts_with("LSU_Speichern > kann nicht schreiben: ") &&
                   b.ends_with("(No space left on device)");
        })) << "the reason is told";
        EXPECT_EQ(std::count(gesagt.begin(), gesagt.end(),
                             "LSU_Speichern > Spiel nicht gespeichert, der alte Spielstand bleibt: " +
                                 Programmpfad + "save\\single\\Mein Spiel"),
                  1);
        fs::remove(stick.pfad() / "voll.bin");
        ASSERT_TRUE(LSU_Laden("Mein Spiel", "single\\")) << Fehlertext;
        EXPECT_TRUE(stand() == vorher) << "the save before stays";
        // A name with a letter the stick refuses: the reason says so, not that something is missing.
        bool gespeichert = true;
        EXPECT_EQ(
            berichte([&] { gespeichert = LSU_Speichern("Mein: Spiel?"); }),
            (std::vector<std::string>{
                "LSU_Speichern > kann nicht schreiben: " + Programmpfad +
                    "save\\~Mein: Spiel?.neu (der Name enthaelt ein Zeichen, das dieses Laufwerk nicht "
                    "annimmt (: ? \" * < > | oder ein Steuerzeichen))",
                "LSU_Speichern > Spiel nicht gespeichert: " + Programmpfad + "save\\single\\Mein: Spiel?"}));
        EXPECT_FALSE(gespeichert);
        for (const auto& e : fs::directory_iterator(spiel / "save"))
            EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
    });
}

// Every entry below the folder `ordner` whose path starts with one of `namen`, as it stands,
// never following a link: a file by its bytes, a link by its target, a pipe and a folder by their
// kind; each but a folder with its node, which a second name of the entry keeps.
std::map<std::string, std::string> wie_sie_stehen(const fs::path& ordner,
                                                  const std::vector<std::string>& namen) {
    std::map<std::string, std::string> stand;
    auto beschreiben = [&](const fs::path& p) {
        const fs::file_status art = fs::symlink_status(p);
        std::string d =
            fs::is_directory(art) ? "Ordner"
            : fs::is_symlink(art) ? "Verweis auf " + fs::read_symlink(p).string()
            : fs::is_fifo(art)
                ? "Rohr"
                : "Datei " +
                      std::string(std::istreambuf_iterator<char>(std::ifstream(p, std::ios::binary).rdbuf()),
                                  {});
        struct stat st {};
        if (!fs::is_directory(art) && ::lstat(p.c_str(), &st) == 0) d += " #" + std::to_string(st.st_ino);
        stand[p.lexically_relative(ordner).string()] = d;
    };
    for (const std::string& n : namen) {
        const fs::path p = ordner / n;
        if (!fs::exists(fs::symlink_status(p))) continue;
        beschreiben(p);
        if (fs::is_directory(fs::symlink_status(p)))
            for (const auto& e : fs::recursive_directory_iterator(p)) beschreiben(e.path());
    }
    return stand;
}

// Whatever stands under a name the game keeps for a save beside the saves and is no folder (a
// link, also one to the save itself, or a plain file) is set aside at the next start under a name
// of its own, with a report naming both, and never followed: the save stays whole and loads, and
// the next save of the name goes through. Damaged games kept aside stay within a bound, the newest
// three, also where an earlier version kept ten.
TEST_F(Spielstaende, WhatStandsUnderANameTheGameKeepsIsSetAsideAndNeverCostsASave) {
    const fs::path save = programm() / "save";
    welt.ordner().dir().write("draussen/brief.txt", "von draussen");
    auto datei = [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "fremd"; };
    auto verweis = [](const fs::path& ziel) {
        return [ziel](const fs::path& p) { fs::create_symlink(ziel, p); };
    };
    struct Fall {
        const char* name;  // in the folder save
        std::function<void(const fs::path&)> anlegen;
    };
    const Fall faelle[] = {
        {"~Halt.fertig", verweis(save / "single" / "Halt")},
        {"~Halt.fertig", verweis("single/Halt")},
        {"~Halt.fertig", datei},
        {"~Halt.alt", datei},
        {"~Halt.alt", verweis("single/Halt")},
        {"~Halt.neu", datei},
        {"~Halt.neu", verweis(programm() / "draussen")},
    };
    auto werte = [](const std::map<std::string, std::string>& stand) {
        std::vector<std::string> w;
        for (const auto& [name, wert] : stand) w.push_back(wert);
        return w;
    };
    for (const Fall& f : faelle) {
        fs::remove_all(save);
        kleines_spiel();
        Personen[1].Hunger() = 40;
        ASSERT_TRUE(LSU_Speichern("Halt"));
        f.anlegen(save / f.name);
        const auto gelegt = wie_sie_stehen(save, {f.name});
        const std::vector<std::string> b = berichte([] { LSU_Spielstaende_aufraeumen(); });
        const std::string pfad = Programmpfad + "save\\" + f.name;
        EXPECT_EQ(
            b,
            std::vector<std::string>{
                "LSU_Speichern > kein Spielstandordner unter einem Namen des Spiels, beiseite gelegt: " +
                pfad + "; er liegt nun unter: " + pfad + ".fremd"})
            << gelegt.begin()->second;
        EXPECT_EQ(werte(wie_sie_stehen(save, {std::string(f.name) + ".fremd"})), werte(gelegt)) << f.name;
        for (const char* n : {"~Halt.neu", "~Halt.fertig", "~Halt.alt"})
            EXPECT_FALSE(fs::exists(fs::symlink_status(save / n))) << f.name << ": " << n;
        EXPECT_EQ(lesen(programm() / "draussen" / "brief.txt"), "von draussen") << f.name;
        Personen[1].Hunger() = 1;
        ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << f.name << ": " << Fehlertext;
        EXPECT_EQ(Personen[1].Hunger(), 40) << f.name;
        Personen[1].Hunger() = 99;
        EXPECT_TRUE(LSU_Speichern("Halt")) << f.name << ": " << Fehlertext;
        Personen[1].Hunger() = 1;
        ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << f.name << ": " << Fehlertext;
        EXPECT_EQ(Personen[1].Hunger(), 99) << f.name;
    }

    // A save cut off complete but damaged, twice, beside ten damaged games an earlier version kept
    // aside, one of whose names holds a plain file.
    auto beschaedigt = [&](int n) { return save / ("~Halt.beschaedigt" + (n ? std::to_string(n) : "")); };
    LSU_Speichern_Haltepunkt = &abbrechen_bei;
    ASSERT_NO_FATAL_FAILURE(abgebrochen_speichern("damaged", false, "fertig"));
    for (int n = 0; n < 10; ++n) {
        fs::create_directories(beschaedigt(n));
        std::ofstream(beschaedigt(n) / (std::to_string(n) + ".txt")) << n;
    }
    fs::remove_all(beschaedigt(5));
    datei(beschaedigt(5));
    for (const int runde : {1, 2}) {
        if (runde == 2) {
            Personen[1].Hunger() = 99;
            Abbruch_bei = "fertig";
            EXPECT_THROW(LSU_Speichern("Halt"), Abbruch);
            Abbruch_bei = nullptr;
        }
        const fs::path fertig = save / "~Halt.fertig";
        std::string p = lesen(fertig / "P.sav");
        const std::size_t stelle = p.find_first_of("0123456789");
        p[stelle] = p[stelle] == '9' ? '0' : static_cast<char>(p[stelle] + 1);
        fs::remove(fertig / "P.sav");
        std::ofstream(fertig / "P.sav", std::ios::binary) << p;
        Fehler_zuruecksetzen();
        LSU_Spielstaende_aufraeumen();
        EXPECT_EQ(Fehlertext, "LSU_Speichern > unterbrochener Spielstand beschaedigt, der vorige bleibt: " +
                                  Programmpfad + "save\\single\\Halt; der unterbrochene liegt unter: " +
                                  Programmpfad + "save\\~Halt.beschaedigt")
            << runde;
        EXPECT_FALSE(fs::exists(fertig)) << runde;
        EXPECT_EQ(lesen(beschaedigt(0) / "P.sav"), p) << runde << ": the newest first";
        // The newest three, each one number on.
        EXPECT_TRUE(fs::exists(beschaedigt(1) / (runde == 1 ? "0.txt" : "P.sav"))) << runde;
        EXPECT_TRUE(fs::exists(beschaedigt(2) / (runde == 1 ? "1.txt" : "0.txt"))) << runde;
        int kept = 0;
        for (const auto& e : fs::directory_iterator(save))
            kept += e.is_directory() && e.path().filename().string().starts_with("~Halt.beschaedigt");
        EXPECT_EQ(kept, 3) << runde;
        EXPECT_EQ(lesen(save / "~Halt.beschaedigt5.fremd"), "fremd") << runde;
        Personen[1].Hunger() = 1;
        ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << runde << ": " << Fehlertext;
        EXPECT_EQ(Personen[1].Hunger(), 40) << runde;
        EXPECT_TRUE(LSU_Speichern("Halt")) << runde << ": " << Fehlertext;
    }
    LSU_Speichern_Haltepunkt = nullptr;
}

// As the ordinary user a player is, the modes of what stands in a save folder never decide whether
// a save goes through, whether they are the player's or those of what the game left beside the
// saves: a read-only folder of the player's, one nobody may read and a whole save copied back
// read-only are carried with their modes, and every later save of the name goes through, leaving
// nothing beside the saves; what an earlier version left there read-only goes at the start. Nothing
// is called damaged that is not.
TEST_F(Spielstaende, TheModesInASaveFolderNeverHoldUpASaveOfAnOrdinaryUser) {
    const fs::path save = programm() / "save", halt = spielstand("Halt");
    // A folder of the player's holding a file, with the mode `m`.
    auto ordner_mit = [](const fs::path& p, mode_t m) {
        fs::create_directories(p);
        std::ofstream(p / "karte.txt") << "Karte";
        ASSERT_EQ(::chmod(p.c_str(), m), 0);
    };
    // Every file read-only and every folder read-only, as copying back with the modes kept makes it.
    auto alles_schreibgeschuetzt = [](const fs::path& ordner) {
        std::vector<fs::path> ordner_unten;
        for (const auto& e : fs::recursive_directory_iterator(ordner))
            if (e.is_directory())
                ordner_unten.push_back(e.path());
            else
                fs::permissions(e.path(), static_cast<fs::perms>(0444));
        for (const fs::path& o : ordner_unten) ::chmod(o.c_str(), 0555);
        ::chmod(ordner.c_str(), 0555);
    };
    // A copy of the save as an earlier version left it beside the saves under `name`.
    auto kopie = [&](const char* name) {
        fs::copy(halt, save / name, fs::copy_options::recursive);
        return save / name;
    };
    struct Fall {
        const char* name;
        std::function<void()> anlegen;
        const char* ordner;  // the player's folder in the save, carried with its mode
        mode_t modus;
        bool beschaedigt;  // the start finds a game cut off that lost its record
    };
    const Fall faelle[] = {
        {"a read-only folder of the player's", [&] { ordner_mit(halt / "Karten", 0555); }, "Karten", 0555,
         false},
        {"a folder of the player's nobody may read", [&] { ordner_mit(halt / "Geheim", 0); }, "Geheim", 0,
         false},
        {"read-only folders in a read-only folder",
         [&] {
             ordner_mit(halt / "Karten" / "Alt", 0555);
             ::chmod((halt / "Karten").c_str(), 0555);
         },
         "Karten/Alt", 0555, false},
        {"the whole save read-only, as copied back from a backup",
         [&] {
             ordner_mit(halt / "Karten", 0555);
             alles_schreibgeschuetzt(halt);
         },
         "Karten", 0555, false},
        {"a read-only old save an earlier version left",
         [&] {
             const fs::path alt = kopie("~Halt.alt");
             ordner_mit(alt / "Karten", 0555);
             ::chmod(alt.c_str(), 0555);
         },
         nullptr, 0, false},
        {"an old save left read-only, the save it was replaced by gone",
         [&] {
             const fs::path alt = kopie("~Halt.alt");
             ordner_mit(alt / "Karten", 0555);
             alles_schreibgeschuetzt(alt);
             fs::remove_all(halt);
         },
         "Karten", 0555, false},
        {"what an earlier version left when its saves failed",
         [&] {
             ordner_mit(kopie("~Halt.alt") / "Karten", 0555);
             ordner_mit(save / "~Halt.fertig" / "Karten", 0555);
             for (const char* n : {"~Halt.beschaedigt", "~Halt.beschaedigt1", "~Halt.beschaedigt2"})
                 ordner_mit(kopie(n) / "Karten", 0555);
         },
         nullptr, 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(halt_gespeichert());
        f.anlegen();
        bhmtest::dem_Nutzer_geben(programm());
        bhmtest::als_Nutzer([&] {
            std::vector<std::string> b = berichte([] { LSU_Spielstaende_aufraeumen(); });
            const auto beschaedigt = std::count_if(b.begin(), b.end(), [](const std::string& t) {
                return t.find("beschaedigt") != std::string::npos;
            });
            EXPECT_EQ(beschaedigt, f.beschaedigt ? 1 : 0) << ::testing::PrintToString(b);
            Personen[1].Hunger() = 1;
            EXPECT_TRUE(LSU_Laden("Halt", "single\\")) << Fehlertext;
            EXPECT_EQ(Personen[1].Hunger(), 40);
            for (const int hunger : {41, 42, 43}) {
                Personen[1].Hunger() = hunger;
                bool gespeichert = false;
                b = ohne_packs(berichte([&] { gespeichert = LSU_Speichern("Halt"); }));
                EXPECT_TRUE(gespeichert) << hunger << ": " << ::testing::PrintToString(b);
                EXPECT_TRUE(b.empty()) << hunger << ": " << ::testing::PrintToString(b);
                std::vector<std::string> liegen = reste(save);
                std::erase_if(liegen,
                              [](const std::string& n) { return n.starts_with("~Halt.beschaedigt"); });
                EXPECT_TRUE(liegen.empty()) << hunger << ": " << ::testing::PrintToString(liegen);
                EXPECT_LE(reste(save).size(), 3u) << ::testing::PrintToString(reste(save));
            }
            Personen[1].Hunger() = 1;
            EXPECT_TRUE(LSU_Laden("Halt", "single\\")) << Fehlertext;
            EXPECT_EQ(Personen[1].Hunger(), 43);
        });
        if (f.ordner) {
            EXPECT_EQ(modus(halt / f.ordner), f.modus);
            // Read as its owner can, also where the tests do not run as root.
            ::chmod((halt / f.ordner).c_str(), f.modus | 0500);
            EXPECT_EQ(lesen(halt / f.ordner / "karte.txt"), "Karte");
            ::chmod((halt / f.ordner).c_str(), f.modus);
        }
        // The player deletes the save from the list: all of it goes.
        bhmtest::als_Nutzer([&] {
            EXPECT_TRUE(LSU_Ordner_loeschen(Programmpfad + "save\\single\\Halt")) << Fehlertext;
            EXPECT_FALSE(fs::exists(halt));
        });
    }
}

// Where a save still fails as an ordinary user, or leaves something it cannot delete, its report
// names the entry and the system's reason. A folder of another user's that the player may not read
// cannot be carried: the save fails and the old one stays whole, with nothing beside it. One the
// player may read but not change is carried; the old save's part that cannot be deleted is set
// aside once under a name no save uses, and never holds up a save of the name.
TEST_F(Spielstaende, WhatAnOrdinaryUserCannotCarryOrDeleteIsNamedWithItsReason) {
    ASSERT_EQ(::geteuid(), 0u) << bhmtest::Root_noetig;
    const fs::path save = programm() / "save", halt = spielstand("Halt");
    const std::string ziel = Programmpfad + "save\\single\\Halt";
    const std::string verweigert = std::strerror(EACCES);
    struct Fall {
        const char* name;
        mode_t modus;  // of the folder "Fremd" of another user, holding a file of that user's
        std::vector<std::string> berichte;
    };
    const Fall faelle[] = {
        {"not readable",
         0700,
         {"LSU_Speichern > kann nicht mitnehmen: " + ziel + "\\Fremd (" + verweigert + ")",
          "LSU_Speichern > Spiel nicht gespeichert, der alte Spielstand bleibt: " + ziel}},
        {"readable, not to be changed",
         0755,
         {"LSU_Speichern > kann nicht loeschen: " + Programmpfad + "save\\~Halt.alt\\Fremd\\brief.txt (" +
              verweigert + ")",
          "LSU_Speichern > was vom vorigen Spielstand nicht geloescht werden kann, liegt unter: " +
              Programmpfad + "save\\~Halt.rest"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(halt_gespeichert());
        bhmtest::dem_Nutzer_geben(programm());
        // Root's: another user's, as the user sees it.
        fs::create_directory(halt / "Fremd");
        std::ofstream(halt / "Fremd" / "brief.txt") << "fremd";
        ::chmod((halt / "Fremd").c_str(), f.modus);
        bhmtest::als_Nutzer([&] {
            Personen[1].Hunger() = 41;
            std::vector<std::string> b = ohne_packs(berichte([] { LSU_Speichern("Halt"); }));
            EXPECT_EQ(b, f.berichte);
            Personen[1].Hunger() = 42;
            b = ohne_packs(berichte([] { LSU_Speichern("Halt"); }));
            EXPECT_EQ(b, f.modus == 0700 ? f.berichte : std::vector<std::string>{});
            Personen[1].Hunger() = 1;
            EXPECT_TRUE(LSU_Laden("Halt", "single\\")) << Fehlertext;
            EXPECT_EQ(Personen[1].Hunger(), f.modus == 0700 ? 40 : 42);
            EXPECT_EQ(reste(save),
                      f.modus == 0700 ? std::vector<std::string>{} : std::vector<std::string>{"~Halt.rest"});
        });
        EXPECT_EQ(lesen(halt / "Fremd" / "brief.txt"), "fremd");
    }
}

// The other copy's save begins while this one puts a save cut off in place: its new folder, made
// and locked after the first look, is locked at the first rename here.
struct Spaeter_gesperrt {
    static inline fs::path neu;
    static inline Sperre sperre;
    static void beim_umbenennen(Dateischritt schritt, const std::string&, const std::string&) {
        if (schritt != Dateischritt::umbenannt || sperre.gehalten()) return;
        fs::create_directory(neu);
        sperre = Sperre_nehmen(neu.string());
    }
};

// Another copy of the game, started in the same folder while this one writes a save, leaves that
// save's folders as they are at its start, its listing and its loads, and saves nothing under
// the name meanwhile; so while it puts a save in place and has not yet deleted the one before.
// What it holds is looked at again when it would be deleted: a save it began after the first look
// keeps its new folder. Once the writer is gone without finishing, its save is put right as any
// save cut off.
TEST_F(Spielstaende, ASaveAnotherCopyOfTheGameIsWritingIsLeftToIt) {
    struct Fall {
        const char* name;
        const char* schritt;
        const char* ordner;  // the folder its writer holds
        int hunger;          // of the game loaded once the writer is gone
    };
    const Fall faelle[] = {
        {"while its files are written", "schreiben", "~Halt.neu", 40},
        {"complete, the old one in place", "fertig", "~Halt.fertig", 99},
        {"between the renames", "alt", "~Halt.fertig", 99},
        {"in place, the old one still aside", "ziel", "single/Halt", 99},
    };
    auto baum = [&] {
        std::vector<std::string> namen;
        for (const auto& e : fs::recursive_directory_iterator(programm() / "save"))
            namen.push_back(fs::relative(e.path(), programm()).string());
        std::sort(namen.begin(), namen.end());
        return namen;
    };
    LSU_Speichern_Haltepunkt = &abbrechen_bei;
    const std::string ziel = Programmpfad + "save\\single\\Halt";
    for (const Fall& f : faelle) {
        ASSERT_NO_FATAL_FAILURE(abgebrochen_speichern(f.name, false, f.schritt));
        const auto vorher = baum();
        {
            // The other copy, still at work on it.
            const Sperre sperre = Sperre_nehmen((programm() / "save" / f.ordner).string());
            ASSERT_TRUE(sperre.gehalten()) << f.name;
            Fehler_zuruecksetzen();
            LSU_Spielstaende_aufraeumen();
            LSU_Spielstaende_auflisten();
            EXPECT_EQ(baum(), vorher) << f.name;
            EXPECT_FALSE(LSU_Speichern("Halt")) << f.name;
            EXPECT_EQ(Fehlertext,
                      "LSU_Speichern > Spiel nicht gespeichert, ein anderes laufendes Spiel speichert unter "
                      "diesem Namen: " +
                          ziel)
                << f.name;
            EXPECT_EQ(baum(), vorher) << f.name;
        }
        Fehler_zuruecksetzen();
        LSU_Spielstaende_aufraeumen();
        for (const auto& e : fs::directory_iterator(programm() / "save"))
            EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << f.name << e.path();
        Personen[1].Hunger() = 1;
        ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << f.name << ": " << Fehlertext;
        EXPECT_EQ(Personen[1].Hunger(), f.hunger) << f.name;
    }

    ASSERT_NO_FATAL_FAILURE(abgebrochen_speichern("put in place at the start", false, "fertig"));
    Spaeter_gesperrt::neu = programm() / "save" / "~Halt.neu";
    const Dateischritt_Beobachter vorher = Dateischritt_Beobachter_setzen(&Spaeter_gesperrt::beim_umbenennen);
    const std::vector<std::string> b = berichte([] { LSU_Spielstaende_aufraeumen(); });
    Dateischritt_Beobachter_setzen(vorher);
    ASSERT_TRUE(Spaeter_gesperrt::sperre.gehalten());
    EXPECT_TRUE(fs::is_directory(Spaeter_gesperrt::neu)) << "deleted under the other copy's lock";
    EXPECT_EQ(
        b, std::vector<std::string>{"LSU_Speichern > unterbrochener Spielstand fertig gespeichert: " + ziel});
    Spaeter_gesperrt::sperre.loesen();
    Fehler_zuruecksetzen();
    LSU_Spielstaende_aufraeumen();
    EXPECT_EQ(Fehlertext, "LSU_Speichern > unterbrochener Spielstand verworfen, der vorige bleibt: " + ziel);
    EXPECT_FALSE(fs::exists(Spaeter_gesperrt::neu));
    Personen[1].Hunger() = 1;
    ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << Fehlertext;
    EXPECT_EQ(Personen[1].Hunger(), 99);
    LSU_Speichern_Haltepunkt = nullptr;
}

// Another copy of the game that acts right after this one looked at a name's folders and found
// none held: what it does there is `tun`, once; its lock stays held until the case ends.
struct Nach_dem_Blick {
    static inline std::function<void()> tun;
    static inline Sperre sperre;
    static void beim_schritt(const char* schritt) {
        if (std::string(schritt) != "angesehen" || !tun) return;
        std::exchange(tun, nullptr)();
    }
};

// What another copy of the game makes under a name after this one's first look at the name's
// folders is that copy's, and this one saves nothing under the name meanwhile: a complete game it
// made, and the old game its save has just put aside, which it deletes itself once its save is
// on the disk.
TEST_F(Spielstaende, WhatAnotherCopyMakesAfterTheFirstLookIsLeftToIt) {
    const fs::path save = programm() / "save";
    const std::string ziel = Programmpfad + "save\\single\\Halt";
    struct Fall {
        const char* name;
        bool vorher;                     // "Halt" saved before, with hunger 40
        std::vector<const char*> liegt;  // what the other copy makes, from its save "Ander"
    };
    const Fall faelle[] = {
        {"a complete game", true, {"~Halt.fertig"}},
        {"its game in place, the old one aside", false, {"single/Halt", "~Halt.alt"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(save);
        kleines_spiel();
        Personen[1].Hunger() = 77;
        ASSERT_TRUE(LSU_Speichern("Ander"));
        ASSERT_TRUE(LSU_Speichern("Ander2"));
        Personen[1].Hunger() = 40;
        if (f.vorher) {
            ASSERT_TRUE(LSU_Speichern("Halt"));
        }
        Nach_dem_Blick::tun = [&] {
            fs::rename(spielstand("Ander"), save / f.liegt[0]);
            if (f.liegt.size() > 1) fs::rename(spielstand("Ander2"), save / f.liegt[1]);
            Nach_dem_Blick::sperre = Sperre_nehmen((save / f.liegt[0]).string());
        };
        LSU_Speichern_Haltepunkt = &Nach_dem_Blick::beim_schritt;
        Personen[1].Hunger() = 99;
        const std::vector<std::string> b = berichte([] { EXPECT_FALSE(LSU_Speichern("Halt")); });
        LSU_Speichern_Haltepunkt = nullptr;
        ASSERT_TRUE(Nach_dem_Blick::sperre.gehalten());
        EXPECT_EQ(ohne_packs(b),
                  std::vector<std::string>{
                      "LSU_Speichern > Spiel nicht gespeichert, ein anderes laufendes Spiel speichert unter "
                      "diesem Namen: " +
                      ziel});
        for (const char* n : f.liegt) EXPECT_TRUE(fs::is_directory(save / n)) << n;
        // Once that copy is gone, its game is the one of the name.
        Nach_dem_Blick::sperre.loesen();
        Personen[1].Hunger() = 1;
        ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << Fehlertext;
        EXPECT_EQ(Personen[1].Hunger(), 77);
    }
}

// Where the file system keeps no locks, another copy of the game that starts while this one puts
// its save in place takes the complete save for one cut off and puts it in place itself: this save
// is in place then all the same and says so, never that it failed. Where locks are kept, the other
// copy leaves it to this one. Either way the save is in place and nothing is left beside the saves.
const char* Andere_Kopie_bei = nullptr;
bool Andere_Kopie_gestartet = false;
void andere_kopie_startet(const char* schritt) {
    if (Andere_Kopie_gestartet || std::string(schritt) != Andere_Kopie_bei) return;
    Andere_Kopie_gestartet = true;
    LSU_Spielstaende_aufraeumen();
}

TEST_F(Spielstaende, ASaveAnotherCopyPutInPlaceIsToldAsSaved) {
    const std::string ziel = Programmpfad + "save\\single\\Halt";
    for (const char* schritt : {"fertig", "alt"}) {
        fs::remove_all(programm() / "save");
        kleines_spiel();
        Personen[1].Hunger() = 40;
        ASSERT_TRUE(LSU_Speichern("Halt"));
        Personen[1].Hunger() = 99;
        Andere_Kopie_bei = schritt;
        Andere_Kopie_gestartet = false;
        LSU_Speichern_Haltepunkt = &andere_kopie_startet;
        bool gespeichert = false;
        const std::vector<std::string> b = berichte([&] { gespeichert = LSU_Speichern("Halt"); });
        LSU_Speichern_Haltepunkt = nullptr;
        EXPECT_TRUE(Andere_Kopie_gestartet) << schritt;
        EXPECT_TRUE(gespeichert) << schritt;
        EXPECT_EQ(std::count(b.begin(), b.end(),
                             "LSU_Speichern > Spiel nicht gespeichert, der alte Spielstand bleibt: " + ziel),
                  0)
            << schritt;
        for (const auto& e : fs::directory_iterator(programm() / "save"))
            EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << schritt << e.path();
        Personen[1].Hunger() = 1;
        ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << schritt << ": " << Fehlertext;
        EXPECT_EQ(Personen[1].Hunger(), 99) << schritt;
    }
}

// What the player or a tool keeps in a save folder besides the game (notes, films, dotfiles,
// folders, links, pipes, files whose names the game cannot address, of any size) is carried over
// by every save as it stands, the very entries under second names: never read, never followed (a
// link to a file or a folder out of the save, to a dotfile of the save in whichever order the
// folder lists them, to nothing), never listed, never a reason for the save or the load to fail.
// So adding, rewriting or removing such a file after a save (also where a record of an earlier
// version lists it) never keeps the save from loading. Only what stands under a name of the
// game's is the game's: another spelling of one is refused. A game written into a folder that
// holds a save already loads.
TEST_F(Spielstaende, ThePlayersOwnFilesInASaveNeverDecideWhetherItSavesOrLoads) {
    kleines_spiel();
    ASSERT_TRUE(LSU_Speichern("Halt"));
    const fs::path halt = spielstand("Halt");
    const std::string notiz = "[Desktop Entry]\r\nIcon=folder-games\r\n";
    const std::string bild("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const std::string notizen = "erste Fassung\r\n";
    welt.ordner().dir().write("draussen/brief.txt", "von draussen");
    struct Eintrag {
        const char* name;
        std::function<void(const fs::path&)> anlegen;
    };
    auto datei = [](const std::string& bytes) {
        return [bytes](const fs::path& p) {
            fs::create_directories(p.parent_path());
            std::ofstream(p, std::ios::binary) << bytes;
        };
    };
    auto verweis = [](const fs::path& ziel) {
        return [ziel](const fs::path& p) { fs::create_symlink(ziel, p); };
    };
    const Eintrag spielers[] = {
        {".directory", datei(notiz)},
        {".thumbnails",
         [&](const fs::path& p) {
             datei(bild)(p / "klein.png");
             datei(bild + "gross")(p / "gross" / "bild.png");
         }},
        {"Bilder",
         [&](const fs::path& p) {
             datei("Karte")(p / "karte.txt");
             datei("")(p / ".versteckt");
         }},
        {"notizen.txt", datei(notizen)},
        // A file that answers every read with an error.
        {"unlesbar", verweis("/proc/self/mem")},
        // Links to the dotfile, some listed before it, some after.
        {"verweis0", verweis(".directory")},
        {"verweis1", verweis(".directory")},
        {"verweis2", verweis(".directory")},
        {"verweis3", verweis(".directory")},
        {"verweis4", verweis(".directory")},
        {"verweis5", verweis(".directory")},
        {".verweis", verweis(".thumbnails/klein.png")},
        {"oben", verweis("..")},
        {"draussen", verweis(programm() / "draussen" / "brief.txt")},
        {"kaputt", verweis("fehlt")},
        {".rohr", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"日本.txt", datei("Notiz in einer fremden Schrift")},
    };
    std::vector<std::string> namen;
    for (const Eintrag& e : spielers) {
        e.anlegen(halt / e.name);
        namen.push_back(e.name);
    }
    ASSERT_FALSE(Datei_lesen((halt / "unlesbar").string()).has_value());
    // A film of the player's, larger than any file of the game and sparse: a save or a load that
    // read it whole would show in the bytes the process reads.
    const fs::path film = halt / "film.mp4";
    const std::int64_t gross = std::int64_t{3} << 30;
    {
        std::ofstream f(film, std::ios::binary);
        f.seekp(gross - 4);
        f << "ende";
    }
    auto film_stand = [&] {
        struct stat st {};
        EXPECT_EQ(::lstat(film.c_str(), &st), 0);
        std::ifstream f(film, std::ios::binary);
        f.seekg(-4, std::ios::end);
        std::string ende(4, ' ');
        f.read(ende.data(), 4);
        return std::to_string(st.st_ino) + "/" + std::to_string(st.st_size) + "/" + ende;
    };
    const std::string film_gelegt = film_stand();
    ASSERT_GE(gelesene_bytes(), 0);
    const auto gelegt = wie_sie_stehen(halt, namen);
    std::int64_t vorher = gelesene_bytes();
    for (const int hunger : {76, 77}) {
        Personen[1].Hunger() = hunger;
        ASSERT_TRUE(LSU_Speichern("Halt")) << Fehlertext;
    }
    EXPECT_LT(gelesene_bytes() - vorher, gross) << "the film was read";
    EXPECT_EQ(wie_sie_stehen(halt, namen), gelegt);
    EXPECT_EQ(film_stand(), film_gelegt);
    EXPECT_EQ(lesen(programm() / "draussen" / "brief.txt"), "von draussen");
    const std::string liste = lesen(halt / "Pruefsummen.sav");
    for (const char* name : {".directory", ".thumbnails", "klein.png", "Bilder", "karte", "notizen",
                             "unlesbar", "verweis", "oben", "draussen", "kaputt", ".rohr", "txt", "film"})
        EXPECT_EQ(liste.find(name), std::string::npos) << name << " listed in\n" << liste;
    Personen[1].Hunger() = 1;
    vorher = gelesene_bytes();
    ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << Fehlertext;
    EXPECT_LT(gelesene_bytes() - vorher, gross) << "the film was read";
    EXPECT_EQ(Personen[1].Hunger(), 77);

    // The record as an earlier version wrote it beside `jetzt`, the record of the save as it is:
    // the player's dotfile and plain files listed as they were at the save (the film by its size;
    // that version read it whole for its checksum).
    auto frueher = [&](const std::string& jetzt) {
        const auto eintraege = LSU_Pruefliste_lesen(jetzt);
        EXPECT_TRUE(eintraege.has_value()) << jetzt;
        std::vector<LSU_Pruefeintrag> alt = eintraege.value_or(std::vector<LSU_Pruefeintrag>{});
        std::erase_if(alt, [](const LSU_Pruefeintrag& e) {
            return e.name == ".directory" || e.name == "notizen.txt" || e.name == "film.mp4";
        });
        alt.push_back({".directory", static_cast<std::int64_t>(notiz.size()), LSU_Pruefsumme(notiz)});
        alt.push_back({"notizen.txt", static_cast<std::int64_t>(notizen.size()), LSU_Pruefsumme(notizen)});
        alt.push_back({"film.mp4", gross, 4711});
        std::sort(alt.begin(), alt.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
        std::string text;
        for (const LSU_Pruefeintrag& e : alt)
            text += e.name + "/" + std::to_string(e.groesse) + "/" + std::to_string(e.summe) + "\r\n";
        text += "Summe/" + std::to_string(alt.size()) + "/" + std::to_string(LSU_Pruefsumme(text)) + "\r\n";
        EXPECT_TRUE(LSU_Pruefliste_lesen(text).has_value());
        return text;
    };

    // Whatever becomes of the player's files after a save, under a record of either kind: the
    // save loads, and the next save carries them as they stand, unlisted and unread.
    struct Fall {
        const char* name;
        std::function<void()> tun;
    };
    const std::vector<std::string> notizdateien = {".directory", "notizen.txt", "neu.txt"};
    const Fall faelle[] = {
        {"as saved", [] {}},
        {"the dotfile rewritten by the file manager",
         [&] { welt.ordner().dir().write("save/single/Halt/.directory", "[Desktop Entry]\r\nIcon=x\r\n"); }},
        {"the dotfile removed", [&] { fs::remove(halt / ".directory"); }},
        {"a note added", [&] { welt.ordner().dir().write("save/single/Halt/neu.txt", "dazu\r\n"); }},
        {"the note changed",
         [&] { welt.ordner().dir().write("save/single/Halt/notizen.txt", "zweite\r\n"); }},
        {"the note removed", [&] { fs::remove(halt / "notizen.txt"); }},
    };
    for (const bool alte_liste : {false, true})
        for (const Fall& f : faelle) {
            const std::string was =
                std::string(f.name) + (alte_liste ? " (a record of the earlier kind)" : "");
            welt.ordner().dir().write("save/single/Halt/.directory", notiz);
            welt.ordner().dir().write("save/single/Halt/notizen.txt", notizen);
            fs::remove(halt / "neu.txt");
            const std::string jetzt = lesen(halt / "Pruefsummen.sav");
            welt.ordner().dir().write("save/single/Halt/Pruefsummen.sav",
                                      alte_liste ? frueher(jetzt) : jetzt);
            f.tun();
            const auto wie_vorher = wie_sie_stehen(halt, notizdateien);
            Personen[1].Hunger() = 1;
            Fehler_zuruecksetzen();
            vorher = gelesene_bytes();
            EXPECT_TRUE(LSU_Laden("Halt", "single\\")) << was << ": " << Fehlertext;
            EXPECT_EQ(Personen[1].Hunger(), 77) << was;
            EXPECT_TRUE(LSU_Speichern("Halt")) << was << ": " << Fehlertext;
            EXPECT_LT(gelesene_bytes() - vorher, gross) << was << ": the film was read";
            EXPECT_EQ(wie_sie_stehen(halt, notizdateien), wie_vorher) << was;
            EXPECT_EQ(film_stand(), film_gelegt) << was;
            const std::string neue_liste = lesen(halt / "Pruefsummen.sav");
            for (const char* name : {".directory", "notizen.txt", "neu.txt", "film.mp4"})
                EXPECT_EQ(neue_liste.find(name), std::string::npos) << was << ": " << name << " listed";
        }

    // A file of the game's under another spelling the record does not list would be read in the
    // listed one's place: refused under a record of either kind, be it a file or a link (to the
    // objects of another save, here).
    const auto objekte = Objekte;
    Objekte[1].Feld() = 6;
    ASSERT_TRUE(LSU_Speichern("Anders"));
    Objekte = objekte;
    const std::string ob = lesen(halt / "OB.sav");
    ASSERT_NE(lesen(spielstand("Anders") / "OB.sav"), ob);
    const Fall falsch_geschrieben[] = {
        {"a copy", [&] { welt.ordner().dir().write("save/single/Halt/Ob.sav", ob); }},
        {"a link", [&] { fs::create_symlink(spielstand("Anders") / "OB.sav", halt / "Ob.sav"); }},
    };
    const std::string jetzt = lesen(halt / "Pruefsummen.sav");
    for (const bool alte_liste : {false, true})
        for (const Fall& f : falsch_geschrieben) {
            const std::string was =
                std::string(f.name) + (alte_liste ? " (a record of the earlier kind)" : "");
            welt.ordner().dir().write("save/single/Halt/Pruefsummen.sav",
                                      alte_liste ? frueher(jetzt) : jetzt);
            f.tun();
            const std::vector<std::string> gemeldet =
                berichte([&] { EXPECT_FALSE(LSU_Laden("Halt", "single\\")) << was; });
            EXPECT_EQ(std::count(gemeldet.begin(), gemeldet.end(),
                                 "LSU_Laden > Datei nicht in der Pruefliste: " + Programmpfad +
                                     "save\\single\\Halt\\Ob.sav"),
                      1)
                << was;
            EXPECT_TRUE(Objekte == objekte) << was;
            fs::remove(halt / "Ob.sav");
        }
    welt.ordner().dir().write("save/single/Halt/Pruefsummen.sav", jetzt);
    ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << Fehlertext;

    // Written twice into one folder, with a note of the player's beside it: the game's files are
    // written anew (in the spelling they have there), the note is the player's.
    ASSERT_TRUE(Ordner_anlegen(Programmpfad + "save\\single\\Zweimal"));
    ASSERT_TRUE(LSU_Spiel_speichern("save\\single\\Zweimal"));
    welt.ordner().dir().write("save/single/Zweimal/notiz.txt", "eigene Notiz\r\n");
    fs::rename(spielstand("Zweimal") / "P.sav", spielstand("Zweimal") / "p.sav");
    Personen[1].Hunger() = 55;
    ASSERT_TRUE(LSU_Spiel_speichern("save\\single\\Zweimal"));
    const std::string zweite = lesen(spielstand("Zweimal") / "Pruefsummen.sav");
    EXPECT_EQ(zweite.find("Pruefsummen.sav/"), std::string::npos) << zweite;
    EXPECT_EQ(zweite.find("notiz.txt/"), std::string::npos) << zweite;
    EXPECT_NE(zweite.find("\np.sav/"), std::string::npos) << zweite;
    EXPECT_FALSE(fs::exists(spielstand("Zweimal") / "P.sav"));
    welt.ordner().dir().write("save/single/Zweimal/notiz.txt", "geaendert\r\n");
    Personen[1].Hunger() = 1;
    EXPECT_TRUE(LSU_Laden("Zweimal", "single\\")) << Fehlertext;
    EXPECT_EQ(Personen[1].Hunger(), 55);
}

// The file layer's steps during a save; the save can be ended after any of them.
struct Dateischritte {
    struct Schritt {
        Dateischritt art;
        std::string pfad, ziel;
    };
    static inline std::vector<Schritt> liste;
    static inline std::size_t ende_nach = 0;  // 0: not ended
    static void mitschreiben(Dateischritt art, const std::string& pfad, const std::string& ziel) {
        liste.push_back({art, pfad, ziel});
        if (ende_nach != 0 && liste.size() == ende_nach) throw Abbruch{};
    }
    Dateischritt_Beobachter vorher;
    Dateischritte() : vorher(Dateischritt_Beobachter_setzen(&mitschreiben)) { liste.clear(); }
    ~Dateischritte() {
        Dateischritt_Beobachter_setzen(vorher);
        ende_nach = 0;
    }
};

// A save over an old one, step by step: every file of the new save is flushed to the disk
// before the save is marked complete, every rename of a save folder is flushed in both folders
// before the next step relies on it, and the old save is deleted only after that.
TEST_F(Spielstaende, EveryFileOfASaveIsOnTheDiskBeforeTheSaveIsMarkedComplete) {
    kleines_spiel();
    ASSERT_TRUE(LSU_Speichern("Halt"));
    Personen[1].Hunger() = 99;
    std::vector<Dateischritte::Schritt> schritte;
    {
        Dateischritte beobachter;
        ASSERT_TRUE(LSU_Speichern("Halt"));
        schritte = Dateischritte::liste;
    }
    const fs::path save = programm() / "save";
    auto gleich = [](const std::string& a, const fs::path& b) { return fs::path(a) == b; };
    auto finden = [&](Dateischritt art, const fs::path& pfad, std::size_t ab = 0) {
        for (std::size_t i = ab; i < schritte.size(); ++i)
            if (schritte[i].art == art && gleich(schritte[i].pfad, pfad)) return i;
        return schritte.size();
    };
    std::size_t fertig = schritte.size();
    for (std::size_t i = 0; i < schritte.size(); ++i)
        if (schritte[i].art == Dateischritt::umbenannt && gleich(schritte[i].pfad, save / "~Halt.neu"))
            fertig = i;
    ASSERT_LT(fertig, schritte.size());
    EXPECT_TRUE(gleich(schritte[fertig].ziel, save / "~Halt.fertig"));
    int dateien = 0;
    for (const auto& e : fs::directory_iterator(spielstand("Halt"))) {
        ++dateien;
        EXPECT_LT(finden(Dateischritt::gesichert, save / "~Halt.neu" / e.path().filename()), fertig)
            << e.path().filename() << " not flushed before the save was marked complete";
    }
    EXPECT_GT(dateien, 30);
    EXPECT_LT(finden(Dateischritt::Ordner_gesichert, save / "~Halt.neu"), fertig);
    // Each rename of a save folder: both folders flushed before the next rename or deletion.
    int umbenennungen = 0;
    for (std::size_t i = fertig; i < schritte.size(); ++i) {
        if (schritte[i].art != Dateischritt::umbenannt) continue;
        ++umbenennungen;
        std::size_t naechster = i + 1;
        while (naechster < schritte.size() && schritte[naechster].art == Dateischritt::Ordner_gesichert)
            ++naechster;
        for (const fs::path& ordner :
             {fs::path(schritte[i].pfad).parent_path(), fs::path(schritte[i].ziel).parent_path()})
            EXPECT_LT(finden(Dateischritt::Ordner_gesichert, ordner, i), naechster)
                << schritte[i].pfad << " -> " << schritte[i].ziel << ": " << ordner << " not flushed";
    }
    EXPECT_EQ(umbenennungen, 3) << "marked complete, the old one aside, the new one in place";
    EXPECT_EQ(schritte.back().art, Dateischritt::geloescht) << "the old save goes last";
    EXPECT_TRUE(gleich(schritte.back().pfad, save / "~Halt.alt"));
}

// A save ended after any step of the file layer (the program killed there) is put right at the
// next start: the old game until the new one was marked complete, the new one from then on,
// and nothing left beside the saves. A new folder that never got complete is discarded with a
// word that the previous save is kept. So for a save that ends on the calling thread and for one
// that goes on beside the frames, whose thread the end stops where it stands.
TEST_F(Spielstaende, ASaveEndedAfterAnyStepLeavesTheOldOrTheNewGame) {
    for (const bool nebenher : {false, true}) {
        int alte = 0, neue = 0, verworfen = 0;
        for (std::size_t k = 1;; ++k) {
            const std::string wo = std::string(nebenher ? "beside the frames" : "on the calling thread") +
                                   ", step " + std::to_string(k);
            fs::remove_all(programm() / "save");
            kleines_spiel();
            ASSERT_TRUE(LSU_Speichern("Halt"));
            Personen[1].Hunger() = 99;
            bool beendet = false, fertig = false;
            {
                Dateischritte beobachter;
                Dateischritte::ende_nach = k;
                try {
                    LSU_Speichern("Halt", nebenher);
                    LSU_Speichern_abwarten();
                } catch (const Abbruch&) {
                    beendet = true;
                }
                beendet = beendet || Dateischritte::liste.size() >= k;
                for (const auto& s : Dateischritte::liste)
                    fertig = fertig || (s.art == Dateischritt::umbenannt &&
                                        fs::path(s.ziel).filename() == "~Halt.fertig");
            }
            if (!beendet) break;
            Fehler_zuruecksetzen();
            LSU_Spielstaende_aufraeumen();
            if (Fehlertext == "LSU_Speichern > unterbrochener Spielstand verworfen, der vorige bleibt: " +
                                  Programmpfad + "save\\single\\Halt")
                ++verworfen;
            for (const auto& e : fs::directory_iterator(programm() / "save"))
                EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos)
                    << wo << ": left behind " << e.path();
            Personen[1].Hunger() = 1;
            ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << wo << ": " << Fehlertext;
            EXPECT_EQ(Personen[1].Hunger(), fertig ? 99 : 40) << wo;
            (Personen[1].Hunger() == 40 ? alte : neue) += 1;
        }
        EXPECT_GT(alte, 30) << nebenher;
        EXPECT_GT(neue, 3) << nebenher;
        EXPECT_EQ(verworfen, alte) << nebenher << ": a cut-off new folder is told of";
    }
}

// A save's folder flush that fails in the folder Flush_scheitert_in (relative to the program
// folder).
std::string Flush_scheitert_in;
bool flush_scheitert(const std::string& pfad) {
    return pfad != Programmpfad + Flush_scheitert_in && Ordner_sichern(pfad);
}

// The autosave returns once its files are written; the flushing and the renames go on beside
// the frames, and a save or load that follows waits for them.
TEST_F(Spielstaende, AnAutosaveEndsBesideTheFramesAndTheNextSaveOrLoadWaitsForIt) {
    kleines_spiel();
    ASSERT_TRUE(LSU_Speichern("Autosave"));
    for (int hunger : {41, 42, 43}) {
        Personen[1].Hunger() = hunger;
        ASSERT_TRUE(LSU_Speichern("Autosave", true));
    }
    Personen[1].Hunger() = 44;
    ASSERT_TRUE(LSU_Speichern("Autosave", true));
    // It tells once that the save is in place, when it is.
    bool fertig = false;
    for (int i = 0; i < 10000 && !fertig; ++i) {
        fertig = LSU_Speichern_melden();
        if (!fertig) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(fertig);
    EXPECT_FALSE(LSU_Speichern_laeuft());
    EXPECT_FALSE(LSU_Speichern_melden()) << "told once";
    Personen[1].Hunger() = 1;
    ASSERT_TRUE(LSU_Laden("Autosave", "single\\"));
    EXPECT_EQ(Personen[1].Hunger(), 44);
    for (const auto& e : fs::directory_iterator(programm() / "save"))
        EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
    // A failure of the part beside the frames is still told: the new folder cannot be flushed.
    Personen[1].Hunger() = 45;
    Flush_scheitert_in = "save\\~Autosave.neu";
    LSU_Ordner_sichern = &flush_scheitert;
    Fehler_zuruecksetzen();
    ASSERT_TRUE(LSU_Speichern("Autosave", true));
    for (int i = 0; i < 10000 && LSU_Speichern_laeuft(); ++i) {
        EXPECT_FALSE(LSU_Speichern_melden()) << "a failed autosave is not told as saved";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    LSU_Speichern_abwarten();
    LSU_Ordner_sichern = &Ordner_sichern;
    EXPECT_EQ(Fehlertext, "LSU_Speichern > Spiel nicht gespeichert, der alte Spielstand bleibt: " +
                              Programmpfad + "save\\single\\Autosave");
    ASSERT_TRUE(LSU_Laden("Autosave", "single\\"));
    EXPECT_EQ(Personen[1].Hunger(), 44);
}

// The texts of the announcements "saved" (event 246) on screen, in order.
std::vector<std::string> angesagt() {
    std::vector<std::string> texte;
    for (int i = 0; i < GUI_Infoanzahl; ++i)
        if (GUI_Infoliste[static_cast<std::size_t>(i)].Event == 246)
            texte.push_back(GUI_Infoliste[static_cast<std::size_t>(i)].Text);
    return texte;
}

// A save started beside the frames (the quick-save key, the autosave, a typed name) finds on its
// own thread what stands in its way: another copy of the game at work on one of the name's
// folders, the saves' folder not a folder, the game folder gone. Its start answers at once that it
// began; the failure is reported when the frame loop takes the save's end, nothing is announced,
// and the old save stays as it was. A save with nothing in its way keeps the old script's keys it
// does not write.
TEST_F(Spielstaende, WhatStandsInTheWayOfASaveBesideTheFramesIsReportedAtItsEndAndNeverAnnounced) {
    const fs::path save = programm() / "save";
    const std::string ziel = Programmpfad + "save\\single\\Halt";
    const std::string anderswo =
        "LSU_Speichern > Spiel nicht gespeichert, ein anderes laufendes Spiel speichert unter diesem "
        "Namen: " +
        ziel;
    struct Fall {
        const char* name;
        const char* gehalten;  // the folder another copy holds locked; nullptr: none
        bool save_eine_datei;  // the saves' folder is a plain file
        std::vector<std::string> berichte;
        bool spielordner_fort = false;  // the game folder was renamed before the save
    };
    const Fall faelle[] = {
        {"another copy writes its new folder", "~Halt.neu", false, {anderswo}},
        {"another copy puts its complete game in place", "~Halt.fertig", false, {anderswo}},
        {"another copy holds the save it has put in place", "single/Halt", false, {anderswo}},
        {"the saves' folder is a file",
         nullptr,
         true,
         {"LSU_Speichern > kann nicht schreiben: " + Programmpfad + "save\\ (Not a directory)",
          "LSU_Speichern > Spiel nicht gespeichert: " + ziel}},
        {"the game folder is gone",
         nullptr,
         false,
         {"LSU_Speichern > Spiel nicht gespeichert, der Spielordner ist nicht mehr da (umbenannt, "
          "verschoben oder geloescht): " +
          ziel},
         true},
        {"nothing in the way", nullptr, false, {}},
    };
    const std::string programmpfad = Programmpfad;
    const fs::path umbenannt = programm().string() + ".fort";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        halt_gespeichert();
        ini::schreiben_text((spielstand("Halt") / "script.ini").string(), "Eigenes", "Notiz", "bleibt");
        const std::string alt = lesen(spielstand("Halt") / "P.sav");
        Sperre andere;
        if (f.gehalten) {
            fs::create_directories(save / f.gehalten);
            andere = Sperre_nehmen((save / f.gehalten).string());
            ASSERT_TRUE(andere.gehalten());
        }
        const fs::path beiseite = programm() / "save.beiseite";
        if (f.save_eine_datei) {
            fs::rename(save, beiseite);
            std::ofstream(save) << "keine Spielstaende";
        }
        if (f.spielordner_fort) {
            Programmpfad_setzen(programmpfad);
            fs::rename(programm(), umbenannt);
        }
        // Where the game folder went, the log went with it: the last report stands for those made.
        auto mit_dem_letzten = [&](std::vector<std::string> b) {
            if (f.spielordner_fort && !Fehlertext.empty()) b.push_back(Fehlertext);
            return b;
        };
        Personen[1].Hunger() = 99;
        GUI_Info_zuruecksetzen();
        bool gestartet = false;
        const std::vector<std::string> beim_start = mit_dem_letzten(
            berichte([&] { gestartet = LSU_Speichern("Halt", true, "Gespeichert als Halt"); }));
        const std::vector<std::string> am_ende = mit_dem_letzten(berichte([] { LSU_Speichern_abwarten(); }));
        EXPECT_TRUE(gestartet) << "the save's start waits for nothing of the disk";
        EXPECT_EQ(ohne_packs(beim_start), std::vector<std::string>{});
        EXPECT_EQ(am_ende, f.berichte);
        EXPECT_EQ(angesagt(), f.berichte.empty() ? std::vector<std::string>{"Gespeichert als Halt"}
                                                 : std::vector<std::string>{});
        andere.loesen();
        if (f.save_eine_datei) {
            fs::remove(save);
            fs::rename(beiseite, save);
        }
        if (f.spielordner_fort) {
            fs::rename(umbenannt, programm());
            Spielordner_setzen("");
            Programmpfad = programmpfad;
        }
        EXPECT_EQ(ini::lesen_text((spielstand("Halt") / "script.ini").string(), "Eigenes", "Notiz", ""),
                  "bleibt");
        if (f.berichte.empty()) {
            Personen[1].Hunger() = 1;
            ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << Fehlertext;
            EXPECT_EQ(Personen[1].Hunger(), 99);
        } else {
            EXPECT_EQ(lesen(spielstand("Halt") / "P.sav"), alt);
        }
        Fehler_zuruecksetzen();
    }
}

// Whatever waits for a save going on beside the frames delivers its announcement once it is in
// place: a quick save right after the autosave tells both, a load tells it after loading (the
// load clears the messages), a listing tells it. A failed one is told as failed only.
TEST_F(Spielstaende, WaitingForASaveBesideTheFramesKeepsItsAnnouncement) {
    kleines_spiel();
    using Texte = std::vector<std::string>;
    GUI_Info_zuruecksetzen();
    ASSERT_TRUE(LSU_Speichern("Autosave", true, "Gespeichert als Autosave"));
    ASSERT_TRUE(LSU_Speichern("Quicksave", true, "Gespeichert als Quicksave"));
    EXPECT_EQ(angesagt(), Texte{"Gespeichert als Autosave"});
    LSU_Speichern_abwarten();
    EXPECT_EQ(angesagt(), (Texte{"Gespeichert als Autosave", "Gespeichert als Quicksave"}));

    GUI_Info_zuruecksetzen();
    ASSERT_TRUE(LSU_Speichern("Autosave", true, "Gespeichert als Autosave"));
    ASSERT_TRUE(LSU_Laden("Quicksave", "single\\"));
    EXPECT_EQ(angesagt(), Texte{"Gespeichert als Autosave"});

    GUI_Info_zuruecksetzen();
    ASSERT_TRUE(LSU_Speichern("Autosave", true, "Gespeichert als Autosave"));
    LSU_Spielstaende_auflisten();
    EXPECT_EQ(angesagt(), Texte{"Gespeichert als Autosave"});
    EXPECT_FALSE(LSU_Speichern_melden()) << "told once";
    LSU_Speichern_abwarten();
    EXPECT_EQ(angesagt().size(), 1u);

    GUI_Info_zuruecksetzen();
    Flush_scheitert_in = "save\\~Autosave.neu";
    LSU_Ordner_sichern = &flush_scheitert;
    ASSERT_TRUE(LSU_Speichern("Autosave", true, "Gespeichert als Autosave"));
    EXPECT_FALSE(LSU_Laden("Gibtsnicht", "single\\"));
    LSU_Ordner_sichern = &Ordner_sichern;
    EXPECT_TRUE(angesagt().empty());
    GUI_Info_zuruecksetzen();
}

// The folder flush of a save fails at one folder. Before any rename the old save stays and the
// player hears that nothing was saved. After a rename has put the new save, or the old one aside,
// in place, the failure is told as what it is: the new game is in place, the disk may not have it
// yet, and the one before is still aside. Neither "saved" nor "not saved, the old one stays" is
// said then; the next start deletes the one aside once the folders can be flushed. The save's
// answer says whether the new game is in place, on the calling thread as beside the frames.

TEST_F(Spielstaende, AFolderFlushThatFailsIsToldAsWhatItIs) {
    struct Fall {
        const char* ordner;
        bool an_seinem_platz;
    };
    const Fall faelle[] = {{"save\\~Halt.neu", false}, {"save", true}, {"save\\single", true}};
    const std::string ziel = Programmpfad + "save\\single\\Halt";
    for (const bool nebenher : {true, false})
        for (const Fall& f : faelle) {
            fs::remove_all(programm() / "save");
            kleines_spiel();
            Personen[1].Hunger() = 40;
            ASSERT_TRUE(LSU_Speichern("Halt"));
            Personen[1].Hunger() = 99;
            GUI_Info_zuruecksetzen();
            Flush_scheitert_in = f.ordner;
            LSU_Ordner_sichern = &flush_scheitert;
            bool an_seinem_platz = false;
            const std::vector<std::string> b = berichte([&] {
                if (nebenher) {
                    ASSERT_TRUE(LSU_Speichern("Halt", true, "Gespeichert als Quicksave"));
                    while (LSU_Speichern_laeuft()) {
                        an_seinem_platz = LSU_Speichern_melden();
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    }
                } else {
                    an_seinem_platz = LSU_Speichern("Halt", false, "Gespeichert als Quicksave");
                }
            });
            EXPECT_EQ(an_seinem_platz, f.an_seinem_platz)
                << f.ordner << (nebenher ? " beside the frames" : "");
            LSU_Ordner_sichern = &Ordner_sichern;
            const auto gesagt = [&](const std::string& text) { return std::count(b.begin(), b.end(), text); };
            EXPECT_TRUE(angesagt().empty()) << f.ordner;
            EXPECT_EQ(gesagt("LSU_Speichern > Spiel nicht gespeichert, der alte Spielstand bleibt: " + ziel),
                      f.an_seinem_platz ? 0 : 1)
                << f.ordner;
            EXPECT_EQ(
                gesagt("LSU_Speichern > Spielstand an seinem Platz, aber nicht sicher auf der Platte (Ordner "
                       "nicht gesichert): " +
                       ziel + "; der vorige liegt noch unter: " + Programmpfad + "save\\~Halt.alt"),
                f.an_seinem_platz ? 1 : 0)
                << f.ordner;
            EXPECT_EQ(std::count_if(b.begin(), b.end(),
                                    [](const std::string& t) { return t.starts_with("LSU_Speichern"); }),
                      f.an_seinem_platz ? 1 : 2)
                << f.ordner << ": nothing else said of the save";
            EXPECT_EQ(fs::exists(programm() / "save" / "~Halt.alt"), f.an_seinem_platz) << f.ordner;
            Fehler_zuruecksetzen();
            LSU_Spielstaende_aufraeumen();
            for (const auto& e : fs::directory_iterator(programm() / "save"))
                EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << f.ordner << e.path();
            Personen[1].Hunger() = 1;
            ASSERT_TRUE(LSU_Laden("Halt", "single\\")) << f.ordner;
            EXPECT_EQ(Personen[1].Hunger(), f.an_seinem_platz ? 99 : 40) << f.ordner;
        }
    GUI_Info_zuruecksetzen();
}

TEST_F(Spielstaende, ANameThatIsNotOneFolderIsRefused) {
    kleines_spiel();
    for (const char* name : {"", " ", "   ", ".", "..", "../weg", "a/b", "a\\b", "x\ny"}) {
        EXPECT_FALSE(LSU_Speichern(name)) << name;
        EXPECT_TRUE(welt.gemeldet()) << name;
    }
    EXPECT_FALSE(fs::exists(programm() / "save" / "weg"));
    EXPECT_TRUE(fs::is_empty(programm() / "save" / "single"));
    // Letters some disks refuse in names (exFAT: ": ?") make one folder name where the disk takes them.
    Personen[1].Hunger() = 77;
    EXPECT_TRUE(LSU_Speichern("Mein: Spiel?")) << Fehlertext;
    Personen[1].Hunger() = 1;
    EXPECT_TRUE(LSU_Laden("Mein: Spiel?", "single\\")) << Fehlertext;
    EXPECT_EQ(Personen[1].Hunger(), 77);
}

TEST_F(Spielstaende, AnUnloadableSaveLeavesTheRunningGameAsItWas) {
    kleines_spiel();
    ASSERT_TRUE(LSU_Speichern("Gut"));
    const std::string skript = (spielstand("Gut") / "script.ini").string();
    struct Fall {
        const char* name;
        std::function<void()> verderben;
    };
    const std::vector<Fall> faelle = {
        {"missing folder", [&] { fs::rename(spielstand("Gut"), spielstand("Weg")); }},
        {"missing script.ini", [&] { fs::remove(skript); }},
        {"map side and cells differ", [&] { ini::schreiben_zahl(skript, "Main", "MA", 99); }},
        {"map side too large", [&] { ini::schreiben_zahl(skript, "Main", "MS", 5000); }},
        {"negative clan table", [&] { ini::schreiben_zahl(skript, "Main", "GA", -5); }},
        {"huge person table", [&] { ini::schreiben_zahl(skript, "Main", "PA", 2000000000); }},
        {"huge path pool", [&] { ini::schreiben_zahl(skript, "Main", "PatA", 2000000000); }},
        {"more persons than the map holds", [&] { ini::schreiben_zahl(skript, "Main", "PA", 1016); }},
        {"more objects than the map holds", [&] { ini::schreiben_zahl(skript, "Main", "OA", 1016); }},
        {"more paths than persons", [&] { ini::schreiben_zahl(skript, "Main", "PatA", 1003); }},
        {"more harbours than objects", [&] { ini::schreiben_zahl(skript, "Main", "HA", 1002); }},
        {"player outside the clans", [&] { ini::schreiben_zahl(skript, "Main", "SpielerID", 2); }},
        {"broken map", [&] { std::ofstream(spielstand("Gut") / "Map.sav") << "A1\r\nBzz\r\n"; }},
        {"truncated map", [&] { std::ofstream(spielstand("Gut") / "Map.sav") << "A4\r\nB3\r\n"; }}};
    for (const Fall& f : faelle) {
        fs::remove_all(spielstand("Kaputt"));
        fs::remove_all(spielstand("Weg"));
        fs::copy(spielstand("Gut"), spielstand("Kaputt"));
        fs::rename(spielstand("Gut"), spielstand("Gut_"));
        fs::rename(spielstand("Kaputt"), spielstand("Gut"));
        f.verderben();
        const auto personen = Personen;
        const auto karte = Karte;
        AutosaveCheck = false;
        EXPECT_FALSE(LSU_Laden("Gut", "single\\")) << f.name;
        EXPECT_EQ(Fehlertext, "Savegame konnte nicht geladen werden: " + Programmpfad + "save\\single\\Gut")
            << f.name;
        EXPECT_EQ(Personen, personen) << f.name;
        EXPECT_EQ(Karte, karte) << f.name;
        EXPECT_EQ(Spieler[1].Gold(), 500) << f.name;
        EXPECT_TRUE(SSL) << f.name;
        EXPECT_FALSE(Ladevorgang) << f.name;
        EXPECT_TRUE(AutosaveCheck) << f.name;
        Fehler_zuruecksetzen();
        fs::remove_all(spielstand("Gut"));
        fs::remove_all(spielstand("Weg"));
        fs::rename(spielstand("Gut_"), spielstand("Gut"));
    }
}

// A save file far larger than its writer makes for the save's map and tables is refused before
// it is read, and a script.ini that is missing or a folder too; each with a report that names
// the file. The running game stays.
TEST_F(Spielstaende, OversizedFilesAndAMissingScriptAreRefusedNamingTheFile) {
    kleines_spiel();
    ASSERT_TRUE(LSU_Speichern("Gut"));
    fs::rename(spielstand("Gut"), spielstand("Gut_"));
    auto wiederholt = [](const std::string& zeile, std::size_t bytes) {
        std::string text;
        while (text.size() < bytes) text += zeile;
        return text;
    };
    struct Fall {
        const char* datei;
        std::function<void(const fs::path&)> verderben;
    };
    auto ersetzen = [](std::string text) {
        return [text](const fs::path& p) {
            fs::remove(p);
            std::ofstream(p, std::ios::binary) << text;
        };
    };
    const Fall faelle[] = {
        {"script.ini", [](const fs::path& p) { fs::remove(p); }},
        {"script.ini", [](const fs::path& p) { fs::remove(p), fs::create_directories(p); }},
        {"script.ini", ersetzen("[Main]\r\n" + wiederholt("Notiz=eine Zeile des Spielers\r\n", 1 << 20))},
        {"AAU.sav", ersetzen(wiederholt("1/1\r\n", 1 << 20))},
        {"EDU.sav", ersetzen(wiederholt("0/0/0\r\n", 1 << 20))},
        {"F.sav", ersetzen(wiederholt("1/2/3/4/5/6\r\n", 1 << 20))},
        {"BrU.sav", ersetzen(wiederholt("1/" + std::string(200, '7') + "\r\n", 4 << 20))},
        {"Map.sav", ersetzen("A0\r\n" + wiederholt("F0/1\r\n", 1 << 20))},
        {"Iconpack.BMP", ersetzen(std::string(300u << 20, 'B'))},
    };
    Errorloger = true;
    const std::string config = Programmpfad + Configdatei;
    for (const Fall& f : faelle) {
        fs::remove_all(spielstand("Gut"));
        fs::copy(spielstand("Gut_"), spielstand("Gut"));
        f.verderben(spielstand("Gut") / f.datei);
        Datei_loeschen(config);
        Fehler_zuruecksetzen();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(LSU_Laden("Gut", "single\\")) << f.datei;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << f.datei;
        EXPECT_EQ(Fehlertext, "Savegame konnte nicht geladen werden: " + Programmpfad + "save\\single\\Gut")
            << f.datei;
        const int n = ini::lesen_zahl(config, "Allgemein", "Errorlog", 0);
        int genannt = 0;
        for (int i = 0; i < n; ++i)
            genannt += ini::lesen_text(config, "Errorlog", std::to_string(i), "")
                           .ends_with(": " + Programmpfad + "save\\single\\Gut\\" + f.datei);
        EXPECT_EQ(genannt, 1) << f.datei << ": one report names the file";
        EXPECT_TRUE(SSL) << f.datei;
        EXPECT_EQ(Spieler[1].Gold(), 500) << f.datei;
        EXPECT_EQ(Personen[1].Hunger(), 40) << f.datei;
    }
    Errorloger = false;
}

TEST_F(Spielstaende, ScriptKeysAreReadWithTheirDefaultsAndPlacementMode) {
    kleines_spiel();
    Spieler[1].Startphase() = 1;
    GUI_KT = false;
    ASSERT_TRUE(LSU_Speichern("Keys"));
    const std::string skript = (spielstand("Keys") / "script.ini").string();
    EXPECT_EQ(ini::lesen_text(skript, "Main", "GUI_Kt", "?"), "0");
    for (const char* k : {"SBMAi", "SBGOi", "SGT", "SGKL", "Hasen_WarenID", "ELE", "WV"})
        ASSERT_TRUE(ini::schreiben_text(skript, "Main", k, "kein Wert")) << k;
    ASSERT_TRUE(ini::schreiben_zahl(skript, "Main", "DiaU_Startpunkt", 65));
    ohne_pruefliste("Keys");
    SBU_Start_ID = 0;
    Neuzeichnen = false;
    // This game has no image packs: each is reported and the load goes on to its end.
    ASSERT_FALSE(fs::exists(spielstand("Keys") / "Iconpack.BMP"));
    ASSERT_TRUE(LSU_Laden("Keys", "single\\"));
    EXPECT_TRUE(Neuzeichnen);
    EXPECT_EQ(SBMAi, 100);
    EXPECT_EQ(SingelGameTYPWahl, 2);
    EXPECT_EQ(SBGOi, 8000) << "the same goal as a new set-up";
    EXPECT_EQ(SingelGameKILevel, 1) << "computer clans of an older save still build";
    EXPECT_EQ(WV, 0);
    EXPECT_FALSE(GUI_KT);
    EXPECT_TRUE(Platzierungsmodus);
    EXPECT_EQ(Bau_Typ, SBU_Start_ID);
    EXPECT_EQ(Spieler[1].Startphase(), 1);
    EXPECT_EQ(GU, 1234);
    EXPECT_EQ(Personen.size(), 3u);
    EXPECT_EQ(Personen_hoechster_Index, 1);
    EXPECT_EQ(Personen[1].Hunger(), 40);
    EXPECT_EQ(Karte[5].Person(), 1);
    EXPECT_EQ(Karte[0].Block(), 2);
}

TEST_F(Spielstaende, RabbitLimitsFromTheScriptAreBroughtIntoRange) {
    // Beyond 255 a hole could breed a count that its own save line cannot hold again.
    struct Fall {
        int max, init;
        int erwartet_max, erwartet_init;
    };
    for (const Fall f : {Fall{300, 400, 255, 255}, Fall{0, 0, 1, 1}, Fall{20, 7, 20, 7}}) {
        SCOPED_TRACE(std::to_string(f.max) + "/" + std::to_string(f.init));
        kleines_spiel();
        ASSERT_TRUE(LSU_Speichern("Hasen"));
        const std::string skript = (spielstand("Hasen") / "script.ini").string();
        ASSERT_TRUE(ini::schreiben_zahl(skript, "Main", "Hasen_Max", f.max));
        ASSERT_TRUE(ini::schreiben_zahl(skript, "Main", "Hasen_Init", f.init));
        ohne_pruefliste("Hasen");
        Fehler_zuruecksetzen();
        ASSERT_TRUE(LSU_Laden("Hasen", "single\\"));
        EXPECT_EQ(Hasen_Max, f.erwartet_max);
        EXPECT_EQ(Hasen_Init, f.erwartet_init);
        fs::remove_all(spielstand("Hasen"));
    }
}

TEST_F(Spielstaende, TheListHoldsTheFirstTenFolders) {
    LSU_Spielstaende_auflisten();
    EXPECT_EQ(LSU_Spielstand_Letzter, -1) << "no folder: list unchanged";
    fs::create_directories(spielstand("A"));
    welt.ordner().dir().write("save/single/A/script.ini", "[Main]\r\nTime=01.02.2026 10:11:12\r\n");
    welt.ordner().dir().write("save/single/keinordner.txt", "x");
    fs::create_directories(spielstand("B"));
    LSU_Spielstaende_auflisten();
    ASSERT_EQ(LSU_Spielstand_Letzter, 1);
    for (int i = 0; i < 2; ++i) {
        const LSU_Spielstand& e = LSU_Spielstandliste[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.Zeit, e.Name == "A" ? "01.02.2026 10:11:12" : "Not Found") << e.Name;
    }
    EXPECT_EQ(LSU_Spielstandliste[2].Name, "");
    for (int i = 0; i < 11; ++i) fs::create_directories(spielstand("S").string() + std::to_string(i));
    LSU_Spielstaende_auflisten();
    EXPECT_EQ(LSU_Spielstand_Letzter, 9);
    LSU_Spielstand_loeschen((spielstand("A")).string());
    EXPECT_FALSE(fs::exists(spielstand("A")));
    EXPECT_TRUE(LSU_Ordner_loeschen((spielstand("B")).string()));
}

// The list shows the newest saves first (by their script.ini, else the folder; equally new ones
// by name) and pages through all of them, ten at a time.
TEST_F(Spielstaende, TheListIsNewestFirstAndPagesThroughEverySave) {
    const auto jetzt = fs::file_time_type::clock::now();
    std::vector<std::string> erwartet;
    for (int i = 0; i < 23; ++i) {
        const std::string name = std::string(1, static_cast<char>('a' + i)) + "spiel";
        fs::create_directories(spielstand(name));
        // Every third save has no script.ini: its folder's time counts.
        const fs::path p = i % 3 == 0 ? spielstand(name) : spielstand(name) / "script.ini";
        if (i % 3 != 0)
            welt.ordner().dir().write("save/single/" + name + "/script.ini", "[Main]\r\nTime=t\r\n");
        // Saves 20..22 are equally old; the others grow newer with i.
        fs::last_write_time(p, jetzt - std::chrono::hours(i >= 20 ? 100 : 50 - i));
    }
    for (int i = 19; i >= 0; --i) erwartet.push_back(std::string(1, static_cast<char>('a' + i)) + "spiel");
    for (const char* n : {"uspiel", "vspiel", "wspiel"}) erwartet.push_back(n);
    auto seite = [] {
        std::vector<std::string> namen;
        for (int i = 0; i <= LSU_Spielstand_Letzter; ++i)
            namen.push_back(LSU_Spielstandliste[static_cast<std::size_t>(i)].Name);
        return namen;
    };
    auto erwartete_seite = [&](int von, int bis) {
        return std::vector<std::string>(erwartet.begin() + von, erwartet.begin() + bis);
    };
    LSU_Spielstand_Seite = 0;
    LSU_Spielstaende_auflisten();
    ASSERT_EQ(LSU_Spielstaende_alle.size(), 23u);
    EXPECT_EQ(seite(), erwartete_seite(0, 10));
    LSU_Spielstaende_blaettern(-1);
    EXPECT_EQ(seite(), erwartete_seite(0, 10)) << "no page before the first";
    LSU_Spielstaende_blaettern(1);
    EXPECT_EQ(seite(), erwartete_seite(10, 20));
    LSU_Spielstaende_blaettern(1);
    EXPECT_EQ(seite(), erwartete_seite(20, 23));
    EXPECT_EQ(LSU_Spielstand_Letzter, 2);
    EXPECT_EQ(LSU_Spielstandliste[3].Name, "");
    LSU_Spielstaende_blaettern(1);
    EXPECT_EQ(LSU_Spielstand_Seite, 20) << "no page after the last";
    // Deleting the last saves of the last page shows the page before.
    for (int i = 20; i < 23; ++i) fs::remove_all(spielstand(erwartet[static_cast<std::size_t>(i)]));
    LSU_Spielstaende_auflisten();
    EXPECT_EQ(seite(), erwartete_seite(10, 20));
}

TEST_F(Spielstaende, TheDialogSavesUnderTheTypedNameAndRefusesTheIronName) {
    kleines_spiel();
    GUI_Info_zuruecksetzen();
    LSU_Speichername = "IRONMODUS";
    LSU_Speichern_Dialog();
    EXPECT_FALSE(fs::exists(spielstand("IRONMODUS")));
    EXPECT_EQ(GUI_Infoanzahl, 0);

    // The save goes on beside the frames and is announced once it is in place on the disk.
    LSU_Speichername = "Mein Spiel";
    LSU_Speichern_Dialog();
    EXPECT_EQ(LSU_Letzter_Speichername, "Mein Spiel");
    EXPECT_FALSE(Speichervorgang);
    LSU_Speichern_abwarten();
    EXPECT_TRUE(fs::exists(spielstand("Mein Spiel") / "script.ini"));
    ASSERT_EQ(GUI_Infoanzahl, 1);
    EXPECT_EQ(GUI_Infoliste[0].Text, "Gespeichert alsMein Spiel");

    // In iron mode the folder is always IRONMODUS; a failed save is not announced.
    KSL = true;
    ui.edikte_scheitern = true;
    LSU_Speichern_Dialog();
    LSU_Speichern_abwarten();
    EXPECT_EQ(GUI_Infoanzahl, 1);
    ui.edikte_scheitern = false;
    LSU_Speichern_Dialog();
    LSU_Speichern_abwarten();
    EXPECT_TRUE(fs::exists(spielstand("IRONMODUS")));
    LSU_Speichername.clear();
    LSU_Letzter_Speichername.clear();
    GUI_Info_zuruecksetzen();
}

// Outside iron mode the iron-mode name is refused in any letter case: the file system would
// find the iron-mode folder under each of them.
TEST_F(Spielstaende, TheIronNameIsRefusedInAnyCase) {
    kleines_spiel();
    KSL = true;
    ASSERT_TRUE(LSU_Speichern("IRONMODUS"));
    const std::string iron = lesen(spielstand("IRONMODUS") / "G.sav");
    KSL = false;
    Spieler[1].Gold() = 7;
    GUI_Info_zuruecksetzen();
    for (const char* name : {"IRONMODUS", "ironmodus", "IronModus"}) {
        LSU_Speichername = name;
        LSU_Speichern_Dialog();
        EXPECT_EQ(lesen(spielstand("IRONMODUS") / "G.sav"), iron) << name;
        EXPECT_EQ(GUI_Infoanzahl, 0) << name;
    }
    EXPECT_FALSE(LSU_Ironname("IRONMODUS2"));
    LSU_Speichername.clear();
    LSU_Letzter_Speichername.clear();
}

// Iron mode holds the autosave on while it runs; the player's own setting stays what the
// options and Config.ini show, and comes back with the next game outside iron mode.
TEST_F(Spielstaende, IronModeKeepsThePlayersAutosaveSetting) {
    kleines_spiel();
    ASSERT_TRUE(LSU_Speichern("Frei"));
    KSL = true;
    ASSERT_TRUE(LSU_Speichern("IRONMODUS"));
    ASSERT_TRUE(ini::schreiben_bool(Programmpfad + "Config.ini", "Allgemein", "AutosaveCheck", false));
    Config_laden();
    ASSERT_FALSE(AutosaveCheck);
    ASSERT_TRUE(LSU_Laden("IRONMODUS", "single\\"));
    EXPECT_TRUE(AutosaveCheck);
    EXPECT_FALSE(AutosaveEinstellung);
    Config_speichern();
    EXPECT_FALSE(ini::lesen_bool(Programmpfad + "Config.ini", "Allgemein", "AutosaveCheck", true));
    ASSERT_TRUE(LSU_Laden("Frei", "single\\"));
    EXPECT_FALSE(AutosaveCheck);
    Config_zuruecksetzen();
}

TEST_F(Spielstaende, TheBackdropLoadClearsTheGameFlagsAndEndsInTheMainMenu) {
    kleines_spiel();
    KSL = true;
    LSU_Hintergrund_laden();
    EXPECT_FALSE(SSL || KSL || MSL || ISL);
    EXPECT_EQ(ui.panels, (std::vector<int>{0, 64, 1}));
    EXPECT_TRUE(welt.gemeldet()) << "no backdrop game in an empty program folder";
    // The menu stands before an empty world, not the game before.
    EXPECT_TRUE(Personen.empty());
    EXPECT_TRUE(Spieler.empty());
    EXPECT_FALSE(Platzierungsmodus);

    // A backdrop whose human clan is still placing its start building shows no preview.
    kleines_spiel();
    Spieler[1].Startphase() = 1;
    ASSERT_TRUE(LSU_Speichern("KAP0"));
    fs::create_directories(programm() / "save" / "Kampagne");
    fs::rename(spielstand("KAP0"), programm() / "save" / "Kampagne" / "KAP0");
    LSU_Hintergrund_laden();
    EXPECT_EQ(Spieler_Startphase(SpielerID), 1) << "the backdrop was loaded";
    EXPECT_FALSE(Platzierungsmodus);
}

// A load that breaks off after the running game was given up leaves no half game behind:
// an empty world, no game running, the load flag down.
TEST_F(Spielstaende, ALoadThatBreaksOffLeavesAnEmptyWorld) {
    struct Abbruch : Oberflaechenprotokoll {
        void IAU_Edikte_laden_Save(const std::string&) override { throw std::runtime_error("kaputt"); }
    } abbruch;
    kleines_spiel();
    ASSERT_TRUE(LSU_Speichern("Halb"));
    Oberflaeche_setzen(&abbruch);
    EXPECT_FALSE(LSU_Laden("Halb", "single\\"));
    Oberflaeche_setzen(&ui);
    EXPECT_NE(Fehlertext.find("LSU_Laden > abgebrochen (kaputt)"), std::string::npos) << Fehlertext;
    EXPECT_FALSE(Spiel_laeuft());
    EXPECT_FALSE(Ladevorgang);
    EXPECT_TRUE(Personen.empty());
    EXPECT_TRUE(Spieler.empty());
    EXPECT_TRUE(Objekte.empty());

    EXPECT_TRUE(Karte.empty()) << "no map of the game that is gone stays";

    // A table of the game whose file looks whole but whose rows are not (a row with fewer
    // fields than the table has) is found before the running game is given up: by the save's
    // record, and by reading the table ahead in a save from before the record (neither the
    // record nor the script's word of it), where the short row is all the load meets.
    kleines_spiel();
    const std::string p = (spielstand("Halb") / "P.sav").string();
    auto zeilen = *Textdatei_lesen(p);
    zeilen[1] = "40/5";
    ASSERT_TRUE(Textdatei_ersetzen_ungesichert(p, zeilen));
    for (const bool mit_liste : {true, false}) {
        if (!mit_liste) ohne_pruefliste("Halb");
        if (HasFatalFailure()) return;
        const auto personen = Personen;
        const auto karte = Karte;
        Fehler_zuruecksetzen();
        EXPECT_FALSE(LSU_Laden("Halb", "single\\"));
        EXPECT_EQ(Fehlertext, "Savegame konnte nicht geladen werden: " + Programmpfad + "save\\single\\Halb");
        EXPECT_TRUE(Spiel_laeuft()) << mit_liste;
        EXPECT_EQ(Personen, personen) << mit_liste;
        EXPECT_EQ(Karte, karte) << mit_liste;
        EXPECT_EQ(Spieler[1].Gold(), 500) << mit_liste;
    }
}

}  // namespace
