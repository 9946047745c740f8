// The movement keys over records. A move leaves the current record properly (its
// edit ends and posts, an untouched appended record is dropped), moves the
// dataset rather than the grid's rows, and lets the data link's scroll notice
// scroll and repaint; Down on the last record appends one when AutoInsert asks
// for it, and so do Tab and Enter at the last cell when the row wraps. The
// browsing variants move with KeyMove set, so that the selection of a list-box
// grid follows the current record and stays painted. Esc cancels the dataset's
// edit or insert once nothing typed is left for the plain grid to undo.
#include <optional>

#include "grid/control/common/Guards.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/strategy/GridData.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/ui/input/Input.h"

namespace grid {

namespace {

// Raises a counter for the life of a dataset move.
class KeyMoving {
public:
    explicit KeyMoving(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~KeyMoving() { flag_ = old_; }
    KeyMoving(const KeyMoving&) = delete;
    KeyMoving& operator=(const KeyMoving&) = delete;

private:
    bool& flag_;
    bool old_;
};

}  // namespace

// ---- Moves of the dataset -------------------------------------------------------------------

void TtsCustomDBGrid::KeyMoveBy(int distance)
{
    const KeyMoving moving(keyMove_);
    GetDataSet()->MoveBy(distance);
}

void TtsCustomDBGrid::KeyFirst(bool noLock) { KeyEdge(false, noLock); }

void TtsCustomDBGrid::KeyLast(bool noLock) { KeyEdge(true, noLock); }

void TtsCustomDBGrid::KeyEdge(bool last, bool noLock)
{
    const KeyMoving moving(keyMove_);
    std::optional<LayoutLock> lock;
    if (!noLock)
        lock.emplace(*this);
    if (last)
        GetDataSet()->Last();
    else
        GetDataSet()->First();
}

// Cancel drops the edit or the new record; otherwise a changed record is posted
// and an untouched one left as it was.
void TtsCustomDBGrid::CancelOrPost(bool cancel)
{
    plat::TDataSet* dataSet = GetDataSet();
    if (dataSet == nullptr)
        return;
    const plat::TDataSetState state = dataSet->State();
    if (state != plat::TDataSetState::dsEdit && state != plat::TDataSetState::dsInsert)
        return;
    try {
        if (cancel || (!dataSet->Modified() && !cellEditPending_))
            dataSet->Cancel();
        else {
            UpdateData();
            dataSet->Post();
        }
    } catch (...) {
        RethrowAsGridError();
    }
}

bool TtsCustomDBGrid::HasRealCurrentRecord()
{
    const plat::TDataSet* dataSet = GetDataSet();
    return !(dataSet != nullptr && gridData_->IsEof() && dataSet->State() == plat::TDataSetState::dsInsert &&
             !dataSet->Modified() && !cellEditPending_);
}

bool TtsCustomDBGrid::RowIndicatorAllowed() const
{
    if (!dataBound_)
        return TtsBaseGrid::RowIndicatorAllowed();
    return dataActive_ || InDesignMode();
}

bool TtsCustomDBGrid::DesignRowIndicator() const
{
    return dataBound_ && !dataActive_ && InDesignMode() && GridMode() == gmEditInsert;
}

// ---- The keys -------------------------------------------------------------------------------

bool TtsCustomDBGrid::LeaveRecordByKey()
{
    if (!CanLeaveCell(Col(), Row()))
        return false;
    return CheckEndEdit(CurrentDataCol(), -1, true);
}

void TtsCustomDBGrid::RowUp()
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::RowUp();
        return;
    }
    const bool editing = EditModeActive() || FocusShown();
    const bool appended = editKind_ == 2;
    if (Row() < 1 || !LeaveRecordByKey())
        return;
    // An appended record left untouched is gone with its edit: leaving it is the move.
    if (appended && !lastEditModified_)
        return;
    int top = 0;
    int row = 0;
    int scroll = 0;
    if (CalcScrollUp(1, SkipReadOnlyActive(), top, row, scroll) == 0)
        return;
    if (!isStandard_) {
        ShowBufferedKeyMove(-scroll, row, top, editing);
        return;
    }
    if (editing) {
        GetDataSet()->Prior();
    } else {
        SaveSelectionBits(0);
        KeyMoveBy(-1);
    }
}

