// The player's walk over what is drawn above the map: with a building of the player's own under
// each button of the game's bars (and under the bar itself and the pause sign), a click does what
// the button does and nothing more: the building behind it is not picked, no info window opens,
// no site is placed. Where nothing is drawn over the map, a click on the building still opens
// its window. The wheel follows the same rule: it zooms only the open map; and a tooltip never
// covers the button or figure it explains (nor, while a building is placed, the highlighted cell,
// nor in the statistics window the good, the chart's caption or a series of the clan's figures).
// At the window's first size and enlarged to 1920 x 1080.
#include <functional>
#include <sstream>

#include "app/Rundgang.h"
#include "economy/Logik.h"
#include "economy/Objekte.h"
#include "economy/Spieler.h"
#include "foundation/Schablonen.h"
#include "population/Briefe.h"
#include "render/Interface.h"
#include "ui/Fenster_Bau.h"
#include "ui/MouseOver.h"
#include "ui/Panelschalter.h"
#include "ui/Tooltip.h"

namespace {

using namespace bhmtest;

Spielerzeile& mensch() { return Spieler[static_cast<std::size_t>(SpielerID)]; }

// The point of the map view where a click picks the object (the middle of its pick box), also
// where a bar covers it; none when it is not drawn.
std::optional<Punkt> pickpunkt(int o) {
    for (int i = 0; i <= BPU_Objektliste_Ende && i < static_cast<int>(BPU_Objektliste.size()); ++i) {
        const BPU_Eintrag& e = BPU_Objektliste[static_cast<std::size_t>(i)];
        if (e.Index == o) return Punkt{e.x + SX + 10, e.y + SY + 17};
    }
    return std::nullopt;
}

// The middle of the highlighted cell's marker of the placement preview for the map cell.
std::optional<Punkt> markerpunkt(int feld) {
    for (int i = 0; i <= BPU_Sichtliste_Ende && i < static_cast<int>(BPU_Sichtliste.size()); ++i) {
        const BPU_Eintrag& e = BPU_Sichtliste[static_cast<std::size_t>(i)];
        if (e.Index == feld) return Punkt{e.x + SX + 21, e.y + SY + 17};
    }
    return std::nullopt;
}

// Drags the map (right button) until `wo` (the drawn place of something) stands at the target;
// true when it stands within a pixel.
bool hinziehen(Rundgang& g, const std::function<std::optional<Punkt>()>& wo, Punkt ziel) {
    for (int runde = 0; runde < 6; ++runde) {
        const auto p = wo();
        if (!p) return false;
        if (std::abs(p->x - ziel.x) <= 1 && std::abs(p->y - ziel.y) <= 1) return true;
        g.rechts_ziehen(*p, ziel);
    }
    return false;
}

// The rectangle of the shown panel's picture of that "$" name as it is placed now.
std::optional<Rechteck> bild(const std::string& name, std::size_t slot) {
    const int p = ITP_aktives_Panel_ID();
    if (p < 0 || static_cast<std::size_t>(p) >= ITP_Icons.size()) return std::nullopt;
    const ITP_Icon_R& icons = ITP_Icons[static_cast<std::size_t>(p)];
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (icons[i].Name != name || slot >= icons[i].Bilder.size()) continue;
        const int x = Draw_Ausrichtung_X(p, static_cast<int>(i)) + icons[i].X;
        const int y = Draw_Ausrichtung_Y(p, static_cast<int>(i)) + icons[i].Y;
        const int nr = icons[i].Bilder[slot];
        return Rechteck{x, y, x + ITP_Bildbreite(nr), y + ITP_Bildhoehe(nr)};
    }
    return std::nullopt;
}

