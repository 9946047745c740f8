// Cell properties of a bound grid belong to a data column of a record: each is
// set and read by (data column, record key) in the grid's record-keyed cell set,
// and the base grid's reads by window row, which painting and editing make, find
// the record of the row first. While unbound the key is a data row number and
// every operation is the base grid's.
//
// One lookup serves repeated reads of one cell: the base grid's one-entry cell
// cache holds the last (column, key) and its element, and is dropped whenever an
// element is made or freed.
#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/incell/GridControlAdapter.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/fields/DBField.h"
#include "grid/support/common/VariantRoutines.h"
#include "grid/support/text/TextLines.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/graphics/Canvas.h"

namespace grid {

using plat::Variant;

namespace {

Variant Byte(int value) { return Variant::Byte(static_cast<std::uint8_t>(value)); }

// A property of the cell's element, or its default for a cell without one. The
// element is a record-keyed one while bound and the base grid's while unbound.
template <typename T, typename Get>
T ReadByKey(TtsCustomDBGrid& grid, int dataCol, const Variant& key, Get get, T byDefault)
{
    const TtsCustomPropElement* cell = grid.FindCellElement(dataCol, key, false);
    return cell != nullptr ? static_cast<T>((cell->*get)()) : byDefault;
}

}  // namespace

// ---- Finding a cell's element -------------------------------------------------

TtsCustomPropElement* TtsCustomDBGrid::FindCellElement(int dataCol, const Variant& key, bool validate)
{
    if (!dataBound_)
        return TtsBaseGrid::FindCellElement(dataCol, key.AsInteger(), validate);
    if (validate) {
        CheckIndex(ikCol, dataCol, 1, Cols());
        CheckDataRow(key);
    }
    if (cellProps_->Count() == 0)
        return nullptr;
    TtsCustomPropElement* element = nullptr;
    if (CellCacheHolds(dataCol, key, element))
        return element;
    CountCellLookup();
    const Variant searchKey[] = {Variant(dataCol), key};
    element = static_cast<TtsCustomPropElement*>(cellProps_->Find(searchKey));
    CellCacheStore(dataCol, key, element);
    return element;
}

bool TtsCustomDBGrid::SetCellPropByKey(int dataCol, const Variant& key, const Variant& value, TtsPropId id, int kind,
                                       bool repaint)
{
    TtsCustomPropElement* element = FindCellElement(dataCol, key, true);
    const Variant setKey[] = {Variant(dataCol), key};
    return cellProps_->SetPropValue(setKey, element, value, id, kind, repaint);
}

// ---- Set and read by key ----------------------------------------------------------

void TtsCustomDBGrid::SetCellColorByKey(int dataCol, const Variant& key, plat::TColor value)
{
    if (!dataBound_)
        SetCellColor(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Variant(static_cast<int>(value)), prColor, 0, true);
}

plat::TColor TtsCustomDBGrid::GetCellColorByKey(int dataCol, const Variant& key)
{
    return ReadByKey<plat::TColor>(*this, dataCol, key, &TtsCustomPropElement::Color, plat::clNone);
}

void TtsCustomDBGrid::SetCellFontByKey(int dataCol, const Variant& key, const plat::TFont* font)
{
    if (!dataBound_)
        SetCellFont(dataCol, key.AsInteger(), font);
    else
        SetCellPropByKey(dataCol, key, tsObjectToVar(const_cast<plat::TFont*>(font)), prFont, 0, true);
}

plat::TFont* TtsCustomDBGrid::GetCellFontByKey(int dataCol, const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetCellFont(dataCol, key.AsInteger());
    return ReadByKey<plat::TFont*>(*this, dataCol, key, &TtsCustomPropElement::Font, nullptr);
}

void TtsCustomDBGrid::SetCellParentFontByKey(int dataCol, const Variant& key, bool value)
{
    if (!dataBound_) {
        SetCellParentFont(dataCol, key.AsInteger(), value);
        return;
    }
    const TtsCustomPropElement* element = FindCellElement(dataCol, key, true);
    if (value == (element == nullptr || element->ParentFont()))
        return;
    SetCellPropByKey(dataCol, key, Variant(value), prParentFont, 0, true);
    SetCellFontByKey(dataCol, key, value ? nullptr : &InheritedCellFontByKey(dataCol, key));
}

bool TtsCustomDBGrid::GetCellParentFontByKey(int dataCol, const Variant& key)
{
    return ReadByKey(*this, dataCol, key, &TtsCustomPropElement::ParentFont, true);
}

void TtsCustomDBGrid::SetCellAlignmentByKey(int dataCol, const Variant& key, int value)
{
    if (!dataBound_)
        SetCellAlignment(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Byte(value), prAlignment, 0, true);
}

int TtsCustomDBGrid::GetCellAlignmentByKey(int dataCol, const Variant& key)
{
    return ReadByKey<int>(*this, dataCol, key, &TtsCustomPropElement::Alignment, 0);
}

void TtsCustomDBGrid::SetCellAlignSetByKey(int dataCol, const Variant& key, bool value)
{
    if (!dataBound_)
        SetCellAlignSet(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Variant(value), prAlignSet, 0, true);
}

bool TtsCustomDBGrid::GetCellAlignSetByKey(int dataCol, const Variant& key)
{
    return ReadByKey(*this, dataCol, key, &TtsCustomPropElement::AlignSet, false);
}

void TtsCustomDBGrid::SetCellHorzAlignmentByKey(int dataCol, const Variant& key, TtsHorzAlignment value)
{
    if (!dataBound_)
        SetCellHorzAlignment(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Byte(value), prHorzAlignment, 0, true);
}

TtsHorzAlignment TtsCustomDBGrid::GetCellHorzAlignmentByKey(int dataCol, const Variant& key)
{
    return ReadByKey<TtsHorzAlignment>(*this, dataCol, key, &TtsCustomPropElement::HorzAlignment, htaDefault);
}

void TtsCustomDBGrid::SetCellVertAlignmentByKey(int dataCol, const Variant& key, TtsVertAlignment value)
{
    if (!dataBound_)
        SetCellVertAlignment(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Byte(value), prVertAlignment, 0, true);
}

TtsVertAlignment TtsCustomDBGrid::GetCellVertAlignmentByKey(int dataCol, const Variant& key)
{
    return ReadByKey<TtsVertAlignment>(*this, dataCol, key, &TtsCustomPropElement::VertAlignment, vtaDefault);
}

void TtsCustomDBGrid::SetCellIs3DByKey(int dataCol, const Variant& key, bool value)
{
    if (!dataBound_)
        SetCellIs3D(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Variant(value), prIs3D, 0, true);
}

bool TtsCustomDBGrid::GetCellIs3DByKey(int dataCol, const Variant& key)
{
    return ReadByKey(*this, dataCol, key, &TtsCustomPropElement::Is3D, false);
}

void TtsCustomDBGrid::SetCellReadOnlyByKey(int dataCol, const Variant& key, TtsReadOnly value)
{
    if (!dataBound_)
        SetCellReadOnly(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Byte(value), prCellReadOnly, 0, true);
}

TtsReadOnly TtsCustomDBGrid::GetCellReadOnlyByKey(int dataCol, const Variant& key)
{
    return ReadByKey<TtsReadOnly>(*this, dataCol, key, &TtsCustomPropElement::CellReadOnly, roDefault);
}

void TtsCustomDBGrid::SetCellWordWrapByKey(int dataCol, const Variant& key, TtsWordWrap value)
{
    if (!dataBound_)
        SetCellWordWrap(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Byte(value), prWordWrap, 0, true);
}

TtsWordWrap TtsCustomDBGrid::GetCellWordWrapByKey(int dataCol, const Variant& key)
{
    return ReadByKey<TtsWordWrap>(*this, dataCol, key, &TtsCustomPropElement::WordWrap, wwDefault);
}

void TtsCustomDBGrid::SetCellButtonTypeByKey(int dataCol, const Variant& key, TtsButtonType value)
{
    if (!dataBound_)
        SetCellButtonType(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Byte(value), prButtonType, 0, true);
}

TtsButtonType TtsCustomDBGrid::GetCellButtonTypeByKey(int dataCol, const Variant& key)
{
    return ReadByKey<TtsButtonType>(*this, dataCol, key, &TtsCustomPropElement::ButtonType, btDefault);
}

void TtsCustomDBGrid::SetCellDropDownStyleByKey(int dataCol, const Variant& key, TtsDropDownStyle value)
{
    if (!dataBound_)
        SetCellDropDownStyle(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Byte(value), prDropDownStyle, 0, true);
}

TtsDropDownStyle TtsCustomDBGrid::GetCellDropDownStyleByKey(int dataCol, const Variant& key)
{
    return ReadByKey<TtsDropDownStyle>(*this, dataCol, key, &TtsCustomPropElement::DropDownStyle, ddDropDown);
}

void TtsCustomDBGrid::SetCellMaskNameByKey(int dataCol, const Variant& key, const std::string& value)
{
    if (!dataBound_)
        SetCellMaskName(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Variant(value), prMaskName, 0, false);
}

std::string TtsCustomDBGrid::GetCellMaskNameByKey(int dataCol, const Variant& key)
{
    return ReadByKey<std::string>(*this, dataCol, key, &TtsCustomPropElement::MaskName, {});
}

void TtsCustomDBGrid::SetCellComboByKey(int dataCol, const Variant& key, TtsCombo* combo)
{
    if (!dataBound_)
        SetCellComboObject(dataCol, key.AsInteger(), combo);
    else if (!IsComboGrid())
        SetCellPropByKey(dataCol, key, tsObjectToVar(combo), prCombo, 0, true);
}

TtsCombo* TtsCustomDBGrid::GetCellComboByKey(int dataCol, const Variant& key)
{
    return ReadByKey<TtsCombo*>(*this, dataCol, key, &TtsCustomPropElement::Combo, nullptr);
}

void TtsCustomDBGrid::SetCellParentComboByKey(int dataCol, const Variant& key, bool value)
{
    if (!dataBound_)
        SetCellParentCombo(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Variant(value), prParentCombo, 0, true);
}

bool TtsCustomDBGrid::GetCellParentComboByKey(int dataCol, const Variant& key)
{
    return ReadByKey(*this, dataCol, key, &TtsCustomPropElement::ParentCombo, true);
}

namespace {

TtsDrawOption PictureOptionOf(const TtsCustomPropElement* cell, int kind)
{
    return cell != nullptr ? cell->PictureOption(kind) : dopDefault;
}

}  // namespace

void TtsCustomDBGrid::SetCellPictureByKey(int dataCol, const Variant& key, int kind, TtsDrawOption value)
{
    if (dataBound_) {
        SetCellPropByKey(dataCol, key, Byte(value), prPicture, kind, true);
        return;
    }
    const int row = key.AsInteger();
    switch (kind) {
    case pkStretchPicture: SetCellStretchPicture(dataCol, row, value); break;
    case pkShrinkPicture: SetCellShrinkPicture(dataCol, row, value); break;
    case pkCenterPicture: SetCellCenterPicture(dataCol, row, value); break;
    default: SetCellKeepAspectRatio(dataCol, row, value); break;
    }
}

void TtsCustomDBGrid::SetCellStretchPictureByKey(int dataCol, const Variant& key, TtsDrawOption value)
{
    SetCellPictureByKey(dataCol, key, pkStretchPicture, value);
}

TtsDrawOption TtsCustomDBGrid::GetCellStretchPictureByKey(int dataCol, const Variant& key)
{
    return PictureOptionOf(FindCellElement(dataCol, key, false), pkStretchPicture);
}

void TtsCustomDBGrid::SetCellShrinkPictureByKey(int dataCol, const Variant& key, TtsDrawOption value)
{
    SetCellPictureByKey(dataCol, key, pkShrinkPicture, value);
}

TtsDrawOption TtsCustomDBGrid::GetCellShrinkPictureByKey(int dataCol, const Variant& key)
{
    return PictureOptionOf(FindCellElement(dataCol, key, false), pkShrinkPicture);
}

void TtsCustomDBGrid::SetCellCenterPictureByKey(int dataCol, const Variant& key, TtsDrawOption value)
{
    SetCellPictureByKey(dataCol, key, pkCenterPicture, value);
}

TtsDrawOption TtsCustomDBGrid::GetCellCenterPictureByKey(int dataCol, const Variant& key)
{
    return PictureOptionOf(FindCellElement(dataCol, key, false), pkCenterPicture);
}

void TtsCustomDBGrid::SetCellKeepAspectRatioByKey(int dataCol, const Variant& key, TtsDrawOption value)
{
    SetCellPictureByKey(dataCol, key, pkKeepAspectRatio, value);
}

TtsDrawOption TtsCustomDBGrid::GetCellKeepAspectRatioByKey(int dataCol, const Variant& key)
{
    return PictureOptionOf(FindCellElement(dataCol, key, false), pkKeepAspectRatio);
}

void TtsCustomDBGrid::SetCellControlTypeByKey(int dataCol, const Variant& key, TtsControlType value)
{
    if (!dataBound_)
        SetCellControlType(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Byte(value), prControlType, 0, true);
}

TtsControlType TtsCustomDBGrid::GetCellControlTypeByKey(int dataCol, const Variant& key)
{
    return ReadByKey<TtsControlType>(*this, dataCol, key, &TtsCustomPropElement::ControlType, ctDefault);
}

void TtsCustomDBGrid::SetCellSpinOptionsByKey(int dataCol, const Variant& key, TtsSpinOptions value)
{
    if (!dataBound_)
        SetCellSpinOptions(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Byte(value.ToBits()), prSpinOptions, 0, true);
}

TtsSpinOptions TtsCustomDBGrid::GetCellSpinOptionsByKey(int dataCol, const Variant& key)
{
    return ReadByKey<TtsSpinOptions>(*this, dataCol, key, &TtsCustomPropElement::SpinOptions, AllSpinOptions);
}

void TtsCustomDBGrid::SetCellSpinIncrementByKey(int dataCol, const Variant& key, double value)
{
    if (!dataBound_)
        SetCellSpinIncrement(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, Variant(value), prSpinIncrement, 0, true);
}

double TtsCustomDBGrid::GetCellSpinIncrementByKey(int dataCol, const Variant& key)
{
    return ReadByKey<double>(*this, dataCol, key, &TtsCustomPropElement::SpinIncrement, 1.0);
}

void TtsCustomDBGrid::SetCellDateTimeDefByKey(int dataCol, const Variant& key, TtsDateTimeDefComponent* value)
{
    if (!dataBound_)
        SetCellDateTimeDef(dataCol, key.AsInteger(), value);
    else
        SetCellPropByKey(dataCol, key, tsObjectToVar(value), prDateTimeDef, 0, false);
}

TtsDateTimeDefComponent* TtsCustomDBGrid::GetCellDateTimeDefByKey(int dataCol, const Variant& key)
{
    return ReadByKey<TtsDateTimeDefComponent*>(*this, dataCol, key, &TtsCustomPropElement::DateTimeDef, nullptr);
}

int TtsCustomDBGrid::GetCellAttrIntByKey(int dataCol, const Variant& key)
{
    return ReadByKey<int>(*this, dataCol, key, &TtsCustomPropElement::AttrInt, 0);
}

plat::TObject* TtsCustomDBGrid::GetCellAttrObjectByKey(int dataCol, const Variant& key)
{
    return ReadByKey<plat::TObject*>(*this, dataCol, key, &TtsCustomPropElement::AttrObject, nullptr);
}

// ---- Reads by window row ------------------------------------------------------------

// The base's reader is called past its override, so it is handed over as a callable.
template <typename T, typename BaseRead, typename KeyRead>
T TtsCustomDBGrid::ReadCellByRow(int dataCol, int dataRow, BaseRead baseRead, KeyRead keyRead, T byDefault)
{
    if (!dataBound_ || dataRow < 1 || dataRow > GetRows())
        return baseRead(dataCol, dataRow);
    // Without a cell element no record needs its key.
    Variant key;
    if (!dataActive_ || cellProps_->Count() == 0 || !WindowRowKey(dataRow, key))
        return byDefault;
    return (this->*keyRead)(dataCol, key);
}

// While the window moves (the data link's scroll paints the row it brought in),
// the record-id lookup must not run: its handler may move the dataset under the
// moving window. The row's bookmark is read from the link, which holds its record
// already, and a record id only from the strategy's row cache.
bool TtsCustomDBGrid::WindowRowKey(int row, Variant& key)
{
    if (RowCacheUnlocked()) {
        key = gridData_->GetRowKey(row);
        return true;
    }
    if (!UsingRecordIds()) {
        key = Variant(gridData_->GetRowBookmark(row));
        return true;
    }
    if (!isStandard_ || row > standardData_->CacheSize() || standardData_->CachedRecordId(row).IsEmpty())
        return false;
    key = standardData_->CachedRecordId(row);
    return true;
}

TtsControlType TtsCustomDBGrid::GetCellControlType(int dataCol, int dataRow)
{
    return ReadCellByRow<TtsControlType>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellControlType(c, r); },
        &TtsCustomDBGrid::GetCellControlTypeByKey, ctDefault);
}

