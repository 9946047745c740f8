// A Shift-click on the last row a bound grid shows, by a person on a real
// display: the window moves no pixels the grid has not painted again, so what
// the screen shows after the click is the record selection, row by row, with
// the anchor in the window and with the anchor far above after paging down,
// and in a grid whose height leaves a strip below its last whole row.
#include <algorithm>
#include <string>

#include "tests/display/ProgramOnDisplay.h"
#include "tests/display/RecordsWindow.h"

namespace display {
namespace {

using LastRowShiftClickTest = RecordsWindowTest;

TEST_F(LastRowShiftClickTest, AShiftClickOnTheLastRowShownShowsTheSpanSelected)
{
    RunAtRecords(2000, [&](Person& p, RecordsWindow& w) {
        // Every row of the window on the screen as its record's selection.
        // The repaint may come late on a busy machine: the screen is read until it
        // shows the selection (up to a limit), then checked row by row.
        const auto expectScreenShowsSelection = [&](const std::string& name, int first, int last) {
            const int rows = p.Ask([&] { return w.grid->GridData().GetRecordCount(); });
            struct Row {
                int id;
                bool selected;
                QPoint at;
            };
            std::vector<Row> shown;
            for (int row = 1; row <= rows; ++row) {
                const int id = p.Ask([&] { return w.IdAt(row); });
                shown.push_back({id, id >= first && id <= last, p.At(w.grid, p.Ask([&] { return w.DataCell(row); }))});
            }
            const auto showsIt = [&](const QImage& s) {
                return std::all_of(shown.begin(), shown.end(),
                                   [&](const Row& r) { return (s.pixelColor(r.at) == QColor(255, 0, 0)) == r.selected; });
            };
            const QImage screen = ScreenshotShowing(p, name, showsIt);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const Row& r = shown[i];
                EXPECT_EQ(p.Ask([&] { return w.Selected(r.id); }), r.selected) << name << ": record " << r.id;
                EXPECT_EQ(screen.pixelColor(r.at) == QColor(255, 0, 0), r.selected)
                    << name << ": window row " << i + 1 << ", record " << r.id;
            }
        };

        p.Click(p.At(w.grid, p.Ask([&] { return w.RowBar(2); })));
        p.WaitUntil("the click selects record 2", [&] { return w.Selected(2); });
        const int rows = p.Ask([&] { return w.grid->GridData().GetRecordCount(); });
        const int last = p.Ask([&] { return std::min(w.grid->LastVisibleRow(), rows); });
        const int target = p.Ask([&] { return w.IdAt(last); });
        p.ClickWith(p.At(w.grid, p.Ask([&] { return w.RowBar(last); })), Person::kShift);
        p.WaitUntil("the Shift-click selects records 2 to the last shown", [&] { return w.Selected(target); });
        expectScreenShowsSelection("lastrow-shift-near", 2, target);

        // Page after page down by the scroll bar's trough, then the last row again.
        const QRect client = p.Rect(w.grid);
        const QPoint trough(client.right() + 8, client.bottom() - 30);
        for (int page = 0; page < 12; ++page)
            p.Click(trough);
        p.WaitUntil("the window is far down", [&] { return w.IdAt(1) > 40; });
        // The trough's clicks are all handled once the window stands still.
        WaitStill(p, w);
        const int farLast = p.Ask([&] { return std::min(w.grid->LastVisibleRow(), w.grid->GridData().GetRecordCount()); });
        const int farTarget = p.Ask([&] { return w.IdAt(farLast); });
        p.ClickWith(p.At(w.grid, p.Ask([&] { return w.RowBar(farLast); })), Person::kShift);
        p.WaitUntil("the Shift-click selects records 2 to the last shown far below",
                    [&] { return w.Selected(farTarget) && w.Selected(farTarget - 1); });
        expectScreenShowsSelection("lastrow-shift-far", 2, farTarget);
        EXPECT_EQ(p.Ask([&] { return w.IdAt(farLast); }), farTarget) << "the window stayed";

        // Half a row shorter, the grid shows one whole row less and a strip below
        // it. The program puts the current record one row up first, so that the
        // click moves it back down.
        p.Ask([&] {
            w.grid->SetHeight(w.grid->Height() - w.grid->DefaultRowHeight() / 2);
            return 0;
        });
        p.WaitUntil("the grid has its new height", [&] { return w.grid->Widget()->height() == w.grid->Height(); });
        const int cutLast = p.Ask([&] { return std::min(w.grid->LastVisibleRow(), w.grid->GridData().GetRecordCount()); });
        p.Ask([&] {
            w.grid->SetCurrentDataRow(plat::Variant(w.grid->GridData().GetRowBookmark(cutLast - 1)));
            return 0;
        });
        const int firstShown = p.Ask([&] { return w.IdAt(1); });
        const int cutTarget = p.Ask([&] { return w.IdAt(cutLast); });
        p.ClickWith(p.At(w.grid, p.Ask([&] { return w.RowBar(cutLast); })), Person::kShift);
        p.WaitUntil("the Shift-click makes the last whole row current", [&] { return w.grid->Row() == cutLast; });
        EXPECT_EQ(p.Ask([&] { return w.IdAt(1); }), firstShown) << "the window stayed";
        expectScreenShowsSelection("lastrow-shift-cut", 2, cutTarget);
    });
}

}  // namespace
}  // namespace display
