#include "population/Bewegung.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "economy/Spieler.h"
#include "foundation/Fehler.h"
#include "foundation/Geometrie.h"
#include "platform/base/Text1252.h"
#include "population/Jobarchiv.h"
#include "population/Personen.h"
#include "economy/Baustelle.h"
#include "economy/Haefen.h"
#include "economy/Objekte.h"
#include "economy/Objekte_Betrieb.h"
#include "population/Animation.h"
#include "population/Jobschritt.h"
#include "population/Personen_Leben.h"
#include "population/Personen_Skills.h"
#include "world/Hasen.h"
#include "world/Kartengenerator.h"
#include "world/Landschaft.h"
#include "world/Wachstum.h"
#include "population/Zielaktion.h"
#include "world/Karte.h"
#include "world/Pfade.h"

namespace {

Personenzeile& P(int p) { return Personen[static_cast<std::size_t>(p)]; }
Kartenfeld& K(int c) { return Karte[static_cast<std::size_t>(c)]; }

// Steps a walker waits for somebody on its next cell before it goes on beside that one: three
// steps' time, longer than anybody in a moving queue waits for the one ahead of it.
constexpr int Vorbei_nach = 30;

// The person lives and stands on a cell of the map; otherwise reported under the routine's name.
bool person_pruefen(int p, const char* routine) {
    if (!PM_Person_lebt(p)) {
        Fehler_melden(std::string(routine) + " > keine lebende Person: " + std::to_string(p));
        return false;
    }
    if (!MG_Feld_gueltig(P(p).Feld())) {
        Fehler_melden(std::string(routine) + " > Person " + std::to_string(p) +
                      " steht auf keinem Feld: " + std::to_string(P(p).Feld()));
        return false;
    }
    return true;
}

// The living person standing on the cell, or -1 (a stale entry is reported).
int person_auf_feld(int c, const char* routine) {
    const int q = K(c).Person();
    if (q < 0) return -1;
    if (!PM_Person_lebt(q)) {
        Fehler_melden(std::string(routine) + " > Feld " + std::to_string(c) +
                      " nennt keine lebende Person: " + std::to_string(q));
        return -1;
    }
    return q;
}

// --- Who stands where ---------------------------------------------------------------------
// Karte.Person names one person standing on the cell. Somebody who went on beside it stands
// there too: the persons on one cell form a chain from the one the cell names (vor/nach, -1
// at either end), so that the cell passes to the next of them when the named one leaves.
// The chain is not saved; it is read again from the persons' cells on first use after a
// world reset (a new world or a load).
std::vector<int> mit_vor, mit_nach;
bool mit_gelesen = false;

// Steps the person has been held up on the cell it stands on (Feld); not saved, so a loaded
// walker begins its count again.
struct Halt {
    int feld = -1;
    int schritte = 0;
};
std::vector<Halt> halt;

std::size_t zeile(int p) { return static_cast<std::size_t>(p); }

// A person standing on its cell of the map: not inside a workshop, not in a harbour or on
// a ship, not waiting to come ashore.
bool auf_der_Karte(int p) {
    if (!PM_Person_lebt(p) || !MG_Feld_gueltig(P(p).Feld())) return false;
    const int a = P(p).AuftragID();
    return a != 251 && a != 851 && a != 852;
}

void mit_bereitstellen(int p) {
    if (zeile(p) < mit_vor.size()) return;
    mit_vor.resize(std::max(Personen.size(), zeile(p) + 1), -1);
    mit_nach.resize(mit_vor.size(), -1);
}

void mit_einreihen(int p, int m) {
    mit_bereitstellen(std::max(p, m));
    const int n = mit_nach[zeile(m)];
    mit_vor[zeile(p)] = m;
    mit_nach[zeile(p)] = n;
    if (n >= 0) mit_vor[zeile(n)] = p;
    mit_nach[zeile(m)] = p;
}

void mit_lesen() {
    if (mit_gelesen) return;
    mit_gelesen = true;
    mit_vor.assign(Personen.size(), -1);
    mit_nach.assign(Personen.size(), -1);
    for (int p = 0; p < static_cast<int>(Personen.size()); ++p) {
        if (!auf_der_Karte(p)) continue;
        const int m = K(P(p).Feld()).Person();
        if (m != p && m >= 0 && auf_der_Karte(m) && P(m).Feld() == P(p).Feld()) mit_einreihen(p, m);
    }
}

// The person steps onto the cell: the cell names it, or, while it names somebody else who
// stands there, the person stands beside that one.
void feld_betreten(int p, int c) {
    mit_lesen();
    mit_bereitstellen(p);
    const int m = K(c).Person();
    if (m >= 0 && m != p && auf_der_Karte(m) && P(m).Feld() == c)
        mit_einreihen(p, m);
    else
        K(c).Person() = p;
}

// The person leaves its cell (Feld): a cell that names it passes to the next standing there,
// or to nobody; one standing beside somebody just leaves the chain. A cell that names somebody
// else keeps that name.
void feld_verlassen(int p) {
    const int c = P(p).Feld();
    if (!MG_Feld_gueltig(c)) return;
    mit_lesen();
    mit_bereitstellen(p);
    const int vor = mit_vor[zeile(p)], nach = mit_nach[zeile(p)];
    if (nach >= 0) mit_vor[zeile(nach)] = vor;
    if (vor >= 0) mit_nach[zeile(vor)] = nach;
    if (K(c).Person() == p) K(c).Person() = nach >= 0 && P(nach).Feld() == c ? nach : -1;
    mit_vor[zeile(p)] = mit_nach[zeile(p)] = -1;
    if (zeile(p) < halt.size()) halt[zeile(p)] = Halt{};
}

// Steps held up on the person's cell so far.
int& gehalten(int p) {
    if (zeile(p) >= halt.size()) halt.resize(std::max(Personen.size(), zeile(p) + 1));
    Halt& h = halt[zeile(p)];
    if (h.feld != P(p).Feld()) h = Halt{P(p).Feld(), 0};
    return h.schritte;
}

// --- The way -------------------------------------------------------------------------------

// The next cell of the person's stored path, or -1 when the row or position lies outside the store.
int naechstes_Pfadfeld(int p) {
    const int id = P(p).PfadID();
    const int schritt = P(p).Pfadschritt();
    if (id < 0 || static_cast<std::size_t>(id) >= PFU_Pfade.size()) return -1;
    const std::vector<int>& zeile = PFU_Pfade[static_cast<std::size_t>(id)];
    if (schritt < 0 || static_cast<std::size_t>(schritt) >= zeile.size()) return -1;
    return zeile[static_cast<std::size_t>(schritt)];
}

// The cell c lies next to the cell a.
bool ein_Schritt(int a, int c) {
    for (int d = 1; d <= 6; ++d)
        if (PFU_Nachbarfeld(a, d) == c) return true;
    return false;
}

// The person has an order and has not reached its target.
bool auf_dem_Weg(int q) { return P(q).AuftragID() >= 1 && P(q).Feld() != P(q).Zielfeld(); }

// The cell a walker on its way goes to next: the next cell of its stored path, or the
// straight step towards its target; -1 for a person not walking or without a valid next cell.
int naechstes_Feld(int q) {
    if (!auf_dem_Weg(q)) return -1;
    if (P(q).PfadID() >= 0) return naechstes_Pfadfeld(q);
    const int richtung = FFU_Richtung_zu_Feld(P(q).Feld(), P(q).Zielfeld());
    return richtung < 1 ? -1 : P(q).Feld() + FFU_Nachbarfeld(richtung);
}

// One position further along a stored path (a damaged save may hold any number).
void Pfadschritt_weiter(int p) {
    int& s = P(p).Pfadschritt();
    if (s < std::numeric_limits<int>::max()) s += 1;
}

// Held up long enough, the walker steps onto its next cell c beside the one standing there,
// and on along its path.
void vorbei(int p, int c) {
    const bool pfadfeld = P(p).PfadID() >= 0 && naechstes_Pfadfeld(p) == c;
    BU_Schritt_ausfuehren(p, c);
    if (pfadfeld) Pfadschritt_weiter(p);
}

// Whether the walker's step under way found somebody in its way; a step that did not ends
// the walker's held count.
bool gehalten_in_diesem_Schritt = false;

}  // namespace

