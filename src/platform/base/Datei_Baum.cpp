// The tree walk: a folder deleted with everything in it (Ordner_loeschen), the entries of a folder
// carried into another as they stand (Ordner_mitnehmen), and an entry moved by rename
// (Pfad_umbenennen). Each folder is worked on through a descriptor of the very folder that was
// looked at, no link is followed, and a folder of the user's is lent the rights a step needs only
// where the system refused that step (the lends and their record: Datei_Leihe.cpp).
#include "platform/base/Datei.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Datei_intern.h"
#include "platform/base/Text1252.h"

using namespace dateischicht;

namespace {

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
bool tun_notfalls_geliehen(Baumordner& o, F tat) {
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
        if (!offen_wie_gesehen(o.fd.fd, st)) {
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
    if (offen_wie_gesehen(o.fd.fd, st)) return true;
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
                     modus_geben_wo_moeglich(z.fd, modus) && fsync_wiederholt(z.fd);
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
bool unterordner_mitnehmen(Baumordner& von, int nach, const std::string& name, const struct stat& st,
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
            gut = innen && z.fd >= 0 && modus_geben_wo_moeglich(z.fd, st.st_mode) &&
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
    if (!tun_notfalls_geliehen(
            von, [&] { return ::fstatat(von.fd.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0; })) {
        // Gone meanwhile: nothing to carry.
        if (errno == ENOENT) return true;
        return scheitern(fehler, anzeige, errno);
    }
    if (S_ISDIR(st.st_mode)) return unterordner_mitnehmen(von, nach, name, st, anzeige, tiefe, fehler);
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
    if (!tun_notfalls_geliehen(
            oben, [&] { return ::fstatat(oben.fd.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0; }))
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
        if (!tun_notfalls_geliehen(oben, [&] { return ::unlinkat(oben.fd.fd, name.c_str(), 0) == 0; }))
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
    return tun_notfalls_geliehen(oben,
                                 [&] { return ::unlinkat(oben.fd.fd, name.c_str(), AT_REMOVEDIR) == 0; }) ||
           errno == ENOENT || bleibt(errno);
}

}  // namespace

bool Pfad_umbenennen(const std::string& von, const std::string& nach) {
    Ort vo, no;
    if (!ort_finden(von, vo) || !ort_finden(nach, no)) {
        grund_merken(errno);
        return false;
    }
    const std::string &v = vo.pfad, &n = no.pfad;
    // The names as they stand: a link is moved as a link, and the name it goes to is replaced.
    auto umbenennen = [&] {
        return ::renameat(vo.ordner.fd, vo.name.c_str(), no.ordner.fd, no.name.c_str()) == 0;
    };
    if (umbenennen()) {
        schritt(Dateischritt::umbenannt, v, n);
        return true;
    }
    int fehler = errno;
    if (fehler == EACCES) {
        // A folder that moves to another folder has its entry ".." changed, which needs the right
        // to write it: one the user owns is lent that right for the move, through a descriptor of
        // the very folder, and given its mode back through it however the move ended; a later run
        // finds it under either name.
        const Deskriptor platz(
            ::openat(vo.ordner.fd, vo.name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (platz.fd >= 0 && ::fstat(platz.fd, &st) == 0) {
            Leihe leihe;
            if (leihe.leihen(platz.fd, st, fehlende_rechte(st, S_IWUSR), {absolut(v), absolut(n)}, fehler) &&
                umbenennen()) {
                schritt(Dateischritt::umbenannt, v, n);
                return true;
            }
            fehler = errno;
        }
    }
    grund_merken(fehler);
    return false;
}

bool Ordner_loeschen(const std::string& pfad, std::string& fehler) {
    fehler.clear();
    // The folder that holds it is no part of the tree: nothing is lent there. It is reached as every
    // name of the file layer is: never through a link below the game folder.
    Baumordner oben;
    Ort o;
    if (!ort_finden(pfad, o)) return errno == ENOENT || scheitern(fehler, pfad, errno);
    const std::string& p = o.pfad;
    if (o.name.empty() || o.name == "." || o.name == "..") return scheitern(fehler, pfad, EINVAL);
    oben.fd.fd = std::exchange(o.ordner.fd, -1);
    oben.ort = absolut(ordner_von(p));
    struct stat st {};
    const bool da = ::fstatat(oben.fd.fd, o.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!entfernen(oben, o.name, pfad, 0, fehler)) return false;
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
    // The folder given is no part of the tree: nothing is lent there. Both are the folders that
    // stand under their names, never what a link there names.
    Baumordner von;
    Ort a;
    if (!ort_finden(alt, a)) return scheitern(fehler, alt, errno);
    von.fd.fd = ort_oeffnen(a, O_RDONLY | O_DIRECTORY);
    if (von.fd.fd < 0 || ::fstat(von.fd.fd, &von.st) != 0) return scheitern(fehler, alt, errno);
    von.ort = absolut(a.pfad);
    const Deskriptor nach(oeffnen(neu, O_RDONLY | O_DIRECTORY));
    if (nach.fd < 0) return scheitern(fehler, neu, errno);
    return inhalt_mitnehmen(von, nach.fd, alt, 1, &auslassen, &dateien, fehler);
}
