#pragma once
// What a load checks of a save folder before the running game is given up,
// besides the content checks of the loader itself:
//
// - "script.ini" is a file of a size its writer produces;
// - no file of the save is larger than its writer can produce for the map and
//   the table sizes the save's script declares, so that none is read whole first;
// - the record "Pruefsummen.sav", which the game writes as the last file of each
//   of its saves: every file's size and CRC-32 as written, the files carried
//   over from the save it replaced included. A file changed in any byte, cut off,
//   emptied or missing is found by it. A save the game writes says in its script
//   (key "Pruefsummen" of "Main") that it has the record: such a save is refused
//   without it, and with any file in its folder that the record does not list.
//   Names beginning with a dot are the player's, never the game's (file managers
//   leave such): never listed, never checked, never a reason to refuse. Nor is
//   an unlisted folder, link, pipe, file the game cannot read or file whose name it
//   cannot address. A save without the record and without that key
//   (written before them) is checked as before; one with a record but without
//   the key (the record's first version, which did not yet list the files
//   carried over) is checked against its record, extra files allowed.
//
// The record does not name itself: its last line carries the number of files
// listed and the CRC-32 of every line before it, so a damaged record is found
// as well. Each failure is reported with the file it concerns.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Spielstand_Skript.h"

inline constexpr const char* LSU_Pruefliste_Name = "Pruefsummen.sav";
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
// True for a name the record can list: one folder entry.
bool LSU_Pruefliste_Dateiname(std::string_view name);
// True for a dotfile: the player's, in a save folder as anywhere.
bool LSU_Spielerdatei(std::string_view name);
// The record of these files (in any order; it lists them by name).
std::string LSU_Pruefliste_text(std::vector<LSU_Pruefeintrag> eintraege);
// The files a record lists; nothing when the text is not a whole record.
std::optional<std::vector<LSU_Pruefeintrag>> LSU_Pruefliste_lesen(const std::string& text);
// Checksums of files by name, worked out ahead over the bytes a load holds of them.
using LSU_Pruefsummen = std::map<std::string, std::uint32_t>;
// Checks the folder (full path, no trailing separator) against its record, as said above;
// `vermerkt`: the save's script says it has one. A file's checksum is taken from `vorab` where
// it has one. True when it passes; false with each file reported (`routine` heads the reports).
bool LSU_Pruefliste_pruefen(const std::string& ordner, bool vermerkt,
                            const std::string& routine = "LSU_Laden", const LSU_Pruefsummen* vorab = nullptr);
// The save's "script.ini": false (reported with the file) when it is missing, no file or
// larger than any script the game writes.
bool LSU_Skriptdatei_pruefen(const std::string& datei);
// True when no file of the save is larger than its writer produces for the sizes `g`
// declares; each that is, is reported once with its path.
bool LSU_Dateigroessen_pruefen(const std::string& ordner, const LSU_Groessen& g);
