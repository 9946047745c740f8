#include "grid/db/columns/DBGridCols.h"

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"

namespace grid {

TtsDBGridCols::TtsDBGridCols(TtsCustomDBGrid* grid) : TtsGridCols(0, grid), dbGrid_(grid) {}

std::unique_ptr<TtsCol> TtsDBGridCols::CreateCol(int displayCol)
{
    if (displayCol == 0)
        return TtsGridCols::CreateCol(displayCol);
    return std::make_unique<TtsDBCol>(dbGrid_, displayCol);
}

TtsDBCol* TtsDBGridCols::GetCol(const plat::Variant& value) const
{
    return dbGrid_->GetCol(value);
}

TtsDBCol* TtsDBGridCols::FindFieldCol(const plat::TField* field) const
{
    return dbGrid_->FindFieldCol(field);
}

TtsFieldState TtsDBGridCols::FieldState() const
{
    return dbGrid_->FieldState();
}

void TtsDBGridCols::SetFieldState(TtsFieldState state)
{
    dbGrid_->SetFieldState(state);
}

}  // namespace grid