void BU_Zuruecksetzen() {
    mit_vor.clear();
    mit_nach.clear();
    mit_gelesen = false;
    halt.clear();
}

void BU_Feld_verlassen(int p) {
    if (PM_Person_gueltig(p)) feld_verlassen(p);
}

bool BU_Feld_einnehmen(int p) {
    if (!PM_Person_gueltig(p) || !MG_Feld_gueltig(P(p).Feld())) return false;
    const int c = P(p).Feld();
    const int q = person_auf_feld(c, "BU_Feld_einnehmen");
    if (q == p) return true;
    if (q >= 0 && ++gehalten(p) <= Vorbei_nach) return false;
    feld_betreten(p, c);
    if (zeile(p) < halt.size()) halt[zeile(p)] = Halt{};
    return true;
}

void BU_Person_bewegen(int p) {
    if (!person_pruefen(p, "BU_Person_bewegen")) return;
    if (P(p).AuftragID() >= 1) {
        if (P(p).Feld() != P(p).Zielfeld()) {
            if (!MG_Feld_gueltig(P(p).Zielfeld())) {
                Fehler_melden("BU_Person_bewegen > Person " + std::to_string(p) +
                              " hat ein Ziel ausserhalb der Karte: " + std::to_string(P(p).Zielfeld()));
                return;
            }
            BU_Schritt(p);
            SLB_Trampelpfad(p);
        } else {
            ZAU_Zielaktion_Manager(p);
        }
    } else {
        BU_Leerlauf(p);
    }
}

