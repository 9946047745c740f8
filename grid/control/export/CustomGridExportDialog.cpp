#include <memory>

#include "grid/control/export/GridExport.h"
#include "grid/control/plain/CustomGridControl.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/dialogs/MessageBox.h"

namespace grid {

bool tsConfirmReplace(const std::string& fileName)
{
    return plat::MessageBox("The file " + fileName + " already exists. Do you want to replace it?", "Grid Export",
                            plat::MB_YESNO | plat::MB_ICONQUESTION) == plat::IDYES;
}

void tsRunExportDialog(TtsBaseGrid& grid, const std::function<void(const std::string&)>& toXml,
                       const std::function<void(const std::string&)>& toCsv)
{
    const TtsGridMenuTexts& texts = grid.GridMenuTexts();
    const auto dialog = std::make_unique<plat::TSaveDialog>(&grid);
    dialog->SetTitle(texts.ExportTitle);
    dialog->SetFilter(texts.ExportFilter);
    dialog->SetFilterIndex(0);
    dialog->SetDefaultExt("csv");
    dialog->SetFileName(texts.ExportFileName.empty() ? grid.Name() : texts.ExportFileName);
    if (!dialog->Execute())
        return;
    const std::string fileName = dialog->FileName();
    if (plat::Utf8Length(fileName) <= 3)
        return;
    // An export writes the whole file anew, so what stood there is lost unless
    // the analyst meant it.
    if (plat::FileExists(fileName) && !(texts.ConfirmReplace ? texts.ConfirmReplace : tsConfirmReplace)(fileName))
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
