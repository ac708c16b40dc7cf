#pragma once
// What a load checks of a save folder before the running game is given up,
// besides the content checks of the loader itself:
//
// - "script.ini" is a file of a size its writer produces;
// - no file of the save is larger than its writer can produce for the map and
//   the table sizes the save's script declares, so that none is read whole first;
// - the record "Pruefsummen.sav", which the game writes as the last file of each
//   of its saves: every file's size and CRC-32 as written. A file changed in any
//   byte, cut off or emptied afterwards is found by it; a file that is simply
//   missing is left to the loader (a unit does without its file). A save without
//   the record (written before it existed) is checked as before.
//
// The record does not name itself: its last line carries the number of files
// listed and the CRC-32 of every line before it, so a damaged record is found
// as well. Each failure is reported with the file it concerns.
#include <string>

#include "persistence/Spielstand_Skript.h"

inline constexpr const char* LSU_Pruefliste_Name = "Pruefsummen.sav";

// Writes the record of every file now in the folder (full path, no trailing separator);
// false when it could not be written (reported).
bool LSU_Pruefliste_schreiben(const std::string& ordner);
// True when the folder has no record or every file it lists and that is present has the
// size and CRC-32 the record gives; false (each file reported) otherwise.
bool LSU_Pruefliste_pruefen(const std::string& ordner);
// The save's "script.ini": false (reported with the file) when it is missing, no file or
// larger than any script the game writes.
bool LSU_Skriptdatei_pruefen(const std::string& datei);
// True when no file of the save is larger than its writer produces for the sizes `g`
// declares; each that is, is reported once with its path.
bool LSU_Dateigroessen_pruefen(const std::string& ordner, const LSU_Groessen& g);
