/*
 * Brings finished buildings into service, houses couples in homes and tears buildings down.
 * OM_Objekt_in_Betrieb_nehmen registers a first build (room, counts, harbour, slots). It turns
 * homes and start buildings with an upgrade link into a site of the next type, keeping Erster_Typ
 * so OM_Abriss later takes counts off the same type. OM_Wohnraum_vergeben spends two of a house's
 * Zaehler places per couple, with OM_Person_in_Naehe_aufnehmen finding the wife. Hausneid holds
 * the highest Neid of any home put in service, and OM_Hausneid_Verrechnen measures a home against
 * it.
 */
#include "economy/Objekte_Betrieb.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "economy/Arbeiterslots.h"
#include "economy/Baumenue.h"
#include "economy/Baustelle.h"
#include "economy/Errungenschaften.h"
#include "economy/Objekte.h"
#include "economy/Spieler.h"
#include "economy/Haefen.h"
#include "economy/KI.h"
#include "economy/Schiffe.h"
#include "economy/Diagramm.h"
#include "economy/Warenstatistik.h"
#include "population/Animation.h"
#include "population/Bauauftraege.h"
#include "population/Befehlsliste.h"
#include "world/Hasen.h"
#include "population/Jobschritt.h"
#include "population/Personen_Skills.h"
#include "world/Kartengenerator.h"
#include "world/Landschaft.h"
#include "world/Pfade.h"
#include "population/Wohnraum.h"
#include "world/Ernte.h"
#include "world/Wachstum.h"
#include "foundation/Ganzzahl.h"
#include "foundation/Fehler.h"
#include "foundation/Geometrie.h"
#include "foundation/Info.h"
#include "population/Personenindex.h"
#include "foundation/Schablonen.h"
#include "economy/Warenindex.h"
#include "population/Personen.h"
#include "population/Personen_Leben.h"
#include "world/Karte.h"

int Hausneid = 0;

namespace {

// Furthest a wife may live from the man.
constexpr int Heirat_Reichweite = 120;

bool modus_ist(const Objekt_Item& v, std::initializer_list<const char*> arten) {
    for (const char* a : arten)
        if (v.Modus == a) return true;
    return false;
}

// Null for a slot outside 0..Objekt_Warenslots-1 or an invalid object, so the three mark functions
// below ignore bad input.
int* slotmarke(int o, int k) {
    if (k < 0 || k >= Objekt_Warenslots || !OM_Objekt_gueltig(o)) return nullptr;
    return &Objekte[static_cast<std::size_t>(o)].Slot_Raeumen(k);
}

// The woman leaves the single-women index first; every caller returns right after, so the search
// loop never reads the changed index.
void heiraten(int frau_clan, int clan, int mann, int frau, int heim) {
    IndexU_Item_Delet(2, 0, frau);
    PM_Heirat(frau_clan, clan, mann, frau, heim);
}

}  // namespace

void OM_Slotmarke_setzen(int o, int k) {
    if (int* m = slotmarke(o, k)) *m = 1;
}

void OM_Slotmarke_loeschen(int o, int k) {
    if (int* m = slotmarke(o, k)) *m = -1;
}

bool OM_Slotmarke_gesetzt(int o, int k) {
    const int* m = slotmarke(o, k);
    return m && *m == 1;
}

void OM_Objekt_in_Betrieb_nehmen(int o) {
    Objektzeile* ob = OM_Zeile(o, "OM_Objekt_in_Betrieb_nehmen");
    if (!ob || OM_Baumaterial_fehlt(o)) return;
    const int c = ob->Besitzer();
    const int f = ob->Feld();
    const Objekt_Item* v = OM_Vorlage(ob->Typ(), "OM_Objekt_in_Betrieb_nehmen");
    if (!v) return;
    const int t = ob->Typ();
    // Ausbau -1 marks a building never in service; an upgrade sets 1 below, so finishing the
    // upgrade skips the first-build registration.
    const bool erster_bau = ob->Ausbau() == -1;
    if (erster_bau) {
        // Room and counts go on this type; demolition takes them off the same type.
        ob->Erster_Typ() = t;
        GU_Baustelle_fertig(c);
        KI_Objekt_abmelden(o);
        GU_Wohnraum_hinzu(c, o);
        if (OM_ist_Hafen(t)) Hafen_registrieren(o);
        BMU_Zaehler_aendern(c, OM_Zaehltyp(t), 1, 0);
    }
    // A demolition asked for during construction runs only after the first-build counts went in,
    // so OM_Abriss removes the room and count just added.
    if (ob->Zustand() == 1) {
        OM_Abriss(o);
        return;
    }
    if (!erster_bau) {
        if (MG_Feld_gueltig(f)) Karte[static_cast<std::size_t>(f)].Ambiente() = t;
    } else {
        OM_Slots_Arbeiter_einrichten(o, t);
        OM_Slots_Waren_einrichten(o, t);
        if (c == SpielerID) GUI_Info_add(255, f, v->Titel);
    }
    const bool home = v->Modus == "Home";
    if (home) {
        ESU_Haus_pruefen(c, v->Neid);
        if (v->Neid > Hausneid) Hausneid = v->Neid;
    }
    // Example: a home whose Updatelink is 6 gets the material of type 6 entered, Typ 6 and Ausbau
    // 1, while Erster_Typ keeps its first type.
    if ((home || modus_ist(*v, {"Start", "Startex"})) && v->Updatelink >= 1) {
        const int folge = v->Updatelink;
        if (!OM_Vorlage(folge, "OM_Objekt_in_Betrieb_nehmen")) return;
        BPU_Baumaterial_eintragen(o, c, folge);
        ob->Typ() = folge;
        ob->Ausbau() = 1;
    }
}