// A point of the top bar that no click area of the shown panel takes.
std::optional<Punkt> freie_Stelle_der_Leiste() {
    const int p = ITP_aktives_Panel_ID();
    if (p < 0 || static_cast<std::size_t>(p) >= ITP_Mausfelder.size()) return std::nullopt;
    const auto& felder = ITP_Mausfelder[static_cast<std::size_t>(p)];
    for (int x = 600; x < 1280; x += 4) {
        const Punkt q{x, 40};
        bool frei = true;
        for (std::size_t a = 0; a < felder.size() && frei; ++a) {
            const int x1 = felder[a][ITP_Maus_X] + MO_Align_X(p, static_cast<int>(a));
            const int y1 = felder[a][ITP_Maus_Y] + MO_Align_Y(p, static_cast<int>(a));
            frei = !(x1 - 4 <= q.x && q.x <= x1 + felder[a][ITP_Maus_W] + 4 && y1 - 4 <= q.y &&
                     q.y <= y1 + felder[a][ITP_Maus_H] + 4);
        }
        if (frei) return q;
    }
    return std::nullopt;
}

// What a click may have changed beyond its own effect.
struct Stand {
    bool pause = false;
    int tempo = 0;
    int gewaehlt = 0;
    bool rangliste = false;
    int baustellen = 0;
};
Stand stand() {
    return {Pause, Spielgeschwindigkeit, Gewaehltes_Objekt, Rangliste_anzeigen, mensch().Baustellen()};
}

bool bar_shown() { return ITP_Panel_sichtbar(ITP_SingelGameAktiv); }

// One thing drawn over the map: where it lies now, and what a click on it does (given the state
// before the click).
struct Ziel {
    std::string name;
    std::function<std::optional<Punkt>(Rundgang&)> wo;
    std::function<bool(const Stand&)> wirkung;
};

std::function<std::optional<Punkt>(Rundgang&)> knopf(const std::string& dollarname) {
    return [dollarname](Rundgang& g) -> std::optional<Punkt> {
        const auto f = g.feld(dollarname);
        if (!f) return std::nullopt;
        return f->mitte();
    };
}

std::vector<Ziel> ziele(int brief) {
    auto tempo = [](int t) {
        return [t](const Stand& v) { return Spielgeschwindigkeit == t && Pause == v.pause && bar_shown(); };
    };
    auto statistik = [](const Stand&) { return Statistikmenue_offen; };
    return {
        {"the members' figure", knopf("$MitgliederPanel"), statistik},
        {"the gold figure", knopf("$GoldPanel"), statistik},
        {"the happiness figure", knopf("$ZufriedenheitPanel"), statistik},
        {"the goods figure", knopf("$WarenPanel"), statistik},
        {"speed 1", knopf("$MainPlay05Buttom"), tempo(0)},
        {"speed 2", knopf("$MainPlay1Buttom"), tempo(1)},
        {"speed 3", knopf("$MainPlay2Buttom"), tempo(2)},
        {"speed 5", knopf("$MainPlay4Buttom"), tempo(4)},
        {"speed 9", knopf("$MainPlay8Buttom"), tempo(8)},
        {"the pause button", knopf("$MainPauseButtom"),
         [](const Stand& v) { return Pause != v.pause && bar_shown(); }},
        {"the top bar between its buttons", [](Rundgang&) { return freie_Stelle_der_Leiste(); },
         [](const Stand& v) { return Pause == v.pause && Spielgeschwindigkeit == v.tempo && bar_shown(); }},
        {"the pause sign",
         [](Rundgang&) -> std::optional<Punkt> {
             const auto r = bild("$Pause", 1);
             if (!r || !Pause) return std::nullopt;
             return r->mitte();
         },
         [](const Stand& v) { return Pause == v.pause && bar_shown(); }},
        {"the build button", knopf("$MainBauButtom"), [](const Stand&) { return Baufenster_offen; }},
        {"the map button", knopf("$MainMapButtom"), [](const Stand&) { return Minimap_offen; }},
        {"the statistics button", knopf("$MainStatistikButtom"), statistik},
        {"the council button", knopf("$MainForschungButtom"),
         [](const Stand&) {
             return ITP_Panel_sichtbar(ITP_SingelGameForschung) ||
                    ITP_Panel_sichtbar(ITP_SingelGameForschungAuswahl);
         }},
        {"the magnifier button", knopf("$MainLupeButtom"),
         [](const Stand&) { return ITP_Panel_sichtbar(ITP_SingelGameLupe); }},
        {"the letters button", knopf("$MainNachrichtButtom"),
         [brief](const Stand&) { return brief >= 0 ? Ediktfenster_offen : bar_shown(); }},
        {"the ranking button", knopf("$Ranglisteaktiv"),
         [](const Stand& v) { return Rangliste_anzeigen != v.rangliste && bar_shown(); }},
        {"the ranking shown",
         [](Rundgang& g) -> std::optional<Punkt> {
             if (!Rangliste_anzeigen) g.klicken("$Ranglisteaktiv");
             const auto r = bild("$Rangliste", 1);
             if (!r || !Rangliste_anzeigen) return std::nullopt;
             return Punkt{r->links + 40, r->unten - 12};
         },
         [](const Stand& v) { return Rangliste_anzeigen == v.rangliste && bar_shown(); }},
        {"the menu button", knopf("$MainMenueButtom"),
         [](const Stand&) { return ITP_Panel_sichtbar(ITP_InGameMain); }},
        {"the edicts button", knopf("$Schalterfenster1"),
         [](const Stand&) { return Schalterfenster1_offen; }},
    };
}

