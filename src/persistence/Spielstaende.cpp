// What the units of the save games share: their state (the list of saved games, the names typed
// and loaded, the hooks tests use in a save), their helpers (a save name that is one folder name,
// the folders a save builds beside the saves, lookups without regard to case, the checksum of a
// file of a save) and the seam through which the shell and the frame loop reach them. The save,
// the load, the recovery of saves cut off and the list are units of their own:
// Spielstaende_Speichern.cpp, Spielstaende_Laden.cpp, Spielstaende_Aufraeumen.cpp and
// Spielstaende_Liste.cpp.
#include "persistence/Spielstaende.h"

#include <cstdint>
#include <optional>

#include "foundation/Seams.h"
#include "persistence/Spielstaende_intern.h"
#include "platform/base/Text1252.h"

void (*LSU_Speichern_Haltepunkt)(const char* schritt) = nullptr;
bool (*LSU_Ordner_sichern)(const std::string& pfad) = &Ordner_sichern;
std::array<LSU_Spielstand, LSU_Spielstaende_max> LSU_Spielstandliste;
int LSU_Spielstand_Letzter = -1;
std::vector<LSU_Spielstand> LSU_Spielstaende_alle;
int LSU_Spielstand_Seite = 0;
std::string LSU_Speichername;
std::string LSU_Letzter_Speichername;

namespace spielstaende {

// A save name must be one folder name.
bool name_gueltig(const std::string& name) {
    if (name == "." || name == "..") return false;
    // Blanks alone name nothing the player could find again in the list.
    if (name.find_first_not_of(' ') == std::string::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) return false;
    return true;
}

// A progress line of the load.
void status(const std::string& text) { Oberflaeche().TPU_Ladestatus_add(text); }

// The folder of a saved game (without a trailing separator).
std::string spielstandordner(const std::string& name, const std::string& ordner) {
    return Programmpfad + "save\\" + ordner + name;
}

// The name of the folder's entry that is `name` without regard to case; empty when none is.
std::string eintrag_suchen(const std::vector<std::string>& eintraege, const std::string& name) {
    for (const std::string& e : eintraege)
        if (e == name) return e;
    for (const std::string& e : eintraege)
        if (cp1252_gleich_ohne_fall(e, name)) return e;
    return {};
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

// The folders a save of `name` builds beside the saves: the new game while it is written, the
// new game once it is complete, and the old one while the new one takes its place.
std::string single_ordner(const std::string& name) { return Programmpfad + "save\\single\\" + name; }
std::string neuer_ordner(const std::string& name) { return Programmpfad + "save\\~" + name + ".neu"; }
std::string fertiger_ordner(const std::string& name) { return Programmpfad + "save\\~" + name + ".fertig"; }
std::string alter_ordner(const std::string& name) { return Programmpfad + "save\\~" + name + ".alt"; }

void schritt(const char* name) {
    if (LSU_Speichern_Haltepunkt) LSU_Speichern_Haltepunkt(name);
}

// The folder that holds a path (without the separator).
std::string oben(const std::string& pfad) { return pfad.substr(0, pfad.find_last_of('\\')); }

// What stands under a save's name and is no folder, for a report: a link (the game never follows
// one in its folder) or another entry.
std::string kein_spielstand(Eintragsart art) {
    return art == Eintragsart::verweis ? "ein Verweis"
           : art == Eintragsart::datei ? "eine Datei"
                                       : "kein Ordner";
}

}  // namespace spielstaende

bool LSU_Ironname(const std::string& name) { return cp1252_gleich_ohne_fall(name, LSU_Ironmodus); }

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
