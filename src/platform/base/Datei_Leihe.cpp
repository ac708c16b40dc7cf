// Rights lent to the user's own folders, and the record that lets a later run give them back.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Datei.h"
#include "platform/base/Datei_intern.h"

namespace dateischicht {

bool dasselbe(int fd, const struct stat& st) {
    struct stat offen {};
    return ::fstat(fd, &offen) == 0 && offen.st_dev == st.st_dev && offen.st_ino == st.st_ino;
}

std::string absolut(const std::string& p) {
    if (p.empty() || p[0] == '/') return p;
    std::string ort(4096, '\0');
    while (!::getcwd(ort.data(), ort.size())) {
        if (errno != ERANGE || ort.size() > (std::size_t{1} << 20)) return p;
        ort.resize(ort.size() * 2);
    }
    ort.resize(std::strlen(ort.c_str()));
    return (ort == "/" ? ort : ort + "/") + p;
}

bool modus_setzen(int fd, mode_t modus) {
    if (::fchmod(fd, modus) == 0) return true;
    if (errno != EBADF) return false;
    // A descriptor for the place only takes no fchmod; the system's name of it is the entry itself.
    return ::chmod(("/proc/self/fd/" + std::to_string(fd)).c_str(), modus) == 0;
}

mode_t fehlende_rechte(const struct stat& st, mode_t noetig) {
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() ? noetig & ~st.st_mode & 07777 : 0;
}

}  // namespace dateischicht

using namespace dateischicht;

