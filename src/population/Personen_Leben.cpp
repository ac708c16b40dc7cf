/*
 * Runs the life of persons. Each step, the loop over all rows applies birthdays, the monthly
 * vitality and happiness change and the monthly clan figures; persons whose step only counts down
 * take a short way. The other routines act on one person and keep the clan and world totals in
 * step: eating, hunger checks, dying at vitality 1, the inheritance and family unlinking that go
 * with death, marriage, change of clan, moving into a home and leaving a workplace. Most routines
 * first check that the row lives and report by routine name when it does not.
 */
#include "population/Personen_Leben.h"

#include <algorithm>

#include "economy/Arbeiterslots.h"
#include "economy/Baumenue.h"
#include "economy/Geldkreis.h"
#include "economy/Logik.h"
#include "economy/Objekte.h"
#include "economy/Objekte_Betrieb.h"
#include "economy/Spieler.h"
#include "foundation/Fehler.h"
#include "foundation/Ganzzahl.h"
#include "foundation/Geometrie.h"
#include "foundation/Info.h"
#include "foundation/Namen.h"
#include "population/Personenindex.h"
#include "population/Personennamen.h"
#include "platform/base/Zufall.h"
#include "population/Animation.h"
#include "population/Arbeitsamt.h"
#include "population/Edikte.h"
#include "population/Personen.h"
#include "economy/Errungenschaften.h"
#include "economy/KI.h"
#include "economy/Objekte.h"
#include "economy/Objekte_Betrieb.h"
#include "population/Bewegung.h"
#include "economy/Baustelle.h"
#include "economy/Haefen.h"
#include "population/Jobarchiv.h"
#include "population/Jobschritt.h"
#include "population/Personen_Skills.h"
#include "world/Hasen.h"
#include "world/Kartengenerator.h"
#include "world/Landschaft.h"
#include "world/Pfade.h"
#include "world/Wachstum.h"
#include "world/Karte.h"

namespace {

Personenzeile& zeile(int p) { return Personen[static_cast<std::size_t>(p)]; }

Personenzeile* lebende(int person, const char* routine) {
    if (PM_Person_lebt(person)) return &zeile(person);
    Fehler_melden(std::string(routine) + " > keine lebende Person: " + std::to_string(person));
    return nullptr;
}

// Returns nullptr for an owning clan out of range, so callers skip the clan totals instead of
// indexing outside Spieler.
Spielerzeile* clan_von(const Personenzeile& p, const char* routine) {
    if (GU_Clan_gueltig(p.Spieler())) return &Spieler[static_cast<std::size_t>(p.Spieler())];
    Fehler_melden(std::string(routine) + " > unbekannter Clan: " + std::to_string(p.Spieler()));
    return nullptr;
}

bool kinderplatz_frei(const Personenzeile& p) {
    for (int k = 0; k < 5; ++k)
        if (p.KindID(k) == -1) return true;
    return false;
}

// The monthly figures the clan evaluation reads.
void monatszahlen(int person) {
    // This runs once a month for each living person. Every purse adds to the clan's wealth, and
    // only women feed the marriage and child figures.
    Personenzeile& p = zeile(person);
    Spielerzeile* s = clan_von(p, "PM_Person_Tick");
    if (!s) return;
    s->Vermoegen() += p.Gold();
    if (p.Geschlecht() != 2) return;
    if (p.PartnerID() != -1) {
        s->Frauen_mit_Partner() += 1;
        // A couple counts as rich above 100 gold together, which is exactly the 101 a birth needs.
        if (PM_Person_gueltig(p.PartnerID()) && p.Gold() + zeile(p.PartnerID()).Gold() > 100)
            s->Frauen_Paar_reich() += 1;
    }
    if (p.AuftragID() == 0) s->Frauen_untaetig() += 1;
    if (kinderplatz_frei(p)) s->Frauen_Kinderplatz() += 1;
}

// The movement and animation of a person who only counts in this step: the movement
// counter still running down (a walker wears its path on the way as it goes) or, idle,
// the rest after being moved aside and the waiting counter that cannot pass its limit
// with this draw, and the animation staying in its group. It does what the full way does
// for such a person, without its many checks; false (nothing done) for every other person.
bool nur_zaehlen(int person, Personenzeile& p) {
    if (p.Hunger() < 1) return false;
    // A negative frame means the animation leaves its group, which only the full way handles.
    const int bild = AU_Bild_in_der_Gruppe(p.AnimationID());
    if (bild < 0 || !MG_Feld_gueltig(p.Feld())) return false;
    if (p.AuftragID() >= 1) {
        // A counter that has run down means the step ends or the person arrives, so the full way
        // is needed.
        if (p.Bewegungscounter() <= 0) return false;
        const bool unterwegs = p.Feld() != p.Zielfeld();
        if (unterwegs && !MG_Feld_gueltig(p.Zielfeld())) return false;
        p.Bewegungscounter() -= 1;
        if (unterwegs) SLB_Trampelpfad(person);
    } else if (p.AuftragID() == 0) {
        // The draw adds at most 4.
        if (p.Wartezaehler() > 398 - 4) return false;
        if (p.Bewegungscounter() > 0) p.Bewegungscounter() -= 1;  // the rest after being moved aside
        p.Wartezaehler() += Random(5);
    } else {
        // A negative order code always takes the full way.
        return false;
    }
    p.AnimationID() = bild;
    return true;
}

}  // namespace

