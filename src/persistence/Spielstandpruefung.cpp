#include "persistence/Spielstandpruefung.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/Fehler.h"
#include "platform/base/Datei.h"
#include "platform/base/Text1252.h"

namespace {

// The record is a few dozen short lines; anything near this is no record of ours.
constexpr std::int64_t Pruefliste_max = 64 * 1024;
// The game's script is some sixty keys; a player's note or two fits many times over.
constexpr std::int64_t Skript_max = 64 * 1024;

bool vorhanden(const std::string& pfad) { return Pfad_aenderungszeit(pfad) >= 0; }

void melden(const std::string& grund, const std::string& datei, const std::string& routine = "LSU_Laden") {
    Fehler_melden(routine + " > " + grund + ": " + datei);
}

// A file name as the game gives its save files: one folder entry, nothing else.
bool dateiname_gueltig(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32; });
}

template <class T>
bool zahl_lesen(std::string_view text, T& wert) {
    if (text.empty() || text.size() > 20 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc{} && ende == text.data() + text.size();
}

// "name/size/crc" split in three; false when the line is not of that form.
bool zeile_lesen(std::string_view zeile, std::string_view& name, std::int64_t& groesse,
                 std::uint32_t& summe) {
    const std::size_t a = zeile.find('/');
    if (a == std::string_view::npos) return false;
    const std::size_t b = zeile.find('/', a + 1);
    if (b == std::string_view::npos) return false;
    name = zeile.substr(0, a);
    return zahl_lesen(zeile.substr(a + 1, b - a - 1), groesse) && zahl_lesen(zeile.substr(b + 1), summe);
}

}  // namespace

std::optional<LSU_Pruefeintrag> LSU_Pruefeintrag_lesen(const std::string& pfad, const std::string& name) {
    LSU_Pruefeintrag e{name, 0, 0};
    if (!Datei_stueckweise_lesen(pfad, [&](std::string_view stueck) {
            e.groesse += static_cast<std::int64_t>(stueck.size());
            e.summe = LSU_Pruefsumme(stueck, e.summe);
        }))
        return std::nullopt;
    return e;
}

bool LSU_Bildpaketname(std::string_view name) {
    return std::any_of(std::begin(LSU_Bildpakete), std::end(LSU_Bildpakete),
                       [&](const char* pack) { return cp1252_gleich_ohne_fall(name, pack); });
}

bool LSU_Spielname(std::string_view name) {
    auto gleich = [&](const char* spielname) { return cp1252_gleich_ohne_fall(name, spielname); };
    return std::any_of(std::begin(LSU_Spieldateien), std::end(LSU_Spieldateien), gleich) ||
           LSU_Bildpaketname(name) || gleich(LSU_Pruefliste_Name);
}

std::uint32_t LSU_Pruefsumme(std::string_view bytes, std::uint32_t vorher) {
    uLong c = vorher;
    // zlib takes at most an unsigned int at a time.
    while (!bytes.empty()) {
        const std::size_t n = std::min<std::size_t>(bytes.size(), 1u << 30);
        c = crc32(c, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(n));
        bytes.remove_prefix(n);
    }
    return static_cast<std::uint32_t>(c);
}

std::string LSU_Pruefliste_text(std::vector<LSU_Pruefeintrag> eintraege) {
    std::sort(eintraege.begin(), eintraege.end(),
              [](const LSU_Pruefeintrag& a, const LSU_Pruefeintrag& b) { return a.name < b.name; });
    std::string text;
    for (const LSU_Pruefeintrag& e : eintraege)
        text += e.name + "/" + std::to_string(e.groesse) + "/" + std::to_string(e.summe) + "\r\n";
    text += "Summe/" + std::to_string(eintraege.size()) + "/" + std::to_string(LSU_Pruefsumme(text)) + "\r\n";
    return text;
}

