/*
 * Keeps the table of map objects and the goods slots of each object. A new object reuses the first
 * row whose anchor field is below 1, or else the table grows. Each goods slot counts units in
 * stock, ordered and reserved. A delivery is first registered as an order, its arrival stores a
 * unit and closes the order, a carrier reserves a unit and then takes it. Each store or take also
 * moves the owning clan's count of that ware through GU_Ware_hinzu or GU_Ware_entfernen. A slot
 * enters the goods index IWU when it is set up for a stored ware, and leaves it when it is emptied
 * and freed. A product of a ware that is not carried passes through store, reserve and take in a
 * row, then applies its gold, ship or technique effect.
 */
#include "economy/Objekte.h"

#include "foundation/Tabelleneintrag.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "economy/Arbeiterslots.h"
#include "economy/Geldkreis.h"
#include "economy/Haefen.h"
#include "economy/Objekte_Betrieb.h"
#include "economy/Spieler.h"
#include "economy/KI.h"
#include "economy/Schiffe.h"
#include "economy/Baustelle.h"
#include "economy/Diagramm.h"
#include "economy/Errungenschaften.h"
#include "economy/Warenstatistik.h"
#include "population/Personenindex.h"
#include "population/Animation.h"
#include "population/Bauauftraege.h"
#include "population/Befehlsliste.h"
#include "world/Hasen.h"
#include "population/Personen_Leben.h"
#include "population/Jobschritt.h"
#include "population/Personen_Skills.h"
#include "world/Kartengenerator.h"
#include "world/Landschaft.h"
#include "world/Pfade.h"
#include "population/Wohnraum.h"
#include "world/Ernte.h"
#include "world/Wachstum.h"
#include "foundation/Fehler.h"
#include "foundation/Info.h"
#include "foundation/Schablonen.h"
#include "economy/Warenindex.h"
#include "platform/base/Zufall.h"
#include "population/Personen.h"
#include "world/Karte.h"

// The object number is the row index. Other modules hold these numbers, so rows are never moved,
// only reused.
std::vector<Objektzeile> Objekte;

namespace {

// The table starts with this many rows and grows by one less than it.
constexpr int Objekte_Startzeilen = 10;

// The animation entry of an ambient type, 0 when the type is outside the table.
int animation_von(int typ) {
    // A negative type or one past the table gives 0, so the flag fields always get a defined
    // value.
    if (typ < 0 || static_cast<std::size_t>(typ) >= SBU_Animation_Tabelle.size()) return 0;
    return SBU_Animation_Tabelle[static_cast<std::size_t>(typ)];
}

}  // namespace

// Callers pass their own name, so the report names the routine that asked and not this lookup.
Objektzeile* OM_Zeile(int o, const char* routine) {
    return Tabelleneintrag(Objekte, o, routine, "unbekanntes Objekt");
}

const Objekt_Item* OM_Vorlage(int typ, const char* routine) {
    return Tabelleneintrag(SBU_Objekte, typ, routine, "unbekannter Gebaeudetyp");
}

int OM_Zaehltyp(int typ) { return OM_ist_Hafen2(typ) ? SBU_Hafen_ID : typ; }

int OM_Erster_Typ(int o) {
    const Objektzeile* ob = OM_Zeile(o, "OM_Erster_Typ");
    if (!ob) return -1;
    const int anzahl = static_cast<int>(SBU_Objekte.size());
    // A stored first type is used only when it lies within the template table; -1 and stray values
    // fall through to the derivation below.
    if (ob->Erster_Typ() >= 0 && ob->Erster_Typ() < anzahl) return ob->Erster_Typ();
    int typ = ob->Typ();
    // Ausbau -1 means the object never went through a build-up, so its current type is already its
    // first one.
    if (ob->Ausbau() == -1) return typ;
    // Back along the follow-up links, at most once round all templates.
    for (int schritt = 0; schritt < anzahl; ++schritt) {
        // Each pass looks for a template whose Updatelink points to the current type and steps
        // back to it. For example, with links 5→7 and 7→9, type 9 goes to 7, then to 5, and stops
        // once no template links to 5. The outer bound stops a circular chain of links from
        // looping forever.
        int vorher = -1;
        for (int k = 0; k < anzahl && vorher < 0; ++k)
            if (k != typ && SBU_Objekte[static_cast<std::size_t>(k)].Updatelink == typ) vorher = k;
        if (vorher < 0) break;
        typ = vorher;
    }
    return typ;
}

