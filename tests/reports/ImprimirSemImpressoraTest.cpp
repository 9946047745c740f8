// Printing from the preview where no printer is installed: the pages go to a PDF
// file that the analyst names in the save dialog, which opens with the report's
// name in the folder the last report was saved in (the program's folder the first
// time); an existing file is replaced only on Yes, and a cancelled dialog writes
// nothing, beside the program or anywhere else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "PilotoVisualizacao.h"
#include "ReportTestSupport.h"
#include "platform/report/Printers.h"
#include "platform/report/QRLabels.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/core/application/Application.h"
#include "reports/shared/LacoVisualizacao.h"
#include "reports/shared/RpVisualizar.h"
#include "reports/tables/RpDados.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;

class TRepTeste : public reports::TRepDados {
public:
    explicit TRepTeste(plat::TComponent* owner) : TRepDados(owner)
    {
        SetName("RepTeste");
        qrlTitulo->SetCaption("Relação de Teste");
    }
    void Executar() override { ExecutarConformeModo(); }
};

std::string Bytes(const fs::path& arquivo)
{
    std::ifstream in(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ImprimirSemImpressoraTest : public plat::test::UiTest {
protected:
    ImprimirSemImpressoraTest()
    {
        fs::create_directories(programa);
        fs::create_directories(relatorios);
        anterior = plat::Application().ProgramFolder();
        plat::Application().SetProgramFolder(programa.string());
    }
    ~ImprimirSemImpressoraTest() override { plat::Application().SetProgramFolder(anterior); }

    // One preview of the report in which "&Imprimir" is pressed once per answer step.
    void Imprime(const std::function<void()>& respostas)
    {
        TRepTeste relatorio(nullptr);
        reportstest::PilotoVisualizacao piloto({[&](reports::TRepVisualizar& janela) {
            respostas();
            janela.tbImprimir->Click();
            janela.CloseBox();
        }});
        reports::VisualizarRelatorio(relatorio, {});
        EXPECT_EQ(piloto.JanelasVistas(), 1);
    }

    reporttest::TTempFolder pasta;
    fs::path programa = pasta.Path() / "programa";
    fs::path relatorios = pasta.Path() / "relatorios";
    std::string anterior;
};

TEST_F(ImprimirSemImpressoraTest, ThePagesGoToTheFileTheAnalystNamesInTheSaveDialog)
{
    if (!plat::Printer().Printers().empty())
        GTEST_SKIP() << "a printer is installed here";
    const fs::path pdf = relatorios / "teste.pdf";

    // The first time: the report's name, in the program's folder.
    Imprime([&] { prompter.AnswerFile(pdf.string()); });
    ASSERT_FALSE(prompter.FileDialogs().empty());
    const plat::FileDialogRequest primeiro = prompter.FileDialogs().back().request;
    EXPECT_TRUE(primeiro.save);
    EXPECT_EQ(primeiro.fileName, "RepTeste.pdf");
    EXPECT_EQ(primeiro.initialDir, programa.string() + "/");
    EXPECT_EQ(primeiro.defaultExt, "pdf");
    const std::vector<std::string> folhas = reporttest::PdfPages(pdf.string());
    ASSERT_EQ(folhas.size(), 1u);
    EXPECT_NE(folhas[0].find("Relação de Teste"), std::string::npos) << folhas[0];
    EXPECT_FALSE(fs::exists(programa / "RepTeste.pdf")) << "nothing beside the program";
    EXPECT_TRUE(prompter.Shown().empty()) << prompter.Last().Text();

    // Then in the folder of the last report; the same file is replaced only on Yes.
    std::ofstream(pdf, std::ios::trunc) << "o relatório anterior";
    Imprime([&] { prompter.AnswerFile(pdf.string()).Answer(plat::ClickButton("Não")); });
    EXPECT_EQ(prompter.FileDialogs().back().request.initialDir, relatorios.string() + "/");
    EXPECT_EQ(prompter.FileDialogs().back().request.fileName, "RepTeste.pdf");
    ASSERT_EQ(prompter.Shown().size(), 1u);
    EXPECT_EQ(prompter.Last().Text(), "O arquivo já existe. Deseja substitui-lo?");
    EXPECT_EQ(Bytes(pdf), "o relatório anterior");
    Imprime([&] { prompter.AnswerFile(pdf.string()).Answer(plat::ClickButton("Sim")); });
    EXPECT_EQ(reporttest::PdfPages(pdf.string()).size(), 1u);

    // A cancelled dialog writes nothing.
    fs::remove(pdf);
    Imprime([&] { prompter.CancelFile(); });
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_TRUE(fs::is_empty(relatorios));
    EXPECT_EQ(prompter.Unanswered(), 0);
}

}  // namespace
