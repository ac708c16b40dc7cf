// The save. It promises: the frame thread does at a save's start only what fixes the save's
// content (the game turned into bytes, each pack held as it is) and, where that fails, names what
// failed and the save's real name without touching a folder of the saves; everything that looks at
// the folders of the saves (making them, the tidy-up of a save cut off, the old save's spellings and
// keys, writing and flushing the files, putting the folder in place) is the save's own work, beside
// the frames for the game's own saves. The new save takes the old one's place only when every file
// was written, flushed and checked as a load checks it, so a failed save keeps the old game; its
// writer holds the new folder locked until the save has ended.
#include "persistence/Spielstaende.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "economy/Arbeiterslots.h"
#include "economy/Baumenue.h"
#include "economy/Diagramm.h"
#include "economy/Logik.h"
#include "economy/Objekte.h"
#include "economy/Spieler.h"
#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "foundation/Bild.h"
#include "foundation/Bilddatei.h"
#include "foundation/Gebaeudeatlas.h"
#include "foundation/Iconpacks.h"
#include "foundation/Info.h"
#include "foundation/Namen.h"
#include "foundation/Packbilder.h"
#include "foundation/Schablonen.h"
#include "foundation/Spielstatus.h"
#include "economy/Warenindex.h"
#include "persistence/Kartendatei.h"
#include "persistence/Schablonendateien.h"
#include "persistence/Spielstand_Skript.h"
#include "persistence/Spielstandpruefung.h"
#include "persistence/Tabellendateien.h"
#include "economy/Haefen.h"
#include "economy/Schiffe.h"
#include "economy/Schutt.h"
#include "economy/Warenstatistik.h"
#include "population/Personenindex.h"
#include "population/Animation.h"
#include "population/Arbeitsamt.h"
#include "population/Befehlsliste.h"
#include "population/Briefe.h"
#include "population/Wohnraum.h"
#include "world/Ernte.h"
#include "world/Hasen.h"
#include "world/Kartengenerator.h"
#include "world/Wachstum.h"
#include "platform/base/Datei.h"
#include "platform/base/Ini.h"
#include "platform/base/Ordnerabbild.h"
#include "platform/base/Text1252.h"
#include "population/Edikte.h"
#include "population/Personen.h"
#include "world/Gelaende.h"
#include "world/Inseln.h"
#include "world/Karte.h"
#include "world/Pfade.h"
#include "world/Ressourcen.h"
#include "persistence/Spielstaende_intern.h"

using namespace spielstaende;