// Unbound, the base's scroll: its RowUp scrolls through here in a grid showing no focus.
void TtsCustomDBGrid::ScrollRowUp()
{
    if (!dataBound_ || !dataActive_)
        TtsBaseGrid::ScrollRowUp();
    else
        RowUp();
}

void TtsCustomDBGrid::RowDown()
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::RowDown();
        return;
    }
    const bool editing = EditModeActive() || FocusShown();
    if (Row() < 1)
        return;
    gridData_->SetActiveRecord(Row());
    if (!HasRealCurrentRecord())
        return;
    const bool untouchedInsert = editKind_ == 3;
    if (!LeaveRecordByKey())
        return;
    if (untouchedInsert && !lastEditModified_)
        return;
    int top = 0;
    int row = 0;
    int scroll = 0;
    const int moves = CalcScrollDown(1, SkipReadOnlyActive(), top, row, scroll);
    if (!isStandard_ && moves != 0) {
        ShowBufferedKeyMove(scroll, row, top, editing);
        return;
    }
    if (!editing) {
        if (moves != 0) {
            SaveSelectionBits(0);
            KeyMoveBy(1);
        }
        return;
    }
    if (moves != 0 && GetDataSet()->MoveBy(1) != 0)
        return;
    // A combo's drop-down list picks among the records there are.
    if (moves == 0 && IsComboGrid())
        return;
    if (AutoInsert() || GridMode() == gmEditInsert)
        AppendRecord();
}

void TtsCustomDBGrid::ScrollRowDown()
{
    if (!dataBound_ || !dataActive_)
        TtsBaseGrid::ScrollRowDown();
    else
        RowDown();
}

void TtsCustomDBGrid::PageUp()
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::PageUp();
        return;
    }
    const bool editing = EditModeActive() || FocusShown();
    if (!LeaveRecordByKey())
        return;
    int row = 0;
    const int current = Row();
    const int distance = CalcRowUpMove(std::max(VisibleRowCount(), 1), SkipReadOnlyActive(), row);
    if (distance == 0)
        return;
    if (!isStandard_) {
        const int top = current - distance < TopRow() ? std::max(current - distance, FixedRows()) : TopRow();
        ShowBufferedKeyMove(-std::max(0, distance + row - current), row, top, editing);
        return;
    }
    if (editing) {
        GetDataSet()->MoveBy(-distance);
    } else {
        SaveSelectionBits(0);
        KeyMoveBy(-distance);
    }
}

void TtsCustomDBGrid::PageDown()
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::PageDown();
        return;
    }
    const bool editing = EditModeActive() || FocusShown();
    if (!LeaveRecordByKey())
        return;
    int row = 0;
    const int current = Row();
    const int distance = CalcRowDownMove(std::max(VisibleRowCount(), 1), SkipReadOnlyActive(), row);
    if (distance == 0)
        return;
    if (!isStandard_) {
        const int visible = std::max(VisibleRowCount(), 1);
        const int top = row >= TopRow() + visible ? std::max(row - visible + 1, FixedRows()) : TopRow();
        ShowBufferedKeyMove(std::max(0, distance + current - row), row, top, editing);
        return;
    }
    if (editing) {
        GetDataSet()->MoveBy(distance);
    } else {
        SaveSelectionBits(0);
        KeyMoveBy(distance);
    }
}

void TtsCustomDBGrid::FirstRowInCol()
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::FirstRowInCol();
        return;
    }
    EdgeRowInCol(false);
}

void TtsCustomDBGrid::LastRowInCol()
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::LastRowInCol();
        return;
    }
    EdgeRowInCol(true);
}

