#pragma once
// The sparse cell store of a grid that keeps its own data: a jagged table in
// which only rows that were given a value own memory, each up to its highest
// written column. Row 0 is a scratch row that holds a row's values while the row
// is edited. The store reads and writes its own binary stream format, which the
// grid embeds as its binary property "Data".
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "grid/support/sets/SlotPool.h"
#include "platform/rtl/files/Streams.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {
class TBitmap;
}  // namespace plat

namespace grid {

class TtsIntegerList;

// The kind byte of a cell.
enum TtsStoreKind : std::uint8_t {
    skEmpty = 0,
    skText = 1,
    skInteger = 2,     // numbers and check states
    skPicture = 3,     // a picture object; a picture of the shared set gains a reference
    skImageRef = 4,    // a picture named in an image list (tsEncodeNamePair text)
    skNull = 5,
};

// Stream rows above this (and above the store's own size) are taken as corrupt
// data rather than grown into. The table keeps one slot per row up to the highest,
// so reading a row costs work and memory up to its index: the bound keeps a
// one-cell stream from costing seconds. It is a million rows, far more than a grid
// that keeps its own data is given.
inline constexpr int tsMaxStreamRow = 1 << 20;

class Tts2DStorage {
public:
    Tts2DStorage(int colHint, int rowHint);
    virtual ~Tts2DStorage();
    Tts2DStorage(const Tts2DStorage&) = delete;
    Tts2DStorage& operator=(const Tts2DStorage&) = delete;

    // Cell slots a row gets when it first needs more; the grid's column count.
    int ColHint() const { return colHint_; }
    void SetColHint(int hint) { colHint_ = hint; }
    // Rows the table grows to (plus the scratch row) when it first grows.
    int RowHint() const { return rowHint_; }
    void SetRowHint(int hint) { rowHint_ = hint; }

    // Copies the other store's rows 1 and up; the scratch row stays.
    virtual void Assign(const Tts2DStorage& other);
    virtual void SaveRowToScratch(int row) { CopyRow(row, 0); }
    virtual void ClearScratch() { ClearRow(0, 0); }
    // Remove a range and close the gap.
    virtual void DeleteCols(int first, int last);
    virtual void DeleteRows(int first, int last);
    // Empty outside the table; text for kinds 1 and 4, an integer for 2, the
    // picture object for 3, Null for 5.
    virtual plat::Variant GetValue(int col, int row) const;
    virtual int GetCellType(int col, int row) const;
    // columnMap: entry i (0-based) is the column stored column i + 1 goes to, 0 or
    // less drops it; columns past its end keep their number. Without a map the
    // store is emptied first, with one only the columns it names. A stored Null
    // reads back as Null. EReadError for a truncated or malformed stream; the
    // cells read before it stay.
    virtual void LoadFromStream(plat::TStream& stream, const TtsIntegerList* columnMap = nullptr);
    virtual void RestoreRowFromScratch(int row);
    virtual void SaveToStream(plat::TStream& stream) const;
    // An Empty value, or kind 0, clears the cell. A value that does not convert to
    // the kind (a picture value must hold a picture) raises and leaves the cell as
    // it was; so does a kind outside 0 to 5. Columns below 1 and rows below 0 are
    // ignored.
    virtual void SetValue(int col, int row, int kind, const plat::Variant& value);

    void ClearCell(int col, int row);
    // Rows 1 and up.
    void ClearColumn(int col);
    // Clears every slot; newSlotCount 0 or more then resizes the row (0 frees it).
    void ClearRow(int row, int newSlotCount);
    // Clears and frees the rows from firstRow on (1 is taken as 0, the scratch row
    // included); shrink leaves a capacity of firstRow + 1 (0 from row 0).
    void Clear(int firstRow, bool shrink);
    // The highest row of 1 or more that owns memory, 0 when none.
    int LastRow() const;
    // The highest column of the row that is not empty, 0 when none.
    int LastCol(int row) const;
    void CopyRow(int source, int dest);

    int RowCapacity() const { return static_cast<int>(rows_.size()); }
    // Addressable and allocated cells of a row, 0 for a row without memory.
    int SlotCount(int row) const;
    int AllocatedCount(int row) const;

private:
    struct Row {
        std::vector<std::int32_t> values;
        std::vector<std::uint8_t> kinds;
        int slotCount = 0;
        int Allocated() const { return static_cast<int>(values.size()); }
    };

    const Row* RowAt(int row) const;
    void EnsureRow(int row);
    void SetRowCapacity(int count);
    void EnsureCol(int col, int row);
    void ResizeRow(int row, int count);
    void ReleaseSlot(Row& r, int index);
    void SetPicture(Row& r, int index, plat::TBitmap* picture);
    // Pictures read so far, by their number in the stream.
    using LoadedPictures = std::map<std::int32_t, plat::TBitmap*>;
    void ReadRecord(plat::TStream& stream, int row, const TtsIntegerList* columnMap, LoadedPictures& loaded);
    static void ReadPictureTable(plat::TStream& stream, const LoadedPictures& loaded);

    int colHint_;
    int rowHint_;
    std::vector<std::unique_ptr<Row>> rows_;
    TtsSlotPool<std::string> texts_;
    TtsSlotPool<plat::TBitmap*> pictures_;
};

}  // namespace grid
