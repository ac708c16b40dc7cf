/*
 * Runs one person's turn of duties and hands out the production orders of its workplace.
 * JU_Person_Job_Schritt goes through a fixed order (dismissal, demolition help, food, death,
 * birth, luxury, home, then work) and returns true as soon as one step takes the turn. A person
 * with a workplace tries a harvest order first, then JU_Arbeit_am_Arbeitsplatz. One without a
 * workplace tries the employment office edict, then the clan's order list. While the player places
 * a site its clan cannot pay for, the clan's members take no work.
 */
#include "population/Jobschritt.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "economy/Arbeiterslots.h"
#include "economy/Objekte_Betrieb.h"
#include "foundation/Schablonen.h"
#include "foundation/Spielstatus.h"
#include "population/Arbeitsauftraege.h"
#include "population/Auftragshilfe.h"
#include "population/Befehlsliste.h"
#include "population/Einkauf.h"
#include "population/Personen_Leben.h"
#include "economy/Baustelle.h"
#include "economy/Bauvorschau.h"
#include "economy/Objekte.h"
#include "economy/Schutt.h"
#include "population/Edikte.h"
#include "population/Personen_Geburt.h"
#include "population/Wohnraum.h"
#include "world/Ernte.h"
#include "world/Hasen.h"

namespace {

// Below this happiness an idle person first buys a luxury good.
constexpr int Luxus_Glueck = 15;

// While the player places a site and its clan cannot pay the dearest spot, its members take no work.
bool platzierung_haelt(const Personenzeile& p) {
    return Platzierungsmodus && p.Spieler() == SpielerID && GU_Clan_gueltig(p.Spieler()) &&
           Spieler[static_cast<std::size_t>(p.Spieler())].Gold() < Bau_Platzwert_max;
}

// The workplace of the person, or -1 (reported when the number names no object).
int arbeitsplatz(int person, const char* routine) {
    const int w = Personen[static_cast<std::size_t>(person)].ArbeitsplatzID();
    if (w < 0) return -1;
    return OM_Zeile(w, routine) ? w : -1;
}

// An unknown ware yields the static empty string, so the "ship" and "tech" comparisons simply
// fail.
const std::string& spez(int ware) {
    static const std::string leer;
    return ware >= 0 && static_cast<std::size_t>(ware) < SBU_Waren.size()
               ? SBU_Waren[static_cast<std::size_t>(ware)].Spez
               : leer;
}

// The clan's sites wait for a builder or a carrier and the person is its last idle member
// without a post: the employment office leaves it for them. A clan whose buildings offer more
// posts than it has members would otherwise never carry a unit to its sites.
bool letzte_freie_hand(const Personenzeile& p) {
    const int clan = p.Spieler();
    // With two or more jobless members, another one can still serve the sites, so the hold applies
    // only to a clan with at most one.
    if (!GU_Clan_gueltig(clan) || Spieler[static_cast<std::size_t>(clan)].Arbeitslose() > 1 ||
        static_cast<std::size_t>(clan) >= JU_Befehlsliste.size())
        return false;
    const JU_Befehle& l = JU_Befehlsliste[static_cast<std::size_t>(clan)];
    for (int i = 0; i < l.Anzahl && static_cast<std::size_t>(i) < l.Befehle.size(); ++i) {
        const int befehl = l.Befehle[static_cast<std::size_t>(i)].Befehl;
        if (befehl == JU_Material || befehl == JU_Bauen) return true;
    }
    return false;
}

}  // namespace

bool JU_hat_Arbeitsplatz(int person) {
    return PM_Person_gueltig(person) && Personen[static_cast<std::size_t>(person)].ArbeitsplatzID() > -1;
}

