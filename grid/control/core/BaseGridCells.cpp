// The grid's operations on the properties of single cells.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/incell/GridControlAdapter.h"
#include "grid/control/props/PropSet.h"
#include "grid/support/common/VariantRoutines.h"

namespace grid {

using plat::Variant;

namespace {

Variant Byte(int value) { return Variant::Byte(static_cast<std::uint8_t>(value)); }

// A property of a cell's record, or its default for a cell without one.
template <typename T, typename Get>
T ReadCell(TtsBaseGrid& grid, int dataCol, int dataRow, Get get, T byDefault)
{
    const TtsCellElement* cell = grid.FindCellElement(dataCol, dataRow, false);
    return cell != nullptr ? static_cast<T>((cell->*get)()) : byDefault;
}

}  // namespace

bool TtsBaseGrid::SetCellProp(int dataCol, int dataRow, const Variant& value, TtsPropId id, int kind, bool repaint)
{
    TtsCustomPropElement* element = FindCellElement(dataCol, dataRow, true);
    const Variant key[2] = {Variant(dataCol), Variant(dataRow)};
    return cellProps_->SetPropValue(key, element, value, id, kind, repaint);
}

TtsControlType TtsBaseGrid::GetCellControlType(int dataCol, int dataRow)
{
    return ReadCell<TtsControlType>(*this, dataCol, dataRow, &TtsCellElement::ControlType, ctDefault);
}

void TtsBaseGrid::SetCellControlType(int dataCol, int dataRow, TtsControlType value)
{
    if (value == GetCellControlType(dataCol, dataRow))
        return;
    SetCellProp(dataCol, dataRow, Byte(value), prControlType, 0, true);
    CheckStoredKinds(dataCol, dataRow);
}

TtsSpinOptions TtsBaseGrid::GetCellSpinOptions(int dataCol, int dataRow)
{
    return ReadCell<TtsSpinOptions>(*this, dataCol, dataRow, &TtsCellElement::SpinOptions, AllSpinOptions);
}

void TtsBaseGrid::SetCellSpinOptions(int dataCol, int dataRow, TtsSpinOptions value)
{
    SetCellProp(dataCol, dataRow, Byte(value.ToBits()), prSpinOptions, 0, true);
}

double TtsBaseGrid::GetCellSpinIncrement(int dataCol, int dataRow)
{
    return ReadCell<double>(*this, dataCol, dataRow, &TtsCellElement::SpinIncrement, 1.0);
}

void TtsBaseGrid::SetCellSpinIncrement(int dataCol, int dataRow, double value)
{
    SetCellProp(dataCol, dataRow, Variant(value), prSpinIncrement, 0, true);
}

int TtsBaseGrid::GetCellAttrInt(int dataCol, int dataRow)
{
    return ReadCell<int>(*this, dataCol, dataRow, &TtsCellElement::AttrInt, 0);
}

void TtsBaseGrid::SetCellAttrInt(int dataCol, int dataRow, int value)
{
    SetCellProp(dataCol, dataRow, Variant(value), prAttrInt, 0, true);
}

plat::TObject* TtsBaseGrid::GetCellAttrObject(int dataCol, int dataRow)
{
    return ReadCell<plat::TObject*>(*this, dataCol, dataRow, &TtsCellElement::AttrObject, nullptr);
}

void TtsBaseGrid::SetCellAttrObject(int dataCol, int dataRow, plat::TObject* value)
{
    SetCellProp(dataCol, dataRow, tsObjectToVar(value), prAttrObject, 0, true);
}

plat::TColor TtsBaseGrid::GetCellColor(int dataCol, int dataRow)
{
    return ReadCell<plat::TColor>(*this, dataCol, dataRow, &TtsCellElement::Color, plat::clNone);
}

void TtsBaseGrid::SetCellColor(int dataCol, int dataRow, plat::TColor value)
{
    SetCellProp(dataCol, dataRow, Variant(static_cast<int>(value)), prColor, 0, true);
}

// Fonts.

plat::TFont* TtsBaseGrid::GetCellFont(int dataCol, int dataRow)
{
    TtsCellElement* cell = FindCellElement(dataCol, dataRow, false);
    if (cell != nullptr) {
        // A cell selected for property editing shows a font of its own to edit.
        if (cell->Font() == nullptr && cell->Selected())
            cell->CopyFontLocked(&Font());
        else if (cell->Font() != nullptr && cell->ParentFont() && !cell->Selected() && !IsLoadingGrid())
            cell->DropFontCopy();
    }
    const bool parentFont = cell == nullptr || cell->ParentFont();
    if (parentFont && IsSavingGrid())
        return nullptr;
    if (cell != nullptr && cell->Font() != nullptr)
        return cell->Font();
    if (!IsLoadingGrid())
        return nullptr;
    SetCellFont(dataCol, dataRow, &Font());
    cell = FindCellElement(dataCol, dataRow, false);
    return cell != nullptr ? cell->Font() : nullptr;
}

void TtsBaseGrid::SetCellFont(int dataCol, int dataRow, const plat::TFont* font)
{
    // The record only reads the font it copies.
    SetCellProp(dataCol, dataRow, tsObjectToVar(const_cast<plat::TFont*>(font)), prFont, 0, true);
}

bool TtsBaseGrid::GetCellParentFont(int dataCol, int dataRow)
{
    return ReadCell(*this, dataCol, dataRow, &TtsCellElement::ParentFont, true);
}

void TtsBaseGrid::SetCellParentFont(int dataCol, int dataRow, bool value)
{
    TtsCellElement* found = FindCellElement(dataCol, dataRow, true);
    if (value == (found == nullptr || found->ParentFont()))
        return;
    TtsCustomPropElement* element = found;
    const Variant key[2] = {Variant(dataCol), Variant(dataRow)};
    cellProps_->SetPropValue(key, element, Variant(value), prParentFont, 0, true);
    if (value) {
        // element is none when the record became all default and went.
        if (element == nullptr)
            return;
        if (!element->Selected())
            element->DropFontCopy();
        else if (element->Font() != nullptr)
            element->CopyFontLocked(&Font());
    } else if (found != nullptr) {
        found->CopyFontLocked(&InheritedCellFont(dataCol, dataRow));
    } else {
        SetCellFont(dataCol, dataRow, &InheritedCellFont(dataCol, dataRow));
    }
}

// Alignment.

int TtsBaseGrid::GetCellAlignment(int dataCol, int dataRow)
{
    return ReadCell<int>(*this, dataCol, dataRow, &TtsCellElement::Alignment, 0);
}

void TtsBaseGrid::SetCellAlignment(int dataCol, int dataRow, int value)
{
    SetCellProp(dataCol, dataRow, Byte(value), prAlignment, 0, true);
}

bool TtsBaseGrid::GetCellAlignSet(int dataCol, int dataRow)
{
    return ReadCell(*this, dataCol, dataRow, &TtsCellElement::AlignSet, false);
}

void TtsBaseGrid::SetCellAlignSet(int dataCol, int dataRow, bool value)
{
    SetCellProp(dataCol, dataRow, Variant(value), prAlignSet, 0, true);
}

TtsHorzAlignment TtsBaseGrid::GetCellHorzAlignment(int dataCol, int dataRow)
{
    return ReadCell<TtsHorzAlignment>(*this, dataCol, dataRow, &TtsCellElement::HorzAlignment, htaDefault);
}

void TtsBaseGrid::SetCellHorzAlignment(int dataCol, int dataRow, TtsHorzAlignment value)
{
    SetCellProp(dataCol, dataRow, Byte(value), prHorzAlignment, 0, true);
}

TtsVertAlignment TtsBaseGrid::GetCellVertAlignment(int dataCol, int dataRow)
{
    return ReadCell<TtsVertAlignment>(*this, dataCol, dataRow, &TtsCellElement::VertAlignment, vtaDefault);
}

void TtsBaseGrid::SetCellVertAlignment(int dataCol, int dataRow, TtsVertAlignment value)
{
    SetCellProp(dataCol, dataRow, Byte(value), prVertAlignment, 0, true);
}

bool TtsBaseGrid::GetCellIs3D(int dataCol, int dataRow)
{
    return ReadCell(*this, dataCol, dataRow, &TtsCellElement::Is3D, false);
}

void TtsBaseGrid::SetCellIs3D(int dataCol, int dataRow, bool value)
{
    SetCellProp(dataCol, dataRow, Variant(value), prIs3D, 0, true);
}

// Read-only, word wrap, buttons and combos.

TtsReadOnly TtsBaseGrid::GetCellReadOnlyRaw(int dataCol, int dataRow)
{
    if (cellProps_->Count() == 0)
        return roDefault;
    const auto* cell =
        static_cast<const TtsCellElement*>(cellProps_->Find({Variant(dataCol), Variant(dataRow)}));
    return cell != nullptr ? cell->CellReadOnly() : roDefault;
}

TtsReadOnly TtsBaseGrid::GetCellReadOnly(int dataCol, int dataRow)
{
    return ReadCell<TtsReadOnly>(*this, dataCol, dataRow, &TtsCellElement::CellReadOnly, roDefault);
}

void TtsBaseGrid::SetCellReadOnly(int dataCol, int dataRow, TtsReadOnly value)
{
    SetCellProp(dataCol, dataRow, Byte(value), prCellReadOnly, 0, true);
}

TtsWordWrap TtsBaseGrid::GetCellWordWrap(int dataCol, int dataRow)
{
    return ReadCell<TtsWordWrap>(*this, dataCol, dataRow, &TtsCellElement::WordWrap, wwDefault);
}

void TtsBaseGrid::SetCellWordWrap(int dataCol, int dataRow, TtsWordWrap value)
{
    SetCellProp(dataCol, dataRow, Byte(value), prWordWrap, 0, true);
}

TtsButtonType TtsBaseGrid::GetCellButtonType(int dataCol, int dataRow)
{
    return ReadCell<TtsButtonType>(*this, dataCol, dataRow, &TtsCellElement::ButtonType, btDefault);
}

void TtsBaseGrid::SetCellButtonType(int dataCol, int dataRow, TtsButtonType value)
{
    if (IsComboGrid())
        return;
    SetCellProp(dataCol, dataRow, Byte(value), prButtonType, 0, true);
    if (value == btCombo)
        PrepareDefaultCombo();
}

TtsDropDownStyle TtsBaseGrid::GetCellDropDownStyle(int dataCol, int dataRow)
{
    return ReadCell<TtsDropDownStyle>(*this, dataCol, dataRow, &TtsCellElement::DropDownStyle, ddDropDown);
}

void TtsBaseGrid::SetCellDropDownStyle(int dataCol, int dataRow, TtsDropDownStyle value)
{
    SetCellProp(dataCol, dataRow, Byte(value), prDropDownStyle, 0, true);
}

std::string TtsBaseGrid::GetCellMaskName(int dataCol, int dataRow)
{
    return ReadCell<std::string>(*this, dataCol, dataRow, &TtsCellElement::MaskName, {});
}

void TtsBaseGrid::SetCellMaskName(int dataCol, int dataRow, const std::string& value)
{
    SetCellProp(dataCol, dataRow, Variant(value), prMaskName, 0, false);
}

TtsCombo* TtsBaseGrid::GetCellComboObject(int dataCol, int dataRow)
{
    return ReadCell<TtsCombo*>(*this, dataCol, dataRow, &TtsCellElement::Combo, nullptr);
}

void TtsBaseGrid::SetCellComboObject(int dataCol, int dataRow, TtsCombo* combo)
{
    if (IsComboGrid())
        return;
    // Only a designer sees a cell's combo change; at run time it shows when it drops down.
    SetCellProp(dataCol, dataRow, tsObjectToVar(combo), prCombo, 0, InDesignMode());
    // A list-only combo sets the text whole: the designer sees it chosen so.
    if (InDesignMode() && combo != nullptr && combo->DropDownStyle() == ddDropDownList && activeControl_ != nullptr &&
        activeControl_->HasText())
        activeControl_->SelectAll();
}

bool TtsBaseGrid::GetCellParentCombo(int dataCol, int dataRow)
{
    return ReadCell(*this, dataCol, dataRow, &TtsCellElement::ParentCombo, true);
}

void TtsBaseGrid::SetCellParentCombo(int dataCol, int dataRow, bool value)
{
    SetCellProp(dataCol, dataRow, Variant(value), prParentCombo, 0, false);
}

// Pictures and date-time definitions.

namespace {

TtsDrawOption PictureOptionOf(const TtsCellElement* cell, int kind)
{
    return cell != nullptr ? cell->PictureOption(kind) : dopDefault;
}

}  // namespace

TtsDrawOption TtsBaseGrid::GetCellStretchPicture(int dataCol, int dataRow)
{
    return PictureOptionOf(FindCellElement(dataCol, dataRow, false), pkStretchPicture);
}

TtsDrawOption TtsBaseGrid::GetCellShrinkPicture(int dataCol, int dataRow)
{
    return PictureOptionOf(FindCellElement(dataCol, dataRow, false), pkShrinkPicture);
}

TtsDrawOption TtsBaseGrid::GetCellCenterPicture(int dataCol, int dataRow)
{
    return PictureOptionOf(FindCellElement(dataCol, dataRow, false), pkCenterPicture);
}

TtsDrawOption TtsBaseGrid::GetCellKeepAspectRatio(int dataCol, int dataRow)
{
    return PictureOptionOf(FindCellElement(dataCol, dataRow, false), pkKeepAspectRatio);
}

void TtsBaseGrid::SetCellStretchPicture(int dataCol, int dataRow, TtsDrawOption value)
{
    SetCellProp(dataCol, dataRow, Byte(value), prPicture, pkStretchPicture, true);
}

void TtsBaseGrid::SetCellShrinkPicture(int dataCol, int dataRow, TtsDrawOption value)
{
    SetCellProp(dataCol, dataRow, Byte(value), prPicture, pkShrinkPicture, true);
}

void TtsBaseGrid::SetCellCenterPicture(int dataCol, int dataRow, TtsDrawOption value)
{
    SetCellProp(dataCol, dataRow, Byte(value), prPicture, pkCenterPicture, true);
}

void TtsBaseGrid::SetCellKeepAspectRatio(int dataCol, int dataRow, TtsDrawOption value)
{
    SetCellProp(dataCol, dataRow, Byte(value), prPicture, pkKeepAspectRatio, true);
}

TtsDateTimeDefComponent* TtsBaseGrid::GetCellDateTimeDef(int dataCol, int dataRow)
{
    return ReadCell<TtsDateTimeDefComponent*>(*this, dataCol, dataRow, &TtsCellElement::DateTimeDef, nullptr);
}

void TtsBaseGrid::SetCellDateTimeDef(int dataCol, int dataRow, TtsDateTimeDefComponent* value)
{
    SetCellProp(dataCol, dataRow, tsObjectToVar(value), prDateTimeDef, 0, false);
}

bool TtsBaseGrid::IsLoadingGrid() const
{
    if (loadingGrid_ || HasState(plat::TComponentStateFlag::Reading))
        return true;
    return parentGrid_ != nullptr && parentGrid_->IsLoadingGrid();
}

bool TtsBaseGrid::IsSavingGrid() const
{
    if (savingGrid_ || HasState(plat::TComponentStateFlag::Writing))
        return true;
    return parentGrid_ != nullptr && parentGrid_->IsSavingGrid();
}

}  // namespace grid
