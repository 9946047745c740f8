#pragma once
// A plain grid of 4 x 6 data cells of 40 x 20 behind a row bar of 14 and a
// heading of 15, all in view, whose handlers log what keys did, in their
// order; the key a key-down leaves to the form is logged as "left".
#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/input/InputSimulator.h"

namespace grid::testing {

class KeyGrid : public TtsGrid {
public:
    KeyGrid() : TtsGrid(nullptr)
    {
        SetName("Grid1");
        SetBorderStyle(plat::bsNone);
        SetCols(4);
        SetRows(6);
        SetDefaultColWidth(40);
        SetDefaultRowHeight(20);
        SetRowBarWidth(14);
        SetHeadingHeight(15);
        SetBounds(0, 0, 200, 160);
        SetStoreData(true);
        OnKeyDown = [this](plat::TObject*, std::uint16_t& key, plat::TShiftState shift) {
            Log("KeyDown(" + Pair(key, shift) + ")");
        };
        OnColChanged = [this](plat::TObject*, int o, int n) { Log("ColChanged(" + Pair(o, n) + ")"); };
        OnRowChanged = [this](plat::TObject*, int o, int n) { Log("RowChanged(" + Pair(o, n) + ")"); };
        OnCellChanged = [this](plat::TObject*, int oc, int nc, int orow, int nr) {
            Log("CellChanged(" + Pair(oc, nc) + "," + Pair(orow, nr) + ")");
        };
        OnSelectChanged = [this](plat::TObject*, TtsSelectType t, bool by) {
            Log("SelectChanged(" + Pair(t, by) + ")");
        };
        OnGridStatusChanged = [this](plat::TObject*, TtsGridStatus o, TtsGridStatus n) {
            Log("GridStatusChanged(" + Pair(o, n) + ")");
        };
        OnHeadingClick = [this](plat::TObject*, int col) { Log("HeadingClick(" + std::to_string(col) + ")"); };
    }
    static std::string Pair(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }
    void Log(const std::string& entry) { log.push_back(entry); }
    void KeyDownGrid(std::uint16_t& key, plat::TShiftState shift) override
    {
        TtsGrid::KeyDownGrid(key, shift);
        Log("left(" + std::to_string(key) + ")");
    }
    // Six columns of 60 and thirty rows, in a window that shows three columns
    // and five rows whole: most cells lie out of view.
    void GrowBeyondTheWindow()
    {
        SetCols(6);
        SetRows(30);
        SetDefaultColWidth(60);
        SetBounds(0, 0, 200, 115);
    }
    // The program's move, so that a case starts where it says.
    void StartAt(int col, int row)
    {
        SetCurrentCellDisplay(col, row);
        log.clear();
    }
    // A key pressed with exactly these shift keys held.
    void Press(std::uint16_t vk, plat::TShiftState shift = 0)
    {
        plat::InputSimulator sim;
        plat::input::SyncModifiers(shift);
        sim.KeyDown(this, vk);
        sim.KeyUp(this, vk);
        plat::input::SyncModifiers(0);
    }
    std::vector<std::string> log;
};

}  // namespace grid::testing