bool BU_Bewegungscounter_pruefen(int p) {
    if (!PM_Person_gueltig(p)) return false;
    int& zaehler = P(p).Bewegungscounter();
    if (zaehler < 0) {
        Fehler_melden(W("Personbewegungscounter befindet sich im ungültigen Bereich"));
        zaehler = 0;
    }
    if (zaehler == 0) return true;
    zaehler -= 1;
    return false;
}

void BU_Schritt(int p) {
    if (!BU_Bewegungscounter_pruefen(p)) return;
    gehalten_in_diesem_Schritt = false;
    if (P(p).PfadID() != -1)
        BU_Pfad_folgen(p);
    else
        BU_Direktschritt(p);
    if (!gehalten_in_diesem_Schritt && PM_Person_gueltig(p) && zeile(p) < halt.size())
        halt[zeile(p)] = Halt{};
}

void BU_Direktschritt(int p) {
    if (!person_pruefen(p, "BU_Direktschritt")) return;
    const int feld = P(p).Feld();
    const int richtung = FFU_Richtung_zu_Feld(feld, P(p).Zielfeld());
    if (richtung < 1) return;  // already there
    const int n = feld + FFU_Nachbarfeld(richtung);
    if (!MG_Feld_gueltig(n) || !PFU_Feld_begehbar(n)) {
        PFU_Path_berechnen(p);
        return;
    }
    if (person_auf_feld(n, "BU_Direktschritt") < 0)
        BU_Schritt_ausfuehren(p, n);
    else
        BU_Blockiert(p, n);
}

