#pragma once
// Files and folders, as the game addresses them.
//
// Every path in the game is Windows-1252 text and may use "\" as separator and
// any letter case. Each path goes through Pfad_aufloesen, which turns "\" into
// "/" and matches each component to what is on disk without regard to case
// (an exact match first). A component that does not exist keeps the spelling
// given, so a new file is created as written; an existing file of another case
// is found and overwritten in place. A name on the disk that Windows-1252 cannot
// write (letters of another script) is never taken for a name of the game's: the
// "?" such a letter becomes is no wildcard.
//
// The game folder is the exception: the system names it, so its path is bytes,
// whatever letters they stand for, and never Windows-1252 text. Paths of the game
// begin with it as it stands (Spielordner_setzen); only what lies below it is
// resolved as above.
//
// Links. No call of the file layer follows a link below the game folder; a link that someone
// else put into the game folder never leads the game outside it:
// - Every folder on the way to a name is opened from the game folder's own descriptor, one name
//   at a time, never through a link: a link (or a file) on the way stops the call as a missing
//   folder would, and Datei_Fehlergrund says "ein Verweis steht im Weg, das Spiel folgt keinem
//   Verweis in seinem Ordner". A path of the game never leaves the game folder by "..".
// - The last name is taken as it stands. A link there is an entry of its own
//   (Eintragsart::verweis): no file and no folder to any call (Datei_existiert and
//   Ordner_existiert answer false, a read finds nothing), and nothing is opened, read, flushed,
//   locked or looked at through it. Only a plain file is opened to be read; its type is looked at
//   before it is opened, so a device or a pipe is never opened.
// - Every write replaces the name: the new file is made beside it and renamed over it, so a link
//   or a second name of another file standing there is replaced, and what it named keeps its
//   bytes. Datei_neu_schreiben_gesichert deletes the name first (the entry, never what a link names).
// - A deletion, a rename, a carry or a change of mode takes the entries as they stand: a link is
//   deleted, moved or carried as a link, never followed.
// - The game folder is the folder that stood under its name when it was set (its device and
//   node). Where it went (renamed, moved, deleted), no call reaches anything under its old name:
//   a folder that took the name gets nothing, and the player is told once, on stderr too.
// Paths outside the game folder (one the system gave, a tool's file where no game folder is set)
// are reached through the folders above the last name as they are named; the last name is taken
// as above.
//
// Folder images. While a thread uses a folder image (Ordnerabbild.h: a folder held in memory, as a
// save turns the game into bytes and a load reads a save once), some calls of that thread that name
// a file of the image's folder answer from the image and never reach the disk; every other call,
// and every call of another thread, works on the disk as stated at it:
// - Answered from the image: Datei_lesen, Datei_anfang_lesen (of a path), Textdatei_lesen,
//   Datei_existiert, Datei_groesse, Pfad_aenderungszeit and Datei_schreibgeschuetzt (a file of
//   the image is never read-only), and the ini reads through them. A name the image does not hold
//   is looked up on the disk, but in an image of the whole folder (`ganz`), where no such file is.
// - Taken by an image opened to be written (`schreibend`): Datei_ersetzen_ungesichert,
//   Datei_ersetzen, Textdatei_ersetzen(_ungesichert), Datei_kopieren's write, and the ini writes
//   through them. The bytes go into the image: nothing is written, replaced or flushed on the
//   disk, whatever the call promises for the disk; a later read of the thread sees them.
// - Always the disk, image or not: Eintrag_ansehen, Ordner_existiert, Ordner_lesbar,
//   Ordner_eintraege, Datei_kennung, Datei_stand, Dieselbe_Datei, Datei_halten and what reads a
//   held file, Datei_stueckweise_lesen, every deletion, rename, carry, flush and lock, and the
//   writes of a folder put in place whole (Datei_neu_schreiben_gesichert), second names
//   (Zweitname_geben, Datei_teilen_oder_kopieren) and folders made.
//
// The declarations stand in sections, one for each unit of the file layer, named with its file.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// --- Path resolution and the game folder (Datei_Pfad.cpp) ----------------------------------------

