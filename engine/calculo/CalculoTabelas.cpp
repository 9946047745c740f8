// The working tables and views of one pass.
#include <map>
#include <string>

#include "engine/calculo/Calculo.h"
#include "platform/data/connection/ADOCommand.h"
#include "platform/data/dataset/ADODataSet.h"
#include "engine/base/Funcoes.h"
#include "engine/base/MarcaCalculo.h"
#include "platform/rtl/text/SysUtils.h"

namespace engine {

void Calculo::CriarTabelaChuva(const std::string& condicao, int tipo, int mes)
{
    EsquecerVisoes();
    ExecutarIgnorandoFalha("DROP TABLE Chuva");
    Executar(sql::CriarChuva());
    // Pairs are found by date: without this index and the table's statistics the
    // database walks every support's whole period for each of the station's months.
    Executar("CREATE INDEX ChuvaData ON Chuva (Data)");
    Executar(sql::PreencherChuva(contexto_, condicao, tipo, mes));
    for (const Apoio& apoio : apoios_)
        Executar(sql::RemoverGemeosBrutos(apoio.Codigo));
    Executar(sql::AtualizarEstatisticas("Chuva"));
}

void Calculo::CriarVisaoPareado(const std::string& condicao)
{
    const std::string definicao = sql::CriarVisaoPareado(contexto_, condicao);
    if (definicao == visaoPareado_)
        return;
    // Correlacao reads Pareado: a server drops it with Pareado.
    EsquecerVisoes();
    ExecutarIgnorandoFalha("DROP VIEW Pareado");
    Executar(definicao);
    visaoPareado_ = definicao;
}

void Calculo::CriarVisaoCorrelacao()
{
    const std::string definicao = sql::CriarVisaoCorrelacao();
    if (definicao == visaoCorrelacao_)
        return;
    ExecutarIgnorandoFalha("DROP VIEW Correlacao");
    Executar(definicao);
    visaoCorrelacao_ = definicao;
}

void Calculo::EsquecerVisoes()
{
    visaoPareado_.clear();
    visaoCorrelacao_.clear();
}

void Calculo::RemoverVisoes()
{
    EsquecerVisoes();
    ExecutarIgnorandoFalha("DROP VIEW Pareado");
    ExecutarIgnorandoFalha("DROP VIEW Correlacao");
}

void Calculo::LerEstatisticasPasso()
{
    estatisticasPasso_.clear();
    const Registros estatisticas = AbrirConsultaAuxiliar(sql::EstatisticasPorEstacao());
    for (std::size_t i = 0; i < estatisticas.Quantidade(); ++i) {
        Estatistica e{estatisticas.Valor(i, "MaxY"), estatisticas.Valor(i, "MediaY"),
                      estatisticas.Valor(i, "SomaNDC"), estatisticas.Valor(i, "DesvPadraoY")};
        estatisticasPasso_[estatisticas.Valor(i, "EstacaoCodigo").AsInt64()] = e;
    }
}

void Calculo::CriarTabelaResultado(int mes)
{
    if (mes == 1) {
        ExecutarIgnorandoFalha("DROP TABLE Resultado");
        Executar(sql::CriarResultado(sql::ColunasApoios(apoios_.size())));
        // The working tables are the base's, not the analyst's: another analyst's run
        // in the same base replaces them behind a results window that is still open.
        // The mark of this run goes with them, so a window can tell its calculation
        // from the one the tables now hold before it saves or writes back anything.
        ExecutarIgnorandoFalha("DROP TABLE " + std::string(sql::kMarcaCalculo));
        Executar(sql::CriarMarcaCalculo());
        Executar(sql::GravarMarcaCalculo(NovaMarcaCalculo()));
    }

    // Position 0 is the station, position i + 1 the support i of the list.
    std::map<long long, std::size_t> posicoes{{numeroEstacao_, 0}};
    for (std::size_t i = 0; i < apoios_.size(); ++i)
        posicoes.emplace(apoios_[i].Numero, i + 1);

    struct Celula {
        bool Presente = false;
        plat::Variant Total, Registro, Nivel, BruCons;
    };
    std::map<long long, std::vector<Celula>> datas;
    std::map<long long, plat::TDateTime> valoresData;
    const Registros chuva = AbrirConsultaAuxiliar(
        "SELECT EstacaoCodigo, Data, Total, NivelConsistencia, BruCons, RegistroID FROM Chuva");
    for (std::size_t i = 0; i < chuva.Quantidade(); ++i) {
        const auto posicao = posicoes.find(chuva.Valor(i, "EstacaoCodigo").AsInt64());
        if (posicao == posicoes.end())
            continue;
        const plat::TDateTime data = DataDe(chuva.Valor(i, "Data"));
        auto& celulas = datas[DiaDe(data)];
        celulas.resize(apoios_.size() + 1);
        valoresData[DiaDe(data)] = data;
        Celula& celula = celulas[posicao->second];
        celula.Presente = true;
        celula.Total = chuva.Valor(i, "Total");
        celula.Registro = chuva.Valor(i, "RegistroID");
        celula.Nivel = chuva.Valor(i, "NivelConsistencia");
        celula.BruCons = chuva.Valor(i, "BruCons");
    }

    for (const auto& [dia, celulas] : datas) {
        const plat::TDateTime data = valoresData[dia];
        const Celula& estacao = celulas[0];
        std::string valores;
        if (estacao.Presente && !Nulo(estacao.Total)) {
            const std::string t = FormatarValorSQL(estacao.Total.AsDouble());
            valores = ", " + t + ", " + t + ", Null, " + t + ", Null, False, ";
        } else {
            valores = ", Null, Null, Null, Null, Null, False, ";
        }
        if (estacao.Presente) {
            valores += InteiroOuNull(estacao.Registro) + "," + InteiroOuNull(estacao.Nivel) + "," +
                       NumeroOuNull(estacao.BruCons);
        } else {
            // Without a station row there is no identifier or level to carry; BruCons is
            // the station's own other-level total, which every row of the date holds.
            plat::Variant bruCons = plat::Variant::Null();
            for (const Celula& celula : celulas)
                if (celula.Presente)
                    bruCons = celula.BruCons;
            valores += "Null,Null," + NumeroOuNull(bruCons);
        }
        for (std::size_t i = 1; i < celulas.size(); ++i)
            valores += ", " + (celulas[i].Presente ? NumeroOuNull(celulas[i].Total) : std::string("Null"));
        Executar("INSERT INTO Resultado  VALUES (" + FormatarDataSQL(data) + ", " +
                 std::to_string(plat::MonthOf(data)) + ", " + std::to_string(plat::YearOf(data)) + valores + ") ");
    }
}

void Calculo::CriarTabelaCorrel(int mes)
{
    if (mes == 1) {
        ExecutarIgnorandoFalha("DROP TABLE Correl");
        Executar(sql::CriarCorrel());
    }
    const auto estacao = estatisticasPasso_.find(numeroEstacao_);
    if (estacao == estatisticasPasso_.end())
        return;
    const Estatistica& e = estacao->second;
    Executar("INSERT INTO Correl  VALUES ('0" + plat::IntToStr(numeroEstacao_) + "', " + std::to_string(mes) + ", " +
             NumeroOuNull(e.Maximo) + ", " + NumeroOuNull(e.Media) + ", " + InteiroOuNull(e.SomaNDC) + ", " +
             NumeroOuNull(e.Desvio) + ", Null, Null, Null, Null, Null, Null, Null )");
}

}  // namespace engine
