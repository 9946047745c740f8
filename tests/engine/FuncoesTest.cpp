#include <gtest/gtest.h>

#include <string>

#include "engine/base/Funcoes.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/FormatSettings.h"

using plat::EncodeDate;

TEST(Funcoes, WritesSqlLiteralsMonthNamesAndLabels)
{
    plat::ResetFormatSettings();
    struct Case {
        std::string obtido;
        std::string esperado;
    };
    const Case casos[] = {
        {engine::FormatarValorSQL(1.25), "1.3"},
        {engine::FormatarValorSQLDecimais(-12.5, 2), "-12.50"},
        {engine::FormatarValorSQLDecimais(3, 4), "3.0000"},
        {engine::FormatarValorSQLDecimais(12.345, 2), "12.35"},
        {engine::FormatarValorSQLDecimais(1234.5, 1), "1234.5"},
        // A mean held in binary just under the half still reads 93.65 in 15 digits.
        {engine::FormatarValorSQL(93.64999999999999), "93.7"},
        {engine::FormatarValorSQLDecimais(2.5, 0), "2.5"},  // never fewer than one decimal
        {engine::FormatarValorSQL(1234567.0), "1234567.0"},  // no thousands separator
        {engine::FormatarDataSQL(EncodeDate(2004, 12, 31)), "#12/31/2004#"},
        {engine::FormatarDataSQL(EncodeDate(1985, 3, 1)), "#3/1/1985#"},
        {engine::FormatarMesAno(EncodeDate(2004, 12, 31)), "12/2004"},
        {engine::FormatarMesAno(EncodeDate(1985, 3, 1)), "03/1985"},
        {engine::NomeDoMes(0), "nenhum"},
        {engine::NomeDoMes(13), "nenhum"},
        {engine::NomeDoMes(3), "março"},
        {engine::NomeDoMes(12), "dezembro"},
        {engine::FiltroRegistrosValidos("E"),
         " and E.Importado = 0  and E.Temporario = 0  and E.Removido = 0  and E.ImportadoRepetido = 0 "},
        {engine::FiltroRegistrosValidos(""),
         " and Importado = 0  and Temporario = 0  and Removido = 0  and ImportadoRepetido = 0 "},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(caso.obtido, caso.esperado);
}
