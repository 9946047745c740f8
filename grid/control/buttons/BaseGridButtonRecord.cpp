// The draw record a cell's button is painted from when the cell's own content
// paint does not build it: after a paint handler drew the cell, and when one
// button's look changes under the mouse. It must come out as the content paint
// builds it, or the button area would change colour or lose its edge.
#include "grid/control/core/BaseGrid.h"

namespace grid {

// The rule the content paint uses when it puts the cell's value into the
// editor: an unselected current cell of an active edit mode, not a picture,
// while the editor is up and editing.
bool TtsBaseGrid::EditorDrawnInCell(const TtsCellDrawRecord& record, bool selected)
{
    if (selected || !EditModeActive() || activeControl_ == nullptr || record.ControlType == ctPicture ||
        !IsCurrentCell(record.DisplayCol, record.DisplayRow))
        return false;
    return EditorShowable() && (editorShown_ || parkedForShow_) && editing_;
}

void TtsBaseGrid::CompleteDrawRecord(TtsCellDrawRecord& record, bool selected)
{
    FillDrawRecord(record, EditorDrawnInCell(record, selected));
}

// Built without attributes and completed once, so the draw-info hook runs once
// for the repaint of a button as it does for the cell's.
bool TtsBaseGrid::ButtonDrawRecord(int displayCol, int displayRow, bool selected, TtsCellDrawRecord& record)
{
    GetCellDrawInfo(displayCol, displayRow, false, record);
    if (record.CellRect.IsEmpty())
        return false;
    CompleteDrawRecord(record, selected);
    return true;
}

}  // namespace grid
