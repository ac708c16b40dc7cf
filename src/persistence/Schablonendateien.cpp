/*
 * Saves and loads the template tables as twelve text files, one line per value. Fixed-layout
 * records (buildings, goods, skills, ambient objects, atlas entries) are flattened by `felder`,
 * which lists pointers to every field in file order. Writing turns that list into text with
 * feld_text, and reading fills it with feld_setzen, so one list keeps both sides in step. The
 * other files hold one "/"-separated record per line. On load, each finished fixed record is
 * handed to a callback that registers derived lists such as goods groups, harbour ids and onMap
 * types. A line that cannot be read is reported and ends that file there, while the lines before
 * it stay applied.
 */
#include "persistence/Schablonendateien.h"

#include <algorithm>
#include <cstdint>
#include <variant>
#include <vector>

#include "foundation/Fehler.h"
#include "foundation/Schablonen.h"
#include "foundation/Schablonen_Laden.h"
#include "foundation/Schablonen_Parser.h"
#include "foundation/Spielstanddateien.h"
#include "foundation/Textzeilen.h"
#include "platform/base/Datei.h"

namespace {

// A field of a template record: a text, an Integer or a Boolean byte.
struct Wahrheitswert {
    // Points at a single byte, so a Boolean field can share the variant with text and Integer
    // fields.
    std::uint8_t* wert;
};
using Feld = std::variant<std::string*, int*, Wahrheitswert>;

// A nonzero Boolean byte is written as "-1" and zero as "0", whatever nonzero value it held.
std::string feld_text(const Feld& f) {
    if (auto* t = std::get_if<std::string*>(&f)) return **t;
    if (auto* z = std::get_if<int*>(&f)) return std::to_string(**z);
    return std::get<Wahrheitswert>(f).wert[0] ? "-1" : "0";
}

// Text fields take the line unchanged and never fail. Number and Boolean fields are left untouched
// when the line is not a number; for a Boolean, "-1" or "5" store 1 and "0" stores 0.
bool feld_setzen(const Feld& f, const std::string& text) {
    if (auto* t = std::get_if<std::string*>(&f)) {
        **t = text;
        return true;
    }
    int wert = 0;
    if (!FFU_Spielstandzahl_lesen(text, wert)) return false;
    if (auto* z = std::get_if<int*>(&f))
        **z = wert;
    else
        std::get<Wahrheitswert>(f).wert[0] = wert != 0 ? 1 : 0;
    return true;
}

// feste_lesen indexes this list by line mod Zeilen_Objekt, so its length must equal that constant,
// and its order is the file's order.
std::vector<Feld> felder(Objekt_Item& o) {
    std::vector<Feld> f{&o.Titel, &o.Kurz, &o.Text};
    for (Waren_Menge& k : o.Baukosten) f.insert(f.end(), {&k.WarenID, &k.Menge});
    f.insert(f.end(), {&o.Platz, &o.Neid});
    for (Warenslot& s : o.Slots) f.insert(f.end(), {&s.WarenID, &s.Benutzung});
    f.insert(f.end(), {&o.Modus, &o.AI_Level, &o.Updatelink});
    return f;
}

// The list's length must equal Zeilen_Ware, and the order is the file's order.
std::vector<Feld> felder(Waren_Item& w) {
    std::vector<Feld> f{&w.Titel, Wahrheitswert{&w.benutzt}, Wahrheitswert{&w.Transport}, &w.Group};
    for (Waren_Menge& n : w.Need) f.insert(f.end(), {&n.WarenID, &n.Menge});
    f.insert(f.end(), {&w.Spez, &w.Chance, &w.SkillID, &w.Grow, &w.Text, &w.Make});
    return f;
}

// Four fields, matching Zeilen_Skill.
std::vector<Feld> felder(Skill_Item& s) {
    return {&s.Titel, Wahrheitswert{&s.benutzt}, &s.Berufname, &s.Taetigkeit};
}

// Six fields, matching Zeilen_Ambiente.
std::vector<Feld> felder(Ambiente_Item& a) {
    return {&a.Titel, &a.spezial, &a.onMap, Wahrheitswert{&a.block}, &a.animation, &a.link};
}

// Nine fields, matching Zeilen_Atlas.
std::vector<Feld> felder(Atlaseintrag& e) {
    return {&e.Anker_X,  &e.Anker_Y, &e.Links, &e.Rechts, &e.Oben, &e.Unten, Wahrheitswert{&e.hat_Flagge},
            &e.Flagge_X, &e.Flagge_Y};
}

// The lines per record of each fixed-layout file; each must equal the length of the matching
// felder list.
constexpr std::size_t Zeilen_Objekt = 28, Zeilen_Ware = 20, Zeilen_Skill = 4, Zeilen_Ambiente = 6,
                      Zeilen_Atlas = 9;

// The file is replaced as a whole; on failure the path is reported and false returned.
bool schreiben(const std::string& pfad, const std::vector<std::string>& zeilen) {
    if (Textdatei_ersetzen_ungesichert(pfad, zeilen)) return true;
    Fehler_melden("SBLS_Schablonen_speichern > kann nicht schreiben: " + pfad);
    return false;
}

// Records follow each other with no separator, so a record is found only by counting lines.
template <class T>
std::vector<std::string> feste_zeilen(std::vector<T>& tabelle) {
    std::vector<std::string> zeilen;
    for (T& eintrag : tabelle)
        for (const Feld& f : felder(eintrag)) zeilen.push_back(feld_text(f));
    return zeilen;
}

std::string zahlen_zeile(const std::vector<int>& werte) { return FFU_Zeile_bauen(werte); }

// The lines of a file, nothing when it is missing (logged by the existence test) or unreadable.
std::optional<std::vector<std::string>> lesen(const std::string& pfad) {
    if (!SBU_Datei_vorhanden(pfad)) return std::nullopt;
    auto zeilen = Textdatei_lesen(pfad);
    if (!zeilen) Fehler_melden("SBLS_Schablonen_laden > kann nicht lesen: " + pfad);
    return zeilen;
}

void zeilenfehler(const std::string& pfad, std::size_t i, const std::string& zeile) {
    Fehler_melden("SBLS_Schablonen_laden > fehlerhafte Zeile " + std::to_string(i + 1) + " (" + zeile +
                  "): " + pfad);
}

// Line j fills field j mod L of entry j div L; each entry is appended at its first line.
// `fertig` runs for every entry once its lines are read (or the file ends).
template <class T, class Fertig>
void feste_lesen(const std::string& pfad, std::vector<T>& tabelle, std::size_t L, Fertig fertig) {
    auto zeilen = lesen(pfad);
    if (!zeilen) return;
    std::vector<Feld> f;
    // Lines are mapped to fields by position alone.
    for (std::size_t j = 0; j < zeilen->size(); ++j) {
        if (j % L == 0) {
            if (j > 0) fertig(tabelle.size() - 1);
            tabelle.emplace_back();
            f = felder(tabelle.back());
        }
        // On a bad line the partly filled entry is still closed and stays in the table; later
        // lines are not read.
        if (!feld_setzen(f[j % L], (*zeilen)[j])) {
            zeilenfehler(pfad, j, (*zeilen)[j]);
            fertig(tabelle.size() - 1);
            return;
        }
    }
    // An empty file appends no entry and calls nothing.
    if (!zeilen->empty()) fertig(tabelle.size() - 1);
}

// The "/"-separated Integers of a line; false when one is not a number.
bool zahlen(const std::string& zeile, std::vector<int>& werte) {
    // An empty line yields no values and counts as read.
    werte.clear();
    if (zeile.empty()) return true;
    std::string rest = zeile, teil;
    bool weiter = true;
    while (weiter) {
        // The check runs before the slash is taken off, so the piece after the last slash is read
        // too: "3/7/1" gives three values.
        weiter = rest.find('/') != std::string::npos;
        FFU_Slashteil_entnehmen(rest, teil);
        int w = 0;
        if (!FFU_Spielstandzahl_lesen(teil, w)) return false;
        werte.push_back(w);
    }
    return true;
}

// Accepts 0 through SBU_Typ_max inclusive.
bool nummer_gueltig(int n) { return n >= 0 && n <= SBU_Typ_max; }

template <class T>
T& wachsen(std::vector<T>& tabelle, int n) {
    // Grows the table with default entries so that index n exists; callers check n with
    // nummer_gueltig first.
    if (tabelle.size() <= static_cast<std::size_t>(n)) tabelle.resize(static_cast<std::size_t>(n) + 1);
    return tabelle[static_cast<std::size_t>(n)];
}

// --- Writers -------------------------------------------------------------------

std::vector<std::string> bauplaetze_zeilen() {
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < SBU_Bauplaetze.size(); ++i)
        for (const Bauplatzfeld& b : SBU_Bauplaetze[i])
            zeilen.push_back(zahlen_zeile({static_cast<int>(i), b.Versatz, b.belegt}));
    return zeilen;
}

