#include <memory>

#include "grid/control/export/GridExport.h"
#include "grid/control/plain/CustomGridControl.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"
#include "platform/ui/dialogs/Dialogs.h"

namespace grid {

void tsRunExportDialog(TtsBaseGrid& grid, const std::function<void(const std::string&)>& toXml,
                       const std::function<void(const std::string&)>& toCsv)
{
    const auto dialog = std::make_unique<plat::TSaveDialog>(&grid);
    dialog->SetTitle("Grid Export");
    dialog->SetFilter("CSV File (*.csv)|*.csv|XML File (*.xml)|*.xml");
    dialog->SetFilterIndex(0);
    dialog->SetDefaultExt("csv");
    if (!dialog->Execute())
        return;
    const std::string fileName = dialog->FileName();
    if (plat::Utf8Length(fileName) <= 3)
        return;
    // "xml" is plain ASCII, so comparing the last three bytes is comparing the
    // last three characters.
    if (plat::LowerCase(fileName.substr(fileName.size() - 3)) == "xml")
        toXml(fileName);
    else
        toCsv(fileName);
}

void TtsCustomGrid::ExportDialog()
{
    tsRunExportDialog(
        *this, [this](const std::string& fileName) { ExportToXML(fileName); },
        [this](const std::string& fileName) { ExportToCSV(fileName); });
}

}  // namespace grid
