#include "app/GLForm.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "economy/Bauvorschau.h"
#include "economy/Errungenschaften.h"
#include "economy/Logik.h"
#include "economy/Spieler.h"
#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "foundation/Hilfen.h"
#include "foundation/Info.h"
#include "foundation/Namen.h"
#include "foundation/Seams.h"
#include "foundation/Sound.h"
#include "foundation/Spielstatus.h"
#include "foundation/Zeichenbreiten.h"
#include "persistence/Spielstaende.h"
#include "persistence/Update.h"
#include "platform/Schrift.h"
#include "platform/base/Datei.h"
#include "platform/base/System.h"
#include "platform/base/Text1252.h"
#include "platform/base/Zufall.h"
#include "population/Animation.h"
#include "population/Hilfen_Personen.h"
#include "render/Szene.h"

TGLForm* GLForm = nullptr;

namespace {
const std::string kTitel = "Brandenhofmark";
constexpr int kMinBreite = 1280, kMinHoehe = 700;

bool gl_bereit = false;  // a rendering context is current

// Characters accepted by the free text entry (the player name takes them without ".").
bool texteingabe_zeichen(unsigned char c) {
    return c == '.' || (c >= '0' && c <= '9') || c == 64 || (c >= 'A' && c <= 'Z') || c == '_' || c == 96 ||
           (c >= 'a' && c <= 'z') || c == 180 || c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xDF ||
           c == 0xE4 || c == 0xF6 || c == 0xFC;
}

void anhaengen(std::string& ziel, unsigned char c, std::size_t max) {
    if (c == 8) {
        if (!ziel.empty()) ziel.pop_back();
    } else if (ziel.size() < max) {
        ziel.push_back(static_cast<char>(c));
    }
}

// Every folder the game replaces files in, with the files it keeps there: what a replacement
// left beside them when a run was ended on the way goes before anything reads them. A new file of
// the game's own naming goes only where its writer is gone: a writer holds its new file locked
// until it is renamed into place, so another copy of the game running in the same folder keeps
// what it is writing. Names of the form "<name>.~<process>.<count>" go only beside these files,
// of a process that is gone or had this run's number.
void ersatzreste_aufraeumen() {
    const std::vector<std::pair<std::string, std::vector<std::string>>> ordner = {
        {"", {Configdatei, IFV_Updater}},
        {"Daten\\", {"Iconpack.BMP", "Skillpack.BMP", "BauIconpack.BMP", "Gebaeudepack.BMP"}},
        {"Daten\\Interface\\", {"ITF.bmp", "ITF_tex_kor.sav", "ITF_SBL.sav"}},
        {"Texture\\aktiv\\", {"Personpack.bmp"}},
    };
    for (const auto& [pfad, dateien] : ordner) Ersatzreste_loeschen(Programmpfad + pfad, dateien);
    // The goods' folders, which the repair of their order copies into.
    const std::string waren = Programmpfad + "Daten\\Waren\\";
    for (const std::string& name : Ordner_eintraege(waren))
        if (Ordner_existiert(waren + name))
            Ersatzreste_loeschen(waren + name + "\\", {"Frame.bmp", "Icon.bmp", "Script.srt"});
}

// A folder of the game as a message names it (the whole path, with one kind of separator) and the
// system's reason for the last failure of the file layer there.
std::string ordner_und_grund(const std::string& teil) {
    return Fehler_Anzeigetext(Programmpfad + teil) + " (" + Datei_Fehlergrund() + ")";
}

// What the start needs of the game folder: the content it draws the menu and makes a world from,
// and folders it may write. What fails is said at once, whatever the error switches say: in a
// message box and on the console, with the folder and the system's reason. False when the start
// cannot go on; where only settings or saves cannot be kept, the game runs on and the player
// knows it.
bool spielordner_pruefen() {
    // A message box shows each line as it stands: the texts break their own lines.
    for (const char* inhalt :
         {"Daten\\Interface\\0\\", "Daten\\Panel\\", "Daten\\Objekt\\0\\", "Texture\\aktiv\\"})
        if (!Ordner_lesbar(Programmpfad + inhalt)) {
            plattform::Meldung(kTitel,
                               W("Der Inhalt des Spiels fehlt:\n") + ordner_und_grund(inhalt) +
                                   W("\n\nDas Spiel liest ihn aus dem Ordner, in dem sein Programm liegt.\n"
                                     "Bitte starte es aus dem vollständigen Spielordner."),
                               true);
            return false;
        }
    // The interface and the image packs are built here at every start: without them nothing is drawn.
    for (const char* ordner : {"Daten\\", "Daten\\Interface\\", "Texture\\aktiv\\"})
        if (!Ordner_beschreibbar(Programmpfad + ordner)) {
            plattform::Meldung(kTitel,
                               W("Im Spielordner kann nicht geschrieben werden:\n") +
                                   ordner_und_grund(ordner) +
                                   W("\n\nDas Spiel baut dort bei jedem Start seine Oberfläche und seine "
                                     "Bildpakete\nund behält dort Einstellungen und Spielstände.\nBitte "
                                     "kopiere den Spielordner an einen Ort, an dem du schreiben darfst."),
                               true);
            return false;
        }
    std::string text = W("Das Spiel läuft, kann aber im Spielordner nicht schreiben:");
    const std::size_t ohne = text.size();
    const auto verloren = [&](const std::string& ordner, const std::string& was) {
        (text += '\n') += ordner_und_grund(ordner);
        if (!was.empty()) (text += '\n') += was;
    };
    if (!Ordner_beschreibbar(Programmpfad)) verloren("", W("Einstellungen werden nicht gespeichert."));
    // A save is built in save\ and put in place in save\single\: what stands under one of those
    // names and is no folder (a file, a link to a file) keeps every save from being made, and so
    // does the first of save\single\, save\ and the game folder that stands and cannot be written.
    // What stands under the name and is no folder, named with the system's reason and `was`.
    const auto kein_ordner = [&](const char* ordner, const std::string& was) {
        const std::string pfad = Programmpfad + ordner;
        if (Eintrag_ansehen(pfad.substr(0, pfad.size() - 1)).art == Eintragsart::fehlt ||
            Ordner_existiert(pfad))
            return false;
        Ordner_beschreibbar(pfad);  // asked for the system's reason
        verloren(ordner, was);
        return true;
    };
    const std::string keine_saves = W("Spielstände werden nicht gespeichert.");
    if (!kein_ordner("save\\", keine_saves) && !kein_ordner("save\\single\\", keine_saves))
        for (const char* ordner : {"save\\single\\", "save\\", ""}) {
            if (!Ordner_existiert(Programmpfad + ordner)) continue;
            if (!Ordner_beschreibbar(Programmpfad + ordner)) verloren(ordner, keine_saves);
            break;
        }
    // save\Kampagne\ holds the campaign, which the menu's backdrop plays too; save\multi\ is made
    // with the saves and never written. Neither keeps a save from being made.
    if (Ordner_existiert(Programmpfad + "save\\")) {
        kein_ordner("save\\Kampagne\\", W("Die Kampagne kann nicht geladen werden."));
        kein_ordner("save\\multi\\", "");
    }
    if (text.size() > ohne) plattform::Meldung(kTitel, text, true);
    return true;
}
}  // namespace

