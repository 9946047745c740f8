// The grid's rows: the heading as row 0, the heights the base shows and the
// row objects keep, and the row properties by data row, which make a row
// object only while the row differs from the defaults.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/common/Guards.h"
#include "grid/control/props/Rows.h"

namespace grid {

namespace {

// A row's property, or its default while the row has no object.
template <typename T, typename Get>
T ReadRow(const TtsBaseGrid& grid, int dataRow, Get get, T def)
{
    grid.CheckIndex(TtsBaseGrid::ikRow, dataRow, 1, grid.RowCount() - 1);
    const TtsRow* row = grid.GridRows().Item(dataRow);
    return row != nullptr ? get(*row) : def;
}

// Sets a row's property through its object, made when the value is not the
// default and freed when the row holds only defaults afterwards.
template <typename Set>
void WriteRow(const TtsBaseGrid& grid, int dataRow, bool toDefault, Set set)
{
    grid.CheckIndex(TtsBaseGrid::ikRow, dataRow, 1, grid.RowCount() - 1);
    TtsGridRows& rows = grid.GridRows();
    if (toDefault && rows.Item(dataRow) == nullptr)
        return;
    set(rows.EnsureRow(dataRow));
    rows.ReleaseIfDefault(dataRow);
}

}  // namespace

int TtsBaseGrid::HeadingHeight() const { return rows_->Item(0)->Height(); }

void TtsBaseGrid::SetHeadingHeight(int height)
{
    if (height == HeadingHeight())
        return;
    rows_->Item(0)->SetHeight(height);
    SizeDropDown(false);
}

bool TtsBaseGrid::HeadingOn() const { return rows_->Item(0)->Visible(); }

void TtsBaseGrid::SetHeadingOn(bool on)
{
    if (on == HeadingOn())
        return;
    rows_->Item(0)->SetVisible(on);
    SizeDropDown(false);
}

bool TtsBaseGrid::SetGridRowHeight(int displayRow, int height)
{
    if (GetRowHeights(displayRow) == height)
        return false;
    {
        const FlagGuard setting(settingRowHeight_);
        SetRowHeights(displayRow, height);
    }
    RowHeightChangedAt(displayRow);
    return true;
}

void TtsBaseGrid::RowHeightChangedAt(int displayRow)
{
    if (!GetRowVisible(DataRownr(displayRow)) && GetRowHeights(displayRow) != 0) {
        const FlagGuard setting(settingRowHeight_);
        SetRowHeights(displayRow, 0);
    }
    if (displayRow < FixedRows())
        RecalcFixedAreaHeight();
    if (CellEditorShown())
        ShowCellEditor();
    SizeDropDown(false);
    NotifyFormDesigner();
}

void TtsBaseGrid::RowResized(int dataRow)
{
    if (dataRow == 0)
        NoteResetSize(true);
    DoRowResized(dataRow);
    UpdateScrollBars();
    // A row made smaller near the end would leave blank room past the last
    // one, and a view that no scroll reaches: the view is pulled back to the
    // last one a scroll gives, with the bars as they now stand.
    RefreshTopLeft(false);
    // A current row sized to 0 can no longer be seen: the current cell
    // leaves it as it leaves a hidden one, so that no key changes it unseen.
    const int current = Row();
    if (!IsLoadingGrid() && current >= 1 && current < RowCount() && !ShownRow(current) && !IsNewInsertRow(current) &&
        GetRowVisible(DataRowOf(current))) {
        const LayoutLock lock(*this);
        GotoRow(current, true, IsListBoxSingle(), SkipReadOnlyActive());
    }
}

void TtsBaseGrid::RowHeightsChangedNotify()
{
    TCustomGrid_ts::RowHeightsChangedNotify();
    AfterRowHeightsChange();
}

// A height the base took from elsewhere: the rows take it, except the heading
// and hidden rows, which keep theirs and show what they show.
void TtsBaseGrid::AfterRowHeightsChange()
{
    if (settingRowHeight_ || !rows_)
        return;
    int lastHeight = 0;
    {
        const FlagGuard setting(settingRowHeight_);
        TtsRow& heading = *rows_->Item(0);
        const int headingHeight = heading.Height();
        lastHeight = SyncRowHeights();
        heading.StoreSize(headingHeight);
        SetRowHeights(0, heading.Visible() ? headingHeight : 0);
        for (int d = 1; d < RowCount(); ++d)
            if (!GetRowVisible(DataRownr(d)))
                SetRowHeights(d, 0);
    }
    RecalcFixedAreaHeight();
    if (CellEditorShown())
        ShowCellEditor();
    RowResized(-1);
    if (InDesignMode() && GridState() == gsRowSizing && resizeRows_ == rrAll && !inAllHeights_ && lastHeight > 0) {
        const FlagGuard all(inAllHeights_);
        SetAllRowHeights(lastHeight, false);
    }
    SizeDropDown(false);
    NotifyFormDesigner();
}

// The rows take the heights the base shows, except where a hidden row shows none.
int TtsBaseGrid::SyncRowHeights()
{
    int lastHeight = 0;
    const bool stored = IsComboGrid() || IsLoadingGrid();
    const auto take = [this, stored](int dataRow, int height) {
        if (!stored) {
            rows_->SetRowHeight(dataRow, height);
            return;
        }
        rows_->EnsureRow(dataRow).InitSize(height, true);
        rows_->ReleaseIfDefault(dataRow);
    };
    if (DefaultRowHeight() <= 0) {
        SetDefaultRowHeight(1);
        for (int r = 0; r < rows_->Count(); ++r)
            take(r, 1);
    } else if (!inAllHeights_) {
        for (int d = 0; d < RowCount(); ++d) {
            int height = GetRowHeights(d);
            if (height < 0) {
                SetRowHeights(d, 0);
                height = 0;
            }
            const int dataRow = DataRownr(d);
            if ((GetRowVisible(dataRow) || height != 0) && rows_->GetRowHeight(dataRow) != height) {
                take(dataRow, height);
                if (d != 0)
                    lastHeight = height;
            }
        }
    }
    if (!inAllHeights_)
        rememberedRowHeight_ = DefaultRowHeight();
    return lastHeight;
}

// Row properties by data row.

void TtsBaseGrid::SetRowColor(int dataRow, plat::TColor color)
{
    WriteRow(*this, dataRow, color == 0x1FFFFFFF, [&](TtsRow& row) { row.SetColor(color); });
}

plat::TColor TtsBaseGrid::GetRowColor(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.Color(); }, plat::TColor(0x1FFFFFFF));
}

