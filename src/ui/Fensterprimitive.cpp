#include "ui/Fensterprimitive.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <utility>
#include <string>
#include <vector>

#include "foundation/Fehler.h"
#include "foundation/Seams.h"
#include "foundation/Spielstatus.h"
#include "render/Interfaceatlas.h"
#include "render/Modelliste.h"
#include "render/Spriterechtecke.h"

namespace {

constexpr int kRahmenmodell_quer = 179, kRahmenmodell_Leiste = 27, kRahmenmodell_hoch = 180;
// The frame of Fensterrahmen: 330 pixels wide, its strips 274 (28 pixels in from each side). Its
// bars across reach 151 pixels above and below the centre; the pictures of the bars down are 14 x
// 330 pixels.
constexpr int kRahmen_Halbbreite = 165, kRahmen_Rand = 28, kRahmen_Leistenbreite = 274;
constexpr int kRahmen_Halbhoehe = 151, kRahmen_hoch_Breite = 14, kRahmen_hoch_Laenge = 330;
constexpr int kHintergrundmodell = 176, kKnopfmodell = 181;
constexpr int kStufe_voll = 177, kStufe_leer = 178;

bool im_bereich(const char* routine, int nr, std::size_t groesse) {
    if (nr >= 0 && static_cast<std::size_t>(nr) < groesse) return true;
    Fehler_melden(std::string(routine) + " > Nummer nicht abgefangen : " + std::to_string(nr));
    return false;
}

// Moves the origin to (X, Y, Z/100) for the lifetime of the object. The matrix is saved and
// restored rather than translated back: depths such as 0.03 do not cancel exactly in floats.
class Versatz {
public:
    Versatz(int X, int Y, int Z) {
        glPushMatrix();
        glTranslatef(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z) / 100.0f);
    }
    ~Versatz() { glPopMatrix(); }
    Versatz(const Versatz&) = delete;
    Versatz& operator=(const Versatz&) = delete;
};

// Calls list Nr of the table with its origin at (X, Y, Z/100).
template <class Tabelle>
void quad(const char* routine, const Tabelle& listen, int X, int Y, int Z, int Nr) {
    if (!im_bereich(routine, Nr, listen.size())) return;
    const Versatz versatz(X, Y, Z);
    if (const GLuint liste = listen[static_cast<std::size_t>(Nr)]; liste != 0) glCallList(liste);
}

// The pictures of the in-game windows: those of the frame being drawn, and those of the last
// frame drawn whole.
struct Flaeche {
    int links, oben, rechts, unten;
};
std::vector<Flaeche> aufnahme, fensterflaechen;
bool nimmt_auf = false;

void aufnehmen(int links, int oben, int rechts, int unten) {
    if (nimmt_auf && rechts > links && unten > oben) aufnahme.push_back({links, oben, rechts, unten});
}

// Interface model Nr drawn at (X, Y), `breite` pixels wide where it is stretched across.
void modell_aufnehmen(int X, int Y, int Nr, int breite = -1) {
    if (!nimmt_auf) return;
    int l = 0, o = 0, r = 0, u = 0;
    if (!ML_Interfacemodell_Umriss(Nr, l, o, r, u)) return;
    if (breite >= 0) r = l + breite;
    aufnehmen(X + l, Y + o, X + r, Y + u);
}

}  // namespace

void IFU_Fensterflaechen_aufnehmen(bool an) {
    if (an) {
        aufnahme.clear();
    } else if (nimmt_auf) {
        fensterflaechen.swap(aufnahme);
        aufnahme.clear();
    }
    nimmt_auf = an;
}

bool IFU_Fensterbild_unter(int x, int y) {
    for (const Flaeche& f : fensterflaechen)
        if (f.links <= x && x < f.rechts && f.oben <= y && y < f.unten) return true;
    return false;
}

void IFU_Icon_zeichnen(int X, int Y, int Z, int Nr) {
    quad("IFU_Icon_zeichnen", ML_Interfacemodelle, X, Y, Z, Nr);
    modell_aufnehmen(X, Y, Nr);
}
void IFU_Icon_zeichnen_Set2(int X, int Y, int Z, int Nr) {
    quad("IFU_Icon_zeichnen_Set2", ITF_Listen, X, Y, Z, Nr);
}
void IFU_Icon_zeichnen_Set3(int X, int Y, int Z, int Nr) {
    quad("IFU_Icon_zeichnen_Set3", ML_Gebaeudelisten, X, Y, Z, Nr);
}
void IFU_Icon_zeichnen_Set4(int X, int Y, int Z, int Nr) {
    quad("IFU_Icon_zeichnen_Set4", ML_Bauiconlisten, X, Y, Z, Nr);
}
void IFU_Icon_zeichnen_Set5(int X, int Y, int Z, int Nr) {
    quad("IFU_Icon_zeichnen_Set5", ML_Iconlisten, X, Y, Z, Nr);
}

