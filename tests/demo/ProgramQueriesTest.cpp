// The demo database answers the program's own statements through its database
// layer: the station table, a sub-basin's station list and a station's period.
#include <gtest/gtest.h>

#include "DemoFolderFixture.h"
#include "demo/ProgramFolder.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/DateTime.h"

namespace demo::testing {
namespace {

class ProgramQueries : public ::testing::Test {
protected:
    ProgramQueries()
    {
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
                                       (SmallFolder() / DatabaseFile).string() + ";");
        connection.Open();
        query.SetConnection(&connection);
    }

    void Open(const std::string& sql)
    {
        query.Close();
        query.SetSQL(sql);
        query.Open();
    }

    plat::TADOConnection connection{nullptr};
    plat::TADOQuery query{nullptr};
};

TEST_F(ProgramQueries, StationTableListsEveryGaugeWithItsEntityAcronym)
{
    Open("SELECT Distinct E.Codigo as Codigo, E.Nome as Nome, E.BaciaCodigo as BaciaCodigo, E.SubBaciaCodigo as "
         "SubBaciaCodigo, Entidade.Sigla as ResponsavelCodigo, E.Latitude as Latitude, E.Longitude as Longitude, "
         "E.Altitude as Altitude, E.UltimaAtualizacao FROM Estacao E left join Entidade on E.ResponsavelCodigo = "
         "Entidade.Codigo WHERE E.Codigo in (select distinct estacaocodigo from chuvas) ");
    int rows = 0;
    for (; !query.Eof(); query.Next()) {
        ++rows;
        EXPECT_FALSE(query.FieldByName("ResponsavelCodigo")->IsNull());
        EXPECT_EQ(query.FieldByName("UltimaAtualizacao")->DataType(), plat::TFieldType::ftDateTime);
        EXPECT_GT(plat::YearOf(query.FieldByName("UltimaAtualizacao")->AsDateTime()), 2000);
    }
    EXPECT_EQ(rows, SmallProfile().gaugeCount);
}

TEST_F(ProgramQueries, SubBasinListWithTheFirstEntityFilterHasStationsInBothSubBasins)
{
    for (const char* sub : {"42", "43"}) {
        Open(std::string("SELECT E.Codigo, E.Nome, E.MunicipioCodigo, E.ResponsavelCodigo, E.Latitude, E.Longitude, "
                         "E.UltimaAtualizacao FROM Estacao E WHERE (E.TipoEstacao = 2) and (E.SubBaciaCodigo = ") +
             sub + ")  and (E.ResponsavelCodigo = 1)");
        EXPECT_FALSE(query.Eof()) << "sub-basin " << sub;
    }
}

TEST_F(ProgramQueries, PeriodOfAGaugeSpansTheProfilesYears)
{
    Open("Select C.EstacaoCodigo, Min(C.Data) as DadosInicio, Max(C.Data) as DadosFim From Chuvas C "
         "WHERE C.EstacaoCodigo in (select Codigo from Estacao where Latitude is null) Group By C.EstacaoCodigo");
    ASSERT_FALSE(query.Eof()) << "the gauge without coordinates has rainfall";
    EXPECT_EQ(plat::YearOf(query.FieldByName("DadosInicio")->AsDateTime()), SmallProfile().firstYear);
    EXPECT_EQ(plat::YearOf(query.FieldByName("DadosFim")->AsDateTime()), SmallProfile().LastYear());
}

}  // namespace
}  // namespace demo::testing
