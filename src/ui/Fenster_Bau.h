#pragma once
// The build window (a paged 6 x 4 grid of the building types the viewed clan
// may build, with a hover box over the cell under the mouse), the statistics
// menu (category tabs, goods groups, the goods of the chosen group, the chart)
// and the info window of the selected map object.
#include <array>
#include <string>
#include <vector>

// The goods templates shown in the statistics menu (at most 27).
extern std::vector<int> IFU_Statmenu_Liste;
inline constexpr std::size_t IFU_Statmenu_Liste_Max = 27;

// The goods templates of the group, in template order.
void IFU_Statmenu_Liste_fuellen(const std::string& Gruppe);

// The build window's page: 6 columns by 4 rows of building types, row by row; -1 for an
// empty cell (every cell after the last type the viewed clan may build).
inline constexpr int IFU_Bau_Spalten = 6, IFU_Bau_Zeilen = 4;
using IFU_Bauseite = std::array<int, IFU_Bau_Spalten * IFU_Bau_Zeilen>;
IFU_Bauseite IFU_Bauseite_lesen();

// Where the build window's cells stand, relative to the window centre: cell (c, r) is framed
// from (IFU_Bau_X + IFU_Bau_Schritt_X * c, IFU_Bau_Y + IFU_Bau_Schritt_Y * r), its frame
// IFU_Bau_Zelle_B x IFU_Bau_Zelle_H pixels, so that neighbouring frames share their outer line;
// its icon (64 pixels square) stands in the middle of the frame.
inline constexpr int IFU_Bau_X = -253, IFU_Bau_Y = -165, IFU_Bau_Schritt_X = 84, IFU_Bau_Schritt_Y = 80;
inline constexpr int IFU_Bau_Zelle_B = 86, IFU_Bau_Zelle_H = 82;
inline constexpr int IFU_Bau_Icon_X = 11, IFU_Bau_Icon_Y = 9;

// The hover box of the build window: it shows the type of the cell under the mouse and covers
// a block of 4 x 3 cells with that cell in one of its corners, reaching from there into the
// grid (right and down where there is room, else left or up). The hovered type keeps its own
// cell; the box's texts and goods flow stand beside and below (or above) it.
inline constexpr int IFU_Hoverbox_Spalten = 4, IFU_Hoverbox_Zeilen = 3;
inline constexpr int IFU_Hoverbox_B = IFU_Bau_Schritt_X * (IFU_Hoverbox_Spalten - 1) + IFU_Bau_Zelle_B;
inline constexpr int IFU_Hoverbox_H = IFU_Bau_Schritt_Y * (IFU_Hoverbox_Zeilen - 1) + IFU_Bau_Zelle_H;
struct IFU_Hoverbox {
    bool aktiv = false;
    int c = IFU_Bau_Spalten, r = IFU_Bau_Zeilen;    // the hovered cell
    int bc = IFU_Bau_Spalten, br = IFU_Bau_Zeilen;  // the cell at the box's top left
    // True for the cells the box covers (the hovered cell among them).
    bool deckt(int spalte, int zeile) const {
        return aktiv && spalte >= bc && spalte < bc + IFU_Hoverbox_Spalten && zeile >= br &&
               zeile < br + IFU_Hoverbox_Zeilen;
    }
    // The hovered cell is at the box's left side, at its top.
    bool links() const { return c == bc; }
    bool oben() const { return r == br; }
    // The box's top-left pixel, relative to the window centre.
    int x() const { return IFU_Bau_X + IFU_Bau_Schritt_X * bc; }
    int y() const { return IFU_Bau_Y + IFU_Bau_Schritt_Y * br; }
};
// The box while the mouse is over a cell of the page (hover function 26), else inactive.
IFU_Hoverbox IFU_Hoverbox_finden(const IFU_Bauseite& seite);
void IFU_Baufenster_Panel();
void IFU_Statmenu();
void IFU_Objektinfo_Panel();
// The missing construction materials of the selected object, around (X, Y).
void IFU_Baumaterial_zeichnen(int X, int Y);

// The object info window around the window centre: a frame wide enough for the twelve worker
// or resident slots in one row, its texts from the left edge, and at the top right the
// demolition button of the viewer's own objects (an image of the interface atlas with a label).
inline constexpr int IFU_Objektinfo_Halbbreite = 290;
inline constexpr int IFU_Objektinfo_Rand = -236;                                      // x of the texts
inline constexpr int IFU_Objektinfo_Slot_X = -236, IFU_Objektinfo_Slot_Abstand = 40;  // slot s
inline constexpr int IFU_Objektinfo_Material_X = -236, IFU_Objektinfo_Material_Y = -62,
                     IFU_Objektinfo_Material_Abstand = 64;  // missing material k
// Goods slot k's icon at (X + 40k, Y), its stock below it (the hot zones of Daten\UI.dat): the
// stock's base line, and the row below its outlined digits.
inline constexpr int IFU_Objektinfo_Ware_X = -120, IFU_Objektinfo_Ware_Y = 42;
inline constexpr int IFU_Objektinfo_Bestand_Y = IFU_Objektinfo_Ware_Y + 46;
inline constexpr int IFU_Objektinfo_Bestand_unten = IFU_Objektinfo_Bestand_Y + 3;
struct IFU_Knopf {
    int x, y, breite, hoehe;  // window-centred pixels
};
inline constexpr IFU_Knopf IFU_Abrissknopf{76, -130, 160, 32};
inline constexpr const char* IFU_Abrissknopf_Bild = "Knopf schmal";
