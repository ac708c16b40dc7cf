#pragma once
// A player's walk through the real program: the program runs headless in a copy
// of the game folder and is played only through its input (pointer moves, button
// presses, the wheel, keys, typed text) as the platform layer delivers it. Every
// frame is drawn by the program itself; a walk captures frames it wants to check
// and keeps them under the build folder (walk/<name>/NN-stop.bmp) for review.
//
// The walk may read the program's state to find where something stands on the
// screen or whether something arrived, as a player reads the screen; it never
// calls an action, a panel or a simulation routine to make progress.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Programm.h"
#include "platform/base/Zufall.h"
#include "common/TempDir.h"
#include "foundation/Bild.h"
#include "foundation/Bilddatei.h"
#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "foundation/Info.h"
#include "foundation/Spielstatus.h"
#include "persistence/Spielstaende.h"
#include "platform/Fenster.h"
#include "platform/Maus.h"
#include "render/Bildschirmfoto.h"
#include "ui/InterfacePanel.h"
#include "ui/MouseOver.h"
#include "ui/MouseOver_Panel.h"
#include "ui/Textsenke.h"
#include "economy/Bauvorschau.h"
#include "economy/Spieler.h"
#include "world/Karte.h"

namespace bhmtest {

struct Punkt {
    int x = 0, y = 0;
};

// A rectangle of client pixels, left/top inclusive, right/bottom exclusive.
struct Rechteck {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    Punkt mitte() const { return {(links + rechts) / 2, (oben + unten) / 2}; }
    int breite() const { return rechts - links; }
    int hoehe() const { return unten - oben; }
};

// Pixel statistics of a captured frame.
inline int Helligkeit(const Bild& b, int x, int y) {
    const std::uint8_t* p = b.Zeile(y) + 3 * x;
    return p[0] + p[1] + p[2];
}

// Pixels of the rectangle whose colour differs between the two frames.
inline int Unterschied(const Bild& a, const Bild& b, const Rechteck& r) {
    int n = 0;
    for (int y = std::max(r.oben, 0); y < std::min({r.unten, a.hoehe, b.hoehe}); ++y)
        for (int x = std::max(r.links, 0); x < std::min({r.rechts, a.breite, b.breite}); ++x) {
            const std::uint8_t* p = a.Zeile(y) + 3 * x;
            const std::uint8_t* q = b.Zeile(y) + 3 * x;
            if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) ++n;
        }
    return n;
}

// Distinct colours in the rectangle, up to `bis` (a drawn element has several; an empty
// background of one texture has several too, so compare against a frame without the element
// where that matters).
inline int Farbvielfalt(const Bild& b, const Rechteck& r, int bis = 64) {
    std::vector<std::uint32_t> farben;
    for (int y = std::max(r.oben, 0); y < std::min(r.unten, b.hoehe); ++y)
        for (int x = std::max(r.links, 0); x < std::min(r.rechts, b.breite); ++x) {
            const std::uint8_t* p = b.Zeile(y) + 3 * x;
            std::uint32_t f = (p[0] << 16) | (p[1] << 8) | p[2];
            if (std::find(farben.begin(), farben.end(), f) == farben.end()) {
                farben.push_back(f);
                if (static_cast<int>(farben.size()) >= bis) return bis;
            }
        }
    return static_cast<int>(farben.size());
}

// The mean brightness (the sum of the three channels, 0..765) of the rectangle's pixels.
inline int Mittlere_Helligkeit(const Bild& b, const Rechteck& r) {
    long long summe = 0, n = 0;
    for (int y = std::max(r.oben, 0); y < std::min(r.unten, b.hoehe); ++y)
        for (int x = std::max(r.links, 0); x < std::min(r.rechts, b.breite); ++x, ++n)
            summe += Helligkeit(b, x, y);
    return n > 0 ? static_cast<int>(summe / n) : 0;
}

