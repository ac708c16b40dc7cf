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
#include <cerrno>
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
