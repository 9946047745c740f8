#pragma once
// The row and cell items a bound grid streams. A bound grid keeps its row and
// cell properties by record, so an item names a record key (and, for a cell, a
// data column) instead of a row number. Items read from a stream keep what was
// read in a proxy of their own until the grid's records are there; applying
// them writes exactly those properties to the records they name.
#include <memory>

#include "grid/control/props/PropCollections.h"
#include "platform/rtl/objects/Collection.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {
class TFiler;
}

namespace grid {

class TtsCustomDBGrid;
class TtsDBCell;
class TtsDBRow;

// The shared values that mean "no value" and "no record" across the data-aware grid.
const plat::Variant& tsDBNullVariant();
const plat::Variant& tsDBNoBookmark();

class TtsDBCellCollection : public TtsCellCollection {
public:
    explicit TtsDBCellCollection(TtsCustomDBGrid* grid);
    ~TtsDBCellCollection() override;

    TtsCustomDBGrid& DBGrid() const;
    // A record's cell proxy at data column 0 and no record.
    std::unique_ptr<TtsCell> CreateCell(TtsBaseGrid* grid) override;
    // Each item's properties go to its record's cell; the items go with them.
    void ApplyItems() override;
    // Fills the collection with the cells of the grid's record-keyed set that are not default.
    void Fill();

protected:
    std::unique_ptr<plat::TCollectionItem> CreateItem() override;
};

class TtsDBCellItem : public plat::TCollectionItem {
public:
    explicit TtsDBCellItem(plat::TCollection& collection);
    ~TtsDBCellItem() override;

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }
    // "DataRow" is the record key, stored whatever its kind.
    void DeclareStreamProperties(plat::TFiler& filer) override;

    int DataCol() const { return dataCol_; }
    void SetDataCol(int value) { dataCol_ = value; }
    const plat::Variant& DataRow() const { return dataRow_; }
    void SetDataRow(const plat::Variant& value) { dataRow_ = value; }
    // The item's proxy (its own while the grid was loading, else the shared one),
    // pointed at the item's cell.
    TtsDBCell* GetCell() const;

private:
    TtsDBCellCollection& Owner() const;

    std::unique_ptr<TtsCell> ownCell_;
    int dataCol_ = 0;
    plat::Variant dataRow_;
};

class TtsDBRowCollection : public TtsPropCollection {
public:
    explicit TtsDBRowCollection(TtsCustomDBGrid* grid);
    ~TtsDBRowCollection() override;

    TtsCustomDBGrid& DBGrid() const;
    // A record's row proxy for no record.
    virtual std::unique_ptr<TtsDBRow> CreateRow();
    virtual void ApplyItems();
    TtsDBRow& SharedRow() const { return *sharedRow_; }
    // Fills the collection with every record that has row properties, then the
    // selected records that have none.
    void Fill();

protected:
    std::unique_ptr<plat::TCollectionItem> CreateItem() override;
    // The plain grid's release of default rows means nothing here.
    void Changed() override {}

private:
    std::unique_ptr<TtsDBRow> sharedRow_;
};

class TtsDBRowItem : public plat::TCollectionItem {
public:
    explicit TtsDBRowItem(plat::TCollection& collection);
    ~TtsDBRowItem() override;

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }
    void DeclareStreamProperties(plat::TFiler& filer) override;

    const plat::Variant& DataRow() const { return dataRow_; }
    void SetDataRow(const plat::Variant& value) { dataRow_ = value; }
    TtsDBRow* GetRow() const;

private:
    TtsDBRowCollection& Owner() const;

    std::unique_ptr<TtsDBRow> ownRow_;
    plat::Variant dataRow_;
};

}  // namespace grid