// The on-disk (UTF-8) path for a game path.
std::string Pfad_aufloesen(const std::string& pfad);

// The game folder as the system names it (the program's own folder; a tool's working folder):
// its bytes as they stand, ending in "/" (one is added). A path that begins with it lies in the
// game folder: Pfad_aufloesen copies that part as it is and resolves only what follows, so the
// folder is found by its real name and never by a name beside it that only looks alike. Set at
// the start, before other threads use the file layer; empty (the start state) for none. Returns
// the folder as set. The folder that stands there then (its device and node) is the game folder
// from then on: where it goes (renamed, moved, deleted), no folder is made under its old name.
std::string Spielordner_setzen(const std::string& ordner);
// Why the game folder serves no more, for a report: it no longer stands as a folder under its
// name, or another folder does. Empty while it is the very folder that was set (and where none is).
std::string Spielordner_fehlt();
// A report that names paths of the game, for what shows Windows-1252 text (the error line, the
// log in Config.ini): the game folder in it in its Windows-1252 form, a letter that has none
// shown as "?". Only for showing; nothing is decided on that form.
std::string Anzeigetext_1252(const std::string& text);
// The same report as UTF-8, for a message box or the console: the game folder's own bytes, the
// rest converted from Windows-1252.
std::string Anzeigetext_utf8(const std::string& text);
// The report with every "\" outside the game folder shown as "/" (the game's paths are written
// with "\", the game folder with "/"): the game folder, as the system names it or in its
// Windows-1252 form, keeps its own characters, a "\" among them.
std::string Anzeigetext_Schraegstriche(const std::string& text);
// Creates the folder and the folders above it that are missing; true when it exists afterwards
// (a link is none: the call fails there, see the rule for links). In the game folder only what
// lies below it is made, and only
// while it is the very folder that was set (Spielordner_setzen): a game folder that went is never
// made again, the reason (Datei_Fehlergrund) says so. A name a disk refuses for one of its letters
// (`: ? " * < > |` and control characters on exFAT and FAT) is told as such.
bool Ordner_anlegen(const std::string& pfad);

// --- Reports, steps, plain reads and writes (Datei.cpp) ------------------------------------------

// Where the file layer reports a failure that its answer alone would hide: an exception met
// while reading or writing (no memory for the file, say) is reported with the routine's name
// and the path, and the call then answers as failed. The error reporter installs itself here;
// without a receiver the text goes to stderr. Reports may come from any thread that uses the
// file layer. Returns the receiver that was set before.
using Datei_Berichtsziel = void (*)(const std::string& text);
Datei_Berichtsziel Datei_Berichtsziel_setzen(Datei_Berichtsziel ziel);

// Hands a text to that receiver (or stderr), from any thread: for work that runs beside the
// frames and has no other way to tell of a failure.
void Datei_berichten(const std::string& text);

// The steps by which the file layer changes what is on disk, as tests watch them: a file
// written (not yet flushed), a file or a folder flushed to the disk, an entry renamed (`pfad`
// to `ziel`), an entry deleted, a lend of rights to the folder `pfad` noted in the record (its
// mode is changed next) and its mode lent (see Leihgaben_Ordner_setzen). Paths are the on-disk
// ones.
enum class Dateischritt {
    geschrieben,
    gesichert,
    Ordner_gesichert,
    umbenannt,
    geloescht,
    vermerkt,
    geliehen
};
// Called after each such step, from the thread that took it; a test may end the write there by
// throwing (as a crash would end it) or count the flushes. Returns the observer set before.
using Dateischritt_Beobachter = void (*)(Dateischritt schritt, const std::string& pfad,
                                         const std::string& ziel);
Dateischritt_Beobachter Dateischritt_Beobachter_setzen(Dateischritt_Beobachter beobachter);

// What stands under a name, as the name itself shows it: a link is a link, never what it points
// to (see the rule for links). The entry (device and node) stays the same when it is renamed, so a writer
// knows its own folder again under another name.
enum class Eintragsart { fehlt, datei, ordner, verweis, anderes };
struct Eintragskennung {
    Eintragsart art = Eintragsart::fehlt;
    std::uint64_t geraet = 0, knoten = 0;
    bool operator==(const Eintragskennung&) const = default;
};
Eintragskennung Eintrag_ansehen(const std::string& pfad);