void TtsBaseGrid::SetRowFont(int dataRow, const plat::TFont* font)
{
    WriteRow(*this, dataRow, font == nullptr, [&](TtsRow& row) { row.SetFont(font); });
}

plat::TFont* TtsBaseGrid::GetRowFont(int dataRow)
{
    CheckIndex(ikRow, dataRow, 1, RowCount() - 1);
    TtsRow* row = rows_->Item(dataRow);
    return row != nullptr ? row->Font() : nullptr;
}

void TtsBaseGrid::SetRowParentFont(int dataRow, bool on)
{
    WriteRow(*this, dataRow, on, [&](TtsRow& row) { row.SetParentFont(on); });
}

bool TtsBaseGrid::GetRowParentFont(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.ParentFont(); }, true);
}

void TtsBaseGrid::SetRowSelectedFlag(int dataRow, bool on)
{
    WriteRow(*this, dataRow, !on, [&](TtsRow& row) { row.SetSelected(on); });
}

bool TtsBaseGrid::GetRowSelectedFlag(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.Selected(); }, false);
}

void TtsBaseGrid::SetRowHeightProp(int dataRow, int height)
{
    WriteRow(*this, dataRow, height == DefaultRowHeight(), [&](TtsRow& row) { row.SetHeight(height); });
}

int TtsBaseGrid::GetRowHeightProp(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.Height(); }, DefaultRowHeight());
}

int TtsBaseGrid::GetDisplayRowOfData(int dataRow) const
{
    CheckIndex(ikRow, dataRow, 1, Rows());
    return rows_->GetRowId(dataRow);
}

void TtsBaseGrid::SetRowVisible(int dataRow, bool on)
{
    CheckIndex(ikRow, dataRow, 1, Rows());
    WriteRow(*this, dataRow, on, [&](TtsRow& row) { row.SetVisible(on); });
}