TtsSpinOptions TtsCustomDBGrid::GetCellSpinOptions(int dataCol, int dataRow)
{
    return ReadCellByRow<TtsSpinOptions>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellSpinOptions(c, r); },
        &TtsCustomDBGrid::GetCellSpinOptionsByKey, AllSpinOptions);
}

double TtsCustomDBGrid::GetCellSpinIncrement(int dataCol, int dataRow)
{
    return ReadCellByRow<double>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellSpinIncrement(c, r); },
        &TtsCustomDBGrid::GetCellSpinIncrementByKey, 1.0);
}

int TtsCustomDBGrid::GetCellAttrInt(int dataCol, int dataRow)
{
    return ReadCellByRow<int>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellAttrInt(c, r); },
        &TtsCustomDBGrid::GetCellAttrIntByKey, 0);
}

plat::TObject* TtsCustomDBGrid::GetCellAttrObject(int dataCol, int dataRow)
{
    return ReadCellByRow<plat::TObject*>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellAttrObject(c, r); },
        &TtsCustomDBGrid::GetCellAttrObjectByKey, nullptr);
}

plat::TColor TtsCustomDBGrid::GetCellColor(int dataCol, int dataRow)
{
    return ReadCellByRow<plat::TColor>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellColor(c, r); },
        &TtsCustomDBGrid::GetCellColorByKey, plat::clNone);
}

