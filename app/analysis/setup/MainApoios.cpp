// The support list: up to nine candidates chosen from the grid, each once, in the
// analyst's order, the checked ones tested; the code cell of a chosen candidate is
// bold in the grid. The number of tested supports follows the check marks and the
// spin edit follows them back. While a calculation runs the list takes nothing.
#include "app/analysis/setup/Main.h"

#include "engine/mensagens/MensagemDlgs.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/input/VirtualKeys.h"

namespace app {

namespace {

constexpr int MaximoApoios = 9;
const char* const SemSelecao = "É necessário selecionar uma estação na lista.";

}  // namespace

// Adding ------------------------------------------------------------------------------

bool TfrmMain::AdicionaAtual()
{
    if (lbEstApoio->Items().Count() >= MaximoApoios) {
        engine::MostraMensagem(MensagemNoveEstacoes());
        return false;
    }
    const std::string codigo = adoqApoios->FieldByName("EstacaoCodigo")->AsString();
    if (Apoios->IndexOf(codigo) >= 0) {
        engine::MostraMensagem("Estação já selecionada.");
        return false;
    }
    Apoios->Add(codigo);
    const int item = lbEstApoio->Items().Add(codigo + "     " + adoqApoios->FieldByName("Nome")->AsString());
    MarcaCodigoAtual(true);
    if (SpinEdit1->Value() >= lbEstApoio->Items().Count())
        lbEstApoio->SetChecked(item, true);
    return true;
}

void TfrmMain::btnAdicionarClick(plat::TObject*)
{
    // No candidate under the cursor (none left, or the grid not open): nothing to add.
    if (calculando_ || !adoqApoios->Active() || adoqApoios->IsEmpty())
        return;
    AdicionaAtual();
}

void TfrmMain::btnAddCorrelClick(plat::TObject*)
{
    if (calculando_ || !adoqApoios->Active())
        return;
    DesmarcaTodosCodigos();
    lbEstApoio->Items().Clear();
    Apoios->Clear();
    int adicionadas = 0;
    for (adoqApoios->First(); !adoqApoios->Eof() && adicionadas < MaximoApoios; adoqApoios->Next())
        if (!adoqApoios->FieldByName("R0")->IsNull() && AdicionaAtual())
            ++adicionadas;
}

// Removing ----------------------------------------------------------------------------

void TfrmMain::btnApagarClick(plat::TObject*)
{
    if (calculando_)
        return;
    const int item = lbEstApoio->ItemIndex();
    if (item < 0 || item >= lbEstApoio->Items().Count()) {
        engine::MostraMensagem(SemSelecao);
        return;
    }
    if (lbEstApoio->Checked(item))
        SpinEdit1->SetValue(SpinEdit1->Value() - 1);
    const bool achou = adoqApoios->Active() && adoqApoios->Locate("EstacaoCodigo", plat::Variant(Apoios->Strings(item)));
    Apoios->Delete(item);
    lbEstApoio->Items().Delete(item);
    if (achou)
        MarcaCodigoAtual(false);
    if (SpinEdit1->Value() == 2) {
        SpinEdit1->SetFocus();
        SpinEdit1Change(SpinEdit1);
    }
}

void TfrmMain::lbEstApoioKeyDown(plat::TObject* Sender, std::uint16_t& Key, plat::TShiftState)
{
    if (Key == plat::VK_DELETE)
        btnApagarClick(Sender);
}

void TfrmMain::miApagarTodasClick(plat::TObject*)
{
    if (calculando_)
        return;
    LimpaApoios();
}

void TfrmMain::LimpaApoios()
{
    DesmarcaTodosCodigos();
    if (adoqApoios->Active())
        adoqApoios->First();
    lbEstApoio->Items().Clear();
    Apoios->Clear();
}

// The list's buttons by the keyboard: Tab reaches them, and Alt with the letter their
// hints name presses them, as a caption's marked letter would.
void TfrmMain::FormKeyDown(plat::TObject*, std::uint16_t& Key, plat::TShiftState Shift)
{
    if (!(Shift & plat::ssAlt) || (Shift & plat::ssCtrl) || calculando_)
        return;
    for (const auto& [tecla, botao] : teclasAlt_)
        if (tecla == Key && botao->CanFocus()) {
            Key = 0;
            botao->SetFocus();
            botao->Click();
            return;
        }
}

// Moving ------------------------------------------------------------------------------

namespace {

// Swaps items a and b of the list box and of the codes, each keeping its mark.
void Troca(plat::TCheckListBox& lista, plat::TStringList& codigos, int a, int b)
{
    const std::string textoA = lista.Items().Strings(a);
    const std::string textoB = lista.Items().Strings(b);
    const bool marcaA = lista.Checked(a);
    const bool marcaB = lista.Checked(b);
    lista.Items().Delete(a);
    lista.Items().Insert(a, textoB);
    lista.Items().Delete(b);
    lista.Items().Insert(b, textoA);
    lista.SetChecked(a, marcaB);
    lista.SetChecked(b, marcaA);
    const std::string codigoA = codigos.Strings(a);
    codigos.SetStrings(a, codigos.Strings(b));
    codigos.SetStrings(b, codigoA);
    lista.SetItemIndex(b);
}

}  // namespace

void TfrmMain::btnMoverUpClick(plat::TObject*) { MoverApoio(-1); }

void TfrmMain::btnMoverDownClick(plat::TObject*) { MoverApoio(1); }

void TfrmMain::MoverApoio(int passo)
{
    if (calculando_)
        return;
    const int item = lbEstApoio->ItemIndex();
    if (item < 0) {
        engine::MostraMensagem(SemSelecao);
        return;
    }
    const int destino = item + passo;
    if (destino >= 0 && destino < lbEstApoio->Items().Count())
        Troca(*lbEstApoio, *Apoios, item, destino);
}

// Tested supports ---------------------------------------------------------------------

void TfrmMain::lbEstApoioClickCheck(plat::TObject*)
{
    if (calculando_) {
        // A mark changed under a running calculation goes back to what the run took.
        for (int i = 0; i < lbEstApoio->Items().Count() && i < Participantes->Count(); ++i)
            lbEstApoio->SetChecked(i, Participantes->Strings(i) == "True");
        return;
    }
    if (SpinEdit1->Value() >= 2) {
        int marcados = 0;
        for (int i = 0; i < lbEstApoio->Items().Count(); ++i)
            marcados += lbEstApoio->Checked(i) ? 1 : 0;
        SpinEdit1->SetValue(marcados);
    } else {
        engine::MostraMensagem(MensagemDuasEstacoes());
    }
}

void TfrmMain::SpinEdit1Change(plat::TObject*)
{
    if (calculando_) {
        SpinEdit1->SetValue(testadosNaExecucao_);
        return;
    }
    const int valor = SpinEdit1->Value();
    const int itens = lbEstApoio->Items().Count();
    if (valor < 2) {
        SpinEdit1->SetValue(2);
        if (itens >= 2)
            engine::MostraMensagem(MensagemDuasEstacoes());
    } else if (itens < valor && itens >= 2) {
        SpinEdit1->SetValue(itens);
    } else if (SpinEdit1->Focused()) {
        TestadosPeloSpin();
    }
}

void TfrmMain::TestadosPeloSpin()
{
    for (int i = 0; i < lbEstApoio->Items().Count(); ++i)
        lbEstApoio->SetChecked(i, i < SpinEdit1->Value());
}

}  // namespace app