void TtsCustomDBGrid::EdgeRowInCol(bool last)
{
    const bool editing = EditModeActive() || FocusShown();
    if (!LeaveRecordByKey())
        return;
    bool reloaded = false;
    int row = 0;
    const int current = Row();
    const int moves = last ? CalcLastRowMove(reloaded, row) : CalcFirstRowMove(reloaded, row);
    if (moves != 0) {
        if (isStandard_ && !editing)
            SaveSelectionBits(0);
        MoveToEdgeRecord(last, moves, row, current, editing);
    }
    if (reloaded)
        UpdateScrollBars();
}

// The buffered strategy shows the rows it moves over, with the window's top at the
// first row or with the last record at the bottom; the standard one moves the
// dataset, by key unless an edit is open.
void TtsCustomDBGrid::MoveToEdgeRecord(bool last, int moves, int row, int current, bool editing)
{
    if (!isStandard_) {
        const int top = last ? std::max(row - std::max(VisibleRowCount(), 1) + 1, FixedRows()) : FixedRows();
        const int distance = last ? std::max(0, moves + current - row) : -std::max(0, moves + row - current);
        ShowBufferedKeyMove(distance, row, top, editing);
    } else if (!editing) {
        KeyEdge(last, false);
    } else if (last) {
        GetDataSet()->Last();
    } else {
        GetDataSet()->First();
    }
}

// ---- Columns at the edges -------------------------------------------------------------------

int TtsCustomDBGrid::FocusableColAtEdge(bool last) const
{
    const bool skip = SkipReadOnlyActive();
    if (last) {
        for (int c = ColCount() - 1; c >= 1; --c)
            if (FocusableColFor(c, false, skip))
                return c;
    } else {
        for (int c = 1; c < ColCount(); ++c)
            if (FocusableColFor(c, false, skip))
                return c;
    }
    return 1;
}

// A column left of the view becomes the first shown, one right of it the last
// whole one; a column in view keeps the view.
int TtsCustomDBGrid::LeftColShowing(int displayCol) const
{
    if (displayCol < FixedCols())
        return LeftCol();
    if (displayCol < LeftCol())
        return std::max(displayCol, FirstVisibleScrollCol());
    if (displayCol > LeftCol() + std::max(FullColsFromLeft(), 1) - 1)
        return FirstShowingLast(false, displayCol);
    return LeftCol();
}

void TtsCustomDBGrid::MoveToColumnOfRow(int displayCol)
{
    ScrollAndMoveCell(0, LeftColShowing(displayCol), true, false, Row(), displayCol, TopRow());
}

// ---- Ctrl+Home and Ctrl+End -----------------------------------------------------------------

// The column moves first, in the record the cell stands on; the dataset's move
// then brings the first (last) record, and its scroll notice repaints.
void TtsCustomDBGrid::EdgeCell(bool last)
{
    const bool editing = EditModeActive() || FocusShown();
    if (!LeaveRecordByKey())
        return;
    const int target = FocusableColAtEdge(last);
    bool reloaded = false;
    int row = 0;
    const int current = Row();
    const int moves = last ? CalcLastRowMove(reloaded, row) : CalcFirstRowMove(reloaded, row);
    if (moves == 0 && Col() == target && (editing || LeftCol() == LeftColShowing(target))) {
        if (reloaded)
            UpdateScrollBars();
        return;
    }
    if (!editing)
        SaveSelectionBits(0);
    if (Col() != target || LeftCol() != LeftColShowing(target))
        MoveToColumnOfRow(target);
    if (moves != 0)
        MoveToEdgeRecord(last, moves, row, current, editing);
    if (reloaded)
        UpdateScrollBars();
}

void TtsCustomDBGrid::FirstCell()
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::FirstCell();
        return;
    }
    EdgeCell(false);
}

void TtsCustomDBGrid::LastCell()
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::LastCell();
        return;
    }
    EdgeCell(true);
}