namespace {

// The record of the modes this process lent and has not given back yet: a file of its own in the
// folder set ("~Leihgaben.<process>.<count>"), made at the first lend, locked while it is open
// (another copy of the game started meanwhile leaves it be), and removed once every lend in it is
// given back. A lend adds a line before the mode is changed, a return one after it, each flushed:
//   "+ <lend> <device> <node> <mode> <count of paths> <length>:<path> ...\n" and "- <lend>\n".
// A line cut off by the end of the run is read as no line: a lend whose line is not whole was
// not made, and a return whose line is not whole is made once more, to the same mode.
struct Leihbuch {
    std::mutex m;
    std::string ordner;  // on-disk; empty: none set, nothing is lent
    int fd = -1;
    std::string datei;
    int offen = 0;  // lends noted and not noted as given back
    std::uint64_t naechste = 1;
    unsigned zaehler = 0;
};

Leihbuch& buch() {
    static Leihbuch b;
    return b;
}

constexpr std::string_view Buchname = "~Leihgaben.";

// Removes the record once it holds no lend that was not given back; the lock goes with it.
// Leihbuch::m is held.
void buch_schliessen_wenn_leer(Leihbuch& b) {
    if (b.fd < 0 || b.offen > 0) return;
    ::unlink(b.datei.c_str());
    ::close(std::exchange(b.fd, -1));
    b.datei.clear();
}

// Makes the record in the folder set, locked and on the disk; false with errno set (0: no folder
// set). Leihbuch::m is held.
bool buch_anlegen(Leihbuch& b) {
    errno = 0;
    if (b.ordner.empty()) return false;
    for (int versuch = 0; versuch < 100; ++versuch) {
        const std::string name = b.ordner + "/" + std::string(Buchname) + std::to_string(::getpid()) + "." +
                                 std::to_string(b.zaehler++);
        Deskriptor d(
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (d.fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        // Taken away from under it before the lock (as one left over by a run that ended): the next name.
        if (sperren(d.fd, name, true) == Sperrstand::belegt) continue;
        int fehler = 0;
        if (ordner_flushen(b.ordner, fehler) == Ordnerflush::fehlgeschlagen) {
            ::unlink(name.c_str());
            errno = fehler;
            return false;
        }
        b.fd = std::exchange(d.fd, -1);
        b.datei = name;
        return true;
    }
    errno = EEXIST;
    return false;
}

// Adds a line to the record and flushes it; false with errno set. Leihbuch::m is held.
bool buch_schreiben(const Leihbuch& b, const std::string& zeile) {
    return alles_schreiben(b.fd, zeile) && fsync_wiederholt(b.fd);
}

// Notes a lend of the folder `st` (found under `orte`) in the record, on the disk before its mode
// is changed: the number of the lend, nothing where it cannot be noted (errno set; 0 where no
// folder is set for the record).
std::optional<std::uint64_t> vermerken(const struct stat& st, const std::vector<std::string>& orte) {
    Leihbuch& b = buch();
    const std::lock_guard<std::mutex> sperre(b.m);
    if (b.fd < 0 && !buch_anlegen(b)) return std::nullopt;
    const std::uint64_t nummer = b.naechste++;
    std::string zeile = "+";
    for (const std::uint64_t zahl :
         {nummer, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_mode & 07777), static_cast<std::uint64_t>(orte.size())})
        zeile.append(" ").append(std::to_string(zahl));
    for (const std::string& ort : orte)
        zeile.append(" ").append(std::to_string(ort.size())).append(":").append(ort);
    zeile += "\n";
    if (!buch_schreiben(b, zeile)) {
        const int fehler = errno;
        buch_schliessen_wenn_leer(b);
        errno = fehler;
        return std::nullopt;
    }
    ++b.offen;
    return nummer;
}

// Notes the lend `nummer` as given back.
void austragen(std::uint64_t nummer) {
    Leihbuch& b = buch();
    const std::lock_guard<std::mutex> sperre(b.m);
    if (b.fd < 0) return;
    // A line that does not reach the disk costs nothing: a later run gives the same mode again.
    buch_schreiben(b, "- " + std::to_string(nummer) + "\n");
    --b.offen;
    buch_schliessen_wenn_leer(b);
}

// Reads a decimal number and the character after it (`trenner`) off the front of `rest`.
bool zahl_und_trenner(std::string_view& rest, std::uint64_t& zahl, char& trenner) {
    std::size_t i = 0;
    zahl = 0;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') {
        if (i >= 19) return false;
        zahl = zahl * 10 + static_cast<std::uint64_t>(rest[i] - '0');
        ++i;
    }
    if (i == 0 || i >= rest.size()) return false;
    trenner = rest[i];
    rest.remove_prefix(i + 1);
    return true;
}

// The same, where the character after the number must be `trenner`.
bool zahl_nehmen(std::string_view& rest, std::uint64_t& zahl, char trenner) {
    char gelesen = 0;
    return zahl_und_trenner(rest, zahl, gelesen) && gelesen == trenner;
}

// A lend as a record notes it.
struct Vermerk {
    std::uint64_t geraet = 0, knoten = 0;
    mode_t modus = 0;
    std::vector<std::string> orte;
};

// Reads the rest of a lend's line ("<device> <node> <mode> <count of paths> <length>:<path> ...\n")
// off the front of `rest`; false where it is not whole.
bool vermerk_lesen(std::string_view& rest, Vermerk& v) {
    std::uint64_t modus = 0, orte = 0;
    char trenner = 0;
    if (!zahl_nehmen(rest, v.geraet, ' ') || !zahl_nehmen(rest, v.knoten, ' ') ||
        !zahl_nehmen(rest, modus, ' ') || modus > 07777 || !zahl_und_trenner(rest, orte, trenner) ||
        orte > 16 || trenner != (orte == 0 ? '\n' : ' '))
        return false;
    v.modus = static_cast<mode_t>(modus);
    for (std::uint64_t i = 0; i < orte; ++i) {
        std::uint64_t laenge = 0;
        if (!zahl_nehmen(rest, laenge, ':') || laenge >= rest.size() ||
            rest[laenge] != (i + 1 == orte ? '\n' : ' '))
            return false;
        v.orte.emplace_back(rest.substr(0, laenge));
        rest.remove_prefix(laenge + 1);
    }
    return true;
}

// The lends a record notes and does not note as given back; what follows a line that is not whole
// is not read.
std::map<std::uint64_t, Vermerk> offene_vermerke(std::string_view rest) {
    std::map<std::uint64_t, Vermerk> offen;
    while (rest.size() >= 2 && rest[1] == ' ' && (rest[0] == '+' || rest[0] == '-')) {
        const bool geliehen = rest[0] == '+';
        rest.remove_prefix(2);
        std::uint64_t nummer = 0;
        Vermerk v;
        if (!zahl_nehmen(rest, nummer, geliehen ? ' ' : '\n') || (geliehen && !vermerk_lesen(rest, v))) break;
        if (geliehen)
            offen[nummer] = std::move(v);
        else
            offen.erase(nummer);
    }
    return offen;
}

// Gives the folder the record notes its mode, where one of its paths still names that very folder.
// True when it got its mode.
bool vermerk_zurueckgeben(const Vermerk& v) {
    for (const std::string& ort : v.orte) {
        const Deskriptor d(::open(ort.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (d.fd < 0 || ::fstat(d.fd, &st) != 0 || !S_ISDIR(st.st_mode) ||
            static_cast<std::uint64_t>(st.st_dev) != v.geraet ||
            static_cast<std::uint64_t>(st.st_ino) != v.knoten)
            continue;
        if (modus_setzen(d.fd, v.modus)) return true;
        Datei_berichten("Leihgaben_zurueckgeben > Rechte nicht zurueckgegeben (" +
                        std::string(std::strerror(errno)) + "): " + ort);
        return false;
    }
    return false;
}

// True when the record `name` (of a process `prozess`) has no writer any more: its lock could be
// taken (`stand`), or where the file system keeps no locks, its process no longer runs.
bool schreiber_weg(Sperrstand stand, pid_t prozess) {
    if (stand == Sperrstand::gehalten) return true;
    if (stand == Sperrstand::belegt) return false;
    return prozess == ::getpid() || (::kill(prozess, 0) != 0 && errno == ESRCH);
}

// The process a record's name names; 0 for any other name.
pid_t buchprozess(std::string_view name) {
    if (name.substr(0, Buchname.size()) != Buchname) return 0;
    name.remove_prefix(Buchname.size());
    std::uint64_t prozess = 0, zaehler = 0;
    const std::string mit_ende = std::string(name) + "/";
    std::string_view rest = mit_ende;
    if (!zahl_nehmen(rest, prozess, '.') || !zahl_nehmen(rest, zaehler, '/') || !rest.empty() ||
        prozess == 0 || prozess > 0x7fffffff)
        return 0;
    return static_cast<pid_t>(prozess);
}

}  // namespace

namespace dateischicht {

bool Leihe::leihen(int fd, const struct stat& st, mode_t fehlend, const std::vector<std::string>& orte,
                   int verweigert) {
    struct stat jetzt {};
    if (aktiv() || fehlend == 0) {
        errno = verweigert;
        return false;
    }
    // The very folder looked at, with the mode it has now.
    if (::fstat(fd, &jetzt) != 0 || jetzt.st_dev != st.st_dev || jetzt.st_ino != st.st_ino ||
        !S_ISDIR(jetzt.st_mode)) {
        errno = verweigert;
        return false;
    }
    Deskriptor eigen(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (eigen.fd < 0) return false;
    const std::optional<std::uint64_t> vermerk = vermerken(jetzt, orte);
    if (!vermerk) {
        if (errno == 0) errno = verweigert;
        return false;
    }
    fd_ = std::exchange(eigen.fd, -1);
    modus_ = jetzt.st_mode & 07777;
    vermerk_ = *vermerk;
    ort_ = orte.empty() ? std::string{} : orte.front();
    schritt(Dateischritt::vermerkt, ort_);
    if (!modus_setzen(fd_, modus_ | fehlend)) {
        const int fehler = errno;
        zurueckgeben();
        errno = fehler;
        return false;
    }
    gesetzt_ = true;
    schritt(Dateischritt::geliehen, ort_);
    return true;
}

void Leihe::zurueckgeben() noexcept {
    if (fd_ < 0) return;
    const int fehler = errno;
    try {
        if (!gesetzt_ || modus_setzen(fd_, modus_))
            austragen(vermerk_);
        else
            Datei_berichten("Leihe > Rechte nicht zurueckgegeben (" + std::string(std::strerror(errno)) +
                            "): " + ort_);
    } catch (...) {
        // No memory for the record's line: the record keeps the lend for a later run.
    }
    ::close(std::exchange(fd_, -1));
    gesetzt_ = false;
    errno = fehler;
}

}  // namespace dateischicht

void Leihgaben_Ordner_setzen(const std::string& ordner) {
    std::string o = ordner.empty() ? std::string{} : absolut(Pfad_aufloesen(ordner));
    while (o.size() > 1 && o.back() == '/') o.pop_back();
    Leihbuch& b = buch();
    const std::lock_guard<std::mutex> sperre(b.m);
    b.ordner = std::move(o);
}

int Leihgaben_zurueckgeben(const std::string& ordner) {
    std::string o = Pfad_aufloesen(ordner);
    while (o.size() > 1 && o.back() == '/') o.pop_back();
    // This process's own record, open while it lends, is never taken for one left over.
    struct stat eigenes {};
    {
        Leihbuch& b = buch();
        const std::lock_guard<std::mutex> sperre(b.m);
        if (b.fd < 0 || ::fstat(b.fd, &eigenes) != 0) eigenes = {};
    }
    int gegeben = 0;
    for (const std::string& name : Ordner_eintraege(ordner)) {
        const pid_t prozess = buchprozess(name);
        const std::string p = o + "/" + name;
        if (prozess == 0) continue;
        const Deskriptor d(::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (d.fd < 0 || ::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode) ||
            (st.st_dev == eigenes.st_dev && st.st_ino == eigenes.st_ino) ||
            !schreiber_weg(sperren(d.fd, p, false), prozess))
            continue;
        // A record holds a few lines; what lies beyond a megabyte is none of the game's.
        std::string text(static_cast<std::size_t>(std::min<off_t>(st.st_size, off_t{1} << 20)), '\0');
        std::size_t gelesen = 0;
        while (gelesen < text.size()) {
            const ssize_t r = ::read(d.fd, text.data() + gelesen, text.size() - gelesen);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            gelesen += static_cast<std::size_t>(r);
        }
        text.resize(gelesen);
        for (const auto& [nummer, vermerk] : offene_vermerke(text)) gegeben += vermerk_zurueckgeben(vermerk);
        ::unlink(p.c_str());
    }
    return gegeben;
}