std::string beschreibung(int o) {
    const Objektzeile& r = Objekte[static_cast<std::size_t>(o)];
    std::ostringstream t;
    t << "object " << o << " of type " << r.Typ() << " on field " << r.Feld();
    return t.str();
}

// A point of the open map, clear of the bars and of the house the walk puts under them.
Punkt offene_Karte(Rundgang& g) { return {g.form().ClientWidth / 2 + 200, g.form().ClientHeight / 2 + 60}; }

// Puts the building under each thing drawn over the map in turn and clicks that thing.
void ueber_dem_Haus_klicken(Rundgang& g, int haus, const std::string& wo) {
    const Punkt ruhe = offene_Karte(g);
    const int brief = BrU_erster_Brief(SpielerID);
    int nummer = 0;
    for (const Ziel& z : ziele(brief)) {
        ++nummer;
        SCOPED_TRACE(wo + ": " + z.name);
        // Back to the bar, the game paused, the building shown.
        g.rechtsklicken(ruhe);
        if (!Pause) g.klicken("$MainPauseButtom");
        g.bewegen(ruhe);
        ASSERT_TRUE(bar_shown());
        const auto ziel = z.wo(g);
        ASSERT_TRUE(ziel) << "where it is drawn";
        g.zeigen(Objekte[static_cast<std::size_t>(haus)].Feld());
        ASSERT_TRUE(hinziehen(
            g, [&] { return pickpunkt(haus); }, *ziel))
            << "the map is dragged so that " << beschreibung(haus) << " lies under it";
        g.bewegen(*ziel);
        ASSERT_EQ(MO_Objekt_unter_Maus, haus) << "the building lies under it";
        EXPECT_FALSE(MO_Objekt_gueltig) << "a building under a drawn thing is not under the mouse";
        const Stand vorher = stand();
        g.foto(wo + "-" + std::to_string(nummer) + "-vorher");
        plattform::Eingabe_Maustaste(plattform::Maustaste::Links, true);
        plattform::Eingabe_Maustaste(plattform::Maustaste::Links, false);
        g.frames(1);
        EXPECT_TRUE(z.wirkung(vorher)) << "the click does what it does";
        EXPECT_FALSE(Objektinfo_offen) << "the building's info window opened too";
        EXPECT_FALSE(ITP_Panel_sichtbar(ITP_ObjektProduktionPanel)) << "the building's panel opened too";
        EXPECT_EQ(Gewaehltes_Objekt, vorher.gewaehlt) << "the building was picked too";
        EXPECT_EQ(mensch().Baustellen(), vorher.baustellen);
    }
    g.rechtsklicken(ruhe);
    if (Rangliste_anzeigen) g.klicken("$Ranglisteaktiv");
}

// Where nothing is drawn over it, a click on the building opens its window.
void auf_das_Haus_klicken(Rundgang& g, int haus, const std::string& wo) {
    SCOPED_TRACE(wo);
    const Punkt mitte{g.form().ClientWidth / 2, g.form().ClientHeight / 2};
    g.rechtsklicken(mitte);
    ASSERT_TRUE(bar_shown());
    ASSERT_TRUE(hinziehen(
        g, [&] { return pickpunkt(haus); }, mitte));
    g.bewegen(mitte);
    ASSERT_TRUE(MO_Objekt_gueltig && MO_Objekt_unter_Maus == haus) << "the building is under the mouse";
    g.klicken(mitte);
    EXPECT_TRUE(Objektinfo_offen) << "a click on the building opens its info window";
    EXPECT_EQ(Gewaehltes_Objekt, haus);
    g.foto(wo + "-fenster");
    g.rechtsklicken(mitte);
}

