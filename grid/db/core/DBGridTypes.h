#pragma once
// The vocabulary of the data-aware grid.
#include <functional>

#include "platform/rtl/variant/Variant.h"

namespace plat {
class TObject;
}

namespace grid {

// Which record strategy keeps the grid's window of records.
enum TtsDatasetType { dstStandard, dstBDE };
// Columns follow the dataset's fields, or are laid out by the application.
enum TtsFieldState { fsDefault, fsCustomized };
// Whether the dataset can order its bookmarks.
enum TtsBookmarkType { bmtDefault, bmtNonOrdered };
// Bookmarks ordered by the dataset, or as plain strings.
enum TtsBookmarkCompareType { bctDefault, bctAsString };
// Selected records kept as ranges of positions, or as a set of bookmarks.
enum TtsRecordSelection { rseBookmarkRange, rseBookmarkSet };
enum TtsScanState { sstStart, sstScan, sstSave, sstEnd };

// The application's id of the record a bookmark key names.
using TtsGetRecordIDEvent =
    std::function<void(plat::TObject* sender, const plat::Variant& dataRow, plat::Variant& recordId)>;
// The order of two record ids: -1, 0 or 1; leaving -2 lets the grid decide.
using TtsCompareRecordIDEvent = std::function<void(plat::TObject* sender, const plat::Variant& recordId1,
                                                   const plat::Variant& recordId2, int& result)>;

// The left column or the top record moved: their old and new values, the rows
// as record keys (row numbers while unbound).
using TtsDBTopLeftChangedEvent =
    std::function<void(plat::TObject* sender, int oldCol, const plat::Variant& oldRow, int newCol,
                       const plat::Variant& newRow, bool byUser)>;

}  // namespace grid
