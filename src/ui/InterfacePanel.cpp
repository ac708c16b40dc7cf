/*
 * Reads the interface panels from numbered folders, each with a Script.srt of "/"-separated lines,
 * into per-panel tables of icons, texts and click areas, and into one shared list of popups.
 * ITP_Panels_einlesen walks the folders; ITP_Panel_einlesen sizes the three tables together;
 * ITP_Script_lesen sends each line's fields through Felder to zeile_auswerten, which builds the
 * items. A "Titel" line ties the panel number to the switch slot of that name, and
 * ITP_aktives_Panel_ID picks the panel of the first visible slot in a fixed order. Click areas get
 * their action numbers from the "$" names in knopfnamen; popups are wrapped into lines when they
 * are created.
 */
#include "ui/InterfacePanel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "foundation/Textzeilen.h"
#include "foundation/Zeichenbreiten.h"
#include "platform/base/Datei.h"
#include "platform/base/Text1252.h"
#include "persistence/Spielstaende.h"
#include "population/Briefe.h"
#include "render/Interfaceatlas.h"
#include "ui/Textausgabe.h"
#include "ui/Rangliste.h"
#include "ui/MouseOver_Panel.h"
#include "world/Kartengenerator.h"
#include "ui/Fenster_Bau.h"
#include "ui/Aktionen.h"
#include "ui/Fenstermaus.h"
#include "ui/Interaktiv.h"
#include "ui/Textoverlay.h"
#include "foundation/Spielstatus.h"

// Per panel number: ITP_Icons, ITP_Texte and ITP_Mausfelder are resized together, so the same
// index n means the same panel in each of the three.
std::vector<ITP_Icon_R> ITP_Icons;
std::vector<ITP_Text_R> ITP_Texte;
std::vector<ITP_Mous_R> ITP_Mausfelder;
// Shared by all panels; a click area refers to its popup by index in this list.
std::vector<ITP_Popup> ITP_PopUps;
std::array<ITP_Schalter, ITP_Schalter_Anzahl> ITP_Panel_Schalter;

