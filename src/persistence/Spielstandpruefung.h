#pragma once
// What a load checks of a save folder before the running game is given up,
// besides the content checks of the loader itself:
//
// - "script.ini" is a file of a size its writer produces;
// - no file of the save is larger than its writer can produce for the map and
//   the table sizes the save's script declares, so that none is read whole first;
// - the record "Pruefsummen.sav", which the game writes as the last file of each
//   of its saves: the size and CRC-32 of every file of the game's (a name
//   LSU_Spielname knows) as written, those carried over from the save it replaced
//   included. A file changed in any byte, cut off, emptied or missing is found by
//   it. A save the game writes says in its script (key "Pruefsummen" of "Main")
//   that it has the record: such a save is refused without it, and with anything
//   in its folder under a name of the game's that the record does not list (the
//   file layer finds a name without regard to case, so another spelling would be
//   read in place of the one listed). Every other entry is the player's (a note, a
//   film, a file manager's dotfile or thumbnails, links): never listed, never read,
//   never a reason to refuse, also where a record lists it. A save without the
//   record and without that key is checked by the other checks alone; one with a
//   record but without the key is checked against its record, and files under the
//   game's names that the record does not list are allowed there (such a record
//   need not list the files carried over from the save it replaced).
// - An image pack is the one file of a save that another program may write into
//   where it stands: a save's packs are names of the files in Daten (the same file
//   serves Daten and every save that took it), and a tool that copies a pack over
//   one of them, or writes bytes into one, writes into every save that shares it.
//   A load (asked so) therefore takes a pack of another size or checksum than its
//   record gives as a finding, not as a failure: the caller decides whether it can
//   be the pack (see LSU_Laden). Every other check holds for the packs as for all
//   files: a pack missing, no file, or under a name the record does not list is a
//   failure, and the check of a save as it is written takes no pack otherwise.
//
// The record does not name itself: its last line carries the number of files
// listed and the CRC-32 of every line before it, so a damaged record is found
// as well. Each failure is reported with the file it concerns.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Spielstanddateien.h"
#include "persistence/Spielstand_Skript.h"

// The key of the script's section "Main" that says the save has its record.
inline constexpr const char* LSU_Pruefliste_Schluessel = "Pruefsummen";

struct LSU_Pruefeintrag {
    std::string name;
    std::int64_t groesse = 0;
    std::uint32_t summe = 0;
};
// The CRC-32 of the bytes, as the record gives it; `vorher` carries on the checksum of bytes
// before them.
std::uint32_t LSU_Pruefsumme(std::string_view bytes, std::uint32_t vorher = 0);
// The record's entry of the file `pfad` on the disk under the name `name`, read a block at a
// time (a file of any size is never held whole); nothing when it cannot be read.
std::optional<LSU_Pruefeintrag> LSU_Pruefeintrag_lesen(const std::string& pfad, const std::string& name);
// True for a name the game gives a file of its saves (LSU_Spieldateien, LSU_Bildpakete, the
// record), in any spelling: the file layer would find such a file in place of the game's.
bool LSU_Spielname(std::string_view name);
// The record of these files (in any order; it lists them by name).
std::string LSU_Pruefliste_text(std::vector<LSU_Pruefeintrag> eintraege);
// The files a record lists; nothing when the text is not a whole record.
std::optional<std::vector<LSU_Pruefeintrag>> LSU_Pruefliste_lesen(const std::string& text);
// Checksums of files by name, worked out ahead over the bytes a load holds of them.
using LSU_Pruefsummen = std::map<std::string, std::uint32_t>;
// True for the name of one of the image packs (LSU_Bildpakete), in any spelling.
bool LSU_Bildpaketname(std::string_view name);
// Checks the folder (full path, no trailing separator) against its record, as said above;
// `vermerkt`: the save's script says it has one. A file's checksum is taken from `vorab` where
// it has one. True when it passes; false with each file reported (`routine` heads the reports).
// With `packs_anders`, a listed image pack of another size or checksum than the record gives is
// no failure and not reported: its name as listed is added there. Either way such a file is known
// as changed in the state it has (Datei_veraendert_merken): no save takes it under a fresh
// checksum without saying so.
bool LSU_Pruefliste_pruefen(const std::string& ordner, bool vermerkt,
                            const std::string& routine = "LSU_Laden", const LSU_Pruefsummen* vorab = nullptr,
                            std::vector<std::string>* packs_anders = nullptr);
// The save's "script.ini": false (reported with the file) when it is missing, no file or
// larger than any script the game writes.
bool LSU_Skriptdatei_pruefen(const std::string& datei);
// True when no file of the save is larger than its writer produces for the sizes `g`
// declares; each that is, is reported once with its path.
bool LSU_Dateigroessen_pruefen(const std::string& ordner, const LSU_Groessen& g);
