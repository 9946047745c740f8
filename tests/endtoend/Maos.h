#pragma once
// The analyst's hands, offscreen: every command reaches the program as input to a
// control, never as a call of the window's handler. Self-drawn controls (the grids,
// the map, the masked edits) take it from the platform's input simulator, as the
// window system's messages; a standard widget (a button, an edit, a combo box, a
// check box, a spin box, a tab bar, a menu) takes Qt's own mouse and key events,
// which is what the window system hands it on a display. Menus are the menu bar's
// and pop-ups' real entries; a pop-up menu is opened by the right button.
//
// Report previews wait in an event loop of their own; the reports' tests' pilot
// (tests/reports/PilotoVisualizacao.h) acts on each preview from inside that wait
// (print, then close), so the request that opened it returns as it does for a person.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/Controls.h"
#include "platform/ui/input/InputSimulator.h"

namespace plat {
class TComboBox;
class TMainMenu;
class TPageControl;
}  // namespace plat

namespace endtoend {

class TMaos {
public:
    explicit TMaos(plat::FakeClock& relogio) : simulador_(&relogio), relogio_(relogio) {}

    // A left click in the middle of the control, or at a client point of it.
    void Clica(plat::TControl& controle);
    void ClicaEm(plat::TControl& controle, int x, int y);
    // A click wherever it lands, as a person's: a disabled control takes nothing.
    void ClicaComoVier(plat::TControl& controle, int x, int y);
    void DuploClique(plat::TControl& controle, int x, int y);
    // A right click at a client point: the control's pop-up menu opens.
    void ClicaDireito(plat::TControl& controle, int x, int y);
    // Replaces the text of an edit, a spin box or an editable combo box by what is typed.
    void Digita(plat::TControl& controle, const std::string& texto);
    // Characters typed where the control's caret stands, nothing selected first.
    void Escreve(plat::TControl& controle, const std::string& texto);
    // Notches of the wheel over a client point of the control (negative: towards the person).
    void Roda(plat::TControl& controle, int entalhes, int x, int y);
    // One key (a virtual key code) on the control, with the shift keys given.
    void Tecla(plat::TControl& controle, std::uint16_t vk, plat::TShiftState shift = 0);
    // A drop-down list takes its item by the keyboard, as a person picks it.
    void Escolhe(plat::TComboBox& combo, const std::string& item);
    // The entry of the form's menu bar at the path of captions (without '&').
    void Menu(plat::TMainMenu& menu, const std::vector<std::string>& caminho);
    // The entry of the pop-up menu that is open now; false when none shows it.
    bool EntradaDoPopup(const std::string& texto);
    // The page's tab of a page control.
    void Aba(plat::TPageControl& paginas, int indice);

    plat::InputSimulator& Simulador() { return simulador_; }

private:
    static bool Padrao(plat::TControl& controle);
    void Clique(plat::TControl& controle, int x, int y, bool soHabilitado);
    plat::InputSimulator simulador_;
    plat::FakeClock& relogio_;
};

// The menu texts without their '&'.
std::string SemAtalho(const std::string& texto);


}  // namespace endtoend
