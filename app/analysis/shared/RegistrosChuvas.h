#pragma once
// What every writer of rainfall rows needs: the next record number of a table
// and the import flags of a row the program writes.
#include <string>

namespace plat {
class TADOConnection;
class TDataSet;
}  // namespace plat

namespace app {

// The status of a value the program wrote: inferred, or doubtful as the analyst marked it.
inline constexpr int StatusInferido = 2;
inline constexpr int StatusDuvidoso = 3;

// Highest record number of a table plus one (1 for an empty table).
double ProximoRegistro(plat::TADOConnection& conexao, const std::string& tabela);
// A row the program writes is valid: not imported, temporary, removed or repeated.
void ZeraMarcasDeImportacao(plat::TDataSet& d);

}  // namespace app
