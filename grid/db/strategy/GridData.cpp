#include "grid/db/strategy/GridData.h"

#include <algorithm>

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/core/GridDataLink.h"
#include "platform/data/dataset/DataSet.h"

namespace grid {

void TtsFieldLayout::Capture(const plat::TField& field)
{
    Name = field.FieldName();
    DisplayLabel = field.DisplayLabel();
    DisplayWidth = field.DisplayWidth();
    ReadOnly = field.ReadOnly();
    Visible = field.Visible();
    DisplayValues = field.DataType() == plat::TFieldType::ftBoolean ? field.DisplayValues() : std::string();
}

bool TtsFieldLayout::Matches(const plat::TField& field) const
{
    return Name == field.FieldName() && DisplayLabel == field.DisplayLabel() && DisplayWidth == field.DisplayWidth() &&
           ReadOnly == field.ReadOnly() && Visible == field.Visible() &&
           DisplayValues == (field.DataType() == plat::TFieldType::ftBoolean ? field.DisplayValues() : std::string());
}

TtsGridData::TtsGridData(TtsCustomDBGrid& grid) : grid_(grid), link_(grid.DataLink()) {}

TtsGridData::~TtsGridData() = default;

void TtsGridData::ResetState()
{
    savedIndexName_.clear();
    savedIndexFieldNames_.clear();
}

void TtsGridData::ActiveChanged(bool)
{
    BuildFieldLayouts();
}

bool TtsGridData::IsSequenced() const
{
    return dataSet_ != nullptr && dataSet_->Active() && dataSet_->IsSequenced();
}

void TtsGridData::GetFirstPos(TtsBkmPos& p)
{
    p = tsBkmPosBeforeFirst();
}

void TtsGridData::GetLastPos(TtsBkmPos& p)
{
    p = tsBkmPosAfterLast();
}

bool TtsGridData::PositionChanged(const TtsDatasetPosition&)
{
    return false;
}

void TtsGridData::SavePosition(TtsDatasetPosition& p)
{
    p = TtsDatasetPosition{};
}

void TtsGridData::RestorePosition(const TtsDatasetPosition&) {}

void TtsGridData::BuildFieldLayouts()
{
    if (dataSet_ == nullptr) {
        ClearFieldLayouts();
        return;
    }
    try {
        fieldLayouts_.resize(static_cast<std::size_t>(dataSet_->FieldCount()));
        for (int i = 0; i < dataSet_->FieldCount(); ++i)
            fieldLayouts_[static_cast<std::size_t>(i)].Capture(*dataSet_->Fields(i));
    } catch (...) {
        ClearFieldLayouts();
        throw;
    }
}

bool TtsGridData::FieldLayoutChanged() const
{
    if (dataSet_ == nullptr)
        return !fieldLayouts_.empty();
    if (dataSet_->FieldCount() != FieldLayoutCount())
        return true;
    for (int i = 0; i < dataSet_->FieldCount(); ++i) {
        if (!fieldLayouts_[static_cast<std::size_t>(i)].Matches(*dataSet_->Fields(i)))
            return true;
    }
    return false;
}

bool TtsGridData::FieldNamesChanged() const
{
    if (dataSet_ == nullptr)
        return false;
    const int n = std::min(dataSet_->FieldCount(), FieldLayoutCount());
    for (int i = 0; i < n; ++i) {
        if (fieldLayouts_[static_cast<std::size_t>(i)].Name != dataSet_->Fields(i)->FieldName())
            return true;
    }
    return false;
}

bool TtsGridData::IndexChanged() const
{
    if (!GetActive())
        return false;
    return GetIndexName() != savedIndexName_ || GetIndexFieldNames() != savedIndexFieldNames_;
}

void TtsGridData::SaveIndex()
{
    savedIndexName_ = GetIndexName();
    savedIndexFieldNames_ = GetIndexFieldNames();
}

void TtsGridData::DisableControls()
{
    if (updateDepth_ > 0 && !controlsDisabledByUs_ && dataSet_ != nullptr) {
        dataSet_->DisableControls();
        controlsDisabledByUs_ = true;
    }
}

void TtsGridData::UpdateLock(bool begin)
{
    if (begin) {
        ++updateDepth_;
        return;
    }
    if (updateDepth_ > 0 && --updateDepth_ == 0 && controlsDisabledByUs_) {
        controlsDisabledByUs_ = false;
        if (dataSet_ != nullptr)
            dataSet_->EnableControls();
    }
}

void TtsGridData::SetRecNo(int recNo)
{
    if (dataSet_ != nullptr)
        dataSet_->SetRecNo(recNo);
}

void TtsGridData::SetBufferCount(int n)
{
    if (!grid_.HandleAllocated())
        return;
    const int previous = link_.BufferCount();
    link_.SetBufferCount(n);
    RefillBuffer(previous);
}

// Growing the link's buffer past its end makes a dataset that reads on demand
// fetch the records that fill the window.
void TtsGridData::RefillBuffer(int previousCount)
{
    const int count = link_.BufferCount();
    if (previousCount >= count || dataSet_ == nullptr)
        return;
    const int active = link_.ActiveRecord();
    try {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            link_.SetActiveRecord(link_.RecordCount() - 1);
            const bool empty = dataSet_->IsEmpty();
            link_.SetActiveRecord(active);
            if (!empty)
                break;
            link_.SetBufferCount(link_.BufferCount() + 1);
        }
    } catch (...) {
        link_.SetActiveRecord(active);
        link_.SetBufferCount(count);
        throw;
    }
    link_.SetBufferCount(count);
}

