#pragma once
// The tooltip of the frame: the request the mouse dispatcher left in
// Mouseoverfunktion_Nummer / Mouseoverfunktion_Wert, drawn near the mouse as a
// background and black text. A step of the text overlay, run after its outline
// passes.
#include "ui/MouseOver.h"

// Draws the requested tooltip; nothing while the number is 0.
void TPU_Tooltip();
// The width of the tooltip tile (interface model 28).
inline constexpr int TPU_Kachelbreite = 274;
// The width the tile background of tooltip N is drawn with: the tile's own, or wider where a
// line of a fixed help text would run past it (the tile is stretched, 10 pixels to spare).
int TPU_Tooltip_Kachelbreite(int N);
// The anchor of a tooltip for the mouse at (x, y) in a window of the given
// outer size: at least (90, 20), at most 200 from the right edge, and moved
// 150 up within 150 of the bottom.
void TPU_Tooltip_Anker(int x, int y, int breite, int hoehe, int& X, int& Y);
// Where a tooltip stands, for every tooltip but that of a cell being built on: its background
// is `breite` x `hoehe` pixels from (X - 90, Y + 3), (X, Y) being the anchor of the mouse on
// entry. It is kept within the client area's height, and it never covers what it explains
// (`ziel`, client pixels; empty where the request names no place): where it would, it stands
// below it, else above it, else beside it (right, else left); it keeps the anchor only where
// none of these fits the window.
void TPU_Tooltip_platzieren(const MO_Rechteck& ziel, int breite, int hoehe, int fensterbreite,
                            int fensterhoehe, int& X, int& Y);
// The anchor of the tooltip of a highlighted cell while a building is being placed: it does
// not follow the mouse, where it would cover the cells the player is choosing between, but
// stands in the middle above the bottom bar, or below the placement hint at the top while the
// mouse is near that place.
void TPU_Tooltip_Anker_Bauplatz(int x, int y, int breite, int hoehe, int& X, int& Y);
