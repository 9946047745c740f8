// Export of a bound grid's dataset: every record, not only those in view, as
// delimited text or as an XML data packet, compared byte for byte with the
// fixtures beside this file; the dataset is back on its record afterwards, also
// when the file cannot be written. Printing needs a report.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>
#include <string>

#include "tests/platform/data/TestDatabase.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/data/ADODataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/core/Application.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"

using namespace grid;

namespace {

std::string Read(const std::string& fileName)
{
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + fileName);
    return file.readAll().toStdString();
}

std::string Fixture(const std::string& name)
{
    return Read(std::string(TORVANE_SOURCE_DIR) + "/tests/grid/db/export/fixtures/" + name);
}

class DBExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::Application();
        plat::ResetFormatSettings();
        db.Run({"CREATE TABLE Estacao (Codigo Integer, Nome Varchar(20), Total Double, Leitura DateTime, "
                "Ativa Boolean, Primary Key (Codigo))",
                "INSERT INTO Estacao VALUES (1, 'Rio \"Azul\"', 10.5, '2001-02-03 04:05:06', 1)",
                "INSERT INTO Estacao VALUES (2, 'Vale & Cia', NULL, NULL, 0)",
                "INSERT INTO Estacao VALUES (3, 'D''Água', 3, '1999-12-31', NULL)"});
        table.SetConnection(&db.Connection());
        table.SetTableName("Estacao");
        table.SetSort("Codigo");
        source.SetDataSet(&table);
        grid.SetName("dbgEstacao");
        grid.SetBounds(0, 0, 400, 60);
    }
    void TearDown() override { plat::ResetFormatSettings(); }

    void OpenAndBind()
    {
        table.Open();
        grid.SetDataSourceProp(&source);
    }
    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    testdb::TTestDatabase db;
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    TtsCustomDBGrid grid{nullptr};
    QTemporaryDir dir;
};

}  // namespace

TEST_F(DBExport, EveryRecordGoesOutAsCsvAndXmlAndTheDatasetStaysOnItsRecord)
{
    OpenAndBind();
    table.First();
    table.Next();
    const std::string current = table.Bookmark();
    grid.ExportToCSVFile(Path("estacao.csv"));
    EXPECT_EQ(table.Bookmark(), current);
    grid.ExportToXMLFile(Path("estacao.xml"));
    EXPECT_EQ(table.Bookmark(), current);
    EXPECT_EQ(Read(Path("estacao.csv")), Fixture("estacao.csv"));
    EXPECT_EQ(Read(Path("estacao.xml")), Fixture("estacao.xml"));
}

TEST_F(DBExport, AHiddenColumnLeavesTheCsvButNotTheXmlAndATabFollowsEachField)
{
    OpenAndBind();
    grid.DBCol(2)->SetVisible(false);
    grid.SetExportDelimiter("#9");
    grid.XMLExport().SetEncoding("UTF-8");
    grid.XMLExport().SetStandAlone(false);
    grid.ExportToCSVFile(Path("oculta.csv"));
    grid.ExportToXMLFile(Path("oculta.xml"));
    EXPECT_EQ(Read(Path("oculta.csv")), Fixture("oculta.csv"));
    EXPECT_EQ(Read(Path("oculta.xml")), Fixture("oculta.xml"));
}

TEST_F(DBExport, AnEmptyDatasetWritesTheHeadingOrAnEmptyPacket)
{
    db.Run({"DELETE FROM Estacao"});
    OpenAndBind();
    grid.ExportToCSVFile(Path("vazia.csv"));
    grid.ExportToXMLFile(Path("vazia.xml"));
    EXPECT_EQ(Read(Path("vazia.csv")), Fixture("vazia.csv"));
    EXPECT_EQ(Read(Path("vazia.xml")), Fixture("vazia.xml"));
}

TEST_F(DBExport, WithoutAnOpenDatasetTheDialogRefuses)
{
    plat::ScriptedPrompter prompter;
    for (const bool bound : {false, true}) {
        SCOPED_TRACE(bound);
        if (bound)
            grid.SetDataSourceProp(&source);
        try {
            grid.ExportDialog();
            FAIL() << "no error";
        } catch (const plat::Exception& error) {
            EXPECT_EQ(error.Message(), "No active Dataset to Export!");
        }
    }
    EXPECT_TRUE(prompter.FileDialogs().empty()) << "no dialog shows";
}

TEST_F(DBExport, TheDialogsNameChoosesTheFormat)
{
    OpenAndBind();
    grid.ExportToCSVFile(Path("ref.csv"));
    grid.ExportToXMLFile(Path("ref.xml"));
    plat::ScriptedPrompter prompter;
    struct Case {
        std::string typed;
        std::optional<int> filter;
        std::string written;
        bool xml;
    };
    for (const Case& c : {Case{"dados", std::nullopt, "dados.csv", false}, Case{"Leituras.XML", 1, "Leituras.XML", true},
                          Case{"dados", 2, "dados.xml", true}}) {
        SCOPED_TRACE(c.typed);
        prompter.AnswerFile(Path(c.typed), c.filter);
        grid.ExportDialog();
        EXPECT_EQ(Read(Path(c.written)), Read(Path(c.xml ? "ref.xml" : "ref.csv")));
    }
}

TEST_F(DBExport, AFileThatCannotBeWrittenFailsAfterTheDatasetIsBack)
{
    OpenAndBind();
    table.Last();
    const std::string current = table.Bookmark();
    for (const bool xml : {false, true}) {
        const std::string target = Path("sem/pasta") + (xml ? ".xml" : ".csv");
        EXPECT_THROW(xml ? grid.ExportToXMLFile(target) : grid.ExportToCSVFile(target), plat::Exception);
        EXPECT_EQ(table.Bookmark(), current);
        EXPECT_TRUE(grid.RedrawEnabled());
        EXPECT_FALSE(table.ControlsDisabled());
    }
}

TEST_F(DBExport, PrintAndPreviewNeedAReport)
{
    OpenAndBind();
    for (const bool preview : {false, true}) {
        try {
            preview ? grid.Preview() : grid.Print();
            FAIL() << "no error";
        } catch (const plat::Exception& error) {
            EXPECT_EQ(error.Message(),
                      "Vemlar requires a GridReport component to be associated to this grid to support printing !");
        }
    }
}
