// Elements compare record keys through their grid, so that bookmarks order as the
// dataset orders their records and record ids as the program's comparison says.
// A comparison that cannot be told (-2: the data not active) reads as "before",
// so such a key never finds an element.
#include "grid/db/props/DBPropElements.h"

#include "grid/control/props/Columns.h"
#include "grid/db/core/CustomDBGrid.h"

namespace grid {

namespace {

TtsCustomDBGrid* DBGridOf(TtsBaseGrid* grid)
{
    return static_cast<TtsCustomDBGrid*>(grid);
}

// Where the given key lies against an element's key, in the set's terms.
int KeyOrder(TtsBaseGrid* grid, const plat::Variant& given, const plat::Variant& own)
{
    const int order = DBGridOf(grid)->CompareRecordKeys(given, own);
    return order == 0 ? tsKeyEqual : order > 0 ? tsKeyAfter : tsKeyBefore;
}

}  // namespace

// ---- Row elements ----------------------------------------------------------

TtsDBRowElement::TtsDBRowElement(TtsCustomDBGrid* grid, const plat::Variant& key)
    : TtsCustomPropElement(grid), key_(key)
{
    if (grid != nullptr)
        grid->ClearRowElementCache();
}

// The window's row states may point at this element too: however it leaves its
// set (a reset, a cleared selection flag, a set copied over), they are dropped.
TtsDBRowElement::~TtsDBRowElement()
{
    if (grid_ != nullptr) {
        DBGridOf(grid_)->ClearRowElementCache();
        DBGridOf(grid_)->ClearRowStates();
    }
}

int TtsDBRowElement::CompareElement(const TtsCustomSet&, const TtsSetElement& other) const
{
    return KeyOrder(grid_, static_cast<const TtsDBRowElement&>(other).key_, key_);
}

int TtsDBRowElement::CompareKey(const TtsCustomSet&, TtsKey key) const
{
    return KeyOrder(grid_, key[0], key_);
}

std::unique_ptr<TtsSetElement> TtsDBRowElement::Clone(const TtsCustomSet& target) const
{
    auto copy = std::make_unique<TtsDBRowElement>(DBGridOf(static_cast<const TtsCustomPropSet&>(target).Grid()), key_);
    copy->Assign(*this);
    return copy;
}

void TtsDBRowElement::Assign(const TtsCustomElement& source)
{
    if (const auto* row = dynamic_cast<const TtsDBRowElement*>(&source))
        key_ = row->key_;
    TtsCustomPropElement::Assign(source);
}

void TtsDBRowElement::FontChanged()
{
    if (grid_ == nullptr)
        return;
    TtsCustomDBGrid* grid = DBGridOf(grid_);
    const int row = grid->KeyRow(key_);
    if (row > 0 && grid->RedrawRow(row) && row == grid->Row())
        grid->RefreshEditor();
}

// ---- Cell elements ---------------------------------------------------------

TtsDBCellElement::TtsDBCellElement(TtsCustomDBGrid* grid, const plat::Variant& key, int dataCol)
    : TtsCustomPropElement(grid), dataCol_(dataCol), key_(key)
{
    if (grid != nullptr)
        grid->InvalidateCellCache();
}

TtsDBCellElement::~TtsDBCellElement()
{
    if (grid_ != nullptr)
        grid_->InvalidateCellCache();
}

TtsCustomDBGrid* TtsDBCellElement::DBGrid() const { return DBGridOf(grid_); }

int TtsDBCellElement::CompareElement(const TtsCustomSet& set, const TtsSetElement& other) const
{
    const auto& cell = static_cast<const TtsDBCellElement&>(other);
    const plat::Variant key[] = {plat::Variant(cell.dataCol_), cell.key_};
    return CompareKey(set, key);
}

int TtsDBCellElement::CompareKey(const TtsCustomSet&, TtsKey key) const
{
    const int dataCol = key[0].AsInteger();
    if (dataCol != dataCol_)
        return dataCol < dataCol_ ? tsKeyBefore : tsKeyAfter;
    return KeyOrder(grid_, key[1], key_);
}

std::unique_ptr<TtsSetElement> TtsDBCellElement::Clone(const TtsCustomSet& target) const
{
    auto copy = std::make_unique<TtsDBCellElement>(DBGridOf(static_cast<const TtsCustomPropSet&>(target).Grid()), key_,
                                                   dataCol_);
    copy->Assign(*this);
    return copy;
}

void TtsDBCellElement::Assign(const TtsCustomElement& source)
{
    if (const auto* cell = dynamic_cast<const TtsDBCellElement*>(&source)) {
        dataCol_ = cell->dataCol_;
        key_ = cell->key_;
    }
    TtsCustomPropElement::Assign(source);
}

void TtsDBCellElement::FontChanged()
{
    if (grid_ == nullptr)
        return;
    TtsCustomDBGrid* grid = DBGrid();
    const int row = grid->KeyRow(key_);
    if (dataCol_ < 1 || dataCol_ > grid->ColCount() - 1 || row <= 0)
        return;
    const int displayCol = grid->GetColDisplayCol(dataCol_);
    if (grid->RedrawCell(displayCol, row) && grid->IsCurrentCell(displayCol, row))
        grid->RefreshEditor();
}

void TtsDBCellElement::CreateCombo()
{
    if (Combo() != nullptr || grid_ == nullptr)
        return;
    TtsCustomPropElement::CreateCombo();
    TtsCustomDBGrid* grid = DBGrid();
    if (Combo() != nullptr && dataCol_ >= 1 && dataCol_ <= grid->Cols())
        grid->SetComboGridColWidth(*Combo(), grid->GridCols().Item(dataCol_)->Width() + 10);
}

// ---- Sets ------------------------------------------------------------------

TtsDBPropSet::TtsDBPropSet(TtsCustomDBGrid* grid) : TtsCustomPropSet(grid) {}

bool TtsDBPropSet::RemoveIfDefault(TtsCustomPropElement* element)
{
    if (!element->IsDefault())
        return false;
    RemoveElement(element);
    return true;
}

std::unique_ptr<TtsCustomPropElement> TtsDBRowPropSet::CreateElement(TtsKey key)
{
    return std::make_unique<TtsDBRowElement>(DBGridOf(grid_), key[0]);
}

void TtsDBRowPropSet::RemoveElement(TtsCustomPropElement* element)
{
    const plat::Variant key[] = {static_cast<TtsDBRowElement*>(element)->Key()};
    Remove(key);
}

bool TtsDBRowPropSet::SetPropValue(TtsKey key, TtsCustomPropElement*& element, const plat::Variant& value, TtsPropId id,
                                   int kind, bool repaint)
{
    // A copy: the element may be freed on the way.
    const plat::Variant recordKey = element != nullptr ? static_cast<TtsDBRowElement*>(element)->Key() : key[0];
    TtsCustomDBGrid* grid = DBGridOf(grid_);
    grid->ClearRowStates();
    if (!TtsDBPropSet::SetPropValue(key, element, value, id, kind, false))
        return false;
    if (id == prMaskName)
        grid->CellMaskChanged(grid->DataColnr(grid->Col()), recordKey);
    else if (repaint)
        grid->RecordElementChanged(recordKey, id);
    return true;
}

void TtsDBRowPropSet::SetSelected(TtsKey key, TtsCustomPropElement*& element, bool value)
{
    DBGridOf(grid_)->ClearRowStates();
    TtsDBPropSet::SetSelected(key, element, value);
}

std::unique_ptr<TtsCustomPropElement> TtsDBCellPropSet::CreateElement(TtsKey key)
{
    return std::make_unique<TtsDBCellElement>(DBGridOf(grid_), key[1], key[0].AsInteger());
}

void TtsDBCellPropSet::RemoveElement(TtsCustomPropElement* element)
{
    const auto* cell = static_cast<TtsDBCellElement*>(element);
    const plat::Variant key[] = {plat::Variant(cell->DataCol()), cell->Key()};
    Remove(key);
}

bool TtsDBCellPropSet::SetPropValue(TtsKey key, TtsCustomPropElement*& element, const plat::Variant& value,
                                    TtsPropId id, int kind, bool repaint)
{
    const auto* cell = static_cast<const TtsDBCellElement*>(element);
    const int dataCol = cell != nullptr ? cell->DataCol() : key[0].AsInteger();
    const plat::Variant recordKey = cell != nullptr ? cell->Key() : key[1];
    if (!TtsDBPropSet::SetPropValue(key, element, value, id, kind, false))
        return false;
    TtsCustomDBGrid* grid = DBGridOf(grid_);
    if (grid->Destroying() || dataCol < 1 || dataCol > grid->ColCount() - 1)
        return true;
    if (id == prMaskName)
        grid->CellMaskChanged(dataCol, recordKey);
    else if (repaint)
        RepaintCell(dataCol, recordKey, TtsBaseGrid::IsRedrawOnlyProp(id));
    return true;
}

void TtsDBCellPropSet::RepaintCell(int dataCol, const plat::Variant& key, bool layoutProperty)
{
    TtsCustomDBGrid* grid = DBGridOf(grid_);
    const int displayCol = grid->GetColDisplayCol(dataCol);
    const int row = grid->KeyRow(key);
    if (row < 1 || row > grid->RowCount() - 1)
        return;
    bool repainted = true;
    if (layoutProperty)
        repainted = grid->RedrawCell(displayCol, row);
    else
        grid->InvalidateCell(displayCol, row);
    if (repainted && grid->IsCurrentCell(displayCol, row))
        grid->RefreshEditor();
}

}  // namespace grid