void IFU_Interfaceelement_zeichnen(int X, int Y, int Z, int Nr) {
    if (!im_bereich("IFU_Interfaceelement_zeichnen", Nr, ITF_Texturkoordinaten.size()) ||
        ITF_Texturgroesse <= 0)
        return;
    const Versatz versatz(X, Y, Z);
    // Stretched, the image's outer texels would be filtered with the atlas neighbours beside
    // them; its edge is taken half a texel in, so the outermost pixels show the image's own edge.
    ITF_Quad_gestreckt(ITF_Texturkoordinaten[static_cast<std::size_t>(Nr)],
                       static_cast<float>(Shell().Clientbreite()), static_cast<float>(Shell().Clienthoehe()),
                       0.5f);
}

void IFU_Bonusliste_Icon(int X, int Y, int Z, int Art) {
    static constexpr int modelle[] = {48, 189, 190, 187, 188};
    if (Art < 0 || Art >= static_cast<int>(std::size(modelle))) {
        Fehler_melden("Interfacecall > Bonusliste > Eintrag nicht gefunden. ID:" + std::to_string(Art));
        return;
    }
    IFU_Icon_zeichnen(X, Y, Z, modelle[Art]);
}

void IFU_Knopf_zeichnen(int X, int Y, int Z) {
    // The field is a piece of the window background's strip, which has its wooden edge at the
    // sides only; the line around it makes it a button. Drawn first, at the field's depth, so
    // that the window background drawn later stays behind it.
    const bool textur = glIsEnabled(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_2D);
    glColor3ub(104, 70, 40);
    {
        const Versatz versatz(X, Y, Z);
        constexpr float r = IFU_Knopf_Rand, b = IFU_Knopf_Breite, h = IFU_Knopf_Hoehe;
        glRectf(-r, 0, b + r, -r);
        glRectf(-r, h + r, b + r, h);
        glRectf(-r, h, 0, 0);
        glRectf(b, h, b + r, 0);
    }
    glColor3f(1, 1, 1);
    if (textur) glEnable(GL_TEXTURE_2D);
    IFU_Icon_zeichnen(X, Y, Z, kKnopfmodell);
}

void IFU_Icon_zeichnen_gedehnt(int X, int Y, int Z, int Nr, int Breite, int Hoehe, int Rand_X, int Rand_Y) {
    if (!im_bereich("IFU_Icon_zeichnen_gedehnt", Nr, ML_Interfacemodelle.size())) return;
    const GLuint liste = ML_Interfacemodelle[static_cast<std::size_t>(Nr)];
    if (liste == 0) return;
    aufnehmen(X, Y, X + Breite, Y + Hoehe);
    ML_Interfacemodell_Rechteck(Nr);
    const ML_Rechteck r = ML_Zellrechteck;
    // Three spans along each side, as {from, to} in the picture and on the screen: the edges
    // keep one pixel of the picture per pixel, the middle takes the rest.
    struct Spanne {
        int bild0, bild1, schirm0, schirm1;
    };
    const auto spannen = [](int eigene, int neue, int rand) {
        rand = std::clamp(rand, 0, std::min(eigene, neue) / 2);
        return std::array<Spanne, 3>{{{0, rand, 0, rand},
                                      {rand, eigene - rand, rand, neue - rand},
                                      {eigene - rand, eigene, neue - rand, neue}}};
    };
    const auto x = spannen(r.Versatz_X + 16 * (r.Rechts - r.Links), Breite, Rand_X);
    const auto y = spannen(r.Versatz_Y + 16 * (r.Unten - r.Oben), Hoehe, Rand_Y);
    // Each piece is the whole picture, moved and scaled so that its span lands on the screen's,
    // and cut to that span by four clip planes.
    for (const Spanne& sx : x)
        for (const Spanne& sy : y) {
            if (sx.schirm1 <= sx.schirm0 || sy.schirm1 <= sy.schirm0 || sx.bild1 <= sx.bild0 ||
                sy.bild1 <= sy.bild0)
                continue;
            const double fx = static_cast<double>(sx.schirm1 - sx.schirm0) / (sx.bild1 - sx.bild0);
            const double fy = static_cast<double>(sy.schirm1 - sy.schirm0) / (sy.bild1 - sy.bild0);
            const Versatz versatz(X, Y, Z);
            glTranslated(sx.schirm0 - sx.bild0 * fx, sy.schirm0 - sy.bild0 * fy, 0.0);
            glScaled(fx, fy, 1.0);
            const GLdouble ebenen[4][4] = {{1, 0, 0, static_cast<double>(-sx.bild0)},
                                           {-1, 0, 0, static_cast<double>(sx.bild1)},
                                           {0, 1, 0, static_cast<double>(-sy.bild0)},
                                           {0, -1, 0, static_cast<double>(sy.bild1)}};
            for (GLenum i = 0; i < 4; ++i) {
                glClipPlane(GL_CLIP_PLANE0 + i, ebenen[i]);
                glEnable(GL_CLIP_PLANE0 + i);
            }
            glCallList(liste);
            for (GLenum i = 0; i < 4; ++i) glDisable(GL_CLIP_PLANE0 + i);
        }
}