void PM_Personen_Tick() {
    // The bound is fixed before the loop, so rows created during this step, such as births, wait
    // for the next step. The validity check stops the loop at the end of the vector.
    const int bis = Personen_hoechster_Index;
    for (int p = 0; p <= bis && PM_Person_gueltig(p); ++p) {
        if (zeile(p).Hunger() <= 0) continue;
        if (JA_Schnellwege) {
            // The person's own tick does nothing on most steps: no birthday, no month's work.
            const Personenzeile& q = zeile(p);
            // These three cases are the only ones in which PM_Person_Tick changes anything.
            if (Monatsschritt == 0 || Monatsflag || q.Geburtstag() == Jahresschritt) PM_Person_Tick(p);
            // The short way was taken, so movement and animation are already done for this step.
            if (nur_zaehlen(p, zeile(p))) continue;
        } else {
            PM_Person_Tick(p);
        }
        BU_Person_bewegen(p);
        // After moving, the row may no longer hold a living person, so this is checked again
        // before animating.
        if (PM_Person_lebt(p)) AU_Person_animieren(p);
    }
}

void PM_Person_Tick(int person) {
    if (!lebende(person, "PM_Person_Tick")) return;
    PM_Geburtstag(person);
    // Once a month vitality drops by 1 but stops at 1, the exact value at which PM_Person_stirbt
    // acts.
    if (Monatsschritt == 0) {
        Personenzeile& p = zeile(person);
        if (p.Hunger() > 1) p.Hunger() -= 1;
        PM_Glueck_berechnen(person);
    }
    if (Monatsflag) monatszahlen(person);
}

void PM_Geburtstag(int person) {
    Personenzeile* p = lebende(person, "PM_Geburtstag");
    // The age grows only on the person's own step of the year.
    if (!p || p->Geburtstag() != Jahresschritt) return;
    p->Alter() += 1;
    WAlt += 1;
    if (Spielerzeile* s = clan_von(*p, "PM_Geburtstag")) s->Alter_Summe() += 1;
    ESU_Personen_pruefen(person);
    // From 101 on, eating no longer restores vitality (see PM_Essen_Vitalitaet).
    if (p->Alter() >= 101) GUI_Info_add(280, p->Feld(), "");
}

void PM_Glueck_berechnen(int person) {
    Personenzeile* p = lebende(person, "PM_Glueck_berechnen");
    if (!p) return;
    // d sums the month's change. Vitality over 75 gives +1, under 50 gives -1, and 50 to 75 gives
    // nothing; then come four edicts and the home. Example: vitality 40, homeless, edicts 0 gives
    // d = -1 - Hausneid.
    int d = 0;
    if (p->Hunger() > 75)
        d += 1;
    else if (p->Hunger() < 50)
        d -= 1;
    d += EDU_Glueck_Edikt_D(person);
    d += EDU_Glueck_Edikt_C(person);
    const int heim = p->HeimID();
    // A home ID that points nowhere is reported and then treated as homeless.
    if (heim >= 0 && !OM_Objekt_gueltig(heim))
        Fehler_melden("PM_Glueck_berechnen > unbekanntes Heim: " + std::to_string(heim));
    if (OM_Objekt_gueltig(heim)) {
        d += EDU_Glueck_Wohnen(person);
        d += OM_Hausneid_Verrechnen(heim);
    } else {
        d -= Hausneid;
    }
    d += EDU_Glueck_Edikt_B(person);
    d += EDU_Glueck_Edikt_A(person);
    PM_Person_Glueck_chance(person, d);
}

