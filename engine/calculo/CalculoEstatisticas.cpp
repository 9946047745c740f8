// Correlations and statistics recorded in Correl, and the gap filling after the first
// correction.
#include <map>

#include "engine/calculo/Calculo.h"
#include "platform/data/connection/ADOCommand.h"
#include "platform/data/dataset/ADODataSet.h"
#include "engine/base/Funcoes.h"
#include "platform/rtl/text/SysUtils.h"

namespace engine {

namespace {

std::string Onde(long long codigo, int mes)
{
    return " WHERE EstacaoCodigo = '0" + plat::IntToStr(codigo) + "' and Mes = " + std::to_string(mes);
}

}  // namespace

void Calculo::InserirCorrelacoesApoios(int mes, const Registros& correlacao)
{
    for (std::size_t i = 0; i < correlacao.Quantidade(); ++i) {
        const long long codigo = correlacao.Valor(i, "Codigo").AsInt64();
        Estatistica e{plat::Variant::Null(), plat::Variant::Null(), plat::Variant::Null(), plat::Variant::Null()};
        if (const auto estatistica = estatisticasPasso_.find(codigo); estatistica != estatisticasPasso_.end())
            e = estatistica->second;
        Executar("INSERT INTO Correl  VALUES ('0" + plat::IntToStr(codigo) + "', " + std::to_string(mes) + ", " +
                 NumeroOuNull(e.Maximo) + ", " + NumeroOuNull(e.Media) + ", " + InteiroOuNull(e.SomaNDC) + ", " +
                 NumeroOuNull(e.Desvio) + ", " + NumeroOuNull(correlacao.Valor(i, "Correl"), 2) + ", Null, Null," +
                 NumeroOuNull(correlacao.Valor(i, "F1"), 2) + ", " + NumeroOuNull(correlacao.Valor(i, "F2"), 2) +
                 ", Null, Null)");
    }
}

void Calculo::AtualizarCorrelacoesSegunda(int mes, const Registros& correlacao)
{
    for (std::size_t i = 0; i < correlacao.Quantidade(); ++i) {
        const std::string onde = Onde(correlacao.Valor(i, "Codigo").AsInt64(), mes);
        Executar("UPDATE Correl  SET R1 = " + NumeroOuNull(correlacao.Valor(i, "Correl"), 2) + onde);
        Executar("UPDATE Correl  SET F2 = " + NumeroOuNull(correlacao.Valor(i, "F1"), 2) + onde);
        Executar("UPDATE Correl  SET F4 = " + NumeroOuNull(correlacao.Valor(i, "F2"), 2) + onde);
    }
}

void Calculo::AtualizarR2(int mes)
{
    const Registros correlacao = AbrirConsulta("SELECT * FROM Correlacao");
    for (std::size_t i = 0; i < correlacao.Quantidade(); ++i)
        Executar("UPDATE Correl  SET R2 = " + NumeroOuNull(correlacao.Valor(i, "Correl"), 2) +
                 Onde(correlacao.Valor(i, "Codigo").AsInt64(), mes));
}

void Calculo::InserirResumoCorrecoes(int mes)
{
    // Month by month, the summary of a pass covers that month only.
    const std::string filtro = tipo_ == tcMensalMediasMensais ? " WHERE Mes = " + std::to_string(mes) : "";
    const Registros resumo = AbrirConsulta(
        "SELECT Max(Ocorr1) as Max1, Max(Ocorr2) as Max2, Avg(Ocorr1) as Media1, Avg(Ocorr2) as Media2,  "
        "StDev(Ocorr1) as Desvio1, StDev(Ocorr2) as Desvio2 FROM Resultado" +
        filtro);
    if (resumo.Vazio())
        return;
    const std::string p = std::to_string(mes);
    Executar("INSERT INTO Correl  VALUES ('1a Correção', " + p + ", " + NumeroOuNull(resumo.Valor(0, "Max1")) + ", " +
             NumeroOuNull(resumo.Valor(0, "Media1")) + ", Null, " + NumeroOuNull(resumo.Valor(0, "Desvio1")) +
             ", Null, Null, Null, Null, Null, Null, Null)");
    Executar("INSERT INTO Correl  VALUES ('2a Correção', " + p + ", " + NumeroOuNull(resumo.Valor(0, "Max2")) + ", " +
             NumeroOuNull(resumo.Valor(0, "Media2")) + ", Null, " + NumeroOuNull(resumo.Valor(0, "Desvio2")) +
             ", Null, Null, Null, Null, Null, Null, Null)");
}

void Calculo::PreencherFalhas(int mes)
{
    int ano = 0, mesInicial = 0, dia = 0;
    plat::DecodeDate(dataInicial_, ano, mesInicial, dia);
    plat::TDateTime data = dataInicial_;
    int intervalo = 1;
    if (tipo_ == tcMensalMediasMensais) {
        data = plat::EncodeDate(mes >= mesInicial ? ano : ano + 1, mes, dia);
        intervalo = 12;
    } else if (tipo_ == tcAnual) {
        data = plat::EncodeDate(ano, 12, dia);
        intervalo = 12;
    }

    // The first-correction values by calendar month (for annual processing every row is
    // a December, so a year is filled from the other years).
    struct Media {
        double Soma = 0.0;
        int Quantidade = 0;
    };
    std::map<int, Media> medias;
    std::map<long long, bool> temValor;  // date -> Ocorr2 present
    const Registros resultado = AbrirConsulta("SELECT Data, Ocorr1, Ocorr2 FROM Resultado");
    for (std::size_t i = 0; i < resultado.Quantidade(); ++i) {
        const plat::TDateTime d = DataDe(resultado.Valor(i, "Data"));
        temValor[DiaDe(d)] = !Nulo(resultado.Valor(i, "Ocorr2"));
        if (const plat::Variant& ocorr1 = resultado.Valor(i, "Ocorr1"); !Nulo(ocorr1)) {
            Media& m = medias[plat::MonthOf(d)];
            m.Soma += ocorr1.AsDouble();
            ++m.Quantidade;
        }
    }

    std::string nulosApoios;
    for (std::size_t i = 0; i < apoios_.size(); ++i)
        nulosApoios += ", Null";

    for (; data <= dataFinal_; data = plat::IncMonth(data, intervalo)) {
        const auto linha = temValor.find(DiaDe(data));
        if (linha != temValor.end() && linha->second)
            continue;
        const auto media = medias.find(plat::MonthOf(data));
        if (media == medias.end() || media->second.Quantidade == 0)
            continue;
        const std::string valor = FormatarValorSQL(media->second.Soma / media->second.Quantidade);
        const std::string dataSql = FormatarDataSQL(data);
        if (linha != temValor.end()) {
            Executar("UPDATE Resultado  SET Ocorr1 = " + valor + " WHERE Data = " + dataSql);
            Executar("UPDATE Resultado  SET A1 = '*' WHERE Data = " + dataSql);
            Executar("UPDATE Resultado  SET Ocorr2 = " + valor + " WHERE Data = " + dataSql);
            Executar("UPDATE Resultado  SET A2 = '*' WHERE Data = " + dataSql);
        } else {
            // A month no station has data for: nothing in the source to identify it.
            Executar("INSERT INTO Resultado  VALUES (" + dataSql + ", " + std::to_string(plat::MonthOf(data)) + ", " +
                     std::to_string(plat::YearOf(data)) + ", Null, " + valor + ", '*', " + valor +
                     ", '*', False,Null," + std::to_string(contexto_.Nivel) + ",Null" + nulosApoios + ") ");
        }
    }
}

void Calculo::CalcularResumo()
{
    const Registros correlacoes = AbrirConsultaAuxiliar(
        " SELECT EstacaoCodigo, AVG(R0) as MR0, StDev(R0) as DR0, AVG(R1) as MR1, StDev(R1) as DR1, AVG(R2) as MR2, "
        "StDev(R2) as DR2 FROM Correl GROUP BY EstacaoCodigo");
    const Registros totais = AbrirConsulta(
        " SELECT E.EstacaoCodigo, Max(E.Total) as Maximo, AVG(E.Total) as Media,  SUM(NumDiasDeChuva) as SomaNDC, "
        "StDev(E.Total) as Desvio FROM Chuva E GROUP BY E.EstacaoCodigo");

    const auto inserirResumo = [&](long long numero, bool apoio) {
        const std::string codigo = "0" + plat::IntToStr(numero);
        std::string estatisticas = "Null, Null, Null, Null";
        for (std::size_t i = 0; i < totais.Quantidade(); ++i)
            if (totais.Valor(i, "EstacaoCodigo").AsInt64() == numero)
                estatisticas = NumeroOuNull(totais.Valor(i, "Maximo")) + ", " + NumeroOuNull(totais.Valor(i, "Media")) +
                               ", " + InteiroOuNull(totais.Valor(i, "SomaNDC")) + ", " +
                               NumeroOuNull(totais.Valor(i, "Desvio"));
        std::string correlacao = "Null, Null, Null, Null, Null, Null,  Null ";
        if (apoio) {
            std::vector<plat::Variant> r(6, plat::Variant::Null());
            for (std::size_t i = 0; i < correlacoes.Quantidade(); ++i)
                if (correlacoes.Valor(i, "EstacaoCodigo").AsString() == codigo)
                    r = {correlacoes.Valor(i, "MR0"), correlacoes.Valor(i, "MR1"), correlacoes.Valor(i, "MR2"),
                         correlacoes.Valor(i, "DR0"), correlacoes.Valor(i, "DR1"), correlacoes.Valor(i, "DR2")};
            correlacao.clear();
            for (const plat::Variant& valor : r)
                correlacao += NumeroOuNull(valor, 2) + ", ";
            correlacao += " Null ";
        }
        Executar("INSERT INTO Correl  VALUES ('" + codigo + "', 0, " + estatisticas + ", " + correlacao + ")");
    };

    inserirResumo(numeroEstacao_, false);
    for (const Apoio& apoio : apoios_)
        inserirResumo(apoio.Numero, true);
}

}  // namespace engine