std::vector<std::string> ki_zeilen(const std::vector<std::vector<int>>& liste) {
    std::vector<std::string> zeilen;
    // A level without entries becomes an empty line, which ki_lesen keeps as a row.
    for (const std::vector<int>& stufe : liste) zeilen.push_back(zahlen_zeile(stufe));
    return zeilen;
}

std::vector<std::string> marker_zeilen() {
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < SBU_Markerpunkte.size(); ++i)
        for (const Markerpunkt& m : SBU_Markerpunkte[i])
            zeilen.push_back(zahlen_zeile({static_cast<int>(i), m.x, m.y}));
    return zeilen;
}

std::vector<std::string> warenanzeige_zeilen() {
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < SBU_Warenanzeige.size(); ++i)
        for (std::size_t s = 0; s < 6; ++s) {
            const Waren_vor_Objekt& w = SBU_Warenanzeige[i].Slot[s];
            // A slot without a first model name is not written, so after loading it keeps its
            // default.
            if (w.Modellname[0].empty()) continue;
            std::string z = std::to_string(i) + "/" + std::to_string(s);
            // Nine models of four parts each follow the type and the slot: 38 parts in all.
            for (std::size_t k = 0; k < 9; ++k)
                z += "/" + w.Modellname[k] + "/" + std::to_string(w.Modelltyp[k]) + "/" +
                     std::to_string(w.a[k]) + "/" + std::to_string(w.b[k]);
            zeilen.push_back(std::move(z));
        }
    return zeilen;
}

