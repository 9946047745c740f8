// The identification report. Its header and its closing lines are shared with the
// statistics report, which prints the same list after its own block; both fill
// them from the set-up window and the results window as they stand when the pages
// are made.
#include "reports/tables/RpIdentEstacao.h"

#include "app/analysis/setup/Main.h"
#include "app/analysis/results/Result.h"
#include "engine/base/Funcoes.h"
#include "engine/calculo/TipoCalculo.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/report/QRShape.h"

namespace reports {

// Shared header and closing lines --------------------------------------------------------

TCabecalhoIdentificacao CriarCabecalhoIdentificacao(plat::TQRBand& banda, int top, const std::string& sufixo)
{
    TCabecalhoIdentificacao c;
    TRotulosEstacao& e = c.Estacao;
    e.qrlAnalise = NovoRotulo(banda, "qrlAnalise", "", 0, top);
    e.qrlCodigo = NovoRotulo(banda, "qrlCodigo", "", 300, top);
    e.qrlLatitude = NovoRotulo(banda, "qrlLatitude", "", 420, top);
    e.qrlLongitude = NovoRotulo(banda, "qrlLongitude", "", 560, top);
    e.qrlLocal = NovoRotulo(banda, "qrlLocal", "", 0, top + 18);
    e.qrlAltitude = NovoRotulo(banda, "qrlAltitude", "", 300, top + 18);
    e.qrlSB = NovoRotulo(banda, "qrlSB", "", 420, top + 18);
    NovoRotulo(banda, "qrlDados" + sufixo, "Dados:", 500, top + 18);
    c.Inicio = NovoRotulo(banda, "qrlInicio" + sufixo, "", 552, top + 18);
    NovoRotulo(banda, "", "a", 612, top + 18);
    c.Fim = NovoRotulo(banda, "qrlFim" + sufixo, "", 628, top + 18);
    NovaLinha(banda, "", top + 40);
    CriarTitulosIdentificacao(banda, top + 46);
    NovaLinha(banda, "", top + 64);
    return c;
}

void PreencherCabecalhoIdentificacao(const TCabecalhoIdentificacao& c)
{
    PreencherRotulosEstacao(c.Estacao);
    if (const app::TfrmMain* main = app::frmMain()) {
        c.Inicio->SetCaption(engine::FormatarMesAno(main->Calculo().DataInicial));
        c.Fim->SetCaption(engine::FormatarMesAno(main->Calculo().DataFinal));
    }
}

TRodapeIdentificacao CriarRodapeIdentificacao(plat::TQRBand& banda)
{
    TRodapeIdentificacao r;
    NovaLinha(banda, "", 2);
    NovoRotulo(banda, "", "Período de estudo: ", 0, 8);
    r.Inicio = NovoRotulo(banda, "qrlInicio1", "", 130, 8);
    NovoRotulo(banda, "", "a", 196, 8);
    r.Final = NovoRotulo(banda, "qrlFinal1", "", 212, 8);
    NovoRotulo(banda, "", "Tipo de dado:", 320, 8);
    r.TipoSerie = NovoRotulo(banda, "qrlTipoSerie", "", 414, 8);
    return r;
}

void PreencherRodapeIdentificacao(const TRodapeIdentificacao& r)
{
    if (const app::TfrmResult* resultado = app::frmResult()) {
        r.Inicio->SetCaption(engine::FormatarMesAno(resultado->PrimeiraData));
        r.Final->SetCaption(engine::FormatarMesAno(resultado->UltimaData));
    }
    const app::TfrmMain* main = app::frmMain();
    r.TipoSerie->SetCaption(main != nullptr && main->Calculo().TipoCalculo == engine::tcAnual ? "Chuvas Anuais"
                                                                                     : "Chuvas Mensais");
}

// The report ----------------------------------------------------------------------------

TRepIdentEstacao::TRepIdentEstacao(plat::TComponent* owner) : TRepDados(owner)
{
    SetName("RepIdentEstacao");
    qrlTitulo->SetCaption("Relatório de Identificação das Estações");
    app::TfrmResult* resultado = app::frmResult();
    plat::TDataSet* dados = resultado != nullptr ? resultado->adoqDadosEstacoes : nullptr;
    SetDataSet(dados);

    QRBand1 = NovaBanda(*this, "QRBand1", plat::rbTitle, 92);
    const TCabecalhoIdentificacao cabecalho = CriarCabecalhoIdentificacao(*QRBand1, 6, "");
    Estacao = cabecalho.Estacao;
    qrlDados = dynamic_cast<plat::TQRLabel*>(FindComponent("qrlDados"));
    qrlInicio = cabecalho.Inicio;
    qrlFim = cabecalho.Fim;

    qrbDados->SetHeight(20);
    Linha = CriarLinhaIdentificacao(*qrbDados, dados);
    qrbDados->BeforePrint = [this](plat::TQRBand*, bool&) { ColorirLinhaIdentificacao(Linha); };

    QRBand2 = NovaBanda(*this, "QRBand2", plat::rbSummary, 30);
    const TRodapeIdentificacao rodape = CriarRodapeIdentificacao(*QRBand2);
    qrlInicio1 = rodape.Inicio;
    qrlFinal1 = rodape.Final;
    qrlTipoSerie = rodape.TipoSerie;

    OnPreview = [this](plat::TObject* sender) { QuickRepPreview(sender); };
}

void TRepIdentEstacao::QuickRepPreview(plat::TObject* Sender)
{
    TRepDados::QuickRepPreview(Sender);
    PreencherCabecalhoIdentificacao({Estacao, qrlInicio, qrlFim});
    PreencherRodapeIdentificacao({qrlInicio1, qrlFinal1, qrlTipoSerie});
}

}  // namespace reports