int OM_Stehender_Typ(int o) {
    const Objektzeile* ob = OM_Zeile(o, "OM_Stehender_Typ");
    if (!ob) return -1;
    // The anchor cell's type is used only while a build-up is in progress with material still
    // missing and the anchor is on the map.
    if (ob->Ausbau() == -1 || !OM_Baumaterial_fehlt(o) || !MG_Feld_gueltig(ob->Feld())) return ob->Typ();
    // The anchor cell still shows the building the object grows from. A value outside the template
    // table falls back to the object's own type.
    const int steht = Karte[static_cast<std::size_t>(ob->Feld())].Ambiente();
    return steht >= 0 && static_cast<std::size_t>(steht) < SBU_Objekte.size() ? steht : ob->Typ();
}

int OM_Objekt_anlegen(int feld, int besitzer, int typ) {
    // An anchor below 1 would mark the row free again.
    if (typ < 0 || static_cast<std::size_t>(typ) >= SBU_Objekte.size() || !GU_Clan_gueltig(besitzer) ||
        feld < 1 || !MG_Feld_gueltig(feld)) {
        Fehler_melden("OM_Objekt_anlegen > unbekannter Typ, Besitzer oder Ankerfeld: " + std::to_string(typ) +
                      "/" + std::to_string(besitzer) + "/" + std::to_string(feld));
        return -1;
    }
    // An empty table, or one with a single row, starts with 10 rows before the search.
    if (Objekte.size() < 2) Objekte.resize(Objekte_Startzeilen);
    // First-fit search: the lowest row whose anchor is below 1 is reused.
    for (std::size_t i = 0; i < Objekte.size(); ++i) {
        if (Objekte[i].Feld() < 1) {
            OM_Objekt_initialisieren(static_cast<int>(i), feld, besitzer, typ);
            return static_cast<int>(i);
        }
    }
    // When every row is taken, the table grows by 9 rows. For example, 10 full rows give the new
    // object number 10 and a table of 19 rows.
    const int neu = static_cast<int>(Objekte.size());
    Objekte.resize(Objekte.size() + Objekte_Startzeilen - 1);
    OM_Objekt_initialisieren(neu, feld, besitzer, typ);
    return neu;
}

void OM_Objekt_initialisieren(int i, int feld, int besitzer, int typ) {
    if (!OM_Objekt_gueltig(i)) {
        Fehler_melden("OM_Objekt_initialisieren > unbekanntes Objekt: " + std::to_string(i));
        return;
    }
    Objektzeile& o = Objekte[static_cast<std::size_t>(i)];
    // Filling with -1 leaves every goods slot marked "no slot" (ware -1), Ausbau at first
    // construction, Erster_Typ unset and Hafen at "none", before the chosen fields are written.
    o.f.fill(-1);
    o.Feld() = feld;
    o.Besitzer() = besitzer;
    o.Typ() = typ;
    o.Flagge() = animation_von(SBU_ID_flag);
    o.Flagge_klein() = animation_von(SBU_ID_flagsmall);
    o.Stillgelegt() = 0;
    o.Besetzung() = OB_MaxSlot;
    o.Verkaufsmarge() = 1;
    o.Mangel() = 0;
    o.Ampelwert() = 0;
    o.Zaehler() = 0;
    o.Zustand() = 0;
    // This runs last, after the row holds its anchor, owner and type.
    OB_Objekt_anlegen(i);
}

void OM_Objekt_loeschen(int i) {
    if (!OM_Objekt_gueltig(i)) {
        Fehler_melden("OM_Objekt_loeschen > unbekanntes Objekt: " + std::to_string(i));
        return;
    }
    Objektzeile& o = Objekte[static_cast<std::size_t>(i)];
    // The harbour is removed while the row still holds its type and harbour field.
    if (OM_ist_Hafen(o.Typ())) Hafen_entfernen(i);
    // Field 0 is kept, so the row does not count as free for OM_Objekt_anlegen until its anchor is
    // set below 1.
    for (int n = 1; n < Objektfeld_Anzahl; ++n) o.feld(n) = -1;
}

void OM_Warenindex_bereinigen(int i) {
    if (!OM_Objekt_gueltig(i)) {
        Fehler_melden("OM_Warenindex_bereinigen > unbekanntes Objekt: " + std::to_string(i));
        return;
    }
    Objektzeile& o = Objekte[static_cast<std::size_t>(i)];
    for (int k = 0; k < Objekt_Warenslots; ++k) {
        // Only slots with nothing in stock, ordered or reserved are dropped. They become "no slot"
        // (-1), while OM_Warenslot_freigeben turns a slot into a free store slot (0).
        if (o.Slot_Ware(k) > -1 && o.Slot_Bestand(k) == 0 && o.Slot_Bestellt(k) == 0 &&
            o.Slot_Reserviert(k) == 0) {
            IWU_Ware_austragen(o.Slot_Ware(k), i);
            o.Slot_Ware(k) = -1;
        }
    }
}