// A plain file, and a folder, under the name itself (a link is neither).
bool Datei_existiert(const std::string& pfad);
bool Ordner_existiert(const std::string& pfad);
// A file that exists and carries no write permission for anyone: the game treats it as
// read-only, as the Windows file system does, also where the process could write it.
bool Datei_schreibgeschuetzt(const std::string& pfad);
// Size in bytes, -1 when the file does not exist.
std::int64_t Datei_groesse(const std::string& pfad);
// When the file or folder was last changed, in nanoseconds since 1970; -1 when it
// does not exist.
std::int64_t Pfad_aenderungszeit(const std::string& pfad);
// The whole file, or nothing when it cannot be read (also when the path is a folder).
std::optional<std::string> Datei_lesen(const std::string& pfad);
// Writes the whole file by replacing its name as Datei_ersetzen does, but flushes nothing: for
// logs and files the game writes anew at every start. Nothing of it is sure to be on the disk
// until it is flushed (Datei_sichern); a power cut may leave the old file or an empty one. A file
// the game keeps is replaced with Datei_ersetzen. False on failure.
bool Datei_ersetzen_ungesichert(const std::string& pfad, const std::string& bytes);
// The first n bytes of the file (fewer when it is shorter); nothing when it cannot be read.
std::optional<std::string> Datei_anfang_lesen(const std::string& pfad, std::size_t n);
// Deletes the name: a file, a link (never what it names), an empty folder.
bool Datei_loeschen(const std::string& pfad);
// True when the folder is there and its entries can be read. False, with the system's reason,
// when it is missing, is no folder or may not be read.
bool Ordner_lesbar(const std::string& pfad);
// The system's reason (its text for the error number) why the last call of the file layer on this
// thread that failed did so, for a report. Every failure of Ordner_anlegen, Pfad_umbenennen,
// Ordner_loeschen, Ordner_mitnehmen, Datei_neu_schreiben_gesichert (either kind), Datei_sichern,
// Ordner_sichern, Datei_stueckweise_lesen, Ordner_lesbar and Ordner_beschreibbar sets it; other
// calls leave the one before.
std::string Datei_Fehlergrund();
// Names (Windows-1252) of the entries of a folder, in the order the file system returns them.
std::vector<std::string> Ordner_eintraege(const std::string& pfad);

// Text files: lines end in CR, LF or CR LF when read; CR LF when written.
std::optional<std::vector<std::string>> Textdatei_lesen(const std::string& pfad);
bool Textdatei_ersetzen_ungesichert(const std::string& pfad, const std::vector<std::string>& zeilen);
// The same lines, the file replaced as Datei_ersetzen does (with its answers).
bool Textdatei_ersetzen(const std::string& pfad, const std::vector<std::string>& zeilen);
// Splits text into lines at CR, LF or CR LF (a final line end adds no empty line).
std::vector<std::string> Zeilen_teilen(const std::string& text);
// The same lines as views into the text, which must outlive them.
std::vector<std::string_view> Zeilen_ansehen(std::string_view text);
// Takes the first of those lines off the front of `rest`; false when no line is left.
bool Zeile_nehmen(std::string_view& rest, std::string_view& zeile);

// --- Replacement beside the old name, locks and flushes (Datei_Ersatz.cpp) -----------------------