// The highlighted cell whose marker's middle is at p, as the mouse finds it there.
Rechteck markerzelle(Punkt p) { return {p.x - 15, p.y - 5, p.x + 15, p.y + 6}; }

// While a building is placed, the tooltip of the highlighted cell under the mouse stands beside
// that cell, and goes with the mouse from one cell to another; it covers neither.
void bauplatz_tooltip(Rundgang& g, const std::string& wo) {
    SCOPED_TRACE(wo + ": the tooltip of a highlighted cell");
    const bool lief = !Pause;
    if (lief) g.klicken("$MainPauseButtom");
    const auto a = markierter_Platz();
    ASSERT_TRUE(a);
    const auto b = markierter_Platz([&](int feld) {
        const auto p = markerpunkt(feld);
        return p && std::abs(p->x - a->x) + std::abs(p->y - a->y) > 400;
    });
    ASSERT_TRUE(b) << "a second highlighted cell apart from the first";
    const Punkt punkte[2] = {*a, *b};
    Bild bilder[2];
    Rechteck kaesten[2];
    for (int i = 0; i < 2; ++i) {
        g.bewegen(punkte[i]);
        ASSERT_EQ(Mouseoverfunktion_Nummer, 27) << "the highlighted cell explains itself";
        bilder[i] = g.foto(wo + "-bauplatz-" + std::to_string(i + 1));
        kaesten[i] = Tooltipkasten(288, 128);
    }
    for (int i = 0; i < 2; ++i) {
        const Rechteck zelle = markerzelle(punkte[i]);
        const int abstand = Abstand(kaesten[i], zelle);
        EXPECT_GE(abstand, 0) << "the tooltip of cell " << i + 1 << " covers it";
        // Beside the marker's picture, which reaches a few pixels past the part the mouse finds.
        EXPECT_LE(abstand, 16) << "the tooltip of cell " << i + 1 << " stands beside it";
        // The other frame shows the tooltip elsewhere: here it shows the cell as it is, and the
        // tooltip where it stands.
        EXPECT_LT(Unterschied(bilder[i], bilder[1 - i], zelle), zelle.breite() * zelle.hoehe() / 20)
            << "cell " << i + 1 << " in view";
        EXPECT_GT(Unterschied(bilder[i], bilder[1 - i], kaesten[i]),
                  kaesten[i].breite() * kaesten[i].hoehe() / 2)
            << "the tooltip of cell " << i + 1 << " is drawn beside it";
    }
    if (lief) g.klicken("$MainPauseButtom");
}

// While a building is placed, a highlighted cell under a speed button takes no site from a click
// on the button; where nothing covers it, it does.
void beim_Bauen(Rundgang& g, int haustyp, const std::string& wo) {
    SCOPED_TRACE(wo + ": placing");
    const Punkt mitte{g.form().ClientWidth / 2, g.form().ClientHeight / 2};
    g.rechtsklicken(mitte);
    g.taste('B');
    ASSERT_TRUE(Baufenster_offen);
    const IFU_Bauseite seite = IFU_Bauseite_lesen();
    const auto it = std::find(seite.begin(), seite.end(), haustyp);
    ASSERT_NE(it, seite.end());
    const int i = static_cast<int>(it - seite.begin());
    g.klicken(Punkt{IFU_Fenstermitte_X - 213 + 84 * (i % IFU_Bau_Spalten),
                    IFU_Fenstermitte_Y - 125 + 80 * (i / IFU_Bau_Spalten)});
    ASSERT_TRUE(Platzierungsmodus);
    g.frames(1);
    ASSERT_NO_FATAL_FAILURE(bauplatz_tooltip(g, wo));
    const auto platz = markierter_Platz();
    ASSERT_TRUE(platz);
    int feld = -1;
    for (int k = 0; k <= BPU_Sichtliste_Ende && k < static_cast<int>(BPU_Sichtliste.size()); ++k) {
        const BPU_Eintrag& e = BPU_Sichtliste[static_cast<std::size_t>(k)];
        if (e.x + SX + 21 == platz->x && e.y + SY + 17 == platz->y) feld = e.Index;
    }
    ASSERT_GE(feld, 0);
    const Rechteck knopf = g.feld_da("$MainPlay2Buttom");
    ASSERT_TRUE(hinziehen(
        g, [&] { return markerpunkt(feld); }, knopf.mitte()))
        << "the map is dragged so that the highlighted cell lies under the speed button";
    const int baustellen = mensch().Baustellen();
    g.klicken("$MainPlay1Buttom");
    g.klicken("$MainPlay2Buttom");
    EXPECT_EQ(Spielgeschwindigkeit, 2);
    EXPECT_EQ(mensch().Baustellen(), baustellen) << "a click on the speed button placed a site behind it";
    EXPECT_TRUE(Platzierungsmodus);
    ASSERT_TRUE(hinziehen(
        g, [&] { return markerpunkt(feld); }, mitte));
    g.klicken(mitte);
    EXPECT_EQ(mensch().Baustellen(), baustellen + 1)
        << "a click on the uncovered highlighted cell places the site";
    g.rechtsklicken(mitte);
}