bool OM_Baumaterial_fehlt(int o) {
    if (!OM_Objekt_gueltig(o)) return false;
    Objektzeile& ob = Objekte[static_cast<std::size_t>(o)];
    // The four missing-material counters in fields 50..53.
    for (int k = 0; k < 4; ++k)
        if (ob.Baumaterial_Rest(k) > 0) return true;
    return false;
}

namespace {

// Stock and number of the used goods slots (ware above -1) of object o.
std::pair<int, int> lager(int o) {
    if (!OM_Objekt_gueltig(o)) return {0, 0};
    Objektzeile& ob = Objekte[static_cast<std::size_t>(o)];
    int bestand = 0, slots = 0;
    for (int k = 0; k < Objekt_Warenslots; ++k) {
        // Free store slots (ware 0) count as used. For example, slots with wares 3 and 0 holding 4
        // and 0 units give a stock of 4 and a capacity of 18.
        if (ob.Slot_Ware(k) <= -1) continue;
        bestand += ob.Slot_Bestand(k);
        ++slots;
    }
    return {bestand, slots};
}

}  // namespace

int OM_Lagerbestand(int o) { return lager(o).first; }

int OM_Lagerkapazitaet(int o) { return 9 * lager(o).second; }

// --- Goods stock ------------------------------------------------------------------

namespace {

constexpr int Slot_Hoechstbestand = 10;  // a slot stores while below this
constexpr int Slot_Grenze = 9;           // orders, reservations, "full"

// The first slot of ware w, -1 when none.
int erster_slot(Objektzeile& ob, int w) {
    for (int k = 0; k < Objekt_Warenslots; ++k)
        if (ob.Slot_Ware(k) == w) return k;
    return -1;
}

// The first slot of ware w that passes the test, -1 when none.
template <typename Test>
int slot_mit(Objektzeile& ob, int w, Test test) {
    for (int k = 0; k < Objekt_Warenslots; ++k)
        if (ob.Slot_Ware(k) == w && test(k)) return k;
    return -1;
}

bool slot_gueltig(int k, const char* routine) {
    if (k >= 0 && k < Objekt_Warenslots) return true;
    Fehler_melden(std::string(routine) + " > unbekannter Warenslot: " + std::to_string(k));
    return false;
}

const Waren_Item* ware_von(int w, const char* routine) {
    return Tabelleneintrag(SBU_Waren, w, routine, "unbekannte Ware");
}

// Unreserved units of the first slot of ware w; nothing when the object has no such slot.
std::optional<int> frei_im_ersten_slot(int o, int w, const char* routine) {
    Objektzeile* ob = OM_Zeile(o, routine);
    if (!ob) return std::nullopt;
    const int k = erster_slot(*ob, w);
    if (k < 0) return std::nullopt;
    // Reserved units are subtracted. For example, stock 5 with 2 reserved gives 3.
    return ob->Slot_Bestand(k) - ob->Slot_Reserviert(k);
}

}  // namespace

bool OM_Warenlager_leer(int o) {
    Objektzeile* ob = OM_Zeile(o, "OM_Warenlager_leer");
    // An unknown object counts as empty.
    if (!ob) return true;
    for (int k = 0; k < Objekt_Warenslots; ++k)
        if (ob->Slot_Bestand(k) > 0 || ob->Slot_Bestellt(k) > 0 || ob->Slot_Reserviert(k) > 0) return false;
    return true;
}

bool OM_Ware_vorhanden(int w, int o) {
    Objektzeile* ob = OM_Zeile(o, "OM_Ware_vorhanden");
    if (!ob) return false;
    const int k = erster_slot(*ob, w);
    return k >= 0 && ob->Slot_Bestand(k) >= 1;
}

bool OM_Ware_verfuegbar_Menge(int o, int w, int n) {
    const std::optional<int> frei = frei_im_ersten_slot(o, w, "OM_Ware_verfuegbar_Menge");
    return frei && *frei >= n;
}

bool OM_Ware_verfuegbar(int o, int w) { return OM_Ware_verfuegbar_Menge(o, w, 1); }

