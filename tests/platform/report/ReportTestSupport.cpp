#include "ReportTestSupport.h"

#include <cstdio>
#include <memory>
#include <sstream>

#include "platform/report/QRPrinter.h"

namespace reporttest {

namespace {

std::string Run(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return "";
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        out.append(buffer, n);
    return out;
}

}  // namespace

std::vector<std::string> PdfPages(const std::string& pdf)
{
    const std::string text = Run("pdftotext -layout '" + pdf + "' -");
    std::vector<std::string> pages;
    std::string page;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, '\f');)
        pages.push_back(part);
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();  // what follows the last form feed
    return pages;
}

QImage PdfPageImage(const std::string& pdf, int pageNumber, const TTempFolder& folder)
{
    const std::string stem = folder.File("page");
    const std::string n = std::to_string(pageNumber);
    Run("pdftoppm -r 96 -png -singlefile -f " + n + " -l " + n + " '" + pdf + "' '" + stem + "'");
    return QImage(QString::fromStdString(stem + ".png"));
}

std::vector<std::vector<std::string>> PageTexts(const plat::TQRPrinter& output)
{
    std::vector<std::vector<std::string>> pages;
    for (int page = 1; page <= output.PageCount(); ++page) {
        auto& texts = pages.emplace_back();
        for (const plat::TQRPageItem& item : output.Page(page).items)
            if (item.kind == plat::TQRPageItem::Kind::Text)
                texts.push_back(item.text.toStdString());
    }
    return pages;
}

}  // namespace reporttest