// Where the last frame drew a tooltip background of `breite` x `hoehe` pixels: the tooltip
// leaves its anchor in the mouse's window-centred position, and its background stands at
// (X - 90, Y + 3) of it.
inline Rechteck Tooltipkasten(int breite, int hoehe) {
    const int x = MoPosFenstermitte_X - 90, y = MoPosFenstermitte_Y + 3;
    return {x, y, x + breite, y + hoehe};
}

// The gap in pixels between two rectangles that lie apart; -1 when they overlap.
inline int Abstand(const Rechteck& a, const Rechteck& b) {
    const int dx = std::max(a.links - b.rechts, b.links - a.rechts),
              dy = std::max(a.oben - b.unten, b.oben - a.unten);
    if (dx < 0 && dy < 0) return -1;
    return std::max(dx, 0) + std::max(dy, 0);
}

// What a player sees of the map: the client area below the top bar and above the
// bottom buttons.
inline bool auf_der_Karte(Punkt p) { return 120 < p.x && p.x < 1160 && 140 < p.y && p.y < 560; }

// A highlighted cell of the placement preview near the middle of the map view.
inline std::optional<Punkt> markierter_Platz(const std::function<bool(int feld)>& passt = {}) {
    std::optional<Punkt> bester;
    long long abstand = 0;
    for (int i = 0; i <= BPU_Sichtliste_Ende && i < static_cast<int>(BPU_Sichtliste.size()); ++i) {
        const BPU_Eintrag& e = BPU_Sichtliste[static_cast<std::size_t>(i)];
        // The middle of the drawn marker.
        Punkt p{e.x + SX + 21, e.y + SY + 17};
        if (!auf_der_Karte(p) || (passt && !passt(e.Index))) continue;
        long long d = (p.x - 640LL) * (p.x - 640) + (p.y - 350LL) * (p.y - 350);
        if (!bester || d < abstand) {
            bester = p;
            abstand = d;
        }
    }
    return bester;
}

// Where the object stands on the map view, when it is drawn there.
inline std::optional<Punkt> objekt_auf_dem_Schirm(int o) {
    for (int i = 0; i <= BPU_Objektliste_Ende && i < static_cast<int>(BPU_Objektliste.size()); ++i) {
        const BPU_Eintrag& e = BPU_Objektliste[static_cast<std::size_t>(i)];
        if (e.Index != o) continue;
        Punkt p{e.x + SX + 10, e.y + SY + 17};
        if (auf_der_Karte(p)) return p;
    }
    return std::nullopt;
}

// Reads what the frames print, as a player reads the screen, and hands every line on to be drawn
// as before. The window texts are printed once per outline pass; the last pass is the black one.
class Mitlesen : public TPU_Textsenke {
public:
    struct Zeile {
        int x, y;
        std::string text;
    };
    std::vector<Zeile> zeilen;
    // The goods flow of the build window's box: interface models and goods {x, y, model or ware}.
    std::vector<std::array<int, 3>> symbole, waren;

    Mitlesen() : weiter_(TPU_Senke()), einsetzen_(*this) {}
    void Print(int X, int Y, const std::string& T) override {
        zeilen.push_back({X, Y, T});
        weiter_.Print(X, Y, T);
    }
    void Print2(int X, int Y, const std::string& T) override {
        zeilen.push_back({X, Y, T});
        weiter_.Print2(X, Y, T);
    }
    void Print_zentriert(int X, int Y, const std::string& T) override {
        zeilen.push_back({X, Y, T});
        weiter_.Print_zentriert(X, Y, T);
    }
    void Farbe(float R, float G, float B) override { weiter_.Farbe(R, G, B); }
    void Warenfluss(const std::vector<std::array<int, 3>>& s,
                    const std::vector<std::array<int, 3>>& w) override {
        symbole.insert(symbole.end(), s.begin(), s.end());
        waren.insert(waren.end(), w.begin(), w.end());
        weiter_.Warenfluss(s, w);
    }
    void leeren() {
        zeilen.clear();
        symbole.clear();
        waren.clear();
    }
    // The last line printed that begins with `anfang`.
    std::optional<Zeile> zeile(const std::string& anfang) const {
        for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z)
            if (z->text.rfind(anfang, 0) == 0) return *z;
        return std::nullopt;
    }
    // The number that follows `anfang` in the last line printed that begins with it.
    std::optional<long> zahl_nach(const std::string& anfang) const {
        const auto z = zeile(anfang);
        if (!z) return std::nullopt;
        char* ende = nullptr;
        const long n = std::strtol(z->text.c_str() + anfang.size(), &ende, 10);
        if (ende == z->text.c_str() + anfang.size()) return std::nullopt;
        return n;
    }

