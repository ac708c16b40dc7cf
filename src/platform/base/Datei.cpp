#include "platform/base/Datei.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <fstream>
#include <mutex>
#include <utility>

#include "platform/base/Datei_intern.h"
#include "platform/base/Ordnerabbild.h"
#include "platform/base/Text1252.h"

namespace fs = std::filesystem;
using namespace dateischicht;

namespace {

std::atomic<Datei_Berichtsziel> Berichtsziel{nullptr};
std::atomic<Dateischritt_Beobachter> Beobachter{nullptr};

}  // namespace

namespace dateischicht {

thread_local std::string Fehlergrund;
void grund_merken(int fehler) { Fehlergrund = std::strerror(fehler); }

void schritt(Dateischritt s, const std::string& pfad, const std::string& ziel) {
    if (const Dateischritt_Beobachter b = Beobachter.load()) b(s, pfad, ziel);
}

}  // namespace dateischicht

namespace {

void berichten(const std::string& text) {
    if (const Datei_Berichtsziel ziel = Berichtsziel.load())
        ziel(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

// Reports an exception that ends a file operation. Building the text may fail in turn
// (no memory): then the plain routine name still goes to stderr.
void ausnahme_melden(const char* routine, const std::exception& e, const std::string& pfad) noexcept {
    try {
        berichten(std::string(routine) + " > " + e.what() + ": " + pfad);
    } catch (...) {
        std::fprintf(stderr, "%s > Ausnahme\n", routine);
    }
}

// The Windows-1252 name of an entry on the disk, where it has one: false for a name of letters
// Windows-1252 lacks (they would come back as "?"), which no name of the game's can address.
bool spielname(const std::string& name, std::string& cp1252) {
    cp1252 = utf8_zu_1252(name);
    return cp1252_zu_utf8(cp1252) == name;
}

// The entry of folder `ordner` whose name equals `name` without regard to case;
// empty when none does.
std::string suche_eintrag(const std::string& ordner, const std::string& name) {
    DIR* d = opendir(ordner.empty() ? "." : ordner.c_str());
    if (!d) return {};
    std::string treffer;
    const std::string gesucht = utf8_zu_1252(name);
    std::string vergleich;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        if (spielname(n, vergleich) && cp1252_gleich_ohne_fall(vergleich, gesucht)) {
            treffer = n;
            break;
        }
    }
    closedir(d);
    return treffer;
}

// The game folder (Spielordner_setzen) and the folder it was then (its device and node; none where
// no folder stood there); read from any thread that resolves a path.
struct Spielordnerstand {
    std::string pfad;
    bool gesehen = false;
    dev_t geraet = 0;
    ino_t knoten = 0;
};
std::mutex Spielordner_mutex;
Spielordnerstand Spielordner_stand;

Spielordnerstand spielordnerstand() {
    const std::lock_guard<std::mutex> sperre(Spielordner_mutex);
    return Spielordner_stand;
}

std::string spielordner() {
    const std::lock_guard<std::mutex> sperre(Spielordner_mutex);
    return Spielordner_stand.pfad;
}

// Why the game folder serves no more, for a report.
constexpr const char* kSpielordner_fehlt =
    "der Spielordner ist nicht mehr da (umbenannt, verschoben oder geloescht)";

// Opens the game folder `s` for its place (a descriptor the making of folders in it starts from):
// the very folder it was when it was set, standing as a folder under its name. -1 where it went
// (renamed, moved, deleted) or something else stands there now.
int spielordner_oeffnen(const Spielordnerstand& s) {
    Deskriptor d(::open(s.pfad.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (d.fd < 0 || ::fstat(d.fd, &st) != 0) return -1;
    if (s.gesehen && (st.st_dev != s.geraet || st.st_ino != s.knoten)) return -1;
    return std::exchange(d.fd, -1);
}

// How long the part of `pfad` is that names the game folder `ordner` (with or without its
// closing "/", then at a separator or the end); 0 where the path lies elsewhere.
std::size_t im_spielordner(const std::string& pfad, const std::string& ordner) {
    if (ordner.empty()) return 0;
    if (pfad.starts_with(ordner)) return ordner.size();
    const std::string_view ohne(ordner.data(), ordner.size() - 1);
    if (ohne.empty() || !pfad.starts_with(ohne)) return 0;
    return pfad.size() == ohne.size() || pfad[ohne.size()] == '\\' || pfad[ohne.size()] == '/' ? ohne.size()
                                                                                               : 0;
}

// Each place where the game folder stands in `text` in the form `ordner`, handed to `umwandeln` as
// such, the text between likewise.
template <class F>
std::string spielordner_ersetzen(const std::string& text, const std::string& ordner, const F& umwandeln) {
    std::string ergebnis;
    std::size_t von = 0;
    for (std::size_t bei; !ordner.empty() && (bei = text.find(ordner, von)) != std::string::npos;
         von = bei + ordner.size())
        ergebnis += umwandeln(std::string_view(text).substr(von, bei - von), false) + umwandeln(ordner, true);
    return ergebnis + umwandeln(std::string_view(text).substr(von), false);
}

}  // namespace

Datei_Berichtsziel Datei_Berichtsziel_setzen(Datei_Berichtsziel ziel) { return Berichtsziel.exchange(ziel); }

void Datei_berichten(const std::string& text) {
    try {
        berichten(text);
    } catch (...) {
        std::fprintf(stderr, "Datei_berichten > Ausnahme\n");
    }
}

Dateischritt_Beobachter Dateischritt_Beobachter_setzen(Dateischritt_Beobachter beobachter) {
    return Beobachter.exchange(beobachter);
}

std::string Datei_Fehlergrund() { return Fehlergrund; }

bool Ordner_lesbar(const std::string& pfad) {
    DIR* d = ::opendir(Pfad_aufloesen(pfad).c_str());
    if (!d) {
        grund_merken(errno);
        return false;
    }
    ::closedir(d);
    return true;
}

std::string Spielordner_setzen(const std::string& ordner) {
    Spielordnerstand s;
    s.pfad = ordner.empty() || ordner.back() == '/' ? ordner : ordner + "/";
    struct stat st {};
    if (!s.pfad.empty() && ::stat(s.pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        s.gesehen = true;
        s.geraet = st.st_dev;
        s.knoten = st.st_ino;
    }
    const std::lock_guard<std::mutex> sperre(Spielordner_mutex);
    Spielordner_stand = s;
    return Spielordner_stand.pfad;
}

std::string Spielordner_fehlt() {
    const Spielordnerstand s = spielordnerstand();
    if (s.pfad.empty()) return {};
    const Deskriptor d(spielordner_oeffnen(s));
    return d.fd >= 0 ? std::string{} : kSpielordner_fehlt;
}

std::string Anzeigetext_1252(const std::string& text) {
    return spielordner_ersetzen(text, spielordner(), [](std::string_view teil, bool ordner) {
        return ordner ? utf8_zu_1252(teil) : std::string(teil);
    });
}

std::string Anzeigetext_utf8(const std::string& text) {
    return spielordner_ersetzen(text, spielordner(), [](std::string_view teil, bool ordner) {
        return ordner ? std::string(teil) : cp1252_zu_utf8(teil);
    });
}

std::string Anzeigetext_Schraegstriche(const std::string& text) {
    const std::string ordner = spielordner(), ordner_1252 = utf8_zu_1252(ordner);
    const auto schraeg = [](std::string_view teil) {
        std::string t(teil);
        std::replace(t.begin(), t.end(), '\\', '/');
        return t;
    };
    // The game folder as the system names it, and between its places its Windows-1252 form.
    return spielordner_ersetzen(text, ordner, [&](std::string_view teil, bool ist_ordner) {
        if (ist_ordner) return std::string(teil);
        if (ordner_1252 == ordner) return schraeg(teil);
        return spielordner_ersetzen(std::string(teil), ordner_1252, [&](std::string_view t, bool im_1252) {
            return im_1252 ? std::string(t) : schraeg(t);
        });
    });
}

std::string Pfad_aufloesen(const std::string& pfad) {
    // The game folder stands as the system names it; only what lies below it is the game's text.
    const std::size_t ordner = im_spielordner(pfad, spielordner());
    std::string ergebnis = pfad.substr(0, ordner);
    std::string p = cp1252_zu_utf8(std::string_view(pfad).substr(ordner));
    if (p.empty()) return ergebnis;
    for (char& c : p)
        if (c == '\\') c = '/';
    std::size_t i = 0;
    if (ergebnis.empty() && p[0] == '/') {
        ergebnis.assign(1, '/');
        i = 1;
    }
    bool vorhanden = true;  // does everything resolved so far exist on disk?
    while (i <= p.size()) {
        std::size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        std::string teil = p.substr(i, j - i);
        i = j + 1;
        if (teil.empty()) {
            if (j == p.size() && !ergebnis.empty() && ergebnis.back() != '/') ergebnis += '/';
            if (j == p.size()) break;
            continue;
        }
        std::string name = teil;
        if (vorhanden && teil != "." && teil != "..") {
            std::error_code ec;
            if (!fs::exists(fs::path(ergebnis) / teil, ec)) {
                std::string gefunden = suche_eintrag(ergebnis, teil);
                if (gefunden.empty())
                    vorhanden = false;
                else
                    name = gefunden;
            }
        }
        if (!ergebnis.empty() && ergebnis.back() != '/') ergebnis += '/';
        ergebnis += name;
        if (j == p.size()) break;
    }
    return ergebnis;
}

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

Eintragskennung Eintrag_ansehen(const std::string& pfad) {
    struct stat st {};
    if (::lstat(Pfad_aufloesen(pfad).c_str(), &st) != 0) return {};
    const Eintragsart art = S_ISREG(st.st_mode)   ? Eintragsart::datei
                            : S_ISDIR(st.st_mode) ? Eintragsart::ordner
                            : S_ISLNK(st.st_mode) ? Eintragsart::verweis
                                                  : Eintragsart::anderes;
    return {art, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

bool Datei_existiert(const std::string& pfad) {
    if (Ordnerabbild_datei(pfad)) return true;
    if (Ordnerabbild_ganz(pfad)) return false;
    std::error_code ec;
    return fs::is_regular_file(Pfad_aufloesen(pfad), ec);
}

bool Ordner_existiert(const std::string& pfad) {
    std::error_code ec;
    return fs::is_directory(Pfad_aufloesen(pfad), ec);
}

bool Datei_schreibgeschuetzt(const std::string& pfad) {
    if (Ordnerabbild_datei(pfad) || Ordnerabbild_ganz(pfad)) return false;
    struct stat st {};
    if (::stat(Pfad_aufloesen(pfad).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

namespace {

// Notes why the name `name` could not be made in a folder that stands (`fehler`). A disk that
// refuses some letters in names (exFAT and FAT on USB sticks and SD cards: `: ? " * < > |` and
// control characters) answers as if the folder were missing (ENOENT, through FUSE) or the name
// were wrong (EINVAL): a name that holds such a letter is told as the reason then.
void namensgrund_merken(int fehler, std::string_view name) {
    const bool fremd = std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 32 ||
               std::string_view(":?\"*<>|").find(c) != std::string_view::npos;
    });
    if ((fehler == ENOENT || fehler == EINVAL) && fremd)
        Fehlergrund =
            "der Name enthaelt ein Zeichen, das dieses Laufwerk nicht annimmt (: ? \" * < > | oder ein "
            "Steuerzeichen)";
    else
        grund_merken(fehler);
}

}  // namespace

bool Ordner_anlegen(const std::string& pfad) {
    const Spielordnerstand s = spielordnerstand();
    const std::size_t im = im_spielordner(pfad, s.pfad);
    const std::string p = Pfad_aufloesen(pfad);
    // In the game folder, only what lies below it is made, and only while it stands where it was:
    // a game folder that went (renamed, moved) is never made again under its old name.
    Deskriptor oben(im > 0 ? spielordner_oeffnen(s)
                           : ::open(p.starts_with('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (oben.fd < 0) {
        if (im > 0)
            Fehlergrund = kSpielordner_fehlt;
        else
            grund_merken(errno);
        return false;
    }
    for (std::size_t i = im; i < p.size();) {
        std::size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        const std::string teil = p.substr(i, j - i);
        i = j + 1;
        if (teil.empty() || teil == ".") continue;
        int fd = ::openat(oben.fd, teil.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            if (::mkdirat(oben.fd, teil.c_str(), 0777) != 0 && errno != EEXIST) {
                namensgrund_merken(errno, teil);
                return false;
            }
            fd = ::openat(oben.fd, teil.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            // Something else stands under the name (a link that leads nowhere) where the system told
            // that nothing does.
            if (fd < 0 && errno == ENOENT) errno = EEXIST;
        }
        if (fd < 0) {
            grund_merken(errno);
            return false;
        }
        ::close(std::exchange(oben.fd, fd));
    }
    return true;
}

std::int64_t Datei_groesse(const std::string& pfad) {
    if (const Abbilddatei* a = Ordnerabbild_datei(pfad)) return static_cast<std::int64_t>(a->bytes.size());
    if (Ordnerabbild_ganz(pfad)) return -1;
    std::error_code ec;
    auto p = Pfad_aufloesen(pfad);
    if (!fs::is_regular_file(p, ec)) return -1;
    auto n = fs::file_size(p, ec);
    return ec ? -1 : static_cast<std::int64_t>(n);
}

std::int64_t Pfad_aenderungszeit(const std::string& pfad) {
    if (const Abbilddatei* a = Ordnerabbild_datei(pfad)) return a->zeit_ns;
    if (Ordnerabbild_ganz(pfad)) return -1;
    std::error_code ec;
    const auto t = fs::last_write_time(Pfad_aufloesen(pfad), ec);
    if (ec) return -1;
    const auto sys = std::chrono::file_clock::to_sys(t);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(sys.time_since_epoch()).count();
}

namespace {

// Reads up to n bytes (all when n is npos) of a regular file, the known size in one block.
std::optional<std::string> lesen(const std::string& pfad, std::size_t n, const char* routine) {
    if (const Abbilddatei* a = Ordnerabbild_datei(pfad)) {
        try {
            return a->bytes.substr(0, n);
        } catch (const std::exception& e) {
            ausnahme_melden(routine, e, pfad);
            return std::nullopt;
        }
    }
    if (Ordnerabbild_ganz(pfad)) return std::nullopt;
    // A folder (or a device) where a file is expected is no file, and is not opened.
    const std::string p = Pfad_aufloesen(pfad);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    Deskriptor d(::open(p.c_str(), O_RDONLY | O_CLOEXEC));
    if (d.fd < 0 || ::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string bytes;
    try {
        bytes.resize(std::min(n, static_cast<std::size_t>(st.st_size)));
        std::size_t gelesen = 0;
        while (gelesen < bytes.size()) {
            const ssize_t r = ::read(d.fd, bytes.data() + gelesen, bytes.size() - gelesen);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return std::nullopt;
            if (r == 0) break;
            gelesen += static_cast<std::size_t>(r);
        }
        bytes.resize(gelesen);
        // A file that grew since it was measured is read on to its end.
        char block[65536];
        while (bytes.size() < n) {
            const ssize_t r = ::read(d.fd, block, std::min(sizeof block, n - bytes.size()));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return std::nullopt;
            if (r == 0) break;
            bytes.append(block, static_cast<std::size_t>(r));
        }
    } catch (const std::exception& e) {
        ausnahme_melden(routine, e, pfad);
        return std::nullopt;
    }
    return bytes;
}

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

// The folder that holds the on-disk path.
std::string ordner_von(const std::string& p) {
    const std::size_t schnitt = p.find_last_of('/');
    if (schnitt == std::string::npos) return ".";
    return schnitt == 0 ? "/" : p.substr(0, schnitt);
}

}  // namespace

namespace dateischicht {

bool alles_schreiben(int fd, std::string_view bytes) {
    std::size_t geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (w < 0 && errno == EINTR) continue;
        // A write that takes nothing and tells no error: the disk is full.
        if (w == 0) errno = ENOSPC;
        if (w <= 0) return false;
        geschrieben += static_cast<std::size_t>(w);
    }
    return true;
}

// Between an entry's creation and its lock, another may have taken it away as left over, and
// another writer may have made a new one of the name: the lock tells only with the name checked.
Sperrstand sperren(int fd, const std::string& p, bool warten) {
    while (::flock(fd, LOCK_EX | (warten ? 0 : LOCK_NB)) != 0) {
        if (errno == EWOULDBLOCK) return Sperrstand::belegt;
        if (errno != EINTR) return Sperrstand::ohne;
    }
    struct stat offen {
    }, benannt{};
    const bool dieselbe = ::fstat(fd, &offen) == 0 && ::lstat(p.c_str(), &benannt) == 0 &&
                          offen.st_dev == benannt.st_dev && offen.st_ino == benannt.st_ino;
    return dieselbe ? Sperrstand::gehalten : Sperrstand::belegt;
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

}  // namespace dateischicht

namespace {

// A writer's new entry under a passing name, just made and opened as `d`: locked until it is in
// place, where the file system keeps locks, so that what the start of another copy of the game
// clears away is only what no writer holds. False (errno EEXIST, `d` closed) when the name was
// taken from under it before the lock: the caller makes the next name.
bool neues_halten(Deskriptor& d, const std::string& name) {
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

// Gives a new entry of the game's own (open as `fd`) the permissions `modus`. A file system that
// holds no modes (exFAT and FAT32 on USB sticks and SD cards, many shared folders) refuses that
// for any mode but the one it gives all its entries: there the entry keeps that one, and that is
// no failure. False (errno set) when the change failed otherwise.
bool modus_geben(int fd, mode_t modus) {
    if (::fchmod(fd, modus & 07777) == 0) return true;
    const int fehler = errno;
    if (fehler == EPERM || fehler == ENOTSUP || fehler == EOPNOTSUPP || fehler == ENOSYS) return true;
    errno = fehler;
    return false;
}

// True when the on-disk path is a file that holds exactly these bytes.
bool haelt_schon(const std::string& p, const std::string& bytes) {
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

}  // namespace

namespace {

Dateistand stand_von(const struct stat& st) {
    return Dateistand{{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                       static_cast<std::int64_t>(st.st_size),
                       static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec},
                      static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

// The files whose state tells their bytes (see Dateisumme_finden), with the time of their last
// change the game did not make through its own names of them (`fremd_ns`): a state whose last such
// change lies longer back than a step of the file system's clock shows any later one. One entry
// per file, the newest last, with the file's checksum where it is known.
struct Bekannter_Stand {
    Dateistand stand;
    std::int64_t fremd_ns = 0;
    std::optional<std::uint32_t> summe;
    // Found other than a save's record says (Datei_veraendert_merken).
    bool veraendert = false;
};
std::mutex Bekannte_mutex;
std::vector<Bekannter_Stand> Bekannte;
constexpr std::size_t Bekannte_max = 32;

bool dieselbe(const Dateistand& a, const Dateistand& b) {
    return a.kennung.geraet == b.kennung.geraet && a.kennung.knoten == b.kennung.knoten;
}

// When the file in the state `stand` last changed at all.
std::int64_t zuletzt_geaendert(const Dateistand& stand) {
    return std::max(stand.kennung.zeit_ns, stand.knoten_ns);
}

// True when `ns` nanoseconds or more have passed since the time `zuletzt` of the file system's
// clock. A time set ahead counts as now: such a file has not rested.
bool vergangen(std::int64_t zuletzt, std::int64_t ns) {
    timespec jetzt{};
    if (::clock_gettime(CLOCK_REALTIME, &jetzt) != 0) return false;
    return static_cast<std::int64_t>(jetzt.tv_sec) * 1000000000 + jetzt.tv_nsec - zuletzt >= ns;
}

// The entry of the file in the very state `stand`; Bekannte_mutex is held.
Bekannter_Stand* bekannt(const Dateistand& stand) {
    for (Bekannter_Stand& b : Bekannte)
        if (dieselbe(b.stand, stand)) return b.stand == stand ? &b : nullptr;
    return nullptr;
}

void bekannt_setzen(const Bekannter_Stand& neu) {
    for (Bekannter_Stand& b : Bekannte)
        if (dieselbe(b.stand, neu.stand)) {
            b = neu;
            return;
        }
    if (Bekannte.size() >= Bekannte_max) Bekannte.erase(Bekannte.begin());
    Bekannte.push_back(neu);
}

// Watches a file for writes into it, by anyone, while the game gives it a name or takes one
// (inotify; the watch is set before the first look at the file and read after the last): a write
// in between could keep its size and, set back as copying tools do, the time of its last change,
// and would then pass for a change of the game's own. Where no watch can be had, a write is
// assumed.
class Schreibwache {
public:
    // `p`: the file on the disk (a name, followed as stat follows it, or /proc/self/fd/N for an
    // open descriptor).
    explicit Schreibwache(const std::string& p) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0 && ::inotify_add_watch(fd_, p.c_str(), IN_MODIFY) < 0) ::close(std::exchange(fd_, -1));
    }
    ~Schreibwache() {
        if (fd_ >= 0) ::close(fd_);
    }
    Schreibwache(const Schreibwache&) = delete;
    Schreibwache& operator=(const Schreibwache&) = delete;
    // True when the watch held and saw no write so far.
    bool ungeschrieben() const {
        if (fd_ < 0) return false;
        alignas(inotify_event) char puffer[sizeof(inotify_event) + 256];
        ssize_t r;
        while ((r = ::read(fd_, puffer, sizeof puffer)) < 0 && errno == EINTR) {
        }
        return r < 0 && errno == EAGAIN;
    }

private:
    int fd_;
};

// The game gave a file a name more or took one of its names: its state went from `vorher` to
// `nachher`, and where `wache` saw nothing else write into it in between, its bytes stayed. What
// was known of it goes with it then; a file given a name (`anlegen`: a pack) is known from then
// on.
void namen_geaendert(const struct stat& vorher, const struct stat& nachher, bool anlegen,
                     const Schreibwache& wache) {
    const Dateistand alt = stand_von(vorher), neu = stand_von(nachher);
    if (alt == neu || alt.kennung != neu.kennung || !S_ISREG(nachher.st_mode) || !wache.ungeschrieben())
        return;
    const std::lock_guard<std::mutex> sperre(Bekannte_mutex);
    if (Bekannter_Stand* b = bekannt(alt))
        b->stand = neu;
    else if (anlegen)
        bekannt_setzen({neu, zuletzt_geaendert(alt), std::nullopt});
}

}  // namespace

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

std::optional<std::string> Datei_lesen(const std::string& pfad) {
    return lesen(pfad, std::string::npos, "Datei_lesen");
}

std::optional<std::string> Datei_anfang_lesen(const std::string& pfad, std::size_t n) {
    return lesen(pfad, n, "Datei_anfang_lesen");
}

bool Datei_schreiben(const std::string& pfad, const std::string& bytes) {
    bool abgebildet = false;
    if (Ordnerabbild_schreiben(pfad, bytes, abgebildet)) return abgebildet;
    std::string p;
    try {
        p = Pfad_aufloesen(pfad);
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (out.fail()) return false;
    } catch (const std::exception& e) {
        ausnahme_melden("Datei_schreiben", e, pfad);
        return false;
    }
    schritt(Dateischritt::geschrieben, p);
    return true;
}

bool Datei_sichern(const std::string& pfad) { return sichern(Pfad_aufloesen(pfad)); }

bool Ordner_beschreibbar(const std::string& pfad) {
    std::string p = Pfad_aufloesen(pfad);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (p.empty()) p = ".";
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

namespace {

// Datei_ersetzen of the on-disk path `p`; `pfad` names it in a report.
bool ersetzen(const std::string& pfad, const std::string& p, const std::string& bytes) {
    // What stands there already is not written again, nor flushed.
    if (haelt_schon(p, bytes)) return true;
    std::string neu;
    Deskriptor d(-1);
    if (!neben_anlegen(p, neu, [&](const std::string& name) {
            d.fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return neues_halten(d, name);
        }))
        return false;
    // The new file takes the old one's permissions (a program stays one that can be started).
    struct stat alt {};
    bool gut = ::stat(p.c_str(), &alt) != 0 || !S_ISREG(alt.st_mode) || modus_geben(d.fd, alt.st_mode);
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
    const Schreibwache wache(q);
    struct stat st {};
    if (::stat(q.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::string neu;
    Deskriptor sperre(-1);
    if (neben_anlegen(z, neu, [&](const std::string& name) {
            if (::link(q.c_str(), name.c_str()) != 0) return false;
            sperre.fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            return neues_halten(sperre, name);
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

bool Dieselbe_Datei(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(Pfad_aufloesen(a).c_str(), &sa) == 0 && ::stat(Pfad_aufloesen(b).c_str(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::optional<Dateikennung> Datei_kennung(const std::string& pfad) {
    struct stat st {};
    if (::stat(Pfad_aufloesen(pfad).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Dateikennung{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                        static_cast<std::int64_t>(st.st_size),
                        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

std::optional<Dateistand> Datei_stand(const std::string& pfad) {
    struct stat st {};
    if (::stat(Pfad_aufloesen(pfad).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return stand_von(st);
}

std::optional<std::uint32_t> Dateisumme_finden(const Dateistand& stand) {
    const std::lock_guard<std::mutex> sperre(Bekannte_mutex);
    const Bekannter_Stand* b = bekannt(stand);
    return b && !b->veraendert ? b->summe : std::nullopt;
}

void Dateisumme_merken(const Dateistand& stand, std::uint32_t summe) {
    const std::lock_guard<std::mutex> sperre(Bekannte_mutex);
    const Bekannter_Stand* b = bekannt(stand);
    bekannt_setzen({stand, b ? b->fremd_ns : zuletzt_geaendert(stand), summe, b && b->veraendert});
}

void Datei_veraendert_merken(const Dateistand& stand) {
    const std::lock_guard<std::mutex> sperre(Bekannte_mutex);
    const Bekannter_Stand* b = bekannt(stand);
    bekannt_setzen({stand, b ? b->fremd_ns : zuletzt_geaendert(stand), std::nullopt, true});
}

bool Datei_als_veraendert_bekannt(const Dateistand& stand) {
    const std::lock_guard<std::mutex> sperre(Bekannte_mutex);
    const Bekannter_Stand* b = bekannt(stand);
    return b && b->veraendert;
}

bool Datei_geruht(const Dateistand& stand) {
    std::int64_t fremd_ns = zuletzt_geaendert(stand);
    {
        const std::lock_guard<std::mutex> sperre(Bekannte_mutex);
        if (const Bekannter_Stand* b = bekannt(stand)) fremd_ns = b->fremd_ns;
    }
    return vergangen(fremd_ns, Datei_Ruhezeit_ns);
}

bool Datei_ruht_seit(const Dateistand& stand, std::int64_t ns) {
    return vergangen(zuletzt_geaendert(stand), ns);
}

bool Datei_loeschen(const std::string& pfad) {
    std::error_code ec;
    const std::string p = Pfad_aufloesen(pfad);
    if (!fs::remove(p, ec)) return false;
    schritt(Dateischritt::geloescht, p);
    return true;
}

bool Datei_kopieren(const std::string& quelle, const std::string& ziel) {
    auto inhalt = Datei_lesen(quelle);
    if (!inhalt) return false;
    return Datei_ersetzen(ziel, *inhalt);
}

bool Pfad_umbenennen(const std::string& von, const std::string& nach) {
    const std::string v = Pfad_aufloesen(von), n = Pfad_aufloesen(nach);
    if (::rename(v.c_str(), n.c_str()) == 0) {
        schritt(Dateischritt::umbenannt, v, n);
        return true;
    }
    int fehler = errno;
    if (fehler == EACCES) {
        // A folder that moves to another folder has its entry ".." changed, which needs the right
        // to write it: one the user owns is lent that right for the move, through a descriptor of
        // the very folder, and given its mode back through it however the move ended; a later run
        // finds it under either name.
        const Deskriptor platz(::open(v.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (platz.fd >= 0 && ::fstat(platz.fd, &st) == 0) {
            Leihe leihe;
            if (leihe.leihen(platz.fd, st, fehlende_rechte(st, S_IWUSR), {absolut(v), absolut(n)}, fehler) &&
                ::rename(v.c_str(), n.c_str()) == 0) {
                schritt(Dateischritt::umbenannt, v, n);
                return true;
            }
            fehler = errno;
        }
    }
    grund_merken(fehler);
    return false;
}

std::vector<std::string> Ordner_eintraege(const std::string& pfad) {
    std::vector<std::string> namen;
    DIR* d = opendir(Pfad_aufloesen(pfad).c_str());
    if (!d) return namen;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") namen.push_back(utf8_zu_1252(n));
    }
    closedir(d);
    return namen;
}

bool Zeile_nehmen(std::string_view& rest, std::string_view& zeile) {
    if (rest.empty()) return false;
    const std::size_t ende = rest.find_first_of("\r\n");
    zeile = rest.substr(0, ende);
    if (ende == std::string_view::npos) {
        rest = {};
    } else {
        const bool crlf = rest[ende] == '\r' && ende + 1 < rest.size() && rest[ende + 1] == '\n';
        rest.remove_prefix(ende + (crlf ? 2 : 1));
    }
    return true;
}

std::vector<std::string_view> Zeilen_ansehen(std::string_view text) {
    std::vector<std::string_view> zeilen;
    std::string_view zeile;
    while (Zeile_nehmen(text, zeile)) zeilen.push_back(zeile);
    return zeilen;
}

std::vector<std::string> Zeilen_teilen(const std::string& text) {
    const std::vector<std::string_view> ansichten = Zeilen_ansehen(text);
    return std::vector<std::string>(ansichten.begin(), ansichten.end());
}

std::optional<std::vector<std::string>> Textdatei_lesen(const std::string& pfad) {
    auto inhalt = Datei_lesen(pfad);
    if (!inhalt) return std::nullopt;
    return Zeilen_teilen(*inhalt);
}

namespace {

std::string zeilen_verbinden(const std::vector<std::string>& zeilen) {
    std::string bytes;
    for (const auto& z : zeilen) {
        bytes += z;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace

bool Textdatei_schreiben(const std::string& pfad, const std::vector<std::string>& zeilen) {
    return Datei_schreiben(pfad, zeilen_verbinden(zeilen));
}

bool Textdatei_ersetzen(const std::string& pfad, const std::vector<std::string>& zeilen) {
    return Datei_ersetzen(pfad, zeilen_verbinden(zeilen));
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

// --- Files of a folder that is put in place as a whole ------------------------------------------

namespace {

// Writes the new file `pfad` with `schreiben` (given its descriptor; false with errno set on
// failure) and flushes it (see Datei_schreiben_gesichert).
template <class F>
bool gesichert_schreiben(const std::string& pfad, F schreiben) {
    const std::string p = Pfad_aufloesen(pfad);
    // An old file of the name may share its bytes with a file of another name: it goes, and the
    // bytes go into a file of their own.
    if (::unlink(p.c_str()) == 0) schritt(Dateischritt::geloescht, p);
    Deskriptor d(::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (d.fd < 0 || !schreiben(d.fd)) {
        grund_merken(errno);
        return false;
    }
    schritt(Dateischritt::geschrieben, p);
    if (!fsync_wiederholt(d.fd)) {
        grund_merken(errno);
        return false;
    }
    schritt(Dateischritt::gesichert, p);
    const int fd = std::exchange(d.fd, -1);
    if (::close(fd) == 0) return true;
    grund_merken(errno);
    return false;
}

}  // namespace

bool Datei_schreiben_gesichert(const std::string& pfad, const std::string& bytes) {
    return gesichert_schreiben(pfad, [&](int fd) { return alles_schreiben(fd, bytes); });
}

Dateihalt::Dateihalt(Dateihalt&& andere) noexcept
    : fd_(std::exchange(andere.fd_, -1)), stand_(std::exchange(andere.stand_, std::nullopt)) {}

Dateihalt& Dateihalt::operator=(Dateihalt&& andere) noexcept {
    if (this != &andere) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(andere.fd_, -1);
        stand_ = std::exchange(andere.stand_, std::nullopt);
    }
    return *this;
}

Dateihalt::~Dateihalt() {
    if (fd_ >= 0) ::close(fd_);
}

Dateihalt Datei_halten(const std::string& pfad) {
    Dateihalt h;
    Deskriptor d(::open(Pfad_aufloesen(pfad).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat st {};
    if (d.fd >= 0 && ::fstat(d.fd, &st) == 0 && S_ISREG(st.st_mode)) {
        h.fd_ = std::exchange(d.fd, -1);
        h.stand_ = stand_von(st);
    }
    return h;
}

std::optional<std::string> Datei_anfang_lesen(const Dateihalt& datei, std::size_t n) {
    if (datei.fd_ < 0) return std::nullopt;
    std::string bytes;
    try {
        char block[65536];
        for (off_t stelle = 0; bytes.size() < n;) {
            const ssize_t r = ::pread(datei.fd_, block, std::min(sizeof block, n - bytes.size()), stelle);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return std::nullopt;
            if (r == 0) break;
            bytes.append(block, static_cast<std::size_t>(r));
            stelle += r;
        }
    } catch (const std::exception& e) {
        ausnahme_melden("Datei_anfang_lesen", e, "/proc/self/fd/" + std::to_string(datei.fd_));
        return std::nullopt;
    }
    return bytes;
}

bool Datei_schreiben_gesichert(const std::string& pfad, const Dateihalt& quelle,
                               const std::function<void(std::string_view)>& stueck) {
    if (quelle.fd_ < 0) {
        grund_merken(EBADF);
        return false;
    }
    std::vector<char> block(Block_Bytes);
    return gesichert_schreiben(pfad, [&](int fd) {
        return bloecke_lesen(quelle.fd_, block.data(), block.size(), [&](std::string_view b) {
            if (!alles_schreiben(fd, b)) return false;
            stueck(b);
            return true;
        });
    });
}

namespace {

// Gives a plain file a second name: `ansehen` looks at it (false when it cannot), `verknuepfen`
// makes the name. The file is watched for writes from before the first look to after the last
// (`beobachtet`: its on-disk name, followed as stat follows it), so that what the checksum memory
// knows of it goes with it to the state the new name leaves (namen_geaendert).
template <class Ansehen, class Verknuepfen>
bool zweitname_geben(const std::string& beobachtet, Ansehen ansehen, Verknuepfen verknuepfen) {
    struct stat st {
    }, danach{};
    const Schreibwache wache(beobachtet);
    if (!ansehen(st) || !S_ISREG(st.st_mode) || !verknuepfen()) return false;
    if (ansehen(danach)) namen_geaendert(st, danach, true, wache);
    return true;
}

}  // namespace

bool Datei_verknuepfen(const std::string& quelle, const std::string& ziel) {
    const std::string q = Pfad_aufloesen(quelle), z = Pfad_aufloesen(ziel);
    return zweitname_geben(
        q, [&](struct stat& st) { return ::stat(q.c_str(), &st) == 0; },
        [&] { return ::link(q.c_str(), z.c_str()) == 0; });
}

bool Datei_verknuepfen(const Dateihalt& quelle, const std::string& ziel) {
    if (quelle.fd_ < 0) return false;
    // The system's name of the descriptor stands for the very file held: a link through it (which
    // needs no right beyond a link of the file's own name) names that file, also where another
    // took its old name meanwhile. One that has no name left is not given one.
    const std::string eigen = "/proc/self/fd/" + std::to_string(quelle.fd_), z = Pfad_aufloesen(ziel);
    return zweitname_geben(
        eigen, [&](struct stat& st) { return ::fstat(quelle.fd_, &st) == 0; },
        [&] { return ::linkat(AT_FDCWD, eigen.c_str(), AT_FDCWD, z.c_str(), AT_SYMLINK_FOLLOW) == 0; });
}

bool Datei_stueckweise_lesen(const std::string& pfad, const std::function<void(std::string_view)>& stueck) {
    const std::string p = Pfad_aufloesen(pfad);
    auto nein = [](int fehler) {
        grund_merken(fehler);
        return false;
    };
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return nein(errno);
    if (!S_ISREG(st.st_mode)) return nein(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    // What took its place meanwhile (a pipe, say) is not waited for.
    Deskriptor d(::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (d.fd < 0 || ::fstat(d.fd, &st) != 0) return nein(errno);
    if (!S_ISREG(st.st_mode)) return nein(EINVAL);
    std::vector<char> block(Block_Bytes);
    return bloecke_lesen(d.fd, block.data(), block.size(),
                         [&](std::string_view b) {
                             stueck(b);
                             return true;
                         }) ||
           nein(errno);
}

namespace {

// How deep the folders of a tree the file layer carries over or deletes may lie (the folders in
// the one it was given lie 1 deep): far beyond what anyone keeps in a save. Each level holds a
// descriptor and a frame of the call stack while it is worked on.
constexpr int Ordnertiefe_max = 64;

// The names of the entries of the open folder `fd` (as they are on the disk); false when it
// cannot be read (errno tells why).
bool namen_lesen(int fd, std::vector<std::string>& namen) {
    const int zweiter = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    DIR* d = zweiter < 0 ? nullptr : ::fdopendir(zweiter);
    if (!d) {
        const int fehler = errno;
        if (zweiter >= 0) ::close(zweiter);
        errno = fehler;
        return false;
    }
    errno = 0;
    while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") namen.push_back(n);
    }
    const int fehler = errno;
    ::closedir(d);
    errno = fehler;
    return fehler == 0;
}

// Names the entry `anzeige` and the reason `fehlernummer` in `fehler`, for a report; false.
bool scheitern(std::string& fehler, const std::string& anzeige, int fehlernummer) {
    grund_merken(fehlernummer);
    fehler = anzeige + " (" + Fehlergrund + ")";
    return false;
}

// Names the folder `anzeige`, which lies deeper than Ordnertiefe_max, in `fehler`; false.
bool zu_tief(std::string& fehler, const std::string& anzeige) {
    Fehlergrund = "tiefer als " + std::to_string(Ordnertiefe_max) + " Ordner";
    fehler = anzeige + " (" + Fehlergrund + ")";
    return false;
}

// A folder of a tree the file layer works on (carries over or deletes), open by descriptor: the
// very folder that was looked at, never a link that came to stand under its name. Where the system
// refuses a step in it for want of a right, a folder of the user's is lent the rights the work
// there needs (`noetig`) that it lacks, for as long as it is open; never before a refusal.
struct Baumordner {
    Deskriptor fd{-1};
    struct stat st {};
    std::string ort;    // the on-disk path from the root, for the record of lends
    mode_t noetig = 0;  // nothing is lent where it is 0
    Leihe leihe;

    // After the system refused a step in the folder with `fehlernummer`: lends what the work needs
    // and the user lacks. True when rights were lent now, and the step may be taken once more; else
    // errno tells why the step failed.
    bool leihen_nach(int fehlernummer) {
        if ((fehlernummer != EACCES && fehlernummer != EPERM) || leihe.aktiv()) {
            errno = fehlernummer;
            return false;
        }
        return leihe.leihen(fd.fd, st, fehlende_rechte(st, noetig), {ort}, fehlernummer);
    }
};

// Takes the step `tat` in the folder `o` (false with errno set when it fails); where the system
// refuses it for want of rights `o` can be lent, they are lent and the step is taken once more.
template <class F>
bool im_ordner(Baumordner& o, F tat) {
    return tat() || (o.leihen_nach(errno) && tat());
}

// Opens the folder `name` of `oben`, looked at as `st`, as `o`, for work that needs the rights
// `noetig`. A folder the user may not read is opened for its place alone first and lent those
// rights through that descriptor. False with errno set (EBUSY: another entry took its name).
bool oeffnen(Baumordner& o, Baumordner& oben, const std::string& name, const struct stat& st, mode_t noetig) {
    o.st = st;
    o.noetig = noetig;
    o.ort = oben.ort + "/" + name;
    o.fd.fd = ::openat(oben.fd.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (o.fd.fd < 0) {
        const int verweigert = errno;
        if (verweigert != EACCES && verweigert != EPERM) return false;
        o.fd.fd = ::openat(oben.fd.fd, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (o.fd.fd < 0) return false;
        if (!dasselbe(o.fd.fd, st)) {
            errno = EBUSY;
            return false;
        }
        if (!o.leihen_nach(verweigert)) return false;
        // Opened to be read through the descriptor of its place: the same folder, whatever its name.
        const Deskriptor platz(std::exchange(o.fd.fd, -1));
        o.fd.fd =
            ::open(("/proc/self/fd/" + std::to_string(platz.fd)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (o.fd.fd < 0) return false;
    }
    // The very folder looked at, not one that took its name meanwhile.
    if (dasselbe(o.fd.fd, st)) return true;
    errno = EBUSY;
    return false;
}

// Copies the open file `von` into the new file `name` of the open folder `nach`, a block at a
// time, with the permissions `modus`, and flushes it. False with errno set.
bool kopieren_nach(int von, int nach, const std::string& name, mode_t modus) {
    Deskriptor z(::openat(nach, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (z.fd < 0) return false;
    std::vector<char> block(Block_Bytes);
    const bool gut = bloecke_lesen(von, block.data(), block.size(),
                                   [&](std::string_view b) { return alles_schreiben(z.fd, b); }) &&
                     modus_geben(z.fd, modus) && fsync_wiederholt(z.fd);
    const int fehler = errno;
    const bool zu = ::close(std::exchange(z.fd, -1)) == 0;
    if (gut) return zu;
    errno = fehler;
    return false;
}

bool inhalt_mitnehmen(Baumordner& von, int nach, const std::string& anzeige, int tiefe,
                      const std::function<bool(const std::string&)>* auslassen,
                      std::vector<std::string>* dateien, std::string& fehler);

// Carries the folder `name` of the folder `von` (looked at as `st`), `tiefe` deep, into the open
// folder `nach` (see Ordner_mitnehmen).
bool ordner_mitnehmen(Baumordner& von, int nach, const std::string& name, const struct stat& st,
                      const std::string& anzeige, int tiefe, std::string& fehler) {
    if (tiefe > Ordnertiefe_max) return zu_tief(fehler, anzeige);
    bool gut = false, innen = true;
    int fehlernummer = 0;
    {
        // A folder of the user's that the user may not list or enter (mode 000, say) is lent the
        // rights for the time it is carried.
        Baumordner q;
        if (!oeffnen(q, von, name, st, S_IRUSR | S_IXUSR)) return scheitern(fehler, anzeige, errno);
        // Filled first and given its permissions then: a folder the player made read-only, too.
        if (::mkdirat(nach, name.c_str(), 0700) == 0) {
            const Deskriptor z(::openat(nach, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            innen = z.fd < 0 || inhalt_mitnehmen(q, z.fd, anzeige, tiefe + 1, nullptr, nullptr, fehler);
            gut = innen && z.fd >= 0 && modus_geben(z.fd, st.st_mode) &&
                  (fsync_wiederholt(z.fd) || flush_nicht_moeglich(errno));
        }
        fehlernummer = errno;
    }
    // An entry inside that could not be carried has named itself.
    return gut || (innen && scheitern(fehler, anzeige, fehlernummer));
}

// Carries the entry `name` of the folder `von`, `tiefe` deep, into the open folder `nach` (see
// Ordner_mitnehmen). `anzeige` is the entry's path for a report.
bool eintrag_mitnehmen(Baumordner& von, int nach, const std::string& name, const std::string& anzeige,
                       int tiefe, std::string& fehler) {
    struct stat st {};
    if (!im_ordner(von, [&] { return ::fstatat(von.fd.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0; })) {
        // Gone meanwhile: nothing to carry.
        if (errno == ENOENT) return true;
        return scheitern(fehler, anzeige, errno);
    }
    if (S_ISDIR(st.st_mode)) return ordner_mitnehmen(von, nach, name, st, anzeige, tiefe, fehler);
    // The same entry under a second name: a link stays a link, never followed.
    if (::linkat(von.fd.fd, name.c_str(), nach, name.c_str(), 0) == 0) return true;
    int fehlernummer = errno;
    bool gut = false;
    if (S_ISREG(st.st_mode)) {
        const Deskriptor q(::openat(von.fd.fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat offen {};
        gut = q.fd >= 0 && ::fstat(q.fd, &offen) == 0 && S_ISREG(offen.st_mode) &&
              kopieren_nach(q.fd, nach, name, st.st_mode);
        if (!gut) fehlernummer = errno;
    } else if (S_ISLNK(st.st_mode)) {
        std::string ziel(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1, '\0');
        const ssize_t n = ::readlinkat(von.fd.fd, name.c_str(), ziel.data(), ziel.size());
        if (n >= 0 && static_cast<std::size_t>(n) < ziel.size()) {
            ziel.resize(static_cast<std::size_t>(n));
            gut = ::symlinkat(ziel.c_str(), nach, name.c_str()) == 0;
        }
        if (!gut) fehlernummer = errno;
    } else if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
        gut = ::mknodat(nach, name.c_str(), st.st_mode, 0) == 0;
        if (!gut) fehlernummer = errno;
    }
    return gut || scheitern(fehler, anzeige, fehlernummer);
}

// Carries every entry of the folder `von` into the open folder `nach`, `tiefe` deep; at the top,
// those `auslassen` names are left out and the plain files the game can address go into `dateien`.
bool inhalt_mitnehmen(Baumordner& von, int nach, const std::string& anzeige, int tiefe,
                      const std::function<bool(const std::string&)>* auslassen,
                      std::vector<std::string>* dateien, std::string& fehler) {
    std::vector<std::string> namen;
    if (!namen_lesen(von.fd.fd, namen)) return scheitern(fehler, anzeige, errno);
    for (const std::string& name : namen) {
        std::string cp1252;
        const bool ansprechbar = spielname(name, cp1252);
        if (auslassen && (*auslassen)(cp1252)) continue;
        if (!eintrag_mitnehmen(von, nach, name, anzeige + "\\" + cp1252, tiefe, fehler)) return false;
        struct stat st {};
        if (dateien && ansprechbar && ::fstatat(nach, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            dateien->push_back(cp1252);
    }
    return true;
}

// Removes the entry `name` of the folder `oben` and, where it is a folder, everything in it (see
// Ordner_loeschen), `tiefe` deep; the first entry that stays goes into `fehler`. `anzeige` is the
// entry's path for a report. True when it is gone.
bool entfernen(Baumordner& oben, const std::string& name, const std::string& anzeige, int tiefe,
               std::string& fehler) {
    // The entry that stays first is named, with the system's reason (0: it lies too deep).
    auto bleibt = [&](int fehlernummer) {
        if (fehler.empty())
            fehlernummer ? scheitern(fehler, anzeige, fehlernummer) : zu_tief(fehler, anzeige);
        return false;
    };
    struct stat st {};
    if (!im_ordner(oben, [&] { return ::fstatat(oben.fd.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0; }))
        return errno == ENOENT || bleibt(errno);
    if (!S_ISDIR(st.st_mode)) {
        // A file with other names stays, its state moved by the name it lost.
        const Deskriptor datei(S_ISREG(st.st_mode) && st.st_nlink > 1
                                   ? ::openat(oben.fd.fd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)
                                   : -1);
        std::optional<Schreibwache> wache;
        struct stat vorher {};
        if (datei.fd >= 0) wache.emplace("/proc/self/fd/" + std::to_string(datei.fd));
        const bool gesehen = wache && ::fstat(datei.fd, &vorher) == 0 && vorher.st_dev == st.st_dev &&
                             vorher.st_ino == st.st_ino;
        if (!im_ordner(oben, [&] { return ::unlinkat(oben.fd.fd, name.c_str(), 0) == 0; }))
            return errno == ENOENT || bleibt(errno);
        struct stat danach {};
        if (gesehen && ::fstat(datei.fd, &danach) == 0) namen_geaendert(vorher, danach, false, *wache);
        return true;
    }
    if (tiefe > Ordnertiefe_max) return bleibt(0);
    bool leer = true;
    {
        // A folder of the user's that the user may not list, enter or empty is lent the rights.
        Baumordner ordner;
        std::vector<std::string> namen;
        if (!oeffnen(ordner, oben, name, st, S_IRWXU) || !namen_lesen(ordner.fd.fd, namen))
            return bleibt(errno);
        for (const std::string& n : namen)
            leer = entfernen(ordner, n, anzeige + "\\" + utf8_zu_1252(n), tiefe + 1, fehler) && leer;
    }
    // Given its mode back first: where it cannot go, it stays as the user left it.
    if (!leer) return false;
    return im_ordner(oben, [&] { return ::unlinkat(oben.fd.fd, name.c_str(), AT_REMOVEDIR) == 0; }) ||
           errno == ENOENT || bleibt(errno);
}

}  // namespace

bool Ordner_loeschen(const std::string& pfad, std::string& fehler) {
    fehler.clear();
    std::string p = Pfad_aufloesen(pfad);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    const std::size_t schnitt = p.find_last_of('/');
    const std::string name = schnitt == std::string::npos ? p : p.substr(schnitt + 1);
    if (name.empty() || name == "." || name == "..") return scheitern(fehler, pfad, EINVAL);
    // The folder that holds it is no part of the tree: nothing is lent there.
    Baumordner oben;
    oben.fd.fd = ::open(ordner_von(p).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (oben.fd.fd < 0) return errno == ENOENT || scheitern(fehler, pfad, errno);
    oben.ort = absolut(ordner_von(p));
    struct stat st {};
    const bool da = ::fstatat(oben.fd.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!entfernen(oben, name, pfad, 0, fehler)) return false;
    if (da) schritt(Dateischritt::geloescht, p);
    return true;
}

bool Ordner_loeschen(const std::string& pfad) {
    std::string fehler;
    return Ordner_loeschen(pfad, fehler);
}

bool Ordner_mitnehmen(const std::string& alt, const std::string& neu,
                      const std::function<bool(const std::string&)>& auslassen,
                      std::vector<std::string>& dateien, std::string& fehler) {
    fehler.clear();
    // The folder given is no part of the tree: nothing is lent there.
    Baumordner von;
    von.fd.fd = ::open(Pfad_aufloesen(alt).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (von.fd.fd < 0 || ::fstat(von.fd.fd, &von.st) != 0) return scheitern(fehler, alt, errno);
    von.ort = absolut(Pfad_aufloesen(alt));
    const Deskriptor nach(::open(Pfad_aufloesen(neu).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (nach.fd < 0) return scheitern(fehler, neu, errno);
    return inhalt_mitnehmen(von, nach.fd, alt, 1, &auslassen, &dateien, fehler);
}
