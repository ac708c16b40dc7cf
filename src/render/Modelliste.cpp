/*
 * Builds and owns the game's GL textures and compiled display lists, and hands them to drawers
 * through ML_Binden and ML_Liste_rufen. Fixed textures load once, and ML_Modelliste_laden compiles
 * person-frame and interface-model lists from rectangles that the rectangle helpers leave in the
 * shared ML_Zellrechteck. Each game's four packs go through ML_Iconpacks_vorbereiten, where a
 * worker thread reads, hashes and keys the pictures. ML_Iconpacks_laden then keeps, reuses or
 * builds each texture, with ML_Iconpacks_freigeben putting textures aside for that reuse in
 * between. ML_Packlisten_erzeugen compiles the pack lists. Every GL call stays on the calling
 * thread, and failures are reported through Fehler_melden instead of being thrown.
 */
#include "render/Modelliste.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <exception>
#include <future>
#include <set>

#include "foundation/Config.h"
#include "foundation/Fehler.h"
#include "foundation/Gebaeudeatlas.h"
#include "foundation/Iconpacks.h"
#include "foundation/Packbilder.h"
#include "foundation/Schablonen.h"
#include "foundation/Schablonen_Laden.h"
#include "foundation/Spielstanddateien.h"
#include "platform/base/Datei.h"
#include "render/Chunks.h"
#include "render/Gelaendebild.h"
#include "render/Vorschaubild.h"

std::unique_ptr<TglBitmap2D> ML_Landschaft, ML_Interfacepack, ML_Personpack, ML_Personechtpack;
std::unique_ptr<TglBitmap2D> ML_Iconpack, ML_Skillpack, ML_Bauiconpack, ML_Gebaeudepack;
std::unique_ptr<TglBitmap2D> ML_Diagrammtextur;
std::array<std::unique_ptr<TglBitmap2D>, 4> ML_Kartentexturen;

std::array<GLuint, ML_Personenframe_Anzahl> ML_Personenframes{}, ML_Personenframes2{};
std::array<GLuint, ML_Interfacemodell_Anzahl> ML_Interfacemodelle{};
std::vector<GLuint> ML_Iconlisten, ML_Skilllisten, ML_Bauiconlisten, ML_Gebaeudelisten;
std::array<ML_Quad, ML_Personenframe_Anzahl> ML_Personenquads{};
std::vector<ML_Quad> ML_Gebaeudequads;

std::array<GLuint, ML_Chunk_Anzahl> ML_Chunklisten{};
std::array<int, ML_Chunk_Anzahl> ML_Chunks_sichtbar{};
int Chunkinteger = 0;

