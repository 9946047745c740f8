#include "tests/engine/BaseTeste.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Funcoes.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace teste {

namespace {

std::string LerArquivo(const std::string& caminho)
{
    std::ifstream arquivo(caminho);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

int contadorBases = 0;

}  // namespace

BaseTeste::BaseTeste()
{
    namespace fs = std::filesystem;
    // Memory-backed when the system has it: the fixtures write row by row.
    const fs::path raiz = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    pasta_ = (raiz / ("torvane-engine-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(++contadorBases)))
                 .string();
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    arquivo_ = pasta_ + "/Vazel.mdb";
    std::ofstream(arquivo_).close();
    conexao_ = std::make_unique<plat::TADOConnection>(nullptr);
    conexao_->SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + arquivo_);
    conexao_->Open();
    ExecutarTexto(LerArquivo(std::string(TORVANE_SOURCE_DIR) + "/tests/engine/fixtures/esquema.sql"));
}

BaseTeste::~BaseTeste()
{
    conexao_.reset();
    std::error_code erro;
    std::filesystem::remove_all(pasta_, erro);
}

void BaseTeste::Executar(const std::string& sql)
{
    conexao_->Execute(sql);
}

void BaseTeste::ExecutarSqlite(const std::string& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(arquivo_.c_str(), &db) != SQLITE_OK)
        throw plat::EDatabaseError("sqlite3_open");
    char* mensagem = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &mensagem);
    const std::string texto = mensagem ? mensagem : "";
    sqlite3_free(mensagem);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw plat::EDatabaseError(texto);
}

void BaseTeste::ExecutarTexto(const std::string& texto)
{
    std::string comando;
    std::istringstream linhas(texto);
    for (std::string linha; std::getline(linhas, linha);) {
        const std::string limpa = plat::Trim(linha);
        if (limpa.empty() || limpa.rfind("--", 0) == 0)
            continue;
        comando += limpa + " ";
        if (limpa.back() == ';') {
            comando.erase(comando.find_last_of(';'));
            Executar(comando);
            comando.clear();
        }
    }
    if (!plat::Trim(comando).empty())
        Executar(comando);
}

engine::Registros BaseTeste::Consultar(const std::string& sql)
{
    plat::TADOQuery consulta(nullptr);
    consulta.SetConnection(conexao_.get());
    consulta.SQL().SetText(sql);
    consulta.Open();
    return engine::LerRegistros(consulta);
}

int BaseTeste::Linha(int codigo, int nivel, int ano, int mes, double total, int diasDeChuva, bool valida)
{
    const int registro = proximoRegistro_++;
    const std::string valor = total == TotalNulo ? std::string("Null") : engine::FormatarValorSQL(total);
    Executar("INSERT INTO Chuvas VALUES (" + std::to_string(registro) + ", " + std::to_string(codigo) + ", " +
             engine::FormatarDataSQL(plat::EncodeDate(ano, mes, 1)) + ", " + std::to_string(nivel) + ", " + valor +
             ", Null, " + std::to_string(diasDeChuva) + ", 0, 0, " + (valida ? "0" : "1") + ", 0)");
    return registro;
}

void BaseTeste::Serie(int codigo, int nivel, int ano, int mes, const std::vector<double>& totais,
                      const std::vector<int>& diasDeChuva)
{
    for (std::size_t i = 0; i < totais.size(); ++i) {
        const int indice = (mes - 1) + static_cast<int>(i);
        if (!std::isnan(totais[i]))
            Linha(codigo, nivel, ano + indice / 12, indice % 12 + 1, totais[i],
                  i < diasDeChuva.size() ? diasDeChuva[i] : 10);
    }
}

void BaseTeste::Estacao(int codigo, const std::string& nome, double latitude, double longitude, int responsavel)
{
    Executar("INSERT INTO Estacao VALUES (" + std::to_string(codigo) + ", " + plat::QuotedStr(nome) + ", Null, Null, " +
             engine::FormatarValorSQLDecimais(latitude, 4) + ", " + engine::FormatarValorSQLDecimais(longitude, 4) +
             ", " + (responsavel ? std::to_string(responsavel) : std::string("Null")) + ")");
}

void MonitorTeste::AvancarProgresso(const std::string& texto, int passos)
{
    Progresso = std::min(100, Progresso + passos);
    Textos.push_back(texto);
    Posicoes.push_back(Progresso);
}

bool MonitorTeste::Cancelado()
{
    ++Verificacoes;
    return CancelarNaVerificacao > 0 && Verificacoes >= CancelarNaVerificacao;
}

std::optional<double> Numero(const engine::Registros& r, std::size_t linha, const std::string& coluna)
{
    const plat::Variant& valor = r.Valor(linha, coluna);
    if (engine::Nulo(valor))
        return std::nullopt;
    if (valor.Type() == plat::TVarType::varBoolean)
        return valor.AsBoolean() ? 1.0 : 0.0;
    return valor.AsDouble();
}

std::string Texto(const engine::Registros& r, std::size_t linha, const std::string& coluna)
{
    const plat::Variant& valor = r.Valor(linha, coluna);
    if (engine::Nulo(valor))
        return "(null)";
    if (valor.Type() == plat::TVarType::varDate)
        return plat::DateToIso(valor.AsDateTime());
    return valor.AsString();
}

}  // namespace teste
