#pragma once
// The steps of an analysis that the display tests share, all by the mouse and the
// keyboard: the station chosen on the main window's map, the set-up window opened
// and closed, a calculation run to its results window, and the message dialog
// showing a text.
#include <functional>
#include <string>

#include <QPoint>

#include "tests/display/ProgramOnDisplay.h"

namespace app {
class TFPrincipal;
class TfrmMain;
class TfrmResult;
}  // namespace app

namespace engine {
class TMessageForm;
}

namespace grid {
class TtsCustomDBGrid;
}

namespace plat {
class TWinControl;
}

namespace display {

// Answers the start-up question and chooses station 194802 on the map with the
// candidates within 111 km.
app::TFPrincipal* ChooseStation(Person& p, ProgramOnDisplayTest& test, std::function<app::TFPrincipal*()> main,
                                const Where& where = Where::current());
// The set-up window while it shows (none before or after).
app::TfrmMain* SetUpWindow();
// "&Calcular" of the main window, until the set-up window lists its candidates.
app::TfrmMain* OpenSetUp(Person& p, app::TFPrincipal* main, const Where& where = Where::current());
// The set-up window once "&Calcular" of the main window opened it and it lists the candidates.
app::TfrmMain* SetUpOpened(Person& p, const Where& where = Where::current());
// "&Fechar" of the set-up window once it takes commands, until it has gone.
void CloseSetUp(Person& p, app::TfrmMain* setUp, const Where& where = Where::current());
// The message dialog shown now, with its text; none when no such dialog shows.
engine::TMessageForm* MessageShown(const std::string& text);
// Runs the calculation of the set-up window with the best supports and waits for its
// results window.
app::TfrmResult* Calculate(Person& p, app::TfrmMain* setUp, const Where& where = Where::current());

// The focus is on the control or one of its own (a grid's in-cell editor); asked on
// the program's thread.
bool FocusWithin(const plat::TWinControl* control);
// The centre of a data column's cell in a display row, in the grid's pixels; asked
// on the program's thread.
QPoint CellCentre(grid::TtsCustomDBGrid* grid, int dataCol, int displayRow);

// "&Fechar" of the results window answered "Não" (nothing written back), then the
// set-up window closed.
void CloseResultsAndSetUp(Person& p, app::TfrmResult* r, app::TfrmMain* setUp, const Where& where = Where::current());

}  // namespace display
