// What the grid does when a definition component changes or goes away.
#include "grid/control/core/GridDefinitionLinks.h"

#include "grid/control/core/BaseGrid.h"

namespace grid {

void TtsGridImageLink::ItemChanged() { grid_.Invalidate(); }

void TtsGridImageLink::ListChanged() { grid_.Invalidate(); }

void TtsGridDateTimeLink::ComponentRemoved(TtsDateTimeDefComponent* component)
{
    TtsDateTimeLink::ComponentRemoved(component);
    grid_.RemoveDateTimeDef(component);
}

}  // namespace grid
