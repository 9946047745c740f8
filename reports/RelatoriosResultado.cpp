// The requests of the results window: a report object lives for one request (for
// as many previews as the printer set-up asks), and a chart report saves its chart
// again before every preview, so a preview after the set-up shows the chart as
// the window shows it then.
#include "reports/RelatoriosResultado.h"

#include <memory>

#include "platform/rtl/text/StringList.h"
#include "reports/shared/LacoVisualizacao.h"
#include "reports/tables/RpConsistido.h"
#include "reports/tables/RpDadosEst.h"
#include "reports/tables/RpDiario.h"
#include "reports/charts/RpGrafIndice.h"
#include "reports/charts/RpGrafico.h"
#include "reports/charts/RpGrafico2.h"
#include "reports/tables/RpIdentEstacao.h"
#include "reports/tables/RpMemoria.h"
#include "reports/tables/RpResult.h"

namespace reports {

TRepResult* RepResult = nullptr;
TRepMemoria* RepMemoria = nullptr;

namespace {

// Names the report in its program-wide reference while it runs.
template <class T>
void VisualizarReferenciado(T*& referencia)
{
    T relatorio(nullptr);
    referencia = &relatorio;
    try {
        VisualizarRelatorio(relatorio);
    } catch (...) {
        referencia = nullptr;
        throw;
    }
    referencia = nullptr;
}

template <class T>
void Visualizar()
{
    T relatorio(nullptr);
    VisualizarRelatorio(relatorio);
}

void Relatorio(app::TRelatorioResultado qual)
{
    switch (qual) {
    case app::TRelatorioResultado::IdentEstacao:
        Visualizar<TRepIdentEstacao>();
        break;
    case app::TRelatorioResultado::DadosEst:
        Visualizar<TRepDadosEst>();
        break;
    case app::TRelatorioResultado::SeriesAnalisadas:
        VisualizarReferenciado(RepResult);
        break;
    case app::TRelatorioResultado::MemoriaCalculo:
        VisualizarReferenciado(RepMemoria);
        break;
    case app::TRelatorioResultado::Consistido:
        Visualizar<TRepConsistido>();
        break;
    }
}

void Diario(const plat::TStringList& meses)
{
    TRepDiario relatorio(nullptr);
    relatorio.DefinirMeses(meses);
    VisualizarRelatorio(relatorio);
}

void Grafico(plat::TCustomChart& grafico, const std::string& titulo)
{
    TRepGrafico relatorio(nullptr);
    VisualizarRelatorio(relatorio, [&] { relatorio.PrepararGrafico(grafico, titulo); });
}

void Graficos(plat::TCustomChart& primeiro, plat::TCustomChart& segundo, const std::string& titulo)
{
    TRepGrafico2 relatorio(nullptr);
    VisualizarRelatorio(relatorio, [&] { relatorio.PrepararGraficos(primeiro, segundo, titulo); });
}

void Indice(plat::TCustomChart& grafico, const std::string& titulo)
{
    TRepGrafIndice relatorio(nullptr);
    VisualizarRelatorio(relatorio, [&] { relatorio.PrepararGrafico(grafico, titulo); });
}

}  // namespace

app::TRelatoriosResultado RelatoriosResultado()
{
    app::TRelatoriosResultado r;
    r.Relatorio = Relatorio;
    r.Diario = Diario;
    r.Grafico = Grafico;
    r.Graficos = Graficos;
    r.Indice = Indice;
    return r;
}

}  // namespace reports
