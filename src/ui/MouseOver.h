#pragma once
// The mouse dispatcher: once per frame (hover: tooltips) and once per click
// (actions) it finds what lies under the mouse, asking in this order the shown
// script panel, the hot zones of Daten\UI.dat, the letter column and the open
// in-game windows. The first that takes the mouse ends the pass.
#include <array>
#include <map>
#include <string>
#include <vector>

// One hot zone: condition, X1, X2, Y1, Y2, frame kind, info, action, parameter.
using MO_Zone = std::array<int, 9>;
inline constexpr int MO_Zone_Bedingung = 0;
inline constexpr int MO_Zone_X1 = 1;
inline constexpr int MO_Zone_X2 = 2;
inline constexpr int MO_Zone_Y1 = 3;
inline constexpr int MO_Zone_Y2 = 4;
inline constexpr int MO_Zone_Rahmen = 5;
inline constexpr int MO_Zone_Info = 6;
inline constexpr int MO_Zone_Aktion = 7;
inline constexpr int MO_Zone_Parameter = 8;
// The highest condition number a zone may carry.
inline constexpr int MO_Bedingung_max = 1000;

// The zones grouped by condition number, in file order within a group.
extern std::vector<std::vector<MO_Zone>> MO_Zonen;

// A rectangle of client pixels, left/top inclusive, right/bottom exclusive.
struct MO_Rechteck {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    bool leer() const { return rechts <= links || unten <= oben; }
};
// What the tooltip request of the pass explains, where it stands on the screen: the tooltip
// stands beside or below it, never over it (ui/Tooltip.h). Empty when the request names no place.
extern MO_Rechteck MO_Tooltip_Ziel;
// The same from the exclusive bounds x1 < x < x2, y1 < y < y2 of client pixels in which the
// mouse found what it explains.
void MO_Tooltip_Ziel_Rahmen(int x1, int x2, int y1, int y2);
// A line the tooltip keeps clear of besides: what the window shows of the choice the player is
// making (the caption over a chart). Empty when there is none.
extern MO_Rechteck MO_Tooltip_frei;

// Where the dispatcher reads the mouse (client pixels); the window's cursor by default.
using MO_Mausquelle_Funktion = void (*)(int& x, int& y);
extern MO_Mausquelle_Funktion MO_Mausquelle;
// What runs an action of a click; the action executor by default.
using MO_Aktion_Funktion = void (*)(int info, int aktion, int parameter);
extern MO_Aktion_Funktion MO_Aktion_ausfuehren;

// The tooltip text a hot zone shows by its info number where no other tooltip belongs to that
// number: a heading and the lines of its text, wrapped as a popup's body is.
struct MO_Hilfetext {
    std::string titel;
    std::vector<std::string> zeilen;
};
// The texts by info number, from Daten\UI_Hilfe.txt (a line "info/heading/text" each).
extern std::map<int, MO_Hilfetext> MO_Hilfetexte;
// The tooltip number of a zone's own text; its value is the info number.
inline constexpr int MO_Hilfetext_Tooltip = 85;

// Loads and groups the hot zones of Daten\UI.dat and reads their texts.
void MO_UIdat_laden();
// Lines of the file before its first empty line.
int MO_UIdat_Zeilen_zaehlen(const std::vector<std::string>& zeilen);
// Groups raw zone rows by their condition number into MO_Zonen.
void MO_UIdat_gruppieren(const std::vector<MO_Zone>& zeilen);
// The dispatcher: click false for the hover pass, true for a click. True when the
// script panel or a hot zone took the mouse.
bool MO_Mouseover(bool click);
// Reads the mouse and sets the four mouse positions of the pass.
void MO_Mauspositionen_setzen();
// The map lies open under the mouse: nothing the interface draws is there. The rule the click
// follows (a shown panel's areas and pictures, the pile of letters, the message plates; without
// a panel the live hot zones and the pictures of the open in-game windows as the last frame drew
// them), asked by what acts on the map alone, such as the mouse wheel's zoom.
bool MO_Karte_unter_Maus();
bool MOBedingung(int bedingung);
bool MORahmen(int x1, int x2, int y1, int y2, int art);
// Sets the tooltip selection of an info number.
void MOInfo(int info);
// The tooltip of goods slot k of the shown object: its ware and stock, when the slot holds a ware
// (true then).
bool MO_Warenslot_Tooltip(int k);
// The tooltip of worker slot s of the shown object: its worker or its free place when it is open;
// a resident's family for a house. Nothing for a closed slot.
void MO_Arbeiterslot_Tooltip(int s);
// The zones and their texts back to none (tests, a reload).
void MO_Zonen_leeren();
