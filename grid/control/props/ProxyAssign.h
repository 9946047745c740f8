#pragma once
// How a row or cell proxy takes another's properties: every published property
// but the font pair by name, then the combo, the parent-font flag, and the font
// only when the source has its own. The font comes last so that the parent-font
// flag cannot drop it again.
#include "grid/support/common/PropCopy.h"

namespace grid {

template <typename Proxy>
void tsAssignProxy(Proxy& dest, const Proxy& source)
{
    tsCopyProps(dest, source, "Font;ParentFont");
    dest.SetCombo(source.GetCombo());
    const bool parentFont = source.GetParentFont();
    dest.SetParentFont(parentFont);
    if (!parentFont)
        dest.SetFont(source.GetFont());
}

}  // namespace grid
