// The store's stream: for each row from 1 up that holds a value, int32 row,
// int32 cell count, then per cell a kind byte and its payload (text: int32 length
// and bytes; integer: int32; picture: int32 1-based picture number; empty and
// Null: nothing); int32 0; then int32 picture count and the pictures as bitmap
// files. All integers 32-bit little-endian; no header, no version.
#include <algorithm>
#include <array>
#include <cstring>

#include "grid/support/sets/BitmapSet.h"
#include "grid/support/store/CellStore.h"
#include "grid/support/sets/IntegerLists.h"
#include "grid/support/common/VariantRoutines.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/graphics/Picture.h"

namespace grid {

namespace {

constexpr std::size_t kFlushSize = 1 << 16;

class StreamOut {
public:
    explicit StreamOut(plat::TStream& stream) : stream_(stream) {}

    void Byte(std::uint8_t value) { buffer_.push_back(static_cast<char>(value)); }
    void Int32(std::int32_t value)
    {
        const auto u = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            Byte(static_cast<std::uint8_t>(u >> shift));
    }
    void Text(const std::string& text)
    {
        Int32(static_cast<std::int32_t>(text.size()));
        buffer_ += text;
    }
    // Keeps the buffer small for large stores.
    void FlushIfFull()
    {
        if (buffer_.size() >= kFlushSize)
            Flush();
    }
    void Flush()
    {
        stream_.WriteBuffer(buffer_.data(), static_cast<std::int64_t>(buffer_.size()));
        buffer_.clear();
    }

private:
    plat::TStream& stream_;
    std::string buffer_;
};

[[noreturn]] void Corrupt(const std::string& what) { throw plat::EReadError("Dados de célula inválidos: " + what); }

std::int64_t Remaining(plat::TStream& stream) { return stream.Size() - stream.Position(); }

std::int32_t ReadInt32(plat::TStream& stream)
{
    std::array<std::uint8_t, 4> b{};
    stream.ReadBuffer(b.data(), 4);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                     (static_cast<std::uint32_t>(b[2]) << 16) |
                                     (static_cast<std::uint32_t>(b[3]) << 24));
}

std::uint8_t ReadByte(plat::TStream& stream)
{
    std::uint8_t b = 0;
    stream.ReadBuffer(&b, 1);
    return b;
}

// A count of things that each take at least one byte cannot exceed what is left.
std::int32_t ReadCount(plat::TStream& stream, const char* what)
{
    const std::int32_t count = ReadInt32(stream);
    if (count < 0 || count > Remaining(stream))
        Corrupt(what);
    return count;
}

}  // namespace

void Tts2DStorage::SaveToStream(plat::TStream& stream) const
{
    const int lastRow = LastRow();
    // Pictures are numbered in the order cells first name them, each written once.
    // An empty picture has no bytes of its own in the table, so it would swallow the
    // next one's on reading: empty ones take the numbers after the written ones,
    // which a reader makes into new empty pictures.
    TtsBitmapSet numbering;
    std::vector<plat::TBitmap*> written;
    std::vector<TtsBitmapElement*> empties;
    for (int row = 1; row <= lastRow; ++row) {
        const Row* r = RowAt(row);
        if (r == nullptr)
            continue;
        const int lastCol = LastCol(row);
        for (int i = 0; i < lastCol; ++i) {
            if (r->kinds[static_cast<std::size_t>(i)] != skPicture)
                continue;
            plat::TBitmap* picture = pictures_[r->values[static_cast<std::size_t>(i)]];
            TtsBitmapElement* element = AddBitmap(numbering, picture);
            if (element->StreamIndex != 0)
                continue;
            if (picture->Empty()) {
                element->StreamIndex = -1;
                empties.push_back(element);
            } else {
                written.push_back(picture);
                element->StreamIndex = static_cast<int>(written.size());
            }
        }
    }
    int next = static_cast<int>(written.size());
    for (TtsBitmapElement* element : empties)
        element->StreamIndex = ++next;

    StreamOut out(stream);
    for (int row = 1; row <= lastRow; ++row) {
        // Rows without memory, most of a store that reaches far down, hold nothing.
        if (RowAt(row) == nullptr)
            continue;
        const int lastCol = LastCol(row);
        if (lastCol == 0)
            continue;
        const Row* r = RowAt(row);
        out.FlushIfFull();
        out.Int32(row);
        out.Int32(lastCol);
        for (int i = 0; i < lastCol; ++i) {
            const std::uint8_t kind = r->kinds[static_cast<std::size_t>(i)];
            const std::int32_t slot = r->values[static_cast<std::size_t>(i)];
            out.Byte(kind);
            switch (kind) {
            case skText:
            case skImageRef: out.Text(texts_[slot]); break;
            case skInteger: out.Int32(slot); break;
            case skPicture: out.Int32(FindBitmap(numbering, pictures_[slot])->StreamIndex); break;
            default: break;
            }
        }
    }
    out.Int32(0);
    out.Int32(static_cast<std::int32_t>(written.size()));
    out.Flush();
    for (const plat::TBitmap* picture : written)
        picture->SaveToStream(stream);
}

