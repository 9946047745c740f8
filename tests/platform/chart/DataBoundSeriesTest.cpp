// A series fed from a dataset over a real SQLite file: its points are the fields'
// values, it follows edits but not scrolling, and unbinding stops it following.
#include <filesystem>
#include <fstream>

#include "ChartTestSupport.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/Exceptions.h"

namespace charttest {
namespace {

using namespace plat;

class DataBoundSeriesTest : public ChartTest {
protected:
    DataBoundSeriesTest()
    {
        const std::string file = folder.File("Vazel.mdb");
        std::ofstream(file).close();
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file);
        connection.Open();
        for (const char* statement : {
                 "CREATE TABLE Resultado (Data DATETIME, Observd DOUBLE, Ocorr2 DOUBLE)",
                 "INSERT INTO Resultado VALUES (#1/1/1990#, 120.5, 121)",
                 "INSERT INTO Resultado VALUES (#2/1/1990#, Null, 80)",
                 "INSERT INTO Resultado VALUES (#3/1/1990#, 95.25, 96)",
             })
            connection.Execute(statement);
        query.SetConnection(&connection);
        query.SetSQL("SELECT Data, Observd, Ocorr2 FROM Resultado ORDER BY Data");
        query.Open();
    }

    TADOConnection connection{nullptr};
    TADOQuery query{nullptr};
};

TEST_F(DataBoundSeriesTest, PointsComeFromTheFieldsAndFollowEditsNotScrolling)
{
    TDBChart chart(nullptr);
    chart.Legend().SetVisible(false);
    auto* series = new TLineSeries(&chart);
    series->SetParentChart(&chart);
    series->SetSeriesColor(clRed);
    series->Pointer().SetVisible(true);  // single points between nulls show only as pointers
    series->Pointer().SetStyle(psCircle);
    series->XValues().SetDateTime(true);
    series->XValues().SetValueSource("Data");
    series->YValues().SetValueSource("Observd");
    query.Last();
    series->SetDataSource(&query);

    ASSERT_EQ(series->Count(), 3);
    EXPECT_EQ(series->XValue(0), EncodeDate(1990, 1, 1).Value);
    EXPECT_EQ(series->XValue(2), EncodeDate(1990, 3, 1).Value);
    EXPECT_EQ(series->YValue(0), 120.5);
    EXPECT_TRUE(series->IsNull(1));
    EXPECT_EQ(series->YValue(2), 95.25);
    EXPECT_EQ(query.RecNo(), 3) << "reading the points must not move the dataset";
    chart.BottomAxis().SetDateTimeFormat("mm/yy");
    chart.BottomAxis().SetLabelsAngle(90);
    const QImage image = chart.RenderImage(400, 250);
    image.save(QString::fromStdString((std::filesystem::current_path() / "chart-dates.png").string()));
    EXPECT_GT(FindColour(image, clRed).Count, 20);

    query.First();
    query.Edit();
    query.FieldByName("Observd")->SetAsFloat(10);
    query.Post();
    EXPECT_EQ(series->YValue(0), 10);
    EXPECT_EQ(series->Count(), 3);

    // Another value column, then none: the series stops following.
    series->YValues().SetValueSource("Ocorr2");
    chart.RefreshData();
    EXPECT_EQ(series->YValue(1), 80);
    series->YValues().SetValueSource("");
    query.Next();
    query.Edit();
    query.FieldByName("Ocorr2")->SetAsFloat(5);
    query.Post();
    EXPECT_EQ(series->YValue(1), 80);

    query.Close();
    series->YValues().SetValueSource("Observd");
    chart.RefreshData();
    EXPECT_EQ(series->Count(), 0) << "a closed dataset gives no points";
}

TEST_F(DataBoundSeriesTest, AMissingFieldIsReportedAndAFreedDatasetLeavesTheSeriesUnbound)
{
    TDBChart chart(nullptr);
    TLineSeries series(nullptr);
    series.SetParentChart(&chart);
    series.YValues().SetValueSource("Chuva");
    EXPECT_THROW(series.SetDataSource(&query), EDatabaseError);

    auto other = std::make_unique<TADOQuery>(nullptr);
    other->SetConnection(&connection);
    other->SetSQL("SELECT Data, Observd FROM Resultado");
    other->Open();
    series.YValues().SetValueSource("Observd");
    series.SetDataSource(other.get());
    EXPECT_EQ(series.Count(), 3);
    other.reset();
    EXPECT_EQ(series.DataSource(), nullptr);
    chart.RefreshData();
    EXPECT_NO_THROW(chart.RenderImage(200, 100));
}

}  // namespace
}  // namespace charttest
