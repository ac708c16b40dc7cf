#pragma once
// Texts of the statistics menu, of the interactive edict window and the island
// overview page of the debug view.

// The caption of the chosen series over the chart, relative to the window centre: it begins at
// x TPU_Statistik_Zeile_X on the base line TPU_Statistik_Zeile_Y (big font), and no text of the
// window runs past TPU_Statistik_Textrand_rechts.
inline constexpr int TPU_Statistik_Zeile_X = -240, TPU_Statistik_Zeile_Y = 8;
inline constexpr int TPU_Statistik_Textrand_rechts = 260;

// Axis labels, goods-group names and the caption of the chosen series.
void TPU_Statistiktexte(int dx, int dy);
// Title, text, laws and duration choices of edict Edikt.
void TPU_Edikt_Intraktiv_Panel_Text(int dx, int dy, int Edikt);
// Land classes and, per island with clans on it, its size, building permission and the clans.
void TPU_Inseluebersicht();
