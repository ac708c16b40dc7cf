#include "foundation/Packbilder.h"

#include <map>
#include <optional>
#include <set>

#include "foundation/Bilddatei.h"
#include "foundation/Fehler.h"
#include "platform/base/Datei.h"
#include "platform/base/Text1252.h"

namespace {

struct Pack {
    std::string pfad;  // as first given; the file is written under it
    Bild bild;
    bool geaendert = false;
};

std::map<std::string, Pack>& packs() {
    static std::map<std::string, Pack> p;
    return p;
}

// Packs that could not be read: reported once, not tried again until the packs are written.
std::set<std::string>& fehlende() {
    static std::set<std::string> f;
    return f;
}

std::string schluessel(const std::string& pfad) {
    std::string k;
    k.reserve(pfad.size());
    for (char c : pfad) k += c == '\\' ? '/' : static_cast<char>(cp1252_klein(static_cast<unsigned char>(c)));
    return k;
}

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
    return Bilddatei_laden(pfad, bild) && als_24_bit(pfad, bild);
}

Bild* Packbild(const std::string& pfad) {
    const std::string k = schluessel(pfad);
    auto it = packs().find(k);
    if (it != packs().end()) return &it->second.bild;
    if (fehlende().count(k)) return nullptr;
    Bild bild;
    if (!Packbild_Vorlage_laden(pfad, bild)) {
        fehlende().insert(k);
        return nullptr;
    }
    Pack& p = packs()[k];
    p.pfad = pfad;
    p.bild = std::move(bild);
    return &p.bild;
}

Bild& Packbild_setzen(const std::string& pfad, Bild bild) {
    fehlende().erase(schluessel(pfad));
    Pack& p = packs()[schluessel(pfad)];
    if (p.pfad.empty()) p.pfad = pfad;
    p.bild = std::move(bild);
    p.geaendert = true;
    return p.bild;
}

void Packbild_geaendert(const std::string& pfad) {
    auto it = packs().find(schluessel(pfad));
    if (it != packs().end()) it->second.geaendert = true;
}

bool Packbild_schreiben(const std::string& pfad) {
    auto it = packs().find(schluessel(pfad));
    if (it == packs().end() || !it->second.geaendert) return true;
    if (!Bilddatei_speichern(it->second.pfad, it->second.bild)) return false;
    it->second.geaendert = false;
    return true;
}

void Packbild_vergessen(const std::string& pfad) {
    packs().erase(schluessel(pfad));
    fehlende().erase(schluessel(pfad));
}

namespace {

// Copies the pack `von` to `nach`: a pack as the game writes it would come out of reading and
// writing byte for byte as it is, so `teilen` gives both names the one file; any other is read
// and `schreiben` writes it.
template <class Teilen, class Schreiben>
bool kopieren(const std::string& von, const std::string& nach, Teilen teilen, Schreiben schreiben) {
    Packbild_schreiben(von);
    Packbild_vergessen(nach);
    if (BMP_Datei_wie_geschrieben(von)) {
        if (teilen()) return true;
        Fehler_melden("Bilddatei_speichern > Datei kann nicht geschrieben werden: " + nach);
        return false;
    }
    Bild bild;
    return Bilddatei_laden(von, bild) && schreiben(bild);
}

}  // namespace

bool Packbild_kopieren(const std::string& von, const std::string& nach) {
    return kopieren(
        von, nach, [&] { return Datei_teilen(von, nach); },
        [&](const Bild& bild) { return Bilddatei_speichern(nach, bild); });
}

bool Packbild_festhalten(const std::string& von, const std::string& nach, Dateihalt& gehalten) {
    auto schreiben = [&](const std::optional<std::string>& bytes) {
        if (bytes && Datei_schreiben(nach, *bytes)) return true;
        Fehler_melden("Bilddatei_speichern > Datei kann nicht geschrieben werden: " + nach);
        return false;
    };
    // Where a file cannot have a second name, the pack is held as it is: its bytes are copied
    // later, beside the frames, and never read here.
    auto halten = [&] {
        gehalten = Datei_halten(von);
        return gehalten.gehalten();
    };
    return kopieren(
        von, nach, [&] { return Datei_verknuepfen(von, nach) || halten(); },
        [&](const Bild& bild) {
            std::optional<std::string> bytes;
            try {
                bytes = Bild_schreiben(bild, Bilddateityp::BMP);
            } catch (const std::exception& e) {
                Fehler_melden("Bilddatei_speichern > " + nach + ": " + e.what());
                return false;
            }
            return schreiben(bytes);
        });
}

void Packbilder_schreiben() {
    for (auto& [k, p] : packs())
        if (p.geaendert) Bilddatei_speichern(p.pfad, p.bild);
    packs().clear();
    fehlende().clear();
}

void Packbilder_verwerfen() {
    packs().clear();
    fehlende().clear();
}
