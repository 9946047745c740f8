#pragma once
// What the grid menu's export item and its save dialog say, and the question
// asked before an export replaces a file. The defaults are the library's own
// English; an application that speaks another language sets its texts on each
// grid it offers the menu on.
#include <functional>
#include <string>

namespace grid {

class TtsBaseGrid;

struct TtsGridMenuTexts {
    std::string ExportCaption = "Export Grid...";
    std::string ExportTitle = "Grid Export";
    std::string ExportFilter = "CSV File (*.csv)|*.csv|XML File (*.xml)|*.xml";
    // The name the save dialog offers; empty offers the grid's name.
    std::string ExportFileName;
    // Answers whether the export may replace the file that exists under the name
    // chosen; unset, the platform's message box asks in English.
    std::function<bool(const std::string& fileName)> ConfirmReplace;
};

// The default question of ConfirmReplace.
bool tsConfirmReplace(const std::string& fileName);

}  // namespace grid
