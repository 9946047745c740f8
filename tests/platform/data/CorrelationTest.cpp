// The working-table statements of an analysis, run as the engine writes them.
#include <gtest/gtest.h>

#include <cmath>

#include "TestDatabase.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/Exceptions.h"

using namespace plat;

namespace {

const char* const CreateChuva =
    "CREATE TABLE Chuva  (EstacaoCodigo Integer, Data Date, Total Double, NumDiasDeChuva Integer, NivelConsistencia "
    "integer,BruCons Double, RegistroID Integer, Primary Key (EstacaoCodigo, Data, NivelConsistencia))";

const std::string R =
    " ((Sum(T.TotalX * T.TotalY) - ((Sum(T.TotalX)*Sum(T.TotalY))/(Count(T.Data)))) / Sqr((Sum(T.TotalX * T.TotalX) - "
    "((Sum(T.TotalX)*Sum(T.TotalX))*(1/(Count(T.Data))))) *     (Sum(T.TotalY * T.TotalY) - "
    "((Sum(T.TotalY)*Sum(T.TotalY))*(1/(Count(T.Data)))))))";

// The station 100 and its support 200 over five months; in June the station has no total.
const double StationTotals[] = {10, 20, 30, 40, 50};
const double SupportTotals[] = {12, 25, 29, 45, 48};

std::string Insert(int code, int month, const std::string& total, int rainyDays)
{
    return "INSERT INTO Chuva (EstacaoCodigo, Data, Total, NivelConsistencia, NumDiasDeChuva) VALUES (" +
           std::to_string(code) + ", #" + std::to_string(month) + "/1/2000#, " + total + ", 1, " +
           std::to_string(rainyDays) + ")";
}

double Pearson()
{
    const double n = 5;
    double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    for (int i = 0; i < 5; ++i) {
        const double x = StationTotals[i];
        const double y = SupportTotals[i];
        sx += x, sy += y, sxy += x * y, sxx += x * x, syy += y * y;
    }
    return (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
}

double SampleDeviation(const double* values, int n)
{
    double mean = 0;
    for (int i = 0; i < n; ++i)
        mean += values[i] / n;
    double squares = 0;
    for (int i = 0; i < n; ++i)
        squares += (values[i] - mean) * (values[i] - mean);
    return std::sqrt(squares / (n - 1));
}

// Builds Chuva with the fixture, then the views Pareado and Correlacao as the engine writes them.
void BuildCorrelation(testdb::TTestDatabase& db)
{
    db.Run({CreateChuva});
    for (int m = 1; m <= 5; ++m) {
        db.Run({Insert(100, m, std::to_string(static_cast<int>(StationTotals[m - 1])), m),
                Insert(200, m, std::to_string(static_cast<int>(SupportTotals[m - 1])), m + 1)});
    }
    db.Run({Insert(100, 6, "Null", 0), Insert(200, 6, "33", 2), Insert(200, 7, "40", 2)});

    // Both drops fail (nothing to drop) and must not disturb what follows.
    EXPECT_THROW(db.Connection().Execute("DROP VIEW Pareado"), EDatabaseError);
    EXPECT_THROW(db.Connection().Execute("DROP VIEW Correlacao"), EDatabaseError);
    db.Run({"CREATE VIEW Pareado AS SELECT E.EstacaoCodigo as Codigo, E.Data, E.Total as TotalY, D.Total as TotalX, "
            "D.NumDiasDeChuva as NDCX, E.NumDiasDeChuva as NDCY FROM Chuva D, Chuva E WHERE D.Data >= #1/1/2000# and "
            "D.Data <= #12/1/2000# and (E.EstacaoCodigo = 0200) and D.EstacaoCodigo = 0100 and E.Data = D.Data and "
            "E.Total is not null and D.Total is not null",
            "CREATE VIEW Correlacao AS SELECT T.Codigo, " + R + " as Correl," +
                " Sum(T.TotalX) as SomaX, Sum(T.TotalY) as SomaY, Max(T.TotalX) as MaxX, Max(T.TotalY) as MaxY," +
                " Avg(T.TotalY) as MediaY, Sum(T.NDCY) as SomaNDC, StDev(T.TotalY) as DesvPadraoY" +
                ", (Sum(T.TotalX)/Sum(T.TotalY))*(ABS(" + R + ")/" + "1.3" + ") as F1, " +
                " (Sum(T.TotalX)/Sum(T.TotalY))*(" + "1.3" + "/ABS(" + R + ")) as F2 " + " FROM Pareado as T" +
                " GROUP BY T.Codigo"});
}

}  // namespace

TEST(WorkingTables, CorrelationViewGivesPearsonR)
{
    testdb::TTestDatabase db;
    BuildCorrelation(db);
    TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    query.SQL().Add("SELECT * FROM Correlacao");
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    const double r = Pearson();
    EXPECT_EQ(query.FieldByName("Codigo")->AsInteger(), 200);
    EXPECT_NEAR(query.FieldByName("Correl")->AsFloat(), r, 1e-12);
    EXPECT_DOUBLE_EQ(query.FieldByName("SomaX")->AsFloat(), 150);
    EXPECT_DOUBLE_EQ(query.FieldByName("SomaY")->AsFloat(), 159);
    EXPECT_DOUBLE_EQ(query.FieldByName("MaxY")->AsFloat(), 48);
    EXPECT_EQ(query.FieldByName("SomaNDC")->AsInteger(), 2 + 3 + 4 + 5 + 6);
    EXPECT_NEAR(query.FieldByName("DesvPadraoY")->AsFloat(), SampleDeviation(SupportTotals, 5), 1e-12);
    EXPECT_NEAR(query.FieldByName("F1")->AsFloat(), 150.0 / 159.0 * r / 1.3, 1e-12);
    EXPECT_NEAR(query.FieldByName("F2")->AsFloat(), 150.0 / 159.0 * 1.3 / r, 1e-12);
    EXPECT_THROW(query.Edit(), EDatabaseError);  // a view is not written back
}

TEST(WorkingTables, StatisticsOfFewValuesAreNull)
{
    testdb::TTestDatabase db;
    db.Run({CreateChuva, Insert(100, 1, "10", 1), Insert(300, 1, "7", 1), Insert(300, 2, "9", 1)});
    TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    query.SetSQL("SELECT EstacaoCodigo, Max(Total) as MaxY,  Avg(Total) as MediaY, Sum(NumDiasdeChuva) as SomaNDC, "
                 "StDev(Total) as DesvPadraoY  FROM Chuva GROUP BY EstacaoCodigo");
    query.Open();
    ASSERT_EQ(query.RecordCount(), 2);
    EXPECT_TRUE(query.FieldByName("DesvPadraoY")->IsNull());  // one value: no sample deviation
    EXPECT_EQ(query.FieldByName("DesvPadraoY")->AsFloat(), 0.0);
    query.Next();
    EXPECT_NEAR(query.FieldByName("desvpadraoy")->AsFloat(), std::sqrt(2.0), 1e-12);
}

TEST(WorkingTables, InsertSelectStarFillsAWiderTableWithNull)
{
    testdb::TTestDatabase db;
    db.Run({"CREATE TABLE Chuvas (EstacaoCodigo Integer, Data Date, Total Double)",
            "INSERT INTO Chuvas VALUES (100, #1/1/2000#, 12.5)",
            "INSERT INTO Chuvas VALUES (100, #2/1/2000#, 3)",
            "CREATE TABLE ChuvasTemp  (EstacaoCodigo Integer, Data Date, Total Double, compatibilizar Integer)"});
    EXPECT_EQ(db.Connection().Execute("INSERT INTO ChuvasTemp SELECT * FROM Chuvas WHERE Data >= #1/1/2000# and "
                                      "Data <= #1/31/2000#"),
              1);
    TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    query.SetSQL("select * from chuvastemp");
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(query.FieldByName("Total")->AsFloat(), 12.5);
    EXPECT_TRUE(query.FieldByName("compatibilizar")->IsNull());
}

TEST(WorkingTables, NotEqualAllExcludesDatesOfTheSubquery)
{
    testdb::TTestDatabase db;
    db.Run({CreateChuva, Insert(100, 1, "10", 1), Insert(200, 1, "11", 1), Insert(200, 2, "12", 1),
            Insert(200, 3, "13", 1)});
    TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    query.SetSQL("SELECT Q.Data FROM Chuva Q WHERE Q.EstacaoCodigo = 200 and Q.Data <> all (Select Data From Chuva D "
                 "Where 0100 = D.EstacaoCodigo) ORDER BY Q.Data");
    query.Open();
    ASSERT_EQ(query.RecordCount(), 2);
    EXPECT_EQ(query.FieldByName("Data")->AsDateTime(), EncodeDate(2000, 2, 1));
}

TEST(WorkingTables, EstimateStatementsRunAsWritten)
{
    testdb::TTestDatabase db;
    BuildCorrelation(db);
    TADOConnection& c = db.Connection();
    EXPECT_THROW(c.Execute("Drop Table XPareado"), EDatabaseError);
    c.Execute("Create Table XPareado  (Data Date, Codigo Integer, TotalY Double, TotalX Double, Correl Double,  SomaY "
              "Double, SomaX Double, MaxX Double, Primary Key (Data, Codigo))");
    EXPECT_EQ(c.Execute("Insert Into XPareado  Select K.Data, K.Codigo, K.TotalY, K.TotalX, C.Correl, C.SomaY, C.SomaX, "
                        "C.MaxX  From Correlacao C, Pareado K  Where (C.Codigo = K.Codigo) and (K.Codigo = 0200)"),
              5);
    TADOQuery query(nullptr);
    query.SetConnection(&c);
    query.SetSQL("Select * From (Select Data, Count(Data) as NumEst From XPareado Group by Data Order By Data)  Where "
                 "NumEst <> 1");
    query.Open();
    EXPECT_TRUE(query.IsEmpty());

    // Without G5: B1 and B2 bracket the station's total by the support's scaled total.
    const std::string g = "1.3";
    const std::string maxX = "50";
    const std::string b1 = g + "-(K.TotalX*(" + g + "-ABS(K.Correl))/" + maxX + "))) <= K.TotalX and";
    const std::string b2 = " (K.TotalY*(K.SomaX/K.SomaY))*((" + g + "-(K.TotalX*(" + g + "-ABS(K.Correl))/" + maxX +
                           "))/ABS(K.Correl)) >= K.TotalX as Menor ";
    query.Close();
    query.SetSQL(" SELECT Q.Data, Sum(R.Correl * R.Correl * Q.TotalY * R.SomaX / R.SomaY) / Sum(R.Correl * R.Correl) as "
                 "Xn FROM Correlacao R, XPareado Q, (Select *  From (SELECT T.Data, Sum(T.Menor) as soma"
                 " FROM (SELECT K.Data, (K.TotalY*(K.SomaX/K.SomaY))*(ABS(K.Correl)/(" + b1 + b2 +
                 " FROM XPareado K WHERE (K.Codigo = 0200) ORDER BY K.Data) as T GROUP BY T.Data) Where Soma = 0) P"
                 " WHERE Q.Codigo = R.Codigo and P.Data = Q.Data GROUP BY Q.Data UNION"
                 " SELECT Q.Data, Sum(R.Correl * R.Correl * Q.TotalY * R.SomaX / R.SomaY) / Sum(R.Correl * R.Correl) as Xn"
                 " FROM (Select E.EstacaoCodigo as Codigo, E.Data, E.Total as TotalY From Chuva D, Chuva E"
                 " Where E.Data >= #1/1/2000# and E.Data <= #12/1/2000# and (E.EstacaoCodigo = 0200) and 0100 = "
                 "D.EstacaoCodigo and E.Data = D.Data and E.Total is not null and D.Total is null) Q, Correlacao R"
                 " WHERE Q.Codigo = R.Codigo GROUP BY Q.Data");
    query.Open();
    ASSERT_TRUE(query.Locate("Data", Variant(EncodeDate(2000, 6, 1))));
    EXPECT_NEAR(query.FieldByName("Xn")->AsFloat(), 33.0 * 150.0 / 159.0, 1e-9);

    query.Close();
    query.SetSQL("SELECT Q.Data, Sum(R.Correl * R.Correl * Q.TotalY * R.SomaX / R.SomaY) / Sum(R.Correl * R.Correl) as "
                 "Xn FROM Correlacao R, (SELECT E.EstacaoCodigo as Codigo, E.Data, E.Total as TotalY FROM Chuva E WHERE "
                 "(E.EstacaoCodigo = 0200) and E.Data >= #1/1/2000# and E.Data <= #12/1/2000# and E.Total is not null) Q"
                 " WHERE Q.Codigo = R.Codigo and Q.Data <> all (Select Data From Chuva D Where 0100 = D.EstacaoCodigo)"
                 " GROUP BY Q.Data");
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName("Data")->AsDateTime(), EncodeDate(2000, 7, 1));
    EXPECT_NEAR(query.FieldByName("Xn")->AsFloat(), 40.0 * 150.0 / 159.0, 1e-9);
    EXPECT_EQ(c.Execute("INSERT INTO Chuva (EstacaoCodigo, Data, Total, NivelConsistencia) VALUES (0100, #7/1/2000#, "
                        "37.7, 1)"),
              1);
}

