#pragma once
// The grid's dataset position, saved where work begins that moves the dataset
// behind the user's back and moved back when that work ends, also by a failure.
#include "grid/db/core/CustomDBGrid.h"

namespace grid {

class TtsSavedDatasetPosition {
public:
    explicit TtsSavedDatasetPosition(TtsCustomDBGrid& grid) : grid_(grid), position_(grid.SaveDatasetPosition()) {}
    ~TtsSavedDatasetPosition() { grid_.RestoreDatasetPosition(position_, true); }
    TtsSavedDatasetPosition(const TtsSavedDatasetPosition&) = delete;
    TtsSavedDatasetPosition& operator=(const TtsSavedDatasetPosition&) = delete;

private:
    TtsCustomDBGrid& grid_;
    TtsDatasetPosition position_;
};

}  // namespace grid