void TtsGridData::GetRecordIdOfBookmark(const std::string& bookmark, int row, plat::Variant& id)
{
    if (row > 0) {
        id = GetRowRecordId(row);
        return;
    }
    if (bookmark.empty()) {
        id = plat::Variant::Null();
        return;
    }
    id = plat::Variant();
    ReadRecordIdOfBookmark(bookmark, id);
}

bool TtsGridData::ComboScanSettled(const std::string& start, const std::string& text, bool& found,
                                   std::string& result)
{
    found = false;
    if (text.empty()) {
        result = start;
        return true;
    }
    result.clear();
    return false;
}

void TtsGridData::ClearRowStates(int from, int to, bool whole)
{
    const int count = RowStateCount();
    from = std::max(from, 1);
    if (to <= 0 || to > count)
        to = count;
    const bool all = whole && from == 1 && to == count;
    if (all && rowStatesClear_)
        return;
    for (int r = from; r <= to; ++r)
        RowState(r) = TtsRowState{};
    rowStatesClear_ = all;
}

void TtsGridData::SetRowStateCount(int n)
{
    rowStates_.assign(static_cast<std::size_t>(std::max(n, 0)), TtsRowState{});
    rowStatesClear_ = false;
}

// Bookmarks and positions -------------------------------------------------

int TtsGridData::CompareBookmarks(const std::string& a, const std::string& b) const
{
    return tsCompareBookmarks(dataSet_, a, b, grid_.BookmarkCompareType());
}

int TtsGridData::ComparePosQuick(const TtsBkmPos& p, const TtsBkmPos& q, bool& settled) const
{
    settled = true;
    const int pk = p.Kind;
    const int qk = q.Kind;
    if (pk == TtsBkmPos::BeforeFirst) {
        if (qk == TtsBkmPos::BeforeFirst)
            return 0;
        settled = qk != TtsBkmPos::PriorOf;
        return settled ? -1 : 0;
    }
    if (pk == TtsBkmPos::AfterLast) {
        if (qk == TtsBkmPos::AfterLast)
            return 0;
        settled = qk != TtsBkmPos::NextOf;
        return settled ? 1 : 0;
    }
    if (qk == TtsBkmPos::BeforeFirst) {
        settled = pk != TtsBkmPos::PriorOf;
        return settled ? 1 : 0;
    }
    if (qk == TtsBkmPos::AfterLast) {
        settled = pk != TtsBkmPos::NextOf;
        return settled ? -1 : 0;
    }
    const int c = CompareBookmarks(p.Bookmark, q.Bookmark);
    if (pk == qk)
        return c;
    if (c != 0) {
        settled = false;
        return c;
    }
    if (pk == TtsBkmPos::PriorOf)
        return -1;
    if (pk == TtsBkmPos::NextOf)
        return 1;
    return qk == TtsBkmPos::PriorOf ? 1 : -1;
}

namespace {

bool IsEnd(const TtsBkmPos& p)
{
    return p.Kind == TtsBkmPos::BeforeFirst || p.Kind == TtsBkmPos::AfterLast;
}

// A neighbour of no record: the kinds and the bookmarks cannot place it.
bool IsNeighbourOfEnd(const TtsBkmPos& p)
{
    return (p.Kind == TtsBkmPos::PriorOf || p.Kind == TtsBkmPos::NextOf) && p.Bookmark.empty();
}

}  // namespace