std::optional<std::vector<LSU_Pruefeintrag>> LSU_Pruefliste_lesen(const std::string& text) {
    // The last line closes the record: "Summe/<count>/<crc of every byte before it>".
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) return std::nullopt;
    const std::size_t letzte = text.rfind("\r\n", text.size() - 3);
    const std::size_t anfang = letzte == std::string::npos ? 0 : letzte + 2;
    std::string_view name;
    std::int64_t anzahl = 0;
    std::uint32_t summe = 0;
    if (!zeile_lesen(std::string_view(text).substr(anfang, text.size() - 2 - anfang), name, anzahl, summe) ||
        name != "Summe" || summe != LSU_Pruefsumme(std::string_view(text).substr(0, anfang)))
        return std::nullopt;
    std::vector<LSU_Pruefeintrag> eintraege;
    std::string_view rest = std::string_view(text).substr(0, anfang);
    while (!rest.empty()) {
        const std::size_t ende = rest.find("\r\n");
        if (ende == std::string_view::npos) return std::nullopt;
        LSU_Pruefeintrag e;
        if (!zeile_lesen(rest.substr(0, ende), name, e.groesse, e.summe) || !dateiname_gueltig(name) ||
            name == LSU_Pruefliste_Name)
            return std::nullopt;
        e.name = name;
        // Each file once: a second line of a name would leave the first unchecked.
        for (const LSU_Pruefeintrag& vorige : eintraege)
            if (vorige.name == e.name) return std::nullopt;
        eintraege.push_back(std::move(e));
        rest.remove_prefix(ende + 2);
    }
    if (anzahl != static_cast<std::int64_t>(eintraege.size())) return std::nullopt;
    return eintraege;
}

bool LSU_Pruefliste_pruefen(const std::string& ordner, bool vermerkt, const std::string& routine,
                            const LSU_Pruefsummen* vorab, std::vector<std::string>* packs_anders) {
    const std::string liste = ordner + "\\" + LSU_Pruefliste_Name;
    auto melde = [&](const std::string& grund, const std::string& datei) { melden(grund, datei, routine); };
    // A file other than saved is known as such while it stays as it is: the pack of a save is the
    // running game's pack too, and no save takes it under a fresh checksum without saying so. A
    // pack the caller takes as a finding is left to it; anything else fails the check.
    auto veraendert = [&](const LSU_Pruefeintrag& e, const std::string& grund) {
        const std::string datei = ordner + "\\" + e.name;
        if (const std::optional<Dateistand> stand = Datei_stand(datei)) Datei_veraendert_merken(*stand);
        if (packs_anders && LSU_Bildpaketname(e.name)) {
            packs_anders->push_back(e.name);
            return true;
        }
        melde(grund, datei);
        return false;
    };
    if (!vorhanden(liste)) {
        if (!vermerkt) return true;
        melde("Pruefliste fehlt", liste);
        return false;
    }
    std::optional<std::vector<LSU_Pruefeintrag>> eintraege;
    if (!Datei_existiert(liste)) {
        melde("keine Datei", liste);
        return false;
    }
    const std::int64_t groesse = Datei_groesse(liste);
    if (groesse < 0 || groesse > Pruefliste_max) {
        melde("Pruefliste beschaedigt", liste);
        return false;
    }
    const std::optional<std::string> text = Datei_lesen(liste);
    if (text) eintraege = LSU_Pruefliste_lesen(*text);
    if (!eintraege) {
        melde("Pruefliste beschaedigt", liste);
        return false;
    }
    // Sizes first: a file of another size is not read at all.
    bool gut = true;
    std::vector<const LSU_Pruefeintrag*> lesen;
    for (const LSU_Pruefeintrag& e : *eintraege) {
        // A file of the player's is the player's, whatever becomes of it, also where the record
        // lists it.
        if (!LSU_Spielname(e.name)) continue;
        const std::string datei = ordner + "\\" + e.name;
        if (!vorhanden(datei)) {
            melde("Datei fehlt", datei);
            gut = false;
        } else if (!Datei_existiert(datei)) {
            melde("keine Datei", datei);
            gut = false;
        } else if (const std::int64_t n = Datei_groesse(datei); n != e.groesse) {
            gut = veraendert(e, "Datei hat " + std::to_string(n) + " Bytes, gespeichert wurden " +
                                    std::to_string(e.groesse)) &&
                  gut;
        } else {
            lesen.push_back(&e);
        }
    }
    // What stands under a name of the game's and is not listed was not saved with the game: a
    // file of another spelling, or whatever stands there (a link, say), would be read in place of
    // the one listed. Every other entry is the player's.
    if (vermerkt)
        for (const std::string& name : Ordner_eintraege(ordner)) {
            if (name == LSU_Pruefliste_Name || !LSU_Spielname(name)) continue;
            if (std::any_of(eintraege->begin(), eintraege->end(),
                            [&](const LSU_Pruefeintrag& e) { return e.name == name; }))
                continue;
            melde("Datei nicht in der Pruefliste", ordner + "\\" + name);
            gut = false;
        }
    if (!gut) return false;
    for (const LSU_Pruefeintrag* e : lesen) {
        const std::string datei = ordner + "\\" + e->name;
        const auto summe = vorab ? vorab->find(e->name) : LSU_Pruefsummen::const_iterator{};
        const char* const anders = "Datei anders als gespeichert (Pruefsumme)";
        if (vorab && summe != vorab->end()) {
            if (summe->second != e->summe) gut = veraendert(*e, anders) && gut;
            continue;
        }
        // A block at a time: no file is held whole for its checksum.
        const std::optional<LSU_Pruefeintrag> gelesen = LSU_Pruefeintrag_lesen(datei, e->name);
        if (!gelesen) {
            melde("Datei nicht lesbar", datei);
            gut = false;
        } else if (gelesen->groesse != e->groesse || gelesen->summe != e->summe) {
            gut = veraendert(*e, anders) && gut;
        }
    }
    return gut;
}

