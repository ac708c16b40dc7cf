// What tells a file from others and its states apart (Dateikennung, Dateistand), and the checksum
// memory: the checksums of files read whole, known by the file's state, and carried along where the
// game's own names of a file move that state while nothing else writes into it.
#include "platform/base/Datei.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/Datei_intern.h"

using namespace dateischicht;

namespace {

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

bool gleicher_knoten(const Dateistand& a, const Dateistand& b) {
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
        if (gleicher_knoten(b.stand, stand)) return b.stand == stand ? &b : nullptr;
    return nullptr;
}

void bekannt_setzen(const Bekannter_Stand& neu) {
    for (Bekannter_Stand& b : Bekannte)
        if (gleicher_knoten(b.stand, neu.stand)) {
            b = neu;
            return;
        }
    if (Bekannte.size() >= Bekannte_max) Bekannte.erase(Bekannte.begin());
    Bekannte.push_back(neu);
}

}  // namespace

namespace dateischicht {

Dateistand stand_von(const struct stat& st) {
    return Dateistand{{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                       static_cast<std::int64_t>(st.st_size),
                       static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec},
                      static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

Schreibwache::Schreibwache(const std::string& p) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0 && ::inotify_add_watch(fd_, p.c_str(), IN_MODIFY) < 0) ::close(std::exchange(fd_, -1));
}

Schreibwache::~Schreibwache() {
    if (fd_ >= 0) ::close(fd_);
}

bool Schreibwache::ungeschrieben_abholen() {
    if (fd_ < 0) return false;
    alignas(inotify_event) char puffer[sizeof(inotify_event) + 256];
    ssize_t r;
    while ((r = ::read(fd_, puffer, sizeof puffer)) < 0 && errno == EINTR) {
    }
    return r < 0 && errno == EAGAIN;
}

void namen_geaendert(const struct stat& vorher, const struct stat& nachher, bool anlegen,
                     Schreibwache& wache) {
    const Dateistand alt = stand_von(vorher), neu = stand_von(nachher);
    if (alt == neu || alt.kennung != neu.kennung || !S_ISREG(nachher.st_mode) ||
        !wache.ungeschrieben_abholen())
        return;
    const std::lock_guard<std::mutex> riegel(Bekannte_mutex);
    if (Bekannter_Stand* b = bekannt(alt))
        b->stand = neu;
    else if (anlegen)
        bekannt_setzen({neu, zuletzt_geaendert(alt), std::nullopt});
}

}  // namespace dateischicht

bool Dieselbe_Datei(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ansehen(a, sa) && ansehen(b, sb) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::optional<Dateikennung> Datei_kennung(const std::string& pfad) {
    const std::optional<Dateistand> stand = Datei_stand(pfad);
    if (!stand) return std::nullopt;
    return stand->kennung;
}

std::optional<Dateistand> Datei_stand(const std::string& pfad) {
    struct stat st {};
    if (!ansehen(pfad, st) || !S_ISREG(st.st_mode)) return std::nullopt;
    return stand_von(st);
}

std::optional<std::uint32_t> Dateisumme_finden(const Dateistand& stand) {
    const std::lock_guard<std::mutex> riegel(Bekannte_mutex);
    const Bekannter_Stand* b = bekannt(stand);
    return b && !b->veraendert ? b->summe : std::nullopt;
}

void Dateisumme_merken(const Dateistand& stand, std::uint32_t summe) {
    const std::lock_guard<std::mutex> riegel(Bekannte_mutex);
    const Bekannter_Stand* b = bekannt(stand);
    bekannt_setzen({stand, b ? b->fremd_ns : zuletzt_geaendert(stand), summe, b && b->veraendert});
}

void Datei_veraendert_merken(const Dateistand& stand) {
    const std::lock_guard<std::mutex> riegel(Bekannte_mutex);
    const Bekannter_Stand* b = bekannt(stand);
    bekannt_setzen({stand, b ? b->fremd_ns : zuletzt_geaendert(stand), std::nullopt, true});
}

bool Datei_als_veraendert_bekannt(const Dateistand& stand) {
    const std::lock_guard<std::mutex> riegel(Bekannte_mutex);
    const Bekannter_Stand* b = bekannt(stand);
    return b && b->veraendert;
}

bool Datei_ruht_bis_auf_eigene_Namen(const Dateistand& stand) {
    std::int64_t fremd_ns = zuletzt_geaendert(stand);
    {
        const std::lock_guard<std::mutex> riegel(Bekannte_mutex);
        if (const Bekannter_Stand* b = bekannt(stand)) fremd_ns = b->fremd_ns;
    }
    return vergangen(fremd_ns, Datei_Ruhezeit_ns);
}

bool Datei_ruht_seit(const Dateistand& stand, std::int64_t ns) {
    return vergangen(zuletzt_geaendert(stand), ns);
}
