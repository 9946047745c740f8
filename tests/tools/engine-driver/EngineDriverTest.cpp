#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/data/connection/ADOConnection.h"
#include "platform/rtl/text/SysUtils.h"
#include "tools/engine-driver/Argumentos.h"
#include "tools/engine-driver/Csv.h"
#include "tests/platform/rtl/LimitedChild.h"

namespace {

std::string Ler(const std::string& caminho)
{
    std::ifstream arquivo(caminho);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

// A database file made from fixtures/exemplo.sql, removed with the object.
class Banco {
public:
    Banco()
    {
        static int contador = 0;
        // Memory-backed when the system has it: the fixture writes row by row.
        const std::filesystem::path raiz = std::filesystem::is_directory("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        pasta_ = raiz /
                 ("torvane-driver-" + std::to_string(::getpid()) + "-" + std::to_string(++contador));
        std::filesystem::create_directories(pasta_);
        arquivo_ = (pasta_ / "exemplo.mdb").string();
        std::ofstream(arquivo_).close();
        plat::TADOConnection conexao(nullptr);
        conexao.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + arquivo_);
        conexao.Open();
        std::istringstream linhas(Ler(std::string(TORVANE_SOURCE_DIR) + "/tests/tools/engine-driver/fixtures/exemplo.sql"));
        for (std::string linha; std::getline(linhas, linha);)
            if (!linha.empty() && linha.rfind("--", 0) != 0)
                conexao.Execute(linha.substr(0, linha.find_last_of(';')));
    }
    ~Banco() { std::filesystem::remove_all(pasta_); }
    const std::string& Arquivo() const { return arquivo_; }
    std::string Caminho(const std::string& nome) const { return (pasta_ / nome).string(); }

private:
    std::filesystem::path pasta_;
    std::string arquivo_;
};

struct Saida {
    int Status = -1;
    std::string Texto;
    std::string Erros;
};

Saida Rodar(const Banco& banco, const std::string& argumentos)
{
    const std::string saida = banco.Caminho("saida.txt");
    const std::string erros = banco.Caminho("erros.txt");
    const int status = std::system((std::string(TORVANE_ENGINE_EXE) + " " + argumentos + " >" + saida + " 2>" + erros).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Ler(saida), Ler(erros)};
}

// The driver in a child process whose file-size limit is bytes, with every signal at its
// default: only the driver's own start-up keeps a write past the limit from ending it.
Saida RodarComLimite(const Banco& banco, const std::string& argumentos, rlim_t bytes)
{
    const std::string saida = banco.Caminho("saida.txt");
    const std::string erros = banco.Caminho("erros.txt");
    const std::string linha =
        "exec " + std::string(TORVANE_ENGINE_EXE) + " " + argumentos + " >" + saida + " 2>" + erros;
    const int fim = test::RunUnderFileSizeLimit(
        bytes,
        [&] {
            ::execl("/bin/sh", "sh", "-c", linha.c_str(), static_cast<char*>(nullptr));
            return false;
        },
        test::ChildStart::WithTheSignalsDefault);
    return {fim, Ler(saida), Ler(erros)};
}

std::string Calcular(const Banco& banco, const std::string& resto)
{
    return "calculate --db " + banco.Arquivo() +
           " --level 1 --station 100 --from 1990-01-01 --to 1990-10-01 --type 0 --g1 1.3 --g2 1.2 --g5 0.5"
           " --lim-percent 10 --lim-value 10 " +
           resto;
}

}  // namespace

TEST(EngineDriver, CalculatePrintsResultadoAndCorrelAsCsv)
{
    Banco banco;
    const Saida s = Rodar(banco, Calcular(banco, "--supports 200,300 --tested 1,1"));
    EXPECT_EQ(s.Status, 0) << s.Erros;
    EXPECT_EQ(s.Erros, "");
    const std::string esperado =
        "Resultado\n"
        "Data,Mes,Ano,Observd,Ocorr1,A1,Ocorr2,A2,Gravar,registroID,NivelConsistencia,BruCons,Apoio0,Apoio1\n"
        "1990-01-01,1,1990,100,100,,100,,False,1,1,,110,50\n"
        "1990-02-01,2,1990,120,120,,120,,False,2,1,,118,65\n"
        "1990-03-01,3,1990,80,80,,80,,False,3,1,,95,38\n"
        "1990-04-01,4,1990,150,150,,150,,False,4,1,,160,80\n"
        "1990-05-01,5,1990,60,60,,60,,False,5,1,,62,28\n"
        "1990-06-01,6,1990,90,90,,90,,False,6,1,,99,45\n"
        "1990-07-01,7,1990,110,110,,110,,False,7,1,,112,52\n"
        "1990-08-01,8,1990,300,300,,146.8,*,False,8,1,,130,60\n"
        "1990-09-01,9,1990,,114.9,*,114.9,*,False,9,1,,100,48\n"
        "1990-10-01,10,1990,,101,*,101,*,False,,,,90,41\n"
        "\n"
        "Correl\n"
        "EstacaoCodigo,Mes,Maximo,Media,NDC,DesvPadrao,R0,R1,R2,F1,F3,F2,F4\n"
        "0100,1,300,126.3,90,75.2,,,,,,,\n"
        "0200,1,160,107.6,100,25.9,0.59,0.6,0.91,0.52,2.5,0.57,2.27\n"
        "0300,1,80,50.7,100,14.8,0.53,0.54,0.91,0.98,5.94,1.09,5.38\n"
        "1a Correção,1,300,122.6,,66.8,,,,,,,\n"
        "2a Correção,1,150,107.3,,27.9,,,,,,,\n";
    EXPECT_EQ(s.Texto, esperado);
}

TEST(EngineDriver, ExitStatusSaysHowTheRunEnded)
{
    Banco banco;
    const Saida semDados = Rodar(banco, "calculate --db " + banco.Arquivo() +
                                            " --level 2 --station 100 --supports 200 --tested 1 --from 1990-01-01"
                                            " --to 1990-10-01 --type 0 --g1 1.3 --g2 1.2 --g5 0.5 --no-g5"
                                            " --lim-percent 10 --lim-value 10");
    EXPECT_EQ(semDados.Status, 1);
    EXPECT_EQ(semDados.Texto, "");
    EXPECT_EQ(semDados.Erros, "Não existe correlação para este período de dados.\n");

    EXPECT_EQ(Rodar(banco, Calcular(banco, "--supports 200,300 --tested 1")).Status, 2);
    EXPECT_EQ(Rodar(banco, Calcular(banco, "--supports 200,x3 --tested 1,1")).Status, 2);
    EXPECT_EQ(Rodar(banco, "calculate --db " + banco.Caminho("nada.mdb")).Status, 2);
    EXPECT_EQ(Rodar(banco, "").Status, 2);
}

TEST(EngineDriver, CorrelatePrintsApoiosAndReportsTooFewPairsOnStandardError)
{
    Banco banco;
    const Saida s = Rodar(banco, "correlate --db " + banco.Arquivo() +
                                     " --level 1 --station 100 --candidates 300,100,200 --from 1990-01-01"
                                     " --to 1990-02-01 --type 0 --lat -20 --lon -45");
    EXPECT_EQ(s.Status, 0);
    // Two months pair only twice; the station is never its own candidate.
    EXPECT_EQ(s.Erros, "Nenhuma estação possui dados suficientes para o cálculo da correlação.\n");
    EXPECT_EQ(s.Texto,
              "Apoios\n"
              "EstacaoCodigo,Nome,Maximo,Media,NDC,DesvPadrao,R0,SB,Altitude,Latitude,Longitude,Distancia,"
              "DataInicio,DataFim,Entidade,NumPareados\n");

    const Saida todas = Rodar(banco, "correlate --db " + banco.Arquivo() +
                                         " --level 1 --station 100 --candidates 300,200 --from 1990-01-01"
                                         " --to 1990-10-01 --type 0 --lat -20 --lon -45");
    EXPECT_EQ(todas.Status, 0);
    EXPECT_EQ(todas.Texto,
              "Apoios\n"
              "EstacaoCodigo,Nome,Maximo,Media,NDC,DesvPadrao,R0,SB,Altitude,Latitude,Longitude,Distancia,"
              "DataInicio,DataFim,Entidade,NumPareados\n"
              "0200,Pau d'Alho,160,107.6,100,25.9,0.59,1,620,-20.1,-45.1,15.7,1990-01-01,1990-10-01,ANA,8\n"
              "0300,Serra,80,50.7,100,14.8,0.53,2,0,-20.3,-44.9,35.1,1990-01-01,1990-10-01,2,8\n");
}

TEST(EngineDriver, PrintsTheSameOnTheDemoBaseWithoutItsIndex)
{
    // An agency's table often lacks the index the demo base has; the engine reads the
    // analysis' rows of it once, so the index changes nothing of what it prints.
    Banco banco;
    const std::filesystem::path demo = std::filesystem::path(TORVANE_BIN_DIR) / "Vazel.mdb";
    ASSERT_TRUE(std::filesystem::exists(demo));
    const auto copia = [&](const std::string& nome, bool indice) {
        const std::string arquivo = banco.Caminho(nome);
        std::filesystem::copy_file(demo, arquivo, std::filesystem::copy_options::overwrite_existing);
        if (!indice) {
            plat::TADOConnection conexao(nullptr);
            conexao.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + arquivo);
            conexao.Open();
            conexao.Execute("DROP INDEX ChuvasEstacaoData");
        }
        return arquivo;
    };
    const std::string periodo = " --from 1971-01-01 --to 2000-12-01";
    const std::string parametros = " --g1 1.3 --g2 1.2 --g5 0.5 --lim-percent 10 --lim-value 10";
    const std::string execucoes[] = {
        "calculate --level 1 --station 194902 --supports 194903,194904,194901 --tested 1,1,0 --type 0" + periodo +
            parametros,
        "calculate --level 1 --station 194902 --supports 194903,194904,194901 --tested 1,1,0 --type 1" + periodo +
            parametros,
        "calculate --level 2 --station 204905 --supports 204801,204906,194804 --tested 1,1,0 --type 2" + periodo +
            parametros,
        "correlate --level 1 --station 194902 --candidates 194903,194904,194901,204902,204905,194806,214902"
        " --type 0 --lat -19.6 --lon -49.2" +
            periodo,
    };
    for (const std::string& execucao : execucoes) {
        const Saida comIndice = Rodar(banco, execucao + " --db " + copia("com-indice.mdb", true));
        const Saida semIndice = Rodar(banco, execucao + " --db " + copia("sem-indice.mdb", false));
        EXPECT_EQ(comIndice.Status, 0) << execucao << "\n" << comIndice.Erros;
        EXPECT_GT(comIndice.Texto.size(), 200u) << execucao;
        EXPECT_EQ(semIndice.Status, comIndice.Status) << execucao;
        EXPECT_EQ(semIndice.Erros, comIndice.Erros) << execucao;
        EXPECT_EQ(semIndice.Texto, comIndice.Texto) << execucao;
    }
}

