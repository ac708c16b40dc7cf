// The file layer's reporter and the observer of its steps, the reason the last call failed, and
// the plain reads and writes: what stands under a name, a file read or written whole or deleted,
// the entries of a folder and text files line by line. A plain write is not flushed: a file the
// game keeps is replaced (Datei_Ersatz.cpp).
#include "platform/base/Datei.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/base/Datei_intern.h"
#include "platform/base/Ordnerabbild.h"
#include "platform/base/Text1252.h"

using namespace dateischicht;

namespace {

// Atomic so that any thread can set or read the receiver and the observer while others report.
// Null means no receiver: stderr, or no observer.
std::atomic<Datei_Berichtsziel> Berichtsziel{nullptr};
std::atomic<Dateischritt_Beobachter> Beobachter{nullptr};

// The receiver is loaded once, so it cannot change between the test and the call.
void berichten(const std::string& text) {
    if (const Datei_Berichtsziel ziel = Berichtsziel.load())
        ziel(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

// Reads up to n bytes (all when n is npos) of a regular file, the known size in one block.
std::optional<std::string> lesen(const std::string& pfad, std::size_t n, const char* routine) {
    // A file held by the thread's folder image is answered from memory. substr can throw for lack
    // of memory, which is reported as a failure.
    if (const Abbilddatei* a = Ordnerabbild_datei(pfad)) {
        try {
            return a->bytes.substr(0, n);
        } catch (const std::exception& e) {
            ausnahme_melden(routine, e, pfad);
            return std::nullopt;
        }
    }
    // An image of the whole folder that does not hold the name means the file is absent; the disk
    // is not asked.
    if (Ordnerabbild_ganz(pfad)) return std::nullopt;
    // Only a plain file is read: a folder, a device, a pipe or a link where a file is expected is
    // none, and is not opened.
    struct stat st {};
    Deskriptor d(datei_oeffnen(pfad, st));
    // The descriptor is negative when the path names no plain file or cannot be opened, and the
    // read then gives nothing.
    if (d.fd < 0) return std::nullopt;
    std::string bytes;
    try {
        // Reads at most n bytes. With n = npos and a 1000-byte file, 1000 bytes are reserved; with
        // n = 16, only 16.
        bytes.resize(std::min(n, static_cast<std::size_t>(st.st_size)));
        std::size_t gelesen = 0;
        while (gelesen < bytes.size()) {
            const ssize_t r = ::read(d.fd, bytes.data() + gelesen, bytes.size() - gelesen);
            // A read interrupted by a signal is repeated, not taken as failure.
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return std::nullopt;
            // A file that shrank since it was measured ends the loop early, and the resize below
            // drops the unread tail.
            if (r == 0) break;
            gelesen += static_cast<std::size_t>(r);
        }
        bytes.resize(gelesen);
        // A file that grew since it was measured is read on to its end.
        char block[65536];
        // Runs in blocks up to n or to the end of the file, so a file that grew is read to its new
        // end, never past n.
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

// Puts CR LF after every line, the last included. Two lines "a" and "b" give "a\r\nb\r\n", and no
// lines give an empty string.
std::string zeilen_verbinden(const std::vector<std::string>& zeilen) {
    std::string bytes;
    for (const auto& z : zeilen) {
        bytes += z;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace

namespace dateischicht {

// Each thread keeps its own reason, so a failure on one thread never overwrites what another
// thread reports.
thread_local std::string Fehlergrund;
// Records the text for the given error number.
void grund_merken(int fehler) {
    // The two answers the file layer gives of its own (see ort_finden) are told in the game's words.
    if (fehler == ESTALE)
        Fehlergrund = "der Spielordner ist nicht mehr da (umbenannt, verschoben oder geloescht)";
    else if (fehler == ELOOP)
        Fehlergrund = "ein Verweis steht im Weg, das Spiel folgt keinem Verweis in seinem Ordner";
    else
        Fehlergrund = std::strerror(fehler);
}

// True when a receiver is set, false when reports go to stderr.
bool berichtsziel_gesetzt() { return Berichtsziel.load() != nullptr; }

// Called after each change on disk. Nothing happens when no observer is set, and an exception the
// observer throws passes through to the caller.
void schritt(Dateischritt s, const std::string& pfad, const std::string& ziel) {
    if (const Dateischritt_Beobachter b = Beobachter.load()) b(s, pfad, ziel);
}

// Building the text can itself throw; the fallback prints only the routine's name, so the function
// keeps its noexcept promise.
void ausnahme_melden(const char* routine, const std::exception& e, const std::string& pfad) noexcept {
    try {
        berichten(std::string(routine) + " > " + e.what() + ": " + pfad);
    } catch (...) {
        std::fprintf(stderr, "%s > Ausnahme\n", routine);
    }
}

// Repeats partial writes until every byte is taken. errno holds the cause on failure: EINTR is
// retried, and a write of 0 is reported as ENOSPC.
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

}  // namespace dateischicht

// Swaps the receiver in atomically and returns the one set before, so a caller can set it back.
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

// Opening with O_DIRECTORY fails for anything but a folder. The descriptor closes when d goes out
// of scope.
bool Ordner_lesbar(const std::string& pfad) {
    const Deskriptor d(oeffnen(pfad, O_RDONLY | O_DIRECTORY));
    if (d.fd < 0) {
        grund_merken(errno);
        return false;
    }
    return true;
}

// When the entry cannot be looked at, the default is returned: Eintragsart::fehlt, with device and
// node 0.
Eintragskennung Eintrag_ansehen(const std::string& pfad) {
    struct stat st {};
    if (!ansehen(pfad, st)) return {};
    const Eintragsart art = S_ISREG(st.st_mode)   ? Eintragsart::datei
                            : S_ISDIR(st.st_mode) ? Eintragsart::ordner
                            : S_ISLNK(st.st_mode) ? Eintragsart::verweis
                                                  : Eintragsart::anderes;
    return {art, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// Checked in the order image file, whole image, then the disk, the same order lesen uses.
bool Datei_existiert(const std::string& pfad) {
    if (Ordnerabbild_datei(pfad)) return true;
    if (Ordnerabbild_ganz(pfad)) return false;
    return Eintrag_ansehen(pfad).art == Eintragsart::datei;
}

bool Ordner_existiert(const std::string& pfad) { return Eintrag_ansehen(pfad).art == Eintragsart::ordner; }

// True only when no write bit is set for anyone: mode 0444 gives true, and 0644 gives false.
bool Datei_schreibgeschuetzt(const std::string& pfad) {
    if (Ordnerabbild_datei(pfad) || Ordnerabbild_ganz(pfad)) return false;
    struct stat st {};
    if (!ansehen(pfad, st) || !S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::int64_t Datei_groesse(const std::string& pfad) {
    if (const Abbilddatei* a = Ordnerabbild_datei(pfad)) return static_cast<std::int64_t>(a->bytes.size());
    if (Ordnerabbild_ganz(pfad)) return -1;
    struct stat st {};
    if (!ansehen(pfad, st) || !S_ISREG(st.st_mode)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

// Seconds and nanoseconds are combined into nanoseconds: 2 s and 5 ns give 2000000005.
std::int64_t Pfad_aenderungszeit(const std::string& pfad) {
    if (const Abbilddatei* a = Ordnerabbild_datei(pfad)) return a->zeit_ns;
    if (Ordnerabbild_ganz(pfad)) return -1;
    struct stat st {};
    if (!ansehen(pfad, st)) return -1;
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

std::optional<std::string> Datei_lesen(const std::string& pfad) {
    return lesen(pfad, std::string::npos, "Datei_lesen");
}

std::optional<std::string> Datei_anfang_lesen(const std::string& pfad, std::size_t n) {
    return lesen(pfad, n, "Datei_anfang_lesen");
}

// When the thread's image takes the write, its result stands and the disk is never touched;
// otherwise the bytes go to disk.
bool Datei_ersetzen_ungesichert(const std::string& pfad, const std::string& bytes) {
    bool abgebildet = false;
    if (Ordnerabbild_schreiben(pfad, bytes, abgebildet)) return abgebildet;
    try {
        Ort o;
        if (!ort_finden(pfad, o)) {
            grund_merken(errno);
            return false;
        }
        return ersetzen(pfad, o, bytes, false);
    } catch (const std::exception& e) {
        ausnahme_melden("Datei_ersetzen_ungesichert", e, pfad);
        return false;
    }
}

bool Datei_loeschen(const std::string& pfad) {
    Ort o;
    // Fails when the path cannot be placed or nothing stands under the name.
    if (!ort_finden(pfad, o) || !o.da) return false;
    // The name goes, whatever it is: a link, never what it points to; a folder only where it is empty.
    if (::unlinkat(o.ordner.fd, o.name.c_str(), S_ISDIR(o.st.st_mode) ? AT_REMOVEDIR : 0) != 0) return false;
    schritt(Dateischritt::geloescht, o.pfad);
    return true;
}

std::vector<std::string> Ordner_eintraege(const std::string& pfad) {
    std::vector<std::string> namen;
    const int fd = oeffnen(pfad, O_RDONLY | O_DIRECTORY);
    // fdopendir takes over the descriptor, and closedir closes it. Only when fdopendir fails is
    // the descriptor closed by hand.
    DIR* d = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!d) {
        if (fd >= 0) ::close(fd);
        return namen;
    }
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        // The "." and ".." entries are skipped, and each other name is converted to Windows-1252.
        if (n != "." && n != "..") namen.push_back(utf8_zu_1252(n));
    }
    closedir(d);
    return namen;
}

bool Zeile_nehmen(std::string_view& rest, std::string_view& zeile) {
    if (rest.empty()) return false;
    // Splits at the first CR or LF. "a\r\nb" gives "a" and leaves "b"; "a\n\rb" gives "a", then an
    // empty line, then "b".
    const std::size_t ende = rest.find_first_of("\r\n");
    zeile = rest.substr(0, ende);
    if (ende == std::string_view::npos) {
        rest = {};
    } else {
        // CR LF is taken as one line end only when both bytes are present. A lone final "\r" is
        // dropped, so "x\r" gives just "x".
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
    // Copies each view into its own string, so the result no longer depends on text.
    return std::vector<std::string>(ansichten.begin(), ansichten.end());
}

std::optional<std::vector<std::string>> Textdatei_lesen(const std::string& pfad) {
    auto inhalt = Datei_lesen(pfad);
    if (!inhalt) return std::nullopt;
    // A file that cannot be read gives nothing, while an empty file gives an empty list of lines.
    return Zeilen_teilen(*inhalt);
}

bool Textdatei_ersetzen_ungesichert(const std::string& pfad, const std::vector<std::string>& zeilen) {
    return Datei_ersetzen_ungesichert(pfad, zeilen_verbinden(zeilen));
}

// Same joining as the unflushed variant, written through Datei_ersetzen with its replace-and-flush
// answers.
bool Textdatei_ersetzen(const std::string& pfad, const std::vector<std::string>& zeilen) {
    return Datei_ersetzen(pfad, zeilen_verbinden(zeilen));
}