bool TtsBaseGrid::GetRowVisible(int dataRow) const
{
    if (dataRow < 0 || dataRow > RowCount() - 1)
        return false;
    const TtsRow* row = rows_->Item(dataRow);
    return row == nullptr || row->Visible();
}

bool TtsBaseGrid::GetRowVisibleChecked(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.Visible(); }, true);
}

void TtsBaseGrid::SetRowAlignment(int dataRow, int alignment)
{
    WriteRow(*this, dataRow, alignment == 0, [&](TtsRow& row) { row.SetAlignment(alignment); });
}

int TtsBaseGrid::GetRowAlignment(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.Alignment(); }, 0);
}

void TtsBaseGrid::SetRowAlignSet(int dataRow, bool on)
{
    WriteRow(*this, dataRow, !on, [&](TtsRow& row) { row.SetAlignSet(on); });
}

bool TtsBaseGrid::GetRowAlignSet(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.AlignSet(); }, false);
}

void TtsBaseGrid::SetRowHorzAlignment(int dataRow, TtsHorzAlignment alignment)
{
    WriteRow(*this, dataRow, alignment == htaDefault, [&](TtsRow& row) { row.SetHorzAlignment(alignment); });
}

TtsHorzAlignment TtsBaseGrid::GetRowHorzAlignment(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.HorzAlignment(); }, htaDefault);
}

void TtsBaseGrid::SetRowVertAlignment(int dataRow, TtsVertAlignment alignment)
{
    WriteRow(*this, dataRow, alignment == vtaDefault, [&](TtsRow& row) { row.SetVertAlignment(alignment); });
}

TtsVertAlignment TtsBaseGrid::GetRowVertAlignment(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.VertAlignment(); }, vtaDefault);
}

void TtsBaseGrid::SetRowButtonType(int dataRow, TtsButtonType type)
{
    WriteRow(*this, dataRow, type == btDefault, [&](TtsRow& row) { row.SetButtonType(type); });
}

TtsButtonType TtsBaseGrid::GetRowButtonType(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.ButtonType(); }, btDefault);
}

void TtsBaseGrid::SetRowWordWrap(int dataRow, TtsWordWrap wrap)
{
    WriteRow(*this, dataRow, wrap == wwDefault, [&](TtsRow& row) { row.SetWordWrap(wrap); });
}

TtsWordWrap TtsBaseGrid::GetRowWordWrap(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.WordWrap(); }, wwDefault);
}

void TtsBaseGrid::SetRowReadOnly(int dataRow, bool on)
{
    WriteRow(*this, dataRow, !on, [&](TtsRow& row) { row.SetReadOnly(on); });
}

bool TtsBaseGrid::GetRowReadOnly(int dataRow) const
{
    if (dataRow < 1 || dataRow > RowCount() - 1)
        return false;
    const TtsRow* row = rows_->Item(dataRow);
    return row != nullptr && row->ReadOnly();
}

bool TtsBaseGrid::GetRowReadOnlyChecked(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.ReadOnly(); }, false);
}

void TtsBaseGrid::SetRowIs3D(int dataRow, bool on)
{
    WriteRow(*this, dataRow, !on, [&](TtsRow& row) { row.SetIs3D(on); });
}

bool TtsBaseGrid::GetRowIs3D(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.Is3D(); }, false);
}

void TtsBaseGrid::SetRowMaskName(int dataRow, const std::string& name)
{
    WriteRow(*this, dataRow, name.empty(), [&](TtsRow& row) { row.SetMaskName(name); });
}

std::string TtsBaseGrid::GetRowMaskName(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.MaskName(); }, std::string());
}

void TtsBaseGrid::SetRowCombo(int dataRow, const TtsCombo* combo)
{
    WriteRow(*this, dataRow, combo == nullptr, [&](TtsRow& row) { row.SetCombo(combo); });
}

TtsCombo* TtsBaseGrid::GetRowCombo(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.Combo(); }, static_cast<TtsCombo*>(nullptr));
}

void TtsBaseGrid::SetRowParentCombo(int dataRow, bool on)
{
    WriteRow(*this, dataRow, on, [&](TtsRow& row) { row.SetParentCombo(on); });
}

bool TtsBaseGrid::GetRowParentCombo(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.ParentCombo(); }, true);
}

