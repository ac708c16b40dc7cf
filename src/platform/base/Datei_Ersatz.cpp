// Replacing a file the game keeps: the new bytes are written beside it under a name of the game's
// own, locked until they are in place, flushed and renamed over the old name in one step, and then
// the folder is flushed: a power cut leaves the old file or the new one. Beside that, the locks by
// which a writer tells others that its entry is not left over, the flushes of files and folders,
// the probe whether a folder takes new files, and the clearing away of what a replacement that was
// cut off left beside the files.
#include "platform/base/Datei.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/base/Datei_intern.h"
#include "platform/base/Ordnerabbild.h"
#include "platform/base/Text1252.h"

using namespace dateischicht;

namespace dateischicht {

// Between an entry's creation and its lock, another may have taken it away as left over, and
// another writer may have made a new one of the name: the lock tells only with the name checked.
Sperrstand sperren(int fd, int ordner, const std::string& name, bool warten) {
    while (::flock(fd, LOCK_EX | (warten ? 0 : LOCK_NB)) != 0) {
        if (errno == EWOULDBLOCK) return Sperrstand::belegt;
        if (errno != EINTR) return Sperrstand::ohne;
    }
    struct stat offen {
    }, benannt{};
    const bool noch_benannt = ::fstat(fd, &offen) == 0 &&
                              ::fstatat(ordner, name.c_str(), &benannt, AT_SYMLINK_NOFOLLOW) == 0 &&
                              offen.st_dev == benannt.st_dev && offen.st_ino == benannt.st_ino;
    return noch_benannt ? Sperrstand::gehalten : Sperrstand::belegt;
}

Sperrstand sperren(int fd, const std::string& p, bool warten) {
    Ort o;
    // Where the name can no longer be found, it names no entry: another has it, or none.
    if (!ort_finden_auf_platte(p, o)) return Sperrstand::belegt;
    return sperren(fd, o.ordner.fd, o.name, warten);
}

bool fsync_wiederholt(int fd) {
    while (::fsync(fd) != 0)
        if (errno != EINTR) return false;
    return true;
}

bool flush_nicht_moeglich(int fehler) {
    return fehler == EINVAL || fehler == EBADF || fehler == ENOTSUP || fehler == EOPNOTSUPP;
}

// Some file systems do not let a folder be flushed (its fsync answers EINVAL, EBADF or ENOTSUP:
// shared folders of virtual machines, the Windows drives of a Linux subsystem); they keep their
// entries in their own way, and that is no failure. Any other answer is one (`fehler` holds it).
namespace {

Ordnerflush ordner_flushen_offen(int fd, const std::string& anzeige, int& fehler) {
    const Deskriptor d(fd);
    if (d.fd >= 0 && fsync_wiederholt(d.fd)) {
        schritt(Dateischritt::Ordner_gesichert, anzeige);
        return Ordnerflush::gesichert;
    }
    fehler = errno;
    if (d.fd >= 0 && flush_nicht_moeglich(fehler)) return Ordnerflush::nicht_moeglich;
    grund_merken(fehler);
    return Ordnerflush::fehlgeschlagen;
}

}  // namespace

Ordnerflush ordner_flushen(const std::string& p, int& fehler) {
    Ort o;
    return ordner_flushen_offen(ort_finden_auf_platte(p, o) ? ort_oeffnen(o, O_RDONLY | O_DIRECTORY) : -1, p,
                                fehler);
}

Ordnerflush ordner_flushen_bei(int ordner, const std::string& anzeige, int& fehler) {
    // A descriptor for the folder's place alone cannot be flushed: the folder is opened through it.
    return ordner_flushen_offen(::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC), anzeige, fehler);
}

bool modus_geben_wo_moeglich(int fd, mode_t modus) {
    if (::fchmod(fd, modus & 07777) == 0) return true;
    const int fehler = errno;
    if (fehler == EPERM || fehler == ENOTSUP || fehler == EOPNOTSUPP || fehler == ENOSYS) return true;
    errno = fehler;
    return false;
}

}  // namespace dateischicht

