// What the program reads from "Vazel.mdb" and "Dados.mdb": the register with its
// codes and accented names, and monthly rows whose days add up to their totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "DemoFolderFixture.h"
#include "demo/ProgramFolder.h"

namespace demo::testing {
namespace {

const std::string ValidRow = " Importado = 0 and Temporario = 0 and Removido = 0 and ImportadoRepetido = 0 ";

class DemoDatabase : public ::testing::Test {
protected:
    Db db{SmallFolder() / DatabaseFile};
};

int Tenths(const std::string& text)
{
    return static_cast<int>(std::lround(std::stod(text) * 10.0));
}

TEST_F(DemoDatabase, RegisterHoldsTheGaugesTheOtherStationsAndTheLookups)
{
    const Profile& p = SmallProfile();
    EXPECT_EQ(db.Count("select count(*) from Estacao where TipoEstacao = 2"), p.gaugeCount);
    EXPECT_EQ(db.Count("select count(*) from Estacao where TipoEstacao <> 2"), 2);
    // Only gauges have rainfall, so no other station reaches a station list.
    EXPECT_EQ(db.Count("select count(*) from Estacao where TipoEstacao <> 2 and Codigo in (select EstacaoCodigo from Chuvas)"), 0);
    EXPECT_EQ(db.Count("select count(distinct EstacaoCodigo) from Chuvas"), p.gaugeCount);
    EXPECT_EQ(db.Count("select count(*) from Estacao where Latitude is null and Longitude is null and TipoEstacao = 2"), 1);
    // Gauges lie in the cluster sub-basin and its neighbour, both offering stations
    // of the entity the map shows first.
    EXPECT_EQ(db.Count("select count(*) from Estacao where SubBaciaCodigo not in (42, 43) or BaciaCodigo <> 4"), 0);
    for (const char* sub : {"42", "43"})
        EXPECT_GE(db.Count(std::string("select count(*) from Estacao where TipoEstacao = 2 and ResponsavelCodigo = 1 and SubBaciaCodigo = ") + sub), 1);
    EXPECT_EQ(db.Count("select count(*) from Estacao where MunicipioCodigo not in (select Codigo from Municipio)"), 0);
    EXPECT_EQ(db.Count("select count(*) from Estacao where ResponsavelCodigo not in (select Codigo from Entidade)"), 0);
}

TEST_F(DemoDatabase, CodesAndAccentedNamesReadBack)
{
    std::map<int, std::string> siglas;
    for (const auto& row : db.Rows("select Codigo, Sigla from Entidade"))
        siglas[std::stoi(row[0])] = row[1];
    const std::map<int, std::string> known = {{1, "OVR"}, {2, "DNOS"}, {4, "CODEVASF"}, {5, "INMET"},
                                              {10, "DAEE-SP"}, {11, "SUDENE"}, {52, "SUDERHSA"}, {58, "DNOCS"}};
    for (const auto& [code, sigla] : known)
        EXPECT_EQ(siglas[code], sigla) << code;
    EXPECT_EQ(siglas.size(), known.size() + 1) << "one entity outside the map's eight";

    EXPECT_EQ(db.Count("select count(*) from Municipio where Nome = 'Uberlândia'"), 1);
    EXPECT_EQ(db.Count("select count(*) from Entidade where Nome = 'Superintendência do Desenvolvimento do Nordeste'"), 1);
    EXPECT_GE(db.Count("select count(*) from Estacao where Nome like '%ã%' or Nome like '%é%' or Nome like '%í%'"), 2);
    // A code keeps its digits and is stored as a number, as the statements compare it.
    EXPECT_EQ(db.Count("select count(*) from Estacao where typeof(Codigo) <> 'integer'"), 0);
    EXPECT_EQ(db.Count("select count(*) from Chuvas where typeof(EstacaoCodigo) <> 'integer'"), 0);
}

TEST_F(DemoDatabase, EveryMonthsDaysAddUpToItsTotalWithTheMatchingMaximum)
{
    std::string days;
    for (int d = 1; d <= 31; ++d)
        days += std::string(", Chuva") + (d < 10 ? "0" : "") + std::to_string(d);
    const auto rows = db.Rows("select Data, Total, Maxima, DiaMaxima, NumDiasDeChuva" + days +
                              " from Chuvas where Chuva01 is not null");
    ASSERT_GT(rows.size(), 500u);
    for (const auto& row : rows) {
        const int year = std::stoi(row[0].substr(0, 4));
        const int month = std::stoi(row[0].substr(5, 2));
        ASSERT_EQ(row[0].substr(8), "01") << "Data is the first day of the month";
        const int length = month == 2 ? (year % 4 == 0 ? 29 : 28) : (month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31);
        int sum = 0, rainy = 0, maximum = 0, maxDay = 0;
        for (int d = 1; d <= 31; ++d) {
            const std::string& value = row[4 + d];
            if (d > length) {
                EXPECT_EQ(value, "") << row[0] << " has a value on day " << d;
                continue;
            }
            const int v = Tenths(value);
            sum += v;
            rainy += v > 0;
            if (v > maximum) {
                maximum = v;
                maxDay = d;
            }
        }
        ASSERT_EQ(sum, Tenths(row[1])) << row[0];
        ASSERT_EQ(maximum, Tenths(row[2])) << row[0];
        ASSERT_EQ(rainy, std::stoi(row[4])) << row[0];
        if (maximum > 0) {
            ASSERT_EQ(maxDay, std::stoi(row[3])) << row[0];
        }
    }
}

TEST_F(DemoDatabase, RecordHasGapsOutliersConsistedMonthsAndInvalidRows)
{
    const Profile& p = SmallProfile();
    const long long months = 12LL * p.yearCount;
    const auto perGauge = db.Rows("select EstacaoCodigo, count(*) from Chuvas where NivelConsistencia = 1 and" + ValidRow +
                                  "group by EstacaoCodigo");
    long long missing = 0;
    for (const auto& row : perGauge) {
        EXPECT_LE(std::stoll(row[1]), months) << "one valid level-1 row per month at most, gauge " << row[0];
        missing += months - std::stoll(row[1]);
    }
    EXPECT_GE(missing, 6) << "planted gaps";
    EXPECT_EQ(db.Count("select count(*) from (select EstacaoCodigo, Data, NivelConsistencia from Chuvas where" + ValidRow +
                       "group by 1, 2, 3 having count(*) > 1)"), 0);
    EXPECT_EQ(db.Count("select min(Data) = '" + std::to_string(p.firstYear) + "-01-01' and max(Data) = '" +
                       std::to_string(p.LastYear()) + "-12-01' from Chuvas"), 1);

    EXPECT_EQ(db.Count("select count(distinct EstacaoCodigo) from Chuvas where NivelConsistencia = 2"), p.consistedStations);
    // An estimate written back has no daily values and the status of an inferred value.
    EXPECT_GE(db.Count("select count(*) from Chuvas where NivelConsistencia = 2 and TotalStatus = 2 and Chuva01 is null"), 1);
    for (const char* flag : {"Importado", "Temporario", "Removido", "ImportadoRepetido"})
        EXPECT_GE(db.Count(std::string("select count(*) from Chuvas where ") + flag + " = 1"), 1) << flag;

    // Outliers: months far above what the other gauges measured in the same month.
    EXPECT_GE(db.Count("select count(*) from Chuvas C where NivelConsistencia = 1 and" + ValidRow +
                       "and Total > 3.5 * (select avg(Total) from Chuvas M where M.EstacaoCodigo <> C.EstacaoCodigo and "
                       "M.NivelConsistencia = 1 and M.Data = C.Data and" + ValidRow + ")"), p.outliers);
}

TEST_F(DemoDatabase, DecemberOfACompleteYearCarriesTheYearsTotal)
{
    const auto rows = db.Rows(
        "select D.TotalAnual, (select sum(Total) from Chuvas Y where Y.EstacaoCodigo = D.EstacaoCodigo and "
        "Y.NivelConsistencia = D.NivelConsistencia and substr(Y.Data, 1, 4) = substr(D.Data, 1, 4) and" +
        std::string(" Y.Importado = 0 and Y.Temporario = 0 and Y.Removido = 0 and Y.ImportadoRepetido = 0), "
                    "(select count(*) from Chuvas Y where Y.EstacaoCodigo = D.EstacaoCodigo and "
                    "Y.NivelConsistencia = D.NivelConsistencia and substr(Y.Data, 1, 4) = substr(D.Data, 1, 4) and "
                    "Y.Importado = 0 and Y.Temporario = 0 and Y.Removido = 0 and Y.ImportadoRepetido = 0) "
                    "from Chuvas D where substr(D.Data, 6, 2) = '12' and") + ValidRow);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        if (row[2] == "12") {
            EXPECT_EQ(Tenths(row[0]), Tenths(row[1]));
        } else {
            EXPECT_EQ(row[0], "");
        }
    }
    EXPECT_EQ(db.Count("select count(*) from Chuvas where TotalAnual is not null and substr(Data, 6, 2) <> '12'"), 0);
}

TEST_F(DemoDatabase, ExportTemplateHasAnEmptyChuvasWithTheSameColumns)
{
    const Db dados(SmallFolder() / TemplateFile);
    const auto columns = [](const Db& d) {
        std::vector<std::string> list;
        for (const auto& row : d.Rows("select name, type from pragma_table_info('Chuvas')"))
            list.push_back(row[0] + " " + row[1]);
        return list;
    };
    const auto expected = columns(db);
    ASSERT_EQ(expected.size(), 18u + 62u + 3u);
    EXPECT_EQ(expected.front().substr(0, 11), "RegistroID ");
    EXPECT_EQ(columns(dados), expected);
    EXPECT_EQ(dados.Count("select count(*) from Chuvas"), 0);
}

}  // namespace
}  // namespace demo::testing
