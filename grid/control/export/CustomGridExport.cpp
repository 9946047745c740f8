#include "grid/control/plain/CustomGridControl.h"
#include "grid/control/props/Columns.h"
#include "grid/control/export/GridExport.h"
#include "platform/rtl/text/StringList.h"

namespace grid {

namespace {

// Keeps the grid from repainting while the export reads its cells, whose
// cell-loaded events may change what it shows.
class RedrawSuspended {
public:
    explicit RedrawSuspended(TtsBaseGrid& grid) : grid_(grid) { grid_.EnableRedraw(false); }
    ~RedrawSuspended() { grid_.EnableRedraw(true); }
    RedrawSuspended(const RedrawSuspended&) = delete;
    RedrawSuspended& operator=(const RedrawSuspended&) = delete;

private:
    TtsBaseGrid& grid_;
};

void SaveLines(const std::string& fileName, plat::TStringList& lines)
{
    lines.SetLineBreak("\r\n");
    lines.SaveToFile(fileName);
}

}  // namespace

void TtsCustomGrid::ExportToCSV(const std::string& fileName)
{
    const RedrawSuspended suspended(*this);
    const std::string delimiter = ExportDelimiterText();
    // The delimiter stands between fields only: one after the last field would make
    // every reader of the file see one more, empty, column.
    std::string heading;
    for (const int dataCol : tsCsvExportCols(*this))
        heading += (heading.empty() ? "" : delimiter) + tsCsvQuote(GridCols().Item(dataCol)->GetHeading());
    plat::TStringList lines;
    lines.Add(heading);
    for (int dataRow = 1; dataRow <= Rows(); ++dataRow)
        lines.Add(CSVLine(dataRow));
    SaveLines(fileName, lines);
}

std::string TtsCustomGrid::CSVLine(int dataRow)
{
    const std::string delimiter = ExportDelimiterText();
    std::string line;
    bool first = true;
    for (const int dataCol : tsCsvExportCols(*this)) {
        line += (first ? "" : delimiter) + tsCsvQuote(tsExportText(Cell(dataCol, dataRow)));
        first = false;
    }
    return line;
}

void TtsCustomGrid::ExportToXML(const std::string& fileName)
{
    plat::TStringList lines;
    lines.SetText(BuildXML());
    SaveLines(fileName, lines);
}

std::string TtsCustomGrid::BuildXML()
{
    std::string text = tsXmlPacketStart(XMLExport()) + XMLMetaData() + " <ROWDATA> ";
    {
        const RedrawSuspended suspended(*this);
        for (int dataRow = 1; dataRow <= Rows(); ++dataRow)
            text += "\n\r" + XMLRow(dataRow);
    }
    return text + tsXmlPacketEnd();
}

std::string TtsCustomGrid::XMLMetaData()
{
    std::string text = "<METADATA><FIELDS>";
    for (const TtsXmlField& field : tsXmlExportFields(*this))
        text += "<FIELD attrname=" + tsCsvQuote(field.name) + " fieldtype=\"string\" />";
    return text + "</FIELDS><PARAMS LCID=\"1033\"/></METADATA>";
}

std::string TtsCustomGrid::XMLRow(int dataRow)
{
    std::string text = "<ROW ";
    for (const TtsXmlField& field : tsXmlExportFields(*this)) {
        const std::string value = CellControlType(field.dataCol, dataRow) == ctPicture
                                      ? std::string()
                                      : tsXmlAttrEscape(tsExportText(Cell(field.dataCol, dataRow)));
        text += field.name + "=\"" + value + "\" ";
    }
    return text + "/>";
}

}  // namespace grid
