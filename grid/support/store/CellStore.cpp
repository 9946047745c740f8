#include "grid/support/store/CellStore.h"

#include <algorithm>

#include "grid/support/sets/BitmapSet.h"
#include "grid/support/common/VariantRoutines.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/graphics/Bitmap.h"

namespace grid {

namespace {

plat::TBitmap* PictureOf(const plat::Variant& value)
{
    auto* picture = dynamic_cast<plat::TBitmap*>(tsVarToObject(value));
    // A stored reference that is no picture would be written out or drawn later.
    if (picture == nullptr)
        throw plat::EVariantError("Referência de imagem inválida numa célula.");
    return picture;
}

}  // namespace

Tts2DStorage::Tts2DStorage(int colHint, int rowHint) : colHint_(colHint), rowHint_(rowHint) {}

Tts2DStorage::~Tts2DStorage() { Clear(0, true); }

const Tts2DStorage::Row* Tts2DStorage::RowAt(int row) const
{
    if (row < 0 || row >= RowCapacity())
        return nullptr;
    return rows_[static_cast<std::size_t>(row)].get();
}

int Tts2DStorage::SlotCount(int row) const
{
    const Row* r = RowAt(row);
    return r != nullptr ? r->slotCount : 0;
}

int Tts2DStorage::AllocatedCount(int row) const
{
    const Row* r = RowAt(row);
    return r != nullptr ? r->Allocated() : 0;
}

void Tts2DStorage::EnsureRow(int row)
{
    if (row < RowCapacity())
        return;
    int capacity = rowHint_ + 1;
    if (capacity <= row)
        capacity = row + 10;
    SetRowCapacity(capacity);
}

void Tts2DStorage::SetRowCapacity(int count)
{
    // Shrinking callers have cleared the rows that go.
    rows_.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (rows_.empty())
        std::vector<std::unique_ptr<Row>>().swap(rows_);
}

void Tts2DStorage::EnsureCol(int col, int row)
{
    Row* r = rows_[static_cast<std::size_t>(row)].get();
    const int used = r != nullptr ? r->slotCount : 0;
    if (used >= col)
        return;
    if (r == nullptr || r->Allocated() < col)
        ResizeRow(row, colHint_ > col ? colHint_ : col + 10);
    else
        r->slotCount = col;
}

void Tts2DStorage::ResizeRow(int row, int count)
{
    auto& entry = rows_[static_cast<std::size_t>(row)];
    if (count <= 0) {
        if (entry) {
            for (int i = 0; i < entry->slotCount; ++i)
                ReleaseSlot(*entry, i);
            entry.reset();
        }
        return;
    }
    if (!entry)
        entry = std::make_unique<Row>();
    Row& r = *entry;
    for (int i = count; i < r.slotCount; ++i)
        ReleaseSlot(r, i);
    const auto size = static_cast<std::size_t>(count);
    const int allocated = r.Allocated();
    if (count != allocated) {
        // New used are zero: empty cells.
        r.values.resize(size);
        r.kinds.resize(size);
        if (count < allocated) {
            r.values.shrink_to_fit();
            r.kinds.shrink_to_fit();
        }
    }
    r.slotCount = count;
}

void Tts2DStorage::ReleaseSlot(Row& r, int index)
{
    const auto i = static_cast<std::size_t>(index);
    switch (r.kinds[i]) {
    case skText:
    case skImageRef: static_cast<void>(texts_.Take(r.values[i])); break;
    case skPicture: tsSharedBitmapRef(pictures_.Take(r.values[i]), true); break;
    default: break;
    }
    r.kinds[i] = skEmpty;
    r.values[i] = 0;
}

void Tts2DStorage::SetPicture(Row& r, int index, plat::TBitmap* picture)
{
    const auto i = static_cast<std::size_t>(index);
    if (r.kinds[i] == skPicture) {
        plat::TBitmap*& held = pictures_[r.values[i]];
        if (held == picture)
            return;
        plat::TBitmap* old = held;
        held = picture;
        tsSharedBitmapRef(picture, false);
        tsSharedBitmapRef(old, true);
        return;
    }
    ReleaseSlot(r, index);
    r.values[i] = pictures_.Put(picture);
    tsSharedBitmapRef(picture, false);
}

void Tts2DStorage::SetValue(int col, int row, int kind, const plat::Variant& value)
{
    if (col < 1 || row < 0)
        return;
    if (kind < skEmpty || kind > skNull)
        throw plat::EInvalidOperation("Tipo de célula inválido: " + std::to_string(kind));
    if (value.IsEmpty() && GetCellType(col, row) == skEmpty)
        return;
    // Convert before touching the cell, so that a value of the wrong type changes nothing.
    const int storedKind = value.IsEmpty() ? skEmpty : kind;
    std::int32_t number = 0;
    std::string text;
    plat::TBitmap* picture = nullptr;
    switch (storedKind) {
    case skText:
    case skImageRef: text = value.AsString(); break;
    case skInteger: number = value.AsInteger(); break;
    case skPicture: picture = PictureOf(value); break;
    default: break;
    }
    EnsureRow(row);
    EnsureCol(col, row);
    Row& r = *rows_[static_cast<std::size_t>(row)];
    const int index = col - 1;
    const auto i = static_cast<std::size_t>(index);
    switch (storedKind) {
    case skText:
    case skImageRef:
        if (r.kinds[i] == skText || r.kinds[i] == skImageRef) {
            texts_[r.values[i]] = std::move(text);
        } else {
            ReleaseSlot(r, index);
            r.values[i] = texts_.Put(std::move(text));
        }
        break;
    case skInteger:
        ReleaseSlot(r, index);
        r.values[i] = number;
        break;
    case skPicture: SetPicture(r, index, picture); break;
    default: ReleaseSlot(r, index); break;
    }
    r.kinds[i] = static_cast<std::uint8_t>(storedKind);
}

plat::Variant Tts2DStorage::GetValue(int col, int row) const
{
    const Row* r = RowAt(row);
    if (r == nullptr || col < 1 || col > r->slotCount)
        return {};
    const auto i = static_cast<std::size_t>(col - 1);
    const std::int32_t slot = r->values[i];
    switch (r->kinds[i]) {
    case skText:
    case skImageRef: return plat::Variant(texts_[slot]);
    case skInteger: return plat::Variant(static_cast<int>(slot));
    case skPicture: return tsBitmapRefToVar(pictures_[slot]);
    case skNull: return plat::Variant::Null();
    default: return {};
    }
}

int Tts2DStorage::GetCellType(int col, int row) const
{
    const Row* r = RowAt(row);
    if (r == nullptr || col < 1 || col > r->slotCount)
        return skEmpty;
    return r->kinds[static_cast<std::size_t>(col - 1)];
}

void Tts2DStorage::ClearCell(int col, int row)
{
    if (RowAt(row) == nullptr || col < 1)
        return;
    Row& r = *rows_[static_cast<std::size_t>(row)];
    if (col <= r.slotCount)
        ReleaseSlot(r, col - 1);
}

void Tts2DStorage::ClearColumn(int col)
{
    for (int row = 1; row < RowCapacity(); ++row)
        ClearCell(col, row);
}

void Tts2DStorage::ClearRow(int row, int newSlotCount)
{
    if (row < 0 || row >= RowCapacity())
        return;
    if (Row* r = rows_[static_cast<std::size_t>(row)].get())
        for (int i = 0; i < r->slotCount; ++i)
            ReleaseSlot(*r, i);
    if (newSlotCount >= 0)
        ResizeRow(row, newSlotCount);
}

void Tts2DStorage::Clear(int firstRow, bool shrink)
{
    const int first = firstRow == 1 ? 0 : std::max(firstRow, 0);
    // Only rows with memory hold anything to let go: a store read from a stream may
    // reach a row a million down with nothing between, and every store is cleared so
    // when it goes.
    for (int row = first; row < RowCapacity(); ++row)
        if (rows_[static_cast<std::size_t>(row)])
            ClearRow(row, 0);
    if (shrink)
        SetRowCapacity(first == 0 ? 0 : first + 1);
    if (first == 0) {
        texts_.Reset();
        pictures_.Reset();
    }
}

int Tts2DStorage::LastRow() const
{
    for (int row = RowCapacity() - 1; row >= 1; --row)
        if (rows_[static_cast<std::size_t>(row)])
            return row;
    return 0;
}

int Tts2DStorage::LastCol(int row) const
{
    const Row* r = RowAt(row);
    if (r == nullptr)
        return 0;
    for (int col = r->slotCount; col >= 1; --col)
        if (r->kinds[static_cast<std::size_t>(col - 1)] != skEmpty)
            return col;
    return 0;
}

void Tts2DStorage::DeleteRows(int first, int last)
{
    first = std::max(first, 0);
    if (last < first || first >= RowCapacity())
        return;
    last = std::min(last, RowCapacity() - 1);
    for (int row = last; row >= first; --row)
        ClearRow(row, 0);
    rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
}

void Tts2DStorage::DeleteCols(int first, int last)
{
    first = std::max(first, 1);
    if (last < first)
        return;
    for (int row = 0; row < RowCapacity(); ++row) {
        Row* r = rows_[static_cast<std::size_t>(row)].get();
        if (r == nullptr || r->slotCount < first)
            continue;
        const int used = r->slotCount;
        const int end = std::min(last, used);
        for (int i = first - 1; i < end; ++i)
            ReleaseSlot(*r, i);
        const int removed = end - first + 1;
        std::move(r->values.begin() + end, r->values.begin() + used, r->values.begin() + first - 1);
        std::move(r->kinds.begin() + end, r->kinds.begin() + used, r->kinds.begin() + first - 1);
        const int remaining = used - removed;
        std::fill(r->values.begin() + remaining, r->values.begin() + used, 0);
        std::fill(r->kinds.begin() + remaining, r->kinds.begin() + used, skEmpty);
        // Memory goes back only when enough of it is spare.
        if (remaining > 0 && r->Allocated() - remaining < 8)
            r->slotCount = remaining;
        else
            ResizeRow(row, remaining);
    }
}

void Tts2DStorage::CopyRow(int source, int dest)
{
    if (rows_.empty() || dest < 0 || dest >= RowCapacity())
        return;
    const Row* from = RowAt(source);
    if (from == nullptr) {
        ClearRow(dest, 0);
        return;
    }
    if (source == dest)
        return;
    const int used = from->slotCount;
    for (int col = 1; col <= used; ++col)
        SetValue(col, dest, GetCellType(col, source), GetValue(col, source));
    if (Row* to = rows_[static_cast<std::size_t>(dest)].get())
        for (int i = used; i < to->slotCount; ++i)
            ReleaseSlot(*to, i);
}

void Tts2DStorage::RestoreRowFromScratch(int row)
{
    CopyRow(0, row);
    ClearScratch();
}

void Tts2DStorage::Assign(const Tts2DStorage& other)
{
    if (&other == this)
        return;
    const int last = other.LastRow();
    if (last <= 0) {
        Clear(0, true);
        return;
    }
    for (int row = last + 1; row < RowCapacity(); ++row)
        if (rows_[static_cast<std::size_t>(row)])
            ClearRow(row, 0);
    SetRowCapacity(std::max(rowHint_ + 1, last + 1));
    for (int row = 1; row <= last; ++row) {
        // A row without memory on both sides stays so (the other's rows between its
        // values mostly have none).
        if (!rows_[static_cast<std::size_t>(row)] && other.RowAt(row) == nullptr)
            continue;
        const int lastCol = other.LastCol(row);
        ClearRow(row, lastCol > 0 ? std::max(lastCol, colHint_) : 0);
        for (int col = lastCol; col >= 1; --col)
            SetValue(col, row, other.GetCellType(col, row), other.GetValue(col, row));
    }
}

}  // namespace grid
