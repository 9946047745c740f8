#include "grid/control/props/PropSet.h"

#include <array>
#include <utility>

#include "grid/control/core/BaseGrid.h"
#include "grid/support/sets/SetTree.h"
#include "grid/support/common/VariantRoutines.h"

namespace grid {

using plat::Variant;

TtsCustomPropElement* TtsCustomPropSet::AddElement(std::unique_ptr<TtsCustomPropElement> element)
{
    return static_cast<TtsCustomPropElement*>(Add(std::move(element)));
}

bool TtsCustomPropSet::SetPropValue(TtsKey key, TtsCustomPropElement*& element, const Variant& value, TtsPropId id,
                                    int kind, bool)
{
    const Variant current = element != nullptr ? element->GetProp(id, kind) : tsDefaultPropValue(id);
    if (tsVarEqual(current, value))
        return false;
    if (element != nullptr) {
        element->SetProp(value, id, kind);
        if (tsVarEqual(value, tsDefaultPropValue(id)) && RemoveIfDefault(element))
            element = nullptr;
    } else {
        auto created = CreateElement(key);
        created->SetProp(value, id, kind);
        AddElement(std::move(created));
    }
    return true;
}

void TtsCustomPropSet::SetSelected(TtsKey key, TtsCustomPropElement*& element, bool value)
{
    if (element == nullptr) {
        if (!value)
            return;
        auto created = CreateElement(key);
        created->SetSelectedFlag(true);
        element = AddElement(std::move(created));
        return;
    }
    element->SetSelectedFlag(value);
    if (!value && RemoveIfDefault(element))
        element = nullptr;
}

namespace {

struct ResetStep {
    TtsPropId id;
    int kind;
};

// The order in which a reset puts properties back; the picture options are one
// property with four kinds.
constexpr std::array<ResetStep, 26> ResetOrder{{
    {prColor, 0}, {prFont, 0}, {prIs3D, 0}, {prAlignSet, 0}, {prAlignment, 0}, {prHorzAlignment, 0},
    {prVertAlignment, 0}, {prReadOnly, 0}, {prWordWrap, 0}, {prButtonType, 0}, {prDropDownStyle, 0},
    {prCellReadOnly, 0}, {prParentFont, 0}, {prCombo, 0}, {prParentCombo, 0}, {prPicture, pkStretchPicture},
    {prPicture, pkShrinkPicture}, {prPicture, pkCenterPicture}, {prPicture, pkKeepAspectRatio},
    {prControlType, 0}, {prSpinOptions, 0}, {prSpinIncrement, 0}, {prDateTimeDef, 0}, {prMaskName, 0},
    {prAttrInt, 0}, {prAttrObject, 0},
}};

}  // namespace

void TtsCustomPropSet::ResetProps(TtsCustomPropElement*& element, const TtsPropIdSet& props, bool repaint)
{
    // The Selected flag is not a property a reset touches: it stays as it is.
    const Variant noKey[2] = {Variant(0), Variant(0)};
    for (const ResetStep& step : ResetOrder) {
        if (element == nullptr)
            return;
        if (!props.Contains(step.id))
            continue;
        bool paint = repaint;
        if (step.id == prDateTimeDef)
            paint = false;
        else if (step.id == prMaskName)
            paint = true;
        const bool changed = SetPropValue(noKey, element, tsDefaultPropValue(step.id), step.id, step.kind, paint);
        // One repaint of the record is enough for the properties that only change its drawing.
        if (changed && step.id != prDateTimeDef && step.id != prMaskName && step.id != prAttrInt &&
            step.id != prAttrObject)
            repaint = false;
    }
}

void TtsCustomPropSet::ResetAllProps(const TtsPropIdSet& props, bool repaint)
{
    if (Count() == 0)
        return;
    const auto list = ToList();
    for (int i = 1; i <= list->Count(); ++i) {
        auto* element = static_cast<TtsCustomPropElement*>(static_cast<TtsSetElement*>(list->Get(i)));
        ResetProps(element, props, repaint);
    }
}

// The cell set.

TtsCellPropSet::~TtsCellPropSet() { TtsCellPropSet::Clear(); }

void TtsCellPropSet::Clear()
{
    TtsCustomPropSet::Clear();
    if (grid_ != nullptr) {
        grid_->CellIndexByCol().Clear();
        grid_->CellIndexByRow().Clear();
        grid_->InvalidateCellCache();
    }
}

std::unique_ptr<TtsCustomPropElement> TtsCellPropSet::CreateElement(TtsKey key)
{
    if (grid_ != nullptr)
        grid_->InvalidateCellCache();
    return std::make_unique<TtsCellElement>(grid_, key[0].AsInteger(), key[1].AsInteger());
}

void TtsCellPropSet::AddToIndex(int dataCol, int dataRow)
{
    const auto add = [](TtsIntegerSetList& list, int index, int value) {
        if (index < 0 || index >= list.Count())
            return;
        if (list.GetSet(index) == nullptr)
            list.PutSet(index, std::make_unique<TtsIntegerSet>());
        list.GetSet(index)->Add(value);
    };
    add(grid_->CellIndexByCol(), dataCol, dataRow);
    add(grid_->CellIndexByRow(), dataRow, dataCol);
}

void TtsCellPropSet::RemoveFromIndex(int dataCol, int dataRow)
{
    const auto remove = [](TtsIntegerSetList& list, int index, int value) {
        if (index < 0 || index >= list.Count() || list.GetSet(index) == nullptr)
            return;
        list.GetSet(index)->Remove(value);
        if (list.GetSet(index)->Count() == 0)
            list.PutSet(index, nullptr);
    };
    remove(grid_->CellIndexByCol(), dataCol, dataRow);
    remove(grid_->CellIndexByRow(), dataRow, dataCol);
}

TtsCustomPropElement* TtsCellPropSet::AddElement(std::unique_ptr<TtsCustomPropElement> element)
{
    auto* cell = static_cast<TtsCellElement*>(TtsCustomPropSet::AddElement(std::move(element)));
    if (grid_ != nullptr) {
        AddToIndex(cell->DataCol(), cell->DataRow());
        // The new record's first property may have asked for its cell before
        // the record was in the set (a font asks for the cell's font), and the
        // cache kept that it had none.
        grid_->InvalidateCellCache();
    }
    return cell;
}

void TtsCellPropSet::RemoveElement(TtsCustomPropElement* element)
{
    auto* cell = static_cast<TtsCellElement*>(element);
    const int col = cell->DataCol();
    const int row = cell->DataRow();
    if (grid_ != nullptr)
        RemoveFromIndex(col, row);
    Remove({Variant(col), Variant(row)});
    if (grid_ != nullptr)
        grid_->InvalidateCellCache();
}

bool TtsCellPropSet::RemoveIfDefault(TtsCustomPropElement* element)
{
    if (!element->IsDefault())
        return false;
    RemoveElement(element);
    return true;
}

namespace {

// The cell a call is about: the record's when there is one, else the key's.
std::pair<int, int> CellOf(TtsKey key, const TtsCustomPropElement* element)
{
    if (element != nullptr) {
        const auto* cell = static_cast<const TtsCellElement*>(element);
        return {cell->DataCol(), cell->DataRow()};
    }
    return {key[0].AsInteger(), key[1].AsInteger()};
}

}  // namespace

bool TtsCellPropSet::SetPropValue(TtsKey key, TtsCustomPropElement*& element, const Variant& value, TtsPropId id,
                                  int kind, bool repaint)
{
    const auto [col, row] = CellOf(key, element);
    if (!TtsCustomPropSet::SetPropValue(key, element, value, id, kind, repaint))
        return false;
    if (grid_ == nullptr)
        return true;
    if (id == prMaskName)
        grid_->CellMaskChanged(col, Variant(row));
    else if (repaint)
        RepaintCell(col, row, TtsBaseGrid::IsRedrawOnlyProp(id));
    return true;
}

void TtsCellPropSet::RepaintCell(int dataCol, int dataRow, bool drawingOnly)
{
    if (grid_->Updating() || grid_->Destroying())
        return;
    if (dataCol < 0 || dataCol >= grid_->ColCount() || dataRow < 0 || dataRow >= grid_->RowCount())
        return;
    const int col = grid_->DisplayColOf(dataCol);
    const int row = grid_->DisplayRowOf(dataRow);
    bool shown = true;
    if (drawingOnly)
        shown = grid_->RedrawCell(col, row);
    else
        grid_->InvalidateCell(col, row);
    if (shown && grid_->IsCurrentCell(col, row)) {
        grid_->RefreshEditor();
        grid_->InvalidateFocus();
    }
}

void TtsCellPropSet::SetSelected(TtsKey key, TtsCustomPropElement*& element, bool value)
{
    const bool wasSelected = element != nullptr && element->Selected();
    const auto [col, row] = CellOf(key, element);
    TtsCustomPropSet::SetSelected(key, element, value);
    if (grid_ == nullptr)
        return;
    if (element != nullptr && element->Selected()) {
        if (!wasSelected)
            grid_->SelectedCells().AddCoord(col, row);
        return;
    }
    grid_->SelectedCells().RemoveCoord(col, row);
    if (element != nullptr) {
        element->DropFontCopy();
        if (RemoveIfDefault(element))
            element = nullptr;
    }
}

}  // namespace grid
