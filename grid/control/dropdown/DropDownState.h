#pragma once
// What a grid keeps about its drop-downs: its own combo and the form its list
// shows in, the definition last copied into the combo, the drop-down cell and
// the search text of typing in a list cell. The combo is declared after the
// form, so its list leaves the form before the form goes.
#include <cstdint>
#include <memory>
#include <string>

#include "grid/control/dropdown/Combo.h"
#include "grid/control/dropdown/DropDownForm.h"
#include "grid/support/definitions/TSDateTimeDef.h"

namespace grid {

struct TtsDropDownState {
    std::unique_ptr<TtsDropDownForm> comboForm;
    std::unique_ptr<TtsCombo> combo;
    // The definition last copied into the own combo; none after a reset, and
    // none once that definition changes or is freed.
    TtsCombo* active = nullptr;
    // The own combo holds something other than an empty list in the grid's look
    // (a definition copied into it, or settings from before a reset, or it was
    // made while the grid was being read): a cell without a definition resets it.
    bool ownHeld = false;
    // The list holds the definition of the cell it was loaded for. The cell is
    // kept beside the flag: the current cell also moves by ways that report no
    // change (a column made read-only moves it on), and a list loaded for the
    // cell left must not serve the cell reached.
    bool comboLoaded = false;
    int loadedCol = -1;
    int loadedRow = -1;
    bool comboLoading = false;
    int dropCol = -1;
    int dropRow = -1;
    // At design time the list is shown on the grid's own form.
    bool listOnGridForm = false;
    // A press on the combo button may be released on a list entry.
    bool handMouseToList = false;
    std::string searchText;
    std::uint32_t searchTime = 0;
    // The auto fill is putting the completed text into the editor.
    bool filling = false;

    // The date-time drop-down: its own form, which owns the instance of the
    // cell's definition class whose pop-up control it shows, the definition
    // last copied into the instance, and the state of a tool window's run.
    std::unique_ptr<TtsDropDownForm> dateTimeForm;
    TtsDateTimeDefComponent* instance = nullptr;
    TtsDateTimeDefComponent* remembered = nullptr;
    bool dateTimeLoaded = false;
    int dateTimeCol = -1;
    int dateTimeRow = -1;
    // The kind shown: btDateTimeDropDown or btDateTimePopup.
    TtsButtonType dateTimeKind = btNone;
    bool accepted = false;
    bool closed = false;
    bool modalRunning = false;
};

// The grids with an open drop-down, most recent last: a press elsewhere or an
// activation change closes theirs.
void tsInstallDropDownHooks(TtsBaseGrid* grid);
void tsRemoveDropDownHooks(TtsBaseGrid* grid);
// Whether the press and activation watchers are in place: while some grid
// listed has a drop-down open, and never after the last one went.
bool tsDropDownHooksInstalled();

}  // namespace grid
