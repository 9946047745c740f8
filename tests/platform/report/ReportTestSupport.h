#pragma once
// Temporary folders, PDF read-back with poppler's tools and the texts of generated pages.
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

namespace plat {
class TQRPrinter;
}

#include "tests/ScopedTempFolder.h"

namespace reporttest {

// A temporary folder of the test's own, removed with what it holds.
class TTempFolder : public testsupport::TScopedTempFolder {
public:
    TTempFolder() : TScopedTempFolder("torvane-report") {}
};

// The text of each page of a PDF file (pdftotext -layout).
std::vector<std::string> PdfPages(const std::string& pdf);
// Page pageNumber of a PDF file rendered at 96 pixels per inch (pdftoppm).
QImage PdfPageImage(const std::string& pdf, int pageNumber, const TTempFolder& folder);
// The texts drawn on each generated page, in drawing order.
std::vector<std::vector<std::string>> PageTexts(const plat::TQRPrinter& output);

}  // namespace reporttest
