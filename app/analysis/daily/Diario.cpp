#include "app/analysis/daily/Diario.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/shell/shared/Componentes.h"
#include "app/analysis/results/TabelasResultado.h"
#include "app/analysis/shared/LimitesChuva.h"
#include "engine/base/Funcoes.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "engine/principal/ServicosPrincipal.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/sql/SqlLiterals.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/graphics/Cursors.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/input/Input.h"

namespace app {

TfrmDiario* frmDiario = nullptr;

namespace {

constexpr int kDias = 31;

std::string ColunaDia(int dia) { return "Chuva" + plat::FormatFloat("00", dia); }

// How a message names a day's box.
std::string DoDia(int dia) { return "do dia " + plat::FormatFloat("00", dia); }

std::string NomeMes(int mes) { return mes >= 1 && mes <= 12 ? engine::NomeDoMes(mes) : "inválido"; }

// The hourglass while the month is read, the default cursor again however it ends.
class Ampulheta {
public:
    Ampulheta() { plat::Screen().SetCursor(plat::crHourGlass); }
    ~Ampulheta() { plat::Screen().SetCursor(plat::crDefault); }
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};

bool Confirmado(const std::string& pergunta)
{
    return engine::MensagemDlg2(pergunta, engine::tmConfirmacao, {engine::bmSim, engine::bmNao}, 0) == plat::mrYes;
}

// An edited value against a stored one that is not empty.
bool Difere(const plat::Variant& editado, const plat::TField& guardado)
{
    return editado.IsEmptyOrNull() || editado.AsDouble() != guardado.AsFloat();
}

// A day's box. What it holds is judged as the focus leaves it for another control of
// the editor, before the month's row takes it: a value no rainfall can have is told
// once, naming the day, and the box keeps the focus with its text selected. Leaving
// for "Cancelar" judges nothing, since nothing typed is kept.
class CaixaDia : public plat::TDBEdit {
public:
    explicit CaixaDia(plat::TComponent* owner) : plat::TDBEdit(owner) {}

protected:
    void DoExit() override;
};

}  // namespace

void CaixaDia::DoExit()
{
    const auto* editor = dynamic_cast<const TfrmDiario*>(Owner());
    plat::TWinControl* proximo = plat::GetFocus();
    if (editor != nullptr && proximo != nullptr && proximo == editor->btnCancelar) {
        plat::TCustomMaskEdit::DoExit();
        return;
    }
    // The focus gone to another window (the message of a refusal) is no move
    // within the editor.
    if (editor != nullptr && proximo != nullptr && proximo->ParentForm() == ParentForm()) {
        // A text that is no number is the field's to refuse, as it converts it.
        const std::string recusa = RecusaDeChuva(DoDia(editor->DiaDaCaixa(this)), Text(), kMaximoChuvaDiaria);
        if (!recusa.empty()) {
            SetFocus();
            SelectAll();
            throw plat::Exception(recusa);
        }
    }
    plat::TDBEdit::DoExit();
}

TfrmDiario::TfrmDiario(plat::TComponent* owner, TabelasResultado& resultado)
    : plat::TForm(owner), resultado_(resultado)
{
    SetName("frmDiario");
    SetCaption("Dados Diários da Estação em Análise");
    SetBorderStyle(plat::bsDialog);
    SetPosition(plat::poScreenCenter);
    SetClientWidth(473);
    SetClientHeight(289);

    adoqDadosDiarios = new plat::TADOQuery(this);
    adoqDadosDiarios->SetName("adoqDadosDiarios");
    DSDadosDiarios = new plat::TDataSource(this);
    DSDadosDiarios->SetName("DSDadosDiarios");
    DSDadosDiarios->SetDataSet(adoqDadosDiarios);

    const plat::TLabel* estacao = NovoRotulo(*this, *this, "Estação:", 8, 8);
    // The code a blank after its caption, however wide the display's font draws it.
    lblNumEstacao = NovoControle<plat::TLabel>(*this, *this, "lblNumEstacao",
                                               plat::Bounds(estacao->Left() + estacao->Width() + 4, 8, 60, 13));
    lblData = NovoControle<plat::TLabel>(*this, *this, "lblData", plat::Bounds(160, 8, 200, 13));

    gbDados = NovoControle<plat::TGroupBox>(*this, *this, "gbDados", plat::Bounds(8, 28, 457, 177));
    gbDados->SetCaption("Dados de chuvas diárias (mm)");
    for (int dia = 1; dia <= kDias; ++dia) {
        // Eight days a row, the caption over its box.
        const int left = 8 + ((dia - 1) % 8) * 56;
        const int top = 16 + ((dia - 1) / 8) * 40;
        NovoRotulo(*this, *gbDados, plat::FormatFloat("00", dia), left, top);
        auto* caixa = NovoControle<CaixaDia>(*this, *gbDados, "DBEdit" + plat::IntToStr(dia),
                                                  plat::Bounds(left, top + 14, 49, 21));
        caixa->SetDataSource(DSDadosDiarios);
        caixa->SetDataField(ColunaDia(dia));
        caixa->OnKeyDown = [this](plat::TObject* s, std::uint16_t& k, plat::TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
        caixa->OnKeyPress = [this](plat::TObject* s, char& k) { DBEdit1KeyPress(s, k); };
        dias_.at(static_cast<std::size_t>(dia - 1)) = caixa;
    }

    gbTotal = NovoControle<plat::TGroupBox>(*this, *this, "gbTotal", plat::Bounds(8, 212, 177, 49));
    gbTotal->SetCaption("Total");
    btnRecalcular = NovoBotao(*this, *gbTotal, "btnRecalcular", "&Recalcular", plat::Bounds(8, 16, 75, 25),
                              [this](plat::TObject* s) { btnRecalcularClick(s); });
    DBEdit32 = NovoControle<plat::TDBEdit>(*this, *gbTotal, "DBEdit32", plat::Bounds(92, 18, 73, 21));
    DBEdit32->SetDataSource(DSDadosDiarios);
    DBEdit32->SetDataField("Total");
    DBEdit32->SetReadOnly(true);

    gbApagar = NovoControle<plat::TGroupBox>(*this, *this, "gbApagar", plat::Bounds(192, 212, 273, 49));
    gbApagar->SetCaption("Apagar dados diários");
    NovoRotulo(*this, *gbApagar, "Do dia", 8, 22);
    spedDiaIni = NovoControle<plat::TSpinEdit>(*this, *gbApagar, "spedDiaIni", plat::Bounds(48, 18, 49, 22));
    NovoRotulo(*this, *gbApagar, "até", 104, 22);
    spedDiaFim = NovoControle<plat::TSpinEdit>(*this, *gbApagar, "spedDiaFim", plat::Bounds(128, 18, 49, 22));
    for (plat::TSpinEdit* dia : {spedDiaIni, spedDiaFim}) {
        dia->SetMinValue(1);
        dia->SetMaxValue(kDias);
    }
    spedDiaIni->SetValue(1);
    spedDiaFim->SetValue(kDias);
    btnApagar = NovoBotao(*this, *gbApagar, "btnApagar", "Apagar", plat::Bounds(188, 16, 75, 25),
                          [this](plat::TObject* s) { btnApagarClick(s); });

    btnGravar = NovoBotao(*this, *this, "btnGravar", "&Gravar", plat::Bounds(226, 264, 75, 25),
                          [this](plat::TObject* s) { btnGravarClick(s); });
    btnCancelar = NovoBotao(*this, *this, "btnCancelar", "&Cancelar", plat::Bounds(308, 264, 75, 25),
                            [this](plat::TObject* s) { btnCancelarClick(s); });
    btnCancelar->SetCancel(true);
    // Help has no page to open.
    btnAjuda = NovoBotao(*this, *this, "btnAjuda", "&Ajuda", plat::Bounds(390, 264, 75, 25), {});

    OnShow = [this](plat::TObject* s) { FormActivate(s); };
    OnClose = [this](plat::TObject* s, plat::TCloseAction& a) { FormClose(s, a); };
    DoCreate();
}

TfrmDiario::~TfrmDiario()
{
    DoDestroy();
    if (frmDiario == this)
        frmDiario = nullptr;
}

void TfrmDiario::AbrirDadosDiarios(const std::string& Codigo, plat::TDateTime data)
{
    Data = data;
    CodigoEstacao = Codigo;
    {
        const Ampulheta ampulheta;
        Invalidate();
        lblNumEstacao->SetCaption(Codigo);
        lblData->SetCaption("Mês: " + NomeMes(plat::MonthOf(Data)) + "    Ano: " + plat::IntToStr(plat::YearOf(Data)));
        // The code goes into the filter as the number it is, never as the text it came in.
        // The station's row at the level it was analysed at, the one the results keep.
        Filtro = engine::FormatarDataSQL(Data) + " = Data and " + plat::SqlInteger(plat::StrToInt64(Codigo)) +
                 " = EstacaoCodigo and NivelConsistencia = " + plat::SqlInteger(engine::FPrincipal()->NivelConsistencia());

        adoqDadosDiarios->Close();
        adoqDadosDiarios->SetConnection(&engine::ConexaoTrabalho());
        adoqDadosDiarios->SetSQL("SELECT * From ChuvasTemp Where " + Filtro);
        // The boxes follow the query once its values have their format.
        DSDadosDiarios->SetEnabled(false);
        adoqDadosDiarios->Open();
        // A refused value names the day, as the person knows the box.
        for (int dia = 1; dia <= kDias; ++dia) {
            plat::TField& campo = *adoqDadosDiarios->FieldByName(ColunaDia(dia));
            campo.SetDisplayFormat("0.0");
            campo.SetDisplayLabel("dia " + plat::FormatFloat("00", dia));
        }
        adoqDadosDiarios->FieldByName("Total")->SetDisplayFormat("0.0");
        // A day the month does not have (29 to 31 of February, 31 of April) takes no
        // value, since one typed there would go into the month's total, and looks it:
        // its box is disabled and shows nothing, whatever the row keeps in its column.
        for (int dia = 1; dia <= kDias; ++dia) {
            const bool existe = dia <= DiasDoMes();
            DBEditDia(dia)->SetDataField(existe ? ColunaDia(dia) : std::string());
            DBEditDia(dia)->SetEnabled(existe);
        }
        DSDadosDiarios->SetEnabled(true);
    }
    if (adoqDadosDiarios->RecordCount() > 0)
        ShowModal();
    else
        engine::MostraMensagem("Dado Diário não encontrado.");
}

int TfrmDiario::DiasDoMes() const { return plat::DaysInAMonth(plat::YearOf(Data), plat::MonthOf(Data)); }

int TfrmDiario::DiaDaCaixa(const plat::TDBEdit* caixa) const
{
    const auto onde = std::find(dias_.begin(), dias_.end(), caixa);
    return onde == dias_.end() ? 0 : static_cast<int>(onde - dias_.begin()) + 1;
}

void TfrmDiario::FormActivate(plat::TObject* /*Sender*/) { DBEditDia(1)->SetFocus(); }

void TfrmDiario::FormClose(plat::TObject* /*Sender*/, plat::TCloseAction& /*Action*/) { adoqDadosDiarios->Close(); }

void TfrmDiario::DBEdit1KeyDown(plat::TObject* Sender, std::uint16_t& Key, plat::TShiftState /*Shift*/)
{
    if (Key != plat::VK_RETURN)
        return;
    Key = 0;
    if (plat::TWinControl* proximo = FindNextControl(dynamic_cast<plat::TWinControl*>(Sender), true))
        proximo->SetFocus();
}

void TfrmDiario::DBEdit1KeyPress(plat::TObject* /*Sender*/, char& Key)
{
    if (Key == ',' || Key == '.')
        Key = plat::FormatSettings().DecimalSeparator;
}

void TfrmDiario::btnRecalcularClick(plat::TObject* /*Sender*/)
{
    if (!DiasValidos())
        return;
    double soma = 0;
    for (int dia = 1; dia <= DiasDoMes(); ++dia)
        if (const std::string texto = DBEditDia(dia)->Text(); !texto.empty())
            soma += plat::StrToFloat(texto);
    DBEdit32->SetText(plat::FloatToStr(soma));
}

std::string TfrmDiario::RecusaDoDia(int dia) const
{
    // A stored value keeps 15 significant digits; a longer one would be saved as
    // another number than the one typed.
    constexpr int kAlgarismos = 15;
    const std::string texto = DBEditDia(dia)->Text();
    if (texto.empty())
        return {};
    const std::string quem = DoDia(dia);
    double valor = 0;
    if (!plat::TryStrToFloat(texto, valor) || !std::isfinite(valor))
        return "O valor " + quem + " (\"" + texto + "\") não é um número.";
    if (valor >= 0 &&
        std::count_if(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }) > kAlgarismos)
        return "O valor " + quem + " (\"" + texto + "\") tem mais algarismos do que um valor de chuva guarda.";
    return RecusaDeChuva(quem, texto, kMaximoChuvaDiaria);
}

bool TfrmDiario::DiasValidos()
{
    for (int dia = 1; dia <= kDias; ++dia) {
        const std::string recusa = RecusaDoDia(dia);
        if (recusa.empty())
            continue;
        engine::MostraMensagem(recusa);
        plat::TDBEdit* caixa = DBEditDia(dia);
        caixa->SetFocus();
        caixa->SelectAll();
        return false;
    }
    return true;
}

void TfrmDiario::btnApagarClick(plat::TObject* Sender)
{
    const int de = spedDiaIni->Value();
    const int ate = spedDiaFim->Value();
    if (de <= ate) {
        // As typing would: the query takes the emptied days as edits.
        DSDadosDiarios->Edit();
        for (int dia = de; dia <= ate; ++dia)
            DBEditDia(dia)->SetText("");
    }
    btnRecalcularClick(Sender);
}

void TfrmDiario::btnCancelarClick(plat::TObject* /*Sender*/) { Close(); }

void TfrmDiario::btnGravarClick(plat::TObject* /*Sender*/)
{
    if (!DiasValidos() || !TotalValido())
        return;
    Gravar();
    Close();
}

bool TfrmDiario::TotalValido()
{
    // Days each within the daily record can still add up to a month no gauge has
    // recorded; such a total would go into the month's row and, if the analyst
    // agrees, into the suggested correction. A total as stored is left alone.
    const std::string texto = DBEdit32->Text();
    double valor = 0;
    const plat::TField& guardado = *adoqDadosDiarios->FieldByName("Total");
    if (!plat::TryStrToFloat(texto, valor) || (!guardado.IsNull() && valor == guardado.AsFloat()))
        return true;
    const std::string recusa = RecusaDeChuva("do total de " + engine::FormatarMesAno(Data), texto, kMaximoChuvaMensal);
    if (recusa.empty())
        return true;
    engine::MostraMensagem(recusa);
    btnRecalcular->SetFocus();
    return false;
}

void TfrmDiario::Gravar()
{
    // Every box's edit reaches its field first, the focused one's too: the values
    // compared below are the fields', and a box that does not convert stops the save
    // before anything is written.
    if (adoqDadosDiarios->State() == plat::TDataSetState::dsEdit)
        adoqDadosDiarios->DataEvent(plat::TDataEvent::deUpdateRecord);

    plat::TDataSet& tabela = resultado_.adotChuvasTemp();
    const plat::Variant chave(std::vector<plat::Variant>{plat::Variant(CodigoEstacao), plat::Variant(Data)});
    if (!tabela.Locate("EstacaoCodigo;Data", chave))
        return;
    tabela.Edit();
    try {
        bool alterado = false;
        double maximo = 0;
        int diaMaximo = 0;
        for (int dia = 1; dia <= kDias; ++dia) {
            const std::string coluna = ColunaDia(dia);
            plat::TField& guardado = *tabela.FieldByName(coluna);
            const plat::Variant editado = adoqDadosDiarios->FieldByName(coluna)->Value();
            // A day with no stored value is never written.
            if (!guardado.IsNull() && Difere(editado, guardado) &&
                Confirmado("Não é recomendada a alteração feita para o dia " + plat::IntToStr(dia) +
                           ". Somente em caso de absoluta certeza desta. Deseja confirmar a alteração?") &&
                guardado.DisplayText() != DBEditDia(dia)->Text()) {
                guardado.SetAsString(DBEditDia(dia)->Text());
                tabela.FieldByName(coluna + "Status")->SetAsInteger(2);
                alterado = true;
            }
            // The maximum of the month as it is kept: a refused edit, or a value typed
            // into a day without one, is no rainfall of the month.
            if (guardado.AsFloat() > maximo) {
                maximo = guardado.AsFloat();
                diaMaximo = dia;
            }
        }
        if (alterado) {
            // The maximum of the days as saved, lowered too; the row keeps its level
            // (the write-back sets the consisted one), so it is still found as the
            // station's month. Days with no rain left give no day of a maximum (a
            // day 0 went into the consisted series): the stored one stays.
            plat::TField& maxima = *tabela.FieldByName("Maxima");
            plat::TField& dia = *tabela.FieldByName("DiaMaxima");
            if (diaMaximo > 0 &&
                (maxima.IsNull() || dia.IsNull() || maximo != maxima.AsFloat() || diaMaximo != dia.AsInteger())) {
                maxima.SetAsFloat(maximo);
                tabela.FieldByName("MaximaStatus")->SetAsInteger(2);
                dia.SetAsInteger(diaMaximo);
            }
            const double novoTotal = plat::StrToFloat(DBEdit32->Text());
            plat::TField& total = *tabela.FieldByName("Total");
            if (total.IsNull() || novoTotal != total.AsFloat()) {
                total.SetAsFloat(novoTotal);
                if (Confirmado("O total mensal deve ser lançado como novo valor para a consistência sugerida?")) {
                    plat::TDataSet& mes = resultado_.adoqResultado();
                    mes.Edit();
                    try {
                        mes.FieldByName("Ocorr2")->SetAsFloat(novoTotal);
                        mes.Post();
                    } catch (...) {
                        mes.Cancel();
                        throw;
                    }
                }
            }
        }
        tabela.FieldByName("compatibilizar")->SetAsInteger(1);
        tabela.Post();
    } catch (...) {
        // Nothing half-saved stays behind in the results window's table.
        tabela.Cancel();
        throw;
    }
}

}  // namespace app
