#pragma once
// A temporary database file of synthetic monthly rainfall for the engine's benchmarks:
// a station and its supports following one regional signal, each with its own scale
// and noise, a few months missing or wrong, as real records have them.
#include <filesystem>
#include <string>

#include "platform/data/ADOConnection.h"

namespace bench {

constexpr int kEstacao = 1000;
constexpr int kAnoInicial = 1900;

class BancoSintetico {
public:
    // gauges: the station and its supports (codes kEstacao, kEstacao + 1, ...).
    BancoSintetico(const std::string& nome, int anos, int gauges);
    ~BancoSintetico();
    BancoSintetico(const BancoSintetico&) = delete;
    BancoSintetico& operator=(const BancoSintetico&) = delete;

    plat::TADOConnection& Conexao() { return conexao_; }

private:
    std::filesystem::path arquivo_;
    plat::TADOConnection conexao_;
};

}  // namespace bench
