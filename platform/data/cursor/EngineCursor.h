#pragma once
// The cursor of the class library's database engine, as the data-aware grid's
// cursor-buffering strategy reaches it: a cursor over the records of one table in
// one order, read into record buffers of a fixed size per cursor, positioned by
// bookmarks of a fixed size and, when the engine numbers its records, by sequence
// numbers. Every operation answers a status; 0 is success and the three statuses
// below are the ones callers act on, every other one is a failure whose message the
// cursor keeps (DbiCheck raises it).
//
// A cursor stands on a record or in the gap before one: set to start leaves it
// before the first record, set to end after the last, read next and read prior move
// to the neighbouring record and read it, set to key leaves it in the gap before the
// first record whose key is not below the key given.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/dataset/FieldTypes.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {

// ---------------------------------------------------------------------------
// Statuses
// ---------------------------------------------------------------------------

using TDbiResult = std::uint16_t;

inline constexpr TDbiResult dbiOk = 0;
inline constexpr TDbiResult dbiErrBof = 0x2201;        // no record before the cursor
inline constexpr TDbiResult dbiErrEof = 0x2202;        // no record after the cursor
inline constexpr TDbiResult dbiErrNoCurrRec = 0x2204;  // the cursor stands on no record
inline constexpr TDbiResult dbiErrEndOfBlob = 0x2205;  // a blob read stopped at its end
inline constexpr TDbiResult dbiErrRecDeleted = 0x2206; // the record is gone from the table
inline constexpr TDbiResult dbiErrNoSuchBookmark = 0x2207;
inline constexpr TDbiResult dbiErrInvalidBlobOffset = 0x2208;
inline constexpr TDbiResult dbiErrNotSupported = 0x3E01;
inline constexpr TDbiResult dbiErrInvalidParam = 0x3E02;
inline constexpr TDbiResult dbiErrBlobNotOpen = 0x3E03;
inline constexpr TDbiResult dbiErrDatabase = 0x3E04;    // the database refused a statement

// The engine's error: the message of a failing status.
class EDBEngineError : public EDatabaseError {
public:
    explicit EDBEngineError(const std::string& message) : EDatabaseError(message) {}
};

class TEngineCursor;

// Raises EDBEngineError with the cursor's message for any status but success.
void DbiCheck(TDbiResult status, const TEngineCursor& cursor);

// ---------------------------------------------------------------------------
// Descriptions
// ---------------------------------------------------------------------------

// How a cursor numbers its records.
enum TSeqKind : std::uint8_t {
    seqRecordNumbers = 0,  // physical record numbers
    seqSequenceNumbers = 1,
    seqNone = 2,
};

struct TCursorProps {
    int RecordBufferSize = 0;
    int BookmarkSize = 0;
    std::uint8_t SeqKind = seqNone;
    int FieldCount = 0;
};

// What a read tells of the record besides its fields.
struct TRecordProps {
    std::int32_t SeqNum = -1;       // its sequence number (1 first), -1 without them
    std::int32_t PhysicalRecNum = -1;
};

// One field of the cursor's records. FieldNo counts from 1; Offset is where the
// field's null flag byte stands in a record buffer, its value of DataSize bytes follows.
struct TCursorFieldDesc {
    int FieldNo = 0;
    std::string Name;
    TFieldType Kind = TFieldType::ftUnknown;
    int Size = 0;      // characters of a text, bytes of a byte field, decimals of a BCD
    int Precision = 0; // digits of a BCD
    int DataSize = 0;  // bytes of the value in a record buffer (0 for a blob)
    int Offset = 0;
};

// The search of set to key.
enum TKeySearchCond : std::uint8_t { keySearchEq = 0, keySearchGt = 1, keySearchGeq = 2 };

// The cursor property the data-aware grid copies from a dataset's cursor to its clone.
inline constexpr std::uint32_t curCopiedOption = 0x05050003;

// ---------------------------------------------------------------------------
// The cursor
// ---------------------------------------------------------------------------

