// Row properties by record. Each property has a write and a read by record key;
// the base grid's reads by window row, which painting and editing call, answer
// for the record that the window row shows. Two caches keep those reads cheap
// while the grid paints: one entry for the last key looked up, and the row
// states of the strategy, one per window row, dropped whenever the window moves
// or a row element changes. While unbound the key is a data row number and every
// operation is the base grid's.
#include "grid/control/dropdown/Combo.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/support/common/VariantRoutines.h"
#include "grid/support/sets/SetTree.h"
#include "platform/rtl/text/SysUtils.h"

namespace grid {

using plat::Variant;

namespace {

Variant Byte(int value) { return Variant::Byte(static_cast<std::uint8_t>(value)); }

int RowNumber(const Variant& key) { return key.AsInteger(); }

}  // namespace

// ---- Finding a record's element --------------------------------------------------

TtsDBRowElement* TtsCustomDBGrid::FindRowElement(const Variant& key)
{
    if (!rowElementCacheKey_.IsEmpty() && plat::VarToStr(key) == plat::VarToStr(rowElementCacheKey_))
        return rowElementCache_;
    CheckDataRow(key);
    if (rowProps_->Count() == 0)
        return nullptr;
    const Variant searchKey[] = {key};
    auto* found = static_cast<TtsDBRowElement*>(rowProps_->Find(searchKey));
    rowElementCacheKey_ = key;
    rowElementCache_ = found;
    return found;
}

// With no row element at all, painting asks no record for its key.
bool TtsCustomDBGrid::LoadRowElement(int row) const
{
    if (row < 1 || row > gridData_->RowStateCount() || rowProps_->Count() == 0)
        return false;
    TtsRowState& state = gridData_->RowState(row);
    if (!state.RowElementLoaded) {
        const Variant searchKey[] = {gridData_->GetRowKey(row)};
        state.RowElement = static_cast<TtsCustomPropElement*>(rowProps_->Find(searchKey));
        state.RowElementLoaded = true;
        gridData_->RowStatesFilled();
    }
    return state.RowElement != nullptr;
}

const TtsDBRowElement* TtsCustomDBGrid::WindowRowElement(int row) const
{
    if (!dataActive_ || !LoadRowElement(row))
        return nullptr;
    return static_cast<const TtsDBRowElement*>(gridData_->RowState(row).RowElement);
}

// ---- Writes and reads by key ---------------------------------------------------

namespace {

// The record's element, or none; the key is checked as a record key.
template <typename T, typename Get>
T ReadRecordRowOf(TtsCustomDBGrid& grid, const Variant& key, Get get, T byDefault)
{
    const TtsDBRowElement* element = grid.FindRowElement(key);
    return element != nullptr ? static_cast<T>(get(*element)) : byDefault;
}

}  // namespace

// Sets one property of a record through the row set, which makes, changes or drops
// the record's element.
void TtsCustomDBGrid::SetRowPropByKey(const Variant& key, const Variant& value, TtsPropId id, int kind, bool repaint)
{
    TtsCustomPropElement* element = FindRowElement(key);
    const Variant searchKey[] = {key};
    rowProps_->SetPropValue(searchKey, element, value, id, kind, repaint);
}

void TtsCustomDBGrid::SetRowColorByKey(const Variant& key, plat::TColor value)
{
    if (!dataBound_)
        return SetRowColor(RowNumber(key), value);
    SetRowPropByKey(key, Variant(static_cast<int>(value)), prColor, 0, true);
}

plat::TColor TtsCustomDBGrid::GetRowColorByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowColor(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.Color(); }, plat::TColor(0x1FFFFFFF));
}

void TtsCustomDBGrid::SetRowFontByKey(const Variant& key, const plat::TFont* font)
{
    if (!dataBound_)
        return SetRowFont(RowNumber(key), font);
    SetRowPropByKey(key, tsObjectToVar(const_cast<plat::TFont*>(font)), prFont, 0, true);
}

plat::TFont* TtsCustomDBGrid::GetRowFontByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowFont(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.Font(); }, static_cast<plat::TFont*>(nullptr));
}

