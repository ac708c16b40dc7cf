#include "persistence/Spielstaende.h"

#include <algorithm>
#include <cstdint>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <system_error>
#include <thread>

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

void (*LSU_Speichern_Haltepunkt)(const char* schritt) = nullptr;
bool (*LSU_Ordner_sichern)(const std::string& pfad) = &Ordner_sichern;
std::array<LSU_Spielstand, LSU_Spielstaende_max> LSU_Spielstandliste;
int LSU_Spielstand_Letzter = -1;
std::vector<LSU_Spielstand> LSU_Spielstaende_alle;
int LSU_Spielstand_Seite = 0;
std::string LSU_Speichername;
std::string LSU_Letzter_Speichername;

namespace {

// The building atlas among the packs a saved game carries.
const char* const Atlas = LSU_Bildpakete[std::size(LSU_Bildpakete) - 1];

// A save name must be one folder name.
bool name_gueltig(const std::string& name) {
    if (name == "." || name == "..") return false;
    // Blanks alone name nothing the player could find again in the list.
    if (name.find_first_not_of(' ') == std::string::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) return false;
    return true;
}

void status(const std::string& text) { Oberflaeche().TPU_Ladestatus_add(text); }

// The folder of a saved game (without a trailing separator).
std::string spielstandordner(const std::string& name, const std::string& ordner) {
    return Programmpfad + "save\\" + ordner + name;
}

const char* const Hintergrund_Name = "KAP0";
const char* const Hintergrund_Ordner = "Kampagne\\";

// The name of the folder's entry that is `name` without regard to case; empty when none is.
std::string eintrag_suchen(const std::vector<std::string>& eintraege, const std::string& name) {
    for (const std::string& e : eintraege)
        if (e == name) return e;
    for (const std::string& e : eintraege)
        if (cp1252_gleich_ohne_fall(e, name)) return e;
    return {};
}

// Takes the packs of one folder into another (both ending with a separator) with `kopieren` (from,
// to, name; what became of the pack). A pack missing in the source is reported and skipped; false
// when an existing pack could not be taken.
template <class F>
bool packs_kopieren(const std::string& von, const std::string& nach, const std::string& routine, F kopieren) {
    bool gut = true;
    for (const char* name : LSU_Bildpakete) {
        const Packbild_Stand stand = kopieren(von, nach, name);
        if (stand == Packbild_Stand::fehlt) Fehler_melden(routine + " > Bildpaket fehlt: " + von + name);
        gut = stand != Packbild_Stand::fehlgeschlagen && gut;
    }
    if (!gut) Fehler_melden(routine + " > Bildpakete konnten nicht kopiert werden: " + nach);
    return gut;
}

// A pack of the running game held for its save as it was when the game was turned into bytes (see
// Packbild_festhalten): its writer gives it its name in the save folder beside the frames.
struct Gehaltenes_Pack {
    std::string name;
    Dateihalt datei;
};

// A pack of a loaded save into Daten.
Packbild_Stand pack_kopieren(const std::string& von, const std::string& nach, const std::string& name) {
    if (!Datei_existiert(von + name)) return Packbild_Stand::fehlt;
    const bool gut = name == Atlas ? SBA_Atlas_kopieren(von, nach, name) : SBI_Pack_kopieren(von, nach, name);
    return gut ? Packbild_Stand::geschrieben : Packbild_Stand::fehlgeschlagen;
}

// The system's reason for the file layer's last failure on this thread, for a report: " (...)".
std::string grund() {
    const std::string g = Datei_Fehlergrund();
    return g.empty() ? std::string{} : " (" + g + ")";
}

// The plain files of a folder.
std::vector<std::string> dateien_von(const std::string& ordner) {
    std::vector<std::string> namen;
    for (const std::string& name : Ordner_eintraege(ordner))
        if (Datei_existiert(ordner + "\\" + name)) namen.push_back(name);
    return namen;
}

// The record's entry of the file `name` of the folder `ordner` on the disk, read a block at a time
// (a pack is some megabytes), or known from the same file in the same state (Dateisumme_finden:
// the game replaces a pack as a whole and never writes into one, the same file serves Daten and
// every save of the game, and a change of its bytes by any other writer moves the time its node
// changed, which no tool can set back); nothing when it cannot be read. Saves beside the frames
// and loads use it from their own threads.
std::optional<LSU_Pruefeintrag> datei_summe(const std::string& ordner, const std::string& name) {
    const std::string pfad = ordner + "\\" + name;
    const std::optional<Dateistand> vorher = Datei_stand(pfad);
    if (vorher)
        if (const std::optional<std::uint32_t> summe = Dateisumme_finden(*vorher))
            return LSU_Pruefeintrag{name, vorher->kennung.groesse, *summe};
    const bool ruhig = vorher && Datei_ruht_bis_auf_eigene_Namen(*vorher);
    const std::optional<LSU_Pruefeintrag> e = LSU_Pruefeintrag_lesen(pfad, name);
    // The file read is the one measured before, unchanged while it was read.
    if (e && ruhig && vorher->kennung.groesse == e->groesse && Datei_stand(pfad) == vorher)
        Dateisumme_merken(*vorher, e->summe);
    return e;
}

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
        if (!Datei_schreiben_gesichert(voll + "\\" + name, d.bytes)) return scheitern(voll + "\\" + name);
        aufnehmen(name, d.bytes);
    }
    for (const Gehaltenes_Pack& pack : packs) {
        const std::string name = name_fuer(pack.name), datei = voll + "\\" + name;
        // A second name of the very file held, where the file system gives one: nothing of it is
        // read, and it is listed with the packs that have one below. Else its bytes are copied.
        if (Datei_verknuepfen(pack.datei, datei)) continue;
        LSU_Pruefeintrag e{name, 0, 0};
        if (!Datei_schreiben_gesichert(datei, pack.datei, [&](std::string_view block) {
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
    if (!Datei_schreiben_gesichert(liste, LSU_Pruefliste_text(std::move(eintraege)))) return scheitern(liste);
    if (!LSU_Pruefliste_pruefen(voll, true, "LSU_Speichern", &summen)) {
        melden("LSU_Speichern > Spielstand liesse sich nicht laden: " + voll);
        return false;
    }
    if (LSU_Ordner_sichern(voll)) return true;
    melden("LSU_Speichern > Spielstand nicht auf die Platte geschrieben: " + voll);
    return false;
}

bool vorhanden(const std::string& pfad) { return Pfad_aenderungszeit(pfad) >= 0; }

// Why a file of the save cannot be what its writer wrote; empty when it can be, or when it
// is missing and the game can do without it. Text files hold no control characters and end
// with a line end: a file cut off while written ends inside its last line. A table of whole
// rows has a line for each of its `zeilen` rows.
std::string textdatei_pruefen(const std::string& pfad, bool pflicht, std::int64_t zeilen) {
    if (!vorhanden(pfad)) return pflicht ? "Datei fehlt" : "";
    if (!Datei_existiert(pfad)) return "keine Datei";
    // The bytes the load holds of it, where it holds them, else from the disk.
    const Abbilddatei* abgebildet = Ordnerabbild_datei(pfad);
    const std::optional<std::string> gelesen = abgebildet ? std::nullopt : Datei_lesen(pfad);
    if (!abgebildet && !gelesen) return "Datei nicht lesbar";
    const std::string_view inhalt =
        abgebildet ? std::string_view(abgebildet->bytes) : std::string_view(*gelesen);
    auto fremd = [](unsigned char c) { return (c < 32) & (c != '\r') & (c != '\n') & (c != '\t'); };
    // One pass counts the control characters and the line ends together, a block at a time (which
    // the compiler turns into vector code); only a file that holds such a character looks for
    // where the first one stands.
    std::size_t fremde = 0, n = 0;
    for (std::size_t anfang = 0; anfang < inhalt.size(); anfang += 4096) {
        const std::string_view block = inhalt.substr(anfang, 4096);
        unsigned f = 0, z = 0;
        for (const char b : block) {
            const unsigned char c = static_cast<unsigned char>(b);
            f += fremd(c);
            z += c == '\n';
        }
        fremde += f;
        n += z;
    }
    if (fremde > 0) {
        const std::size_t i = static_cast<std::size_t>(
            std::find_if(inhalt.begin(), inhalt.end(),
                         [&](char c) { return fremd(static_cast<unsigned char>(c)); }) -
            inhalt.begin());
        return "keine Textdatei (Byte " + std::to_string(static_cast<unsigned char>(inhalt[i])) +
               " an Stelle " + std::to_string(i) + ")";
    }
    if (!inhalt.empty() && inhalt.back() != '\n') return "Datei endet mitten in einer Zeile";
    if (static_cast<std::int64_t>(n) < zeilen)
        return "Datei hat " + std::to_string(n) + " Zeilen, die Tabelle " + std::to_string(zeilen) +
               " Zeilen";
    return {};
}

// Why the file `pfad` cannot be the image pack `name` of a game (see Packbild_Art_pruefen); empty
// when it can, or where it is missing (the load reports that and goes on without it).
std::string pack_pruefen(const std::string& pfad, const std::string& name) {
    if (!vorhanden(pfad)) return {};
    if (!Datei_existiert(pfad)) return "keine Datei";
    return Packbild_Art_pruefen(pfad, name);
}

// True when every file of the save can be what its writer wrote, for the table sizes its script
// declares; each that cannot is reported.
bool dateien_pruefen(const std::string& pfad, const LSU_Groessen& g) {
    bool gut = true;
    auto melden = [&](const std::string& grund, const std::string& datei) {
        if (grund.empty()) return;
        Fehler_melden("LSU_Laden > " + grund + ": " + datei);
        gut = false;
    };
    auto zeilen = [](int hoechster) { return static_cast<std::int64_t>(hoechster) + 1; };
    for (std::size_t i = 0; i < std::size(LSU_Spieldateien); ++i) {
        const std::string name = LSU_Spieldateien[i], datei = pfad + "\\" + name;
        const std::int64_t n = name == "P.sav"    ? zeilen(g.PA)
                               : name == "G.sav"  ? zeilen(g.GA)
                               : name == "OB.sav" ? zeilen(g.OA)
                                                  : 0;
        melden(textdatei_pruefen(datei, i < LSU_Pflichtdateien, n), datei);
    }
    return gut;
}

// The load after the running game was given up; `karte` is the checked map, `packs_anders` the
// packs other than the save's record has them, `aus_daten` those the load takes from Daten.
bool aufbauen(const std::string& name, const std::string& ordner, const std::string& pfad,
              const std::optional<std::vector<Kartenlauf>>& karte,
              const std::vector<std::string>& packs_anders, const std::vector<std::string>& aus_daten);

// The state after a load that could not be finished: an empty world and no game running.
void leere_welt() {
    MG_Welt_zuruecksetzen();
    // The reset keeps the map for the next game's load; no map of a game that is gone stays.
    Karte.clear();
    SSL = KSL = MSL = ISL = false;
    Platzierungsmodus = false;
    Neuzeichnen = true;
}

// The folders a save of `name` builds beside the saves: the new game while it is written, the
// new game once it is complete, and the old one while the new one takes its place.
std::string single_ordner(const std::string& name) { return Programmpfad + "save\\single\\" + name; }
std::string neuer_ordner(const std::string& name) { return Programmpfad + "save\\~" + name + ".neu"; }
std::string fertiger_ordner(const std::string& name) { return Programmpfad + "save\\~" + name + ".fertig"; }
std::string alter_ordner(const std::string& name) { return Programmpfad + "save\\~" + name + ".alt"; }

void schritt(const char* name) {
    if (LSU_Speichern_Haltepunkt) LSU_Speichern_Haltepunkt(name);
}

// The folders in save\ that the game deletes, moves or carries the entries of as a whole, the tops
// of the trees it may lend rights in: a save in single\ (deleted from the list, carried into its
// successor, moved aside to ~<name>.alt and back) and the folders a save builds beside the saves,
// whose names begin with "~". Never save\ itself, single\, multi\ or Kampagne\.
bool leihbaum(std::string_view pfad) {
    const std::size_t schnitt = pfad.find('/');
    if (pfad.starts_with('~')) return schnitt == std::string_view::npos;
    return schnitt != std::string_view::npos && cp1252_gleich_ohne_fall(pfad.substr(0, schnitt), "single") &&
           pfad.find('/', schnitt + 1) == std::string_view::npos;
}

// The file layer notes the rights it lends to the player's folders beside the saves.
void leihgaben_ordner() { Leihgaben_Ordner_setzen(Programmpfad + "save", &leihbaum); }

// What a run ended on the way left lent gets its mode back before the folders of the saves are
// looked at: at the start, when the saves are listed, loaded or deleted, and in a save before it
// carries the old one (beside the frames: the frames do not wait for a look at the records).
void leihgaben_ordnen() {
    leihgaben_ordner();
    Leihgaben_beendeter_Laeufe_zurueckgeben(Programmpfad + "save");
}

// Moves `pfad` to the first free one of the names `stamm`, `stamm`1, `stamm`2, ... (a thousand);
// the name it has then, nothing where it could not be moved.
std::optional<std::string> unter_freiem_namen(const std::string& pfad, const std::string& stamm) {
    for (int n = 0; n < 1000; ++n) {
        const std::string frei = stamm + (n ? std::to_string(n) : "");
        if (Eintrag_ansehen(frei).art == Eintragsart::fehlt && Pfad_umbenennen(pfad, frei)) return frei;
    }
    return std::nullopt;
}

// The folder that holds a path (without the separator).
std::string oben(const std::string& pfad) { return pfad.substr(0, pfad.find_last_of('\\')); }

// Renames a folder of the saves and flushes the folders of both names: a step that follows may
// rely on the rename surviving a power cut. False when the rename failed; `gesichert` is
// cleared when it was done but could not be flushed.
bool umbenennen(const std::string& von, const std::string& nach, bool& gesichert) {
    if (!Pfad_umbenennen(von, nach)) return false;
    gesichert = LSU_Ordner_sichern(oben(nach)) &&
                (oben(von) == oben(nach) || LSU_Ordner_sichern(oben(von))) && gesichert;
    return true;
}

using Melder = void (*)(const std::string&);

// Deletes a folder the game keeps for itself beside the saves; what cannot go is reported to
// `melden`, naming the entry and the system's reason.
bool eigenes_loeschen(const std::string& pfad, Melder melden) {
    std::string fehler;
    if (Ordner_loeschen(pfad, fehler)) return true;
    melden("LSU_Speichern > kann nicht loeschen: " + fehler);
    return false;
}

// The old game of `name` that its successor replaced goes. What in it cannot go (an entry of
// another user's in a folder the player may not change: the player's own folders are emptied
// whatever their modes) is set aside under a name no save uses, so that it never holds up a save
// of the name; reported with the name it has then. Nothing of the player's is lost with it: the
// successor carries all of it. False when it stays where it is (reported).
bool alten_loeschen(const std::string& name, Melder melden) {
    const std::string alt = alter_ordner(name);
    if (eigenes_loeschen(alt, melden)) return true;
    const std::optional<std::string> rest =
        unter_freiem_namen(alt, Programmpfad + "save\\~" + name + ".rest");
    if (rest)
        melden("LSU_Speichern > was vom vorigen Spielstand nicht geloescht werden kann, liegt unter: " +
               *rest);
    return rest.has_value();
}

// Renames a folder beside the saves as umbenennen does; a rename that fails is reported to
// `melden` with both names and the system's reason.
bool umbenennen_melden(const std::string& von, const std::string& nach, bool& gesichert, Melder melden) {
    if (umbenennen(von, nach, gesichert)) return true;
    melden("LSU_Speichern > kann nicht umbenennen: " + von + " nach " + nach + grund());
    return false;
}

// Puts the complete new game of `name` in place: the old one goes aside first and is deleted
// last, once the new one is on the disk. False when a step failed (reported to `melden`); the old
// game is then in place again where it can be. `gesichert` is cleared when a rename was done but
// a folder could not be flushed: the old game then stays aside, in case the disk loses the
// renames. `eigen`: the new folder of the save that calls (nullptr for one cut off); where that is
// no longer the complete one beside the saves, nothing is moved (false, not reported): where locks
// are refused, another copy of the game may have put it in place, or taken it, as one cut off.
bool einsetzen(const std::string& name, bool& gesichert, Melder melden,
               const Eintragskennung* eigen = nullptr) {
    const std::string ziel = single_ordner(name), fertig = fertiger_ordner(name), alt = alter_ordner(name);
    if (eigen && Eintrag_ansehen(fertig) != *eigen) return false;
    if (Ordner_existiert(ziel)) {
        if (Ordner_existiert(alt) && !alten_loeschen(name, melden)) return false;
        if (!umbenennen_melden(ziel, alt, gesichert, melden)) return false;
        schritt("alt");
    }
    if (!umbenennen_melden(fertig, ziel, gesichert, melden)) {
        if (!Ordner_existiert(ziel) && Ordner_existiert(alt)) umbenennen_melden(alt, ziel, gesichert, melden);
        return false;
    }
    schritt("ziel");
    if (gesichert) alten_loeschen(name, melden);
    return true;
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

// What a save that put its game in place tells when a folder could not be flushed on the way:
// the game is in place, the disk may not have it yet, and the one before is kept aside.
std::string nicht_gesichert_text(const std::string& name) {
    return "LSU_Speichern > Spielstand an seinem Platz, aber nicht sicher auf der Platte (Ordner nicht "
           "gesichert): " +
           single_ordner(name) +
           (Ordner_existiert(alter_ordner(name)) ? "; der vorige liegt noch unter: " + alter_ordner(name)
                                                 : "");
}

// True when a complete new game of `name` is as its record says it was written. Every folder
// the game marks complete carries its record, listing every file in it: one without it lost
// files on the way to the disk (where folders cannot be flushed, a power cut may take entries
// of a folder whose files were flushed). Each failure is reported.
bool fertigen_pruefen(const std::string& name) {
    return LSU_Pruefliste_pruefen(fertiger_ordner(name), true, "LSU_Speichern");
}

// Whether another copy of the game may be at work on the save folder `pfad` (its writer holds
// the folder locked from its creation until its save has ended, also once it is in place): true
// when nothing stands there, when `sperre` holds its lock (taken now where it was not held yet),
// or where the file system keeps no locks (nobody can tell: what is there is taken as cut off).
// False when another holds it. A folder held stays under its name: only its holder moves it.
bool halten(const std::string& pfad, Sperre& sperre) {
    if (sperre.gehalten()) return true;
    sperre = Sperre_nehmen(pfad);
    return sperre.stand() != Sperrstand::belegt || Eintrag_ansehen(pfad).art == Eintragsart::fehlt;
}

// True when what `sperre` was taken for may go: it is held, or nobody can tell.
bool entfernbar(const Sperre& sperre) { return sperre.gehalten() || sperre.stand() == Sperrstand::ohne; }

// What stands under a name the game keeps for itself (`pfad`) and is no folder (a link, a plain
// file, ...) is none of the game's: it goes aside under a name the game does not keep, reported
// to `melden` with both names, and takes no save's place; a link there is never followed. False
// when it could not be moved (reported).
bool fremdes_beiseite(const std::string& pfad, Melder melden,
                      const std::string& was = "kein Spielstandordner unter einem Namen des Spiels") {
    const Eintragsart art = Eintrag_ansehen(pfad).art;
    if (art == Eintragsart::fehlt || art == Eintragsart::ordner) return true;
    if (const std::optional<std::string> frei = unter_freiem_namen(pfad, pfad + ".fremd")) {
        melden("LSU_Speichern > " + was + ", beiseite gelegt: " + pfad + "; er liegt nun unter: " + *frei);
        return true;
    }
    melden("LSU_Speichern > " + was + ", liegt im Weg: " + pfad);
    return false;
}

// What stands under a save's name and is no folder, for a report: a link (the game never follows
// one in its folder) or another entry.
std::string kein_spielstand(Eintragsart art) {
    return art == Eintragsart::verweis ? "ein Verweis"
           : art == Eintragsart::datei ? "eine Datei"
                                       : "kein Ordner";
}

// How many damaged games of a name are kept aside, the newest: enough to look into what went
// wrong, never a pile that grows with every failure of a flaky disk.
constexpr int Beschaedigte_max = 3;
// The n-th newest damaged game of `name` kept aside (0: the newest); earlier versions numbered up
// to 9 in the order they were made.
std::string beschaedigter_ordner(const std::string& name, int n) {
    return Programmpfad + "save\\~" + name + ".beschaedigt" + (n ? std::to_string(n) : "");
}
constexpr int Beschaedigte_Namen = 10;

// Puts the damaged complete game of `name` aside as the newest damaged one: those kept before
// move one number on, and what lies beyond the newest Beschaedigte_max goes (what cannot is
// reported to `melden`). The path it has then (that of the complete game still where it could not
// be moved).
std::string beschaedigten_beiseite(const std::string& name, Melder melden) {
    std::vector<int> da;
    for (int n = 0; n < Beschaedigte_Namen; ++n) {
        const std::string pfad = beschaedigter_ordner(name, n);
        fremdes_beiseite(pfad, melden);
        if (Eintrag_ansehen(pfad).art == Eintragsart::ordner) da.push_back(n);
    }
    const std::size_t bleiben = Beschaedigte_max - 1;
    for (std::size_t i = bleiben; i < da.size(); ++i)
        eigenes_loeschen(beschaedigter_ordner(name, da[i]), melden);
    // From the oldest kept on, each to the next number (free by then).
    for (std::size_t i = std::min(da.size(), bleiben); i-- > 0;)
        if (da[i] != static_cast<int>(i) + 1)
            Pfad_umbenennen(beschaedigter_ordner(name, da[i]),
                            beschaedigter_ordner(name, static_cast<int>(i) + 1));
    const std::string neu = beschaedigter_ordner(name, 0), fertig = fertiger_ordner(name);
    return Eintrag_ansehen(neu).art == Eintragsart::fehlt && Pfad_umbenennen(fertig, neu) ? neu : fertig;
}

// A save of `name` cut off (the program ended on the way) leaves its folders beside the saves.
// A complete new game goes into place once its record shows it whole; with none, an old game
// that was moved aside goes back; what is left over goes. A complete game that is not whole
// takes no save's place: it goes aside as ~<name>.beschaedigt (the newest few are kept), and an
// old one stays. Whatever stands under those names and is no folder goes aside first. A save
// another copy of the game is writing or putting in place (it holds its folder locked) is left to
// that one: false then. Every folder is looked at again when it is moved or deleted. What is done
// and what fails is reported to `melden`.
bool unterbrochenen_aufraeumen(const std::string& name, Melder melden = &Fehler_melden) {
    const std::string ziel = single_ordner(name), alt = alter_ordner(name), neu = neuer_ordner(name);
    const std::string fertig = fertiger_ordner(name);
    // Where something could not be moved, nothing else is done under the name (reported).
    bool frei = true;
    for (const std::string& pfad : {neu, fertig, alt}) frei = fremdes_beiseite(pfad, melden) && frei;
    if (!frei) return true;
    Sperre neu_sperre, fertig_sperre, ziel_sperre;
    if (!halten(neu, neu_sperre) || !halten(fertig, fertig_sperre) || !halten(ziel, ziel_sperre))
        return false;
    schritt("angesehen");
    bool gesichert = true;
    const bool alter_da = Ordner_existiert(ziel) || Ordner_existiert(alt);
    // A complete game that came since the first look is held by the copy that made it.
    if (Ordner_existiert(fertig) && !halten(fertig, fertig_sperre)) return false;
    if (Ordner_existiert(fertig) && !fertigen_pruefen(name)) {
        if (alter_da && !Ordner_existiert(ziel)) umbenennen_melden(alt, ziel, gesichert, melden);
        // It goes aside under a name no save uses, so that the next save of the name is not held
        // up by it.
        const std::string beiseite = beschaedigten_beiseite(name, melden);
        melden(alter_da
                   ? "LSU_Speichern > unterbrochener Spielstand beschaedigt, der vorige bleibt: " + ziel +
                         "; der unterbrochene liegt unter: " + beiseite
                   : "LSU_Speichern > unterbrochener Spielstand beschaedigt, es gab keinen vorigen: " + ziel +
                         "; der unterbrochene liegt unter: " + beiseite);
    } else if (Ordner_existiert(fertig)) {
        if (einsetzen(name, gesichert, melden)) {
            // Its lock went with it.
            ziel_sperre = std::move(fertig_sperre);
            melden(gesichert ? "LSU_Speichern > unterbrochener Spielstand fertig gespeichert: " + ziel
                             : nicht_gesichert_text(name));
        } else {
            melden("LSU_Speichern > unterbrochener Spielstand liegt noch unter: " + fertig);
        }
    } else if (!Ordner_existiert(ziel) && Ordner_existiert(alt)) {
        if (umbenennen_melden(alt, ziel, gesichert, melden))
            melden("LSU_Speichern > unterbrochener Spielstand, der alte ist wieder da: " + ziel);
        else
            melden("LSU_Speichern > unterbrochener Spielstand liegt noch unter: " + alt);
    }
    // A new folder that never got complete is given up: the player hears that the save was cut
    // off and which game is kept. A copy of the game that began a save since the first look holds
    // its new folder.
    if (Eintrag_ansehen(neu).art != Eintragsart::fehlt) {
        if (!halten(neu, neu_sperre)) return false;
        if (entfernbar(neu_sperre) && Ordner_existiert(neu)) {
            eigenes_loeschen(neu, melden);
            melden(Ordner_existiert(ziel)
                       ? "LSU_Speichern > unterbrochener Spielstand verworfen, der vorige bleibt: " + ziel
                       : "LSU_Speichern > unterbrochener Spielstand verworfen, es gab keinen vorigen: " +
                             ziel);
        }
    }
    // An old game beside its successor goes once the successor is sure to be on the disk. One
    // another copy of the game put in place since the first look is that copy's: it deletes the
    // old one itself.
    if (!Ordner_existiert(fertig) && Ordner_existiert(ziel) && Ordner_existiert(alt)) {
        if (!halten(ziel, ziel_sperre)) return false;
        if (entfernbar(ziel_sperre) && LSU_Ordner_sichern(oben(ziel)) && LSU_Ordner_sichern(oben(alt)))
            alten_loeschen(name, melden);
    }
    return true;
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
        return cp1252_gleich_ohne_fall(d.name, "script.ini");
    });
    if (skript == dateien.end() || !Ordner_existiert(ziel)) return true;
    const std::string alt = eintrag_suchen(Ordner_eintraege(ziel), "script.ini");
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
    leihgaben_ordnen();
    // The new save is built beside the old one and takes its place at the end.
    if (!unterbrochenen_aufraeumen(name, melden)) return anderswo();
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

// Iron mode always autosaves; it leaves the player's own setting as it is.
void autosave_schalter_setzen() {
    if (KSL)
        AutosaveCheck = true;
    else
        AutosaveCheck = AutosaveEinstellung =
            Config_ReadBool(Configdatei, "Allgemein", "AutosaveCheck", true);
}

// The pack `name` the running game shows, held as `gezeigt`, taken for the save whose copy of it is
// `nach` (`daten`: Daten's pack of the name, for the reports): the save holds the very file the
// game built the pictures from, whatever stands under its names now. Only its head is read where it
// is a bitmap as the game writes it (a second hold of it goes to the save's writer, which gives
// it its name beside the frames); any other picture is turned into those bytes. A file something
// wrote into since the game showed it holds other pictures than the game shows, and a picture the
// game cannot use as the pack is none for a save: the save is refused then, saying why. What made
// the shown pack other than its game had it is said at every save.
Packbild_Stand gezeigtes_festhalten(const Dateihalt& gezeigt, const std::string& name,
                                    const std::string& daten, const std::string& nach,
                                    std::vector<Gehaltenes_Pack>& packs) {
    // Named as the player knows it: Daten's pack where that is the file, else where it was shown from
    // (looked up only for a report).
    auto datei = [&] {
        const std::optional<Dateikennung> in_daten = Datei_kennung(daten);
        return in_daten && gezeigt.stand() && in_daten->geraet == gezeigt.stand()->kennung.geraet &&
                       in_daten->knoten == gezeigt.stand()->kennung.knoten
                   ? daten
                   : Packbilder_gezeigt_aus() + name;
    };
    if (!gezeigt.unbeschrieben()) {
        Fehler_melden(
            "LSU_Spiel_speichern > in das Bildpaket wurde geschrieben, seit das Spiel es zeigt, der "
            "Spielstand haette andere Bilder als das Spiel (ein neues Spiel oder ein geladener "
            "Spielstand zeigt wieder seine eigenen): " +
            datei());
        return Packbild_Stand::fehlgeschlagen;
    }
    if (const std::string grund = Packbild_Art_pruefen(gezeigt, name); !grund.empty()) {
        Fehler_melden("LSU_Spiel_speichern > Bildpaket nicht zu gebrauchen (" + grund + "): " + datei());
        return Packbild_Stand::fehlgeschlagen;
    }
    if (const std::string& was = Packbild_gezeigt_aenderung(name); !was.empty())
        Fehler_melden("LSU_Spiel_speichern > Bildpaket anders als gespeichert, geht so in den Spielstand (" +
                      was + "): " + daten);
    if (BMP_Datei_wie_geschrieben(gezeigt)) {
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
// (reported).
bool spiel_erfassen(const std::string& voll, Ordnerabbild& abbild, std::vector<Gehaltenes_Pack>& packs) {
    Ordnerabbild_verwenden verwenden(abbild);
    auto d = [&](const char* name) { return voll + "\\" + name; };
    const bool gut =
        LSU_Karte_speichern(d("Map.sav")) && LSU_Personen_speichern(d("P.sav")) && WU_Speichern(d("F.sav")) &&
        Hase_Speichern(d("H.sav")) && LSU_Hafenarray_speichern(d("HA.sav")) &&
        Schiff_File_Save(d("HS.sav")) && JU_Speichern(d("W.sav")) && WRU_Speichern(d("WRU.sav")) &&
        AAU_Speichern(d("AAU.sav")) && ERU_Speichern(d("ERU.sav")) && EDU_Speichern(d("EDU.sav")) &&
        NGU_Speichern(voll + "\\") && SBLS_Schablonen_speichern(voll) && DiaU_speichern(voll) &&
        BMU_File_Save(d("BMU.sav")) && LGK_File_Save(voll) && GU_Warenwerte_speichern(d("GUSPA.sav")) &&
        BrU_Speichern(d("BrU.sav")) && Oberflaeche().IAU_Edikte_speichern(d("IAU_Edikt.sav")) &&
        SchU_Schutt_File_Save(d("SUT.sav")) && LSU_Spieler_speichern(d("G.sav")) &&
        LSU_Objekte_speichern(d("OB.sav")) && OB_File_Save(d("OBMA.sav")) &&
        LSU_Patharray_speichern(d("Pat.sav")) && LSU_Script_schreiben(d("script.ini")) &&
        packs_kopieren(Programmpfad + "Daten\\", voll + "\\", "LSU_Spiel_speichern",
                       [&](const std::string& von, const std::string& nach, const std::string& name) {
                           if (const Dateihalt* gezeigt = Packbild_gezeigt(name))
                               return gezeigtes_festhalten(*gezeigt, name, von + name, nach + name, packs);
                           // A pack the game shows none of: what stands in Daten.
                           Dateihalt gehalten;
                           const Packbild_Stand stand =
                               Packbild_festhalten(von + name, nach + name, gehalten);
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
                           const std::string grund = stand == Packbild_Stand::gehalten
                                                         ? Packbild_Art_pruefen(gehalten, name)
                                                     : stand == Packbild_Stand::geschrieben
                                                         ? Packbild_Art_pruefen(nach + name, name)
                                                         : std::string{};
                           if (!grund.empty()) {
                               Fehler_melden("LSU_Spiel_speichern > Bildpaket nicht zu gebrauchen (" + grund +
                                             "): " + von + name);
                               return Packbild_Stand::fehlgeschlagen;
                           }
                           if (gehalten.gehalten()) packs.push_back({name, std::move(gehalten)});
                           return stand;
                       });
    if (!gut) Fehler_melden("LSU_Spiel_speichern > Spielstand unvollstaendig: " + voll);
    return gut;
}

}  // namespace

bool LSU_Spiel_speichern(const std::string& ordner) {
    const std::string voll = Programmpfad + ordner;
    Ordnerabbild abbild(voll, true);
    std::vector<Gehaltenes_Pack> packs;
    // The game's files of an earlier save in the folder are taken as an old save's: written anew in
    // the spelling they have there, never taken for a pack; everything else is the player's.
    return spiel_erfassen(voll, abbild, packs) &&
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
        leihgaben_ordner();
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
    if (!spiel_erfassen(neuer_ordner(name), abbild, packs)) {
        // Nothing is saved; a save of the name that was cut off is put right all the same, as at
        // every save.
        speicherordner_anlegen();
        leihgaben_ordnen();
        unterbrochenen_aufraeumen(name);
        Fehler_melden(nicht_gespeichert(single_ordner(name)));
        return false;
    }
    const auto auftrag =
        std::make_shared<Speicherauftrag>(Speicherauftrag{name, abbild.nehmen(), std::move(packs)});
    Abschluss.meldung = meldung;
    Abschluss.ergebnis = 0;
    if (nebenher) {
        try {
            Abschluss.faden = std::thread([auftrag] {
                // The save's reports reach the error line together, as it ends.
                const Fehler_Sammlung zusammen;
                nebenher_vollenden(*auftrag);
            });
            return true;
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

void LSU_Karte_aufbauen() {
    for (std::size_t c = 0; c < Karte.size(); ++c) MG_Feld_Textur(static_cast<int>(c));
    IU_Inseln_erzeugen();
    IU_Spielerfelder_anlegen();
}

namespace {

// The persons, clans and objects of the save being loaded, read before the running game is
// given up; nullptr when the load reads them from the files.
struct Vorab_Tabellen {
    std::vector<Personenzeile> p;
    std::vector<Spielerzeile> g;
    std::vector<Objektzeile> o;
};
Vorab_Tabellen* Vorab = nullptr;

}  // namespace

bool LSU_Einheiten_laden(const std::string& pfad) {
    auto d = [&](const char* name) { return pfad + "\\" + name; };
    // The persons, clans and objects are the game: each table is read whole or the load fails.
    bool gut = true;
    auto tabelle = [&](auto& t, auto* vorab, const std::string& datei) {
        if (vorab && vorab->size() == t.size()) {
            t = std::move(*vorab);
        } else if (!Datei_existiert(datei)) {
            Fehler_melden("LSU_Laden > Datei fehlt: " + datei);
            gut = false;
        } else {
            gut = LoadfromArrayFile(t, datei) && gut;
        }
    };
    status("Lade Personen");
    tabelle(Personen, Vorab ? &Vorab->p : nullptr, d("P.sav"));
    status("Lade Kaninchen");
    Hase_Laden(d("H.sav"));
    Hafen_File_Load(d("HA.sav"));
    Schiff_File_Load(d("HS.sav"));
    status(W("Lade Bauernhöfe und Förster"));
    WU_Laden(d("F.sav"));
    status(W("Lade Arbeitsaufträge"));
    JU_Laden(d("W.sav"));
    WRU_Laden(d("WRU.sav"));
    AAU_Laden(d("AAU.sav"));
    ERU_Laden(d("ERU.sav"));
    EDU_Laden(d("EDU.sav"));
    NGU_Laden(pfad + "\\");
    LGK_File_Load(pfad);
    status(W("Lade Gebäude"));
    tabelle(Objekte, Vorab ? &Vorab->o : nullptr, d("Ob.sav"));
    status("Lade Mitspieler");
    tabelle(Spieler, Vorab ? &Vorab->g : nullptr, d("G.sav"));
    status("Lade Pathfinder");
    LSU_Patharray_Load(d("Pat.sav"));
    return gut;
}

namespace {

// Reads a file of the folder `pfad` into `abbild` (left out when it cannot be read).
void datei_einlesen(Ordnerabbild& abbild, const std::string& pfad, const std::string& name) {
    const std::string datei = pfad + "\\" + name;
    const std::int64_t zeit = Pfad_aenderungszeit(datei);
    if (std::optional<std::string> bytes = Datei_lesen(datei)) abbild.setzen(name, std::move(*bytes), zeit);
}

// Reads the files of the save folder `pfad` that the load uses into `abbild`, each once: the
// record, and the game's files (whose sizes were checked) where the record gives them the size
// they have. Files of another size, others and unreadable ones are left on the disk for the checks
// to find. The image packs stay on the disk too: the pictures are built from them only where they
// are not those of the game running already; `stueckweise` gets those the record lists, for their
// checksums, which are taken a block at a time. The player's files are never read, also where
// the record of an earlier version lists them.
void ordner_einlesen(Ordnerabbild& abbild, const std::string& pfad, std::vector<std::string>& stueckweise) {
    auto einlesen = [&](const std::string& name) { datei_einlesen(abbild, pfad, name); };
    std::optional<std::vector<LSU_Pruefeintrag>> liste;
    const std::vector<std::string> namen = dateien_von(pfad);
    const std::string liste_name = eintrag_suchen(namen, LSU_Pruefliste_Name);
    if (!liste_name.empty() && Datei_groesse(pfad + "\\" + liste_name) <= 64 * 1024) {
        einlesen(liste_name);
        if (const Abbilddatei* d = abbild.finden(liste_name)) liste = LSU_Pruefliste_lesen(d->bytes);
    }
    auto einer_von = [](const std::string& name, const auto& spielnamen) {
        return std::any_of(std::begin(spielnamen), std::end(spielnamen),
                           [&](const char* n) { return cp1252_gleich_ohne_fall(name, n); });
    };
    for (const std::string& name : namen) {
        if (abbild.finden(name) && abbild.finden(name)->name == name) continue;
        const LSU_Pruefeintrag* gelistet = nullptr;
        if (liste)
            for (const LSU_Pruefeintrag& e : *liste)
                if (e.name == name) gelistet = &e;
        if (gelistet && Datei_groesse(pfad + "\\" + name) != gelistet->groesse) continue;
        if (einer_von(name, LSU_Spieldateien))
            einlesen(name);
        else if (gelistet && einer_von(name, LSU_Bildpakete))
            stueckweise.push_back(name);
    }
}

// The checksums of the image's files and of the files `stueckweise` of the folder `pfad`, worked
// out on a thread of their own (here where no thread can be had).
std::future<LSU_Pruefsummen> pruefsummen_beiher(const Ordnerabbild& abbild, const std::string& pfad,
                                                const std::vector<std::string>& stueckweise) {
    auto rechnen = [&abbild, pfad, stueckweise] {
        LSU_Pruefsummen summen;
        for (const Abbilddatei& d : abbild.dateien()) summen[d.name] = LSU_Pruefsumme(d.bytes);
        for (const std::string& name : stueckweise)
            if (const std::optional<LSU_Pruefeintrag> e = datei_summe(pfad, name)) summen[name] = e->summe;
        return summen;
    };
    try {
        return std::async(std::launch::async, rechnen);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, rechnen);
    }
}

// True when `pack` is among the packs `packs_anders` names.
bool pack_anders(const std::vector<std::string>& packs_anders, const std::string& pack) {
    return std::any_of(packs_anders.begin(), packs_anders.end(),
                       [&](const std::string& p) { return cp1252_gleich_ohne_fall(p, pack); });
}

// What the report of a pack other than its save's record has it adds where the pack is one file
// under other names too (Daten's and other saves'): the game makes such a file read-only, so only
// a writer whom modes do not hold back (root, or any writer on a disk that holds no modes) wrote
// into it, and every name of it has its bytes now. How the player gets the saves back.
std::string geteilt_hinweis(const std::string& datei, bool anders) {
    if (!anders) return {};
    const Dateihalt h = Datei_halten(datei);
    const int namen = Datei_namen(h);
    if (namen < 2) return {};
    return "; ein anderes Programm hat in die Datei geschrieben, die dieser Spielstand mit " +
           std::to_string(namen - 1) +
           " weiteren Namen teilt (Daten und andere Spielstaende), sie alle haben nun dieses Bild; ein "
           "neues Spiel schreibt die Bildpakete in Daten neu, danach laedt jeder Spielstand wieder wie "
           "gespeichert, dessen Bildpaket dasselbe ist";
}

// The packs other than the save's record has them, where Daten holds one of the very size and
// checksum the record gives (a new game writes Daten's packs anew from the templates' pictures,
// mostly those the save was made with): the load takes Daten's (`aus_daten`) and the game loads as
// it was saved; the player hears so. The save stays as it is.
void packs_aus_daten(const std::string& pfad, const Ordnerabbild& abbild,
                     std::vector<std::string>& packs_anders, std::vector<std::string>& aus_daten) {
    const Abbilddatei* liste = abbild.finden(LSU_Pruefliste_Name);
    const std::optional<std::vector<LSU_Pruefeintrag>> eintraege =
        liste ? LSU_Pruefliste_lesen(liste->bytes) : std::nullopt;
    if (!eintraege) return;
    const std::string daten = Programmpfad + "Daten";
    std::erase_if(packs_anders, [&](const std::string& pack) {
        const auto e = std::find_if(eintraege->begin(), eintraege->end(),
                                    [&](const LSU_Pruefeintrag& e) { return e.name == pack; });
        const std::string quelle = daten + "\\" + pack, ziel = pfad + "\\" + pack;
        if (e == eintraege->end() || Datei_groesse(quelle) != e->groesse || Dieselbe_Datei(quelle, ziel))
            return false;
        const std::optional<LSU_Pruefeintrag> summe = datei_summe(daten, pack);
        if (!summe || summe->summe != e->summe) return false;
        Fehler_melden("LSU_Laden > Bildpaket anders als gespeichert, das gespeicherte aus Daten genommen: " +
                      ziel);
        aus_daten.push_back(pack);
        return true;
    });
}

// The load of LSU_Laden; the reports it makes are one text of the error line, also across the
// frames of its progress lines.
bool laden(const std::string& name, const std::string& ordner) {
    const Fehlerzeile_Vorgang vorgang;
    // A save still going on ends first; it is announced after the load, which clears the messages.
    std::string gespeichert;
    abschluss_nehmen(gespeichert);
    Ladevorgang = true;
    Oberflaeche().TPU_Ladestatus_leeren();
    Oberflaeche().Panelanzeigen(64);
    leihgaben_ordnen();
    // A save of this name that was cut off is put in place first.
    if (name_gueltig(name) && cp1252_gleich_ohne_fall(ordner, "single\\")) unterbrochenen_aufraeumen(name);
    const std::string pfad = spielstandordner(name, ordner);
    const std::string skript = pfad + "\\script.ini";
    bool geladen = false;
    LSU_Groessen groessen;
    std::optional<std::vector<Kartenlauf>> karte;
    bool karte_kaputt = false;
    // Everything that decides whether the game can be built is checked before the running
    // game is given up: no file larger than this game's, every file as the record of the
    // save has it, and the map and the three tables of the game read whole.
    // Each file is read once: the checks and the load read the same bytes.
    Ordnerabbild abbild(pfad, false);
    Ordnerabbild_verwenden verwenden(abbild);
    // A link under the name is no save of the game's: it is never followed.
    if (const Eintragsart art = Eintrag_ansehen(pfad).art;
        art != Eintragsart::fehlt && art != Eintragsart::ordner)
        Fehler_melden("LSU_Laden > kein Spielstand, unter dem Namen steht " + kein_spielstand(art) + ": " +
                      pfad);
    bool lesbar = name_gueltig(name) && Ordner_existiert(pfad) && LSU_Skriptdatei_pruefen(skript);
    if (lesbar) {
        datei_einlesen(abbild, pfad, eintrag_suchen(dateien_von(pfad), "script.ini"));
        lesbar = LSU_Script_pruefen(skript, groessen) && LSU_Dateigroessen_pruefen(pfad, groessen);
    }
    Vorab_Tabellen vorab;
    // The packs other than the save's record has them (see LSU_Pruefliste_pruefen), and those of
    // them the load takes from Daten.
    std::vector<std::string> packs_anders, aus_daten;
    if (lesbar) {
        std::vector<std::string> stueckweise;
        ordner_einlesen(abbild, pfad, stueckweise);
        // The checksums are worked out beside the reading of the map and the tables, over the
        // bytes the load reads; the image stays as it is until the load ends.
        std::future<LSU_Pruefsummen> summen;
        if (abbild.finden(LSU_Pruefliste_Name)) summen = pruefsummen_beiher(abbild, pfad, stueckweise);
        karte = Map_lesen(pfad, static_cast<std::size_t>(groessen.MA) + 1, karte_kaputt);
        auto zeilen = [](int hoechster) { return static_cast<std::size_t>(hoechster) + 1; };
        vorab.p.resize(zeilen(groessen.PA));
        vorab.g.resize(zeilen(groessen.GA));
        vorab.o.resize(zeilen(groessen.OA));
        const bool tabellen = !karte_kaputt && LoadfromArrayFile(vorab.p, pfad + "\\P.sav") &&
                              LoadfromArrayFile(vorab.g, pfad + "\\G.sav") &&
                              LoadfromArrayFile(vorab.o, pfad + "\\Ob.sav");
        const bool dateien = dateien_pruefen(pfad, groessen);
        const LSU_Pruefsummen vorab_summen = summen.valid() ? summen.get() : LSU_Pruefsummen{};
        lesbar =
            LSU_Pruefliste_pruefen(pfad, groessen.Pruefliste, "LSU_Laden", &vorab_summen, &packs_anders) &&
            dateien && tabellen;
        // A pack is the one file of a save another program may write into where it stands (a copy
        // over Daten's pack, a restore tool writing into a save's): where Daten holds the pack as
        // the save has it, that goes into its place; else the game loads with what it holds then,
        // where that can be the pack. Every pack the load takes is checked, changed or not.
        if (lesbar) packs_aus_daten(pfad, abbild, packs_anders, aus_daten);
        for (const char* pack : LSU_Bildpakete) {
            if (!lesbar) break;
            const std::string datei =
                (pack_anders(aus_daten, pack) ? Programmpfad + "Daten" : pfad) + "\\" + pack;
            const std::string grund = pack_pruefen(datei, pack);
            if (grund.empty()) continue;
            Fehler_melden(std::string("LSU_Laden > ") +
                          (pack_anders(packs_anders, pack)
                               ? "Bildpaket anders als gespeichert, nicht zu gebrauchen ("
                               : "Bildpaket nicht zu gebrauchen (") +
                          grund + "): " + datei + geteilt_hinweis(datei, pack_anders(packs_anders, pack)));
            lesbar = false;
        }
    }
    if (!lesbar) {
        Fehler_melden("Savegame konnte nicht geladen werden: " + pfad);
    } else {
        try {
            Vorab = &vorab;
            geladen = aufbauen(name, ordner, pfad, karte, packs_anders, aus_daten);
            if (!geladen) Fehler_melden("Savegame konnte nicht geladen werden: " + pfad);
        } catch (const std::exception& e) {
            Fehler_melden("LSU_Laden > abgebrochen (" + std::string(e.what()) + "): " + pfad);
        } catch (...) {
            Fehler_melden("LSU_Laden > abgebrochen: " + pfad);
        }
        Vorab = nullptr;
        // Half a game is never left behind: what the load built so far goes, and no game runs.
        if (!geladen) leere_welt();
        if (geladen)
            for (const std::string& pack : packs_anders)
                Fehler_melden("LSU_Laden > Bildpaket anders als gespeichert, so geladen: " + pfad + "\\" +
                              pack + geteilt_hinweis(pfad + "\\" + pack, true));
    }
    Ladevorgang = false;
    autosave_schalter_setzen();
    ansagen(gespeichert);
    return geladen;
}

}  // namespace

bool LSU_Laden(const std::string& name, const std::string& ordner) {
    // What the error line showed belongs to the game before: it shows what this load reports, and
    // what a save still going on tells as it ends.
    Fehlerzeile_leeren();
    return laden(name, ordner);
}

namespace {

bool aufbauen(const std::string& name, const std::string& ordner, const std::string& pfad,
              const std::optional<std::vector<Kartenlauf>>& karte,
              const std::vector<std::string>& packs_anders, const std::vector<std::string>& aus_daten) {
    status("Lade " + ordner + name);
    MG_Welt_zuruecksetzen();
    LSU_Script_lesen(pfad);
    status("Lade Spielkarte");
    if (karte) Map_anwenden(*karte);
    status("Erstelle Wirtschaftsbereiche und Sectoren");
    LSU_Karte_aufbauen();
    if (!LSU_Einheiten_laden(pfad)) return false;
    OB_File_Load(pfad + "\\OBMA.sav");
    status(W("Lade Baumenü"));
    BMU_File_Load(pfad);
    status("Erwecke Personen");
    PM_Hoechsten_Index_bestimmen();
    status("Schicke Personen zur Arbeiten");
    PFU_Init();
    IU_Spieler_Inseln_nach_Laden();
    SBLS_Schablonen_laden(pfad);
    // The start building of the loaded templates, not of the game before.
    if (Platzierungsmodus) Bau_Typ = SBU_Start_ID;
    SchU_Schutt_File_Load(pfad + "\\SUT.sav");
    IndexU_Index_neu_aufbauen();
    status("Lade Interface");
    // The packs go into Daten first (a second name of each where the disk gives one, else a copy),
    // and the game shows them from there: a file held open in a save folder keeps that folder from
    // being deleted on a disk through FUSE. A pack taken from Daten is there already; one that
    // cannot go into Daten is shown from the save, one the save lacks not at all. A pack other than
    // its save had it stays known as such in Daten, also where it came there as a copy.
    const std::string daten = Programmpfad + "Daten\\";
    std::map<std::string, std::string> anderswo;
    packs_kopieren(pfad + "\\", daten, "LSU_Laden",
                   [&](const std::string& von, const std::string& nach, const std::string& pack) {
                       if (pack_anders(aus_daten, pack)) return Packbild_Stand::geschrieben;
                       const Packbild_Stand stand = pack_kopieren(von, nach, pack);
                       if (stand != Packbild_Stand::geschrieben) {
                           anderswo[pack] = stand == Packbild_Stand::fehlt ? "" : von + pack;
                           return stand;
                       }
                       if (const std::optional<Dateistand> ziel =
                               pack_anders(packs_anders, pack) ? Datei_stand(nach + pack) : std::nullopt)
                           Datei_veraendert_merken(*ziel);
                       return stand;
                   });
    Packbilder_zeigen(daten, anderswo);
    // What made a pack other than its save had it is told by every save of the game that takes it.
    for (const std::string& pack : packs_anders)
        Packbild_gezeigt_anders(pack, "nach dem Speichern veraendert, so geladen aus " + pfad + "\\" + pack);
    Render().ML_Iconpacks_laden(daten);
    Render().ML_Packlisten_erzeugen();
    IWU_Index_aufbauen();
    status("Lade Diagramme");
    DiaU_Init();
    DiaU_laden(pfad);
    GU_Warenwerte_laden(pfad + "\\GUSPA.sav");
    BrU_Laden(pfad + "\\BrU.sav");
    Oberflaeche().IAU_Edikte_laden_Save(pfad + "\\IAU_Edikt.sav");
    EDU_Edikte_initialisieren();
    RU_Ressourcen_erfassen();
    LSU_Script_Stand_lesen(pfad);
    Neuzeichnen = true;
    return true;
}

}  // namespace

void LSU_Hintergrund_laden() {
    // At start-up: saves cut off when the program last ended are put in place.
    LSU_Spielstaende_aufraeumen();
    SSL = KSL = MSL = ISL = false;
    Oberflaeche().Panelanzeigen(0);
    // Without its backdrop the menu stands before an empty world. The error line keeps what the
    // start-up reported before.
    if (!laden(Hintergrund_Name, Hintergrund_Ordner)) leere_welt();
    // The backdrop is only looked at: a clan of it still in its start phase gets no
    // placement preview over the menu.
    Platzierungsmodus = false;
    Oberflaeche().Panelanzeigen(1);
}

void LSU_Hintergrund_vorbereiten() {
    Render().ML_Iconpacks_vorbereiten(spielstandordner(Hintergrund_Name, Hintergrund_Ordner) + "\\");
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

namespace {

// A save of the game's, as the delete of the list removes it: a folder (no link) that holds the
// script.ini every save of the game has, a plain file (no link). Any other folder under
// save\single\ is the player's: listed, but never deleted by the game.
bool ist_spielstand(const std::string& pfad) {
    return Eintrag_ansehen(pfad).art == Eintragsart::ordner &&
           Eintrag_ansehen(pfad + "\\script.ini").art == Eintragsart::datei;
}

// The links in save\single\ named this run.
std::set<std::string> Verweise_gemeldet;

// Shows the page from LSU_Spielstand_Seite on, kept between the first and the last page.
void seite_zeigen() {
    const int anzahl = static_cast<int>(LSU_Spielstaende_alle.size());
    const int letzte_seite = anzahl == 0 ? 0 : (anzahl - 1) / LSU_Spielstaende_max * LSU_Spielstaende_max;
    LSU_Spielstand_Seite =
        std::clamp(LSU_Spielstand_Seite / LSU_Spielstaende_max * LSU_Spielstaende_max, 0, letzte_seite);
    LSU_Spielstand_Letzter = -1;
    for (int i = LSU_Spielstand_Seite; i < anzahl && LSU_Spielstand_Letzter < LSU_Spielstaende_max - 1; ++i)
        LSU_Spielstandliste[static_cast<std::size_t>(++LSU_Spielstand_Letzter)] =
            LSU_Spielstaende_alle[static_cast<std::size_t>(i)];
    for (int i = LSU_Spielstand_Letzter + 1; i < LSU_Spielstaende_max; ++i)
        LSU_Spielstandliste[static_cast<std::size_t>(i)].Name.clear();
}

}  // namespace

void LSU_Spielstaende_aufraeumen() {
    LSU_Speichern_abwarten();
    leihgaben_ordnen();
    // Whatever stands there: what is no folder of the game's goes aside.
    for (const std::string& e : Ordner_eintraege(Programmpfad + "save\\")) {
        if (e.empty() || e[0] != '~') continue;
        for (const char* endung : {".neu", ".fertig", ".alt"}) {
            const std::size_t n = std::string(endung).size();
            if (e.size() <= n + 1 || e.compare(e.size() - n, n, endung) != 0) continue;
            const std::string name = e.substr(1, e.size() - n - 1);
            if (name_gueltig(name)) unterbrochenen_aufraeumen(name);
        }
    }
}

void LSU_Spielstaende_auflisten() {
    LSU_Spielstaende_aufraeumen();
    const std::string ordner = Programmpfad + "save\\single\\";
    if (!Ordner_existiert(ordner)) return;
    struct Eintrag {
        LSU_Spielstand stand;
        std::int64_t zeit;
    };
    std::vector<Eintrag> gefunden;
    for (const std::string& name : Ordner_eintraege(ordner)) {
        // Every folder (one without its script.ini shows "Not Found" and cannot be loaded); a link is
        // none, never followed, and named once a run.
        const Eintragsart art = Eintrag_ansehen(ordner + name).art;
        if (art == Eintragsart::verweis && Verweise_gemeldet.insert(name).second)
            Fehler_melden("LSU_Spielstaende_auflisten > kein Spielstand, ein Verweis, nicht aufgelistet: " +
                          ordner + name);
        if (art != Eintragsart::ordner) continue;
        Eintrag e{{name, {}}, Pfad_aenderungszeit(ordner + name + "\\script.ini")};
        if (e.zeit < 0) e.zeit = Pfad_aenderungszeit(ordner + name);
        Config_ReadString("save\\single\\" + name + "\\script.ini", "Main", "Time", e.stand.Zeit,
                          "Not Found");
        gefunden.push_back(std::move(e));
    }
    std::sort(gefunden.begin(), gefunden.end(), [](const Eintrag& a, const Eintrag& b) {
        return a.zeit != b.zeit ? a.zeit > b.zeit : a.stand.Name < b.stand.Name;
    });
    LSU_Spielstaende_alle.clear();
    for (Eintrag& e : gefunden) LSU_Spielstaende_alle.push_back(std::move(e.stand));
    seite_zeigen();
}

void LSU_Spielstaende_blaettern(int richtung) {
    LSU_Spielstand_Seite += (richtung > 0 ? 1 : -1) * LSU_Spielstaende_max;
    seite_zeigen();
}

bool LSU_Ironname(const std::string& name) { return cp1252_gleich_ohne_fall(name, LSU_Ironmodus); }

void LSU_Spielstand_loeschen(const std::string& pfad) {
    LSU_Speichern_abwarten();
    leihgaben_ordnen();
    if (Eintrag_ansehen(pfad).art == Eintragsart::fehlt) return;
    // Only a save of the game's goes, never a folder of the player's or what a link names.
    if (!ist_spielstand(pfad)) {
        Fehler_melden("LSU_Spielstand_loeschen > kein Spielstand des Spiels, nicht geloescht: " + pfad);
        return;
    }
    LSU_Ordner_loeschen(pfad);
}

bool LSU_Ordner_loeschen(const std::string& pfad) {
    leihgaben_ordnen();
    std::string fehler;
    if (Ordner_loeschen(pfad, fehler) && !Ordner_existiert(pfad)) return true;
    Fehler_melden("LSU_Ordner_loeschen > kann nicht loeschen: " + (fehler.empty() ? pfad : fehler));
    return false;
}

void LSU_Persistenzdienst::LSU_Hintergrund_laden() { ::LSU_Hintergrund_laden(); }
void LSU_Persistenzdienst::LSU_Hintergrund_vorbereiten() { ::LSU_Hintergrund_vorbereiten(); }
bool LSU_Persistenzdienst::LSU_Speichern(const std::string& name, const std::string& meldung) {
    return ::LSU_Speichern(name, true, meldung);
}
void LSU_Persistenzdienst::LSU_Speichern_abwarten() { ::LSU_Speichern_abwarten(); }
void LSU_Persistenzdienst::LSU_Speichern_melden() { ::LSU_Speichern_melden(); }
bool LSU_Persistenzdienst::LSU_Laden(const std::string& name, const std::string& ordner) {
    return ::LSU_Laden(name, ordner);
}
