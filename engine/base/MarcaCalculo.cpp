// A random number beside the time of the run, read back by a plain query; a base
// without the mark's table holds no run's tables at all.
#include "engine/base/MarcaCalculo.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>

#include "engine/base/CalculoSql.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/Exceptions.h"

namespace engine {

std::string NovaMarcaCalculo()
{
    std::random_device aleatorio;
    const auto agora = std::chrono::system_clock::now().time_since_epoch().count();
    const std::uint64_t marca =
        ((static_cast<std::uint64_t>(aleatorio()) << 32) | aleatorio()) ^ static_cast<std::uint64_t>(agora);
    char texto[17];
    std::snprintf(texto, sizeof texto, "%016llx", static_cast<unsigned long long>(marca));
    return texto;
}

std::string MarcaDoCalculo(plat::TADOConnection& conexao)
{
    try {
        plat::TADOQuery consulta(nullptr);
        consulta.SetConnection(&conexao);
        consulta.SetSQL(sql::LerMarcaCalculo());
        consulta.Open();
        if (consulta.IsEmpty() || consulta.Fields(0)->IsNull())
            return {};
        return consulta.Fields(0)->AsString();
    } catch (const plat::Exception&) {
        return {};
    }
}

bool CalculoNaBase(plat::TADOConnection& conexao, const std::string& marca)
{
    return !marca.empty() && MarcaDoCalculo(conexao) == marca;
}

}  // namespace engine