namespace {

// Names of a file's new state while it is written beside it: the file's name, the game's own
// mark, the process and a count ("Config.ini.~bhm4711.0"). No file of the player's has such a
// name, so what a replacement cut off left beside a file can be told apart and removed.
constexpr std::string_view kMarke = ".~bhm";
// The mark of the names without the game's own mark ("Config.ini.~4711.0"), which the game never
// gives and clears only beside the files it keeps.
constexpr std::string_view kFruehere_Marke = ".~";

std::string nebenname(const std::string& p) {
    static std::atomic<unsigned> zaehler{0};
    return p + std::string(kMarke) + std::to_string(::getpid()) + "." + std::to_string(zaehler++);
}

// Makes a new entry under a name nebenname gives (`anlegen` creates it exclusively and answers
// false with errno set); a name that is taken already is passed over for the next. False
// when none could be made; `name` is then no entry of this call's.
template <class F>
bool neben_anlegen(const std::string& p, std::string& name, F anlegen) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = nebenname(p);
        if (anlegen(name)) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

bool dezimal(std::string_view t) {
    return !t.empty() && t.size() <= 9 &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Splits "<datei><marke><prozess>.<zahl>" (the mark without regard to case); false for any
// other name.
bool nebenname_lesen(std::string_view name, std::string_view marke, std::string_view& datei, pid_t& prozess) {
    const std::size_t punkt = name.rfind('.');
    if (punkt == std::string_view::npos || !dezimal(name.substr(punkt + 1))) return false;
    std::size_t anfang = punkt;
    while (anfang > 0 && name[anfang - 1] >= '0' && name[anfang - 1] <= '9') --anfang;
    const std::string_view nummer = name.substr(anfang, punkt - anfang);
    if (!dezimal(nummer) || anfang <= marke.size() ||
        !cp1252_gleich_ohne_fall(name.substr(anfang - marke.size(), marke.size()), marke))
        return false;
    datei = name.substr(0, anfang - marke.size());
    prozess = static_cast<pid_t>(std::stol(std::string(nummer)));
    return true;
}

// A writer's new entry `name` of the folder `ordner`, under a passing name, just made and opened as
// `d`: locked until it is in place, where the file system keeps locks, so that what the start of
// another copy of the game clears away is only what no writer holds. False (errno EEXIST, `d`
// closed) when the name was taken from under it before the lock: the caller makes the next name.
bool neues_sperren(Deskriptor& d, int ordner, const std::string& name) {
    if (d.fd < 0) return false;
    if (sperren(d.fd, ordner, name, true) != Sperrstand::belegt) return true;
    ::close(std::exchange(d.fd, -1));
    errno = EEXIST;
    return false;
}

// Flushes the plain file open as `fd`, `anzeige` naming it for the observer of the steps.
bool offen_sichern(int fd, const std::string& anzeige) {
    if (!fsync_wiederholt(fd)) {
        grund_merken(errno);
        return false;
    }
    schritt(Dateischritt::gesichert, anzeige);
    return true;
}

// Flushes the file of the game path: the plain file under the name, never what a link there names.
bool sichern(const std::string& pfad) {
    Ort o;
    struct stat st {};
    const Deskriptor d(ort_finden(pfad, o) ? datei_oeffnen(o, st) : -1);
    if (d.fd < 0) {
        grund_merken(errno);
        return false;
    }
    return offen_sichern(d.fd, o.pfad);
}

// Once a rename has put the new file `name` of the folder `ordner` in place (game path `pfad`, on
// the disk `p`), the folder is flushed. That failing does not undo the rename: the new file stands,
// and the failure is reported, since a power cut may yet bring back the old file.
void nach_umbenennen_sichern(const char* routine, const std::string& pfad, int ordner, const std::string& p) {
    int fehler = 0;
    if (ordner_flushen_bei(ordner, ordner_von(p), fehler) != Ordnerflush::fehlgeschlagen) return;
    Datei_berichten(std::string(routine) + " > Ordner nicht auf die Platte geschrieben (" +
                    std::strerror(fehler) +
                    "): die neue Datei steht, ein Stromausfall kann die alte zurueckbringen: " + pfad);
}

// True when the name `o` names a plain file (not a link to one) that holds exactly these bytes.
bool enthaelt_genau(const Ort& o, std::string_view bytes) {
    struct stat st {};
    const Deskriptor d(datei_oeffnen(o, st));
    if (d.fd < 0 || static_cast<std::uint64_t>(st.st_size) != bytes.size()) return false;
    char block[65536];
    std::size_t verglichen = 0;
    return bloecke_lesen(d.fd, block, sizeof block,
                         [&](std::string_view stueck) {
                             if (stueck.size() > bytes.size() - verglichen ||
                                 bytes.compare(verglichen, stueck.size(), stueck) != 0)
                                 return false;
                             verglichen += stueck.size();
                             return true;
                         }) &&
           verglichen == bytes.size();
}

// The on-disk path of the name `name` beside the on-disk path `p`, for the observer of the steps.
std::string daneben(const std::string& p, const std::string& name) { return ordner_von(p) + "/" + name; }

}  // namespace

namespace dateischicht {

bool ersetzen(const std::string& pfad, const Ort& o, std::string_view bytes, bool flushen) {
    const std::string& p = o.pfad;
    // What stands there already is not written again, nor flushed.
    if (enthaelt_genau(o, bytes)) return true;
    std::string neu;
    Deskriptor d(-1);
    if (!neben_anlegen(o.name, neu, [&](const std::string& name) {
            d.fd = ::openat(o.ordner.fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0666);
            return neues_sperren(d, o.ordner.fd, name);
        })) {
        grund_merken(errno);
        return false;
    }
    // The new file takes the old one's permissions (a program stays one that can be started), but
    // never a special bit; a link or anything else under the name gives none.
    struct stat alt {};
    bool gut = ::fstatat(o.ordner.fd, o.name.c_str(), &alt, AT_SYMLINK_NOFOLLOW) != 0 ||
               !S_ISREG(alt.st_mode) || modus_geben_wo_moeglich(d.fd, alt.st_mode & 0777);
    gut = gut && alles_schreiben(d.fd, bytes);
    if (gut) schritt(Dateischritt::geschrieben, daneben(p, neu));
    // On the disk before its name is: a power cut after the rename finds the new bytes.
    if (flushen) {
        gut = gut && fsync_wiederholt(d.fd);
        if (gut) schritt(Dateischritt::gesichert, daneben(p, neu));
    }
    // The lock goes with the last descriptor of the file: a second one keeps it over the rename,
    // and like every descriptor of the file layer it is not handed to a program started meanwhile.
    const Deskriptor gesperrt(gut ? ::fcntl(d.fd, F_DUPFD_CLOEXEC, 0) : -1);
    gut = gesperrt.fd >= 0 && ::close(std::exchange(d.fd, -1)) == 0 && gut;
    // The name is replaced in one step: a link or a second name of another file that stood there is
    // gone from it, and what it named keeps its bytes.
    if (!gut || ::renameat(o.ordner.fd, neu.c_str(), o.ordner.fd, o.name.c_str()) != 0) {
        const int fehler = errno;
        ::unlinkat(o.ordner.fd, neu.c_str(), 0);
        grund_merken(fehler);
        return false;
    }
    schritt(Dateischritt::umbenannt, daneben(p, neu), p);
    if (flushen) nach_umbenennen_sichern("Datei_ersetzen", pfad, o.ordner.fd, p);
    return true;
}

}  // namespace dateischicht

Sperre::Sperre(Sperre&& andere) noexcept
    : fd_(std::exchange(andere.fd_, -1)), stand_(std::exchange(andere.stand_, Sperrstand::ohne)) {}

Sperre& Sperre::operator=(Sperre&& andere) noexcept {
    if (this != &andere) {
        loesen();
        fd_ = std::exchange(andere.fd_, -1);
        stand_ = std::exchange(andere.stand_, Sperrstand::ohne);
    }
    return *this;
}

void Sperre::loesen() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (stand_ == Sperrstand::gehalten) stand_ = Sperrstand::ohne;
}