namespace {

void WriteRowPicture(const TtsBaseGrid& grid, int dataRow, int kind, TtsDrawOption option)
{
    WriteRow(grid, dataRow, option == dopDefault, [&](TtsRow& row) { row.SetPictureOption(kind, option); });
}

TtsDrawOption ReadRowPicture(const TtsBaseGrid& grid, int dataRow, int kind)
{
    return ReadRow(grid, dataRow, [kind](const TtsRow& row) { return row.PictureOption(kind); }, dopDefault);
}

}  // namespace

void TtsBaseGrid::SetRowStretchPicture(int dataRow, TtsDrawOption option)
{
    WriteRowPicture(*this, dataRow, pkStretchPicture, option);
}

TtsDrawOption TtsBaseGrid::GetRowStretchPicture(int dataRow) const
{
    return ReadRowPicture(*this, dataRow, pkStretchPicture);
}

void TtsBaseGrid::SetRowShrinkPicture(int dataRow, TtsDrawOption option)
{
    WriteRowPicture(*this, dataRow, pkShrinkPicture, option);
}

TtsDrawOption TtsBaseGrid::GetRowShrinkPicture(int dataRow) const
{
    return ReadRowPicture(*this, dataRow, pkShrinkPicture);
}

void TtsBaseGrid::SetRowCenterPicture(int dataRow, TtsDrawOption option)
{
    WriteRowPicture(*this, dataRow, pkCenterPicture, option);
}

TtsDrawOption TtsBaseGrid::GetRowCenterPicture(int dataRow) const
{
    return ReadRowPicture(*this, dataRow, pkCenterPicture);
}

void TtsBaseGrid::SetRowKeepAspectRatio(int dataRow, TtsDrawOption option)
{
    WriteRowPicture(*this, dataRow, pkKeepAspectRatio, option);
}

TtsDrawOption TtsBaseGrid::GetRowKeepAspectRatio(int dataRow) const
{
    return ReadRowPicture(*this, dataRow, pkKeepAspectRatio);
}

void TtsBaseGrid::SetRowControlType(int dataRow, TtsControlType type)
{
    WriteRow(*this, dataRow, type == ctDefault, [&](TtsRow& row) { row.SetControlType(type); });
}

TtsControlType TtsBaseGrid::GetRowControlType(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.ControlType(); }, ctDefault);
}

void TtsBaseGrid::SetRowSpinOptions(int dataRow, TtsSpinOptions options)
{
    WriteRow(*this, dataRow, options == AllSpinOptions, [&](TtsRow& row) { row.SetSpinOptions(options); });
}

TtsSpinOptions TtsBaseGrid::GetRowSpinOptions(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.SpinOptions(); }, AllSpinOptions);
}

void TtsBaseGrid::SetRowSpinIncrement(int dataRow, double increment)
{
    WriteRow(*this, dataRow, increment == 1.0, [&](TtsRow& row) { row.SetSpinIncrement(increment); });
}

double TtsBaseGrid::GetRowSpinIncrement(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.SpinIncrement(); }, 1.0);
}

void TtsBaseGrid::SetRowDateTimeDef(int dataRow, TtsDateTimeDefComponent* component)
{
    WriteRow(*this, dataRow, component == nullptr, [&](TtsRow& row) { row.SetDateTimeDef(component); });
}

TtsDateTimeDefComponent* TtsBaseGrid::GetRowDateTimeDef(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.DateTimeDef(); },
                   static_cast<TtsDateTimeDefComponent*>(nullptr));
}

void TtsBaseGrid::SetRowDropDownStyle(int dataRow, TtsDropDownStyle style)
{
    WriteRow(*this, dataRow, style == ddDropDown, [&](TtsRow& row) { row.SetDropDownStyle(style); });
}

TtsDropDownStyle TtsBaseGrid::GetRowDropDownStyle(int dataRow) const
{
    return ReadRow(*this, dataRow, [](const TtsRow& row) { return row.DropDownStyle(); }, ddDropDown);
}

// The ids rise with the data row.
int TtsBaseGrid::FindRowByDisplay(int id) const
{
    int low = 1;
    int high = Rows();
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const int midId = rows_->GetRowId(mid);
        if (midId == id)
            return mid;
        if (midId < id)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return -1;
}

}  // namespace grid
