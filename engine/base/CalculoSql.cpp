#include "engine/base/CalculoSql.h"

#include "platform/rtl/text/SysUtils.h"

namespace engine::sql {

namespace {

// The station's total at the other level on the row's date, of the kind the row
// carries (a year beside a year, a month beside a month): valid rows only, and one
// value per date even when the source holds several.
std::string SubconsultaBruCons(const Contexto& c, bool anual)
{
    return "(SELECT Max(CB." + std::string(anual ? "TotalAnual" : "Total") + ") FROM " + std::string(kCopiaChuvas) +
           " CB  WHERE CB.EstacaoCodigo= " +
           c.Codigo + " AND CB.NivelConsistencia= " + std::to_string(c.Outro) + " and E.Data = cb.data" + c.FiltroCB +
           ")as BruCons";
}

const char* const kEstimativaPonderada =
    "Sum(R.Correl * R.Correl * Q.TotalY * R.SomaX / R.SomaY) / Sum(R.Correl * R.Correl) as Xn";

}  // namespace

std::string CondicaoApoios(const std::vector<std::string>& codigos)
{
    std::string condicao = "(";
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        if (i > 0)
            condicao += " or ";
        condicao += "E.EstacaoCodigo = " + codigos[i];
    }
    return condicao + ")";
}

std::string CondicaoTestadas(const std::vector<std::string>& codigos, const std::vector<bool>& testadas)
{
    std::string condicao = "(";
    bool primeira = true;
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        if (!testadas[i])
            continue;
        if (!primeira)
            condicao += " or ";
        condicao += "K.Codigo = " + codigos[i];
        primeira = false;
    }
    return condicao + ")";
}

std::string ColunasApoios(std::size_t quantidade)
{
    std::string colunas;
    for (std::size_t i = 0; i < quantidade; ++i) {
        if (i > 0)
            colunas += ", ";
        colunas += "Apoio" + std::to_string(i) + " Double";
    }
    return colunas;
}

std::string AtualizarEstatisticas(const std::string& tabela)
{
    return "ANALYZE " + tabela;
}

std::string CriarCopiaChuvas()
{
    return "CREATE TEMPORARY TABLE " + std::string(kCopiaChuvas) +
           " (EstacaoCodigo Integer, Data Date, NivelConsistencia Integer, Total Double, TotalAnual Double, "
           "NumDiasDeChuva Integer, RegistroID Integer, Importado YesNo, Temporario YesNo, Removido YesNo, "
           "ImportadoRepetido YesNo)";
}

std::string IndexarCopiaChuvas()
{
    return "CREATE INDEX " + std::string(kCopiaChuvas) + "Chave ON " + kCopiaChuvas +
           " (EstacaoCodigo, NivelConsistencia, Data)";
}

SelecaoCopia SelecaoCopiaChuvas(const Contexto& c, const std::vector<std::string>& codigos, bool totalAnual,
                                bool periodo)
{
    // The one selection that reads every row of the source: without an index its cost is
    // the table's rows times this test. An IN list is one lookup in the list for a row
    // of another station, where the chain of ORs was a comparison per code; the stations'
    // code comes first, so that the flags and dates are read only for the analysis' rows.
    SelecaoCopia selecao;
    selecao.Condicao = "E.EstacaoCodigo in (";
    for (std::size_t i = 0; i < codigos.size(); ++i)
        selecao.Condicao += (i > 0 ? ", " : "") + codigos[i];
    selecao.Condicao += ")" + c.Filtro;
    if (periodo)
        selecao.Condicao += " and E.Data >= " + c.DataInicial + " and E.Data <= " + c.DataFinal;
    // A statement reads a column of the source only when the analysis needs it, as the
    // statements this copy stands in for did.
    selecao.Colunas = std::string("E.EstacaoCodigo, E.Data, E.NivelConsistencia, E.Total, ") +
                      (totalAnual ? "E.TotalAnual" : "Null") +
                      ", E.NumDiasDeChuva, E.RegistroID, E.Importado, E.Temporario, E.Removido, E.ImportadoRepetido";
    return selecao;
}

std::string PreencherCopiaChuvas(const SelecaoCopia& selecao)
{
    // In key order, so that every later statement meets the rows in the same order
    // whatever index the source has or lacks.
    return "INSERT INTO " + std::string(kCopiaChuvas) + " SELECT " + selecao.Colunas + " FROM Chuvas E WHERE " +
           selecao.Condicao + " ORDER BY E.EstacaoCodigo, E.NivelConsistencia, E.Data, E.RegistroID";
}

