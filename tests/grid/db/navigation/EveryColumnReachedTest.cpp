// Every column of a grid wider than its window comes into sight, plain or bound,
// in every grid mode and row select mode, whether its columns take the focus or
// not: a person reaches it by the horizontal bar (its arrow clicked or held, its
// thumb dragged, its trough clicked), by the wheel turned sideways and by the
// Right key, and Left brings the first column back. What counts is what the grid
// paints: each column has a colour of its own, and the columns shown are read
// from the window's pixels along a row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QThread>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestDatabase.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/cursor/CursorTable.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/graphics/Graphics.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid::testing {
namespace {

constexpr int ColCount = 12;
constexpr int RowCount = 8;
// The first columns of a grid that edits take the focus, the rest are read-only:
// the last ones lie beyond the last column the keys may stop on.
constexpr int LastEditable = 6;

plat::TColor ColourOf(int dataCol) { return plat::RGB(40 + 15 * dataCol, 200, 230 - 12 * dataCol); }

struct GridSetup {
    bool bound;
    TtsGridMode mode;
    TtsRowSelectMode rows;
    bool allReadOnly;  // as the program's browse grids; else editable first columns

    std::string Name() const
    {
        static const char* const modes[] = {"gmListBox", "gmEdit", "gmEditInsert", "gmBrowse"};
        static const char* const selects[] = {"rsNone", "rsSingle", "rsMulti"};
        return std::string(bound ? "bound " : "plain ") + modes[mode] + " " + selects[rows] +
               (allReadOnly ? ", all read-only" : ", editable first columns");
    }
};

// A grid of twelve coloured columns 70 wide on a shown form, in a window that
// shows four of them.
class Scene {
public:
    Scene(const GridSetup& setup, plat::TForm& form) : setup_(setup)
    {
        if (setup.bound) {
            std::string create = "CREATE TABLE T (C1 Integer";
            for (int c = 2; c <= ColCount; ++c)
                create += ", C" + std::to_string(c) + " Double";
            db_.Run({create + ", Primary Key (C1))"});
            for (int r = 1; r <= RowCount; ++r)
                db_.Run({"INSERT INTO T (C1) VALUES (" + std::to_string(r) + ")"});
            auto bound = std::make_unique<TtsCustomDBGrid>(&form);
            // The insert row needs the cursor strategy; the program's grids use the standard one.
            if (setup.mode == gmEditInsert) {
                auto table = std::make_unique<plat::TCursorTable>(nullptr);
                table->SetConnection(&db_.Connection());
                table->SetTableName("T");
                data_ = std::move(table);
            } else {
                auto table = std::make_unique<plat::TADOTable>(nullptr);
                table->SetConnection(&db_.Connection());
                table->SetTableName("T");
                table->SetSort("C1");
                data_ = std::move(table);
                bound->SetDatasetType(dstStandard);
            }
            source_.SetDataSet(data_.get());
            bound->SetFieldState(fsCustomized);
            bound->SetCols(ColCount);
            for (int c = 1; c <= ColCount; ++c)
                bound->DBCol(c)->SetFieldName("C" + std::to_string(c));
            dbGrid_ = bound.get();
            grid_ = std::move(bound);
        } else {
            auto plain = std::make_unique<TtsGrid>(&form);
            plain->SetCols(ColCount);
            plain->SetRows(RowCount);
            grid_ = std::move(plain);
        }
        TtsBaseGrid& g = *grid_;
        g.SetParent(&form);
        g.SetBounds(0, 0, 14 + 4 * 70 + 30, 220);
        g.SetGridMode(setup.mode);
        g.SetRowSelectMode(setup.rows);
        for (int c = 1; c <= ColCount; ++c) {
            TtsCol& col = *g.GridCols().Item(c);
            col.SetWidth(70);
            col.SetColor(ColourOf(c));
            col.SetReadOnly(setup.allReadOnly || c > LastEditable);
        }
        if (dbGrid_ != nullptr) {
            dbGrid_->SetDataSourceProp(&source_);
            data_->Open();
        }
        Paint();
    }

    TtsBaseGrid& Grid() { return *grid_; }