bool IFU_Stufenleiste_zeichnen(int Stufe, int Abstand) {
    // Drawn at an origin its caller moved, inside the caller's window: its own places are not
    // window pixels.
    const bool aufnehmend = nimmt_auf;
    nimmt_auf = false;
    for (int i = 0; i < 6; ++i)
        IFU_Icon_zeichnen((i + 1) * Abstand, 0, 0, i < Stufe ? kStufe_voll : kStufe_leer);
    nimmt_auf = aufnehmend;
    return Stufe <= 6;
}

void IFU_Fensterrahmen_zeichnen(int X, int Y) { IFU_Fensterrahmen_zeichnen(X, Y, kRahmen_Halbbreite); }

void IFU_Fensterrahmen_zeichnen(int X, int Y, int Halbbreite) {
    // The bars across and the strips that fill the middle are drawn as wide as the frame (they
    // show one strip of the interface texture at different sizes); the bars down keep their width.
    const auto quer = [&](int modell, int dx, int dy, int breite, int eigene) {
        if (!im_bereich("IFU_Fensterrahmen_zeichnen", modell, ML_Interfacemodelle.size())) return;
        const Versatz versatz(X + dx, Y + dy, 1000);
        glScalef(static_cast<float>(breite) / static_cast<float>(eigene), 1.0f, 1.0f);
        if (const GLuint liste = ML_Interfacemodelle[static_cast<std::size_t>(modell)]; liste != 0)
            glCallList(liste);
        modell_aufnehmen(X + dx, Y + dy, modell, breite);
    };
    const int w = std::max(Halbbreite, kRahmen_Rand);
    // Every window that has the frame draws its contents first, at the frame's depth: the
    // windows' strictly-less test keeps them in front of the strips that fill the middle.
    for (int dy : {-151, 137}) quer(kRahmenmodell_quer, -w, dy, 2 * w, 2 * kRahmen_Halbbreite);
    for (int dy : {-138, -83, -28, 27, 82})
        quer(kRahmenmodell_Leiste, -w + kRahmen_Rand, dy, 2 * (w - kRahmen_Rand), kRahmen_Leistenbreite);
    // The bars down end where the bars across end, above and below: their picture, longer, is
    // drawn shortened to that length.
    const auto hoch = [&](int dx) {
        const Versatz versatz(X + dx, Y - kRahmen_Halbhoehe, 1000);
        glScalef(1.0f, static_cast<float>(2 * kRahmen_Halbhoehe) / static_cast<float>(kRahmen_hoch_Laenge),
                 1.0f);
        if (const GLuint liste = ML_Interfacemodelle[static_cast<std::size_t>(kRahmenmodell_hoch)];
            liste != 0)
            glCallList(liste);
        aufnehmen(X + dx, Y - kRahmen_Halbhoehe, X + dx + kRahmen_hoch_Breite, Y + kRahmen_Halbhoehe);
    };
    hoch(-w + kRahmen_Rand - kRahmen_hoch_Breite);
    hoch(w - kRahmen_Rand);
}

void IFU_Fensterhintergrund_zeichnen(int X, int Y) {
    for (int i = 0; i < 19; ++i) IFU_Icon_zeichnen(X - 272, Y - 273 + (i + 1) * 26, 980, kHintergrundmodell);
}

void IFU_Icon_Leiste_zeichnen() {
    IFU_Icon_zeichnen(IFU_Fenstermitte_X - 48, IFU_Fenstermitte_Y + 38, 1000, 295);
    IFU_Icon_zeichnen(IFU_Fenstermitte_X - 48, IFU_Fenstermitte_Y + 90, 1000, 296);
    IFU_Fensterrahmen_zeichnen(IFU_Fenstermitte_X, IFU_Fenstermitte_Y);
}

void IFU_Anzeigezaehler_runter() { --IFU_Anzeigezaehler; }
