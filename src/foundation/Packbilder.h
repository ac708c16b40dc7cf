#pragma once
// The generated image packs (icon packs, carry pack, building atlas) held in
// memory while the templates load. Each pack is read from its file at most
// once and written once, when it changed, instead of being read and written
// again for every picture placed into it.
//
// Packs are known by their game path without regard to case and separator
// ("Daten\Bauiconpack.BMP" and "Daten/BauIconpack.bmp" are one pack).
#include <map>
#include <string>

#include "foundation/Bild.h"
#include "foundation/Spielstanddateien.h"
#include "platform/base/Datei.h"

// The pack as a 24-bit image (tfBGR8): from memory, or read from its file on
// first use (converted when the file holds another format). nullptr when it
// cannot be read (reported the first time only).
Bild* Packbild(const std::string& pfad);
// Puts a new image in place of the pack (written by the next Packbild_schreiben).
Bild& Packbild_setzen(const std::string& pfad, Bild bild);
// Marks the pack as changed.
void Packbild_geaendert(const std::string& pfad);
// Writes the pack when it changed since it was last written; false when writing failed.
bool Packbild_schreiben(const std::string& pfad);
// Forgets the pack without writing it.
void Packbild_vergessen(const std::string& pfad);
// Loads the file (written first when it changed in memory) and saves it under
// another path; false on failure (reported). A file that would be saved byte for byte as it
// is read (a pack the game wrote) becomes the other path's file without being read.
bool Packbild_kopieren(const std::string& von, const std::string& nach);
// What became of a pack taken for a folder that is put in place as a whole later.
enum class Packbild_Stand {
    gehalten,        // held as it is, for the folder's writer
    geschrieben,     // its bytes written (or copied)
    fehlt,           // no file there: nothing taken
    fehlgeschlagen,  // it could not be taken (reported)
};
// As Packbild_kopieren, for a folder that is put in place as a whole later (a save): the pack as
// it is now, taken at once without waiting for the disk. A pack the game wrote is held as it is
// (Datei_halten) in `gehalten` and never read (but its head): the game only ever replaces a pack,
// never writes into it, so the held file keeps these bytes, and the writer of the folder gives it
// its name `nach` later, beside the frames (a second name of the held file, Zweitname_geben,
// where the file system gives one; else a copy). Any other pack is turned into the bytes the game
// writes, written to `nach` with the plain write of the file layer (into the folder's image where
// one is in use). Nothing is flushed.
Packbild_Stand Packbild_festhalten(const std::string& von, const std::string& nach, Dateihalt& gehalten);
// The picture written as the bitmap the game writes, to `nach` with the plain write of the file layer
// (into the folder's image where one is in use): geschrieben, or fehlgeschlagen (reported).
Packbild_Stand Packbild_als_BMP_schreiben(const Bild& bild, const std::string& nach);
// Writes every changed pack and empties the memory (end of a template load).
void Packbilder_schreiben();
// Forgets every pack without writing.
void Packbilder_verwerfen();
// The picture of a template as a 24-bit image; false when it cannot be read (reported).
bool Packbild_Vorlage_laden(const std::string& pfad, Bild& bild);

// Why the file can not be the pack `name` (one of LSU_Bildpakete, any spelling); empty when it can:
// a picture the game can do with what it does with its own packs. The drawing keys magenta out of
// it (an uncompressed picture) and finds each icon, or each building's cells, by the side the game
// makes the pack with (square: SBI_Packseite for the icon packs, SBA_Atlasgroesse for the atlas);
// a load copies it into Daten, and the next save into its folder, as a bitmap of the format it
// was read in. A bitmap as the game writes it is known by its head; any other file is read whole.
std::string Packbild_Art_pruefen(const std::string& pfad, const std::string& name);
std::string Packbild_Art_pruefen(const Dateihalt& datei, const std::string& name);

// The pack files whose pictures the running game shows: those of the folder (ending in a
// separator) that a new world or a load built the pack textures from, held open (Datei_halten)
// with a watch for writes into them, from just before the drawing reads them. A save takes these,
// whatever stands under their names by then; the drawing reads the pictures through them. A pack
// missing in the folder is not held: the game shows none. A pack `anderswo` names (by its name
// among LSU_Bildpakete) is taken from the path it gives there instead, none for an empty one.
void Packbilder_zeigen(const std::string& ordner, const std::map<std::string, std::string>& anderswo = {});
// Lets the shown packs go (the world reset): the game shows none until the next Packbilder_zeigen.
void Packbilder_nicht_zeigen();
// The folder the shown packs were taken from (empty while none are).
const std::string& Packbilder_gezeigt_aus();
// The held file of the shown pack `name` (one of LSU_Bildpakete, any spelling); nullptr when the
// game shows none.
const Dateihalt* Packbild_gezeigt(const std::string& name);
// Packbild_Art_pruefen of the shown pack `name`, made once when it was shown, where it is a bitmap as
// the game writes it: a file nothing wrote into since (Dateihalt::unbeschrieben) has the same
// answer, and a save reads nothing of it to know. nullptr for another picture, and where the game
// shows none.
const std::string* Packbild_gezeigt_geprueft(const std::string& name);
// What made the shown pack `name` other than the game it belongs to had it (a load that found it
// other than the save's record has it), for every save's report of it; empty for nothing.
void Packbild_gezeigt_anders(const std::string& name, const std::string& was);
const std::string& Packbild_gezeigt_aenderung(const std::string& name);