    void Paint()
    {
        grid_->Invalidate();
        grid_->Update();
        plat::DispatchPendingMessages();
        QApplication::processEvents();
    }

    // The data column whose colour each pixel along the middle of the third row
    // shows, 0 for none.
    std::vector<int> PaintedRow()
    {
        Paint();
        const QImage& image = grid_->WindowImage();
        const plat::TRect third = grid_->CalcCellRect(0, 3);
        const int y = (third.Top + third.Bottom) / 2;
        std::vector<int> row;
        for (int x = 0; x < std::min(image.width(), grid_->ClientWidth()); ++x) {
            int shown = 0;
            for (int c = 1; c <= ColCount; ++c)
                if (plat::ToQColor(ColourOf(c)).rgb() == image.pixel(x, y))
                    shown = c;
            row.push_back(shown);
        }
        return row;
    }
    // The data columns painted, left to right.
    std::vector<int> PaintedColumns()
    {
        std::vector<int> seen;
        for (const int c : PaintedRow())
            if (c != 0 && (seen.empty() || seen.back() != c))
                seen.push_back(c);
        return seen;
    }
    bool Painted(int dataCol)
    {
        const std::vector<int> seen = PaintedColumns();
        return std::find(seen.begin(), seen.end(), dataCol) != seen.end();
    }
    // The column is painted whole: its colour fills nearly all of its 70 pixels.
    bool PaintedWhole(int dataCol)
    {
        const std::vector<int> row = PaintedRow();
        return std::count(row.begin(), row.end(), dataCol) >= 60;
    }