namespace {

// Names of the switch slots, by slot index. A panel whose Titel equals one of them is bound to
// that slot; the empty entry can never be bound, because ITP_Panel_registrieren skips empty names.
const std::array<std::string, ITP_Schalter_Anzahl>& slotnamen() {
    static const std::array<std::string, ITP_Schalter_Anzahl> namen = {
        "IronmanPanel",
        "Einzelspieler",
        "InGameMain",
        "LadeBildschirm",
        "LadePanel",
        "Speicherpanel",
        "Startbildschirm",
        "Credits",
        "OptionsPanel",
        "HandbuchMitglieder",
        "HandbuchSpielwelt",
        W("HandbuchWohnhäuser"),
        "HandbuchProduktion",
        "HandbuchWaren",
        "HandbuchWirtschaft",
        "ErrungenschaftenMitglieder",
        "ErrungenschaftenWaren",
        "ErrungenschaftenLuxus",
        "ErrungenschaftenGold",
        "ErrungenschaftenHaus",
        "ErrungenschaftenClan",
        "UpdatePanel",
        "UpdatePanelfehler",
        "DebugPanel",
        "SingelGameAktiv",
        "SingelGameLupe",
        "SingelGameForschung",
        "SingelGameForschungAuswahl",
        "SingelGameTutorial",
        "GameGewonnen",
        "GameVerloren",
        "",
        "ObjektProduktionPanel",
    };
    return namen;
}

// The "$" names of the click areas and their action numbers.
const std::vector<std::pair<std::string, int>>& knopfnamen() {
    // Built once, on the first call. Lookup is linear and stops at the first match, and two names
    // may share one action ($ExitPanel and $MainMenueButtom both give 18).
    static const std::vector<std::pair<std::string, int>> tabelle = [] {
        std::vector<std::pair<std::string, int>> t = {
            {"$IronmanPanel", 1},
            {"$SingelGamePanel", 2},
            {"$Multiplayer", 3},
            {"$LoadGamePanel", 4},
            {"$OptionsPanel", 5},
            {"$Credits", 6},
            {"$Update", 7},
            {"$Close", 8},
            {"$ObjektProduktionStopp", 9},
            {"$Speicherpanel", 10},
            {"$Minimalebesetzung", 12},
            {"$Maximalebesetzung", 13},
            {"$Hauptmenue", 15},
            {"$Weiter", 16},
            {"$ExitPanel", 18},
            {"$MainMenueButtom", 18},
            {"$IronmanStart", 155},
            {"$FullScreen", 156},
            {"$Autosave", 157},
            {"$MouseInvertY", 158},
            {"$MouseInvertX", 159},
            {"$SetOptionBack", 161},
            {"$LandTypeMinus", 163},
            {"$LandTypePlus", 164},
            {"$LandSizeMinus", 165},
            {"$LandSizePlus", 166},
            {"$LandVegetationMinus", 167},
            {"$LandVegetationPlus", 168},
            {"$AIPlayerMinus", 173},
            {"$AIPlayerPlus", 174},
            {"$AILevelMinus", 175},
            {"$AILevelPlus", 176},
            {"$AnzahlZielMitgliedCheck", 177},
            {"$AnzahlZielGoldCheck", 178},
            {"$SingelGameStart", 180},
            {"$MainPauseButtom", 192},
            {"$MainBauButtom", 194},
            {"$MitgliederPanel", 198},
            {"$GoldPanel", 199},
            {"$ZufriedenheitPanel", 200},
            {"$WarenPanel", 201},
            {"$ObjektAbriss", 278},
            {"$Ranglisteaktiv", 290},
            {"$Musikcheck", 291},
            {"$SFXcheck", 292},
            {"$Savenow", 604},
            {"$ErrorlogToggel", 607},
            {"$VSYNC", 608},
            {"$ErrungenschaftenGold", 609},
            {"$ErrungenschaftenMitglieder", 610},
            {"$ErrungenschaftenWaren", 611},
            {"$ErrungenschaftenLuxus", 612},
            {"$ErrungenschaftenHaus", 613},
            {"$ErrungenschaftenClan", 614},
            {"$RedSlider", 615},
            {"$GreenSlider", 616},
            {"$BlueSlider", 617},
            {"$MusikSlider", 618},
            {"$SFXSlider", 619},
            {"$EndlosErz", 620},
            {"$ClanTeilung", 621},
            {"$AnzahlZielLuxusCheck", 622},
            {"$ZielLastClanCheck", 623},
            {"$AnzahlZielMitgliedMinus", 624},
            {"$AnzahlZielMitgliedPlus", 625},
            {"$AnzahlZielGoldMinus", 626},
            {"$AnzahlZielGoldPlus", 627},
            {"$AnzahlZielLuxusMinus", 628},
            {"$AnzahlZielLuxusPlus", 629},
            {"$AutoUpdateToggel", 630},
            {"$HandbuchMitglieder", 650},
            {"$HandbuchSpielwelt", 651},
            {W("$HandbuchWohnhäuser"), 652},
            {W("$HandbuchProduktionsgebäude"), 653},
            {"$HandbuchWaren", 654},
            {"$HandbuchWirtschaft", 655},
            {"$MainPlay05Buttom", 656},
            {"$MainPlay1Buttom", 657},
            {"$MainPlay2Buttom", 658},
            {"$MainPlay4Buttom", 659},
            {"$MainPlay8Buttom", 660},
            {"$MainMapButtom", 661},
            {"$MainStatistikButtom", 662},
            {"$MainForschungButtom", 663},
            {"$MainLupeButtom", 664},
            {"$MainNachrichtButtom", 665},
            // Openers of the three windows of standing edicts and the sales margin buttons.
            {"$Schalterfenster1", 232},
            {"$Schalterfenster2", 233},
            {"$Schalterfenster3", 234},
            {"$VerkaufsmargePlus", 751},
            {"$VerkaufsmargeMinus", 752},
            {"$Bauplatzanzeige", 666},
            {"$Bauplatzplanieren", 667},
            {"$Bauplatzaufbau", 668},
            {"$Wohnhaus", 669},
            {"$Niederlassung", 670},
            {"$Produktion", 671},
            {"$Qualmt", 672},
            {"$Brand", 673},
            {"$Hafen", 674},
            {"$Lager", 675},
            {"$Markt", 676},
            {"$Geburteninfo", 680},
            {"$Todeinfo", 681},
            {"$Abwanderunginfo", 682},
            {"$Einwanderunginfo", 683},
            {"$FertigesObjektinfo", 684},
            {"$Kaninchentodinfo", 685},
            {"$Kaninchenseucheinfo", 686},
            {"$FertigesSchiffinfo", 687},
            {"$Autosaveinfo", 688},
            {"$ClanTodinfo", 689},
            {"$Meldungeninfo", 690},
            {W("$Gebäudeproduktionsstopp"), 691},
            {"$Infostreamstopp", 692},
            {W("$Gebäudeproduktionsstatus"), 693},
            {"$RohstoffmangelSymbol", 694},
            {W("$RentabilitätsFilter"), 695},
            {"$MitgliederAlterFilter", 696},
            {"$MitgliederHungerFilter", 697},
            {"$ZufriedenheitFilter", 698},
            {W("$Wohngebäudefüllstand"), 699},
            {"$SpielgeladenInfoSteam", 700},
            {"$SpielgespeichertInfoSteam", 701},
            {"$AutosaveInfoSteam", 702},
            {"$ClanTodInfoSteam", 703},
            {"$MaTodInfoSteam", 704},
            {"$GeburtenInfoSteam", 705},
            {"$AbwanderungInfoSteam", 706},
            {"$EinwanderungInfoSteam", 707},
            {"$FertigesObjektInfoSteam", 708},
            {"$KaninchentodInfoSteam", 709},
            {"$MeldungenBaumInfoSteam", 710},
            {"$MeldungenBergInfoSteam", 711},
            {"$MeldungenFischInfoSteam", 712},
            {"$MeldungenSteinInfoSteam", 713},
            {"$FertigesSchiffInfoSteam", 714},
            {"$ERRORInfoSteam", 715},
            {"$KaninchenseucheInfoSteam", 716},
            {"$ClanNeuInfoSteam", 717},
            {"$ErrungenschaftInfoSteam", 718},
        };
        // $ObjektSlot0..11 become 262..273.
        for (int k = 0; k <= 11; ++k) t.emplace_back("$ObjektSlot" + std::to_string(k), 262 + k);
        t.emplace_back("$SavefoundZurueck", 631);
        t.emplace_back("$SavefoundWeiter", 632);
        for (int k = 0; k <= 9; ++k) {
            // $Savefound0..9 become 590..599, and their Trash buttons become 640..649;
            // "KlickPopup" lines turn these trash actions back into a slot parameter of 0..9.
            t.emplace_back("$Savefound" + std::to_string(k), 590 + k);
            t.emplace_back("$Savefound" + std::to_string(k) + "Trash", 640 + k);
        }
        return t;
    }();
    return tabelle;
}

// The slots in the order in which a visible one decides the panel shown.
constexpr std::array<int, 32> kVorrang = {
    ITP_LadeBildschirm,
    ITP_ObjektProduktionPanel,
    ITP_SingelGameForschungAuswahl,
    ITP_SingelGameForschung,
    ITP_SingelGameLupe,
    ITP_SingelGameTutorial,
    ITP_GameVerloren,
    ITP_GameGewonnen,
    ITP_SingelGameAktiv,
    ITP_DebugPanel,
    ITP_UpdatePanelfehler,
    ITP_UpdatePanel,
    ITP_ErrungenschaftenClan,
    ITP_ErrungenschaftenHaus,
    ITP_ErrungenschaftenLuxus,
    ITP_ErrungenschaftenWaren,
    ITP_ErrungenschaftenMitglieder,
    ITP_ErrungenschaftenGold,
    ITP_OptionsPanel,
    ITP_Credits,
    ITP_Startbildschirm,
    ITP_Speicherpanel,
    ITP_LadePanel,
    ITP_HandbuchWirtschaft,
    ITP_HandbuchWaren,
    ITP_HandbuchProduktion,
    ITP_HandbuchWohnhaeuser,
    ITP_HandbuchSpielwelt,
    ITP_HandbuchMitglieder,
    ITP_InGameMain,
    ITP_Einzelspieler,
    ITP_IronmanPanel,
};

// The "/"-separated fields of one script line, taken from the front. A field
// asked for after the last one is missing, and so is a bad number: both end
// the file.
class Felder {
public:
    // The key must already be taken off the front of the line; this holds only the fields after
    // it.
    explicit Felder(std::string rest) : rest_(std::move(rest)) {}
    bool text(std::string& feld) {
        // The last field can be taken once; any further field asked for fails.
        if (ende_) return false;
        // No slash left means that this field is the last one on the line.
        if (rest_.find('/') == std::string::npos) ende_ = true;
        FFU_Slashteil_entnehmen(rest_, feld);
        return true;
    }
    bool zahl(int& wert) {
        std::string f;
        // Fails both for a missing field and for a field that is not a number.
        return text(f) && FFU_Zahl_lesen(f, wert);
    }
    bool bild(int& wert) {
        std::string f;
        if (!text(f)) return false;
        // An image name that is not known gives image 0 (see ITP_Bildnummer); that is not an error
        // here.
        wert = ITP_Bildnummer(f);
        return true;
    }
    bool align(int& wert) {
        std::string f;
        if (!text(f)) return false;
        wert = ITP_Align_Code(f);
        return true;
    }
    bool ausrichtung(int& wert) {
        std::string f;
        if (!text(f)) return false;
        // "Center" gives 2 and "Right" gives 3; any other word gives 1.
        wert = f == "Center" ? 2 : f == "Right" ? 3 : 1;
        return true;
    }
    bool schrift(int& wert) {
        std::string f;
        if (!text(f)) return false;
        // "BigFont" gives 2; any other word gives 1.
        wert = f == "BigFont" ? 2 : 1;
        return true;
    }

private:
    std::string rest_;
    bool ende_ = false;
};

int textbreite(int schrift, const std::string& text) {
    // Schrift 2 (BigFont) is measured with TPU_Textbreite_Font1 and every other value with
    // TPU_Textbreite_Font2.
    return schrift == 2 ? TPU_Textbreite_Font1(text) : TPU_Textbreite_Font2(text);
}

// Field order of a click area: image, alignment, x, y, width, height, action, popup index,
// parameter.
ITP_Mausfeld mausfeld(int bild, int align, int x, int y, int w, int h, int aktion, int popup, int parameter) {
    return {bild, align, x, y, w, h, aktion, popup, parameter};
}

ITP_Mausfeld mausfeld_vom_Icon(const ITP_Icon_Item& icon, int aktion, int popup, int parameter) {
    // The area has the size of the icon's first image; an icon without images falls back to image
    // 0.
    const int bild = icon.Bilder.empty() ? 0 : icon.Bilder[0];
    return mausfeld(bild, icon.Align, icon.X, icon.Y, ITP_Bildbreite(bild), ITP_Bildhoehe(bild), aktion,
                    popup, parameter);
}

// Adds a popup whose slot 0 holds the title, slot 1 the raw text, and the later slots the wrapped
// lines; returns its index in ITP_PopUps.
int popup_anlegen(const std::string& titel, const std::string& text) {
    ITP_Popup p;
    p[0] = titel;
    p[1] = text;
    ITP_PopUps.push_back(std::move(p));
    const int i = static_cast<int>(ITP_PopUps.size()) - 1;
    ITP_Popup_umbrechen(i);
    return i;
}

// Highest step index of a slider: the colour, music and effect sliders have 0..10 (11 click
// areas), the land size and vegetation sliders 0..9, and any other name only step 0.
int schiebestufen(const std::string& name) {
    if (name == "$RedSlider" || name == "$GreenSlider" || name == "$BlueSlider" || name == "$MusikSlider" ||
        name == "$SFXSlider")
        return 10;
    if (name == "$LandSizeSlider" || name == "$VegetationSlider") return 9;
    return 0;
}

// Handles one line (its key already taken); false when a field is bad or missing. A key
// the panels do not know adds nothing and sets `unbekannt`.
bool zeile_auswerten(const std::string& key, Felder& f, const std::string& rest, int n,
                     const std::string& pfad, std::string& resultLine, bool& unbekannt) {
    // The tables for n must exist already; ITP_Script_lesen checks this before any line is
    // handled.
    ITP_Icon_R& icons = ITP_Icons[static_cast<std::size_t>(n)];
    ITP_Text_R& texte = ITP_Texte[static_cast<std::size_t>(n)];
    ITP_Mous_R& maus = ITP_Mausfelder[static_cast<std::size_t>(n)];

    if (key == "Titel") {
        // The whole remainder of the line is the name, slashes included. resultLine shows the last
        // Titel line of the script.
        ITP_Panel_registrieren(rest, n);
        resultLine = "ID:" + std::to_string(n) + "=" + rest;
        return true;
    }
    if (key == "Icon") {
        ITP_Icon_Item i;
        int b = 0;
        if (!f.bild(b) || !f.align(i.Align) || !f.zahl(i.X) || !f.zahl(i.Y)) return false;
        i.Bilder = {b};
        i.Art = ITP_Icon;
        icons.push_back(std::move(i));
        return true;
    }
    if (key == "IconVollbild") {
        ITP_Icon_Item i;
        int b = 0;
        if (!f.bild(b)) return false;
        i.Bilder = {b};
        i.Art = ITP_IconVollbild;
        // A full-screen image is placed only by its picture: X and Y keep their defaults, with
        // alignment 0.
        i.Align = 0;
        icons.push_back(std::move(i));
        return true;
    }
    if (key == "IconInfoStreamCall") {
        ITP_Icon_Item i;
        // One image per info-stream place, all 0 until the "IconInfoStream" lines that follow fill
        // them; alignment 7 is AlignLU in ITP_Align_Code.
        i.Bilder.assign(ITP_Infostream_Bilder, 0);
        i.Art = ITP_IconInfoStreamCall;
        i.Align = 7;
        i.X = 0;
        i.Y = -53;
        icons.push_back(std::move(i));
        return true;
    }
    if (key == "IconInfoStream") {
        int slot = 0, b = 0;
        if (!f.zahl(slot) || !f.bild(b)) return false;
        // The place can only go into the icon just before it, and only if that icon is an
        // info-stream call with enough places.
        if (icons.empty() || icons.back().Art != ITP_IconInfoStreamCall || slot < 0 ||
            slot >= static_cast<int>(icons.back().Bilder.size())) {
            Fehler_melden("ITP_Script_lesen > IconInfoStream ohne passendes IconInfoStreamCall: " + pfad +
                          "  Platz[" + std::to_string(slot) + "]");
            // A bad place is reported but is not a broken line, so the script goes on.
            return true;
        }
        icons.back().Bilder[static_cast<std::size_t>(slot)] = b;
        return true;
    }
    if (key == "IconIF" || key == "IconIFWare" || key == "IconPlayerColor" || key == "IconRangColor") {
        ITP_Icon_Item i;
        int b = 0;
        if (!f.bild(b) || !f.align(i.Align) || !f.zahl(i.X) || !f.zahl(i.Y) || !f.text(i.Name)) return false;
        if (key == "IconIF" || key == "IconIFWare") {
            // Image slot 0 is left at 0 and the script's image goes into slot 1; these icons get
            // no click area here.
            i.Bilder = {0, b};
            i.Art = key == "IconIF" ? ITP_IconIF : ITP_IconIFWare;
        } else {
            i.Bilder = {b};
            i.Art = key == "IconPlayerColor" ? ITP_IconPlayerColor : ITP_IconRangColor;
        }
        icons.push_back(std::move(i));
        return true;
    }
    if (key == "IconCheckBox" || key == "IconCheckSlider") {
        ITP_Icon_Item i;
        int b1 = 0, b2 = 0;
        if (!f.bild(b1) || !f.bild(b2) || !f.align(i.Align) || !f.zahl(i.X) || !f.zahl(i.Y) ||
            !f.text(i.Name))
            return false;
        i.Bilder = {b1, b2};
        i.Art = key == "IconCheckBox" ? ITP_IconCheckBox : ITP_IconCheckSlider;
        // A copy is stored, because i is still needed below to lay out the slider areas.
        icons.push_back(i);
        if (i.Art == ITP_IconCheckSlider) {
            const int aktion = ITP_ButtonID_von_Name(i.Name);
            for (int k = 0, s = schiebestufen(i.Name); k <= s; ++k) {
                ITP_Mausfeld m = mausfeld_vom_Icon(i, aktion, -1, k);
                // Step k lies 16 pixels further right and carries k as its parameter. Example:
                // $RedSlider at X = 100 gives 11 areas at 100, 116, ..., 260 with parameters
                // 0..10. The sum is held at the Integer maximum.
                m[ITP_Maus_X] = static_cast<int>(std::min<long long>(static_cast<long long>(i.X) + 16 * k,
                                                                     std::numeric_limits<int>::max()));
                maus.push_back(m);
            }
        }
        return true;
    }
    if (key == "IconKlick") {
        ITP_Icon_Item i;
        int b = 0;
        std::string name;
        if (!f.bild(b) || !f.align(i.Align) || !f.zahl(i.X) || !f.zahl(i.Y) || !f.text(name)) return false;
        i.Bilder = {b};
        icons.push_back(i);
        // The area covers the icon's first image; a name not in knopfnamen gives action -1.
        maus.push_back(mausfeld_vom_Icon(i, ITP_ButtonID_von_Name(name), -1, 0));
        return true;
    }
    if (key == "IconKlickText" || key == "IconText" || key == "IconPopupText") {
        ITP_Icon_Item i;
        ITP_Text_Item t;
        int b = 0;
        if (!f.bild(b) || !f.align(i.Align) || !f.zahl(i.X) || !f.zahl(i.Y) ||
            !f.ausrichtung(t.Ausrichtung) || !f.schrift(t.Schrift) || !f.zahl(t.X) || !f.zahl(t.Y) ||
            !f.text(t.Text))
            return false;
        std::string name, titel, text;
        // Only these two keys carry trailing fields: a button name, or a popup title and text.
        // "IconText" gets no click area.
        if (key == "IconKlickText" && !f.text(name)) return false;
        if (key == "IconPopupText" && (!f.text(titel) || !f.text(text))) return false;
        i.Bilder = {b};
        t.Align = i.Align;
        t.Breite = textbreite(t.Schrift, t.Text);
        icons.push_back(i);
        texte.push_back(std::move(t));
        if (key == "IconKlickText") maus.push_back(mausfeld_vom_Icon(i, ITP_ButtonID_von_Name(name), -1, 0));
        if (key == "IconPopupText") maus.push_back(mausfeld_vom_Icon(i, -1, popup_anlegen(titel, text), 0));
        return true;
    }
    if (key == "Popup" || key == "Klick" || key == "KlickPopup") {
        // A bare rectangle with no image (image 0). Popup has no action (-1), Klick has no popup
        // (-1), and KlickPopup has both.
        int align = 1, x = 0, y = 0, w = 0, h = 0;
        if (!f.align(align) || !f.zahl(x) || !f.zahl(y) || !f.zahl(w) || !f.zahl(h)) return false;
        std::string name, titel, text;
        if (key != "Popup" && !f.text(name)) return false;
        if (key != "Klick" && (!f.text(titel) || !f.text(text))) return false;
        const int aktion = key == "Popup" ? -1 : ITP_ButtonID_von_Name(name);
        const int popup = key == "Klick" ? -1 : popup_anlegen(titel, text);
        // Example: "$Savefound3Trash" has action 643, so the parameter is 3.
        const int parameter = key == "KlickPopup" && aktion >= 640 && aktion <= 650 ? aktion - 640 : 0;
        maus.push_back(mausfeld(0, align, x, y, w, h, aktion, popup, parameter));
        return true;
    }
    if (key == "Text" || key == "TextIF") {
        ITP_Text_Item t;
        if (!f.ausrichtung(t.Ausrichtung) || !f.schrift(t.Schrift) || !f.align(t.Align) || !f.zahl(t.X) ||
            !f.zahl(t.Y) || !f.text(t.Text))
            return false;
        // TextIF carries a second text after the first one.
        if (key == "TextIF" && !f.text(t.Text2)) return false;
        t.Breite = textbreite(t.Schrift, t.Text);
        texte.push_back(std::move(t));
        return true;
    }
    // An unknown key is not a broken line: nothing is added, and the caller counts the line.
    unbekannt = true;
    return true;
}

// Pixels of the cells from `von` up to `bis` (16 a cell), held within 0 and the Integer range:
// the rectangles come from a table file.
int zellen_in_pixel(int von, int bis) {
    // Computed in long long, so table values far apart cannot overflow. Example: cells 2 to 5 give
    // 48 pixels; reversed bounds give 0.
    const long long p = (static_cast<long long>(bis) - von) * 16;
    return static_cast<int>(std::clamp<long long>(p, 0, std::numeric_limits<int>::max()));
}

}  // namespace

