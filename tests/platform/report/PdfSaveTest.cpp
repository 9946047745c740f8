// A report's PDF is written whole or not at all: onto a full device, into a folder that
// is not there, or past a file-size limit over an earlier PDF, printing raises the
// platform's error naming the file, the earlier file keeps every byte and no temporary
// file is left beside it.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "ReportTestSupport.h"
#include "platform/report/QRLabels.h"
#include "platform/report/QuickRep.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/core/application/Application.h"
#include "tests/platform/rtl/LimitedChild.h"

using namespace plat;

namespace {

std::string Bytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::string> Names(const reporttest::TTempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.File("")))
        names.push_back(entry.path().filename().string());
    return names;
}

// A one-page report whose PDF, with its font, is well past a kibibyte.
std::unique_ptr<TQuickRep> Report(const std::string& pdf, const std::string& caption)
{
    auto report = std::make_unique<TQuickRep>(nullptr);
    report->PrinterSettings().OutputFileName = pdf;
    auto* band = new TQRBand(report.get());
    band->SetParent(report.get());
    band->SetBandType(rbTitle);
    auto* label = new TQRLabel(report.get());
    label->SetParent(band);
    label->SetCaption(caption);
    return report;
}

// True when printing raised the write error naming the file, and said so on the error stream.
bool FailsNamingTheFile(TQuickRep& report, const std::string& pdf)
{
    try {
        report.Print();
    } catch (const EStreamError& e) {
        std::cerr << e.what() << '\n';
        return std::string(e.what()).find("\"" + pdf + "\"") != std::string::npos;
    }
    std::cerr << "printing raised nothing\n";
    return false;
}

}  // namespace

TEST(ReportPdf, AFileThatCannotBeWrittenRaisesTheErrorNamingIt)
{
    Application();
    reporttest::TTempFolder folder;
    const std::string missing = folder.File("nao-existe") + "/estacoes.pdf";
    auto toMissing = Report(missing, "Estações");
    EXPECT_THROW(toMissing->Print(), EFCreateError);
    EXPECT_TRUE(FailsNamingTheFile(*toMissing, missing));
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    auto toFullDevice = Report("/dev/full", "Estações");
    EXPECT_THROW(toFullDevice->Print(), EWriteError);
    EXPECT_TRUE(FailsNamingTheFile(*toFullDevice, "/dev/full"));
}

// A file named without its folder is named with it when it cannot be written: the
// message says where the report was meant to go.
TEST(ReportPdf, AFileNamedWithoutItsFolderIsNamedWithItWhenItCannotBeWritten)
{
    Application();
    reporttest::TTempFolder folder;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.File(""));
    auto report = Report("nao-existe/estacoes.pdf", "Estações");
    const bool named = FailsNamingTheFile(*report, (std::filesystem::current_path() / "nao-existe" / "estacoes.pdf").string());
    std::filesystem::current_path(before);
    EXPECT_TRUE(named);
}

TEST(ReportPdf, PastAFileSizeLimitTheEarlierPdfStaysWholeAndNoTemporaryFileIsLeft)
{
    Application();
    reporttest::TTempFolder folder;
    const std::string pdf = folder.File("estacoes.pdf");
    Report(pdf, "Primeira versão")->Print();
    const std::string earlier = Bytes(pdf);
    ASSERT_GT(earlier.size(), 1024u);
    ASSERT_EQ(earlier.substr(0, 5), "%PDF-");
    ASSERT_NE(earlier.find("%%EOF"), std::string::npos);

    auto report = Report(pdf, "Segunda versão, que não cabe");
    EXPECT_EQ(test::RunUnderFileSizeLimit(1024, [&] { return FailsNamingTheFile(*report, pdf); }), 0);
    EXPECT_EQ(Bytes(pdf), earlier);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"estacoes.pdf"});

    // The limit is real: a process that did not start as the programs do is ended by it.
    EXPECT_EQ(test::RunUnderFileSizeLimit(
                  1024, [&] { return FailsNamingTheFile(*report, pdf); }, test::ChildStart::WithTheSignalsDefault),
              -SIGXFSZ);
    EXPECT_EQ(Bytes(pdf), earlier);

    // With room again the same report replaces the file.
    report->Print();
    EXPECT_NE(Bytes(pdf), earlier);
    EXPECT_EQ(reporttest::PdfPages(pdf).size(), 1u);
}
