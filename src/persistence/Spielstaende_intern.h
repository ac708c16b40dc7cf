#pragma once
// What the units of the save games (Spielstaende*.cpp) share among themselves; nothing else of the
// game uses it. Spielstaende.h is their interface.
#include <optional>
#include <string>
#include <vector>

#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "foundation/Packbilder.h"
#include "foundation/Spielstanddateien.h"
#include "persistence/Spielstandpruefung.h"
#include "platform/base/Datei.h"

namespace spielstaende {

// Where a routine reports: Fehler_melden on the frame thread, Datei_berichten beside the frames.
using Melder = void (*)(const std::string&);

// --- Spielstaende.cpp ----------------------------------------------------------------------------

// A save name must be one folder name.
bool name_gueltig(const std::string& name);
// A progress line of the load.
void status(const std::string& text);
// The folder of a saved game (without a trailing separator).
std::string spielstandordner(const std::string& name, const std::string& ordner);
// The name of the folder's entry that is `name` without regard to case; empty when none is.
std::string eintrag_suchen(const std::vector<std::string>& eintraege, const std::string& name);
// The system's reason for the file layer's last failure on this thread, for a report: " (...)".
std::string grund();
// The plain files of a folder.
std::vector<std::string> dateien_von(const std::string& ordner);
// The record's entry of the file `name` of the folder `ordner` on the disk (see there).
std::optional<LSU_Pruefeintrag> datei_summe(const std::string& ordner, const std::string& name);
// The folders a save of `name` builds beside the saves: the new game while it is written, the
// new game once it is complete, and the old one while the new one takes its place; and the save
// itself in save\single\.
std::string single_ordner(const std::string& name);
std::string neuer_ordner(const std::string& name);
std::string fertiger_ordner(const std::string& name);
std::string alter_ordner(const std::string& name);
// Where a save stands, for LSU_Speichern_Haltepunkt.
void schritt(const char* name);
// The folder that holds a path (without the separator).
std::string oben(const std::string& pfad);
// What stands under a save's name and is no folder, for a report: a link (the game never follows
// one in its folder) or another entry.
std::string kein_spielstand(Eintragsart art);

// Takes the packs of one folder into another (both ending with a separator) with `kopieren` (from,
// to, name; what became of the pack). A pack missing in the source is reported and skipped. False
// when an existing pack could not be taken; `bis_zum_ersten` stops there (a save, whose verdict is
// fixed then), else the other packs are taken all the same and the target folder is named.
template <class F>
bool packs_kopieren(const std::string& von, const std::string& nach, const std::string& routine, F kopieren,
                    bool bis_zum_ersten = false) {
    bool gut = true;
    for (const char* name : LSU_Bildpakete) {
        const Packbild_Stand stand = kopieren(von, nach, name);
        if (stand == Packbild_Stand::fehlt) Fehler_melden(routine + " > Bildpaket fehlt: " + von + name);
        gut = stand != Packbild_Stand::fehlgeschlagen && gut;
        if (!gut && bis_zum_ersten) return false;
    }
    if (!gut) Fehler_melden(routine + " > Bildpakete konnten nicht kopiert werden: " + nach);
    return gut;
}

// --- Spielstaende_Aufraeumen.cpp -----------------------------------------------------------------

// The file layer notes the rights it lends to the player's folders beside the saves.
void leihordner_setzen();
// What a run ended on the way left lent gets its mode back before the folders of the saves are
// looked at: at the start, when the saves are listed, loaded or deleted, and in a save before it
// carries the old one (beside the frames: the frames do not wait for a look at the records).
void alte_leihgaben_zurueckgeben();
// Deletes a folder the game keeps for itself beside the saves; what cannot go is reported to
// `melden`, naming the entry and the system's reason.
bool eigenes_loeschen(const std::string& pfad, Melder melden);
// Puts the complete new game of `name` in place (see there).
bool einsetzen(const std::string& name, bool& gesichert, Melder melden,
               const Eintragskennung* eigen = nullptr);
// What a save that put its game in place tells when a folder could not be flushed on the way.
std::string nicht_gesichert_text(const std::string& name);
// What stands under a name the game keeps for itself and is no folder goes aside (see there).
bool fremdes_beiseite(const std::string& pfad, Melder melden,
                      const std::string& was = "kein Spielstandordner unter einem Namen des Spiels");
// Puts right a save of `name` cut off (see there); false where another copy of the game holds it.
bool unterbrochenen_aufraeumen(const std::string& name, Melder melden = &Fehler_melden);

// --- Spielstaende_Speichern.cpp ------------------------------------------------------------------

// Waits for the save beside the frames and takes what it tells (see there).
bool abschluss_nehmen(std::string& meldung);
// Announces a save in place (nothing for an empty text).
void ansagen(const std::string& meldung);

}  // namespace spielstaende