std::string LerParteCopiaChuvas(const SelecaoCopia& selecao, long long de, long long ate)
{
    // The condition stays whole in its parentheses, so that the range bounds every row it takes.
    return "SELECT " + selecao.Colunas + " FROM Chuvas E WHERE E.rowid >= " + std::to_string(de) +
           " and E.rowid <= " + std::to_string(ate) + " and (" + selecao.Condicao + ") ORDER BY E.rowid";
}

std::string RemoverCopiaChuvas()
{
    return "DROP TABLE " + std::string(kCopiaChuvas);
}

std::string CriarChuva()
{
    return "CREATE TABLE Chuva  (EstacaoCodigo Integer, Data Date, Total Double, NumDiasDeChuva Integer, "
           "NivelConsistencia integer,BruCons Double, RegistroID Integer, "
           "Primary Key (EstacaoCodigo, Data, NivelConsistencia))";
}

std::string PreencherChuva(const Contexto& c, const std::string& condicaoApoios, int tipo, int mes)
{
    const std::string total = tipo == 2 ? "E.TotalAnual as Total" : "E.Total";
    std::string sql = "INSERT INTO Chuva  SELECT E.EstacaoCodigo, E.Data, " + total +
                      ", E.NumDiasDeChuva, E.NivelConsistencia," + SubconsultaBruCons(c, tipo == 2) +
                      ", E.RegistroID FROM " + kCopiaChuvas + " E WHERE ((E.EstacaoCodigo = " + c.Codigo +
                      " and E.NivelConsistencia = " + std::to_string(c.Nivel) + " ) or " + condicaoApoios + ") " +
                      c.Filtro + " and E.Data >= " + c.DataInicial + "  and E.Data <= " + c.DataFinal;
    if (tipo == 1)
        sql += "  and (MONTH(E.Data) = " + std::to_string(mes) + ")";
    else if (tipo == 2)
        sql += " and (MONTH(E.Data) = 12)";
    return sql;
}

std::string RemoverGemeosBrutos(const std::string& codigo)
{
    return " DELETE FROM Chuva  WHERE EstacaoCodigo = " + codigo +
           " and NivelConsistencia = 1 and Data in (SELECT Data FROM Chuva  WHERE EstacaoCodigo = " + codigo +
           " and NivelConsistencia = 2) ";
}

std::string CriarVisaoPareado(const Contexto& c, const std::string& condicaoApoios)
{
    return "CREATE VIEW Pareado AS SELECT E.EstacaoCodigo as Codigo, E.Data, E.Total as TotalY, "
           "D.Total as TotalX, D.NumDiasDeChuva as NDCX, E.NumDiasDeChuva as NDCY FROM Chuva D, Chuva E "
           "WHERE D.Data >= " +
           c.DataInicial + " and D.Data <= " + c.DataFinal + " and " + condicaoApoios +
           " and D.EstacaoCodigo = " + c.Codigo +
           " and E.Data = D.Data and E.Total is not null and D.Total is not null";
}

std::string ExpressaoCorrelacao()
{
    const std::string covariancia =
        "(Sum(T.TotalX * T.TotalY) - ((Sum(T.TotalX)*Sum(T.TotalY))/(Count(T.Data))))";
    const std::string variancias =
        "((Sum(T.TotalX * T.TotalX) - ((Sum(T.TotalX)*Sum(T.TotalX))*(1/(Count(T.Data))))) *     "
        "(Sum(T.TotalY * T.TotalY) - ((Sum(T.TotalY)*Sum(T.TotalY))*(1/(Count(T.Data))))))";
    return " IIf(Max(T.TotalX) > Min(T.TotalX) and Max(T.TotalY) > Min(T.TotalY) and " + variancias +
           " > 0, (" + covariancia + " / Sqr(" + variancias + ")), Null)";
}

std::string CriarVisaoCorrelacao()
{
    return "CREATE VIEW Correlacao AS SELECT T.Codigo, " + ExpressaoCorrelacao() +
           " as Correl, Sum(T.TotalX) as SomaX, Sum(T.TotalY) as SomaY, Max(T.TotalX) as MaxX, "
           "Max(T.TotalY) as MaxY, Avg(T.TotalY) as MediaY, Sum(T.NDCY) as SomaNDC, "
           "StDev(T.TotalY) as DesvPadraoY FROM Pareado as T GROUP BY T.Codigo";
}

