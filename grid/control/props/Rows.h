#pragma once
// The rows of a grid. A row has an object only while one of its properties
// differs from its default; the heading row 0 always has one.
#include <memory>
#include <vector>

#include "grid/control/props/ItemProps.h"

namespace plat {
class TPropTable;
}

namespace grid {

class TtsRow : public TtsItemProps {
public:
    TtsRow(TtsBaseGrid* grid, int dataRow);

    // The properties a component stream carries, by their published names.
    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }
    // The alignment pair of older streams, read only.
    void DeclareStreamProperties(plat::TFiler& filer) override;

    int DataRow() const { return dataRow_; }
    int DisplayRow() const;
    // Moves the row to another display row among the data rows.
    void SetDisplayRow(int displayRow);

    int Height() const { return Size(); }
    // Sets the designed height too; a height the user drags does not.
    void SetHeight(int height) { SetSize(height); }
    void ChangeHeight(int height) { ChangeSize(height); }
    // The height last set through Height; a data row never given one has the
    // grid's remembered default height.
    int DesignedHeight() const;
    virtual void SetVisible(bool value);

    // Every property at its default, the grid's default height set and kept.
    virtual bool IsDefault() const;
    // Every property at its default and the grid's default height, whatever
    // height was last designed: nothing a stream would carry.
    bool HoldsOnlyDefaults() const;
    virtual bool CanRelease() const { return IsDefault(); }
    virtual void AssignProps(const TtsRow& source);
    // Makes dest a copy of this row: this row's grid, then its properties.
    virtual void AssignTo(TtsRow& dest) const;

protected:
    int DisplayPos() const override { return DisplayRow(); }
    bool HoldsCurrentCell() const override;
    void InvalidateItem() override;
    void ListSelected(bool selected) override;
    int GridSize() const override;
    void SetGridSize(int size) override;
    void SizeChanged() override;
    bool AssignItem(const TtsItemProps& source) override;
    void ResetItemProps(const TtsPropIdSet& props) override;
    void ReadOnlyChanged() override;
    void ControlTypeChanged() override;

private:
    friend class TtsBaseGrid;
    friend class TtsGridRows;
    int dataRow_;
};

// The row objects by data row, 0 to the grid's row count minus 1, with the
// display position and the id of every data row.
class TtsGridRows {
public:
    TtsGridRows(int count, TtsBaseGrid* grid);
    virtual ~TtsGridRows();
    TtsGridRows(const TtsGridRows&) = delete;
    TtsGridRows& operator=(const TtsGridRows&) = delete;

    int Count() const { return static_cast<int>(rows_.size()); }
    // The row object or none; the index is checked.
    TtsRow* GetRow(int index) const;
    // Unchecked.
    TtsRow* Item(int index) const { return rows_[static_cast<std::size_t>(index)].get(); }
    // Rows stand at the display position of their own number until one moves.
    int GetDisplayRow(int dataRow) const
    {
        return displayRows_.empty() ? dataRow : displayRows_[static_cast<std::size_t>(dataRow)];
    }
    // Sets an entry once the display array exists.
    void SetDisplayRow(int dataRow, int displayRow);
    // Makes the display array, each data row at its own number; once.
    void CreateRowMap();
    bool HasRowMap() const { return !displayRows_.empty(); }
    // Moves count entries (objects, display rows, ids) from index from to index
    // to; the object slots the move left are cleared. Moved objects take their new numbers.
    void MoveRange(int from, int to, int count);
    std::unique_ptr<TtsRow> TakeRow(int index);
    // Stores a row object at index (it takes that number).
    void PutRow(int index, std::unique_ptr<TtsRow> row);
    void SetRowId(int dataRow, int id) { ids_[static_cast<std::size_t>(dataRow)] = id; }
    int GetRowId(int dataRow) const { return ids_[static_cast<std::size_t>(dataRow)]; }
    // The row's object, made with the height the row has in the grid.
    TtsRow& EnsureRow(int index);
    // Frees a row object that holds nothing but defaults; never row 0's.
    void ReleaseIfDefault(int index);
    // The object's height, or the grid's default.
    int GetRowHeight(int index) const;
    // Stores a height without showing it (the grid's own sizes follow this way).
    void SetRowHeight(int index, int height);
    // A height the user gave the row: its designed height stays.
    void ChangeRowHeight(int index, int height);
    // The height last set through the property, or the grid's remembered
    // default; setting it keeps an object only where it differs.
    int GetDesignedHeight(int index) const;
    void SetDesignedHeight(int index, int height);
    // Frees a row's object (never row 0's), or those of a range.
    void FreeRow(int index);
    void FreeRange(int from, int to);
    void SetCount(int oldCount, int newCount);
    void SyncCount();

protected:
    virtual std::unique_ptr<TtsRow> CreateRow(int dataRow);

private:
    TtsBaseGrid* grid_;
    std::vector<std::unique_ptr<TtsRow>> rows_;
    std::vector<int> ids_;
    std::vector<int> displayRows_;
    int nextId_ = 0;
};

}  // namespace grid
