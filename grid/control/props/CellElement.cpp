#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/PropElement.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"

namespace grid {

TtsCellElement::TtsCellElement(TtsBaseGrid* grid, int dataCol, int dataRow)
    : TtsCustomPropElement(grid), dataCol_(dataCol), dataRow_(dataRow)
{
}

void TtsCellElement::SetKey(int dataCol, int dataRow)
{
    dataCol_ = dataCol;
    dataRow_ = dataRow;
}

int TtsCellElement::Order(int col, int row) const
{
    if (row != dataRow_)
        return row < dataRow_ ? tsKeyBefore : tsKeyAfter;
    if (col != dataCol_)
        return col < dataCol_ ? tsKeyBefore : tsKeyAfter;
    return tsKeyEqual;
}

int TtsCellElement::CompareElement(const TtsCustomSet&, const TtsSetElement& other) const
{
    const auto& cell = static_cast<const TtsCellElement&>(other);
    return Order(cell.dataCol_, cell.dataRow_);
}

int TtsCellElement::CompareKey(const TtsCustomSet&, TtsKey key) const
{
    return Order(key[0].AsInteger(), key[1].AsInteger());
}

std::unique_ptr<TtsSetElement> TtsCellElement::Clone(const TtsCustomSet& target) const
{
    const auto& set = static_cast<const TtsCustomPropSet&>(target);
    auto copy = std::make_unique<TtsCellElement>(set.Grid(), dataCol_, dataRow_);
    copy->Assign(*this);
    return copy;
}

void TtsCellElement::Assign(const TtsCustomElement& source)
{
    if (const auto* cell = dynamic_cast<const TtsCellElement*>(&source))
        SetKey(cell->dataCol_, cell->dataRow_);
    AssignProps(source);
}

void TtsCellElement::RedrawCell()
{
    if (grid_ == nullptr)
        return;
    const int col = grid_->DisplayColOf(dataCol_);
    const int row = grid_->DisplayRowOf(dataRow_);
    if (grid_->RedrawCell(col, row) && grid_->IsCurrentCell(col, row))
        grid_->RefreshEditor();
}

void TtsCellElement::FontChanged()
{
    if (FontLocked())
        return;
    TtsCustomPropElement::FontChanged();
    RedrawCell();
}

void TtsCellElement::SetParentFont(bool value)
{
    if (value == ParentFont())
        return;
    TtsCustomPropElement::SetParentFont(value);
    if (grid_ == nullptr)
        return;
    if (!value) {
        CopyFontLocked(&grid_->Font());
    } else if (Selected()) {
        if (Font() != nullptr)
            CopyFontLocked(&grid_->Font());
        RedrawCell();
    } else {
        DropFontCopy();
    }
}

void TtsCellElement::RefreshFont()
{
    if (ParentFont() && Font() != nullptr && grid_ != nullptr)
        CopyFontLocked(&grid_->InheritedCellFont(dataCol_, dataRow_));
}

void TtsCellElement::CreateCombo()
{
    const bool had = Combo() != nullptr;
    TtsCustomPropElement::CreateCombo();
    if (had || Combo() == nullptr || Grid() == nullptr)
        return;
    const int displayCol = Grid()->DisplayColOf(dataCol_);
    if (displayCol > 0)
        Combo()->ComboGrid()->SetComboColWidth(Grid()->GetColWidths(displayCol));
}

}  // namespace grid