namespace {

// A pack of the running game held for its save as it was when the game was turned into bytes (see
// Packbild_festhalten): its writer gives it its name in the save folder beside the frames.
struct Gehaltenes_Pack {
    std::string name;
    Dateihalt datei;
};

// The files of a save as it goes to the disk, beside the frames: `dateien` (the game turned into
// bytes) and the packs held for it (`packs`, copied a block at a time) are written into the folder
// `voll`, which holds the save's other packs already, each flushed;
// a file keeps the spelling the old save `alt` (empty: none; it may be `voll` itself) gave it,
// and whatever else the old save holds is carried over as it stands (Ordner_mitnehmen). Last the
// record of the game's files (LSU_Spielname), their checksums taken from the bytes in memory and,
// for the packs and a file of the game's carried over (a pack the running game lacks), from
// reading them a block at a time; then the folder is flushed. Every other entry is the player's
// (a note, a film, a file manager's dotfile or thumbnails, links): carried over, never listed,
// never read, never followed. Each file is listed once, whichever way it came into the folder.
// Before the folder counts as written, it is checked against its record as a load checks it
// (by the sizes on the disk and the checksums taken on the way): a save that would not load is no
// save. False when a file could not be written or kept, or the check failed (reported to
// `melden`).
bool ordner_schreiben(const std::string& voll, const std::vector<Abbilddatei>& dateien,
                      const std::vector<Gehaltenes_Pack>& packs, const std::string& alt,
                      void (*melden)(const std::string&)) {
    const std::vector<std::string> alte = alt.empty() ? std::vector<std::string>{} : dateien_von(alt);
    std::vector<LSU_Pruefeintrag> eintraege;
    std::vector<std::string> namen;
    auto aufnehmen = [&](const std::string& name, const std::string& bytes) {
        eintraege.push_back({name, static_cast<std::int64_t>(bytes.size()), LSU_Pruefsumme(bytes)});
        namen.push_back(name);
    };
    auto scheitern = [&](const std::string& datei) {
        melden("LSU_Speichern > kann nicht schreiben: " + datei + grund());
        return false;
    };
    // A file keeps the spelling the old save gave it.
    auto name_fuer = [&](const std::string& name) {
        const std::string alter_name = eintrag_suchen(alte, name);
        return alter_name.empty() ? name : alter_name;
    };
    for (const Abbilddatei& d : dateien) {
        const std::string name = name_fuer(d.name);
        if (!Datei_neu_schreiben_gesichert(voll + "\\" + name, d.bytes)) return scheitern(voll + "\\" + name);
        aufnehmen(name, d.bytes);
    }
    for (const Gehaltenes_Pack& pack : packs) {
        const std::string name = name_fuer(pack.name), datei = voll + "\\" + name;
        // A second name of the very file held, where the file system gives one: nothing of it is
        // read, and it is listed with the packs that have one below. Else its bytes are copied.
        if (Zweitname_geben(pack.datei, datei)) continue;
        LSU_Pruefeintrag e{name, 0, 0};
        if (!Datei_neu_schreiben_gesichert(datei, pack.datei, [&](std::string_view block) {
                e.groesse += static_cast<std::int64_t>(block.size());
                e.summe = LSU_Pruefsumme(block, e.summe);
            }))
            return scheitern(datei);
        eintraege.push_back(std::move(e));
        namen.push_back(name);
    }
    // The packs in the folder as second names (a missing one was reported when the game was
    // turned into bytes); those copied above are listed already.
    const std::vector<std::string> da = dateien_von(voll);
    for (const char* pack : LSU_Bildpakete) {
        const std::string e = eintrag_suchen(da, pack);
        if (e.empty() || !eintrag_suchen(namen, e).empty()) continue;
        const std::string name = name_fuer(e);
        // A new spelling of the same name would be found as the file itself: the rename goes by
        // a name of its own.
        if (name != e && !(Pfad_umbenennen(voll + "\\" + e, voll + "\\" + name + ".~") &&
                           Pfad_umbenennen(voll + "\\" + name + ".~", voll + "\\" + name)))
            return scheitern(voll + "\\" + name);
        const std::optional<LSU_Pruefeintrag> summe = datei_summe(voll, name);
        if (!summe || !Datei_sichern(voll + "\\" + name)) return scheitern(voll + "\\" + name);
        eintraege.push_back(*summe);
        namen.push_back(name);
    }
    // What the old save holds beyond this one's files stays as it stands: the player's own files
    // and folders, say. Its record is replaced by this save's. Under a name of the game's only a
    // file the game can read is carried: whatever else stands there could not be listed, and
    // would cost the save its load.
    auto geschrieben = [&](const std::string& name) {
        return !eintrag_suchen(namen, name).empty() || cp1252_gleich_ohne_fall(name, LSU_Pruefliste_Name);
    };
    auto spieldatei = [](const std::string& datei) {
        return Eintrag_ansehen(datei).art == Eintragsart::datei && Datei_anfang_lesen(datei, 1);
    };
    std::vector<std::string> mitgenommen;
    if (!alt.empty() && alt != voll) {
        std::string fehler;
        auto auslassen = [&](const std::string& name) {
            return geschrieben(name) || (LSU_Spielname(name) && !spieldatei(alt + "\\" + name));
        };
        if (!Ordner_mitnehmen(alt, voll, auslassen, mitgenommen, fehler)) {
            melden("LSU_Speichern > kann nicht mitnehmen: " + fehler);
            return false;
        }
    } else if (!alt.empty()) {
        for (const std::string& name : Ordner_eintraege(voll))
            if (!geschrieben(name) && LSU_Spielname(name) && spieldatei(voll + "\\" + name))
                mitgenommen.push_back(name);
    }
    // A file of the game's carried over is listed and flushed like those written; the player's
    // are as sure on the disk as their owner left them.
    for (const std::string& name : mitgenommen) {
        if (!LSU_Spielname(name)) continue;
        const std::optional<LSU_Pruefeintrag> summe = datei_summe(voll, name);
        if (!summe || !Datei_sichern(voll + "\\" + name)) return scheitern(voll + "\\" + name);
        eintraege.push_back(*summe);
        namen.push_back(name);
    }
    LSU_Pruefsummen summen;
    for (const LSU_Pruefeintrag& e : eintraege) summen[e.name] = e.summe;
    const std::string liste = voll + "\\" + LSU_Pruefliste_Name;
    if (!Datei_neu_schreiben_gesichert(liste, LSU_Pruefliste_text(std::move(eintraege))))
        return scheitern(liste);
    if (!LSU_Pruefliste_pruefen(voll, true, "LSU_Speichern", &summen)) {
        melden("LSU_Speichern > Spielstand liesse sich nicht laden: " + voll);
        return false;
    }
    if (LSU_Ordner_sichern(voll)) return true;
    melden("LSU_Speichern > Spielstand nicht auf die Platte geschrieben: " + voll);
    return false;
}

// What a save whose game did not take its place says last: whether an old game stays there, and
// where the game folder went away meanwhile (renamed, moved), that nothing was made under its old
// name.
std::string nicht_gespeichert(const std::string& ziel) {
    const std::string fehlt = Spielordner_fehlt();
    if (!fehlt.empty()) return "LSU_Speichern > Spiel nicht gespeichert, " + fehlt + ": " + ziel;
    return Ordner_existiert(ziel)
               ? "LSU_Speichern > Spiel nicht gespeichert, der alte Spielstand bleibt: " + ziel
               : "LSU_Speichern > Spiel nicht gespeichert: " + ziel;
}

// How a save ended.
enum class Ausgang {
    gespeichert,      // in place and on the disk
    nicht_gesichert,  // in place, but a folder could not be flushed after a rename (reported)
    gescheitert,      // not in place (reported)
};

// What a save hands to the part that goes on beside the frames: the game turned into bytes (in
// the files of a folder as the game writes it with no old save there) and its packs held.
struct Speicherauftrag {
    std::string name;
    std::vector<Abbilddatei> dateien;
    std::vector<Gehaltenes_Pack> packs;
    // The game could not be taken (reported at the start): the save only puts right what a save of
    // the name cut off left, as every save does first, and ends without saving.
    bool nur_aufraeumen = false;
};

// Makes the folders of the saves where they are missing. A save is built in save\ and put in place
// in save\single\: where one of them is no folder and cannot be made one (a file stands there, the
// game folder went), its path and the system's reason; empty where both are folders.
std::string speicherordner_anlegen() {
    std::string kein_ordner;
    for (const char* ordner : {"save\\", "save\\single\\"})
        if (kein_ordner.empty() && !Ordner_existiert(Programmpfad + ordner) &&
            !Ordner_anlegen(Programmpfad + ordner))
            kein_ordner = Programmpfad + ordner + grund();
    for (const char* ordner : {"save\\Kampagne\\", "save\\multi\\"})
        if (!Ordner_existiert(Programmpfad + ordner)) Ordner_anlegen(Programmpfad + ordner);
    return kein_ordner;
}

// The script of the save's `dateien` (the game's keys, written as into no file) written into the
// text of the old save `ziel`'s script.ini, so that its other keys stay. False (reported to
// `melden`) when the old one cannot be read.
bool skript_einsetzen(std::vector<Abbilddatei>& dateien, const std::string& ziel, Melder melden) {
    const auto skript = std::find_if(dateien.begin(), dateien.end(), [](const Abbilddatei& d) {
        return cp1252_gleich_ohne_fall(d.name, LSU_Datei_Skript);
    });
    if (skript == dateien.end() || !Ordner_existiert(ziel)) return true;
    const std::string alt = eintrag_suchen(Ordner_eintraege(ziel), LSU_Datei_Skript);
    if (alt.empty()) return true;
    // A link there is never read through (what it names may be any file of the player's): the save
    // goes on with the game's own keys, and the link is no file of the save.
    if (const Eintragsart art = Eintrag_ansehen(ziel + "\\" + alt).art; art != Eintragsart::datei) {
        melden("LSU_Speichern > script.ini des vorigen Spielstands ist " + kein_spielstand(art) +
               ", seine Schluessel werden nicht uebernommen: " + ziel + "\\" + alt);
        return true;
    }
    const std::optional<std::string> bytes = Datei_lesen(ziel + "\\" + alt);
    std::optional<std::string> text = bytes ? ini::text_mit(*bytes, skript->bytes) : std::nullopt;
    if (!text) {
        melden("LSU_Speichern > kann nicht lesen: " + ziel + "\\" + alt);
        return false;
    }
    skript->bytes = std::move(*text);
    return true;
}

// The save of a game that was turned into bytes and whose packs are held, on its own thread where
// it goes on beside the frames: the folders of the saves are made where they are missing, a save
// of the name that was cut off is put right, the new folder is made and locked (another copy of
// the game started meanwhile leaves the folders of this save be), the files are written with the
// old save's spellings and keys and flushed, and the folder is marked complete and put in place.
// Reports go to `melden`.
Ausgang vollenden(Speicherauftrag& auftrag, Melder melden) {
    const std::string& name = auftrag.name;
    const std::string ziel = single_ordner(name), neu = neuer_ordner(name), fertig = fertiger_ordner(name);
    auto scheitern = [&] {
        melden(nicht_gespeichert(ziel));
        return Ausgang::gescheitert;
    };
    auto anderswo = [&] {
        melden(
            "LSU_Speichern > Spiel nicht gespeichert, ein anderes laufendes Spiel speichert unter "
            "diesem Namen: " +
            ziel);
        return Ausgang::gescheitert;
    };
    if (const std::string kein_ordner = speicherordner_anlegen(); !kein_ordner.empty()) {
        melden("LSU_Speichern > kann nicht schreiben: " + kein_ordner);
        return scheitern();
    }
    // What a run ended on the way left lent gets its mode back before the saves are looked at: a
    // folder of the old save that another copy of the game, killed in a save of this name, left
    // lent is never carried with the lent mode.
    alte_leihgaben_zurueckgeben();
    // The new save is built beside the old one and takes its place at the end.
    if (!unterbrochenen_aufraeumen(name, melden)) return anderswo();
    if (auftrag.nur_aufraeumen) return Ausgang::gescheitert;
    // A name that holds no save of the game's but a link (or a file) takes none: it goes aside under
    // another name, and what a link there named stays as it was and gives nothing to the save.
    if (const Eintragsart art = Eintrag_ansehen(ziel).art;
        art != Eintragsart::fehlt && art != Eintragsart::ordner &&
        !fremdes_beiseite(ziel, melden,
                          "unter dem Namen steht kein Spielstand, sondern " + kein_spielstand(art)))
        return scheitern();
    // A game left beside the saves that could not be put in place stays untouched by a new save.
    if (Ordner_existiert(fertig) || (!Ordner_existiert(ziel) && Ordner_existiert(alter_ordner(name)))) {
        melden("LSU_Speichern > Spiel nicht gespeichert, ein unterbrochener Spielstand liegt in: " +
               Programmpfad + "save");
        return Ausgang::gescheitert;
    }
    // The new folder is this save's once it holds its lock, until the save has ended. Another
    // copy of the game starting right now may take a folder not yet locked for one cut off and
    // clear it away: it is made anew then.
    Sperre sperre;
    bool angelegt = false;
    for (int versuch = 0; versuch < 3 && (versuch == 0 || sperre.stand() == Sperrstand::belegt); ++versuch) {
        angelegt = Ordner_existiert(neu) || Ordner_anlegen(neu);
        if (!angelegt) break;
        sperre = Sperre_nehmen(neu);
    }
    if (angelegt && sperre.stand() == Sperrstand::belegt && Ordner_existiert(neu)) return anderswo();
    // The new folder, under whatever name it comes to stand.
    const Eintragskennung eigen = Eintrag_ansehen(neu);
    if (!angelegt || sperre.stand() == Sperrstand::belegt || eigen.art != Eintragsart::ordner) {
        melden("LSU_Speichern > kann nicht schreiben: " + neu + (angelegt ? "" : grund()));
        return scheitern();
    }
    // Only this save's own folder is ever removed by it, whatever stands under its names now.
    auto eigener = [&](const std::string& pfad) { return Eintrag_ansehen(pfad) == eigen; };
    // Complete and on the disk: from here on a save cut off ends as this new game.
    const bool geschrieben =
        skript_einsetzen(auftrag.dateien, ziel, melden) &&
        ordner_schreiben(neu, auftrag.dateien, auftrag.packs, Ordner_existiert(ziel) ? ziel : "", melden);
    if (!geschrieben || !Pfad_umbenennen(neu, fertig)) {
        if (geschrieben)
            melden("LSU_Speichern > kann nicht umbenennen: " + neu + " nach " + fertig + grund());
        if (eigener(neu)) eigenes_loeschen(neu, melden);
        return scheitern();
    }
    // Marked complete: a folder flush that fails from here on leaves the new game where it is,
    // and is told as what it is.
    bool gesichert = LSU_Ordner_sichern(oben(fertig));
    schritt("fertig");
    if (!einsetzen(name, gesichert, melden, &eigen)) {
        // Where locks are refused, another copy of the game may have put this complete game in
        // place as one cut off: then it is saved.
        if (eigener(ziel)) {
            gesichert = LSU_Ordner_sichern(oben(ziel)) && gesichert;
            if (gesichert) return Ausgang::gespeichert;
            melden(nicht_gesichert_text(name));
            return Ausgang::nicht_gesichert;
        }
        if (Ordner_existiert(ziel) || !Spielordner_fehlt().empty()) {
            if (eigener(fertig)) eigenes_loeschen(fertig, melden);
            melden(nicht_gespeichert(ziel));
        } else {
            melden("LSU_Speichern > Spiel nicht an seinen Platz gebracht, es liegt unter: " + fertig +
                   (Ordner_existiert(alter_ordner(name)) ? "; der vorige unter: " + alter_ordner(name) : ""));
        }
        return Ausgang::gescheitert;
    }
    if (gesichert) return Ausgang::gespeichert;
    melden(nicht_gesichert_text(name));
    return Ausgang::nicht_gesichert;
}

// The save that goes on beside the frames; every save, load, listing and deletion of saves and
// the program's end wait for it first.
struct Abschlussfaden {
    std::thread faden;
    // 0 while it goes on, else 1 + its Ausgang.
    std::atomic<int> ergebnis{0};
    // Told once the save is in place on the disk; empty once told.
    std::string meldung;
    ~Abschlussfaden() {
        if (faden.joinable()) faden.join();
    }
} Abschluss;

int ergebnis_von(Ausgang a) { return 1 + static_cast<int>(a); }

// The part beside the frames: whatever ends it (a failure the file layer throws) ends it where it
// stands, as the program's end would; the next save, listing or start puts the folders right.
void nebenher_vollenden(Speicherauftrag& auftrag) {
    Ausgang a = Ausgang::gescheitert;
    try {
        a = vollenden(auftrag, &Datei_berichten);
    } catch (const std::exception& e) {
        Datei_berichten("LSU_Speichern > abgebrochen (" + std::string(e.what()) +
                        "): " + single_ordner(auftrag.name));
    } catch (...) {
        Datei_berichten("LSU_Speichern > abgebrochen: " + single_ordner(auftrag.name));
    }
    Abschluss.ergebnis = ergebnis_von(a);
}

// The pack `name` the running game shows, held as `gezeigt`, taken for the save whose copy of it is
// `nach` (`daten`: Daten's pack of the name, for the reports): the save holds the very file the
// game built the pictures from, whatever stands under its names now. Nothing of it is read where it
// is a bitmap as the game writes it (checked when it was shown; a second hold of it goes to the
// save's writer, which gives it its name beside the frames); any other picture is turned into those bytes. A
// file something wrote into since the game showed it holds other pictures than the game shows, and a picture
// the game cannot use as the pack is none for a save: the save is refused then, saying why. What made the
// shown pack other than its game had it is said at every save.
Packbild_Stand gezeigtes_festhalten(const Dateihalt& gezeigt, const std::string& name,
                                    const std::string& daten, const std::string& nach,
                                    std::vector<Gehaltenes_Pack>& packs) {
    // Named where the game showed it from (Daten, but where a load could not write its packs
    // there): nothing more is looked up for a report.
    auto datei = [&] { return Packbilder_gezeigt_aus() + name; };
    if (!gezeigt.unbeschrieben()) {
        Fehler_melden(
            "LSU_Spiel_speichern > in das Bildpaket wurde geschrieben, seit das Spiel es zeigt, der "
            "Spielstand haette andere Bilder als das Spiel (ein neues Spiel oder ein geladener "
            "Spielstand zeigt wieder seine eigenen): " +
            datei());
        return Packbild_Stand::fehlgeschlagen;
    }
    // A bitmap as the game writes it was checked when it was shown; another picture is read here.
    const std::string* geprueft = Packbild_gezeigt_geprueft(name);
    if (const std::string grund = geprueft ? *geprueft : Packbild_Art_pruefen(gezeigt, name);
        !grund.empty()) {
        Fehler_melden("LSU_Spiel_speichern > Bildpaket nicht zu gebrauchen (" + grund + "): " + datei());
        return Packbild_Stand::fehlgeschlagen;
    }
    if (const std::string& was = Packbild_gezeigt_aenderung(name); !was.empty())
        Fehler_melden("LSU_Spiel_speichern > Bildpaket anders als gespeichert, geht so in den Spielstand (" +
                      was + "): " + daten);
    if (geprueft) {
        Dateihalt zweiter = gezeigt.zweiter();
        if (!zweiter.gehalten()) {
            Fehler_melden("LSU_Spiel_speichern > Bildpaket nicht zu halten: " + datei());
            return Packbild_Stand::fehlgeschlagen;
        }
        packs.push_back({name, std::move(zweiter)});
        return Packbild_Stand::gehalten;
    }
    // Checked above: a picture the reader takes.
    const std::optional<std::string> bytes = Datei_anfang_lesen(gezeigt, std::string::npos);
    Bild bild;
    try {
        if (bytes) bild = Bild_lesen(*bytes);
    } catch (const std::exception&) {
    }
    if (!bytes || bild.pixel.empty()) {
        Fehler_melden("LSU_Spiel_speichern > Bildpaket nicht lesbar: " + datei());
        return Packbild_Stand::fehlgeschlagen;
    }
    return Packbild_als_BMP_schreiben(bild, nach);
}

// Turns the running game into the bytes of its files, in the image `abbild` of the folder `voll`;
// its image packs are held as they are now (`packs`), or, where one is not as the game writes it,
// turned into those bytes in the image. The only steps that touch the disk: each pack is looked
// up, opened and looked at, none waits for anything. False when something could not be taken
// (reported, naming what failed). `ordner_da`: `voll` is a folder on the disk, and the reports
// name it where the game could not be taken whole. Else it is the image of a folder a save makes
// later: the first pack that cannot be taken ends the work, and the caller names the save.
bool spiel_erfassen(const std::string& voll, Ordnerabbild& abbild, std::vector<Gehaltenes_Pack>& packs,
                    bool ordner_da) {
    Ordnerabbild_verwenden verwenden(abbild);
    auto d = [&](const char* name) { return voll + "\\" + name; };
    const bool gut =
        LSU_Karte_speichern(d(LSU_Datei_Karte)) && LSU_Personen_speichern(d(LSU_Datei_Personen)) &&
        WU_Speichern(d(LSU_Datei_Wachstum)) && Hase_Speichern(d(LSU_Datei_Hasen)) &&
        LSU_Hafenarray_speichern(d(LSU_Datei_Haefen)) && Schiff_File_Save(d(LSU_Datei_Schiffe)) &&
        JU_Speichern(d(LSU_Datei_Befehle)) && WRU_Speichern(d(LSU_Datei_Wohnraum)) &&
        AAU_Speichern(d(LSU_Datei_Arbeitsamt)) && ERU_Speichern(d(LSU_Datei_Ernte)) &&
        EDU_Speichern(d(LSU_Datei_Edikte)) && NGU_Speichern(voll + "\\") && SBLS_Schablonen_speichern(voll) &&
        DiaU_speichern(voll) && BMU_File_Save(d(LSU_Datei_Baumenue)) && LGK_File_Save(voll) &&
        GU_Warenwerte_speichern(d(LSU_Datei_Warenwerte)) && BrU_Speichern(d(LSU_Datei_Briefe)) &&
        Oberflaeche().IAU_Edikte_speichern(d(LSU_Datei_Interaktive_Edikte)) &&
        SchU_Schutt_File_Save(d(LSU_Datei_Schutt)) && LSU_Spieler_speichern(d(LSU_Datei_Spieler)) &&
        LSU_Objekte_speichern(d(LSU_Datei_Objekte)) && OB_File_Save(d(LSU_Datei_Arbeiterslots)) &&
        LSU_Patharray_speichern(d(LSU_Datei_Pfade)) && LSU_Script_schreiben(d(LSU_Datei_Skript)) &&
        packs_kopieren(
            Programmpfad + "Daten\\", voll + "\\", "LSU_Spiel_speichern",
            [&](const std::string& von, const std::string& nach, const std::string& name) {
                if (const Dateihalt* gezeigt = Packbild_gezeigt(name))
                    return gezeigtes_festhalten(*gezeigt, name, von + name, nach + name, packs);
                // A pack the game shows none of: what stands in Daten.
                Dateihalt gehalten;
                const Packbild_Stand stand = Packbild_festhalten(von + name, nach + name, gehalten);
                // A pack a load found other than its save had it, and the running game
                // has still: it goes into the save as it is, and the player hears so.
                const std::optional<Dateistand> zustand = gehalten.gehalten() ? gehalten.stand()
                                                          : stand == Packbild_Stand::geschrieben
                                                              ? Datei_stand(von + name)
                                                              : std::nullopt;
                if (zustand && Datei_als_veraendert_bekannt(*zustand))
                    Fehler_melden(
                        "LSU_Spiel_speichern > Bildpaket anders als gespeichert, geht so in den "
                        "Spielstand: " +
                        von + name);
                // Checked as a load checks it.
                const std::string grund =
                    stand == Packbild_Stand::gehalten      ? Packbild_Art_pruefen(gehalten, name)
                    : stand == Packbild_Stand::geschrieben ? Packbild_Art_pruefen(nach + name, name)
                                                           : std::string{};
                if (!grund.empty()) {
                    Fehler_melden("LSU_Spiel_speichern > Bildpaket nicht zu gebrauchen (" + grund +
                                  "): " + von + name);
                    return Packbild_Stand::fehlgeschlagen;
                }
                if (gehalten.gehalten()) packs.push_back({name, std::move(gehalten)});
                return stand;
            },
            !ordner_da);
    if (!gut && ordner_da) Fehler_melden("LSU_Spiel_speichern > Spielstand unvollstaendig: " + voll);
    return gut;
}

}  // namespace