TEST(EngineDriver, ReadsArgumentsStrictly)
{
    const std::vector<std::string> base{"calculate", "--db", "x.mdb", "--level", "2", "--station", "12",
                                        "--supports", "3,45", "--tested", "1,0", "--from", "1990-01-01",
                                        "--to", "1999-12-01", "--type", "1", "--g1", "1.25", "--g2", "1.2",
                                        "--g5", "0.5", "--lim-percent", "10", "--lim-value", "12.5"};
    std::string erro;
    const auto comando = tools::LerArgumentos(base, erro);
    ASSERT_TRUE(comando) << erro;
    const auto& p = comando->Correcoes;
    EXPECT_EQ(comando->Nivel, 2);
    EXPECT_EQ(p.Codigo, "012");
    EXPECT_EQ(p.Apoios, (std::vector<std::string>{"03", "045"}));
    EXPECT_EQ(p.Participantes, (std::vector<std::string>{"True", "False"}));
    EXPECT_EQ(p.G1, "1,25");
    EXPECT_EQ(p.LimValue, "12,5");
    EXPECT_TRUE(p.UsaG5);
    EXPECT_EQ(p.Tipo, 1);

    const std::pair<std::string, std::string> ruins[] = {
        {"--level", "3"},           {"--station", "-4"},        {"--supports", "3,,4"},
        {"--tested", "1,2"},        {"--from", "1990-13-01"},   {"--to", "1980-01-01"},
        {"--type", "3"},            {"--g1", "1,3"},            {"--lim-value", "dez"},
        {"--from", "1990-01-15"},   {"--to", "1999-12-31"},
    };
    for (const auto& [nome, valor] : ruins) {
        auto argumentos = base;
        for (std::size_t i = 0; i + 1 < argumentos.size(); ++i)
            if (argumentos[i] == nome)
                argumentos[i + 1] = valor;
        EXPECT_FALSE(tools::LerArgumentos(argumentos, erro)) << nome << " " << valor;
    }
    auto semValor = base;
    semValor.pop_back();
    EXPECT_FALSE(tools::LerArgumentos(semValor, erro));
    auto repetido = base;
    repetido.insert(repetido.end(), {"--type", "0"});
    EXPECT_FALSE(tools::LerArgumentos(repetido, erro));
}

