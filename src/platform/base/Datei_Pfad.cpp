// Path resolution and the game folder. Every game path becomes the on-disk path through one
// resolver (Pfad_aufloesen: "\" as "/", each name below the game folder matched to the disk without
// regard to case, an exact match first). The game folder is taken as the system names it, is shown
// in a report in the form the report needs, and is never made again once it went: in it, folders
// are made only below it, and only while it stands.
#include "platform/base/Datei.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <utility>

#include "platform/base/Datei_intern.h"
#include "platform/base/Text1252.h"

namespace fs = std::filesystem;
using namespace dateischicht;

namespace dateischicht {

bool spielname(const std::string& name, std::string& cp1252) {
    cp1252 = utf8_zu_1252(name);
    return cp1252_zu_utf8(cp1252) == name;
}

std::string ordner_von(const std::string& p) {
    const std::size_t schnitt = p.find_last_of('/');
    if (schnitt == std::string::npos) return ".";
    return schnitt == 0 ? "/" : p.substr(0, schnitt);
}

}  // namespace dateischicht

namespace {

// The entry of the open folder `ordner` whose name equals `name` without regard to case; empty when
// none does.
std::string eintrag_bei(int ordner, const std::string& name) {
    const int fd = ::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!d) {
        if (fd >= 0) ::close(fd);
        return {};
    }
    std::string treffer, vergleich;
    const std::string gesucht = utf8_zu_1252(name);
    while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        if (spielname(n, vergleich) && cp1252_gleich_ohne_fall(vergleich, gesucht)) {
            treffer = n;
            break;
        }
    }
    ::closedir(d);
    return treffer;
}