bool LSU_Spiel_speichern(const std::string& ordner) {
    const std::string voll = Programmpfad + ordner;
    Ordnerabbild abbild(voll, true);
    std::vector<Gehaltenes_Pack> packs;
    // The game's files of an earlier save in the folder are taken as an old save's: written anew in
    // the spelling they have there, never taken for a pack; everything else is the player's.
    return spiel_erfassen(voll, abbild, packs, true) &&
           ordner_schreiben(voll, abbild.nehmen(), packs, voll, &Fehler_melden);
}

bool LSU_Speichern(const std::string& name, bool nebenher, const std::string& meldung) {
    // A save that starts takes the error line's earlier text off the screen: what it shows then is
    // what this save reports, and what a save still going on tells as it ends.
    if (Spiel_laeuft() && name_gueltig(name)) Fehlerzeile_leeren();
    LSU_Speichern_abwarten();
    Autosave_Zaehler = 0;
    // Where no save starts, the folders of the saves are made here; a save makes them itself.
    if (!Spiel_laeuft() || !name_gueltig(name)) {
        speicherordner_anlegen();
        leihordner_setzen();
        if (Spiel_laeuft())
            Fehler_melden("LSU_Speichern > kein gueltiger Name fuer einen Spielstand: " + name);
        return false;
    }
    // Here the frames wait only for what fixes the save's content: the game turned into bytes, in
    // an image of the new folder (the save makes the folder itself: no file of the image's is
    // looked for on the disk), and each pack held as it is now. Finding the folders, the old save
    // and its spellings, and what a save cut off left, is the save's own work (vollenden).
    Ordnerabbild abbild(neuer_ordner(name), true, true);
    std::vector<Gehaltenes_Pack> packs;
    bool erfasst = false;
    {
        // A save beside the frames that fails here tells it as it would there: its reports wait
        // for a frame, and the log is not written now; one that goes on tells them at once.
        std::optional<Fehler_Sammlung> zusammen;
        if (nebenher) zusammen.emplace();
        erfasst = spiel_erfassen(neuer_ordner(name), abbild, packs, false);
        if (!erfasst) {
            // The verdict is fixed: nothing is saved. What failed is reported already; the save is
            // named as the player knows it. What a save of the name cut off left is put right all
            // the same, as at every save, and as a save does it: beside the frames (no folder of
            // the saves is looked at here).
            Fehler_melden("LSU_Speichern > Spiel nicht gespeichert: " + single_ordner(name));
            packs.clear();
        }
    }
    // A save that goes on tells now what its start found.
    if (erfasst) Fehler_Wartende_melden();
    const auto auftrag = std::make_shared<Speicherauftrag>(Speicherauftrag{
        name, erfasst ? abbild.nehmen() : std::vector<Abbilddatei>{}, std::move(packs), !erfasst});
    Abschluss.meldung = erfasst ? meldung : std::string{};
    Abschluss.ergebnis = 0;
    if (nebenher) {
        try {
            Abschluss.faden = std::thread([auftrag] {
                // The save's reports reach the error line together, as it ends.
                const Fehler_Sammlung zusammen;
                nebenher_vollenden(*auftrag);
            });
            return erfasst;
        } catch (const std::system_error&) {
            // No thread to be had: the save ends here.
        }
    }
    Abschluss.ergebnis = ergebnis_von(vollenden(*auftrag, &Fehler_melden));
    std::string gesagt;
    const bool gespeichert = abschluss_nehmen(gesagt);
    ansagen(gesagt);
    return gespeichert;
}

