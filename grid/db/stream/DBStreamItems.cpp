// The record-keyed items of a bound grid's streams. Writing walks the grid's
// record-keyed sets node first, then the left and the right subtree, and names
// each record by its key; the shared proxy pointed at a key shows that record's
// properties, so the filer writes them by name. Reading gives each item its own
// proxy while the grid loads, which keeps what the stream wrote (DBProxy.h).
// Applying points each item's proxy at its record and assigns the proxy to
// itself while the grid applies stored items: exactly the properties that were
// read reach the record. A record the key no longer names, or a column the grid
// no longer has, is passed over.
#include "grid/db/stream/DBStreamItems.h"

#include <vector>

#include "grid/control/props/CellWalk.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/props/DBCellProxy.h"
#include "grid/db/props/DBPropElements.h"
#include "grid/db/props/DBRowProxy.h"
#include "grid/support/common/VariantRoutines.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/objects/PropInfo.h"

namespace grid {

// ---- Shared values -------------------------------------------------------------

const plat::Variant& tsDBNullVariant()
{
    static const plat::Variant value = plat::Variant::Null();
    return value;
}

const plat::Variant& tsDBNoBookmark()
{
    static const plat::Variant value{std::string()};
    return value;
}

namespace {

// Whether a stored key still names something the grid can hold properties for.
bool KeyNamesRecord(TtsCustomDBGrid& grid, const plat::Variant& key)
{
    if (grid.UsingRecordIds())
        return !key.IsEmptyOrNull();
    if (key.Type() != plat::TVarType::varString)
        return false;
    const plat::TDataSet* dataSet = grid.GetDataSet();
    return dataSet != nullptr && dataSet->BookmarkNamesRecord(key.AsString());
}

// Whether a stored cell's data column is one of the grid's: the columns are laid
// out from the fields before the items are applied, and a cell of a column the
// grid no longer has would make the grid refuse the whole layout.
bool ColNamesColumn(const TtsCustomDBGrid& grid, int dataCol) { return dataCol >= 1 && dataCol <= grid.Cols(); }

// Takes the first item away as many times as there were items, applying each.
template <typename Collection, typename Item, typename Apply>
void ApplyEach(Collection& collection, TtsCustomDBGrid& grid, Apply apply)
{
    struct Applying {
        TtsCustomDBGrid& grid;
        explicit Applying(TtsCustomDBGrid& g) : grid(g) { grid.SetApplyingStoredItems(true); }
        ~Applying() { grid.SetApplyingStoredItems(false); }
    } applying(grid);
    for (int n = collection.Count(); n > 0 && collection.Count() > 0; --n) {
        auto* item = static_cast<Item*>(collection.Items(0));
        if (KeyNamesRecord(grid, item->DataRow()))
            apply(*item);
        collection.Delete(0);
    }
}

void DeclareDataRow(plat::TFiler& filer, plat::Variant& dataRow)
{
    filer.DefineProperty(
        "DataRow", [&dataRow](plat::TReader& reader) { dataRow = tsReadVariant(reader); },
        [&dataRow](plat::TWriter& writer) { tsWriteVariant(writer, dataRow); }, true);
}

}  // namespace

// ---- Cells -------------------------------------------------------------------------

TtsDBCellCollection::TtsDBCellCollection(TtsCustomDBGrid* grid) : TtsCellCollection(grid) {}

TtsDBCellCollection::~TtsDBCellCollection() { Clear(); }

TtsCustomDBGrid& TtsDBCellCollection::DBGrid() const { return *static_cast<TtsCustomDBGrid*>(Grid()); }

std::unique_ptr<TtsCell> TtsDBCellCollection::CreateCell(TtsBaseGrid* grid)
{
    return std::make_unique<TtsDBCell>(static_cast<TtsCustomDBGrid*>(grid), tsDBNoBookmark(), 0);
}

std::unique_ptr<plat::TCollectionItem> TtsDBCellCollection::CreateItem()
{
    return std::make_unique<TtsDBCellItem>(*this);
}

void TtsDBCellCollection::ApplyItems()
{
    ApplyEach<TtsDBCellCollection, TtsDBCellItem>(*this, DBGrid(), [this](TtsDBCellItem& item) {
        if (!ColNamesColumn(DBGrid(), item.DataCol()))
            return;
        TtsDBCell* cell = item.GetCell();
        cell->Assign(cell);
    });
}

void TtsDBCellCollection::Fill()
{
    BeginUpdate();
    for (const TtsDBCellElement* element : tsPreOrderElements<TtsDBCellElement>(DBGrid().RecordCellProps())) {
        if (element->IsDefault())
            continue;
        auto* item = static_cast<TtsDBCellItem*>(Add());
        item->SetDataCol(element->DataCol());
        item->SetDataRow(element->Key());
    }
    EndUpdate();
}

TtsDBCellItem::TtsDBCellItem(plat::TCollection& collection)
    : plat::TCollectionItem(collection), dataRow_(tsDBNoBookmark())
{
    TtsCustomDBGrid& grid = Owner().DBGrid();
    if (grid.IsLoadingGrid() || grid.StreamedDataBound())
        ownCell_ = Owner().CreateCell(&grid);
}

TtsDBCellItem::~TtsDBCellItem() = default;

const plat::TPropTable& TtsDBCellItem::ClassProps()
{
    using I = TtsDBCellItem;
    static const plat::TPropTable table("TtsDBCellItem", nullptr,
                                        {plat::IntegerProp<I>("DataCol", &I::DataCol, &I::SetDataCol),
                                         plat::ClassProp<I>("Cell", &I::GetCell, nullptr)});
    return table;
}

void TtsDBCellItem::DeclareStreamProperties(plat::TFiler& filer) { DeclareDataRow(filer, dataRow_); }

TtsDBCellCollection& TtsDBCellItem::Owner() const { return static_cast<TtsDBCellCollection&>(Collection()); }

TtsDBCell* TtsDBCellItem::GetCell() const
{
    TtsCell& cell = ownCell_ ? *ownCell_ : Owner().SharedCell();
    cell.SetKey(dataCol_, dataRow_);
    return static_cast<TtsDBCell*>(&cell);
}

// ---- Rows --------------------------------------------------------------------------

TtsDBRowCollection::TtsDBRowCollection(TtsCustomDBGrid* grid)
    : TtsPropCollection(grid, nullptr), sharedRow_(std::make_unique<TtsDBRow>(grid, tsDBNoBookmark()))
{
}

TtsDBRowCollection::~TtsDBRowCollection() { Clear(); }

TtsCustomDBGrid& TtsDBRowCollection::DBGrid() const { return *static_cast<TtsCustomDBGrid*>(Grid()); }

std::unique_ptr<TtsDBRow> TtsDBRowCollection::CreateRow() { return std::make_unique<TtsDBRow>(&DBGrid(), tsDBNoBookmark()); }

std::unique_ptr<plat::TCollectionItem> TtsDBRowCollection::CreateItem()
{
    return std::make_unique<TtsDBRowItem>(*this);
}

void TtsDBRowCollection::ApplyItems()
{
    ApplyEach<TtsDBRowCollection, TtsDBRowItem>(*this, DBGrid(), [](TtsDBRowItem& item) {
        TtsDBRow* row = item.GetRow();
        row->Assign(row);
        // The selection is no published property of a row: its noted value goes by key.
        if (row->LoadedSelected())
            row->SetRowSelected(true);
    });
}

void TtsDBRowCollection::Fill()
{
    TtsCustomDBGrid& grid = DBGrid();
    BeginUpdate();
    std::vector<plat::Variant> keys;
    for (const TtsDBRowElement* element : tsPreOrderElements<TtsDBRowElement>(grid.RecordRowProps())) {
        static_cast<TtsDBRowItem*>(Add())->SetDataRow(element->Key());
        keys.push_back(element->Key());
    }
    // A selected record travels as a row item even without row properties.
    if (grid.DataActive() && !grid.UsingRecordIds()) {
        std::vector<plat::Variant> selected;
        plat::Variant key;
        grid.RecordSelection().GetLastSelected(key);
        while (!key.IsEmptyOrNull() && plat::VarToStr(key) != "") {
            selected.push_back(key);
            plat::Variant prior;
            grid.RecordSelection().GetPriorSelected(key, prior);
            key = prior;
        }
        for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
            bool known = false;
            for (const plat::Variant& k : keys)
                known = known || plat::VarToStr(k) == plat::VarToStr(*it);
            if (!known)
                static_cast<TtsDBRowItem*>(Add())->SetDataRow(*it);
        }
    }
    EndUpdate();
}

TtsDBRowItem::TtsDBRowItem(plat::TCollection& collection)
    : plat::TCollectionItem(collection), dataRow_(tsDBNoBookmark())
{
    TtsCustomDBGrid& grid = Owner().DBGrid();
    if (grid.IsLoadingGrid() || grid.StreamedDataBound())
        ownRow_ = Owner().CreateRow();
}

TtsDBRowItem::~TtsDBRowItem() = default;

const plat::TPropTable& TtsDBRowItem::ClassProps()
{
    using I = TtsDBRowItem;
    static const plat::TPropTable table("TtsDBRowItem", nullptr, {plat::ClassProp<I>("Row", &I::GetRow, nullptr)});
    return table;
}

void TtsDBRowItem::DeclareStreamProperties(plat::TFiler& filer) { DeclareDataRow(filer, dataRow_); }

TtsDBRowCollection& TtsDBRowItem::Owner() const { return static_cast<TtsDBRowCollection&>(Collection()); }

TtsDBRow* TtsDBRowItem::GetRow() const
{
    TtsDBRow& row = ownRow_ ? *ownRow_ : Owner().SharedRow();
    row.SetKey(dataRow_);
    return &row;
}

}  // namespace grid
