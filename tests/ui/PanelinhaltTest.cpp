// The panels and hot zones the game ships: every panel loads without a report,
// every well-known panel is there, every name and image is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "economy/Logik.h"
#include "economy/Spieler.h"
#include "economy/Warenstatistik.h"
#include "foundation/Bild.h"
#include "foundation/Bilddatei.h"
#include "population/Animation.h"
#include "render/Interfacezustaende.h"
#include "platform/base/Datei.h"
#include "foundation/Textzeilen.h"
#include "platform/base/Text1252.h"
#include "render/Spriterechtecke.h"
#include "ui/Fenster_Bau.h"
#include "ui/Dollarcodes.h"
#include "ui/Paneltexte.h"
#include "ui/Schaltertexte.h"
#include "ui/Statistiktexte.h"
#include "ui/Textschreiberhilfe.h"
#include "ui/Panelhilfe.h"

using bhmtest::Oberflaeche_sauber;

namespace {

// The interface images the scripts name by title (image 0 is the blank 16 x 16 image).
const char* const kBilder[] = {
    "Leer",
    "Ampel gelb",
    "Ampel grün",
    "Ampel rot",
    "Baumodus Hinweis",
    "Baumodus knapp",
    "CheckboxAn",
    "CheckboxAus",
    "Farbfeld",
    "Fenster klein",
    "Fensterrahmen",
    "Forschung Lila",
    "Forschung blau",
    "Forschung gelb",
    "Forschung grün",
    "Forschung weiss",
    "Knopf breit",
    "Knopf breit an",
    "Knopf klein",
    "Knopf klein an",
    "Knopf lang",
    "Knopf schmal",
    "Meldung Clan",
    "Meldung Fehler",
    "Meldung Geburt",
    "Meldung Gebäude",
    "Meldung Hase",
    "Meldung Laden",
    "Meldung Rohstoff",
    "Meldung Schiff",
    "Meldung Speichern",
    "Meldung Tod",
    "Meldung Wanderung",
    "MuenzeClan",
    "MuenzeClanMatt",
    "MuenzeGold",
    "MuenzeGoldMatt",
    "MuenzeHaus",
    "MuenzeHausMatt",
    "MuenzeLuxus",
    "MuenzeLuxusMatt",
    "MuenzeMitglieder",
    "MuenzeMitgliederMatt",
    "MuenzeWaren",
    "MuenzeWarenMatt",
    "Papierkorb",
    "PauseAnzeige",
    "PfeilLinks",
    "PfeilRechts",
    "Rangfarbe",
    "Rangliste",
    "Reiter",
    "SliderKnopf",
    "SliderSchiene",
    "SlotFrau",
    "SlotFrei",
    "SlotGesperrt",
    "SlotMann",
    "SlotZeit",
    "Spielleiste",
    "Spielleiste Ende",
    "Spielleiste Mitte",
    "Spielstand",
    "Spielstand an",
    "Symbol Mitglieder",
    "Symbol Waren",
    "Symbol Zufriedenheit",
    "Titelbild",
    "TrendGleich",
    "TrendHoch",
    "TrendRunter",
    "Warnung1",
    "Warnung2",
    "Warnung3",
};

class Panelinhalt : public ::testing::Test {
protected:
    Oberflaeche_sauber ui;
    std::string daten = Programmpfad + "daten\\";

