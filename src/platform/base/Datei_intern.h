#pragma once
// What the units of the file layer share among themselves; nothing of the rest of the game uses it.
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Datei.h"

namespace dateischicht {

// Closes the descriptor when it goes.
struct Deskriptor {
    int fd;
    explicit Deskriptor(int f) : fd(f) {}
    ~Deskriptor() {
        if (fd >= 0) ::close(fd);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
};

// --- Datei.cpp -----------------------------------------------------------------------------------

// Why the last failing call of this thread failed (Datei_Fehlergrund).
extern thread_local std::string Fehlergrund;
void grund_merken(int fehler);
// True where the game's reporter takes the file layer's reports (else they go to stderr).
bool berichtsziel_gesetzt();

// Hands a step to the observer of the file layer's steps (a test may throw there).
void schritt(Dateischritt s, const std::string& pfad, const std::string& ziel = {});

// Reports an exception that ends a file operation. Building the text may fail in turn
// (no memory): then the plain routine name still goes to stderr.
void ausnahme_melden(const char* routine, const std::exception& e, const std::string& pfad) noexcept;

// Writes all bytes to the descriptor; false on failure.
bool alles_schreiben(int fd, std::string_view bytes);

// --- Datei_Pfad.cpp ------------------------------------------------------------------------------

// Where a name stands: the folder that holds a path's last name, open for its place (O_PATH), and
// that name as it is on the disk. Every call of the file layer reaches its entry so (see the rule
// for links in Datei.h): below the game folder the folders on the way are opened one name at a
// time from the game folder's own descriptor, each name matched as Pfad_aufloesen matches it, and
// none of them is a link; elsewhere the folder is taken as it is named. The last name is looked at
// as it stands (a link as a link) and never followed by what uses it.
struct Ort {
    Deskriptor ordner{-1};
    std::string name;   // "." where the path names the game folder itself
    std::string pfad;   // the on-disk path, for reports and the observer of the steps
    struct stat st {};  // what stands under the name, where something does (`da`)
    bool da = false;
    int fehler = 0;  // why nothing was found under the name (errno), where nothing was
};
// The place of the game path `pfad` (Windows-1252, any separator and case). False with errno set
// where the folder that holds the name cannot be reached: ESTALE where the game folder went
// (renamed, moved, deleted: told once), ELOOP where a link stands on the way below the game folder,
// ENOTDIR where something else does, ENOENT where a folder on the way is missing, EACCES for ".."
// below the game folder (a path of the game never leaves it).
bool ort_finden(const std::string& pfad, Ort& ort);
// The same for an on-disk path (UTF-8 bytes, "/" only, already matched to the disk).
bool ort_finden_auf_platte(const std::string& p, Ort& ort);
// Opens the entry found as `o` with `flags`, never through a link (as oeffnen does).
int ort_oeffnen(const Ort& o, int flags);
// Looks at the entry under the game path as it stands (a link is a link); false with errno set.
bool ansehen(const std::string& pfad, struct stat& st);
// Opens the entry under the game path with `flags`, never through a link (O_NOFOLLOW is added: a
// link there answers ELOOP); -1 with errno set.
int oeffnen(const std::string& pfad, int flags);
// Opens the plain file `name` of the folder `ordner` for reading (O_NONBLOCK), its type looked at
// before it is opened (a device, a pipe or a link is never opened; `angesehen`: `st` holds that
// look already) and again on the descriptor (`st` then holds what the descriptor shows); -1 with
// errno set (EINVAL for what is no plain file, EISDIR for a folder, ELOOP for a link, EAGAIN where
// another entry took the name between the look and the open).
int datei_oeffnen_bei(int ordner, const std::string& name, struct stat& st, bool angesehen = false);
// The same for the name found as `o`, and for a game path.
int datei_oeffnen(const Ort& o, struct stat& st);
int datei_oeffnen(const std::string& pfad, struct stat& st);

// The Windows-1252 name of an entry on the disk, where it has one: false for a name of letters
// Windows-1252 lacks (they would come back as "?"), which no name of the game's can address.
bool spielname(const std::string& name, std::string& cp1252);

// The folder that holds the on-disk path.
std::string ordner_von(const std::string& p);

// --- Datei_Ersatz.cpp ----------------------------------------------------------------------------

bool fsync_wiederholt(int fd);

// Puts `bytes` in place under the name found as `o` by replacing the name, as Datei_ersetzen does
// (`pfad` names it in a report): `sichern` flushes the new file before the rename and the folder
// after it; without it neither is flushed (a log, a file the game writes again at every start).
bool ersetzen(const std::string& pfad, const Ort& o, std::string_view bytes, bool sichern);

enum class Ordnerflush { gesichert, nicht_moeglich, fehlgeschlagen };
// The answers of a folder's flush by which a file system says it does not let a folder be flushed.
bool flush_nicht_moeglich(int fehler);
// Flushes an on-disk folder (see Ordner_sichern); `fehler` holds the answer of a failure.
Ordnerflush ordner_flushen(const std::string& p, int& fehler);
// The same for the folder open as `ordner` (also for its place alone); `anzeige` names it for the
// observer of the steps.
Ordnerflush ordner_flushen_bei(int ordner, const std::string& anzeige, int& fehler);

// Locks the open entry (waiting for the lock, or not) and checks that the on-disk path `p`
// names it still (or the name `name` of the folder open as `ordner`).
Sperrstand sperren(int fd, const std::string& p, bool warten);
Sperrstand sperren(int fd, int ordner, const std::string& name, bool warten);

// Gives a new entry of the game's own (open as `fd`) the permissions `modus`. A file system that
// holds no modes (exFAT and FAT32 on USB sticks and SD cards, many shared folders) refuses that
// for any mode but the one it gives all its entries: there the entry keeps that one, and that is
// no failure. False (errno set) when the change failed otherwise. (The mode of a lend and its
// give-back is set by leihmodus_setzen, where a refusal is a failure.)
bool modus_geben_wo_moeglich(int fd, mode_t modus);

// --- Read block by block (here, for every unit) --------------------------------------------------

// The block by which a file is read or copied where it is not held whole.
constexpr std::size_t Block_Bytes = std::size_t{1} << 20;

// Reads the open file from its start to its end, block by block into `block` (of `groesse`
// bytes), handing each block to `stueck`, which answers false to stop there. True when the end
// was reached. The descriptor's own position is neither used nor moved: a file held open for a
// later copy may be read on any thread, and more than once.
template <class F>
bool bloecke_lesen(int fd, char* block, std::size_t groesse, F stueck) {
    for (off_t stelle = 0;;) {
        const ssize_t r = ::pread(fd, block, groesse, stelle);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return false;
        if (r == 0) return true;
        stelle += r;
        if (!stueck(std::string_view(block, static_cast<std::size_t>(r)))) return false;
    }
}

// --- Datei_Stand.cpp -----------------------------------------------------------------------------

// The state of the file looked at as `st`.
Dateistand stand_von(const struct stat& st);

// Watches a file for writes into it, by anyone, while the game gives it a name or takes one
// (inotify; the watch is set before the first look at the file and read after the last): a write
// in between could keep its size and, set back as copying tools do, the time of its last change,
// and would then pass for a change of the game's own. Where no watch can be had, a write is
// assumed.
class Schreibwache {
public:
    // `p`: the file on the disk (a name, followed as stat follows it, or /proc/self/fd/N for an
    // open descriptor).
    explicit Schreibwache(const std::string& p);
    ~Schreibwache();
    Schreibwache(const Schreibwache&) = delete;
    Schreibwache& operator=(const Schreibwache&) = delete;
    // Reads what the watch saw so far, and so uses it up: true when the watch held and saw no
    // write. Called once, after the last look at the file.
    bool ungeschrieben_abholen();

private:
    int fd_;
};

// Takes the write permissions off the plain file open as `fd` (for its place alone, too), through
// the system's name of the descriptor, so that the very file looked at gets them; where the user
// may not set them, or the file system holds none, it stays as it is. A file the game shares by
// second names is read-only so (see Zweitname_geben).
void schreibschutz_geben(int fd);

// Zweitnamen_verlaesslich for the folder open as `ordner` (also for its place alone).
bool zweitnamen_verlaesslich_bei(int ordner);

// The game gave a file a name more or took one of its names: its state went from `vorher` to
// `nachher`, and where `wache` saw nothing else write into it in between, its bytes stayed. What
// was known of it goes with it then; a file given a name (`anlegen`: a pack) is known from then
// on.
void namen_geaendert(const struct stat& vorher, const struct stat& nachher, bool anlegen,
                     Schreibwache& wache);

// --- Datei_Baum.cpp ------------------------------------------------------------------------------

// How deep the folders of a tree the file layer carries over or deletes may lie (the folders in
// the one it was given lie 1 deep): far beyond what anyone keeps in a save. Each level holds a
// descriptor and a frame of the call stack while it is worked on (and a lend, where one is made:
// see Leihgaben_offen_max).
constexpr int Ordnertiefe_max = 64;

// --- Datei_Leihe.cpp -----------------------------------------------------------------------------

// True when the open entry `fd` is the entry looked at as `st` (the same device and node).
bool offen_wie_gesehen(int fd, const struct stat& st);

// The on-disk path as one from the root of the file system (a relative one from the folder the
// process works in), for a record that a later run reads.
std::string absolut(const std::string& p);

// Sets the permissions of a folder lent rights or given its mode back, open as `fd`, also where it
// is open only for its place (O_PATH), where the system's own name of the descriptor stands for the
// very entry: never a link that came to stand under its name. False with errno set, a refusal
// (EPERM) among them: a lend that was not made, or a mode the record keeps for a later run.
bool leihmodus_setzen(int fd, mode_t modus);

// The permissions among `noetig` the user lacks on a folder it owns (`st`); none where the user
// does not own it (the user may not change those) or where it is no folder.
mode_t fehlende_rechte(const struct stat& st, mode_t noetig);

// The rights a folder of the user's lacked for a step, lent to it (see Leihgaben_Ordner_setzen):
// noted in the record and flushed before the mode is changed, given back through a descriptor of
// the same entry when the Leihe goes or is given back, whatever ended the step, and noted as given
// back then. A Leihe lends once.
class Leihe {
public:
    Leihe() = default;
    ~Leihe() { zurueckgeben(); }
    Leihe(const Leihe&) = delete;
    Leihe& operator=(const Leihe&) = delete;
    bool aktiv() const { return fd_ >= 0; }
    // Lends the rights `fehlend` to the folder open as `fd` (any descriptor of it, also one for
    // its place only), whose mode is `st`'s; `orte` are the on-disk paths under which a later run
    // may find it (where it stands and where it is moved to while lent). False where nothing was
    // lent: no rights to lend (errno is `verweigert` then, the system's answer that asked for
    // them), or the record could not be written or the mode set (errno tells why).
    bool leihen(int fd, const struct stat& st, mode_t fehlend, const std::vector<std::string>& orte,
                int verweigert);
    // Gives the folder its mode back, through the descriptor it was lent through; a failure is
    // reported (and the record keeps the lend for a later run).
    void zurueckgeben() noexcept;

private:
    int fd_ = -1;
    mode_t modus_ = 0;
    bool gesetzt_ = false;
    std::uint64_t vermerk_ = 0;
    std::string ort_;
};

}  // namespace dateischicht
