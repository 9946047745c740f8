#pragma once
// A working database on a fresh SQLite file for one test, with the source tables of
// fixtures/esquema.sql, helpers to write monthly series and a monitor that records what
// the calculation says.
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/calculo/CalculoMonitor.h"
#include "engine/base/Registros.h"
#include "platform/rtl/text/DateTime.h"

namespace plat {
class TADOConnection;
}

namespace teste {

// In a series: no source row for that month, or a row whose total is Null.
inline const double SemLinha = std::numeric_limits<double>::quiet_NaN();
inline const double TotalNulo = -1.0;

class BaseTeste {
public:
    BaseTeste();
    ~BaseTeste();

    plat::TADOConnection& Conexao() { return *conexao_; }
    const std::string& Arquivo() const { return arquivo_; }

    void Executar(const std::string& sql);
    // Straight to SQLite, beside the connection, for changes Access SQL cannot express.
    void ExecutarSqlite(const std::string& sql);
    // Statements separated by ";" at line ends, "--" comments skipped.
    void ExecutarTexto(const std::string& texto);
    engine::Registros Consultar(const std::string& sql);

    // Monthly rows of a station from year/month on; rainy days 10 unless given.
    void Serie(int codigo, int nivel, int ano, int mes, const std::vector<double>& totais,
               const std::vector<int>& diasDeChuva = {});
    // One source row; returns its RegistroID.
    int Linha(int codigo, int nivel, int ano, int mes, double total, int diasDeChuva = 10, bool valida = true);
    void Estacao(int codigo, const std::string& nome, double latitude, double longitude, int responsavel = 0);

private:
    std::string pasta_;
    std::string arquivo_;
    std::unique_ptr<plat::TADOConnection> conexao_;
    int proximoRegistro_ = 1;
};

class MonitorTeste : public engine::CalculoMonitor {
public:
    void Mostrar() override { Mostrado = true; }
    void AvancarProgresso(const std::string& texto, int passos) override;
    bool Cancelado() override;
    void Informar(const std::string& texto) override { Mensagens.push_back(texto); }
    void MostrarErro(const std::string& texto) override { Erros.push_back(texto); }
    void Fechar() override { Fechado = true; }

    int CancelarNaVerificacao = 0;  // 0: never
    int Verificacoes = 0;
    int Progresso = 0;
    bool Mostrado = false;
    bool Fechado = false;
    std::vector<std::string> Textos;
    std::vector<int> Posicoes;
    std::vector<std::string> Mensagens;
    std::vector<std::string> Erros;
};

// Reads a value of a snapshot for comparisons: Null as nullopt.
std::optional<double> Numero(const engine::Registros& r, std::size_t linha, const std::string& coluna);
// Texts as they are, "(null)" for Null.
std::string Texto(const engine::Registros& r, std::size_t linha, const std::string& coluna);

}  // namespace teste