std::vector<std::string> prozessanzeige_zeilen() {
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < SBU_Prozessanzeige.size(); ++i) {
        const Prozess_Ani_vor_Objekt& p = SBU_Prozessanzeige[i];
        // Entries without a standing model are not written.
        if (p.Standmodell.empty()) continue;
        zeilen.push_back(std::to_string(i) + "/" + p.Standmodell + "/" + std::to_string(p.Standtyp) + "/" +
                         p.Bewegtmodell + "/" + std::to_string(p.Bewegttyp) + "/" + std::to_string(p.a) +
                         "/" + std::to_string(p.b));
    }
    return zeilen;
}

// --- Readers of the item files -------------------------------------------------------

// Each line through `eintragen`, which answers false for a line it cannot take.
template <class Eintragen>
void zeilen_lesen(const std::string& pfad, Eintragen eintragen) {
    auto zeilen = lesen(pfad);
    if (!zeilen) return;
    for (std::size_t i = 0; i < zeilen->size(); ++i)
        if (!eintragen((*zeilen)[i])) {
            // Stops at the first bad line; lines before it are already entered.
            zeilenfehler(pfad, i, (*zeilen)[i]);
            return;
        }
}

void ki_lesen(const std::string& pfad, std::vector<std::vector<int>>& liste) {
    std::size_t zeile = 0;
    std::vector<int> werte;
    zeilen_lesen(pfad, [&](const std::string& z) {
        // The row index counts every line, so line k fills row k.
        const std::size_t L = zeile++;
        if (!zahlen(z, werte)) return false;
        // An empty line is a level without buildings: its row exists all the same.
        if (liste.size() <= L) liste.resize(L + 1);
        for (std::size_t k = 0; k < werte.size(); ++k) {
            if (liste[L].size() <= k) liste[L].resize(k + 1, 0);
            // Values add onto what the row already holds, with new cells starting at 0: row [1,2]
            // and line "3/4/5" give [4,6,5].
            liste[L][k] += werte[k];
        }
        return true;
    });
}

