#pragma once
// The column table of a bound grid: every data column it makes is a column
// bound to a field (the row bar stays a plain column), found by number, by
// field name or by the field it shows.
#include <memory>

#include "grid/control/props/Columns.h"
#include "grid/db/core/DBGridTypes.h"

namespace plat {
class TField;
}

namespace grid {

class TtsCustomDBGrid;
class TtsDBCol;

class TtsDBGridCols : public TtsGridCols {
public:
    explicit TtsDBGridCols(TtsCustomDBGrid* grid);

    TtsCustomDBGrid* GetGrid() const { return dbGrid_; }
    // A data column number or a field name; the grid's error for a name no column has.
    TtsDBCol* GetCol(const plat::Variant& value) const;
    // The first data column, in data order, bound to field; none when no column is.
    TtsDBCol* FindFieldCol(const plat::TField* field) const;
    // The grid's FieldState.
    TtsFieldState FieldState() const;
    void SetFieldState(TtsFieldState state);

protected:
    std::unique_ptr<TtsCol> CreateCol(int displayCol) override;

private:
    TtsCustomDBGrid* dbGrid_;
};

}  // namespace grid