plat::TFont* TtsCustomDBGrid::GetCellFont(int dataCol, int dataRow)
{
    return ReadCellByRow<plat::TFont*>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellFont(c, r); },
        &TtsCustomDBGrid::GetCellFontByKey, nullptr);
}

bool TtsCustomDBGrid::GetCellParentFont(int dataCol, int dataRow)
{
    return ReadCellByRow<bool>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellParentFont(c, r); },
        &TtsCustomDBGrid::GetCellParentFontByKey, true);
}

int TtsCustomDBGrid::GetCellAlignment(int dataCol, int dataRow)
{
    return ReadCellByRow<int>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellAlignment(c, r); },
        &TtsCustomDBGrid::GetCellAlignmentByKey, 0);
}

bool TtsCustomDBGrid::GetCellAlignSet(int dataCol, int dataRow)
{
    return ReadCellByRow<bool>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellAlignSet(c, r); },
        &TtsCustomDBGrid::GetCellAlignSetByKey, false);
}

TtsHorzAlignment TtsCustomDBGrid::GetCellHorzAlignment(int dataCol, int dataRow)
{
    return ReadCellByRow<TtsHorzAlignment>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellHorzAlignment(c, r); },
        &TtsCustomDBGrid::GetCellHorzAlignmentByKey, htaDefault);
}