void LSU_Speichern_abwarten() {
    std::string meldung;
    abschluss_nehmen(meldung);
    ansagen(meldung);
}

bool LSU_Speichern_laeuft() { return Abschluss.faden.joinable(); }

bool LSU_Speichern_melden() {
    if (!Abschluss.faden.joinable() || Abschluss.ergebnis == 0) return false;
    std::string meldung;
    const bool gespeichert = abschluss_nehmen(meldung);
    ansagen(meldung);
    return gespeichert;
}

void LSU_Speichern_Dialog() {
    if (!KSL && LSU_Ironname(LSU_Speichername)) return;
    Speichervorgang = true;
    Oberflaeche().Panelanzeigen(60);
    LSU_Letzter_Speichername = LSU_Speichername;
    // Announced as saved once the game is in place on the disk.
    LSU_Speichern(KSL ? LSU_Ironmodus : LSU_Speichername, true, "Gespeichert als" + LSU_Speichername);
    Speichervorgang = false;
}

namespace spielstaende {

// Waits for the save beside the frames and takes what it tells: its reports go to the error
// reporter; true when it put its game in place. Its announcement is returned in `meldung`, once,
// when the game is also sure to be on the disk; a save whose folder could not be flushed after
// it was in place has said so instead.
bool abschluss_nehmen(std::string& meldung) {
    if (Abschluss.faden.joinable()) Abschluss.faden.join();
    Fehler_Wartende_melden();
    const bool gespeichert = Abschluss.ergebnis == ergebnis_von(Ausgang::gespeichert);
    meldung = gespeichert ? std::exchange(Abschluss.meldung, {}) : std::string{};
    Abschluss.meldung.clear();
    return gespeichert || Abschluss.ergebnis == ergebnis_von(Ausgang::nicht_gesichert);
}

void ansagen(const std::string& meldung) {
    if (!meldung.empty()) GUI_Info_add(246, -1, meldung);
}
}  // namespace spielstaende
