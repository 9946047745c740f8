#include "grid/control/props/PropCollections.h"

#include <vector>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Cell.h"
#include "grid/control/props/CellWalk.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/PropElement.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/Rows.h"
#include "platform/rtl/Exceptions.h"

namespace grid {

namespace {

// A stored column number past this is no column of any grid: the stream is corrupt.
constexpr int kMaxStoredCol = 1 << 20;

template <typename Item>
plat::TCollection::ItemFactory FactoryOf()
{
    return [](plat::TCollection& collection) { return std::make_unique<Item>(collection); };
}

}  // namespace

// ---- collections ----

TtsPropCollection::TtsPropCollection(TtsBaseGrid* grid, ItemFactory factory)
    : plat::TCollection(std::move(factory)), grid_(grid)
{
}

TtsPropCollection::TtsPropCollection(TtsBaseGrid* grid) : TtsPropCollection(grid, FactoryOf<TtsRowItem>()) {}

void TtsPropCollection::Changed()
{
    for (int i = 0; i < Count(); ++i)
        if (auto* row = dynamic_cast<TtsRowItem*>(Items(i)))
            row->ReleaseIfDefault();
}

TtsColCollection::TtsColCollection(TtsBaseGrid* grid, bool byDataCol)
    : TtsPropCollection(grid, FactoryOf<TtsColItem>()), matchMode_(byDataCol ? 1 : 0)
{
}

TtsColCollection::~TtsColCollection()
{
    if (everyDisplayCol_)
        Grid()->ChangeEveryDisplayColWriters(-1);
}

void TtsColCollection::StoreEveryDisplayCol()
{
    if (everyDisplayCol_)
        return;
    everyDisplayCol_ = true;
    Grid()->ChangeEveryDisplayColWriters(1);
}

TtsCol* TtsColCollection::ScratchCol()
{
    if (!scratch_) {
        scratch_ = Grid()->CreateGridOfClass(Grid()->Owner(), TtsGridUse::SettingsOnly);
        if (scratch_->Cols() < 1)
            scratch_->SetCols(1);
    }
    return scratch_->GridCols().Item(1);
}

TtsCellCollection::TtsCellCollection(TtsBaseGrid* grid) : TtsPropCollection(grid, FactoryOf<TtsCellItem>()) {}

TtsCellCollection::~TtsCellCollection()
{
    // The items may share the proxy: they go first.
    Clear();
}

std::unique_ptr<TtsCell> TtsCellCollection::CreateCell(TtsBaseGrid* grid)
{
    return std::make_unique<TtsCell>(grid, 0, plat::Variant(0));
}

TtsCell& TtsCellCollection::SharedCell()
{
    if (!sharedCell_)
        sharedCell_ = CreateCell(Grid());
    return *sharedCell_;
}

// ---- column items ----

TtsColItem::TtsColItem(plat::TCollection& collection) : plat::TCollectionItem(collection) {}

const plat::TPropTable& TtsColItem::ClassProps()
{
    using I = TtsColItem;
    static const plat::TPropTable table("TtsColItem", nullptr,
                                        {plat::IntegerProp<I>("DataCol", &I::DataCol, &I::SetDataCol),
                                         plat::StringProp<I>("FieldName", &I::FieldName, &I::SetFieldName),
                                         plat::ClassProp<I>("Col", &I::Col, nullptr)});
    return table;
}

TtsColCollection& TtsColItem::Owner() const { return static_cast<TtsColCollection&>(Collection()); }

void TtsColItem::SetDataCol(int value)
{
    dataCol_ = value;
    if (Owner().MatchMode() == 1)
        col_ = Owner().Grid()->ColByVariant(plat::Variant(value));
}

void TtsColItem::SetFieldName(const std::string& value)
{
    fieldName_ = value;
    if (Owner().MatchMode() != 0)
        return;
    TtsBaseGrid& grid = *Owner().Grid();
    col_ = grid.GridCols().FindByFieldName(value);
    if (col_)
        col_->ResetProps(grid.LoadPropSet());
    if (dataCol_ < 1 || dataCol_ > kMaxStoredCol)
        throw plat::EReadError("Coluna gravada inválida: " + std::to_string(dataCol_));
    TtsIntegerList& map = grid.LoadColMap();
    if (map.Count() < dataCol_)
        map.SetCount(dataCol_);
    map.Put(dataCol_ - 1, col_ ? col_->DataCol() : 0);
}

TtsCol* TtsColItem::Col() const { return col_ ? col_ : Owner().ScratchCol(); }

void TtsColItem::Bind(TtsCol& col)
{
    col_ = &col;
    dataCol_ = col.DataCol();
    fieldName_ = col.FieldName();
}

// ---- row items ----

TtsRowItem::TtsRowItem(plat::TCollection& collection) : plat::TCollectionItem(collection) {}

const plat::TPropTable& TtsRowItem::ClassProps()
{
    using I = TtsRowItem;
    static const plat::TPropTable table("TtsRowItem", nullptr,
                                        {plat::IntegerProp<I>("DataRow", &I::DataRow, &I::SetDataRow),
                                         plat::IntegerProp<I>("DisplayRow", &I::DisplayRow, &I::SetDisplayRow),
                                         plat::BoolProp<I>("Selected", &I::Selected, &I::SetSelected, false),
                                         plat::ClassProp<I>("Row", &I::Row, nullptr).Stored([](const plat::TObject& o) {
                                             return static_cast<const I&>(o).RowHoldsSomething();
                                         })});
    return table;
}

TtsBaseGrid& TtsRowItem::Grid() const { return *static_cast<TtsPropCollection&>(Collection()).Grid(); }

void TtsRowItem::SetDataRow(int value)
{
    TtsBaseGrid& grid = Grid();
    grid.CheckIndex(TtsBaseGrid::ikRow, value, 1, grid.Rows());
    dataRow_ = value;
    bound_ = true;
    grid.GridRows().EnsureRow(value);
}

void TtsRowItem::SetDisplayRow(int value)
{
    displayRow_ = value;
    if (bound_)
        Grid().SetRowDisplayRow(dataRow_, value);
}

bool TtsRowItem::Selected() const { return bound_ && Grid().GetRowSelectedChecked(dataRow_); }

void TtsRowItem::SetSelected(bool value)
{
    if (bound_)
        Grid().SetRowSelected(dataRow_, value);
}

TtsRow* TtsRowItem::Row() const { return bound_ ? Grid().GridRows().Item(dataRow_) : nullptr; }

// However the row came to its default height (set back by the program or
// dragged back by the user), a row with nothing else of its own writes nothing:
// a reader would drop the object, and the stream must not depend on the road.
bool TtsRowItem::RowHoldsSomething() const
{
    const TtsRow* row = Row();
    return row != nullptr && !row->HoldsOnlyDefaults();
}

void TtsRowItem::Bind(int dataRow, int displayRow)
{
    dataRow_ = dataRow;
    displayRow_ = displayRow;
    bound_ = true;
}

void TtsRowItem::ReleaseIfDefault()
{
    if (bound_ && dataRow_ < Grid().GridRows().Count())
        Grid().GridRows().ReleaseIfDefault(dataRow_);
}

// ---- cell items ----

TtsCellItem::TtsCellItem(plat::TCollection& collection) : plat::TCollectionItem(collection)
{
    // While a grid loads, each item keeps its cell: a grid over records applies
    // the items only once its records are there.
    if (Owner().Grid()->IsLoadingGrid())
        ownCell_ = Owner().CreateCell(Owner().Grid());
}

TtsCellItem::~TtsCellItem() = default;

const plat::TPropTable& TtsCellItem::ClassProps()
{
    using I = TtsCellItem;
    static const plat::TPropTable table("TtsCellItem", nullptr,
                                        {plat::IntegerProp<I>("DataCol", &I::DataCol, &I::SetDataCol),
                                         plat::IntegerProp<I>("DataRow", &I::DataRow, &I::SetDataRow),
                                         plat::ClassProp<I>("Cell", &I::Cell, nullptr)});
    return table;
}

TtsCellCollection& TtsCellItem::Owner() const { return static_cast<TtsCellCollection&>(Collection()); }

TtsCell* TtsCellItem::Cell() const
{
    TtsCell& cell = ownCell_ ? *ownCell_ : Owner().SharedCell();
    cell.SetKey(dataCol_, plat::Variant(dataRow_));
    return &cell;
}

// ---- the grid's collections ----

std::unique_ptr<TtsColCollection> TtsBaseGrid::GetColCollection(bool nonDefaultOnly)
{
    auto collection = std::make_unique<TtsColCollection>(this, LoadByDataCol());
    if (!nonDefaultOnly)
        return collection;
    // Once a column moved, every column says where it stands: positions
    // written only where they differ from the column's number cannot put a
    // moved column back on its own number.
    const bool moved = AnyColMoved();
    if (moved)
        collection->StoreEveryDisplayCol();
    collection->BeginUpdate();
    for (int displayCol = 1; displayCol <= Cols(); ++displayCol) {
        TtsCol* col = cols_->Item(DataColnr(displayCol));
        if (moved || !col->IsDefault())
            static_cast<TtsColItem*>(collection->Add())->Bind(*col);
    }
    collection->EndUpdate();
    return collection;
}

std::unique_ptr<TtsPropCollection> TtsBaseGrid::GetRowCollection(bool nonDefaultOnly)
{
    auto collection = std::make_unique<TtsPropCollection>(this);
    if (!nonDefaultOnly)
        return collection;
    // As for the columns: once a row moved, every row says where it stands.
    const bool moved = AnyRowMoved();
    collection->BeginUpdate();
    for (int displayRow = 1; displayRow <= Rows(); ++displayRow) {
        const int dataRow = DataRownr(displayRow);
        const TtsRow* row = rows_->Item(dataRow);
        if (!moved && displayRow == dataRow && (row == nullptr || row->HoldsOnlyDefaults()))
            continue;
        static_cast<TtsRowItem*>(collection->Add())->Bind(dataRow, displayRow);
    }
    collection->EndUpdate();
    return collection;
}

std::unique_ptr<TtsCellCollection> TtsBaseGrid::GetCellCollection(bool nonDefaultOnly)
{
    auto collection = std::make_unique<TtsCellCollection>(this);
    if (!nonDefaultOnly)
        return collection;
    collection->BeginUpdate();
    for (const TtsCellElement* cell : tsCellElements(*cellProps_)) {
        if (cell->IsDefault())
            continue;
        auto* item = static_cast<TtsCellItem*>(collection->Add());
        item->SetDataCol(cell->DataCol());
        item->SetDataRow(cell->DataRow());
    }
    collection->EndUpdate();
    return collection;
}

}  // namespace grid
