#pragma once
// The scene of the combo tests: Grid1 on a form, its first column a combo
// column whose list holds three entries, an edit box beside the grid and a
// second form; every event of the combo and the edit is logged in order.
#include <string>
#include <vector>

#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"

namespace grid::testing {

// The plain grid with the drop-down's inner operations open to the tests.
class ComboTestGrid : public TtsGrid {
public:
    ComboTestGrid() : TtsGrid(nullptr) {}
    using TtsBaseGrid::CellEditorShown;
    using TtsBaseGrid::CloseDropDown;
    using TtsBaseGrid::ComboSearchActive;
    using TtsBaseGrid::CurrentCellValue;
    using TtsBaseGrid::DropDownAt;
    using TtsBaseGrid::DropDownGrid;
};

// Grid1 of three columns and five rows holding beta in cell (1, 1), its first
// column a combo column whose list holds alpha, beta, gamma.
inline void MakeComboColumnGrid(TtsGrid& grid)
{
    grid.SetName("Grid1");
    grid.SetCols(3);
    grid.SetRows(5);
    grid.SetDefaultColWidth(60);
    grid.SetDefaultRowHeight(20);
    grid.SetStoreData(true);
    grid.SetCell(1, 1, plat::Variant("beta"));
    TtsCol& col = *grid.GridCols().Item(1);
    col.SetButtonType(btCombo);
    col.CreateCombo();
    TtsBaseGrid& list = *col.Combo()->ComboGrid();
    list.SetStoreData(true);
    list.SetRows(3);
    list.SetCell(1, 1, plat::Variant("alpha"));
    list.SetCell(1, 2, plat::Variant("beta"));
    list.SetCell(1, 3, plat::Variant("gamma"));
}

struct ComboScene {
    explicit ComboScene(plat::FakeClock& clock, int formLeft = 100, int formTop = 100) : sim(&clock)
    {
        form.SetBounds(formLeft, formTop, 320, 240);
        grid.SetParent(&form);
        grid.SetBorderStyle(plat::bsNone);
        grid.SetBounds(0, 0, 250, 150);
        MakeComboColumnGrid(grid);
        other.SetParent(&form);
        other.SetBounds(10, 180, 80, 20);
        otherForm.SetBounds(600, 100, 200, 150);
        BindEvents();
        form.SetVisible(true);
        sim.Focus(&grid);
        Paint();
        log.clear();
    }

    TtsCombo& Definition() { return *grid.GridCols().Item(1)->Combo(); }
    TtsBaseGrid& List() { return *grid.DropDownGrid(); }

    void BindEvents()
    {
        const auto cell = [this](const std::string& name) {
            return [this, name](plat::TObject*, TtsBaseGrid*, int col, int row) {
                log.push_back(name + "(" + std::to_string(col) + "," + std::to_string(row) + ")");
            };
        };
        grid.OnComboInit = cell("Init");
        grid.OnComboDropDown = cell("DropDown");
        grid.OnComboRollUp = cell("RollUp");
        grid.OnComboGetValue = [this](plat::TObject*, TtsBaseGrid*, int, int, int listRow, plat::Variant&) {
            log.push_back("GetValue(" + std::to_string(listRow) + ")");
        };
        grid.OnStartCellEdit = [this](plat::TObject*, int col, int row, bool&) {
            log.push_back("StartCell(" + std::to_string(col) + "," + std::to_string(row) + ")");
        };
        grid.OnCellEdit = [this](plat::TObject*, int col, int row, bool) {
            log.push_back("CellEdit(" + std::to_string(col) + "," + std::to_string(row) + ")");
        };
    }

    void Paint()
    {
        grid.Invalidate();
        grid.Update();
        plat::DispatchPendingMessages();
    }
    plat::TWinControl* Target()
    {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? focus : &grid;
    }
    void Press(std::uint16_t vk, plat::TShiftState shift = 0)
    {
        sim.PressKey(Target(), vk, shift);
        plat::DispatchPendingMessages();
    }
    // Opens the list of the current cell with F4.
    void Open()
    {
        Press(plat::VK_F4);
        Paint();
    }
    bool Open_() const { return grid.ComboDropDownVisible(); }
    // The focus is the grid's or its editor's.
    bool GridHasFocus() const
    {
        for (const plat::TWinControl* w = plat::GetFocus(); w != nullptr; w = w->Parent())
            if (w == &grid)
                return true;
        return false;
    }
    // The middle of a list row, in the list's client coordinates.
    plat::TPoint ListRowPoint(int row) { return plat::Point(10, (row - 1) * List().DefaultRowHeight() + 5); }

    plat::TForm form{nullptr};
    ComboTestGrid grid;
    plat::TEdit other{nullptr};
    plat::TForm otherForm{nullptr};
    plat::InputSimulator sim;
    std::vector<std::string> log;
};

}  // namespace grid::testing