const std::string& ITP_Slotname(int slot) {
    // Holds the empty name returned for slots out of range; being static, the reference stays
    // valid for the caller.
    static const std::string leer;
    if (slot < 0 || slot >= ITP_Schalter_Anzahl) return leer;
    return slotnamen()[static_cast<std::size_t>(slot)];
}

int ITP_Align_Code(const std::string& wort) {
    static const std::array<const char*, 9> namen = {"AlignLO", "AlignMO", "AlignRO", "AlignLM", "AlignMM",
                                                     "AlignRM", "AlignLU", "AlignMU", "AlignRU"};
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (wort == namen[i]) return static_cast<int>(i) + 1;
    // The word's 1-based place in the 3x3 table, read row by row; an unknown word gives 1, the
    // same as AlignLO.
    return 1;
}

int ITP_Bildbreite(int bild) {
    // An image number outside the atlas has width 0, and so does one with height 0 below.
    if (bild < 0 || static_cast<std::size_t>(bild) >= ITF_Texturkoordinaten.size()) return 0;
    const auto& r = ITF_Texturkoordinaten[static_cast<std::size_t>(bild)];
    return zellen_in_pixel(r.cellX0, r.cellX1);
}

int ITP_Bildhoehe(int bild) {
    if (bild < 0 || static_cast<std::size_t>(bild) >= ITF_Texturkoordinaten.size()) return 0;
    const auto& r = ITF_Texturkoordinaten[static_cast<std::size_t>(bild)];
    return zellen_in_pixel(r.cellY0, r.cellY1);
}

