#pragma once
// The pieces the grids' CSV and XML export share: which columns go out and
// under which names, how a value becomes text, quoting and escaping, and the
// frame of the XML data packet.
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/variant/Variant.h"

namespace grid {

class TtsBaseGrid;
class TosXMLExport;

// The grid menu's "Grid Export" save dialog, owned by grid: a confirmed name of
// more than three characters goes to toXml when it ends in "xml" (any case),
// else to toCsv; a cancelled dialog or a shorter name does nothing.
void tsRunExportDialog(TtsBaseGrid& grid, const std::function<void(const std::string&)>& toXml,
                       const std::function<void(const std::string&)>& toCsv);

// The text of an exported value: empty for Empty and Null, and for a value
// that has no text (an object or an array).
std::string tsExportText(const plat::Variant& value);
// Enclosed in double quotes, every double quote inside doubled.
std::string tsCsvQuote(const std::string& text);
// A text as the value of an XML attribute. Besides "&", "'" and the double
// quote, "<" and the line breaks and tabs are escaped too: "<" may not stand in
// an attribute, and a reader would turn raw breaks and tabs into blanks.
std::string tsXmlAttrEscape(const std::string& text);
// name made a valid XML name: every character a name may not hold becomes
// "_", and "_" goes in front of a first character a name may not start with.
std::string tsXmlName(const std::string& name);

// The data columns the CSV file shows, in display order: visible ones that
// are not picture columns.
std::vector<int> tsCsvExportCols(const TtsBaseGrid& grid);

struct TtsXmlField {
    int dataCol;
    std::string name;
};
// The data columns of the XML packet in data order, hidden ones included,
// picture columns left out, each with its export name as an XML name. A name
// that is empty or already taken gets "_" and its data column behind it, so
// every attribute of a row is a distinct, well-formed name.
std::vector<TtsXmlField> tsXmlExportFields(const TtsBaseGrid& grid);

// The prolog and the opening DATAPACKET tag, and what closes the packet.
std::string tsXmlPacketStart(const TosXMLExport& settings);
std::string tsXmlPacketEnd();

}  // namespace grid