void TtsCustomDBGrid::SetRowParentFontByKey(const Variant& key, bool value)
{
    if (!dataBound_)
        return SetRowParentFont(RowNumber(key), value);
    const TtsDBRowElement* element = FindRowElement(key);
    const bool current = element == nullptr || element->ParentFont();
    if (value == current)
        return;
    SetRowPropByKey(key, Variant(value), prParentFont, 0, false);
    SetRowFontByKey(key, value ? nullptr : &Font());
}

bool TtsCustomDBGrid::GetRowParentFontByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowParentFont(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.ParentFont(); }, true);
}

void TtsCustomDBGrid::SetRowAlignmentByKey(const Variant& key, int value)
{
    if (!dataBound_)
        return SetRowAlignment(RowNumber(key), value);
    SetRowPropByKey(key, Byte(value), prAlignment, 0, true);
}

int TtsCustomDBGrid::GetRowAlignmentByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowAlignment(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.Alignment(); }, 0);
}

void TtsCustomDBGrid::SetRowAlignSetByKey(const Variant& key, bool value)
{
    if (!dataBound_)
        return SetRowAlignSet(RowNumber(key), value);
    SetRowPropByKey(key, Variant(value), prAlignSet, 0, true);
}

bool TtsCustomDBGrid::GetRowAlignSetByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowAlignSet(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.AlignSet(); }, false);
}

void TtsCustomDBGrid::SetRowHorzAlignmentByKey(const Variant& key, TtsHorzAlignment value)
{
    if (!dataBound_)
        return SetRowHorzAlignment(RowNumber(key), value);
    SetRowPropByKey(key, Byte(value), prHorzAlignment, 0, true);
}

TtsHorzAlignment TtsCustomDBGrid::GetRowHorzAlignmentByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowHorzAlignment(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.HorzAlignment(); }, htaDefault);
}

void TtsCustomDBGrid::SetRowVertAlignmentByKey(const Variant& key, TtsVertAlignment value)
{
    if (!dataBound_)
        return SetRowVertAlignment(RowNumber(key), value);
    SetRowPropByKey(key, Byte(value), prVertAlignment, 0, true);
}

TtsVertAlignment TtsCustomDBGrid::GetRowVertAlignmentByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowVertAlignment(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.VertAlignment(); }, vtaDefault);
}

void TtsCustomDBGrid::SetRowReadOnlyByKey(const Variant& key, bool value)
{
    if (!dataBound_)
        return SetRowReadOnly(RowNumber(key), value);
    SetRowPropByKey(key, Variant(value), prReadOnly, 0, true);
}

bool TtsCustomDBGrid::GetRowReadOnlyByKey(const Variant& key)
{
    if (!dataBound_)
        return GetRowReadOnlyChecked(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.ReadOnly(); }, false);
}

void TtsCustomDBGrid::SetRowIs3DByKey(const Variant& key, bool value)
{
    if (!dataBound_)
        return SetRowIs3D(RowNumber(key), value);
    SetRowPropByKey(key, Variant(value), prIs3D, 0, true);
}

bool TtsCustomDBGrid::GetRowIs3DByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowIs3D(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.Is3D(); }, false);
}

void TtsCustomDBGrid::SetRowWordWrapByKey(const Variant& key, TtsWordWrap value)
{
    if (!dataBound_)
        return SetRowWordWrap(RowNumber(key), value);
    SetRowPropByKey(key, Byte(value), prWordWrap, 0, true);
}

TtsWordWrap TtsCustomDBGrid::GetRowWordWrapByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowWordWrap(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.WordWrap(); }, wwDefault);
}

void TtsCustomDBGrid::SetRowButtonTypeByKey(const Variant& key, TtsButtonType value)
{
    if (!dataBound_)
        return SetRowButtonType(RowNumber(key), value);
    if (IsComboGrid())
        return;
    SetRowPropByKey(key, Byte(value), prButtonType, 0, true);
}

TtsButtonType TtsCustomDBGrid::GetRowButtonTypeByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowButtonType(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.ButtonType(); }, btDefault);
}