class TEngineCursor {
public:
    virtual ~TEngineCursor() = default;
    TEngineCursor() = default;
    TEngineCursor(const TEngineCursor&) = delete;
    TEngineCursor& operator=(const TEngineCursor&) = delete;

    // A second cursor over the same records, positioned independently (before the
    // first record). Unidirectional clones are not offered.
    virtual TDbiResult Clone(bool readOnly, bool unidirectional, std::unique_ptr<TEngineCursor>& clone) = 0;
    virtual TDbiResult GetCursorProps(TCursorProps& props) = 0;
    virtual const std::vector<TCursorFieldDesc>& FieldDescs() const = 0;

    // record: RecordBufferSize bytes or none; props: or none.
    virtual TDbiResult ReadNext(void* record, TRecordProps* props) = 0;
    virtual TDbiResult ReadPrior(void* record, TRecordProps* props) = 0;
    virtual TDbiResult ReadCurrent(void* record, TRecordProps* props) = 0;

    // BookmarkSize bytes. In the gap before the first record the bookmark is one
    // that sorts before every record's.
    virtual TDbiResult GetBookmark(void* bookmark) = 0;
    virtual TDbiResult SetToBookmark(const void* bookmark) = 0;
    // -1, 0 or 1 as the two records stand in the cursor's order.
    virtual TDbiResult CompareBookmarks(const void* a, const void* b, int& result) = 0;
    virtual TDbiResult SetToBegin() = 0;
    virtual TDbiResult SetToEnd() = 0;
    virtual TDbiResult GetSeqNo(std::int32_t& seqNo) = 0;
    virtual TDbiResult SetToSeqNo(std::int32_t seqNo) = 0;
    // fields: how many leading index fields the key holds (the engine offers 1);
    // length 0: whole fields. The key is read from a record buffer.
    virtual TDbiResult SetToKey(TKeySearchCond cond, bool directKey, int fields, int length, const void* keyRecord) = 0;
    // Drops what the cursor read ahead and takes the table as it is now.
    virtual TDbiResult ForceReread() = 0;
    // Exact number of the cursor's records.
    virtual TDbiResult GetRecordCount(std::int32_t& count) = 0;

    virtual TDbiResult GetProp(std::uint32_t property, void* value, int size, int& written) = 0;
    virtual TDbiResult SetProp(std::uint32_t property, std::uint32_t value) = 0;

    // The value of field fieldNo in the record buffer, in the field's buffer form;
    // blank when it holds none. dest may be none.
    virtual TDbiResult GetField(int fieldNo, const void* record, void* dest, bool& blank) = 0;
    // Writes a value in the buffer form into the record buffer; none writes a blank.
    virtual TDbiResult PutField(int fieldNo, void* record, const void* source) = 0;

    virtual TDbiResult OpenBlob(const void* record, int fieldNo) = 0;
    virtual TDbiResult GetBlobSize(const void* record, int fieldNo, std::uint32_t& size) = 0;
    // dbiErrEndOfBlob when fewer than length bytes were left.
    virtual TDbiResult GetBlob(const void* record, int fieldNo, std::uint32_t offset, std::uint32_t length,
                               void* dest, std::uint32_t& read) = 0;
    virtual TDbiResult FreeBlob(const void* record, int fieldNo) = 0;

    // Our engine's own addition, for a dataset that keeps its records apart from its
    // cursor: the cursor stands on the record of these primary-key values (in the
    // order of the table's key), and the key values of a record buffer.
    virtual TDbiResult SetToPrimaryKey(const std::vector<Variant>& values) = 0;
    virtual TDbiResult GetPrimaryKey(const void* record, std::vector<Variant>& values) = 0;
    // The field numbers of the primary key, in its order.
    virtual const std::vector<int>& PrimaryKeyFields() const = 0;

    // The message of the last failing status.
    virtual const std::string& LastError() const = 0;
};

}  // namespace plat
