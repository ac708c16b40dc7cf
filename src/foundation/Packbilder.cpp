/*
 * Keeps pack images in a map keyed by a normalized path, reading each on its first request and
 * writing back only those marked changed. A set records paths that failed to load, so they are
 * neither retried nor reported again. Both stay until Packbilder_schreiben or Packbilder_verwerfen
 * clears them. The copy and hold functions first write the source's pending changes and drop the
 * target from memory. They then share or copy a file the game wrote, and decode and re-encode any
 * other. A second static state, indexed like LSU_Bildpakete, holds the open files of the packs
 * being shown, a check result cached at show time and a change note.
 */
#include "foundation/Packbilder.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "foundation/Bilddatei.h"
#include "foundation/Fehler.h"
#include "foundation/Gebaeudeatlas.h"
#include "foundation/Iconpacks.h"
#include "platform/base/Datei.h"
#include "platform/base/Text1252.h"

namespace {

// One cached pack: the path as first given, the image, and whether it must be written.
struct Pack {
    std::string pfad;  // as first given; the file is written under it
    Bild bild;
    bool geaendert = false;
};

// A function-local static, so the map is built on first use.
std::map<std::string, Pack>& packs() {
    static std::map<std::string, Pack> p;
    return p;
}

// Packs that could not be read: reported once, not tried again until the packs are written.
std::set<std::string>& fehlende() {
    static std::set<std::string> f;
    return f;
}

// Lowercases each character by cp1252 and turns backslashes into slashes, e.g.
// "Daten\BauIconpack.BMP" becomes "daten/bauiconpack.bmp".
std::string schluessel(const std::string& pfad) {
    std::string k;
    k.reserve(pfad.size());
    for (char c : pfad) k += c == '\\' ? '/' : static_cast<char>(cp1252_klein(static_cast<unsigned char>(c)));
    return k;
}

// Converts to tfBGR8 in place. A thrown Bildfehler is reported with its message, and a false
// result is reported with the format name; both give false.
bool als_24_bit(const std::string& pfad, Bild& bild) {
    try {
        if (Bild_konvertieren(bild, tfBGR8)) return true;
    } catch (const Bildfehler& e) {
        Fehler_melden("Packbild > " + pfad + ": " + e.what());
        return false;
    }
    Fehler_melden("Packbild > " + pfad + ": Format nicht umwandelbar: " + Formatname(bild.format));
    return false;
}

}  // namespace

bool Packbild_Vorlage_laden(const std::string& pfad, Bild& bild) {
    // Conversion runs only when the load succeeded.
    return Bilddatei_laden(pfad, bild) && als_24_bit(pfad, bild);
}

Bild* Packbild(const std::string& pfad) {
    const std::string k = schluessel(pfad);
    auto it = packs().find(k);
    if (it != packs().end()) return &it->second.bild;
    // A path that failed before returns nullptr at once. Packbild_setzen, Packbild_vergessen,
    // Packbilder_schreiben or Packbilder_verwerfen clear the mark.
    if (fehlende().count(k)) return nullptr;
    Bild bild;
    if (!Packbild_Vorlage_laden(pfad, bild)) {
        fehlende().insert(k);
        return nullptr;
    }
    // geaendert stays false for a pack just read, so it is not written back unless something marks
    // it.
    Pack& p = packs()[k];
    p.pfad = pfad;
    p.bild = std::move(bild);
    return &p.bild;
}

Bild& Packbild_setzen(const std::string& pfad, Bild bild) {
    // A new image wipes any earlier load failure for that path.
    fehlende().erase(schluessel(pfad));
    Pack& p = packs()[schluessel(pfad)];
    // A pack already known keeps the spelling it was first given.
    if (p.pfad.empty()) p.pfad = pfad;
    p.bild = std::move(bild);
    p.geaendert = true;
    return p.bild;
}

void Packbild_geaendert(const std::string& pfad) {
    auto it = packs().find(schluessel(pfad));
    // An unknown pack is left unmarked; nothing is loaded.
    if (it != packs().end()) it->second.geaendert = true;
}

bool Packbild_schreiben(const std::string& pfad) {
    auto it = packs().find(schluessel(pfad));
    // An unknown or unchanged pack counts as success. The flag is cleared only after a successful
    // save, so a failed write is tried again next time.
    if (it == packs().end() || !it->second.geaendert) return true;
    if (!Bilddatei_speichern(it->second.pfad, it->second.bild)) return false;
    it->second.geaendert = false;
    return true;
}

void Packbild_vergessen(const std::string& pfad) {
    packs().erase(schluessel(pfad));
    fehlende().erase(schluessel(pfad));
}