void ITP_Panels_laden() { ITP_Panels_einlesen(Programmpfad + "daten\\"); }

void ITP_Panels_einlesen(const std::string& base) {
    std::vector<std::string> log = {W("Das letzte erstellte Panel-Set besaß folgende Einträge.")};
    // Folders are tried as Panel\0, Panel\1, ...; the first missing one ends the loop, and only a
    // missing Panel\0 is reported.
    for (int n = 0;; ++n) {
        const std::string ordner = base + "Panel\\" + std::to_string(n);
        if (!Ordner_existiert(ordner)) {
            if (n == 0) Fehler_melden("ITP_Panels_einlesen > kein Panel gefunden: " + ordner + " fehlt");
            break;
        }
        std::string zeile;
        ITP_Panel_einlesen(ordner + "\\", n, zeile);
        log.push_back(zeile);
    }
    // The log is replaced on every run: a heading, then one result line per panel read.
    if (!Textdatei_ersetzen_ungesichert(base + "Panel_Interface_Log.Txt", log))
        Fehler_melden("ITP_Panels_einlesen > Log konnte nicht geschrieben werden: " + base +
                      "Panel_Interface_Log.Txt");
}

void ITP_Panel_einlesen(const std::string& ordner, int n, std::string& resultLine) {
    // This error text stays unless the script has a Titel line that sets resultLine: after n < 0,
    // after a missing script, or for a script without a title.
    resultLine = "-0 ERROR Script konnte nicht integriert werden.";
    if (n < 0) return;
    if (!Datei_existiert(ordner + "Script.srt")) {
        Fehler_melden("ITP_Panel_einlesen > " + ordner + "Script.srt fehlt: Panel " + std::to_string(n) +
                      " bleibt leer");
        return;
    }
    // The three tables only grow, and they grow together so that the size check in
    // ITP_Script_lesen holds.
    if (static_cast<std::size_t>(n) >= ITP_Icons.size()) {
        const auto groesse = static_cast<std::size_t>(n) + 1;
        ITP_Icons.resize(groesse);
        ITP_Texte.resize(groesse);
        ITP_Mausfelder.resize(groesse);
    }
    ITP_Script_lesen(ordner + "Script.srt", n, resultLine);
}