private:
    TPU_Textsenke& weiter_;
    TPU_Senke_einsetzen einsetzen_;
};

class Rundgang {
public:
    // `name` names the review folder under the build folder.
    explicit Rundgang(const std::string& name) : Rundgang(name, {}) {}
    // A walk in a game folder the test laid out itself, wherever it lies (`spielordner`, a copy of
    // the game folder): the program starts there as from its own folder, by the name the system
    // gives it. An empty one stands for a fresh copy in a folder of the walk's own.
    Rundgang(const std::string& name, const std::filesystem::path& spielordner)
        : ablage_(std::filesystem::path(BHM_BINARY_DIR) / "walk" / name),
          spiel_(spielordner.empty() ? ordner_.path() : spielordner) {
        namespace fs = std::filesystem;
        // A program starts from the switches and settings of a fresh process, also when an
        // earlier walk ran in this one.
        Config_zuruecksetzen();
        Fehler_zuruecksetzen();
        Spielstatus_zuruecksetzen();
        ITP_Paneltabellen_leeren();
        MO_Zonen_leeren();
        // The program seeds its random source from the clock at start-up and for every new
        // world; a walk plays the same worlds every time (a walk that wants the clock sets
        // Zufall_Uhr back to nullptr).
        Zufall_Uhr = [] { return std::uint32_t{20261210}; };
        if (spielordner.empty()) fs::copy(BHM_GAME_DIR, ordner_.path(), fs::copy_options::recursive);
        // A walk as an ordinary user may find the review folder closed to it: it keeps no pictures.
        std::error_code ec;
        fs::remove_all(ablage_, ec);
        fs::create_directories(ablage_, ec);
        programm_.form.vor_dem_Tauschen = [this] {
            if (!foto_gewuenscht_) return;
            foto_gewuenscht_ = false;
            glReadBuffer(GL_BACK);
            foto_ = Bildschirmfoto(programm_.form.ClientWidth, programm_.form.ClientHeight);
        };
    }
    ~Rundgang() {
        programm_.beenden();
        Zufall_Uhr = nullptr;
    }

    const TempDir& ordner() const { return ordner_; }
    // The game folder the program runs in.
    const std::filesystem::path& spielordner() const { return spiel_; }
    TGLForm& form() { return programm_.form; }

    // Starts the program and runs its start-up; true when the first frame is drawn.
    bool starten() {
        programm_.erzeugen(spiel_.string() + "/");
        // The start-up runs from its timer, as in the program block.
        for (int i = 0; i < 500 && !programm_.form.Eventtimer.aktiv && !programm_.form.beendet; ++i)
            programm_.Runde();
        // The backdrop game brought its own seed; the menus draw from a known one too.
        RandSeed = 20261210;
        return programm_.form.Eventtimer.aktiv && !programm_.form.beendet;
    }

    // Starts with the update check switched off and draws the first two frames of the start
    // screen; true when the program runs.
    bool am_Startbildschirm() {
        einstellungen("[Allgemein]\r\nAutoUpdate=0\r\n");
        if (!starten()) return false;
        frames(2);
        return true;
    }