void Zeitgeber::setzen(bool an) {
    if (an && !aktiv) faellig = Tickzaehler() + static_cast<std::uint32_t>(intervall_ms);
    aktiv = an;
}

int Frame_Schrittzahl() {
    if (Pause || !Spiel_laeuft()) return 0;
    return std::max(0, Spielgeschwindigkeit + 1);
}

// --- Start-up --------------------------------------------------------------

void TGLForm::FormCreate(const std::string& programmordner) {
    Programmpfad_setzen(programmordner);
    Config_Fenster_einrichten();
    Randomize();
    Starttimer.setzen(true);
    // The backdrop's image packs are read while the start timer waits and the start-up runs.
    if (!beendet) Persistenz().LSU_Hintergrund_vorbereiten();
}

void TGLForm::Config_Fenster_einrichten() {
    plattform::Fensterwunsch wunsch;
    wunsch.titel = kTitel;
    wunsch.min_breite = kMinBreite;
    wunsch.min_hoehe = kMinHoehe;
    // The screen size is known only once video is up: create the window, then place it.
    std::string fehler;
    if (!plattform::Fenster_erzeugen(wunsch, fehler)) {
        plattform::Meldung(kTitel, "Das Fenster konnte nicht erzeugt werden: " + fehler);
        beendet = true;
        exitcode = 2;
        return;
    }
    int sb, sh;
    plattform::Bildschirmgroesse(sb, sh);
    if (Config_Vollbild_lesen()) {
        Vollbild_setzen(sb, sh, 32, 75);
    } else {
        Fenstergeometrie g = Config_Fenster_lesen(sb, sh);
        plattform::Fenster_platzieren(g.links, g.oben);
        plattform::Clientgroesse_setzen(g.breite, g.hoehe);
        FormResize();
    }
}

