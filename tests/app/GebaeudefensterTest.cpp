// The player's walks through the windows of the buildings: a house's info window with its
// demolition button (and the production panel's), and the build menu's pages.
#include <map>
#include <sstream>

#include "app/Rundgang.h"
#include "economy/Arbeiterslots.h"
#include "economy/Baumenue.h"
#include "economy/Objekte.h"
#include "economy/Objekte_Betrieb.h"
#include "economy/Spieler.h"
#include "economy/Hilfen_Objekte.h"
#include "foundation/Schablonen.h"
#include "foundation/Seams.h"
#include "render/Interface.h"
#include "ui/Fenster_Bau.h"
#include "ui/InterfacePanel.h"
#include "ui/Tooltip.h"

namespace {

using namespace bhmtest;

// Where the pointer rests between stops: on the map, clear of bars and windows.
const Punkt ruhe{1250, 300};

Spielerzeile& mensch() { return Spieler[static_cast<std::size_t>(SpielerID)]; }

// A running program, the update check and the autosave switched off (the walks save and load
// games of their own).
void starten(Rundgang& g) {
    g.ordner().write("Config.ini", "[Allgemein]\r\nAutoUpdate=0\r\nAutosaveCheck=0\r\n");
    ASSERT_TRUE(g.starten());
    g.frames(2);
    ASSERT_TRUE(ITP_Panel_sichtbar(ITP_Startbildschirm));
}

// A new game on the smallest map, its start building placed on a highlighted cell.
void spiel_mit_Startgebaeude(Rundgang& g) {
    g.kleinstes_Spiel_starten();
    ASSERT_TRUE(Platzierungsmodus) << "a new game starts with placing the start building";
    auto platz = markierter_Platz();
    ASSERT_TRUE(platz) << "no highlighted cell on the map view";
    g.klicken(*platz);
    g.frames(2);
    ASSERT_EQ(Spieler_Startphase(SpielerID), 0) << "a click on a highlighted cell places the start building";
    ASSERT_TRUE(ITP_Panel_sichtbar(ITP_SingelGameAktiv));
}

// The middle of the build window's cell that shows the type, when the page shows it.
std::optional<Punkt> zelle_im_Baufenster(int typ) {
    const IFU_Bauseite seite = IFU_Bauseite_lesen();
    for (std::size_t i = 0; i < seite.size(); ++i)
        if (seite[i] == typ) {
            const int c = static_cast<int>(i) % IFU_Bau_Spalten, r = static_cast<int>(i) / IFU_Bau_Spalten;
            return Punkt{IFU_Fenstermitte_X - 213 + 84 * c, IFU_Fenstermitte_Y - 125 + 80 * r};
        }
    return std::nullopt;
}

// The first type on the build window's page whose mode is one of those given.
int erster_Typ(std::initializer_list<const char*> modi) {
    for (int t : IFU_Bauseite_lesen())
        for (const char* m : modi)
            if (t >= 0 && SBU_Objekte[static_cast<std::size_t>(t)].Modus == m) return t;
    return -1;
}

// Places a site of the type from the build window (key B) on a highlighted cell.
::testing::AssertionResult bauen(Rundgang& g, int typ) {
    g.taste('B');
    if (!Baufenster_offen) return ::testing::AssertionFailure() << "key B opens no build window";
    auto zelle = zelle_im_Baufenster(typ);
    if (!zelle) return ::testing::AssertionFailure() << "the build window's page has no type " << typ;
    g.klicken(*zelle);
    if (!Platzierungsmodus || Bau_Typ != typ)
        return ::testing::AssertionFailure() << "a click on the cell of type " << typ << " starts no placing";
    g.frames(1);
    const int vorher = mensch().Baustellen();
    auto platz = markierter_Platz();
    if (!platz) return ::testing::AssertionFailure() << "no highlighted cell for type " << typ;
    g.klicken(*platz);
    if (mensch().Baustellen() != vorher + 1)
        return ::testing::AssertionFailure()
               << "a click on a highlighted cell places no site of type " << typ;
    return ::testing::AssertionSuccess();
}

// The human's standing objects of the types, in row order.
std::vector<int> eigene_Objekte(const std::vector<int>& typen) {
    std::vector<int> o;
    for (int i = 0; i < static_cast<int>(Objekte.size()); ++i) {
        const Objektzeile& r = Objekte[static_cast<std::size_t>(i)];
        if (r.Feld() >= 1 && r.Besitzer() == SpielerID && r.Zustand() == 0 &&
            std::find(typen.begin(), typen.end(), r.Typ()) != typen.end())
            o.push_back(i);
    }
    return o;
}

std::string zustand(int o) {
    const Objektzeile& r = Objekte[static_cast<std::size_t>(o)];
    std::ostringstream t;
    t << "object " << o << " of type " << r.Typ() << " on field " << r.Feld() << ": state " << r.Zustand()
      << ", material missing " << OM_Baumaterial_fehlt(o) << ", residents " << OB_Anzahl_Arbeiter(o);
    return t.str();
}

// Brings the object into view (the bar shown) and clicks it; the frame before the click is kept.
::testing::AssertionResult anklicken(Rundgang& g, int o, Bild& vorher) {
    g.rechtsklicken(ruhe);
    g.zeigen(Objekte[static_cast<std::size_t>(o)].Feld());
    auto p = objekt_auf_dem_Schirm(o);
    if (!p) return ::testing::AssertionFailure() << "no clickable cell of " << zustand(o);
    g.bewegen(ruhe);
    vorher = g.foto("vor-dem-klick");
    g.klicken(*p);
    g.bewegen(ruhe);
    return ::testing::AssertionSuccess();
}

// What the info window takes clicks in, its twelve slots and its demolition button, lies where
// the window is drawn: the map there gave way to the window.
void klickflaechen_im_Fenster(Rundgang& g, const Bild& ohne, const Bild& mit) {
    for (int aktion = 262; aktion <= 273; ++aktion) {
        auto z = g.zone(aktion);
        ASSERT_TRUE(z) << "the info window has the slot of action " << aktion;
        EXPECT_GE(Unterschied(ohne, mit, *z), z->breite() * z->hoehe() * 9 / 10)
            << "slot " << aktion - 262 << " lies inside the window";
    }
    auto knopf = g.zone(278);
    ASSERT_TRUE(knopf) << "the info window of one's own building has a demolition button";
    EXPECT_GE(Unterschied(ohne, mit, *knopf), knopf->breite() * knopf->hoehe() * 9 / 10)
        << "the demolition button lies inside the window";
    // The frame's bars down run from the bar across at the top to the one at the bottom, and not
    // beyond: below the bottom bar the map stays as it was.
    const int cx = IFU_Fenstermitte_X, cy = IFU_Fenstermitte_Y;
    for (int x : {cx - IFU_Objektinfo_Halbbreite + 14, cx + IFU_Objektinfo_Halbbreite - 28}) {
        const Rechteck oben{x + 1, cy - 136, x + 12, cy - 80}, unten{x, cy + 152, x + 14, cy + 166};
        EXPECT_GE(Unterschied(ohne, mit, oben), oben.breite() * oben.hoehe() * 9 / 10)
            << "the bar down at " << x - cx << " is drawn below the top bar";
        EXPECT_LT(Unterschied(ohne, mit, unten), unten.breite() * unten.hoehe() / 10)
            << "the bar down at " << x - cx << " stands out below the bottom bar";
    }
}

// Hovering the demolition button shows its tooltip beside it.
void abrisstooltip(Rundgang& g, const Bild& fenster, const std::string& foto) {
    auto knopf = g.zone(278);
    ASSERT_TRUE(knopf);
    g.bewegen(knopf->mitte());
    EXPECT_EQ(Mouseoverfunktion_Nummer, 55) << "the demolition button's tooltip";
    Bild tooltip = g.foto(foto);
    const Punkt m = knopf->mitte();
    EXPECT_GT(Unterschied(fenster, tooltip, {m.x - 80, m.y + 8, m.x + 180, m.y + 110}), 5000)
        << "the tooltip is drawn";
}

// Near-black pixels (the tooltips' text) in the rectangle.
int schwarze_Pixel(const Bild& b, const Rechteck& r) {
    int n = 0;
    for (int y = std::max(r.oben, 0); y < std::min(r.unten, b.hoehe); ++y)
        for (int x = std::max(r.links, 0); x < std::min(r.rechts, b.breite); ++x)
            n += Helligkeit(b, x, y) < 30;
    return n;
}

// Every area of the workshop's panel explains itself when hovered: its own popup, or on a worker
// slot the worker's card, the free workplace's help, or why a closed slot is closed. Each goods
// slot explains its ware and stock, and with a stock of four digits the stock's line stays inside
// the tooltip's frame, clear of its right and bottom edges.
void werkstatt_tooltips(Rundgang& g, int werk, const std::string& wo) {
    SCOPED_TRACE(wo);
    const int p = ITP_aktives_Panel_ID();
    ASSERT_EQ(p, ITP_Panel_Schalter[ITP_ObjektProduktionPanel].ID);
    const auto& felder = ITP_Mausfelder[static_cast<std::size_t>(p)];
    ASSERT_GE(felder.size(), 12u);
    const auto flaeche = [&](std::size_t a) {
        const int x = felder[a][ITP_Maus_X] + MO_Align_X(p, static_cast<int>(a)),
                  y = felder[a][ITP_Maus_Y] + MO_Align_Y(p, static_cast<int>(a));
        return Rechteck{x, y, x + felder[a][ITP_Maus_W], y + felder[a][ITP_Maus_H]};
    };
    // The worker slot whose area holds the point; -1 for none.
    const auto slot_bei = [&](Punkt q) {
        for (std::size_t a = 0; a < felder.size(); ++a) {
            const Rechteck r = flaeche(a);
            const int aktion = felder[a][ITP_Maus_Aktion];
            if (aktion >= 262 && aktion <= 273 && r.links < q.x && q.x < r.rechts && r.oben < q.y &&
                q.y < r.unten)
                return aktion - 262;
        }
        return -1;
    };
    for (std::size_t a = 0; a < felder.size(); ++a) {
        const Rechteck r = flaeche(a);
        g.bewegen(r.mitte());
        const int s = slot_bei(r.mitte());
        const std::string was = s >= 0 ? "worker slot " + std::to_string(s)
                                       : "the area of action " + std::to_string(felder[a][ITP_Maus_Aktion]) +
                                             " at " + std::to_string(r.links) + "," + std::to_string(r.oben);
        const int soll = s < 0 || !OB_Slot_offen(werk, s) ? 106 : OB_Slot_hat_Arbeiter(werk, s) ? 95 : 83;
        ASSERT_EQ(Mouseoverfunktion_Nummer, soll) << was << " explains itself";
        if (soll != 106) continue;
        ASSERT_GE(Mouseoverfunktion_Wert, 0) << was;
        ASSERT_LT(static_cast<std::size_t>(Mouseoverfunktion_Wert), ITP_PopUps.size()) << was;
        const ITP_Popup& popup = ITP_PopUps[static_cast<std::size_t>(Mouseoverfunktion_Wert)];
        EXPECT_FALSE(popup[0].empty() || popup[2].empty()) << was << ": a heading and a text";
        if (s >= 0) {
            EXPECT_EQ(popup[0], "Gesperrter Arbeitsplatz") << was;
        }
        if (popup[0] == "Betrieb") g.foto(wo + "-betrieb");
    }
    // A closed slot's tooltip is drawn beside it.
    ASSERT_FALSE(OB_Slot_offen(werk, 11)) << "a workshop of one or two workplaces";
    const Rechteck zu = *g.feld(273);
    g.bewegen({zu.mitte().x, zu.oben + 2});
    const Bild gesperrt = g.foto(wo + "-gesperrter-platz");
    EXPECT_GE(Abstand(Tooltipkasten(288, TPU_Tooltip_Hoehe(106)), zu), 0)
        << "the tooltip covers the closed slot";
    EXPECT_GT(schwarze_Pixel(gesperrt, Tooltipkasten(288, TPU_Tooltip_Hoehe(106))), 500) << "and is written";

    int waren = 0;
    for (int k = 0; k < 6; ++k) {
        Objektzeile& o = Objekte[static_cast<std::size_t>(werk)];
        if (o.Slot_Ware(k) <= 0) continue;
        ++waren;
        const std::string name = "$ProduktionsWare" + std::to_string(k);
        const ITP_Icon_R& icons = ITP_Icons[static_cast<std::size_t>(p)];
        const auto e =
            std::find_if(icons.begin(), icons.end(), [&](const ITP_Icon_Item& i) { return i.Name == name; });
        ASSERT_NE(e, icons.end()) << name;
        const int i = static_cast<int>(e - icons.begin());
        const Punkt icon{Draw_Ausrichtung_X(p, i) + e->X + 16, Draw_Ausrichtung_Y(p, i) + e->Y + 16};
        // The largest figures the slot can show.
        const int bestand = o.Slot_Bestand(k), reserviert = o.Slot_Reserviert(k);
        o.Slot_Bestand(k) = o.Slot_Reserviert(k) = 9999;
        g.bewegen(icon);
        EXPECT_EQ(Mouseoverfunktion_Nummer, 82) << "goods slot " << k << " explains itself";
        EXPECT_EQ(Mouseoverfunktion_Wert, 16 + 4 * k);
        const Bild b = g.foto(wo + "-ware-" + std::to_string(k));
        const Rechteck t = Tooltipkasten(TPU_Tooltip_Kachelbreite(82), TPU_Tooltip_Hoehe(82));
        EXPECT_GT(schwarze_Pixel(b, t), 500) << "the tooltip of goods slot " << k << " is written";
        EXPECT_EQ(schwarze_Pixel(b, {t.rechts - 8, t.oben, t.rechts, t.unten}), 0)
            << "goods slot " << k << ": the text runs into the tooltip's right edge";
        EXPECT_EQ(schwarze_Pixel(b, {t.links, t.unten - 6, t.rechts, t.unten}), 0)
            << "goods slot " << k << ": the text runs into the tooltip's bottom edge";
        o.Slot_Bestand(k) = bestand;
        o.Slot_Reserviert(k) = reserviert;
    }
    EXPECT_GE(waren, 1) << "the workshop shows a good";
    g.bewegen(ruhe);
}

TEST(Rundgang, EinHausWirdUeberSeinInfofensterAbgerissen) {
    Rundgang g("abriss");
    ASSERT_NO_FATAL_FAILURE(starten(g));
    ASSERT_NO_FATAL_FAILURE(spiel_mit_Startgebaeude(g));
    // Two houses of the first kind the build window offers (its sites are the kinds it is built
    // up to), and a workshop.
    const int haustyp = erster_Typ({"Home"}), werkstatt = erster_Typ({"Produktion"});
    ASSERT_GE(haustyp, 0) << "the build window offers a house";
    ASSERT_GE(werkstatt, 0) << "the build window offers a workshop";
    std::vector<int> haeuser = {haustyp};
    while (SBU_Objekte[static_cast<std::size_t>(haeuser.back())].Updatelink >= 1 && haeuser.size() < 5)
        haeuser.push_back(SBU_Objekte[static_cast<std::size_t>(haeuser.back())].Updatelink);
    ASSERT_TRUE(bauen(g, haustyp));
    ASSERT_TRUE(bauen(g, haustyp));
    ASSERT_TRUE(bauen(g, werkstatt));
    g.klicken("$MainPlay8Buttom");
    g.bewegen(ruhe);

    // The first house while its material is still missing: its window holds the twelve slots and
    // the demolition button, which gives up the building.
    ASSERT_TRUE(g.frames_bis([&] { return !eigene_Objekte(haeuser).empty(); }, 2000)) << "a house site";
    g.klicken("$MainPauseButtom");
    const int baustelle = eigene_Objekte(haeuser).front();
    ASSERT_TRUE(OM_Baumaterial_fehlt(baustelle)) << zustand(baustelle);
    Bild karte;
    ASSERT_TRUE(anklicken(g, baustelle, karte));
    ASSERT_TRUE(Objektinfo_offen && Gewaehltes_Objekt == baustelle) << "a click opens its info window";
    const Bild baustellenfenster = g.foto("baustelle");
    ASSERT_NO_FATAL_FAILURE(klickflaechen_im_Fenster(g, karte, baustellenfenster));
    ASSERT_NO_FATAL_FAILURE(abrisstooltip(g, baustellenfenster, "baustelle-abreissen"));
    const Rechteck knopf = *g.zone(278);
    g.klicken(knopf.mitte());
    EXPECT_FALSE(Objektinfo_offen) << "the window closes";
    EXPECT_TRUE(ITP_Panel_sichtbar(ITP_SingelGameAktiv)) << "and the game's bar comes back";
    EXPECT_GE(Objekte[static_cast<std::size_t>(baustelle)].Zustand(), 1) << zustand(baustelle);
    g.bewegen(ruhe);
    g.foto("baustelle-abgerissen");
    g.klicken("$MainPauseButtom");
    g.bewegen(ruhe);
    EXPECT_TRUE(g.frames_bis(
        [&] {
            const Objektzeile& r = Objekte[static_cast<std::size_t>(baustelle)];
            return r.Feld() < 1 || r.Zustand() == 2;
        },
        500))
        << "the site becomes a ruin: " << zustand(baustelle);

    // The other house once members live in it: its button is dimmed and says why a click leaves
    // the house standing, and the window stays open.
    ASSERT_TRUE(g.frames_bis(
        [&] {
            const std::vector<int> h = eigene_Objekte(haeuser);
            return !h.empty() && OM_Abriss_verweigert(h.front());
        },
        6000))
        << "a house with residents";
    g.klicken("$MainPauseButtom");
    const int haus = eigene_Objekte(haeuser).front();
    ASSERT_TRUE(anklicken(g, haus, karte));
    ASSERT_TRUE(Objektinfo_offen && Gewaehltes_Objekt == haus) << "a click opens its info window";
    const Bild hausfenster = g.foto("haus");
    ASSERT_NO_FATAL_FAILURE(klickflaechen_im_Fenster(g, karte, hausfenster));
    EXPECT_GE(Unterschied(baustellenfenster, hausfenster, knopf), knopf.breite() * knopf.hoehe() / 2)
        << "the button of a house with residents is dimmed";
    ASSERT_NO_FATAL_FAILURE(abrisstooltip(g, hausfenster, "haus-abreissen"));
    g.klicken(knopf.mitte());
    EXPECT_TRUE(Objektinfo_offen) << "the window stays";
    EXPECT_EQ(Objekte[static_cast<std::size_t>(haus)].Zustand(), 0) << "the house stands";
    // A resident's card.
    auto bewohner = g.zone(262);
    ASSERT_TRUE(bewohner);
    g.bewegen(bewohner->mitte());
    EXPECT_EQ(Mouseoverfunktion_Nummer, 96);
    g.foto("bewohner");

    // The workshop's panel: its demolition button brings the game's bar back.
    g.rechtsklicken(ruhe);
    g.klicken("$MainPauseButtom");
    ASSERT_TRUE(g.frames_bis([&] { return !eigene_Objekte({werkstatt}).empty(); }, 2000)) << "a workshop";
    ASSERT_TRUE(
        g.frames_bis([&] { return !OM_Baumaterial_fehlt(eigene_Objekte({werkstatt}).front()); }, 4000))
        << zustand(eigene_Objekte({werkstatt}).front());
    g.klicken("$MainPauseButtom");
    const int werk = eigene_Objekte({werkstatt}).front();
    ASSERT_TRUE(anklicken(g, werk, karte));
    ASSERT_TRUE(ITP_Panel_sichtbar(ITP_ObjektProduktionPanel)) << "a click opens the workshop's panel";
    g.foto("werkstatt");
    ASSERT_NO_FATAL_FAILURE(werkstatt_tooltips(g, werk, "1280x700"));
    plattform::Eingabe_Fenstergroesse(1920, 1080);
    g.frames(2);
    ASSERT_EQ(g.form().ClientWidth, 1920);
    ASSERT_NO_FATAL_FAILURE(werkstatt_tooltips(g, werk, "1920x1080"));
    g.klicken("$ObjektAbriss");
    EXPECT_TRUE(ITP_Panel_sichtbar(ITP_SingelGameAktiv)) << "the game's bar comes back at once";
    EXPECT_GE(Objekte[static_cast<std::size_t>(werk)].Zustand(), 1) << zustand(werk);
    g.bewegen(ruhe);
    g.foto("werkstatt-abgerissen");
}

}  // namespace

