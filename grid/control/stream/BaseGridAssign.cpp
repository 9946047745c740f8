// Copying one grid into another by kinds of properties: the grid's own
// published settings, its columns, its rows with their changed marks, its
// cells' properties, the selection and the cell data. Resetting kinds to their
// defaults is a copy from a new grid of the same class.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/stream/UpdateScope.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/CellWalk.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/PropElement.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/Rows.h"
#include "grid/control/props/VisibleItems.h"
#include "grid/control/selection/Selection.h"
#include "grid/support/common/PropCopy.h"
#include "grid/support/store/CellStore.h"

namespace grid {

namespace {

// The base's sizes from the items: a hidden one shows none, a column (row)
// without an object the default.
void ApplyItemWidths(TtsBaseGrid& grid)
{
    for (int displayCol = 1; displayCol < grid.ColCount(); ++displayCol) {
        const TtsCol* col = grid.GridCols().Item(grid.DataColnr(displayCol));
        grid.SetGridColWidth(displayCol, col == nullptr ? grid.DefaultColWidth() : col->Visible() ? col->Width() : 0);
    }
}

void ApplyItemHeights(TtsBaseGrid& grid)
{
    for (int displayRow = 1; displayRow <= grid.Rows(); ++displayRow) {
        const int dataRow = grid.DataRownr(displayRow);
        grid.SetGridRowHeight(displayRow,
                              grid.GetRowVisible(dataRow) ? grid.GridRows().GetRowHeight(dataRow) : 0);
    }
}

// Each data row stands where it stands in the source. A source whose rows never
// moved has no display array; the target keeps its own, as the identity.
void AssignRowMap(TtsGridRows& rows, const TtsGridRows& source, int count)
{
    if (!source.HasRowMap() && !rows.HasRowMap())
        return;
    rows.CreateRowMap();
    for (int dataRow = 1; dataRow <= count; ++dataRow)
        rows.SetDisplayRow(dataRow, source.GetDisplayRow(dataRow));
}

}  // namespace


void TtsBaseGrid::Assign(const plat::TPersistent* source)
{
    const auto* grid = dynamic_cast<const TtsBaseGrid*>(source);
    if (grid == nullptr) {
        TCustomGrid_ts::Assign(source);
        return;
    }
    if (!InDesignMode())
        copiedFromDesign_ = grid->InDesignMode();
    AssignGrid(*grid, TtsPropKinds::FromBits(15), true);
}

void TtsBaseGrid::AssignGrid(const TtsBaseGrid& source, TtsPropKinds kinds, bool withData)
{
    if (&source == this)
        return;
    {
        const FlagUp assigning(assigning_);
        const UpdateScope updating(*this);
        if (kinds.Contains(pkGrid)) {
            std::string excluded;
            if (!kinds.Contains(pkCols))
                excluded += "Cols;DefaultColWidth;";
            if (!kinds.Contains(pkRows))
                excluded += "Rows;DefaultRowHeight;";
            if (!LoadByDataCol())
                excluded += "FieldState;";
            AssignProperties(source, excluded);
        }
        if (kinds.Contains(pkCols)) {
            SetCols(source.Cols());
            if (DefaultColWidth() != source.DefaultColWidth())
                SetDefaultColWidth(source.DefaultColWidth());
            AssignColProps(source);
        }
        if (kinds.Contains(pkRows)) {
            SetRows(source.Rows());
            if (DefaultRowHeight() != source.DefaultRowHeight())
                SetDefaultRowHeight(source.DefaultRowHeight());
            AssignRowProps(source);
            AssignRowBits(source);
        }
        if (kinds.Contains(pkCells)) {
            if (Cols() < source.Cols())
                SetCols(source.Cols());
            if (Rows() < source.Rows())
                SetRows(source.Rows());
            AssignCellProps(source);
        }
        AssignSelection(source, kinds);
        if (withData)
            AssignData(source);
        else
            CheckStoredKinds(0, 0);
    }
    ValidateCurrentCell();
    RefreshTopLeft(true);
    UpdateScrollBars();
    CurrentCellChanged();
    SelectCurrentRow(true);
    FlushSelectChanged(false);
    UpdateGridStatus();
}

void TtsBaseGrid::AssignProperties(const TtsBaseGrid& source, const std::string& excluded)
{
    std::string exclusions = excluded +
                             "Height;Left;Name;Top;Width;Visible;TabOrder;DefaultColWidth;DefaultRowHeight;Datasource;"
                             "ColProperties;RowProperties;CellProperties;Constraints";
    if (IsComboGrid())
        exclusions += ";RowSelectMode;GridMode";
    tsCopyProps(*this, source, exclusions);
    if (!tsNameInList("defaultcolwidth", excluded) && DefaultColWidth() != source.DefaultColWidth())
        SetDefaultColWidth(source.DefaultColWidth());
    if (!tsNameInList("defaultrowheight", excluded) && DefaultRowHeight() != source.DefaultRowHeight())
        SetDefaultRowHeight(source.DefaultRowHeight());
}

// Columns and rows -----------------------------------------------------------------
// Each item takes the source's properties; then the order is taken whole (the
// display map with every item's position), the visible list and the sizes are
// set again, and every item that stood elsewhere reports its move. A copy from
// a grid in design mode takes the items in the source's display order, so that
// its data columns (rows) are those the designer saw, left to right.

void TtsBaseGrid::AssignColProps(const TtsBaseGrid& source)
{
    const bool design = InDesignMode();
    const int count = std::min(Cols(), source.Cols());
    std::vector<int> moved;
    bool visibleChanged = false;
    for (int i = 1; i <= count; ++i) {
        const int j = design ? source.DataColnr(i) : i;
        if (j < 1 || j > source.Cols())
            continue;
        TtsCol* own = cols_->Item(i);
        const TtsCol* from = source.cols_->Item(j);
        if (own->DisplayCol() != from->DisplayCol())
            moved.push_back(i);
        visibleChanged = visibleChanged || own->Visible() != from->Visible();
        own->Assign(from);
    }
    if (moved.empty() && !visibleChanged)
        return;
    // A grid that kept more columns (a load by field name) keeps its own list and order.
    const bool sameCount = Cols() == source.Cols();
    if (sameCount)
        visibleCols_->Assign(*source.visibleCols_);
    if (!moved.empty() && sameCount)
        for (int i = 1; i <= Cols(); ++i) {
            displayColMap_[static_cast<std::size_t>(i)] = source.displayColMap_[static_cast<std::size_t>(i)];
            cols_->Item(i)->displayCol_ = source.cols_->Item(i)->displayCol_;
        }
    ApplyItemWidths(*this);
    if (!moved.empty() && sameCount)
        for (const int dataCol : moved)
            DoColMoved(cols_->Item(dataCol)->DisplayCol(), 1, false);
}

void TtsBaseGrid::AssignRowProps(const TtsBaseGrid& source)
{
    const bool design = InDesignMode();
    const int count = std::min(Rows(), source.Rows());
    std::vector<int> moved;
    bool visibleChanged = false;
    std::unique_ptr<TtsRow> defaultRow;
    for (int i = 1; i <= count; ++i) {
        const int j = design ? source.DataRownr(i) : i;
        if (j < 1 || j > source.Rows())
            continue;
        if (DisplayRowOf(i) != source.DisplayRowOf(j))
            moved.push_back(i);
        visibleChanged = visibleChanged || GetRowVisible(i) != source.GetRowVisible(j);
        if (const TtsRow* from = source.rows_->Item(j)) {
            rows_->EnsureRow(i).Assign(from);
        } else if (TtsRow* own = rows_->Item(i)) {
            if (!defaultRow) {
                defaultRow = std::make_unique<TtsRow>(this, 0);
                defaultRow->InitSize(DefaultRowHeight());
            }
            own->Assign(defaultRow.get());
            rows_->ReleaseIfDefault(i);
        }
    }
    if (moved.empty() && !visibleChanged)
        return;
    const bool sameCount = Rows() == source.Rows();
    if (sameCount)
        visibleRows_->Assign(*source.visibleRows_);
    if (!moved.empty() && sameCount) {
        for (int i = 1; i <= Rows(); ++i)
            displayRowMap_[static_cast<std::size_t>(i)] = source.displayRowMap_[static_cast<std::size_t>(i)];
        AssignRowMap(*rows_, *source.rows_, Rows());
    }
    ApplyItemHeights(*this);
    if (!moved.empty() && sameCount)
        for (const int dataRow : moved)
            DoRowMoved(DisplayRowOf(dataRow), 1, false);
}

void TtsBaseGrid::AssignRowBits(const TtsBaseGrid& source)
{
    if (InDesignMode())
        return;
    const int count = std::min(Rows(), source.Rows());
    for (int i = 1; i <= count; ++i)
        if (RowChangedBit(i) != source.RowChangedBit(i))
            SetRowChanged(i, source.RowChangedBit(i));
}

// Both index lists travel with the set: a checked lookup trusts them, and a set
// copied without them would hide its cells from the setters. From a grid in
// design mode each record goes where its cell shows in the source, as the
// columns and rows do.
void TtsBaseGrid::AssignCellProps(const TtsBaseGrid& source)
{
    cellProps_->Clear();
    cellIndexByCol_.Clear();
    cellIndexByRow_.Clear();
    cellIndexByCol_.SetCount(ColCount());
    cellIndexByRow_.SetCount(RowCount());
    InvalidateCellCache();
    if (!InDesignMode()) {
        cellProps_->Assign(*source.cellProps_);
        cellIndexByCol_.Assign(source.cellIndexByCol_);
        cellIndexByRow_.Assign(source.cellIndexByRow_);
        InvalidateCellCache();
        return;
    }
    for (const TtsCellElement* from : tsCellElements(*source.cellProps_)) {
        const int col = source.DisplayColOf(from->DataCol());
        const int row = source.DisplayRowOf(from->DataRow());
        if (col < 1 || row < 1 || col > Cols() || row > Rows())
            continue;
        TtsCustomPropElement* element = AddCellElement(col, plat::Variant(row));
        element->AssignProps(*from);
        cellProps_->RemoveIfDefault(element);
    }
    InvalidateCellCache();
}

void TtsBaseGrid::AssignData(const TtsBaseGrid& source)
{
    SetStoreData(source.StoreData());
    // A stream gives the picture names whether or not the grid keeps data.
    imageListIds_.Assign(&source.imageListIds_);
    if (!store_)
        return;
    if (!source.store_)
        return;
    if (!InDesignMode()) {
        store_->Assign(*source.store_);
        return;
    }
    // Each value goes where its cell shows in the source; this store holds
    // nothing else afterwards, so that the copy shows what the source shows.
    const Tts2DStorage& from = *source.store_;
    store_->Clear(1, true);
    for (int row = 1; row <= from.LastRow(); ++row) {
        const int displayRow = source.DisplayRowOf(row);
        if (displayRow < 1)
            continue;
        for (int col = from.LastCol(row); col >= 1; --col) {
            const int displayCol = source.DisplayColOf(col);
            const int kind = from.GetCellType(col, row);
            if (displayCol >= 1 && kind != skEmpty)
                store_->SetValue(displayCol, displayRow, kind, from.GetValue(col, row));
        }
    }
}

void TtsBaseGrid::AssignGridData(const TtsBaseGrid& source)
{
    if (&source == this)
        return;
    AssignData(source);
    Invalidate();
    if (!store_)
        return;
    if (Rows() < source.Rows())
        store_->DeleteRows(Rows() + 1, source.Rows());
    if (Cols() < source.Cols())
        store_->DeleteCols(Cols() + 1, source.Cols());
}

// Selection ---------------------------------------------------------------------------

void TtsBaseGrid::AssignSelection(const TtsBaseGrid& source, TtsPropKinds kinds)
{
    if (InDesignMode() || IsComboGrid())
        return;
    if (kinds.Contains(pkCols))
        AssignColSelection(source);
    if (kinds.Contains(pkRows))
        AssignRowSelection(source);
    if (kinds.Contains(pkCells))
        AssignSelectedRect(source);
    UpdateSelectionKind();
}

void TtsBaseGrid::AssignColSelection(const TtsBaseGrid& source)
{
    if (colSelection_.Assign(source.colSelection_))
        MarkSelectChanged(stColSelect);
}

void TtsBaseGrid::AssignRowSelection(const TtsBaseGrid& source)
{
    if (rowSelection_.Assign(source.rowSelection_))
        MarkSelectChanged(stRowSelect);
}

void TtsBaseGrid::AssignSelectedRect(const TtsBaseGrid& source)
{
    if (cellRange_ == source.cellRange_)
        return;
    MarkSelectChanged(stCellSelect);
    cellRange_ = source.cellRange_;
}

void TtsBaseGrid::UpdateSelectionKind()
{
    if (colSelection_.Count() > 0)
        gridStatus_ = grColSelect;
    else if (rowSelection_.Count() > 0)
        gridStatus_ = grRowSelect;
    else if (cellRange_.Left == 0 && cellRange_.Top == 0 && cellRange_.Right == 0 && cellRange_.Bottom == 0)
        gridStatus_ = grNormal;
    else
        gridStatus_ = grCellSelect;
}

// Resets by kinds -----------------------------------------------------------------------

void TtsBaseGrid::ResetPropKinds(TtsPropKinds kinds)
{
    const std::unique_ptr<TtsBaseGrid> fresh = CreateGridOfClass(Owner(), TtsGridUse::SettingsOnly);
    fresh->SetVisible(false);
    const bool comboSetUp = IsComboGrid() && !IsLoadingGrid() && ParentGrid() != nullptr;
    AssignGrid(*fresh, kinds, true);
    // A list set up by its parent grid takes the parent's look and an empty list again.
    if (comboSetUp) {
        ParentGrid()->InitComboGrid(*this);
        if (OwnerCombo() != nullptr)
            ParentGrid()->InitCombo(*OwnerCombo());
    }
    if (!comboSetUp)
        ResetCombo();
    UpdateScrollBars();
}

void TtsBaseGrid::ResetKindProps(TtsPropKinds kinds, const TtsPropIdSet& props)
{
    if (kinds.Contains(pkCols) && LoadByDataCol())
        ResetColProps(props);
    if (kinds.Contains(pkRows))
        ResetRowProps(props);
    if (kinds.Contains(pkCells))
        ResetCellPropsSet(props);
}

void TtsBaseGrid::ResetToDefaults() { ResetPropKinds(TtsPropKinds::FromBits(15)); }

}  // namespace grid
