#pragma once
// Ini files with the semantics of the Windows profile functions.
//
// Sections and keys are matched without regard to case, values are trimmed, a
// written key is updated in place and every other section and key is kept, the
// file is created by the first write, a read-only file is not written (the write
// answers false). Each call opens the file, reads or writes, and closes it:
// nothing is cached. A write that changes nothing leaves the file untouched; a
// write that changes it replaces the whole file (Datei_ersetzen: written beside
// it, flushed to the disk, renamed over it), so a crash or a power cut at any
// moment leaves the old or the new file, never a cut one. A write answers true
// when the file holds the new value (also when only the flush of its folder
// failed after the rename: the file layer reports that) and false when the file
// is as it was. Integers are strict decimals; a
// value that is not one reads as the default. Booleans are written 1/0 and any
// non-zero number reads as true. Texts are Windows-1252 bytes.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ini {

std::string lesen_text(const std::string& datei, const std::string& sektion, const std::string& schluessel,
                       const std::string& vorgabe);
int lesen_zahl(const std::string& datei, const std::string& sektion, const std::string& schluessel,
               int vorgabe);
bool lesen_bool(const std::string& datei, const std::string& sektion, const std::string& schluessel,
                bool vorgabe);
// True when the file has the section (it may be empty).
bool sektion_vorhanden(const std::string& datei, const std::string& sektion);
// True when the key exists in the section.
bool vorhanden(const std::string& datei, const std::string& sektion, const std::string& schluessel);

bool schreiben_text(const std::string& datei, const std::string& sektion, const std::string& schluessel,
                    const std::string& wert);
bool schreiben_zahl(const std::string& datei, const std::string& sektion, const std::string& schluessel,
                    int wert);
bool schreiben_bool(const std::string& datei, const std::string& sektion, const std::string& schluessel,
                    bool wert);
// Writes the keys in order, each as schreiben_text would, with one read and one write of the
// file for all of them; the file is the one the single writes one after another would leave.
bool schreiben_alle(const std::string& datei, const std::string& sektion,
                    const std::vector<std::pair<std::string, std::string>>& werte);
// One key of one section, for a write that spans sections.
struct Eintrag {
    std::string sektion, schluessel, wert;
};
// Writes the keys in order, each into its section, as one read and one write of the file.
bool schreiben_eintraege(const std::string& datei, const std::vector<Eintrag>& eintraege);
// The text of an ini file `text` (a file's bytes) with every key of the ini text `neu` written into
// it, in the order `neu` holds them: the file a write of those keys (schreiben_eintraege) would
// leave of it, every other section and key kept. For keys fixed at one moment and written into a
// file read later. Nothing when a key cannot be set.
std::optional<std::string> text_mit(const std::string& text, const std::string& neu);

}  // namespace ini
