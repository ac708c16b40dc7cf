#pragma once
// The names of the files of a saved game, each spelled as the game writes it: these names are the
// save format. Every unit that writes or reads a file of a save names it from here: the save
// (LSU_Spiel_speichern and the units' writers it calls with a path), the checks of a load, the load,
// the backdrop's packs read ahead at the start, and the units that are given a save folder and name
// their own files in it (NGU, LGK, DiaU, BMU, the template files). The file layer finds a name
// without regard to case, so a save whose files are spelled otherwise loads as well; the game
// always writes these spellings.
//
// The save format belongs to persistence; its names stand here, in the foundation, because units
// of the foundation write files of a save and see no header above their own layer.
#include <cstddef>
#include <iterator>

// The game itself: without these four no game can be built from a save.
inline constexpr const char* LSU_Datei_Karte = "Map.sav";
inline constexpr const char* LSU_Datei_Personen = "P.sav";
inline constexpr const char* LSU_Datei_Spieler = "G.sav";
inline constexpr const char* LSU_Datei_Objekte = "OB.sav";
// The units' own files; a unit does without its file where it is missing.
inline constexpr const char* LSU_Datei_Wachstum = "F.sav";
inline constexpr const char* LSU_Datei_Hasen = "H.sav";
inline constexpr const char* LSU_Datei_Haefen = "HA.sav";
inline constexpr const char* LSU_Datei_Schiffe = "HS.sav";
inline constexpr const char* LSU_Datei_Befehle = "W.sav";
inline constexpr const char* LSU_Datei_Wohnraum = "WRU.sav";
inline constexpr const char* LSU_Datei_Arbeitsamt = "AAU.sav";
inline constexpr const char* LSU_Datei_Ernte = "ERU.sav";
inline constexpr const char* LSU_Datei_Edikte = "EDU.sav";
// The name lists and the clans' names (NGU_Speichern, NGU_Laden).
inline constexpr const char* LSU_Datei_Clanliste = "NGUCN.sav";
inline constexpr const char* LSU_Datei_Frauennamen = "NGUFN.sav";
inline constexpr const char* LSU_Datei_Maennernamen = "NGUMN.sav";
inline constexpr const char* LSU_Datei_Clannamen = "NGUACN.sav";
// The templates a save carries (SBLS_Schablonen_speichern, SBLS_Schablonen_laden), in the order
// they are written and read: buildings before ambient objects.
inline constexpr const char* LSU_Datei_Gebaeudevorlagen = "SBUO.sav";
inline constexpr const char* LSU_Datei_Warenvorlagen = "SBUW.sav";
inline constexpr const char* LSU_Datei_Skillvorlagen = "SBUS.sav";
inline constexpr const char* LSU_Datei_Bauplaetze = "SBUBG.sav";
inline constexpr const char* LSU_Datei_Ambientevorlagen = "SBUAS.sav";
inline constexpr const char* LSU_Datei_Atlastabelle = "SBMA.sav";
inline constexpr const char* LSU_Datei_KI_Nahrung = "SBUKIN.sav";
inline constexpr const char* LSU_Datei_KI_Wohnen = "SBUKIW.sav";
inline constexpr const char* LSU_Datei_KI_Rest = "SBUKIR.sav";
inline constexpr const char* LSU_Datei_Markerpunkte = "SBUQUS.sav";
inline constexpr const char* LSU_Datei_Warenanzeige = "SBUWVOS.sav";
inline constexpr const char* LSU_Datei_Prozessanzeige = "SBUPVOS.sav";
inline constexpr const char* LSU_Schablonendateien[] = {
    LSU_Datei_Gebaeudevorlagen, LSU_Datei_Warenvorlagen, LSU_Datei_Skillvorlagen, LSU_Datei_Bauplaetze,
    LSU_Datei_Ambientevorlagen, LSU_Datei_Atlastabelle,  LSU_Datei_KI_Nahrung,    LSU_Datei_KI_Wohnen,
    LSU_Datei_KI_Rest,          LSU_Datei_Markerpunkte,  LSU_Datei_Warenanzeige,  LSU_Datei_Prozessanzeige};
