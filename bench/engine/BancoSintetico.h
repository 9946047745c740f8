#pragma once
// A temporary database file of synthetic monthly rainfall for the engine's benchmarks:
// a station and its supports following one regional signal, each with its own scale
// and noise, a few months missing or wrong, as real records have them; optionally
// without an index on Chuvas, and among the rows of other stations, as in an agency's
// whole rainfall table.
#include <filesystem>
#include <string>

#include "platform/data/connection/ADOConnection.h"

namespace bench {

constexpr int kEstacao = 1000;
constexpr int kAnoInicial = 1900;
// Codes of the stations whose rows only fill the table.
constexpr int kPrimeiroEnchimento = 100000;

struct OpcoesBanco {
    bool Indice = true;     // Chuvas indexed by (EstacaoCodigo, Data)
    long long Linhas = 0;   // rows of Chuvas in all; other stations' months fill it up to this
};

class BancoSintetico {
public:
    // gauges: the station and its supports (codes kEstacao, kEstacao + 1, ...).
    BancoSintetico(const std::string& nome, int anos, int gauges, const OpcoesBanco& opcoes = {});
    ~BancoSintetico();
    BancoSintetico(const BancoSintetico&) = delete;
    BancoSintetico& operator=(const BancoSintetico&) = delete;

    plat::TADOConnection& Conexao() { return conexao_; }
    long long Linhas() const { return linhas_; }

private:
    std::filesystem::path arquivo_;
    plat::TADOConnection conexao_;
    long long linhas_ = 0;
};

}  // namespace bench
