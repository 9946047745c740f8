// What a cell shows: every attribute resolved from the cell, its row and its
// column in the order DrawOverlap gives, and the grid. Each level is read
// through its own reader, so a grid whose rows and cells are keyed otherwise
// resolves in the same order.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/Rows.h"

namespace grid {

namespace {

bool IsHeadingCell(int dataCol, int dataRow) { return dataCol == 0 || dataRow == 0; }

// The column and row levels answer only for data columns and data rows; any
// other place holds the inherit value.
bool IsDataCol(const TtsBaseGrid& grid, int dataCol) { return dataCol >= 1 && dataCol <= grid.Cols(); }
bool IsDataRow(const TtsBaseGrid& grid, int dataRow) { return dataRow >= 1 && dataRow <= grid.RowCount() - 1; }
bool IsDataCell(const TtsBaseGrid& grid, int dataCol, int dataRow)
{
    return IsDataCol(grid, dataCol) && IsDataRow(grid, dataRow);
}

// The first of the row's and the column's values that is set, in DrawOverlap
// order; inherit when neither is.
template <typename T, typename RowGet, typename ColGet>
T RowOrCol(TtsBaseGrid& grid, int dataCol, int dataRow, T inherit, RowGet rowGet, ColGet colGet)
{
    const auto rowValue = [&] { return IsDataRow(grid, dataRow) ? static_cast<T>(rowGet(dataRow)) : inherit; };
    const auto colValue = [&] {
        return IsDataCol(grid, dataCol) ? static_cast<T>(colGet(*grid.GridCols().Item(dataCol))) : inherit;
    };
    const T first = grid.DrawOverlap() == doDrawRowOnTop ? rowValue() : colValue();
    if (first != inherit)
        return first;
    return grid.DrawOverlap() == doDrawRowOnTop ? colValue() : rowValue();
}

// The cell's value, else the row's or the column's.
template <typename T, typename CellGet, typename RowGet, typename ColGet>
T CellRowOrCol(TtsBaseGrid& grid, int dataCol, int dataRow, T inherit, CellGet cellGet, RowGet rowGet,
               ColGet colGet)
{
    const T own = static_cast<T>(cellGet());
    return own != inherit ? own : RowOrCol<T>(grid, dataCol, dataRow, inherit, rowGet, colGet);
}

}  // namespace

// Fonts.

const plat::TFont& TtsBaseGrid::CellFont(int dataCol, int dataRow)
{
    if (IsHeadingCell(dataCol, dataRow))
        return HeadingFontOf(dataCol);
    if (!GetCellParentFont(dataCol, dataRow))
        if (const plat::TFont* own = GetCellFont(dataCol, dataRow))
            return *own;
    return InheritedCellFont(dataCol, dataRow);
}

const plat::TFont& TtsBaseGrid::InheritedCellFont(int dataCol, int dataRow)
{
    if (IsHeadingCell(dataCol, dataRow))
        return HeadingFontOf(dataCol);
    const plat::TFont* rowFont = nullptr;
    if (IsDataRow(*this, dataRow) && !GetRowParentFont(dataRow))
        rowFont = GetRowFont(dataRow);
    const plat::TFont* colFont = nullptr;
    if (IsDataCol(*this, dataCol)) {
        TtsCol& col = *GridCols().Item(dataCol);
        if (!col.ParentFont())
            colFont = col.Font();
    }
    const plat::TFont* first = drawOverlap_ == doDrawRowOnTop ? rowFont : colFont;
    const plat::TFont* second = drawOverlap_ == doDrawRowOnTop ? colFont : rowFont;
    if (first != nullptr)
        return *first;
    if (second != nullptr)
        return *second;
    return Font();
}

const plat::TFont& TtsBaseGrid::HeadingFontOf(int dataCol)
{
    if (dataCol >= 0 && dataCol <= Cols()) {
        TtsCol& col = *GridCols().Item(dataCol);
        if (!col.HeadingParentFont())
            if (const plat::TFont* own = col.HeadingFont())
                return *own;
    }
    return HeadingFont();
}

void TtsBaseGrid::RefreshCellFonts()
{
    int index = 0;
    int col = 0;
    int row = 0;
    while (selectedCells_.NextCoord(index, col, row))
        if (TtsCellElement* cell = FindCellElement(col, row, false))
            cell->RefreshFont();
}

void TtsBaseGrid::FontChanged()
{
    TCustomGrid_ts::FontChanged();
    // Called while the base is built, before the grid has its parts.
    if (!cols_ || !rows_ || !cellProps_)
        return;
    for (int i = 0; i < selectedColList_.Count(); ++i)
        if (const int c = selectedColList_.Get(i); c >= 0 && c < cols_->Count())
            cols_->Item(c)->RefreshFont();
    for (int i = 0; i < selectedRowList_.Count(); ++i)
        if (const int r = selectedRowList_.Get(i); r >= 0 && r < rows_->Count())
            if (TtsRow* row = rows_->Item(r))
                row->RefreshFont();
    RefreshCellFonts();
    // The platform tells a font change by this call, not by a message.
    DropDownFontChanged();
}

// Colour, alignments, word wrap, 3-D.

plat::TColor TtsBaseGrid::CellColor(int dataCol, int dataRow, bool is3D)
{
    if (IsHeadingCell(dataCol, dataRow)) {
        if (dataCol == 0 || dataCol > Cols())
            return HeadingColor();
        const plat::TColor own = GridCols().Item(dataCol)->HeadingColor();
        return own != plat::clNone ? own : HeadingColor();
    }
    const plat::TColor color = CellRowOrCol<plat::TColor>(
        *this, dataCol, dataRow, plat::clNone, [&] { return GetCellColor(dataCol, dataRow); },
        [this](int r) { return GetRowColor(r); }, [](const TtsCol& c) { return c.Color(); });
    if (color != plat::clNone)
        return color;
    if (is3D && (Color() == plat::clNone || Color() == plat::clWindow))
        return plat::clBtnFace;
    return Color();
}

TtsHorzAlignment TtsBaseGrid::CellHorzAlignment(int dataCol, int dataRow)
{
    if (IsHeadingCell(dataCol, dataRow))
        return HeadingHorzAlignmentOf(dataCol);
    const TtsHorzAlignment alignment = CellRowOrCol<TtsHorzAlignment>(
        *this, dataCol, dataRow, htaDefault, [&] { return GetCellHorzAlignment(dataCol, dataRow); },
        [this](int r) { return GetRowHorzAlignment(r); }, [](const TtsCol& c) { return c.GetHorzAlignment(); });
    if (alignment != htaDefault)
        return alignment;
    // A column's legacy alignment keeps its say over the grid's.
    if (IsDataCol(*this, dataCol)) {
        const int legacy = GridCols().Item(dataCol)->GetAlignment();
        if (legacy == 1)
            return htaRight;
        if (legacy == 2)
            return htaCenter;
    }
    return horzAlignment_ != htaDefault ? horzAlignment_ : htaLeft;
}

TtsHorzAlignment TtsBaseGrid::HeadingHorzAlignmentOf(int dataCol)
{
    if (dataCol >= 0 && dataCol <= Cols())
        if (const TtsHorzAlignment own = GridCols().Item(dataCol)->HeadingHorzAlignment(); own != htaDefault)
            return own;
    if (headingHorzAlignment_ != htaDefault)
        return headingHorzAlignment_;
    return horzAlignment_ != htaDefault ? horzAlignment_ : htaLeft;
}

TtsHorzAlignment TtsBaseGrid::CellDrawAlignment(int dataCol, int dataRow)
{
    const TtsHorzAlignment alignment = CellHorzAlignment(dataCol, dataRow);
    return alignment == htaRight || alignment == htaCenter ? alignment : htaLeft;
}

TtsVertAlignment TtsBaseGrid::CellVertAlignment(int dataCol, int dataRow)
{
    if (IsHeadingCell(dataCol, dataRow))
        return HeadingVertAlignmentOf(dataCol);
    const TtsVertAlignment alignment = CellRowOrCol<TtsVertAlignment>(
        *this, dataCol, dataRow, vtaDefault, [&] { return GetCellVertAlignment(dataCol, dataRow); },
        [this](int r) { return GetRowVertAlignment(r); }, [](const TtsCol& c) { return c.VertAlignment(); });
    if (alignment != vtaDefault)
        return alignment;
    return vertAlignment_ != vtaDefault ? vertAlignment_ : vtaTop;
}

TtsVertAlignment TtsBaseGrid::HeadingVertAlignmentOf(int dataCol)
{
    if (dataCol >= 0 && dataCol <= Cols())
        if (const TtsVertAlignment own = GridCols().Item(dataCol)->HeadingVertAlignment(); own != vtaDefault)
            return own;
    if (headingVertAlignment_ != vtaDefault)
        return headingVertAlignment_;
    return vertAlignment_ != vtaDefault ? vertAlignment_ : vtaTop;
}

TtsWordWrap TtsBaseGrid::CellWordWrap(int dataCol, int dataRow)
{
    if (IsHeadingCell(dataCol, dataRow))
        return HeadingWordWrapOf(dataCol);
    const TtsWordWrap wrap = CellRowOrCol<TtsWordWrap>(
        *this, dataCol, dataRow, wwDefault, [&] { return GetCellWordWrap(dataCol, dataRow); },
        [this](int r) { return GetRowWordWrap(r); }, [](const TtsCol& c) { return c.WordWrap(); });
    return wrap != wwDefault ? wrap : wordWrap_;
}

TtsWordWrap TtsBaseGrid::HeadingWordWrapOf(int dataCol)
{
    if (dataCol >= 0 && dataCol <= Cols())
        if (const TtsWordWrap own = GridCols().Item(dataCol)->HeadingWordWrap(); own != wwDefault)
            return own;
    return headingWordWrap_;
}

bool TtsBaseGrid::CellIs3D(int dataCol, int dataRow)
{
    if (IsHeadingCell(dataCol, dataRow))
        return heading3D_;
    return is3D_ || (IsDataCol(*this, dataCol) && GridCols().Item(dataCol)->Is3D()) ||
           (IsDataRow(*this, dataRow) && GetRowIs3D(dataRow)) || GetCellIs3D(dataCol, dataRow);
}

// Buttons, control types, spin settings.

TtsButtonType TtsBaseGrid::CellButtonType(int dataCol, int dataRow, TtsDropDownStyle& dropDownStyle)
{
    dropDownStyle = ddDropDown;
    if (!IsDataCell(*this, dataCol, dataRow) || (!readOnlyButton_ && CellIsReadOnly(dataCol, dataRow)))
        return btNone;
    if (const TtsButtonType own = GetCellButtonType(dataCol, dataRow); own != btDefault) {
        dropDownStyle = GetCellDropDownStyle(dataCol, dataRow);
        return own;
    }
    const TtsButtonType rowType = GetRowButtonType(dataRow);
    TtsCol& col = *GridCols().Item(dataCol);
    const bool rowFirst = drawOverlap_ == doDrawRowOnTop;
    if (rowType != btDefault && (rowFirst || col.ButtonType() == btDefault)) {
        dropDownStyle = GetRowDropDownStyle(dataRow);
        return rowType;
    }
    if (col.ButtonType() != btDefault) {
        dropDownStyle = col.DropDownStyle();
        return col.ButtonType();
    }
    return btNone;
}

TtsButtonType TtsBaseGrid::EffectiveButtonType(int dataCol, int dataRow)
{
    TtsDropDownStyle style = ddDropDown;
    return CellButtonType(dataCol, dataRow, style);
}

TtsDropDownStyle TtsBaseGrid::EffectiveDropDownStyle(int dataCol, int dataRow)
{
    TtsDropDownStyle style = ddDropDown;
    CellButtonType(dataCol, dataRow, style);
    return style;
}

TtsControlType TtsBaseGrid::CellControlType(int dataCol, int dataRow)
{
    if (!IsDataCell(*this, dataCol, dataRow))
        return ctNone;
    const TtsControlType type = CellRowOrCol<TtsControlType>(
        *this, dataCol, dataRow, ctDefault, [&] { return GetCellControlType(dataCol, dataRow); },
        [this](int r) { return GetRowControlType(r); }, [](const TtsCol& c) { return c.ControlType(); });
    return type != ctDefault ? type : ctText;
}

namespace {

// The spin setting of the first level whose own button is a spin button: the
// cell, then the row and the column in DrawOverlap order.
template <typename T, typename CellGet, typename RowGet, typename ColGet>
T SpinSetting(TtsBaseGrid& grid, int dataCol, int dataRow, T none, CellGet cellGet, RowGet rowGet, ColGet colGet)
{
    if (!IsDataCell(grid, dataCol, dataRow))
        return none;
    if (TtsBaseGrid::IsSpinButtonType(grid.GetCellButtonType(dataCol, dataRow)))
        return cellGet();
    const bool rowSpins = TtsBaseGrid::IsSpinButtonType(grid.GetRowButtonType(dataRow));
    const TtsCol& col = *grid.GridCols().Item(dataCol);
    const bool colSpins = TtsBaseGrid::IsSpinButtonType(col.ButtonType());
    if (rowSpins && (grid.DrawOverlap() == doDrawRowOnTop || !colSpins))
        return rowGet();
    return colSpins ? colGet(col) : none;
}

}  // namespace

TtsSpinOptions TtsBaseGrid::CellSpinOptions(int dataCol, int dataRow)
{
    return SpinSetting<TtsSpinOptions>(
        *this, dataCol, dataRow, TtsSpinOptions{}, [&] { return GetCellSpinOptions(dataCol, dataRow); },
        [&] { return GetRowSpinOptions(dataRow); }, [](const TtsCol& c) { return c.SpinOptions(); });
}

double TtsBaseGrid::CellSpinIncrement(int dataCol, int dataRow)
{
    return SpinSetting<double>(
        *this, dataCol, dataRow, 0.0, [&] { return GetCellSpinIncrement(dataCol, dataRow); },
        [&] { return GetRowSpinIncrement(dataRow); }, [](const TtsCol& c) { return c.SpinIncrement(); });
}

std::string TtsBaseGrid::CellCheckBoxValues(int dataCol, int /*dataRow*/)
{
    if (dataCol >= 0 && dataCol <= Cols())
        if (const std::string& own = GridCols().Item(dataCol)->CheckBoxValues(); !own.empty())
            return own;
    return checkBoxValues_;
}

std::string TtsBaseGrid::CellMaskName(int dataCol, int dataRow)
{
    if (!IsDataCol(*this, dataCol) || dataRow < 1 || dataRow > Rows())
        return {};
    return CellRowOrCol<std::string>(
        *this, dataCol, dataRow, std::string(), [&] { return GetCellMaskName(dataCol, dataRow); },
        [this](int r) { return GetRowMaskName(r); }, [](const TtsCol& c) { return c.MaskName(); });
}

// Pictures.

TtsDrawOption TtsBaseGrid::CellPictureOption(int dataCol, int dataRow, int kind)
{
    if (IsHeadingCell(dataCol, dataRow))
        return dopDefault;
    const auto cellGet = [&]() -> TtsDrawOption {
        switch (kind) {
        case pkStretchPicture: return GetCellStretchPicture(dataCol, dataRow);
        case pkShrinkPicture: return GetCellShrinkPicture(dataCol, dataRow);
        case pkCenterPicture: return GetCellCenterPicture(dataCol, dataRow);
        case pkKeepAspectRatio: return GetCellKeepAspectRatio(dataCol, dataRow);
        default: return dopDefault;
        }
    };
    const auto rowGet = [&](int r) -> TtsDrawOption {
        switch (kind) {
        case pkStretchPicture: return GetRowStretchPicture(r);
        case pkShrinkPicture: return GetRowShrinkPicture(r);
        case pkCenterPicture: return GetRowCenterPicture(r);
        case pkKeepAspectRatio: return GetRowKeepAspectRatio(r);
        default: return dopDefault;
        }
    };
    return CellRowOrCol<TtsDrawOption>(*this, dataCol, dataRow, dopDefault, cellGet, rowGet,
                                       [kind](const TtsCol& c) { return c.PictureOption(kind); });
}

TtsDrawOption TtsBaseGrid::CellStretchPicture(int dataCol, int dataRow)
{
    return CellPictureOption(dataCol, dataRow, pkStretchPicture);
}

TtsDrawOption TtsBaseGrid::CellShrinkPicture(int dataCol, int dataRow)
{
    return CellPictureOption(dataCol, dataRow, pkShrinkPicture);
}

TtsDrawOption TtsBaseGrid::CellCenterPicture(int dataCol, int dataRow)
{
    return CellPictureOption(dataCol, dataRow, pkCenterPicture);
}

TtsDrawOption TtsBaseGrid::CellKeepAspectRatio(int dataCol, int dataRow)
{
    return CellPictureOption(dataCol, dataRow, pkKeepAspectRatio);
}

TtsBaseGrid::TtsPictureOptions TtsBaseGrid::PictureOptionsOf(int dataCol, int dataRow, bool editedCurrent)
{
    if (editedCurrent) {
        const TtsCurrentCell& current = CurrentCell();
        return {current.StretchPicture(), current.ShrinkPicture(), current.CenterPicture(),
                current.KeepAspectRatio()};
    }
    const auto option = [&](int kind, bool grid) {
        switch (CellPictureOption(dataCol, dataRow, kind)) {
        case dopOn: return true;
        case dopOff: return false;
        default: return grid;
        }
    };
    return {option(pkStretchPicture, stretchPicture_), option(pkShrinkPicture, shrinkPicture_),
            option(pkCenterPicture, centerPicture_), option(pkKeepAspectRatio, keepAspectRatio_)};
}

// Read-only, combos and date-time definitions.

bool TtsBaseGrid::CellIsReadOnly(int dataCol, int dataRow)
{
    if (!IsDataCell(*this, dataCol, dataRow))
        return false;
    // Through the overridable reader, so that a grid keeping cells by record answers by record.
    switch (GetCellReadOnlyRaw(dataCol, dataRow)) {
    case roOn: return true;
    case roOff: return false;
    default: return GridCols().Item(dataCol)->GetReadOnly() || GetRowReadOnly(dataRow);
    }
}

TtsCombo* TtsBaseGrid::GetCellCombo(int dataCol, int dataRow)
{
    if (!IsDataCell(*this, dataCol, dataRow))
        return nullptr;
    const bool designing = InDesignMode();
    if (GetCellButtonType(dataCol, dataRow) == btCombo && (!GetCellParentCombo(dataCol, dataRow) || designing))
        return GetCellComboObject(dataCol, dataRow);
    const TtsCol& col = *GridCols().Item(dataCol);
    const bool rowCombo = GetRowButtonType(dataRow) == btCombo;
    const bool colCombo = col.ButtonType() == btCombo;
    if (drawOverlap_ == doDrawRowOnTop) {
        if (rowCombo && (!GetRowParentCombo(dataRow) || designing))
            return GetRowCombo(dataRow);
        return colCombo ? col.Combo() : nullptr;
    }
    if (colCombo && (!col.ParentCombo() || designing))
        return col.Combo();
    return rowCombo ? GetRowCombo(dataRow) : nullptr;
}

TtsDateTimeDefComponent* TtsBaseGrid::GetCellDateTimeDefEff(int dataCol, int dataRow)
{
    if (!IsDataCell(*this, dataCol, dataRow))
        return dateTimeDef_;
    const auto dropsDateTime = [](TtsButtonType type) {
        return type == btDateTimeDropDown || type == btDateTimePopup;
    };
    TtsDateTimeDefComponent* found = nullptr;
    if (dropsDateTime(GetCellButtonType(dataCol, dataRow))) {
        found = GetCellDateTimeDef(dataCol, dataRow);
    } else {
        const TtsCol& col = *GridCols().Item(dataCol);
        const bool rowDrops = dropsDateTime(GetRowButtonType(dataRow));
        const bool colDrops = dropsDateTime(col.ButtonType());
        if (rowDrops && (drawOverlap_ == doDrawRowOnTop || !colDrops))
            found = GetRowDateTimeDef(dataRow);
        else if (colDrops)
            found = col.DateTimeDef();
    }
    return found != nullptr ? found : dateTimeDef_;
}

// The current cell.

std::string TtsBaseGrid::CurrentMaskName() { return CellMaskName(CurrentDataCol(), CurrentDataRow()); }

TtsControlType TtsBaseGrid::CurrentControlType() { return CellControlType(CurrentDataCol(), CurrentDataRow()); }

bool TtsBaseGrid::CurrentReadOnly() { return CellIsReadOnly(CurrentDataCol(), CurrentDataRow()); }

bool TtsBaseGrid::CurrentSelected() { return CellSelected(Col(), Row()); }

std::string TtsBaseGrid::CurrentCheckBoxValues()
{
    return CellCheckBoxValues(CurrentDataCol(), CurrentDataRow());
}

bool TtsBaseGrid::CellSelected(int displayCol, int displayRow)
{
    if (displayCol == immediateCell_.X && displayRow == immediateCell_.Y)
        return immediateSelected_;
    if (displayCol < 0 || displayCol > Cols() || displayRow < 0 || displayRow > RowCount() - 1)
        return false;
    if (displayCol == 0)
        return rowSelection_.IsSelected(displayRow);
    if (displayRow == 0)
        return colSelection_.IsSelected(displayCol);
    if (colSelection_.IsSelected(displayCol) || rowSelection_.IsSelected(displayRow))
        return true;
    return gridStatus_ == grCellSelect && displayCol >= cellRange_.Left && displayCol <= cellRange_.Right &&
           displayRow >= cellRange_.Top && displayRow <= cellRange_.Bottom;
}

// By key: the key is a data row.

TtsCombo* TtsBaseGrid::CellComboByKey(int dataCol, const plat::Variant& key)
{
    if (!CheckIndex(ikCol, dataCol, 1, Cols()))
        return nullptr;
    const int dataRow = key.AsInteger();
    if (!CheckIndex(ikRow, dataRow, 1, RowCount() - 1))
        return nullptr;
    return GetCellCombo(dataCol, dataRow);
}

TtsControlType TtsBaseGrid::CellControlTypeByKey(int dataCol, const plat::Variant& key)
{
    if (!CheckIndex(ikCol, dataCol, 1, Cols()))
        return ctNone;
    const int dataRow = key.AsInteger();
    if (!CheckIndex(ikRow, dataRow, 1, RowCount() - 1))
        return ctNone;
    return CellControlType(dataCol, dataRow);
}

bool TtsBaseGrid::UseSelectionColor() const
{
    if (comboGrid_ && selectionType_ == sltDefault && parentGrid_ != nullptr)
        return parentGrid_->UseSelectionColor();
    return selectionType_ == sltColor && selectionColor_ != plat::clNone;
}

}  // namespace grid
