#include "grid/control/export/GridExport.h"

#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/export/XMLExport.h"
#include "grid/support/text/TextRoutines.h"
#include "platform/rtl/text/Utf8.h"

namespace grid {

namespace {

constexpr char Quote = '"';

bool InRange(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

// The characters XML 1.0 lets a name start with; the colon is left out, since
// a reader that knows namespaces takes it for a prefix.
bool IsNameStartChar(char32_t c)
{
    return InRange(c, 'A', 'Z') || InRange(c, 'a', 'z') || c == '_' || InRange(c, 0xC0, 0xD6) ||
           InRange(c, 0xD8, 0xF6) || InRange(c, 0xF8, 0x2FF) || InRange(c, 0x370, 0x37D) ||
           InRange(c, 0x37F, 0x1FFF) || InRange(c, 0x200C, 0x200D) || InRange(c, 0x2070, 0x218F) ||
           InRange(c, 0x2C00, 0x2FEF) || InRange(c, 0x3001, 0xD7FF) || InRange(c, 0xF900, 0xFDCF) ||
           InRange(c, 0xFDF0, 0xFFFD) || InRange(c, 0x10000, 0xEFFFF);
}

bool IsNameChar(char32_t c)
{
    return IsNameStartChar(c) || c == '-' || c == '.' || InRange(c, '0', '9') || c == 0xB7 ||
           InRange(c, 0x300, 0x36F) || InRange(c, 0x203F, 0x2040);
}

bool IsExportedColumn(const TtsBaseGrid& grid, int dataCol)
{
    return grid.GridCols().Item(dataCol)->ControlType() != ctPicture;
}

}  // namespace

std::string TtsBaseGrid::ExportDelimiterText() const
{
    if (exportDelimiter_ == "#9")
        return "\t";
    if (exportDelimiter_ == "#10")
        return "\n";
    if (exportDelimiter_ == "#13")
        return "\r";
    return exportDelimiter_;
}

std::string tsExportText(const plat::Variant& value)
{
    if (value.Type() == plat::TVarType::varObject || value.IsArray())
        return {};
    return plat::VarToStr(value);
}

std::string tsCsvQuote(const std::string& text)
{
    std::string out(1, Quote);
    for (const char c : text) {
        if (c == Quote)
            out += Quote;
        out += c;
    }
    out += Quote;
    return out;
}

std::string tsXmlAttrEscape(const std::string& text)
{
    const std::string escaped = tsXmlEscape(text);
    std::string out;
    out.reserve(escaped.size());
    for (const char c : escaped) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string tsXmlName(const std::string& name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t size = plat::Utf8CharSizeAt(name, i);
        const char32_t c = plat::Utf8DecodeAt(name, i);
        if (out.empty() && !IsNameStartChar(c))
            out += '_';
        out += IsNameChar(c) && c != 0xFFFD ? name.substr(i, size) : std::string(1, '_');
        i += size;
    }
    return out;
}

std::vector<int> tsCsvExportCols(const TtsBaseGrid& grid)
{
    std::vector<int> cols;
    for (int displayCol = 1; displayCol <= grid.Cols(); ++displayCol) {
        const int dataCol = grid.DataColOf(displayCol);
        if (grid.GridCols().Item(dataCol)->Visible() && IsExportedColumn(grid, dataCol))
            cols.push_back(dataCol);
    }
    return cols;
}

std::vector<TtsXmlField> tsXmlExportFields(const TtsBaseGrid& grid)
{
    std::vector<TtsXmlField> fields;
    const auto taken = [&fields](const std::string& name) {
        return std::any_of(fields.begin(), fields.end(), [&name](const TtsXmlField& f) { return f.name == name; });
    };
    for (int dataCol = 1; dataCol <= grid.Cols(); ++dataCol) {
        if (!IsExportedColumn(grid, dataCol))
            continue;
        std::string name = tsXmlName(grid.GridCols().Item(dataCol)->GetExportName());
        if (name.empty() || taken(name)) {
            name += "_" + std::to_string(dataCol);
            while (taken(name))
                name += '_';
        }
        fields.push_back({dataCol, name});
    }
    return fields;
}

std::string tsXmlPacketStart(const TosXMLExport& settings)
{
    const std::string q(1, Quote);
    const std::string encoding = settings.Encoding().empty() ? "" : "encoding=" + q + settings.Encoding() + q;
    std::string text = "<?xml version=" + q + settings.Version() + q + " " + encoding + " standalone=" + q +
                       (settings.StandAlone() ? "yes" : "no") + q + "?> ";
    // Without a version the packet element stays, unversioned: METADATA and
    // ROWDATA side by side would be two roots, which no XML reader accepts.
    if (settings.DataPacketVersion().empty())
        return text + "<DATAPACKET>";
    return text + "<DATAPACKET Version=" + q + settings.DataPacketVersion() + q + ">";
}

std::string tsXmlPacketEnd() { return "</ROWDATA></DATAPACKET>"; }

}  // namespace grid
