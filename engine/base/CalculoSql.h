#pragma once
// The Access SQL texts of the working tables and views of an analysis. Dates, numbers
// and codes arrive already written as SQL literals; these functions only assemble.
#include <string>
#include <vector>

namespace engine::sql {

// What most statements of one run share.
struct Contexto {
    std::string Codigo;       // station code text ("0" + digits, read by SQL as a number)
    std::string DataInicial;  // date literals
    std::string DataFinal;
    int Nivel = 2;            // the level the station is analysed at
    int Outro = 1;            // the other level, carried as BruCons
    std::string Filtro;       // the valid-record condition on prefix E
    std::string FiltroCB;     // the same on prefix CB
};

// "(E.EstacaoCodigo = a or E.EstacaoCodigo = b)"
std::string CondicaoApoios(const std::vector<std::string>& codigos);
// "(K.Codigo = a or K.Codigo = b)" over the tested supports, in list order.
std::string CondicaoTestadas(const std::vector<std::string>& codigos, const std::vector<bool>& testadas);
// "Apoio0 Double, Apoio1 Double, ..."
std::string ColunasApoios(std::size_t quantidade);

// Gives the database the statistics of a working table just filled, so that it pairs
// rows by the table's keys and indexes.
std::string AtualizarEstatisticas(const std::string& tabela);

// The analysis' rows of the source, read once from Chuvas by each calculation and each
// candidate correlation: every other statement reads this copy, so the source is
// scanned once however many passes read it and whether or not it has an index.
inline constexpr const char* kCopiaChuvas = "ChuvasAnalise";

// The keyed copy of the analysis' source rows that every other statement reads: the
// valid rows of the stations of codigos, at both levels, within the period when asked
// (the candidate correlation also wants each candidate's first and last dates), with
// TotalAnual only for annual processing.
std::string CriarCopiaChuvas();
std::string IndexarCopiaChuvas();
// What the copy takes of the source Chuvas E: its columns and the rows' condition.
struct SelecaoCopia {
    std::string Colunas;
    std::string Condicao;
};
SelecaoCopia SelecaoCopiaChuvas(const Contexto& c, const std::vector<std::string>& codigos, bool totalAnual,
                                bool periodo);
// The one statement that fills the copy, in key order.
std::string PreencherCopiaChuvas(const SelecaoCopia& selecao);
// The rows of the copy among the source rowids de to ate, in rowid order: one part of
// the copy read on a connection of its own.
std::string LerParteCopiaChuvas(const SelecaoCopia& selecao, long long de, long long ate);
// The copy's key order over the selected columns, by their positions.
inline constexpr const char* kOrdemCopiaChuvas = "1, 3, 2, 7";
std::string RemoverCopiaChuvas();

std::string CriarChuva();
// tipo 0 (and the candidate correlation and the all-months rebuild), 1 (month mes) or 2.
std::string PreencherChuva(const Contexto& c, const std::string& condicaoApoios, int tipo, int mes);
// A support's raw row gives way to its consisted row of the same date.
std::string RemoverGemeosBrutos(const std::string& codigo);

std::string CriarVisaoPareado(const Contexto& c, const std::string& condicaoApoios);
// r of the pairs, Null where either side is constant or the variance product is not above 0.
std::string ExpressaoCorrelacao();
// The pairs' r, sums and statistics by support; one definition for the whole calculation.
std::string CriarVisaoCorrelacao();
// The rows of Correlacao with the band factors of a correction (g its factor):
// F1 = (SomaX / SomaY) * (|r| / g) and F2 = (SomaX / SomaY) * (g / |r|).
std::string CorrelacaoComFatores(const std::string& g);

std::string CriarXPareado();
std::string InserirParesTestados(const std::string& condicaoTestadas);

// g, the band factor of a pair: maxX is the literal of the station's highest total
// (processing type 1; empty when there is none) or empty to use each pair's K.MaxX.
std::string FatorBanda(const std::string& g, const std::string& g5, bool usaG5, bool maxXDoPar,
                       const std::string& maxX);
std::string Estimativas(const Contexto& c, const std::string& condicaoApoios, const std::string& condicaoTestadas,
                        const std::string& fatorBanda);
std::string EstimativasSemRegistro(const Contexto& c, const std::string& condicaoApoios);

std::string CriarResultado(const std::string& colunasApoios);
// The one-row working table that names the run whose Resultado the base holds.
inline constexpr const char* kMarcaCalculo = "CalculoResultado";
std::string CriarMarcaCalculo();
std::string GravarMarcaCalculo(const std::string& marca);
std::string LerMarcaCalculo();
std::string ApagarMarcaCalculo(const std::string& marca);
std::string CriarCorrel();
std::string CriarApoios();

std::string EstatisticasPorEstacao();
// On the copy, or on the source itself when the copy could not be read from it.
std::string ExisteDadosEstacao(const Contexto& c, bool naCopia = true);
std::string MaximoBruto(const Contexto& c, int nivel);
std::string ContarPares(const Contexto& c, const std::string& condicaoApoios, bool anual);
std::string DetalhesEstacoes(const std::string& filtroC, const std::string& condicaoApoios);

}  // namespace engine::sql
