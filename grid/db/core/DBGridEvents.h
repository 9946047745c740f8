#pragma once
// The published events of the data-aware grid. Where the plain grid's events
// pass a data row number, these pass DataRow: the record's bookmark as a string
// variant while bound (OnGetDrawInfo: its row key, the record id in record-id
// mode; the heading row as the number 0), the row number while unbound.
#include <functional>
#include <string>

#include "grid/control/common/GridTypes.h"
#include "grid/control/core/DrawInfo.h"
#include "grid/db/core/DBGridTypes.h"
#include "platform/rtl/objects/Component.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/core/Types.h"

namespace grid {

class TtsBaseGrid;
class TtsDateTimeDefComponent;

using plat::TObject;
using plat::Variant;

using TtsDBRowLoadedEvent = std::function<void(TObject* sender, const Variant& dataRow)>;
using TtsDBCellLoadedEvent = std::function<void(TObject* sender, int dataCol, const Variant& dataRow, Variant& value)>;
using TtsDBPaintCellEvent = std::function<void(TObject* sender, int dataCol, const Variant& dataRow,
                                               const plat::TRect& rect, TtsPaintCellState state, bool& cancel)>;
using TtsDBGetDrawInfoEvent =
    std::function<void(TObject* sender, int dataCol, const Variant& dataRow, TtsDrawInfo& drawInfo)>;
using TtsDBCellEditingEvent = std::function<void(TObject* sender, int dataCol, const Variant& dataRow, bool& cancel)>;
using TtsDBRowEditingEvent = std::function<void(TObject* sender, const Variant& dataRow, bool& cancel)>;
using TtsDBShowEditorEvent = TtsDBCellEditingEvent;
using TtsDBCellEditEvent = std::function<void(TObject* sender, int dataCol, const Variant& dataRow, bool byUser)>;
using TtsDBUndoCellEditEvent =
    std::function<void(TObject* sender, int dataCol, const Variant& dataRow, bool byUser, bool& cancel)>;
using TtsDBUndoRowEditEvent = std::function<void(TObject* sender, const Variant& dataRow, bool byUser, bool& cancel)>;
using TtsDBUpdateFieldEvent =
    std::function<void(TObject* sender, int dataCol, const Variant& dataRow, Variant& value, bool& cancel)>;
using TtsDBInvalidCellValueEvent =
    std::function<void(TObject* sender, int dataCol, const Variant& dataRow, bool& accept)>;
using TtsDBInvalidCellEditEvent =
    std::function<void(TObject* sender, const std::string& keys, int dataCol, const Variant& dataRow, bool& accept)>;
using TtsDBCellChangedEvent =
    std::function<void(TObject* sender, int oldCol, int newCol, const Variant& oldRow, const Variant& newRow)>;
using TtsDBRowChangedEvent = std::function<void(TObject* sender, const Variant& oldRow, const Variant& newRow)>;
using TtsDBDeleteRowEvent = std::function<void(TObject* sender, const Variant& dataRow, bool byUser)>;
using TtsDBInsertRowEvent = TtsDBDeleteRowEvent;
using TtsDBButtonEvent = std::function<void(TObject* sender, int dataCol, const Variant& dataRow)>;
using TtsDBSpinButtonEvent =
    std::function<void(TObject* sender, int dataCol, const Variant& dataRow, TtsSpinButton spinButton)>;
using TtsDBSpinRepeatEvent =
    std::function<void(TObject* sender, int dataCol, const Variant& dataRow, int count, TtsSpinButton spinButton)>;
using TtsDBSpinIncrementEvent =
    std::function<void(TObject* sender, int dataCol, const Variant& dataRow, TtsSpinButton spinButton, Variant& value,
                       int& pos, int& len, bool& accept)>;
using TtsDBClickCellEvent =
    std::function<void(TObject* sender, int dataColDown, const Variant& dataRowDown, int dataColUp,
                       const Variant& dataRowUp, TtsClickPosition downPos, TtsClickPosition upPos)>;
using TtsDBDblClickCellEvent =
    std::function<void(TObject* sender, int dataCol, const Variant& dataRow, TtsClickPosition pos)>;
using TtsDBComboCellEvent =
    std::function<void(TObject* sender, TtsBaseGrid* combo, int dataCol, const Variant& dataRow)>;
// The combo data row is the list's record (its bookmark) when the list is on
// data, its row number otherwise.
using TtsDBComboGetValueEvent = std::function<void(TObject* sender, TtsBaseGrid* combo, int gridDataCol,
                                                   const Variant& gridDataRow, const Variant& comboDataRow,
                                                   Variant& value)>;
using TtsDBComboCellLoadedEvent =
    std::function<void(TObject* sender, TtsBaseGrid* combo, int dataCol, const Variant& dataRow, Variant& value)>;
using TtsDBDateTimeCellEvent =
    std::function<void(TObject* sender, TtsDateTimeDefComponent* dateTimeDef, int dataCol, const Variant& dataRow)>;
using TtsDBDateTimeGetValueEvent = std::function<void(TObject* sender, TtsDateTimeDefComponent* dateTimeDef,
                                                      int dataCol, const Variant& dataRow, Variant& value)>;
using TtsDBScanRecordsEvent =
    std::function<void(TObject* sender, bool scanAll, TtsScanState state, int count, bool& cancel)>;
using TtsDBPrintRowEvent = std::function<void(TObject* sender, const Variant& dataRow, bool& cancel)>;
using TtsDBPrintCellEvent = std::function<void(TObject* sender, int dataCol, const Variant& dataRow, bool& cancel)>;

}  // namespace grid
