#pragma once
// The record buffer of an engine cursor: the row's identity (8 bytes, the key the
// cursor reads blobs and bookmarks by) followed by each field's null flag byte and
// its value in the field's buffer form (CursorFieldKinds.h). Both cursors (SQLite,
// ODBC) fill buffers from what their database gives through TRawValue, and read
// them back as Variants for keys and conditions.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/data/cursor/EngineCursor.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {

// A value as the database gave it.
struct TRawValue {
    enum class Kind : std::uint8_t { Null, Integer, Real, Text, Blob } Type = Kind::Null;
    std::int64_t Integer = 0;
    double Real = 0;
    std::string_view Bytes;  // text (UTF-8) or blob bytes
};

class TRecordLayout {
public:
    TRecordLayout() = default;
    // Gives every field its number, data size and offset.
    explicit TRecordLayout(std::vector<TCursorFieldDesc> fields);

    const std::vector<TCursorFieldDesc>& Fields() const { return fields_; }
    int RecordSize() const { return recordSize_; }
    // The field of a number from 1; nullptr when there is none.
    const TCursorFieldDesc* Field(int fieldNo) const;

    static std::int64_t RowKey(const void* record);
    static void SetRowKey(void* record, std::int64_t key);

    // Stores a value in the field's form; a value that has none (a text in an
    // integer field, a date that does not read) is stored blank, so the buffer never
    // holds what the field cannot mean.
    void Store(const TCursorFieldDesc& field, const TRawValue& value, void* record) const;
    bool IsBlank(const TCursorFieldDesc& field, const void* record) const;
    // The field's value as a Variant of its kind (Null when blank): numbers, texts,
    // TDateTime for the date kinds, Currency for a BCD that fits it (else a double),
    // a byte string for bytes.
    Variant ValueOf(const TCursorFieldDesc& field, const void* record) const;
    // The field's value as the database takes it in a condition: the texts of dates
    // as the database stores them (ISO), numbers, bytes as text.
    Variant SqlValueOf(const TCursorFieldDesc& field, const void* record) const;

private:
    std::vector<TCursorFieldDesc> fields_;
    int recordSize_ = 8;
};

}  // namespace plat