void PM_Person_Glueck_chance(int person, int delta) {
    if (!PM_Person_gueltig(person)) {
        Fehler_melden("PM_Person_Glueck_chance > unbekannte Person: " + std::to_string(person));
        return;
    }
    Personenzeile& p = zeile(person);
    if (p.Hunger() < 1) {
        Fehler_melden("PM_Person_Glueck_chance versucht bei TOTE Person zu arbeiten: " +
                      std::to_string(person));
        return;
    }
    // The clan's satisfaction figures hold each member's happiness. The old value comes out before
    // the change and the new one goes in after it, so they stay in step.
    GU_Zufriedenheit_aendern(p.Spieler(), p.Glueck(), false);
    // The sum is taken in 64 bits so a huge delta cannot overflow. Example: 95 + 10 gives 100, and
    // 5 - 20 gives 0.
    p.Glueck() = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{p.Glueck()} + delta, 0, 100));
    GU_Zufriedenheit_aendern(p.Spieler(), p.Glueck(), true);
}

bool PM_Hunger_pruefen(int person) {
    Personenzeile* p = lebende(person, "PM_Hunger_pruefen");
    // Vitality 75 or more gives false. Below that, a person younger than 50 plus a Random(20) draw
    // gives true. An older person gives true only under the pension edict, if the clan holds 101
    // gold or more and the person is under 85; the clan then first pays the person 1 gold.
    if (!p || p->Hunger() >= 75) return false;
    if (p->Alter() < 50 + Random(20)) return true;
    Spielerzeile* s = clan_von(*p, "PM_Hunger_pruefen");
    if (s && s->Edikt_Rente() == 1 && s->Gold() >= 101 && p->Alter() < 85) {
        GKU_ED_von_Spieler_zu_Person(p->Spieler(), person, 1);
        return true;
    }
    return false;
}

void PM_Essen_Vitalitaet(int person) {
    Personenzeile* p = lebende(person, "PM_Essen_Vitalitaet");
    if (!p) return;
    // From 101 years on, eating sets vitality to 8 instead of raising it, whatever its value was.
    if (p->Alter() >= 101) {
        p->Hunger() = 8;
        return;
    }
    p->Hunger() += 50;
    // Example: 20 becomes 70 and is raised to 80, while 60 becomes 110 and stays there.
    if (p->Hunger() < 76) p->Hunger() = 80;
}

void PM_Luxus_Glueck(int person, int, int objekt) {
    if (!lebende(person, "PM_Luxus_Glueck")) return;
    if (!OM_Objekt_gueltig(objekt)) {
        Fehler_melden("PM_Luxus_Glueck > unbekanntes Objekt: " + std::to_string(objekt));
        return;
    }
    const bool eigenes = Objekte[static_cast<std::size_t>(objekt)].Besitzer() == zeile(person).Spieler();
    // A luxury object of the person's own clan gives +10; one of another clan gives -10.
    PM_Person_Glueck_chance(person, eigenes ? 10 : -10);
}

bool PM_Wartezaehler(int person, int grenze) {
    Personenzeile* p = lebende(person, "PM_Wartezaehler");
    if (!p) return false;
    // Each call adds 0 to 4. Once the counter passes grenze it restarts at 0 and true is returned
    // once.
    p->Wartezaehler() += Random(5);
    if (p->Wartezaehler() <= grenze) return false;
    p->Wartezaehler() = 0;
    return true;
}

bool PM_Person_stirbt(int person) {
    Personenzeile* p = lebende(person, "PM_Person_stirbt");
    // A person dies only at vitality exactly 1, the floor where the monthly decline stops.
    if (!p || p->Hunger() != 1) return false;
    const int feld = p->Feld();
    // On an invalid or blocked cell the person is first sent to a free spot, and death waits for a
    // later call.
    if (!MG_Feld_gueltig(feld) || Karte[static_cast<std::size_t>(feld)].Block() != -1)
        return BU_Freien_Platz_aufsuchen(person);
    WU_Wachstumsauftrag_hinzufuegen(8, 0, feld, p->Spieler(), p->Geschlecht(), -1);
    // The dismissal must come before the row is freed. It needs the workplace ID, and for an idle
    // person it adds an entry to index list 1, which the next line removes again.
    PM_Person_entlassen(person);
    IndexU_Item_Delet(1, 0, person);
    PM_Person_loeschen(person);
    return true;
}