void TtsCustomDBGrid::SetRowDropDownStyleByKey(const Variant& key, TtsDropDownStyle value)
{
    if (!dataBound_)
        return SetRowDropDownStyle(RowNumber(key), value);
    SetRowPropByKey(key, Byte(value), prDropDownStyle, 0, true);
}

TtsDropDownStyle TtsCustomDBGrid::GetRowDropDownStyleByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowDropDownStyle(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.DropDownStyle(); }, ddDropDown);
}

void TtsCustomDBGrid::SetRowMaskNameByKey(const Variant& key, const std::string& value)
{
    if (!dataBound_)
        return SetRowMaskName(RowNumber(key), value);
    SetRowPropByKey(key, Variant(value), prMaskName, 0, true);
}

std::string TtsCustomDBGrid::GetRowMaskNameByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowMaskName(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.MaskName(); }, std::string());
}

void TtsCustomDBGrid::SetRowComboByKey(const Variant& key, const TtsCombo* combo)
{
    if (!dataBound_)
        return SetRowCombo(RowNumber(key), combo);
    SetRowPropByKey(key, tsObjectToVar(const_cast<TtsCombo*>(combo)), prCombo, 0, true);
}

TtsCombo* TtsCustomDBGrid::GetRowComboByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowCombo(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.Combo(); }, static_cast<TtsCombo*>(nullptr));
}

void TtsCustomDBGrid::SetRowParentComboByKey(const Variant& key, bool value)
{
    if (!dataBound_)
        return SetRowParentCombo(RowNumber(key), value);
    SetRowPropByKey(key, Variant(value), prParentCombo, 0, true);
}

bool TtsCustomDBGrid::GetRowParentComboByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowParentCombo(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.ParentCombo(); }, true);
}

void TtsCustomDBGrid::SetRowPictureByKey(const Variant& key, int kind, TtsDrawOption value)
{
    SetRowPropByKey(key, Byte(value), prPicture, kind, true);
}

TtsDrawOption TtsCustomDBGrid::GetRowPictureByKey(const Variant& key, int kind)
{
    return ReadRecordRowOf(*this, key, [kind](const TtsDBRowElement& e) { return e.PictureOption(kind); }, dopDefault);
}

void TtsCustomDBGrid::SetRowStretchPictureByKey(const Variant& key, TtsDrawOption value)
{
    if (!dataBound_)
        return SetRowStretchPicture(RowNumber(key), value);
    SetRowPictureByKey(key, pkStretchPicture, value);
}

TtsDrawOption TtsCustomDBGrid::GetRowStretchPictureByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowStretchPicture(RowNumber(key));
    return GetRowPictureByKey(key, pkStretchPicture);
}

void TtsCustomDBGrid::SetRowShrinkPictureByKey(const Variant& key, TtsDrawOption value)
{
    if (!dataBound_)
        return SetRowShrinkPicture(RowNumber(key), value);
    SetRowPictureByKey(key, pkShrinkPicture, value);
}

TtsDrawOption TtsCustomDBGrid::GetRowShrinkPictureByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowShrinkPicture(RowNumber(key));
    return GetRowPictureByKey(key, pkShrinkPicture);
}

void TtsCustomDBGrid::SetRowCenterPictureByKey(const Variant& key, TtsDrawOption value)
{
    if (!dataBound_)
        return SetRowCenterPicture(RowNumber(key), value);
    SetRowPictureByKey(key, pkCenterPicture, value);
}

TtsDrawOption TtsCustomDBGrid::GetRowCenterPictureByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowCenterPicture(RowNumber(key));
    return GetRowPictureByKey(key, pkCenterPicture);
}

void TtsCustomDBGrid::SetRowKeepAspectRatioByKey(const Variant& key, TtsDrawOption value)
{
    if (!dataBound_)
        return SetRowKeepAspectRatio(RowNumber(key), value);
    SetRowPictureByKey(key, pkKeepAspectRatio, value);
}

TtsDrawOption TtsCustomDBGrid::GetRowKeepAspectRatioByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowKeepAspectRatio(RowNumber(key));
    return GetRowPictureByKey(key, pkKeepAspectRatio);
}

