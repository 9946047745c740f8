#pragma once
// A result set read into memory: the engine reads each query once, as a snapshot
// taken when it was opened, and looks rows up by key afterwards.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {
class TADOQuery;
}

namespace engine {

class Registros {
public:
    Registros() = default;
    Registros(std::vector<std::string> colunas, std::vector<std::vector<plat::Variant>> linhas);

    std::size_t Quantidade() const { return linhas_.size(); }
    bool Vazio() const { return linhas_.empty(); }
    // The value of a column (case-insensitive name) on row linha; EDatabaseError when the
    // column does not exist.
    const plat::Variant& Valor(std::size_t linha, const std::string& coluna) const;
    const std::vector<std::string>& Colunas() const { return colunas_; }
    const std::vector<plat::Variant>& Linha(std::size_t linha) const { return linhas_.at(linha); }

private:
    std::size_t Indice(const std::string& coluna) const;

    std::vector<std::string> colunas_;
    std::vector<std::vector<plat::Variant>> linhas_;
};

// Every row of an open query, from its first; the query stays open at its end.
Registros LerRegistros(plat::TADOQuery& consulta);

// Reading values that may be Null.
bool Nulo(const plat::Variant& valor);
// A date column, whether the database hands it over as a date or as ISO text.
plat::TDateTime DataDe(const plat::Variant& valor);
// A whole day number, to use dates as keys.
long long DiaDe(plat::TDateTime data);

// SQL literals of values that may be Null: "Null" or the number.
std::string NumeroOuNull(const plat::Variant& valor);                  // one decimal
std::string NumeroOuNull(const plat::Variant& valor, int decimais);
std::string InteiroOuNull(const plat::Variant& valor);

}  // namespace engine
