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
// The height of the background of tooltip N as it is drawn now (0 for one without background).
int TPU_Tooltip_Hoehe(int N);
// The anchor of a tooltip for the mouse at (x, y) in a window of the given
// outer size: at least (90, 20), at most 200 from the right edge, and moved
// 150 up within 150 of the bottom.
void TPU_Tooltip_Anker(int x, int y, int breite, int hoehe, int& X, int& Y);
// Where a tooltip stands: its background is `breite` x `hoehe` pixels from (X - 90, Y + 3), (X, Y)
// being the anchor of the mouse on entry. It is kept within the client area's height, and it
// never covers what it explains (`ziel`, client pixels; empty where the request names no place)
// nor the line `frei` (empty where there is none): where it would, it stands below what it
// explains, else above it, else beside it (right, else left); it keeps the anchor only where
// none of these fits the window.
void TPU_Tooltip_platzieren(const MO_Rechteck& ziel, const MO_Rechteck& frei, int breite, int hoehe,
                            int fensterbreite, int fensterhoehe, int& X, int& Y);
