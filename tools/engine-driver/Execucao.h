#pragma once
// Runs a parsed command of the engine driver and prints its tables.
#include <ostream>

#include "tools/engine-driver/Argumentos.h"

namespace tools {

// Exit status: 0 completed, 1 the calculation returned False or failed, 2 the database
// could not be opened.
int Executar(const Comando& comando, std::ostream& saida, std::ostream& erros);

}  // namespace tools