std::string CorrelacaoComFatores(const std::string& g)
{
    return "SELECT C.*, (C.SomaX/C.SomaY)*(ABS(C.Correl)/" + g + ") as F1,  (C.SomaX/C.SomaY)*(" + g +
           "/ABS(C.Correl)) as F2 FROM Correlacao as C";
}

std::string CriarXPareado()
{
    return "Create Table XPareado  (Data Date, Codigo Integer, TotalY Double, TotalX Double, Correl Double,  "
           "SomaY Double, SomaX Double, MaxX Double, Primary Key (Data, Codigo))";
}

std::string InserirParesTestados(const std::string& condicaoTestadas)
{
    return "Insert Into XPareado  Select K.Data, K.Codigo, K.TotalY, K.TotalX, C.Correl, C.SomaY, C.SomaX, "
           "C.MaxX  From Correlacao C, Pareado K  Where (C.Codigo = K.Codigo) and " +
           condicaoTestadas;
}

std::string FatorBanda(const std::string& g, const std::string& g5, bool usaG5, bool maxXDoPar,
                       const std::string& maxX)
{
    const std::string divisor = maxXDoPar ? "K.MaxX" : maxX;
    const std::string termo = usaG5 ? "K.TotalX*" + g5 + "*(" + g + "-1)/" + divisor
                                    : "K.TotalX*(" + g + "-ABS(K.Correl))/" + divisor;
    if (maxXDoPar)
        return "IIf(K.MaxX > 0, " + g + "-(" + termo + "), " + g + ")";
    // Without a highest total there is nothing to scale by: the band keeps its full width.
    if (maxX.empty())
        return g;
    return g + "-(" + termo + ")";
}

std::string Estimativas(const Contexto& c, const std::string& condicaoApoios, const std::string& condicaoTestadas,
                        const std::string& fatorBanda)
{
    const std::string escalado = "(K.TotalY*(K.SomaX/K.SomaY))";
    const std::string inferior = escalado + "*(ABS(K.Correl)/(" + fatorBanda + "))";
    const std::string superior = escalado + "*((" + fatorBanda + ")/ABS(K.Correl))";
    // A pair without a band (no usable r, g of 0) brackets nothing.
    const std::string menor = "IIf(" + inferior + " <= K.TotalX and " + superior + " >= K.TotalX, 1, 0) as Menor ";
    return std::string(" SELECT Q.Data, ") + kEstimativaPonderada +
           " FROM Correlacao R, XPareado Q, (Select *  From (SELECT T.Data, Sum(T.Menor) as soma"
           " FROM (SELECT K.Data, " +
           menor + " FROM XPareado K WHERE " + condicaoTestadas +
           " ORDER BY K.Data) as T GROUP BY T.Data) Where Soma = 0) P"
           " WHERE Q.Codigo = R.Codigo and P.Data = Q.Data and R.Correl <> 0 GROUP BY Q.Data"
           " UNION SELECT Q.Data, " +
           kEstimativaPonderada +
           " FROM (Select E.EstacaoCodigo as Codigo, E.Data, E.Total as TotalY From Chuva D, Chuva E"
           " Where E.Data >= " +
           c.DataInicial + " and E.Data <= " + c.DataFinal + " and " + condicaoApoios + " and " + c.Codigo +
           " = D.EstacaoCodigo and E.Data = D.Data and E.Total is not null and D.Total is null) Q,"
           " Correlacao R WHERE Q.Codigo = R.Codigo and R.Correl <> 0 GROUP BY Q.Data";
}

std::string EstimativasSemRegistro(const Contexto& c, const std::string& condicaoApoios)
{
    return std::string("SELECT Q.Data, ") + kEstimativaPonderada +
           " FROM Correlacao R, (SELECT E.EstacaoCodigo as Codigo, E.Data, E.Total as TotalY FROM Chuva E WHERE " +
           condicaoApoios + " and E.Data >= " + c.DataInicial + " and E.Data <= " + c.DataFinal +
           " and E.Total is not null) Q WHERE Q.Codigo = R.Codigo and R.Correl <> 0"
           " and Q.Data <> all (Select Data From Chuva D Where " +
           c.Codigo + " = D.EstacaoCodigo) GROUP BY Q.Data";
}

std::string CriarResultado(const std::string& colunasApoios)
{
    return "CREATE TABLE Resultado  (Data Date, Mes Integer, Ano Integer, Observd Double, Ocorr1 Double, "
           "A1 char(1), Ocorr2 Double, A2 char(1), Gravar Logical,registroID double,NivelConsistencia double, "
           "BruCons double," +
           colunasApoios + ", Primary Key (Data))";
}