    void SetUp() override {
        int i = 0;
        for (const char* b : kBilder) Oberflaeche_sauber::Bild(i++, utf8_zu_1252(b), 2, 2);
        Oberflaeche_sauber::Bild(0, "Leer", 1, 1);
        bhmtest::Panelinhalt_kopieren(daten);
    }
    bhmtest::Ein_Spieler mensch;
};

TEST_F(Panelinhalt, AllePanelsLadenOhneMeldung) {
    ITP_Panels_einlesen(daten);
    EXPECT_EQ(Fehlertext, "");
    const auto log = Textdatei_lesen(daten + "Panel_Interface_Log.Txt");
    ASSERT_TRUE(log);
    const std::set<std::string> zeilen(log->begin() + 1, log->end());
    std::set<int> ids;
    for (int s = 0; s < ITP_Schalter_Anzahl; ++s) {
        if (s == ITP_Unbenannt) continue;
        const int id = ITP_Panel_Schalter[static_cast<std::size_t>(s)].ID;
        EXPECT_TRUE(zeilen.count("ID:" + std::to_string(id) + "=" + ITP_Slotname(s))) << ITP_Slotname(s);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 32u);
    EXPECT_EQ(log->size(), 33u);
    EXPECT_EQ(ITP_Icons.size(), 32u);

    // Every picture was found by its title (window icons keep their empty first image).
    for (std::size_t p = 0; p < ITP_Icons.size(); ++p)
        for (const ITP_Icon_Item& i : ITP_Icons[p]) {
            if (i.Art == ITP_IconInfoStreamCall) continue;
            const std::size_t erstes = i.Art == ITP_IconIF || i.Art == ITP_IconIFWare ? 1 : 0;
            for (std::size_t b = erstes; b < i.Bilder.size(); ++b)
                EXPECT_NE(i.Bilder[b], 0) << "Panel " << p << " " << i.Name;
        }
    // Every click area does something: an action or a popup; only the set-up sliders show without acting.
    const auto einzelspiel = static_cast<std::size_t>(ITP_Panel_Schalter[ITP_Einzelspieler].ID);
    for (std::size_t p = 0; p < ITP_Mausfelder.size(); ++p)
        for (const ITP_Mausfeld& m : ITP_Mausfelder[p])
            EXPECT_TRUE(m[ITP_Maus_Aktion] != -1 || m[ITP_Maus_Popup] != -1 || p == einzelspiel)
                << "Panel " << p << " bei " << m[ITP_Maus_X] << "," << m[ITP_Maus_Y];
}

TEST_F(Panelinhalt, AlleElementnamenHabenEineAktion) {
    for (int n = 0;; ++n) {
        const auto zeilen = Textdatei_lesen(daten + "Panel\\" + std::to_string(n) + "\\Script.srt");
        if (!zeilen) break;
        for (const std::string& z : *zeilen) {
            std::string rest = z, key;
            FFU_Slashteil_entnehmen(rest, key);
            int feld = key == "IconKlick"                      ? 4
                       : key == "IconKlickText"                ? 9
                       : key == "Klick" || key == "KlickPopup" ? 5
                                                               : -1;
            if (feld < 0) continue;
            const std::string name = FFU_Teil_Nr(rest, '/', feld);
            EXPECT_NE(ITP_ButtonID_von_Name(name), -1) << "Panel " << n << ": " << z;
        }
    }
}

TEST_F(Panelinhalt, JedesPanelDasGeoeffnetWirdHatInhalt) {
    ITP_Panels_einlesen(daten);
    for (int n : {1, 3, 5, 6, 14, 20, 31, 32, 33, 35, 45, 46, 47, 52, 53, 58, 59, 60, 61, 62, 63, 64}) {
        Panelanzeigen(n);
        const int p = ITP_aktives_Panel_ID();
        ASSERT_GE(p, 0) << n;
        ASSERT_LT(static_cast<std::size_t>(p), ITP_Texte.size()) << n;
        EXPECT_FALSE(ITP_Icons[static_cast<std::size_t>(p)].empty() &&
                     ITP_Texte[static_cast<std::size_t>(p)].empty())
            << n;
    }
    EXPECT_EQ(Fehlertext, "");
}

TEST_F(Panelinhalt, HotzonenSindGueltig) {
    MO_UIdat_laden();
    ASSERT_FALSE(MO_Zonen.empty());
    for (std::size_t b = 0; b < MO_Zonen.size(); ++b) {
        if (MO_Zonen[b].empty()) continue;
        MOBedingung(static_cast<int>(b));
        for (const MO_Zone& z : MO_Zonen[b]) {
            EXPECT_LT(z[MO_Zone_X1], z[MO_Zone_X2]);
            EXPECT_LT(z[MO_Zone_Y1], z[MO_Zone_Y2]);
            MORahmen(z[MO_Zone_X1], z[MO_Zone_X2], z[MO_Zone_Y1], z[MO_Zone_Y2], z[MO_Zone_Rahmen]);
            MOInfo(z[MO_Zone_Info]);
            EXPECT_GE(z[MO_Zone_Aktion], 0);
        }
    }
    EXPECT_EQ(Fehlertext, "");
}

// The tabs of the minimap and of the statistics menu and the switches of the windows of standing
// edicts take the click over the whole picture they draw, and no more: a zone of window-centred
// pixels (bounds exclusive) around each.
TEST_F(Panelinhalt, ReiterUndSchalterNehmenDenKlickUeberIhrGanzesBild) {
    struct Reiter {
        int aktion, modell, x, y;
    };
    const Reiter reiter[] = {{285, 97, -240, -220}, {286, 98, -170, -220},  {287, 99, -100, -220},
                             {288, 100, -30, -220}, {293, 207, -135, -215}, {294, 206, -15, -215},
                             {295, 205, 105, -215}, {235, 103, -125, -125}, {240, 113, 45, -40},
                             {243, 119, 45, 45},    {247, 127, -125, -40},  {253, 139, -125, -125},
                             {261, 155, 45, 45}};
    MO_UIdat_laden();
    for (const Reiter& r : reiter) {
        const MO_Zone* zone = nullptr;
        for (const auto& gruppe : MO_Zonen)
            for (const MO_Zone& z : gruppe)
                if (z[MO_Zone_Aktion] == r.aktion) zone = &z;
        ASSERT_NE(zone, nullptr) << r.aktion;
        ML_Interfacemodell_Rechteck(r.modell);
        const int b = 16 * (ML_Zellrechteck.Rechts - ML_Zellrechteck.Links);
        const int h = 16 * (ML_Zellrechteck.Unten - ML_Zellrechteck.Oben);
        EXPECT_EQ((*zone)[MO_Zone_Rahmen], 2) << r.aktion;
        EXPECT_EQ((std::array<int, 4>{(*zone)[MO_Zone_X1], (*zone)[MO_Zone_X2], (*zone)[MO_Zone_Y1],
                                      (*zone)[MO_Zone_Y2]}),
                  (std::array<int, 4>{r.x, r.x + b, r.y, r.y + h}))
            << "action " << r.aktion;
    }
}

// Every switch of the windows of standing edicts shows its own tooltip: the zone's info number
// leads to the tooltip of the entry that the zone's action flips.
TEST_F(Panelinhalt, JederSchalterZeigtSeinenTooltip) {
    auto eintrag = [](int aktion) {
        if (aktion == 235) return 0;
        if (aktion <= 243) return 3 * (aktion - 235);
        if (aktion <= 252) return 1 + 3 * (aktion - 244);
        return 2 + 3 * (aktion - 253);  // 253..261: entries 2, 5, ..., 26
    };
    MO_UIdat_laden();
    std::set<int> gesehen;
    for (int b : {17, 18, 19}) {
        ASSERT_LT(static_cast<std::size_t>(b), MO_Zonen.size());
        for (const MO_Zone& z : MO_Zonen[static_cast<std::size_t>(b)]) {
            const int a = z[MO_Zone_Aktion];
            ASSERT_TRUE(a >= 235 && a <= 261) << a;
            Mouseoverfunktion_Nummer = 0;
            MOInfo(z[MO_Zone_Info]);
            EXPECT_EQ(Mouseoverfunktion_Nummer, TPU_Schalter_Tooltip(eintrag(a))) << "action " << a;
            EXPECT_EQ((eintrag(a) % 3) + 17, b) << "action " << a << " in the window of its entry";
            gesehen.insert(a);
        }
    }
    EXPECT_EQ(gesehen.size(), 27u);
    EXPECT_EQ(Fehlertext, "");
}

}  // namespace

