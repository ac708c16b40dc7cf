/*
 * Writes and reads the map as run-length text. Each line holds a letter, a run length and,
 * depending on the letter, slash-separated field values. The letter also moves the terrain level
 * by -1, 0 or +1 from the previous run ('A' resets it to 0), so levels are stored as steps. Only
 * the first cell of a run carries the written values; the other cells of the run are empty.
 * Map_lesen parses and checks the whole file into runs before Map_anwenden writes anything, so a
 * broken file leaves Karte untouched.
 */
#include "persistence/Kartendatei.h"

#include <algorithm>
#include <charconv>

#include "foundation/Fehler.h"
#include "foundation/Schablonen.h"
#include "foundation/Spielstanddateien.h"
#include "platform/base/Datei.h"
#include "platform/base/Zahl.h"
#include "world/Karte.h"

namespace {

// Level step of a letter (-1, 0, +1; 'A' sets 0) and the fields it carries:
// 0 none, 1 ambient, 2 ambient and blocked, 3 person, 4 block, 5 all four.
struct Buchstabenart {
    int Schritt;
    // The data code 0..5 is turned into 0, 1 or 4 numbers on the line (1 to 4 give one number, 5
    // gives four).
    int Daten;
};

// A linear lookup; for any letter not in the table, art is left unchanged and false is returned.
bool buchstabe_kennen(char c, Buchstabenart& art) {
    static constexpr struct {
        char c;
        Buchstabenart art;
    } tabelle[] = {{'A', {0, 0}},  {'B', {1, 0}},  {'C', {-1, 0}}, {'D', {1, 1}},  {'E', {-1, 1}},
                   {'F', {0, 1}},  {'G', {1, 2}},  {'H', {-1, 2}}, {'I', {0, 2}},  {'J', {1, 3}},
                   {'K', {-1, 3}}, {'L', {0, 3}},  {'M', {1, 4}},  {'N', {-1, 4}}, {'O', {0, 4}},
                   {'X', {1, 5}},  {'Y', {-1, 5}}, {'Z', {0, 5}}};
    for (const auto& e : tabelle)
        if (e.c == c) {
            art = e.art;
            return true;
        }
    return false;
}

void zahl_anhaengen(std::string& z, int w) {
    // Sixteen characters hold any 32-bit int with its sign.
    char puffer[16];
    const auto [ende, ec] = std::to_chars(puffer, puffer + sizeof puffer, w);
    z.append(puffer, ende);
}

// Appends the run's line with its line end.
void lauf_anhaengen(std::string& z, const Kartenlauf& l, int daten) {
    z += l.Buchstabe;
    zahl_anhaengen(z, l.Anzahl);
    auto feld = [&](int w) {
        z += '/';
        zahl_anhaengen(z, w);
    };
    // Code 2 writes only the ambient value, because the reader sets Block to 2 itself. Example:
    // letter 'I', length 1, ambient 5 gives "I1/5".
    if (daten == 1 || daten == 2) feld(l.Ambiente);
    if (daten == 3) feld(l.Person);
    if (daten == 4) feld(l.Block);
    if (daten == 5) {
        feld(l.Ambiente);
        feld(l.Person);
        feld(l.Objekt);
        feld(l.Block);
    }
    z += "\r\n";
}

}  // namespace

// Counts how many of the fields from Nr_Ambiente to Nr_Block are set (above -1); an invalid field
// counts 0.
int LSU_Feldbelegung_zaehlen(int feld) {
    if (!MG_Feld_gueltig(feld)) return 0;
    const Kartenfeld& k = Karte[static_cast<std::size_t>(feld)];
    int n = 0;
    for (int f = Kartenfeld::Nr_Ambiente; f <= Kartenfeld::Nr_Block; ++f)
        if (k.feld(f) > -1) ++n;
    return n;
}