Sperre Sperre_nehmen(const std::string& pfad) {
    Sperre s;
    Ort o;
    const bool gefunden = ort_finden(pfad, o);
    if (!gefunden || !o.da) {
        // Nothing there (it went, or never was) is no file system without locks.
        const int fehler = gefunden ? o.fehler : errno;
        if (fehler == ENOENT || fehler == ENOTDIR || fehler == ESTALE) s.stand_ = Sperrstand::belegt;
        return s;
    }
    // Only a file or a folder is opened to be locked: a link, a device or a pipe has no lock here.
    if (!S_ISREG(o.st.st_mode) && !S_ISDIR(o.st.st_mode)) return s;
    Deskriptor d(::openat(o.ordner.fd, o.name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (d.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) s.stand_ = Sperrstand::belegt;
        return s;
    }
    s.stand_ = sperren(d.fd, o.ordner.fd, o.name, false);
    if (s.stand_ == Sperrstand::gehalten) s.fd_ = std::exchange(d.fd, -1);
    return s;
}

bool Datei_sichern(const std::string& pfad) { return sichern(pfad); }

bool Ordner_beschreibbar(const std::string& pfad) {
    const Deskriptor ordner(oeffnen(pfad, O_PATH | O_DIRECTORY));
    // Under a name of the game's own, as a replacement names its new file: where a start clears
    // those, what a run ended between the two steps left goes with them.
    std::string probe;
    int fd = -1;
    if (ordner.fd < 0 || !neben_anlegen("Schreibprobe", probe, [&](const std::string& name) {
            fd =
                ::openat(ordner.fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            return fd >= 0;
        })) {
        grund_merken(errno);
        return false;
    }
    ::close(fd);
    ::unlinkat(ordner.fd, probe.c_str(), 0);
    return true;
}

bool Ordner_sichern(const std::string& pfad) {
    Ort o;
    int fehler = 0;
    return ordner_flushen_offen(ort_finden(pfad, o) ? ort_oeffnen(o, O_RDONLY | O_DIRECTORY) : -1, o.pfad,
                                fehler) != Ordnerflush::fehlgeschlagen;
}

bool Datei_ersetzen(const std::string& pfad, const std::string& bytes) {
    // A folder held in memory takes the whole file as it takes a plain write.
    bool abgebildet = false;
    if (Ordnerabbild_schreiben(pfad, bytes, abgebildet)) return abgebildet;
    Ort o;
    if (!ort_finden(pfad, o)) {
        grund_merken(errno);
        return false;
    }
    return ersetzen(pfad, o, bytes, true);
}

bool Systemdatei_ersetzen(const std::string& systempfad, const std::string& bytes) {
    Ort o;
    if (!ort_finden_auf_platte(systempfad, o)) {
        grund_merken(errno);
        return false;
    }
    return ersetzen(systempfad, o, bytes, true);
}

bool Datei_teilen_oder_kopieren(const std::string& quelle, const std::string& ziel) {
    if (Dieselbe_Datei(quelle, ziel)) return true;
    Ort qo, zo;
    if (!ort_finden(quelle, qo) || !ort_finden(ziel, zo)) return false;
    const std::string &q = qo.pfad, &z = zo.pfad;
    // The source as it stands under its name, a plain file, held for its place: the second name is
    // given to that very file, through the system's name of the descriptor, and it is watched
    // through it from before the first look on.
    const Deskriptor platz(::openat(qo.ordner.fd, qo.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (platz.fd < 0) return false;
    const std::string eigen = "/proc/self/fd/" + std::to_string(platz.fd);
    Schreibwache wache(eigen);
    struct stat st {};
    if (::fstat(platz.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Only where a write through one name is seen through the other; read-only before it has it.
    const bool verlaesslich = zweitnamen_verlaesslich_bei(zo.ordner.fd);
    if (verlaesslich) schreibschutz_geben(platz.fd);
    std::string neu;
    Deskriptor gesperrt(-1);
    if (verlaesslich && neben_anlegen(zo.name, neu, [&](const std::string& name) {
            if (::linkat(AT_FDCWD, eigen.c_str(), zo.ordner.fd, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
                return false;
            gesperrt.fd = ::openat(zo.ordner.fd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            return neues_sperren(gesperrt, zo.ordner.fd, name);
        })) {
        // The shared bytes reach the disk before the second name does.
        const Deskriptor lesend(::open(eigen.c_str(), O_RDONLY | O_CLOEXEC));
        if (lesend.fd < 0 || !offen_sichern(lesend.fd, q) ||
            ::renameat(zo.ordner.fd, neu.c_str(), zo.ordner.fd, zo.name.c_str()) != 0) {
            ::unlinkat(zo.ordner.fd, neu.c_str(), 0);
            return false;
        }
        schritt(Dateischritt::umbenannt, daneben(z, neu), z);
        struct stat danach {};
        if (::fstat(platz.fd, &danach) == 0) namen_geaendert(st, danach, true, wache);
        nach_umbenennen_sichern("Datei_teilen_oder_kopieren", ziel, zo.ordner.fd, z);
        return true;
    }
    // A file system without a second name for a file: the bytes are copied.
    auto bytes = Datei_lesen(quelle);
    return bytes && Datei_ersetzen(ziel, *bytes);
}

bool Datei_kopieren(const std::string& quelle, const std::string& ziel) {
    auto inhalt = Datei_lesen(quelle);
    if (!inhalt) return false;
    return Datei_ersetzen(ziel, *inhalt);
}

int Ersatzreste_loeschen(const std::string& ordner, const std::vector<std::string>& fruehere) {
    int geloescht = 0;
    Ort of;
    if (!ort_finden(ordner, of)) return 0;
    const std::string& o = of.pfad;
    const Deskriptor od(ort_oeffnen(of, O_PATH | O_DIRECTORY));
    if (od.fd < 0) return 0;
    for (const std::string& name : Ordner_eintraege(ordner)) {
        std::string_view datei;
        pid_t prozess = 0;
        const std::string n = cp1252_zu_utf8(name);
        // A name the game gives: its writer holds it locked while it lives. The lock is kept while
        // the name goes, so that no writer can be between its creation and its lock.
        Deskriptor gesperrt(-1);
        bool weg = false;
        if (nebenname_lesen(name, kMarke, datei, prozess)) {
            struct stat st {};
            gesperrt.fd = datei_oeffnen_bei(od.fd, n, st);
            weg = gesperrt.fd >= 0 && sperren(gesperrt.fd, od.fd, n, false) == Sperrstand::gehalten;
        } else if (nebenname_lesen(name, kFruehere_Marke, datei, prozess) && prozess > 0 &&
                   (prozess == ::getpid() || (::kill(prozess, 0) != 0 && errno == ESRCH))) {
            // A name of the form "<name>.~<process>.<count>", beside a file the game keeps there, of
            // a process that is gone (or that had this run's number: the game gives no such name).
            weg = std::any_of(fruehere.begin(), fruehere.end(),
                              [&](const std::string& f) { return cp1252_gleich_ohne_fall(f, datei); });
        }
        if (!weg) continue;
        struct stat st {};
        if (::fstatat(od.fd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            ::unlinkat(od.fd, n.c_str(), 0) == 0) {
            schritt(Dateischritt::geloescht, o + "/" + n);
            ++geloescht;
        }
    }
    return geloescht;
}