void OM_Slots_Arbeiter_einrichten(int o, int typ) {
    Objektzeile* ob = OM_Zeile(o, "OM_Slots_Arbeiter_einrichten");
    const Objekt_Item* v = OM_Vorlage(typ, "OM_Slots_Arbeiter_einrichten");
    if (!ob || !v) return;
    if (modus_ist(*v, {"Produktion", "Lager", "Start", "Startex", "Hafen", "Hafen2"}))
        OB_Slots_oeffnen(v->Platz, o, ob->Besitzer());
}

void OM_Slots_Waren_einrichten(int o, int typ) {
    const Objekt_Item* v = OM_Vorlage(typ, "OM_Slots_Waren_einrichten");
    if (!OM_Zeile(o, "OM_Slots_Waren_einrichten") || !v) return;
    if (!modus_ist(*v, {"Produktion", "Lager", "Hafen", "Hafen2"})) return;
    for (int k = 0; k < Objekt_Warenslots; ++k)
        OM_Warenslot_einrichten(o, k, v->Slots[static_cast<std::size_t>(k)].WarenID);
}

// Marries the man to the first woman in index order who passes, not the nearest: she must be of
// age, on the anchor field's island and within Heirat_Reichweite of him.
bool OM_Person_in_Naehe_aufnehmen(int o, int mann) {
    Objektzeile* ob = OM_Zeile(o, "OM_Person_in_Naehe_aufnehmen");
    if (!ob) return false;
    if (!PM_Person_gueltig(mann) || !MG_Feld_gueltig(ob->Feld()) || !GU_Clan_gueltig(ob->Besitzer())) {
        Fehler_melden("OM_Person_in_Naehe_aufnehmen > unbekannter Mann, Ankerfeld oder Besitzer: " +
                      std::to_string(mann) + "/" + std::to_string(o));
        return false;
    }
    const int c = ob->Besitzer();
    const int insel = Karte[static_cast<std::size_t>(ob->Feld())].Insel();
    const int mann_feld = Personen[static_cast<std::size_t>(mann)].Feld();
    const bool nur_eigene = Spieler[static_cast<std::size_t>(c)].Edikt_nur_eigene() == 1;
    const int letzter =
        std::min(SingelFrau_Index.Letzter_Platz, static_cast<int>(SingelFrau_Index.Eintraege.size()) - 1);
    for (int i = 0; i <= letzter; ++i) {
        const int w = SingelFrau_Index.Eintraege[static_cast<std::size_t>(i)];
        if (!PM_Person_gueltig(w)) continue;
        Personenzeile& frau = Personen[static_cast<std::size_t>(w)];
        // Every girl is listed from her birth on; she is no wife before her age.
        if (frau.Alter() < Frau_Mindestalter) continue;
        const int d = frau.Spieler();
        if (!MG_Feld_gueltig(frau.Feld()) || !GU_Clan_gueltig(d)) continue;
        if (Karte[static_cast<std::size_t>(frau.Feld())].Insel() != insel) continue;
        if (FFU_Distanz(frau.Feld(), mann_feld) > Heirat_Reichweite) continue;
        if (nur_eigene) {
            if (d != c) continue;
            heiraten(d, c, mann, w, o);
            return true;
        }
        if (Spieler[static_cast<std::size_t>(d)].Abwerbeschutz() != 1) {
            if (d == c) {
                heiraten(d, c, mann, w, o);
                return true;
            }
            // From an unprotected other clan only a woman without a job is won; she then walks to
            // the house with order 3.
            if (frau.AuftragID() != 0) continue;
            heiraten(d, c, mann, w, o);
            frau.AuftragID() = 3;
            PM_Ziel_setzen(w, ob->Feld());
            frau.Bewegungscounter() = 9;
            GU_Arbeitslos_plus(w);
            return true;
        }
        if (d == c) {
            heiraten(d, c, mann, w, o);
            return true;
        }
        // A protected woman of another clan is not taken; her happiness chance drops by one and
        // the search goes on.
        PM_Person_Glueck_chance(w, -1);
    }
    return false;
}