namespace {

// Shared report for a failed list allocation; each compile loop stops at the first failure, and
// the entries it had not reached stay 0.
const std::string kModellfehler = "Die Grafigkarte kann die Modelliste nicht laden.";

// Textures reported as missing since they last loaded.
std::set<std::string> gemeldet;

// Thrown when the driver hands out no list name.
struct Keine_Liste : std::exception {};

// glGenLists answers 0 when it cannot hand out a name, so the throw lets a whole compile loop stop
// in one catch.
GLuint neue_liste() {
    GLuint l = glGenLists(1);
    if (l == 0) throw Keine_Liste{};
    return l;
}

// glGetError reads and clears one pending error; its text, including the text for no error, goes
// to Config_GLFehler_pruefen.
void gl_fehler_pruefen() {
    Config_GLFehler_pruefen(reinterpret_cast<const char*>(gluErrorString(glGetError())));
}

// Sets every entry to 0, including entries already 0, so an array afterwards always shows no lists
// and a repeated call deletes nothing twice.
template <std::size_t N>
void fixe_listen_loeschen(std::array<GLuint, N>& listen) {
    for (GLuint& l : listen) {
        if (l != 0) glDeleteLists(l, 1);
        l = 0;
    }
}

// The quad of a person frame: 16 x 32 pixels, its top edge at depth 0.02.
ML_Quad personenquad(const ML_Rechteck& r) {
    // Rectangle units are 16 pixels and 1/64 of the texture: Links 2, Rechts 3, Oben 0, Unten 2
    // gives a 16 x 32 quad with s from 2/64 to 3/64.
    const float u = 1.0f / 64.0f;
    const float w = 16.0f * static_cast<float>(r.Rechts - r.Links);
    const float h = 16.0f * static_cast<float>(r.Unten - r.Oben);
    const float x = static_cast<float>(r.Versatz_X), y = static_cast<float>(r.Versatz_Y);
    const float l = static_cast<float>(r.Links) * u, re = static_cast<float>(r.Rechts) * u;
    const float o = static_cast<float>(r.Oben) * u, un = static_cast<float>(r.Unten) * u;
    // Corners run top-left, bottom-left, bottom-right, top-right, each as position then texture
    // coordinate, the same order ML_Texturquad uses.
    return {{{x, y, 0.02f, l, o},
             {x, y + h, 0.0f, l, un},
             {x + w, y + h, 0.0f, re, un},
             {x + w, y, 0.02f, re, o}}};
}

// The corners of an interface model's quad around its origin, in drawing order: the offsets
// widen or narrow the drawn size; models 186 and 244 have corners of their own.
std::array<std::array<float, 2>, 4> interfaceecken(int m, const ML_Rechteck& r) {
    if (m == 186) return {{{0, 128}, {0, 141}, {138, 0}, {127, 0}}};
    if (m == 244) return {{{150, 0}, {0, 200}, {150, 200}, {150, 200}}};
    // The offsets change the drawn size while the texture still spans the whole rectangle:
    // Versatz_X -2 on a rectangle 3 units wide draws 46 pixels wide, squeezing the picture.
    const float w = static_cast<float>(r.Versatz_X + 16 * (r.Rechts - r.Links));
    const float h = static_cast<float>(r.Versatz_Y + 16 * (r.Unten - r.Oben));
    return {{{0, 0}, {0, h}, {w, h}, {w, 0}}};
}

void interfacequad(int m, const ML_Rechteck& r) {
    const float u = 1.0f / 64.0f;
    const float l = static_cast<float>(r.Links) * u, re = static_cast<float>(r.Rechts) * u;
    const float o = static_cast<float>(r.Oben) * u, un = static_cast<float>(r.Unten) * u;
    const std::array<std::array<float, 2>, 4> ecken = interfaceecken(m, r);
    const std::array<std::array<float, 2>, 4> tex = {{{l, o}, {l, un}, {re, un}, {re, o}}};
    // Called between glNewList and glEndList, so these immediate-mode calls are recorded into the
    // list instead of drawn.
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i < 4; ++i) {
        glTexCoord2f(tex[i][0], tex[i][1]);
        glVertex3f(ecken[i][0], ecken[i][1], 0.0f);
    }
    glEnd();
}

// One list per icon of an icon pack (SBI_Packseite pixels a side) with square cells of c pixels;
// `anzahl` entries.
void iconlisten_erzeugen(int c, std::size_t anzahl, std::vector<GLuint>& listen) {
    // Old lists are deleted first so recompiling does not leave their names allocated.
    ML_Listen_loeschen(listen);
    try {
        // Icons fill the pack row by row: with 16 icons per row, icon 17 sits in column 1, row 1,
        // its s running from c*u to 2c*u.
        const int pro_zeile = SBI_Packseite / c;
        const float u = 1.0f / static_cast<float>(SBI_Packseite);
        // Set outside any list, so the colour is current GL state and is not recorded in the
        // compiled lists.
        glColor3f(1, 1, 1);
        // Sized before compiling so that a failed allocation leaves the remaining entries at 0,
        // which ML_Liste_rufen skips.
        listen.assign(anzahl, 0);
        for (std::size_t k = 0; k < anzahl; ++k) {
            const int spalte = static_cast<int>(k % static_cast<std::size_t>(pro_zeile));
            const int zeile = static_cast<int>(k / static_cast<std::size_t>(pro_zeile));
            const float s0 = static_cast<float>(spalte * c) * u, s1 = static_cast<float>(spalte * c + c) * u;
            const float t0 = static_cast<float>(zeile * c) * u, t1 = static_cast<float>(zeile * c + c) * u;
            const float cf = static_cast<float>(c);
            listen[k] = neue_liste();
            glNewList(listen[k], GL_COMPILE);
            ML_Texturquad(s0, t0, s1, t1, cf, cf);
            glEndList();
        }
    } catch (const Keine_Liste&) {
        Fehler_melden(kModellfehler);
    }
    gl_fehler_pruefen();
}

// A linear search of the way IDs; a way's building quad is drawn flat.
bool ist_weg(int typ) { return std::find(SBU_Way_IDs.begin(), SBU_Way_IDs.end(), typ) != SBU_Way_IDs.end(); }

