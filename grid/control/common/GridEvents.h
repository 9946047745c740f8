#pragma once
// The grid's event types, with their arguments in the published order. A
// reference argument is one the handler may change; DataCol and DataRow are
// data numbers.
#include <functional>
#include <string>

#include "grid/control/core/DrawInfo.h"
#include "grid/control/common/GridTypes.h"
#include "platform/rtl/objects/Component.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/core/Types.h"

namespace grid {

class TtsBaseGrid;
class TtsDateTimeDefComponent;

using plat::TObject;

using TtsButtonEvent = std::function<void(TObject* sender, int dataCol, int dataRow)>;
using TtsCanStartDragEvent = std::function<void(TObject* sender)>;
using TtsCellChangedEvent = std::function<void(TObject* sender, int oldCol, int newCol, int oldRow, int newRow)>;
using TtsCellEditEvent = std::function<void(TObject* sender, int dataCol, int dataRow, bool byUser)>;
using TtsCellEditingEvent = std::function<void(TObject* sender, int dataCol, int dataRow, bool& cancel)>;
using TtsCellLoadedEvent = std::function<void(TObject* sender, int dataCol, int dataRow, plat::Variant& value)>;
using TtsClickCellEvent = std::function<void(TObject* sender, int dataColDown, int dataRowDown, int dataColUp,
                                             int dataRowUp, TtsClickPosition downPos, TtsClickPosition upPos)>;
using TtsColChangedEvent = std::function<void(TObject* sender, int oldCol, int newCol)>;
using TtsColMovedEvent = std::function<void(TObject* sender, int toDisplayCol, int count, bool byUser)>;
using TtsComboCellEvent = std::function<void(TObject* sender, TtsBaseGrid* combo, int dataCol, int dataRow)>;
using TtsComboCellLoadedEvent =
    std::function<void(TObject* sender, TtsBaseGrid* combo, int dataCol, int dataRow, plat::Variant& value)>;
using TtsComboCompareValueEvent = std::function<void(TObject* sender, const std::string& comboString,
                                                     const std::string& currentCellString, int& compareRes)>;
using TtsComboGetValueEvent = std::function<void(TObject* sender, TtsBaseGrid* combo, int gridDataCol,
                                                 int gridDataRow, int comboDataRow, plat::Variant& value)>;
using TtsComboLCompareValueEvent = std::function<void(TObject* sender, const std::string& comboString,
                                                      const std::string& currentCellString, int len, int& compareRes)>;
using TtsCountChangedEvent = std::function<void(TObject* sender, int oldCount, int newCount)>;
using TtsDateTimeCellEvent =
    std::function<void(TObject* sender, TtsDateTimeDefComponent* dateTimeDef, int dataCol, int dataRow)>;
using TtsDateTimeGetValueEvent = std::function<void(TObject* sender, TtsDateTimeDefComponent* dateTimeDef,
                                                    int dataCol, int dataRow, plat::Variant& value)>;
using TtsDblClickCellEvent = std::function<void(TObject* sender, int dataCol, int dataRow, TtsClickPosition pos)>;
using TtsDeleteColEvent = std::function<void(TObject* sender, int dataCol, bool byUser)>;
using TtsInsertColEvent = TtsDeleteColEvent;
using TtsDeleteRowEvent = std::function<void(TObject* sender, int dataRow, bool byUser)>;
using TtsInsertRowEvent = TtsDeleteRowEvent;
using TtsEditTextResizedEvent = std::function<void(TObject* sender, bool byUser)>;
using TtsGetDrawInfoEvent = std::function<void(TObject* sender, int dataCol, int dataRow, TtsDrawInfo& drawInfo)>;
using TtsGridStatusChangedEvent =
    std::function<void(TObject* sender, TtsGridStatus oldStatus, TtsGridStatus newStatus)>;
using TtsHeadingClickEvent = std::function<void(TObject* sender, int dataCol)>;
using TtsInvalidCellKeysEvent =
    std::function<void(TObject* sender, const std::string& keys, int dataCol, int dataRow, bool& accept)>;
using TtsInvalidCellValueEvent = std::function<void(TObject* sender, int dataCol, int dataRow, bool& accept)>;
using TtsMouseStatusChangedEvent =
    std::function<void(TObject* sender, TtsMouseStatus oldStatus, TtsMouseStatus newStatus)>;
using TtsPaintCellEvent = std::function<void(TObject* sender, int dataCol, int dataRow, const plat::TRect& rect,
                                             TtsPaintCellState state, bool& cancel)>;
using TtsPrintCellEvent = std::function<void(TObject* sender, int dataCol, int dataRow, bool& cancel)>;
using TtsPrintGridEvent = std::function<void(TObject* sender, bool& cancel, std::string& title,
                                             std::string& endOfReportText, TtsPrintMode& orientation)>;
using TtsPrintRowEvent = std::function<void(TObject* sender, int dataRow, bool& cancel)>;
using TtsResizedEvent = std::function<void(TObject* sender, int rowColnr)>;
using TtsRowChangedEvent = std::function<void(TObject* sender, int oldRow, int newRow)>;
using TtsRowEditingEvent = std::function<void(TObject* sender, int dataRow, bool& cancel)>;
using TtsRowLoadedEvent = std::function<void(TObject* sender, int dataRow)>;
using TtsRowMovedEvent = std::function<void(TObject* sender, int toDisplayRow, int count, bool byUser)>;
using TtsSelectChangedEvent = std::function<void(TObject* sender, TtsSelectType selectType, bool byUser)>;
using TtsShowEditorEvent = std::function<void(TObject* sender, int dataCol, int dataRow, bool& cancel)>;
using TtsSpinButtonEvent = std::function<void(TObject* sender, int dataCol, int dataRow, TtsSpinButton spinButton)>;
using TtsSpinIncrementEvent =
    std::function<void(TObject* sender, int dataCol, int dataRow, TtsSpinButton spinButton, plat::Variant& value,
                       int& pos, int& len, bool& accept)>;
using TtsSpinRepeatEvent =
    std::function<void(TObject* sender, int dataCol, int dataRow, int count, TtsSpinButton spinButton)>;
using TtsTopLeftChangedEvent =
    std::function<void(TObject* sender, int oldCol, int oldRow, int newCol, int newRow, bool byUser)>;
using TtsUndoCellEditEvent = std::function<void(TObject* sender, int dataCol, int dataRow, bool byUser, bool& cancel)>;
using TtsUndoRowEditEvent = std::function<void(TObject* sender, int dataRow, bool byUser, bool& cancel)>;

// The kind of a clicked place: the heading, the row bar, their corner, a cell,
// or none for a negative column or row.
TtsClickPosition CellKind(int col, int row);

}  // namespace grid