bool JU_Person_Job_Schritt(int person) {
    if (!PM_Zeile(person, "JU_Person_Job_Schritt")) return false;
    // Personen is read again on each use: PM_Person_erzeugen resizes it, so a reference held
    // across the calls below could dangle.
    auto p = [person]() -> Personenzeile& { return Personen[static_cast<std::size_t>(person)]; };

    // 1. Dismissal, 2. demolition help.
    if (JU_hat_Arbeitsplatz(person)) {
        const int w = arbeitsplatz(person, "JU_Person_Job_Schritt");
        const int slot = w >= 0 ? OB_Slot_des_Arbeiter(w, person) : -1;
        // A slot marked for dismissal gets status 0 before the person is let go.
        if (slot >= 0 && OB_Slot_Entlassung_vorgemerkt(w, slot)) {
            OB_Slot_Status_setzen(w, slot, 0);
            PM_Person_entlassen(person);
        }
    }
    if (JU_hat_Arbeitsplatz(person)) {
        const int w = arbeitsplatz(person, "JU_Person_Job_Schritt");
        if (w >= 0 && Objekte[static_cast<std::size_t>(w)].Zustand() == 1) OM_Abriss(w);
    }

    // 3. Food, 4. death.
    bool gegessen = false;
    if (PM_Hunger_pruefen(person)) gegessen = JA_Nahrung_kaufen(person);
    // A person who ate ends its step here, so the death test runs only for one that did not eat.
    if (gegessen) return true;
    if (PM_Person_stirbt(person)) return true;

    // 5. Birth, 6. luxury, 7. home.
    if (p().HeimID() > -1) PM_Kind_gebaeren(person);
    if (p().Glueck() < Luxus_Glueck && JA_Luxusgut_kaufen(person)) return true;
    if (p().Geschlecht() == 1 && p().HeimID() == -1) WRU_Wohnung_suchen(person);

    // 8. Work at the workplace, 9. the employment office or the clan's orders.
    if (JU_hat_Arbeitsplatz(person)) {
        if (ERU_Ernteauftrag_vergeben(person)) return true;
        if (platzierung_haelt(p())) return false;
        return JU_Arbeit_am_Arbeitsplatz(person);
    }
    if (platzierung_haelt(p())) return false;
    if (!letzte_freie_hand(p()) && EDU_Arbeitsamt_Edikt(person)) return true;
    return JU_Auftragsliste_abarbeiten(person);
}

bool JU_Arbeit_am_Arbeitsplatz(int person) {
    if (!PM_Zeile(person, "JU_Arbeit_am_Arbeitsplatz")) return false;
    const int w = arbeitsplatz(person, "JU_Arbeit_am_Arbeitsplatz");
    if (w < 0) return false;
    auto o = [w]() -> Objektzeile& { return Objekte[static_cast<std::size_t>(w)]; };
    const int clan = Personen[static_cast<std::size_t>(person)].Spieler();
    int start = o().Slotzeiger();
    // A pointer outside 0..5 restarts the round at slot 0.
    if (start < 0 || start > 5) start = 0;
    int gegeben = -1;
    for (int k = 0; k < Objekt_Warenslots && gegeben < 0; ++k) {
        const int j = (start + k) % Objekt_Warenslots;
        if (OM_Slotmarke_gesetzt(w, j)) {
            OM_Warenslot_leeren(w, j);
            OM_Warenslot_freigeben(w, j);
            continue;
        }
        const int ware = o().Slot_Ware(j);
        if (ware == -1) continue;
        if (ware < 0 || static_cast<std::size_t>(ware) >= SBU_Waren.size()) {
            Fehler_melden("JU_Arbeit_am_Arbeitsplatz > unbekannte Ware: " + std::to_string(ware));
            continue;
        }
        const int make = SBU_Waren[static_cast<std::size_t>(ware)].Make;
        // The slot is passed over when a batch of make units would push stock plus ordered above
        // 9. Stock 4, ordered 2, make 3 gives 8, so it is ordered; make 4 gives 9, so it is
        // skipped. The 64-bit sum keeps large counts from overflowing.
        if (std::int64_t{o().Slot_Bestand(j)} + o().Slot_Bestellt(j) + (std::int64_t{make} - 1) >= 9)
            continue;
        if (spez(ware) == "ship") {
            const Spielerzeile* besitzer = GU_Zeile(o().Besitzer(), "JU_Arbeit_am_Arbeitsplatz");
            // A full fleet, or no free tech below, ends the whole round with false, and later
            // slots are not tried.
            if (!besitzer || besitzer->Flugschiffe() >= besitzer->Flugschiffe_Max()) return false;
        }
        if (spez(ware) == "tech" &&
            (!GU_Clan_gueltig(clan) || Spieler[static_cast<std::size_t>(clan)].Technik_frei() == 0))
            return false;
        // The pointer moves past this slot before the order is tried, so the next call starts
        // after it even when the order fails.
        o().Slotzeiger() = j + 1;
        if (JU_Auftrag_geben(person, w, j)) gegeben = ware;
    }
    if (gegeben >= 0) {
        // The airship is counted only once an order for it has gone out.
        if (spez(gegeben) == "ship" && GU_Clan_gueltig(o().Besitzer()))
            Spieler[static_cast<std::size_t>(o().Besitzer())].Flugschiffe() += 1;
        return true;
    }
    // This is reached only when no order went out. A workplace with counter -2, under an active
    // work edict and with an empty store, is torn down.
    if (o().Zaehler() == -2 && EDU_Edikt_Arbeit_aktiv(clan) && OM_Warenlager_leer(w)) {
        OM_Abriss(w);
        return true;
    }
    // A full store with nothing to order costs the worker its post.
    if (OM_Lager_voll(w)) {
        PM_Person_entlassen(person);
        return true;
    }
    return false;
}
