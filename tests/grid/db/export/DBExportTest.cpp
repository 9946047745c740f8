// Export of a bound grid's dataset: every record, not only those in view, as
// delimited text or as an XML data packet, compared byte for byte with the
// fixtures beside this file; the dataset is back on its record afterwards, also
// when the file cannot be written. Printing needs a report.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/data/TestDatabase.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "tests/grid/control/RecordingReport.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/ui/core/application/Application.h"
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

bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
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
    // Statements straight to the database file, so that a declared type keeps its size.
    void Exec(const std::string& sql)
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db.FileName().c_str(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(raw);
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

TEST_F(DBExport, AHiddenColumnLeavesTheCsvButNotTheXmlAndATabSeparatesTheFields)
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
        EXPECT_TRUE(grid.LayoutEnabled());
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

TEST_F(DBExport, EachDelimiterCodeStandsBetweenTheFieldsAndNoneAfterTheLast)
{
    OpenAndBind();
    struct Case {
        std::string setting;
        std::string written;
    };
    for (const Case& c : {Case{",", ","}, Case{"#9", "\t"}, Case{"#10", "\n"}, Case{"#13", "\r"},
                          Case{"#10#13", "\n\r"}, Case{"#13#10", "#13#10"}, Case{";", ";"}, Case{"", ""}}) {
        SCOPED_TRACE(c.setting);
        grid.SetExportDelimiter(c.setting);
        grid.ExportToCSVFile(Path("d.csv"));
        const std::string& d = c.written;
        std::string heading;
        for (const char* name : {"Codigo", "Nome", "Total", "Leitura", "Ativa"})
            heading += (heading.empty() ? "" : d) + "\"" + name + "\"";
        const std::string first = "\"1\"" + d + "\"Rio \"\"Azul\"\"\"" + d + "\"10,5\"" + d + "\"03/02/2001 04:05:06\"" + d +
                                  "\"1\"\r\n";
        EXPECT_EQ(Read(Path("d.csv")).substr(0, heading.size() + 2 + first.size()), heading + "\r\n" + first);
    }
}

// A table made straight in the file keeps its declared sizes and types: the text's
// width, the money subtype, a memo as text, and a picture column, which neither
// file carries. A column of no field is text; it shows what the cell-loaded event
// gives and is escaped as the rest.
TEST_F(DBExport, FieldTypesGiveThePacketsMetadataAndPicturesStayOut)
{
    Exec("CREATE TABLE Ficha (Codigo INTEGER PRIMARY KEY, Nome VARCHAR(20), Valor CURRENCY, Obs MEMO, Foto IMAGE)");
    Exec("INSERT INTO Ficha VALUES (7, 'Sé', 12.5, 'duas\nlinhas', NULL)");
    Exec("INSERT INTO Ficha VALUES (8, NULL, NULL, NULL, NULL)");
    plat::TADOTable ficha(nullptr);
    ficha.SetConnection(&db.Connection());
    ficha.SetTableName("Ficha");
    ficha.SetSort("Codigo");
    ficha.Open();
    source.SetDataSet(&ficha);
    grid.SetDataSourceProp(&source);
    ASSERT_EQ(grid.DBCol(5)->ControlType(), ctPicture);
    grid.SetFieldState(fsCustomized);
    grid.SetCols(6);
    grid.DBCol(6)->SetHeading("Nota Livre");
    grid.OnCellLoaded = [](plat::TObject*, int dataCol, const plat::Variant&, plat::Variant& value) {
        if (dataCol == 6)
            value = plat::Variant(std::string("a&b\"c'd<"));
    };
    grid.ExportToCSVFile(Path("ficha.csv"));
    grid.ExportToXMLFile(Path("ficha.xml"));
    EXPECT_EQ(Read(Path("ficha.csv")), Fixture("ficha.csv"));
    EXPECT_EQ(Read(Path("ficha.xml")), Fixture("ficha.xml"));
}

TEST_F(DBExport, TheCsvFollowsTheDisplayOrderAndThePacketTheDataOrder)
{
    OpenAndBind();
    grid.MoveCols(3, 1);
    ASSERT_EQ(grid.DataColOf(1), 3);
    grid.ExportToCSVFile(Path("ordem.csv"));
    grid.ExportToXMLFile(Path("ordem.xml"));
    EXPECT_TRUE(StartsWith(Read(Path("ordem.csv")), "\"Total\",\"Codigo\",\"Nome\",\"Leitura\",\"Ativa\"\r\n\"10,5\","));
    EXPECT_EQ(Read(Path("ordem.xml")), Fixture("estacao.xml"));
}

// A customised column whose field the dataset lacks has no value in the CSV file;
// the packet asks the dataset for the field and fails with its error, the dataset
// back on its record and the grid unlocked.
TEST_F(DBExport, AColumnOfAFieldTheDatasetLacksFailsThePacket)
{
    OpenAndBind();
    grid.SetFieldState(fsCustomized);
    grid.SetColFieldName(grid.Cols() + 1, "Vazao");
    table.Last();
    const std::string current = table.Bookmark();
    grid.ExportToCSVFile(Path("falta.csv"));
    EXPECT_TRUE(StartsWith(Read(Path("falta.csv")),
                           "\"Codigo\",\"Nome\",\"Total\",\"Leitura\",\"Ativa\",\"Vazao\"\r\n\"1\",\"Rio \"\"Azul\"\"\",\"10,5\","
                           "\"03/02/2001 04:05:06\",\"1\",\"\"\r\n"));
    try {
        grid.ExportToXMLFile(Path("falta.xml"));
        FAIL() << "no error";
    } catch (const plat::Exception& error) {
        EXPECT_NE(error.Message().find("Vazao"), std::string::npos) << error.Message();
    }
    EXPECT_EQ(table.Bookmark(), current);
    EXPECT_TRUE(grid.RedrawEnabled());
    EXPECT_FALSE(table.ControlsDisabled());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("falta.xml"))));
}

