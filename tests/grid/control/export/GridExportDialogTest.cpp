#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "grid/control/plain/Grid.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"

namespace grid {
namespace {

using plat::Variant;

class GridExportDialogTest : public ::testing::Test {
protected:
    GridExportDialogTest() : grid(nullptr)
    {
        plat::Application();
        plat::ResetFormatSettings();
        grid.SetColCount(3);
        grid.SetRowCount(2);
        grid.SetStoreData(true);
        grid.GridCols().Item(1)->SetHeading("Nome");
        grid.GridCols().Item(2)->SetHeading("Valor");
        grid.SetCell(1, 1, Variant("a"));
        grid.SetCell(2, 1, Variant(1.5));
    }
    ~GridExportDialogTest() override { plat::ResetFormatSettings(); }

    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    static std::string Read(const std::string& fileName)
    {
        QFile file(QString::fromStdString(fileName));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + fileName);
        return file.readAll().toStdString();
    }
    QStringList Written() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
    QTemporaryDir references;
    plat::ScriptedPrompter prompter;
    TtsGrid grid;
};

TEST_F(GridExportDialogTest, TheNameTheDialogEndsWithChoosesCsvOrXml)
{
    const std::string csvFile = references.filePath("grade.csv").toStdString();
    const std::string xmlFile = references.filePath("grade.xml").toStdString();
    grid.ExportToCSV(csvFile);
    grid.ExportToXML(xmlFile);
    struct Case {
        std::string typed;
        std::optional<int> filter;
        std::string written;
        bool xml;
    };
    const std::vector<Case> cases = {
        {"dados", std::nullopt, "dados.csv", false},
        {"dados", 2, "dados.xml", true},
        {"Leituras.XML", 1, "Leituras.XML", true},
        {"leituras.txt", 2, "leituras.txt", false},
    };
    const int components = grid.ComponentCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter.AnswerFile(Path(c.typed), c.filter);
        grid.ExportDialog();
        EXPECT_EQ(Read(Path(c.written)), Read(c.xml ? xmlFile : csvFile));
        EXPECT_EQ(grid.ComponentCount(), components);  // the dialog is gone again

        const plat::ShownFileDialog& shown = prompter.FileDialogs().back();
        EXPECT_TRUE(shown.request.save);
        EXPECT_EQ(shown.request.title, "Grid Export");
        EXPECT_EQ(shown.request.filter, "CSV File (*.csv)|*.csv|XML File (*.xml)|*.xml");
        EXPECT_EQ(shown.request.filterIndex, 0);
        EXPECT_EQ(shown.request.defaultExt, "csv");
    }
    EXPECT_EQ(Written().size(), cases.size());
    EXPECT_EQ(prompter.Unanswered(), 0);
}

TEST_F(GridExportDialogTest, CancelOrANameOfThreeCharactersWritesNothing)
{
    prompter.CancelFile().AnswerFile("a.b");
    grid.ExportDialog();
    grid.ExportDialog();
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_FALSE(QFile::exists("a.b"));
    EXPECT_EQ(prompter.FileDialogs().size(), 2u);
    EXPECT_EQ(prompter.Unanswered(), 0);
}

}  // namespace
}  // namespace grid