bool TGLForm::Vollbild_setzen(int, int, int, int) {
    if (plattform::Vollbild_einschalten()) {
        FormResize();
        return true;
    }
    Config_Fenster_schreiben(Configdatei, false, 800, 500, 200, 150);
    Fehler_melden(
        "Vollbildmodus konnte nicht aktiviert werden! Einstellung wurde resettet. Bitte Neustarten.");
    return false;
}

void TGLForm::StarttimerTimer() {
    Starttimer.setzen(false);
    if (!spielordner_pruefen()) {
        beendet = true;
        exitcode = 4;
        return;
    }
    // A file the game keeps that an earlier run was replacing when it was ended is whole, old or
    // new; the new one it was writing beside it goes.
    ersatzreste_aufraeumen();
    Config_laden();
    ESU_Errungenschaften_laden();

    std::string fehler;
    if (!plattform::Renderkontext_erzeugen(fehler)) {
        plattform::Meldung(kTitel, "OpenGL konnte nicht gestartet werden: " + fehler);
        beendet = true;
        exitcode = 3;
        return;
    }
    gl_bereit = true;
    Draw_Grundzustand();
    Schrift_erzeugen("Times new Roman");
    glDisable(0x809D);  // GL_MULTISAMPLE

    Render().ML_Grundtexturen_laden();
    Render().ML_Modelliste_laden();
    Render().ITF_Interface_laden();
    Oberflaeche().ITP_Panels_laden();
    FPS_Zeitpunkt = Tickzaehler();
    Oberflaeche().MO_UIdat_laden();

    SND_Init();
    NGU_Listen_erzeugen();
    SND_Effekte_laden();
    SND_Dialoge_laden();
    SND_Musik_laden();
    Musik_Startzeit = Tickzaehler();
    Musiktitel = Random(Musik_Anzahl);
    if (Musik) SND_Musik_abspielen(Musiktitel);

    Persistenz().LSU_Hintergrund_laden();
    plattform::Swapintervall_setzen(VSync ? 1 : 0);
    Grafik_Engiene(false);
    if (AutoUpdate)
        Oberflaeche().MOAktion(7, -1, -1);
    else
        Oberflaeche().Panelanzeigen(1);
    Eventtimer.setzen(true);
}

void TGLForm::Schrift_erzeugen(const std::string& schriftname) {
    Schriftbasis1 = glGenLists(256);
    Schriftbasis2 = glGenLists(256);
    std::string fehler;
    if (!plattform::Schrift_bauen(schriftname, 20, Schriftbasis1, TPU_Zeichenbreiten_Font1, fehler) ||
        !plattform::Schrift_bauen(schriftname, 16, Schriftbasis2, TPU_Zeichenbreiten_Font2, fehler))
        Fehler_melden("Schrift_erzeugen > " + fehler);
    Oberflaeche().TPU_2D_Modus();
}