// The wheel zooms the map where the map lies open, and does nothing over what is drawn above it:
// the bars, their buttons, the pile of letters, an open window.
void das_Rad(Rundgang& g, const std::string& wo) {
    SCOPED_TRACE(wo + ": the wheel");
    const Punkt offen = offene_Karte(g);
    g.rechtsklicken(offen);
    ASSERT_TRUE(bar_shown());
    const auto rad_bei = [&](Punkt p, const std::string& was, bool zoomt) {
        g.bewegen(p);
        const int zoom = Zoomstufe;
        g.rad(1);
        if (zoomt)
            EXPECT_EQ(Zoomstufe, zoom + 1) << "the wheel over " << was << " zooms the map";
        else
            EXPECT_EQ(Zoomstufe, zoom) << "the wheel over " << was << " zoomed the map behind it";
        g.rad(-1);
        EXPECT_EQ(Zoomstufe, zoom) << was;
    };
    rad_bei(offen, "the open map", true);
    const auto leiste = freie_Stelle_der_Leiste();
    ASSERT_TRUE(leiste);
    rad_bei(*leiste, "the top bar", false);
    rad_bei(g.feld_da("$GoldPanel").mitte(), "the gold figure", false);
    rad_bei(g.feld_da("$MainBauButtom").mitte(), "the build button", false);
    if (BrU_Brief_Anzahl_sichtbar(SpielerID) >= 1)
        rad_bei({g.form().ClientWidth - 52, 80}, "the pile of letters", false);

    g.taste('B');
    ASSERT_TRUE(Baufenster_offen);
    const int cx = IFU_Fenstermitte_X, cy = IFU_Fenstermitte_Y;
    rad_bei({cx - 213, cy - 125}, "the build window's first cell", false);
    rad_bei({cx + 200, cy + 150}, "the build window below its cells", false);
    rad_bei({40, cy}, "the map beside the build window", true);
    g.rechtsklicken(offen);
    rad_bei(offen, "the open map after the window", true);
}

// A tooltip stands beside or below what it explains: a button of the bottom bar hovered near its
// lower edge and a figure of the top bar near its upper edge look as they do without it.
void tooltips_daneben(Rundgang& g, const std::string& wo) {
    SCOPED_TRACE(wo + ": tooltips");
    const Punkt ruhe = offene_Karte(g);
    g.rechtsklicken(ruhe);
    ASSERT_TRUE(bar_shown());
    const Bild ohne = g.foto(wo + "-ohne-tooltip");
    for (const char* name : {"$MainBauButtom", "$MainLupeButtom", "$GoldPanel", "$MitgliederPanel"}) {
        const Rechteck r = g.feld_da(name);
        const bool unten = r.oben > g.form().ClientHeight / 2;
        g.bewegen({r.mitte().x, unten ? r.unten - 2 : r.oben + 2});
        EXPECT_EQ(Mouseoverfunktion_Nummer, 106) << name << " explains itself";
        const Bild mit = g.foto(wo + "-tooltip-" + std::string(name + 1));
        EXPECT_LT(Unterschied(ohne, mit, r), r.breite() * r.hoehe() / 50) << "the tooltip covers " << name;
    }
    g.bewegen(ruhe);
}