bool OM_Ware_voll(int o, int w) {
    const std::optional<int> frei = frei_im_ersten_slot(o, w, "OM_Ware_voll");
    // Only exactly 9 counts as full. A slot holding 10 units with none reserved gives 10 and is
    // not full.
    return frei && *frei == Slot_Grenze;
}

bool OM_Lager_voll(int o) {
    Objektzeile* ob = OM_Zeile(o, "OM_Lager_voll");
    if (!ob) return false;
    for (int k = 0; k < Objekt_Warenslots; ++k)
        if (ob->Slot_Ware(k) > -1 && ob->Slot_Bestand(k) < Slot_Grenze) return false;
    return true;
}

bool OM_Besetzung_erlaubt(int o) {
    Objektzeile* ob = OM_Zeile(o, "OM_Besetzung_erlaubt");
    if (!ob) return false;
    return ob->Besetzung() != 0 || !OB_Slot_besetzt(o, 0);
}

bool OM_Freier_Arbeiter_vorhanden(int o) {
    if (!OM_Zeile(o, "OM_Freier_Arbeiter_vorhanden")) return false;
    // Worker slots 0 through OB_MaxSlot are checked, the upper bound included.
    for (int k = 0; k <= OB_MaxSlot; ++k) {
        if (!OB_Slot_besetzt(o, k)) continue;
        const int p = OB_Arbeiter_des_Slots(o, k);
        if (!PM_Person_gueltig(p)) continue;
        Personenzeile& person = Personen[static_cast<std::size_t>(p)];
        if (person.AuftragID() != 0 || !GU_Clan_gueltig(person.Spieler())) continue;
        // The clan needs at least 10 gold, and the worker needs a happiness above 0.
        if (Spieler[static_cast<std::size_t>(person.Spieler())].Gold() > 9 && person.Glueck() > 0)
            return true;
    }
    return false;
}

bool OM_Rezept_verfuegbar(int o, int w) {
    const Waren_Item* ware = ware_von(w, "OM_Rezept_verfuegbar");
    if (!ware) return false;
    for (const Waren_Menge& n : ware->Need) {
        // A WarenID of -1 marks an unused recipe line. Each line is checked on its own, so the
        // same input listed twice is not added up.
        if (n.WarenID == -1) continue;
        if (!OM_Ware_verfuegbar_Menge(o, n.WarenID, n.Menge)) return false;
    }
    return true;
}

void OM_Ware_einlagern(int w, int o) {
    Objektzeile* ob = OM_Zeile(o, "OM_Ware_einlagern");
    if (!ob) return;
    // The first slot of the ware holding fewer than 10 units takes the unit, and one order of that
    // slot is marked done.
    const int k = slot_mit(*ob, w, [&](int s) { return ob->Slot_Bestand(s) < Slot_Hoechstbestand; });
    if (k < 0) {
        Fehler_melden("Ware konnte nicht eingelagert werden :=" + std::to_string(w));
        return;
    }
    ob->Slot_Bestand(k) += 1;
    ob->Slot_Bestellt(k) -= 1;
    GU_Ware_hinzu(w, ob->Besitzer());
}

void OM_Ware_auslagern(int w, int o) {
    Objektzeile* ob = OM_Zeile(o, "OM_Ware_auslagern");
    if (!ob) return;
    const int k = slot_mit(*ob, w, [&](int s) { return ob->Slot_Bestand(s) > 0; });
    if (k < 0) {
        Fehler_melden("Ware konnte nicht ausgelagert werden :=" + std::to_string(w));
        return;
    }
    ob->Slot_Bestand(k) -= 1;
    ob->Slot_Reserviert(k) -= 1;
    GU_Ware_entfernen(w, ob->Besitzer());
    if (ob->Zustand() == 1) OM_Abriss(o);
}

void OM_Ware_reservieren(int w, int o) {
    Objektzeile* ob = OM_Zeile(o, "OM_Ware_reservieren");
    if (!ob) return;
    const int k = slot_mit(
        *ob, w, [&](int s) { return ob->Slot_Bestand(s) > 0 && ob->Slot_Reserviert(s) < Slot_Grenze; });
    if (k < 0) {
        Fehler_melden("Ware konnte nicht reservieren werden :=" + std::to_string(w));
        return;
    }
    ob->Slot_Reserviert(k) += 1;
}