// One list per atlas entry; an entry without a picture keeps its place with 0.
void gebaeudelisten_erzeugen() {
    ML_Listen_loeschen(ML_Gebaeudelisten);
    const float u = 1.0f / static_cast<float>(SBA_Rasterzellen);
    ML_Gebaeudelisten.assign(SBA_Atlastabelle.size(), 0);
    ML_Gebaeudequads.assign(SBA_Atlastabelle.size(), ML_Quad{});
    try {
        for (std::size_t k = 0; k < SBA_Atlastabelle.size(); ++k) {
            const Atlaseintrag& e = SBA_Atlastabelle[k];
            // An empty or inverted rectangle keeps list 0 and a default quad, so indices stay
            // aligned with the atlas table.
            if (e.Rechts <= e.Links || e.Unten <= e.Oben) continue;
            // Overwrites the shared ML_Zellrechteck; after the loop it holds the last entry that
            // had a picture.
            ML_Zellrechteck = ML_Rechteck{e.Anker_X, e.Anker_Y, e.Links, e.Rechts, e.Oben, e.Unten};
            // The top edge leans back with the picture's height, capped: 20 units tall gives 0.2,
            // 60 units gives 0.5.
            float neigung = std::min(static_cast<float>(e.Unten - e.Oben) / 100.0f, 0.5f);
            if (ist_weg(static_cast<int>(k))) neigung = 0;
            const float w = 16.0f * static_cast<float>(e.Rechts - e.Links);
            const float h = 16.0f * static_cast<float>(e.Unten - e.Oben);
            const float x = static_cast<float>(e.Anker_X), y = static_cast<float>(e.Anker_Y);
            const float l = static_cast<float>(e.Links) * u, re = static_cast<float>(e.Rechts) * u;
            const float o = static_cast<float>(e.Oben) * u, un = static_cast<float>(e.Unten) * u;
            // Unlike person quads, corners start at the bottom-left: bottom-left, bottom-right,
            // top-right, top-left, with only the top edge at depth neigung.
            ML_Gebaeudequads[k] = {{{x, y + h, 0, l, un},
                                    {x + w, y + h, 0, re, un},
                                    {x + w, y, neigung, re, o},
                                    {x, y, neigung, l, o}}};
            ML_Gebaeudelisten[k] = neue_liste();
            glNewList(ML_Gebaeudelisten[k], GL_COMPILE);
            ML_Quad_ausgeben(ML_Gebaeudequads[k]);
            glEndList();
        }
    } catch (const Keine_Liste&) {
        Fehler_melden(kModellfehler);
    }
    gl_fehler_pruefen();
}

// Magenta made transparent and the picture mirrored, as asked.
void aufbereiten(TglBitmap2D& bild, bool farbschluessel, bool spiegeln) {
    if (farbschluessel) bild.ColorKeyToAlpha(255, 0, 255, 0);
    if (spiegeln) bild.MirrorHorizontal();
}

// The picture of a texture from the file (or its bytes), keyed and mirrored as asked, before
// it becomes a texture. Needs no rendering context; throws what the texture object throws.
std::unique_ptr<TglBitmap2D> bild_lesen(const std::string& datei, const std::string* bytes,
                                        bool farbschluessel, bool spiegeln) {
    auto neu = std::make_unique<TglBitmap2D>();
    // With bytes given, nothing is read from disk and `datei` only names the picture.
    if (bytes) {
        Lesestrom strom(*bytes);
        neu->LoadFromStream(strom);
    } else {
        neu->LoadFromFile(datei);
    }
    aufbereiten(*neu, farbschluessel, spiegeln);
    return neu;
}

void textur_fehler(const std::string& datei) {
    Fehler_melden("Textur konnte nicht geladen werden : " + datei);
}

// Makes the read picture the texture; false (reported) when that fails.
bool textur_erzeugen(std::unique_ptr<TglBitmap2D>& textur, std::unique_ptr<TglBitmap2D> neu,
                     const std::string& datei) {
    try {
        // The upload needs the current GL context, so this runs on the calling thread, never on
        // the worker; on failure `textur` is left untouched.
        neu->GenTexture(true);
    } catch (const std::exception&) {
        textur_fehler(datei);
        return false;
    }
    textur = std::move(neu);
    return true;
}