namespace {

// The info window of a building takes clicks where it draws its twelve slots and its demolition
// button (window-centred pixels, bounds exclusive, the whole picture), and only while the
// building is one's own does the button's zone live.
TEST_F(Panelinhalt, DasObjektfensterNimmtDenKlickWoEsSeineKnoepfeZeichnet) {
    MO_UIdat_laden();
    std::map<int, MO_Zone> zonen;
    for (std::size_t b = 0; b < MO_Zonen.size(); ++b)
        for (const MO_Zone& z : MO_Zonen[b]) zonen.emplace(z[MO_Zone_Aktion], z);
    const auto rechteck = [&](int aktion) {
        const MO_Zone& z = zonen.at(aktion);
        return std::array<int, 5>{z[MO_Zone_X1], z[MO_Zone_X2], z[MO_Zone_Y1], z[MO_Zone_Y2],
                                  z[MO_Zone_Rahmen]};
    };
    for (int s = 0; s < 12; ++s) {
        const int x = IFU_Objektinfo_Slot_X + IFU_Objektinfo_Slot_Abstand * s;
        ASSERT_TRUE(zonen.count(262 + s)) << s;
        EXPECT_EQ(zonen.at(262 + s)[MO_Zone_Bedingung], 21);
        EXPECT_EQ(rechteck(262 + s), (std::array<int, 5>{x, x + 32, 0, 32, 2})) << "slot " << s;
    }
    ASSERT_TRUE(zonen.count(278));
    const IFU_Knopf& k = IFU_Abrissknopf;
    EXPECT_EQ(rechteck(278), (std::array<int, 5>{k.x, k.x + k.breite, k.y, k.y + k.hoehe, 2}));
    EXPECT_EQ(zonen.at(278)[MO_Zone_Bedingung], 33) << "one's own building";
    Mouseoverfunktion_Nummer = 0;
    MOInfo(zonen.at(278)[MO_Zone_Info]);
    EXPECT_EQ(Mouseoverfunktion_Nummer, 55) << "the demolition tooltip";
    EXPECT_EQ(Fehlertext, "");
}

// The elders' council (key F, either of its two panels): its six rows, each with a tooltip that
// shows the viewed clan's figure and its worry.
struct Ratszeile {
    const char* zeile;  // the row's heading
    std::string rat;    // the worry
    // Sets the clan's figure so that the worry holds (ja) or just does not.
    std::function<void(Spielerzeile&, int clan, bool ja)> setzen;
};

// Six members; each figure one step either side of the monthly evaluation's line.
const std::vector<Ratszeile>& ratszeilen() {
    static const std::vector<Ratszeile> z = {
        {"Arbeit", W("Niemand ist frei für Arbeit."),
         [](Spielerzeile& s, int, bool ja) { s.Arbeitslose() = ja ? 0 : 2; }},
        {"Nahrung", "Es fehlt an Nahrung.",
         [](Spielerzeile&, int clan, bool ja) {
             LGK_Spieler_Gruppen[static_cast<std::size_t>(clan)][LGK_Gruppe_Nahrung] = ja ? 5 : 6;
         }},
        // 49.8 and 50 gold a head last month.
        {"Geldbeutel", "Unter 50: es fehlt an Gold.",
         [](Spielerzeile& s, int, bool ja) { s.Vermoegen_Vormonat() = ja ? 299 : 300; }},
        {"Wohnraum", "Es fehlt an Wohnraum.",
         [](Spielerzeile& s, int, bool ja) { s.Wohnraum() = ja ? 5 : 24; }},
        // 40.17 and 40 years on average.
        {"Alter", W("Über 40: der Clan ist zu alt."),
         [](Spielerzeile& s, int, bool ja) { s.Alter_Summe() = ja ? 241 : 240; }},
        {"Zufriedenheit", "Der Clan ist unzufrieden.",
         [](Spielerzeile& s, int, bool ja) { s.Zufriedenheit() = ja ? 155 : 534; }},
    };
    return z;
}

// The clan's figures with the worries of `welche` (bit k: row k) holding.
void ratslage(int clan, unsigned welche) {
    Spielerzeile& s = Spieler[static_cast<std::size_t>(clan)];
    s.Mitglieder() = 6;
    for (std::size_t k = 0; k < ratszeilen().size(); ++k) ratszeilen()[k].setzen(s, clan, (welche >> k) & 1u);
}

// The lines a popup shows, as the tooltip formats them (empty lines are not shown).
std::vector<std::string> gezeigt(const ITP_Popup& p) {
    std::vector<std::string> zeilen;
    for (std::size_t k = 2; k < p.size(); ++k) {
        std::string t;
        TPU_Dollarcode_formatieren(p[k], t);
        if (!t.empty()) zeilen.push_back(t);
    }
    return zeilen;
}

bool enthaelt(const std::vector<std::string>& v, const std::string& t) {
    return std::find(v.begin(), v.end(), t) != v.end();
}

// The row tooltips of the shown panel by their heading.
std::map<std::string, ITP_Popup> zeilenpopups() {
    std::map<std::string, ITP_Popup> zeilen;
    const int p = ITP_aktives_Panel_ID();
    if (p < 0) return zeilen;
    for (const ITP_Mausfeld& m : ITP_Mausfelder[static_cast<std::size_t>(p)])
        if (m[ITP_Maus_Popup] >= 0)
            zeilen[ITP_PopUps[static_cast<std::size_t>(m[ITP_Maus_Popup])][0]] =
                ITP_PopUps[static_cast<std::size_t>(m[ITP_Maus_Popup])];
    return zeilen;
}

// The council says only what the figures of the viewed clan say: each worry stands in the tooltip
// of its row beside the clan's figure, shown while that figure crosses the line the monthly
// evaluation draws, and the figures are those the statistics window shows for the same clan. No
// worry stands as a plain text of the window.
TEST_F(Panelinhalt, DerRatSagtNurWasDieZahlenDesGezeigtenClansSagen) {
    ITP_Panels_einlesen(daten);
    bhmtest::Textaufzeichnung senke;
    TPU_Senke_einsetzen einsetzen(senke);
    // The viewed clan is row 1; row 0 always has the opposite figures.
    Spieler.assign(2, Spielerzeile{});
    SpielerID = 1;
    LGK_Spieler_Gruppen.assign(2, std::vector<int>(4, 0));
    const auto statistik = [&](int reihe) {
        senke.leeren();
        Statistik_Kategorie = 3;
        Statistik_Reihe = reihe;
        TPU_Statistiktexte(0, 0);
        return senke.zeilen.back().text;
    };

    for (int panel : {33, 61}) {
        Panelanzeigen(panel);
        const int p = ITP_aktives_Panel_ID();
        ASSERT_GE(p, 0) << panel;
        std::vector<std::string> texte;
        for (ITP_Text_Item& t : ITP_Texte[static_cast<std::size_t>(p)]) texte.push_back(TPU_Elementtext(t));
        EXPECT_TRUE(enthaelt(texte, W("Rat der Ältesten")))
            << "one title, whichever panel F opens: " << panel;
        std::map<std::string, ITP_Popup> zeilen = zeilenpopups();
        for (std::size_t k = 0; k < ratszeilen().size(); ++k) {
            const Ratszeile& g = ratszeilen()[k];
            SCOPED_TRACE(std::string("panel ") + std::to_string(panel) + ", " + g.zeile);
            ASSERT_TRUE(zeilen.count(g.zeile));
            EXPECT_FALSE(enthaelt(texte, g.rat)) << "a worry is no plain text of the window";
            for (bool ja : {true, false}) {
                ratslage(1, ja ? 1u << k : 0u);
                ratslage(0, ja ? 0u : 0x3Fu);
                const std::vector<std::string> z = gezeigt(zeilen[g.zeile]);
                EXPECT_EQ(enthaelt(z, g.rat), ja);
                EXPECT_EQ(z.size(), ja ? 2u : 1u) << "the figure always, the worry only while it holds";
            }
        }
        // The figures beside the worries are the statistics window's, of the same clan.
        ratslage(1, 0x3Fu);
        ratslage(0, 0u);
        Spieler[1].Wohnraum() = 24;
        EXPECT_EQ(statistik(18), "Wohnraum (24)");
        EXPECT_EQ(statistik(1), "Anzahl der Mitglieder (6)");
        EXPECT_EQ(gezeigt(zeilen["Wohnraum"]), std::vector<std::string>{W("Platz für 24, Mitglieder: 6")})
            << "room for 24 and 6 members: no worry about housing";
        EXPECT_EQ(statistik(5), "Arbeitslos (0)");
        EXPECT_EQ(gezeigt(zeilen["Arbeit"]).front(), W("Frei für Arbeit: 0"));
        EXPECT_EQ(statistik(24), "Gesamte anzahl aller Nahrungsmittel (5)");
        EXPECT_EQ(gezeigt(zeilen["Nahrung"]).front(), W("Nahrung: 5 für 6 Mitglieder"));
        // 89 % in the top bar: not unhappy.
        Spieler[1].Zufriedenheit() = 534;
        EXPECT_EQ(gezeigt(zeilen["Zufriedenheit"]), std::vector<std::string>{"Zufriedenheit: 89%"});
        // The purse: 299 gold over 6 members last month is 49 a head, under the line of 50.
        EXPECT_EQ(gezeigt(zeilen["Geldbeutel"]),
                  (std::vector<std::string>{"Gold je Kopf im Vormonat: 49", "Unter 50: es fehlt an Gold."}));
        Spieler[1].Vermoegen_Vormonat() = 300;
        EXPECT_EQ(gezeigt(zeilen["Geldbeutel"]), std::vector<std::string>{"Gold je Kopf im Vormonat: 50"});
        // The age: the statistics' whole years, and the tenths that say whether it is above 40.
        struct Alter {
            int summe;
            const char* statistik;
            std::string figur;
            bool zu_alt;
        };
        for (const Alter& a : {Alter{108, "Durchschnittsalter (18)", "Alter im Mittel: 18,0 Jahre", false},
                               Alter{239, "Durchschnittsalter (39)", "Alter im Mittel: 39,9 Jahre", false},
                               Alter{240, "Durchschnittsalter (40)", "Alter im Mittel: 40,0 Jahre", false},
                               Alter{241, "Durchschnittsalter (40)", "Alter im Mittel: 40,2 Jahre", true},
                               Alter{246, "Durchschnittsalter (41)", "Alter im Mittel: 41,0 Jahre", true}}) {
            SCOPED_TRACE(a.summe);
            Spieler[1].Alter_Summe() = a.summe;
            EXPECT_EQ(statistik(4), a.statistik);
            const std::vector<std::string> z = gezeigt(zeilen["Alter"]);
            ASSERT_FALSE(z.empty());
            EXPECT_EQ(z.front(), a.figur);
            EXPECT_EQ(enthaelt(z, W("Über 40: der Clan ist zu alt.")), a.zu_alt);
        }
    }
    // A clan without members has no average to show, and no worry about one.
    Spieler[1] = Spielerzeile{};
    EXPECT_TRUE(gezeigt(zeilenpopups()["Alter"]).empty());
    EXPECT_TRUE(gezeigt(zeilenpopups()["Geldbeutel"]).empty());
    EXPECT_EQ(Fehlertext, "");
    LGK_Spieler_Gruppen.clear();
    Statistik_Kategorie = 1;
    Statistik_Reihe = 0;
}

// The council's warning sign shows the problems the last monthly evaluation counted; once the
// figures have stood for a month, its colour names as many problems as the rows show worries:
// yellow one, orange two, red three or more, none for none. Every combination of the six.
TEST_F(Panelinhalt, DasWarnzeichenDesRatesZaehltDieSorgenDerZeilen) {
    ITP_Panels_einlesen(daten);
    Spieler.assign(2, Spielerzeile{});
    SpielerID = 1;
    LGK_Spieler_Gruppen.assign(2, std::vector<int>(4, 0));
    const bool blinkt = Cursor_sichtbar;
    Cursor_sichtbar = true;  // the red sign blinks; look at it while it is lit
    for (int panel : {33, 61}) {
        Panelanzeigen(panel);
        std::map<std::string, ITP_Popup> zeilen = zeilenpopups();
        for (unsigned welche = 0; welche < 64; ++welche) {
            ratslage(1, welche);
            ratslage(0, ~welche & 0x3Fu);
            // The purse the evaluation judges is the one counted in the month before it.
            Spieler[1].Vermoegen() = Spieler[1].Vermoegen_Vormonat();
            Spieler[0].Vermoegen() = Spieler[0].Vermoegen_Vormonat();
            Logik_Spielerbewertung();
            int sorgen = 0;
            for (const Ratszeile& g : ratszeilen()) sorgen += enthaelt(gezeigt(zeilen[g.zeile]), g.rat);
            const int zeichen = Draw_Fenstericon_Zustand("$ClanWarnung3") == 1   ? 3
                                : Draw_Fenstericon_Zustand("$ClanWarnung2") == 1 ? 2
                                : Draw_Fenstericon_Zustand("$ClanWarnung1") == 1 ? 1
                                                                                 : 0;
            EXPECT_EQ(sorgen, std::popcount(welche)) << "panel " << panel << ", worries " << welche;
            EXPECT_EQ(zeichen, std::min(sorgen, 3)) << "panel " << panel << ", worries " << welche;
        }
    }
    Cursor_sichtbar = blinkt;
    EXPECT_EQ(Fehlertext, "");
    LGK_Spieler_Gruppen.clear();
}

TEST_F(Panelinhalt, JederEintragDerLupeHatSeinenTooltip) {
    ITP_Panels_einlesen(daten);
    Panelanzeigen(35);
    const int p = ITP_aktives_Panel_ID();
    ASSERT_EQ(p, ITP_Panel_Schalter[ITP_SingelGameLupe].ID);
    const auto& icons = ITP_Icons[static_cast<std::size_t>(p)];
    const auto& texte = ITP_Texte[static_cast<std::size_t>(p)];
    int eintraege = 0;
    for (const ITP_Icon_Item& box : icons) {
        if (box.Art != ITP_IconCheckBox) continue;
        ++eintraege;
        const ITP_Text_Item* marke = nullptr;
        for (const ITP_Text_Item& t : texte)
            if (t.X == box.X + 24 && t.Y == box.Y + 5) marke = &t;
        ASSERT_NE(marke, nullptr) << box.Name;
        // The box's middle (a 32-pixel image centred on the window middle plus its offset) and
        // a point inside the label.
        for (const auto& [x, y] : {std::pair{640 + box.X, 350 + box.Y},
                                   std::pair{640 + marke->X + marke->Breite / 2, 350 + box.Y + 4}}) {
            Mouseoverfunktion_Nummer = 0;
            Mouseoverfunktion_Wert = -1;
            Oberflaeche_sauber::Maus(x, y);
            EXPECT_TRUE(MO_Mouseover(false));
            EXPECT_EQ(Mouseoverfunktion_Nummer, 106) << marke->Text << " at " << x << "," << y;
            ASSERT_GE(Mouseoverfunktion_Wert, 0) << marke->Text;
            ASSERT_LT(static_cast<std::size_t>(Mouseoverfunktion_Wert), ITP_PopUps.size());
            const auto& popup = ITP_PopUps[static_cast<std::size_t>(Mouseoverfunktion_Wert)];
            EXPECT_EQ(popup[0], marke->Text);
            EXPECT_FALSE(popup[2].empty()) << marke->Text << ": a body of at least one line";
        }
        bhmtest::Aufrufe().clear();
        Oberflaeche_sauber::Maus(640 + box.X, 350 + box.Y);
        MO_Mouseover(true);
        std::vector<int> aktionen;
        for (const bhmtest::Aktionsaufruf& a : bhmtest::Aufrufe())
            if (a.aktion != -1) aktionen.push_back(a.aktion);
        EXPECT_EQ(aktionen, std::vector<int>{ITP_ButtonID_von_Name(box.Name)}) << marke->Text;
    }
    EXPECT_EQ(eintraege, 20);
    EXPECT_EQ(Fehlertext, "");
}

// The goods grid's way back to its building stands above the goods, clear of every cell, and
// takes the click where its picture is drawn: the zone (window-centred pixels, bounds exclusive)
// holds the picture's drawn pixels of the interface pack the game ships, and no more.
TEST_F(Panelinhalt, DerWegZurueckDesWarenrastersLiegtUeberDenWarenUndNimmtSeinenKlick) {
    Bild pack;
    ASSERT_TRUE(Bilddatei_laden(std::string(BHM_GAME_DIR) + "/Texture/aktiv/Interfacepack.bmp", pack));
    ML_Interfacemodell_Rechteck(165);
    const ML_Rechteck zelle = ML_Zellrechteck;
    int links = 1 << 20, oben = 1 << 20, rechts = -1, unten = -1;
    for (int y = 16 * zelle.Oben; y < 16 * zelle.Unten; ++y)
        for (int x = 16 * zelle.Links; x < 16 * zelle.Rechts; ++x) {
            const std::uint8_t* p = pack.Zeile(y) + 3 * x;
            if (p[0] == 255 && p[1] == 0 && p[2] == 255) continue;  // the transparent key
            links = std::min(links, x), rechts = std::max(rechts, x + 1);
            oben = std::min(oben, y), unten = std::max(unten, y + 1);
        }
    ASSERT_GT(rechts, links) << "the model has a picture";
    // Drawn with its cell's top left corner at (-220, -224) from the window's centre.
    const int x0 = -220 + links - 16 * zelle.Links, x1 = -220 + rechts - 16 * zelle.Links;
    const int y0 = -224 + oben - 16 * zelle.Oben, y1 = -224 + unten - 16 * zelle.Oben;
    // The first row of goods begins at -172 (the cells take the mouse from -171).
    EXPECT_LE(y1, -172) << "the picture reaches into the first row of goods";

    MO_UIdat_laden();
    const MO_Zone* zurueck = nullptr;
    if (MO_Zonen.size() > 40)
        for (const MO_Zone& z : MO_Zonen[40])
            if (z[MO_Zone_Aktion] == 274) zurueck = &z;
    ASSERT_NE(zurueck, nullptr) << "the goods grid's zone that leads back to the building's window";
    EXPECT_EQ((std::array<int, 5>{(*zurueck)[MO_Zone_X1], (*zurueck)[MO_Zone_X2], (*zurueck)[MO_Zone_Y1],
                                  (*zurueck)[MO_Zone_Y2], (*zurueck)[MO_Zone_Rahmen]}),
              (std::array<int, 5>{x0 - 1, x1, y0 - 1, y1, 2}));
    EXPECT_EQ(Fehlertext, "");
}

}  // namespace

