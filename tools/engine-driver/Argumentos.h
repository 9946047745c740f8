#pragma once
// The command line of the engine driver.
#include <optional>
#include <string>
#include <vector>

#include "engine/calculo/CalculoParametros.h"

namespace tools {

struct Comando {
    enum class Tipo { Calcular, Correlacionar } Acao = Tipo::Calcular;
    // A database file, or else an ODBC data source.
    std::string Banco;
    std::string Fonte;
    int Nivel = 2;
    engine::ParametrosCorrecoes Correcoes;
    engine::ParametrosCorrelacoes Correlacoes;
};

// The parsed command, or nullopt with erro set when the arguments are unusable.
std::optional<Comando> LerArgumentos(const std::vector<std::string>& argumentos, std::string& erro);

std::string Uso();

}  // namespace tools