bool Packbild_kopieren(const std::string& von, const std::string& nach) {
    // Pending changes of the source reach its file first; the result is not checked. Forgetting
    // the target drops its cached image and any unsaved changes, so a later Packbild reads the new
    // file.
    Packbild_schreiben(von);
    Packbild_vergessen(nach);
    // A pack as the game writes it would come out of reading and writing byte for byte as it is:
    // both names get the one file. Any other is read and written.
    if (BMP_Datei_wie_geschrieben(von)) {
        if (Datei_teilen_oder_kopieren(von, nach)) return true;
        Fehler_melden("Bilddatei_speichern > Datei kann nicht geschrieben werden: " + nach);
        return false;
    }
    Bild bild;
    // Any other file is decoded and saved again.
    return Bilddatei_laden(von, bild) && Bilddatei_speichern(nach, bild);
}

Packbild_Stand Packbild_festhalten(const std::string& von, const std::string& nach, Dateihalt& gehalten) {
    Packbild_schreiben(von);
    Packbild_vergessen(nach);
    // Only the file held is looked at; where none can be held, the path is looked up once more.
    gehalten = Datei_halten(von);
    // Only this outcome leaves a held file in `gehalten` for the caller.
    if (gehalten.gehalten() && BMP_Datei_wie_geschrieben(gehalten)) return Packbild_Stand::gehalten;
    // When nothing could be held, the path is checked again to tell a missing file from one that
    // only cannot be held.
    const bool da = gehalten.gehalten() || Datei_existiert(von);
    // The hold is released, so every other outcome hands back an empty Dateihalt.
    gehalten = Dateihalt{};
    if (!da) return Packbild_Stand::fehlt;
    Bild bild;
    if (!Bilddatei_laden(von, bild)) return Packbild_Stand::fehlgeschlagen;
    return Packbild_als_BMP_schreiben(bild, nach);
}

Packbild_Stand Packbild_als_BMP_schreiben(const Bild& bild, const std::string& nach) {
    std::string bytes;
    try {
        // Encoding errors are reported with their message, and the target file is not touched.
        bytes = Bild_schreiben(bild, Bilddateityp::BMP);
    } catch (const std::exception& e) {
        Fehler_melden("Bilddatei_speichern > " + nach + ": " + e.what());
        return Packbild_Stand::fehlgeschlagen;
    }
    if (Datei_ersetzen_ungesichert(nach, bytes)) return Packbild_Stand::geschrieben;
    Fehler_melden("Bilddatei_speichern > Datei kann nicht geschrieben werden: " + nach);
    return Packbild_Stand::fehlgeschlagen;
}

void Packbilder_schreiben() {
    // The results of the saves are not checked; memory is emptied whatever they return.
    for (auto& [k, p] : packs())
        if (p.geaendert) Bilddatei_speichern(p.pfad, p.bild);
    packs().clear();
    fehlende().clear();
}

void Packbilder_verwerfen() {
    packs().clear();
    fehlende().clear();
}

namespace {

// The number of the pack `name` among LSU_Bildpakete; -1 for none.
int packnummer(const std::string& name) {
    // Names are compared case-insensitively in cp1252.
    for (std::size_t i = 0; i < std::size(LSU_Bildpakete); ++i)
        if (cp1252_gleich_ohne_fall(name, LSU_Bildpakete[i])) return static_cast<int>(i);
    return -1;
}

// Packbild_Art_pruefen of the file whose first n bytes (all of it for npos) `anfang` gives, where a
// bitmap as the game writes it is known by `wie_geschrieben` from its head.
template <class Anfang>
std::string art_pruefen(const std::string& name, bool wie_geschrieben, Anfang anfang) {
    // The last entry of LSU_Bildpakete is checked against SBA_Atlasgroesse and all others against
    // SBI_Packseite; an unknown name (-1) also gets SBI_Packseite.
    const int seite = packnummer(name) == static_cast<int>(std::size(LSU_Bildpakete)) - 1 ? SBA_Atlasgroesse
                                                                                          : SBI_Packseite;
    auto seite_pruefen = [&](long long breite, long long hoehe) -> std::string {
        if (breite == seite && hoehe == seite) return {};
        return "Bild hat " + std::to_string(breite) + " x " + std::to_string(hoehe) +
               " Pixel, das Bildpaket " + std::to_string(seite) + " x " + std::to_string(seite);
    };
    if (wie_geschrieben) {
        // The first 26 bytes of a BMP hold the 14-byte file header, the 4-byte info header size,
        // then width at offset 18 and height at offset 22.
        const std::optional<std::string> kopf = anfang(26);
        // A shorter head falls through to reading the whole file.
        if (kopf && kopf->size() == 26) {
            auto i32 = [&](std::size_t stelle) {
                std::uint32_t w = 0;
                // Little-endian: byte 3 is taken first and shifted up. Example: bytes 00 04 00 00
                // give 1024. The value is read as signed, so a negative height, as a top-down
                // bitmap stores it, never matches.
                for (int b = 3; b >= 0; --b) w = (w << 8) | static_cast<unsigned char>((*kopf)[stelle + b]);
                return static_cast<long long>(static_cast<std::int32_t>(w));
            };
            return seite_pruefen(i32(18), i32(22));
        }
    }
    // npos asks for the whole file.
    const std::optional<std::string> bytes = anfang(std::string::npos);
    if (!bytes) return "Datei nicht lesbar";
    Bild bild;
    try {
        bild = Bild_lesen(*bytes);
    } catch (const std::exception& e) {
        return "kein lesbares Bild (" + std::string(e.what()) + ")";
    }
    if (std::string grund = seite_pruefen(bild.breite, bild.hoehe); !grund.empty()) return grund;
    const TFormatDescriptor& format = Formatbeschreibung(bild.format);
    // Compressed formats, formats whose mit_alpha is tfEmpty, and formats without the BMP write
    // flag are all refused.
    if (format.komprimiert || format.mit_alpha == tfEmpty || !(format.schreibbar & kSchreibtBMP))
        return "Bildformat " + std::string(Formatname(bild.format)) + " taugt nicht fuer ein Bildpaket";
    return {};
}

// The shown packs, by index in LSU_Bildpakete: held file, change note, and a check result kept
// only for held bitmaps the game wrote.
struct Gezeigt {
    std::string ordner;
    std::array<Dateihalt, std::size(LSU_Bildpakete)> dateien;
    std::array<std::string, std::size(LSU_Bildpakete)> aenderung;
    std::array<std::optional<std::string>, std::size(LSU_Bildpakete)> geprueft;
};

Gezeigt& gezeigt() {
    static Gezeigt g;
    return g;
}

}  // namespace