TtsVertAlignment TtsCustomDBGrid::GetCellVertAlignment(int dataCol, int dataRow)
{
    return ReadCellByRow<TtsVertAlignment>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellVertAlignment(c, r); },
        &TtsCustomDBGrid::GetCellVertAlignmentByKey, vtaDefault);
}

bool TtsCustomDBGrid::GetCellIs3D(int dataCol, int dataRow)
{
    return ReadCellByRow<bool>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellIs3D(c, r); },
        &TtsCustomDBGrid::GetCellIs3DByKey, false);
}

TtsReadOnly TtsCustomDBGrid::GetCellReadOnlyRaw(int dataCol, int dataRow)
{
    if (dataBound_ && dataCol <= 0)
        return roDefault;
    return ReadCellByRow<TtsReadOnly>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellReadOnlyRaw(c, r); },
        &TtsCustomDBGrid::GetCellReadOnlyByKey, roDefault);
}

TtsWordWrap TtsCustomDBGrid::GetCellWordWrap(int dataCol, int dataRow)
{
    return ReadCellByRow<TtsWordWrap>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellWordWrap(c, r); },
        &TtsCustomDBGrid::GetCellWordWrapByKey, wwDefault);
}

TtsButtonType TtsCustomDBGrid::GetCellButtonType(int dataCol, int dataRow)
{
    return ReadCellByRow<TtsButtonType>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellButtonType(c, r); },
        &TtsCustomDBGrid::GetCellButtonTypeByKey, btDefault);
}

