/*
 * Holds the fixed wording of the 27 standing-edict switches and draws it. A table built on first
 * use gives each entry a label, a tooltip heading and five tooltip lines; entries without wording
 * get a placeholder. TPU_Schaltertexte picks the open window and prints its nine labels on the 3×3
 * grid. The tooltip functions convert between entries and tooltip numbers and print one entry's
 * tooltip at an anchor. Every lookup goes through TPU_Schalter_Text, which reports an entry
 * outside 0..26 and answers with an empty description.
 */
#include "ui/Schaltertexte.h"

#include "foundation/Fehler.h"
#include "foundation/Spielstatus.h"
#include "foundation/Zeichenbreiten.h"
#include "platform/base/Text1252.h"
#include "ui/Textsenke.h"

namespace {

// The placeholder each entry keeps until the table assigns its own wording; its single line says
// the switch has no effect yet.
TPU_Schalter_Beschreibung ohne_wirkung() {
    return {"(frei)", "(frei)", {W("Dieser Schalter hat noch keine Wirkung."), "", "", "", ""}};
}

const std::array<TPU_Schalter_Beschreibung, TPU_Schalter_Anzahl>& tabelle() {
    // An immediately invoked lambda builds the table once, on the first call; every later call
    // returns the same table.
    static const std::array<TPU_Schalter_Beschreibung, TPU_Schalter_Anzahl> t = [] {
        std::array<TPU_Schalter_Beschreibung, TPU_Schalter_Anzahl> a;
        // Because the table is filled first, any entry not assigned below, such as 9, 10 or 12,
        // still reads as the placeholder.
        a.fill(ohne_wirkung());
        // Window 1: money (entries 0, 3, ..., 24).
        // Each switch has one name: its label, which fits the strip under the symbol (72 pixels
        // inside the lit frame), heads its tooltip too.
        a[0] = {"Ausgleich",
                "Ausgleich",
                {W("Mitglieder mit mehr als 249 Gold zahlen"), "jeden Monat 5 Gold in die Gemeinschafts-",
                 "kasse (-1 Zufriedenheit). Aus der Kasse", "bekommen Mitglieder mit weniger als",
                 "51 Gold je 5 Gold (+1 Zufriedenheit)."}};
        a[3] = {"Armenhilfe",
                "Armenhilfe",
                {"Der Clan zahlt Mitgliedern mit weniger", "als 51 Gold jeden Monat 5 Gold",
                 "(+1 Zufriedenheit), solange er selbst", "mindestens 51 Gold hat.", ""}};
        a[6] = {"Steuer",
                "Steuer",
                {"Jedes Mitglied zahlt dem Clan jeden", "Monat 1 Gold, wenn es eins hat.",
                 "Alle Mitglieder verlieren dabei jeden", "Monat 5 Zufriedenheit.", ""}};
        a[15] = {"Hausabgabe",
                 "Hausabgabe",
                 {"Wer ein Haus bewohnt, zahlt jeden Monat", "1 Gold an den Clan und verliert",
                  "1 Zufriedenheit.", "", ""}};
        a[18] = {"Arbeitsamt",
                 "Arbeitsamt",
                 {"Das Arbeitsamt vermittelt Mitglieder", W("ohne Arbeit an offene Arbeitsplätze"),
                  W("des Clans."), "", ""}};
        // Window 2: family (entries 1, 4, ..., 25).
        a[1] = {"Schule",
                "Schule",
                {"Jedes Kind lernt 10 Stufen in jeder", W("seiner Fähigkeiten dazu; der Clan zahlt"),
                 W("dafür 10 Gold in die Gemeinschaftskasse."), "Hat der Clan 9 Gold oder weniger,",
                 "endet die Schule."}};
        a[4] = {"Rente",
                "Rente",
                {"Alte Mitglieder bekommen 1 Gold vom", "Clan und kaufen weiter Essen, solange",
                 "der Clan mindestens 101 Gold hat.", "Sie leben so bis zum Alter von 85.", ""}};
        a[7] = {"Kindergeld",
                "Kindergeld",
                {"Jedes neugeborene Kind bekommt 20 Gold", "vom Clan, solange der Clan mehr als",
                 "119 Gold hat.", "", ""}};
        // Window 3: neighbours (entries 2, 5, ..., 26).
        a[2] = {"Nur Eigene",
                "Nur Eigene",
                {W("Männer des Clans heiraten nur Frauen"), "aus dem eigenen Clan.", "", "", ""}};
        a[5] = {"Embargo",
                "Embargo",
                {"Fremde Clans und ihre Mitglieder", W("können aus den Gebäuden des Clans"),
                 "keine Waren kaufen oder holen.", "", ""}};
        a[8] = {"Schutz",
                "Schutz",
                {"Frauen des Clans heiraten nicht in", W("fremde Clans; eine verhinderte Heirat"),
                 "kostet sie Zufriedenheit.", W("Schließt Neutral, Offen und Bündnis aus."), ""}};
        a[11] = {"Neutral",
                 "Neutral",
                 {W("Keine besonderen Regeln für fremde"), "Clans.", W("Schließt Schutz, Offen und"),
                  W("Bündnis aus."), ""}};
        a[14] = {"Offen",
                 "Offen",
                 {W("Fremde Clans dürfen Frauen des Clans"), "heiraten; ein Clan kann so wachsen",
                  "und Mitglieder verlieren.", W("Schließt Schutz und Neutral aus."), ""}};
        a[20] = {
            W("Bündnis"),
            W("Bündnis"),
            {W("Verbündete Clans sehen Arbeiter und"), W("Waren der Gebäude des anderen."),
             "Alle Mitglieder bekommen jeden Monat", "+1 Zufriedenheit.", W("Öffnet den Clan (Offen).")}};
        return a;
    }();
    return t;
}

// The three columns and rows of switches, relative to the window centre; 80 pixels each, their
// symbol in the upper part (down to 54), the label on the free strip below it, its outlined
// letters from 12 above the base line to 3 below, clear of the frame 4 pixels in from the edge.
constexpr int kVersatz[3] = {-125, -40, 45};
constexpr int kSchalter = 80;
constexpr int kGrundlinie = 71;

}  // namespace

