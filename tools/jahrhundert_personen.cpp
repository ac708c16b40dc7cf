#include "jahrhundert_personen.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <queue>
#include <string>
#include <utility>

#include "economy/Spieler.h"
#include "foundation/Geometrie.h"
#include "world/Karte.h"
#include "world/Pfade.h"

namespace jahrhundert {

const char* const Lagename[Lagen] = {"gehend", "aufgehalten", "wartend am Ziel", "wartend auf dem Weg"};

namespace {

bool dieselbe_Person(const Personenblick& b, const Personenzeile& p) {
    return b.lebt && p.Hunger() > 0 && b.geschlecht == p.Geschlecht() && b.vorname == p.Vorname() &&
           b.geburtstag == p.Geburtstag() && p.Alter() >= b.alter;
}

int Auftragsart(int code) {
    if (code <= 0) return 0;
    return code == 2 || code == 3 ? 1 : 2;
}

// Distance from the person's cell to its target, 0 when either lies outside the map.
int Abstand_zum_Ziel(const Personenzeile& p) {
    return MG_Feld_gueltig(p.Feld()) && MG_Feld_gueltig(p.Zielfeld()) ? FFU_Distanz(p.Feld(), p.Zielfeld())
                                                                      : 0;
}

// The person on the cell the walker goes to next, when it is another one; -1 otherwise.
int Halter(int person, int naechstes) {
    if (!MG_Feld_gueltig(naechstes)) return -1;
    const int q = Karte[static_cast<std::size_t>(naechstes)].Person();
    return q >= 0 && q != person ? q : -1;
}

// Somebody stands on the cell (asked of the map's bit per cell, which costs a look at a walker
// held up far less than its map row). It is another than the walker: the cell it goes to next is
// never its own.
bool besetzt(int feld) { return MG_Feld_gueltig(feld) && !MG_Feld_ohne_Person(feld); }

Fundstelle Stelle(int person, const Personenzeile& p, long long schritte, int jahr) {
    Fundstelle f;
    f.schritte = schritte;
    f.person = person;
    f.clan = p.Spieler();
    f.code = p.AuftragID();
    f.jahr = jahr;
    f.feld = p.Feld();
    return f;
}

// The kind of stand that took most of the time since the person last got on with its order
// (the first of them on a tie).
Lage meiste(const Personenblick& b) {
    return static_cast<Lage>(std::max_element(b.anteil.begin(), b.anteil.end()) - b.anteil.begin());
}

// A person that has held one order for more than a year without getting on with it for a year:
// how long it has held the order and how long it has come no nearer its target, its clan, where
// it stands and where it goes, its vitality and its wait; then how it stood since it last got on
// (the kind that took most of that time, and the years of each kind) and, held up, who holds
// its next cell.
void Auftrag_zeigen(std::FILE* aus, int person, const Personenblick& b, double jahre, double still) {
    const Personenzeile& p = Personen[static_cast<std::size_t>(person)];
    std::fprintf(
        aus,
        "LANGER AUFTRAG: %.1f J (seit %.1f J nicht naeher), Person %d, Clan %d, Auftrag %d auf Feld %d, "
        "Ziel %d (Abstand %d), Vitalitaet %d, Warten %d; %s (",
        jahre, still, person, p.Spieler(), p.AuftragID(), p.Feld(), p.Zielfeld(), Abstand_zum_Ziel(p),
        p.Hunger(), p.Wartezaehler(), Lagename[meiste(b)]);
    for (int k = 0; k < Lagen; ++k)
        std::fprintf(aus, "%s%s %.1f J", k ? ", " : "", Lagename[k],
                     Jahre(b.anteil[static_cast<std::size_t>(k)]));
    std::fprintf(aus, ")");
    const int n = Naechstes_Feld(p);
    const int q = Halter(person, n);
    if (b.lage == Lage_aufgehalten && q >= 0) std::fprintf(aus, "; naechstes Feld %d haelt Person %d", n, q);
    std::fprintf(aus, "\n");
}

// The person got on with its order after the last look, standing on the cell; weg is its way to
// the target from there (-1 not measured).
void weiter_gekommen(Personenblick& b, int feld, long long schritt, int weg) {
    b.weiter = b.gegangen = schritt - Blickabstand;
    b.weiter_feld = feld;
    b.weg_dort = weg;
    b.weg_geprueft = -1;
    b.gezeigt = 0;
    b.anteil = {};
}

// Seen every ten steps, a span that began after the look `ab` and goes on at the look `schritt` is
// counted as long as it can have been: from the step after `ab` to the step before the next look.
// So no order held and no stand of more than a year is missed; one up to eighteen steps shorter
// may be counted too.
long long so_lang_wie_moeglich(long long ab, long long schritt) {
    return (schritt + Blickabstand - 1) - (ab + 1);
}

// The order the person holds, how long it has held it and how long it has come no nearer its
// target; where it stands and why.
void Auftrag_ansehen(Personenschau& s, int r, Personenblick& b, long long schritt, int jahr) {
    const Personenzeile& p = Personen[static_cast<std::size_t>(r)];
    const int art = Auftragsart(p.AuftragID());
    if (art != b.art) {
        b.art = art;
        b.seit = schritt - Blickabstand;  // it took the order after the last look
        b.code = 0;
        b.ziel = -1;
        b.feld = -1;
    }
    if (art == 0) {
        b.lage = Lage_gehend;
        return;
    }
    const int feld = p.Feld();
    const bool neu = p.AuftragID() != b.code || p.Zielfeld() != b.ziel;
    const bool bewegt = feld != b.feld;
    if (neu || bewegt) {
        // Standing where it stood with the same stage and target, it came no nearer.
        const int abstand = Abstand_zum_Ziel(p);
        if (neu || abstand < b.naechste) {
            b.code = p.AuftragID();
            b.ziel = p.Zielfeld();
            b.naechste = abstand;
            weiter_gekommen(b, feld, schritt, -1);
        }
    }
    // A step along its stored path (one position further on the row it held at the last look).
    if (bewegt && p.PfadID() >= 0 && p.PfadID() == b.pfad && p.Pfadschritt() > b.pfadschritt)
        b.gegangen = std::max(b.gegangen, schritt - Blickabstand);
    b.pfad = p.PfadID();
    b.pfadschritt = p.Pfadschritt();
    Lage lage = Lage_gehend;
    if (feld == p.Zielfeld())
        lage = Lage_am_Ziel;
    else if (!neu && !bewegt)
        lage = besetzt(Naechstes_Feld(p)) ? Lage_aufgehalten : Lage_auf_dem_Weg;
    if (lage != b.lage || neu || bewegt) b.lage_seit = schritt;
    b.lage = lage;
    b.feld = feld;
    b.anteil[lage] += Blickabstand;

    if (lage != Lage_gehend) {
        Stillstaende& st = s.still[lage];
        const long long dauer = schritt - b.lage_seit;
        st.ab_Monat += dauer >= Schritte_je_Monat && dauer - Blickabstand < Schritte_je_Monat;
        st.ab_Jahr += dauer >= Schritte_je_Jahr && dauer - Blickabstand < Schritte_je_Jahr;
        if (dauer > st.laengster.schritte) {
            st.laengster = Stelle(r, p, dauer, jahr);
            st.laengster.naechstes = Naechstes_Feld(p);
            st.laengster.halter = Halter(r, st.laengster.naechstes);
        }
    }

    const long long gehalten = so_lang_wie_moeglich(b.seit, schritt);
    if (gehalten > s.laengster_auftrag.schritte) s.laengster_auftrag = Stelle(r, p, gehalten, jahr);
    // No step along a stored path for a year: it stood, or walked straight without coming nearer.
    long long still = so_lang_wie_moeglich(b.gegangen, schritt);
    if (still <= Schritte_je_Jahr && so_lang_wie_moeglich(b.weiter, schritt) > Schritte_je_Jahr) {
        // It stepped along its detours for a year without coming nearer in a straight line: the
        // way round the water may have brought it nearer all the same. Its way is measured then,
        // and again a month after it was found no shorter.
        if (b.weg_geprueft < 0 || schritt - b.weg_geprueft >= Schritte_je_Monat) {
            if (b.weg_dort == -1) {
                const int dort = Weglaenge(b.weiter_feld, p.Zielfeld());
                b.weg_dort = dort >= 0 ? dort : -2;
            }
            const int weg = Weglaenge(feld, p.Zielfeld());
            if (weg >= 0 && (b.weg_dort == -2 || weg < b.weg_dort))
                weiter_gekommen(b, feld, schritt, weg);
            else
                b.weg_geprueft = schritt;
        }
        if (b.weg_geprueft >= 0) still = so_lang_wie_moeglich(b.weiter, schritt);
    }
    if (still <= Schritte_je_Jahr) return;
    if (still > s.laengster_stillstand.schritte) s.laengster_stillstand = Stelle(r, p, still, jahr);
    // Shown as it passes the year and every half year after.
    if (still <= Schritte_je_Jahr + static_cast<long long>(b.gezeigt) * (Schritte_je_Jahr / 2)) return;
    if (b.gezeigt == 0) {
        ++s.lange_auftraege;
        ++s.lange_nach_lage[meiste(b)];
    }
    ++b.gezeigt;
    Auftrag_zeigen(s.ausgabe, r, b, Jahre(gehalten), Jahre(still));
}

// "Person 12 Clan 3 Auftrag 350 im Jahr 40", or nothing when no person was seen.
std::string wer(const Fundstelle& f) {
    if (f.person < 0) return "";
    return ", Person " + std::to_string(f.person) + " Clan " + std::to_string(f.clan) + " Auftrag " +
           std::to_string(f.code) + " im Jahr " + std::to_string(f.jahr);
}

}  // namespace

int Weglaenge(int start, int ziel) {
    if (!MG_Feld_gueltig(start) || !MG_Feld_gueltig(ziel)) return -1;
    const int n = MG_Kartengroesse;
    // The fewest steps between two cells on open land: the six directions step by one column, one
    // row, or one of each against the other.
    const auto luftlinie = [n](int a, int b) {
        const int dx = a % n - b % n, dy = a / n - b / n;
        return std::max({std::abs(dx), std::abs(dy), std::abs(dx + dy)});
    };
    // The search keeps its arrays from one call to the next; a cell's entries count for the call
    // whose number it carries.
    static std::vector<int> weg;
    static std::vector<unsigned> marke;
    static unsigned runde = 0;
    if (marke.size() != Karte.size() || runde == ~0u) {
        weg.assign(Karte.size(), 0);
        marke.assign(Karte.size(), 0);
        runde = 0;
    }
    ++runde;
    using Eintrag = std::pair<int, int>;  // {steps so far + the fewest still to go, cell}
    std::priority_queue<Eintrag, std::vector<Eintrag>, std::greater<>> offen;
    const auto zeile = [](int c) { return static_cast<std::size_t>(c); };
    weg[zeile(start)] = 0;
    marke[zeile(start)] = runde;
    offen.emplace(luftlinie(start, ziel), start);
    while (!offen.empty()) {
        const auto [f, c] = offen.top();
        offen.pop();
        if (c == ziel) return weg[zeile(c)];
        if (f - luftlinie(c, ziel) > weg[zeile(c)]) continue;  // reached by a shorter way since
        for (int d = 1; d <= 6; ++d) {
            const int m = PFU_Nachbarfeld(c, d);
            if (m < 0 || (m != ziel && !PFU_Feld_begehbar(m))) continue;
            const int g = weg[zeile(c)] + 1;
            if (marke[zeile(m)] == runde && weg[zeile(m)] <= g) continue;
            marke[zeile(m)] = runde;
            weg[zeile(m)] = g;
            offen.emplace(g + luftlinie(m, ziel), m);
        }
    }
    return -1;
}

int Naechstes_Feld(const Personenzeile& p) {
    const int feld = p.Feld();
    int wohin = p.Zielfeld();
    const int id = p.PfadID();
    if (id >= 0 && static_cast<std::size_t>(id) < PFU_Pfade.size()) {
        const std::vector<int>& pfad = PFU_Pfade[static_cast<std::size_t>(id)];
        const int s = p.Pfadschritt();
        if (s >= 0 && static_cast<std::size_t>(s) < pfad.size() && pfad[static_cast<std::size_t>(s)] >= 1 &&
            MG_Feld_gueltig(pfad[static_cast<std::size_t>(s)]) && pfad[static_cast<std::size_t>(s)] != feld)
            wohin = pfad[static_cast<std::size_t>(s)];
    }
    if (!MG_Feld_gueltig(feld) || !MG_Feld_gueltig(wohin) || feld == wohin) return -1;
    return PFU_Nachbarfeld(feld, FFU_Richtung_zu_Feld(feld, wohin));
}

void Personen_ansehen(Personenschau& s, long long schritt, int jahr, bool ganz) {
    if (s.blick.size() < Personen.size()) s.blick.resize(Personen.size());
    for (std::size_t r = 0; r < Personen.size(); ++r) {
        const Personenzeile& p = Personen[r];
        Personenblick& b = s.blick[r];
        const bool lebt = p.Hunger() > 0;
        if (!lebt && !b.lebt) continue;
        // Births and deaths: a row that holds another person than at the last look (or none)
        // lost its person; a new one is a birth when it has a mother.
        if (!dieselbe_Person(b, p)) {
            if (b.lebt && GU_Clan_gueltig(b.clan) && static_cast<std::size_t>(b.clan) < s.clan.size()) {
                Clanzahlen& z = s.clan[static_cast<std::size_t>(b.clan)];
                ++z.tode;
                z.tode_jung += b.alter < 50;
            }
            b = {};
            if (!lebt) continue;
            // A child is born into its mother's clan; a daughter may marry away before the look.
            const int mutter = p.MutterID();
            const int clan =
                PM_Person_lebt(mutter) ? Personen[static_cast<std::size_t>(mutter)].Spieler() : p.Spieler();
            if (mutter >= 0 && GU_Clan_gueltig(clan) && static_cast<std::size_t>(clan) < s.clan.size()) {
                ++s.clan[static_cast<std::size_t>(clan)].geburten;
                ++s.geburten_gesamt[static_cast<std::size_t>(clan)];
            }
            b.lebt = true;
            b.geschlecht = p.Geschlecht();
            b.vorname = p.Vorname();
            b.geburtstag = p.Geburtstag();
            b.art = -1;
        }
        b.clan = p.Spieler();
        b.alter = p.Alter();
        if (ganz) Auftrag_ansehen(s, static_cast<int>(r), b, schritt, jahr);
    }
}

Lagezahlen Lagen_zaehlen(const Personenschau& s, long long schritt) {
    Lagezahlen z;
    for (const Personenblick& b : s.blick) {
        if (!b.lebt || b.art <= 0) continue;
        ++z.anzahl[b.lage];
        z.aufgehalten_ab_Monat += b.lage == Lage_aufgehalten && schritt - b.lage_seit >= Schritte_je_Monat;
    }
    return z;
}

void Personenbilanz_zeigen(const Personenschau& s) {
    std::printf("Laengster Auftrag einer Person: %.1f J%s\n", Jahre(s.laengster_auftrag.schritte),
                wer(s.laengster_auftrag).c_str());
    std::printf("Lange Auftraege (ein Jahr nicht naeher am Ziel): %lld; der laengste: %.1f J%s\n",
                s.lange_auftraege, Jahre(s.laengster_stillstand.schritte),
                wer(s.laengster_stillstand).c_str());
    std::printf("Lange Auftraege nach der Lage, die die meiste Zeit nahm:");
    for (int k = 0; k < Lagen; ++k)
        std::printf("%s %s %lld", k ? "," : "", Lagename[k], s.lange_nach_lage[static_cast<std::size_t>(k)]);
    std::printf("\n");
    for (int k = Lage_aufgehalten; k < Lagen; ++k) {
        const Stillstaende& st = s.still[static_cast<std::size_t>(k)];
        const Fundstelle& f = st.laengster;
        std::printf("Still auf einem Feld, %s: ab einem Monat %lld, ab einem Jahr %lld; der laengste: %.1f J",
                    Lagename[k], st.ab_Monat, st.ab_Jahr, Jahre(f.schritte));
        if (f.person >= 0) {
            std::printf(", Person %d Clan %d Auftrag %d auf Feld %d", f.person, f.clan, f.code, f.feld);
            if (k != Lage_am_Ziel) std::printf(" vor Feld %d", f.naechstes);
            if (f.halter >= 0) std::printf(" (Person %d)", f.halter);
            std::printf(" im Jahr %d", f.jahr);
        }
        std::printf("\n");
    }
}

}  // namespace jahrhundert