void TtsCustomDBGrid::SetRowControlTypeByKey(const Variant& key, TtsControlType value)
{
    if (!dataBound_)
        return SetRowControlType(RowNumber(key), value);
    SetRowPropByKey(key, Byte(value), prControlType, 0, true);
}

TtsControlType TtsCustomDBGrid::GetRowControlTypeByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowControlType(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.ControlType(); }, ctDefault);
}

void TtsCustomDBGrid::SetRowSpinOptionsByKey(const Variant& key, TtsSpinOptions value)
{
    if (!dataBound_)
        return SetRowSpinOptions(RowNumber(key), value);
    SetRowPropByKey(key, Byte(value.ToBits()), prSpinOptions, 0, true);
}

TtsSpinOptions TtsCustomDBGrid::GetRowSpinOptionsByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowSpinOptions(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.SpinOptions(); }, AllSpinOptions);
}

void TtsCustomDBGrid::SetRowSpinIncrementByKey(const Variant& key, double value)
{
    if (!dataBound_)
        return SetRowSpinIncrement(RowNumber(key), value);
    SetRowPropByKey(key, Variant(value), prSpinIncrement, 0, true);
}

double TtsCustomDBGrid::GetRowSpinIncrementByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowSpinIncrement(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.SpinIncrement(); }, 1.0);
}

void TtsCustomDBGrid::SetRowDateTimeDefByKey(const Variant& key, TtsDateTimeDefComponent* value)
{
    if (!dataBound_)
        return SetRowDateTimeDef(RowNumber(key), value);
    SetRowPropByKey(key, tsObjectToVar(value), prDateTimeDef, 0, false);
}

TtsDateTimeDefComponent* TtsCustomDBGrid::GetRowDateTimeDefByKey(const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowDateTimeDef(RowNumber(key));
    return ReadRecordRowOf(*this, key, [](const TtsDBRowElement& e) { return e.DateTimeDef(); },
                     static_cast<TtsDateTimeDefComponent*>(nullptr));
}

// ---- Row operations without an element ---------------------------------------------

void TtsCustomDBGrid::SetRowHeightByKey(const Variant& key, int height)
{
    if (!dataBound_)
        SetRowHeightProp(RowNumber(key), height);
}

int TtsCustomDBGrid::GetRowHeightByKey(const Variant& key)
{
    return dataBound_ ? DefaultRowHeight() : TtsBaseGrid::GetRowHeightProp(RowNumber(key));
}

void TtsCustomDBGrid::SetRowVisibleByKey(const Variant& key, bool visible)
{
    if (!dataBound_)
        SetRowVisible(RowNumber(key), visible);
}

bool TtsCustomDBGrid::GetRowVisibleByKey(const Variant& key)
{
    return dataBound_ || GetRowVisibleChecked(RowNumber(key));
}

void TtsCustomDBGrid::SetRowDisplayRowByKey(const Variant& key, int displayRow)
{
    if (!dataBound_)
        SetRowDisplayRow(RowNumber(key), displayRow);
}

int TtsCustomDBGrid::GetRowDisplayRowByKey(const Variant& key)
{
    if (!dataBound_)
        return DisplayRowOf(RowNumber(key));
    const int row = gridData_->BookmarkRow(plat::VarToStr(key));
    return row > 0 ? row : -1;
}

int TtsCustomDBGrid::GetRowDisplayIndexByKey(const Variant& key)
{
    return dataBound_ ? -1 : GetRowDisplayRow(RowNumber(key));
}

void TtsCustomDBGrid::SetRowChangedByKey(const Variant& key, bool changed)
{
    if (!dataBound_)
        SetRowChanged(RowNumber(key), changed);
}

bool TtsCustomDBGrid::GetRowChangedByKey(const Variant& key)
{
    return !dataBound_ && GetRowChanged(RowNumber(key));
}

// ---- Selected state of a window row --------------------------------------------------

// The record selection works on bookmarks, also in record-id mode.
bool TtsCustomDBGrid::BufferRowSelected(int row)
{
    if (row < 1 || row > gridData_->RowStateCount())
        return false;
    TtsRowState& state = gridData_->RowState(row);
    if (!state.SelectedLoaded) {
        const bool selected = GetRowSelectedByKey(Variant(gridData_->GetRowBookmark(row)));
        // The selection may have cleared the states while it answered.
        TtsRowState& filled = gridData_->RowState(row);
        filled.SelectedState = selected;
        filled.SelectedLoaded = true;
        gridData_->RowStatesFilled();
    }
    return true;
}

