#include "tools/engine-driver/Csv.h"

#include <charconv>

#include "platform/rtl/text/SysUtils.h"

namespace tools {

namespace {

std::string Numero(double valor)
{
    char texto[64];
    const auto [fim, ec] = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::general, 15);
    return ec == std::errc() ? std::string(texto, fim) : std::string();
}

std::string Citado(const std::string& texto)
{
    if (texto.find_first_of(",\"\r\n") == std::string::npos)
        return texto;
    return "\"" + plat::StringReplaceAll(texto, "\"", "\"\"") + "\"";
}

}  // namespace

std::string CampoCsv(const plat::Variant& valor)
{
    switch (valor.Type()) {
    case plat::TVarType::varEmpty:
    case plat::TVarType::varNull:
        return std::string();
    case plat::TVarType::varDate:
        return plat::DateToIso(valor.AsDateTime());
    case plat::TVarType::varBoolean:
        return valor.AsBoolean() ? "True" : "False";
    case plat::TVarType::varSingle:
    case plat::TVarType::varDouble:
    case plat::TVarType::varCurrency:
        return Numero(valor.AsDouble());
    case plat::TVarType::varSmallint:
    case plat::TVarType::varInteger:
    case plat::TVarType::varInt64:
    case plat::TVarType::varByte:
        return plat::IntToStr(valor.AsInt64());
    default:
        return Citado(valor.AsString());
    }
}

void ImprimirTabela(std::ostream& saida, const std::string& titulo, const engine::Registros& tabela)
{
    saida << titulo << '\n';
    for (std::size_t i = 0; i < tabela.Colunas().size(); ++i)
        saida << (i ? "," : "") << Citado(tabela.Colunas()[i]);
    saida << '\n';
    for (std::size_t linha = 0; linha < tabela.Quantidade(); ++linha) {
        const auto& valores = tabela.Linha(linha);
        for (std::size_t i = 0; i < valores.size(); ++i)
            saida << (i ? "," : "") << CampoCsv(valores[i]);
        saida << '\n';
    }
}

}  // namespace tools