// Zaehler counts free places, two per couple; returns 0 for a missing row or fewer than two free,
// 1 when a couple moved in, 2 when no wife was found. Example: Zaehler 3 leaves 1, so the house
// leaves the free-room list.
int OM_Wohnraum_vergeben(int clan, int platz, int mann, int o) {
    Objektzeile* ob = OM_Zeile(o, "OM_Wohnraum_vergeben");
    if (!ob || ob->Zaehler() < 2) return 0;
    const bool paar = OM_Person_in_Naehe_aufnehmen(o, mann);
    if (paar) {
        Personen[static_cast<std::size_t>(mann)].HeimID() = o;
        PM_Bewohner_eintragen(o, mann);
        ob->Zaehler() -= 2;
    }
    if (ob->Zaehler() < 2) WRU_Wohnraum_austragen(clan, platz);
    return paar ? 1 : 2;
}

// Example: Neid 4 against Hausneid 10 gives -6; a row that is not a home is reported and counts as
// Neid 0.
int OM_Hausneid_Verrechnen(int o) {
    Objektzeile* ob = OM_Zeile(o, "OM_Hausneid_Verrechnen");
    if (!ob) return -Hausneid;
    const Objekt_Item* v = OM_Vorlage(ob->Typ(), "OM_Hausneid_Verrechnen");
    if (v && v->Modus == "Home") {
        int neid = v->Neid;
        Summe_addieren(neid, -std::int64_t{Hausneid});
        return neid;
    }
    Fehler_melden("OM_Hausneid_Verrechnen -> konnte das Wohnhaus nicht Identifizieren: " +
                  (v ? v->Titel : ""));
    return -Hausneid;
}

// A complete home is refused while OB_Keine_Arbeiter is false; an invalid object or a site missing
// material is never refused.
bool OM_Abriss_verweigert(int objekt) {
    return OM_Objekt_gueltig(objekt) && !OM_Baumaterial_fehlt(objekt) && OM_Objekt_ist_Home(objekt) &&
           !OB_Keine_Arbeiter(objekt);
}

// Returns 1 only once Zustand reaches 2; a failing step returns 0 with Zustand left at 1, so a
// later call can retry. Workers leave and the store empties before any index or count is removed.
int OM_Abriss(int objekt) {
    Objektzeile* ob = OM_Zeile(objekt, "OM_Abriss");
    if (!ob) return 0;
    const int vorher = ob->Zustand();
    if (vorher == 2) return 0;
    // If material is still missing after the orders are cancelled, the call below returns at once
    // and this gives 0; otherwise it finds Zustand 1 and comes back here for the full demolition.
    if (OM_Baumaterial_fehlt(objekt)) {
        ob->Zustand() = 1;
        JU_Materialauftraege_streichen(objekt);
        OM_Objekt_in_Betrieb_nehmen(objekt);
        return ob->Zustand() == 2 ? 1 : 0;
    }
    if (OM_Abriss_verweigert(objekt)) return 0;
    ob->Zustand() = 1;
    const int c = ob->Besitzer();
    if (!OB_Alle_Arbeiter_entlassen(c, objekt)) return 0;
    ERU_Gebaeude_entfernt(objekt);
    WU_Gebaeude_entfernt(objekt);
    OM_Warenslots_leeren(objekt);
    if (!OM_Warenlager_leer(objekt)) return 0;
    OM_Warenindex_bereinigen(objekt);
    GU_Wohnraum_entfernen(objekt);
    const int erster = OM_Erster_Typ(objekt);
    // Counts come off the counting type of the first type, where OM_Objekt_in_Betrieb_nehmen added
    // them; an unknown first type is used as it stands.
    const int t = OM_Vorlage(erster, "OM_Abriss") ? OM_Zaehltyp(erster) : erster;
    IndexU_Item_Delet(0, t, ob->Feld());
    BMU_Zaehler_aendern(c, t, -1, -1);
    ob->Zustand() = 2;
    WU_Wachstumsauftrag_hinzufuegen(6, 0, ob->Feld(), c, objekt, -1);
    return 1;
}
