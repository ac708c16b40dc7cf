/*
 * Keeps a thread-local pointer to the innermost folder image in use, and serves the file layer's
 * questions about a path from that image. Ordnerabbild_verwenden sets the pointer for the length
 * of a scope and puts the previous one back afterwards. Each free function first checks the
 * pointer, then turns the path into a name inside the image's folder, and reads from or writes
 * into the image's list of files. A path whose folder key differs from the image's gives an empty
 * name, and callers treat that as "not this image's".
 */
#include "platform/base/Ordnerabbild.h"

#include <exception>
#include <utility>

#include "platform/base/Datei.h"
#include "platform/base/Text1252.h"

namespace {

// The innermost image in use on this thread; with null, every free function below answers as if
// there were no image.
thread_local Ordnerabbild* Aktiv = nullptr;

bool trenner(char c) { return c == '\\' || c == '/'; }

// A folder path as a key: one "/" for each run of separators, none at the end, letters folded.
std::string schluessel(std::string_view pfad) {
    std::string k;
    k.reserve(pfad.size());
    for (char c : pfad) {
        if (trenner(c)) {
            if (k.empty() || k.back() != '/') k += '/';
        } else {
            k += static_cast<char>(cp1252_klein(static_cast<unsigned char>(c)));
        }
    }
    // A lone "/" stays as it is, so the key of the root folder is never empty.
    if (k.size() > 1 && k.back() == '/') k.pop_back();
    return k;
}

}  // namespace

Ordnerabbild::Ordnerabbild(const std::string& ordner, bool schreibend, bool ganz)
    : ordner_(ordner), schluessel_(schluessel(ordner)), schreibend_(schreibend), ganz_(ganz) {}

// Every entry is tried for an exact match before any is tried ignoring case, so an exact spelling
// wins over an earlier entry that matches only by case.
const Abbilddatei* Ordnerabbild::finden(std::string_view name) const {
    for (const Abbilddatei& d : dateien_)
        if (d.name == name) return &d;
    for (const Abbilddatei& d : dateien_)
        if (cp1252_gleich_ohne_fall(d.name, name)) return &d;
    return nullptr;
}

void Ordnerabbild::setzen(std::string_view name, std::string bytes, std::int64_t zeit_ns) {
    // An image read from the disk holds each entry under its own name, as the disk does; one
    // that is written takes a name in any case as the file layer's writes do.
    const Abbilddatei* d = nullptr;
    if (schreibend_)
        d = finden(name);
    else
        for (const Abbilddatei& e : dateien_)
            if (e.name == name) d = &e;
    if (d) {
        // d points into dateien_ as const; its index gives a mutable reference to the same entry.
        Abbilddatei& gefunden = dateien_[static_cast<std::size_t>(d - dateien_.data())];
        gefunden.bytes = std::move(bytes);
        gefunden.zeit_ns = zeit_ns;
        return;
    }
    dateien_.push_back({std::string(name), std::move(bytes), zeit_ns});
}

std::vector<Abbilddatei> Ordnerabbild::nehmen() { return std::exchange(dateien_, {}); }

std::string Ordnerabbild::name_fuer(const std::string& pfad) const {
    const std::size_t schnitt = pfad.find_last_of("\\/");
    // A path with no separator, or ending in one, names no file here.
    if (schnitt == std::string::npos || schnitt + 1 >= pfad.size()) return {};
    // The folder part is compared by key, so "c:/spiel//saves/a.sav" gives "a.sav" for an image of
    // "C:\\Spiel\\Saves".
    if (schluessel(std::string_view(pfad).substr(0, schnitt)) != schluessel_) return {};
    return pfad.substr(schnitt + 1);
}

const Abbilddatei* Ordnerabbild::datei_fuer(const std::string& pfad) const {
    const std::string name = name_fuer(pfad);
    return name.empty() ? nullptr : finden(name);
}

// The old pointer is saved so the destructor can restore it, which lets nested scopes unwind to
// the outer image.
Ordnerabbild_verwenden::Ordnerabbild_verwenden(Ordnerabbild& abbild) : vorher_(Aktiv) { Aktiv = &abbild; }

Ordnerabbild_verwenden::~Ordnerabbild_verwenden() { Aktiv = vorher_; }

const Abbilddatei* Ordnerabbild_datei(const std::string& pfad) {
    return Aktiv ? Aktiv->datei_fuer(pfad) : nullptr;
}

bool Ordnerabbild_ganz(const std::string& pfad) {
    if (!Aktiv || !Aktiv->ganz()) return false;
    const std::string name = Aktiv->name_fuer(pfad);
    // "." and ".." name folders, not files, so a whole-folder image does not claim them.
    return !name.empty() && name != "." && name != "..";
}

bool Ordnerabbild_schreiben(const std::string& pfad, const std::string& bytes, bool& gut) {
    if (!Aktiv || !Aktiv->schreibend()) return false;
    const std::string name = Aktiv->name_fuer(pfad);
    if (name.empty() || name == "." || name == "..") return false;
    // An exception from setzen is reported and gut is set to false, but the call still answers
    // true, so the write is not sent on to the disk.
    try {
        Aktiv->setzen(name, bytes);
        gut = true;
    } catch (const std::exception& e) {
        Datei_berichten(std::string("Datei_ersetzen_ungesichert > ") + e.what() + ": " + pfad);
        gut = false;
    }
    return true;
}
