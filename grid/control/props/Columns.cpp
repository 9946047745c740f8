#include "grid/control/props/Columns.h"

#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/common/Guards.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/VisibleItems.h"
#include "grid/support/common/Alignment.h"
#include "grid/support/definitions/CheckBoxValues.h"
#include "grid/support/text/TextRoutines.h"
#include "platform/rtl/text/SysUtils.h"

namespace grid {

TtsCol::TtsCol(TtsBaseGrid* grid, int displayCol)
    : TtsItemProps(grid), displayCol_(displayCol), headingFont_([this] { HeadingFontChanged(); })
{
}

int TtsCol::DataCol() const { return grid_->DataColnr(displayCol_); }

int TtsCol::DesignedWidth() const
{
    return SizeGiven() || displayCol_ == 0 ? DesignedSize() : grid_->RememberedColWidth();
}

bool TtsCol::HoldsCurrentCell() const { return grid_->Col() == displayCol_; }

void TtsCol::InvalidateItem()
{
    if (displayCol_ < grid_->ColCount())
        grid_->InvalidateCellRange({displayCol_, 0, displayCol_, grid_->RowCount() - 1});
}

void TtsCol::InvalidateHeadingCell()
{
    if (displayCol_ < grid_->ColCount())
        grid_->InvalidateOneCell(displayCol_, 0);
}

void TtsCol::RedrawHeadingCell()
{
    if (!grid_->Painting())
        InvalidateHeadingCell();
}

void TtsCol::ListSelected(bool selected)
{
    TtsIntegerList& list = grid_->SelectedColList();
    const int dataCol = DataCol();
    if (!selected) {
        list.Remove(dataCol);
        headingFont_.DropCopy();
    } else if (list.IndexOf(dataCol) < 0) {
        list.Add(dataCol);
    }
}

int TtsCol::GridSize() const { return grid_->GetColWidths(displayCol_); }

void TtsCol::SetGridSize(int size) { grid_->SetGridColWidth(displayCol_, size); }

void TtsCol::SizeChanged() { grid_->ColResized(DataCol()); }

// Data column 0, the row bar, never moves.
void TtsCol::SetDisplayCol(int value)
{
    if (value == displayCol_ || displayCol_ == 0 || value < 1 || value > grid_->Cols())
        return;
    const int from = displayCol_;
    grid_->MoveDisplayCol(from, value);
    grid_->MoveVisibleCol(from, value);
    grid_->MoveColWidth(from, value);
    grid_->MoveColSelection(from, value);
    grid_->MoveCurrentCol(from, value);
    grid_->DoColMoved(value, 1, false);
    grid_->Invalidate();
    grid_->UpdateScrollBars();
    grid_->RefreshTopLeft(false);
    grid_->RefreshEditor();
}

void TtsCol::SetVisible(bool value)
{
    if (value == Visible())
        return;
    if (HoldsCurrentCell() && !grid_->CheckEndEdit(0, grid_->CurrentDataRow(), false))
        return;
    StoreVisible(value);
    const int displayCol = displayCol_;
    if (displayCol == 0) {
        // The row bar is no data column: only its width follows.
        grid_->SetGridColWidth(0, value ? Width() : 0);
        grid_->UpdateScrollBars();
        grid_->RefreshEditor();
        return;
    }
    if (value) {
        grid_->VisibleCols().Add(displayCol);
        grid_->SetGridColWidth(displayCol, Width());
        grid_->RefreshTopLeft(false);
        const int current = grid_->Col();
        const bool noCurrentCol = current < 1 || current > grid_->Cols() ||
                                  !grid_->GridCols().Item(grid_->DataColOf(current))->Visible();
        if (noCurrentCol)
            grid_->LeaveForCol(current);
    } else {
        grid_->VisibleCols().Remove(displayCol);
        grid_->SetGridColWidth(displayCol, 0);
        if (grid_->ColSelection().IsSelected(displayCol))
            grid_->RemoveColsFromSelection(displayCol, displayCol);
        {
            const TtsBaseGrid::LayoutLock lock(*grid_);
            if (HoldsCurrentCell())
                grid_->LeaveForCol(displayCol);
            // Any column hidden may pull the end back: a fixed one gives the
            // scrolled ones more room, and one left of the view leaves the
            // columns of width 0 before it nothing between them and the last
            // columns, so a scroll to the end stops on them.
            grid_->RefreshTopLeft(true);
        }
        grid_->CellRangeColHidden(displayCol);
    }
    grid_->UpdateScrollBars();
    grid_->RefreshEditor();
    grid_->ReportSelectChanged();
    grid_->UpdateGridStatus();
}

std::string TtsCol::GetHeading() const { return heading_.empty() ? fieldName_ : heading_; }

void TtsCol::SetHeading(const std::string& text)
{
    if (!Change(heading_, text))
        return;
    tsStripAccelerator(text, acceleratorPos_);
    InvalidateHeadingCell();
}

std::string TtsCol::GetExportName() const
{
    std::string name = fieldName_.empty() ? GetHeading() : fieldName_;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

void TtsCol::SetAllowGrayed(bool value)
{
    if (!Change(allowGrayed_, value))
        return;
    InvalidateItem();
    RefreshEditorIfCurrent();
}

void TtsCol::SetCheckBoxValues(const std::string& values)
{
    if (values == checkBoxValues_)
        return;
    if (!tsValidCheckBoxValues(values))
        grid_->GridError("Invalid CheckBoxValues. CheckBoxValues have the format 'Checked|Unchecked|Grayed'. The "
                         "Grayed value is optional");
    checkBoxValues_ = values;
    if (HoldsCurrentCell()) {
        grid_->CheckBoxValuesChanged();
        InvalidateItem();
    }
}

void TtsCol::SetMaxLength(int value)
{
    maxLength_ = std::max(value, 0);
    grid_->UpdateEditorMaxLength(displayCol_, maxLength_);
}

// Moves on from a read-only current cell when the grid skips those, as it
// does when it has no current column at all.
void TtsCol::ReadOnlyChanged()
{
    if (!grid_->NotLoading() || grid_->IsLoadingGrid())
        return;
    const int current = grid_->Col();
    if (HoldsCurrentCell() || current < 1 || current >= grid_->ColCount())
        grid_->GotoCol(current, false, false, grid_->SkipReadOnlyActive());
    // The last column a scroll reaches is a focusable one: a view past it
    // would stand where no scroll brings it back.
    grid_->RefreshTopLeft(false);
}

void TtsCol::ControlTypeChanged()
{
    if (DataCol() >= 1)
        grid_->CheckStoredKinds(DataCol(), 0);
}

void TtsCol::OwnComboMade(TtsCombo& combo) { combo.ComboGrid()->SetComboColWidth(Width()); }

void TtsCol::SetHeadingButton(TtsColHeadingButton value)
{
    if (Change(headingButton_, value))
        InvalidateHeadingCell();
}

void TtsCol::SetHeadingColor(plat::TColor value)
{
    if (Change(headingColor_, value))
        InvalidateHeadingCell();
}

void TtsCol::SetHeadingAlignment(int value)
{
    if (!Change(headingAlignment_, value))
        return;
    headingHorzAlignment_ = tsHorzAlignOf(headingAlignment_, headingAlignSet_);
    InvalidateHeadingCell();
}

void TtsCol::SetHeadingAlignSet(bool value)
{
    if (!Change(headingAlignSet_, value))
        return;
    headingHorzAlignment_ = tsHorzAlignOf(headingAlignment_, headingAlignSet_);
    InvalidateHeadingCell();
}

void TtsCol::SetHeadingHorzAlignment(TtsHorzAlignment value)
{
    if (!Change(headingHorzAlignment_, value))
        return;
    headingAlignment_ = tsAlignOfHorz(value);
    headingAlignSet_ = value != htaDefault;
    InvalidateHeadingCell();
}

void TtsCol::SetHeadingVertAlignment(TtsVertAlignment value)
{
    if (Change(headingVertAlignment_, value))
        InvalidateHeadingCell();
}

void TtsCol::SetHeadingWordWrap(TtsWordWrap value)
{
    if (Change(headingWordWrap_, value))
        InvalidateHeadingCell();
}

void TtsCol::SetSortPicture(TtsSortPicture value)
{
    if (Change(sortPicture_, value))
        InvalidateHeadingCell();
}

plat::TFont* TtsCol::HeadingFont() { return headingFont_.Get(KeepsFontCopies(), grid_->HeadingFont()); }

void TtsCol::SetHeadingFont(const plat::TFont* font)
{
    if (headingFont_.Set(font))
        RedrawHeadingCell();
}

void TtsCol::SetHeadingParentFont(bool value)
{
    if (headingFont_.SetParentFont(value, Selected(), grid_->HeadingFont()))
        RedrawHeadingCell();
}

void TtsCol::HeadingFontChanged() { InvalidateHeadingCell(); }

void TtsCol::RefreshHeadingFont() { headingFont_.Refresh(grid_->HeadingFont()); }

void TtsCol::EnsureHeadingFont() { headingFont_.Get(true, grid_->HeadingFont()); }

// A grid whose columns moved writes every column's position, so that reading
// the items in display order, each put at its place, gives the order back.
bool TtsCol::IsDisplayColStored() const { return displayCol_ != DataCol() || grid_->StoresEveryDisplayCol(); }

bool TtsCol::IsDefault() const
{
    return displayCol_ == DataCol() && SharedPropsDefault() && Width() == grid_->DefaultColWidth() &&
           fieldName_.empty() && heading_.empty() && checkBoxValues_.empty() && !allowGrayed_ && maxLength_ == 0 &&
           !printTotals_ && headingButton_ == cbGrid && headingColor_ == 0x1FFFFFFF && headingAlignment_ == 0 &&
           !headingAlignSet_ && headingHorzAlignment_ == htaDefault && headingVertAlignment_ == vtaDefault &&
           headingWordWrap_ == wwDefault && sortPicture_ == spNone && headingFont_.Own() == nullptr &&
           headingFont_.ParentFont();
}

void TtsCol::AssignProps(const TtsCol& source)
{
    AssignSharedProps(source);
    heading_ = source.heading_;
    acceleratorPos_ = source.acceleratorPos_;
    fieldName_ = source.fieldName_;
    allowGrayed_ = source.allowGrayed_;
    checkBoxValues_ = source.checkBoxValues_;
    maxLength_ = source.maxLength_;
    headingButton_ = source.headingButton_;
    headingColor_ = source.headingColor_;
    headingAlignment_ = source.headingAlignment_;
    headingAlignSet_ = source.headingAlignSet_;
    headingHorzAlignment_ = source.headingHorzAlignment_;
    headingVertAlignment_ = source.headingVertAlignment_;
    headingWordWrap_ = source.headingWordWrap_;
    sortPicture_ = source.sortPicture_;
    if (source.headingFont_.ParentFont()) {
        headingFont_.SetParentFont(true, Selected(), grid_->HeadingFont());
        RefreshHeadingFont();
    } else {
        headingFont_.Set(source.headingFont_.Own() != nullptr ? source.headingFont_.Own()
                                                             : &source.grid_->HeadingFont());
    }
    SetOwnButton(source.ownButton_.get());
    // Through the setter, so that the grid's list of visible columns follows.
    SetVisible(source.Visible());
}

void TtsCol::AssignTo(TtsCol& dest) const
{
    dest.grid_ = grid_;
    dest.displayCol_ = displayCol_;
    dest.AssignProps(*this);
}

void TtsCol::SetOwnButton(const TtsNormalButton* source)
{
    ownButton_ = source != nullptr ? source->Copy(grid_) : nullptr;
    InvalidateItem();
}

bool TtsCol::AssignItem(const TtsItemProps& source)
{
    const auto* col = dynamic_cast<const TtsCol*>(&source);
    if (col != nullptr)
        AssignProps(*col);
    return col != nullptr;
}

void TtsCol::ResetItemProps(const TtsPropIdSet& props)
{
    if (props.Contains(prColor))
        SetHeadingColor(0x1FFFFFFF);
    if (props.Contains(prVisible))
        SetVisible(true);
    if (props.Contains(prWidth))
        ChangeWidth(DesignedWidth());
    if (props.Contains(prDisplayPos))
        SetDisplayCol(DataCol());
    if (props.Contains(prSortPicture))
        SetSortPicture(spNone);
    if (props.Contains(prHeadingButton))
        SetHeadingButton(cbGrid);
    if (props.Contains(prMaxLength))
        SetMaxLength(0);
    if (props.Contains(prSelected) && grid_->ColSelection().IsSelected(displayCol_))
        grid_->SelectColRange(displayCol_, displayCol_, false);
    if (props.Contains(prAttrInt))
        attrInt_ = 0;
    if (props.Contains(prAttrObject))
        attrObject_ = nullptr;
}

// The table.

TtsGridCols::TtsGridCols(int count, TtsBaseGrid* grid) : grid_(grid) { SetCount(0, count); }

TtsGridCols::~TtsGridCols() = default;

std::unique_ptr<TtsCol> TtsGridCols::CreateCol(int displayCol) { return std::make_unique<TtsCol>(grid_, displayCol); }

void TtsGridCols::SetCount(int oldCount, int newCount)
{
    newCount = std::max(newCount, 0);
    if (newCount < oldCount) {
        cols_.resize(static_cast<std::size_t>(newCount));
        return;
    }
    cols_.reserve(static_cast<std::size_t>(newCount));
    for (int i = oldCount; i < newCount; ++i) {
        std::unique_ptr<TtsCol> col = CreateCol(i);
        col->InitSize(grid_->GetColWidths(i));
        col->id_ = nextId_++;
        cols_.push_back(std::move(col));
    }
}

void TtsGridCols::MoveRange(int from, int to, int count)
{
    const auto slot = [this](int i) -> auto& { return cols_[static_cast<std::size_t>(i)]; };
    if (to < from)
        for (int i = 0; i < count; ++i)
            slot(to + i) = std::move(slot(from + i));
    else
        for (int i = count - 1; i >= 0; --i)
            slot(to + i) = std::move(slot(from + i));
}

void TtsGridCols::FreeRange(int from, int to)
{
    for (int i = std::max(from, 0); i <= to && i < Count(); ++i)
        cols_[static_cast<std::size_t>(i)].reset();
}

std::unique_ptr<TtsCol> TtsGridCols::TakeCol(int index) { return std::move(cols_[static_cast<std::size_t>(index)]); }

void TtsGridCols::PutCol(int index, std::unique_ptr<TtsCol> col) { cols_[static_cast<std::size_t>(index)] = std::move(col); }

void TtsGridCols::TakeItems(TtsGridCols& from)
{
    nextId_ += std::max(from.Count() - Count(), 0);
    cols_ = std::move(from.cols_);
    from.cols_.clear();
}

void TtsGridCols::SyncCount() { SetCount(Count(), grid_->ColCount()); }

TtsCol* TtsGridCols::GetCol(const plat::Variant& index) const
{
    if (index.Type() == plat::TVarType::varString)
        return FindByFieldName(index.AsString());
    const int i = index.AsInteger();
    grid_->CheckIndex(TtsBaseGrid::ikCol, i, 0, Count() - 1);
    return Item(i);
}

TtsCol* TtsGridCols::FindByFieldName(const std::string& name) const
{
    for (int i = 1; i < Count(); ++i)
        if (plat::AnsiCompareText(Item(i)->FieldName(), name) == 0)
            return Item(i);
    return nullptr;
}

int TtsCol::MaxCellTextWidth() const
{
    int widest = 0;
    const int dataCol = DataCol();
    for (int row = 1; row <= grid_->Rows(); ++row)
        if (grid_->GetRowVisible(row))
            widest = std::max(widest, grid_->GetCellTextLines(dataCol, row));
    return widest;
}

}  // namespace grid
