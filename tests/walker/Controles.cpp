// The control tree is the platform's own (each windowed control's Controls), so a
// panel that shows a page's controls, a page control's sheets and a group box's
// options are walked as the window lays them out. The kind is taken from the
// control's class, most particular first: a bound grid is a grid too, a looked-up
// combo is not a plain one.
#include "tests/walker/Controles.h"

#include <QApplication>
#include <QWidget>

#include "grid/control/core/BaseGrid.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/chart/Chart.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/MaskEdit.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Input.h"

namespace andarilho {

const char* NomeDoTipo(TTipo tipo)
{
    switch (tipo) {
    case TTipo::Caixa: return "caixa";
    case TTipo::Giro: return "giro";
    case TTipo::Combo: return "combo";
    case TTipo::ListaMarcada: return "lista marcada";
    case TTipo::Lista: return "lista";
    case TTipo::GradeSimples: return "grade simples";
    case TTipo::GradeLigada: return "grade ligada";
    case TTipo::Abas: return "abas";
    case TTipo::Botao: return "botão";
    case TTipo::Marca: return "marca";
    case TTipo::Painel: return "painel";
    case TTipo::Grafico: return "gráfico";
    case TTipo::Mapa: return "mapa";
    case TTipo::Outro: break;
    }
    return "outro";
}

TTipo TipoDe(plat::TControl& c)
{
    if (dynamic_cast<grid::TtsCustomDBGrid*>(&c) != nullptr)
        return TTipo::GradeLigada;
    if (dynamic_cast<grid::TtsBaseGrid*>(&c) != nullptr)
        return TTipo::GradeSimples;
    if (dynamic_cast<plat::TCustomMaskEdit*>(&c) != nullptr || dynamic_cast<plat::TEdit*>(&c) != nullptr)
        return TTipo::Caixa;
    if (dynamic_cast<plat::TSpinEdit*>(&c) != nullptr)
        return TTipo::Giro;
    if (dynamic_cast<plat::TComboBox*>(&c) != nullptr || dynamic_cast<plat::TDBLookupComboBox*>(&c) != nullptr)
        return TTipo::Combo;
    if (dynamic_cast<plat::TCheckListBox*>(&c) != nullptr)
        return TTipo::ListaMarcada;
    if (dynamic_cast<plat::TListBox*>(&c) != nullptr)
        return TTipo::Lista;
    if (dynamic_cast<plat::TPageControl*>(&c) != nullptr)
        return TTipo::Abas;
    if (dynamic_cast<plat::TButton*>(&c) != nullptr || dynamic_cast<plat::TSpeedButton*>(&c) != nullptr ||
        dynamic_cast<plat::TToolButton*>(&c) != nullptr)
        return TTipo::Botao;
    if (dynamic_cast<plat::TCheckBox*>(&c) != nullptr || dynamic_cast<plat::TRadioGroup*>(&c) != nullptr)
        return TTipo::Marca;
    if (dynamic_cast<plat::TCustomChart*>(&c) != nullptr)
        return TTipo::Grafico;
    if (dynamic_cast<plat::TMap*>(&c) != nullptr)
        return TTipo::Mapa;
    if (dynamic_cast<plat::TPanel*>(&c) != nullptr)
        return TTipo::Painel;
    return TTipo::Outro;
}

namespace {

void Desce(plat::TWinControl& pai, const std::string& prefixo, std::vector<TControle>& lista)
{
    for (int i = 0; i < pai.ControlCount(); ++i) {
        plat::TControl* c = pai.Controls(i);
        if (c == nullptr)
            continue;
        const std::string nome = c->Name().empty() ? "#" + std::to_string(i) : c->Name();
        const std::string caminho = prefixo.empty() ? nome : prefixo + "/" + nome;
        const TTipo tipo = TipoDe(*c);
        lista.push_back({c, tipo, caminho});
        // A grid's in-place editors and a chart's parts are the control's own.
        if (auto* w = dynamic_cast<plat::TWinControl*>(c); w != nullptr && !EhGrade(tipo) && tipo != TTipo::Grafico)
            Desce(*w, caminho, lista);
    }
}

}  // namespace

std::vector<TControle> Controles(plat::TForm& form)
{
    std::vector<TControle> lista;
    Desce(form, "", lista);
    return lista;
}

bool Mostrado(plat::TControl& controle)
{
    for (plat::TControl* c = &controle; c != nullptr; c = c->Parent()) {
        if (!c->Visible())
            return false;
        if (dynamic_cast<plat::TForm*>(c) != nullptr)
            break;
    }
    return controle.HasWidget() && controle.Widget()->isVisible();
}

bool TemOFoco(plat::TControl& controle)
{
    for (plat::TControl* c = plat::GetFocus(); c != nullptr; c = c->Parent())
        if (c == &controle)
            return true;
    if (!controle.HasWidget())
        return false;
    QWidget* foco = QApplication::focusWidget();
    return foco != nullptr && (foco == controle.Widget() || controle.Widget()->isAncestorOf(foco));
}

std::string OndeEstaOFoco()
{
    if (plat::TWinControl* f = plat::GetFocus(); f != nullptr) {
        std::string nome = f->Name().empty() ? std::string("(sem nome)") : f->Name();
        if (f->Parent() != nullptr && f->Name().empty())
            nome = f->Parent()->Name() + "/" + nome;
        return nome;
    }
    return "(nenhum controle)";
}

bool EhCaixa(TTipo tipo) { return tipo == TTipo::Caixa || tipo == TTipo::Giro; }
bool EhGrade(TTipo tipo) { return tipo == TTipo::GradeSimples || tipo == TTipo::GradeLigada; }

}  // namespace andarilho