TtsDropDownStyle TtsCustomDBGrid::GetCellDropDownStyle(int dataCol, int dataRow)
{
    return ReadCellByRow<TtsDropDownStyle>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellDropDownStyle(c, r); },
        &TtsCustomDBGrid::GetCellDropDownStyleByKey, ddDropDown);
}

std::string TtsCustomDBGrid::GetCellMaskName(int dataCol, int dataRow)
{
    return ReadCellByRow<std::string>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellMaskName(c, r); },
        &TtsCustomDBGrid::GetCellMaskNameByKey, {});
}

TtsCombo* TtsCustomDBGrid::GetCellComboObject(int dataCol, int dataRow)
{
    return ReadCellByRow<TtsCombo*>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellComboObject(c, r); },
        &TtsCustomDBGrid::GetCellComboByKey, nullptr);
}

TtsDrawOption TtsCustomDBGrid::GetCellStretchPicture(int dataCol, int dataRow)
{
    return ReadCellByRow<TtsDrawOption>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellStretchPicture(c, r); },
        &TtsCustomDBGrid::GetCellStretchPictureByKey, dopDefault);
}

TtsDrawOption TtsCustomDBGrid::GetCellShrinkPicture(int dataCol, int dataRow)
{
    return ReadCellByRow<TtsDrawOption>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellShrinkPicture(c, r); },
        &TtsCustomDBGrid::GetCellShrinkPictureByKey, dopDefault);
}

