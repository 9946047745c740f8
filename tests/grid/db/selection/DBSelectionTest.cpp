// The record selection of a bound grid over a real SQLite file of 100,000
// records: the store's spans merge, split and invert as records are selected;
// select-all is one span in range mode and a scan reported through
// OnScanRecords in set mode, where a cancel leaves the selection there was;
// Shift- and Ctrl-clicks reach records far outside the window; and a selection
// follows its records through scrolling, a reopen and the deletion of another
// selected record.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/grid/db/RecordSelectionFixture.h"
#include "grid/db/selection/DBSelection.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/core/ScrollBars.h"

namespace grid::testing {

namespace {

using Ids = std::vector<int>;

class DBSelectionTest : public RecordSelectionScene {
public:
    TtsDBSelection& Store() { return grid.RecordSelection(); }
    // Selects (unselects) records first..last as one span, the program's way.
    void Span(int first, int last, bool select)
    {
        Store().SetBookmarkRangeSelected(marks[static_cast<std::size_t>(first - 1)],
                                         marks[static_cast<std::size_t>(last - 1)], select);
    }
    void Toggle(int first, int last)
    {
        Store().ToggleBookmarkRange(marks[static_cast<std::size_t>(first - 1)], marks[static_cast<std::size_t>(last - 1)]);
    }
    // In mode, the window from record 1 and a click on the second row.
    void ClickRecordTwo(TtsRecordSelection mode)
    {
        grid.SetRecordSelection(mode);
        grid.SetCurrentDataRow(Key(1));
        Paint();
        Click(2);
    }
    // The store's spans as "first-last" by record id ("*" for an end position).
    std::vector<std::string> Spans()
    {
        std::vector<std::string> out;
        const auto name = [this](const TtsBkmPos& p, bool start) {
            if (p.Kind == TtsBkmPos::BeforeFirst || p.Kind == TtsBkmPos::AfterLast)
                return std::string("*");
            TtsBkmPos resolved;
            grid.GridData().ResolvePos(p, resolved);
            return std::to_string(IdOf(resolved.Bookmark)) + (resolved.Kind == TtsBkmPos::RecordAt ? "" : start ? "+" : "-");
        };
        const TtsDatasetPosition saved = grid.SaveDatasetPosition();
        for (int i = 1; i <= Store().Count(); ++i)
            out.push_back(name(Store().Range(i).Start, true) + "-" + name(Store().Range(i).Stop, false));
        grid.RestoreDatasetPosition(saved, true);
        return out;
    }
};

using Strings = std::vector<std::string>;

// Each step on the store, then its spans: adding merges what overlaps or
// touches, a span inside one changes nothing, removing splits, toggling inverts.
TEST_F(DBSelectionTest, RangeModeSpansMergeSplitAndInvert)
{
    struct Step {
        char op;  // '+' select, '-' unselect, '~' toggle
        int first;
        int last;
        Strings spans;
    };
    const std::vector<Step> steps = {
        {'+', 10, 20, {"10-20"}},
        {'+', 12, 15, {"10-20"}},            // inside: nothing changes
        {'+', 21, 30, {"10-30"}},            // touches the stop: one span
        {'+', 5, 9, {"5-30"}},               // touches the start
        {'+', 50, 60, {"5-30", "50-60"}},
        {'-', 20, 25, {"5-19", "26-30", "50-60"}},  // the middle goes: two spans
        {'-', 50, 60, {"5-19", "26-30"}},    // a whole span goes
        {'+', 40, 45, {"5-19", "26-30", "40-45"}},
        {'~', 18, 42, {"5-17", "20-25", "31-39", "43-45"}},  // runs, gaps and runs inverted
        {'+', 1, 99999, {"1-99999"}},
    };
    for (const Step& step : steps) {
        if (step.op == '+')
            Span(step.first, step.last, true);
        else if (step.op == '-')
            Span(step.first, step.last, false);
        else
            Toggle(step.first, step.last);
        EXPECT_EQ(Spans(), step.spans) << step.op << step.first << "-" << step.last;
    }
    EXPECT_EQ(grid.GridStatus(), grRowSelect);
    EXPECT_EQ(SelectedOf({1, 5000, 99999, 100000}), (Ids{1, 5000, 99999}));
    Span(20, 10, true);
    EXPECT_EQ(Spans(), Strings{"1-99999"}) << "a first bookmark after the last does nothing";
    Store().Clear();
    EXPECT_EQ(grid.GridStatus(), grNormal);
}

TEST_F(DBSelectionTest, ChangingTheModeClearsTheSelection)
{
    Span(3, 4, true);
    ASSERT_TRUE(Selected(3));
    grid.SetRecordSelection(rseBookmarkSet);
    EXPECT_FALSE(Store().RangeMode());
    EXPECT_FALSE(Store().HasSelection());
    grid.SetRowSelectedByKey(Key(7), true);
    ASSERT_TRUE(Selected(7));
    grid.SetBookmarkType(bmtNonOrdered);
    EXPECT_EQ(grid.GetRecordSelection(), rseBookmarkSet);
    grid.SetBookmarkType(bmtDefault);
    grid.SetRecordSelection(rseBookmarkRange);
    EXPECT_TRUE(Store().RangeMode());
    EXPECT_FALSE(Store().HasSelection());
}

TEST_F(DBSelectionTest, SelectAllInRangeModeIsOneSpan)
{
    grid.SelectAllRows(false);
    EXPECT_EQ(Spans(), Strings{"*-*"});
    EXPECT_TRUE(Store().IsAllSelected());
    EXPECT_EQ(SelectedOf({1, 50000, 100000}), (Ids{1, 50000, 100000}));
    EXPECT_TRUE(grid.GetRowSelected(1)) << "the window row shows it";
    // A toggle by mouse when all are selected takes them all away.
    grid.SelectAllRows(true);
    EXPECT_FALSE(Store().HasSelection());
    EXPECT_EQ(grid.GridStatus(), grNormal);
}

// Set mode walks every record: the handler sees the start, one scan step per
// record, one save step per bookmark stored and the end with the count.
TEST_F(DBSelectionTest, SelectAllInSetModeScansWithItsLog)
{
    grid.SetRecordSelection(rseBookmarkSet);
    Strings log;
    int scans = 0;
    int saves = 0;
    int cancelAt = -1;
    grid.OnScanRecords = [&](plat::TObject*, bool scanAll, TtsScanState state, int count, bool& cancel) {
        EXPECT_TRUE(scanAll);
        if (state == sstScan) {
            EXPECT_EQ(count, ++scans);
        } else if (state == sstSave) {
            EXPECT_EQ(count, ++saves);
        } else {
            log.push_back((state == sstStart ? "start " : "end ") + std::to_string(count));
        }
        if (state == sstScan && count == cancelAt)
            cancel = true;
    };
    grid.SelectAllRows(false);
    EXPECT_EQ(log, (Strings{"start 0", "end 100000"}));
    EXPECT_EQ(scans, 100000);
    EXPECT_EQ(saves, 100000);
    EXPECT_EQ(Store().Bookmarks().Count(), 100000);
    EXPECT_TRUE(Store().IsAllSelected());
    EXPECT_EQ(CurrentId(), 1) << "the scan leaves the current record where it was";

    // A cancelled scan leaves exactly the selection there was.
    Store().Clear();
    grid.SetRowSelectedByKey(Key(70000), true);
    grid.SetRowSelectedByKey(Key(3), true);
    log.clear();
    scans = saves = 0;
    cancelAt = 500;
    grid.SelectAllRows(false);
    EXPECT_EQ(log, (Strings{"start 0", "end 0"}));
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(Store().Bookmarks().Count(), 2);
    EXPECT_EQ(SelectedOf({2, 3, 4, 69999, 70000}), (Ids{3, 70000}));
    EXPECT_FALSE(grid.Scanning());
}

TEST_F(DBSelectionTest, ACancelledStoreOfAListPutsTheSelectionBack)
{
    grid.SetRecordSelection(rseBookmarkSet);
    grid.SetRowSelectedByKey(Key(9), true);
    TtsSelectedList list;
    for (int id = 100; id < 110; ++id)
        list.AddBookmark(marks[static_cast<std::size_t>(id - 1)]);
    grid.OnScanRecords = [](plat::TObject*, bool, TtsScanState state, int count, bool& cancel) {
        cancel = state == sstSave && count == 4;
    };
    bool cancel = false;
    Store().SelectList(&list, true, cancel, false);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(SelectedOf({9, 100, 101, 102}), Ids{9});
    grid.OnScanRecords = nullptr;
    cancel = false;
    Store().SelectList(&list, false, cancel, false);
    EXPECT_EQ(SelectedOf({9, 100, 109, 110}), (Ids{9, 100, 109}));
}

// A click selects the record alone; Shift-click reaches the anchor far outside
// the window; Ctrl-click adds or takes one record away. In both modes.
TEST_F(DBSelectionTest, ShiftAndCtrlClickAcrossRecordsFarOutsideTheWindow)
{
    for (const TtsRecordSelection mode : {rseBookmarkRange, rseBookmarkSet}) {
        SCOPED_TRACE(mode == rseBookmarkRange ? "range mode" : "set mode");
        ClickRecordTwo(mode);
        ASSERT_EQ(CurrentId(), 2);
        EXPECT_EQ(SelectedOf({1, 2, 3}), Ids{2});
        // Far away: the anchor (record 2) is no longer in the window.
        grid.SetTopDataRow(Key(40000));
        Paint();
        ASSERT_NE(grid.GridData().BookmarkRow(marks[1]), 2);
        ASSERT_EQ(grid.GridStatus(), grRowSelect);
        ASSERT_EQ(IdOf(grid.GridData().GetRowBookmark(3)), 40002);
        Click(3, plat::ssShift);
        EXPECT_EQ(CurrentId(), 40002);
        EXPECT_EQ(SelectedOf({1, 2, 3, 20000, 40001, 40002, 40003}), (Ids{2, 3, 20000, 40001, 40002}));
        Click(2, plat::ssCtrl);
        EXPECT_EQ(SelectedOf({40000, 40001, 40002}), (Ids{40000, 40002}));
        Click(1, plat::ssCtrl);
        EXPECT_EQ(SelectedOf({2, 39999, 40000, 40001, 40002}), (Ids{2, 39999, 40002}));
        grid.RecordSelection().Clear();
    }
}

// A plain click on the current row, selected, leaves its record the only one
// selected: also the selected records outside the window go. In both modes.
TEST_F(DBSelectionTest, APlainClickOnTheSelectedCurrentRowDeselectsEveryOtherRecord)
{
    for (const TtsRecordSelection mode : {rseBookmarkRange, rseBookmarkSet}) {
        SCOPED_TRACE(mode == rseBookmarkRange ? "range mode" : "set mode");
        ClickRecordTwo(mode);
        ASSERT_EQ(CurrentId(), 2);
        Click(4, plat::ssCtrl);
        for (const int id : {500, 70000})
            grid.SetRowSelectedByKey(Key(id), true);
        Paint();
        ASSERT_EQ(SelectedOf({2, 4, 500, 70000}), (Ids{2, 4, 500, 70000}));
        grid.SetCurrentDataRow(Key(2));
        Paint();
        ASSERT_EQ(grid.Row(), 2);
        Click(2);
        EXPECT_EQ(CurrentId(), 2);
        EXPECT_EQ(SelectedOf({1, 2, 3, 4, 500, 70000}), Ids{2});
        EXPECT_TRUE(grid.GetRowSelected(2));
        EXPECT_FALSE(grid.GetRowSelected(4));
        grid.RecordSelection().Clear();
        // The next round's first click on the same row is no double-click.
        clock.Advance(1000);
    }
}

// The selection is kept by record: scrolling the window, reopening the table
// and deleting another selected record leave every other record selected.
TEST_F(DBSelectionTest, TheSelectionFollowsItsRecords)
{
    for (const TtsRecordSelection mode : {rseBookmarkRange, rseBookmarkSet}) {
        SCOPED_TRACE(mode == rseBookmarkRange ? "range mode" : "set mode");
        grid.SetRecordSelection(mode);
        for (const int id : {2, 3, 4, 8, 60000})
            grid.SetRowSelectedByKey(Key(id), true);
        for (const int code : {plat::SB_PAGEDOWN, plat::SB_LINEDOWN, plat::SB_PAGEUP, plat::SB_LINEUP})
            grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(code, 0));
        grid.SetTopDataRow(Key(1));
        Paint();
        EXPECT_TRUE(grid.GetRowSelected(2)) << "record 2 in its window row again";
        EXPECT_FALSE(grid.GetRowSelected(1));

        table.Close();
        table.Open();
        EXPECT_EQ(SelectedOf({1, 2, 3, 4, 5, 8, 60000}), (Ids{2, 3, 4, 8, 60000}));

        table.SetBookmark(marks[2]);
        table.Delete();
        EXPECT_EQ(SelectedOf({2, 4, 8, 60000}), (Ids{2, 4, 8, 60000})) << "after record 3 went";
        grid.RecordSelection().Clear();
        // The deleted record's file row comes back for the next mode.
        Exec("INSERT INTO Chuvas VALUES (3, 3)");
        table.Close();
        table.Open();
        marks = OpenAndMark(table);
    }
}

// A scan from a target record out of the window walks toward the anchor and
// tells on which side it found it: 1 before the target, -1 after it; the list
// holds every record from one to the other, and the dataset stands where it
// stood. Unordered bookmarks give no direction: the two walks take turns. A
// cancel answers 0 with no list.
TEST_F(DBSelectionTest, AScanFindsTheAnchorOnEitherSide)
{
    const struct {
        const char* what;
        TtsBookmarkType type;
        int target;
        int anchor;
        bool cancel;
        int side;
    } scans[] = {
        {"anchor before", bmtDefault, 50, 40, false, 1},
        {"anchor after", bmtDefault, 40, 50, false, -1},
        {"anchor after, unordered", bmtNonOrdered, 4000, 4035, false, -1},
        {"anchor before, unordered", bmtNonOrdered, 4035, 4000, false, 1},
        {"cancelled", bmtDefault, 40, 5000, true, 0},
    };
    grid.SetTopDataRow(Key(20000));
    grid.SetCurrentDataRow(Key(20002));
    for (const auto& scan : scans) {
        SCOPED_TRACE(scan.what);
        grid.SetBookmarkType(scan.type);
        int steps = 0;
        grid.OnScanRecords = [&](plat::TObject*, bool, TtsScanState state, int count, bool& cancel) {
            if (state == sstScan)
                steps = count;
            cancel = scan.cancel && state == sstScan && count == 7;
        };
        bool cancel = false;
        std::unique_ptr<TtsSelectedList> list;
        const TtsDatasetPosition saved = grid.SaveDatasetPosition();
        const int side = grid.ScanRecordRange(0, marks[static_cast<std::size_t>(scan.target - 1)], cancel, list, false,
                                              0, marks[static_cast<std::size_t>(scan.anchor - 1)]);
        grid.RestoreDatasetPosition(saved, true);
        EXPECT_EQ(side, scan.side);
        EXPECT_EQ(cancel, scan.cancel);
        EXPECT_EQ(CurrentId(), 20002);
        EXPECT_EQ(IdOf(table.Bookmark()), 20002) << "the dataset's own record";
        if (scan.cancel) {
            EXPECT_EQ(list, nullptr);
            EXPECT_EQ(steps, 7);
            continue;
        }
        ASSERT_NE(list, nullptr);
        Ids ids;
        for (int i = 0; i < list->Count(); ++i)
            ids.push_back(IdOf(list->GetBookmark(i)));
        std::sort(ids.begin(), ids.end());
        Ids expected;
        for (int id = std::min(scan.target, scan.anchor); id <= std::max(scan.target, scan.anchor); ++id)
            expected.push_back(id);
        EXPECT_EQ(ids, expected);
    }
    grid.OnScanRecords = nullptr;
}

// A scan that ends early leaves exactly the selection there was, the current
// record where it was, no mouse operation running, and the grid no longer
// scanning (it chooses its mouse cursor again); the handler hears the end with
// Count 0. The handler's cancel ends it quietly; a handler that raises ends it
// the same way and its error reaches the caller. For a Shift-click on the rows
// in set mode, select-all, and a Shift-click reaching far outside the window.
TEST_F(DBSelectionTest, AScanEndedEarlyLeavesTheSelection)
{
    ClickRecordTwo(rseBookmarkSet);
    grid.SetRowSelectedByKey(Key(70000), true);
    grid.SetTopDataRow(Key(40000));
    Paint();
    const int current = CurrentId();
    const struct {
        const char* what;
        bool raises;  // the handler raises at the step rather than cancelling
        int step;
        std::function<void()> run;
    } scans[] = {
        {"cancelled Shift-click", false, 20, [&] { Click(3, plat::ssShift); }},
        {"select all that raises", true, 30, [&] { grid.SelectAllRows(false); }},
        {"Shift-click that raises", true, 30, [&] {
             bool cancelled = false;
             grid.ExtendRowSelectionTo(3, cancelled);
         }},
    };
    for (const auto& scan : scans) {
        SCOPED_TRACE(scan.what);
        Strings log;
        grid.OnScanRecords = [&](plat::TObject*, bool, TtsScanState state, int count, bool& cancel) {
            const bool stop = state == sstScan && count == scan.step;
            if (stop && scan.raises)
                throw plat::Exception("the handler failed");
            if (state != sstScan)
                log.push_back((state == sstStart ? "start " : state == sstSave ? "save " : "end ") + std::to_string(count));
            cancel = stop;
        };
        clock.Advance(1000);  // clicks apart in time: never a double click
        std::string message = "no error";
        try {
            scan.run();
        } catch (const plat::Exception& error) {
            message = error.what();
        }
        EXPECT_EQ(message, scan.raises ? "the handler failed" : "no error");
        EXPECT_EQ(log, (Strings{"start 0", "end 0"}));
        EXPECT_EQ(SelectedOf({1, 2, 3, 40001, 40002, 70000}), (Ids{2, 70000}));
        EXPECT_EQ(CurrentId(), current);
        EXPECT_EQ(grid.MouseStatus(), msNormal);
        EXPECT_FALSE(grid.Scanning());
    }
    grid.OnScanRecords = nullptr;
}

// A Shift-click whose anchor record is not selected clears the selection and
// only moves the current record; Ctrl+Shift-click adds the span from a selected
// anchor and takes it away from an unselected one, keeping the rest, and makes
// the clicked record the next anchor. In both modes.
TEST_F(DBSelectionTest, ShiftClicksFromAnUnselectedAnchorAndCtrlShiftClicks)
{
    for (const TtsRecordSelection mode : {rseBookmarkRange, rseBookmarkSet}) {
        SCOPED_TRACE(mode == rseBookmarkRange ? "range mode" : "set mode");
        // Clicks apart in time: never a double click.
        const auto tap = [this](int row, plat::TShiftState shift) {
            clock.Advance(1000);
            Click(row, shift);
        };
        ClickRecordTwo(mode);
        tap(5, plat::ssCtrl);
        tap(4, plat::ssCtrl);
        tap(4, plat::ssCtrl);
        ASSERT_EQ(SelectedOf({1, 2, 3, 4, 5, 6}), (Ids{2, 5}));
        ASSERT_EQ(CurrentId(), 4);
        tap(6, plat::ssShift);
        EXPECT_EQ(SelectedOf({1, 2, 3, 4, 5, 6}), Ids{});
        EXPECT_EQ(CurrentId(), 6);
        EXPECT_EQ(grid.GridStatus(), grNormal);

        tap(1, 0);
        tap(3, plat::ssCtrl | plat::ssShift);
        EXPECT_EQ(SelectedOf({1, 2, 3, 4, 5, 6}), (Ids{1, 2, 3}));
        EXPECT_EQ(CurrentId(), 3);
        tap(5, plat::ssCtrl | plat::ssShift);
        EXPECT_EQ(SelectedOf({1, 2, 3, 4, 5, 6}), (Ids{1, 2, 3, 4, 5})) << "from the new anchor, record 3";
        tap(6, plat::ssCtrl);
        tap(6, plat::ssCtrl);
        ASSERT_FALSE(Selected(6));
        tap(2, plat::ssCtrl | plat::ssShift);
        EXPECT_EQ(SelectedOf({1, 2, 3, 4, 5, 6}), Ids{1}) << "records 2 to 6 taken away";
        EXPECT_EQ(CurrentId(), 2);
        grid.RecordSelection().Clear();
        clock.Advance(1000);
    }
}

// What the program's range selection refuses: a first record after the last,
// more than one record in a single-selection list box, and unselecting while
// nothing is selected.
TEST_F(DBSelectionTest, ARangeSelectionRefusesWhatItCannotSelect)
{
    const auto at = [this](int id) { return tsMakeBkmPos(marks[static_cast<std::size_t>(id - 1)]); };
    grid.SelectRecordRange(at(9), at(3), false, true);
    EXPECT_FALSE(Store().HasSelection()) << "first after last";
    grid.SelectRecordRange(at(3), at(9), false, false);
    EXPECT_FALSE(Store().HasSelection());
    EXPECT_EQ(grid.GridStatus(), grNormal) << "unselecting nothing";
    grid.SetGridMode(gmListBox);
    grid.SetRowSelectMode(rsSingle);
    Store().Clear();
    grid.SelectRecordRange(at(3), at(9), false, true);
    EXPECT_EQ(SelectedOf({3, 4, 9}), Ids{}) << "a list box with one selection";
}

// The store walked from its last record backwards, in both modes, and a span of
// every record by bookmark counts as all selected until a record goes.
TEST_F(DBSelectionTest, TheSelectionWalksBackwardsAndKnowsWhenAllIsSelected)
{
    for (const TtsRecordSelection mode : {rseBookmarkRange, rseBookmarkSet}) {
        SCOPED_TRACE(mode == rseBookmarkRange ? "range mode" : "set mode");
        grid.SetRecordSelection(mode);
        for (const int id : {3, 4, 5, 90, 70000})
            grid.SetRowSelectedByKey(Key(id), true);
        Ids walked;
        plat::Variant key;
        Store().GetLastSelected(key);
        while (!key.IsEmptyOrNull()) {
            walked.push_back(IdOf(plat::VarToStr(key)));
            plat::Variant prior;
            Store().GetPriorSelected(key, prior);
            key = prior;
        }
        EXPECT_EQ(walked, (Ids{70000, 90, 5, 4, 3}));
        EXPECT_EQ(CurrentId(), 1) << "the walk leaves the dataset where it was";
        Store().Clear();
    }
    grid.SetRecordSelection(rseBookmarkRange);
    Span(1, 100000, true);
    EXPECT_TRUE(Store().IsAllSelected());
    Span(50000, 50000, false);
    EXPECT_FALSE(Store().IsAllSelected());
}

TEST_F(DBSelectionTest, ANonStringKeyIsNoBookmark)
{
    std::string message = "no error";
    try {
        grid.SetRowSelectedByKey(plat::Variant(5), true);
    } catch (const plat::Exception& error) {
        message = error.Message();
    }
    EXPECT_EQ(message, "dbgChuvas: Invalid bookmark value");
    EXPECT_FALSE(grid.RecordSelection().HasSelection());
}

}  // namespace

}  // namespace grid::testing