    // Runs n frames: pending input is handed on, then the frame is drawn; the frame
    // timer is not waited for (a walk runs as fast as the frames go).
    void frames(int n = 1) {
        for (int i = 0; i < n && !programm_.form.beendet; ++i) {
            plattform::Ereignisse_verarbeiten(programm_.form, 0);
            if (programm_.form.beendet) break;
            programm_.form.eventtimertimer();
        }
    }
    // Runs frames until `fertig` holds, at most `hoechstens`; true when it held.
    bool frames_bis(const std::function<bool()>& fertig, int hoechstens) {
        for (int i = 0; i < hoechstens && !programm_.form.beendet; ++i) {
            if (fertig()) return true;
            frames(1);
        }
        return fertig();
    }
    bool beendet() const { return programm_.form.beendet; }
    // Runs frames until the announcement "saved" with this text is on screen (a save ends beside
    // the frames and is announced once it is in place on the disk); true when it came.
    bool frames_bis_angesagt(const std::string& text) {
        return frames_bis(
            [&] {
                if (angesagt(text)) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return false;
            },
            5000);
    }
    // True when a save was announced with this text since the messages were last cleared.
    static bool angesagt(const std::string& text) {
        for (int i = 0; i < GUI_Infoanzahl; ++i)
            if (GUI_Infoliste[static_cast<std::size_t>(i)].Event == 246 &&
                GUI_Infoliste[static_cast<std::size_t>(i)].Text == text)
                return true;
        return false;
    }

    // --- Input ---
    void bewegen(Punkt p) {
        plattform::Eingabe_Maus_bewegen(p.x, p.y);
        frames(1);
    }
    // A click: the pointer goes there (one frame to hover), the left button goes down and up.
    void klicken(Punkt p) {
        bewegen(p);
        plattform::Eingabe_Maustaste(plattform::Maustaste::Links, true);
        plattform::Eingabe_Maustaste(plattform::Maustaste::Links, false);
        frames(1);
    }
    // Clicks a highlighted cell in the middle of its marker; a failure of the test when that
    // does not place the building (`gesetzt` tells whether it stands). True when it does.
    bool platz_klicken(Punkt p, const std::function<bool()>& gesetzt) {
        klicken(p);
        const bool steht = gesetzt();
        EXPECT_TRUE(steht) << "a click in the middle of the highlighted cell at (" << p.x << ", " << p.y
                           << ") places the building";
        return steht;
    }
    void rechtsklicken(Punkt p) {
        bewegen(p);
        plattform::Eingabe_Maustaste(plattform::Maustaste::Rechts, true);
        plattform::Eingabe_Maustaste(plattform::Maustaste::Rechts, false);
        frames(1);
    }
    // Drags with the right button from a to b in steps (the camera follows the pointer).
    void rechts_ziehen(Punkt a, Punkt b, int schritte = 8) {
        bewegen(a);
        plattform::Eingabe_Maustaste(plattform::Maustaste::Rechts, true);
        frames(1);
        for (int i = 1; i <= schritte; ++i)
            bewegen({a.x + (b.x - a.x) * i / schritte, a.y + (b.y - a.y) * i / schritte});
        plattform::Eingabe_Maustaste(plattform::Maustaste::Rechts, false);
        frames(1);
    }
    // Drags the map (right button) until the cell stands near the middle of the client area.
    void zeigen(int feld) {
        const int seite = MG_Kartengroesse;
        if (seite <= 0 || !MG_Feld_gueltig(feld)) return;
        const int x = feld % seite, y = feld / seite;
        const int zoom = Zoomstufe > 0 ? Zoomstufe : 20;
        for (int runde = 0; runde < 20; ++runde) {
            const int sx = (20 * x + 10 * y + SX) * zoom / 20;
            const int sy = (-10 * y - 7 * Karte[static_cast<std::size_t>(feld)].LandType() + SY) * zoom / 20;
            const int dx = std::clamp(programm_.form.ClientWidth / 2 - sx, -900, 900);
            const int dy = std::clamp(programm_.form.ClientHeight / 2 - sy, -500, 500);
            if (std::abs(dx) < 40 && std::abs(dy) < 40) return;
            const Punkt m{programm_.form.ClientWidth / 2, programm_.form.ClientHeight / 2};
            rechts_ziehen({m.x - dx / 2, m.y - dy / 2}, {m.x + dx / 2 - (dx & 1), m.y + dy / 2 - (dy & 1)});
        }
    }
    void rad(int rasten) {
        plattform::Eingabe_Mausrad(rasten);
        frames(1);
    }
    void taste(int vk) {
        plattform::Eingabe_Taste(vk);
        frames(1);
    }
    void tippen(const std::string& text) {
        plattform::Eingabe_Text(text);
        frames(1);
    }
    Punkt maus() const {
        Punkt p;
        plattform::Mausposition(p.x, p.y);
        return p;
    }