bool LSU_Karte_speichern(const std::string& datei) {
    // The whole file as one text, each line ending in CR LF.
    std::string text;
    text.reserve(Karte.size() / 2);
    Kartenlauf lauf;
    int daten = 0;
    // The level the reader will have reached after the last letter written; the file starts at 0.
    int stufe = 0;
    auto ausgeben = [&] { lauf_anhaengen(text, lauf, daten); };
    auto neu = [&](char c, int d, const Kartenfeld& k) {
        lauf = {c, 0, 1, k.Ambiente(), k.Person(), k.Objekt(), k.Block()};
        daten = d;
    };
    for (std::size_t c = 0; c < Karte.size(); ++c) {
        const Kartenfeld& k = Karte[c];
        const int lev = k.LandType();
        const int belegt = LSU_Feldbelegung_zaehlen(static_cast<int>(c));
        // The run goes on while the level stays the same and the cell is empty. On level 0,
        // occupied cells also join the run, so their values are not written.
        if (lev == stufe && (stufe == 0 || belegt == 0)) {
            ++lauf.Anzahl;
        } else if (lev == stufe) {
            ausgeben();
            const int a = k.Ambiente(), p = k.Person(), o = k.Objekt(), b = k.Block();
            // The letter is chosen by occupancy. Ambient alone with no block gives F, and with
            // block 2 gives I; ambient with any other block gives Z. No ambient, person or object
            // (so only a block) gives O. A person alone with no block gives L. Everything else
            // gives Z with all four values.
            if (a >= 0 && p == -1 && o == -1)
                neu(b == -1 ? 'F' : b == 2 ? 'I' : 'Z', b == -1 || b == 2 ? 1 : 5, k);
            else if (a == -1 && o == -1 && p == -1)
                neu('O', 4, k);
            else if (a == -1 && o == -1 && p != -1 && b == -1)
                neu('L', 3, k);
            else
                neu('Z', 5, k);
        } else if (lev > stufe) {
            ausgeben();
            // A letter moves the level by one: a larger step climbs through empty runs.
            for (int l = stufe + 1; l < lev; ++l) text += "B0\r\n";
            neu(belegt > 0 ? 'X' : 'B', belegt > 0 ? 5 : 0, k);
            stufe = lev;
        } else {
            ausgeben();
            for (int l = stufe - 1; l > lev; --l) text += "C0\r\n";
            // On reaching level 0 the cell's values are never written: the run is a plain 'C'.
            const bool mit = belegt > 0 && lev != 0;
            neu(mit ? 'Y' : 'C', mit ? 5 : 0, k);
            stufe = lev;
        }
    }
    // The last run is still open when the loop ends, so it is written here.
    ausgeben();
    if (Datei_ersetzen_ungesichert(datei, text)) return true;
    Fehler_melden("LSU_Karte_speichern > kann nicht schreiben: " + datei);
    return false;
}

