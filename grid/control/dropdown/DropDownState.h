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

namespace grid {

struct TtsDropDownState {
    std::unique_ptr<TtsDropDownForm> comboForm;
    std::unique_ptr<TtsCombo> combo;
    // The definition last copied into the own combo; none after a reset.
    TtsCombo* active = nullptr;
    // The list holds the current cell's definition.
    bool comboLoaded = false;
    bool comboLoading = false;
    int dropCol = -1;
    int dropRow = -1;
    // A press on the combo button may be released on a list entry.
    bool handMouseToList = false;
    std::string searchText;
    std::uint32_t searchTime = 0;
    // The auto fill is putting the completed text into the editor.
    bool filling = false;
};

// The grids with an open drop-down, most recent last: a press elsewhere or an
// activation change closes theirs.
void tsInstallDropDownHooks(TtsBaseGrid* grid);
void tsRemoveDropDownHooks(TtsBaseGrid* grid);

}  // namespace grid
