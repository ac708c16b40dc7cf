// Save games and the player's folders in them: the modes the player gave them, rights lent only
// where the system refuses, given back whatever ends a save or a deletion (a kill as well), and
// trees of any depth.
#include <fcntl.h>
#include <unistd.h>

#include "persistence/Spielstandwelt.h"

namespace {

class SpielstaendeRechte : public Spielstaende {
protected:
    // The player's folders in the save "Halt", with their modes; the save itself read-only too.
    struct Ordner {
        const char* name;
        mode_t modus;
    };
    static constexpr Ordner Spielerordner[] = {{"Geheim", 0}, {"Karten", 0555}, {"Karten/Alt", 0555}};
    // In a fresh save folder the save "Halt" (a person's hunger at 40) holding the player's folders,
    // each with a file, given to the ordinary user.
    void halt_mit_ordnern() {
        if (fs::exists(programm() / "save")) bhmtest::freigeben(programm() / "save");
        ASSERT_NO_FATAL_FAILURE(halt_gespeichert());
        ASSERT_NO_FATAL_FAILURE(ordner_geben("Halt"));
    }
    // The player's folders into the save `name`, and everything to the ordinary user.
    void ordner_geben(const std::string& name) {
        const fs::path stand = spielstand(name);
        for (const Ordner& o : Spielerordner) {
            fs::create_directories(stand / o.name);
            std::ofstream(stand / o.name / "karte.txt") << "Karte";
        }
        bhmtest::dem_Nutzer_geben(programm());
        for (auto o = std::rbegin(Spielerordner); o != std::rend(Spielerordner); ++o)
            ASSERT_EQ(::chmod((stand / o->name).c_str(), o->modus), 0);
        ASSERT_EQ(::chmod(stand.c_str(), 0555), 0);
    }
};

// Ends the process at the `n`-th step of the file layer as a kill would (nothing after it runs, no
// destructor, no lent mode given back), after writing the step's kind into the file `vermerk`.
struct Toetung {
    static inline int n = 0;
    static inline std::string vermerk;
    static void beobachten(Dateischritt s, const std::string&, const std::string&) {
        if (--n != 0) return;
        std::ofstream(vermerk) << static_cast<int>(s);
        ::_exit(0);
    }
};

}  // namespace