TEST(EngineDriver, WritesCsvFields)
{
    EXPECT_EQ(tools::CampoCsv(plat::Variant::Null()), "");
    EXPECT_EQ(tools::CampoCsv(plat::Variant(146.8)), "146.8");
    EXPECT_EQ(tools::CampoCsv(plat::Variant(-0.25)), "-0.25");
    EXPECT_EQ(tools::CampoCsv(plat::Variant(std::int64_t{1990})), "1990");
    EXPECT_EQ(tools::CampoCsv(plat::Variant(plat::EncodeDate(1990, 8, 1))), "1990-08-01");
    EXPECT_EQ(tools::CampoCsv(plat::Variant(false)), "False");
    EXPECT_EQ(tools::CampoCsv(plat::Variant("Pau d'Alho")), "Pau d'Alho");
    EXPECT_EQ(tools::CampoCsv(plat::Variant("a, \"b\"")), "\"a, \"\"b\"\"\"");
}

TEST(EngineDriver, UnderAFileSizeLimitTheRunEndsWithAnErrorAndLeavesTheBaseAsItWas)
{
    Banco banco;
    const std::string antes = Ler(banco.Arquivo());
    // The limit is the base's own size: the tables of a calculation cannot be added to it.
    const Saida s = RodarComLimite(banco, Calcular(banco, "--supports 200,300 --tested 1,1"),
                                   std::filesystem::file_size(banco.Arquivo()));
    EXPECT_EQ(s.Status, 1) << "ended by signal " << -s.Status;
    EXPECT_EQ(s.Texto, "");
    EXPECT_NE(s.Erros.find("erro de leitura ou gravação no disco"), std::string::npos) << s.Erros;
    EXPECT_TRUE(Ler(banco.Arquivo()) == antes);
    EXPECT_FALSE(std::filesystem::exists(banco.Arquivo() + "-journal"));

    // With room again the same run completes on the base left behind.
    const Saida depois = Rodar(banco, Calcular(banco, "--supports 200,300 --tested 1,1"));
    EXPECT_EQ(depois.Status, 0) << depois.Erros;
}