void BU_Pfad_folgen(int p) {
    if (!person_pruefen(p, "BU_Pfad_folgen")) return;
    const int id = P(p).PfadID();
    if (id < 0 || static_cast<std::size_t>(id) >= PFU_Pfade.size()) {
        // A row the store does not hold (a damaged save): walk straight from here.
        Fehler_melden("BU_Pfad_folgen > Person " + std::to_string(p) +
                      " hat keinen gueltigen Pfad: " + std::to_string(id));
        P(p).PfadID() = -1;
        P(p).Pfadschritt() = 0;
        return;
    }
    const int c = naechstes_Pfadfeld(p);
    if (c < 1 || !MG_Feld_gueltig(c)) {
        PFU_Path_loeschen(p);
        return;
    }
    if (K(c).Block() == 2) {
        PFU_Path_loeschen(p);
        PFU_Path_berechnen(p);
        return;
    }
    // A walker stands beside its path, or on it, only in a game saved by an older version
    // that pushed walkers aside: it walks straight on from where it stands, instead of jumping
    // to a path cell that lies further than one step.
    if (!ein_Schritt(P(p).Feld(), c)) {
        PFU_Path_loeschen(p);
        return;
    }
    if (person_auf_feld(c, "BU_Pfad_folgen") < 0) {
        BU_Schritt_ausfuehren(p, c);
        Pfadschritt_weiter(p);
    } else {
        BU_Blockiert(p, c);
    }
}

void BU_Schritt_ausfuehren(int p, int c) {
    if (!person_pruefen(p, "BU_Schritt_ausfuehren")) return;
    if (!MG_Feld_gueltig(c)) {
        Fehler_melden("BU_Schritt_ausfuehren > Feld ausserhalb der Karte: " + std::to_string(c));
        return;
    }
    const int alt = P(p).Feld();
    // Only the person's own mark is taken away; a cell that already shows somebody else keeps it.
    feld_verlassen(p);
    P(p).Letztes_Feld() = alt;
    P(p).Feld() = c;
    AU_Schritt_animieren(p);
    feld_betreten(p, c);
    P(p).Bewegungscounter() = 9;
    P(p).Wartezaehler() = 0;
}

// Held up, the walker waits. Nobody is pushed back along its way: a walker swaps places only
// with an idle person or with one coming the other way (both get on), never with one at work
// on its target or one whose next cell lies elsewhere (a swap would put it back a cell, and
// in a queue every walker coming up behind it did so again). Held up for Vorbei_nach steps,
// the walker goes on beside the one in its way; its step then depends on nobody else, so no
// crowd holds anybody for longer, and no ring of walkers waits on each other for ever. Its
// own target, while somebody stands there, it takes beside that one only when its order has
// no other (a building's door); a fisher looks for another place once it has waited as long
// as its own catch there takes. (Going in beside, every fisher waiting for a place went in
// as soon as the one at work there turned for home, and all fished on one cell.)
int BU_Blockiert(int p, int c) {
    P(p).Bewegungscounter() = 0;
    gehalten_in_diesem_Schritt = true;
    const int schritte = ++gehalten(p);
    if (P(p).Wartezaehler() == 0) BU_Nachbar_wegschicken(c);
    if (PM_Wartezaehler(p, 30) && BU_Ausweichen(p, c)) return 1;
    const int q = person_auf_feld(c, "BU_Blockiert");
    if (q < 0 || schritte <= Vorbei_nach) return -1;
    if (c == P(p).Zielfeld() && ZAU_Ziel_besetzt(p, schritte)) return -1;
    vorbei(p, c);
    return 1;
}

void BU_Nachbar_wegschicken(int c) {
    if (!MG_Feld_gueltig(c)) return;
    const int q = person_auf_feld(c, "BU_Nachbar_wegschicken");
    if (q < 0 || P(q).AuftragID() != 0) return;
    const int m = BU_Freies_Nachbarfeld(q);
    if (m != -1) BU_Ziel_setzen(q, m);
}

