// Files of a folder that is put in place as a whole (a save): new files written and flushed, a file
// held open as it stands (Dateihalt) so that a copy or a second name made later has the bytes it had
// then, second names given with what the checksum memory knows carried along, and a file read block
// by block, never whole.
#include "platform/base/Datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/Datei_intern.h"

using namespace dateischicht;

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

// Gives a plain file a second name: `ansehen` looks at it (false when it cannot), `verknuepfen`
// makes the name. The file is watched for writes from before the first look to after the last
// (`beobachtet`: its on-disk name, followed as stat follows it), so that what the checksum memory
// knows of it goes with it to the state the new name leaves (namen_geaendert).
template <class Ansehen, class Verknuepfen>
bool zweitname_geben(const std::string& beobachtet, Ansehen ansehen, Verknuepfen verknuepfen) {
    struct stat st {
    }, danach{};
    Schreibwache wache(beobachtet);
    if (!ansehen(st) || !S_ISREG(st.st_mode) || !verknuepfen()) return false;
    if (ansehen(danach)) namen_geaendert(st, danach, true, wache);
    return true;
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