// The texture from the file's bytes, as ML_Textur_laden builds it.
bool textur_bauen(std::unique_ptr<TglBitmap2D>& textur, const std::string& datei, const std::string* bytes,
                  bool farbschluessel, bool spiegeln) {
    // Released first, so a failed load leaves the variable empty and the old GL texture is freed
    // before the new one uploads.
    textur.reset();
    std::unique_ptr<TglBitmap2D> neu;
    try {
        neu = bild_lesen(datei, bytes, farbschluessel, spiegeln);
    } catch (const std::exception&) {
        textur_fehler(datei);
        return false;
    }
    return textur_erzeugen(textur, std::move(neu), datei);
}

// What a pack texture was built from: the file's size and a hash of its bytes, and the file
// on disk as it was then.
struct Herkunft {
    std::uint64_t groesse = 0, hash = 0;
    std::optional<Dateikennung> datei;
    // Ignores `datei`: the same bytes from another file still count as the same picture.
    bool gleiche_bytes(const Herkunft& h) const { return groesse == h.groesse && hash == h.hash; }
};

// Hashes the bytes eight at a time, then the remaining tail one byte at a time, seeded with the
// length; memcpy reads each word without an alignment requirement.
Herkunft herkunft_von(const std::string& bytes) {
    constexpr std::uint64_t k1 = 0x9E3779B97F4A7C15ull, k2 = 0xC2B2AE3D27D4EB4Full;
    std::uint64_t h = bytes.size() * k1;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, bytes.data() + i, 8);
        h ^= w * k2;
        h = ((h << 31) | (h >> 33)) * k1;
    }
    for (; i < bytes.size(); ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * k2;
    h ^= h >> 29;
    // The file identity is left empty for the caller to fill in.
    return {bytes.size(), h * k1, std::nullopt};
}

// One of the four packs of a game. A world reset puts its texture aside: the next game
// mostly brings the same picture, which then needs no new texture.
struct Packplatz {
    // Points at one of the global pack variables, so moves through it change what drawers bind.
    std::unique_ptr<TglBitmap2D>* textur;
    const char* datei;
    Herkunft herkunft;  // of *textur
    // Filled by ML_Iconpacks_freigeben and freed at the end of the next ML_Iconpacks_laden,
    // whether or not it was taken.
    std::unique_ptr<TglBitmap2D> beiseite;
    Herkunft beiseite_herkunft;
};

// A pack read ahead on a worker thread: the file as it was when reading began, the picture
// keyed (or, when that failed, none).
struct Vorrat {
    std::optional<Dateikennung> datei;
    Herkunft herkunft;
    // It can be true while `bild` is null, when the bytes were read but the picture would not
    // decode; the load then reports that failure without reading again.
    bool gelesen = false;  // the file's bytes were read
    std::unique_ptr<TglBitmap2D> bild;
};

struct Vorlesen {
    std::string ordner;
    std::future<std::array<Vorrat, 4>> ergebnis;
};

std::optional<Vorlesen>& vorlesen() {
    // Function-local static, created on first call; it holds at most one pending read at a time.
    static std::optional<Vorlesen> v;
    return v;
}

std::array<Packplatz, 4>& packplaetze() {
    // The order of these places is the index order of the worker's four Vorrat entries.
    static std::array<Packplatz, 4> p = {{{&ML_Iconpack, LSU_Pack_Icons, {}, nullptr, {}},
                                          {&ML_Skillpack, LSU_Pack_Skills, {}, nullptr, {}},
                                          {&ML_Bauiconpack, LSU_Pack_Bauicons, {}, nullptr, {}},
                                          {&ML_Gebaeudepack, LSU_Pack_Gebaeude, {}, nullptr, {}}}};
    return p;
}

}  // namespace

bool ML_Textur_laden(std::unique_ptr<TglBitmap2D>& textur, const std::string& datei, bool farbschluessel,
                     bool spiegeln) {
    return textur_bauen(textur, datei, nullptr, farbschluessel, spiegeln);
}

bool ML_Textur_aus_Bild(std::unique_ptr<TglBitmap2D>& textur, Bild bild, const std::string& datei,
                        bool farbschluessel, bool spiegeln) {
    textur.reset();
    auto neu = std::make_unique<TglBitmap2D>();
    try {
        // The picture is moved into the texture object; `datei` only names it in reports.
        neu->SetPixelData(std::move(bild));
        aufbereiten(*neu, farbschluessel, spiegeln);
    } catch (const std::exception&) {
        textur_fehler(datei);
        return false;
    }
    return textur_erzeugen(textur, std::move(neu), datei);
}

