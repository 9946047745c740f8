#pragma once
// The vocabulary of the grid control: its enumerations, in the order that gives
// each member its value (the first is 0). Stored layouts carry these values.
#include <cstdint>

#include "grid/support/common/Alignment.h"
#include "platform/rtl/EnumSet.h"

namespace grid {

enum TtsGridStatus { grNormal, grColSelect, grRowSelect, grCellSelect };
enum TtsMouseStatus {
    msNormal, msRowSelect, msColSelect, msCellSelect, msAllRowSelect, msRowResize, msColResize, msHeadingResize,
    msRowBarResize, msRowMove, msColMove, msButtonDown, msHeadingDown
};
enum TtsGridMode { gmListBox, gmEdit, gmEditInsert, gmBrowse };
enum TtsColSelectMode { csNone, csMulti };
enum TtsRowSelectMode { rsNone, rsSingle, rsMulti };
enum TtsCellSelectMode { cmNone, cmRange };
enum TtsResizeRows { rrNone, rrSingle, rrAll };
enum TtsResizeCols { rcNone, rcSingle, rcAll };
enum TtsGridLines { glNone, glVertLines, glHorzLines, glBoth };
enum TtsDrawOverlap { doDrawColOnTop, doDrawRowOnTop };
enum TtsControlType { ctNone, ctText, ctCheck, ctPicture, ctDefault };
enum TtsCheckBoxStyle { stFlat, stCheck, stCross };
enum TtsScrollSpeed { spHigh, spLow, spVariable };
enum TtsSelectType { stRowSelect, stColSelect, stCellSelect };
enum TtsClickPosition { cpHeading, cpRowBar, cpUpperLeft, cpCell, cpNone };
enum TtsPropKind : unsigned { pkGrid, pkCols, pkRows, pkCells };
using TtsPropKinds = plat::TEnumSet<TtsPropKind, std::uint8_t>;
enum TtsSpinButton { spbNone, spbIncrement, spbDecrement };
enum TtsSpinOption : unsigned { spoAutoRepeat, spoAutoIncrement, spoKeyEdit };
using TtsSpinOptions = plat::TEnumSet<TtsSpinOption, std::uint8_t>;
enum TtsButtonType {
    btCombo, btNormal, btNone, btDefault, btVertSpin, btHorzSpin, btDateTimeDropDown, btDateTimePopup
};
enum TtsInactiveButtonState { ibsBackGround, ibsPicture, ibsNone };
enum TtsDropDownStyle { ddDropDown, ddDropDownList };
enum TtsComboCompareType { ctCaseSensitive, ctCaseInsensitive, ctOwn };
enum TtsComboAutoSearchType { asNone, asTop, asBottom, asCenter };
enum TtsHeadingButton { hbCell, hbButton, hbNone };
enum TtsColHeadingButton { cbCell, cbButton, cbGrid, cbNone };
enum TtsSortPicture { spUp, spDown, spBullet, spNone };
enum TtsWordWrap { wwOn, wwOff, wwDefault };
enum TtsReadOnly { roOn, roOff, roDefault };
enum TtsDrawOption { dopOn, dopOff, dopDefault };
enum TtsFocusBorder { fbNone, fbDot, fbSingle, fbDouble, fbDash };
enum TtsSelectionType { sltDefault, sltInvert, sltColor };
enum TtsRowChangedIndicator { riOn, riOff, riAutoReset };
enum TtsConvertCase { afcOnEdit, afcOnExit, afcNone };
enum TtsPrintMode { pmPortrait, pmLandscape };

inline constexpr TtsSpinOptions AllSpinOptions{spoAutoRepeat, spoAutoIncrement, spoKeyEdit};

}  // namespace grid