void PM_Erbe_verteilen(int person) {
    if (!PM_Person_gueltig(person)) {
        Fehler_melden("PM_Erbe_verteilen > unbekannte Person: " + std::to_string(person));
        return;
    }
    Personenzeile& p = zeile(person);
    const int geld = p.Gold();
    const int clan = p.Spieler();
    // A negative purse passes on no debt, and an unknown clan has nobody to pay.
    if (geld < 0 || !GU_Clan_gueltig(clan)) return;

    std::vector<int> erben;
    // Fields 27 to 34 are the mother, father, partner and the five children.
    for (int f = 27; f <= 34; ++f) {
        const int e = p.feld(f);
        if (e != -1 && e != person && PM_Person_lebt(e)) erben.push_back(e);
    }
    if (erben.empty()) {
        // With no living relative, the other living clan members share the purse. If the clan
        // counts no members at all, the clan takes the whole purse.
        const int m = Spieler[static_cast<std::size_t>(clan)].Mitglieder();
        if (m < 1) {
            Spieler[static_cast<std::size_t>(clan)].Gold() += geld;
            p.Gold() = 0;
            return;
        }
        for (int i = 0; i <= Personen_hoechster_Index && PM_Person_gueltig(i); ++i)
            if (i != person && PM_Person_lebt(i) && zeile(i).Spieler() == clan) erben.push_back(i);
        // Only the members actually paid count, so no gold is lost or made when the count is off.
        const int anteil = static_cast<int>(Floor_div(geld, m));
        // Example: 100 gold with 3 members counted but only two others alive gives each of them
        // 33, and 34 goes to the clan.
        for (int e : erben) zeile(e).Gold() += anteil;
        p.Gold() = 0;
        GKU_Nachlass_an_Spieler(clan, geld - anteil * static_cast<int>(erben.size()));
        return;
    }
    const int n = static_cast<int>(erben.size());
    // Example: 100 gold among 3 relatives gives 33 each, and the clan receives the remaining 1.
    const int anteil = static_cast<int>(Floor_div(geld, n));
    for (int e : erben) zeile(e).Gold() += anteil;
    p.Gold() = 0;
    GKU_Nachlass_an_Spieler(clan, geld - anteil * n);
}

void PM_Familie_austragen(int person) {
    if (!PM_Person_gueltig(person)) {
        Fehler_melden("PM_Familie_austragen > unbekannte Person: " + std::to_string(person));
        return;
    }
    Personenzeile& p = zeile(person);
    // Removes the person from both parents' child slots, freeing those slots.
    for (int elternteil : {p.MutterID(), p.VaterID()}) {
        if (!PM_Person_gueltig(elternteil)) continue;
        for (int k = 0; k < 5; ++k)
            if (zeile(elternteil).KindID(k) == person) zeile(elternteil).KindID(k) = -1;
    }
    // The partner's link is cleared only while it still points back to this person.
    if (PM_Person_gueltig(p.PartnerID()) && zeile(p.PartnerID()).PartnerID() == person)
        zeile(p.PartnerID()).PartnerID() = -1;
    p.PartnerID() = -1;
    // Last, the person's children lose their parent link to this person.
    PM_Eltern_austragen(person);
}

void PM_Eltern_austragen(int person) {
    if (!PM_Person_gueltig(person)) return;
    Personenzeile& p = zeile(person);
    for (int k = 0; k < 5; ++k) {
        const int kind = p.KindID(k);
        if (!PM_Person_gueltig(kind)) continue;
        // Only a link that names this person is cleared; the child's other parent keeps theirs.
        if (zeile(kind).MutterID() == person) zeile(kind).MutterID() = -1;
        if (zeile(kind).VaterID() == person) zeile(kind).VaterID() = -1;
    }
}

void PM_Heirat(int frau_clan, int neuer_clan, int mann, int frau, int heim) {
    if (!lebende(mann, "PM_Heirat") || !lebende(frau, "PM_Heirat")) return;
    // A woman from another clan first moves to neuer_clan with all her counters.
    if (frau_clan != neuer_clan) PM_Clanwechsel(neuer_clan, frau_clan, frau);
    NGU_Namen_kopieren(frau, mann);
    zeile(frau).PartnerID() = mann;
    zeile(mann).PartnerID() = frau;
    // She takes the first free resident slot of heim.
    PM_Bewohner_eintragen(heim, frau);
}