TtsDrawOption TtsCustomDBGrid::GetCellCenterPicture(int dataCol, int dataRow)
{
    return ReadCellByRow<TtsDrawOption>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellCenterPicture(c, r); },
        &TtsCustomDBGrid::GetCellCenterPictureByKey, dopDefault);
}

TtsDrawOption TtsCustomDBGrid::GetCellKeepAspectRatio(int dataCol, int dataRow)
{
    return ReadCellByRow<TtsDrawOption>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellKeepAspectRatio(c, r); },
        &TtsCustomDBGrid::GetCellKeepAspectRatioByKey, dopDefault);
}

TtsDateTimeDefComponent* TtsCustomDBGrid::GetCellDateTimeDef(int dataCol, int dataRow)
{
    return ReadCellByRow<TtsDateTimeDefComponent*>(
        dataCol, dataRow, [this](int c, int r) { return TtsBaseGrid::GetCellDateTimeDef(c, r); },
        &TtsCustomDBGrid::GetCellDateTimeDefByKey, nullptr);
}

// ---- Fonts and combos ---------------------------------------------------------------

void TtsCustomDBGrid::AssignCellFont(int dataCol, const Variant& key)
{
    if (!dataBound_) {
        TtsBaseGrid::AssignCellFont(dataCol, key);
        return;
    }
    CheckIndex(ikCol, dataCol, 1, Cols());
    CheckDataRow(key);
    if (GetCellFontByKey(dataCol, key) == nullptr)
        SetCellFontByKey(dataCol, key, &Font());
}

