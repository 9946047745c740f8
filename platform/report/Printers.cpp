#include "platform/report/Printers.h"

#include <QPrinterInfo>

#include "platform/report/ReportErrors.h"

namespace plat {

std::vector<std::string> TPrinter::Printers() const
{
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(name.toStdString());
    return names;
}

void TPrinter::SetPrinterIndex(int index)
{
    if (index < -1 || index >= static_cast<int>(Printers().size()))
        throw EReportError("Índice de impressora fora dos limites (" + std::to_string(index) + ")");
    printerIndex_ = index;
}

TPrinter& Printer()
{
    static TPrinter printer;
    return printer;
}

}  // namespace plat