// The statistics window's tooltips: a good's stands whole (a wooden edge closes it at the top)
// beside its icon and leaves the caption over the chart in view; each of the three buttons of the
// kinds of chart explains itself beside the button.
void statistik_tooltips(Rundgang& g, const std::string& wo) {
    SCOPED_TRACE(wo + ": the statistics window's tooltips");
    const Punkt ruhe = offene_Karte(g);
    g.rechtsklicken(ruhe);
    const bool lief = !Pause;
    if (lief) g.klicken("$MainPauseButtom");
    g.klicken("$MainStatistikButtom");
    ASSERT_TRUE(Statistikmenue_offen);
    const int cx = IFU_Fenstermitte_X, cy = IFU_Fenstermitte_Y;
    g.bewegen({cx, cy + 120});
    ASSERT_EQ(Mouseoverfunktion_Nummer, 0) << "nothing to explain over the chart";
    const Bild ohne = g.foto(wo + "-statistik");

    const Rechteck ware{cx - 197, cy - 145, cx - 166, cy - 114},
        ueberschrift{cx - 240, cy - 8, cx + 260, cy + 12};
    g.bewegen(ware.mitte());
    ASSERT_EQ(Mouseoverfunktion_Nummer, 99) << "the first good of the list explains itself";
    const Bild mit = g.foto(wo + "-statistik-ware");
    const Rechteck kasten = Tooltipkasten(274, 115);
    EXPECT_LT(Unterschied(ohne, mit, ueberschrift), 10) << "the caption over the chart stays in view";
    EXPECT_LT(Unterschied(ohne, mit, ware), 10) << "the good's icon stays in view";
    EXPECT_GE(Abstand(kasten, ware), 0) << "the tooltip covers the good";
    EXPECT_LT(Mittlere_Helligkeit(mit, {kasten.links + 8, kasten.oben, kasten.rechts - 8, kasten.oben + 2}),
              400)
        << "a wooden edge closes the tooltip at the top";
    EXPECT_GT(
        Mittlere_Helligkeit(mit, {kasten.links + 8, kasten.oben + 30, kasten.rechts - 8, kasten.oben + 32}),
        550)
        << "parchment inside";

    for (int aktion : {293, 294, 295}) {
        const auto knopf = g.zone(aktion);
        ASSERT_TRUE(knopf);
        g.bewegen(knopf->mitte());
        EXPECT_NE(Mouseoverfunktion_Nummer, 0)
            << "the button of chart kind " << aktion - 292 << " explains itself";
        const Bild b = g.foto(wo + "-statistik-knopf-" + std::to_string(aktion - 292));
        const Rechteck k = Tooltipkasten(274, 115);
        EXPECT_LT(Unterschied(ohne, b, *knopf), knopf->breite() * knopf->hoehe() / 50)
            << "the tooltip covers the button of chart kind " << aktion - 292;
        EXPECT_GT(Unterschied(ohne, b, k), k.breite() * k.hoehe() / 3)
            << "the tooltip of chart kind " << aktion - 292 << " is drawn";
    }

    // The clan's figures: each of the 26 series explains itself beside its icon.
    g.klicken(g.zone(295)->mitte());
    ASSERT_EQ(Statistik_Kategorie, 3);
    g.bewegen({cx, cy + 120});
    const Bild reihen = g.foto(wo + "-clandaten");
    for (int aktion = 296; aktion <= 321; ++aktion) {
        const auto icon = g.zone(aktion);
        ASSERT_TRUE(icon) << "series " << aktion - 295;
        g.bewegen(icon->mitte());
        ASSERT_EQ(Mouseoverfunktion_Nummer, MO_Hilfetext_Tooltip)
            << "series " << aktion - 295 << " explains itself";
        const auto text = MO_Hilfetexte.find(Mouseoverfunktion_Wert);
        ASSERT_NE(text, MO_Hilfetexte.end());
        EXPECT_FALSE(text->second.titel.empty() || text->second.zeilen.empty()) << "series " << aktion - 295;
        if (aktion != 296 && aktion != 321) continue;
        const Bild b = g.foto(wo + "-clandaten-" + std::to_string(aktion - 295));
        const Rechteck k = Tooltipkasten(TPU_Tooltip_Kachelbreite(MO_Hilfetext_Tooltip),
                                         TPU_Tooltip_Hoehe(MO_Hilfetext_Tooltip));
        EXPECT_LT(Unterschied(reihen, b, *icon), icon->breite() * icon->hoehe() / 50)
            << "the tooltip covers the icon of series " << aktion - 295;
        EXPECT_LT(Unterschied(reihen, b, ueberschrift), 10) << "the caption over the chart stays in view";
        EXPECT_GT(Unterschied(reihen, b, k), k.breite() * k.hoehe() / 3)
            << "the tooltip of series " << aktion - 295 << " is drawn";
    }
    g.klicken(g.zone(293)->mitte());
    ASSERT_EQ(Statistik_Kategorie, 1);
    g.rechtsklicken(ruhe);
    if (lief) g.klicken("$MainPauseButtom");
}

