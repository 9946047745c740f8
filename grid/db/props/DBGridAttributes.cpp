// What a cell of a bound grid shows and allows, resolved by record: the cell's
// own setting first, then its record's row and its column in the order
// DrawOverlap gives, then the grid. The cell and row levels are kept by record
// key, so each resolution takes a column and the key of the record. The base
// grid asks for its current cell and for cells named by key through the
// overrides at the end; while unbound they are the base grid's.
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "grid/support/common/VariantRoutines.h"

namespace grid {

using plat::Variant;

namespace {

bool RowFirst(const TtsBaseGrid& grid) { return grid.DrawOverlap() == doDrawRowOnTop; }

// The first of the row's and the column's values that is set, in DrawOverlap
// order; inherit when neither is.
template <typename T>
T RowOrCol(const TtsBaseGrid& grid, T rowValue, T colValue, T inherit)
{
    const T first = RowFirst(grid) ? rowValue : colValue;
    if (first != inherit)
        return first;
    return RowFirst(grid) ? colValue : rowValue;
}

}  // namespace

// ---- Resolutions ----------------------------------------------------------------------

const plat::TFont& TtsCustomDBGrid::InheritedCellFontByKey(int dataCol, const Variant& key)
{
    const plat::TFont* rowFont = GetRowParentFontByKey(key) ? nullptr : GetRowFontByKey(key);
    TtsDBCol* col = DBCol(dataCol);
    const plat::TFont* colFont = col != nullptr && !col->ParentFont() ? col->Font() : nullptr;
    const plat::TFont* first = RowFirst(*this) ? rowFont : colFont;
    const plat::TFont* second = RowFirst(*this) ? colFont : rowFont;
    if (first != nullptr)
        return *first;
    if (second != nullptr)
        return *second;
    return Font();
}

const plat::TFont& TtsCustomDBGrid::EffectiveCellFont(int displayCol, const Variant& key)
{
    const int dataCol = DataColnr(displayCol);
    if (const plat::TFont* own = GetCellFontByKey(dataCol, key))
        return *own;
    return InheritedCellFontByKey(dataCol, key);
}

TtsWordWrap TtsCustomDBGrid::EffectiveWordWrap(int displayCol, const Variant& key)
{
    const int dataCol = DataColnr(displayCol);
    if (const TtsWordWrap own = GetCellWordWrapByKey(dataCol, key); own != wwDefault)
        return own;
    const TtsDBCol* col = DBCol(dataCol);
    const TtsWordWrap wrap =
        RowOrCol(*this, GetRowWordWrapByKey(key), col != nullptr ? col->WordWrap() : wwDefault, wwDefault);
    return wrap != wwDefault ? wrap : WordWrap();
}

int TtsCustomDBGrid::EffectiveAlignment(int displayCol, const Variant& key)
{
    const int dataCol = DataColnr(displayCol);
    if (GetCellAlignSetByKey(dataCol, key))
        return GetCellAlignmentByKey(dataCol, key);
    const TtsDBCol* col = DBCol(dataCol);
    const int colAlignment = col != nullptr ? col->GetAlignment() : 0;
    if (!RowFirst(*this) && col != nullptr && col->AlignSet())
        return colAlignment;
    return GetRowAlignSetByKey(key) ? GetRowAlignmentByKey(key) : colAlignment;
}

TtsButtonType TtsCustomDBGrid::EffectiveButtonType(int displayCol, const Variant& key, TtsDropDownStyle& dropDownStyle)
{
    dropDownStyle = ddDropDown;
    const int dataCol = DataColnr(displayCol);
    if (!ReadOnlyButton() && !IsCellWritableByKey(dataCol, key))
        return btNone;
    if (const TtsButtonType own = GetCellButtonTypeByKey(dataCol, key); own != btDefault) {
        dropDownStyle = GetCellDropDownStyleByKey(dataCol, key);
        return own;
    }
    const TtsButtonType rowType = GetRowButtonTypeByKey(key);
    const TtsDBCol* col = DBCol(dataCol);
    const TtsButtonType colType = col != nullptr ? col->ButtonType() : btDefault;
    if (rowType != btDefault && (RowFirst(*this) || colType == btDefault)) {
        dropDownStyle = GetRowDropDownStyleByKey(key);
        return rowType;
    }
    if (colType != btDefault) {
        dropDownStyle = col->DropDownStyle();
        return colType;
    }
    return btNone;
}

std::string TtsCustomDBGrid::EffectiveMaskName(int dataCol, const Variant& key)
{
    if (dataCol < 1 || dataCol > Cols())
        return {};
    if (std::string own = GetCellMaskNameByKey(dataCol, key); !own.empty())
        return own;
    return RowOrCol<std::string>(*this, GetRowMaskNameByKey(key), DBCol(dataCol)->MaskName(), {});
}

TtsControlType TtsCustomDBGrid::EffectiveControlType(int dataCol, const Variant& key)
{
    if (dataCol < 1 || dataCol > Cols())
        return ctNone;
    TtsControlType type = GetCellControlTypeByKey(dataCol, key);
    if (type == ctDefault)
        type = RowOrCol(*this, GetRowControlTypeByKey(key), DBCol(dataCol)->ControlType(), ctDefault);
    return type != ctDefault ? type : ctText;
}

TtsCombo* TtsCustomDBGrid::EffectiveCombo(int dataCol, const Variant& key)
{
    if (dataCol < 1 || dataCol > Cols())
        return nullptr;
    const bool designing = InDesignMode();
    if (GetCellButtonTypeByKey(dataCol, key) == btCombo && (!GetCellParentComboByKey(dataCol, key) || designing))
        return GetCellComboByKey(dataCol, key);
    const bool rowCombo = GetRowButtonTypeByKey(key) == btCombo;
    const TtsDBCol& col = *DBCol(dataCol);
    const bool colCombo = col.ButtonType() == btCombo;
    if (RowFirst(*this)) {
        if (rowCombo && (!GetRowParentComboByKey(key) || designing))
            return GetRowComboByKey(key);
        return colCombo ? col.Combo() : nullptr;
    }
    if (colCombo && (!col.ParentCombo() || designing))
        return col.Combo();
    return rowCombo ? GetRowComboByKey(key) : nullptr;
}

bool TtsCustomDBGrid::EffectiveReadOnly(int dataCol, const Variant& key)
{
    if (dataCol < 1 || dataCol > Cols())
        return false;
    const TtsDBCol& col = *DBCol(dataCol);
    const bool visible = col.Visible() && GetRowVisibleByKey(key);
    switch (GetCellReadOnlyByKey(dataCol, key)) {
    case roOn: return true;
    case roOff: return !visible;
    default: return !visible || col.GetReadOnly() || GetRowReadOnlyByKey(key);
    }
}

bool TtsCustomDBGrid::EffectiveSelected(int dataCol, const Variant& key)
{
    if (dataCol < 1 || dataCol > Cols())
        return false;
    return ColSelection().IsSelected(DisplayColOf(dataCol)) || GetRowSelectedByKey(key);
}

std::string TtsCustomDBGrid::EffectiveCheckBoxValues(int dataCol, const Variant& /*key*/)
{
    const TtsDBCol* col = DBCol(dataCol);
    if (col == nullptr || !col->UsesCheckBoxValues())
        return {};
    return col->CheckBoxValues().empty() ? CheckBoxValues() : col->CheckBoxValues();
}

// ---- What the base grid asks ------------------------------------------------------------

std::string TtsCustomDBGrid::CurrentMaskName()
{
    if (!dataBound_ || !RowCacheUnlocked())
        return TtsBaseGrid::CurrentMaskName();
    return EffectiveMaskName(CurrentDataCol(), GetCurrentRowKey());
}

TtsControlType TtsCustomDBGrid::CurrentControlType()
{
    if (!dataBound_ || !RowCacheUnlocked())
        return TtsBaseGrid::CurrentControlType();
    return EffectiveControlType(CurrentDataCol(), GetCurrentRowKey());
}

bool TtsCustomDBGrid::CurrentReadOnly()
{
    if (!dataBound_ || !RowCacheUnlocked())
        return TtsBaseGrid::CurrentReadOnly();
    return EffectiveReadOnly(CurrentDataCol(), GetCurrentRowKey());
}

bool TtsCustomDBGrid::CurrentSelected()
{
    if (!dataBound_)
        return TtsBaseGrid::CurrentSelected();
    // Rows are selected by bookmark, whatever the kind of record key.
    return EffectiveSelected(CurrentDataCol(), Variant(currentBookmark_));
}

std::string TtsCustomDBGrid::CurrentCheckBoxValues()
{
    if (!dataBound_ || !RowCacheUnlocked())
        return TtsBaseGrid::CurrentCheckBoxValues();
    return EffectiveCheckBoxValues(CurrentDataCol(), GetCurrentRowKey());
}

TtsControlType TtsCustomDBGrid::CellControlTypeByKey(int dataCol, const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::CellControlTypeByKey(dataCol, key);
    CheckIndex(ikCol, dataCol, 1, Cols());
    CheckDataRow(key);
    return EffectiveControlType(dataCol, key);
}

TtsCombo* TtsCustomDBGrid::CellComboByKey(int dataCol, const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::CellComboByKey(dataCol, key);
    CheckIndex(ikCol, dataCol, 1, Cols());
    CheckDataRow(key);
    return EffectiveCombo(dataCol, key);
}

TtsCombo* TtsCustomDBGrid::GetCellCombo(int dataCol, int dataRow)
{
    if (!dataBound_ || dataRow < 1 || dataRow > GetRows())
        return TtsBaseGrid::GetCellCombo(dataCol, dataRow);
    Variant key;
    return dataActive_ && WindowRowKey(dataRow, key) ? EffectiveCombo(dataCol, key) : nullptr;
}

}  // namespace grid
