// The table page of the main window as designed: the nine customised columns of
// the station grid read back from the grid and seen in its painting, the grid
// following the window as it grows, and the edits that only show values
// refusing what the analyst types.
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPixmap>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <string>

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

namespace app::test {
namespace {

using PrincipalTabelaTest = JanelaPrincipalTest;

// Pixels of text in an area: dark enough to be no background, border or line.
int Escuros(const QImage& img, const QRect& area)
{
    int n = 0;
    for (int y = std::max(0, area.top()); y <= std::min(img.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(img.width() - 1, area.right()); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += std::max({c.red(), c.green(), c.blue()}) < 110;
        }
    return n;
}

TEST_F(PrincipalTabelaTest, TheStationGridHasItsNineDesignedColumns)
{
    TFPrincipal& janela = Abre();
    grid::TtsCustomDBGrid& grade = *janela.tsDBGrid1;
    ASSERT_TRUE(janela.adoqEstacoes->Active());
    EXPECT_EQ(grade.FieldState(), grid::fsCustomized);
    EXPECT_EQ(grade.DatasetType(), grid::dstStandard);
    ASSERT_EQ(grade.Cols(), 9);
    struct Caso {
        const char* campo;
        const char* titulo;
        int largura;
        grid::TtsHorzAlignment alinhamento;
        int maximo;
    };
    const Caso casos[] = {{"Codigo", "Código", 56, grid::htaRight, 0},
                          {"Nome", "Nome", 250, grid::htaLeft, 50},
                          {"BaciaCodigo", "Bacia", 37, grid::htaRight, 0},
                          {"SubBaciaCodigo", "SB", 26, grid::htaRight, 0},
                          {"ResponsavelCodigo", "Responsável", 70, grid::htaLeft, 15},
                          {"Latitude", "Latitude", 55, grid::htaRight, 0},
                          {"Longitude", "Longitude", 55, grid::htaRight, 0},
                          {"Altitude", "Altitude", 44, grid::htaRight, 0},
                          {"UltimaAtualizacao", "Última Atualização", 94, grid::htaLeft, 0}};
    for (int i = 0; i < 9; ++i) {
        const Caso& c = casos[i];
        grid::TtsDBCol& col = *grade.DBCol(i + 1);
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(col.FieldName(), c.campo);
        ASSERT_NE(col.GetField(), nullptr) << "bound to its field";
        EXPECT_EQ(col.GetHeading(), c.titulo);
        // As designed, or wider where a heading or a value would be cut.
        EXPECT_GE(col.Width(), c.largura);
        EXPECT_EQ(col.GetHorzAlignment(), c.alinhamento);
        if (c.maximo > 0) {
            EXPECT_EQ(col.MaxLength(), c.maximo);
        }
        EXPECT_TRUE(col.GetReadOnly());
        EXPECT_EQ(col.HeadingButton(), grid::cbNone);
    }

    // Reopening the station list (a new connection does) keeps the design.
    janela.adoqEstacoes->Close();
    janela.adoqEstacoes->Open();
    ASSERT_EQ(grade.Cols(), 9);
    EXPECT_EQ(grade.DBCol(2)->Width(), 250);
    EXPECT_EQ(grade.DBCol(1)->GetHeading(), "Código");
}

TEST_F(PrincipalTabelaTest, TheStationGridShowsItsHintUnderThePointer)
{
    TFPrincipal& janela = Abre();
    grid::TtsCustomDBGrid& grade = *janela.tsDBGrid1;
    EXPECT_TRUE(grade.KeptSettings().ShowHint);
    janela.Show();
    janela.miTabelaClick(&janela);
    QWidget* w = grade.Widget();
    auto pede = [w] {
        QToolTip::hideText();
        QHelpEvent pedido(QEvent::ToolTip, QPoint(100, 40), w->mapToGlobal(QPoint(100, 40)));
        QApplication::sendEvent(w, &pedido);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    // The window's design gives the grid no text: nothing shows until it has one.
    EXPECT_EQ(pede(), "");
    grade.KeptSettings().Hint = "Duplo clique adiciona a estação";
    EXPECT_EQ(pede(), "Duplo clique adiciona a estação");
    // With hints off a new text does not show.
    grade.KeptSettings().ShowHint = false;
    grade.KeptSettings().Hint = "Outro texto";
    EXPECT_NE(pede(), "Outro texto");
    QToolTip::hideText();
}

TEST_F(PrincipalTabelaTest, TheGridPaintsItsColumnsAlignedAsDesignedAndFollowsTheWindow)
{
    TFPrincipal& janela = Abre();
    janela.Show();
    janela.miTabelaClick(&janela);
    grid::TtsCustomDBGrid& grade = *janela.tsDBGrid1;
    const int largura = grade.Width();
    const int altura = grade.Height();
    ASSERT_GT(largura, 500);

    grade.Invalidate();
    grade.Update();
    const QImage foto = grade.WindowImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(foto.isNull());
    // In the first data row: the code sits at the right of its column, the name at the left of its own.
    const plat::TRect codigo = grade.CellRect(1, 1);
    const plat::TRect nome = grade.CellRect(2, 1);
    ASSERT_NEAR(codigo.Right - codigo.Left, 56, 1);
    ASSERT_NEAR(nome.Right - nome.Left, 250, 1);
    const int meioCodigo = (codigo.Left + codigo.Right) / 2;
    EXPECT_GT(Escuros(foto, QRect(meioCodigo, codigo.Top + 2, codigo.Right - meioCodigo - 1, codigo.Bottom - codigo.Top - 4)), 20)
        << "code at the right";
    EXPECT_LT(Escuros(foto, QRect(codigo.Left + 1, codigo.Top + 2, 6, codigo.Bottom - codigo.Top - 4)), 3)
        << "nothing at the code's left edge";
    EXPECT_GT(Escuros(foto, QRect(nome.Left + 1, nome.Top + 2, 40, nome.Bottom - nome.Top - 4)), 20)
        << "name at the left";
    // The heading cell of the code column shows its text.
    const plat::TRect titulo = grade.CellRect(1, 0);
    EXPECT_GT(Escuros(foto, QRect(titulo.Left, titulo.Top, titulo.Right - titulo.Left, titulo.Bottom - titulo.Top)), 10);

    janela.SetBounds(janela.Left(), janela.Top(), 1000, 700);
    EXPECT_EQ(grade.Width(), largura + 146);
    EXPECT_EQ(grade.Height(), altura + 85);
}

TEST_F(PrincipalTabelaTest, TheEditsThatOnlyShowValuesRefuseTyping)
{
    TFPrincipal& janela = Abre();
    ClicaNaEstacao("194802");
    janela.Show();
    plat::InputSimulator teclado(&relogio);
    for (plat::TEdit* edit : {janela.Latitude, janela.Longitude, janela.lblMunicipio, janela.lblEntResp}) {
        SCOPED_TRACE(edit->Name());
        const std::string antes = edit->Text();
        EXPECT_TRUE(edit->ReadOnly());
        teclado.Focus(edit);
        teclado.Type(edit, "99x");
        EXPECT_EQ(edit->Text(), antes);
    }
    EXPECT_FALSE(janela.lblMunicipio->Text().empty()) << "the program still writes them";
}

}  // namespace
}  // namespace app::test