void ML_Grundtexturen_laden() {
    const std::string ordner = Programmpfad + "Texture\\aktiv\\";
    ML_Textur_laden(ML_Landschaft, ordner + "Landschaft.bmp", false, false);
    ML_Textur_laden(ML_Interfacepack, ordner + "Interfacepack.bmp", true, false);
    ML_Textur_laden(ML_Personpack, ordner + "Personpack.bmp", true, false);
    ML_Textur_laden(ML_Personechtpack, ordner + "Personechtpack.bmp", true, false);
    // Textures have just loaded again, so one that is missing later is reported anew.
    gemeldet.clear();
}

void ML_Modelliste_laden() {
    // Cleared first, so a failure partway leaves 0 in every entry that was not compiled.
    fixe_listen_loeschen(ML_Personenframes);
    fixe_listen_loeschen(ML_Personenframes2);
    fixe_listen_loeschen(ML_Interfacemodelle);
    try {
        glColor3f(1, 1, 1);
        // Both arrays get identical geometry; which picture shows depends on the texture bound
        // when the list is called.
        for (auto* listen : {&ML_Personenframes, &ML_Personenframes2}) {
            for (int n = 0; n < ML_Personenframe_Anzahl; ++n) {
                // Fills ML_Zellrechteck with frame n's rectangle, which the next lines read, so
                // this call must come first.
                ML_Personenframe_Rechteck(n);
                ML_Quad& q = ML_Personenquads[static_cast<std::size_t>(n)];
                q = personenquad(ML_Zellrechteck);
                GLuint l = neue_liste();
                (*listen)[static_cast<std::size_t>(n)] = l;
                glNewList(l, GL_COMPILE);
                ML_Quad_ausgeben(q);
                glEndList();
            }
        }
        for (int m = 0; m < ML_Interfacemodell_Anzahl; ++m) {
            ML_Interfacemodell_Rechteck(m);
            GLuint l = neue_liste();
            ML_Interfacemodelle[static_cast<std::size_t>(m)] = l;
            glNewList(l, GL_COMPILE);
            interfacequad(m, ML_Zellrechteck);
            glEndList();
        }
    } catch (const Keine_Liste&) {
        Fehler_melden(kModellfehler);
    }
}

bool ML_Interfacemodell_Umriss(int m, int& links, int& oben, int& rechts, int& unten) {
    if (m < 0 || m >= ML_Interfacemodell_Anzahl) return false;
    // Saved and restored so asking for an outline leaves the shared rectangle as the caller had
    // it.
    const ML_Rechteck vorher = ML_Zellrechteck;
    ML_Interfacemodell_Rechteck(m);
    const auto ecken = interfaceecken(m, ML_Zellrechteck);
    ML_Zellrechteck = vorher;
    // A bounding box over all four corners: model 186 gives 0, 0, 138, 141.
    float l = ecken[0][0], o = ecken[0][1], r = l, u = o;
    for (const auto& [x, y] : ecken) {
        l = std::min(l, x);
        r = std::max(r, x);
        o = std::min(o, y);
        u = std::max(u, y);
    }
    links = static_cast<int>(std::floor(l));
    oben = static_cast<int>(std::floor(o));
    rechts = static_cast<int>(std::ceil(r));
    unten = static_cast<int>(std::ceil(u));
    // False when the box has no width or no height.
    return rechts > links && unten > oben;
}

void ML_Iconpacks_vorbereiten(const std::string& ordner) {
    // Only one read-ahead exists at a time; an earlier one is finished and dropped first.
    ML_Iconpacks_vorbereiten_verwerfen();
    std::array<std::string, 4> pfade;
    for (std::size_t i = 0; i < pfade.size(); ++i) pfade[i] = ordner + packplaetze()[i].datei;
    // The paths are copied into the worker, and std::launch::async starts it on its own thread at
    // once.
    vorlesen() = Vorlesen{ordner, std::async(std::launch::async, [pfade] {
                              std::array<Vorrat, 4> vorrat;
                              for (std::size_t i = 0; i < pfade.size(); ++i) {
                                  Vorrat& v = vorrat[i];
                                  // The identity is taken before reading, so a file replaced
                                  // during the read no longer matches at load time and the picture
                                  // is not used.
                                  v.datei = Datei_kennung(pfade[i]);
                                  if (!v.datei) continue;
                                  const std::optional<std::string> bytes = Datei_lesen(pfade[i]);
                                  if (!bytes) continue;
                                  v.gelesen = true;
                                  v.herkunft = herkunft_von(*bytes);
                                  v.herkunft.datei = v.datei;
                                  try {
                                      v.bild = bild_lesen(pfade[i], &*bytes, true, false);
                                  } catch (const std::exception&) {
                                      // A picture that would not decode leaves `gelesen` true and
                                      // `bild` empty.
                                      v.bild.reset();
                                  }
                              }
                              return vorrat;
                          })};
}