void TtsCustomDBGrid::CreateCellCombo(int dataCol, const Variant& key)
{
    if (!dataBound_) {
        TtsBaseGrid::CreateCellCombo(dataCol, key.AsInteger());
        return;
    }
    TtsCustomPropElement* element = FindCellElement(dataCol, key, true);
    if (element == nullptr)
        element = AddCellElement(dataCol, key);
    element->CreateCombo();
    CellComboChanged(dataCol, key);
}

void TtsCustomDBGrid::CellComboChanged(int dataCol, const Variant& key)
{
    const int displayCol = GetColDisplayCol(dataCol);
    const int row = KeyRow(key);
    if (row >= 1 && row <= RowCount() - 1 && IsCurrentCell(displayCol, row))
        ReleaseCombo(false);
}

void TtsCustomDBGrid::ScaleCells(int num, int den, TScalingFlags flags)
{
    if (!dataBound_) {
        TtsBaseGrid::ScaleCells(num, den, flags);
        return;
    }
    if (num == den || cellProps_->Count() == 0)
        return;
    const auto list = cellProps_->ToList();
    for (int i = 1; i <= list->Count(); ++i) {
        auto* cell = static_cast<TtsCustomPropElement*>(static_cast<TtsSetElement*>(list->Get(i)));
        plat::TFont* font = cell->Font();
        if (flags.Contains(sfFont) && !cell->ParentFont() && font != nullptr)
            font->SetSize(plat::MulDiv(font->Size(), num, den));
        if (cell->Combo() != nullptr)
            ScaleComboGrid(*cell->Combo(), num, den);
    }
}

// ---- Text measures ------------------------------------------------------------------

int TtsCustomDBGrid::GetCellTextWidthByKey(int dataCol, const Variant& key)
{
    if (!dataBound_)
        return TtsBaseGrid::GetCellTextLines(dataCol, key.AsInteger());
    plat::TCanvas& canvas = Canvas();
    const plat::TTextMetric tm = canvas.TextMetrics();
    Variant value;
    GetCellValue(dataCol, key, value);
    const std::string text = plat::VarToStr(value);
    const TtsWordWrap own = GetCellWordWrapByKey(dataCol, key);
    const bool wraps = own == wwOn || (own == wwDefault && WordWrap() == wwOn);
    return tsTextWidth(canvas, tm, text, static_cast<int>(text.size()), false, wraps);
}

int TtsCustomDBGrid::GetCellTextLines(int dataCol, int dataRow)
{
    if (!dataBound_)
        return TtsBaseGrid::GetCellTextLines(dataCol, dataRow);
    if (!dataActive_ || dataRow < 1 || dataRow > GetRows())
        return 0;
    // A cell's value is read by bookmark, which in record-id mode is not the row's key.
    return GetCellTextWidthByKey(dataCol, Variant(gridData_->GetRowBookmark(dataRow)));
}

