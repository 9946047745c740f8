#include "grid/control/props/Rows.h"

#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/VisibleItems.h"

namespace grid {

TtsRow::TtsRow(TtsBaseGrid* grid, int dataRow) : TtsItemProps(grid), dataRow_(dataRow) {}

int TtsRow::DisplayRow() const { return grid_->GridRows().GetDisplayRow(dataRow_); }

int TtsRow::DesignedHeight() const
{
    return SizeGiven() || dataRow_ == 0 ? DesignedSize() : grid_->RememberedRowHeight();
}

void TtsRow::SetDisplayRow(int displayRow) { grid_->SetRowDisplayRow(dataRow_, displayRow); }

bool TtsRow::HoldsCurrentCell() const { return grid_->Row() == DisplayRow(); }

void TtsRow::InvalidateItem()
{
    const int displayRow = DisplayRow();
    if (displayRow < grid_->RowCount())
        grid_->InvalidateCellRange({0, displayRow, grid_->ColCount() - 1, displayRow});
}

void TtsRow::ListSelected(bool selected)
{
    TtsIntegerList& list = grid_->SelectedRowList();
    if (!selected)
        list.Remove(dataRow_);
    else if (list.IndexOf(dataRow_) < 0)
        list.Add(dataRow_);
}

int TtsRow::GridSize() const { return grid_->GetRowHeights(DisplayRow()); }

void TtsRow::SetGridSize(int size) { grid_->SetGridRowHeight(DisplayRow(), size); }

void TtsRow::SizeChanged() { grid_->RowResized(dataRow_); }

void TtsRow::SetVisible(bool value)
{
    const int displayRow = DisplayRow();
    if (value == Visible() || grid_->IsInsertRow(displayRow))
        return;
    // The current cell leaves a row it hides: its cell and row edits must end, as
    // for any move to another row (the target row 0 is none of the current one).
    if (HoldsCurrentCell() && !grid_->CheckEndEdit(grid_->CurrentDataCol(), 0, false))
        return;
    StoreVisible(value);
    if (displayRow == 0) {
        // The heading is no data row: only its height follows.
        grid_->SetGridRowHeight(0, value ? Height() : 0);
        grid_->UpdateScrollBars();
        grid_->RefreshEditor();
        return;
    }
    if (value) {
        grid_->VisibleRows().Add(displayRow);
        grid_->SetGridRowHeight(displayRow, Height());
        grid_->RefreshTopLeft(false);
        const int current = grid_->Row();
        const bool noCurrentRow = current < 1 || current >= grid_->RowCount() ||
                                  (!grid_->IsInsertRow(current) && !grid_->GetRowVisible(grid_->DataRowOf(current)));
        if (noCurrentRow)
            grid_->GotoRow(current, true, grid_->IsListBoxSingle(), grid_->SkipReadOnlyActive());
    } else {
        grid_->VisibleRows().Remove(displayRow);
        grid_->SetGridRowHeight(displayRow, 0);
        if (grid_->RowSelection().IsSelected(displayRow))
            grid_->RemoveRowsFromSelection(displayRow, displayRow);
        {
            const TtsBaseGrid::LayoutLock lock(*grid_);
            if (HoldsCurrentCell())
                grid_->GotoRow(displayRow, true, grid_->IsListBoxSingle(), grid_->SkipReadOnlyActive());
            // Any row hidden may pull the end back: a fixed one gives the
            // scrolled ones more room, and one above the view leaves the rows
            // of height 0 before it nothing between them and the last rows,
            // so a scroll to the end stops on them.
            grid_->RefreshTopLeft(true);
        }
        grid_->CellRangeRowHidden(displayRow);
    }
    grid_->UpdateScrollBars();
    grid_->RefreshEditor();
    grid_->SelectCurrentRow(false);
    grid_->ReportSelectChanged();
    grid_->UpdateGridStatus();
}

bool TtsRow::IsDefault() const
{
    return SharedPropsDefault() && Height() == grid_->DefaultRowHeight() && DesignedHeight() == Height();
}

bool TtsRow::HoldsOnlyDefaults() const { return SharedPropsDefault() && Height() == grid_->DefaultRowHeight(); }

void TtsRow::AssignProps(const TtsRow& source)
{
    AssignSharedProps(source);
    // Through the setter, so that the grid's list of visible rows follows.
    SetVisible(source.Visible());
}

bool TtsRow::AssignItem(const TtsItemProps& source)
{
    const auto* row = dynamic_cast<const TtsRow*>(&source);
    if (row == nullptr)
        return false;
    // The copy stands where the source row stands.
    const int displayRow = row->DisplayRow();
    if (dataRow_ >= 1 && displayRow >= 1 && displayRow <= grid_->Rows())
        SetDisplayRow(displayRow);
    AssignProps(*row);
    return true;
}

void TtsRow::AssignTo(TtsRow& dest) const
{
    dest.grid_ = grid_;
    dest.AssignProps(*this);
}

void TtsRow::ReadOnlyChanged()
{
    if (!grid_->NotLoading() || grid_->IsLoadingGrid())
        return;
    const int current = grid_->Row();
    if (HoldsCurrentCell() || current < 1 || current >= grid_->RowCount())
        grid_->GotoRow(current, false, false, grid_->SkipReadOnlyActive());
    // The last row a scroll reaches is a focusable one: a view past it
    // would stand where no scroll brings it back.
    grid_->RefreshTopLeft(false);
}

void TtsRow::ControlTypeChanged()
{
    if (dataRow_ >= 1)
        grid_->CheckStoredKinds(0, dataRow_);
}

void TtsRow::ResetItemProps(const TtsPropIdSet& props)
{
    if (props.Contains(prVisible))
        SetVisible(true);
    if (props.Contains(prHeight))
        ChangeHeight(DesignedHeight());
    if (props.Contains(prDisplayPos))
        SetDisplayRow(dataRow_);
    if (props.Contains(prDropDownStyle))
        SetDropDownStyle(ddDropDown);
    if (props.Contains(prRowChanged) && grid_->RowChangedBit(dataRow_))
        grid_->SetRowChanged(dataRow_, false);
}

// The table.

TtsGridRows::TtsGridRows(int count, TtsBaseGrid* grid) : grid_(grid) { SetCount(0, count); }

TtsGridRows::~TtsGridRows() = default;

std::unique_ptr<TtsRow> TtsGridRows::CreateRow(int dataRow) { return std::make_unique<TtsRow>(grid_, dataRow); }

TtsRow* TtsGridRows::GetRow(int index) const
{
    grid_->CheckIndex(TtsBaseGrid::ikRow, index, 0, Count() - 1);
    return Item(index);
}

TtsRow& TtsGridRows::EnsureRow(int index)
{
    auto& slot = rows_[static_cast<std::size_t>(index)];
    if (!slot) {
        slot = CreateRow(index);
        slot->InitSize(grid_->GetRowHeights(GetDisplayRow(index)));
    }
    return *slot;
}

void TtsGridRows::ReleaseIfDefault(int index)
{
    auto& slot = rows_[static_cast<std::size_t>(index)];
    if (index != 0 && slot && slot->CanRelease())
        slot.reset();
}

int TtsGridRows::GetRowHeight(int index) const
{
    const TtsRow* row = Item(index);
    return row != nullptr ? row->Height() : grid_->DefaultRowHeight();
}

void TtsGridRows::SetRowHeight(int index, int height)
{
    if (height == grid_->DefaultRowHeight() && Item(index) == nullptr)
        return;
    EnsureRow(index).StoreSize(height);
    ReleaseIfDefault(index);
}

int TtsGridRows::GetDesignedHeight(int index) const
{
    const TtsRow* row = Item(index);
    return row != nullptr ? row->DesignedHeight() : grid_->RememberedRowHeight();
}

void TtsGridRows::SetDesignedHeight(int index, int height)
{
    if (height == grid_->RememberedRowHeight() && Item(index) == nullptr)
        return;
    EnsureRow(index).StoreDesignedSize(height);
    ReleaseIfDefault(index);
}

void TtsGridRows::FreeRow(int index)
{
    if (index >= 1 && index < Count())
        rows_[static_cast<std::size_t>(index)].reset();
}

void TtsGridRows::FreeRange(int from, int to)
{
    for (int i = from; i <= to; ++i)
        FreeRow(i);
}

void TtsGridRows::ChangeRowHeight(int index, int height)
{
    EnsureRow(index).ChangeHeight(height);
    ReleaseIfDefault(index);
}

void TtsGridRows::SetCount(int oldCount, int newCount)
{
    newCount = std::max(newCount, 0);
    rows_.resize(static_cast<std::size_t>(newCount));
    ids_.resize(static_cast<std::size_t>(newCount));
    if (HasRowMap())
        displayRows_.resize(static_cast<std::size_t>(newCount));
    for (int i = oldCount; i < newCount; ++i) {
        ids_[static_cast<std::size_t>(i)] = nextId_++;
        if (HasRowMap())
            displayRows_[static_cast<std::size_t>(i)] = i;
    }
    if (newCount > 0 && oldCount == 0)
        EnsureRow(0);
}

void TtsGridRows::SetDisplayRow(int dataRow, int displayRow)
{
    if (HasRowMap())
        displayRows_[static_cast<std::size_t>(dataRow)] = displayRow;
}

void TtsGridRows::CreateRowMap()
{
    if (HasRowMap())
        return;
    displayRows_.resize(rows_.size());
    for (std::size_t i = 0; i < displayRows_.size(); ++i)
        displayRows_[i] = static_cast<int>(i);
}

void TtsGridRows::MoveRange(int from, int to, int count)
{
    const auto at = [](auto& v, int i) -> auto& { return v[static_cast<std::size_t>(i)]; };
    const auto move = [&](int i) {
        at(rows_, to + i) = std::move(at(rows_, from + i));
        if (at(rows_, to + i))
            at(rows_, to + i)->dataRow_ = to + i;
        at(ids_, to + i) = at(ids_, from + i);
        if (HasRowMap())
            at(displayRows_, to + i) = at(displayRows_, from + i);
    };
    if (to < from)
        for (int i = 0; i < count; ++i)
            move(i);
    else
        for (int i = count - 1; i >= 0; --i)
            move(i);
}

std::unique_ptr<TtsRow> TtsGridRows::TakeRow(int index) { return std::move(rows_[static_cast<std::size_t>(index)]); }

void TtsGridRows::PutRow(int index, std::unique_ptr<TtsRow> row)
{
    if (row)
        row->dataRow_ = index;
    rows_[static_cast<std::size_t>(index)] = std::move(row);
}

void TtsGridRows::SyncCount() { SetCount(Count(), grid_->RowCount()); }

}  // namespace grid
