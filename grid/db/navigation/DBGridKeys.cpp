#include <exception>

#include "grid/db/core/CustomDBGrid.h"
#include "grid/support/common/VariantRoutines.h"

namespace grid {

namespace {

bool IsStringKey(const plat::Variant& key)
{
    return key.Type() == plat::TVarType::varString;
}

}  // namespace

int TtsCustomDBGrid::CompareBookmarks(const std::string& a, const std::string& b) const
{
    return dataBound_ && dataActive_ ? gridData_->CompareBookmarks(a, b) : -2;
}

void TtsCustomDBGrid::DoGetRecordID(const plat::Variant& key, plat::Variant& id)
{
    id = plat::Variant();
    if (UsingRecordIds())
        onGetRecordID_(this, key, id);
}

void TtsCustomDBGrid::DoCompareRecordID(const plat::Variant& a, const plat::Variant& b, int& result)
{
    if (onCompareRecordID_)
        onCompareRecordID_(this, a, b, result);
}

int TtsCustomDBGrid::CompareRecordIds(const plat::Variant& a, const plat::Variant& b)
{
    int result = -2;
    try {
        DoCompareRecordID(a, b, result);
        if (result == -2)
            result = tsCompareVariants(a, b);
    } catch (const std::exception& error) {
        RaiseGridError(error.what());
    }
    return result;
}

void TtsCustomDBGrid::GetRecordIdOfKey(const plat::Variant& key, plat::Variant& id)
{
    id = plat::Variant();
    if (!dataBound_ || !dataActive_ || !UsingRecordIds())
        return;
    if (key.IsEmpty() || (IsStringKey(key) && key.AsString().empty())) {
        id = plat::Variant::Null();
        return;
    }
    const LayoutLock lock(*this);
    const std::string bookmark = key.AsString();
    gridData_->GetRecordIdOfBookmark(bookmark, gridData_->BookmarkRow(bookmark), id);
}

plat::Variant TtsCustomDBGrid::GetCurrentRowKey()
{
    if (!dataBound_)
        return plat::Variant(CurrentDataRow());
    // A record not yet posted is keyed by the empty key of its kind.
    if (InsertingRecord())
        return UsingRecordIds() ? plat::Variant::Null() : plat::Variant(std::string());
    if (UsingRecordIds()) {
        if (CurrentDataRow() > 0)
            return gridData_->GetRowKey(CurrentDataRow());
        plat::Variant id;
        GetRecordIdOfKey(plat::Variant(currentBookmark_), id);
        return id;
    }
    return plat::Variant(currentBookmark_);
}

bool TtsCustomDBGrid::IsCurrentRecordKey(const plat::Variant& key) const
{
    return IsStringKey(key) && key.AsString() == (InsertingRecord() ? std::string() : currentBookmark_);
}

bool TtsCustomDBGrid::IsSameRecord(int rowA, int rowB, bool byRow, const std::string& bookmarkA,
                                   const std::string& bookmarkB) const
{
    return byRow ? rowA == rowB : CompareBookmarks(bookmarkB, bookmarkA) == 0;
}

// A dataset may hand out another string for the same record after a refresh;
// the grid then keeps the newest.
bool TtsCustomDBGrid::AdoptBookmark(std::string& stored, const std::string& bookmark)
{
    if (!dataBound_ || !dataActive_)
        return false;
    if (CompareBookmarks(stored, bookmark) != 0)
        return false;
    if (stored != bookmark) {
        if (stored == currentBookmark_ && lastNotifiedBookmark_ == currentBookmark_)
            lastNotifiedBookmark_ = bookmark;
        stored = bookmark;
    }
    return true;
}

bool TtsCustomDBGrid::CheckDataRow(const plat::Variant& key) const
{
    if (UsingRecordIds() || IsStringKey(key))
        return true;
    RaiseGridError("Invalid bookmark value");
}

bool TtsCustomDBGrid::CheckBookmarkValue(const plat::Variant& key) const
{
    if (IsStringKey(key))
        return true;
    RaiseGridError("Invalid bookmark value");
}

void TtsCustomDBGrid::SetUseRecordIds(bool on)
{
    if (on == useRecordIds_)
        return;
    const bool before = UsingRecordIds();
    useRecordIds_ = on;
    if (UsingRecordIds() != before)
        RecordIdModeChanged();
}

void TtsCustomDBGrid::SetOnGetRecordID(TtsGetRecordIDEvent handler)
{
    const bool before = UsingRecordIds();
    onGetRecordID_ = std::move(handler);
    if (UsingRecordIds() != before)
        RecordIdModeChanged();
}

int TtsCustomDBGrid::CompareRecordKeys(const plat::Variant& a, const plat::Variant& b)
{
    if (UsingRecordIds())
        return CompareRecordIds(a, b);
    try {
        return CompareBookmarks(plat::VarToStr(a), plat::VarToStr(b));
    } catch (const std::exception& error) {
        RaiseGridError(error.what());
    }
}

}  // namespace grid
