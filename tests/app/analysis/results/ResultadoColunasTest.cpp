// Every column of the program's browse grids comes into sight, as a person brings
// it: the set-up window's candidates, and on the results window the statistics,
// the stations' identification, the daily values and the plain grid of the
// consisted series. All their columns are read-only, which the keys skip and the
// view must not: the horizontal bar's right arrow and the Right key each scroll
// until the grid paints its last column's heading whole.
#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

#include "engine/calculo/TipoCalculo.h"
#include "grid/control/plain/Grid.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/analysis/shared/Fotos.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"

namespace app::test {
namespace {

using ResultadoColunasTest = ResultadoAnaliseTest;

// The heading of the grid's last column where the window's picture shows it.
QRect UltimoTitulo(QWidget& janela, grid::TtsBaseGrid& grade)
{
    const QRect area = Area(janela, grade);
    const int borda = grade.BorderWidth();
    const plat::TRect c = grade.CellBounds(grade.DisplayColOf(grade.Cols()), 0);
    return {area.left() + borda + c.Left, area.top() + borda + c.Top, c.Right - c.Left, c.Bottom - c.Top};
}

// The last column lies whole in the grid's window.
bool UltimaColunaInteira(grid::TtsBaseGrid& grade)
{
    const int ultima = grade.DisplayColOf(grade.Cols());
    const int esquerda = grade.ColLeft(ultima);
    return esquerda >= 0 && esquerda + grade.GetColWidths(ultima) <= grade.ClientWidth();
}

// The bar's right arrow, then Right, each from the first column, until the last column
// is painted whole, its heading's text in the window's picture.
void Alcanca(QWidget& janela, grid::TtsBaseGrid& grade, plat::InputSimulator& sim)
{
    SCOPED_TRACE(grade.Name());
    struct Meio {
        const char* nome;
        std::function<void()> passo;
    };
    const Meio meios[] = {
        {"the bar's right arrow", [&] { sim.Scroll(&grade, plat::SB_HORZ, plat::SB_LINERIGHT); }},
        {"Right", [&] { sim.PressKey(plat::GetFocus(), plat::VK_RIGHT); }},
    };
    for (const Meio& meio : meios) {
        SCOPED_TRACE(meio.nome);
        sim.Scroll(&grade, plat::SB_HORZ, plat::SB_LEFT);
        const plat::TRect primeira = grade.CellBounds(grade.LeftCol(), 1);
        if (primeira.Bottom > primeira.Top)
            sim.Click(&grade, primeira.Left + 5, primeira.Top + 5);
        else
            sim.Focus(&grade);
        plat::DispatchPendingMessages();
        ASSERT_FALSE(UltimaColunaInteira(grade)) << "the grid is wider than its window";
        for (int i = 0; i < 40 && !UltimaColunaInteira(grade); ++i) {
            meio.passo();
            plat::DispatchPendingMessages();
        }
        ASSERT_TRUE(UltimaColunaInteira(grade)) << "the view stopped at display column " << grade.LeftCol();
        const QImage foto = Fotografa(janela);
        const QRect titulo = UltimoTitulo(janela, grade);
        EXPECT_TRUE(Area(janela, grade).contains(titulo)) << "the last heading lies inside the grid";
        EXPECT_GT(Escuros(foto, titulo), 5) << "the last heading is painted with its text";
    }
}

TEST_F(ResultadoColunasTest, EveryBrowseGridShowsItsLastColumnByTheBarAndByRight)
{
    plat::InputSimulator sim;
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        QWidget& configuracao = *j.Widget();
        configuracao.show();
        Alcanca(configuracao, *j.dbgApoios, sim);
        Calcula(j, [&](TfrmResult& r) {
            QWidget& tela = *r.Widget();
            tela.show();
            struct Grade {
                plat::TTabSheet* pagina;
                grid::TtsBaseGrid* grade;
            };
            const Grade grades[] = {{r.tsDadosEstatisticos, r.dbgDadosEst},
                                    {r.tsDadosEstatisticos, r.dbgEstacoes},
                                    {r.tsDadosDiarios, r.dbgDadosDiarios},
                                    {r.tsDadosDiarios, r.dbgEstacoes2},
                                    {r.tsDadosConsistidos, r.tsgConsistido}};
            for (const Grade& g : grades) {
                r.pcResultado->SetActivePage(g.pagina);
                r.pcResultadoChange(r.pcResultado);
                plat::DispatchPendingMessages();
                Alcanca(tela, *g.grade, sim);
            }
        });
    });
}

}  // namespace
}  // namespace app::test
