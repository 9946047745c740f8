// Elements compare record keys through their grid, so that bookmarks order as the
// dataset orders their records and record ids as the program's comparison says.
// A comparison that cannot be told (-2: the data not active) reads as "before",
// so such a key never finds an element.
#include "grid/db/DBPropElements.h"

#include "grid/db/CustomDBGrid.h"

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

// ---- Cell elements ---------------------------------------------------------

TtsDBCellElement::TtsDBCellElement(TtsCustomDBGrid* grid, const plat::Variant& key, int dataCol)
    : TtsCustomPropElement(grid), dataCol_(dataCol), key_(key)
{
}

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

}  // namespace grid