// Reading a row's selection fills the window's row states, a cache, so the
// const read of the base grid may do it.
bool TtsCustomDBGrid::GetRowSelected(int row) const
{
    if (!dataBound_ || row < 1)
        return TtsBaseGrid::GetRowSelected(row);
    auto* self = const_cast<TtsCustomDBGrid*>(this);
    if (!dataActive_ || row > gridData_->GetRecordCount() || !self->BufferRowSelected(row))
        return false;
    return gridData_->RowState(row).SelectedState;
}

// ---- Combos and scaling -----------------------------------------------------------------

void TtsCustomDBGrid::CreateRowCombo(const Variant& key)
{
    if (!dataBound_) {
        TtsBaseGrid::CreateRowCombo(RowNumber(key));
        return;
    }
    TtsDBRowElement* element = FindRowElement(key);
    if (element == nullptr)
        element = AddRowElement(key);
    element->CreateCombo();
    RowComboChanged(key);
}

void TtsCustomDBGrid::RowComboChanged(const Variant& key)
{
    const int row = KeyRow(key);
    if (row >= 1 && row <= RowCount() - 1 && row == Row())
        ReleaseCombo(false);
}

void TtsCustomDBGrid::ScaleRows(int num, int den, TScalingFlags flags)
{
    if (!dataBound_) {
        TtsBaseGrid::ScaleRows(num, den, flags);
        return;
    }
    if (num == den)
        return;
    if (flags.Contains(sfHeight)) {
        SetDefaultRowHeight(plat::MulDiv(DefaultRowHeight(), num, den));
        AfterRowHeightsChange();
    }
    if (rowProps_->Count() == 0)
        return;
    const auto list = rowProps_->ToList();
    for (int i = 1; i <= list->Count(); ++i) {
        auto* element = static_cast<TtsDBRowElement*>(static_cast<TtsSetElement*>(list->Get(i)));
        plat::TFont* font = element->Font();
        if (flags.Contains(sfFont) && !element->ParentFont() && font != nullptr)
            font->SetSize(plat::MulDiv(font->Size(), num, den));
        if (element->Combo() != nullptr)
            ScaleComboGrid(*element->Combo(), num, den);
    }
}

// ---- The base grid's reads by window row ------------------------------------------------

namespace {

// Outside the window's rows (or unbound) the base grid answers; inside, the
// element of the record shown there, or the default.
template <typename T, typename Base, typename Get>
T ReadRecordRowAt(const TtsCustomDBGrid& grid, int row, Base base, Get get, T byDefault)
{
    if (!grid.DataBound() || row < 1 || row > grid.GetRows())
        return base();
    const TtsDBRowElement* element = grid.WindowRowElement(row);
    return element != nullptr ? static_cast<T>(get(*element)) : byDefault;
}

}  // namespace

plat::TColor TtsCustomDBGrid::GetRowColor(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowColor(row); }, [](const TtsDBRowElement& e) { return e.Color(); },
        plat::TColor(0x1FFFFFFF));
}

plat::TFont* TtsCustomDBGrid::GetRowFont(int row)
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowFont(row); }, [](const TtsDBRowElement& e) { return e.Font(); },
        static_cast<plat::TFont*>(nullptr));
}

bool TtsCustomDBGrid::GetRowParentFont(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowParentFont(row); },
        [](const TtsDBRowElement& e) { return e.ParentFont(); }, true);
}

int TtsCustomDBGrid::GetRowAlignment(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowAlignment(row); },
        [](const TtsDBRowElement& e) { return e.Alignment(); }, 0);
}

bool TtsCustomDBGrid::GetRowAlignSet(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowAlignSet(row); },
        [](const TtsDBRowElement& e) { return e.AlignSet(); }, false);
}

