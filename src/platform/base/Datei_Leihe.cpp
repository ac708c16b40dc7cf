// Rights lent to the user's own folders, and the record that lets a later run give them back.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Datei.h"
#include "platform/base/Datei_intern.h"

namespace dateischicht {

bool offen_wie_gesehen(int fd, const struct stat& st) {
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

bool leihmodus_setzen(int fd, mode_t modus) {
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
// The paths are those of the folder lent beneath the record's folder ("single/A/Karten"): only a
// folder that lies there, in a tree the game works on (see leihbar), is lent, and a later run looks
// for it there alone. A line cut off by the end of the run is read as no line: a lend whose line is
// not whole was not made, and a return whose line is not whole is made once more, to the same mode.
struct Leihbuch {
    std::mutex m;
    std::string ordner;       // on-disk, from the root; empty: none set, nothing is lent
    Leihbaum baum = nullptr;  // the tops of the trees lends lie in (nullptr: each folder in it)
    int fd = -1;
    std::string datei;
    int offen = 0;     // lends made and not given back
    int vermerkt = 0;  // lends the record on the disk notes and does not note as given back
    std::uint64_t naechste = 1;
    unsigned zaehler = 0;
    // Records of no writer of the game's that could not be set aside: not looked at again in this
    // run (device, node).
    std::set<std::pair<std::uint64_t, std::uint64_t>> fremde;
};

Leihbuch& buch() {
    static Leihbuch b;
    return b;
}

constexpr std::string_view Buchname = "~Leihgaben.";

// The most lends a record of the game's notes as open. Two threads of the game work on the folders
// a record's folder holds at the most (the frame thread, and the save thread beside the frames),
// each one step of the file layer at a time: a tree walk holds a lend at the most for each folder
// it has open from its top down (Ordnertiefe_max + 1 of them, the top among them), a rename one.
// A lend whose mode the system would not give back stays noted; so no lend is made beyond this
// (the step fails as refused), and a record that notes more is none of the game's.
constexpr int Leihgaben_offen_max = 2 * (Ordnertiefe_max + 1);

// The trees lends lie in where no others are given: each folder in the record's folder.
bool jeder_ordner_darin(std::string_view pfad) { return pfad.find('/') == std::string_view::npos; }

// True where the path beneath the record's folder (see relativer_pfad) names a folder a run can
// lend: the top of a tree the game works on (`baum`), or a folder at most Ordnertiefe_max below one.
bool leihbar(std::string_view pfad, Leihbaum baum) {
    if (!baum) baum = &jeder_ordner_darin;
    // The count of names below the part of the path looked at.
    auto unter = std::count(pfad.begin(), pfad.end(), '/');
    for (std::size_t ende = pfad.find('/');; ende = pfad.find('/', ende + 1), --unter) {
        if (unter <= Ordnertiefe_max && baum(pfad.substr(0, ende))) return true;
        if (ende == std::string_view::npos) return false;
    }
}

// Removes the record once it holds no lend that was not given back; the lock goes with it.
// Leihbuch::m is held.
void buch_schliessen_wenn_leer(Leihbuch& b) {
    if (b.fd < 0 || b.offen > 0) return;
    Ort o;
    if (ort_finden_auf_platte(b.datei, o)) ::unlinkat(o.ordner.fd, o.name.c_str(), 0);
    ::close(std::exchange(b.fd, -1));
    b.datei.clear();
    b.vermerkt = 0;
}

// Opens the folder of the records (an on-disk path) for its place, as the file layer reaches every
// folder: below the game folder never through a link. -1 with errno set.
int buchordner_oeffnen(const std::string& ordner) {
    Ort o;
    return ort_finden_auf_platte(ordner, o) ? ort_oeffnen(o, O_PATH | O_DIRECTORY) : -1;
}

// Makes the record in the folder set, locked and on the disk; false with errno set (0: no folder
// set). Leihbuch::m is held.
bool buch_anlegen(Leihbuch& b) {
    errno = 0;
    if (b.ordner.empty()) return false;
    // The folder of the record is reached as every folder of the file layer: never through a link.
    const Deskriptor ordner(buchordner_oeffnen(b.ordner));
    if (ordner.fd < 0) return false;
    for (int versuch = 0; versuch < 100; ++versuch) {
        const std::string blatt =
            std::string(Buchname) + std::to_string(::getpid()) + "." + std::to_string(b.zaehler++);
        const std::string name = b.ordner + "/" + blatt;
        Deskriptor d(::openat(ordner.fd, blatt.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (d.fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        // Taken away from under it before the lock (as one left over by a run that ended): the next name.
        if (sperren(d.fd, ordner.fd, blatt, true) == Sperrstand::belegt) continue;
        int fehler = 0;
        if (ordner_flushen_bei(ordner.fd, b.ordner, fehler) == Ordnerflush::fehlgeschlagen) {
            ::unlinkat(ordner.fd, blatt.c_str(), 0);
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

// True for a path as a record notes it: names apart by "/", none of them empty, "." or "..", and
// no byte 0 in it.
bool relativer_pfad(std::string_view pfad) {
    if (pfad.find('\0') != std::string_view::npos) return false;
    for (;;) {
        const std::size_t ende = pfad.find('/');
        const std::string_view name = pfad.substr(0, ende);
        if (name.empty() || name == "." || name == "..") return false;
        if (ende == std::string_view::npos) return true;
        pfad.remove_prefix(ende + 1);
    }
}

// The on-disk path `ort` (from the root) as a path beneath the folder `ordner` (also from the
// root), where it lies there; nothing else.
std::optional<std::string> darunter(const std::string& ordner, std::string_view ort) {
    const std::string vorn = ordner == "/" ? ordner : ordner + "/";
    if (ordner.empty() || ort.substr(0, vorn.size()) != vorn || !relativer_pfad(ort.substr(vorn.size())))
        return std::nullopt;
    return std::string(ort.substr(vorn.size()));
}

// Opens the folder at the path `pfad` (see relativer_pfad) beneath the folder open as `basis`, a
// name at a time, never following a link: its descriptor for the place only, -1 where a step is
// missing, is no folder or is a link.
int darunter_oeffnen(int basis, std::string_view pfad) {
    int fd = -1;
    for (;;) {
        const std::size_t ende = pfad.find('/');
        const std::string name(pfad.substr(0, ende));
        const int naechster =
            ::openat(fd < 0 ? basis : fd, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
        if (naechster < 0 || ende == std::string_view::npos) return naechster;
        fd = naechster;
        pfad.remove_prefix(ende + 1);
    }
}

// Notes a lend of the folder `st` (found under `orte`, on-disk paths from the root) in the record,
// on the disk before its mode is changed: the number of the lend. Nothing where it cannot be noted
// (errno set), or with errno 0 where no folder is set for the record, the folder does not lie in
// it, in a tree the game works on, found under the first of `orte` without a link on the way, or
// the record notes Leihgaben_offen_max lends open already.
std::optional<std::uint64_t> vermerken(const struct stat& st, const std::vector<std::string>& orte) {
    Leihbuch& b = buch();
    const std::lock_guard<std::mutex> riegel(b.m);
    std::vector<std::string> darin;
    for (const std::string& ort : orte) {
        std::optional<std::string> pfad = darunter(b.ordner, ort);
        errno = 0;
        if (!pfad || !leihbar(*pfad, b.baum)) return std::nullopt;
        darin.push_back(std::move(*pfad));
    }
    if (b.vermerkt >= Leihgaben_offen_max) return std::nullopt;
    {
        const Deskriptor ordner(buchordner_oeffnen(b.ordner));
        const Deskriptor gefunden(
            ordner.fd < 0 || darin.empty() ? -1 : darunter_oeffnen(ordner.fd, darin.front()));
        errno = 0;
        if (gefunden.fd < 0 || !offen_wie_gesehen(gefunden.fd, st)) return std::nullopt;
    }
    if (b.fd < 0 && !buch_anlegen(b)) return std::nullopt;
    const std::uint64_t nummer = b.naechste++;
    std::string zeile = "+";
    for (const std::uint64_t zahl :
         {nummer, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_mode & 07777), static_cast<std::uint64_t>(darin.size())})
        zeile.append(" ").append(std::to_string(zahl));
    for (const std::string& ort : darin)
        zeile.append(" ").append(std::to_string(ort.size())).append(":").append(ort);
    zeile += "\n";
    if (!buch_schreiben(b, zeile)) {
        const int fehler = errno;
        buch_schliessen_wenn_leer(b);
        errno = fehler;
        return std::nullopt;
    }
    ++b.offen;
    ++b.vermerkt;
    return nummer;
}

// Notes the lend `nummer` as given back.
void austragen(std::uint64_t nummer) {
    Leihbuch& b = buch();
    const std::lock_guard<std::mutex> riegel(b.m);
    if (b.fd < 0) return;
    // A line that does not reach the disk costs nothing: a later run gives the same mode again.
    if (buch_schreiben(b, "- " + std::to_string(nummer) + "\n")) --b.vermerkt;
    --b.offen;
    buch_schliessen_wenn_leer(b);
}

// Reads a record's text from the front. A step that runs past the end of the text sets `zu_ende`:
// the line was cut off where its writer's run ended. Any other step that fails meets what the game
// never writes.
struct Leser {
    std::string_view rest;
    bool zu_ende = false;

    bool zeichen(char c) {
        if (rest.empty()) zu_ende = true;
        if (rest.empty() || rest[0] != c) return false;
        rest.remove_prefix(1);
        return true;
    }
    // A decimal number of up to 19 digits, followed by `trenner`.
    bool zahl(std::uint64_t& z, char trenner) {
        std::size_t i = 0;
        z = 0;
        for (; i < rest.size() && rest[i] >= '0' && rest[i] <= '9'; ++i) {
            if (i >= 19) return false;
            z = z * 10 + static_cast<std::uint64_t>(rest[i] - '0');
        }
        if (i == rest.size()) zu_ende = true;
        if (i == 0 || i == rest.size() || rest[i] != trenner) return false;
        rest.remove_prefix(i + 1);
        return true;
    }
    // `n` bytes of any kind, followed by `trenner`.
    bool bytes(std::uint64_t n, std::string& b, char trenner) {
        if (n >= rest.size()) zu_ende = true;
        if (n >= rest.size() || rest[n] != trenner) return false;
        b.assign(rest.substr(0, n));
        rest.remove_prefix(n + 1);
        return true;
    }
};

// A lend as a record notes it.
struct Vermerk {
    std::uint64_t geraet = 0, knoten = 0, modus = 0;
    std::vector<std::string> orte;
};

// Reads the rest of a lend's line ("<device> <node> <mode> <count of paths> <length>:<path> ...\n").
bool vermerk_lesen(Leser& l, Vermerk& v) {
    std::uint64_t orte = 0;
    if (!l.zahl(v.geraet, ' ') || !l.zahl(v.knoten, ' ') || !l.zahl(v.modus, ' ') || !l.zahl(orte, ' ') ||
        orte == 0 || orte > 16)
        return false;
    for (std::uint64_t i = 0; i < orte; ++i) {
        std::uint64_t laenge = 0;
        if (!l.zahl(laenge, ':') || !l.bytes(laenge, v.orte.emplace_back(), i + 1 == orte ? '\n' : ' '))
            return false;
    }
    return true;
}

// What a record's text says: the lends it notes and does not note as given back, each line whole
// but for the last, which may be cut off (and is then read as no line). Why it is no record of the
// game's where it is none (else empty): a line the game does not write, or more lends open at once
// than a run holds (read no further).
struct Aufzeichnung {
    std::map<std::uint64_t, Vermerk> offen;
    std::string fremd;
};

Aufzeichnung aufzeichnung_lesen(std::string_view text) {
    Aufzeichnung a;
    Leser l{text};
    while (!l.rest.empty()) {
        std::uint64_t nummer = 0;
        Vermerk v;
        if (l.zeichen('+')) {
            if (!l.zeichen(' ') || !l.zahl(nummer, ' ') || !vermerk_lesen(l, v)) break;
            a.offen[nummer] = std::move(v);
            if (a.offen.size() > static_cast<std::size_t>(Leihgaben_offen_max)) {
                a.fremd = "mehr offene Leihgaben, als ein Lauf haelt";
                return a;
            }
        } else if (l.zeichen('-')) {
            if (!l.zeichen(' ') || !l.zahl(nummer, '\n')) break;
            a.offen.erase(nummer);
        } else {
            break;
        }
    }
    if (!l.rest.empty() && !l.zu_ende) a.fremd = "keine Zeile des Spiels";
    return a;
}

// True when the record `name` (of a process `prozess`) has no writer any more: its lock could be
// taken (`stand`), or where the file system keeps no locks, its process no longer runs. A lock that
// can be taken tells it alone, whatever process has that number now: the game holds its record
// locked from before its first line until it removes it, and numbers of processes repeat (in a
// container the next start may well have the number of the run that was killed). So a record named
// for a process that runs and not locked is one whose writer ended, and is checked as any other.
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
    Leser l{mit_ende};
    if (!l.zahl(prozess, '.') || !l.zahl(zaehler, '/') || !l.rest.empty() || prozess == 0 ||
        prozess > 0x7fffffff)
        return 0;
    return static_cast<pid_t>(prozess);
}

// Renames the entry `von` of the folder open as `ordner` to `nach`, where nothing has that name;
// false with errno set (EEXIST: something has).
bool umbenennen_ohne_ersetzen(int ordner, const std::string& von, const std::string& nach) {
    if (::renameat2(ordner, von.c_str(), ordner, nach.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that does not rename so: the name is looked at first.
    struct stat st {};
    if (::fstatat(ordner, nach.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return errno == ENOENT && ::renameat(ordner, von.c_str(), ordner, nach.c_str()) == 0;
}

// A mode as the reports show it ("0755").
std::string modustext(mode_t modus) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(modus & 07777));
    return text;
}

// The folder of the record's giving back, open as `ordner` (on-disk `pfad`, from the root), with
// the tops of the trees a run lends in (`baum`, see leihbar); what one look at its records did,
// for the reports that close it.
struct Rueckgabe {
    int ordner;
    const std::string& pfad;
    Leihbaum baum;
    std::vector<std::string> zurueckgegeben;   // each folder whose mode changed, with both modes
    std::vector<std::string> nicht_vom_spiel;  // each record set aside, with why and where it lies

    // The lend's paths as paths beneath the folder, where each is one the game notes: a path from
    // the root (the record's other form) only where it lies in the folder as it is named now; and
    // each of a folder a run can lend. Why not (else empty).
    std::string pfade(const Vermerk& v, std::vector<std::string>& darin) const {
        for (const std::string& ort : v.orte) {
            const std::optional<std::string> p =
                ort.starts_with('/') ? darunter(pfad, ort) : std::optional(ort);
            if (!p) return "Pfad ausserhalb des Ordners";
            if (!relativer_pfad(*p)) return "Pfad mit leerem Namen, . oder ..";
            if (!leihbar(*p, baum)) return "Ordner, dem das Spiel keine Rechte leiht";
            darin.push_back(*p);
        }
        return {};
    }

    // The folder the lend notes, found under one of its paths `darin` without a link on the way:
    // the very folder (device and node) and the user's; its descriptor for the place only, its
    // state as `st` and the path it was found under as `ort`. -1 where none is found.
    int finden(const Vermerk& v, const std::vector<std::string>& darin, struct stat& st,
               const std::string*& ort) const {
        for (const std::string& o : darin) {
            Deskriptor d(darunter_oeffnen(ordner, o));
            if (d.fd >= 0 && ::fstat(d.fd, &st) == 0 && S_ISDIR(st.st_mode) &&
                static_cast<std::uint64_t>(st.st_dev) == v.geraet &&
                static_cast<std::uint64_t>(st.st_ino) == v.knoten && st.st_uid == ::geteuid()) {
                ort = &o;
                return std::exchange(d.fd, -1);
            }
        }
        return -1;
    }

    // The lend's paths, for a report.
    std::string anzeige(const std::vector<std::string>& darin) const {
        std::string text;
        for (const std::string& ort : darin) text += (text.empty() ? "" : "; ") + pfad + "/" + ort;
        return text;
    }

    // Sets the entry `name` of a record of no writer of the game's aside under a name the game
    // never reads, noted for the report with the reason `grund`; one that cannot be moved (`st`) is
    // only remembered, so that this run does not report it again. It is never deleted: it may be
    // another user's file.
    void beiseite(const std::string& name, const struct stat& st, const std::string& grund) {
        std::string text = "(" + grund + "): " + pfad + "/" + name;
        for (int n = 0; n < 100; ++n) {
            const std::string neu = name + ".fremd" + (n ? std::to_string(n) : "");
            if (umbenennen_ohne_ersetzen(ordner, name, neu)) {
                nicht_vom_spiel.push_back(text + "; sie liegt nun unter: " + pfad + "/" + neu);
                return;
            }
            if (errno != EEXIST) break;
        }
        {
            Leihbuch& b = buch();
            const std::lock_guard<std::mutex> riegel(b.m);
            b.fremde.insert({static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)});
        }
        nicht_vom_spiel.push_back(std::move(text));
    }

    // Gives back what the record `name` (of the process `prozess`) notes, where its writer ended and
    // it is the game's own; the count of folders that have their modes again. `eigenes`: this
    // process's own record. Its steps follow.
    int nehmen(const std::string& name, pid_t prozess, const struct stat& eigenes);
    // The record open for reading, its state in `st`, where it is a plain file of no writer that
    // lives, the user's alone under one name; else -1 (what is not the game's set aside).
    int oeffnen(const std::string& name, pid_t prozess, const struct stat& eigenes, struct stat& st);
    // Its text, where it is no larger than a run writes (else set aside); false where it was not
    // read whole.
    bool lesen(int fd, const std::string& name, const struct stat& st, std::string& text);
    // Why the record is not the game's (empty where it is), each open lend's paths beneath the
    // folder in `darin`, in the order of the lends.
    std::string pruefen(const Aufzeichnung& a, std::vector<std::vector<std::string>>& darin) const;
    // Gives each open lend's mode back, the later ones first; the count of folders that have their
    // modes again. `erledigt` gets the record's return line of each lend done with; `verweigert`
    // is set where the system refused a mode.
    int zurueckgeben(const Aufzeichnung& a, const std::vector<std::vector<std::string>>& darin,
                     std::string& erledigt, bool& verweigert);
    // Deletes the record read (`st`, `text`), or where a mode was refused, keeps that lend in it and
    // notes the others as done.
    void abschliessen(const std::string& name, const struct stat& st, const std::string& text,
                      const std::string& erledigt, bool verweigert) const;

    // Reports what the look did, each kind in one report that names every folder and every record
    // (the log keeps one report of each kind, and the names of records differ only in digits).
    void berichten() const {
        const std::string vorn = "Leihgaben_beendeter_Laeufe_zurueckgeben > ";
        auto liste = [](const std::vector<std::string>& teile, const char* zwischen) {
            std::string text;
            for (const std::string& t : teile) text += (text.empty() ? "" : zwischen) + t;
            return text;
        };
        if (!zurueckgegeben.empty())
            Datei_berichten(vorn + "Rechte zurueckgegeben: " + liste(zurueckgegeben, "; "));
        if (!nicht_vom_spiel.empty())
            Datei_berichten(vorn + "Aufzeichnung nicht vom Spiel, nichts geaendert " +
                            liste(nicht_vom_spiel, "; ebenso "));
    }
};

int Rueckgabe::nehmen(const std::string& name, pid_t prozess, const struct stat& eigenes) {
    struct stat st {};
    const Deskriptor d(oeffnen(name, prozess, eigenes, st));
    if (d.fd < 0) return 0;
    std::string text;
    if (!lesen(d.fd, name, st, text)) return 0;
    const Aufzeichnung a = aufzeichnung_lesen(text);
    std::vector<std::vector<std::string>> darin;
    if (const std::string fremd = pruefen(a, darin); !fremd.empty()) {
        beiseite(name, st, fremd);
        return 0;
    }
    std::string erledigt;
    bool verweigert = false;
    const int gegeben = zurueckgeben(a, darin, erledigt, verweigert);
    abschliessen(name, st, text, erledigt, verweigert);
    return gegeben;
}

int Rueckgabe::oeffnen(const std::string& name, pid_t prozess, const struct stat& eigenes, struct stat& st) {
    auto eigen = [&](const struct stat& s) {
        return s.st_dev == eigenes.st_dev && s.st_ino == eigenes.st_ino;
    };
    struct stat da {};
    if (::fstatat(ordner, name.c_str(), &da, AT_SYMLINK_NOFOLLOW) != 0 || eigen(da)) return -1;
    {
        Leihbuch& b = buch();
        const std::lock_guard<std::mutex> riegel(b.m);
        if (b.fremde.contains({static_cast<std::uint64_t>(da.st_dev), static_cast<std::uint64_t>(da.st_ino)}))
            return -1;
    }
    // Only a plain file is opened: a device, a pipe or a socket under the name is never opened
    // (that alone may do something), nor a link followed.
    if (!S_ISREG(da.st_mode)) {
        beiseite(name, da, S_ISLNK(da.st_mode) ? "ein Verweis" : "keine Datei");
        return -1;
    }
    Deskriptor d(::openat(ordner, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (d.fd < 0) {
        if (errno != ENOENT) beiseite(name, da, errno == ELOOP ? "ein Verweis" : std::strerror(errno));
        return -1;
    }
    if (::fstat(d.fd, &st) != 0 || eigen(st)) return -1;
    // Another entry that took the name since the look.
    if (!S_ISREG(st.st_mode)) {
        beiseite(name, st, "keine Datei");
        return -1;
    }
    // A writer at work keeps its record, whoever runs it.
    if (!schreiber_weg(sperren(d.fd, pfad + "/" + name, false), prozess)) return -1;
    // The game's own records are the user's, writable by the user alone, under one name.
    const char* grund = st.st_uid != ::geteuid()  ? "gehoert einem anderen Nutzer"
                        : (st.st_mode & 022) != 0 ? "von anderen beschreibbar"
                        : st.st_nlink != 1        ? "hat mehr als einen Namen"
                                                  : nullptr;
    if (grund) {
        beiseite(name, st, grund);
        return -1;
    }
    return std::exchange(d.fd, -1);
}

bool Rueckgabe::lesen(int fd, const std::string& name, const struct stat& st, std::string& text) {
    // A record grows by two lines a lend while one lent before stays open (a folder lent while the
    // many below it are carried), and what is still open may stand last: it is read whole. One
    // larger than any run writes is none of the game's; one not read whole stays for a later look.
    constexpr off_t Groesste = off_t{64} << 20;
    if (st.st_size > Groesste) {
        beiseite(name, st, "groesser als jede Aufzeichnung des Spiels");
        return false;
    }
    char block[65536];
    return bloecke_lesen(fd, block, sizeof block, [&](std::string_view b) {
        text.append(b);
        return text.size() <= static_cast<std::size_t>(Groesste);
    });
}

std::string Rueckgabe::pruefen(const Aufzeichnung& a, std::vector<std::vector<std::string>>& darin) const {
    // Every lend is checked before any mode is changed: the game notes a folder's mode before it
    // lends, and a lend only adds rights. A mode with rights the folder does not have now was
    // never noted by it.
    if (!a.fremd.empty()) return a.fremd;
    for (const auto& [nummer, v] : a.offen) {
        if (v.modus > 07777) return "Modus, den das Spiel nicht vermerkt";
        if (std::string fremd = pfade(v, darin.emplace_back()); !fremd.empty()) return fremd;
        struct stat jetzt {};
        const std::string* ort = nullptr;
        const Deskriptor f(finden(v, darin.back(), jetzt, ort));
        const mode_t fehlt = f.fd >= 0 ? static_cast<mode_t>(v.modus) & ~jetzt.st_mode : 0;
        if ((fehlt & 07000) != 0) return "Sonderrechte, die der Ordner nicht hat";
        if ((fehlt & 0777) != 0) return "Rechte, die der Ordner nicht hat";
    }
    return {};
}

int Rueckgabe::zurueckgeben(const Aufzeichnung& a, const std::vector<std::vector<std::string>>& darin,
                            std::string& erledigt, bool& verweigert) {
    // The later lends first: a folder lent within one lent before is reached while that one still
    // has the rights lent to it.
    int gegeben = 0;
    auto orte = darin.rbegin();
    for (auto it = a.offen.rbegin(); it != a.offen.rend(); ++it, ++orte) {
        const Vermerk& v = it->second;
        struct stat jetzt {};
        const std::string* ort = nullptr;
        const Deskriptor f(finden(v, *orte, jetzt, ort));
        if (f.fd < 0) {
            Datei_berichten(
                "Leihgaben_beendeter_Laeufe_zurueckgeben > Ordner nicht gefunden, Rechte nicht "
                "zurueckgegeben: " +
                anzeige(*orte));
            erledigt += "- " + std::to_string(it->first) + "\n";
            continue;
        }
        // Only the user's own rights that a lend can have added are taken back; nothing is given.
        const mode_t jetzt_modus = jetzt.st_mode & 07777;
        const mode_t modus = jetzt_modus & ~(S_IRWXU & ~static_cast<mode_t>(v.modus));
        if (modus == jetzt_modus || leihmodus_setzen(f.fd, modus)) {
            // Told as the folder has it now: a file system that holds no modes keeps its own.
            struct stat danach {};
            if (modus != jetzt_modus && ::fstat(f.fd, &danach) == 0 &&
                (danach.st_mode & 07777) != jetzt_modus)
                zurueckgegeben.push_back(pfad + "/" + *ort + " (Modus von " + modustext(jetzt_modus) +
                                         " auf " + modustext(danach.st_mode) + ")");
            ++gegeben;
            erledigt += "- " + std::to_string(it->first) + "\n";
        } else {
            Datei_berichten("Leihgaben_beendeter_Laeufe_zurueckgeben > Rechte nicht zurueckgegeben (" +
                            std::string(std::strerror(errno)) + "): " + anzeige(*orte));
            verweigert = true;
        }
    }
    return gegeben;
}

void Rueckgabe::abschliessen(const std::string& name, const struct stat& st, const std::string& text,
                             const std::string& erledigt, bool verweigert) const {
    if (verweigert) {
        // A mode the system would not give back (a disk mounted read-only since, say) stays in the
        // record for a later look; the rest is noted as done, after the record's whole lines (a
        // line its writer left cut off was no lend). Where that cannot be written, the record
        // stays whole: giving back a mode once more takes nothing more.
        const off_t ganz = static_cast<off_t>(text.rfind('\n') + 1);
        const Deskriptor w(::openat(ordner, name.c_str(),
                                    O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (w.fd >= 0 && offen_wie_gesehen(w.fd, st) && ::ftruncate(w.fd, ganz) == 0 &&
            alles_schreiben(w.fd, erledigt))
            fsync_wiederholt(w.fd);
        return;
    }
    // The name goes only where it still names the record read.
    struct stat benannt {};
    if (::fstatat(ordner, name.c_str(), &benannt, AT_SYMLINK_NOFOLLOW) == 0 && benannt.st_dev == st.st_dev &&
        benannt.st_ino == st.st_ino)
        ::unlinkat(ordner, name.c_str(), 0);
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
    if (!leihmodus_setzen(fd_, modus_ | fehlend)) {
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
        if (!gesetzt_ || leihmodus_setzen(fd_, modus_))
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

void Leihgaben_Ordner_setzen(const std::string& ordner, Leihbaum baum) {
    std::string o = ordner.empty() ? std::string{} : absolut(Pfad_aufloesen(ordner));
    while (o.size() > 1 && o.back() == '/') o.pop_back();
    Leihbuch& b = buch();
    const std::lock_guard<std::mutex> riegel(b.m);
    b.ordner = std::move(o);
    b.baum = baum;
}

int Leihgaben_beendeter_Laeufe_zurueckgeben(const std::string& ordner) {
    std::string o = absolut(Pfad_aufloesen(ordner));
    while (o.size() > 1 && o.back() == '/') o.pop_back();
    const Deskriptor basis(buchordner_oeffnen(o));
    if (basis.fd < 0) return 0;
    // This process's own record, open while it lends, is never taken for one left over.
    struct stat eigenes {};
    Leihbaum baum = nullptr;
    {
        Leihbuch& b = buch();
        const std::lock_guard<std::mutex> riegel(b.m);
        if (b.fd < 0 || ::fstat(b.fd, &eigenes) != 0) eigenes = {};
        baum = b.baum;
    }
    Rueckgabe rueckgabe{basis.fd, o, baum, {}, {}};
    // In the order of their names, for reports that read the same at every look.
    std::vector<std::string> namen = Ordner_eintraege(ordner);
    std::sort(namen.begin(), namen.end());
    int gegeben = 0;
    for (const std::string& name : namen)
        if (const pid_t prozess = buchprozess(name); prozess != 0)
            gegeben += rueckgabe.nehmen(name, prozess, eigenes);
    rueckgabe.berichten();
    return gegeben;
}
