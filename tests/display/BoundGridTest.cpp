// A record selection made by a person on a real display, in a bound grid over a
// SQLite file of 5,000 records: the person drags down the row bar, pages far
// down with the scroll bar and Shift-clicks a row there. Every record from the
// one pressed first to the one Shift-clicked is selected, the records outside
// that span are not, and the window shows its rows in the selection colour.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/display/ProgramOnDisplay.h"
#include "tests/display/RecordsWindow.h"

namespace display {
namespace {

using BoundGridTest = RecordsWindowTest;

TEST_F(BoundGridTest, APersonDragsDownTheRowBarAndShiftClicksFarBelow)
{
    RunAtRecords(5000, [&](Person& p, RecordsWindow& w) {
        const QPoint from = p.At(w.grid, p.Ask([&] { return w.RowBar(2); }));
        const QPoint to = p.At(w.grid, p.Ask([&] { return w.RowBar(5); }));
        p.Drag(from, to);
        p.WaitUntil("the drag selects records 2 to 5", [&] {
            return !w.Selected(1) && w.Selected(2) && w.Selected(3) && w.Selected(4) && w.Selected(5) &&
                   !w.Selected(6);
        });
        // The window shows records 2 to 5 in the selection colour, the rows around them not.
        std::vector<QPoint> cells;
        for (int row = 1; row <= 6; ++row)
            cells.push_back(p.At(w.grid, p.Ask([&] { return w.DataCell(row); })));
        const auto selectedShown = [&cells](const QImage& s, int row) {
            return s.pixelColor(cells[static_cast<std::size_t>(row - 1)]) == QColor(255, 0, 0);
        };
        const QImage dragged = ScreenshotShowing(p, "boundgrid-dragged", [&](const QImage& s) {
            return !selectedShown(s, 1) && selectedShown(s, 2) && selectedShown(s, 5) && !selectedShown(s, 6);
        });
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(selectedShown(dragged, row), row >= 2 && row <= 5) << "window row " << row << " after the drag";
        // Page after page down, by the scroll bar's trough below its thumb.
        const QRect client = p.Rect(w.grid);
        const QPoint trough(client.right() + 8, client.bottom() - 30);
        for (int page = 0; page < 20; ++page)
            p.Click(trough);
        p.WaitUntil("the window is far down", [&] { return w.IdAt(1) > 60; });
        WaitStill(p, w);
        const int rows = p.Ask([&] { return w.grid->GridData().GetRecordCount(); });
        const int target = p.Ask([&] { return w.IdAt(rows - 1); });
        p.ClickWith(p.At(w.grid, p.Ask([&] { return w.RowBar(rows - 1); })), Person::kShift);
        p.WaitUntil("the Shift-click selects every record from 2 on", [&] {
            return w.Selected(2) && w.Selected(target / 2) && w.Selected(target - 1) && w.Selected(target);
        });
        EXPECT_FALSE(p.Ask([&] { return w.Selected(1); }));
        EXPECT_FALSE(p.Ask([&] { return w.Selected(target + 1); }));
        std::vector<QPoint> shown;
        for (int row = 1; row <= rows; ++row)
            shown.push_back(p.At(w.grid, p.Ask([&] { return w.DataCell(row); })));
        const QPoint last = shown.back();
        shown.pop_back();
        // Read until the repaint shows the span, up to a limit, then checked row by row.
        const QImage screen = ScreenshotShowing(p, "boundgrid-shift-clicked", [&](const QImage& s) {
            return s.pixelColor(last) != QColor(255, 0, 0) &&
                   std::all_of(shown.begin(), shown.end(), [&](QPoint at) { return s.pixelColor(at) == QColor(255, 0, 0); });
        });
        for (std::size_t row = 0; row < shown.size(); ++row)
            EXPECT_EQ(screen.pixelColor(shown[row]), QColor(255, 0, 0)) << "window row " << row + 1 << " shows selected";
        EXPECT_NE(screen.pixelColor(last), QColor(255, 0, 0)) << "the record after the span shows unselected";
    });
    EXPECT_GT(FileRecords(), 4999);
}

}  // namespace
}  // namespace display
