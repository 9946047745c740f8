// The correlation of the candidate support stations with the station under analysis,
// written into Apoios for the set-up window.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/calculo/Calculo.h"
#include "platform/data/connection/ADOCommand.h"
#include "platform/data/dataset/ADODataSet.h"
#include "engine/base/Funcoes.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/sql/Parameters.h"
#include "platform/rtl/text/SysUtils.h"

namespace engine {

namespace {

const char* const kNenhumaSuficiente = "Nenhuma estação possui dados suficientes para o cálculo da correlação.";
const char* const kInsuficientes =
    "Estações com dados insuficientes para o cálculo da correlação no período de dados da estação principal: ";

// Kilometres per degree, for the distance between two stations.
constexpr double kQuilometrosPorGrau = 111.13;

// A text read from the database, bound as the parameter name of a statement: a
// station's name or an entity's acronym may hold quotes, backslashes or SQL of its own.
void Texto(plat::TParameters& valores, const std::string& nome, const std::string& texto)
{
    valores.CreateParameter(nome, plat::TFieldType::ftString).SetValue(plat::Variant(texto));
}

std::string DataOuNull(const plat::Variant& valor)
{
    return Nulo(valor) ? std::string("Null") : FormatarDataSQL(DataDe(valor));
}

}  // namespace

void Calculo::CriarTabelaApoios()
{
    ExecutarIgnorandoFalha("DROP TABLE Apoios");
    Executar(sql::CriarApoios());
}

std::string Calculo::SiglaEntidade(const plat::Variant& responsavel)
{
    if (Nulo(responsavel) || plat::VarToStr(responsavel).empty())
        return std::string();
    const std::string codigo = InteiroOuNull(responsavel);
    const Registros entidade = AbrirConsultaAuxiliar("SELECT Codigo, Sigla FROM Entidade WHERE Codigo = " + codigo);
    if (entidade.Vazio())
        return codigo;
    return plat::VarToStr(entidade.Valor(0, "Sigla"));
}

void Calculo::CalcularCorrelacoes(const ParametrosCorrelacoes& p)
{
    // Month by month makes no difference to how well two stations agree.
    tipo_ = p.Tipo == tcMensalMediasMensais ? tcMensalLongoPeriodo : p.Tipo;
    PrepararContexto(p.Codigo, p.DataInicial, p.DataFinal);
    PrepararApoios(p.Candidatas, {});
    EsperandoOutroPrograma([&] { CorrelacionarNumaTransacao(p); });
}

void Calculo::CorrelacionarNumaTransacao(const ParametrosCorrelacoes& p)
{
    AbrirObjetos();
    conexao_.BeginTrans();
    try {
        if (apoios_.empty()) {
            CriarTabelaApoios();
            monitor_.Informar(kNenhumaSuficiente);
        } else {
            CopiarChuvas(false);
            CriarTabelaChuva(condicaoApoios_, tipo_, 1);
            LerEstatisticasPasso();
            CriarTabelaApoios();
            CriarVisaoPareado(condicaoApoios_);

            std::map<long long, long long> pares;
            const Registros contagem = AbrirConsulta(sql::ContarPares(contexto_, condicaoApoios_, tipo_ == tcAnual));
            for (std::size_t i = 0; i < contagem.Quantidade(); ++i)
                pares[contagem.Valor(i, "Codigo").AsInt64()] = contagem.Valor(i, "NumVal").AsInt64();

            std::vector<std::string> restantes;
            std::vector<std::string> numPareados;
            std::vector<std::string> insuficientes;
            for (const Apoio& candidata : apoios_) {
                const auto par = pares.find(candidata.Numero);
                if (par != pares.end() && par->second > 2) {
                    restantes.push_back(candidata.Codigo);
                    numPareados.push_back(plat::IntToStr(par->second));
                } else if (std::find(insuficientes.begin(), insuficientes.end(), candidata.Codigo) ==
                           insuficientes.end()) {
                    insuficientes.push_back(candidata.Codigo);
                }
            }

            if (restantes.empty()) {
                monitor_.Informar(kNenhumaSuficiente);
            } else {
                if (!insuficientes.empty()) {
                    std::string lista;
                    for (const std::string& codigo : insuficientes)
                        lista += (lista.empty() ? "" : ", ") + codigo;
                    monitor_.Informar(std::string(kInsuficientes) + "\n" + lista + ".");
                }
                PrepararApoios(restantes, {});
                CriarVisaoPareado(condicaoApoios_);
                CriarVisaoCorrelacao();
                InserirApoios(p, numPareados);
            }
        }
        RemoverVisoes();
        RemoverCopiaChuvas();
        FecharObjetos();
        comando_.reset();
        conexao_.CommitTrans();
    } catch (const Interrupcao&) {
        FecharObjetos();
        conexao_.RollbackTrans();
        // The set-up window goes on to read Apoios: it must find no candidate rather than
        // those an earlier analysis left behind.
        CriarTabelaApoios();
        comando_.reset();
    } catch (...) {
        FecharObjetos();
        comando_.reset();
        conexao_.RollbackTrans();
        throw;
    }
}

void Calculo::InserirApoios(const ParametrosCorrelacoes& p, const std::vector<std::string>& numPareados)
{
    const Registros detalhes =
        AbrirConsulta(sql::DetalhesEstacoes(FiltroRegistrosValidos("C").substr(4), condicaoApoios_));
    const Registros correlacao = AbrirConsulta("SELECT * FROM Correlacao");

    for (std::size_t i = 0; i < apoios_.size(); ++i) {
        const Apoio& candidata = apoios_[i];
        const auto estatistica = estatisticasPasso_.find(candidata.Numero);
        if (estatistica == estatisticasPasso_.end())
            continue;

        std::optional<std::size_t> linha;
        for (std::size_t j = 0; j < detalhes.Quantidade() && !linha; ++j)
            if (detalhes.Valor(j, "Codigo").AsInt64() == candidata.Numero)
                linha = j;
        const auto detalhe = [&](const char* coluna) {
            return linha ? detalhes.Valor(*linha, coluna) : plat::Variant::Null();
        };

        const plat::Variant latitude = detalhe("Latitude");
        const plat::Variant longitude = detalhe("Longitude");
        std::string distancia = "Null";
        if (p.Latitude && p.Longitude && !Nulo(latitude) && !Nulo(longitude)) {
            const double dx = *p.Longitude - longitude.AsDouble();
            const double dy = *p.Latitude - latitude.AsDouble();
            distancia = FormatarValorSQL(std::sqrt(dx * dx + dy * dy) * kQuilometrosPorGrau);
        }

        plat::TParameters valores;
        Texto(valores, "Codigo", candidata.Codigo);
        Texto(valores, "Nome", plat::VarToStr(detalhe("Nome")));
        Texto(valores, "Sigla", SiglaEntidade(detalhe("ResponsavelCodigo")));

        std::string estatisticas = "Null, Null,  Null,  Null,  Null, ";
        for (std::size_t j = 0; j < correlacao.Quantidade(); ++j) {
            if (correlacao.Valor(j, "Codigo").AsInt64() != candidata.Numero)
                continue;
            const Estatistica& e = estatistica->second;
            estatisticas = NumeroOuNull(e.Maximo) + ", " + NumeroOuNull(e.Media) + ", " + InteiroOuNull(e.SomaNDC) +
                           ", " + NumeroOuNull(e.Desvio) + ", " + NumeroOuNull(correlacao.Valor(j, "Correl"), 2) +
                           ", ";
        }

        std::string altitude = "Null";
        if (linha)
            altitude = Nulo(detalhe("Altitude")) ? FormatarValorSQL(0.0) : NumeroOuNull(detalhe("Altitude"));

        conexao_.Execute("INSERT INTO Apoios  VALUES (:Codigo, :Nome, " + estatisticas + InteiroOuNull(detalhe("SB")) +
                             ", " + altitude + ", " + NumeroOuNull(latitude, 4) + ", " + NumeroOuNull(longitude, 4) +
                             ", " + distancia + ", " + DataOuNull(detalhe("DadosInicio")) + ", " +
                             DataOuNull(detalhe("DadosFim")) + ", :Sigla, " + numPareados[i] + ")",
                         valores);
    }
}

}  // namespace engine