    // --- What the screen shows ---
    // The click area of the shown script panel that runs `aktion` (the `nter` one of them),
    // in client pixels, as the panel places it.
    std::optional<Rechteck> feld(int aktion, int nter = 0) const {
        const int p = ITP_aktives_Panel_ID();
        if (p < 0 || static_cast<std::size_t>(p) >= ITP_Mausfelder.size()) return std::nullopt;
        const auto& felder = ITP_Mausfelder[static_cast<std::size_t>(p)];
        for (std::size_t a = 0; a < felder.size(); ++a) {
            if (felder[a][ITP_Maus_Aktion] != aktion || nter-- > 0) continue;
            const int x = felder[a][ITP_Maus_X] + MO_Align_X(p, static_cast<int>(a));
            const int y = felder[a][ITP_Maus_Y] + MO_Align_Y(p, static_cast<int>(a));
            return Rechteck{x, y, x + felder[a][ITP_Maus_W], y + felder[a][ITP_Maus_H]};
        }
        return std::nullopt;
    }
    // The same by the element's "$" name.
    std::optional<Rechteck> feld(const std::string& dollarname, int nter = 0) const {
        return feld(ITP_ButtonID_von_Name(dollarname), nter);
    }
    // The area of that name on the shown panel; a failure of the test (and an empty
    // rectangle in the corner) when the panel has none.
    Rechteck feld_da(const std::string& dollarname, int nter = 0) const {
        auto f = feld(dollarname, nter);
        if (!f) {
            ADD_FAILURE() << "the shown panel " << ITP_aktives_Panel_ID() << " has no " << dollarname;
            return {};
        }
        return *f;
    }
    // Clicks the middle of the shown panel's area of that name.
    void klicken(const std::string& dollarname, int nter = 0) { klicken(feld_da(dollarname, nter).mitte()); }
    // From the start screen: a single game on the smallest map, started; the game then waits
    // for its start building.
    void kleinstes_Spiel_starten() {
        klicken("$SingelGamePanel");
        for (int i = 0; i < 5; ++i) klicken("$LandSizeMinus");
        klicken("$SingelGameStart");
        frames(2);
    }

    // A program without update check, in the smallest single game with the start building placed
    // on the highlighted cell nearest the middle; true when it stands. The autosave is off, or on
    // at its shortest interval (`autosave`).
    bool im_kleinsten_Spiel(bool autosave = false) {
        einstellungen(autosave ? "[Allgemein]\r\nAutoUpdate=0\r\nAutosaveCheck=1\r\nAutosave_time=" +
                                     std::to_string(Autosave_time_min) + "\r\n"
                               : "[Allgemein]\r\nAutoUpdate=0\r\nAutosaveCheck=0\r\n");
        if (!starten()) return false;
        frames(2);
        kleinstes_Spiel_starten();
        const auto platz = markierter_Platz();
        if (!platz) return false;
        klicken(*platz);
        frames(2);
        return Spieler_Startphase(SpielerID) == 0;
    }

