#include "platform/base/Ini.h"

#include <algorithm>
#include <optional>

// This unit instantiates SimpleIni for its own case folding, so it compiles the definitions.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "platform/base/Datei.h"
#include "platform/base/Text1252.h"
#include "platform/base/Zahl.h"

namespace {

// Case folding of section and key names over Windows-1252 letters.
struct OhneFall {
    bool operator()(const char* a, const char* b) const {
        for (; *a && *b; ++a, ++b) {
            int d =
                cp1252_klein(static_cast<unsigned char>(*a)) - cp1252_klein(static_cast<unsigned char>(*b));
            if (d != 0) return d < 0;
        }
        return *b != 0;
    }
};

using IniDatei = CSimpleIniTempl<char, OhneFall, SI_ConvertA<char>>;

// Sets `ini` up as the profile functions read a file and loads the text into it.
void text_laden(IniDatei& ini, std::string text) {
    ini.SetUnicode(false);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetSpaces(false);
    // A zero byte (a damaged file) would end the text for the parser and lose every entry
    // after it; it counts as any other character of a line that is no entry.
    std::replace(text.begin(), text.end(), '\0', ' ');
    ini.LoadData(text.data(), text.size());
}

// Loads the file into `ini`; a missing file leaves it empty. Returns the file's text.
std::optional<std::string> laden(IniDatei& ini, const std::string& datei) {
    auto inhalt = Datei_lesen(datei);
    text_laden(ini, inhalt ? *inhalt : std::string{});
    return inhalt;
}

// The text of the file as `ini` holds it, its lines ended with CR LF; nothing on failure.
std::optional<std::string> text_von(IniDatei& ini) {
    std::string text;
    if (ini.Save(text) < 0) return std::nullopt;
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) crlf += '\r';
        crlf += text[i];
    }
    return crlf;
}

// Writes the file when its text changed: beside the old one, flushed and renamed over it, so
// that the old or the new file is found whatever moment the program or the machine stops.
// `vorher` is the text it was loaded from (nothing: no file).
bool speichern(IniDatei& ini, const std::string& datei, const std::optional<std::string>& vorher) {
    // A read-only file keeps what it holds, as the profile functions leave it.
    if (Datei_schreibgeschuetzt(datei)) return false;
    const std::optional<std::string> crlf = text_von(ini);
    if (!crlf) return false;
    if (vorher && *vorher == *crlf) return true;
    return Datei_ersetzen(datei, *crlf);
}

}  // namespace

namespace ini {

std::string lesen_text(const std::string& datei, const std::string& sektion, const std::string& schluessel,
                       const std::string& vorgabe) {
    IniDatei ini;
    laden(ini, datei);
    const char* v = ini.GetValue(sektion.c_str(), schluessel.c_str(), nullptr);
    return v ? std::string(v) : vorgabe;
}

int lesen_zahl(const std::string& datei, const std::string& sektion, const std::string& schluessel,
               int vorgabe) {
    IniDatei ini;
    laden(ini, datei);
    const char* v = ini.GetValue(sektion.c_str(), schluessel.c_str(), nullptr);
    int wert = vorgabe;
    if (v && Zahl_lesen(v, wert)) return wert;
    return vorgabe;
}

bool lesen_bool(const std::string& datei, const std::string& sektion, const std::string& schluessel,
                bool vorgabe) {
    return lesen_zahl(datei, sektion, schluessel, vorgabe ? 1 : 0) != 0;
}

bool sektion_vorhanden(const std::string& datei, const std::string& sektion) {
    IniDatei ini;
    laden(ini, datei);
    return ini.GetSection(sektion.c_str()) != nullptr;
}

bool vorhanden(const std::string& datei, const std::string& sektion, const std::string& schluessel) {
    IniDatei ini;
    laden(ini, datei);
    return ini.GetValue(sektion.c_str(), schluessel.c_str(), nullptr) != nullptr;
}

bool schreiben_text(const std::string& datei, const std::string& sektion, const std::string& schluessel,
                    const std::string& wert) {
    IniDatei ini;
    const auto vorher = laden(ini, datei);
    if (ini.SetValue(sektion.c_str(), schluessel.c_str(), wert.c_str()) < 0) return false;
    return speichern(ini, datei, vorher);
}

bool schreiben_alle(const std::string& datei, const std::string& sektion,
                    const std::vector<std::pair<std::string, std::string>>& werte) {
    std::vector<Eintrag> eintraege;
    eintraege.reserve(werte.size());
    for (const auto& [schluessel, wert] : werte) eintraege.push_back({sektion, schluessel, wert});
    return schreiben_eintraege(datei, eintraege);
}

bool schreiben_eintraege(const std::string& datei, const std::vector<Eintrag>& eintraege) {
    IniDatei ini;
    const auto vorher = laden(ini, datei);
    for (const Eintrag& e : eintraege)
        if (ini.SetValue(e.sektion.c_str(), e.schluessel.c_str(), e.wert.c_str()) < 0) return false;
    return speichern(ini, datei, vorher);
}

std::optional<std::string> text_mit(const std::string& text, const std::string& neu) {
    IniDatei ini, dazu;
    text_laden(ini, text);
    text_laden(dazu, neu);
    IniDatei::TNamesDepend sektionen;
    dazu.GetAllSections(sektionen);
    sektionen.sort(IniDatei::Entry::LoadOrder());
    for (const IniDatei::Entry& sektion : sektionen) {
        IniDatei::TNamesDepend schluessel;
        dazu.GetAllKeys(sektion.pItem, schluessel);
        schluessel.sort(IniDatei::Entry::LoadOrder());
        for (const IniDatei::Entry& k : schluessel)
            if (ini.SetValue(sektion.pItem, k.pItem, dazu.GetValue(sektion.pItem, k.pItem, "")) < 0)
                return std::nullopt;
    }
    return text_von(ini);
}

bool schreiben_zahl(const std::string& datei, const std::string& sektion, const std::string& schluessel,
                    int wert) {
    return schreiben_text(datei, sektion, schluessel, std::to_string(wert));
}

bool schreiben_bool(const std::string& datei, const std::string& sektion, const std::string& schluessel,
                    bool wert) {
    return schreiben_text(datei, sektion, schluessel, wert ? "1" : "0");
}

}  // namespace ini