// A missing file gives nullopt with no report and kaputt stays false. Any other failure is
// reported and sets kaputt. On success the runs cover exactly felder cells.
std::optional<std::vector<Kartenlauf>> Map_lesen(const std::string& ordner, std::size_t felder,
                                                 bool& kaputt) {
    kaputt = false;
    const std::string pfad = ordner + "\\" + LSU_Datei_Karte;
    if (!Datei_existiert(pfad)) return std::nullopt;
    const std::optional<std::string> text = Datei_lesen(pfad);
    auto fehler = [&](const std::string& meldung) {
        Fehler_melden("Map_laden > " + meldung + ": " + pfad);
        kaputt = true;
        return std::nullopt;
    };
    if (!text) return fehler("kann nicht lesen");
    // The file has a line for every run: its fields are read where they stand in the text.
    std::string_view zeilen = *text, zeile;
    std::vector<Kartenlauf> laeufe;
    // Reserves one run per line end, plus one for a last line that has no line end.
    laeufe.reserve(static_cast<std::size_t>(std::count(text->begin(), text->end(), '\n')) + 1);
    int stufe = 0, n = 0;
    std::size_t summe = 0;
    // The field before the next "/" (or the rest), taken off the front of the rest.
    auto feld_entnehmen = [](std::string_view& rest) {
        const std::size_t p = rest.find('/');
        const std::string_view feld = rest.substr(0, p);
        rest = p == std::string_view::npos ? std::string_view{} : rest.substr(p + 1);
        return feld;
    };
    for (std::size_t i = 0; Zeile_nehmen(zeilen, zeile); ++i) {
        auto nr = [i] { return " in Zeile " + std::to_string(i + 1); };
        if (zeile.empty()) continue;  // a blank line holds no run
        const char c = zeile[0];
        Buchstabenart art{0, 0};
        Kartenlauf l;
        l.Buchstabe = c;
        if (!buchstabe_kennen(c, art)) {
            // A letter the format does not know is reported twice; the run keeps the level and
            // the length of the line before and carries nothing.
            Fehler_melden(std::string("Map_laden > Nicht abgefangen S1: ") + c);
            Fehler_melden(std::string("Map_laden > Nicht abgefangen S2:") + c);
        } else {
            // Example: after a run on level 3, "C2" gives level 2 and a length of 2, while "A4"
            // resets the level to 0.
            stufe = c == 'A' ? 0 : stufe + art.Schritt;
            if (stufe < 0 || stufe > SBU_LandType_max) return fehler("Hoehe ausserhalb 0..20" + nr());
            std::string_view rest = zeile.substr(1);
            if (!Zahl_lesen(feld_entnehmen(rest), n) || n < 0)
                return fehler("Lauflaenge ist keine Zahl" + nr());
            // Fields the letter does not carry keep -1.
            const int anzahl_daten = art.Daten == 0 ? 0 : art.Daten == 5 ? 4 : 1;
            int werte[4] = {-1, -1, -1, -1};
            for (int d = 0; d < anzahl_daten; ++d)
                if (!Zahl_lesen(feld_entnehmen(rest), werte[d]))
                    return fehler("Feldwert ist keine Zahl" + nr());
            // Text left over after the expected fields rejects the whole file.
            if (!rest.empty()) return fehler("zu viele Felder" + nr());
            if (art.Daten == 1 || art.Daten == 2) l.Ambiente = werte[0];
            if (art.Daten == 2) l.Block = 2;
            if (art.Daten == 3) l.Person = werte[0];
            if (art.Daten == 4) l.Block = werte[0];
            if (art.Daten == 5) {
                l.Ambiente = werte[0];
                l.Person = werte[1];
                l.Objekt = werte[2];
                l.Block = werte[3];
            }
        }
        l.Stufe = stufe;
        l.Anzahl = n;
        summe += static_cast<std::size_t>(n);
        // The sum is checked on every line, so a file stops being read as soon as it would cover
        // more cells than the map has.
        if (summe > felder) return fehler("mehr Felder als die Karte hat" + nr());
        laeufe.push_back(l);
    }
    // A sum that falls short of the map is rejected too; only an exact total is accepted.
    if (summe != felder) return fehler("endet vor dem Kartenende");
    return laeufe;
}

void Map_anwenden(const std::vector<Kartenlauf>& laeufe) {
    std::size_t pos = 0;
    for (const Kartenlauf& l : laeufe) {
        // The pos check keeps writes inside Karte even if the runs cover more cells than it has.
        for (int i = 0; i < l.Anzahl && pos < Karte.size(); ++i, ++pos) {
            Kartenfeld& k = Karte[pos];
            k.LandType() = l.Stufe;
            const bool erstes = i == 0;
            k.Ambiente() = erstes ? l.Ambiente : -1;
            k.Person() = erstes ? l.Person : -1;
            k.Objekt() = erstes ? l.Objekt : -1;
            // Level-0 cells always get Block 2. Example: "A3" then "D2/7" gives cells 0 to 2 on
            // level 0 with block 2, cell 3 on level 1 with ambient 7, and cell 4 on level 1 empty.
            k.Block() = l.Stufe == 0 ? 2 : erstes ? l.Block : -1;
            // Bauplatzwert is reset to -1 on every cell the runs cover.
            k.Bauplatzwert() = -1;
        }
    }
}

void Map_laden(const std::string& ordner) {
    bool kaputt = false;
    // A missing or broken file leaves Karte as it was; Map_lesen has already reported any error.
    auto laeufe = Map_lesen(ordner, Karte.size(), kaputt);
    if (laeufe) Map_anwenden(*laeufe);
}