int BU_Freies_Nachbarfeld(int q) {
    if (!person_pruefen(q, "BU_Freies_Nachbarfeld")) return -1;
    const int feld = P(q).Feld();
    for (int d = 1; d <= 6; ++d) {
        const int n = feld + FFU_Nachbarfeld(d);
        if (MG_Feld_gueltig(n) && PFU_Feld_begehbar(n) && K(n).Person() < 0) return n;
    }
    return -1;
}

bool BU_Ausweichen(int p, int c) {
    if (!person_pruefen(p, "BU_Ausweichen") || !MG_Feld_gueltig(c)) return false;
    const int q = person_auf_feld(c, "BU_Ausweichen");
    if (q < 0 || q == p) return false;
    const int a = P(p).Feld();
    // Somebody who has just stepped, or who works out its counter on its target, does not swap;
    // an idle person does, and a walker whose next cell is the walker's.
    if (P(q).Bewegungscounter() != 0) return false;
    if (P(q).AuftragID() >= 1 && naechstes_Feld(q) != a) return false;
    feld_verlassen(p);
    feld_verlassen(q);
    P(p).Letztes_Feld() = a;
    P(q).Letztes_Feld() = c;
    P(p).Feld() = c;
    P(q).Feld() = a;
    Pfadschritt_weiter(p);
    Pfadschritt_weiter(q);
    AU_Schritt_animieren(p);
    AU_Schritt_animieren(q);
    feld_betreten(p, c);
    feld_betreten(q, a);
    P(p).Bewegungscounter() = 9;
    P(q).Bewegungscounter() = 9;
    P(p).Wartezaehler() = 0;
    P(q).Wartezaehler() = 0;
    return true;
}

void BU_Leerlauf(int p) {
    if (!PM_Person_gueltig(p) || P(p).AuftragID() != 0) return;
    // An idle person moved aside rests out its counter like a walker: before it may be moved
    // again (a second swap in the same step was a jump across two cells), and not for good.
    if (P(p).Bewegungscounter() > 0) P(p).Bewegungscounter() -= 1;
    if (!PM_Wartezaehler(p, 398)) return;
    if (JU_Person_Job_Schritt(p)) return;
    if (BU_Umschauen(p)) return;
    BU_Freien_Platz_aufsuchen(p);
}

bool BU_Feld_frei(int c) {
    return MG_Feld_gueltig(c) && K(c).Block() == -1 && K(c).Ambiente() == -1 && K(c).Person() == -1;
}

bool BU_Umschauen(int p) {
    if (!person_pruefen(p, "BU_Umschauen")) return false;
    const int feld = P(p).Feld();
    for (int d = 1; d <= 6; ++d) {
        const int o = FFU_Nachbarfeld(d);
        const int nachbar = feld + o;
        const int gegenueber = feld - o;
        if (!MG_Feld_gueltig(nachbar)) continue;
        const bool bedraengt = K(nachbar).Person() >= 0 || K(nachbar).Block() > -1;
        if (bedraengt && BU_Feld_frei(gegenueber)) {
            BU_Ziel_setzen(p, gegenueber);
            return true;
        }
    }
    return false;
}

bool BU_Freien_Platz_aufsuchen(int p) {
    if (!person_pruefen(p, "BU_Freien_Platz_aufsuchen")) return false;
    // A person on a free cell stays; one standing beside somebody else goes.
    if (K(P(p).Feld()).Block() == -1 && K(P(p).Feld()).Person() == p) return false;
    const int t = Schneckenroutine(P(p).Feld(), 30, P(p).Spieler());
    if (t < 0) return false;
    BU_Ziel_setzen(p, t);
    return true;
}

void BU_Ziel_setzen(int p, int t) {
    if (!PM_Person_gueltig(p)) return;
    P(p).AuftragID() = 3;
    P(p).Bewegungscounter() = 9;
    PM_Ziel_setzen(p, t);
    AU_Animation_gehen(p);
    GU_Arbeitslos_plus(p);
}
