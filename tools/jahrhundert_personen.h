#pragma once
// The century run's look at the person rows (see the head of jahrhundertlauf.cpp): who lives in
// each row (births and deaths), the order each person holds and how near it has come to its
// target, and where each one stands and why.
//
// The run looks every ten steps (Blickabstand). A walker moves at most one cell in ten steps (its
// counter is 9 after every move and every swap), so a look every ten steps sees every cell it
// stands on; and a person that ends an order walks to a free spot for ten steps or more, or stays
// idle for longer, before it takes the next, so a look sees each order apart. (Looking at every
// person every step cost a century at side 832 about a sixth of its time.) Seen at a look, a
// person with an order is
//   gehend:              it moved since the last look, or got a new stage or target;
//   aufgehalten:         held up by others: it has not reached its target, stands where it stood
//                        at the last look with the same stage and target, and the cell it goes
//                        to next is held by another person;
//   wartend am Ziel:     it stands on its target, where the goal action works out its time, waits
//                        for goods or waits for a ship;
//   wartend auf dem Weg: it stood still on its way, and nobody holds the cell it goes to next
//                        (its counter, a step spent on the path search, a target out of reach).
// The last two are waits the rules give; the first two are not waits.
#include <array>
#include <cstdio>
#include <vector>

#include "economy/Logik.h"
#include "population/Personen.h"

namespace jahrhundert {

constexpr int Schritte_je_Monat = Monatsticks + 1;
constexpr int Schritte_je_Jahr = 12 * Monatsticks + 1;
constexpr int Blickabstand = 10;

enum Lage : int { Lage_gehend, Lage_aufgehalten, Lage_am_Ziel, Lage_auf_dem_Weg, Lagen };
extern const char* const Lagename[Lagen];

inline double Jahre(long long schritte) { return static_cast<double>(schritte) / Schritte_je_Jahr; }

struct Clanzahlen {
    long long geburten = 0, tode = 0, tode_jung = 0;
};

// A person as it was seen when a figure reached its longest.
struct Fundstelle {
    long long schritte = 0;
    int person = -1, clan = -1, code = 0, jahr = 0;
    int feld = -1, naechstes = -1, halter = -1;  // where it stood, its next cell and who held it
};

// Stands of one kind on one cell: how many lasted a month, how many a year, and the longest.
struct Stillstaende {
    long long ab_Monat = 0, ab_Jahr = 0;
    Fundstelle laengster;
};

// What the last look saw of one person row.
struct Personenblick {
    // Who stood in the row: a person is known by what never changes while it lives - sex, first
    // name, the step of the year it was born on - and an age that never falls (a child born into
    // the row of someone who died since the last look is younger); not by its mother, whose death
    // clears the field in each of her children.
    bool lebt = false;
    int clan = -1, alter = 0, geburtstag = 0, vorname = 0, geschlecht = 0;
    // The order it holds: art 0 none, 1 a walk to a free spot (codes 2 and 3), 2 an order, -1 a
    // person new in the row, taken in at the next look. An order runs from the look at which the
    // code leaves 0 or a walk to a free spot until it goes back to one of them; its stages (a
    // carrier's 350 and 351, a builder's 500 to 502) are one order. The person gets on with it
    // when it comes nearer to its target than it has been since it got that target, takes the
    // order's next stage or gets a new target; and, walking a detour round water or buildings, when
    // its way to the target has grown shorter than it was where it last got on (measured only once
    // it has stepped along its detours for a year without coming nearer in a straight line). It
    // holds the order without getting on with it for a year when it has not got on for a year and
    // has either not stepped along a stored path either, or its way has not grown shorter.
    int art = 0;
    long long seit = 0;                     // the look before the one that saw it take the order
    int code = 0, ziel = -1, naechste = 0;  // stage, target, the nearest it came to that target
    long long weiter = 0;                   // the look before the one that saw it last get on
    int gezeigt = 0;                        // LANGER AUFTRAG lines since then
    // Where it stood when it last got on, and the length of its way to the target from there (-1
    // not yet measured, -2 none): a walker round water whose way shrank got on, even where its
    // straight distance did not.
    int weiter_feld = -1, weg_dort = -1;
    // The look before the one that last saw it step along its stored path (or get on), the path
    // row and position seen at the last look, and the look at which its way was last found no
    // shorter than from weiter_feld (-1 none since it last got on).
    long long gegangen = 0, weg_geprueft = -1;
    int pfad = -1, pfadschritt = 0;
    // Where it stood, how it stood there and since which look, and the steps of each kind since
    // it last got on with its order.
    int feld = -1;
    Lage lage = Lage_gehend;
    long long lage_seit = 0;
    std::array<long long, Lagen> anteil{};
};

struct Personenschau {
    std::vector<Personenblick> blick;                // per person row
    std::vector<Clanzahlen> clan;                    // per clan since the last report
    std::vector<long long> geburten_gesamt;          // per clan over the whole run
    Fundstelle laengster_auftrag;                    // the longest any person held one order
    Fundstelle laengster_stillstand;                 // the longest one came no nearer its target
    long long lange_auftraege = 0;                   // orders shown as LANGER AUFTRAG
    std::array<long long, Lagen> lange_nach_lage{};  // those by how they stood the most
    std::array<Stillstaende, Lagen> still;           // stands by kind (gehend unused)
    std::FILE* ausgabe = stdout;                     // where the LANGER AUFTRAG lines go
};

// The look at the step `schritt` of the year `jahr`: with `ganz` at the order each person holds
// and where it stands (every Blickabstand steps, always at the same phase); without, only who
// lives in each row (the last step of a year, so that each report counts its own births and
// deaths).
void Personen_ansehen(Personenschau& s, long long schritt, int jahr, bool ganz);

// The number of steps of the shortest way of walkable cells from the start to the target (persons
// do not block it, the target itself may be blocked), -1 when there is none.
int Weglaenge(int start, int ziel);

// The cell the person goes to next: the next cell of its stored path, or the step back towards
// that cell when it was pushed off it, or the straight step towards its target; -1 when there
// is none.
int Naechstes_Feld(const Personenzeile& p);

// The persons with an order by how they stood at the last look, and of those held up, how many
// have been held on their cell for a month or more.
struct Lagezahlen {
    std::array<int, Lagen> anzahl{};
    int aufgehalten_ab_Monat = 0;
};
Lagezahlen Lagen_zaehlen(const Personenschau& s, long long schritt);

// The end lines: the longest order, the long orders, and the stands by kind.
void Personenbilanz_zeigen(const Personenschau& s);

}  // namespace jahrhundert
