// Export and printing of a bound grid's dataset. The export visits every
// record of the dataset from the first, not only the window's, with the
// grid's redraw and layout locked and the dataset's controls disabled, and
// puts the dataset back on its record afterwards, also when a value or the
// file fails. The CSV file has the visible non-picture columns in display
// order, every field followed by the delimiter; the XML data packet has every
// non-picture column in data order, typed by its field, and escapes values
// only as the packet's readers expect ("&", "'", the double quote and "<").
// Printing goes to the grid's report; the grid lays out no page itself.
#include <string>

#include "grid/control/export/GridExport.h"
#include "grid/control/export/XMLExport.h"
#include "grid/control/menu/GridReport.h"
#include "grid/control/props/Columns.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "grid/support/text/TextRoutines.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/dialogs/Sound.h"

namespace grid {

namespace {

const std::string Quote = "\"";

std::string Quoted(const std::string& text) { return Quote + text + Quote; }

// Lines ended by a carriage return and a line feed; an existing file is replaced.
void SaveLines(const std::string& fileName, plat::TStringList& lines)
{
    lines.SetLineBreak("\r\n");
    lines.SaveToFile(fileName);
}

std::string FieldTypeAttr(const plat::TField* field)
{
    using plat::TFieldType;
    if (field == nullptr)
        return Quoted("string");
    switch (field->DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftMemo: return Quoted("string") + " WIDTH=" + Quoted(std::to_string(field->Size()));
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord: return Quoted("i4");
    case TFieldType::ftAutoInc: return Quoted("i4") + " SUBTYPE=" + Quoted("Autoinc");
    case TFieldType::ftBoolean: return Quoted("boolean");
    case TFieldType::ftFloat:
    case TFieldType::ftBCD: return Quoted("r8");
    case TFieldType::ftCurrency: return Quoted("r8") + " SUBTYPE=" + Quoted("Money");
    case TFieldType::ftDate: return Quoted("date");
    case TFieldType::ftTime: return Quoted("time");
    case TFieldType::ftDateTime: return Quoted("datetime");
    default: return Quoted("string");
    }
}

// What stands between the fields of a line of the CSV file, never after its last
// one, which would make every reader see one more, empty, column. Besides the grid control's codes a
// bound grid knows "#10#13", a line feed followed by a carriage return.
std::string CsvDelimiter(const TtsCustomDBGrid& grid)
{
    if (grid.ExportDelimiter() == "#10#13")
        return "\n\r";
    return grid.ExportDelimiterText();
}

// A value as the packet's attribute text: "&", "'" and the double quote as the
// packet's readers expect them, and "<" too, which may not stand in an attribute
// and left raw would make the whole packet unreadable. Line breaks stay as they
// are: the file is written line by line.
std::string XmlValue(const std::string& text)
{
    std::string out;
    for (const char c : tsXmlEscape(text)) {
        if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
    return out;
}

// The columns of the XML packet: data order, hidden ones too, pictures left out.
std::vector<int> XmlCols(TtsCustomDBGrid& grid)
{
    std::vector<int> cols;
    for (int dataCol = 1; dataCol <= grid.Cols(); ++dataCol)
        if (grid.DBCol(dataCol)->ControlType() != ctPicture)
            cols.push_back(dataCol);
    return cols;
}

}  // namespace

// ---- Printing ---------------------------------------------------------------------------

void TtsCustomDBGrid::Print()
{
    if (GridReport() == nullptr)
        RaiseNoGridReport();
    GridReport()->Print(*this);
}

void TtsCustomDBGrid::Preview()
{
    if (GridReport() == nullptr)
        RaiseNoGridReport();
    GridReport()->Preview(*this);
}

// ---- The dialog and the walk ---------------------------------------------------------------

void TtsCustomDBGrid::ExportDialog()
{
    const plat::TDataSet* dataSet = GetDataSet();
    if (dataSet == nullptr || !dataSet->Active())
        throw plat::Exception("No active Dataset to Export!");
    tsRunExportDialog(
        *this, [this](const std::string& fileName) { ExportToXMLFile(fileName); },
        [this](const std::string& fileName) { ExportToCSVFile(fileName); });
}

void TtsCustomDBGrid::WalkRecords(const std::function<void(const plat::Variant&)>& visit)
{
    plat::TDataSet* dataSet = GetDataSet();
    if (dataSet == nullptr || !dataSet->Active())
        throw plat::Exception("No active Dataset to Export!");
    const std::string saved = dataSet->Bookmark();
    EnableRedraw(false);
    EnableLayout(false);
    dataSet->DisableControls();
    const auto restore = [&] {
        if (!saved.empty() && dataSet->BookmarkNamesRecord(saved))
            dataSet->SetBookmark(saved);
        EnableRedraw(true);
        EnableLayout(true);
        dataSet->EnableControls();
    };
    try {
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            visit(plat::Variant(dataSet->Bookmark()));
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// ---- Delimited text ---------------------------------------------------------------------------

std::string TtsCustomDBGrid::CSVCellText(int dataCol, const plat::Variant& dataRow)
{
    plat::Variant value;
    GetCellValue(dataCol, dataRow, value);
    return tsCsvQuote(tsExportText(value));
}

void TtsCustomDBGrid::GetCSVLine(const plat::Variant& dataRow, std::string& text)
{
    const std::string delimiter = CsvDelimiter(*this);
    bool first = true;
    for (const int dataCol : tsCsvExportCols(*this)) {
        text += (first ? "" : delimiter) + CSVCellText(dataCol, dataRow);
        first = false;
    }
}

void TtsCustomDBGrid::ExportToCSVFile(const std::string& fileName)
{
    const std::string delimiter = CsvDelimiter(*this);
    std::string heading;
    for (const int dataCol : tsCsvExportCols(*this))
        heading += (heading.empty() ? "" : delimiter) + tsCsvQuote(DBCol(dataCol)->GetHeading());
    plat::TStringList lines;
    lines.Add(heading);
    WalkRecords([&](const plat::Variant& dataRow) {
        std::string line;
        GetCSVLine(dataRow, line);
        lines.Add(line);
    });
    SaveLines(fileName, lines);
}

// ---- XML data packet ------------------------------------------------------------------------

std::string TtsCustomDBGrid::XMLEncodingAttr() const
{
    return XMLExport().Encoding().empty() ? std::string() : "encoding=" + Quoted(XMLExport().Encoding());
}

std::string TtsCustomDBGrid::XMLStandaloneAttr() const
{
    return "standalone=" + Quoted(XMLExport().StandAlone() ? "yes" : "no");
}

// Without a version the packet element stays, unversioned, as in the plain
// grid's packet: METADATA and ROWDATA side by side would be two roots.
std::string TtsCustomDBGrid::XMLPacketHeader() const
{
    if (XMLExport().DataPacketVersion().empty())
        return "<DATAPACKET>";
    return "<DATAPACKET Version=" + Quoted(XMLExport().DataPacketVersion()) + ">";
}

void TtsCustomDBGrid::GetXMLMetadata(std::string& text)
{
    text += "<METADATA><FIELDS>";
    for (const int dataCol : XmlCols(*this)) {
        TtsDBCol* col = DBCol(dataCol);
        text += "<FIELD attrname=" + tsCsvQuote(col->GetExportName()) + " fieldtype=" + FieldTypeAttr(col->GetField()) +
                " />";
    }
    text += "</FIELDS><PARAMS LCID=" + Quoted("1033") + "/></METADATA>";
}

std::string TtsCustomDBGrid::XMLFieldValue(int dataCol, const plat::Variant& dataRow)
{
    plat::Variant value;
    GetCellValue(dataCol, dataRow, value);
    TtsDBCol* col = DBCol(dataCol);
    const plat::TDataSet* dataSet = GetDataSet();
    if (!col->FieldName().empty() && dataSet != nullptr) {
        const plat::TField* field = dataSet->FieldByName(col->FieldName());
        if (field->DataType() == plat::TFieldType::ftDateTime)
            return plat::FormatDateTime("yyyymmdd\"T\"hh:nn:sszzz", field->AsDateTime());
        if (field->DataType() == plat::TFieldType::ftDate)
            return plat::FormatDateTime("yyyymmdd", field->AsDateTime());
        return value.IsNull() ? std::string() : XmlValue(tsExportText(value));
    }
    if (EffectiveControlType(dataCol, dataRow) == ctPicture)
        return {};
    return XmlValue(tsExportText(value));
}

void TtsCustomDBGrid::GetXMLRow(const plat::Variant& dataRow, std::string& text)
{
    text += "<ROW ";
    for (const int dataCol : XmlCols(*this))
        text += DBCol(dataCol)->GetExportName() + "=" + tsCsvQuote(XMLFieldValue(dataCol, dataRow)) + " ";
    text += "/>";
}

void TtsCustomDBGrid::GetXMLText(std::string& text)
{
    text += "<?xml version=" + Quoted(XMLExport().Version()) + " " + XMLEncodingAttr() + " " + XMLStandaloneAttr() +
            "?> " + XMLPacketHeader();
    GetXMLMetadata(text);
    text += " <ROWDATA> ";
    int count = 0;
    WalkRecords([&](const plat::Variant& dataRow) {
        text += "\n\r";
        GetXMLRow(dataRow, text);
        ++count;
    });
    if (count > 19)
        plat::MessageBeep();
    text += "</ROWDATA></DATAPACKET>";
}

void TtsCustomDBGrid::ExportToXMLFile(const std::string& fileName)
{
    std::string text;
    GetXMLText(text);
    plat::TStringList lines;
    lines.SetText(text);
    SaveLines(fileName, lines);
}

}  // namespace grid