namespace {

// The types the build window offers the human, in order.
std::vector<int> angebotene_Typen() {
    std::vector<int> t;
    for (int i = 1; i < static_cast<int>(SBU_Objekte.size()); ++i)
        if (FFU_Objekt_baubar(i, SpielerID)) t.push_back(i);
    return t;
}

// The types of the build window's page k (from 0) when paging goes over the offered types.
std::vector<int> seite(const std::vector<int>& typen, std::size_t k) {
    std::vector<int> s(typen.begin() + static_cast<long>(std::min(typen.size(), 24 * k)),
                       typen.begin() + static_cast<long>(std::min(typen.size(), 24 * k + 24)));
    s.resize(24, -1);
    return s;
}

std::vector<int> gezeigte_Typen() {
    const IFU_Bauseite s = IFU_Bauseite_lesen();
    return {s.begin(), s.end()};
}

// The build window names the most a site of a type costs now, the highlighted cell's tooltip
// what this site costs, and the click takes that much and no more: with four open sites, where
// every site costs three times its cells to level.
TEST(Rundgang, DasBaufensterNenntDenPreisDenDerBauKostet) {
    Rundgang g("baupreis");
    ASSERT_NO_FATAL_FAILURE(starten(g));
    ASSERT_NO_FATAL_FAILURE(spiel_mit_Startgebaeude(g));
    g.klicken("$MainPauseButtom");
    ASSERT_TRUE(Pause);
    const int typ = erster_Typ({"Home"});
    ASSERT_GE(typ, 0) << "the build window offers a house";
    while (mensch().Baustellen() < 4) ASSERT_TRUE(bauen(g, typ));

    Mitlesen lesen;
    g.taste('B');
    ASSERT_TRUE(Baufenster_offen);
    const auto zelle = zelle_im_Baufenster(typ);
    ASSERT_TRUE(zelle);
    g.bewegen(*zelle);
    ASSERT_EQ(Mouseoverfunktion_Nummer, 26);
    lesen.leeren();
    g.foto("baufenster");
    const auto hoechstens = lesen.zahl_nach("Max. Planierkosten: ");
    ASSERT_TRUE(hoechstens) << "the box names the price";

    g.klicken(*zelle);
    ASSERT_TRUE(Platzierungsmodus && Bau_Typ == typ);
    g.frames(1);
    // The dearest highlighted cell in view.
    std::map<int, int> preis;
    int teuerster = -1;
    for (int i = 0; i <= BPU_Sichtliste_Ende && i < static_cast<int>(BPU_Sichtliste.size()); ++i) {
        const BPU_Eintrag& e = BPU_Sichtliste[static_cast<std::size_t>(i)];
        if (!auf_der_Karte({e.x + SX + 21, e.y + SY + 17})) continue;
        preis[e.Index] = e.Art;
        teuerster = std::max(teuerster, e.Art);
    }
    const auto platz =
        markierter_Platz([&](int feld) { return preis.count(feld) && preis[feld] == teuerster; });
    ASSERT_TRUE(platz);
    g.bewegen(*platz);
    ASSERT_EQ(Mouseoverfunktion_Nummer, 27) << "the highlighted cell explains itself";
    lesen.leeren();
    g.foto("bauplatz");
    const auto angesagt = lesen.zahl_nach("Der Bau kostet hier ");
    ASSERT_TRUE(angesagt) << "the cell's tooltip names the price";

    const int gold = mensch().Gold();
    ASSERT_TRUE(g.platz_klicken(*platz, [&] { return mensch().Baustellen() == 5; }));
    const int bezahlt = gold - mensch().Gold();
    EXPECT_GT(bezahlt, 0);
    EXPECT_EQ(bezahlt, *angesagt) << "the click takes the price the cell named";
    EXPECT_LE(bezahlt, *hoechstens) << "the build window named less than the site costs";
}

TEST(Rundgang, DasBaumenueBlaettertUeberSeineSeiten) {
    Rundgang g("baumenue");
    ASSERT_NO_FATAL_FAILURE(starten(g));
    ASSERT_NO_FATAL_FAILURE(spiel_mit_Startgebaeude(g));
    g.klicken("$MainPauseButtom");
    const int cx = IFU_Fenstermitte_X, cy = IFU_Fenstermitte_Y;
    // The cells, and the arrows with the page number between them.
    const Rechteck raster{cx - 253, cy - 165, cx + 251, cy + 155};
    const Rechteck zurueck_pfeil{cx - 120, cy - 221, cx - 88, cy - 189},
        vor_pfeil{cx + 110, cy - 221, cx + 142, cy - 189}, seitenzahl{cx - 60, cy - 222, cx + 60, cy - 198};

    // At the first build level every offered type stands on the first page: there is no page
    // after it, and the forward arrow's place does nothing.
    g.taste('B');
    ASSERT_TRUE(Baufenster_offen);
    g.bewegen(ruhe);
    std::vector<int> typen = angebotene_Typen();
    ASSERT_LE(typen.size(), 24u);
    EXPECT_EQ(gezeigte_Typen(), seite(typen, 0));
    const Bild eine_seite = g.foto("eine-seite");
    auto vor = g.zone(203), zurueck = g.zone(202);
    ASSERT_TRUE(vor && zurueck) << "the build window's arrows take clicks";
    g.klicken(vor->mitte());
    g.bewegen(ruhe);
    EXPECT_EQ(BMU_Seitenanfang, 1) << "forward stays on the only page";
    EXPECT_EQ(gezeigte_Typen(), seite(typen, 0));
    const Bild immer_noch = g.foto("eine-seite-vor");
    EXPECT_EQ(Unterschied(eine_seite, immer_noch, raster), 0) << "the page's cells stay";
    EXPECT_EQ(Unterschied(eine_seite, immer_noch, seitenzahl), 0) << "the page number stays";

    // Prepared with the game's own routines: the clan at the highest build level, saved. From
    // here on only the player's input: back to the start screen, load the game.
    int stufe = 0;
    for (const Objekt_Item& v : SBU_Objekte) stufe = std::max(stufe, v.AI_Level);
    mensch().Baustufe() = stufe;
    ASSERT_TRUE(Persistenz().LSU_Speichern("Baumenue", ""));
    g.rechtsklicken(ruhe);
    g.taste(plattform::VK_ESCAPE);
    g.klicken("$Hauptmenue");
    ASSERT_TRUE(ITP_Panel_sichtbar(ITP_Startbildschirm));
    g.klicken("$LoadGamePanel");
    ASSERT_TRUE(ITP_Panel_sichtbar(ITP_LadePanel));
    g.klicken("$Savefound0");
    g.frames(2);
    ASSERT_TRUE(Spiel_laeuft());
    ASSERT_TRUE(ITP_Panel_sichtbar(ITP_SingelGameAktiv));
    g.klicken("$MainPauseButtom");
    g.taste('B');
    ASSERT_TRUE(Baufenster_offen);
    g.bewegen(ruhe);
    typen = angebotene_Typen();
    const std::size_t seiten = (typen.size() + 23) / 24;
    ASSERT_GE(seiten, 2u) << "more offered types than one page holds";

    // Forward over every page, the last one stays; back over them again.
    std::vector<Bild> bilder;
    for (std::size_t k = 0; k < seiten; ++k) {
        EXPECT_EQ(gezeigte_Typen(), seite(typen, k)) << "page " << k + 1;
        bilder.push_back(g.foto("seite-" + std::to_string(k + 1)));
        if (k > 0) {
            EXPECT_GT(Unterschied(bilder[k - 1], bilder[k], raster), 1000) << "page " << k + 1 << " is drawn";
            EXPECT_GT(Unterschied(bilder[k - 1], bilder[k], seitenzahl), 20) << "its number is " << k + 1;
        }
        EXPECT_EQ(Unterschied(bilder[0], bilder[k], zurueck_pfeil) > 100, k > 0)
            << "a back arrow on page " << k + 1 << " unless it is the first";
        g.klicken(vor->mitte());
        g.bewegen(ruhe);
    }
    EXPECT_EQ(gezeigte_Typen(), seite(typen, seiten - 1)) << "forward stays on the last page";
    const Bild letzte = g.foto("letzte-seite-vor");
    EXPECT_EQ(Unterschied(bilder.back(), letzte, raster), 0);
    EXPECT_GT(Unterschied(bilder.front(), bilder.back(), vor_pfeil), 100)
        << "no forward arrow on the last page";
    for (std::size_t k = seiten - 1; k-- > 0;) {
        g.klicken(zurueck->mitte());
        g.bewegen(ruhe);
        EXPECT_EQ(gezeigte_Typen(), seite(typen, k)) << "back to page " << k + 1;
        const Bild wieder = g.foto("zurueck-" + std::to_string(k + 1));
        EXPECT_EQ(Unterschied(bilder[k], wieder, raster), 0) << "page " << k + 1 << " as before";
        EXPECT_EQ(Unterschied(bilder[k], wieder, seitenzahl), 0) << "with its number";
    }
    g.klicken(zurueck->mitte());
    EXPECT_EQ(BMU_Seitenanfang, 1) << "back stays on the first page";
}

}  // namespace

