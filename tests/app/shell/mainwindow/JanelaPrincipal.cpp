#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

#include <unistd.h>

#include "tests/app/PastaDemo.h"
#include "tests/app/PontoDaEstacao.h"
#include "tests/app/PrimeiroValor.h"
#include "platform/map/TMap.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Screen.h"

namespace app::test {

namespace {

int contador = 0;

}  // namespace

JanelaPrincipalTest::JanelaPrincipalTest()
    : pasta_(fs::temp_directory_path() /
             ("torvane-principal-" + std::to_string(::getpid()) + "-" + std::to_string(++contador)))
{
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    fs::copy(testsupport::PastaDemo("small"), pasta_, fs::copy_options::recursive);
    plat::Application().SetTitle("TORVANE");
    plat::Application().SetProgramFolder(pasta_.string() + "/");
    plat::Screen().SetFixedSize(1024, 768);
}

JanelaPrincipalTest::~JanelaPrincipalTest()
{
    janela_.reset();
    plat::ResetFormatSettings();
    plat::Screen().ClearFixedSize();
    std::error_code erro;
    fs::remove_all(pasta_, erro);
}

TFPrincipal& JanelaPrincipalTest::Abre(bool respondeMapa)
{
    if (respondeMapa)
        prompter.Answer(plat::ClickButton("Não"));
    janela_ = std::make_unique<TFPrincipal>(nullptr);
    return *janela_;
}

std::string JanelaPrincipalTest::Sqlite(const fs::path& arquivo, const std::string& sql)
{
    return testsupport::PrimeiroValor(arquivo, sql);
}

void JanelaPrincipalTest::PixelDaEstacao(const std::string& codigo, int& x, int& y)
{
    const std::optional<QPoint> ponto = testsupport::PontoDaEstacao(Janela(), codigo);
    ASSERT_TRUE(ponto.has_value()) << codigo;
    x = ponto->x();
    y = ponto->y();
}

void JanelaPrincipalTest::ClicaNaEstacao(const std::string& codigo)
{
    for (int nivel = 0; nivel < 2; ++nivel) {
        int x = 0, y = 0;
        PixelDaEstacao(codigo, x, y);
        Janela().Map1MouseDown(Janela().Map1, plat::moLeftButton, 0, x, y);
        ASSERT_EQ(Janela().NivelVisao(), nivel + 1) << "clique " << nivel;
    }
}

}  // namespace app::test