// A lock on a file or folder on the disk, held as long as the Sperre lives (and never longer
// than the process): how a writer tells others, also other processes, that what it writes
// under a passing name is not left over. Locks of the file system's own, one per entry; a
// second Sperre of the same entry is refused also within one process.
enum class Sperrstand {
    gehalten,  // this Sperre holds the lock
    belegt,    // another holds it, or the path names another entry now (or none: it went, or
               // was never there)
    ohne,      // no lock to be had: the entry that is there cannot be opened (a link, say), or the
               // file system keeps no locks (some shared folders of virtual machines): nobody can
               // tell a writer there
};
class Sperre {
public:
    Sperre() = default;
    ~Sperre() { loesen(); }
    Sperre(Sperre&& andere) noexcept;
    Sperre& operator=(Sperre&& andere) noexcept;
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    Sperrstand stand() const { return stand_; }
    bool gehalten() const { return stand_ == Sperrstand::gehalten; }
    void loesen();

private:
    friend Sperre Sperre_nehmen(const std::string& pfad);
    int fd_ = -1;
    Sperrstand stand_ = Sperrstand::ohne;
};
// Locks the existing file or folder without waiting (see Sperrstand for what else it finds).
Sperre Sperre_nehmen(const std::string& pfad);

// Replacing a file the game keeps (Datei_ersetzen, Datei_teilen_oder_kopieren, Datei_kopieren,
// Textdatei_ersetzen, and the ini writes, which go through Datei_ersetzen):
// - The new file is written beside the old one under a name of the game's own
//   ("<name>.~bhm<process>.<count>", another count when that name is taken), flushed to the
//   disk and renamed over the old name in one step; then the folder is flushed. From its
//   creation until the rename the writer holds the new file locked (Sperre), where the file
//   system keeps locks. Until the
//   rename the old file stays whole; a power cut at any moment leaves the old or the new file;
//   other names of the old file (hard links) keep the old bytes, and so does what a link standing
//   under the name named; the new file has the old one's permissions but for special bits (where
//   the file system holds modes: one that refuses them is no failure), a link gives none.
// - False: nothing was put in place (the new file could not be written or flushed, or the
//   rename failed). The old file is as it was, and the only file removed is the one this call
//   created beside it.
// - True: the new file is in place under the name, its bytes flushed. A folder that the file
//   system does not let be flushed is no failure (see Ordner_sichern). A folder flush that
//   really fails after the rename cannot undo it: the answer stays true, and the failure is
//   reported through the file layer's receiver (Datei_berichten) with the routine and the
//   path, since a power cut may still bring back the old file. A caller that must know the
//   rename is on the disk before it goes on (deleting what the old file made unnecessary)
//   flushes the folder itself with Ordner_sichern and acts on its answer.
// - A file that holds exactly the new bytes already is left alone: not written, not flushed,
//   the same file on disk (its Dateikennung and any other names it has stay). True.
// - On a thread that uses a folder image opened to be written, a file of its folder goes into the
//   image instead, and nothing of the above happens on the disk (see "Folder images").
bool Datei_ersetzen(const std::string& pfad, const std::string& bytes);
// The same for a file that a path the system gave names (a command-line argument): that path is
// bytes and names the file as it stands, never read as Windows-1252 nor matched without regard
// to case.
bool Systemdatei_ersetzen(const std::string& systempfad, const std::string& bytes);
// Deletes what replacing files in the folder left beside them when a run was ended on the
// way: every name of the form Datei_ersetzen gives its new files whose writer is gone (a
// writer holds its new file locked until it is renamed into place, so a second copy of the
// game started in the same folder leaves the first one's replacements be; process numbers
// repeat in containers and tell nothing; where the file system keeps no locks, nothing tells,
// and they stay), and names of the form "<name>.~<process>.<count>" (without the game's own
// mark) beside the files `fruehere` names (their names without regard to case; the files the
// game keeps in that folder), of a process that no longer runs or that had this one's number
// (the game gives no such names). Nothing else, and no folder. The count of files deleted.
int Ersatzreste_loeschen(const std::string& ordner, const std::vector<std::string>& fruehere = {});
// Flushes the file's bytes to the disk (fsync); false on failure.
bool Datei_sichern(const std::string& pfad);
// Flushes the folder's entries to the disk (fsync of the folder): an entry created, renamed or
// deleted in it survives a power cut only then. True also on a file system that does not let
// a folder be flushed (its fsync answers EINVAL, EBADF or ENOTSUP, as shared folders of
// virtual machines and the Windows drives of a Linux subsystem do): nothing more can be done
// there, and such a file system is not taken as failing. False when the folder cannot be
// opened or its flush fails otherwise (EIO, say): then what was renamed in it may be undone
// by a power cut.
bool Ordner_sichern(const std::string& pfad);
// The file `ziel` becomes the file `quelle` (one file under two names where the file system
// allows it, a copy elsewhere): the new name is made beside `ziel`, the shared bytes are
// flushed, and it is renamed over an old `ziel`, with the answers of Datei_ersetzen (an old
// `ziel` of the same bytes becomes the shared file all the same; only a copy leaves it alone).
// The two names share their bytes, so every writer of such a file must replace it
// (Datei_ersetzen), never write into it: the shared file is made read-only as Zweitname_geben
// makes it, and where a write through one name is not seen through the other
// (Zweitnamen_verlaesslich), `ziel` is a copy.
bool Datei_teilen_oder_kopieren(const std::string& quelle, const std::string& ziel);
// Copies a file, creating or replacing the destination as Datei_ersetzen does (with its
// answers); false also when the source cannot be read.
bool Datei_kopieren(const std::string& quelle, const std::string& ziel);
// True when a file can be made in the folder: one is made there under a name of the game's own
// (as Datei_ersetzen names its new files) and removed again. False, with the system's reason,
// when the folder is missing or nothing may be made in it (another user's folder, a read-only
// copy or medium).
bool Ordner_beschreibbar(const std::string& pfad);