TEST(Rundgang, EinKlickAufDieLeisteTrifftNichtDieKarteDahinter) {
    Rundgang g("durchklick");
    ASSERT_TRUE(g.im_kleinsten_Spiel()) << "a click on a highlighted cell places the start building";
    ASSERT_EQ(Zoomstufe, 20) << "the walk reads the map at its first zoom";

    // A house site of the player's: the first house type the build window offers.
    g.taste('B');
    int haustyp = -1;
    for (int t : IFU_Bauseite_lesen())
        if (t >= 0 && SBU_Objekte[static_cast<std::size_t>(t)].Modus == "Home") {
            haustyp = t;
            break;
        }
    ASSERT_GE(haustyp, 0) << "the build window offers a house";
    g.rechtsklicken({640, 350});
    ASSERT_NO_FATAL_FAILURE(beim_Bauen(g, haustyp, "1280x700"));
    g.klicken("$MainPlay8Buttom");
    if (Pause) g.klicken("$MainPauseButtom");
    auto haus = [&] {
        for (int o = 0; o < static_cast<int>(Objekte.size()); ++o) {
            const Objektzeile& r = Objekte[static_cast<std::size_t>(o)];
            if (r.Feld() >= 1 && r.Besitzer() == SpielerID && r.Zustand() == 0 &&
                SBU_Objekte[static_cast<std::size_t>(r.Typ())].Modus == "Home")
                return o;
        }
        return -1;
    };
    g.bewegen({1250, 300});
    ASSERT_TRUE(g.frames_bis([&] { return haus() >= 0; }, 3000)) << "the house's site stands";
    g.klicken("$MainPauseButtom");
    ASSERT_TRUE(Pause);
    const int o = haus();

    ASSERT_NO_FATAL_FAILURE(ueber_dem_Haus_klicken(g, o, "1280x700"));
    ASSERT_NO_FATAL_FAILURE(auf_das_Haus_klicken(g, o, "1280x700"));
    ASSERT_NO_FATAL_FAILURE(das_Rad(g, "1280x700"));
    ASSERT_NO_FATAL_FAILURE(tooltips_daneben(g, "1280x700"));
    ASSERT_NO_FATAL_FAILURE(statistik_tooltips(g, "1280x700"));

    plattform::Eingabe_Fenstergroesse(1920, 1080);
    g.frames(2);
    ASSERT_EQ(g.form().ClientWidth, 1920);
    ASSERT_NO_FATAL_FAILURE(ueber_dem_Haus_klicken(g, o, "1920x1080"));
    ASSERT_NO_FATAL_FAILURE(auf_das_Haus_klicken(g, o, "1920x1080"));
    ASSERT_NO_FATAL_FAILURE(das_Rad(g, "1920x1080"));
    ASSERT_NO_FATAL_FAILURE(tooltips_daneben(g, "1920x1080"));
    ASSERT_NO_FATAL_FAILURE(statistik_tooltips(g, "1920x1080"));
    ASSERT_NO_FATAL_FAILURE(beim_Bauen(g, haustyp, "1920x1080"));
}

}  // namespace
