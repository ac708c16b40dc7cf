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
Sperrstand sperren(int fd, const std::string& p, bool warten) {
    while (::flock(fd, LOCK_EX | (warten ? 0 : LOCK_NB)) != 0) {
        if (errno == EWOULDBLOCK) return Sperrstand::belegt;
        if (errno != EINTR) return Sperrstand::ohne;
    }
    struct stat offen {
    }, benannt{};
    const bool noch_benannt = ::fstat(fd, &offen) == 0 && ::lstat(p.c_str(), &benannt) == 0 &&
                              offen.st_dev == benannt.st_dev && offen.st_ino == benannt.st_ino;
    return noch_benannt ? Sperrstand::gehalten : Sperrstand::belegt;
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
Ordnerflush ordner_flushen(const std::string& p, int& fehler) {
    Deskriptor d(::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.fd >= 0 && fsync_wiederholt(d.fd)) {
        schritt(Dateischritt::Ordner_gesichert, p);
        return Ordnerflush::gesichert;
    }
    fehler = errno;
    if (d.fd >= 0 && flush_nicht_moeglich(fehler)) return Ordnerflush::nicht_moeglich;
    grund_merken(fehler);
    return Ordnerflush::fehlgeschlagen;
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
// The mark of the names earlier versions gave ("Config.ini.~4711.0").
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

// A writer's new entry under a passing name, just made and opened as `d`: locked until it is in
// place, where the file system keeps locks, so that what the start of another copy of the game
// clears away is only what no writer holds. False (errno EEXIST, `d` closed) when the name was
// taken from under it before the lock: the caller makes the next name.
bool neues_sperren(Deskriptor& d, const std::string& name) {
    if (d.fd < 0) return false;
    if (sperren(d.fd, name, true) != Sperrstand::belegt) return true;
    ::close(std::exchange(d.fd, -1));
    errno = EEXIST;
    return false;
}

// Flushes an on-disk file.
bool sichern(const std::string& p) {
    Deskriptor d(::open(p.c_str(), O_RDONLY | O_CLOEXEC));
    if (d.fd < 0 || !fsync_wiederholt(d.fd)) {
        grund_merken(errno);
        return false;
    }
    schritt(Dateischritt::gesichert, p);
    return true;
}

// Once a rename has put the new file `p` (game path `pfad`) in place, its folder is flushed.
// That failing does not undo the rename: the new file stands, and the failure is reported,
// since a power cut may yet bring back the old file.
void nach_umbenennen_sichern(const char* routine, const std::string& pfad, const std::string& p) {
    int fehler = 0;
    if (ordner_flushen(ordner_von(p), fehler) != Ordnerflush::fehlgeschlagen) return;
    Datei_berichten(std::string(routine) + " > Ordner nicht auf die Platte geschrieben (" +
                    std::strerror(fehler) +
                    "): die neue Datei steht, ein Stromausfall kann die alte zurueckbringen: " + pfad);
}

// True when the on-disk path is a file that holds exactly these bytes.
bool enthaelt_genau(const std::string& p, const std::string& bytes) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uint64_t>(st.st_size) != bytes.size())
        return false;
    Deskriptor d(::open(p.c_str(), O_RDONLY | O_CLOEXEC));
    if (d.fd < 0 || ::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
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

// Datei_ersetzen of the on-disk path `p`; `pfad` names it in a report.
bool ersetzen(const std::string& pfad, const std::string& p, const std::string& bytes) {
    // What stands there already is not written again, nor flushed.
    if (enthaelt_genau(p, bytes)) return true;
    std::string neu;
    Deskriptor d(-1);
    if (!neben_anlegen(p, neu, [&](const std::string& name) {
            d.fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return neues_sperren(d, name);
        }))
        return false;
    // The new file takes the old one's permissions (a program stays one that can be started).
    struct stat alt {};
    bool gut =
        ::stat(p.c_str(), &alt) != 0 || !S_ISREG(alt.st_mode) || modus_geben_wo_moeglich(d.fd, alt.st_mode);
    gut = gut && alles_schreiben(d.fd, bytes);
    if (gut) schritt(Dateischritt::geschrieben, neu);
    // On the disk before its name is: a power cut after the rename finds the new bytes.
    gut = gut && fsync_wiederholt(d.fd);
    if (gut) schritt(Dateischritt::gesichert, neu);
    // The lock goes with the last descriptor of the file: a second one keeps it over the rename,
    // and like every descriptor of the file layer it is not handed to a program started meanwhile.
    const Deskriptor sperre(gut ? ::fcntl(d.fd, F_DUPFD_CLOEXEC, 0) : -1);
    gut = sperre.fd >= 0 && ::close(std::exchange(d.fd, -1)) == 0 && gut;
    if (!gut || ::rename(neu.c_str(), p.c_str()) != 0) {
        ::unlink(neu.c_str());
        return false;
    }
    schritt(Dateischritt::umbenannt, neu, p);
    nach_umbenennen_sichern("Datei_ersetzen", pfad, p);
    return true;
}

}  // namespace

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
    const std::string p = Pfad_aufloesen(pfad);
    Deskriptor d(::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (d.fd < 0) {
        // Nothing there (it went, or never was) is no file system without locks.
        if (errno == ENOENT || errno == ENOTDIR) s.stand_ = Sperrstand::belegt;
        return s;
    }
    s.stand_ = sperren(d.fd, p, false);
    if (s.stand_ == Sperrstand::gehalten) s.fd_ = std::exchange(d.fd, -1);
    return s;
}

bool Datei_sichern(const std::string& pfad) { return sichern(Pfad_aufloesen(pfad)); }

bool Ordner_beschreibbar(const std::string& pfad) {
    std::string p = Pfad_aufloesen(pfad);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (p.empty()) p = std::string(".");
    // Under a name of the game's own, as a replacement names its new file: where a start clears
    // those, what a run ended between the two steps left goes with them.
    std::string probe;
    int fd = -1;
    if (!neben_anlegen(p + "/Schreibprobe", probe, [&](const std::string& name) {
            fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            return fd >= 0;
        })) {
        grund_merken(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool Ordner_sichern(const std::string& pfad) {
    std::string p = Pfad_aufloesen(pfad);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    int fehler = 0;
    return ordner_flushen(p, fehler) != Ordnerflush::fehlgeschlagen;
}

bool Datei_ersetzen(const std::string& pfad, const std::string& bytes) {
    // A folder held in memory takes the whole file as it takes a plain write.
    bool abgebildet = false;
    if (Ordnerabbild_schreiben(pfad, bytes, abgebildet)) return abgebildet;
    return ersetzen(pfad, Pfad_aufloesen(pfad), bytes);
}

bool Systemdatei_ersetzen(const std::string& systempfad, const std::string& bytes) {
    return ersetzen(systempfad, systempfad, bytes);
}

bool Datei_teilen(const std::string& quelle, const std::string& ziel) {
    if (Dieselbe_Datei(quelle, ziel)) return true;
    const std::string q = Pfad_aufloesen(quelle), z = Pfad_aufloesen(ziel);
    Schreibwache wache(q);
    struct stat st {};
    if (::stat(q.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::string neu;
    Deskriptor sperre(-1);
    if (neben_anlegen(z, neu, [&](const std::string& name) {
            if (::link(q.c_str(), name.c_str()) != 0) return false;
            sperre.fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            return neues_sperren(sperre, name);
        })) {
        // The shared bytes reach the disk before the second name does.
        if (!sichern(q) || ::rename(neu.c_str(), z.c_str()) != 0) {
            ::unlink(neu.c_str());
            return false;
        }
        schritt(Dateischritt::umbenannt, neu, z);
        struct stat danach {};
        if (::stat(q.c_str(), &danach) == 0) namen_geaendert(st, danach, true, wache);
        nach_umbenennen_sichern("Datei_teilen", ziel, z);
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
    const std::string o = Pfad_aufloesen(ordner);
    for (const std::string& name : Ordner_eintraege(ordner)) {
        std::string_view datei;
        pid_t prozess = 0;
        const std::string p = o + "/" + cp1252_zu_utf8(name);
        // This version's name: its writer holds it locked while it lives. The lock is kept while
        // the name goes, so that no writer can be between its creation and its lock.
        Deskriptor sperre(-1);
        bool weg = false;
        if (nebenname_lesen(name, kMarke, datei, prozess)) {
            struct stat st {};
            sperre.fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
            weg = sperre.fd >= 0 && ::fstat(sperre.fd, &st) == 0 && S_ISREG(st.st_mode) &&
                  sperren(sperre.fd, p, false) == Sperrstand::gehalten;
        } else if (nebenname_lesen(name, kFruehere_Marke, datei, prozess) && prozess > 0 &&
                   (prozess == ::getpid() || (::kill(prozess, 0) != 0 && errno == ESRCH))) {
            // An earlier version's name, beside a file the game keeps there, of a process that is
            // gone (or that had this run's number: no such name is of this version).
            weg = std::any_of(fruehere.begin(), fruehere.end(),
                              [&](const std::string& f) { return cp1252_gleich_ohne_fall(f, datei); });
        }
        if (!weg) continue;
        struct stat st {};
        if (::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(p.c_str()) == 0) {
            schritt(Dateischritt::geloescht, p);
            ++geloescht;
        }
    }
    return geloescht;
}