// --- What tells a file and its states, and the checksum memory (Datei_Stand.cpp) -----------------

// True when both paths name the same file on disk (also under two names).
bool Dieselbe_Datei(const std::string& a, const std::string& b);
// What tells a file on disk from others and from its earlier states: the file itself, its size
// and when it last changed. A file replaced as a whole gets a new one (unless the replacement
// brought the bytes it held: then it was left as it is).
struct Dateikennung {
    std::uint64_t geraet = 0, knoten = 0;
    std::int64_t groesse = 0, zeit_ns = 0;
    bool operator==(const Dateikennung&) const = default;
};
// Nothing when the path is no readable file.
std::optional<Dateikennung> Datei_kennung(const std::string& pfad);
// A file's state as no program can set it back: its Dateikennung and when its node last changed
// in any way (a write, new times, a name given or taken, new permissions). Tools set the time of
// a file's last change back where they copy or restore it (cp -p, touch -r, rsync -t); the time
// its node changed only the system stamps. Nothing when the path is no readable file.
struct Dateistand {
    Dateikennung kennung;
    std::int64_t knoten_ns = 0;
    bool operator==(const Dateistand&) const = default;
};
std::optional<Dateistand> Datei_stand(const std::string& pfad);
// True when the file in the state `stand` had not changed in any way for `ns` nanoseconds or
// more by now, by the clock the file system stamps its files with. A file system's stamps move
// in steps: a change within the step of an earlier look would leave the same state behind, but
// not once the file has rested longer than a step.
bool Datei_ruht_seit(const Dateistand& stand, std::int64_t ns);
// How long a file must have rested for its state to tell its bytes: more than a step of any file
// system's clock.
inline constexpr std::int64_t Datei_Ruhezeit_ns = std::int64_t{2} * 1000 * 1000 * 1000;
// Checksums of files read whole (a pack is some megabytes), kept by the file's state: a file in the
// very state in which it was read has the checksum it had then, where it had rested
// (Datei_ruht_bis_auf_eigene_Namen) when it was read. The game's own names of a file change nothing
// of its bytes but move the time its node changed: a second name it gives a file
// (Zweitname_geben, Datei_teilen_oder_kopieren) and a name of a file with others that it deletes
// (Ordner_loeschen). A checksum known of the file goes with it to the state that leaves, and so
// does the time of its last change by anything else, but only where nothing else wrote into the
// file while the game gave or took the name (the file is watched for writes from before its first
// look to after its last, and its size and the time of its last change must stay); any other change
// of the file leaves a state nothing is known of. Kept for the few files last given a name or a
// checksum; from any thread.
std::optional<std::uint32_t> Dateisumme_finden(const Dateistand& stand);
void Dateisumme_merken(const Dateistand& stand, std::uint32_t summe);
// True when the file in the state `stand` has not changed for Datei_Ruhezeit_ns but through the
// game's own names of it.
bool Datei_ruht_bis_auf_eigene_Namen(const Dateistand& stand);
// A file the game found other than a save's record says it was saved (a load refused it): known
// in that state, and in those the game's own names of it lead to, so that no save takes its bytes
// under a fresh checksum without saying so. No checksum of it is known then (Dateisumme_finden).
void Datei_veraendert_merken(const Dateistand& stand);
bool Datei_als_veraendert_bekannt(const Dateistand& stand);

