/*
 * Programm owns the form and its services and installs each service as a process-wide seam for as
 * long as it lives. Runde waits for window events no longer than the next due timer, then fires
 * the start timer and the frame timer in that order. beenden runs only once: it cancels the
 * update, lets a pending save finish, closes the error log and frees render resources before the
 * form is destroyed.
 */
#include "app/Programm.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "foundation/AudioModul.h"
#include "foundation/Fehler.h"
#include "foundation/Seams.h"
#include "persistence/Spielstaende.h"
#include "persistence/Update.h"
#include "platform/Audio.h"
#include "platform/Fenster.h"
#include "platform/base/System.h"
#include "render/Renderdienste.h"
#include "ui/Oberflaechendienste.h"

namespace {

// Routes shell calls to the form and the platform layer; Formbreite gives the outer window width
// when a window exists, otherwise the client width.
struct FensterShell : ShellSeam {
    TGLForm& form;
    explicit FensterShell(TGLForm& f) : form(f) {}
    void Grafik_Engiene(bool nurInterface) override { form.Grafik_Engiene(nurInterface); }
    void Nachrichten_verarbeiten() override { plattform::Ereignisse_verarbeiten(form, 0); }
    void FormResize() override { form.FormResize(); }
    void Warten(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    void Meldung(const std::string& text) override { plattform::Meldung("Brandenhofmark", text); }
    void Programm_beenden() override { plattform::Schliessen_anfordern(); }
    int Formbreite() override {
        int b = form.ClientWidth, h = form.ClientHeight;
        if (plattform::Fenster_vorhanden()) plattform::Fenstergroesse(b, h);
        return b;
    }
    int Clientbreite() override { return form.ClientWidth; }
    int Clienthoehe() override { return form.ClientHeight; }
};

}  // namespace

struct Programm::Dienste {
    plattform::SdlAudio audio;
    FensterShell shell;
    Renderdienste render;
    Oberflaechendienste oberflaeche;
    LSU_Persistenzdienst persistenz;
    explicit Dienste(TGLForm& form) : shell(form) {}
};

Programm::Programm() : dienste_(std::make_unique<Dienste>(form)) {
    Audio_setzen(&dienste_->audio);
    GLForm = &form;
    Shell_setzen(&dienste_->shell);
    Render_setzen(&dienste_->render);
    Oberflaeche_setzen(&dienste_->oberflaeche);
    Persistenz_setzen(&dienste_->persistenz);
}

// beenden goes before the seams are cleared, since it still reaches the persistence service
// through Persistenz().
Programm::~Programm() {
    beenden();
    Persistenz_setzen(nullptr);
    Render_setzen(nullptr);
    Oberflaeche_setzen(nullptr);
    Shell_setzen(nullptr);
    GLForm = nullptr;
    Audio_setzen(nullptr);
}

void Programm::erzeugen(const std::string& programmordner) { form.FormCreate(programmordner); }

// The wait is the time to the earliest active timer, capped at 10 ms: a frame due in 4 ms gives 4,
// an overdue one gives 0 through max, and no active timer gives 10. Returns true only when a frame
// ran.
bool Programm::Runde() {
    std::uint32_t jetzt = Tickzaehler();
    int warten = 10;
    for (const Zeitgeber* t : {&form.Starttimer, &form.Eventtimer})
        if (t->aktiv) warten = std::min(warten, std::max(0, static_cast<int>(t->faellig - jetzt)));
    plattform::Ereignisse_verarbeiten(form, warten);
    if (form.beendet) return false;
    jetzt = Tickzaehler();
    if (form.Starttimer.faellig_bei(jetzt)) form.StarttimerTimer();
    // StarttimerTimer may end the program when a check fails, so the frame is not run then.
    if (form.beendet) return false;
    if (!form.Eventtimer.faellig_bei(jetzt)) return false;
    form.eventtimertimer();
    return true;
}

void Programm::ausfuehren() {
    while (!form.beendet) Runde();
}

void Programm::beenden() {
    // Guards the second call, from the destructor after an explicit call.
    if (beendet_) return;
    beendet_ = true;
    Update_abbrechen();
    // An autosave still being put in place ends first, and what failed in it is logged.
    Persistenz().LSU_Speichern_abwarten();
    Fehler_Protokoll_abschliessen();
    dienste_->render.Alles_freigeben();
    form.FormDestroy();
}
