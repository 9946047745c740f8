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
        const auto expectScreenShowsSelection = [&](const std::string& name, int first, int last) {
            p.Pause(200);
            const QImage screen = p.Screenshot(name);
            const int rows = p.Ask([&] { return w.grid->GridData().GetRecordCount(); });
            for (int row = 1; row <= rows; ++row) {
                const int id = p.Ask([&] { return w.IdAt(row); });
                const bool selected = id >= first && id <= last;
                EXPECT_EQ(p.Ask([&] { return w.Selected(id); }), selected) << name << ": record " << id;
                const QPoint at = p.At(w.grid, p.Ask([&] { return w.DataCell(row); }));
                EXPECT_EQ(screen.pixelColor(at) == QColor(255, 0, 0), selected)
                    << name << ": window row " << row << ", record " << id;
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
        p.Pause(300);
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
        p.Pause(300);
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
