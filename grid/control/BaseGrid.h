#pragma once
// The grid engine on top of the grid base: data columns and rows numbered from
// 1 behind the row bar (display column 0) and the heading (display row 0), and
// the sparse properties of single cells.
#include <memory>
#include <vector>

#include "grid/control/CoordList.h"
#include "grid/control/GridTypes.h"
#include "grid/control/PropIds.h"
#include "grid/support/CustomGrid.h"
#include "grid/support/IntegerLists.h"
#include "grid/support/TSDateTimeDef.h"

namespace grid {

class TtsCellPropSet;
class TtsCellElement;
class TtsCombo;

class TtsBaseGrid : public TCustomGrid_ts {
public:
    explicit TtsBaseGrid(plat::TComponent* owner);
    ~TtsBaseGrid() override;

    // The numbers of data columns and rows.
    int Cols() const { return ColCount() - 1; }
    int Rows() const { return RowCount() - 1; }

    // Display positions of data columns and rows, and back.
    int DisplayColOf(int dataCol) const;
    int DisplayRowOf(int dataRow) const;
    int DataColOf(int displayCol) const;
    int DataRowOf(int displayRow) const;

    // The sparse cell properties and the index of the cells that have a record:
    // per data column the rows, per data row the columns.
    TtsCellPropSet& CellProps() { return *cellProps_; }
    TtsIntegerSetList& CellIndexByCol() { return cellIndexByCol_; }
    TtsIntegerSetList& CellIndexByRow() { return cellIndexByRow_; }
    // The cells whose record is selected for property editing.
    TtsCoordList& SelectedCells() { return selectedCells_; }
    // The record of a cell (none when it has none), through the one-entry cache.
    TtsCellElement* FindCellElement(int dataCol, int dataRow, bool checked);
    void InvalidateCellCache();
    int CellLookups() const { return cellLookups_; }

    // What the property records ask of their grid.
    std::unique_ptr<TtsCombo> CreateCombo();
    // A combo goes away; the grid releases it when it is the open one.
    void ComboRemoved(TtsCombo* combo);
    void ComboChanged(TtsCombo* combo);
    // Forgets the cached state of date-time editing.
    virtual void ResetDateTimeState() {}
    TtsDateTimeLink& DateTimeLink() { return *dateTimeLink_; }
    // The font a cell shows when it has no record.
    const plat::TFont& InheritedCellFont(int dataCol, int dataRow);
    // Draws a cell again at once; false when nothing was drawn (while painting).
    virtual bool RedrawCell(int displayCol, int displayRow);
    virtual void InvalidateCell(int displayCol, int displayRow);
    bool IsCurrentCell(int displayCol, int displayRow) const;
    // The in-cell editor shows the current cell's state again.
    virtual void RefreshEditor() {}
    void InvalidateFocus();
    // A cell's value, or what its editor shows, changed.
    void CellValueChanged(int dataCol, int dataRow);
    // While updates are suspended nothing is repainted.
    bool UpdatesSuspended() const { return updateCount_ > 0; }
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    bool Painting() const { return painting_; }
    bool Destroying() const { return HasState(plat::TComponentStateFlag::Destroying); }
    // The grid's error: its name and ": " in front of the message.
    [[noreturn]] void GridError(const std::string& message) const;

protected:
    void DrawGridCell(int col, int row, const plat::TRect& rect, TGridDrawState state) override;
    void CountsChangedNotify(int oldColCount, int oldRowCount) override;
    void Paint() override;

private:
    std::vector<int> displayColMap_;  // display column -> data column
    std::vector<int> displayRowMap_;  // display row -> data row
    TtsIntegerSetList cellIndexByCol_;
    TtsIntegerSetList cellIndexByRow_;
    std::unique_ptr<TtsCellPropSet> cellProps_;
    TtsCoordList selectedCells_;
    std::unique_ptr<TtsDateTimeLink> dateTimeLink_;

    struct CellCache {
        bool valid = false;
        int col = -1;
        int row = -1;
        TtsCellElement* element = nullptr;
    } cellCache_;
    int cellLookups_ = 0;
    int updateCount_ = 0;
    bool painting_ = false;
};

}  // namespace grid
