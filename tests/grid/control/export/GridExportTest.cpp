#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "grid/control/plain/Grid.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/ui/core/application/Application.h"

namespace grid {
namespace {

using plat::Variant;
using Attributes = std::map<std::string, std::string>;

// What an XML reader finds in a data packet.
struct Packet {
    std::string error;
    std::string version;
    bool standalone = false;
    std::string packetVersion;
    std::vector<Attributes> fields;
    std::string lcid;
    std::vector<Attributes> rows;
};

Attributes AttributesOf(const QXmlStreamReader& reader)
{
    Attributes out;
    for (const QXmlStreamAttribute& a : reader.attributes())
        out[a.name().toString().toStdString()] = a.value().toString().toStdString();
    return out;
}

Packet ReadPacket(const std::string& bytes)
{
    Packet packet;
    QXmlStreamReader reader(QByteArray::fromStdString(bytes));
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartDocument()) {
            packet.version = reader.documentVersion().toString().toStdString();
            packet.standalone = reader.isStandaloneDocument();
        }
        if (!reader.isStartElement())
            continue;
        const QString name = reader.name().toString();
        if (name == "DATAPACKET")
            packet.packetVersion = AttributesOf(reader)["Version"];
        else if (name == "FIELD")
            packet.fields.push_back(AttributesOf(reader));
        else if (name == "PARAMS")
            packet.lcid = AttributesOf(reader)["LCID"];
        else if (name == "ROW")
            packet.rows.push_back(AttributesOf(reader));
    }
    if (reader.hasError())
        packet.error = reader.errorString().toStdString();
    return packet;
}

std::vector<std::string> FieldNames(const Packet& packet)
{
    std::vector<std::string> names;
    for (const Attributes& field : packet.fields)
        names.push_back(field.at("attrname") + ":" + field.at("fieldtype"));
    return names;
}

class GridExportTest : public ::testing::Test {
protected:
    GridExportTest() : grid(nullptr)
    {
        plat::Application();
        plat::ResetFormatSettings();
        grid.SetName("Grid1");
    }
    ~GridExportTest() override { plat::ResetFormatSettings(); }

    TtsCol& Column(int dataCol) { return *grid.GridCols().Item(dataCol); }
    std::string File(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    static std::string Read(const std::string& fileName)
    {
        QFile file(QString::fromStdString(fileName));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + fileName);
        return file.readAll().toStdString();
    }

    // Five columns shown in the order Data, Nome, Valor (mm), with Oculta
    // hidden and Foto a picture column; three rows, the second one hidden.
    void FillSurveyGrid()
    {
        grid.SetColCount(6);
        grid.SetRowCount(4);
        grid.SetStoreData(true);
        Column(1).SetFieldName("Nome");
        Column(2).SetHeading("Valor (mm)");
        Column(3).SetHeading("Oculta");
        Column(3).SetVisible(false);
        Column(4).SetHeading("Foto");
        Column(4).SetControlType(ctPicture);
        Column(5).SetFieldName("Data");
        Column(5).SetHeading("Data da leitura");
        Column(5).SetDisplayCol(1);
        grid.SetRowVisible(2, false);
        grid.SetCell(1, 1, Variant("Vírgula, \"aspas\""));
        grid.SetCell(2, 1, Variant(1234.5));
        grid.SetCell(3, 1, Variant("x"));
        grid.SetCell(5, 1, Variant(plat::TDateTime(45356.0)));  // 5 Mar 2024
        grid.SetCell(1, 2, Variant("linha1\r\nlinha2"));
        grid.SetCell(2, 2, Variant("<5 & 'a'>"));
        grid.SetCell(1, 3, Variant("ação"));
    }

    QTemporaryDir dir;
    TtsGrid grid;
};

TEST_F(GridExportTest, CsvHoldsTheShownColumnsInDisplayOrderEveryDataRowAndQuotedTexts)
{
    FillSurveyGrid();
    grid.ExportToCSV(File("grade.csv"));
    // The hidden row stays: the file walks the data rows, not what is shown. No
    // delimiter after a line's last field, which readers would take for one more column.
    EXPECT_EQ(Read(File("grade.csv")),
              "\"Data da leitura\",\"Nome\",\"Valor (mm)\"\r\n"
              "\"05/03/2024\",\"Vírgula, \"\"aspas\"\"\",\"1234,5\"\r\n"
              "\"\",\"linha1\r\nlinha2\",\"<5 & 'a'>\"\r\n"
              "\"\",\"ação\",\"\"\r\n");
    EXPECT_TRUE(grid.RedrawEnabled());
}

TEST_F(GridExportTest, DelimiterCodesStandForTabLineFeedAndCarriageReturn)
{
    FillSurveyGrid();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {",", ","}, {"#9", "\t"}, {"#10", "\n"}, {"#13", "\r"}, {";", ";"}, {"", ""}, {"#10#13", "#10#13"},
    };
    for (const auto& [setting, written] : cases) {
        SCOPED_TRACE(setting);
        grid.SetExportDelimiter(setting);
        grid.ExportToCSV(File("grade.csv"));
        const std::string heading = "\"Data da leitura\"" + written + "\"Nome\"" + written + "\"Valor (mm)\"";
        EXPECT_EQ(Read(File("grade.csv")).substr(0, heading.size() + 2), heading + "\r\n");
        EXPECT_EQ(grid.CSVLine(3), "\"\"" + written + "\"ação\"" + written + "\"\"");
    }
}

