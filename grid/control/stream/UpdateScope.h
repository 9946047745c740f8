#pragma once
// Scopes the saving, loading and copying of a grid run in: an update of the
// grid, or a flag raised, both undone when the scope is left, also by an
// exception.
#include "grid/control/core/BaseGrid.h"

namespace grid {

class UpdateScope {
public:
    explicit UpdateScope(TtsBaseGrid& grid) : grid_(grid) { grid_.SetUpdating(true); }
    ~UpdateScope() { grid_.SetUpdating(false); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    TtsBaseGrid& grid_;
};

class FlagUp {
public:
    explicit FlagUp(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagUp() { flag_ = old_; }
    FlagUp(const FlagUp&) = delete;
    FlagUp& operator=(const FlagUp&) = delete;

private:
    bool& flag_;
    bool old_;
};

}  // namespace grid
