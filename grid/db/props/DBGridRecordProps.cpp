// What the grid does for the two sets of properties kept by record: where a
// record's row is, what is repainted when an element changes, the resets of whole
// property kinds, and the copies and resets that follow a record through
// binding, a change of key kind and the end of an insert. The sets themselves
// never change as the window scrolls; only the caches that map window rows to
// elements are dropped.
#include "grid/control/props/Columns.h"
#include "grid/control/stream/UpdateScope.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/DataSet.h"

namespace grid {

// ---- Where a record is --------------------------------------------------------

int TtsCustomDBGrid::KeyRow(const plat::Variant& key) const
{
    if (gridData_ == nullptr)
        return 0;
    if (UsingRecordIds())
        return gridData_->FindRowOfRecordId(key);
    return gridData_->BookmarkRow(plat::VarToStr(key));
}

int TtsCustomDBGrid::ComparePositions(const TtsBkmPos& a, const TtsBkmPos& b)
{
    if (!dataBound_ || !dataActive_)
        return -2;
    // Comparing may resolve the positions in place; the callers' stay as they are.
    TtsBkmPos p = a;
    TtsBkmPos q = b;
    return gridData_->ComparePos(p, q);
}

// ---- Repainting a changed record ------------------------------------------------

// A property that changes the row's layout waits while the grid paints (a change
// made from a drawing event asks for no second paint); any other is shown at once.
void TtsCustomDBGrid::RecordElementChanged(const plat::Variant& key, TtsPropId id)
{
    if (Destroying())
        return;
    const int row = KeyRow(key);
    if (row < 1 || row > RowCount() - 1)
        return;
    bool repainted = true;
    if (IsRedrawOnlyProp(id))
        repainted = RedrawRow(row);
    else
        InvalidateRowCells(row);
    if (repainted && row == Row())
        RefreshEditor();
}

// ---- Elements ----------------------------------------------------------------------

TtsDBRowElement* TtsCustomDBGrid::AddRowElement(const plat::Variant& key)
{
    const plat::Variant searchKey[] = {key};
    return static_cast<TtsDBRowElement*>(rowProps_->AddElement(rowProps_->CreateElement(searchKey)));
}

TtsCustomPropElement* TtsCustomDBGrid::AddCellElement(int dataCol, const plat::Variant& dataRow)
{
    if (!dataBound_)
        return TtsBaseGrid::AddCellElement(dataCol, dataRow);
    const plat::Variant searchKey[] = {plat::Variant(dataCol), dataRow};
    return cellProps_->AddElement(cellProps_->CreateElement(searchKey));
}

void TtsCustomDBGrid::ClearRowElementCache()
{
    rowElementCacheKey_ = plat::Variant();
    rowElementCache_ = nullptr;
}

void TtsCustomDBGrid::ClearRowStates()
{
    if (gridData_ != nullptr)
        gridData_->ClearRowStates(1, 0, true);
}

// ---- Resets and copies -----------------------------------------------------------

void TtsCustomDBGrid::ResetRowProps(const TtsPropIdSet& props)
{
    if (!dataBound_) {
        TtsBaseGrid::ResetRowProps(props);
        return;
    }
    const LayoutLock lock(*this);
    if (props.Contains(prSelected)) {
        if (dataActive_) {
            TtsBkmPos first;
            TtsBkmPos last;
            gridData_->GetFirstPos(first);
            gridData_->GetLastPos(last);
            SelectRecordRange(first, last, false, false);
        } else {
            ClearRecordSelection();
            UpdateGridStatus();
        }
    }
    rowProps_->ResetAllProps(props, true);
}

void TtsCustomDBGrid::ResetCellPropsSet(const TtsPropIdSet& props)
{
    if (!dataBound_) {
        TtsBaseGrid::ResetCellPropsSet(props);
        return;
    }
    const LayoutLock lock(*this);
    cellProps_->ResetAllProps(props, true);
}

void TtsCustomDBGrid::AssignRowProps(const TtsCustomDBGrid& source)
{
    if (&source == this)
        return;
    rowProps_->Assign(*source.rowProps_);
    ClearRowElementCache();
    ClearRowStates();
    Invalidate();
}

// The sets were ordered by the dataset's order of bookmarks; when the dataset
// orders its records anew (a sort, a requery, a reopen) they are ordered again,
// so every element stays findable and none is made twice for a record. Record
// ids keep the order the application gives them.
void TtsCustomDBGrid::CheckRecordOrder()
{
    const plat::TDataSet* dataSet = GetDataSet();
    if (dataSet == nullptr || !dataActive_ || dataSet->OrderVersion() == orderVersion_)
        return;
    orderVersion_ = dataSet->OrderVersion();
    if (UsingRecordIds())
        return;
    rowProps_->Reorder();
    cellProps_->Reorder();
    ClearRowElementCache();
    InvalidateCellCache();
    ClearRowStates();
}

// The record-keyed properties lose their meaning with the keys (a key of one kind
// is never compared with one of the other); the window's cached ids go with them.
void TtsCustomDBGrid::RecordIdModeChanged()
{
    rowProps_ = std::make_unique<TtsDBRowPropSet>(this);
    cellProps_ = std::make_unique<TtsDBCellPropSet>(this);
    ClearRowElementCache();
    InvalidateCellCache();
    ClearRowCaches();
    gridData_->Resync(1, false);
    Invalidate();
    RefreshEditor();
}

// A customised layout keeps its columns through a new binding, so only the row
// and cell properties start afresh (by record while bound, by row number when
// the grid is unbound again). A default layout starts afresh whole, its columns
// too. The record-keyed sets are emptied on every binding: kept, they would
// dress the records of a new dataset that happen to share a bookmark with the old.
void TtsCustomDBGrid::ResetPropsOnBinding()
{
    // One update for the whole reset: each column reset alone would place the
    // editor again.
    const UpdateScope updating(*this);
    const TtsPropIdSet all = TtsPropIdSet::All();
    if (fieldState_ == fsCustomized) {
        ResetRowProps(all);
        ResetCellPropsSet(all);
    } else {
        ResetProps(all);
    }
    // Bound, the grid's rows are the record window's: what it kept by row number
    // while unbound would stay under whichever records the window rows show.
    if (dataBound_) {
        TtsBaseGrid::ResetRowProps(all);
        TtsBaseGrid::ResetCellPropsSet(all);
    }
}

}  // namespace grid