// With a report the grid hands itself over and raises nothing.
TEST_F(DBExport, PrintAndPreviewGoToTheGridsReport)
{
    grid::testing::RecordingReport report(nullptr);
    OpenAndBind();
    grid.SetGridReport(&report);
    grid.Print();
    grid.Preview();
    EXPECT_EQ(report.calls, (std::vector<std::string>{"print dbgEstacao", "preview dbgEstacao"}));
    grid.SetGridReport(nullptr);
}

// A text column carries what the field shows: its display format applied, in both files.
TEST_F(DBExport, ATextColumnExportsTheFieldsDisplayText)
{
    table.SetFieldDisplayFormat("Total", "0.00");
    OpenAndBind();
    grid.ExportToCSVFile(Path("formato.csv"));
    grid.ExportToXMLFile(Path("formato.xml"));
    const std::string csv = Read(Path("formato.csv"));
    EXPECT_NE(csv.find("\"1\",\"Rio \"\"Azul\"\"\",\"10,50\","), std::string::npos) << csv;
    EXPECT_NE(csv.find("\"3\",\"D'Água\",\"3,00\","), std::string::npos) << csv;
    const std::string xml = Read(Path("formato.xml"));
    EXPECT_NE(xml.find(" Total=\"10,50\" "), std::string::npos) << xml;
    EXPECT_NE(xml.find(" Total=\"\" "), std::string::npos) << "Null stays empty";
}

// Without a packet version the packet element stays, unversioned, so that the
// closing tag the packet always ends with closes something.
TEST_F(DBExport, WithoutAPacketVersionThePacketElementStays)
{
    db.Run({"DELETE FROM Estacao"});
    OpenAndBind();
    grid.XMLExport().SetDataPacketVersion("");
    grid.XMLExport().SetVersion("1.1");
    grid.ExportToXMLFile(Path("sem-versao.xml"));
    const std::string xml = Read(Path("sem-versao.xml"));
    EXPECT_TRUE(StartsWith(xml, "<?xml version=\"1.1\"  standalone=\"yes\"?> <DATAPACKET><METADATA><FIELDS>")) << xml;
    EXPECT_NE(xml.find(" <ROWDATA> </ROWDATA></DATAPACKET>\r\n"), std::string::npos) << xml;
}