int TtsGridData::ComparePos(TtsBkmPos& p, TtsBkmPos& q)
{
    bool settled = true;
    const int r = ComparePosQuick(p, q, settled);
    if (settled)
        return r;
    const bool resolve = (r < 0 && (p.Kind == TtsBkmPos::NextOf || q.Kind == TtsBkmPos::PriorOf)) ||
                         (r > 0 && (p.Kind == TtsBkmPos::PriorOf || q.Kind == TtsBkmPos::NextOf)) || IsEnd(p) ||
                         IsEnd(q) || IsNeighbourOfEnd(p) || IsNeighbourOfEnd(q);
    if (!resolve)
        return r;
    TtsBkmPos resolved;
    ResolvePos(p, resolved);
    p = resolved;
    ResolvePos(q, resolved);
    q = resolved;
    return ComparePosQuick(p, q, settled);
}

bool TtsGridData::PosGreaterOrEqual(TtsBkmPos& p, TtsBkmPos& q)
{
    bool settled = true;
    const int r = ComparePosQuick(p, q, settled);
    if (settled)
        return r >= 0;
    if (r > 0 && p.Kind == TtsBkmPos::PriorOf && q.Kind != TtsBkmPos::NextOf && !IsNeighbourOfEnd(p))
        return true;
    return ComparePos(p, q) >= 0;
}

bool TtsGridData::PosLessOrEqual(TtsBkmPos& p, TtsBkmPos& q)
{
    bool settled = true;
    const int r = ComparePosQuick(p, q, settled);
    if (settled)
        return r <= 0;
    if (r < 0 && p.Kind == TtsBkmPos::NextOf && q.Kind != TtsBkmPos::PriorOf && !IsNeighbourOfEnd(p))
        return true;
    return ComparePos(p, q) <= 0;
}

// The record before the end is the last record, the one after the start the first.
bool TtsGridData::GetPosBookmark(const TtsBkmPos& p, std::string& bookmark)
{
    bookmark = p.Bookmark;
    switch (p.Kind) {
    case TtsBkmPos::RecordAt:
        return true;
    case TtsBkmPos::PriorOf:
        if (p.Bookmark.empty()) {
            bookmark = GetLastBookmark();
            return !bookmark.empty();
        }
        return GetPriorBookmark(p.Bookmark, bookmark);
    case TtsBkmPos::NextOf:
        if (p.Bookmark.empty()) {
            bookmark = GetFirstBookmark();
            return !bookmark.empty();
        }
        return GetNextBookmark(p.Bookmark, bookmark);
    default:
        return false;
    }
}

void TtsGridData::ResolvePos(const TtsBkmPos& p, TtsBkmPos& q)
{
    q = p;
    if (p.Kind != TtsBkmPos::PriorOf && p.Kind != TtsBkmPos::NextOf)
        return;
    std::string bookmark;
    if (GetPosBookmark(p, bookmark))
        q = tsMakeBkmPos(bookmark);
    else
        q = p.Kind == TtsBkmPos::PriorOf ? tsBkmPosBeforeFirst() : tsBkmPosAfterLast();
}

int TtsGridData::FindRowOfRecordId(const plat::Variant& id)
{
    if (!GetActive())
        return 0;
    for (int r = 1; r <= GetRecordCount(); ++r) {
        if (grid_.CompareRecordIds(GetRowRecordId(r), id) == 0)
            return r;
    }
    return 0;
}

// ---- Scans ------------------------------------------------------------------------------

bool TtsGridData::ScanBackward(std::string& from, int limit, const std::string& anchor, bool& found,
                               const TtsScanVisit& visit)
{
    return Scan(-1, from, limit, anchor, found, visit);
}

bool TtsGridData::ScanForward(std::string& from, int limit, const std::string& anchor, bool& found,
                              const TtsScanVisit& visit)
{
    return Scan(1, from, limit, anchor, found, visit);
}

// The dataset itself walks: one jump to where the walk stands, then a move per record.
bool TtsGridData::Scan(int step, std::string& from, int limit, const std::string& anchor, bool& found,
                       const TtsScanVisit& visit)
{
    found = false;
    if (dataSet_ == nullptr || !dataSet_->Active())
        return true;
    DisableControls();
    if (dataSet_->Bookmark() != from)
        dataSet_->SetBookmark(from);
    return WalkRecords(from, limit, anchor, found, visit, [this, step](std::string& next) {
        if (dataSet_->MoveBy(step) == 0)
            return false;
        next = dataSet_->Bookmark();
        return true;
    });
}

bool TtsGridData::WalkRecords(std::string& from, int limit, const std::string& anchor, bool& found,
                              const TtsScanVisit& visit, const std::function<bool(std::string& next)>& step)
{
    for (int visited = 0; visited < limit; ++visited) {
        if (!step(from))
            return true;
        if (!visit(from))
            return false;
        if (!anchor.empty() && CompareBookmarks(from, anchor) == 0) {
            found = true;
            return false;
        }
    }
    return false;
}

}  // namespace grid
