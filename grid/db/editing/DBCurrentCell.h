#pragma once
// The current cell of the data-aware grid. The plain grid's current cell names
// its row by number; a bound grid's current row shows the current record, so this
// one reads and writes the current record's fields by its key, also while the
// record's row is scrolled out of view. Unbound it is the plain current cell.
#include "grid/control/selection/CurrentCell.h"
#include "platform/rtl/variant/Variant.h"

namespace grid {

class TtsCustomDBGrid;

class TtsDBCurrentCell : public TtsCurrentCell {
public:
    explicit TtsDBCurrentCell(TtsCustomDBGrid* grid);

    TtsCustomDBGrid& GetGrid() const { return *grid_; }
    // The current record's bookmark while bound, the current data row unbound.
    void GetRowKey(plat::Variant& key) const;

    void LoadValue() override;
    // The height in pixels, and the line count, of the current record's text
    // (the interface's names: GetTextWidth answers the height).
    int GetTextWidth() override;
    int GetTextHeight() override;
    // Out of view the value goes straight into the current record's field.
    bool SetValue(const plat::Variant& value, bool asUserEdit, bool repaint) override;
    void InsertRow(int dataCol) override;
    // Out of view the whole text is selected when the editor is loaded for the
    // record again, as typing brings it back.
    void SelectAll() override;
    // Brings the current record's cell into view.
    void Refresh() override;

private:
    // Loads the value, then measures the current record's text; 0 without an editor.
    int MeasureText(int (TtsCustomDBGrid::*measure)(int, const plat::Variant&));

    TtsCustomDBGrid* grid_;
};

}  // namespace grid
