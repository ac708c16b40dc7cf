#pragma once
// The generated image packs (icon packs, carry pack, building atlas) held in
// memory while the templates load. Each pack is read from its file at most
// once and written once, when it changed, instead of being read and written
// again for every picture placed into it.
//
// Packs are known by their game path without regard to case and separator
// ("Daten\Bauiconpack.BMP" and "Daten/BauIconpack.bmp" are one pack).
#include <string>

#include "foundation/Bild.h"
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
// its name `nach` later, beside the frames (a second name of the held file, Datei_verknuepfen,
// where the file system gives one; else a copy). Any other pack is turned into the bytes the game
// writes, written to `nach` with the plain write of the file layer (into the folder's image where
// one is in use). Nothing is flushed.
Packbild_Stand Packbild_festhalten(const std::string& von, const std::string& nach, Dateihalt& gehalten);
// Writes every changed pack and empties the memory (end of a template load).
void Packbilder_schreiben();
// Forgets every pack without writing.
void Packbilder_verwerfen();
// The picture of a template as a 24-bit image; false when it cannot be read (reported).
bool Packbild_Vorlage_laden(const std::string& pfad, Bild& bild);
