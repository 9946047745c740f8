#pragma once
// A plain grid that logs the change events in the order they fire, and each time
// the grid asks whether the edit may end on leaving the current cell
// ("CheckEndEdit(col,row,byUser)"), the grid's own answer given.
#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "grid/control/selection/CurrentCell.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/TypedEdit.h"

namespace grid::testing {

using Strings = std::vector<std::string>;

class EventLogGrid : public TtsGrid {
public:
    EventLogGrid() : TtsGrid(nullptr)
    {
        plat::Application();
        SetName("Grid1");
        OnColChanged = [this](plat::TObject*, int o, int n) { Log("Col", o, n); };
        OnRowChanged = [this](plat::TObject*, int o, int n) { Log("Row", o, n); };
        OnCellChanged = [this](plat::TObject*, int oc, int nc, int orow, int nr) { Log("Cell", oc, nc, orow, nr); };
        OnSelectChanged = [this](plat::TObject*, TtsSelectType t, bool by) { Log("Select", t, by); };
        OnGridStatusChanged = [this](plat::TObject*, TtsGridStatus o, TtsGridStatus n) { Log("Status", o, n); };
        OnMouseStatusChanged = [this](plat::TObject*, TtsMouseStatus o, TtsMouseStatus n) { Log("Mouse", o, n); };
    }

    template <typename... Args>
    void Log(const std::string& name, Args... args)
    {
        std::string text;
        ((text += (text.empty() ? "" : ",") + std::to_string(static_cast<int>(args))), ...);
        log.push_back(name + "(" + text + ")");
    }
    // Noted, then asked of the grid itself.
    bool CheckEndEdit(int col, int row, bool byUser) override
    {
        Log("CheckEndEdit", col, row, byUser);
        return TtsGrid::CheckEndEdit(col, row, byUser);
    }
    // Types value into the current cell, an edit the program's own OnEndCellEdit
    // handler then refuses to end.
    bool HoldAnEdit(const std::string& value = "x")
    {
        OnEndCellEdit = [](plat::TObject*, int, int, bool& cancel) { cancel = true; };
        return TypeIntoCurrentCell(*this, value);
    }

    Strings log;
};

}  // namespace grid::testing
