// The movement keys over records. A move leaves the current record properly (its
// edit ends and posts, an untouched appended record is dropped), moves the
// dataset rather than the grid's rows, and lets the data link's scroll notice
// scroll and repaint; Down on the last record appends one when AutoInsert asks
// for it. The browsing variants move with KeyMove set, so that the selection of
// a list-box grid follows the current record and stays painted.
#include "grid/control/common/Guards.h"
#include "grid/db/CustomDBGrid.h"
#include "grid/db/GridData.h"
#include "platform/data/DataSet.h"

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

void TtsCustomDBGrid::KeyFirst(bool noLock)
{
    const KeyMoving moving(keyMove_);
    if (noLock) {
        GetDataSet()->First();
        return;
    }
    const LayoutLock lock(*this);
    GetDataSet()->First();
}

void TtsCustomDBGrid::KeyLast(bool noLock)
{
    const KeyMoving moving(keyMove_);
    if (noLock) {
        GetDataSet()->Last();
        return;
    }
    const LayoutLock lock(*this);
    GetDataSet()->Last();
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
    if (editing) {
        GetDataSet()->Prior();
    } else {
        SaveSelectionBits(0);
        KeyMoveBy(-1);
    }
}

void TtsCustomDBGrid::ScrollRowUp() { RowUp(); }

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
    if (!editing) {
        if (moves != 0) {
            SaveSelectionBits(0);
            KeyMoveBy(1);
        }
        return;
    }
    if (moves != 0 && GetDataSet()->MoveBy(1) != 0)
        return;
    if (AutoInsert() || GridMode() == gmEditInsert)
        AppendRecord();
}

void TtsCustomDBGrid::ScrollRowDown() { RowDown(); }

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
    const int distance = CalcRowUpMove(std::max(VisibleRowCount(), 1), SkipReadOnlyActive(), row);
    if (distance == 0)
        return;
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
    const int distance = CalcRowDownMove(std::max(VisibleRowCount(), 1), SkipReadOnlyActive(), row);
    if (distance == 0)
        return;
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
    const bool editing = EditModeActive() || FocusShown();
    if (!LeaveRecordByKey())
        return;
    bool reloaded = false;
    int row = 0;
    if (CalcFirstRowMove(reloaded, row) != 0) {
        if (editing) {
            GetDataSet()->First();
        } else {
            SaveSelectionBits(0);
            KeyFirst(false);
        }
    }
    if (reloaded)
        UpdateScrollBars();
}

void TtsCustomDBGrid::LastRowInCol()
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::LastRowInCol();
        return;
    }
    const bool editing = EditModeActive() || FocusShown();
    if (!LeaveRecordByKey())
        return;
    bool reloaded = false;
    int row = 0;
    if (CalcLastRowMove(reloaded, row) != 0) {
        if (editing) {
            GetDataSet()->Last();
        } else {
            SaveSelectionBits(0);
            KeyLast(false);
        }
    }
    if (reloaded)
        UpdateScrollBars();
}

}  // namespace grid