void TGLForm::FormResize() {
    Neuzeichnen = true;
    const bool fenster = plattform::Fenster_vorhanden();
    int b = ClientWidth, h = ClientHeight;
    if (fenster) plattform::Clientgroesse(b, h);
    const int soll_b = std::max(b / 2 * 2, kMinBreite), soll_h = std::max(h / 2 * 2, kMinHoehe);
    int fb = soll_b, fh = soll_h;
    if (fenster) {
        // The even size of at least the minimum is asked for; the screens are laid out for the
        // size the window then really has, which is what a window manager grants (or what the
        // window kept without one). A later change arrives as another resize.
        if (soll_b != b || soll_h != h) plattform::Clientgroesse_setzen(soll_b, soll_h);
        plattform::Fenster_auf_Bildschirm_halten();
        plattform::Clientgroesse(b, h);
        plattform::Fenstergroesse(fb, fh);
        plattform::Fenster_nach_vorn();
    } else {
        b = soll_b;
        h = soll_h;
    }
    ClientWidth = b;
    ClientHeight = h;
    IFU_Fenstermitte_X = fb / 2;
    IFU_Fenstermitte_Y = fh / 2;
}

void TGLForm::FormClose() {
    Render().ML_Kartentexturen_freigeben();
    NGU_Listen_freigeben();
    beendet = true;
}

void TGLForm::FormDestroy() {
    gl_bereit = false;
    plattform::Vollbild_ausschalten();
    plattform::Fenster_zerstoeren();
    SND_Freigeben();
}

// --- Frame -----------------------------------------------------------------

void TGLForm::eventtimertimer() {
    Eventtimer.setzen(false);
    if (Musik) SND_Musik_Tick();
    Oberflaeche().MO_Mouseover(false);
    GUI_Info_Tick();
    Fehler_Wartende_melden();
    AU_Animation_Frame();
    Logik_Autosave();
    Update_Tick();
    for (int i = Frame_Schrittzahl(); i > 0; --i) {
        Logik_Zeitschritt();
        Logik_Simulationsschritt();
    }
    std::uint32_t jetzt = Tickzaehler();
    if (jetzt - FPS_Zeitpunkt >= 2000) {
        FPS = static_cast<float>(Bildzaehler) / static_cast<float>(jetzt - FPS_Zeitpunkt) * 1000.0f;
        Bildzaehler = 0;
        FPS_Zeitpunkt = jetzt;
    }
    Eventtimer.setzen(true);
    Grafik_Engiene(false);
    if (gl_bereit) {
        GLenum code = glGetError();
        Config_GLFehler_pruefen(reinterpret_cast<const char*>(gluErrorString(code)));
    }
    ++Bildzaehler;
}