// A base that holds the last run's working tables: the drop of each fails under the limit
// too, and that failure, not the creation that then finds the table still there, is what
// the run reports.
TEST(EngineDriver, UnderAFileSizeLimitABaseWithTheLastRunsTablesReportsTheWriteError)
{
    Banco banco;
    const Saida primeira = Rodar(banco, Calcular(banco, "--supports 200,300 --tested 1,1"));
    ASSERT_EQ(primeira.Status, 0) << primeira.Erros;
    const std::string antes = Ler(banco.Arquivo());
    // The base's pages are all there: a quarter of its size leaves no room for the rollback journal.
    const Saida s = RodarComLimite(banco, Calcular(banco, "--supports 200,300 --tested 1,1"),
                                   std::filesystem::file_size(banco.Arquivo()) / 4);
    EXPECT_EQ(s.Status, 1) << "ended by signal " << -s.Status;
    EXPECT_NE(s.Erros.find("erro de leitura ou gravação no disco. [DROP TABLE Chuva]"), std::string::npos) << s.Erros;
    EXPECT_EQ(s.Erros.find("já existe"), std::string::npos) << s.Erros;
    EXPECT_TRUE(Ler(banco.Arquivo()) == antes);
    EXPECT_FALSE(std::filesystem::exists(banco.Arquivo() + "-journal"));
}
