// Inserting and appending records through the grid: Ins inserts a record before
// the current one, moving past the last record appends one (keyboard navigation
// asks AppendRecord). The new record's begin and end come back through
// EditingChanged, like an edit's.
#include "grid/control/common/Guards.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/ui/input/Input.h"

namespace grid {

void TtsCustomDBGrid::KeyDownGrid(std::uint16_t& key, plat::TShiftState shift)
{
    if (key == 0)
        return;
    const bool editingBefore = editing_;
    ShowCurrentRecordForKey(key, shift);
    TtsBaseGrid::KeyDownGrid(key, shift);
    if (!dataBound_ || key == 0)
        return;
    // Esc that cancelled the record's edit or insert has done its work.
    if (key == plat::VK_ESCAPE && editingBefore && !editing_)
        key = 0;
    else if (key == plat::VK_INSERT && shift == 0 && InsertRecord())
        key = 0;
    else if (key == plat::VK_DELETE && shift == plat::ssCtrl && DeleteRecords())
        key = 0;
}

bool TtsCustomDBGrid::InsertRecord()
{
    if (!dataBound_ || !dataActive_ || GridMode() == gmListBox || GridMode() == gmBrowse || IsReadOnlyDataset())
        return false;
    try {
        GetDataSet()->Insert();
    } catch (...) {
        RethrowAsGridError();
    }
    return true;
}

void TtsCustomDBGrid::AppendRecord()
{
    plat::TDataSet* dataSet = dataBound_ ? GetDataSet() : nullptr;
    if (dataSet == nullptr || !dataSet->CanModify())
        return;
    if (GridMode() == gmListBox || GridMode() == gmBrowse || !dataLink_->Active())
        return;
    try {
        dataSet->Append();
    } catch (...) {
        RethrowAsGridError();
    }
}

void TtsCustomDBGrid::AddInsertRow()
{
    const LayoutLock lock(*this);
    TtsBaseGrid::AddInsertRow();
}

void TtsCustomDBGrid::PostInsertRow()
{
    const LayoutLock lock(*this);
    TtsBaseGrid::PostInsertRow();
}

// The grid moves the dataset itself here, so its scroll notice is not answered
// by a second scroll of the window.
void TtsCustomDBGrid::MoveCellKeepEdit(int row, bool repaintRowBar)
{
    {
        const LockCount moving(cellMoveLock_);
        SetCurrentCell(Col(), row, false, false);
    }
    if (repaintRowBar)
        RedrawRowBarCell(Row());
}

}  // namespace grid