// --- Files of a folder that is put in place as a whole (Datei_Halt.cpp) --------------------------
// A folder built under a passing name and renamed into place once every file in it and the folder
// itself are flushed (a save game) needs no replacement file by file.

// Writes the whole file as a new one (an old file of the name is deleted first: it may share
// its bytes with another name) and flushes it to the disk; false on failure.
bool Datei_neu_schreiben_gesichert(const std::string& pfad, const std::string& bytes);
// A file held open as it stands now, for a copy or a second name made later (beside the frames,
// say): the game only ever replaces a file it shares (Datei_ersetzen), never writes into one, so
// the copy has the bytes the file had when it was held, whatever was put under its name since.
// Nothing is read until then. What another program writes into the file itself (a tool that
// copies over a name writes into the file that stands there) a watched hold sees: see
// unbeschrieben. Move-only; the file is let go with the last Dateihalt of it.
struct Haltwache;
class Dateihalt {
public:
    Dateihalt() = default;
    ~Dateihalt();
    Dateihalt(Dateihalt&& andere) noexcept;
    Dateihalt& operator=(Dateihalt&& andere) noexcept;
    Dateihalt(const Dateihalt&) = delete;
    Dateihalt& operator=(const Dateihalt&) = delete;
    bool gehalten() const { return fd_ >= 0; }
    // The file's state when it was held (its size among it); nothing when none is held.
    const std::optional<Dateistand>& stand() const { return stand_; }
    // True while the file is held and nothing is known to have written into it since: where it is
    // watched (and the system gave a watch), the watch saw no write and its size is the one it had
    // when it was held; without a watch, its size and the time of its last change are those it had
    // then (a tool that writes in place and sets the time back, cp -p, is seen only by a watch).
    // From any thread.
    bool unbeschrieben() const;
    // True where the hold has a watch for writes (Datei_halten with `bewachen`).
    bool bewacht() const { return wache_ != nullptr; }
    // A second hold of the very same file, sharing the watch (for a save that takes the file while
    // the game keeps holding it); nothing held where none is.
    Dateihalt zweiter() const;

private:
    friend Dateihalt Datei_halten(const std::string& pfad, bool bewachen);
    friend bool Datei_neu_schreiben_gesichert(const std::string& pfad, const Dateihalt& quelle,
                                              const std::function<void(std::string_view)>& stueck);
    friend std::optional<std::string> Datei_anfang_lesen(const Dateihalt& datei, std::size_t n);
    friend bool Zweitname_geben(const Dateihalt& quelle, const std::string& ziel);
    friend int Datei_namen(const Dateihalt& datei);
    int fd_ = -1;
    std::optional<Dateistand> stand_;
    std::shared_ptr<Haltwache> wache_;
};
// Holds the plain file under the path (never a link's target); nothing held when there is none.
// The path is resolved and the file opened and looked at once: nothing else touches the disk but,
// with `bewachen`, the watch set on the file held (where the system has none to give, the hold
// goes on without: unbeschrieben then looks at the file's size and times alone).
Dateihalt Datei_halten(const std::string& pfad, bool bewachen = false);
// How many names the held file has now (its own among them); 0 when none is held or it has none.
int Datei_namen(const Dateihalt& datei);
// The first n bytes of the held file (fewer when it is shorter; all of it for std::string::npos),
// read from its start; nothing when none is held or it cannot be read.
std::optional<std::string> Datei_anfang_lesen(const Dateihalt& datei, std::size_t n);
// Writes the held file's bytes, from its start, as the new file `pfad` and flushes it, as the
// write of bytes above does; a block at a time, each block handed to `stueck` once written (for a
// checksum, say). False on failure (Datei_Fehlergrund tells why).
bool Datei_neu_schreiben_gesichert(const std::string& pfad, const Dateihalt& quelle,
                                   const std::function<void(std::string_view)>& stueck);