void ITP_Script_lesen(const std::string& pfad, int n, std::string& resultLine) {
    if (n < 0 || static_cast<std::size_t>(n) >= ITP_Icons.size() || ITP_Texte.size() != ITP_Icons.size() ||
        ITP_Mausfelder.size() != ITP_Icons.size()) {
        Fehler_melden("ITP_Script_lesen > Panelnummer ohne Tabellen: " + std::to_string(n));
        return;
    }
    const auto zeilen = Textdatei_lesen(pfad);
    if (!zeilen) {
        Fehler_melden("SBU > Script konnte nicht geladen werden: " + pfad);
        return;
    }
    std::size_t fremde = 0, erste_fremde = 0;
    for (std::size_t i = 0; i < zeilen->size(); ++i) {
        const std::string& zeile = (*zeilen)[i];
        // A trailing blank is reported but the line is still used, blank included.
        if (!zeile.empty() && zeile.back() == ' ')
            Fehler_melden("Unerwartetes Leerzeichen bei:" + pfad + "  Zeile[" + std::to_string(i + 1) +
                          "]   Zeichen[" + std::to_string(zeile.size()) + "]");
        std::string rest = zeile, key;
        // The key is taken off the front of the line; Felder gets what is left after it.
        FFU_Slashteil_entnehmen(rest, key);
        Felder f(rest);
        bool unbekannt = false;
        // A broken line ends the reading; items from the lines before it stay in the tables.
        if (!zeile_auswerten(key, f, rest, n, pfad, resultLine, unbekannt)) {
            Fehler_melden("SBU > Script konnte nicht geladen werden: " + pfad);
            return;
        }
        // Empty lines also give an unknown key but are not counted; only the first counted line's
        // number is kept for the report.
        if (unbekannt && !zeile.empty() && fremde++ == 0) erste_fremde = i + 1;
    }
    // A panel with lines the loader does not know is damaged (random data, a line cut off):
    // it is told once, and keeps what its known lines gave.
    if (fremde > 0)
        Fehler_melden("ITP_Script_lesen > Script fehlerhaft: " + pfad + ": " + std::to_string(fremde) +
                      " Zeile(n) mit unbekanntem Schluessel (erste: Zeile " + std::to_string(erste_fremde) +
                      ")");
}