inline constexpr const char* LSU_Datei_Diagramme = "DiaUV2.sav";
inline constexpr const char* LSU_Datei_Baumenue = "BMU.sav";
// The goods statistics (LGK_File_Save, LGK_File_Load).
inline constexpr const char* LSU_Datei_Spielerwaren = "LGKSWA.sav";
inline constexpr const char* LSU_Datei_Weltwaren = "LGKWWA.sav";
inline constexpr const char* LSU_Datei_Spielergruppen = "LGKSWG.sav";
inline constexpr const char* LSU_Datei_Warenwerte = "GUSPA.sav";
inline constexpr const char* LSU_Datei_Briefe = "BrU.sav";
inline constexpr const char* LSU_Datei_Interaktive_Edikte = "IAU_Edikt.sav";
inline constexpr const char* LSU_Datei_Schutt = "SUT.sav";
inline constexpr const char* LSU_Datei_Arbeiterslots = "OBMA.sav";
inline constexpr const char* LSU_Datei_Pfade = "Pat.sav";
// The game-wide values, section "Main".
inline constexpr const char* LSU_Datei_Skript = "script.ini";

// Every file of a saved game besides its image packs and its record: text written line by line,
// each line ended. The first LSU_Pflichtdateien are the game itself.
inline constexpr const char* LSU_Spieldateien[] = {LSU_Datei_Karte,
                                                   LSU_Datei_Personen,
                                                   LSU_Datei_Spieler,
                                                   LSU_Datei_Objekte,
                                                   LSU_Datei_Wachstum,
                                                   LSU_Datei_Hasen,
                                                   LSU_Datei_Haefen,
                                                   LSU_Datei_Schiffe,
                                                   LSU_Datei_Befehle,
                                                   LSU_Datei_Wohnraum,
                                                   LSU_Datei_Arbeitsamt,
                                                   LSU_Datei_Ernte,
                                                   LSU_Datei_Edikte,
                                                   LSU_Datei_Clanliste,
                                                   LSU_Datei_Frauennamen,
                                                   LSU_Datei_Maennernamen,
                                                   LSU_Datei_Clannamen,
                                                   LSU_Datei_Gebaeudevorlagen,
                                                   LSU_Datei_Warenvorlagen,
                                                   LSU_Datei_Skillvorlagen,
                                                   LSU_Datei_Bauplaetze,
                                                   LSU_Datei_Ambientevorlagen,
                                                   LSU_Datei_Atlastabelle,
                                                   LSU_Datei_KI_Nahrung,
                                                   LSU_Datei_KI_Wohnen,
                                                   LSU_Datei_KI_Rest,
                                                   LSU_Datei_Markerpunkte,
                                                   LSU_Datei_Warenanzeige,
                                                   LSU_Datei_Prozessanzeige,
                                                   LSU_Datei_Diagramme,
                                                   LSU_Datei_Baumenue,
                                                   LSU_Datei_Spielerwaren,
                                                   LSU_Datei_Weltwaren,
                                                   LSU_Datei_Spielergruppen,
                                                   LSU_Datei_Warenwerte,
                                                   LSU_Datei_Briefe,
                                                   LSU_Datei_Interaktive_Edikte,
                                                   LSU_Datei_Schutt,
                                                   LSU_Datei_Arbeiterslots,
                                                   LSU_Datei_Pfade,
                                                   LSU_Datei_Skript};
inline constexpr std::size_t LSU_Pflichtdateien = 4;
static_assert(std::size(LSU_Spieldateien) == 41 && std::size(LSU_Schablonendateien) == 12);

// The image packs a saved game carries, copied from and into Daten: the goods, skill and building
// icon packs and, last, the building atlas. The drawing binds them in this order.
inline constexpr const char* LSU_Pack_Icons = "Iconpack.BMP";
inline constexpr const char* LSU_Pack_Skills = "Skillpack.BMP";
inline constexpr const char* LSU_Pack_Bauicons = "Bauiconpack.BMP";
inline constexpr const char* LSU_Pack_Gebaeude = "Gebaeudepack.BMP";
inline constexpr const char* LSU_Bildpakete[] = {LSU_Pack_Icons, LSU_Pack_Skills, LSU_Pack_Bauicons,
                                                 LSU_Pack_Gebaeude};

// The record of the save's files, their sizes and checksums, written last.
inline constexpr const char* LSU_Pruefliste_Name = "Pruefsummen.sav";
