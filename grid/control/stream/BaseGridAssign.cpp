// Copying one grid into another by kinds of properties: the grid's own
// published settings, its columns, its rows with their changed marks, its
// cells' properties, the selection and the cell data. Resetting kinds to their
// defaults is a copy from a new grid of the same class.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/stream/UpdateScope.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/Rows.h"
#include "grid/control/props/VisibleItems.h"
#include "grid/control/selection/Selection.h"
#include "grid/support/common/PropCopy.h"
#include "platform/rtl/SysUtils.h"

namespace grid {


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
    const std::vector<std::string> named = tsNameList(plat::LowerCase(excluded));
    if (!tsNameInList("defaultcolwidth", named) && DefaultColWidth() != source.DefaultColWidth())
        SetDefaultColWidth(source.DefaultColWidth());
    if (!tsNameInList("defaultrowheight", named) && DefaultRowHeight() != source.DefaultRowHeight())
        SetDefaultRowHeight(source.DefaultRowHeight());
}

// Columns and rows -----------------------------------------------------------------

void TtsBaseGrid::AssignColProps(const TtsBaseGrid& source)
{
    const int count = std::min(Cols(), source.Cols());
    for (int i = 1; i <= count; ++i)
        cols_->Item(i)->Assign(source.cols_->Item(i));
    // The source's order: each of its display positions takes its data column in turn.
    if (Cols() == source.Cols())
        for (int displayCol = 1; displayCol <= Cols(); ++displayCol) {
            const int dataCol = source.DataColnr(displayCol);
            if (DataColnr(displayCol) != dataCol)
                cols_->Item(dataCol)->SetDisplayCol(displayCol);
        }
}

void TtsBaseGrid::AssignRowProps(const TtsBaseGrid& source)
{
    const int count = std::min(Rows(), source.Rows());
    for (int i = 1; i <= count; ++i) {
        const TtsRow* from = source.rows_->Item(i);
        if (from != nullptr) {
            rows_->EnsureRow(i).Assign(from);
        } else if (TtsRow* own = rows_->Item(i)) {
            own->ResetProps(TtsPropIdSet::All());
            rows_->ReleaseIfDefault(i);
        }
    }
    // Moved rows without objects follow the source's order too.
    if (Rows() == source.Rows())
        for (int displayRow = 1; displayRow <= Rows(); ++displayRow) {
            const int dataRow = source.DataRownr(displayRow);
            if (DataRownr(displayRow) != dataRow)
                SetRowDisplayRow(dataRow, displayRow);
        }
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
// copied without them would hide its cells from the setters.
void TtsBaseGrid::AssignCellProps(const TtsBaseGrid& source)
{
    cellProps_->Clear();
    cellIndexByCol_.Clear();
    cellIndexByRow_.Clear();
    cellIndexByCol_.SetCount(ColCount());
    cellIndexByRow_.SetCount(RowCount());
    cellProps_->Assign(*source.cellProps_);
    cellIndexByCol_.Assign(source.cellIndexByCol_);
    cellIndexByRow_.Assign(source.cellIndexByRow_);
    InvalidateCellCache();
}

void TtsBaseGrid::AssignData(const TtsBaseGrid& source)
{
    SetStoreData(source.StoreData());
    if (!store_)
        return;
    imageListIds_.Assign(&source.imageListIds_);
    if (source.store_)
        store_->Assign(*source.store_);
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
    const std::unique_ptr<TtsBaseGrid> fresh = CreateGridOfClass(Owner());
    fresh->SetVisible(false);
    const bool comboSetUp = IsComboGrid() && !IsLoadingGrid() && ParentGrid() != nullptr;
    AssignGrid(*fresh, kinds, true);
    // A list set up by its parent grid takes the parent's look and an empty list again.
    if (comboSetUp) {
        ParentGrid()->InitComboGrid(*this);
        if (auto* list = dynamic_cast<TtsComboGrid*>(this); list != nullptr && list->OwnerCombo() != nullptr)
            ParentGrid()->InitCombo(*list->OwnerCombo());
    }
    if (!comboSetUp)
        ReleaseCombo(true);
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
