// The estimates of a correction and the rule that decides whether they replace the
// station's totals.
#include <map>
#include <set>
#include <utility>

#include "engine/calculo/Calculo.h"
#include "platform/data/connection/ADOCommand.h"
#include "platform/data/dataset/ADODataSet.h"
#include "engine/base/Funcoes.h"
#include "engine/calculo/RegraSubstituicao.h"
#include "platform/rtl/text/SysUtils.h"

namespace engine {

namespace {

// Values copied from one table into another keep their precision.
std::string LiteralExato(const plat::Variant& valor)
{
    return NumeroOuNull(valor, 10);
}

}  // namespace

void Calculo::ObterMaxX()
{
    Registros maximo = AbrirConsulta(sql::MaximoBruto(contexto_, 1));
    if (maximo.Vazio() || Nulo(maximo.Valor(0, "MaxX")))
        maximo = AbrirConsulta(sql::MaximoBruto(contexto_, contexto_.Nivel));
    maxX_ = (maximo.Vazio() || Nulo(maximo.Valor(0, "MaxX"))) ? 0.0 : maximo.Valor(0, "MaxX").AsDouble();
}

void Calculo::CriarXPareado(const Registros& correlacao)
{
    ExecutarIgnorandoFalha("Drop Table XPareado");
    Executar(sql::CriarXPareado());
    Executar(sql::InserirParesTestados(condicaoTestadas_));
    InserirParesSubstitutos(correlacao);
    // The estimates pair these rows by date with the station's: without statistics the
    // database would walk the station's months for every pair.
    Executar(sql::AtualizarEstatisticas("XPareado"));
}

void Calculo::InserirParesSubstitutos(const Registros& correlacao)
{
    std::vector<const Apoio*> testadas;
    std::vector<const Apoio*> outras;
    for (const Apoio& apoio : apoios_)
        (apoio.Testada ? testadas : outras).push_back(&apoio);
    if (outras.empty())
        return;

    std::set<std::pair<long long, long long>> pares;
    const Registros existentes = AbrirConsultaAuxiliar("SELECT Data, Codigo FROM XPareado");
    for (std::size_t i = 0; i < existentes.Quantidade(); ++i)
        pares.emplace(DiaDe(DataDe(existentes.Valor(i, "Data"))), existentes.Valor(i, "Codigo").AsInt64());

    // Totals of Chuva by date and code; the station's own rows in date order.
    std::map<std::pair<long long, long long>, plat::Variant> totais;
    std::map<long long, std::pair<plat::TDateTime, double>> estacao;
    const Registros chuva = AbrirConsultaAuxiliar("SELECT Data, EstacaoCodigo, Total FROM Chuva");
    for (std::size_t i = 0; i < chuva.Quantidade(); ++i) {
        const plat::TDateTime data = DataDe(chuva.Valor(i, "Data"));
        const long long codigo = chuva.Valor(i, "EstacaoCodigo").AsInt64();
        const plat::Variant& total = chuva.Valor(i, "Total");
        totais[{DiaDe(data), codigo}] = total;
        // A station row without a total is estimated from the supports alone.
        if (codigo == numeroEstacao_ && !Nulo(total) && data >= dataInicial_ && data <= dataFinal_)
            estacao[DiaDe(data)] = {data, total.AsDouble()};
    }

    std::map<long long, std::vector<plat::Variant>> correlacoes;
    for (std::size_t i = 0; i < correlacao.Quantidade(); ++i)
        correlacoes[correlacao.Valor(i, "Codigo").AsInt64()] = {
            correlacao.Valor(i, "Correl"), correlacao.Valor(i, "SomaY"), correlacao.Valor(i, "SomaX"),
            correlacao.Valor(i, "MaxX")};

    for (const auto& [dia, linha] : estacao) {
        std::size_t proxima = 0;
        for (const Apoio* testada : testadas) {
            if (pares.count({dia, testada->Numero}) > 0)
                continue;
            const auto c = correlacoes.find(testada->Numero);
            if (c == correlacoes.end())
                continue;
            while (proxima < outras.size()) {
                const Apoio* substituta = outras[proxima++];
                const auto total = totais.find({dia, substituta->Numero});
                if (total == totais.end() || Nulo(total->second))
                    continue;
                Executar("INSERT INTO XPareado  VALUES (" + FormatarDataSQL(linha.first) + ", " + testada->Codigo +
                         ", " + LiteralExato(total->second) + ", " + LiteralExato(plat::Variant(linha.second)) +
                         ", " + LiteralExato(c->second[0]) + ", " + LiteralExato(c->second[1]) + ", " +
                         LiteralExato(c->second[2]) + ", " + LiteralExato(c->second[3]) + ")");
                break;
            }
        }
    }
}

Registros Calculo::CalcularEstimativas(const std::string& g, const Registros& correlacao)
{
    CriarXPareado(correlacao);
    const bool mensal = tipo_ == tcMensalMediasMensais;
    std::string maxX;
    if (mensal && maxX_ > 0.0 && FormatarValorSQL(maxX_) != "0.0")
        maxX = FormatarValorSQL(maxX_);
    const std::string fator = sql::FatorBanda(g, g5_, usaG5_, !mensal, maxX);
    Registros estimativas = AbrirConsulta(sql::Estimativas(contexto_, condicaoApoios_, condicaoTestadas_, fator));
    ExecutarIgnorandoFalha("Drop Table XPareado");
    return estimativas;
}

void Calculo::Substituir(int correcao, plat::TDateTime data, double xn)
{
    const std::string valor = FormatarValorSQL(xn);
    const std::string dataSql = FormatarDataSQL(data);
    const std::string c = std::to_string(correcao);
    Executar("UPDATE Resultado SET Ocorr" + c + " = " + valor + " WHERE Data = " + dataSql);
    Executar("UPDATE Resultado SET A" + c + " = '*' WHERE Data = " + dataSql);
    if (correcao == 1) {
        Executar("UPDATE Resultado SET Ocorr2 = " + valor + " WHERE Data = " + dataSql);
        Executar("UPDATE Resultado SET A2 = '*' WHERE Data = " + dataSql);
    }
}

void Calculo::Manter(int correcao, plat::TDateTime data)
{
    const std::string dataSql = FormatarDataSQL(data);
    if (correcao == 1)
        Executar("UPDATE Resultado SET A1 = ' ' WHERE Data = " + dataSql);
    else
        Executar("UPDATE Resultado SET A2 = ' ' WHERE Data = " + dataSql + " AND (A2 Is Null OR A2 <> '*')");
}

void Calculo::Corrigir(int correcao, const std::string& g, const Registros& correlacao)
{
    const Registros estimativas = CalcularEstimativas(g, correlacao);
    Verificar();

    std::map<long long, std::optional<double>> totais;
    const Registros estacao =
        AbrirConsultaAuxiliar("SELECT Data, Total FROM Chuva WHERE EstacaoCodigo = " + codigo_);
    for (std::size_t i = 0; i < estacao.Quantidade(); ++i) {
        const plat::Variant& total = estacao.Valor(i, "Total");
        totais[DiaDe(DataDe(estacao.Valor(i, "Data")))] =
            Nulo(total) ? std::nullopt : std::optional<double>(total.AsDouble());
    }

    std::set<long long> examinadas;
    for (std::size_t i = 0; i < estimativas.Quantidade(); ++i) {
        const plat::Variant& xn = estimativas.Valor(i, "Xn");
        if (Nulo(xn))
            continue;  // no support with a usable correlation: nothing to estimate with
        const plat::TDateTime data = DataDe(estimativas.Valor(i, "Data"));
        if (!examinadas.insert(DiaDe(data)).second)
            continue;
        const auto total = totais.find(DiaDe(data));
        const std::optional<double> atual = total == totais.end() ? std::nullopt : total->second;
        if (DeveSubstituir(atual, xn.AsDouble(), limPerCent_, limValue_)) {
            Executar("UPDATE Chuva SET Total = " + FormatarValorSQL(xn.AsDouble()) +
                     " WHERE EstacaoCodigo = " + codigo_ + " and Data = " + FormatarDataSQL(data));
            Substituir(correcao, data, xn.AsDouble());
        } else {
            Manter(correcao, data);
        }
    }
    EstimarDatasSemRegistro(correcao, examinadas);
}

void Calculo::EstimarDatasSemRegistro(int correcao, std::set<long long>& examinadas)
{
    const Registros estimativas = AbrirConsulta(sql::EstimativasSemRegistro(contexto_, condicaoApoios_));
    Verificar();
    for (std::size_t i = 0; i < estimativas.Quantidade(); ++i) {
        const plat::Variant& xn = estimativas.Valor(i, "Xn");
        if (Nulo(xn))
            continue;
        const plat::TDateTime data = DataDe(estimativas.Valor(i, "Data"));
        if (!examinadas.insert(DiaDe(data)).second)
            continue;
        Executar("INSERT INTO Chuva (EstacaoCodigo, Data, Total, NivelConsistencia) VALUES (" + codigo_ + ", " +
                 FormatarDataSQL(data) + ", " + FormatarValorSQL(xn.AsDouble()) + ", 1)");
        Substituir(correcao, data, xn.AsDouble());
    }
}

}  // namespace engine