void ITP_Panel_registrieren(const std::string& name, int n) {
    // Every slot with that name gets the panel number, so a later panel with the same title takes
    // the slot over.
    for (int s = 0; s < ITP_Schalter_Anzahl; ++s)
        if (!slotnamen()[static_cast<std::size_t>(s)].empty() &&
            slotnamen()[static_cast<std::size_t>(s)] == name)
            ITP_Panel_Schalter[static_cast<std::size_t>(s)].ID = n;
}

int ITP_ButtonID_von_Name(const std::string& name) {
    for (const auto& [n, aktion] : knopfnamen())
        if (n == name) return aktion;
    return -1;
}

int ITP_Bildnummer(const std::string& name) {
    // The search starts at index 1, so index 0 is never found by name and is what an unknown name
    // gives.
    for (std::size_t i = 1; i < ITF_Elemente.size(); ++i)
        if (ITF_Elemente[i].Titel == name) return static_cast<int>(i);
    return 0;
}

int ITP_aktives_Panel_ID() {
    for (int s : kVorrang)
        if (ITP_Panel_Schalter[static_cast<std::size_t>(s)].sichtbar)
            return ITP_Panel_Schalter[static_cast<std::size_t>(s)].ID;
    // -1 when no slot in kVorrang is visible.
    return -1;
}

