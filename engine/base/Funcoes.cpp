#include "engine/base/Funcoes.h"

#include <array>

#include "platform/rtl/text/SysUtils.h"

namespace engine {

std::string FiltroRegistrosValidos(const std::string& prefixo)
{
    const std::string p = prefixo.empty() ? std::string() : prefixo + ".";
    return " and " + p + "Importado = 0 " + " and " + p + "Temporario = 0 " + " and " + p + "Removido = 0 " +
           " and " + p + "ImportadoRepetido = 0 ";
}

std::string FormatarValorSQLDecimais(double valor, int decimais)
{
    // Formatted in the locale and given a point afterwards, so that the digits
    // are exactly those the analyst sees on screen.
    const std::string padrao = "0.0" + std::string(static_cast<std::size_t>(decimais > 1 ? decimais - 1 : 0), '0');
    return plat::StringReplaceAll(plat::FormatFloat(padrao, valor), ",", ".");
}

std::string FormatarValorSQL(double valor)
{
    return FormatarValorSQLDecimais(valor, 1);
}

std::string FormatarDataSQL(plat::TDateTime data)
{
    int ano = 0;
    int mes = 0;
    int dia = 0;
    plat::DecodeDate(data, ano, mes, dia);
    return "#" + plat::IntToStr(mes) + "/" + plat::IntToStr(dia) + "/" + plat::IntToStr(ano) + "#";
}

std::string NomeDoMes(int mes)
{
    static const std::array<const char*, 12> nomes{"janeiro", "fevereiro", "março",    "abril",
                                                   "maio",    "junho",     "julho",    "agosto",
                                                   "setembro", "outubro",  "novembro", "dezembro"};
    return mes >= 1 && mes <= 12 ? nomes[static_cast<std::size_t>(mes - 1)] : "nenhum";
}

std::string FormatarMesAno(plat::TDateTime data)
{
    int ano = 0;
    int mes = 0;
    int dia = 0;
    plat::DecodeDate(data, ano, mes, dia);
    return plat::FormatFloat("00", mes) + "/" + plat::IntToStr(ano);
}

}  // namespace engine
