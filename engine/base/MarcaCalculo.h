#pragma once
// The mark of a calculation: the working tables of an analysis (Resultado, Correl and
// the results window's own) live in the base, not with the analyst, so a second
// analyst's run in the same base replaces them behind a results window that is still
// open. Every run leaves a mark of its own beside Resultado; the set-up window keeps
// the mark of the run it completed, and the results window compares it with the
// base's before it saves or writes back anything.
#include <string>

namespace plat {
class TADOConnection;
}

namespace engine {

// A mark no other run of any analyst of the base is likely to draw: hexadecimal
// digits only.
std::string NovaMarcaCalculo();

// The mark of the run whose working tables the base holds now; empty when the base
// holds none (no run yet, or the tables dropped).
std::string MarcaDoCalculo(plat::TADOConnection& conexao);

// Whether the base still holds the working tables of the run that left this mark
// (an empty mark names no run).
bool CalculoNaBase(plat::TADOConnection& conexao, const std::string& marca);

}  // namespace engine
