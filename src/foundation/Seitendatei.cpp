/*
 * Reads and writes small line-based side files, reporting every failure under the routine name the
 * caller passes. A missing file is not an error: reading it yields nullopt with no report. A file
 * that exists but cannot be read also yields nullopt, and it is reported.
 */
#include "foundation/Seitendatei.h"

#include "foundation/Fehler.h"
#include "foundation/Textzeilen.h"
#include "platform/base/Datei.h"

std::optional<std::vector<std::string>> Seitendatei_lesen(const std::string& pfad,
                                                          const std::string& routine) {
    if (!Datei_existiert(pfad)) return std::nullopt;
    auto zeilen = Textdatei_lesen(pfad);
    if (!zeilen) Fehler_melden(routine + " > kann nicht lesen: " + pfad);
    return zeilen;
}

bool Seitendatei_schreiben(const std::string& pfad, const std::vector<std::string>& zeilen,
                           const std::string& routine) {
    // When the write fails, the report is made and false returned; the caller decides what
    // follows.
    if (Textdatei_ersetzen_ungesichert(pfad, zeilen)) return true;
    Fehler_melden(routine + " > kann nicht schreiben: " + pfad);
    return false;
}

void Seitendatei_Zahlenzeilen_lesen(const std::string& pfad, const std::string& routine, int anzahl,
                                    const std::function<bool(const std::vector<int>&)>& uebernehmen) {
    auto zeilen = Seitendatei_lesen(pfad, routine);
    // By this point the file has already been read and any read failure reported; when anzahl is
    // below 1 no line is parsed.
    if (!zeilen || anzahl < 1) return;
    std::vector<int> werte(static_cast<std::size_t>(anzahl));
    // Each line must hold anzahl numbers and be accepted by uebernehmen; a line that fails either
    // test is reported with its 1-based number and the loop goes on with the next line.
    for (std::size_t i = 0; i < zeilen->size(); ++i) {
        if (!Zahlenzeile_lesen((*zeilen)[i], anzahl, werte.data()) || !uebernehmen(werte))
            Fehler_melden(routine + " > fehlerhafte Zeile " + std::to_string(i + 1) + ": " + (*zeilen)[i]);
    }
}