TEST_F(GridExportTest, XmlPacketReadsBackWithEveryDataColumnAndTheCellTextsUnchanged)
{
    FillSurveyGrid();
    grid.ExportToXML(File("grade.xml"));
    const std::string bytes = Read(File("grade.xml"));
    const std::string start =
        "<?xml version=\"1.0\"  standalone=\"yes\"?> <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"Nome\" fieldtype=\"string\" /><FIELD ";
    EXPECT_EQ(bytes.substr(0, start.size()), start);
    // An empty line before every row; the packet closes on the last row's line.
    EXPECT_NE(bytes.find("</METADATA> <ROWDATA> \r\n\r\n<ROW Nome="), std::string::npos);
    EXPECT_NE(bytes.find("Data=\"\" />\r\n\r\n<ROW "), std::string::npos);
    const std::string end = " Data=\"\" /></ROWDATA></DATAPACKET>\r\n";
    EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);
    EXPECT_NE(bytes.find("Valor__mm_=\"&lt;5 &amp; &apos;a&apos;>\""), std::string::npos);

    const Packet packet = ReadPacket(bytes);
    ASSERT_EQ(packet.error, "");
    EXPECT_EQ(packet.version, "1.0");
    EXPECT_TRUE(packet.standalone);
    EXPECT_EQ(packet.packetVersion, "2.0");
    EXPECT_EQ(packet.lcid, "1033");
    // Data order, the hidden column included, the picture column left out.
    EXPECT_EQ(FieldNames(packet),
              (std::vector<std::string>{"Nome:string", "Valor__mm_:string", "Oculta:string", "Data:string"}));
    const std::vector<Attributes> rows = {
        {{"Nome", "Vírgula, \"aspas\""}, {"Valor__mm_", "1234,5"}, {"Oculta", "x"}, {"Data", "05/03/2024"}},
        {{"Nome", "linha1\r\nlinha2"}, {"Valor__mm_", "<5 & 'a'>"}, {"Oculta", ""}, {"Data", ""}},
        {{"Nome", "ação"}, {"Valor__mm_", ""}, {"Oculta", ""}, {"Data", ""}},
    };
    EXPECT_EQ(packet.rows, rows);
}

TEST_F(GridExportTest, XmlNamesAreWellFormedAndDistinctWhateverTheHeadings)
{
    grid.SetColCount(9);
    grid.SetRowCount(2);
    grid.SetStoreData(true);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1990", "_1990"}, {"Valor (mm)", "Valor__mm_"}, {"", "_3"},          {"Nome", "Nome"},
        {"Nome", "Nome_5"}, {"Código da estação", "Código_da_estação"}, {"a:b\"&<", "a_b___"}, {"Nome_5", "Nome_5_8"},
    };
    for (int dataCol = 1; dataCol <= 8; ++dataCol) {
        Column(dataCol).SetHeading(cases[static_cast<std::size_t>(dataCol - 1)].first);
        grid.SetCell(dataCol, 1, Variant(std::to_string(dataCol)));
    }
    const Packet packet = ReadPacket(grid.BuildXML());
    ASSERT_EQ(packet.error, "");
    ASSERT_EQ(packet.fields.size(), cases.size());
    ASSERT_EQ(packet.rows.size(), 1u);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        EXPECT_EQ(packet.fields[i].at("attrname"), cases[i].second);
        EXPECT_EQ(packet.rows[0].at(cases[i].second), std::to_string(i + 1));
    }
}

TEST_F(GridExportTest, XmlSettingsShapeThePrologAndThePacketAndAreCopiedByAssigning)
{
    TosXMLExport settings;
    settings.SetEncoding("UTF-8");
    settings.SetVersion("1.0");
    settings.SetDataPacketVersion("");
    settings.SetStandAlone(false);
    grid.SetXMLExport(&settings);
    EXPECT_EQ(grid.XMLExport().Encoding(), "UTF-8");
    EXPECT_EQ(grid.XMLExport().DataPacketVersion(), "");
    EXPECT_FALSE(grid.XMLExport().StandAlone());
    EXPECT_THROW(grid.SetXMLExport(nullptr), plat::EConvertError);

    grid.SetStoreData(true);
    grid.SetCell(1, 1, Variant("ação"));
    grid.ExportToXML(File("grade.xml"));
    const std::string bytes = Read(File("grade.xml"));
    // Without a packet version the packet element stays, so the file keeps one root.
    const std::string start = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?> <DATAPACKET><METADATA>";
    EXPECT_EQ(bytes.substr(0, start.size()), start);
    const Packet packet = ReadPacket(bytes);
    EXPECT_EQ(packet.error, "");
    EXPECT_FALSE(packet.standalone);
    ASSERT_EQ(packet.rows.size(), 4u);
    EXPECT_EQ(packet.rows[0].at("_1"), "ação");
}

TEST_F(GridExportTest, ValuesComeThroughCellLoadedWhileRedrawIsSuspendedEvenWhenLoadingFails)
{
    std::vector<bool> suspended;
    // Only the export's reads count: the grid's own painting loads the cells it shows too.
    grid.OnCellLoaded = [&](plat::TObject*, int col, int row, Variant& value) {
        if (grid.Painting())
            return;
        suspended.push_back(!grid.RedrawEnabled());
        if (col == 4 && row == 4)
            throw plat::Exception("sem valor");
        value = Variant(std::to_string(row * 10 + col));
    };
    grid.SetExportDelimiter(";");
    EXPECT_EQ(grid.CSVLine(2), "\"21\";\"22\";\"23\";\"24\"");
    EXPECT_THROW(grid.ExportToCSV(File("grade.csv")), plat::Exception);
    EXPECT_TRUE(grid.RedrawEnabled());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("grade.csv"))));
    EXPECT_THROW(grid.BuildXML(), plat::Exception);
    EXPECT_TRUE(grid.RedrawEnabled());
    EXPECT_EQ(std::count(suspended.begin() + 4, suspended.end(), false), 0);
}

}  // namespace
}  // namespace grid