TEST(WorkingTables, ResultadoAndCorrelStatementsRunAsWritten)
{
    testdb::TTestDatabase db;
    TADOConnection& c = db.Connection();
    db.Run({"CREATE TABLE Resultado  (Data Date, Mes Integer, Ano Integer, Observd Double, Ocorr1 Double, A1 char(1), "
            "Ocorr2 Double, A2 char(1), Gravar Logical,registroID double,NivelConsistencia double, BruCons double,"
            "Apoio0 Double, Apoio1 Double, Primary Key (Data))",
            "INSERT INTO Resultado  VALUES (#1/1/2000#, 1, 2000 , 10.5, 10.5, Null, 10.5, Null, False, 7,1,0.0, 3.2, Null) ",
            "INSERT INTO Resultado  VALUES (#2/1/2000#, 2, 2000 , Null, Null, Null, Null, Null, False,8,2,0, Null, 4.1) ",
            "UPDATE Resultado SET Ocorr1 = 12.3 WHERE Data = #2/1/2000#", "UPDATE Resultado SET A1 = '*' WHERE Data = #2/1/2000#",
            "UPDATE Resultado SET A2 = ' ' WHERE Data = #1/1/2000# AND A1 = ' '",
            "CREATE TABLE Correl  (EstacaoCodigo String, Mes Integer, Maximo Double, Media Double, NDC Integer, DesvPadrao "
            "Double, R0 Double, R1 Double, R2 Double, F1 Double, F3 Double, F2 Double, F4 Double, Primary Key "
            "(EstacaoCodigo, Mes))",
            "INSERT INTO Correl  VALUES ('0100', 1, 50.0, 30.0, 15, 15.8, Null, Null, Null, Null, Null, Null, Null )",
            "INSERT INTO Correl  VALUES ('1a Correção', 1, 50.0, 30.0, Null, 15.8, Null, Null, Null, Null, Null, Null, Null)"});
    EXPECT_EQ(c.Execute("UPDATE Correl  SET R1 = 0.95 WHERE EstacaoCodigo = '0100' and Mes = 1"), 1);
    // One row per code and pass: a second insert fails on the key.
    EXPECT_THROW(c.Execute("INSERT INTO Correl  VALUES ('0100', 1, 1, 1, 1, 1, Null, Null, Null, Null, Null, Null, Null )"),
                 EDatabaseError);

    TADOQuery query(nullptr);
    query.SetConnection(&c);
    query.SetSQL("SELECT Max(Ocorr1) as Max1, Max(Ocorr2) as Max2, Avg(Ocorr1) as Media1, Avg(Ocorr2) as Media2,  "
                 "StDev(Ocorr1) as Desvio1, StDev(Ocorr2) as Desvio2 FROM Resultado");
    query.Open();
    EXPECT_DOUBLE_EQ(query.FieldByName("Max1")->AsFloat(), 12.3);
    EXPECT_DOUBLE_EQ(query.FieldByName("Media1")->AsFloat(), (10.5 + 12.3) / 2);
    EXPECT_TRUE(query.FieldByName("Desvio2")->IsNull());  // one value

    query.Close();
    query.SetSQL("select max(registroID) as registro from resultado");
    query.Open();
    EXPECT_EQ(query.FieldByName("registro")->AsInteger(), 8);

    query.Close();
    query.SetSQL("Select * from resultado");
    query.Open();
    EXPECT_EQ(query.FieldByName("Data")->AsDateTime(), EncodeDate(2000, 1, 1));
    EXPECT_FALSE(query.FieldByName("Gravar")->AsBoolean());
    EXPECT_TRUE(query.FieldByName("A1")->IsNull());
    query.Next();
    EXPECT_EQ(query.FieldByName("A1")->AsString(), "*");
    EXPECT_DOUBLE_EQ(query.FieldByName("Apoio1")->AsFloat(), 4.1);

    query.Close();
    query.SetSQL("SELECT * FROM Correl ORDER BY EstacaoCodigo");
    query.Open();
    EXPECT_EQ(query.FieldByName("EstacaoCodigo")->AsString(), "0100");
    EXPECT_DOUBLE_EQ(query.FieldByName("R1")->AsFloat(), 0.95);
    query.Next();
    EXPECT_EQ(query.FieldByName("EstacaoCodigo")->AsString(), "1a Correção");
}