void Tts2DStorage::LoadFromStream(plat::TStream& stream, const TtsIntegerList* columnMap)
{
    if (columnMap != nullptr) {
        for (int i = 0; i < columnMap->Count(); ++i)
            if (columnMap->Get(i) > 0)
                ClearColumn(columnMap->Get(i));
    } else {
        Clear(0, true);
    }
    LoadedPictures loaded;
    // Each picture made for the stream is held by the load until its end: a later record
    // may overwrite every cell that took it, and its number may still come again. Letting
    // go then frees a picture that no cell took (its column was dropped, or reading failed).
    struct ReleaseLoaded {
        LoadedPictures& pictures;
        ~ReleaseLoaded()
        {
            for (const auto& entry : pictures)
                tsSharedBitmapRef(entry.second, true);
        }
    } releaseLoaded{loaded};

    for (;;) {
        const std::int32_t row = ReadInt32(stream);
        if (row == 0)
            break;
        if (row > std::max({tsMaxStreamRow, rowHint_, RowCapacity() - 1}))
            Corrupt("row " + std::to_string(row));
        ReadRecord(stream, row, columnMap, loaded);
    }
    ReadPictureTable(stream, loaded);
}

void Tts2DStorage::ReadRecord(plat::TStream& stream, int row, const TtsIntegerList* columnMap,
                              LoadedPictures& loaded)
{
    const std::int32_t count = ReadCount(stream, "cell count");
    const int mapped = columnMap != nullptr ? columnMap->Count() : 0;
    for (int i = 1; i <= count; ++i) {
        const int col = i <= mapped ? columnMap->Get(i - 1) : i;
        // Rows below 1 and dropped columns are read past.
        const bool keep = col > 0 && row > 0;
        const std::uint8_t kind = ReadByte(stream);
        switch (kind) {
        case skText:
        case skImageRef: {
            std::string text(static_cast<std::size_t>(ReadCount(stream, "text length")), '\0');
            stream.ReadBuffer(text.data(), static_cast<std::int64_t>(text.size()));
            if (keep)
                SetValue(col, row, kind, plat::Variant(std::move(text)));
            break;
        }
        case skInteger: {
            const std::int32_t value = ReadInt32(stream);
            if (keep)
                SetValue(col, row, skInteger, plat::Variant(static_cast<int>(value)));
            break;
        }
        case skPicture: {
            const std::int32_t number = ReadInt32(stream);
            if (number < 1)
                Corrupt("picture number " + std::to_string(number));
            plat::TBitmap*& picture = loaded[number];
            if (picture == nullptr) {
                picture = tsNewSharedBitmap()->Picture();
                tsSharedBitmapRef(picture, false);
            }
            if (keep)
                SetValue(col, row, skPicture, tsBitmapRefToVar(picture));
            break;
        }
        case skNull:
            // Null has no payload but is a value of its own, not an empty cell.
            if (keep)
                SetValue(col, row, skNull, plat::Variant::Null());
            break;
        case skEmpty: break;
        default: Corrupt("cell kind " + std::to_string(kind));
        }
    }
}

void Tts2DStorage::ReadPictureTable(plat::TStream& stream, const LoadedPictures& loaded)
{
    const std::int32_t count = ReadInt32(stream);
    if (count < 0)
        Corrupt("picture count");
    for (std::int32_t number = 1; number <= count; ++number) {
        // A picture with no bytes would read as an empty one: the table was cut short.
        if (Remaining(stream) <= 0)
            Corrupt("picture table ends after " + std::to_string(number - 1) + " pictures");
        const auto found = loaded.find(number);
        plat::TBitmap scratch;
        plat::TBitmap& target = found != loaded.end() ? *found->second : scratch;
        try {
            target.LoadFromStream(stream);
        } catch (const plat::EInvalidGraphic& e) {
            Corrupt("picture " + std::to_string(number) + ": " + e.Message());
        }
    }
}

}  // namespace grid