void PM_Clanwechsel(int neu, int alt, int person) {
    if (neu == alt) return;
    Personenzeile* p = lebende(person, "PM_Clanwechsel");
    if (!p) return;
    if (!GU_Clan_gueltig(neu) || !GU_Clan_gueltig(alt)) {
        Fehler_melden("PM_Clanwechsel > unbekannter Clan: " + std::to_string(neu) + "/" +
                      std::to_string(alt));
        return;
    }
    // Her happiness leaves the old clan's satisfaction first and enters the new clan's at the end.
    GU_Zufriedenheit_aendern(alt, p->Glueck(), false);
    if (neu == SpielerID) GUI_Info_add(254, p->Feld(), NGU_Personenname(person));
    if (alt == SpielerID) GUI_Info_add(253, p->Feld(), NGU_Personenname(person));
    // She is dismissed while still counted in the old clan, before the member and unemployed
    // counters move over.
    PM_Person_entlassen(person);
    GU_Zaehler_uebertragen(alt, neu, Spielerzeile::Nr_Mitglieder);
    GU_Zaehler_uebertragen(alt, neu, Spielerzeile::Nr_Arbeitslose);
    // This check comes after the member counter has left the old clan, so a clan losing its last
    // member is noticed.
    GU_Clan_leer_pruefen(alt);
    p->Spieler() = neu;
    p->Bewegungscounter() = 19;
    AU_Animation_stehen(person);
    Spieler[static_cast<std::size_t>(alt)].Alter_Summe() -= p->Alter();
    Spieler[static_cast<std::size_t>(neu)].Alter_Summe() += p->Alter();
    GU_Zaehler_uebertragen(alt, neu,
                           p->Geschlecht() == 2 ? Spielerzeile::Nr_Frauen : Spielerzeile::Nr_Maenner);
    GU_Zufriedenheit_aendern(neu, p->Glueck(), true);
    BMU_Stufe_aktualisieren(neu);
}

void PM_Bewohner_eintragen(int heim, int person) {
    if (!PM_Person_gueltig(person) || heim < 0 || static_cast<std::size_t>(heim) >= OB_Slots.size()) {
        Fehler_melden("PM_Bewohner_eintragen > unbekanntes Heim oder unbekannte Person: " +
                      std::to_string(heim) + "/" + std::to_string(person));
        return;
    }
    for (OB_Slot& s : OB_Slots[static_cast<std::size_t>(heim)]) {
        // The first slot with status -1 and no person is taken. If no slot is free, nothing
        // changes, HeimID included.
        if (s.Status == -1 && s.Person == -1) {
            s = {0, person};
            zeile(person).HeimID() = heim;
            return;
        }
    }
}

void PM_Person_entlassen(int person) {
    if (!PM_Person_gueltig(person)) {
        Fehler_melden("PM_Person_entlassen > unbekannte Person: " + std::to_string(person));
        return;
    }
    Personenzeile& p = zeile(person);
    // A person who is working is reported but still dismissed.
    if (p.AuftragID() != 0) Fehler_melden("Eine Person, die in diesen moment arbeitet wurde entlassen ");
    const int o = p.ArbeitsplatzID();
    if (o < 0) return;
    if (o >= 0 && static_cast<std::size_t>(o) < OB_Slots.size()) {
        for (int k = 0; k <= OB_MaxSlot; ++k) {
            if (!OB_Slot_offen(o, k) || OB_Arbeiter_des_Slots(o, k) != person) continue;
            OB_Arbeiter_austragen(o, k);
            // Exactly one free slot after the removal means the workplace was full before. Only in
            // that case is it entered at the job office for its owner.
            if (OB_Anzahl_freie_Slots(o) == 1 && OM_Objekt_gueltig(o))
                AAU_Stelle_eintragen(Objekte[static_cast<std::size_t>(o)].Besitzer(), o);
            break;
        }
    } else {
        Fehler_melden("PM_Person_entlassen > unbekannter Arbeitsplatz: " + std::to_string(o));
    }
    // Also without a slot of its own: a workplace that does not hold the person is none.
    p.ArbeitsplatzID() = -1;
    if (p.AuftragID() == 0) {
        IndexU_Item_Delet(4, 0, person);
        IndexU_Item_Add(1, 0, person);
    }
}

// Counts the own player's living, idle persons who have no workplace, hold a worker index slot and
// stand closer than PM_Naehe to feld.
int PM_Arbeitslose_in_Naehe(int feld) {
    int n = 0;
    for (int i = 0; i <= Personen_hoechster_Index && PM_Person_gueltig(i); ++i) {
        const Personenzeile& p = zeile(i);
        if (p.Hunger() >= 1 && p.Spieler() == SpielerID && p.AuftragID() == 0 && p.ArbeitsplatzID() == -1 &&
            p.Arbeiter_Indexplatz() != -1 && FFU_Distanz(p.Feld(), feld) < PM_Naehe)
            ++n;
    }
    return n;
}