bool bauplatz_eintragen(const std::string& z) {
    std::vector<int> w;
    // A line must hold exactly three numbers, the first a valid type.
    if (!zahlen(z, w) || w.size() != 3 || !nummer_gueltig(w[0])) return false;
    wachsen(SBU_Bauplaetze, w[0]).push_back({w[1], w[2]});
    return true;
}

bool marker_eintragen(const std::string& z) {
    std::vector<int> w;
    if (!zahlen(z, w) || w.size() != 3 || !nummer_gueltig(w[0])) return false;
    SBU_Markerpunkt_eintragen(w[0], w[1], w[2]);
    return true;
}

bool warenanzeige_eintragen(const std::string& z) {
    std::string rest = z, teil;
    int i = 0, s = 0;
    FFU_Slashteil_entnehmen(rest, teil);
    if (!FFU_Zahl_lesen(teil, i) || !nummer_gueltig(i)) return false;
    FFU_Slashteil_entnehmen(rest, teil);
    // The slot must be 0..5, the six slots the writer goes through.
    if (!FFU_Zahl_lesen(teil, s) || s < 0 || s > 5) return false;
    Waren_vor_Objekt w;
    for (std::size_t k = 0; k < 9; ++k) {
        FFU_Slashteil_entnehmen(rest, w.Modellname[k]);
        for (int* ziel : {&w.Modelltyp[k], &w.a[k], &w.b[k]}) {
            FFU_Slashteil_entnehmen(rest, teil);
            if (!FFU_Zahl_lesen(teil, *ziel)) return false;
        }
    }
    // The slot is replaced only once all 36 parts were read; a bad line leaves it as it was.
    wachsen(SBU_Warenanzeige, i).Slot[static_cast<std::size_t>(s)] = w;
    return true;
}

bool prozessanzeige_eintragen(const std::string& z) {
    std::string rest = z, teil;
    int i = 0;
    Prozess_Ani_vor_Objekt p;
    FFU_Slashteil_entnehmen(rest, teil);
    if (!FFU_Zahl_lesen(teil, i) || !nummer_gueltig(i)) return false;
    FFU_Slashteil_entnehmen(rest, p.Standmodell);
    FFU_Slashteil_entnehmen(rest, teil);
    if (!FFU_Zahl_lesen(teil, p.Standtyp)) return false;
    FFU_Slashteil_entnehmen(rest, p.Bewegtmodell);
    for (int* ziel : {&p.Bewegttyp, &p.a, &p.b}) {
        FFU_Slashteil_entnehmen(rest, teil);
        if (!FFU_Zahl_lesen(teil, *ziel)) return false;
    }
    // Assigned only after every part was read.
    wachsen(SBU_Prozessanzeige, i) = p;
    return true;
}

// --- Derived lists ---------------------------------------------------------------------

void ware_registrieren(std::size_t id) {
    // Called with the index of the entry just completed.
    const Waren_Item& w = SBU_Waren[id];
    const int n = static_cast<int>(id);
    // A good without a group (no "Group" line in its script) joins no group.
    if (!w.Group.empty()) SBU_Warengruppe_eintragen(w.Group, n);
    // Exact, case-sensitive comparison of the Spez text.
    if (w.Spez == "food") SBU_Food_eintragen(n);
    if (w.Spez == "luxury") SBU_Luxury_eintragen(n);
}

void objekt_registrieren(std::size_t id) {
    const std::string& m = SBU_Objekte[id].Modus;
    const int n = static_cast<int>(id);
    // When several templates share a mode, the last one read keeps the id.
    if (m == "Hafen") SBU_Hafen_ID = n;
    if (m == "Hafen2") SBU_Hafen2_ID = n;
    if (m == "Start") SBU_Start_ID = n;
}

