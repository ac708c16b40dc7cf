#pragma once
// Save games: a game is a folder of text files below save\single\ (the
// campaign folder save\Kampagne\ holds games of the same layout that are only
// read). This unit writes and reads the folder through each unit's own file
// routines, keeps the list of saved games for the load and save panels, and
// loads the backdrop game at start-up.
//
// A save turns the game into the bytes of its files in memory and holds its image
// packs as they are (the frames wait for that alone); finding and making the
// folders, putting right a save of the name that was cut off, writing the files
// into a fresh folder with the old save's spellings and keys, flushing them, and
// putting the folder in place of the old save may go on beside the frames. The new save
// takes the old one's place only when every file was written and flushed to the
// disk, so a failed save keeps the old game, and a crash or a power cut at any
// moment leaves the old or the new one. The old one is deleted once the new one
// is on the disk. A save cut off on the way (the program ended) is put right at
// the next start, listing, save or load of that name: the new game where it was
// complete and its record shows it whole, else the old one; a complete one that
// is not whole is kept aside and takes no save's place. While a save is written,
// its writer holds its folder locked: another copy of the game running in the
// same folder leaves it be and saves nothing under that name meanwhile.
#include <array>
#include <string>
#include <vector>

#include "foundation/Seams.h"

struct LSU_Spielstand {
    std::string Name;  // the folder name
    std::string Zeit;  // "Time" of its script.ini
};

inline constexpr int LSU_Spielstaende_max = 10;
// The one save of iron mode.
inline constexpr const char* LSU_Ironmodus = "IRONMODUS";
// True for the iron-mode name in any letter case: the file system finds that folder too.
bool LSU_Ironname(const std::string& name);
extern std::array<LSU_Spielstand, LSU_Spielstaende_max> LSU_Spielstandliste;
// The last filled entry, -1 none.
extern int LSU_Spielstand_Letzter;
// Every saved game, newest first; LSU_Spielstandliste shows the page of ten from
// LSU_Spielstand_Seite on.
extern std::vector<LSU_Spielstand> LSU_Spielstaende_alle;
extern int LSU_Spielstand_Seite;
// The name typed in the save panel.
extern std::string LSU_Speichername;
// The name last loaded from the list or the campaign, or last saved through the dialog.
extern std::string LSU_Letzter_Speichername;

// Where a save stands: called once the new folder is complete ("fertig"), after the old save is
// moved aside ("alt") and after the new one is in place ("ziel"), and where the look for a save
// cut off has found none of its folders held by another copy of the game ("angesehen"). Tests end
// a save there as a crash would, or let another copy act there; nothing else sets it.
extern void (*LSU_Speichern_Haltepunkt)(const char* schritt);
// How a save flushes a folder (Ordner_sichern); tests make a flush fail there.
extern bool (*LSU_Ordner_sichern)(const std::string& pfad);
// Puts every save that was cut off in place (see above). First the folders of the player's whose
// rights a run ended on the way had lent get their modes back (the record of lent rights lies
// beside the saves: see Leihgaben_Ordner_setzen); so before every load and deletion of saves too,
// and in every save before it carries the old one (beside the frames where it goes on there).
void LSU_Spielstaende_aufraeumen();

// Saves the running game as save\single\<name>; false when nothing was saved (no game runs:
// only the folders of the saves are made; a name that is not a folder name, the game could not
// be turned into bytes, another copy of the game saves under the name, a save cut off lies in
// the way, or a file could not be written: the old save is kept; reported). Where the game cannot
// be turned into bytes (a unit's file, a pack that is no picture the game can use), the call
// reports what failed and the save's name and looks at no folder of the saves. True once the new
// game is in place, also where a folder could not be flushed after that (reported, not
// announced). `meldung` (when not empty) is announced once the save is in place on the disk.
// `nebenher` (the game's own saves): the call returns once the game is turned into bytes and
// its packs are held, and everything that looks at the folders of the saves goes on beside the
// frames; LSU_Speichern_melden tells at a later frame how it ended, and what failed there is
// reported then (true here says only that it was started). Else the call returns once the save
// is in place or failed.
bool LSU_Speichern(const std::string& name, bool nebenher = false, const std::string& meldung = "");
// Waits for a save that goes on beside the frames to end, reports what failed in it and
// announces it when it is in place. Every save, load (which announces it after loading),
// listing and deletion of saves waits so; the program waits before it ends.
void LSU_Speichern_abwarten();
// True while a save goes on beside the frames (until it is waited for).
bool LSU_Speichern_laeuft();
// Once such a save has ended: waits for it as LSU_Speichern_abwarten does and returns true when
// it is in place; false while it goes on, when it failed, or when none ran. Called at every
// frame.
bool LSU_Speichern_melden();
// Writes every file of the game into the folder (relative to the program folder, which exists)
// and last the record of their sizes and checksums, each file flushed; files an earlier save
// left in the folder are kept and listed as a save over an old one keeps them. False as soon as
// one could not be written (reported).
bool LSU_Spiel_speichern(const std::string& ordner);
// Loads save\<ordner><name>. False when nothing was loaded: a folder whose files cannot be
// what the writer wrote (a folder or unreadable file in a file's place, a file larger than
// the writer makes for the save's sizes, a save that says it has the record of its files
// without it, a file missing from that record's list, added to the folder or differing from it,
// a text file cut off or not text, a picture that is none, or the map, persons, clans or
// objects missing or not read whole) leaves the running game as it was; a game that cannot be
// built from files that looked whole leaves an empty world, without a map, and no game
// running. Each reason is reported. The save's files are only read, each once: the checks and
// the units read the same bytes. An image pack that differs from the record is no such reason
// where it is a picture the game can use as that pack (another program wrote into it: it is the
// one file a save shares with Daten and other saves): the game loads with it, and each such pack
// is reported once the game is loaded. One the game cannot use is refused, with the reason.
bool LSU_Laden(const std::string& name, const std::string& ordner);
// Steps of the load, given the full save-folder path without a trailing separator. Reading the
// units' files is false when the persons, clans or objects could not be read whole.
bool LSU_Einheiten_laden(const std::string& pfad);
void LSU_Karte_aufbauen();
// The backdrop game "KAP0" of the campaign folder behind the main menu.
void LSU_Hintergrund_laden();
// Starts reading the backdrop's image packs ahead, for the LSU_Hintergrund_laden to come.
void LSU_Hintergrund_vorbereiten();
// Saves under the name typed in the save dialog.
void LSU_Speichern_Dialog();
// Reads every folder of save\single\, newest first (by its script.ini, else the folder; by
// name when equally new), and refills LSU_Spielstandliste with the current page.
void LSU_Spielstaende_auflisten();
// Turns the page of the list forward (1) or back (-1); the first and the last page stay.
void LSU_Spielstaende_blaettern(int richtung);
// Deletes a saved game's folder, given as the full path.
void LSU_Spielstand_loeschen(const std::string& pfad);
// Deletes a folder with everything in it; true on success.
bool LSU_Ordner_loeschen(const std::string& pfad);

// The save games as the shell and the frame loop reach them.
struct LSU_Persistenzdienst : PersistenzSeam {
    void LSU_Hintergrund_laden() override;
    void LSU_Hintergrund_vorbereiten() override;
    bool LSU_Speichern(const std::string& name, const std::string& meldung) override;
    void LSU_Speichern_abwarten() override;
    void LSU_Speichern_melden() override;
    bool LSU_Laden(const std::string& name, const std::string& ordner) override;
};
