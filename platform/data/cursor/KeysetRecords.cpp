// A dataset's records over a keyset. A block of records around the one asked for is
// read in one query and held until a record outside it is asked for; moving back
// reads the block that ends at the record, so stepping either way costs one query a
// block. The places of the rows read lately are kept, so that the position of a
// record the dataset just showed, and the place of one that went at a re-read, are
// found without asking the keyset to search its rows.

#include "platform/data/cursor/KeysetRecords.h"

#include <algorithm>

#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

constexpr int BlockSize = 64;
constexpr std::size_t SeenLimit = 65536;

}  // namespace

TKeysetRecords::TKeysetRecords(std::shared_ptr<TKeyset> keyset, const std::vector<TColumnInfo>& columns)
    : keyset_(std::move(keyset))
{
    for (const TColumnInfo& column : columns) {
        int fieldNo = column.Hidden ? 0 : -1;
        for (const TCursorFieldDesc& field : keyset_->Layout().Fields())
            if (!column.Hidden && SameText(field.Name, column.Name))
                fieldNo = field.FieldNo;
        fieldOfColumn_.push_back(fieldNo);
    }
    keyset_->OnRefilled = [this](int previousGeneration) { Renumbered(previousGeneration); };
}

TKeysetRecords::~TKeysetRecords()
{
    keyset_->OnRefilled = nullptr;
}

int TKeysetRecords::Count()
{
    return keyset_->Count();
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

const TKeysetRecords::TRecord& TKeysetRecords::At(int position)
{
    const bool held = blockGeneration_ == keyset_->Generation() && position >= blockFirst_ &&
                      position < blockFirst_ + static_cast<int>(block_.size());
    if (!held)
        ReadBlockAt(position < blockFirst_ && blockGeneration_ == keyset_->Generation()
                        ? std::max(0, position - BlockSize + 1)
                        : position);
    // The count fell while the rest of the keyset was filled: no record stands there.
    if (position < blockFirst_ || position >= blockFirst_ + static_cast<int>(block_.size())) {
        missing_ = TRecord{0, std::vector<Variant>(fieldOfColumn_.size(), Variant::Null())};
        return missing_;
    }
    return block_[static_cast<std::size_t>(position - blockFirst_)];
}

void TKeysetRecords::ReadBlockAt(int first)
{
    // Read aside and taken only whole: a read the database refuses leaves the block
    // that was held.
    const int count = std::clamp(keyset_->Count() - first, 0, BlockSize);
    std::vector<TRecord> block(static_cast<std::size_t>(count));
    std::vector<bool> read(static_cast<std::size_t>(count), false);
    const TRecordLayout& layout = keyset_->Layout();
    keyset_->ReadBlock(first + 1, true, count, [&](std::int32_t seq, const std::vector<std::uint8_t>& record) {
        const int at = seq - 1 - first;
        if (at < 0 || at >= count)
            return;
        TRecord& r = block[static_cast<std::size_t>(at)];
        r.Id = TRecordLayout::RowKey(record.data());
        r.Values.clear();
        for (const int fieldNo : fieldOfColumn_) {
            if (fieldNo == 0)
                r.Values.emplace_back(r.Id);
            else if (fieldNo < 0)
                r.Values.push_back(Variant::Null());
            else
                r.Values.push_back(layout.ValueOf(*layout.Field(fieldNo), record.data()));
        }
        read[static_cast<std::size_t>(at)] = true;
        Remember(r.Id, seq);
    });
    // A row another connection deleted since the keyset was filled keeps its place
    // until the next re-read, with its id and no values.
    for (int at = 0; at < count; ++at) {
        if (read[static_cast<std::size_t>(at)])
            continue;
        TRecord& r = block[static_cast<std::size_t>(at)];
        r.Id = keyset_->RowAt(first + at + 1);
        r.Values.assign(fieldOfColumn_.size(), Variant::Null());
    }
    block_ = std::move(block);
    blockFirst_ = first;
    blockGeneration_ = keyset_->Generation();
}

const std::vector<Variant>& TKeysetRecords::Values(int position)
{
    return At(position).Values;
}

std::int64_t TKeysetRecords::Id(int position)
{
    return At(position).Id;
}

// ---------------------------------------------------------------------------
// Finding records
// ---------------------------------------------------------------------------

void TKeysetRecords::Remember(std::int64_t id, std::int32_t seq)
{
    if (seen_.size() >= SeenLimit)
        seen_.clear();
    seen_[id] = {keyset_->Generation(), seq};
}

int TKeysetRecords::PositionOf(std::int64_t id)
{
    if (const auto at = seen_.find(id); at != seen_.end() && at->second.first == keyset_->Generation())
        return at->second.second - 1;
    const auto seq = keyset_->SeqOfRow(id);
    if (!seq)
        return -1;
    Remember(id, *seq);
    return *seq - 1;
}

int TKeysetRecords::PositionInPlaceOf(std::int64_t id)
{
    if (const int position = PositionOf(id); position >= 0)
        return position;
    // Gone: the first record that followed it where it was last seen.
    const auto at = seen_.find(id);
    if (at == seen_.end())
        return -1;
    const auto survivor = keyset_->SurvivorAfter(at->second.first, at->second.second);
    return survivor ? std::min(*survivor, keyset_->Count()) - 1 : -1;
}

int TKeysetRecords::PositionByOrderOf(std::int64_t id)
{
    const auto place = keyset_->PlaceOfHiddenRow(id);
    return place ? *place - 1 : -1;
}

std::int64_t TKeysetRecords::IdOfValues(const std::vector<Variant>& values)
{
    std::vector<Variant> key;
    for (const int fieldNo : keyset_->PrimaryKeyFields()) {
        const auto column = std::find(fieldOfColumn_.begin(), fieldOfColumn_.end(), fieldNo);
        if (column == fieldOfColumn_.end())
            return -1;
        key.push_back(values.at(static_cast<std::size_t>(column - fieldOfColumn_.begin())));
    }
    const auto row = keyset_->RowOfKey(key);
    return row ? *row : -1;
}

// ---------------------------------------------------------------------------
// Re-reading
// ---------------------------------------------------------------------------

void TKeysetRecords::Reread()
{
    block_.clear();
    keyset_->RefreshIfChanged();
}

void TKeysetRecords::BeforeOwnWrite()
{
    keyset_->BeforeOwnWrite();
}

// The keyset takes the dataset's own write as a new generation (Renumbered follows);
// where it cannot, it is filled anew as after any re-read.
void TKeysetRecords::Wrote(std::int64_t id, TOwnWrite write)
{
    block_.clear();
    if (id < 0 || !keyset_->TakeOwnWrite(id, write))
        keyset_->RefreshIfChanged();
}

void TKeysetRecords::Renumbered(int previousGeneration)
{
    block_.clear();
    blockGeneration_ = -1;
    if (!OnRenumbered)
        return;
    OnRenumbered([this, previousGeneration](int oldPosition) {
        // The record at oldPosition, or the first after it, that the table still holds.
        const auto survivor = keyset_->SurvivorAfter(previousGeneration, oldPosition);
        return survivor ? *survivor - 1 : oldPosition;
    });
}

}  // namespace plat