namespace {

// Every good's picture stands out on the parchment of the windows that list goods (the goods
// chooser, the statistics window): at least a quarter of its drawn pixels differ clearly from
// the parchment's mean colour, so that no light good fades into it.
TEST_F(Panelinhalt, JedesWarenbildHebtSichVomPergamentAb) {
    const std::string spiel = BHM_GAME_DIR;
    Bild pack;
    ASSERT_TRUE(Bilddatei_laden(spiel + "/Texture/aktiv/Interfacepack.bmp", pack));
    // The window background's strip.
    ML_Interfacemodell_Rechteck(176);
    const ML_Rechteck zelle = ML_Zellrechteck;
    const auto schluessel = [](const std::uint8_t* p) { return p[0] == 255 && p[1] == 0 && p[2] == 255; };
    long long summe[3] = {0, 0, 0}, n = 0;
    for (int y = 16 * zelle.Oben; y < 16 * zelle.Unten; ++y)
        for (int x = 16 * zelle.Links; x < 16 * zelle.Rechts; ++x) {
            const std::uint8_t* p = pack.Zeile(y) + 3 * x;
            if (schluessel(p)) continue;
            for (int c = 0; c < 3; ++c) summe[c] += p[c];
            ++n;
        }
    ASSERT_GT(n, 1000) << "the background strip has a picture";
    int waren = 0;
    for (int w = 1;; ++w) {
        const std::string ordner = spiel + "/Daten/Waren/" + std::to_string(w);
        if (!std::filesystem::exists(ordner)) break;
        Bild icon;
        ASSERT_TRUE(Bilddatei_laden(ordner + "/Icon.BMP", icon)) << ordner;
        int gezeichnet = 0, deutlich = 0;
        for (int y = 0; y < icon.hoehe; ++y)
            for (int x = 0; x < icon.breite; ++x) {
                const std::uint8_t* p = icon.Zeile(y) + 3 * x;
                if (schluessel(p)) continue;
                ++gezeichnet;
                long long abstand = 0;
                for (int c = 0; c < 3; ++c) abstand += std::abs(p[c] - summe[c] / n);
                deutlich += abstand > 90;
            }
        ++waren;
        EXPECT_GE(4 * deutlich, gezeichnet) << "the picture of good " << w << " fades into the parchment";
    }
    EXPECT_GT(waren, 20);
}

}  // namespace
