// Timings by the steady clock; a calculation that does not complete says so on the
// error stream, so that a figure of an interrupted run is not taken for a real one.
#include "bench/engine/Medicao.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include "bench/engine/BancoSintetico.h"
#include "engine/calculo/Calculo.h"
#include "engine/base/Funcoes.h"
#include "engine/base/Registros.h"
#include "platform/data/dataset/ADODataSet.h"

namespace bench {

namespace {

class MonitorMudo : public engine::CalculoMonitor {
public:
    void AvancarProgresso(const std::string&, int) override {}
    bool Cancelado() override { return false; }
    void Informar(const std::string& texto) override { std::fprintf(stderr, "%s\n", texto.c_str()); }
    void MostrarErro(const std::string& texto) override { std::fprintf(stderr, "%s\n", texto.c_str()); }
};

std::string Codigo(int numero)
{
    return "0" + std::to_string(numero);
}

}  // namespace

double Mediana(int repeticoes, const std::function<void()>& passo)
{
    std::vector<double> tempos;
    for (int i = 0; i < repeticoes; ++i) {
        const auto inicio = std::chrono::steady_clock::now();
        passo();
        tempos.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    return Mediana(std::move(tempos));
}

double Mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    return valores[valores.size() / 2];
}

engine::ParametrosCorrecoes Parametros(int anos, int apoios, int testadas, int tipo)
{
    engine::ParametrosCorrecoes p;
    p.Codigo = Codigo(kEstacao);
    for (int e = 1; e <= apoios; ++e) {
        p.Apoios.push_back(Codigo(kEstacao + e));
        p.Participantes.push_back(e <= testadas ? "True" : "False");
    }
    p.DataInicial = plat::EncodeDate(kAnoInicial, 1, 1);
    p.DataFinal = plat::EncodeDate(kAnoInicial + anos - 1, 12, 1);
    p.Tipo = tipo;
    return p;
}

double MedirCalculo(plat::TADOConnection& conexao, const engine::ParametrosCorrecoes& p, int repeticoes)
{
    MonitorMudo monitor;
    return Mediana(repeticoes, [&] {
        engine::Calculo calculo(conexao, 1, monitor);
        if (!calculo.CalcularCorrecoes(p))
            std::fprintf(stderr, "the calculation did not complete\n");
    });
}

double MedirLeitura(plat::TADOConnection& conexao, const engine::ParametrosCorrecoes& p, int repeticoes)
{
    std::string codigos = std::to_string(kEstacao);
    for (const std::string& apoio : p.Apoios)
        codigos += ", " + apoio;
    plat::TADOQuery consulta(nullptr);
    consulta.SetConnection(&conexao);
    consulta.SQL().SetText("SELECT * FROM Chuvas WHERE EstacaoCodigo in (" + codigos + ")");
    std::size_t linhas = 0;
    const double tempo = Mediana(repeticoes, [&] {
        consulta.Open();
        linhas = engine::LerRegistros(consulta).Quantidade();
        consulta.Close();
    });
    if (linhas == 0)
        std::fprintf(stderr, "no rows were read\n");
    return tempo;
}

double MedirCopia(plat::TADOConnection& conexao, const engine::ParametrosCorrecoes& p, bool paralela,
                  int repeticoes)
{
    engine::sql::Contexto c;
    c.Codigo = engine::CodigoTexto(p.Codigo);
    c.DataInicial = engine::FormatarDataSQL(p.DataInicial);
    c.DataFinal = engine::FormatarDataSQL(p.DataFinal);
    c.Filtro = engine::FiltroRegistrosValidos("E");
    std::vector<std::string> codigos{c.Codigo};
    for (const std::string& apoio : p.Apoios)
        codigos.push_back(engine::CodigoTexto(apoio));
    const engine::LeituraParalela leitura =
        engine::LeituraCopiaChuvas(engine::sql::SelecaoCopiaChuvas(c, codigos, false, true), 0);
    return Mediana(repeticoes, [&] {
        conexao.BeginTrans();
        conexao.Execute(engine::sql::CriarCopiaChuvas());
        if (!paralela)
            conexao.Execute(leitura.Unica);
        else if (!engine::PreencherEmParalelo(conexao, leitura))
            std::fprintf(stderr, "the parallel read was left to the one statement\n");
        conexao.RollbackTrans();
    });
}

}  // namespace bench
