#pragma once
// The consistency calculation of one analysis, independent of any window: the working
// tables, the two corrections of each pass with their estimates, the gap filling and
// the statistics, and the correlation of candidate support stations. Every statement
// runs on the working connection handed in; progress, cancel and messages go through
// the monitor.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/calculo/CalculoMonitor.h"
#include "engine/calculo/CalculoParametros.h"
#include "engine/base/CalculoSql.h"
#include "engine/base/LeituraParalela.h"
#include "engine/base/Registros.h"

namespace plat {
class TADOConnection;
class TADOQuery;
class TADOCommand;
}  // namespace plat

namespace engine {

// The code text every working table and statement uses: "0" followed by the digits.
std::string CodigoTexto(const std::string& codigo);

// The copy of the analysis' source rows by selecao, read in parallel parts from a table
// of at least minimoLinhas rowids.
LeituraParalela LeituraCopiaChuvas(const sql::SelecaoCopia& selecao, long long minimoLinhas);

class Calculo {
public:
    // nivelConsistencia: the main window's consistency level (1 raw; anything else consisted).
    Calculo(plat::TADOConnection& conexao, int nivelConsistencia, CalculoMonitor& monitor);
    ~Calculo();
    Calculo(const Calculo&) = delete;
    Calculo& operator=(const Calculo&) = delete;

    // True when the calculation ran to its end; False when the station has no data in the
    // period, the supports are unusable, a query failed or the analyst cancelled. The work
    // runs in one transaction of the connection: committed when complete, else rolled back.
    bool CalcularCorrecoes(const ParametrosCorrecoes& parametros);

    // Fills Apoios with the candidates that have at least three pairs with the station.
    void CalcularCorrelacoes(const ParametrosCorrelacoes& parametros);

    const std::string& Codigo() const { return codigo_; }
    double MaxX() const { return maxX_; }

private:
    // Ends a calculation early without an error of its own: the analyst cancelled, or a
    // query that could not be opened was already reported.
    struct Interrupcao {};
    struct Estatistica {
        plat::Variant Maximo, Media, SomaNDC, Desvio;
    };
    struct Apoio {
        std::string Codigo;     // "0" + digits
        long long Numero = 0;   // the same as a number
        bool Testada = false;
    };

    // The calculation's work in one transaction, from the working objects to the commit.
    bool CalcularNumaTransacao();
    void CorrelacionarNumaTransacao(const ParametrosCorrelacoes& parametros);
    // Runs transacao, a whole transaction, again while another program writing the file
    // refuses it, up to a few seconds in all. Another program's write refuses a
    // transaction's first write at once when the transaction read before it (each would
    // wait for the other); rolled back, it runs again once that program is done.
    static void EsperandoOutroPrograma(const std::function<void()>& transacao);
    // Statements and queries.
    void Executar(const std::string& sql);
    // A "DROP TABLE name" or "DROP VIEW name" whose failure is ignored when the object
    // is not there; one still there after the failure raises the drop's own error.
    void ExecutarIgnorandoFalha(const std::string& sql);
    Registros AbrirConsulta(const std::string& sql);
    Registros AbrirConsultaAuxiliar(const std::string& sql);
    Registros Abrir(plat::TADOQuery& consulta, const std::string& sql);
    void Verificar();
    void AvancarProgresso(const std::string& texto, int passos);

    // Set-up of a run.
    void PrepararContexto(const std::string& codigo, plat::TDateTime dataInicial, plat::TDateTime dataFinal);
    void PrepararApoios(const std::vector<std::string>& codigos, const std::vector<bool>& testadas);
    void AbrirObjetos();
    void FecharObjetos();
    bool ExecutarPassos();

    // The analysis' source rows, read once into their keyed copy (periodo: the analysis
    // period only, else every date).
    void CopiarChuvas(bool periodo);
    // The copy for a calculation; false when the station has no valid row in the period.
    bool CopiarChuvasDaEstacao();
    void RemoverCopiaChuvas();

    // Working tables and views.
    void CriarTabelaChuva(const std::string& condicao, int tipo, int mes);
    // A view is made anew only when its definition changed or a table it reads was
    // dropped (a server drops the views that read a dropped table with it).
    void CriarVisaoPareado(const std::string& condicao);
    void CriarVisaoCorrelacao();
    void EsquecerVisoes();
    void CriarTabelaResultado(int mes);
    void CriarTabelaCorrel(int mes);
    void RemoverVisoes();
    void LerEstatisticasPasso();

    // Estimates and the correction rule.
    void ObterMaxX();
    // correlacao: the rows of the view Correlacao of the correction.
    void CriarXPareado(const Registros& correlacao);
    // Pairs of tested supports lacking a date, taken from the untested ones.
    void InserirParesSubstitutos(const Registros& correlacao);
    Registros CalcularEstimativas(const std::string& g, const Registros& correlacao);
    void Corrigir(int correcao, const std::string& g, const Registros& correlacao);
    void Substituir(int correcao, plat::TDateTime data, double xn);
    void Manter(int correcao, plat::TDateTime data);
    void EstimarDatasSemRegistro(int correcao, std::set<long long>& examinadas);

    // Statistics and gap filling.
    void InserirCorrelacoesApoios(int mes, const Registros& correlacao);
    void AtualizarCorrelacoesSegunda(int mes, const Registros& correlacao);
    void AtualizarR2(int mes);
    void InserirResumoCorrecoes(int mes);
    void PreencherFalhas(int mes);
    void CalcularResumo();

    // Candidate correlation.
    void CriarTabelaApoios();
    void InserirApoios(const ParametrosCorrelacoes& p, const std::vector<std::string>& numPareados);
    std::string SiglaEntidade(const plat::Variant& responsavel);

    plat::TADOConnection& conexao_;
    int nivelConsistencia_;
    CalculoMonitor& monitor_;

    std::unique_ptr<plat::TADOQuery> consulta_;
    std::unique_ptr<plat::TADOQuery> consultaAuxiliar_;
    std::unique_ptr<plat::TADOCommand> comando_;

    std::string codigo_;
    long long numeroEstacao_ = 0;
    double maxX_ = 0.0;
    sql::Contexto contexto_;
    std::vector<Apoio> apoios_;
    std::string condicaoApoios_;
    std::string condicaoTestadas_;
    int tipo_ = 0;
    std::string g1_, g2_, g5_;
    bool usaG5_ = true;
    double limPerCent_ = 0.0;
    double limValue_ = 0.0;
    plat::TDateTime dataInicial_;
    plat::TDateTime dataFinal_;
    std::map<long long, Estatistica> estatisticasPasso_;
    // The definitions the views have now, empty when unknown.
    std::string visaoPareado_;
    std::string visaoCorrelacao_;
};

}  // namespace engine