// Gives the file `quelle` the second name `ziel`, which must not exist yet: a copy that costs
// nothing and keeps the bytes `quelle` has now as long as its writers replace it (Datei_ersetzen)
// and never write into it. A file the game shares by second names is read-only: its write
// permissions are taken before it gets the name (where the user may set them), so that a tool the
// player runs is refused a write into it, as the game never writes into one. Nothing is flushed.
// False where the file system has no second names for a file, or where a write through one name
// of a file is not seen through its others (Zweitnamen_verlaesslich), or on any other failure:
// the caller copies then.
bool Zweitname_geben(const std::string& quelle, const std::string& ziel);
// The same for the held file, whatever stands under the name it was held by now: the very file
// held gets the second name (through the system's name of its descriptor). False also where it
// has no name left (it was replaced and was nowhere else): the caller copies it then.
bool Zweitname_geben(const Dateihalt& quelle, const std::string& ziel);
// True where the file system of the folder shows a write through one name of a file through its
// other names: found out on the disk once a run for each device, by a file of the game's own made
// in the folder (under a passing name, as Datei_ersetzen names its new files), given a second
// name, written through the first and read through the second. False also where the folder takes
// no second name: kept where the file system refuses second names as such (EPERM, ENOTSUP: exFAT,
// FAT32), not where the probe failed otherwise (a full disk, say), which is made again.
bool Zweitnamen_verlaesslich(const std::string& ordner);
// Forgets what was found out of each device (for a test that changes a file system's behaviour
// while it runs).
void Zweitnamenproben_vergessen();
// Reads the file from the disk block by block, handing each block to `stueck` (without holding
// the whole file); false when it cannot be read.
bool Datei_stueckweise_lesen(const std::string& pfad, const std::function<void(std::string_view)>& stueck);

// --- The tree walk (Datei_Baum.cpp) --------------------------------------------------------------

// Deletes a folder and everything in it (a file or a link under the name: that entry); true
// also where nothing stands there. A folder the user owns is lent the rights to be emptied where
// the system refuses them, whatever its mode (see Leihgaben_Ordner_setzen): the game deletes what
// it made and what the player gave it to delete, also where the player had made a folder of it
// read-only. Links are never followed. What cannot go (an entry of another user's in a folder the
// user may not change, say, or a folder deeper than 64 folders below the one given, as with
// Ordner_mitnehmen) stays, and so does everything above it, with the modes it had; all else goes.
// False then, `fehler` naming the first entry that stayed (a game path) and the reason.
bool Ordner_loeschen(const std::string& pfad, std::string& fehler);
bool Ordner_loeschen(const std::string& pfad);
// Renames a file or folder in one step (the destination must not be a folder that holds
// anything); false on failure. A folder that moves to another folder needs the right to be
// changed itself (its entry of the folder above it changes): one the user owns and had made
// read-only is lent that right where the system refuses the move, moved, and keeps its mode.
bool Pfad_umbenennen(const std::string& von, const std::string& nach);
// Carries what the folder `alt` holds into the folder `neu`, as it stands, but for the entries
// `auslassen` names (it is given the Windows-1252 name of each entry of `alt`): what a writer of
// `neu` writes itself. Each entry keeps its name, whatever its letters: a file, a link (the link
// itself, never what it points to), a pipe or any other entry becomes a second name of the same
// entry; where the file system has no second names, a file is copied a block at a time and
// flushed, a link made anew with the same target, a pipe made anew. A folder is made anew, its
// entries carried likewise, and flushed (a file system that does not let a folder be flushed is
// no failure; nor is one that holds no modes). A folder the user owns but may not list or enter
// is lent the rights for the time it is carried (see Leihgaben_Ordner_setzen). A folder deeper
// than 64 folders below `alt` is not carried. Nothing is read whole and no link is followed.
// `dateien` gets the names of the plain files carried from `alt` itself whose names the game can
// address. False when an entry could not be carried (`fehler` names it and the reason): what was
// carried so far stays in `neu`.
bool Ordner_mitnehmen(const std::string& alt, const std::string& neu,
                      const std::function<bool(const std::string&)>& auslassen,
                      std::vector<std::string>& dateien, std::string& fehler);