void OM_Reservierung_aufheben(int w, int o) {
    Objektzeile* ob = OM_Zeile(o, "OM_Reservierung_aufheben");
    if (!ob) return;
    const int k = slot_mit(*ob, w, [&](int s) { return ob->Slot_Reserviert(s) > 0; });
    if (k < 0) {
        Fehler_melden("OM_Reservierung_aufheben > keine Reservierung der Ware " + std::to_string(w) +
                      " im Objekt " + std::to_string(o));
        return;
    }
    ob->Slot_Reserviert(k) -= 1;
    if (ob->Zustand() == 1) OM_Abriss(o);
}

void OM_Ware_wird_nun_besorgt(int w, int o) {
    Objektzeile* ob = OM_Zeile(o, "OM_Ware_wird_nun_besorgt");
    if (!ob) return;
    for (int k = 0; k < Objekt_Warenslots; ++k) {
        if (ob->Slot_Ware(k) != w) continue;
        // A slot accepts an order while stock plus orders stay below 9. For example, stock 6 with
        // 3 ordered gives 9: that slot is reported and the next slot of the same ware is tried.
        if (ob->Slot_Bestand(k) + ob->Slot_Bestellt(k) < Slot_Grenze) {
            ob->Slot_Bestellt(k) += 1;
            return;
        }
        Fehler_melden("OM_Ware_wird_nun_besorgt > soll eine Ware die auf 9 steht addiert werden.");
    }
}

void WarenAnschaffungsauftragentfernen(int w, int o) {
    Objektzeile* ob = OM_Zeile(o, "WarenAnschaffungsauftragentfernen");
    if (!ob) return;
    for (int k = 0; k < Objekt_Warenslots; ++k) {
        if (ob->Slot_Ware(k) != w) continue;
        // Each slot of the ware with no orders is reported before a later slot is tried.
        if (ob->Slot_Bestellt(k) > 0) {
            ob->Slot_Bestellt(k) -= 1;
            return;
        }
        Fehler_melden("WarenAnschaffungsauftragentfernen > soll eine Ware die auf 0 steht dezimieren.");
    }
}

void OM_Rezept_verbrauchen(int o, int w) {
    const Waren_Item* ware = ware_von(w, "OM_Rezept_verbrauchen");
    if (!ware || !OM_Zeile(o, "OM_Rezept_verbrauchen")) return;
    for (const Waren_Menge& n : ware->Need) {
        if (n.WarenID == -1) continue;
        // Every unit is reserved immediately before it is taken, so the take finds a reservation
        // on a slot with stock. An input with Menge 2 runs two such pairs.
        for (int i = 0; i < n.Menge; ++i) {
            OM_Ware_reservieren(n.WarenID, o);
            OM_Ware_auslagern(n.WarenID, o);
        }
    }
}

void OM_Warenslot_einrichten(int o, int k, int w) {
    Objektzeile* ob = OM_Zeile(o, "OM_Warenslot_einrichten");
    if (!ob || !slot_gueltig(k, "OM_Warenslot_einrichten")) return;
    const int typ = ob->Typ();
    if (typ < 0 || static_cast<std::size_t>(typ) >= SBU_Objekte.size()) {
        Fehler_melden("OM_Warenslot_einrichten > unbekannter Gebaeudetyp: " + std::to_string(typ));
        return;
    }
    // Only a real ware (above 0) in a slot whose template use is above 1 enters the goods index.
    // The island is -1 when the anchor is off the map.
    if (w > 0 &&
        SBU_Objekte[static_cast<std::size_t>(typ)].Slots[static_cast<std::size_t>(k)].Benutzung > 1) {
        const int feld = ob->Feld();
        const int insel = MG_Feld_gueltig(feld) ? Karte[static_cast<std::size_t>(feld)].Insel() : -1;
        IWU_Ware_eintragen(w, feld, o, insel);
    }
    ob->Slot_Ware(k) = w;
    // Stock, orders and reservations start at 0, whatever the slot held before.
    ob->Slot_Bestand(k) = 0;
    ob->Slot_Bestellt(k) = 0;
    ob->Slot_Reserviert(k) = 0;
}

bool OM_Warenslot_belegen(int o, int w) {
    Objektzeile* ob = OM_Zeile(o, "OM_Warenslot_belegen");
    if (!ob) return false;
    for (int k = 0; k < Objekt_Warenslots; ++k) {
        // Slots are scanned in order: one already holding w ends the search with false, and the
        // first free store slot (ware 0) found before it takes the ware.
        if (ob->Slot_Ware(k) == w) return false;
        if (ob->Slot_Ware(k) == 0) {
            OM_Warenslot_einrichten(o, k, w);
            return true;
        }
    }
    return false;
}

