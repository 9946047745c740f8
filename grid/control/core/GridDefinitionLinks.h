#pragma once
// The grid's links to its definition components: masks, image lists and
// date-time definitions. A changed image list repaints the grid; a freed
// date-time definition leaves the grid and every column, row and cell that
// named it, so none of them keeps a pointer to a freed component.
#include "grid/support/definitions/TSDateTimeDef.h"
#include "grid/support/definitions/TSImageList.h"
#include "grid/support/definitions/TSMask.h"

namespace grid {

class TtsBaseGrid;

class TtsGridMaskLink : public TtsMaskLink {};

class TtsGridImageLink : public TtsImageLink {
public:
    explicit TtsGridImageLink(TtsBaseGrid& grid) : grid_(grid) {}
    void ItemChanged() override;
    void ListChanged() override;

private:
    TtsBaseGrid& grid_;
};

class TtsGridDateTimeLink : public TtsDateTimeLink {
public:
    explicit TtsGridDateTimeLink(TtsBaseGrid& grid) : grid_(grid) {}
    void ComponentRemoved(TtsDateTimeDefComponent* component) override;

private:
    TtsBaseGrid& grid_;
};

}  // namespace grid
