// The cursor strategy's window: opening over a clone of the dataset's cursor, the
// slots and their moves, reading records into them and putting the cursor on a
// row. A slot holds the record as the engine read it and, beside it, the values of
// the dataset's fields, which the grid reads through the fields while the row is
// the active one (the dataset shows them as a record read elsewhere).

#include <algorithm>
#include <cstdlib>

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/cursor/ScrollDataset.h"
#include "grid/support/common/GridErrors.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/cursor/CursorTable.h"
#include "platform/rtl/text/SysUtils.h"

namespace grid {

using plat::TDbiResult;
using plat::dbiErrBof;
using plat::dbiErrEof;
using plat::dbiOk;

// ---------------------------------------------------------------------------
// Construction and the dataset
// ---------------------------------------------------------------------------

TtsScrollDataset::TtsScrollDataset(TtsCustomDBGrid& grid) : TtsGridData(grid)
{
    TtsScrollDataset::ResetState();
    ResetWindow();
}

TtsScrollDataset::~TtsScrollDataset()
{
    try {
        Close();
    } catch (...) {
        // A cursor that fails to close has nothing left to give back.
    }
}

plat::TCursorTable* TtsScrollDataset::TableOf(plat::TDataSet* dataSet)
{
    return dynamic_cast<plat::TCursorTable*>(dataSet);
}

plat::TCursorTable* TtsScrollDataset::Table() const
{
    return TableOf(dataSet_);
}

bool TtsScrollDataset::CursorAvailable(plat::TDataSet* dataSet)
{
    plat::TCursorTable* table = TableOf(dataSet);
    if (table == nullptr)
        return false;
    if (!table->Active())
        return true;
    try {
        return table->Handle() != nullptr;
    } catch (const plat::Exception&) {
        return false;
    }
}

plat::Variant TtsScrollDataset::MasterValueOf(plat::TDataSet* dataSet)
{
    plat::TCursorTable* table = TableOf(dataSet);
    return table != nullptr ? table->MasterValue() : plat::Variant();
}

void TtsScrollDataset::CheckResult(TDbiResult status) const
{
    if (status == dbiOk)
        return;
    const std::string message = cursor_ != nullptr ? cursor_->LastError() : std::string("cursor closed");
    TtsBaseGrid* parent = grid_.ParentGrid();
    if (parent != nullptr)
        throw EInvalidGridOperation(parent->Name() + ".Combo: " + message);
    throw EInvalidGridOperation(grid_.Name() + ": " + message);
}

void TtsScrollDataset::ResetState()
{
    TtsGridData::ResetState();
    savedFilter_.clear();
    savedFiltered_ = false;
    savedFilterOptions_ = 0;
    savedMasterSource_ = nullptr;
    savedMasterFields_.clear();
    savedMasterValue_ = plat::Variant();
    seqKind_ = plat::seqNone;
    savedCursorOption_ = 0;
}

void TtsScrollDataset::ActiveChanged(bool active)
{
    if (active && !active_)
        Open();
    else if (!active && active_)
        Close();
    SetBufferCount(1);
    TtsGridData::ActiveChanged(active);
}

void TtsScrollDataset::Open()
{
    if (active_)
        return;
    dataSet_ = grid_.GetDataSet();
    plat::TCursorTable* table = Table();
    if (table == nullptr || !table->Active()) {
        dataSet_ = nullptr;
        return;
    }
    SaveIndex();
    savedFilter_ = table->Filter();
    savedFiltered_ = table->Filtered();
    savedFilterOptions_ = table->FilterOptions();
    savedMasterSource_ = table->MasterSource();
    savedMasterFields_ = table->MasterFields();
    savedMasterValue_ = MasterValueOf(table);
    plat::TEngineCursor* source = nullptr;
    try {
        source = table->Handle();
    } catch (const plat::Exception& e) {
        dataSet_ = nullptr;
        throw EInvalidGridOperation(grid_.Name() + ": " + e.Message());
    }
    std::unique_ptr<plat::TEngineCursor> clone;
    if (source == nullptr) {
        dataSet_ = nullptr;
        throw EInvalidGridOperation(grid_.Name() + ": a tabela não oferece um cursor.");
    }
    const TDbiResult cloned = source->Clone(true, false, clone);
    if (cloned != dbiOk) {
        dataSet_ = nullptr;
        throw EInvalidGridOperation(grid_.Name() + ": " + source->LastError());
    }
    cursor_ = std::move(clone);
    CheckResult(cursor_->GetCursorProps(cursorProps_));
    layout_ = plat::TRecordLayout(cursor_->FieldDescs());
    fieldMap_.assign(static_cast<std::size_t>(table->FieldCount()), 0);
    for (int i = 0; i < table->FieldCount(); ++i)
        for (const plat::TCursorFieldDesc& field : cursor_->FieldDescs())
            if (plat::SameText(field.Name, table->Fields(i)->FieldName()))
                fieldMap_[static_cast<std::size_t>(i)] = field.FieldNo;
    SetCursorOption(false);
    seqKind_ = cursorProps_.SeqKind;
    AllocSlots(grid_.VisibleDataRows());
    active_ = true;
}

void TtsScrollDataset::Close()
{
    if (!active_)
        return;
    active_ = false;
    if (dataSet_ != nullptr && dataSet_->OutsideRecord() == &shownValues_)
        dataSet_->SetOutsideRecord(nullptr);
    dataSet_ = nullptr;
    cursor_.reset();
    FreeSlots();
    ResetState();
}

// A new clone and the table's records read anew when another user changed them: a
// refreshed grid shows what the table holds, the dataset's own current record
// included, and never a mixture of the old rows and the new. An edit under way keeps
// the records it stands on.
void TtsScrollDataset::Reopen()
{
    Close();
    Open();
    if (active_ && dataSet_->State() == plat::TDataSetState::dsBrowse)
        CheckResult(cursor_->ForceReread());
}

std::uint8_t TtsScrollDataset::ReadCursorOption() const
{
    plat::TCursorTable* table = Table();
    plat::TEngineCursor* source = table != nullptr && table->Active() ? table->Handle() : nullptr;
    if (source == nullptr)
        return 0;
    std::uint32_t value = 0;
    int written = 0;
    if (source->GetProp(plat::curCopiedOption, &value, sizeof value, written) != dbiOk)
        return 0;
    return static_cast<std::uint8_t>(value & 0xFFu);
}

void TtsScrollDataset::SetCursorOption(bool resync)
{
    if (cursor_ == nullptr)
        return;
    savedCursorOption_ = ReadCursorOption();
    CheckResult(cursor_->SetProp(plat::curCopiedOption, savedCursorOption_));
    if (resync)
        Resync(1, true);
}

bool TtsScrollDataset::FilterChanged() const
{
    const plat::TCursorTable* table = Table();
    if (!active_ || table == nullptr)
        return false;
    return table->Filtered() != savedFiltered_ ||
           (savedFiltered_ && (table->Filter() != savedFilter_ || table->FilterOptions() != savedFilterOptions_));
}

namespace {

bool SameVariant(const plat::Variant& a, const plat::Variant& b)
{
    if (a.Type() != b.Type())
        return false;
    if (a.IsEmpty() || a.IsNull())
        return true;
    try {
        if (a.Type() == plat::TVarType::varArray) {
            const std::vector<plat::Variant>& x = a.Elements();
            const std::vector<plat::Variant>& y = b.Elements();
            if (x.size() != y.size())
                return false;
            for (std::size_t i = 0; i < x.size(); ++i)
                if (!SameVariant(x[i], y[i]))
                    return false;
            return true;
        }
        return a == b;
    } catch (...) {
        return false;
    }
}

}  // namespace

bool TtsScrollDataset::MasterChanged() const
{
    plat::TCursorTable* table = Table();
    if (!active_ || table == nullptr)
        return false;
    if (table->MasterSource() != savedMasterSource_)
        return true;
    if (savedMasterSource_ == nullptr)
        return false;
    return table->MasterFields() != savedMasterFields_ || !SameVariant(MasterValueOf(table), savedMasterValue_);
}

bool TtsScrollDataset::CursorOptionChanged() const
{
    return active_ && ReadCursorOption() != savedCursorOption_;
}

std::string TtsScrollDataset::GetDatasetBookmark() const
{
    return active_ && dataSet_ != nullptr ? dataSet_->Bookmark() : std::string();
}

// ---------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------

void TtsScrollDataset::ResetCounts()
{
    exactCount_ = -1;
    seenCount_ = 0;
}

void TtsScrollDataset::ResetWindow()
{
    cursorPos_ = 0;
    counted_ = 0;
    topPos_ = 1;
    bottomPos_ = 0;
    cursorPlace_ = 0;
    countFromEnd_ = atStart_ = atEnd_ = estimated_ = inserting_ = onInsertSlot_ = false;
    activeRow_ = -1;
    activeBookmark_.clear();
    ResetCounts();
}

void TtsScrollDataset::VacateSlot(TSlot& slot)
{
    slot.Bookmark.clear();
    slot.RecordId = plat::Variant();
    slot.InsertMark = false;
}

void TtsScrollDataset::AllocSlots(int n)
{
    ResetWindow();
    n = std::max(n, 0);
    AssignLookupOffsets();
    TSlot empty;
    empty.Record.assign(static_cast<std::size_t>(cursorProps_.RecordBufferSize), 0);
    empty.CursorBookmark.assign(static_cast<std::size_t>(cursorProps_.BookmarkSize), '\0');
    empty.Lookup.assign(static_cast<std::size_t>(lookupSize_), 0);
    slots_.assign(static_cast<std::size_t>(n), empty);
    window_ = &slots_;
    topPos_ = 0;
    bottomPos_ = -1;
    SetRowStateCount(n);
    keyBuffer_.assign(static_cast<std::size_t>(cursorProps_.RecordBufferSize), 0);
    scanBuffer_.assign(static_cast<std::size_t>(cursorProps_.RecordBufferSize), 0);
    readBuffer_.assign(static_cast<std::size_t>(cursorProps_.RecordBufferSize), 0);
    scratchRecord_.assign(static_cast<std::size_t>(cursorProps_.RecordBufferSize), 0);
}

void TtsScrollDataset::FreeSlots()
{
    slots_.clear();
    scratch_.clear();
    window_ = &slots_;
    keyBuffer_.clear();
    scanBuffer_.clear();
    readBuffer_.clear();
    scratchRecord_.clear();
    ResetWindow();
}

void TtsScrollDataset::ResizeSlots(int n)
{
    n = std::max(n, 0);
    TSlot empty;
    empty.Record.assign(static_cast<std::size_t>(cursorProps_.RecordBufferSize), 0);
    empty.CursorBookmark.assign(static_cast<std::size_t>(cursorProps_.BookmarkSize), '\0');
    empty.Lookup.assign(static_cast<std::size_t>(lookupSize_), 0);
    slots_.resize(static_cast<std::size_t>(n), empty);
    if (activeRow_ > n) {
        activeRow_ = -1;
        activeBookmark_.clear();
    }
}

// Kept slots move whole: their records are not read again.
void TtsScrollDataset::ShiftSlots(int dest, int src, int count)
{
    if (dest == src || count <= 0)
        return;
    const int size = Slots();
    count = std::min({count, size - src + 1, size - dest + 1});
    if (count <= 0)
        return;
    std::vector<TSlot>& held = *window_;
    const auto at = [](int row) { return static_cast<std::ptrdiff_t>(row - 1); };
    if (dest < src)
        std::move(held.begin() + at(src), held.begin() + at(src) + count, held.begin() + at(dest));
    else
        std::move_backward(held.begin() + at(src), held.begin() + at(src) + count, held.begin() + at(dest) + count);
    // The source rows the destination does not cover are vacated.
    for (int row = src; row < src + count; ++row)
        if (row < dest || row >= dest + count) {
            TSlot& slot = Slot(row);
            slot.Record.assign(static_cast<std::size_t>(cursorProps_.RecordBufferSize), 0);
            slot.CursorBookmark.assign(static_cast<std::size_t>(cursorProps_.BookmarkSize), '\0');
            slot.Lookup.assign(static_cast<std::size_t>(lookupSize_), 0);
            slot.Values.clear();
            slot.Position = -1;
            VacateSlot(slot);
        }
    ShowSlotInFields();
}

void TtsScrollDataset::MakePlaceholder(int row)
{
    TSlot& slot = Slot(row);
    slot.InsertMark = true;
    slot.Bookmark.clear();
    slot.RecordId = plat::Variant::Null();
    slot.Position = -1;
    slot.Values.assign(fieldMap_.size(), plat::Variant::Null());
}

// While a row is read the fields read the active row's values; without an active
// row, on the placeholder of the record being inserted and on the dataset's own
// record (which may be under edit) they read the dataset's. Between reads they
// read the dataset's whatever row the strategy rests on: the dataset moves on
// without the strategy (another grid, a click in this one), and the other
// controls on it read the same fields. The dataset reads a copy the strategy
// keeps: the slots move and grow under it.
void TtsScrollDataset::ShowSlotInFields()
{
    if (dataSet_ == nullptr)
        return;
    const bool row = active_ && ReadingRows() && activeRow_ >= 1 && activeRow_ <= Slots() &&
                     !Slot(activeRow_).InsertMark && Slot(activeRow_).Bookmark != dataSet_->Bookmark();
    if (row)
        shownValues_ = Slot(activeRow_).Values;
    dataSet_->SetOutsideRecord(row ? &shownValues_ : nullptr);
}

// ---------------------------------------------------------------------------
// Reading records
// ---------------------------------------------------------------------------

std::string TtsScrollDataset::CursorBookmarkNow() const
{
    std::string bookmark(static_cast<std::size_t>(cursorProps_.BookmarkSize), '\0');
    if (cursor_ == nullptr || cursor_->GetBookmark(bookmark.data()) != dbiOk)
        return std::string();
    return bookmark;
}

int TtsScrollDataset::CompareCursorBookmarks(const std::string& a, const std::string& b) const
{
    if (a.empty() || b.empty())
        return a.empty() == b.empty() ? 0 : (a.empty() ? -1 : 1);
    int result = 0;
    if (cursor_->CompareBookmarks(a.data(), b.data(), result) != dbiOk)
        return a < b ? -1 : (b < a ? 1 : 0);
    return result;
}

std::string TtsScrollDataset::DataSetBookmarkOfSlot(const TSlot& slot)
{
    plat::TCursorTable* table = Table();
    return table != nullptr ? table->DataSetBookmarkOf(*cursor_, slot.Record.data()) : std::string();
}

// A dataset bookmark to the cursor: through the window when the row is there,
// else through the table's keys.
TDbiResult TtsScrollDataset::SetCursorToBookmark(const std::string& bookmark)
{
    for (int row = 1; row <= Buffered() && row <= Slots(); ++row)
        if (!Slot(row).InsertMark && Slot(row).Bookmark == bookmark)
            return cursor_->SetToBookmark(Slot(row).CursorBookmark.data());
    plat::TCursorTable* table = Table();
    if (table == nullptr || !table->SetCursorToDataSetBookmark(*cursor_, bookmark))
        return plat::dbiErrNoSuchBookmark;
    return dbiOk;
}

TDbiResult TtsScrollDataset::FetchRecord(int row, int direction)
{
    plat::TRecordProps props;
    TDbiResult status = dbiOk;
    if (direction > 0)
        status = cursor_->ReadNext(readBuffer_.data(), &props);
    else if (direction < 0)
        status = cursor_->ReadPrior(readBuffer_.data(), &props);
    else
        status = cursor_->ReadCurrent(readBuffer_.data(), &props);
    if (status != dbiOk)
        return status;
    ++fetches_;
    TSlot& slot = Slot(row);
    slot.Record.swap(readBuffer_);
    readBuffer_.assign(slot.Record.size(), 0);
    slot.Position = seqKind_ == plat::seqSequenceNumbers ? props.SeqNum
                    : seqKind_ == plat::seqRecordNumbers ? props.PhysicalRecNum
                                                         : -1;
    slot.CursorBookmark.assign(static_cast<std::size_t>(cursorProps_.BookmarkSize), '\0');
    cursor_->GetBookmark(slot.CursorBookmark.data());
    slot.Bookmark = DataSetBookmarkOfSlot(slot);
    slot.InsertMark = false;
    slot.Values.assign(fieldMap_.size(), plat::Variant::Null());
    for (std::size_t i = 0; i < fieldMap_.size(); ++i) {
        const plat::TCursorFieldDesc* field = layout_.Field(fieldMap_[i]);
        if (field == nullptr)
            continue;
        if (field->DataSize > 0) {
            slot.Values[i] = layout_.ValueOf(*field, slot.Record.data());
            continue;
        }
        // A memo or blob is read through the cursor's blob operations.
        std::uint32_t size = 0;
        if (cursor_->OpenBlob(slot.Record.data(), field->FieldNo) != dbiOk)
            continue;
        if (cursor_->GetBlobSize(slot.Record.data(), field->FieldNo, size) == dbiOk) {
            std::string bytes(size, '\0');
            std::uint32_t read = 0;
            cursor_->GetBlob(slot.Record.data(), field->FieldNo, 0, size, bytes.data(), read);
            bytes.resize(read);
            if (read > 0 || size == 0)
                slot.Values[i] = plat::Variant(std::move(bytes));
        }
        cursor_->FreeBlob(slot.Record.data(), field->FieldNo);
    }
    if (lookupSize_ == 0 && !grid_.UsingRecordIds())
        return status;
    // The looked-up values and the record id read the record as every reader does:
    // with its row the active one and shown in the dataset's fields, so a key read
    // from the dataset (the record being edited) is this record's and not the one
    // the fields showed before.
    KeepingActiveRow([&] {
        activeRow_ = row;
        activeBookmark_ = slot.Bookmark;
        ShowSlotInFields();
        CalcLookupValues(row);
        if (grid_.UsingRecordIds()) {
            slot.RecordId = plat::Variant();
            plat::Variant id;
            grid_.DoGetRecordID(plat::Variant(slot.Bookmark), id);
            Slot(row).RecordId = id;
        }
    });
    return status;
}

TDbiResult TtsScrollDataset::FillSlots(int from, int to, int direction)
{
    int count = 0;
    return FillSlots(from, to, count, direction);
}

TDbiResult TtsScrollDataset::FillSlots(int from, int to, int& count, int direction)
{
    ClearRowStates(1, 0, true);
    count = 0;
    TDbiResult status = dbiOk;
    if ((direction > 0 && to < from) || (direction < 0 && to > from))
        return status;
    std::string prev = CursorBookmarkNow();
    int row = from;
    const int wanted = std::abs(to - from) + 1;
    while (count < wanted && status != dbiErrBof && status != dbiErrEof) {
        status = FetchRecord(row, onInsertSlot_ && direction < 0 ? 0 : direction);
        // The record the new one follows may be none (it comes first) or gone
        // (another user deleted it): the fill goes on from the record before its place.
        if (status == plat::dbiErrNoCurrRec && onInsertSlot_ && direction < 0)
            status = FetchRecord(row, direction);
        const std::string next = CursorBookmarkNow();
        if (!onInsertSlot_ && PlaceInsertSlot(prev, next, direction, row))
            status = dbiOk;
        onInsertSlot_ = inserting_ && status == dbiOk && Slot(row).InsertMark;
        cursorPos_ += direction;
        CountStep(status, direction);
        if (status != dbiOk)
            break;
        ++count;
        row += direction;
        if (direction > 0)
            ++bottomPos_;
        else
            --topPos_;
        prev = next;
    }
    if (direction < 0 && status == dbiErrEof)
        status = dbiErrBof;
    else if (direction > 0 && status == dbiErrBof)
        status = dbiErrEof;
    UpdateCounts(status);
    ShowSlotInFields();
    return status;
}

TDbiResult TtsScrollDataset::SyncCursorToRow(int row)
{
    std::string bookmark;
    bool placeholder = false;
    if (row >= 1 && row <= Slots()) {
        placeholder = Slot(row).InsertMark;
        bookmark = placeholder ? insertBookmark_ : Slot(row).CursorBookmark;
    }
    const TDbiResult status = row > 0 && !bookmark.empty() ? cursor_->SetToBookmark(bookmark.data())
                                                           : cursor_->SetToBegin();
    const int d = (topPos_ + row - 1) - cursorPos_;
    cursorPos_ = topPos_ + row - 1;
    onInsertSlot_ = inserting_ && placeholder;
    if (d != 0) {
        // One step from wherever the cursor stood, the rest from record to record.
        const int sign = d > 0 ? 1 : -1;
        CountStep(dbiOk, sign);
        counted_ += (std::abs(d) - 1) * sign;
    }
    return status;
}

}  // namespace grid