TtsHorzAlignment TtsCustomDBGrid::GetRowHorzAlignment(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowHorzAlignment(row); },
        [](const TtsDBRowElement& e) { return e.HorzAlignment(); }, htaDefault);
}

TtsVertAlignment TtsCustomDBGrid::GetRowVertAlignment(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowVertAlignment(row); },
        [](const TtsDBRowElement& e) { return e.VertAlignment(); }, vtaDefault);
}

bool TtsCustomDBGrid::GetRowReadOnly(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowReadOnly(row); },
        [](const TtsDBRowElement& e) { return e.ReadOnly(); }, false);
}

bool TtsCustomDBGrid::GetRowIs3D(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowIs3D(row); }, [](const TtsDBRowElement& e) { return e.Is3D(); },
        false);
}

TtsWordWrap TtsCustomDBGrid::GetRowWordWrap(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowWordWrap(row); },
        [](const TtsDBRowElement& e) { return e.WordWrap(); }, wwDefault);
}

TtsButtonType TtsCustomDBGrid::GetRowButtonType(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowButtonType(row); },
        [](const TtsDBRowElement& e) { return e.ButtonType(); }, btDefault);
}

TtsDropDownStyle TtsCustomDBGrid::GetRowDropDownStyle(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowDropDownStyle(row); },
        [](const TtsDBRowElement& e) { return e.DropDownStyle(); }, ddDropDown);
}

TtsCombo* TtsCustomDBGrid::GetRowCombo(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowCombo(row); }, [](const TtsDBRowElement& e) { return e.Combo(); },
        static_cast<TtsCombo*>(nullptr));
}

TtsDrawOption TtsCustomDBGrid::GetRowStretchPicture(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowStretchPicture(row); },
        [](const TtsDBRowElement& e) { return e.PictureOption(pkStretchPicture); }, dopDefault);
}

TtsDrawOption TtsCustomDBGrid::GetRowShrinkPicture(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowShrinkPicture(row); },
        [](const TtsDBRowElement& e) { return e.PictureOption(pkShrinkPicture); }, dopDefault);
}

TtsDrawOption TtsCustomDBGrid::GetRowCenterPicture(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowCenterPicture(row); },
        [](const TtsDBRowElement& e) { return e.PictureOption(pkCenterPicture); }, dopDefault);
}

TtsDrawOption TtsCustomDBGrid::GetRowKeepAspectRatio(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowKeepAspectRatio(row); },
        [](const TtsDBRowElement& e) { return e.PictureOption(pkKeepAspectRatio); }, dopDefault);
}

TtsControlType TtsCustomDBGrid::GetRowControlType(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowControlType(row); },
        [](const TtsDBRowElement& e) { return e.ControlType(); }, ctDefault);
}

TtsSpinOptions TtsCustomDBGrid::GetRowSpinOptions(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowSpinOptions(row); },
        [](const TtsDBRowElement& e) { return e.SpinOptions(); }, AllSpinOptions);
}

double TtsCustomDBGrid::GetRowSpinIncrement(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowSpinIncrement(row); },
        [](const TtsDBRowElement& e) { return e.SpinIncrement(); }, 1.0);
}

TtsDateTimeDefComponent* TtsCustomDBGrid::GetRowDateTimeDef(int row) const
{
    return ReadRecordRowAt(
        *this, row, [&] { return TtsBaseGrid::GetRowDateTimeDef(row); },
        [](const TtsDBRowElement& e) { return e.DateTimeDef(); }, static_cast<TtsDateTimeDefComponent*>(nullptr));
}

// A record window's rows all have the default height and all show.
int TtsCustomDBGrid::GetRowHeightProp(int row) const
{
    return dataBound_ && row != 0 ? DefaultRowHeight() : TtsBaseGrid::GetRowHeightProp(row);
}

bool TtsCustomDBGrid::GetRowVisible(int row) const
{
    return dataBound_ && row != 0 ? true : TtsBaseGrid::GetRowVisible(row);
}

// No record carries a changed mark of its own: the dataset's edit state shows instead.
bool TtsCustomDBGrid::RowChangedBit(int row) const
{
    if (!dataBound_ || row < 1)
        return TtsBaseGrid::RowChangedBit(row);
    return false;
}

}  // namespace grid