void ambiente_registrieren(std::size_t id) {
    const Ambiente_Item& a = SBU_Ambiente[id];
    const int n = static_cast<int>(id);
    // Ambient objects are registered under their index offset by SBU_Ambiente_Basis.
    const int typ = SBU_Ambiente_Basis() + n;
    SBU_Spezial_erfassen(a.spezial, n);
    // onMap reads "true/from/to"; any other first part registers no land types.
    std::string rest = a.onMap, teil;
    FFU_Slashteil_entnehmen(rest, teil);
    if (teil == "true") {
        int von = 0, bis = -1;
        FFU_Slashteil_entnehmen(rest, teil);
        const bool gut = FFU_Zahl_lesen(teil, von);
        FFU_Slashteil_entnehmen(rest, teil);
        if (!gut || !FFU_Zahl_lesen(teil, bis)) {
            Fehler_melden("SBLS_Schablonen_laden > onMap unlesbar bei Ambiente " + std::to_string(n) + ": " +
                          a.onMap);
        } else {
            // A range outside 0..SBU_LandType_max is reported, then clamped: from -1 to 3 reports
            // and registers 0..3. When from exceeds to, nothing is registered.
            if (von < 0 || bis > SBU_LandType_max)
                Fehler_melden("SBLS_Schablonen_laden > onMap ausserhalb 0.." +
                              std::to_string(SBU_LandType_max) + " begrenzt bei Ambiente " +
                              std::to_string(n));
            for (int c = std::max(von, 0); c <= std::min(bis, SBU_LandType_max); ++c)
                SBU_OnMap_eintragen(c, typ);
        }
    }
    // Only a positive animation value registers the type.
    if (a.animation > 0) SBU_Animation_eintragen(typ);
}

}  // namespace

bool SBLS_Schablonen_speichern(const std::string& ordner) {
    // The order must match LSU_Schablonendateien name by name; the static_assert checks only the
    // count.
    const std::vector<std::string> inhalte[] = {
        feste_zeilen(SBU_Objekte), feste_zeilen(SBU_Waren),    feste_zeilen(SBU_Skills),
        bauplaetze_zeilen(),       feste_zeilen(SBU_Ambiente), feste_zeilen(SBA_Atlastabelle),
        ki_zeilen(SBU_KI_Nahrung), ki_zeilen(SBU_KI_Wohnen),   ki_zeilen(SBU_KI_Rest),
        marker_zeilen(),           warenanzeige_zeilen(),      prozessanzeige_zeilen()};
    static_assert(std::size(inhalte) == std::size(LSU_Schablonendateien));
    for (std::size_t i = 0; i < std::size(LSU_Schablonendateien); ++i)
        if (!schreiben(ordner + "\\" + LSU_Schablonendateien[i], inhalte[i])) return false;
    return true;
}

void SBLS_Schablonen_laden(const std::string& ordner) {
    auto pfad = [&](const char* name) { return ordner + "\\" + name; };
    // Each fixed-layout file gets its own registration callback; skills and atlas entries register
    // nothing.
    feste_lesen(pfad(LSU_Datei_Gebaeudevorlagen), SBU_Objekte, Zeilen_Objekt, objekt_registrieren);
    feste_lesen(pfad(LSU_Datei_Warenvorlagen), SBU_Waren, Zeilen_Ware, ware_registrieren);
    feste_lesen(pfad(LSU_Datei_Skillvorlagen), SBU_Skills, Zeilen_Skill, [](std::size_t) {});
    zeilen_lesen(pfad(LSU_Datei_Bauplaetze), bauplatz_eintragen);
    feste_lesen(pfad(LSU_Datei_Ambientevorlagen), SBU_Ambiente, Zeilen_Ambiente, ambiente_registrieren);
    feste_lesen(pfad(LSU_Datei_Atlastabelle), SBA_Atlastabelle, Zeilen_Atlas, [](std::size_t) {});
    ki_lesen(pfad(LSU_Datei_KI_Nahrung), SBU_KI_Nahrung);
    ki_lesen(pfad(LSU_Datei_KI_Wohnen), SBU_KI_Wohnen);
    ki_lesen(pfad(LSU_Datei_KI_Rest), SBU_KI_Rest);
    zeilen_lesen(pfad(LSU_Datei_Markerpunkte), marker_eintragen);
    zeilen_lesen(pfad(LSU_Datei_Warenanzeige), warenanzeige_eintragen);
    zeilen_lesen(pfad(LSU_Datei_Prozessanzeige), prozessanzeige_eintragen);
}
