#include "grid/control/BaseGrid.h"


#include "grid/control/Combo.h"
#include "grid/control/PropSet.h"
#include "grid/support/GridErrors.h"

namespace grid {

namespace {

constexpr int DefaultDataCols = 4;
constexpr int DefaultDataRows = 4;

void ResizeIdentity(std::vector<int>& map, int count)
{
    const int old = static_cast<int>(map.size());
    map.resize(static_cast<std::size_t>(count));
    for (int i = old; i < count; ++i)
        map[static_cast<std::size_t>(i)] = i;
}

}  // namespace

TtsBaseGrid::TtsBaseGrid(plat::TComponent* owner) : TCustomGrid_ts(owner)
{
    cellCache_ = {};
    // The grid draws, scrolls, selects and edits itself: the base's own ways stay off.
    SetOptions({});
    SetScrollBars(ssNone);
    SetGridLineWidth(0);
    SetColCount(DefaultDataCols + 1);
    SetRowCount(DefaultDataRows + 1);
    ResizeIdentity(displayColMap_, ColCount());
    ResizeIdentity(displayRowMap_, RowCount());
    cellIndexByCol_.SetCount(ColCount());
    cellIndexByRow_.SetCount(RowCount());
    cellProps_ = std::make_unique<TtsCellPropSet>(this);
    dateTimeLink_ = std::make_unique<TtsDateTimeLink>();
}

TtsBaseGrid::~TtsBaseGrid()
{
    SetState(plat::TComponentStateFlag::Destroying, true);
    // The records tell the grid about their combos and date-time definitions as they go.
    cellProps_.reset();
}

void TtsBaseGrid::CountsChangedNotify(int oldColCount, int oldRowCount)
{
    TCustomGrid_ts::CountsChangedNotify(oldColCount, oldRowCount);
    ResizeIdentity(displayColMap_, ColCount());
    ResizeIdentity(displayRowMap_, RowCount());
    cellIndexByCol_.SetCount(ColCount());
    cellIndexByRow_.SetCount(RowCount());
}

int TtsBaseGrid::DataColOf(int displayCol) const
{
    if (displayCol < 0 || displayCol >= static_cast<int>(displayColMap_.size()))
        return displayCol;
    return displayColMap_[static_cast<std::size_t>(displayCol)];
}

int TtsBaseGrid::DataRowOf(int displayRow) const
{
    if (displayRow < 0 || displayRow >= static_cast<int>(displayRowMap_.size()))
        return displayRow;
    return displayRowMap_[static_cast<std::size_t>(displayRow)];
}

int TtsBaseGrid::DisplayColOf(int dataCol) const
{
    for (std::size_t i = 0; i < displayColMap_.size(); ++i)
        if (displayColMap_[i] == dataCol)
            return static_cast<int>(i);
    return dataCol;
}

int TtsBaseGrid::DisplayRowOf(int dataRow) const
{
    for (std::size_t i = 0; i < displayRowMap_.size(); ++i)
        if (displayRowMap_[i] == dataRow)
            return static_cast<int>(i);
    return dataRow;
}

void TtsBaseGrid::InvalidateCellCache() { cellCache_ = {}; }

TtsCellElement* TtsBaseGrid::FindCellElement(int dataCol, int dataRow, bool checked)
{
    if (cellCache_.valid && cellCache_.col == dataCol && cellCache_.row == dataRow)
        return cellCache_.element;
    if (checked) {
        if (dataCol < 1 || dataCol > Cols())
            GridError("Column index " + std::to_string(dataCol) + " out of range");
        if (dataRow < 1 || dataRow > Rows())
            GridError("Row index " + std::to_string(dataRow) + " out of range");
    }
    if (cellProps_->Count() == 0)
        return nullptr;
    if (checked && (dataCol >= cellIndexByCol_.Count() || cellIndexByCol_.GetSet(dataCol) == nullptr) &&
        (dataRow >= cellIndexByRow_.Count() || cellIndexByRow_.GetSet(dataRow) == nullptr))
        return nullptr;
    ++cellLookups_;
    auto* element = static_cast<TtsCellElement*>(cellProps_->Find({plat::Variant(dataCol), plat::Variant(dataRow)}));
    cellCache_ = {true, dataCol, dataRow, element};
    return element;
}

std::unique_ptr<TtsCombo> TtsBaseGrid::CreateCombo() { return std::make_unique<TtsCombo>(this); }

void TtsBaseGrid::ComboRemoved(TtsCombo*) {}

void TtsBaseGrid::ComboChanged(TtsCombo*) {}

const plat::TFont& TtsBaseGrid::InheritedCellFont(int, int) { return Font(); }

bool TtsBaseGrid::RedrawCell(int displayCol, int displayRow)
{
    if (painting_)
        return false;
    InvalidateCell(displayCol, displayRow);
    Update();
    return true;
}

void TtsBaseGrid::InvalidateCell(int displayCol, int displayRow) { InvalidateOneCell(displayCol, displayRow); }

bool TtsBaseGrid::IsCurrentCell(int displayCol, int displayRow) const
{
    return displayCol == Col() && displayRow == Row();
}

void TtsBaseGrid::InvalidateFocus() { InvalidateOneCell(Col(), Row()); }

void TtsBaseGrid::CellValueChanged(int dataCol, int dataRow)
{
    if (IsCurrentCell(DisplayColOf(dataCol), DisplayRowOf(dataRow)))
        RefreshEditor();
}

void TtsBaseGrid::EndUpdate()
{
    if (updateCount_ > 0)
        --updateCount_;
}

void TtsBaseGrid::GridError(const std::string& message) const { throw EInvalidGridOperation(Name() + ": " + message); }

void TtsBaseGrid::DrawGridCell(int, int, const plat::TRect&, TGridDrawState) {}

void TtsBaseGrid::Paint()
{
    painting_ = true;
    try {
        TCustomGrid_ts::Paint();
    } catch (...) {
        painting_ = false;
        throw;
    }
    painting_ = false;
}

}  // namespace grid
