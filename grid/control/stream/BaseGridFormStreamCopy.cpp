// A form stream the grid refuses leaves the grid as it was. The platform's
// reader applies each property as it reads it, so a refusal found at the third
// property would leave the first two applied: the first property a form stream
// sets keeps a copy of the grid, a refusal of the grid or of its own entries
// puts the copy back before the error goes on, and a stream read whole drops
// it. A saved layout needs none of this: it is tried on a copy first.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/PropCollections.h"
#include "grid/control/stream/UpdateScope.h"

namespace grid {

void TtsBaseGrid::KeepFormStreamCopy()
{
    if (!HasState(plat::TComponentStateFlag::Reading)) {
        // Left from a stream the reader itself refused: no read is running.
        formStreamCopy_.reset();
        return;
    }
    if (formStreamCopy_ || restoringFormStream_ || loadingGrid_ || ParentGrid() != nullptr)
        return;
    std::unique_ptr<TtsBaseGrid> copy = CreateGridOfClass(Owner(), TtsGridUse::SettingsOnly);
    copy->AssignGrid(*this, TtsPropKinds::FromBits(15), true);
    formStreamBounds_ = BoundsRect();
    formStreamVisible_ = Visible();
    formStreamTabOrder_ = KeptSettings().TabOrder;
    formStreamCopy_ = std::move(copy);
}

void TtsBaseGrid::RestoreFormStreamCopy()
{
    const std::unique_ptr<TtsBaseGrid> copy = std::move(formStreamCopy_);
    if (!copy)
        return;
    loadedCells_.reset();
    const FlagUp restoring(restoringFormStream_);
    AssignGrid(*copy, TtsPropKinds::FromBits(15), true);
    SetBounds(formStreamBounds_.Left, formStreamBounds_.Top, formStreamBounds_.Right - formStreamBounds_.Left,
              formStreamBounds_.Bottom - formStreamBounds_.Top);
    SetVisible(formStreamVisible_);
    KeptSettings().TabOrder = formStreamTabOrder_;
}

}  // namespace grid
