#pragma once
// The collections in which a grid streams the properties of its columns, rows
// and cells: each item names one column, row or cell and carries its property
// object, so that the component filer writes and reads the properties by their
// published names. The names an item binds by come before the property object,
// so a reader binds the item before the properties arrive.
#include <memory>
#include <string>

#include "platform/rtl/objects/Collection.h"
#include "platform/rtl/objects/PropInfo.h"

namespace grid {

class TtsBaseGrid;
class TtsCell;
class TtsCol;
class TtsRow;

class TtsPropCollection : public plat::TCollection {
public:
    TtsPropCollection(TtsBaseGrid* grid, ItemFactory factory);
    // A collection of rows (TtsRowItem).
    explicit TtsPropCollection(TtsBaseGrid* grid);

    TtsBaseGrid* Grid() const { return grid_; }

protected:
    // Once items were read: a row the stream only moved keeps no object that is all default.
    void Changed() override;

private:
    TtsBaseGrid* grid_;
};

class TtsColCollection : public TtsPropCollection {
public:
    // byDataCol: stored columns bind by data column, else by field name.
    explicit TtsColCollection(TtsBaseGrid* grid, bool byDataCol = true);
    ~TtsColCollection() override;

    // 1 binds by data column, 0 by field name.
    int MatchMode() const { return matchMode_; }
    // Column 1 of a grid of the owning grid's class, made on first need, into
    // which the properties of a stored column that matches none are read and dropped.
    TtsCol* ScratchCol();
    TtsBaseGrid* ScratchGrid() const { return scratch_.get(); }
    // Every column of the grid writes its display position while this collection lives.
    void StoreEveryDisplayCol();

private:
    bool everyDisplayCol_ = false;
    int matchMode_;
    std::unique_ptr<TtsBaseGrid> scratch_;
};

class TtsCellCollection : public TtsPropCollection {
public:
    explicit TtsCellCollection(TtsBaseGrid* grid);
    ~TtsCellCollection() override;

    // A new proxy of grid at data column 0 and data row 0 (a grid over records gives its own kind).
    virtual std::unique_ptr<TtsCell> CreateCell(TtsBaseGrid* grid);
    // A grid over records applies its items once its records are there.
    virtual void ApplyItems() {}
    // The proxy items share while the grid is not being loaded; made on first need.
    TtsCell& SharedCell();

private:
    std::unique_ptr<TtsCell> sharedCell_;
};

class TtsColItem : public plat::TCollectionItem {
public:
    explicit TtsColItem(plat::TCollection& collection);

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }

    int DataCol() const { return dataCol_; }
    // Binds to the grid's column of that data column when matching by data column.
    void SetDataCol(int value);
    const std::string& FieldName() const { return fieldName_; }
    // Binds to the column of that field name when matching by field name.
    void SetFieldName(const std::string& value);
    // The bound column, or the scratch column of the collection when none is bound.
    TtsCol* Col() const;
    TtsCol* BoundCol() const { return col_; }
    // For writing: the item names and carries col.
    void Bind(TtsCol& col);

private:
    TtsColCollection& Owner() const;

    int dataCol_ = 0;
    std::string fieldName_;
    TtsCol* col_ = nullptr;
};

class TtsRowItem : public plat::TCollectionItem {
public:
    explicit TtsRowItem(plat::TCollection& collection);

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }

    int DataRow() const { return dataRow_; }
    // Binds to the data row, which gets its row object (range checked).
    void SetDataRow(int value);
    int DisplayRow() const { return displayRow_; }
    // Moves the bound data row to that display row.
    void SetDisplayRow(int value);
    // The bound data row in the grid's row selection.
    bool Selected() const;
    void SetSelected(bool value);
    // The row object of the bound data row, none while it has none.
    TtsRow* Row() const;
    // Whether the row object is written: it holds more than the defaults.
    bool RowHoldsSomething() const;
    // For writing: the item names a data row at a display row.
    void Bind(int dataRow, int displayRow);
    // Frees the row object of the bound data row when it is all default.
    void ReleaseIfDefault();

private:
    TtsBaseGrid& Grid() const;

    int dataRow_ = 0;
    int displayRow_ = 0;
    bool bound_ = false;
};

class TtsCellItem : public plat::TCollectionItem {
public:
    explicit TtsCellItem(plat::TCollection& collection);
    ~TtsCellItem() override;

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }

    int DataCol() const { return dataCol_; }
    void SetDataCol(int value) { dataCol_ = value; }
    int DataRow() const { return dataRow_; }
    void SetDataRow(int value) { dataRow_ = value; }
    // The item's proxy pointed at its cell: setting properties through it gives the cell a record.
    TtsCell* Cell() const;
    bool OwnsCell() const { return ownCell_ != nullptr; }

private:
    TtsCellCollection& Owner() const;

    int dataCol_ = 0;
    int dataRow_ = 0;
    std::unique_ptr<TtsCell> ownCell_;
};

}  // namespace grid