    QScrollBar& HorizontalBar()
    {
        for (QScrollBar* bar : grid_->Widget()->findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Horizontal)
                return *bar;
        throw std::logic_error("no horizontal bar");
    }

private:
    GridSetup setup_;
    testdb::TTestDatabase db_;
    std::unique_ptr<plat::TDataSet> data_;
    plat::TDataSource source_{nullptr};
    TtsCustomDBGrid* dbGrid_ = nullptr;
    std::unique_ptr<TtsBaseGrid> grid_;
};

// Where a part of the bar is drawn, as the bar's style lays it out now.
QRect BarPart(QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

void Mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const QPointF global = widget.mapToGlobal(QPointF(at));
    QMouseEvent event(type, QPointF(at), global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void Click(QWidget& widget, QPoint at)
{
    Mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

class EveryColumnReachedTest : public plat::test::UiTest {
protected:
    EveryColumnReachedTest() { form.SetBounds(0, 0, 600, 400); }

    plat::TForm form{nullptr};
    plat::InputSimulator sim{&clock};
};

struct Way {
    const char* name;
    bool onTheBar;  // the thumb ends at the bar's end
    // One step of a person's; repeated until the last column shows.
    std::function<void(Scene&, plat::InputSimulator&)> step;
};

TEST_F(EveryColumnReachedTest, EveryWayAcrossShowsTheLastColumnAndLeftBringsTheFirstBack)
{
    const std::vector<Way> ways = {
        {"the bar's right arrow, clicked", true,
         [](Scene& s, plat::InputSimulator&) {
             QScrollBar& bar = s.HorizontalBar();
             Click(bar, BarPart(bar, QStyle::SC_ScrollBarAddLine).center());
         }},
        {"the bar's trough right of the thumb, clicked", true,
         [](Scene& s, plat::InputSimulator&) {
             QScrollBar& bar = s.HorizontalBar();
             const QRect trough = BarPart(bar, QStyle::SC_ScrollBarAddPage);
             if (!trough.isEmpty())
                 Click(bar, trough.center());
         }},
        {"the thumb dragged to the bar's right end", true,
         [](Scene& s, plat::InputSimulator&) {
             QScrollBar& bar = s.HorizontalBar();
             const QPoint from = BarPart(bar, QStyle::SC_ScrollBarSlider).center();
             const QPoint to(BarPart(bar, QStyle::SC_ScrollBarGroove).right() + 20, from.y());
             Mouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton);
             for (int i = 1; i <= 4; ++i)
                 Mouse(bar, QEvent::MouseMove, from + (to - from) * i / 4, Qt::LeftButton);
             Mouse(bar, QEvent::MouseButtonRelease, to, Qt::NoButton);
         }},
        {"the wheel turned sideways", false,
         [](Scene& s, plat::InputSimulator&) {
             QWidget& window = *s.Grid().Widget();
             const QPointF at(100, 60);
             // Qt counts a turn to the right negative.
             QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), QPoint(-120, 0), Qt::NoButton, Qt::NoModifier,
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(&window, &wheel);
         }},
        {"Right", false,
         [](Scene& s, plat::InputSimulator& sim) { sim.PressKey(plat::GetFocus(), plat::VK_RIGHT); }},
    };
    std::vector<GridSetup> setups;
    for (bool bound : {false, true})
        for (TtsGridMode mode : {gmBrowse, gmListBox, gmEdit, gmEditInsert})
            for (TtsRowSelectMode rows : {rsNone, rsSingle, rsMulti})
                for (bool allReadOnly : {true, false})
                    setups.push_back({bound, mode, rows, allReadOnly});
    for (const GridSetup& setup : setups) {
        SCOPED_TRACE(setup.Name());
        Scene scene(setup, form);
        form.Show();
        TtsBaseGrid& grid = scene.Grid();
        sim.Focus(&grid);
        ASSERT_EQ(scene.PaintedColumns().front(), 1);
        ASSERT_FALSE(scene.Painted(ColCount)) << "the grid is wider than its window";
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            // Back at the first column, the first cell current, as a person starts.
            grid.Perform(plat::WM_HSCROLL, plat::MakeWParam(plat::SB_LEFT, 0));
            const plat::TRect first = grid.CalcCellRect(grid.FixedCols(), 1);
            sim.Click(&grid, first.Left + 5, first.Top + 5);
            scene.Paint();
            ASSERT_FALSE(scene.Painted(ColCount));
            for (int i = 0; i < 40 && !scene.PaintedWhole(ColCount); ++i)
                way.step(scene, sim);
            const std::vector<int> seen = scene.PaintedColumns();
            ASSERT_FALSE(seen.empty());
            EXPECT_EQ(seen.back(), ColCount) << "the view stopped with column " << seen.back() << " last";
            EXPECT_TRUE(scene.PaintedWhole(ColCount));
            if (way.onTheBar) {
                const QScrollBar& bar = scene.HorizontalBar();
                EXPECT_EQ(bar.value(), bar.maximum()) << "the thumb stands at the end";
            }
        }
        // Left goes all the way back.
        for (int i = 0; i < 40 && !scene.PaintedWhole(1); ++i)
            sim.PressKey(plat::GetFocus(), plat::VK_LEFT);
        EXPECT_EQ(scene.PaintedColumns().front(), 1) << "Left brings the first column back";
        form.Hide();
    }
}

// A press held on the bar's right arrow repeats until the last column shows, as
// the window system repeats a held arrow.
TEST_F(EveryColumnReachedTest, APressHeldOnTheRightArrowReachesTheLastColumn)
{
    for (bool bound : {false, true})
        for (TtsGridMode mode : {gmBrowse, gmListBox, gmEdit, gmEditInsert}) {
            const GridSetup setup{bound, mode, rsNone, true};
            SCOPED_TRACE(setup.Name());
            Scene scene(setup, form);
            form.Show();
            sim.Focus(&scene.Grid());
            QScrollBar& bar = scene.HorizontalBar();
            const QPoint arrow = BarPart(bar, QStyle::SC_ScrollBarAddLine).center();
            Mouse(bar, QEvent::MouseButtonPress, arrow, Qt::LeftButton);
            QElapsedTimer held;
            held.start();
            while (held.elapsed() < 5000 && bar.value() < bar.maximum()) {
                QApplication::processEvents(QEventLoop::AllEvents, 20);
                QThread::msleep(10);
            }
            Mouse(bar, QEvent::MouseButtonRelease, arrow, Qt::NoButton);
            EXPECT_EQ(bar.value(), bar.maximum());
            EXPECT_EQ(scene.PaintedColumns().back(), ColCount);
            form.Hide();
        }
}

}  // namespace
}  // namespace grid::testing