// ---- Tab, Enter and Shift+Tab ---------------------------------------------------------------

// The record's edit ends before the cell wraps to another row; false when the
// wrap stops here: refused, or a new record of untouchedKind (3 inserted, 2
// appended) left untouched, which is gone with its edit, and the cell only
// changes column in the row it stands on.
bool TtsCustomDBGrid::LeaveRowToColumn(std::uint8_t untouchedKind, int displayCol)
{
    // Leaving ends the edit, which clears its kind.
    const std::uint8_t kind = editKind_;
    if (!CheckEndEdit(CurrentDataCol(), -1, true))
        return false;
    if (kind == untouchedKind && !lastEditModified_) {
        MoveToColumnOfRow(displayCol);
        return false;
    }
    return true;
}

void TtsCustomDBGrid::NextCell(std::uint16_t key)
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::NextCell(key);
        return;
    }
    if (Row() < 1)
        return;
    // Within the row the plain grid moves; a move it refused stays refused.
    if (Col() < FocusableColAtEdge(true)) {
        TtsBaseGrid::NextCell(key);
        return;
    }
    if (!CanLeaveCell(Col(), Row()))
        return;
    if (!TabRowWrap() || !HasRealCurrentRecord()) {
        if (key == plat::VK_RETURN && CheckEndEdit(-1, -1, true)) {
            InvalidateRowCells(Row());
            CurrentCell().SelectAll();
        }
        return;
    }
    const int target = FocusableColAtEdge(false);
    if (!LeaveRowToColumn(3, target))
        return;
    int top = 0;
    int row = 0;
    int scroll = 0;
    if (CalcScrollDown(1, SkipReadOnlyActive(), top, row, scroll) != 0) {
        MoveToColumnOfRow(target);
        if (!isStandard_) {
            ShowBufferedKeyMove(scroll, row, top, true);
            return;
        }
        if (GetDataSet()->MoveBy(1) != 0)
            return;
    }
    if (IsReadOnlyDataset() || !(AutoInsert() || GridMode() == gmEditInsert)) {
        if (key == plat::VK_TAB)
            TabOutOfGrid(true);
        return;
    }
    const LayoutLock lock(*this);
    MoveToColumnOfRow(target);
    AppendRecord();
}

void TtsCustomDBGrid::PrevCell()
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::PrevCell();
        return;
    }
    if (Row() < 1)
        return;
    if (Col() > FocusableColAtEdge(false)) {
        TtsBaseGrid::PrevCell();
        return;
    }
    if (!TabRowWrap() || !CanLeaveCell(Col(), Row()))
        return;
    const int target = FocusableColAtEdge(true);
    int top = 0;
    int row = 0;
    int scroll = 0;
    if (!LeaveRowToColumn(2, target))
        return;
    if (CalcScrollUp(1, SkipReadOnlyActive(), top, row, scroll) == 0) {
        // Shift+Tab at the first cell of the first record leaves the grid backwards,
        // as Tab at the last cell leaves it forwards; Left there stays.
        if (plat::GetKeyState(plat::VK_TAB) < 0)
            TabOutOfGrid(false);
        return;
    }
    MoveToColumnOfRow(target);
    if (!isStandard_)
        ShowBufferedKeyMove(-scroll, row, top, true);
    else
        GetDataSet()->Prior();
}

// ---- Esc --------------------------------------------------------------------------------------

// The plain grid undid what was typed first (the cell, then the row, which
// cancels the record); a record in edit or insert with nothing typed is
// cancelled here.
void TtsCustomDBGrid::CancelEditKey()
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::CancelEditKey();
        return;
    }
    if (editing_ && !TtsBaseGrid::CellEditPending() && !RowEditPending())
        CancelOrPost(true);
    if (AlwaysShowEditor() || !EditModeActive())
        return;
    SetEditing(false, true, 0);
    CurrentCell().SelectAll();
    ShowFocus();
}

}  // namespace grid
