#include "app/analysis/daily/DiarioRel.h"

#include <algorithm>
#include <memory>

#include "app/shell/shared/Componentes.h"
#include "engine/base/Funcoes.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/dialogs/ShowMessage.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"

namespace app {

bool RelatorioConfirmado = false;
TfrmDiarioRel* frmDiarioRel = nullptr;

namespace {

// Months counted from year 0, so that a difference is a number of months.
int MesesAbsolutos(int ano, int indiceMes) { return ano * 12 + indiceMes; }

int MesesAbsolutos(plat::TDateTime data) { return MesesAbsolutos(plat::YearOf(data), plat::MonthOf(data) - 1); }

plat::TComboBox* NovoMes(TfrmDiarioRel& form, const std::string& nome, const plat::TRect& limites)
{
    auto* mes = NovoControle<plat::TComboBox>(form, *form.gbPeriodo, nome, limites);
    mes->SetStyle(plat::csDropDownList);
    for (const char* abreviado : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
        mes->Items().Add(abreviado);
    mes->SetDropDownCount(12);
    return mes;
}

}  // namespace

TfrmDiarioRel::TfrmDiarioRel(plat::TComponent* owner) : plat::TForm(owner)
{
    SetName("frmDiarioRel");
    SetCaption("Relatório de dados diários");
    SetBorderStyle(plat::bsSingle);
    SetPosition(plat::poScreenCenter);
    SetClientWidth(400);
    SetClientHeight(265);

    NovoRotulo(*this, *this, "Meses selecionados", 8, 8);
    clbMeses = NovoControle<plat::TCheckListBox>(*this, *this, "clbMeses", plat::Bounds(8, 24, 145, 233));
    btnAdicionar = NovoControle<plat::TButton>(*this, *this, "btnAdicionar", plat::Bounds(160, 24, 28, 24));
    btnAdicionar->SetCaption("<<");
    btnAdicionar->SetHint("Adicionar estação de apoio");
    btnAdicionar->OnClick = [this](plat::TObject* sender) { btnAdicionarClick(sender); };

    gbPeriodo = NovoControle<plat::TGroupBox>(*this, *this, "gbPeriodo", plat::Bounds(192, 8, 200, 81));
    gbPeriodo->SetCaption("Perído de dados para seleção");
    NovoRotulo(*this, *gbPeriodo, "Início:", 8, 24);
    MesIni = NovoMes(*this, "MesIni", plat::Bounds(44, 20, 49, 21));
    NovoRotulo(*this, *gbPeriodo, "de", 98, 24);
    AnoIni = NovoControle<plat::TSpinEdit>(*this, *gbPeriodo, "AnoIni", plat::Bounds(114, 20, 55, 22));
    NovoRotulo(*this, *gbPeriodo, "Fim:", 8, 52);
    MesFim = NovoMes(*this, "MesFim", plat::Bounds(44, 48, 49, 21));
    NovoRotulo(*this, *gbPeriodo, "de", 98, 52);
    AnoFim = NovoControle<plat::TSpinEdit>(*this, *gbPeriodo, "AnoFim", plat::Bounds(114, 48, 55, 22));

    // Help has no page to open.
    btnAjuda = NovoBotao(*this, *this, "btnAjuda", "&Ajuda", plat::Bounds(192, 136, 177, 25), {});
    btnCancelar = NovoBotao(*this, *this, "btnCancelar", "&Cancelar", plat::Bounds(192, 168, 177, 25),
                            [this](plat::TObject* sender) { btnCancelarClick(sender); });
    btnRelatResult = NovoBotao(*this, *this, "btnRelatResult", "Relatório...", plat::Bounds(192, 200, 177, 25),
                               [this](plat::TObject* sender) { btnRelatResultClick(sender); });
    btnDesmarcarTodas = NovoBotao(*this, *this, "btnDesmarcarTodas", "&Desmarcar Todas", plat::Bounds(192, 232, 177, 25),
                                  [this](plat::TObject* sender) { btnDesmarcarTodasClick(sender); });
    DoCreate();
}

void TfrmDiarioRel::btnAdicionarClick(plat::TObject* /*Sender*/)
{
    const plat::TDateTime inicio = plat::EncodeDate(AnoIni->Value(), MesIni->ItemIndex() + 1, 1);
    const plat::TDateTime fim = plat::EncodeDate(AnoFim->Value(), MesFim->ItemIndex() + 1, 1);
    if (inicio > fim) {
        plat::ShowMessage("A data inicial deve ser anterior à data final.");
        return;
    }
    const int primeiro = MesesAbsolutos(AnoIni->Value(), MesIni->ItemIndex()) - MesesAbsolutos(PrimeiraData);
    const int quantidade = MesesAbsolutos(fim) - MesesAbsolutos(inicio) + 1;
    // The list holds only the months of the period; the part of the range outside it has nothing to check.
    const int de = std::max(primeiro, 0);
    const int ate = std::min(primeiro + quantidade, clbMeses->Items().Count());
    for (int i = de; i < ate; ++i)
        clbMeses->SetChecked(i, true);
}

void TfrmDiarioRel::btnRelatResultClick(plat::TObject* /*Sender*/)
{
    for (int i = 0; i < clbMeses->Items().Count(); ++i) {
        if (clbMeses->Checked(i)) {
            RelatorioConfirmado = true;
            Close();
            return;
        }
    }
    plat::ShowMessage("Nenhuma data selecionada.");
}

void TfrmDiarioRel::btnCancelarClick(plat::TObject* /*Sender*/) { Close(); }

void TfrmDiarioRel::btnDesmarcarTodasClick(plat::TObject* /*Sender*/)
{
    for (int i = 0; i < clbMeses->Items().Count(); ++i)
        clbMeses->SetChecked(i, false);
}

bool EscolherMesesRelatorioDiario(plat::TStringList& Meses, plat::TDateTime DataIni, plat::TDateTime DataFim,
                                  plat::TDateTime PrimeiraData, plat::TDateTime UltimaData)
{
    RelatorioConfirmado = false;
    const auto janela = std::make_unique<TfrmDiarioRel>(&plat::Application());
    frmDiarioRel = janela.get();
    janela->PrimeiraData = PrimeiraData;
    janela->UltimaData = UltimaData;
    janela->AnoIni->SetValue(plat::YearOf(DataIni));
    janela->MesIni->SetItemIndex(plat::MonthOf(DataIni) - 1);
    janela->AnoFim->SetValue(plat::YearOf(DataFim));
    janela->MesFim->SetItemIndex(plat::MonthOf(DataFim) - 1);

    janela->clbMeses->Items().Clear();
    // Each month from the first one's date, so that a long period gathers no drift of days.
    for (int k = 0;; ++k) {
        const plat::TDateTime mes = plat::IncMonth(PrimeiraData, k);
        if (mes > UltimaData)
            break;
        janela->clbMeses->Items().Add(engine::FormatarMesAno(mes));
    }

    Meses.Clear();
    struct Esquecer {
        ~Esquecer() { frmDiarioRel = nullptr; }
    } esquecer;
    janela->ShowModal();
    if (RelatorioConfirmado) {
        for (int i = 0; i < janela->clbMeses->Items().Count(); ++i)
            if (janela->clbMeses->Checked(i))
                Meses.Add(janela->clbMeses->Items().Strings(i));
    }
    return RelatorioConfirmado;
}

}  // namespace app
