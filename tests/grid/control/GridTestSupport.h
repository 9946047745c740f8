#pragma once
// Definition components with nothing behind them, for grids that only link them;
// a grid whose current edit may be refused; the error a call raises.
#include <functional>
#include <string>

#include "grid/control/plain/Grid.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/support/common/GridErrors.h"
#include "grid/support/definitions/TSDateTimeDef.h"
#include "grid/support/definitions/TSImageList.h"
#include "tests/grid/control/TypedEdit.h"
#include "tests/grid/support/EmptyDateTimeDef.h"

namespace grid::testing {

class EmptyImages : public TtsImageListComponent {
public:
    using TtsImageListComponent::TtsImageListComponent;
    TtsImageItem* GetImage(const plat::Variant&) const override { return nullptr; }
    std::string GetListName() const override { return Name(); }
    int IndexOfId(int) const override { return -1; }
    bool HasImage(const plat::Variant&) const override { return false; }
    int IndexOfName(const std::string&) const override { return -1; }
    plat::Variant NextImageKey(const plat::Variant& key) const override { return key; }
    plat::Variant PriorImageKey(const plat::Variant& key) const override { return key; }
};

// A plain grid named Grid1 whose program, by its own OnEndCellEdit handler, lets no
// edit of a cell end once HoldAnEdit typed a value into the current cell: the
// grid's own end-of-edit check then keeps the current cell.
class EditGuardGrid : public TtsGrid {
public:
    EditGuardGrid() : TtsGrid(nullptr)
    {
        SetName("Grid1");
        OnEndCellEdit = [this](plat::TObject*, int, int, bool& cancel) { cancel = refuseEnd; };
    }
    // Types value into the current cell, an edit the program refuses to end.
    bool HoldAnEdit(const std::string& value = "x")
    {
        refuseEnd = true;
        return TypeIntoCurrentCell(*this, value);
    }
    bool refuseEnd = false;
};

// The scroll scene the scrolling tests share: Grid1 with cols columns of 60 and rows
// rows of 20 behind a row bar of 14 and a heading of 15, borderless, 250 wide and 115
// high, so five rows show whole at y 15, 35, ... 95; the grid stores its data.
inline void LayOutScrollScene(TtsGrid& grid, int cols, int rows)
{
    grid.SetName("Grid1");
    grid.SetBorderStyle(plat::bsNone);
    grid.SetCols(cols);
    grid.SetRows(rows);
    grid.SetDefaultColWidth(60);
    grid.SetDefaultRowHeight(20);
    grid.SetRowBarWidth(14);
    grid.SetHeadingHeight(15);
    grid.SetBounds(0, 0, 250, 115);
    grid.SetStoreData(true);
}

// The message of what fn raises, prefixed with the exception's kind.
inline std::string Raised(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const EtsMaskError& e) {
        return std::string("mask: ") + e.what();
    } catch (const EInvalidGridOperation& e) {
        return std::string("grid: ") + e.what();
    }
    return "nothing";
}

}  // namespace grid::testing