std::string Packbild_Art_pruefen(const std::string& pfad, const std::string& name) {
    return art_pruefen(name, BMP_Datei_wie_geschrieben(pfad),
                       [&](std::size_t n) { return Datei_anfang_lesen(pfad, n); });
}

std::string Packbild_Art_pruefen(const Dateihalt& datei, const std::string& name) {
    // Both the head and the bytes come through the held file, whatever now stands under its path.
    return art_pruefen(name, BMP_Datei_wie_geschrieben(datei),
                       [&](std::size_t n) { return Datei_anfang_lesen(datei, n); });
}

void Packbilder_zeigen(const std::string& ordner, const std::map<std::string, std::string>& anderswo) {
    Gezeigt& g = gezeigt();
    g.ordner = ordner;
    for (std::size_t i = 0; i < std::size(LSU_Bildpakete); ++i) {
        std::string pfad = ordner + LSU_Bildpakete[i];
        // Every matching entry of anderswo is applied in map order, so the last match wins.
        for (const auto& [name, woanders] : anderswo)
            if (cp1252_gleich_ohne_fall(name, LSU_Bildpakete[i])) pfad = woanders;
        g.dateien[i] = pfad.empty() ? Dateihalt{} : Datei_halten(pfad, true);
        // Change notes start empty on every show.
        g.aenderung[i].clear();
        const Dateihalt& d = g.dateien[i];
        // Only held bitmaps the game wrote get a check now; everything else keeps nullopt, which
        // Packbild_gezeigt_geprueft returns as nullptr.
        g.geprueft[i] =
            d.gehalten() && BMP_Datei_wie_geschrieben(d)
                ? std::optional(art_pruefen(LSU_Bildpakete[i], true,
                                            [&](std::size_t n) { return Datei_anfang_lesen(d, n); }))
                : std::nullopt;
    }
}

void Packbilder_nicht_zeigen() {
    Gezeigt& g = gezeigt();
    g.ordner.clear();
    for (std::size_t i = 0; i < std::size(LSU_Bildpakete); ++i) {
        g.dateien[i] = Dateihalt{};
        g.aenderung[i].clear();
        g.geprueft[i].reset();
    }
}

const std::string& Packbilder_gezeigt_aus() { return gezeigt().ordner; }

const Dateihalt* Packbild_gezeigt(const std::string& name) {
    const int i = packnummer(name);
    // An unknown name and a pack not held both give nullptr.
    if (i < 0 || !gezeigt().dateien[static_cast<std::size_t>(i)].gehalten()) return nullptr;
    return &gezeigt().dateien[static_cast<std::size_t>(i)];
}

const std::string* Packbild_gezeigt_geprueft(const std::string& name) {
    const int i = packnummer(name);
    if (i < 0 || !gezeigt().dateien[static_cast<std::size_t>(i)].gehalten()) return nullptr;
    const std::optional<std::string>& g = gezeigt().geprueft[static_cast<std::size_t>(i)];
    return g ? &*g : nullptr;
}

void Packbild_gezeigt_anders(const std::string& name, const std::string& was) {
    // An unknown name is ignored.
    if (const int i = packnummer(name); i >= 0) gezeigt().aenderung[static_cast<std::size_t>(i)] = was;
}

const std::string& Packbild_gezeigt_aenderung(const std::string& name) {
    // The static empty string lets an unknown name still return a reference.
    static const std::string nichts;
    const int i = packnummer(name);
    return i < 0 ? nichts : gezeigt().aenderung[static_cast<std::size_t>(i)];
}