void OM_Warenslot_leeren(int o, int k) {
    Objektzeile* ob = OM_Zeile(o, "OM_Warenslot_leeren");
    if (!ob || !slot_gueltig(k, "OM_Warenslot_leeren")) return;
    if (ob->Slot_Ware(k) <= -1) return;
    // A take without reservation can leave reserved below 0; the stock never goes below 0.
    const int bleibt = std::max(ob->Slot_Reserviert(k), 0);
    // For example, stock 7 with 2 reserved discards 5 units and lowers the clan's count by one for
    // each of them.
    while (ob->Slot_Bestand(k) > bleibt) {
        ob->Slot_Bestand(k) -= 1;
        GU_Ware_entfernen(ob->Slot_Ware(k), ob->Besitzer());
    }
}

void OM_Warenslots_leeren(int o) {
    if (!OM_Zeile(o, "OM_Warenslots_leeren")) return;
    for (int k = 0; k < Objekt_Warenslots; ++k) OM_Warenslot_leeren(o, k);
}

void OM_Warenslot_freigeben(int o, int k) {
    Objektzeile* ob = OM_Zeile(o, "OM_Warenslot_freigeben");
    if (!ob || !slot_gueltig(k, "OM_Warenslot_freigeben")) return;
    // Only a slot with a ware and nothing in stock, ordered or reserved is freed. Otherwise
    // nothing happens, and nothing is reported.
    if (ob->Slot_Ware(k) <= -1 || ob->Slot_Bestand(k) != 0 || ob->Slot_Bestellt(k) != 0 ||
        ob->Slot_Reserviert(k) != 0)
        return;
    IWU_Ware_austragen(ob->Slot_Ware(k), o);
    ob->Slot_Ware(k) = 0;
    // The slot's clearing mark is removed along with the ware.
    OM_Slotmarke_loeschen(o, k);
}

void OM_Produktion_abliefern(int w, int o, int clan, int person, int feld) {
    const Waren_Item* ware = ware_von(w, "OM_Produktion_abliefern");
    if (!ware) return;
    // The draw happens before the person is checked, so an invalid person still uses up one random
    // number.
    const int r = Random(100);
    if (!PM_Person_gueltig(person)) {
        Fehler_melden("OM_Produktion_abliefern > unbekannte Person: " + std::to_string(person));
        return;
    }
    Personenzeile& p = Personen[static_cast<std::size_t>(person)];
    const int auftrag = p.AuftragID();
    // Only jobs 103 and 152 can lose their product, when the draw reaches the ware's Chance. The
    // loss cancels one order on the object at the person's cell instead of booking anything.
    if (r >= ware->Chance && (auftrag == 103 || auftrag == 152)) {
        const int zelle = p.Feld();
        // When the cell is off the map, -1 is passed on and OM_Zeile reports it.
        const int ziel = MG_Feld_gueltig(zelle) ? Karte[static_cast<std::size_t>(zelle)].Objekt() : -1;
        WarenAnschaffungsauftragentfernen(w, ziel);
        return;
    }
    OM_Produkt_einbuchen(w, o, clan, feld);
}

void OM_Produkt_einbuchen(int w, int o, int clan, int feld) {
    const Waren_Item* ware = ware_von(w, "OM_Produkt_einbuchen");
    if (!ware || !OM_Zeile(o, "OM_Produkt_einbuchen")) return;
    // A carried ware stores Make units, each closing one order, with no further effect.
    if (ware->Transport != 0) {
        for (int i = 0; i < ware->Make; ++i) OM_Ware_einlagern(w, o);
        return;
    }
    // Store, reserve and take in a row, so the slot's order is closed and the clan's count rises
    // and falls again, leaving no stock behind. This needs a slot for w with room.
    OM_Ware_einlagern(w, o);
    OM_Ware_reservieren(w, o);
    OM_Ware_auslagern(w, o);
    if (ware->Spez == "gold") {
        GKU_Goldmine_Ertrag(clan);
    } else if (ware->Spez == "ship") {
        Schiff_bauen(o);
        // The information message is shown only for the local player's clan.
        if (clan == SpielerID) GUI_Info_add(261, feld, "");
    } else if (ware->Spez == "tech") {
        if (GU_Clan_gueltig(clan))
            Spieler[static_cast<std::size_t>(clan)].Technik() += 1;
        else
            Fehler_melden("OM_Produkt_einbuchen > unbekannter Clan: " + std::to_string(clan));
    }
}