// --- Rights lent, and their record (Datei_Leihe.cpp) ---------------------------------------------

// Rights lent. Where the system refuses the user a step in a folder the user owns (emptying a
// folder the player made read-only, carrying one nobody may read, moving a read-only folder to
// another folder), the file layer lends that folder the rights the work there needs and it lacks,
// and only then: where nothing is refused (as root, say), no mode is changed. A mode is changed
// only through a descriptor of the very folder that was looked at, never through a name a link
// could stand in for, and given back through it however the work ended. Each lend is noted in a
// record of the process's own in the folder set here, flushed to the disk, before the mode is
// changed, and noted as given back after its return. Only a folder that lies in that folder is
// lent, found there under the path the record notes (beneath the folder, never through a link),
// and only in a tree the work is given: the top of one (see Leihbaum) or a folder at most 64 below
// it (as deep as Ordner_loeschen and Ordner_mitnehmen go). A record notes 130 lends open at the
// most, as many as a run holds at once (a tree walk, one lend for each folder it holds open from
// its top down, on each of the two threads that work on the saves); a lend whose mode the system
// would not give back stays noted and counts too. Where no folder is set, the folder lies
// elsewhere, the record holds that many or cannot be written, nothing is lent, and the step fails
// as the system refused it.
// `baum`: true for the path beneath the folder (its names apart by "/", as they stand on the disk)
// of a folder the game hands to Ordner_loeschen or Pfad_umbenennen, or whose entries it hands to
// Ordner_mitnehmen: the tops of the trees a run can lend rights in (the saves' folder: a save in
// single\ and the folders a save builds beside the saves). Where none is given, each folder in
// the folder set is one. The give-back uses it too.
using Leihbaum = bool (*)(std::string_view pfad);
void Leihgaben_Ordner_setzen(const std::string& ordner, Leihbaum baum = nullptr);
// Gives back the modes that a run ended on the way (killed, say) left lent, from the records in
// the folder whose writer is gone (it holds its record locked while it lives, and a lock that can
// be taken tells that, whatever process has the number the name gives; where the file system keeps
// no locks, its process no longer runs). A file there may have been put there by another user or
// a download: a record is taken only where it is the game's own, a plain file of the user's that
// nobody else may write and that has no other name (only a plain file is opened: what stands under
// a record's name is looked at without following a link first, and checked again once open), of
// 64 MB at the most, holding the game's lines and no more lends open at once than a run notes,
// whose paths lie beneath the folder (a path from the root, the record's other form, where it lies
// in it as it is named now) in a tree of those set with Leihgaben_Ordner_setzen, as a run lends, and
// whose modes are modes the folders they name have now, or fewer. Each path is resolved from the
// folder a name at a time, never through a link, and the folder found must be the very one noted
// (its device and node) and the user's. The give-back only takes away the user's own rights that a
// lend can have added (never a right of the group or others, never a special bit, and nothing is
// added); where that changes nothing, nothing is set. Every lend of a record is checked before any
// mode is changed: a record that is not the game's changes nothing and is set aside under its name
// with ".fremd" (or a free variant: it may be another user's file, so it is never deleted); where
// it cannot be moved, this run does not look at it again. A lend whose folder is found under none
// of its paths (gone, moved, a link in the way) or whose mode cannot be set is reported with its
// paths; then the record goes. The records are looked at in the order of their names, and each
// look ends with one report naming every folder whose mode it changed (with the mode before and
// after) and one naming every record it set aside (with why, and where it lies now). The count of
// folders that have their modes again.
int Leihgaben_beendeter_Laeufe_zurueckgeben(const std::string& ordner);
