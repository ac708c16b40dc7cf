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
bool zweitname_geben(int platz, const std::string& ziel) {
    Ort z;
    if (platz < 0 || !ort_finden(ziel, z)) return false;
    const std::string eigen = "/proc/self/fd/" + std::to_string(platz);
    Schreibwache wache(eigen);
    struct stat st {
    }, danach{};
    if (::fstat(platz, &st) != 0 || !S_ISREG(st.st_mode) ||
        ::linkat(AT_FDCWD, eigen.c_str(), z.ordner.fd, z.name.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return false;
    if (::fstat(platz, &danach) == 0) namen_geaendert(st, danach, true, wache);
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
    struct stat st {};
    const int fd = datei_oeffnen(pfad, st);
    if (fd >= 0) {
        h.fd_ = fd;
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
    const Deskriptor platz(oeffnen(quelle, O_PATH));
    return zweitname_geben(platz.fd, ziel);
}

bool Datei_verknuepfen(const Dateihalt& quelle, const std::string& ziel) {
    // One that has no name left is not given one.
    return zweitname_geben(quelle.fd_, ziel);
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
