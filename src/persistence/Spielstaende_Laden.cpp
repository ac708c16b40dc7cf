// The load, and the backdrop game at the start. It promises: everything that decides whether a
// game can be built from a save folder is checked before the running game is given up (no file
// larger than the save's sizes allow, every file as the save's record has it, text files whole,
// the map and the tables of persons, clans and objects read whole, every image pack a picture the
// game can use); a save that fails a check leaves the running game as it was, and one that cannot
// be built from files that looked whole leaves an empty world with no game running. Each file of
// the save is read once: the checks and the units read the same bytes.
#include "persistence/Spielstaende.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <system_error>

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

const char* const Hintergrund_Name = "KAP0";
const char* const Hintergrund_Ordner = "Kampagne\\";

// A pack of a loaded save into Daten.
Packbild_Stand pack_kopieren(const std::string& von, const std::string& nach, const std::string& name) {
    if (!Datei_existiert(von + name)) return Packbild_Stand::fehlt;
    const bool gut =
        name == LSU_Pack_Gebaeude ? SBA_Atlas_kopieren(von, nach, name) : SBI_Pack_kopieren(von, nach, name);
    return gut ? Packbild_Stand::geschrieben : Packbild_Stand::fehlgeschlagen;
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
        const std::int64_t n = name == LSU_Datei_Personen  ? zeilen(g.PA)
                               : name == LSU_Datei_Spieler ? zeilen(g.GA)
                               : name == LSU_Datei_Objekte ? zeilen(g.OA)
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

// Iron mode always autosaves; it leaves the player's own setting as it is.
void autosave_schalter_setzen() {
    if (KSL)
        AutosaveCheck = true;
    else
        AutosaveCheck = AutosaveEinstellung =
            Config_ReadBool(Configdatei, "Allgemein", "AutosaveCheck", true);
}

}  // namespace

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
    tabelle(Personen, Vorab ? &Vorab->p : nullptr, d(LSU_Datei_Personen));
    status("Lade Kaninchen");
    Hase_Laden(d(LSU_Datei_Hasen));
    Hafen_File_Load(d(LSU_Datei_Haefen));
    Schiff_File_Load(d(LSU_Datei_Schiffe));
    status(W("Lade Bauernhöfe und Förster"));
    WU_Laden(d(LSU_Datei_Wachstum));
    status(W("Lade Arbeitsaufträge"));
    JU_Laden(d(LSU_Datei_Befehle));
    WRU_Laden(d(LSU_Datei_Wohnraum));
    AAU_Laden(d(LSU_Datei_Arbeitsamt));
    ERU_Laden(d(LSU_Datei_Ernte));
    EDU_Laden(d(LSU_Datei_Edikte));
    NGU_Laden(pfad + "\\");
    LGK_File_Load(pfad);
    status(W("Lade Gebäude"));
    tabelle(Objekte, Vorab ? &Vorab->o : nullptr, d(LSU_Datei_Objekte));
    status("Lade Mitspieler");
    tabelle(Spieler, Vorab ? &Vorab->g : nullptr, d(LSU_Datei_Spieler));
    status("Lade Pathfinder");
    LSU_Patharray_Load(d(LSU_Datei_Pfade));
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
// a record lists them.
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
    alte_leihgaben_zurueckgeben();
    // A save of this name that was cut off is put in place first.
    if (name_gueltig(name) && cp1252_gleich_ohne_fall(ordner, "single\\")) unterbrochenen_aufraeumen(name);
    const std::string pfad = spielstandordner(name, ordner);
    const std::string skript = pfad + "\\" + LSU_Datei_Skript;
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
        datei_einlesen(abbild, pfad, eintrag_suchen(dateien_von(pfad), LSU_Datei_Skript));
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
        const bool tabellen = !karte_kaputt && LoadfromArrayFile(vorab.p, pfad + "\\" + LSU_Datei_Personen) &&
                              LoadfromArrayFile(vorab.g, pfad + "\\" + LSU_Datei_Spieler) &&
                              LoadfromArrayFile(vorab.o, pfad + "\\" + LSU_Datei_Objekte);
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
    OB_File_Load(pfad + "\\" + LSU_Datei_Arbeiterslots);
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
    SchU_Schutt_File_Load(pfad + "\\" + LSU_Datei_Schutt);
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
    GU_Warenwerte_laden(pfad + "\\" + LSU_Datei_Warenwerte);
    BrU_Laden(pfad + "\\" + LSU_Datei_Briefe);
    Oberflaeche().IAU_Edikte_laden_Save(pfad + "\\" + LSU_Datei_Interaktive_Edikte);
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
