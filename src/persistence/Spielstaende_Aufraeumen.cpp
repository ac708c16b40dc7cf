// The recovery of saves cut off and the folders the game keeps for itself beside the saves
// (~<name>.neu, .fertig, .alt, .beschaedigt, .rest, .fremd). It promises: a save of a name that the
// end of the program cut off is put right at the next start, listing, save or load of the name, as
// the new game where it was complete and its record shows it whole, else as the old one; a
// complete game that is not whole takes no save's place and is kept aside, the newest few only;
// whatever stands under a name the game keeps for itself and is no folder goes aside, reported,
// and holds up no save; a folder another copy of the game holds locked is left to that copy; and
// what a run ended on the way left lent gets its mode back before the saves are looked at.
#include <algorithm>

#include "foundation/Fehler.h"
#include "persistence/Spielstaende.h"
#include "persistence/Spielstaende_intern.h"
#include "persistence/Spielstandpruefung.h"
#include "platform/base/Datei.h"
#include "platform/base/Text1252.h"

using namespace spielstaende;

namespace spielstaende {

namespace {

// The folders in save\ that the game deletes, moves or carries the entries of as a whole, the tops
// of the trees it may lend rights in: a save in single\ (deleted from the list, carried into its
// successor, moved aside to ~<name>.alt and back) and the folders a save builds beside the saves,
// whose names begin with "~". Never save\ itself, single\, multi\ or Kampagne\.
bool leihbaum(std::string_view pfad) {
    const std::size_t schnitt = pfad.find('/');
    if (pfad.starts_with('~')) return schnitt == std::string_view::npos;
    return schnitt != std::string_view::npos && cp1252_gleich_ohne_fall(pfad.substr(0, schnitt), "single") &&
           pfad.find('/', schnitt + 1) == std::string_view::npos;
}

}  // namespace

// The file layer notes the rights it lends to the player's folders beside the saves.
void leihordner_setzen() { Leihgaben_Ordner_setzen(Programmpfad + "save", &leihbaum); }

// What a run ended on the way left lent gets its mode back before the folders of the saves are
// looked at: at the start, when the saves are listed, loaded or deleted, and in a save before it
// carries the old one (beside the frames: the frames do not wait for a look at the records).
void alte_leihgaben_zurueckgeben() {
    leihordner_setzen();
    Leihgaben_beendeter_Laeufe_zurueckgeben(Programmpfad + "save");
}

namespace {

// Moves `pfad` to the first free one of the names `stamm`, `stamm`1, `stamm`2, ... (a thousand);
// the name it has then, nothing where it could not be moved.
std::optional<std::string> unter_freiem_namen(const std::string& pfad, const std::string& stamm) {
    for (int n = 0; n < 1000; ++n) {
        const std::string frei = stamm + (n ? std::to_string(n) : "");
        if (Eintrag_ansehen(frei).art == Eintragsart::fehlt && Pfad_umbenennen(pfad, frei)) return frei;
    }
    return std::nullopt;
}

// Renames a folder of the saves and flushes the folders of both names: a step that follows may
// rely on the rename surviving a power cut. False when the rename failed; `gesichert` is
// cleared when it was done but could not be flushed.
bool umbenennen(const std::string& von, const std::string& nach, bool& gesichert) {
    if (!Pfad_umbenennen(von, nach)) return false;
    gesichert = LSU_Ordner_sichern(oben(nach)) &&
                (oben(von) == oben(nach) || LSU_Ordner_sichern(oben(von))) && gesichert;
    return true;
}

}  // namespace

// Deletes a folder the game keeps for itself beside the saves; what cannot go is reported to
// `melden`, naming the entry and the system's reason.
bool eigenes_loeschen(const std::string& pfad, Melder melden) {
    std::string fehler;
    if (Ordner_loeschen(pfad, fehler)) return true;
    melden("LSU_Speichern > kann nicht loeschen: " + fehler);
    return false;
}

namespace {

// The old game of `name` that its successor replaced goes. What in it cannot go (an entry of
// another user's in a folder the player may not change: the player's own folders are emptied
// whatever their modes) is set aside under a name no save uses, so that it never holds up a save
// of the name; reported with the name it has then. Nothing of the player's is lost with it: the
// successor carries all of it. False when it stays where it is (reported).
bool alten_loeschen(const std::string& name, Melder melden) {
    const std::string alt = alter_ordner(name);
    if (eigenes_loeschen(alt, melden)) return true;
    const std::optional<std::string> rest =
        unter_freiem_namen(alt, Programmpfad + "save\\~" + name + ".rest");
    if (rest)
        melden("LSU_Speichern > was vom vorigen Spielstand nicht geloescht werden kann, liegt unter: " +
               *rest);
    return rest.has_value();
}

// Renames a folder beside the saves as umbenennen does; a rename that fails is reported to
// `melden` with both names and the system's reason.
bool umbenennen_melden(const std::string& von, const std::string& nach, bool& gesichert, Melder melden) {
    if (umbenennen(von, nach, gesichert)) return true;
    melden("LSU_Speichern > kann nicht umbenennen: " + von + " nach " + nach + grund());
    return false;
}

}  // namespace

// Puts the complete new game of `name` in place: the old one goes aside first and is deleted
// last, once the new one is on the disk. False when a step failed (reported to `melden`); the old
// game is then in place again where it can be. `gesichert` is cleared when a rename was done but
// a folder could not be flushed: the old game then stays aside, in case the disk loses the
// renames. `eigen`: the new folder of the save that calls (nullptr for one cut off); where the
// complete one beside the saves is another folder, nothing is moved (false, not reported): where locks
// are refused, another copy of the game may have put it in place, or taken it, as one cut off.
bool einsetzen(const std::string& name, bool& gesichert, Melder melden, const Eintragskennung* eigen) {
    const std::string ziel = single_ordner(name), fertig = fertiger_ordner(name), alt = alter_ordner(name);
    if (eigen && Eintrag_ansehen(fertig) != *eigen) return false;
    if (Ordner_existiert(ziel)) {
        if (Ordner_existiert(alt) && !alten_loeschen(name, melden)) return false;
        if (!umbenennen_melden(ziel, alt, gesichert, melden)) return false;
        schritt("alt");
    }
    if (!umbenennen_melden(fertig, ziel, gesichert, melden)) {
        if (!Ordner_existiert(ziel) && Ordner_existiert(alt)) umbenennen_melden(alt, ziel, gesichert, melden);
        return false;
    }
    schritt("ziel");
    if (gesichert) alten_loeschen(name, melden);
    return true;
}

// What a save that put its game in place tells when a folder could not be flushed on the way:
// the game is in place, the disk may not have it yet, and the one before is kept aside.
std::string nicht_gesichert_text(const std::string& name) {
    return "LSU_Speichern > Spielstand an seinem Platz, aber nicht sicher auf der Platte (Ordner nicht "
           "gesichert): " +
           single_ordner(name) +
           (Ordner_existiert(alter_ordner(name)) ? "; der vorige liegt noch unter: " + alter_ordner(name)
                                                 : "");
}

namespace {

// True when a complete new game of `name` is as its record says it was written. Every folder
// the game marks complete carries its record, listing every file in it: one without it lost
// files on the way to the disk (where folders cannot be flushed, a power cut may take entries
// of a folder whose files were flushed). Each failure is reported.
bool fertigen_pruefen(const std::string& name) {
    return LSU_Pruefliste_pruefen(fertiger_ordner(name), true, "LSU_Speichern");
}

// Whether another copy of the game may be at work on the save folder `pfad` (its writer holds
// the folder locked from its creation until its save has ended, also once it is in place): true
// when nothing stands there, when `sperre` holds its lock (taken now where it was not held yet),
// or where the file system keeps no locks (nobody can tell: what is there is taken as cut off).
// False when another holds it. A folder held stays under its name: only its holder moves it.
bool halten(const std::string& pfad, Sperre& sperre) {
    if (sperre.gehalten()) return true;
    sperre = Sperre_nehmen(pfad);
    return sperre.stand() != Sperrstand::belegt || Eintrag_ansehen(pfad).art == Eintragsart::fehlt;
}

// True when what `sperre` was taken for may go: it is held, or nobody can tell.
bool entfernbar(const Sperre& sperre) { return sperre.gehalten() || sperre.stand() == Sperrstand::ohne; }

}  // namespace

// What stands under a name the game keeps for itself (`pfad`) and is no folder (a link, a plain
// file, ...) is none of the game's: it goes aside under a name the game does not keep, reported
// to `melden` with both names, and takes no save's place; a link there is never followed. False
// when it could not be moved (reported).
bool fremdes_beiseite(const std::string& pfad, Melder melden, const std::string& was) {
    const Eintragsart art = Eintrag_ansehen(pfad).art;
    if (art == Eintragsart::fehlt || art == Eintragsart::ordner) return true;
    if (const std::optional<std::string> frei = unter_freiem_namen(pfad, pfad + ".fremd")) {
        melden("LSU_Speichern > " + was + ", beiseite gelegt: " + pfad + "; er liegt nun unter: " + *frei);
        return true;
    }
    melden("LSU_Speichern > " + was + ", liegt im Weg: " + pfad);
    return false;
}

namespace {

// How many damaged games of a name are kept aside, the newest: enough to look into what went
// wrong, never a pile that grows with every failure of a flaky disk.
constexpr int Beschaedigte_max = 3;
// The n-th newest damaged game of `name` kept aside (0: the newest).
std::string beschaedigter_ordner(const std::string& name, int n) {
    return Programmpfad + "save\\~" + name + ".beschaedigt" + (n ? std::to_string(n) : "");
}
// The names a damaged game of `name` is looked for under: ~<name>.beschaedigt and ~<name>.beschaedigt1
// to 9, whatever their order.
constexpr int Beschaedigte_Namen = 10;

// Puts the damaged complete game of `name` aside as the newest damaged one: those kept before
// move one number on, and what lies beyond the newest Beschaedigte_max goes (what cannot is
// reported to `melden`). The path it has then (that of the complete game still where it could not
// be moved).
std::string beschaedigten_beiseite(const std::string& name, Melder melden) {
    std::vector<int> da;
    for (int n = 0; n < Beschaedigte_Namen; ++n) {
        const std::string pfad = beschaedigter_ordner(name, n);
        fremdes_beiseite(pfad, melden);
        if (Eintrag_ansehen(pfad).art == Eintragsart::ordner) da.push_back(n);
    }
    const std::size_t bleiben = Beschaedigte_max - 1;
    for (std::size_t i = bleiben; i < da.size(); ++i)
        eigenes_loeschen(beschaedigter_ordner(name, da[i]), melden);
    // From the oldest kept on, each to the next number (free by then).
    for (std::size_t i = std::min(da.size(), bleiben); i-- > 0;)
        if (da[i] != static_cast<int>(i) + 1)
            Pfad_umbenennen(beschaedigter_ordner(name, da[i]),
                            beschaedigter_ordner(name, static_cast<int>(i) + 1));
    const std::string neu = beschaedigter_ordner(name, 0), fertig = fertiger_ordner(name);
    return Eintrag_ansehen(neu).art == Eintragsart::fehlt && Pfad_umbenennen(fertig, neu) ? neu : fertig;
}

}  // namespace

// A save of `name` cut off (the program ended on the way) leaves its folders beside the saves.
// A complete new game goes into place once its record shows it whole; with none, an old game
// that was moved aside goes back; what is left over goes. A complete game that is not whole
// takes no save's place: it goes aside as ~<name>.beschaedigt (the newest few are kept), and an
// old one stays. Whatever stands under those names and is no folder goes aside first. A save
// another copy of the game is writing or putting in place (it holds its folder locked) is left to
// that one: false then. Every folder is looked at again when it is moved or deleted. What is done
// and what fails is reported to `melden`.
bool unterbrochenen_aufraeumen(const std::string& name, Melder melden) {
    const std::string ziel = single_ordner(name), alt = alter_ordner(name), neu = neuer_ordner(name);
    const std::string fertig = fertiger_ordner(name);
    // Where something could not be moved, nothing else is done under the name (reported).
    bool frei = true;
    for (const std::string& pfad : {neu, fertig, alt}) frei = fremdes_beiseite(pfad, melden) && frei;
    if (!frei) return true;
    Sperre neu_sperre, fertig_sperre, ziel_sperre;
    if (!halten(neu, neu_sperre) || !halten(fertig, fertig_sperre) || !halten(ziel, ziel_sperre))
        return false;
    schritt("angesehen");
    bool gesichert = true;
    const bool alter_da = Ordner_existiert(ziel) || Ordner_existiert(alt);
    // A complete game that came since the first look is held by the copy that made it.
    if (Ordner_existiert(fertig) && !halten(fertig, fertig_sperre)) return false;
    if (Ordner_existiert(fertig) && !fertigen_pruefen(name)) {
        if (alter_da && !Ordner_existiert(ziel)) umbenennen_melden(alt, ziel, gesichert, melden);
        // It goes aside under a name no save uses, so that the next save of the name is not held
        // up by it.
        const std::string beiseite = beschaedigten_beiseite(name, melden);
        melden(alter_da
                   ? "LSU_Speichern > unterbrochener Spielstand beschaedigt, der vorige bleibt: " + ziel +
                         "; der unterbrochene liegt unter: " + beiseite
                   : "LSU_Speichern > unterbrochener Spielstand beschaedigt, es gab keinen vorigen: " + ziel +
                         "; der unterbrochene liegt unter: " + beiseite);
    } else if (Ordner_existiert(fertig)) {
        if (einsetzen(name, gesichert, melden)) {
            // Its lock went with it.
            ziel_sperre = std::move(fertig_sperre);
            melden(gesichert ? "LSU_Speichern > unterbrochener Spielstand fertig gespeichert: " + ziel
                             : nicht_gesichert_text(name));
        } else {
            melden("LSU_Speichern > unterbrochener Spielstand liegt noch unter: " + fertig);
        }
    } else if (!Ordner_existiert(ziel) && Ordner_existiert(alt)) {
        if (umbenennen_melden(alt, ziel, gesichert, melden))
            melden("LSU_Speichern > unterbrochener Spielstand, der alte ist wieder da: " + ziel);
        else
            melden("LSU_Speichern > unterbrochener Spielstand liegt noch unter: " + alt);
    }
    // A new folder that never got complete is given up: the player hears that the save was cut
    // off and which game is kept. A copy of the game that began a save since the first look holds
    // its new folder.
    if (Eintrag_ansehen(neu).art != Eintragsart::fehlt) {
        if (!halten(neu, neu_sperre)) return false;
        if (entfernbar(neu_sperre) && Ordner_existiert(neu)) {
            eigenes_loeschen(neu, melden);
            melden(Ordner_existiert(ziel)
                       ? "LSU_Speichern > unterbrochener Spielstand verworfen, der vorige bleibt: " + ziel
                       : "LSU_Speichern > unterbrochener Spielstand verworfen, es gab keinen vorigen: " +
                             ziel);
        }
    }
    // An old game beside its successor goes once the successor is sure to be on the disk. One
    // another copy of the game put in place since the first look is that copy's: it deletes the
    // old one itself.
    if (!Ordner_existiert(fertig) && Ordner_existiert(ziel) && Ordner_existiert(alt)) {
        if (!halten(ziel, ziel_sperre)) return false;
        if (entfernbar(ziel_sperre) && LSU_Ordner_sichern(oben(ziel)) && LSU_Ordner_sichern(oben(alt)))
            alten_loeschen(name, melden);
    }
    return true;
}

}  // namespace spielstaende

void LSU_Spielstaende_aufraeumen() {
    LSU_Speichern_abwarten();
    alte_leihgaben_zurueckgeben();
    // Whatever stands there: what is no folder of the game's goes aside.
    for (const std::string& e : Ordner_eintraege(Programmpfad + "save\\")) {
        if (e.empty() || e[0] != '~') continue;
        for (const char* endung : {".neu", ".fertig", ".alt"}) {
            const std::size_t n = std::string(endung).size();
            if (e.size() <= n + 1 || e.compare(e.size() - n, n, endung) != 0) continue;
            const std::string name = e.substr(1, e.size() - n - 1);
            if (name_gueltig(name)) unterbrochenen_aufraeumen(name);
        }
    }
}