// As the ordinary user: whatever step of the file layer a kill ends a save over a read-only save
// at, or a deletion of it from the list, the next start gives back every mode that was lent: the
// player's folders (one nobody may read, read-only ones) have the modes the player gave them, in
// the game that is kept, and so has the read-only save when it is the one kept. Nothing of the
// record of lends stays.
TEST_F(SpielstaendeRechte, AKillAtAnyStepLeavesThePlayersFoldersWithTheirModes) {
    const fs::path save = programm() / "save", halt = spielstand("Halt"), ende = programm() / "ende";
    struct Fall {
        const char* art;
        std::function<void()> tun;
        bool bleibt;  // the save stays
    };
    const Fall faelle[] = {
        {"a save",
         [] {
             Personen[1].Hunger() = 99;
             LSU_Speichern("Halt");
         },
         true},
        {"a deletion", [] { LSU_Spielstand_loeschen(Programmpfad + "save\\single\\Halt"); }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        int getoetet = 0, geliehen = 0;
        for (int k = 1; k < 1000; ++k) {
            ASSERT_NO_FATAL_FAILURE(halt_mit_ordnern());
            fs::remove(ende);
            bhmtest::als_Nutzer([&] {
                Toetung::n = k;
                Toetung::vermerk = ende.string();
                Dateischritt_Beobachter_setzen(&Toetung::beobachten);
                f.tun();
                Dateischritt_Beobachter_setzen(nullptr);
            });
            if (!fs::exists(ende)) break;
            ++getoetet;
            geliehen += lesen(ende) == std::to_string(static_cast<int>(Dateischritt::geliehen));
            bhmtest::als_Nutzer([&] {
                struct Freigeben {
                    fs::path p;
                    ~Freigeben() { bhmtest::freigeben(p); }
                } danach{save};
                LSU_Spielstaende_aufraeumen();
                EXPECT_EQ(bhmtest::leihbuecher(save), std::vector<std::string>{}) << k;
                EXPECT_EQ(reste(save), std::vector<std::string>{}) << k;
                if (!fs::exists(halt)) {
                    EXPECT_FALSE(f.bleibt) << k;
                    return;
                }
                for (const Ordner& o : Spielerordner) {
                    if (f.bleibt || fs::exists(halt / o.name)) {
                        EXPECT_EQ(modus(halt / o.name), o.modus) << k << o.name;
                    }
                }
                if (!f.bleibt) return;
                Personen[1].Hunger() = 1;
                EXPECT_TRUE(LSU_Laden("Halt", "single\\")) << k << ": " << Fehlertext;
                EXPECT_TRUE(Personen[1].Hunger() == 40 || Personen[1].Hunger() == 99) << k;
                if (Personen[1].Hunger() == 40) {
                    EXPECT_EQ(modus(halt), 0555u) << k;
                }
            });
        }
        EXPECT_GT(getoetet, 3);
        EXPECT_GT(geliehen, 1) << "no kill while a right was lent";
        EXPECT_EQ(fs::exists(halt), f.bleibt) << "the run that was not ended";
    }
    bhmtest::freigeben(save);
}

namespace {

// Ends the process right after the file layer lent a folder rights, as a kill would.
void nach_dem_leihen_enden(Dateischritt s, const std::string&, const std::string&) {
    if (s == Dateischritt::geliehen) ::_exit(0);
}

}  // namespace

// As the ordinary user, a run is killed right after it lent the player's folder nobody may read in
// a save the rights to be carried (in a save over that save). Whatever the game does next with its
// saves gives the folder its mode back first: the start, the list, a load, the deletion of another
// save, a save of another name and one of the name that fails before it began. Another copy of the
// game that saves under the same name beside the frames, as F5, the autosave and the save dialog
// do, carries the folder into the new save with the mode the player gave it.
TEST_F(SpielstaendeRechte, WhatAKilledRunLeftLentNeverStaysLentNorGoesIntoANewSave) {
    const fs::path save = programm() / "save";
    auto speichern = [](const std::string& name) {
        Personen[1].Hunger() = 41;
        EXPECT_TRUE(LSU_Speichern(name, true, "Gespeichert als " + name)) << Fehlertext;
        LSU_Speichern_abwarten();
    };
    struct Fall {
        const char* art;
        const char* name;  // the save the killed run saved over
        std::function<void(const std::string& name)> tun;
        bool gespeichert;  // `tun` saves under the name
    };
    const Fall faelle[] = {
        {"the start", "Halt", [](const std::string&) { LSU_Spielstaende_aufraeumen(); }, false},
        {"the list", "Halt", [](const std::string&) { LSU_Spielstaende_auflisten(); }, false},
        {"a load", "Halt",
         [](const std::string& name) { EXPECT_TRUE(LSU_Laden(name, "single\\")) << Fehlertext; }, false},
        {"the deletion of another save", "Halt",
         [](const std::string&) { LSU_Spielstand_loeschen(Programmpfad + "save\\single\\Anderes"); }, false},
        {"a save of another name", "Halt", [&](const std::string&) { speichern("Anderes"); }, false},
        {"a save of the name that fails", "Halt",
         [&](const std::string& name) {
             ui.edikte_scheitern = true;
             EXPECT_FALSE(LSU_Speichern(name, true, "Gespeichert als " + name));
             // What the failed save puts right, it does beside the frames, as every save does.
             LSU_Speichern_abwarten();
             ui.edikte_scheitern = false;
         },
         false},
        {"F5 in another copy", "Quicksave", speichern, true},
        {"the autosave in another copy", "Autosave", speichern, true},
        {"a name typed in another copy", "Jo's Spiel", speichern, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        const fs::path geheim = spielstand(f.name) / "Geheim";
        if (fs::exists(save)) bhmtest::freigeben(save);
        fs::remove_all(save);
        kleines_spiel();
        Personen[1].Hunger() = 40;
        ASSERT_TRUE(LSU_Speichern("Anderes"));
        ASSERT_TRUE(LSU_Speichern(f.name));
        ASSERT_NO_FATAL_FAILURE(ordner_geben(f.name));
        bhmtest::als_Nutzer([&] {
            Personen[1].Hunger() = 99;
            Dateischritt_Beobachter_setzen(&nach_dem_leihen_enden);
            LSU_Speichern(f.name);
            ADD_FAILURE() << "the run was not ended";
        });
        EXPECT_EQ(modus(geheim), 0500u) << "ended while it lent";
        bhmtest::als_Nutzer([&] {
            f.tun(f.name);
            EXPECT_EQ(modus(geheim), 0u);
            EXPECT_EQ(bhmtest::leihbuecher(save), std::vector<std::string>{});
            ASSERT_EQ(::chmod(geheim.c_str(), 0700), 0);
            EXPECT_EQ(lesen(geheim / "karte.txt"), "Karte");
            if (f.gespeichert) {
                Personen[1].Hunger() = 1;
                EXPECT_TRUE(LSU_Laden(f.name, "single\\")) << Fehlertext;
                EXPECT_EQ(Personen[1].Hunger(), 41) << "the new save is in place";
            }
            bhmtest::freigeben(save);
        });
    }
}

namespace {

// Counts the lends of rights the file layer notes and makes.
struct Leihen {
    static inline int anzahl = 0;
    static void zaehlen(Dateischritt s, const std::string&, const std::string&) {
        if (s == Dateischritt::vermerkt || s == Dateischritt::geliehen) ++anzahl;
    }
};

}  // namespace

// Root is refused nothing: as root the game changes no mode of the player's folders in two saves and
// a deletion of a save holding a folder nobody may read and read-only ones, where an ordinary user
// is lent rights.
TEST_F(SpielstaendeRechte, AsRootNoModeOfThePlayersFoldersChanges) {
    ASSERT_EQ(::geteuid(), 0u) << bhmtest::Root_noetig;
    auto speichern_und_loeschen = [] {
        Leihen::anzahl = 0;
        const Dateischritt_Beobachter vorher = Dateischritt_Beobachter_setzen(&Leihen::zaehlen);
        for (const int hunger : {41, 42}) {
            Personen[1].Hunger() = hunger;
            EXPECT_TRUE(LSU_Speichern("Halt")) << Fehlertext;
        }
        EXPECT_TRUE(LSU_Ordner_loeschen(Programmpfad + "save\\single\\Halt")) << Fehlertext;
        Dateischritt_Beobachter_setzen(vorher);
        return Leihen::anzahl;
    };
    ASSERT_NO_FATAL_FAILURE(halt_mit_ordnern());
    bhmtest::als_Nutzer([&] { EXPECT_GT(speichern_und_loeschen(), 0) << "an ordinary user is lent rights"; });
    ASSERT_NO_FATAL_FAILURE(halt_mit_ordnern());
    EXPECT_EQ(speichern_und_loeschen(), 0);
    EXPECT_FALSE(fs::exists(spielstand("Halt")));
}

namespace {

// `n` folders "t", each in the one before, in the folder `p`, made a level at a time (a path of them
// all would be far too long for the system).
void kette_anlegen(const fs::path& p, int n) {
    fs::create_directories(p);
    int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < n && fd >= 0; ++i) {
        ::mkdirat(fd, "t", 0755);
        const int unten = ::openat(fd, "t", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = unten;
    }
    ASSERT_GE(fd, 0);
    ::close(fd);
}

// Deletes the folders "t" in `p` however deep they go, a level at a time from the deepest, holding
// two descriptors at the most.
void kette_loeschen(const fs::path& p) {
    int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), tiefe = 0;
    for (int unten;
         fd >= 0 && (unten = ::openat(fd, "t", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) >= 0;
         ++tiefe) {
        ::close(fd);
        fd = unten;
    }
    for (; fd >= 0 && tiefe > 0; --tiefe) {
        const int oben = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = oben;
        EXPECT_EQ(::unlinkat(fd, "t", AT_REMOVEDIR), 0);
    }
    if (fd >= 0) ::close(fd);
}

}  // namespace

// A save folder holding a tree 20,000 folders deep ends neither a save over it nor its deletion
// from the list: each stops at the folder 64 deep and names it. The save over it fails, and the
// save that stands stays whole; the deletion takes all else.
TEST_F(SpielstaendeRechte, ATreeOfAnyDepthInASaveNeverEndsTheGame) {
    ASSERT_NO_FATAL_FAILURE(halt_gespeichert());
    bhmtest::dem_Nutzer_geben(programm());
    const std::string ziel = Programmpfad + "save\\single\\Halt";
    std::string tief = ziel + "\\Tief";
    for (int i = 0; i < 64; ++i) tief += "\\t";
    tief += " (tiefer als 64 Ordner)";
    bhmtest::als_Nutzer([&] {
        ASSERT_NO_FATAL_FAILURE(kette_anlegen(spielstand("Halt") / "Tief", 20000));
        Personen[1].Hunger() = 41;
        std::vector<std::string> b = ohne_packs(berichte([] { LSU_Speichern("Halt"); }));
        EXPECT_EQ(b, (std::vector<std::string>{
                         "LSU_Speichern > kann nicht mitnehmen: " + tief,
                         "LSU_Speichern > Spiel nicht gespeichert, der alte Spielstand bleibt: " + ziel}));
        Personen[1].Hunger() = 1;
        EXPECT_TRUE(LSU_Laden("Halt", "single\\")) << Fehlertext;
        EXPECT_EQ(Personen[1].Hunger(), 40);
        // Deleted from the list, all of it goes but the tree.
        b = berichte([&] { LSU_Spielstand_loeschen(ziel); });
        EXPECT_EQ(b, std::vector<std::string>{"LSU_Ordner_loeschen > kann nicht loeschen: " + tief});
        EXPECT_EQ(Ordner_eintraege(ziel), std::vector<std::string>{"Tief"});
        kette_loeschen(spielstand("Halt") / "Tief");
    });
}

namespace {

// Where the save's new folder is to be marked complete, a file takes that name first: after the
// last file of the new folder is flushed (its record).
fs::path Im_Weg;
void fertig_belegen(Dateischritt s, const std::string& pfad, const std::string&) {
    if (s == Dateischritt::gesichert && fs::path(pfad).filename() == "Pruefsummen.sav" && !fs::exists(Im_Weg))
        std::ofstream(Im_Weg) << "im Weg";
}

}  // namespace

// A save whose new folder cannot be marked complete (renamed) tells why, with both names; the old
// save stays and loads.
TEST_F(SpielstaendeRechte, ASaveThatCannotMarkItsFolderCompleteTellsWhy) {
    kleines_spiel();
    ASSERT_TRUE(LSU_Speichern("Halt"));
    Im_Weg = programm() / "save" / "~Halt.fertig";
    const std::string save = Programmpfad + "save\\";
    Personen[1].Hunger() = 99;
    const Dateischritt_Beobachter vorher = Dateischritt_Beobachter_setzen(&fertig_belegen);
    const std::vector<std::string> b = ohne_packs(berichte([] { LSU_Speichern("Halt"); }));
    Dateischritt_Beobachter_setzen(vorher);
    EXPECT_EQ(
        b, (std::vector<std::string>{"LSU_Speichern > kann nicht umbenennen: " + save + "~Halt.neu nach " +
                                         save + "~Halt.fertig (" + std::strerror(ENOTDIR) + ")",
                                     "LSU_Speichern > Spiel nicht gespeichert, der alte Spielstand bleibt: " +
                                         save + "single\\Halt"}));
    fs::remove(Im_Weg);
    Personen[1].Hunger() = 1;
    EXPECT_TRUE(LSU_Laden("Halt", "single\\")) << Fehlertext;
    EXPECT_EQ(Personen[1].Hunger(), 40);
}
