#pragma once
// Plain grids named Grid1 that write into one log which grid events fired, as a
// calling program sees them (LayoutEvents); LayoutGrid also logs what its layout
// asks of the parts that edit, move the current cell and redraw. The moves of the
// current cell run as in any grid.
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

class LayoutGrid : public LayoutEvents {
public:
    bool editMayEnd = true;
    std::vector<int> redrawParams;  // wParam of each WM_SETREDRAW

    // A refusal stands for an edit that may not end; otherwise the edit's own
    // verdict is given.
    bool CheckEndEdit(int col, int row, bool byUser) override
    {
        Log("CheckEndEdit", col, row);
        return editMayEnd && TtsGrid::CheckEndEdit(col, row, byUser);
    }
    void HideCellEditor(bool repaint) override
    {
        Log("HideEditor");
        TtsGrid::HideCellEditor(repaint);
    }
    void ShowCellEditor() override
    {
        Log("ShowEditor");
        TtsGrid::ShowCellEditor();
    }
    void RefreshTopLeft(bool force) override
    {
        TtsGrid::RefreshTopLeft(force);
        Log("RefreshTopLeft", force, Updating());
    }
    // The corrections of the current cell are noted and run.
    void GotoCol(int displayCol, bool hideFocus, bool selectableOnly, bool skipReadOnly) override
    {
        Log("GotoCol", displayCol, hideFocus, selectableOnly, skipReadOnly);
        TtsGrid::GotoCol(displayCol, hideFocus, selectableOnly, skipReadOnly);
    }
    void GotoRow(int displayRow, bool hideFocus, bool selectableOnly, bool skipReadOnly) override
    {
        Log("GotoRow", displayRow, hideFocus, selectableOnly, skipReadOnly);
        TtsGrid::GotoRow(displayRow, hideFocus, selectableOnly, skipReadOnly);
    }
    void GotoDataCell(int dataCol, int dataRow) override
    {
        Log("GotoDataCell", dataCol, dataRow);
        TtsGrid::GotoDataCell(dataCol, dataRow);
    }

protected:
    void WndProc(plat::TMessage& message) override
    {
        if (message.Msg == WM_SETREDRAW)
            redrawParams.push_back(static_cast<int>(message.WParam));
        TtsGrid::WndProc(message);
    }
};

}  // namespace grid::testing
