// Files of a folder that is put in place as a whole (a save): new files written and flushed, a file
// held open as it stands (Dateihalt) so that a copy or a second name made later has the bytes it had
// then, second names given with what the checksum memory knows carried along, and a file read block
// by block, never whole.
#include "platform/base/Datei.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/Datei_intern.h"

using namespace dateischicht;

// The watch of a held file: a watch of its own for writes into the file (through any of its names),
// and whether it saw one. Shared by the holds of one file (Dateihalt::zweiter).
struct Haltwache {
    int fd = -1;
    std::mutex mutex;
    bool beschrieben = false;
    ~Haltwache() {
        if (fd >= 0) ::close(fd);
    }
};

namespace {

// What was found out of each device by Zweitnamen_verlaesslich.
std::mutex Proben_mutex;
std::map<dev_t, bool> Proben;

// The watch of the file open as `fd`; nothing where the system gives none.
std::shared_ptr<Haltwache> wache_setzen(int fd) {
    auto w = std::make_shared<Haltwache>();
    w->fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (w->fd < 0) return nullptr;
    const std::string eigen = "/proc/self/fd/" + std::to_string(fd);
    if (::inotify_add_watch(w->fd, eigen.c_str(), IN_MODIFY) < 0) return nullptr;
    return w;
}

// Writes the new file `pfad` with `schreiben` (given its descriptor; false with errno set on
// failure) and flushes it (see Datei_neu_schreiben_gesichert).
template <class F>
bool neu_schreiben_gesichert(const std::string& pfad, F schreiben) {
    Ort o;
    if (!ort_finden(pfad, o)) {
        grund_merken(errno);
        return false;
    }
    // An old entry of the name may share its bytes with a file of another name, or be a link: it
    // goes (the name, never what a link names), and the bytes go into a file of their own.
    const std::string& p = o.pfad;
    if (::unlinkat(o.ordner.fd, o.name.c_str(), 0) == 0) schritt(Dateischritt::geloescht, p);
    Deskriptor d(
        ::openat(o.ordner.fd, o.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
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

// Gives the plain file held for its place as `platz` the second name `ziel` (which must not exist):
// through the system's name of the descriptor, so that the very file gets it, whatever stands under
// the name it was found by now. The file is watched for writes from before the first look to after
// the last, so that what the checksum memory knows of it goes with it to the state the new name
// leaves (namen_geaendert).
bool zweitname_geben_offen(int platz, const std::string& ziel) {
    Ort z;
    if (platz < 0 || !ort_finden(ziel, z)) return false;
    if (!zweitnamen_verlaesslich_bei(z.ordner.fd)) return false;
    const std::string eigen = "/proc/self/fd/" + std::to_string(platz);
    Schreibwache wache(eigen);
    struct stat st {
    }, danach{};
    if (::fstat(platz, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Read-only before it has a second name: what changes is the time its node changed, which the
    // checksum memory carries over (namen_geaendert).
    schreibschutz_geben(platz);
    if (::linkat(AT_FDCWD, eigen.c_str(), z.ordner.fd, z.name.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
    if (::fstat(platz, &danach) == 0) namen_geaendert(st, danach, true, wache);
    return true;
}

}  // namespace

bool Datei_neu_schreiben_gesichert(const std::string& pfad, const std::string& bytes) {
    return neu_schreiben_gesichert(pfad, [&](int fd) { return alles_schreiben(fd, bytes); });
}

Dateihalt::Dateihalt(Dateihalt&& andere) noexcept
    : fd_(std::exchange(andere.fd_, -1)),
      stand_(std::exchange(andere.stand_, std::nullopt)),
      wache_(std::move(andere.wache_)) {}

Dateihalt& Dateihalt::operator=(Dateihalt&& andere) noexcept {
    if (this != &andere) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(andere.fd_, -1);
        stand_ = std::exchange(andere.stand_, std::nullopt);
        wache_ = std::move(andere.wache_);
    }
    return *this;
}

bool Dateihalt::unbeschrieben() const {
    if (fd_ < 0 || !stand_) return false;
    if (wache_) {
        const std::lock_guard<std::mutex> riegel(wache_->mutex);
        alignas(inotify_event) char puffer[4096];
        ssize_t r;
        while ((r = ::read(wache_->fd, puffer, sizeof puffer)) > 0 || (r < 0 && errno == EINTR))
            if (r > 0) wache_->beschrieben = true;
        if (wache_->beschrieben) return false;
    }
    // Where the watch holds, it tells the writes, and the size the file has: a file system through
    // FUSE may report another time of the last change once its own clock's step is taken (exFAT).
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return false;
    const Dateikennung jetzt = stand_von(st).kennung;
    return wache_ ? jetzt.groesse == stand_->kennung.groesse : jetzt == stand_->kennung;
}

Dateihalt Dateihalt::zweiter() const {
    Dateihalt h;
    if (fd_ < 0) return h;
    h.fd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (h.fd_ < 0) return Dateihalt{};
    h.stand_ = stand_;
    h.wache_ = wache_;
    return h;
}

int Datei_namen(const Dateihalt& datei) {
    struct stat st {};
    return datei.fd_ >= 0 && ::fstat(datei.fd_, &st) == 0 ? static_cast<int>(st.st_nlink) : 0;
}

Dateihalt::~Dateihalt() {
    if (fd_ >= 0) ::close(fd_);
}

Dateihalt Datei_halten(const std::string& pfad, bool bewachen) {
    Dateihalt h;
    struct stat st {};
    const int fd = datei_oeffnen(pfad, st);
    if (fd >= 0) {
        h.fd_ = fd;
        // Watched from before the look that fixes its state on.
        if (bewachen) h.wache_ = wache_setzen(fd);
        struct stat jetzt {};
        h.stand_ = stand_von(::fstat(fd, &jetzt) == 0 ? jetzt : st);
    }
    return h;
}

std::optional<std::string> Datei_anfang_lesen(const Dateihalt& datei, std::size_t n) {
    if (datei.fd_ < 0) return std::nullopt;
    std::string bytes;
    try {
        if (n == 0) return bytes;
        char block[65536];
        const bool ende = bloecke_lesen(datei.fd_, block, std::min(sizeof block, n), [&](std::string_view b) {
            bytes.append(b.substr(0, n - bytes.size()));
            return bytes.size() < n;
        });
        if (!ende && bytes.size() < n) return std::nullopt;
    } catch (const std::exception& e) {
        ausnahme_melden("Datei_anfang_lesen", e, "/proc/self/fd/" + std::to_string(datei.fd_));
        return std::nullopt;
    }
    return bytes;
}

bool Datei_neu_schreiben_gesichert(const std::string& pfad, const Dateihalt& quelle,
                                   const std::function<void(std::string_view)>& stueck) {
    if (quelle.fd_ < 0) {
        grund_merken(EBADF);
        return false;
    }
    std::vector<char> block(Block_Bytes);
    return neu_schreiben_gesichert(pfad, [&](int fd) {
        return bloecke_lesen(quelle.fd_, block.data(), block.size(), [&](std::string_view b) {
            if (!alles_schreiben(fd, b)) return false;
            stueck(b);
            return true;
        });
    });
}

bool Zweitname_geben(const std::string& quelle, const std::string& ziel) {
    const Deskriptor platz(oeffnen(quelle, O_PATH));
    return zweitname_geben_offen(platz.fd, ziel);
}

bool Zweitname_geben(const Dateihalt& quelle, const std::string& ziel) {
    // One that has no name left is not given one.
    return zweitname_geben_offen(quelle.fd_, ziel);
}

namespace dateischicht {

void schreibschutz_geben(int fd) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0) return;
    const std::string eigen = "/proc/self/fd/" + std::to_string(fd);
    ::fchmodat(AT_FDCWD, eigen.c_str(), st.st_mode & 0555, 0);
}

bool zweitnamen_verlaesslich_bei(int ordner) {
    struct stat od {};
    if (::fstat(ordner, &od) != 0) return false;
    {
        const std::lock_guard<std::mutex> riegel(Proben_mutex);
        if (const auto it = Proben.find(od.st_dev); it != Proben.end()) return it->second;
    }
    const Deskriptor o(::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (o.fd < 0) return false;
    // Two names of the game's own for the probe, as a replacement names its new files: what a run
    // ended on the way leaves of them is cleared as such leftovers are.
    static std::atomic<unsigned> zaehler{0};
    const std::string stamm = "Zweitnamenprobe.~bhm" + std::to_string(::getpid()) + ".";
    const unsigned n = zaehler.fetch_add(2);
    const std::string erster = stamm + std::to_string(n), zweiter = stamm + std::to_string(n + 1);
    ::unlinkat(o.fd, erster.c_str(), 0);
    ::unlinkat(o.fd, zweiter.c_str(), 0);
    bool geteilt = false, gesehen = false, nie = false;
    {
        const Deskriptor a(
            ::openat(o.fd, erster.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        const bool geschrieben = a.fd >= 0 && alles_schreiben(a.fd, "11");
        geteilt = geschrieben && ::linkat(o.fd, erster.c_str(), o.fd, zweiter.c_str(), 0) == 0;
        // The file system itself gives no file a second name (exFAT, FAT32, many shares).
        nie = geschrieben && !geteilt && (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP);
        // A look and a read through the second name first, so that what a file system keeps of it is
        // there to go stale; then a write of the same size through the first (a file system may
        // drop what it keeps of a file whose size changes), and a look through the second (by its
        // name, as the game looks at a pack) and a read.
        char alt[8] = {};
        struct stat vorher {};
        if (geteilt) {
            const Deskriptor b(::openat(o.fd, zweiter.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
            geteilt = b.fd >= 0 && ::pread(b.fd, alt, sizeof alt, 0) >= 0 &&
                      ::fstatat(o.fd, zweiter.c_str(), &vorher, AT_SYMLINK_NOFOLLOW) == 0;
        }
        if (geteilt && ::pwrite(a.fd, "22", 2, 0) == 2) {
            struct stat sa {
            }, sb{};
            gesehen = ::fstat(a.fd, &sa) == 0 &&
                      ::fstatat(o.fd, zweiter.c_str(), &sb, AT_SYMLINK_NOFOLLOW) == 0 &&
                      sa.st_ino == sb.st_ino && sb.st_size == 2 && stand_von(sa) == stand_von(sb);
            const Deskriptor b(::openat(o.fd, zweiter.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
            char neu[8] = {};
            gesehen = gesehen && b.fd >= 0 && ::pread(b.fd, neu, sizeof neu, 0) == 2 && neu[0] == '2' &&
                      neu[1] == '2';
        }
    }
    ::unlinkat(o.fd, zweiter.c_str(), 0);
    ::unlinkat(o.fd, erster.c_str(), 0);
    // A file system that gives no second names is known so for the run, and is not probed at every
    // pack of every save; a probe that failed otherwise (a full disk, a folder the user may not
    // write) tells nothing and is made again.
    if (!geteilt && !nie) return false;
    const std::lock_guard<std::mutex> riegel(Proben_mutex);
    Proben[od.st_dev] = geteilt && gesehen;
    return geteilt && gesehen;
}

}  // namespace dateischicht

bool Zweitnamen_verlaesslich(const std::string& ordner) {
    const Deskriptor o(oeffnen(ordner, O_PATH | O_DIRECTORY));
    return o.fd >= 0 && zweitnamen_verlaesslich_bei(o.fd);
}

void Zweitnamenproben_vergessen() {
    const std::lock_guard<std::mutex> riegel(Proben_mutex);
    Proben.clear();
}

bool Datei_stueckweise_lesen(const std::string& pfad, const std::function<void(std::string_view)>& stueck) {
    struct stat st {};
    const Deskriptor d(datei_oeffnen(pfad, st));
    if (d.fd < 0) {
        grund_merken(errno);
        return false;
    }
    std::vector<char> block(Block_Bytes);
    if (bloecke_lesen(d.fd, block.data(), block.size(), [&](std::string_view b) {
            stueck(b);
            return true;
        }))
        return true;
    grund_merken(errno);
    return false;
}
