#pragma once
// The field kinds of an engine cursor, told by a column's declared type, and the
// forms their values take in a record buffer:
//   string            UTF-8 bytes, zero-terminated (DataSize = bytes + 1)
//   small integer     int16            word       uint16
//   integer, autoinc  int32            large int  int64
//   float, currency   double           BCD        TBcd
//   boolean           int16, 0 false, -1 true
//   date              int32 day number of the time stamp (1 January 0001 is day 1)
//   time              int32 milliseconds since midnight
//   date-time         double, milliseconds of the time stamp
//   bytes             DataSize bytes   var bytes  uint16 length, then the bytes
//   memo, blob        nothing: read through the cursor's blob operations
#include <cstdint>
#include <string>

#include "platform/data/dataset/FieldTypes.h"
#include "platform/rtl/text/DateTime.h"

namespace plat {

struct TCursorFieldKind {
    TFieldType Kind = TFieldType::ftUnknown;
    int Size = 0;       // declared characters, bytes or decimals; 0 when not declared
    int Precision = 0;  // declared digits of a decimal
};

// autoIncrement: the column numbers its rows itself (SQLite's INTEGER PRIMARY KEY
// AUTOINCREMENT). A text without a declared length gives Size 0: the cursor
// measures its values.
TCursorFieldKind CursorFieldKind(const std::string& declaredType, bool autoIncrement);

// Bytes of a value of the kind in a record buffer; size: as in TCursorFieldKind.
int CursorFieldDataSize(TFieldType kind, int size);

// The time stamp of the class library: days from 1 January 0001 (day 1) and
// milliseconds of the day.
struct TTimeStamp {
    std::int32_t Date = 0;
    std::int32_t Time = 0;
};
inline constexpr std::int32_t DateDelta = 693594;  // day number of 30 December 1899
TTimeStamp DateTimeToTimeStamp(TDateTime value);
// False for a day number below 1 or a time outside the day.
bool TryTimeStampToDateTime(const TTimeStamp& stamp, TDateTime& value);

}  // namespace plat