void ML_Iconpacks_vorbereiten_verwerfen() {
    // Waits for the worker before dropping its future, so its results are never left half-made.
    if (vorlesen() && vorlesen()->ergebnis.valid()) vorlesen()->ergebnis.wait();
    vorlesen().reset();
}

void ML_Iconpacks_laden(const std::string& ordner) {
    std::optional<std::array<Vorrat, 4>> vorrat;
    // What was read ahead, of this folder or another (a load shows its packs from Daten once they
    // are there): each picture counts only while its file is the very one read.
    if (vorlesen() && vorlesen()->ergebnis.valid()) vorrat = vorlesen()->ergebnis.get();
    ML_Iconpacks_vorbereiten_verwerfen();
    // The files the game shows its packs from, held for the saves, where they were held for this
    // folder: each texture is built from the very file held.
    const bool gehalten = Packbilder_gezeigt_aus() == ordner;
    for (std::size_t i = 0; i < packplaetze().size(); ++i) {
        Packplatz& p = packplaetze()[i];
        const std::string pfad = ordner + p.datei;
        const Dateihalt* halt = gehalten ? Packbild_gezeigt(p.datei) : nullptr;
        // When the packs are held, a pack with no held file is skipped; otherwise a file missing
        // on disk is skipped, and either way its texture stays as it was.
        if (gehalten ? !halt : !SBU_Datei_vorhanden(pfad)) continue;
        // The very file a texture was built from, unchanged since (packs are only ever replaced
        // as a whole), needs no reading.
        const std::optional<Dateikennung> kennung =
            halt && halt->stand() ? std::optional<Dateikennung>(halt->stand()->kennung) : Datei_kennung(pfad);
        // Without a known identity no file ever matches, and only the byte comparison below can
        // keep a texture.
        auto dieselbe_datei = [&](const Herkunft& h) { return kennung && h.datei == kennung; };
        if (*p.textur && dieselbe_datei(p.herkunft)) continue;
        if (p.beiseite && dieselbe_datei(p.beiseite_herkunft)) {
            *p.textur = std::move(p.beiseite);
            p.herkunft = p.beiseite_herkunft;
            continue;
        }
        // What was read ahead counts only while the file is still the one that was read.
        Vorrat* v = vorrat ? &(*vorrat)[i] : nullptr;
        // Read-ahead results count only when bytes were read and the file identity is unchanged;
        // otherwise the file is read here.
        if (v && !(v->gelesen && dieselbe_datei(v->herkunft))) v = nullptr;
        // A held file is read to its end (npos).
        const std::optional<std::string> bytes = v      ? std::nullopt
                                                 : halt ? Datei_anfang_lesen(*halt, std::string::npos)
                                                        : Datei_lesen(pfad);
        const bool gelesen = v || bytes;
        // Nothing read gives an empty origin; its file identity is still set to the current one.
        Herkunft h = v ? v->herkunft : bytes ? herkunft_von(*bytes) : Herkunft{};
        h.datei = kennung;
        // The same picture as the texture in place, or as the one put aside, is not built again.
        if (gelesen && *p.textur && p.herkunft.gleiche_bytes(h)) {
            p.herkunft = h;
            continue;
        }
        if (gelesen && p.beiseite && p.beiseite_herkunft.gleiche_bytes(h)) {
            *p.textur = std::move(p.beiseite);
            p.herkunft = h;
            continue;
        }
        bool gebaut = false;
        if (!v) {
            // With no bytes, textur_bauen tries the file itself and reports if that fails too.
            gebaut = textur_bauen(*p.textur, pfad, bytes ? &*bytes : nullptr, true, false);
        } else {
            // Read ahead: a picture that could not be read is reported as the plain way reports it.
            p.textur->reset();
            if (v->bild)
                gebaut = textur_erzeugen(*p.textur, std::move(v->bild), pfad);
            else
                textur_fehler(pfad);
        }
        // A failed build clears the origin, so nothing later matches it.
        p.herkunft = gebaut ? h : Herkunft{};
    }
    // Textures put aside and not taken back are freed now.
    for (Packplatz& p : packplaetze()) p.beiseite.reset();
    gemeldet.clear();
}

