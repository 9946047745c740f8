// The program's browse grids on a real display, every column of which a person
// brings into sight: the set-up window's candidates by dragging the horizontal
// bar's thumb to its end, the results window's statistics ("F4") by turning the
// wheel sideways and its stations' identification ("Entidade") by the Right key.
// Their columns are all read-only, which the keys skip and the view must not.
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <string>

#include "app/analysis/results/Result.h"
#include "app/analysis/setup/Main.h"
#include "app/shell/mainwindow/Principal.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/ui/controls/ComCtrls.h"
#include "tests/display/AnalysisSteps.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

using ColumnsInSightTest = ProgramOnDisplayTest;

// Where a part of a grid's horizontal bar is drawn, in the grid's client pixels
// (the bar lies below the client area); asked on the program's thread.
QPoint BarPartAt(grid::TtsCustomDBGrid* grid, QStyle::SubControl part, bool rightEnd = false)
{
    for (QScrollBar* bar : grid->Widget()->findChildren<QScrollBar*>()) {
        if (bar->orientation() != Qt::Horizontal || !bar->isVisible())
            continue;
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        option.subControls = QStyle::SC_All;
        const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
        const QPoint local = rightEnd ? QPoint(r.right() + 40, r.center().y()) : r.center();
        const int border = grid->BorderWidth();
        return bar->mapTo(grid->Widget(), local) - QPoint(border, border);
    }
    return {};
}

// The last column lies whole inside the grid's window; asked on the program's thread.
bool LastColumnShown(grid::TtsCustomDBGrid* grid)
{
    const int last = grid->DBCol(grid->Cols())->DisplayCol();
    const plat::TRect cell = grid->CalcCellRect(last, 0);
    return grid->ColLeft(last) >= 0 && cell.Right > cell.Left &&
           grid->ColLeft(last) + grid->GetColWidths(last) <= grid->ClientWidth();
}

// The heading of the last column, on the screen.
QRect LastHeading(Person& p, grid::TtsCustomDBGrid* grid)
{
    const QRect client = p.Rect(grid);
    const plat::TRect cell = p.Ask([grid] { return grid->CellBounds(grid->DBCol(grid->Cols())->DisplayCol(), 0); });
    return QRect(client.left() + cell.Left, client.top() + cell.Top, cell.Right - cell.Left, cell.Bottom - cell.Top);
}

TEST_F(ColumnsInSightTest, TheProgramsBrowseGridsShowTheirLastColumns)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);

        // The candidates: the thumb dragged to the bar's right end.
        auto* apoios = p.Ask([setUp] { return setUp->dbgApoios; });
        ASSERT_FALSE(p.Ask([apoios] { return LastColumnShown(apoios); })) << "the candidates are wider than the grid";
        p.Drag(p.At(apoios, p.Ask([apoios] { return BarPartAt(apoios, QStyle::SC_ScrollBarSlider); })),
               p.At(apoios, p.Ask([apoios] { return BarPartAt(apoios, QStyle::SC_ScrollBarGroove, true); })));
        p.WaitUntil("the candidates' last column comes into sight", [apoios] { return LastColumnShown(apoios); });
        ExpectTextIn(p, LastHeading(p, apoios), "columns-candidates-last", 5);

        app::TfrmResult* r = Calculate(p, setUp);
        p.ClickTab(p.Ask([r] { return r->pcResultado; }), "Dados Estatísticos");
        auto* estatisticos = p.Ask([r] { return r->dbgDadosEst; });
        p.WaitUntil("the statistics show", [estatisticos] { return estatisticos->Widget()->isVisible(); });
        ASSERT_FALSE(p.Ask([estatisticos] { return LastColumnShown(estatisticos); }));
        // A click on a cell gives the grid the wheel; then the wheel turned
        // sideways, to the right: X's button 7, a notch each, over cells of the
        // grid a little apart so no two make a double click.
        p.Click(p.At(estatisticos, QPoint(100, 25)));
        p.WaitUntil("the statistics take the focus", [estatisticos] { return FocusWithin(estatisticos); });
        for (int notch = 0; notch < 15 && !p.Ask([estatisticos] { return LastColumnShown(estatisticos); }); ++notch)
            p.Click(p.At(estatisticos, QPoint(60 + 12 * (notch % 2), 40)), 7);
        p.WaitUntil("\"F4\" comes into sight", [estatisticos] { return LastColumnShown(estatisticos); });
        ExpectTextIn(p, LastHeading(p, estatisticos), "columns-statistics-last", 5);

        // The identification: a click on a cell, then Right.
        auto* estacoes = p.Ask([r] { return r->dbgEstacoes; });
        ASSERT_FALSE(p.Ask([estacoes] { return LastColumnShown(estacoes); }));
        p.Click(p.At(estacoes, QPoint(60, 25)));
        for (int key = 0; key < 15 && !p.Ask([estacoes] { return LastColumnShown(estacoes); }); ++key)
            p.Key("Right");
        p.WaitUntil("\"Entidade\" comes into sight", [estacoes] { return LastColumnShown(estacoes); });
        ExpectTextIn(p, LastHeading(p, estacoes), "columns-stations-last", 5);

        CloseResultsAndSetUp(p, r, setUp);
    });
}

}  // namespace
}  // namespace display