    // In the running game: the save dialog opened from the game's menu (Escape) and `name` typed
    // over the name it offers; the pointer then rests on its save button, which saves at the next
    // click. False, a failure of the test named, where a step did not come.
    bool speicherdialog_mit(const std::string& name) {
        taste(plattform::VK_ESCAPE);
        EXPECT_TRUE(ITP_Panel_sichtbar(ITP_InGameMain)) << "Escape opens the game's menu";
        klicken("$Speicherpanel");
        EXPECT_TRUE(ITP_Panel_sichtbar(ITP_Speicherpanel)) << "the menu opens the save dialog";
        // The dialog offers the last name; the player types another.
        for (int i = 0; i < 40 && !LSU_Speichername.empty(); ++i) taste(plattform::VK_BACK);
        tippen(name);
        EXPECT_EQ(LSU_Speichername, name);
        bewegen(feld_da("$Savenow").mitte());
        return ITP_Panel_sichtbar(ITP_Speicherpanel) && LSU_Speichername == name;
    }

    // In the running game, as a player waits for the autosave: the game paused until the autosave
    // is announced ten frames ahead (paused, the frames are drawn quicker), and running again for
    // it. False, a failure of the test named, where the pause or the announcement did not come.
    bool bis_zum_Autosave() {
        const Rechteck pause = feld_da("$MainPauseButtom");
        klicken(pause.mitte());
        EXPECT_TRUE(Pause) << "the pause button pauses the game";
        const bool angekuendigt = frames_bis(
            [] {
                for (int i = 0; i < GUI_Infoanzahl; ++i)
                    if (GUI_Infoliste[static_cast<std::size_t>(i)].Event == 248) return true;
                return false;
            },
            2 * Autosave_time_min);
        EXPECT_TRUE(angekuendigt) << "the autosave is announced ahead";
        klicken(pause.mitte());
        EXPECT_FALSE(Pause) << "the pause button lets the game run again";
        return angekuendigt && !Pause;
    }

    // The hot zone of Daten\\UI.dat that runs `aktion` and is active now, in client pixels.
    std::optional<Rechteck> zone(int aktion) const {
        for (std::size_t b = 0; b < MO_Zonen.size(); ++b) {
            if (!MOBedingung(static_cast<int>(b))) continue;
            for (const MO_Zone& z : MO_Zonen[b]) {
                if (z[MO_Zone_Aktion] != aktion) continue;
                int dx = 0, dy = 0;
                if (z[MO_Zone_Rahmen] == 2) {
                    dx = IFU_Fenstermitte_X;
                    dy = IFU_Fenstermitte_Y;
                } else if (z[MO_Zone_Rahmen] != 1) {
                    continue;
                }
                return Rechteck{z[MO_Zone_X1] + dx, z[MO_Zone_Y1] + dy, z[MO_Zone_X2] + dx,
                                z[MO_Zone_Y2] + dy};
            }
        }
        return std::nullopt;
    }

    // Draws one more frame and captures it; it is kept as NN-name.bmp for review.
    Bild foto(const std::string& name) {
        foto_gewuenscht_ = true;
        frames(1);
        char nummer[16];
        std::snprintf(nummer, sizeof nummer, "%02d-", ++fotos_);
        Bilddatei_speichern((ablage_ / (nummer + name + ".bmp")).string(), foto_);
        return foto_;
    }

private:
    // The settings the program starts with.
    void einstellungen(const std::string& ini) const {
        std::ofstream(spiel_ / "Config.ini", std::ios::binary) << ini;
    }

    TempDir ordner_;
    std::filesystem::path ablage_;
    std::filesystem::path spiel_;
    Programm programm_;
    bool foto_gewuenscht_ = false;
    Bild foto_;
    int fotos_ = 0;
};

}  // namespace bhmtest
