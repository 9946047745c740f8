#pragma once
// What the drawing routines know of one cell: where it lies, where its text,
// check box, picture and button go, and the attributes it is drawn with.
#include "grid/control/common/GridTypes.h"
#include "platform/ui/graphics/Font.h"
#include "platform/ui/graphics/Graphics.h"
#include "platform/ui/core/Types.h"

namespace grid {

struct TtsCellDrawRecord {
    int DisplayCol = 0;
    int DisplayRow = 0;
    int DataCol = 0;
    int DataRow = 0;
    TtsControlType ControlType = ctNone;
    // The cell's full extent without its own lines, not cut by the client edge.
    plat::TRect CellRect;
    // The visible part with the cell's own lines.
    plat::TRect PaintRect;
    // Where the text, the check box or the picture go.
    plat::TRect ContentRect;
    // The in-cell button, or a heading's sort button.
    plat::TRect ButtonRect;
    bool HasButton = false;
    // A shared font, or the grid's private font once something may change it.
    const plat::TFont* Font = nullptr;
    bool Is3D = false;
    // Left, right or centre as drawn.
    TtsHorzAlignment HorzAlignment = htaLeft;
    TtsVertAlignment VertAlignment = vtaTop;
    plat::TColor Color = plat::clWindow;
    // The in-cell editor shows this cell while it is drawn.
    bool EditorInCell = false;
    TtsWordWrap WordWrap = wwDefault;
    TtsButtonType ButtonType = btNone;
    TtsDropDownStyle DropDownStyle = ddDropDown;
    // clDefault: the picture's own transparent colour.
    plat::TColor TransparentColor = plat::clDefault;
};

}  // namespace grid
