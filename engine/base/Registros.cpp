#include "engine/base/Registros.h"

#include <cmath>

#include "engine/base/Funcoes.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace engine {

Registros::Registros(std::vector<std::string> colunas, std::vector<std::vector<plat::Variant>> linhas)
    : colunas_(std::move(colunas)), linhas_(std::move(linhas))
{
}

std::size_t Registros::Indice(const std::string& coluna) const
{
    for (std::size_t i = 0; i < colunas_.size(); ++i)
        if (plat::SameText(colunas_[i], coluna))
            return i;
    throw plat::EDatabaseError("Campo '" + coluna + "' não encontrado");
}

const plat::Variant& Registros::Valor(std::size_t linha, const std::string& coluna) const
{
    return linhas_.at(linha).at(Indice(coluna));
}

Registros LerRegistros(plat::TADOQuery& consulta)
{
    std::vector<std::string> colunas;
    for (int i = 0; i < consulta.FieldCount(); ++i)
        colunas.push_back(consulta.Fields(i)->FieldName());
    std::vector<std::vector<plat::Variant>> linhas;
    linhas.reserve(static_cast<std::size_t>(consulta.RecordCount()));
    for (consulta.First(); !consulta.Eof(); consulta.Next()) {
        std::vector<plat::Variant> linha;
        linha.reserve(colunas.size());
        for (int i = 0; i < consulta.FieldCount(); ++i)
            linha.push_back(consulta.Fields(i)->Value());
        linhas.push_back(std::move(linha));
    }
    return Registros(std::move(colunas), std::move(linhas));
}

bool Nulo(const plat::Variant& valor)
{
    return valor.IsEmptyOrNull();
}

plat::TDateTime DataDe(const plat::Variant& valor)
{
    if (valor.Type() == plat::TVarType::varString) {
        plat::TDateTime data;
        if (plat::TryIsoToDate(valor.AsString(), data))
            return data;
    }
    return valor.AsDateTime();
}

long long DiaDe(plat::TDateTime data)
{
    return static_cast<long long>(std::floor(data.Value));
}

std::string NumeroOuNull(const plat::Variant& valor)
{
    return Nulo(valor) ? std::string("Null") : FormatarValorSQL(valor.AsDouble());
}

std::string NumeroOuNull(const plat::Variant& valor, int decimais)
{
    return Nulo(valor) ? std::string("Null") : FormatarValorSQLDecimais(valor.AsDouble(), decimais);
}

std::string InteiroOuNull(const plat::Variant& valor)
{
    return Nulo(valor) ? std::string("Null") : plat::IntToStr(std::llround(valor.AsDouble()));
}

}  // namespace engine