void ML_Iconpacks_freigeben() {
    for (Packplatz& p : packplaetze()) {
        if (*p.textur) {
            // Moved aside with its origin so the next load can take it back without rebuilding.
            p.beiseite = std::move(*p.textur);
            p.beiseite_herkunft = p.herkunft;
        }
        p.textur->reset();
        p.herkunft = {};
    }
}

void ML_Packlisten_erzeugen() {
    // Goods and skill icons use 32-pixel cells, build icons 64-pixel cells; counts follow the
    // template tables so index k matches template k.
    iconlisten_erzeugen(32, SBU_Waren.size(), ML_Iconlisten);
    iconlisten_erzeugen(32, SBU_Skills.size(), ML_Skilllisten);
    iconlisten_erzeugen(64, SBU_Objekte.size(), ML_Bauiconlisten);
    gebaeudelisten_erzeugen();
}

void ML_Packlisten_loeschen() {
    for (auto* listen : {&ML_Iconlisten, &ML_Skilllisten, &ML_Bauiconlisten, &ML_Gebaeudelisten})
        if (!listen->empty()) ML_Listen_loeschen(*listen);
    ML_Gebaeudequads.clear();
}

void ML_Kartentexturen_freigeben() {
    ML_Diagrammtextur.reset();
    for (auto& t : ML_Kartentexturen) t.reset();
}

void ML_Texturquad(float s0, float t0, float s1, float t1, float w, float h) {
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex3f(0, 0, 0);
    glTexCoord2f(s0, t1);
    glVertex3f(0, h, 0);
    glTexCoord2f(s1, t1);
    glVertex3f(w, h, 0);
    glTexCoord2f(s1, t0);
    glVertex3f(w, 0, 0);
    glEnd();
}

// List names of 0 stand for missing entries and are never passed to glDeleteLists.
void ML_Listen_loeschen(std::vector<GLuint>& listen) {
    for (GLuint l : listen)
        if (l != 0) glDeleteLists(l, 1);
    listen.clear();
    gl_fehler_pruefen();
}

void ML_Alles_freigeben() {
    // The worker is finished first, then lists go before textures; freigeben only moves textures
    // aside, so those put-aside textures are freed on the next line.
    ML_Iconpacks_vorbereiten_verwerfen();
    ML_Packlisten_loeschen();
    ML_Iconpacks_freigeben();
    for (Packplatz& p : packplaetze()) p.beiseite.reset();
    ML_Kartentexturen_freigeben();
    fixe_listen_loeschen(ML_Personenframes);
    fixe_listen_loeschen(ML_Personenframes2);
    fixe_listen_loeschen(ML_Interfacemodelle);
    Chunk_Listen_loeschen();
    SP_Freigeben();
    GB_Freigeben();
    VB_Freigeben();
    ML_Landschaft.reset();
    ML_Interfacepack.reset();
    ML_Personpack.reset();
    ML_Personechtpack.reset();
}

bool ML_Binden(const TglBitmap2D* textur, const char* name) {
    // ID 0 means the object holds no GL texture; insert's second is true only the first time a
    // name is reported.
    if (!textur || textur->ID() == 0) {
        if (gemeldet.insert(name).second) Fehler_melden(std::string("Textur nicht geladen : ") + name);
        return false;
    }
    textur->BindTexture(true);
    return true;
}

void ML_Loesen() {
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

bool ML_Liste_rufen(const std::vector<GLuint>& listen, int k) {
    // An index out of range or an entry without a list draws nothing and answers false.
    if (k < 0 || static_cast<std::size_t>(k) >= listen.size() || listen[static_cast<std::size_t>(k)] == 0)
        return false;
    glCallList(listen[static_cast<std::size_t>(k)]);
    return true;
}

// Clears the set of reported names so each missing texture is reported again.
void ML_Meldungen_zuruecksetzen() { gemeldet.clear(); }
