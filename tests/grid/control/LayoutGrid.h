#pragma once
// A plain grid named Grid1 that writes into one log which layout events fired, as a
// calling program sees them.
#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"

namespace grid::testing {

class LayoutEvents : public TtsGrid {
public:
    LayoutEvents() : TtsGrid(nullptr)
    {
        SetName("Grid1");
        OnColCountChanged = [this](plat::TObject*, int o, int n) { Log("ColCount", o, n); };
        OnRowCountChanged = [this](plat::TObject*, int o, int n) { Log("RowCount", o, n); };
        OnTopLeftChanged = [this](plat::TObject*, int oc, int orow, int nc, int nr, bool by) {
            Log("TopLeft", oc, orow, nc, nr, by);
        };
        OnInsertRow = [this](plat::TObject*, int row, bool by) { Log("InsertRow", row, by); };
        OnDeleteRow = [this](plat::TObject*, int row, bool by) { Log("DeleteRow", row, by); };
        OnDeleteCol = [this](plat::TObject*, int col, bool by) { Log("DeleteCol", col, by); };
        OnRowMoved = [this](plat::TObject*, int to, int count, bool by) { Log("RowMoved", to, count, by); };
    }

    std::vector<std::string> log;

    template <typename... Args>
    void Log(const std::string& name, Args... args)
    {
        std::string text;
        ((text += (text.empty() ? "" : ",") + std::to_string(args)), ...);
        log.push_back(name + "(" + text + ")");
    }
    // The entries that start with prefix.
    std::vector<std::string> Logged(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& entry : log)
            if (entry.rfind(prefix, 0) == 0)
                found.push_back(entry);
        return found;
    }
};

}  // namespace grid::testing