namespace {

// The dark outer line of the build window's cell frames and hover box.
bool rahmenlinie(const Bild& b, int x, int y) {
    const std::uint8_t* p = b.Zeile(y) + 3 * x;
    return std::abs(p[0] - 104) < 16 && std::abs(p[1] - 70) < 16 && std::abs(p[2] - 40) < 16;
}

// Runs of frame line along a row (x from a to b) or a column (y from a to b) of pixels.
int linien(const Bild& b, bool waagerecht, int fest, int a, int e) {
    int n = 0;
    bool vorher = false;
    for (int i = a; i < e; ++i) {
        const bool jetzt = waagerecht ? rahmenlinie(b, i, fest) : rahmenlinie(b, fest, i);
        n += jetzt && !vorher;
        vorher = jetzt;
    }
    return n;
}

// The build window at the highest build level, every page, every row: the pointer on each cell
// shows that cell's own icon where it stands, with the type's box beside it inside the grid; at
// rest the cells are one grid of single lines inside the window's parchment. At the window's
// size and at 1920 x 1080.
TEST(Rundgang, DasBaufensterZeigtJedeZeileUnterDerMaus) {
    Rundgang g("baufenster-zeilen");
    ASSERT_NO_FATAL_FAILURE(starten(g));
    ASSERT_NO_FATAL_FAILURE(spiel_mit_Startgebaeude(g));
    g.klicken("$MainPauseButtom");
    int stufe = 0;
    for (const Objekt_Item& v : SBU_Objekte) stufe = std::max(stufe, v.AI_Level);
    mensch().Baustufe() = stufe;
    const std::size_t seiten = (angebotene_Typen().size() + 23) / 24;
    ASSERT_GE(seiten, 2u);

    for (auto [breite, hoehe] : {std::pair{1280, 700}, std::pair{1920, 1080}}) {
        const std::string groesse = std::to_string(breite) + "x" + std::to_string(hoehe);
        if (breite != IFU_Fenstermitte_X * 2) {
            plattform::Eingabe_Fenstergroesse(breite + 1, hoehe + 1);
            g.frames(2);
        }
        ASSERT_EQ(IFU_Fenstermitte_X, breite / 2);
        ASSERT_EQ(IFU_Fenstermitte_Y, hoehe / 2);
        const int cx = IFU_Fenstermitte_X, cy = IFU_Fenstermitte_Y;
        const auto zelle = [&](int c, int r) {
            const int x = cx + IFU_Bau_X + IFU_Bau_Schritt_X * c, y = cy + IFU_Bau_Y + IFU_Bau_Schritt_Y * r;
            return Rechteck{x, y, x + IFU_Bau_Zelle_B, y + IFU_Bau_Zelle_H};
        };
        const auto icon = [&](int c, int r) {
            const Rechteck z = zelle(c, r);
            return Rechteck{z.links + IFU_Bau_Icon_X, z.oben + IFU_Bau_Icon_Y, z.links + IFU_Bau_Icon_X + 64,
                            z.oben + IFU_Bau_Icon_Y + 64};
        };
        const Rechteck raster{zelle(0, 0).links, zelle(0, 0).oben, zelle(5, 3).rechts, zelle(5, 3).unten};
        // The window's parchment below the title, and the frame's pixels at rest outside the grid.
        const Rechteck fenster{cx - 272, cy - 200, cx + 272, cy + 166};

        g.taste('B');
        ASSERT_TRUE(Baufenster_offen);
        Mitlesen lesen;
        while (BMU_Seitenanfang > 1) g.klicken(g.zone(202)->mitte());
        for (std::size_t k = 0; k < seiten; ++k) {
            const std::string seite = groesse + " page " + std::to_string(k + 1);
            g.bewegen(ruhe);
            const Bild ruhig = g.foto(groesse + "-seite-" + std::to_string(k + 1));
            const IFU_Bauseite typen = IFU_Bauseite_lesen();
            const int zeilen =
                (static_cast<int>(std::count_if(typen.begin(), typen.end(), [](int t) { return t >= 0; })) +
                 IFU_Bau_Spalten - 1) /
                IFU_Bau_Spalten;
            // Single lines between the cells: between two icons of a row (or column) one line,
            // and the last row's frames end above the parchment's lower edge.
            for (int r = 0; r < zeilen; ++r)
                for (int c = 0; c + 1 < IFU_Bau_Spalten; ++c)
                    if (typen[static_cast<std::size_t>(r * IFU_Bau_Spalten + c + 1)] >= 0) {
                        EXPECT_EQ(linien(ruhig, true, icon(c, r).mitte().y, icon(c, r).rechts,
                                         icon(c + 1, r).links),
                                  1)
                            << seite << ", between cells " << c << " and " << c + 1 << " of row " << r;
                    }
            for (int r = 0; r + 1 < zeilen; ++r)
                EXPECT_EQ(linien(ruhig, false, icon(0, r).links + 8, icon(0, r).unten, icon(0, r + 1).oben),
                          1)
                    << seite << ", between rows " << r << " and " << r + 1;
            EXPECT_LE(raster.unten, fenster.unten) << seite;
            EXPECT_EQ(linien(ruhig, false, icon(0, 0).links + 8, zelle(0, zeilen - 1).unten, fenster.unten),
                      0)
                << seite << ": nothing below the last row";

            for (int i = 0; i < IFU_Bau_Spalten * IFU_Bau_Zeilen; ++i) {
                const int typ = typen[static_cast<std::size_t>(i)];
                if (typ < 0) break;
                const int c = i % IFU_Bau_Spalten, r = i / IFU_Bau_Spalten;
                const std::string wo = seite + ", row " + std::to_string(r + 1) + ", column " +
                                       std::to_string(c + 1) + " (type " + std::to_string(typ) + ")";
                g.bewegen(zelle(c, r).mitte());
                ASSERT_EQ(Mouseoverfunktion_Nummer, 26) << wo;
                ASSERT_EQ(Mouseoverfunktion_Wert, typ) << wo;
                lesen.leeren();
                const Bild bild = g.foto(groesse + "-s" + std::to_string(k + 1) + "-z" + std::to_string(i));
                // The box's title is read first: level with the top row of its goods flow or
                // above it, in whichever row the hovered cell is.
                const auto titel = lesen.zeile(SBU_Objekte[static_cast<std::size_t>(typ)].Titel);
                ASSERT_TRUE(titel) << wo;
                for (const auto& f : {lesen.symbole, lesen.waren})
                    for (const auto& e : f)
                        EXPECT_LE(titel->y, e[1] + 32) << wo << ": the title stands under the goods flow";
                // The hovered type's icon (and its count) where its cell stands, as at rest.
                EXPECT_EQ(Unterschied(ruhig, bild, icon(c, r)), 0) << wo;
                // Its box is drawn, inside the grid: outside the grid the window is as at rest.
                EXPECT_GT(Unterschied(ruhig, bild, raster), 2000) << wo;
                for (const Rechteck& aussen :
                     {Rechteck{fenster.links, fenster.oben, fenster.rechts, raster.oben},
                      Rechteck{fenster.links, raster.unten, fenster.rechts, fenster.unten},
                      Rechteck{fenster.links, raster.oben, raster.links, raster.unten},
                      Rechteck{raster.rechts, raster.oben, fenster.rechts, raster.unten}})
                    EXPECT_EQ(Unterschied(ruhig, bild, aussen), 0) << wo;
                // The box covers whole cells near the hovered one (their icons are gone); every
                // other cell looks as at rest.
                for (int j = 0;
                     j < IFU_Bau_Spalten * IFU_Bau_Zeilen && typen[static_cast<std::size_t>(j)] >= 0; ++j) {
                    const int c2 = j % IFU_Bau_Spalten, r2 = j / IFU_Bau_Spalten;
                    const bool nah =
                        std::abs(c2 - c) < IFU_Hoverbox_Spalten && std::abs(r2 - r) < IFU_Hoverbox_Zeilen;
                    if (j == i || (nah && Unterschied(ruhig, bild, icon(c2, r2)) > 1000)) continue;
                    EXPECT_EQ(Unterschied(ruhig, bild, zelle(c2, r2)), 0)
                        << wo << ": cell in row " << r2 + 1 << ", column " << c2 + 1;
                }
            }
            g.bewegen(ruhe);
            if (k + 1 < seiten) g.klicken(g.zone(203)->mitte());
        }
    }
}

}  // namespace