void TGLForm::Projektor() {
    if (!gl_bereit) return;
    // A window manager may change the size without a word (or grant a request late, after
    // its size event was spent): each frame is laid out for the size the window has now.
    int b = 0, h = 0;
    plattform::Clientgroesse(b, h);
    if (b > 0 && h > 0 && (b != ClientWidth || h != ClientHeight)) FormResize();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, ClientWidth, ClientHeight);
    glOrtho(0, ClientWidth, ClientHeight, 0, -10000, 10000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void TGLForm::Grafik_Engiene(bool nurInterface) {
    if (!gl_bereit) return;
    Projektor();
    Render().Draw_Szene(nurInterface);
    glColor3f(0, 0, 0);
    Oberflaeche().Showtext();
    if (vor_dem_Tauschen) vor_dem_Tauschen();
    plattform::Puffer_tauschen();
}

// --- Input -----------------------------------------------------------------

void TGLForm::FormClick() {
    Eventtimer.setzen(false);
    if (!Eingabesperre) {
        try {
            Oberflaeche().MO_Mouseover(true);
        } catch (...) {
            Fehler_melden("FormClick wirft unbekannten Fehler... Die Aktion wurde abgebrochen...");
        }
    }
    Eventtimer.setzen(true);
}

void TGLForm::FormMouseDown(plattform::Maustaste taste) {
    if (taste == plattform::Maustaste::Links || !Spiel_laeuft()) return;
    Oberflaeche().Panelanzeigen(60);
    Programmvariableanzeigen = false;
    Kamera_ziehen = true;
    plattform::Cursor_verschieben();
}

void TGLForm::FormMouseUp(plattform::Maustaste taste) {
    if (taste == plattform::Maustaste::Links || !Spiel_laeuft()) return;
    Oberflaeche().Panelanzeigen(60);
    Programmvariableanzeigen = false;
    Kamera_ziehen = false;
    Mausstatus = 2;
    plattform::Cursor_standard();
}

void TGLForm::FormMouseMove(int x, int y) {
    x = std::clamp(x, 0, ClientWidth);
    y = std::clamp(y, 0, ClientHeight);
    Render().Kamera_Mausbewegung(x, y);
}

void TGLForm::FormMouseWheel(int delta) {
    // The wheel zooms the map, where the map lies open under the mouse: over a window, a bar or
    // a button it does nothing, as a click there reaches only what is drawn.
    if (!Oberflaeche().MO_Karte_unter_Maus()) return;
    Zoomstufe += delta > 0 ? 1 : -1;
    Zoomstufe = std::clamp(Zoomstufe, Zoomstufe_min, Zoomstufe_max);
}

void TGLForm::Tastenscroll(int dx, int dy) {
    Kamera_ziehen = true;
    Render().Kamera_Mausbewegung(Maus_letztes_X + dx, Maus_letztes_Y + dy);
    Kamera_ziehen = false;
    Mausstatus = 2;
}

void TGLForm::FormKeyDown(int taste) {
    using namespace plattform;
    if (Speichervorgang || !Spiel_laeuft() || Oberflaeche().Spielernamepanel_sichtbar()) return;
    switch (taste) {
        case VK_ESCAPE: {
            int phase = Spieler_Startphase(SpielerID);
            if (Baufenster_offen && phase == 1)
                Oberflaeche().Panelanzeigen(60);
            else if (Platzierungsmodus && phase == 0)
                Platzierungsmodus = false;
            else if (Oberflaeche().Ingamemenue_sichtbar())
                Oberflaeche().Panelanzeigen(60);
            else
                Oberflaeche().Panelanzeigen(5);
            break;
        }
        case VK_F2:
            if (++Anzeigestufe_F2 > 10) Anzeigestufe_F2 = 0;
            break;
        case VK_F3:
            Programmvariableanzeigen = !Programmvariableanzeigen;
            Oberflaeche().Panelanzeigen(Programmvariableanzeigen ? 59 : 60);
            break;
        case VK_F5: {
            Speichervorgang = true;
            try {
                Oberflaeche().Panelanzeigen(60);
                // Announced once the save is in place on the disk.
                Persistenz().LSU_Speichern(KSL ? "IRONMODUS" : "Quicksave", "Gespeichert als Quicksave");
            } catch (...) {
                Fehler_melden("FormKeyDown > Schnellspeichern abgebrochen");
            }
            Speichervorgang = false;
            break;
        }
        case VK_F6: {
            Speichervorgang = true;
            Eventtimer.setzen(false);
            try {
                bool geladen = Persistenz().LSU_Laden("Quicksave", "single\\");
                // The loading panel gives way to the game, or to the menu when no game runs.
                Oberflaeche().Panelanzeigen(Spiel_laeuft() ? 60 : 1);
                if (geladen) GUI_Info_add(247, -1, "");
            } catch (...) {
                Fehler_melden("FormKeyDown > Schnellladen abgebrochen");
            }
            Eventtimer.setzen(true);
            Speichervorgang = false;
            break;
        }
        case VK_F7:
            Lautstaerke = 0.0;
            if (Musik) SND_Musik_abspielen(Musiktitel);
            break;
        case VK_F8:
            Lautstaerke = 1.0;
            if (Musik) SND_Musik_abspielen(Musiktitel);
            break;
        case VK_LEFT:
            Tastenscroll(30, 0);
            break;
        case VK_UP:
            Tastenscroll(0, 30);
            break;
        case VK_RIGHT:
            Tastenscroll(-30, 0);
            break;
        case VK_DOWN:
            Tastenscroll(0, -30);
            break;
        default:
            break;
    }
}

void TGLForm::FormKeyPress(unsigned char c) {
    if (Speichervorgang) return;
    UiSeam& ui = Oberflaeche();
    const bool namepanel = ui.Spielernamepanel_sichtbar();
    const bool speicherpanel = ui.Speicherpanel_sichtbar();
    if (!Spiel_laeuft() && !namepanel && !Texteingabe_aktiv && !speicherpanel) return;

    // 1. Game keys.
    if (!namepanel && !speicherpanel && !Texteingabe_aktiv &&
        (Spieler_Startphase(SpielerID) == 0 || Programmvariableanzeigen)) {
        const unsigned char k = (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
        if (Spielername == Entwicklername) {
            switch (k) {
                case 'X':
                    GU_Spieler_wechseln(true);
                    break;
                case 'Y':
                    GU_Spieler_wechseln(false);
                    break;
                case 'I':
                    GU_KI_umschalten(SpielerID);
                    break;
                case 'P':
                    ui.ITP_Paneltabellen_leeren();
                    ui.ITP_Panels_laden();
                    break;
                case 'O':
                    if (++Bau_Testmodus > 6) Bau_Testmodus = 0;
                    break;
                case 'F':
                    FFU_Kamera_auf_Person();
                    break;
                default:
                    break;
            }
        }
        switch (k) {
            case '+':
                ++Zoomstufe;
                break;
            case '-':
                Zoomstufe = std::max(Zoomstufe - 1, static_cast<int>(Zoomstufe_min));
                break;
            case 'R':
                if (Bauplatz_Vorlage > -1) BPU_Baumodus_starten(Bauplatz_Vorlage);
                break;
            case 'B':
                ui.Panelanzeigen(7);
                break;
            case 'F':
                ui.MOAktion(663, -1, -1);
                break;
            case 'M':
                ui.Panelanzeigen(24);
                break;
            case 'G':
                ui.Panelanzeigen(23);
                break;
            case 'L':
                ui.Panelanzeigen(35);
                break;
            case 'N':
                // The messages: the letters button's window (the first letter's edict), or
                // closes it. The plain window this key once opened showed nothing.
                ui.MOAktion(665, -1, -1);
                break;
            case 'E':
                // The standing edicts: opens the first window of switches, or closes it.
                ui.MOAktion(195, -1, -1);
                break;
            case 'A':
                Tastenscroll(30, 0);
                plattform::Cursor_standard();
                break;
            case 'W':
                Tastenscroll(0, 30);
                plattform::Cursor_standard();
                break;
            case 'D':
                Tastenscroll(-30, 0);
                plattform::Cursor_standard();
                break;
            case 'S':
                Tastenscroll(0, -30);
                plattform::Cursor_standard();
                break;
            default:
                break;
        }
    }
    // 2. Free text entry.
    if (Texteingabe_aktiv && (c == 8 || texteingabe_zeichen(c))) anhaengen(Texteingabe, c, Texteingabe_max);
    // 3. Save name.
    if (speicherpanel && !KSL && (c == 8 || c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
        anhaengen(LSU_Speichername, c, 240);
    // 4. Player name.
    if (namepanel && (c == 8 || (c != '.' && texteingabe_zeichen(c))))
        anhaengen(Spielername, c, static_cast<std::size_t>(Spielername_max));
}