std::vector<std::string> ITP_Text_umbrechen(const std::string& text, std::size_t hoechstens) {
    std::vector<std::string> zeilen;
    std::size_t pos = 0;
    // Pieces are split at backslashes, and no more than hoechstens lines are made.
    while (zeilen.size() < hoechstens && pos < text.size()) {
        const std::size_t strich = text.find('\\', pos);
        std::string zeile = text.substr(pos, strich == std::string::npos ? std::string::npos : strich - pos);
        // A piece too wide for ITP_Popup_Breite is cut back at its last blank until it fits; a
        // piece that has no blank left is cut to nothing.
        while (TPU_Textbreite_Font2(zeile) > ITP_Popup_Breite) {
            const std::size_t leer = zeile.rfind(' ');
            zeile.resize(leer == std::string::npos ? 0 : leer);
        }
        // The next line starts just past what was kept. Example: for "aaa bbb ccc" cut back to
        // "aaa bbb", pos moves on by 8 and the next line starts at "ccc"; after a backslash it
        // moves past the backslash.
        pos += zeile.size() + 1;
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

void ITP_Popup_umbrechen(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= ITP_PopUps.size()) return;
    ITP_Popup& p = ITP_PopUps[static_cast<std::size_t>(i)];
    // Line slots start at index 2, after the title and the raw text.
    const std::vector<std::string> zeilen = ITP_Text_umbrechen(p[1], p.size() - 2);
    // Slots the wrapped text does not reach are cleared, so no lines from an earlier text are
    // left.
    for (std::size_t k = 2; k < p.size(); ++k) p[k] = k - 2 < zeilen.size() ? zeilen[k - 2] : std::string();
}

// The switch slots and the panel numbers bound to them are not reset here.
void ITP_Paneltabellen_leeren() {
    ITP_Icons.clear();
    ITP_Texte.clear();
    ITP_Mausfelder.clear();
    ITP_PopUps.clear();
}