std::string CriarMarcaCalculo()
{
    return "CREATE TABLE " + std::string(kMarcaCalculo) + " (Marca String)";
}

std::string GravarMarcaCalculo(const std::string& marca)
{
    // The mark is made of hexadecimal digits only.
    return "INSERT INTO " + std::string(kMarcaCalculo) + " (Marca) VALUES ('" + marca + "')";
}

std::string LerMarcaCalculo()
{
    return "SELECT Marca FROM " + std::string(kMarcaCalculo);
}

std::string ApagarMarcaCalculo(const std::string& marca)
{
    // The mark is read back from the base, where anything may stand.
    return "DELETE FROM " + std::string(kMarcaCalculo) + " WHERE Marca = " + plat::QuotedStr(marca);
}

std::string CriarCorrel()
{
    return "CREATE TABLE Correl  (EstacaoCodigo String, Mes Integer, Maximo Double, Media Double, NDC Integer, "
           "DesvPadrao Double, R0 Double, R1 Double, R2 Double, F1 Double, F3 Double, F2 Double, F4 Double, "
           "Primary Key (EstacaoCodigo, Mes))";
}

std::string CriarApoios()
{
    return "CREATE TABLE Apoios  (EstacaoCodigo String, Nome String, Maximo Double, Media Double, NDC Integer, "
           "DesvPadrao Double, R0 Double, SB Integer, Altitude Double, Latitude Double, Longitude Double, "
           "Distancia Double, DataInicio Date, DataFim Date, Entidade String, NumPareados Integer)";
}

std::string EstatisticasPorEstacao()
{
    return "SELECT EstacaoCodigo, Max(Total) as MaxY,  Avg(Total) as MediaY, Sum(NumDiasdeChuva) as SomaNDC, "
           "StDev(Total) as DesvPadraoY  FROM Chuva GROUP BY EstacaoCodigo";
}

std::string ExisteDadosEstacao(const Contexto& c, bool naCopia)
{
    return " SELECT E.EstacaoCodigo FROM " + std::string(naCopia ? kCopiaChuvas : "Chuvas") +
           " E WHERE E.EstacaoCodigo = " + c.Codigo + c.Filtro + " and E.Data >= " + c.DataInicial +
           " and E.Data <= " + c.DataFinal + " and E.NivelConsistencia = " + std::to_string(c.Nivel);
}

std::string MaximoBruto(const Contexto& c, int nivel)
{
    return " SELECT E.EstacaoCodigo, Max(E.Total) as MaxX FROM " + std::string(kCopiaChuvas) +
           " E WHERE E.EstacaoCodigo = " + c.Codigo +
           " and E.Data >= " + c.DataInicial + " and E.Data <= " + c.DataFinal +
           " and E.NivelConsistencia = " + std::to_string(nivel) + c.Filtro + " Group By E.EstacaoCodigo";
}

std::string ContarPares(const Contexto& c, const std::string& condicaoApoios, bool anual)
{
    std::string sql = " SELECT E.EstacaoCodigo as Codigo, Count(E.Data) as NumVal FROM Chuva D, Chuva E WHERE "
                      "D.Data >= " +
                      c.DataInicial + " and D.Data <= " + c.DataFinal + " and " + condicaoApoios +
                      " and D.EstacaoCodigo = " + c.Codigo +
                      " and D.Data = E.Data and E.Total is not null and D.Total is not null";
    if (anual)
        sql += " and (MONTH(E.Data) = 12) and (MONTH(D.Data) = 12) ";
    return sql + " GROUP BY E.EstacaoCodigo";
}

std::string DetalhesEstacoes(const std::string& filtroC, const std::string& condicaoApoios)
{
    return " Select T.Codigo, T.Nome, T.SubBaciaCodigo as SB, T.Altitude, T.Latitude, T.Longitude, "
           "E.DadosInicio, E.DadosFim, T.ResponsavelCodigo From Estacao T,       (Select C.EstacaoCodigo, "
           "Min(C.Data) as DadosInicio, Max(C.Data) as DadosFim from " + std::string(kCopiaChuvas) + " C Where " +
           filtroC + " Group By C.Estacaocodigo) as E  Where E.EstacaoCodigo = T.Codigo and " + condicaoApoios;
}

}  // namespace engine::sql
