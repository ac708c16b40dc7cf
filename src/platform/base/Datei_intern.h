#pragma once
// What the units of the file layer share among themselves; nothing of the rest of the game uses it.
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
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

// Why the last failing call of this thread failed (Datei_Fehlergrund).
extern thread_local std::string Fehlergrund;
void grund_merken(int fehler);

// Hands a step to the observer of the file layer's steps (a test may throw there).
void schritt(Dateischritt s, const std::string& pfad, const std::string& ziel = {});

// Writes all bytes to the descriptor; false on failure.
bool alles_schreiben(int fd, std::string_view bytes);

bool fsync_wiederholt(int fd);

enum class Ordnerflush { gesichert, nicht_moeglich, fehlgeschlagen };
// The answers of a folder's flush by which a file system says it does not let a folder be flushed.
bool flush_nicht_moeglich(int fehler);
// Flushes an on-disk folder (see Ordner_sichern); `fehler` holds the answer of a failure.
Ordnerflush ordner_flushen(const std::string& p, int& fehler);

// Locks the open entry (waiting for the lock, or not) and checks that the on-disk path `p`
// names it still.
Sperrstand sperren(int fd, const std::string& p, bool warten);

// True when the open entry `fd` is the entry looked at as `st` (the same device and node).
bool dasselbe(int fd, const struct stat& st);

// The on-disk path as one from the root of the file system (a relative one from the folder the
// process works in), for a record that a later run reads.
std::string absolut(const std::string& p);

// Sets the permissions of the entry open as `fd`, also where it is open only for its place
// (O_PATH), where the system's own name of the descriptor stands for the very entry: never a link
// that came to stand under its name. False with errno set.
bool modus_setzen(int fd, mode_t modus);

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