bool LSU_Skriptdatei_pruefen(const std::string& datei) {
    if (!vorhanden(datei)) {
        melden("Datei fehlt", datei);
        return false;
    }
    if (!Datei_existiert(datei)) {
        melden("keine Datei", datei);
        return false;
    }
    const std::int64_t n = Datei_groesse(datei);
    if (n > Skript_max) {
        melden(
            "Datei zu gross (" + std::to_string(n) + " Bytes, hoechstens " + std::to_string(Skript_max) + ")",
            datei);
        return false;
    }
    return true;
}

bool LSU_Dateigroessen_pruefen(const std::string& ordner, const LSU_Groessen& g) {
    auto d = [&](const char* name) { return ordner + "\\" + name; };
    auto groesse = [&](const char* name) { return std::max<std::int64_t>(0, Datei_groesse(d(name))); };
    // What the writers put in a line: up to 12 characters a number with its separator, and
    // the line end.
    auto zeilen = [](std::int64_t n, std::int64_t zahlen) { return n * (12 * zahlen + 2); };
    using I = std::int64_t;
    const I felder = I{g.MA} + 1, personen = I{g.PA} + 1, objekte = I{g.OA} + 1, clans = I{g.GA} + 1;
    const I pfade = I{g.PatA} + 1, haefen = I{g.HA} + 1;
    // The template files are the content's, which a save carries: their size is that of the
    // content, well below this. The counts of goods and buildings follow from their lines (20
    // and 28 to a template); without the file, from the most it may hold.
    const I vorlagen = I{16} << 20;
    auto vorlagenzahl = [&](const char* name, I zeilen_je) {
        const I n = groesse(name);
        return (n > 0 ? n : vorlagen) / zeilen_je + 1;
    };
    const I waren = vorlagenzahl(LSU_Datei_Warenvorlagen, 20),
            gebaeude = vorlagenzahl(LSU_Datei_Gebaeudevorlagen, 28);
    // Orders, jobs and harvests each belong to a cell, an object or a person.
    const I dinge = felder + objekte + personen;
    // A clan's letters pile up until read; far more than any clan is ever sent.
    const I briefe = 100000;
    struct Grenze {
        const char* name;
        I bytes;
    };
    const Grenze grenzen[] = {
        {LSU_Datei_Karte, zeilen(felder + 1, 5)},
        {LSU_Datei_Personen, zeilen(personen, 43)},
        {LSU_Datei_Spieler, zeilen(clans, 163)},
        {LSU_Datei_Objekte, zeilen(objekte, 57)},
        {LSU_Datei_Pfade, zeilen(pfade, 4 * I{g.MS})},
        {LSU_Datei_Haefen, zeilen(haefen, 2) + zeilen(personen, 1)},
        {LSU_Datei_Wachstum, zeilen(felder + objekte, 6)},
        {LSU_Datei_Hasen, zeilen(felder, 10)},
        {LSU_Datei_Schiffe, zeilen(felder + objekte, 9)},
        {LSU_Datei_Befehle, zeilen(4 * dinge, 7)},
        {LSU_Datei_Wohnraum, zeilen(8 * objekte, 2)},
        {LSU_Datei_Arbeitsamt, zeilen(8 * objekte, 2)},
        {LSU_Datei_Ernte, zeilen(4 * dinge, 7)},
        {LSU_Datei_Edikte, zeilen(clans, 3)},
        {LSU_Datei_Briefe, zeilen(clans, 1 + briefe)},
        {LSU_Datei_Clanliste, vorlagen},
        {LSU_Datei_Frauennamen, vorlagen},
        {LSU_Datei_Maennernamen, vorlagen},
        {LSU_Datei_Clannamen, vorlagen + zeilen(clans, 8)},
        {LSU_Datei_Gebaeudevorlagen, vorlagen},
        {LSU_Datei_Warenvorlagen, vorlagen},
        {LSU_Datei_Skillvorlagen, vorlagen},
        {LSU_Datei_Bauplaetze, vorlagen},
        {LSU_Datei_Ambientevorlagen, vorlagen},
        {LSU_Datei_Atlastabelle, vorlagen},
        {LSU_Datei_KI_Nahrung, vorlagen},
        {LSU_Datei_KI_Wohnen, vorlagen},
        {LSU_Datei_KI_Rest, vorlagen},
        {LSU_Datei_Markerpunkte, vorlagen},
        {LSU_Datei_Warenanzeige, vorlagen},
        {LSU_Datei_Prozessanzeige, vorlagen},
        {LSU_Datei_Interaktive_Edikte, vorlagen},
        {LSU_Datei_Diagramme, zeilen(clans * (2 * waren + 26) * 65, 1)},
        {LSU_Datei_Baumenue, zeilen(clans * gebaeude, 4)},
        {LSU_Datei_Spielerwaren, zeilen(clans, waren)},
        {LSU_Datei_Weltwaren, zeilen(waren, 1)},
        {LSU_Datei_Spielergruppen, zeilen(clans, 64)},
        {LSU_Datei_Warenwerte, zeilen(clans * waren, 3)},
        {LSU_Datei_Schutt, zeilen(felder, 1)},
        {LSU_Datei_Arbeiterslots, zeilen(objekte, 64)},
        // The packs are pictures of the content's templates.
        {LSU_Pack_Icons, I{256} << 20},
        {LSU_Pack_Skills, I{256} << 20},
        {LSU_Pack_Bauicons, I{256} << 20},
        {LSU_Pack_Gebaeude, I{256} << 20},
    };
    bool gut = true;
    for (const Grenze& z : grenzen) {
        const I n = Datei_groesse(d(z.name));
        if (n <= z.bytes) continue;
        melden("Datei zu gross fuer diesen Spielstand (" + std::to_string(n) + " Bytes, hoechstens " +
                   std::to_string(z.bytes) + ")",
               d(z.name));
        gut = false;
    }
    return gut;
}
