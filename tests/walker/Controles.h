#pragma once
// The controls of a window as the window itself holds them: its control tree walked
// from the form down, each control given the kind whose rules it must keep (an edit
// box, a spin box, a combo box, a check list, a plain grid, a bound grid, a tab bar,
// a button, a panel, a chart, the map). Nothing is listed by hand: a control added
// to a window is walked and checked by the rules of its kind the next run.
#include <string>
#include <vector>

namespace plat {
class TControl;
class TForm;
class TWinControl;
}  // namespace plat

namespace andarilho {

enum class TTipo {
    Caixa,        // a one-line edit, masked or bound to a field
    Giro,         // a spin box
    Combo,        // a drop-down list, plain or looked up
    ListaMarcada, // a list of check boxes
    Lista,        // a plain list
    GradeSimples, // a grid of its own cells
    GradeLigada,  // a grid over a dataset
    Abas,         // a page control's tab bar
    Botao,        // a push, speed or tool button
    Marca,        // a check box or an option
    Painel,       // a panel (a pop-up panel among them)
    Grafico,
    Mapa,
    Outro,
};

const char* NomeDoTipo(TTipo tipo);

struct TControle {
    plat::TControl* controle = nullptr;
    TTipo tipo = TTipo::Outro;
    // The names from the form down ("pcResultado/tsDiarios/dbgDiarios"), which
    // finds the control again in a window opened anew.
    std::string caminho;
};

// Every control of the form, parents before children.
std::vector<TControle> Controles(plat::TForm& form);
TTipo TipoDe(plat::TControl& controle);
// Whether the control (or one of its children) is shown: its own and every parent's
// visibility up to the form.
bool Mostrado(plat::TControl& controle);
// Whether the focus stands on the control or inside it (a combo's line, a grid's
// cell editor).
bool TemOFoco(plat::TControl& controle);
// The name of the control that has the focus, for a failure's message.
std::string OndeEstaOFoco();
bool EhCaixa(TTipo tipo);
bool EhGrade(TTipo tipo);

}  // namespace andarilho