// The same for the folder named `ordner`.
std::string suche_eintrag(const std::string& ordner, const std::string& name) {
    const Deskriptor d(::open(ordner.empty() ? "." : ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return d.fd < 0 ? std::string{} : eintrag_bei(d.fd, name);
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
    const std::lock_guard<std::mutex> riegel(Spielordner_mutex);
    return Spielordner_stand;
}

std::string spielordner() {
    const std::lock_guard<std::mutex> riegel(Spielordner_mutex);
    return Spielordner_stand.pfad;
}

// Why the game folder serves no more, for a report.
constexpr const char* kSpielordner_fehlt =
    "der Spielordner ist nicht mehr da (umbenannt, verschoben oder geloescht)";

// Told once a run (and again after the game folder is set anew): a game folder that went gets
// nothing more, and a folder that took its name neither.
std::atomic<bool> Spielordner_weg_gemeldet{false};

void spielordner_weg_melden(const Spielordnerstand& s) {
    if (s.pfad.empty() || Spielordner_weg_gemeldet.exchange(true)) return;
    const std::string text = "Spielordner > " + std::string(kSpielordner_fehlt) +
                             ": das Spiel liest und schreibt dort nichts mehr, auch nicht in einem Ordner, "
                             "der nun so heisst: " +
                             s.pfad;
    // On stderr as well: the error line may be silenced, and the log lies in the folder that went.
    if (berichtsziel_gesetzt()) std::fprintf(stderr, "%s\n", Anzeigetext_utf8(text).c_str());
    Datei_berichten(text);
}

// Opens the game folder `s` for its place (a descriptor every path below it starts from): the very
// folder it was when it was set, standing as a folder under its name. -1 where it went (renamed,
// moved, deleted) or something else stands there now (told once).
int spielordner_oeffnen(const Spielordnerstand& s) {
    Deskriptor d(::open(s.pfad.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (d.fd < 0 || ::fstat(d.fd, &st) != 0 ||
        (s.gesehen && (st.st_dev != s.geraet || st.st_ino != s.knoten))) {
        spielordner_weg_melden(s);
        errno = ESTALE;
        return -1;
    }
    return std::exchange(d.fd, -1);
}

// Takes the names of the on-disk path `rest` (below a folder) one by one, skipping empty ones and
// ".".
std::vector<std::string> namen_von(std::string_view rest) {
    std::vector<std::string> namen;
    for (std::size_t i = 0; i <= rest.size();) {
        std::size_t j = rest.find('/', i);
        if (j == std::string_view::npos) j = rest.size();
        const std::string_view teil = rest.substr(i, j - i);
        if (!teil.empty() && teil != ".") namen.emplace_back(teil);
        i = j + 1;
    }
    return namen;
}

// Why `name` of the open folder `ordner` could not be opened as a folder (`fehler`): a link there
// is told as such.
int ordnerfehler(int ordner, const std::string& name, int fehler) {
    struct stat st {};
    if (fehler == ENOTDIR && ::fstatat(ordner, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(st.st_mode))
        return ELOOP;
    return fehler;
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
std::string spielordner_und_rest_umwandeln(const std::string& text, const std::string& ordner,
                                           const F& umwandeln) {
    std::string ergebnis;
    std::size_t von = 0;
    for (std::size_t bei; !ordner.empty() && (bei = text.find(ordner, von)) != std::string::npos;
         von = bei + ordner.size())
        ergebnis += umwandeln(std::string_view(text).substr(von, bei - von), false) + umwandeln(ordner, true);
    return ergebnis + umwandeln(std::string_view(text).substr(von), false);
}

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

namespace {

// Finds the place of `rest`, the on-disk names below the game folder `s` (which `d` holds open),
// one name at a time (see Ort). `ort.pfad` is the on-disk path as far as it was found, the rest as
// given.
bool im_spielordner_finden(const Spielordnerstand& s, Deskriptor& d, std::string_view rest, Ort& ort) {
    const std::vector<std::string> namen = namen_von(rest);
    ort.pfad = s.pfad;
    const auto rest_anhaengen = [&](std::size_t ab) {
        for (std::size_t i = ab; i < namen.size(); ++i) ort.pfad += (i > ab ? "/" : "") + namen[i];
    };
    if (namen.empty()) {
        // The game folder itself.
        ort.name.assign(1, '.');
        ort.da = ::fstat(d.fd, &ort.st) == 0;
        ort.ordner.fd = std::exchange(d.fd, -1);
        return true;
    }
    for (std::size_t i = 0; i < namen.size(); ++i) {
        std::string name = namen[i];
        if (name == "..") {
            rest_anhaengen(i);
            errno = EACCES;
            return false;
        }
        const bool letzter = i + 1 == namen.size();
        // The exact name first, else one that differs in case only.
        const auto nachsehen = [&] {
            if (letzter) return ::fstatat(d.fd, name.c_str(), &ort.st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : -1;
            return ::openat(d.fd, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        };
        int fd = nachsehen();
        if (fd < 0 && errno == ENOENT) {
            const std::string gefunden = eintrag_bei(d.fd, name);
            if (!gefunden.empty()) {
                name = gefunden;
                fd = nachsehen();
            } else {
                errno = ENOENT;
            }
        }
        if (letzter) {
            ort.da = fd == 0;
            ort.fehler = ort.da ? 0 : errno;
            ort.pfad += name;
            ort.name = name;
            ort.ordner.fd = std::exchange(d.fd, -1);
            return true;
        }
        if (fd < 0) {
            const int fehler = ordnerfehler(d.fd, name, errno);
            rest_anhaengen(i);
            errno = fehler;
            return false;
        }
        ort.pfad += name + "/";
        ::close(std::exchange(d.fd, fd));
    }
    return false;
}

// The place of an on-disk path that lies outside the game folder: its folder as it is named.
bool ausserhalb_finden(const std::string& pfad, Ort& ort) {
    std::string p = pfad;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    ort.pfad = p;
    const std::size_t schnitt = p.find_last_of('/');
    const std::string ordner = schnitt == std::string::npos ? "." : schnitt == 0 ? "/" : p.substr(0, schnitt);
    ort.name = schnitt == std::string::npos ? p : p.substr(schnitt + 1);
    if (ort.name.empty()) ort.name.assign(1, '.');
    ort.ordner.fd = ::open(ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (ort.ordner.fd < 0) return false;
    ort.da = ::fstatat(ort.ordner.fd, ort.name.c_str(), &ort.st, AT_SYMLINK_NOFOLLOW) == 0;
    ort.fehler = ort.da ? 0 : errno;
    return true;
}

}  // namespace

namespace dateischicht {

bool ort_finden(const std::string& pfad, Ort& ort) {
    const Spielordnerstand s = spielordnerstand();
    const std::size_t im = im_spielordner(pfad, s.pfad);
    if (im == 0) return ausserhalb_finden(Pfad_aufloesen(pfad), ort);
    Deskriptor d(spielordner_oeffnen(s));
    if (d.fd < 0) {
        ort.pfad = Pfad_aufloesen(pfad);
        return false;
    }
    std::string rest = cp1252_zu_utf8(std::string_view(pfad).substr(im));
    std::replace(rest.begin(), rest.end(), '\\', '/');
    return im_spielordner_finden(s, d, rest, ort);
}

bool ort_finden_auf_platte(const std::string& p, Ort& ort) {
    const Spielordnerstand s = spielordnerstand();
    const std::size_t im = im_spielordner(p, s.pfad);
    if (im == 0) return ausserhalb_finden(p, ort);
    Deskriptor d(spielordner_oeffnen(s));
    if (d.fd < 0) {
        ort.pfad = p;
        return false;
    }
    return im_spielordner_finden(s, d, std::string_view(p).substr(im), ort);
}

bool ansehen(const std::string& pfad, struct stat& st) {
    Ort o;
    if (!ort_finden(pfad, o)) return false;
    if (!o.da) {
        errno = o.fehler;
        return false;
    }
    st = o.st;
    return true;
}

int oeffnen(const std::string& pfad, int flags) {
    Ort o;
    return ort_finden(pfad, o) ? ort_oeffnen(o, flags) : -1;
}

int ort_oeffnen(const Ort& o, int flags) {
    const int fd = ::openat(o.ordner.fd, o.name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) errno = ordnerfehler(o.ordner.fd, o.name, errno);
    return fd;
}

int datei_oeffnen_bei(int ordner, const std::string& name, struct stat& st, bool angesehen) {
    if (!angesehen && ::fstatat(ordner, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return -1;
    const auto keine_datei = [](const struct stat& s) {
        errno = S_ISDIR(s.st_mode) ? EISDIR : S_ISLNK(s.st_mode) ? ELOOP : EINVAL;
        return -1;
    };
    if (!S_ISREG(st.st_mode)) return keine_datei(st);
    const struct stat gesehen = st;
    Deskriptor d(::openat(ordner, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (d.fd < 0 || ::fstat(d.fd, &st) != 0) return -1;
    // What took its place between the look and the open.
    if (!S_ISREG(st.st_mode)) return keine_datei(st);
    if (st.st_dev != gesehen.st_dev || st.st_ino != gesehen.st_ino) {
        errno = EAGAIN;
        return -1;
    }
    return std::exchange(d.fd, -1);
}

int datei_oeffnen(const Ort& o, struct stat& st) {
    if (!o.da) {
        errno = o.fehler;
        return -1;
    }
    st = o.st;
    return datei_oeffnen_bei(o.ordner.fd, o.name, st, true);
}

int datei_oeffnen(const std::string& pfad, struct stat& st) {
    Ort o;
    return ort_finden(pfad, o) ? datei_oeffnen(o, st) : -1;
}

}  // namespace dateischicht

std::string Spielordner_setzen(const std::string& ordner) {
    Spielordnerstand s;
    s.pfad = ordner.empty() || ordner.back() == '/' ? ordner : ordner + "/";
    struct stat st {};
    if (!s.pfad.empty() && ::stat(s.pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        s.gesehen = true;
        s.geraet = st.st_dev;
        s.knoten = st.st_ino;
    }
    const std::lock_guard<std::mutex> riegel(Spielordner_mutex);
    Spielordner_stand = s;
    Spielordner_weg_gemeldet = false;
    return Spielordner_stand.pfad;
}

std::string Spielordner_fehlt() {
    const Spielordnerstand s = spielordnerstand();
    if (s.pfad.empty()) return {};
    const Deskriptor d(spielordner_oeffnen(s));
    return d.fd >= 0 ? std::string{} : kSpielordner_fehlt;
}

std::string Anzeigetext_1252(const std::string& text) {
    return spielordner_und_rest_umwandeln(text, spielordner(), [](std::string_view teil, bool ordner) {
        return ordner ? utf8_zu_1252(teil) : std::string(teil);
    });
}

std::string Anzeigetext_utf8(const std::string& text) {
    return spielordner_und_rest_umwandeln(text, spielordner(), [](std::string_view teil, bool ordner) {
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
    return spielordner_und_rest_umwandeln(text, ordner, [&](std::string_view teil, bool ist_ordner) {
        if (ist_ordner) return std::string(teil);
        if (ordner_1252 == ordner) return schraeg(teil);
        return spielordner_und_rest_umwandeln(
            std::string(teil), ordner_1252,
            [&](std::string_view t, bool im_1252) { return im_1252 ? std::string(t) : schraeg(t); });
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

bool Ordner_anlegen(const std::string& pfad) {
    const Spielordnerstand s = spielordnerstand();
    const std::size_t im = im_spielordner(pfad, s.pfad);
    const std::string p = Pfad_aufloesen(pfad);
    // In the game folder, only what lies below it is made, and only while it stands where it was:
    // a game folder that went (renamed, moved) is never made again under its old name.
    Deskriptor oben(im > 0 ? spielordner_oeffnen(s)
                           : ::open(p.starts_with('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (oben.fd < 0) {
        grund_merken(errno);
        return false;
    }
    for (std::size_t i = im; i < p.size();) {
        std::size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        const std::string teil = p.substr(i, j - i);
        i = j + 1;
        if (teil.empty() || teil == ".") continue;
        if (im > 0 && teil == "..") {
            grund_merken(EACCES);
            return false;
        }
        // Below the game folder no link is followed; elsewhere the folders are taken as named.
        const int flags = O_PATH | O_DIRECTORY | O_CLOEXEC | (im > 0 ? O_NOFOLLOW : 0);
        int fd = ::openat(oben.fd, teil.c_str(), flags);
        if (fd < 0 && errno == ENOENT) {
            if (::mkdirat(oben.fd, teil.c_str(), 0777) != 0 && errno != EEXIST) {
                namensgrund_merken(errno, teil);
                return false;
            }
            fd = ::openat(oben.fd, teil.c_str(), flags);
            // Something else stands under the name (a link that leads nowhere) where the system told
            // that nothing does.
            if (fd < 0 && errno == ENOENT) errno = EEXIST;
        }
        if (fd < 0) {
            grund_merken(ordnerfehler(oben.fd, teil, errno));
            return false;
        }
        ::close(std::exchange(oben.fd, fd));
    }
    return true;
}
