// "&Calcular": the checks in the order the window shows them (the first that fails
// says why and puts the focus where the analyst mends it), the run of the engine's
// calculation in its own window, and the results window at its end. While the
// engine runs it lets window messages through; the whole window then takes no
// input and does not close, so nothing changes or drops the tables under it.
// Also here: closing (which drops the working tables), the parameter box and the
// other windows the set-up window opens.
#include "app/analysis/setup/Main.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/analysis/shared/MensagemDeFalha.h"
#include "app/analysis/stationmap/Mapa.h"
#include "app/shell/shared/PeriodoEscolhido.h"
#include "app/analysis/hooks/RegistroAnalise.h"
#include "engine/base/CalculoSql.h"
#include "engine/janelas/FrmCalculo.h"
#include "engine/base/MarcaCalculo.h"
#include "engine/base/Funcoes.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "engine/principal/ServicosPrincipal.h"
#include "engine/calculo/TipoCalculo.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/graphics/Cursors.h"
#include "platform/ui/graphics/Graphics.h"

namespace app {

// Checks ------------------------------------------------------------------------------

bool TfrmMain::ValidaFaixa(plat::TEdit& edit, const std::string& nome, double minimo, double maximo)
{
    // The engine converts the same text the same way, so what passes here converts there.
    double valor = 0;
    const std::string texto = plat::Trim(edit.Text());
    if (plat::TryStrToFloat(texto, valor) && valor >= minimo && valor <= maximo)
        return true;
    std::string mensagem = "É necessário um valor para " + nome + " entre " + std::to_string(static_cast<int>(minimo)) +
                           " e " + std::to_string(static_cast<int>(maximo)) + ".";
    // A point typed for the decimal separator reads as no number at all; "1.3" would
    // be answered as out of range with no word of why.
    if (plat::FormatSettings().DecimalSeparator == ',' && texto.find('.') != std::string::npos &&
        texto.find(',') == std::string::npos) {
        std::string comVirgula = texto;
        std::replace(comVirgula.begin(), comVirgula.end(), '.', ',');
        mensagem += " O separador decimal é a vírgula: " + comVirgula + ".";
    }
    engine::MostraMensagem(mensagem);
    edit.SetFocus();
    return false;
}

bool TfrmMain::ValidaCalculo()
{
    if (lbEstApoio->Items().Count() == 0) {
        engine::MostraMensagem("É necessária, no mínimo, uma estação de apoio.");
        return false;
    }
    if (!ValidaFaixa(*G1, "G1", 1, 2) || !ValidaFaixa(*G2, "G2", 1, 2))
        return false;
    if (cbG5->Checked() && !ValidaFaixa(*G5, "G5", 0, 1))
        return false;
    plat::TDateTime inicio;
    plat::TDateTime fim;
    if (!ObterPeriodo(inicio, fim))
        return false;
    DataInicial = inicio;
    DataFinal = fim;
    TipoCalculo = TipoEscolhido();
    const int anos = AnoFim->Value() - AnoIni->Value();
    if (TipoCalculo == engine::tcMensalMediasMensais && anos < 10) {
        engine::MostraMensagem("A estação em análise deve ter um período mínimo de 10 anos\n"
                               "em análise para o cálculo com médias mensais.");
        AnoFim->SetFocus();
        return false;
    }
    // "Anual" was checked when it was chosen; the period may have been shortened since.
    if (TipoCalculo == engine::tcAnual && anos < 10) {
        engine::MostraMensagem("O período de análise deve ter um período mínimo de 10 anos.");
        AnoFim->SetFocus();
        return false;
    }
    if (!ValidaFaixa(*MinPerCent, "LimPerCent", 0, 100) || !ValidaFaixa(*LimValue, "LimValue", 0, 1000))
        return false;

    Participantes->Clear();
    Distancias->Clear();
    int marcados = 0;
    for (int i = 0; i < lbEstApoio->Items().Count(); ++i) {
        const bool achou = adoqApoios->Active() && adoqApoios->Locate("EstacaoCodigo", plat::Variant(Apoios->Strings(i)));
        const plat::TField* distancia = achou ? adoqApoios->FieldByName("Distancia") : nullptr;
        Distancias->Add(distancia != nullptr && !distancia->IsNull() ? engine::FormatarValorSQL(distancia->AsFloat())
                                                                      : std::string());
        Participantes->Add(lbEstApoio->Checked(i) ? "True" : "False");
        marcados += lbEstApoio->Checked(i) ? 1 : 0;
    }
    if (lbEstApoio->Items().Count() > 1 && marcados < 2) {
        engine::MostraMensagem(MensagemDuasEstacoes());
        return false;
    }
    return true;
}

// The run -----------------------------------------------------------------------------

void TfrmMain::btnCalcularClick(plat::TObject*)
{
    if (calculando_)
        return;
    FechaMapa();
    if (ValidaCalculo() && ConfirmaPeriodo())
        Calcula();
}

bool TfrmMain::ConfirmaPeriodo()
{
    if (DataInicial.Value == periodoAceitoInicio_.Value && DataFinal.Value == periodoAceitoFim_.Value)
        return true;
    if (DadosConhecidos && !ConfirmaPeriodoAlemDosDados(DataInicial, DataFinal, DadosInicio, DadosFim))
        return false;
    periodoAceitoInicio_ = DataInicial;
    periodoAceitoFim_ = DataFinal;
    return true;
}

void TfrmMain::HabilitarBotoes(bool habilitar)
{
    for (plat::TControl* botao : std::initializer_list<plat::TControl*>{
             btnCalcular, btnFechar, btnAjuda, btnGrafEstacao, btnApagar, btnAdicionar, btnAddCorrel, btnCorrelacao,
             btnSugeridos, btnMapa, btnMoverUp, btnMoverDown})
        botao->SetEnabled(habilitar);
}

void TfrmMain::Calcula()
{
    const plat::TCursor cursor = plat::Screen().Cursor();
    plat::Screen().SetCursor(plat::crAppStart);
    Invalidate();
    // Every input is refused until the run ends, and so is a close asked meanwhile.
    std::vector<bool> habilitados;
    for (plat::TControl* c : entradas_)
        habilitados.push_back(c->Enabled());
    const plat::TModalResult pedido = ModalResult();
    calculando_ = true;
    testadosNaExecucao_ = SpinEdit1->Value();
    HabilitarBotoes(false);
    for (plat::TControl* c : entradas_)
        c->SetEnabled(false);
    auto termina = [&] {
        engine::frmCalculo = nullptr;
        calculando_ = false;
        for (std::size_t i = 0; i < entradas_.size(); ++i)
            entradas_[i]->SetEnabled(habilitados[i]);
        HabilitarBotoes(true);
        if (Modal())
            SetModalResult(pedido);
        plat::Screen().SetCursor(cursor);
    };
    bool completou = false;
    TCalculoConcluido executado;
    try {
        const auto calculo = std::make_unique<engine::TfrmCalculo>(this);
        engine::frmCalculo = calculo.get();
        TipoCalculo = TipoEscolhido();
        executado = CalculoAtual();
        completou = calculo->CalcularCorrecoes(CodigoEstacao, G1->Text(), G2->Text(), G5->Text(), DataInicial,
                                               DataFinal, TipoCalculo, cbG5->Checked(), ListaParaVetor(*Apoios),
                                               ListaParaVetor(*Participantes), &engine::ConexaoTrabalho(), MinPerCent->Text(),
                                               LimValue->Text());
    } catch (const plat::EDatabaseError& e) {
        termina();
        // The database's refusal in the analyst's words (another program writing it,
        // a full disk); the statement that met it is the program's business and goes
        // to the log.
        MostraFalha("calcular as correções no banco de dados", BancoDaConexao(engine::ConexaoTrabalho()), e);
        return;
    } catch (...) {
        termina();
        throw;
    }
    termina();
    if (!completou)
        return;
    // The results of the earlier calculation, and what was saved over them, are gone.
    DescartaChuvasTemp();
    calculo_ = std::move(executado);
    calculo_.Marca = engine::MarcaDoCalculo(engine::ConexaoTrabalho());
    if (const TAbreResultados& abre = AbreResultados())
        abre(*this, &plat::Application());
    btnResultados->SetEnabled(true);
}

TCalculoConcluido TfrmMain::CalculoAtual() const
{
    TCalculoConcluido c;
    c.TipoCalculo = TipoCalculo;
    c.DataInicial = DataInicial;
    c.DataFinal = DataFinal;
    c.Apoios->AddStrings(*Apoios);
    c.Participantes->AddStrings(*Participantes);
    c.Distancias->AddStrings(*Distancias);
    c.G1 = G1->Text();
    c.G2 = G2->Text();
    c.G5 = G5->Text();
    return c;
}

void TfrmMain::btnResultadosClick(plat::TObject*)
{
    // Before the first completed run there are no results to show.
    if (calculando_ || !btnResultados->Enabled())
        return;
    // The working tables are the base's: after another analyst's run in the same base
    // they hold that run, which must not be shown as this window's.
    if (!engine::CalculoNaBase(engine::ConexaoTrabalho(), calculo_.Marca)) {
        engine::MostraMensagem("Outro cálculo, feito depois deste na mesma base de dados, substituiu as tabelas de "
                               "trabalho destes resultados. Calcule a análise novamente para vê-los.");
        return;
    }
    FechaMapa();
    if (const TAbreResultados& abre = AbreResultados())
        abre(*this, this);
}

// Closing -----------------------------------------------------------------------------

void TfrmMain::FormCloseQuery(plat::TObject*, bool& CanClose)
{
    CanClose = !calculando_;
}

void TfrmMain::btnFecharClick(plat::TObject*)
{
    if (!calculando_)
        Close();
}

namespace {

void DescartaTabela(plat::TADOConnection& conexao, const char* tabela)
{
    try {
        conexao.Execute(std::string("DROP TABLE ") + tabela);
    } catch (const plat::Exception&) {
        // A table that is not there is nothing to drop.
    }
}

// The working tables of a calculation are the base's: a later run of another analyst
// in the same base replaced them, and its results window may still be open over
// them. They go only while they hold the run that left this mark. The mark is taken
// away first, in the transaction of the drops: a change made claims the base for
// writing, so a run that ends meanwhile either ended before (the mark is not ours,
// nothing is dropped) or waits until the drops are done.
void DescartaTabelasDoCalculo(plat::TADOConnection& conexao, const std::string& marca)
{
    if (marca.empty() || conexao.InTransaction())
        return;
    try {
        conexao.BeginTrans();
    } catch (const plat::Exception&) {
        return;
    }
    bool nossas = false;
    try {
        nossas = conexao.Execute(engine::sql::ApagarMarcaCalculo(marca)) > 0;
    } catch (const plat::Exception&) {
        // No mark table, or the base taken by another's run: nothing known to be ours.
    }
    if (nossas)
        for (const char* tabela : {"Correl", "Chuva", "Resultado", "ChuvasTemp", "ChuvasAnalisadas",
                                   engine::sql::kMarcaCalculo})
            DescartaTabela(conexao, tabela);
    if (nossas) {
        try {
            conexao.CommitTrans();
            return;
        } catch (const plat::Exception&) {
            // Left to the base as it was: what stays is replaced by the next run.
        }
    }
    try {
        conexao.RollbackTrans();
    } catch (const plat::Exception&) {
        // Nothing was changed that could stay.
    }
}

}  // namespace

void TfrmMain::FormClose(plat::TObject*, plat::TCloseAction&)
{
    FechaMapa();
    adoqApoios->Close();
    if (const engine::ServicosPrincipal* principal = engine::FPrincipal())
        if (plat::TADOConnection* conexao = principal->ConexaoTrabalho()) {
            DescartaTabelasDoCalculo(*conexao, calculo_.Marca);
            DescartaTabela(*conexao, "Apoios");
        }
    // Emptied rather than freed: whoever still reads them after the close finds none.
    Candidatas->Clear();
    Distancias->Clear();
    Apoios->Clear();
    Participantes->Clear();
    for (const TListaCodigos& lista : {calculo_.Apoios, calculo_.Participantes, calculo_.Distancias})
        lista->Clear();
}

void TfrmMain::DescartaChuvasTemp()
{
    ChuvasTempMontada = false;
    CorrecoesSalvas = false;
    for (const char* tabela : {"ChuvasTemp", "ChuvasAnalisadas"}) {
        try {
            engine::ConexaoTrabalho().Execute(std::string("DROP TABLE ") + tabela);
        } catch (const plat::Exception&) {
            // Not built yet.
        }
    }
}

// Parameters --------------------------------------------------------------------------

void TfrmMain::cbG5Click(plat::TObject*)
{
    if (calculando_)
        return;
    if (cbG5->Checked()) {
        G5->SetText(plat::FloatToStr(0.5));
        G5->SetReadOnly(false);
        G5->SetColor(plat::clWindow);
    } else {
        G5->SetText("");
        G5->SetReadOnly(true);
        G5->SetColor(plat::clBtnFace);
    }
}

void TfrmMain::btnSugeridosClick(plat::TObject*)
{
    if (calculando_)
        return;
    FechaMapa();
    engine::MostraMensagem("           Região                        Sugestões para de G1 e G2\n"
                           "Amazônica até o paralelo 10° S               1.1  a  1.2\n"
                           "Amazônica abaixo do paralelo 10° S        1.2  a  1.3\n"
                           "Norte/Nordeste (exceto Amazonas)         1.3  a  1.5\n"
                           "Centro Oeste                                            1.2  a  1.4\n"
                           "Sul                                                            1.1  a  1.3\n"
                           "\n"
                           "Fonte: DPX/OVR");
}

// Other windows -----------------------------------------------------------------------

void TfrmMain::FechaMapa() { FecharMapa(); }

void TfrmMain::btnMapaClick(plat::TObject*)
{
    if (calculando_)
        return;
    AbrirMapaDaAnalise(*this);
}

void TfrmMain::btnGrafEstacaoClick(plat::TObject*)
{
    if (calculando_)
        return;
    FechaMapa();
    plat::TDateTime inicio;
    plat::TDateTime fim;
    if (!ObterPeriodo(inicio, fim))
        return;
    AbreApoios();
    plat::TStringList codigos;
    plat::TStringList nomes;
    for (adoqApoios->First(); !adoqApoios->Eof(); adoqApoios->Next()) {
        const std::string codigo = adoqApoios->FieldByName("EstacaoCodigo")->AsString();
        codigos.Add(codigo);
        nomes.Add(codigo + "    " + adoqApoios->FieldByName("Nome")->AsString());
    }
    adoqApoios->First();
    if (const TAbreGraficoEstacoes& abre = AbreGraficoEstacoes())
        abre(*this, CodigoEstacao, codigos, nomes, inicio, fim);
}

}  // namespace app