const TPU_Schalter_Beschreibung& TPU_Schalter_Text(int eintrag) {
    // A static empty description, so the reference returned for a bad entry stays valid after the
    // call.
    static const TPU_Schalter_Beschreibung leer;
    if (eintrag < 0 || eintrag >= TPU_Schalter_Anzahl) {
        Fehler_melden("TPU_Schalter_Text > Schalter nicht abgefangen : " + std::to_string(eintrag));
        return leer;
    }
    return tabelle()[static_cast<std::size_t>(eintrag)];
}

int TPU_Schalter_Tooltip(int eintrag) {
    if (eintrag < 0 || eintrag >= TPU_Schalter_Anzahl) return -1;
    // Entries 0..24 take tooltip numbers 28..52, and the last two continue at 53: entry 25 gives
    // 53, entry 26 gives 53 + 26 - 25 = 54.
    return eintrag < 25 ? 28 + eintrag : 53 + eintrag - 25;
}

int TPU_Schalter_von_Tooltip(int nummer) {
    // The inverse of TPU_Schalter_Tooltip: 52 gives 24 and 54 gives 26, and any number outside
    // 28..54 gives -1.
    if (nummer >= 28 && nummer <= 52) return nummer - 28;
    if (nummer == 53 || nummer == 54) return nummer - 53 + 25;
    return -1;
}

void TPU_Schaltertexte(int ox, int oy) {
    // If several windows are flagged open, window 1 wins over 2 and 2 over 3; with none open,
    // nothing is drawn.
    const int w = Schalterfenster1_offen ? 1 : Schalterfenster2_offen ? 2 : Schalterfenster3_offen ? 3 : 0;
    if (w == 0) return;
    TPU_Textsenke& s = TPU_Senke();
    const int cx = IFU_Fenstermitte_X, cy = IFU_Fenstermitte_Y;
    // Switch k sits in column k % 3 and row k / 3. For window 2 and k = 4, the entry is 3·4 + 1 =
    // 13, the label's centre is cx - 40 + 40 = cx, and its base line is cy - 40 + 71 = cy + 31.
    // The label is shifted left by half its small-font width so that it is centred there.
    for (int k = 0; k < 9; ++k) {
        const std::string& kurz = TPU_Schalter_Text(3 * k + w - 1).Kurz;
        const int mitte = cx + kVersatz[k % 3] + kSchalter / 2;
        s.Print2(mitte - TPU_Textbreite_Font2(kurz) / 2 + ox, cy + kVersatz[k / 3] + kGrundlinie + oy, kurz);
    }
}

void TPU_Schalter_Tooltip_zeigen(int X, int Y, int eintrag) {
    const TPU_Schalter_Beschreibung& b = TPU_Schalter_Text(eintrag);
    TPU_Textsenke& s = TPU_Senke();
    // The heading is centred at X + 45, and the lines start at X - 80 from Y + 46 downwards. An
    // empty line is not printed but still moves y down by 16, so each line keeps its fixed slot.
    s.Print_zentriert(X + 45, Y + 20, b.Titel);
    int y = Y + 46;
    for (const std::string& z : b.Zeilen) {
        if (!z.empty()) s.Print2(X - 80, y, z);
        y += 16;
    }
}
