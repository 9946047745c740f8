// A record selection dragged over the row bar of a bound grid over a real
// SQLite file of 100,000 records, by the input simulator's real mouse input:
// down, back up and across the anchor record; held below and then above the
// rows, where the record window scrolls one record a step on the fake clock;
// a Ctrl-drag toggling the records it covers; and what each step painted is
// what a full repaint paints, in both modes of the store.
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "tests/grid/db/RecordSelectionFixture.h"
#include "grid/db/selection/DBSelection.h"
#include "grid/db/strategy/GridData.h"
#include "grid/control/mouse/GridCursors.h"

namespace grid::testing {

namespace {

using Ids = std::vector<int>;

constexpr plat::TColor SelectionRed = 0x000000FF;

class DragSelectTest : public RecordSelectionScene {
public:
    void SetUp() override
    {
        RecordSelectionScene::SetUp();
        clock.SetIdleStep(1);
        grid.SetScrollSpeed(spLow);
        grid.SetSelectionType(sltColor);
        grid.SetSelectionColor(SelectionRed);
        grid.SetTopDataRow(Key(1));
        grid.SetCurrentDataRow(Key(1));
        Paint();
    }
    // A drag may end on a release the loop left queued: the button and the
    // shift keys are let go here, so no later test finds them held.
    void TearDown() override
    {
        sim.MouseUp(&grid, -5, -5);
        for (const std::uint16_t vk : {plat::VK_CONTROL, plat::VK_SHIFT})
            sim.KeyUp(&grid, vk);
        plat::DispatchPendingMessages();
        RecordSelectionScene::TearDown();
    }
    int RowY(int row)
    {
        const plat::TRect r = grid.CalcCellRect(0, row);
        return (r.Top + r.Bottom) / 2;
    }
    void Press(int row, plat::TShiftState shift = 0) { sim.MouseDown(&grid, 5, RowY(row), plat::mbLeft, shift); }
    void MoveTo(int y, plat::TShiftState shift = 0) { sim.MouseMove(&grid, 5, y, plat::ssLeft | shift); }
    void Release(int y)
    {
        sim.MouseUp(&grid, 5, y);
        for (const std::uint16_t vk : {plat::VK_CONTROL, plat::VK_SHIFT})
            sim.KeyUp(&grid, vk);
    }
    // A release left waiting at ms from now, once, for the polling loop to find.
    void ReleaseAfter(unsigned ms, int y)
    {
        auto id = std::make_shared<int>(0);
        *id = clock.StartTimer(ms, [this, id, y] {
            clock.StopTimer(*id);
            sim.QueueMouseUp(&grid, 5, y);
        });
    }
    // A click apart from the last one: never a double click.
    void Tap(int row, plat::TShiftState shift = 0)
    {
        clock.Advance(1000);
        Click(row, shift);
    }
    // The records in the window from its first row, and the selected ones among ids.
    Ids Window()
    {
        Ids ids;
        for (int r = 1; r <= grid.GridData().GetRecordCount(); ++r)
            ids.push_back(IdOf(grid.GridData().GetRowBookmark(r)));
        return ids;
    }
    Ids SelectedBetween(int first, int last)
    {
        Ids ids;
        for (int id = first; id <= last; ++id)
            if (Selected(id))
                ids.push_back(id);
        return ids;
    }
    // Whether the data cell of window row row shows the selection colour.
    bool Red(const QImage& image, int row)
    {
        const plat::TRect r = grid.CellRect(2, row);
        return image.pixel(r.Left + 3, (r.Top + r.Bottom) / 2) == qRgb(255, 0, 0);
    }
    // The window's rows as the steps left them painted, against a full repaint.
    void ExpectPaintedAsRepainted()
    {
        grid.Update();
        const QImage stepped = grid.WindowImage().copy();
        Paint();
        const QImage repainted = grid.WindowImage().copy();
        for (int row = 1; row <= grid.GridData().GetRecordCount(); ++row)
            EXPECT_EQ(Red(stepped, row), Red(repainted, row)) << "window row " << row;
        EXPECT_EQ(Red(stepped, 0), false);
    }
};

// A drag down from record 3, back toward it, across it to the first row, back
// onto it and down again: each step leaves exactly the records between the
// anchor and the pointer selected, painted as a repaint paints them.
TEST_F(DragSelectTest, ADragDownBackUpAndAcrossTheAnchor)
{
    for (const TtsRecordSelection mode : {rseBookmarkRange, rseBookmarkSet}) {
        SCOPED_TRACE(mode == rseBookmarkRange ? "range mode" : "set mode");
        grid.SetRecordSelection(mode);
        Press(3);
        EXPECT_EQ(grid.MouseStatus(), msRowSelect);
        EXPECT_EQ(SelectedBetween(1, 8), Ids{3});
        const struct {
            int row;
            Ids selected;
        } steps[] = {
            {5, {3, 4, 5}}, {4, {3, 4}}, {1, {1, 2, 3}}, {2, {2, 3}}, {3, {3}}, {6, {3, 4, 5, 6}},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE("to row " + std::to_string(step.row));
            MoveTo(RowY(step.row));
            EXPECT_EQ(SelectedBetween(1, 8), step.selected);
            ExpectPaintedAsRepainted();
        }
        Release(RowY(6));
        EXPECT_EQ(grid.MouseStatus(), msNormal);
        EXPECT_EQ(SelectedBetween(1, 8), (Ids{3, 4, 5, 6}));
        EXPECT_EQ(CurrentId(), 6) << "the current record follows the drag end";
        grid.RecordSelection().Clear();
        grid.SetCurrentDataRow(Key(1));
        Paint();
        clock.Advance(1000);  // no double click with the next press
    }
}

// Held below the rows the window scrolls one record per 200 ms and the drag
// grows by that record; held above, it scrolls back, shrinks onto the anchor
// and grows past it. The selection is kept by record and follows the window.
TEST_F(DragSelectTest, TheEdgeScrollGrowsShrinksAndCrossesTheAnchorByRecord)
{
    for (const TtsRecordSelection mode : {rseBookmarkRange, rseBookmarkSet}) {
        SCOPED_TRACE(mode == rseBookmarkRange ? "range mode" : "set mode");
        grid.SetRecordSelection(mode);
        Press(4);
        const int below = grid.ClientHeight() + 10;
        // Three steps, at 200, 400 and 600 ms; the release waits at 650.
        ReleaseAfter(650, below);
        MoveTo(below);
        EXPECT_EQ(Window(), (Ids{4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(SelectedBetween(1, 12), (Ids{4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(CurrentId(), 9);
        ExpectPaintedAsRepainted();
        clock.Advance(650);
        plat::DispatchPendingMessages();
        EXPECT_EQ(grid.MouseStatus(), msNormal);
        EXPECT_EQ(grid.AutoScrollDir(), 0);

        // Pressed again on record 7 (the selection goes to it), dragged to
        // the last row, then held above the rows: the window goes back past
        // record 7, the drag end with it.
        Press(4);
        ASSERT_EQ(SelectedBetween(1, 12), Ids{7});
        MoveTo(RowY(6));
        ASSERT_EQ(SelectedBetween(1, 12), (Ids{7, 8, 9}));
        const int above = 2;
        ReleaseAfter(1050, above);
        MoveTo(above);
        // At once the drag end comes onto the top row (record 4, before the
        // anchor); five steps then bring records 3 to 1 before it, and the
        // data ends there.
        EXPECT_EQ(Window(), (Ids{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(SelectedBetween(1, 12), (Ids{1, 2, 3, 4, 5, 6, 7}));
        ExpectPaintedAsRepainted();
        clock.Advance(1050);
        plat::DispatchPendingMessages();
        EXPECT_EQ(grid.MouseStatus(), msNormal);

        // Far away and back: the selection stayed with its records.
        grid.SetTopDataRow(Key(50000));
        Paint();
        EXPECT_FALSE(grid.GetRowSelected(1));
        grid.SetTopDataRow(Key(5));
        Paint();
        EXPECT_TRUE(grid.GetRowSelected(3)) << "record 7";
        EXPECT_FALSE(grid.GetRowSelected(4)) << "record 8";
        grid.RecordSelection().Clear();
        grid.SetTopDataRow(Key(1));
        grid.SetCurrentDataRow(Key(1));
        Paint();
        clock.Advance(1000);
    }
}

// Dragged down from below the anchor's window: the window scrolls toward the
// anchor and the records passed leave the selection, until the anchor comes in.
TEST_F(DragSelectTest, TheEdgeScrollBelowShrinksTowardAnAnchorFurtherDown)
{
    Press(6);
    MoveTo(RowY(1));
    ASSERT_EQ(SelectedBetween(1, 12), (Ids{1, 2, 3, 4, 5, 6}));
    const int below = grid.ClientHeight() + 10;
    // Four steps: the first brings record 7 in and takes records 1 to 6 out,
    // then each further record passes the anchor and joins.
    ReleaseAfter(850, below);
    MoveTo(below);
    EXPECT_EQ(Window(), (Ids{5, 6, 7, 8, 9, 10}));
    ExpectPaintedAsRepainted();
    clock.Advance(850);
    plat::DispatchPendingMessages();
    EXPECT_EQ(SelectedBetween(1, 12), (Ids{6, 7, 8, 9, 10}));
}

// A Ctrl-press toggles its record and the drag toggles each record it covers.
TEST_F(DragSelectTest, ACtrlDragTogglesTheRecordsItCovers)
{
    for (const TtsRecordSelection mode : {rseBookmarkRange, rseBookmarkSet}) {
        SCOPED_TRACE(mode == rseBookmarkRange ? "range mode" : "set mode");
        grid.SetRecordSelection(mode);
        Tap(3);
        Tap(6, plat::ssCtrl);
        ASSERT_EQ(SelectedBetween(1, 8), (Ids{3, 6}));
        Press(2, plat::ssCtrl);
        EXPECT_EQ(SelectedBetween(1, 8), (Ids{2, 3, 6}));
        MoveTo(RowY(4), plat::ssCtrl);
        EXPECT_EQ(SelectedBetween(1, 8), (Ids{2, 4, 6}));
        ExpectPaintedAsRepainted();
        Release(RowY(4));
        EXPECT_EQ(SelectedBetween(1, 8), (Ids{2, 4, 6}));
        grid.RecordSelection().Clear();
        Paint();
        clock.Advance(1000);
    }
}

// Esc while the button is still down gives the whole drag back: the records
// come back selected as the press found them, also the far ones a plain press
// took away and the ones the edge scroll took past the window, and the rows
// show it without a repaint. The release that follows changes nothing.
TEST_F(DragSelectTest, EscGivesTheDragBackToTheSelectionThePressFound)
{
    for (const TtsRecordSelection mode : {rseBookmarkRange, rseBookmarkSet}) {
        SCOPED_TRACE(mode == rseBookmarkRange ? "range mode" : "set mode");
        grid.SetRecordSelection(mode);
        const struct {
            const char* what;
            plat::TShiftState shift;
            int press;
            int to;  // a window row, or 0 for held below the rows
        } drags[] = {
            {"plain press, dragged down", 0, 2, 5},
            {"plain press, dragged up across the anchor", 0, 4, 1},
            {"Ctrl-press, dragged down", plat::ssCtrl, 3, 6},
            {"Shift-press, dragged", plat::ssShift, 5, 2},
            {"plain press, held below the rows", 0, 3, 0},
        };
        for (const auto& drag : drags) {
            SCOPED_TRACE(drag.what);
            grid.SetTopDataRow(Key(1));
            grid.SetCurrentDataRow(Key(1));
            Tap(1);
            Tap(4, plat::ssCtrl);
            grid.SetRowSelectedByKey(Key(60000), true);
            const Ids before{1, 4, 60000};
            ASSERT_EQ(SelectedOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 60000}), before);
            Paint();
            clock.Advance(1000);
            Press(drag.press, drag.shift);
            if (drag.to > 0) {
                MoveTo(RowY(drag.to), drag.shift);
                sim.PressKey(&grid, plat::VK_ESCAPE);
                plat::DispatchPendingMessages();
            } else {
                // Edge steps every 200 ms, until Esc waits in the queue.
                auto id = std::make_shared<int>(0);
                *id = clock.StartTimer(450, [this, id] {
                    clock.StopTimer(*id);
                    sim.QueueKeyDown(&grid, plat::VK_ESCAPE);
                });
                MoveTo(grid.ClientHeight() + 10);
                EXPECT_GE(Window().front(), 3) << "the window scrolled past record 1";
                plat::DispatchPendingMessages();
            }
            EXPECT_EQ(grid.MouseStatus(), msNormal);
            EXPECT_EQ(SelectedOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 60000}), before);
            ExpectPaintedAsRepainted();
            Release(RowY(3));
            EXPECT_EQ(SelectedOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 60000}), before);
            grid.RecordSelection().Clear();
            clock.Advance(1000);
        }
    }
}

// A Shift-click on the last row the grid shows, whole or cut by the bottom
// edge, with the anchor in the window and far above it: the span is selected
// and the rows show it as a full repaint does, at once.
TEST_F(DragSelectTest, AShiftClickOnTheLastVisibleRowPaintsTheSpan)
{
    for (const int extra : {0, grid.DefaultRowHeight() / 2}) {
        grid.SizeForRows(6, extra);
        for (const TtsRecordSelection mode : {rseBookmarkRange, rseBookmarkSet}) {
            for (const bool far : {false, true}) {
                SCOPED_TRACE(std::string(mode == rseBookmarkRange ? "range mode" : "set mode") +
                             (far ? ", anchor far above" : ", anchor in the window") +
                             (extra > 0 ? ", last row cut" : ""));
                grid.SetRecordSelection(mode);
                grid.SetTopDataRow(Key(1));
                grid.SetCurrentDataRow(Key(1));
                Paint();
                Tap(2);
                const int top = far ? 300 : 1;
                grid.SetTopDataRow(Key(top));
                Paint();
                const int last = grid.LastVisibleRow();
                ASSERT_GE(last, 6);
                const int target = IdOf(grid.GridData().GetRowBookmark(last));
                ASSERT_GT(target, 0);
                Tap(last, plat::ssShift);
                EXPECT_EQ(CurrentId(), target);
                EXPECT_EQ(SelectedOf({1, 2, 3, target - 1, target, target + 1}),
                          (Ids{2, 3, target - 1, target}));
                grid.Update();
                const QImage shown = grid.WindowImage().copy();
                for (int row = 1; row <= grid.GridData().GetRecordCount(); ++row) {
                    const int id = IdOf(grid.GridData().GetRowBookmark(row));
                    EXPECT_EQ(Red(shown, row), id >= 2 && id <= target) << "window row " << row << ", record " << id;
                }
                ExpectPaintedAsRepainted();
                // Again on the same row, the current record's now: nothing moves.
                const int firstShown = IdOf(grid.GridData().GetRowBookmark(1));
                Tap(last, plat::ssShift);
                EXPECT_EQ(IdOf(grid.GridData().GetRowBookmark(1)), firstShown) << "the window stays";
                EXPECT_EQ(CurrentId(), target);
                EXPECT_EQ(grid.Row(), last);
                ExpectPaintedAsRepainted();
                grid.RecordSelection().Clear();
                Paint();
            }
        }
    }
}

// The grid made shorter while its current record is on its last row: the
// window keeps that record on its new last row, and a Shift-click there moves
// neither the window nor the current record; nor does code that visits another
// record of the window with the dataset's controls off and comes back.
TEST_F(DragSelectTest, AShiftClickOnTheLastRowAfterTheGridShrankMovesNothing)
{
    for (const TtsRecordSelection mode : {rseBookmarkRange, rseBookmarkSet}) {
        SCOPED_TRACE(mode == rseBookmarkRange ? "range mode" : "set mode");
        grid.SizeForRows(6);
        grid.SetRecordSelection(mode);
        grid.SetTopDataRow(Key(1));
        grid.SetCurrentDataRow(Key(1));
        Paint();
        Tap(2);
        grid.SetTopDataRow(Key(300));
        Paint();
        Tap(6, plat::ssShift);
        ASSERT_EQ(CurrentId(), 305);
        grid.SizeForRows(5, grid.DefaultRowHeight() / 2);
        Paint();
        ASSERT_EQ(grid.GridData().GetRecordCount(), 5);
        ASSERT_EQ(CurrentId(), 305);
        const Ids shown = Window();
        const int row = grid.Row();
        Tap(row, plat::ssShift);
        EXPECT_EQ(Window(), shown) << "the window stays";
        EXPECT_EQ(CurrentId(), 305);
        EXPECT_EQ(grid.Row(), row);
        EXPECT_EQ(SelectedOf({1, 2, 3, 304, 305, 306}), (Ids{2, 3, 304, 305}));
        ExpectPaintedAsRepainted();
        // Code that looks at another record with the controls off and comes back.
        table.DisableControls();
        table.SetRecNo(2);
        table.SetBookmark(marks[304]);
        table.EnableControls();
        EXPECT_EQ(Window(), shown) << "the window stays after the round trip";
        EXPECT_EQ(grid.Row(), row);
        grid.RecordSelection().Clear();
    }
}

// The two presses of the plain grid that only knew window rows: a plain press
// on the selected current record leaves it alone selected, also records far
// outside the window going; a Ctrl-press on a selected record shows it
// unselected at once, not only at the next repaint.
TEST_F(DragSelectTest, PressesOnSelectedRecordsShowTheRecordSelectionAtOnce)
{
    Tap(2);
    grid.SetRowSelectedByKey(Key(60000), true);
    grid.SetRowSelectedByKey(Key(4), true);
    ASSERT_EQ(CurrentId(), 2);
    Paint();
    Tap(2);
    EXPECT_EQ(SelectedOf({2, 4, 60000}), Ids{2});
    ExpectPaintedAsRepainted();

    Tap(4, plat::ssShift);
    ASSERT_EQ(SelectedBetween(1, 6), (Ids{2, 3, 4}));
    ASSERT_EQ(CurrentId(), 4);
    Paint();
    // On the current record, on another one, and on that one again.
    const struct {
        int row;
        Ids selected;
    } presses[] = {{4, {2, 3}}, {3, {2}}, {3, {2, 3}}};
    for (const auto& press : presses) {
        SCOPED_TRACE("Ctrl-press on row " + std::to_string(press.row));
        Tap(press.row, plat::ssCtrl);
        grid.Update();
        const QImage shown = grid.WindowImage().copy();
        EXPECT_EQ(SelectedBetween(1, 6), press.selected);
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(Red(shown, row), Selected(row)) << "row " << row << " as its record";
    }
    ExpectPaintedAsRepainted();
}

// While a scan walks the records the grid chooses no cursor of its own: the
// one the scan's handler set stands over the row bar; afterwards the row bar
// shows the row selection's cursor again.
TEST_F(DragSelectTest, AScanLeavesTheCursorToItsHandler)
{
    grid.SetRecordSelection(rseBookmarkSet);
    plat::TCursor duringScan = plat::crDefault;
    grid.OnScanRecords = [&](plat::TObject*, bool, TtsScanState state, int count, bool& cancel) {
        if (state == sstStart)
            grid.SetCursor(plat::crHourGlass);
        if (state == sstScan && count == 1) {
            sim.MouseMove(&grid, 5, RowY(2));
            duringScan = plat::CurrentCursor();
            cancel = true;
        }
        if (state == sstEnd)
            grid.SetCursor(plat::crDefault);
    };
    EXPECT_TRUE(grid.Scanning() == false);
    grid.SelectAllRows(false);
    EXPECT_EQ(duringScan, plat::crHourGlass);
    EXPECT_FALSE(grid.Scanning());
    EXPECT_FALSE(grid.RecordSelection().HasSelection()) << "the cancelled scan selected nothing";
    sim.MouseMove(&grid, 5, RowY(3));
    EXPECT_EQ(plat::CurrentCursor(), crTsHorArrowRight);
}

// With rsSingle the one selected record follows the pointer, also onto the
// record the edge scroll brings in.
TEST_F(DragSelectTest, ASingleSelectionFollowsThePointer)
{
    grid.SetRowSelectMode(rsSingle);
    Press(2);
    EXPECT_EQ(SelectedBetween(1, 10), Ids{2});
    MoveTo(RowY(4));
    EXPECT_EQ(SelectedBetween(1, 10), Ids{4});
    EXPECT_EQ(CurrentId(), 4);
    ExpectPaintedAsRepainted();
    const int below = grid.ClientHeight() + 10;
    ReleaseAfter(450, below);
    MoveTo(below);
    EXPECT_EQ(Window(), (Ids{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(SelectedBetween(1, 10), Ids{8});
    EXPECT_EQ(CurrentId(), 8);
    ExpectPaintedAsRepainted();
    clock.Advance(450);
    plat::DispatchPendingMessages();
    EXPECT_EQ(SelectedBetween(1, 10), Ids{8});
}

}  // namespace

}  // namespace grid::testing
