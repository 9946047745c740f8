// The layout pieces of the analysis reports. Every piece is owned by the report
// (the owner of its band) so the report frees it, and carries the name the report's
// code finds it by; a fixed width cuts a long text to its column instead of letting
// it run over the next one.
#include "reports/shared/ElementosRelatorio.h"

#include <algorithm>

#include "app/analysis/setup/Main.h"
#include "app/analysis/results/Result.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/report/QRShape.h"
#include "platform/report/QuickRep.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/StringList.h"
#include "platform/rtl/text/SysUtils.h"

namespace reports {

// Bands and controls -----------------------------------------------------------------

plat::TQRBand* NovaBanda(plat::TQuickRep& relatorio, const std::string& nome, plat::TQRBandType tipo, int altura)
{
    auto* banda = new plat::TQRBand(&relatorio);
    banda->SetName(nome);
    banda->SetParent(&relatorio);
    banda->SetBandType(tipo);
    banda->SetHeight(altura);
    return banda;
}

plat::TQRSubDetail* NovoSubDetalhe(plat::TQuickRep& relatorio, const std::string& nome, plat::TComponent* mestre,
                                   int altura)
{
    auto* banda = new plat::TQRSubDetail(&relatorio);
    banda->SetName(nome);
    banda->SetParent(&relatorio);
    banda->SetBandType(plat::rbSubDetail);
    banda->SetHeight(altura);
    banda->SetMaster(mestre);
    return banda;
}

namespace {

template <class T>
T* NoBanda(plat::TQRBand& banda, const std::string& nome, int left, int top, int width, plat::TAlignment alinhamento)
{
    auto* controle = new T(banda.Owner());
    controle->SetName(nome);
    controle->SetParent(&banda);
    controle->SetLeft(left);
    controle->SetTop(top);
    if (width > 0) {
        controle->SetWidth(width);
        controle->SetAutoSize(false);
    }
    controle->SetAlignment(alinhamento);
    return controle;
}

}  // namespace

plat::TQRLabel* NovoRotulo(plat::TQRBand& banda, const std::string& nome, const std::string& texto, int left, int top,
                           int width, plat::TAlignment alinhamento)
{
    auto* rotulo = NoBanda<plat::TQRLabel>(banda, nome, left, top, width, alinhamento);
    rotulo->SetCaption(texto);
    return rotulo;
}

plat::TQRDBText* NovoTextoBD(plat::TQRBand& banda, const std::string& nome, plat::TDataSet* dados,
                             const std::string& campo, int left, int top, int width, plat::TAlignment alinhamento)
{
    auto* texto = NoBanda<plat::TQRDBText>(banda, nome, left, top, width, alinhamento);
    texto->SetDataSet(dados);
    texto->SetDataField(campo);
    return texto;
}

plat::TQRShape* NovaLinhaVertical(plat::TQRBand& banda, const std::string& nome, int left, int top, int altura)
{
    auto* linha = new plat::TQRShape(banda.Owner());
    linha->SetName(nome);
    linha->SetParent(&banda);
    linha->SetShape(plat::qrsVertLine);
    linha->SetBounds(left, top, 2, altura);
    return linha;
}

void MostrarControle(plat::TComponent& relatorio, const std::string& nome, bool mostrar)
{
    if (auto* controle = dynamic_cast<plat::TQRPrintable*>(relatorio.FindComponent(nome))) {
        controle->SetVisible(mostrar);
        controle->SetEnabled(mostrar);
    }
}

// Support columns ----------------------------------------------------------------------

int NumeroDeApoios()
{
    const app::TfrmMain* main = app::frmMain();
    return main != nullptr ? std::min(main->Calculo().Apoios->Count(), 9) : 0;
}

void ColunasDeApoios(plat::TComponent& relatorio, plat::TQRLabel* const (&codigos)[9], const std::string& valores)
{
    const int apoios = NumeroDeApoios();
    const app::TfrmResult* resultado = app::frmResult();
    for (int i = 0; i < apoios; ++i) {
        const std::string codigo = app::frmMain()->Calculo().Apoios->Strings(i);
        codigos[i]->SetCaption(codigo);
        if (resultado != nullptr)
            codigos[i]->Font().SetColor(resultado->CorDaEstacao(codigo));
    }
    for (int k = apoios + 1; k <= 9; ++k)
        for (const std::string& nome : {std::string("qrlApoio"), std::string("qrlApoioN"), valores})
            MostrarControle(relatorio, nome + std::to_string(k), false);
}

// Texts --------------------------------------------------------------------------------

std::string MesAnoDoTexto(const std::string& texto)
{
    plat::TDateTime data;
    if (!plat::TryStrToDate(texto, data))
        return texto;
    return plat::FormatDateTime("mm/yyyy", data);
}

std::string AbreviaturaDoMes(int mes)
{
    static const char* const meses[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                          "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    return mes >= 1 && mes <= 12 ? meses[mes - 1] : std::string();
}

std::string NumeroDoTexto(const std::string& texto, const std::string& formato)
{
    double valor = 0;
    if (!plat::TryStrToFloat(texto, valor))
        return texto;
    return plat::FormatFloat(formato, valor);
}

// The identification table -------------------------------------------------------------

namespace {

struct ColunaIdentificacao {
    const char* titulo;
    const char* campo;
    int left;
    int width;
    plat::TAlignment alinhamento;
};

// "Dados" spans the two dates joined by "a". The entity takes the room of an
// agency's acronym ("CODEVASF"); the name, free text of fifty characters, is the
// column that gives way and is cut with an ellipsis. The numbers stand right in
// their columns, each column ending well before the next begins, so that an
// altitude never runs into the latitude beside it; the entity, left in its column,
// begins a blank's width and more after the longitude ends, so the two never read
// as one word.
const ColunaIdentificacao kIdentificacao[] = {
    {"Apoios", "Codigo", 0, 50, plat::taLeftJustify},
    {"Nome da Estação", "Nome", 54, 166, plat::taLeftJustify},
    {"SB", "SB", 222, 26, plat::taRightJustify},
    {"Distância", "Distancia", 250, 64, plat::taRightJustify},
    {"Altitude", "Altitude", 316, 52, plat::taRightJustify},
    {"Latitude", "Latitude", 370, 62, plat::taRightJustify},
    {"Longitude", "Longitude", 434, 66, plat::taRightJustify},
    {"Entidade", "Entidade", 512, 78, plat::taLeftJustify},
    {"Dados", "DadosInicio", 592, 54, plat::taLeftJustify},
};

}  // namespace

void CriarTitulosIdentificacao(plat::TQRBand& banda, int top)
{
    for (const ColunaIdentificacao& c : kIdentificacao)
        NovoRotulo(banda, "", c.titulo, c.left, top, c.width, c.alinhamento);
}

TLinhaIdentificacao CriarLinhaIdentificacao(plat::TQRBand& banda, plat::TDataSet* dados)
{
    TLinhaIdentificacao linha;
    plat::TQRDBText* inicio = nullptr;
    for (const ColunaIdentificacao& c : kIdentificacao) {
        plat::TQRDBText* texto = NovoTextoBD(banda, "", dados, c.campo, c.left, 2, c.width, c.alinhamento);
        if (linha.Codigo == nullptr)
            linha.Codigo = texto;
        inicio = texto;
    }
    NovoRotulo(banda, "", "a", 649, 2);
    plat::TQRDBText* fim = NovoTextoBD(banda, "", dados, "DadosFim", 662, 2, 54);
    for (plat::TQRDBText* data : {inicio, fim})
        data->OnPrint = [](plat::TObject*, std::string& valor) { valor = MesAnoDoTexto(valor); };
    return linha;
}

void ColorirLinhaIdentificacao(const TLinhaIdentificacao& linha)
{
    const app::TfrmResult* resultado = app::frmResult();
    plat::TDataSet* dados = linha.Codigo->DataSet();
    if (resultado == nullptr || dados == nullptr || !dados->Active() || dados->IsEmpty())
        return;
    // The table keeps the plain number; the windows name stations as "0" and the digits.
    const plat::TField* codigo = dados->FindField("Codigo");
    if (codigo != nullptr)
        linha.Codigo->Font().SetColor(resultado->CorDaEstacao("0" + codigo->AsString()));
}

}  // namespace reports
