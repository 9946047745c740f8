#pragma once
// The keyboard of the bound grid's typing tests: keys and text go to whatever holds
// the focus (the grid or its in-cell editor), with the grid painted first as a person
// sees it and the messages they cause handled before the test looks; and a value of
// the file read back through SQLite itself, apart from the grid's connection.
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "grid/db/core/CustomDBGrid.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"

namespace grid::testing {

class GridKeyboard {
public:
    GridKeyboard(TtsCustomDBGrid& grid, plat::FakeClock& clock) : grid_(grid), sim_(&clock) {}

    void Focus() { sim_.Focus(&grid_); }
    void Press(std::uint16_t vk, plat::TShiftState shift = 0)
    {
        grid_.Invalidate();
        grid_.Update();
        sim_.PressKey(Target(), vk, shift);
        plat::DispatchPendingMessages();
    }
    void Type(const std::string& text)
    {
        grid_.Invalidate();
        grid_.Update();
        sim_.Type(Target(), text);
        plat::DispatchPendingMessages();
    }

private:
    plat::TWinControl* Target()
    {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? focus : &grid_;
    }

    TtsCustomDBGrid& grid_;
    plat::InputSimulator sim_;
};

// One value the file holds now; "<null>" for none.
inline std::string FileText(const std::string& fileName, const std::string& sql)
{
    sqlite3* raw = nullptr;
    std::string value = "<null>";
    if (sqlite3_open_v2(fileName.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(raw);
    return value;
}

}  // namespace grid::testing