void TtsCustomDBGrid::GetCellTextExtent(int dataCol, const Variant& key, int& lineCount, int& height)
{
    if (!dataBound_) {
        TtsBaseGrid::GetCellTextExtent(dataCol, key, lineCount, height);
        return;
    }
    CheckIndex(ikCol, dataCol, 1, Cols());
    CheckDataRow(key);
    lineCount = 0;
    height = 0;
    if (!dataActive_)
        return;
    Variant value;
    Variant rowKey;
    GetCellValueAndKey(dataCol, Variant(plat::VarToStr(key)), value, rowKey);
    if (value.Type() != plat::TVarType::varString || EffectiveControlType(dataCol, rowKey) != ctText)
        return;
    const int displayCol = DisplayColOf(dataCol);
    const plat::TFont& font = EffectiveCellFont(displayCol, rowKey);
    const TtsWordWrap wrap = EffectiveWordWrap(displayCol, rowKey);
    TtsDropDownStyle style = ddDropDown;
    const TtsButtonType button = EffectiveButtonType(displayCol, rowKey, style);
    int width = GetColWidths(displayCol) - VertLineWidth() - 3;
    if (button != btNone)
        width -= CellButtonOuterWidth(button, dataCol);
    const TtsHorzAlignment alignment = tsHorzAlignOf(EffectiveAlignment(displayCol, rowKey), true);
    MeasureText(dataCol, width, value.AsString(), &font, alignment, wrap, button, lineCount, height);
}

int TtsCustomDBGrid::GetCellTextLineCountByKey(int dataCol, const Variant& key)
{
    int lines = 0;
    int height = 0;
    GetCellTextExtent(dataCol, key, lines, height);
    return lines;
}

int TtsCustomDBGrid::GetCellTextHeightByKey(int dataCol, const Variant& key)
{
    int lines = 0;
    int height = 0;
    GetCellTextExtent(dataCol, key, lines, height);
    return height;
}

// ---- Editing ---------------------------------------------------------------------------

bool TtsCustomDBGrid::IsCellWritableByKey(int dataCol, const Variant& key)
{
    if (dataCol < 1 || dataCol > Cols())
        return false;
    if (!dataBound_)
        return GridCols().Item(dataCol)->Visible() && !CellIsReadOnly(dataCol, key.AsInteger());
    const bool visible = GridCols().Item(dataCol)->Visible() && GetRowVisibleByKey(key);
    switch (GetCellReadOnlyByKey(dataCol, key)) {
    case roOn: return false;
    case roOff: return visible;
    default: return visible && !GridCols().Item(dataCol)->GetReadOnly() && !GetRowReadOnlyByKey(key);
    }
}

void TtsCustomDBGrid::CellMaskChanged(int dataCol, const Variant& key)
{
    if (!dataBound_) {
        TtsBaseGrid::CellMaskChanged(dataCol, key);
        return;
    }
    if (Destroying() || dataCol < 0 || dataCol > ColCount() - 1 || dataCol != CurrentDataCol())
        return;
    const bool current = UsingRecordIds() ? CompareRecordKeys(GetCurrentRowKey(), key) == 0
                                          : CompareBookmarks(currentBookmark_, plat::VarToStr(key)) == 0;
    if (current)
        ApplyEditorMask();
}

void TtsCustomDBGrid::UpdateEditorControl(TtsCustomGridControl& control)
{
    TtsBaseGrid::UpdateEditorControl(control);
    if (!dataBound_ || !dataActive_)
        return;
    const TtsDBCol* col = DBCol(CurrentDataCol());
    if (col != nullptr && col->FieldWrapper() != nullptr && !col->FieldWrapper()->CanModify())
        control.SetEditable(false);
}

}  // namespace grid
