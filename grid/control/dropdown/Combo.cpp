// A combo keeps no settings of its own: each Get reads its list, each Set
// writes the list only when the value differs, so that a list copied, streamed
// or reset carries the definition whole.
#include "grid/control/dropdown/Combo.h"

#include "grid/control/core/BaseGrid.h"
#include "grid/control/stream/UpdateScope.h"

namespace grid {

// --- life ------------------------------------------------------------------------------

TtsCombo::TtsCombo(TtsBaseGrid* grid) : TtsCombo(grid, grid->CreateComboGrid()) {}

TtsCombo::TtsCombo(TtsBaseGrid* grid, std::unique_ptr<TtsBaseGrid> list) : grid_(grid), list_(std::move(list))
{
    SetUp();
}

TtsCombo::~TtsCombo()
{
    if (grid_ != nullptr)
        grid_->ComboRemoved(this);
}

void TtsCombo::SetUp()
{
    list_->SetOwnerCombo(this);
    list_->SetParentGrid(grid_);
    list_->SetVisible(false);
    // A list read from a stream gets its look and entries from the stream, but
    // no stream carries what makes it a list: that it gets here all the same.
    if (!grid_->IsLoadingGrid()) {
        grid_->InitComboGrid(*list_);
        grid_->InitCombo(*this);
    } else {
        grid_->StyleComboList(*list_);
    }
}

// --- settings --------------------------------------------------------------------------

namespace {

template <typename T, typename Set>
void Write(TtsBaseGrid& list, T current, T value, Set set)
{
    if (current != value)
        (list.*set)(value);
}

}  // namespace

int TtsCombo::DropDownRows() const { return list_->DropDownRows(); }
int TtsCombo::DropDownCols() const { return list_->DropDownCols(); }
int TtsCombo::ValueCol() const { return list_->ValueCol(); }
int TtsCombo::ComboDisplayCol() const { return list_->ComboDisplayCol(); }
bool TtsCombo::ValueColSorted() const { return list_->ValueColSorted(); }
TtsComboCompareType TtsCombo::CompareType() const { return list_->CompareType(); }
TtsComboAutoSearchType TtsCombo::AutoSearch() const { return list_->AutoSearch(); }
bool TtsCombo::AutoFill() const { return list_->AutoFill(); }
TtsConvertCase TtsCombo::AutoFillConvertCase() const { return list_->AutoFillConvertCase(); }
bool TtsCombo::AutoLookup() const { return list_->AutoLookup(); }
TtsDropDownStyle TtsCombo::DropDownStyle() const { return list_->DropDownStyle(); }

void TtsCombo::SetDropDownRows(int v) { Write(*list_, DropDownRows(), v, &TtsBaseGrid::SetDropDownRows); }
void TtsCombo::SetDropDownCols(int v) { Write(*list_, DropDownCols(), v, &TtsBaseGrid::SetDropDownCols); }
void TtsCombo::SetValueCol(int v) { Write(*list_, ValueCol(), v, &TtsBaseGrid::SetValueCol); }
void TtsCombo::SetComboDisplayCol(int v) { Write(*list_, ComboDisplayCol(), v, &TtsBaseGrid::SetComboDisplayCol); }
void TtsCombo::SetValueColSorted(bool v) { Write(*list_, ValueColSorted(), v, &TtsBaseGrid::SetValueColSorted); }
void TtsCombo::SetCompareType(TtsComboCompareType v) { Write(*list_, CompareType(), v, &TtsBaseGrid::SetCompareType); }
void TtsCombo::SetAutoSearch(TtsComboAutoSearchType v) { Write(*list_, AutoSearch(), v, &TtsBaseGrid::SetAutoSearch); }
void TtsCombo::SetAutoFill(bool v) { Write(*list_, AutoFill(), v, &TtsBaseGrid::SetAutoFill); }
void TtsCombo::SetAutoFillConvertCase(TtsConvertCase v)
{
    Write(*list_, AutoFillConvertCase(), v, &TtsBaseGrid::SetAutoFillConvertCase);
}
void TtsCombo::SetAutoLookup(bool v) { Write(*list_, AutoLookup(), v, &TtsBaseGrid::SetAutoLookup); }
void TtsCombo::SetDropDownStyle(TtsDropDownStyle v)
{
    Write(*list_, DropDownStyle(), v, &TtsBaseGrid::SetDropDownStyle);
}

void TtsCombo::Changed()
{
    {
        const TtsBaseGrid::LayoutLock layout(*list_);
        list_->ChangeEventLock(false);
        struct Unlock {
            TtsBaseGrid& list;
            ~Unlock() { list.ChangeEventLock(true); }
        } unlock{*list_};
        grid_->ComboChanged(this);
        list_->ResetToDefaults();
    }
    if (grid_->ComboDropDownVisible())
        grid_->SetDropDownSize(*list_, DropDownCols(), DropDownRows());
}

// --- copying ---------------------------------------------------------------------------

void TtsCombo::Assign(const plat::TPersistent* source)
{
    const auto* combo = dynamic_cast<const TtsCombo*>(source);
    if (combo == nullptr) {
        plat::TPersistent::Assign(source);
        return;
    }
    if (combo != this)
        AssignList(*combo->list_);
}

void TtsCombo::AssignList(const TtsBaseGrid& source)
{
    if (&source == list_.get())
        return;
    list_->AssignGrid(source, TtsPropKinds::FromBits(15), true);
    // The settings after the grid's: AutoFill must not switch a search on.
    list_->SetDropDownRows(source.DropDownRows());
    list_->SetDropDownCols(source.DropDownCols());
    list_->SetValueCol(source.ValueCol());
    list_->SetComboDisplayCol(source.ComboDisplayCol());
    list_->SetValueColSorted(source.ValueColSorted());
    list_->SetCompareType(source.CompareType());
    list_->SetAutoFill(source.AutoFill());
    list_->SetAutoSearch(source.AutoSearch());
    list_->SetAutoFillConvertCase(source.AutoFillConvertCase());
    list_->SetDropDownStyle(source.DropDownStyle());
}

}  // namespace grid
