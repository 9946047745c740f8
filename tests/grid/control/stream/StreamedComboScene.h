#pragma once
// A grid whose first column offers the list alpha, beta, gamma, written to a
// stream, and a window for a grid read back from one: the tests open the list
// by the cell's button and click an entry as the user would.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/files/Streams.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/dropdown/ComboSceneSupport.h"

namespace grid::testing {

// A form showing a grid that the caller fills (from a stream), with the input
// simulator on the fake clock of the test.
struct StreamedComboWindow {
    explicit StreamedComboWindow(plat::FakeClock& clock) : sim(&clock) { form.SetBounds(100, 100, 320, 240); }

    void Show()
    {
        grid.SetParent(&form);
        grid.SetBorderStyle(plat::bsNone);
        grid.SetBounds(0, 0, 250, 150);
        form.SetVisible(true);
        sim.Focus(&grid);
        Paint();
    }
    void Paint()
    {
        grid.Invalidate();
        grid.Update();
        plat::DispatchPendingMessages();
    }
    // A click on the combo button of cell (1, 1), then one on the list's row.
    void PickWithTheMouse(int listRow)
    {
        const plat::TRect cell = grid.CellBounds(1, 1);
        const int y = cell.Top + cell.Height() / 2;
        int x = cell.Right - 3;
        while (x > cell.Left && !grid.PointInButtonRect(x, y, 1, 1))
            --x;
        ASSERT_GT(x, cell.Left) << "no combo button on cell (1, 1)";
        sim.Click(&grid, x - 2, y);
        plat::DispatchPendingMessages();
        ASSERT_TRUE(grid.ComboDropDownVisible()) << "the button opens the list";
        TtsBaseGrid& list = *grid.DropDownGrid();
        sim.Click(&list, 10, (listRow - 1) * list.DefaultRowHeight() + 5);
        plat::DispatchPendingMessages();
    }
    std::string Value() { return plat::VarToStr(grid.CurrentCellValue()); }

    plat::TForm form{nullptr};
    ComboTestGrid grid;
    plat::InputSimulator sim;
};

// The bytes of a stream with the integer property name set to value (written
// as a 32-bit integer): a grid never writes such values itself. A property
// inside a saved layout's "Grid" block grows that block with it.
inline std::string WithInteger(std::string bytes, const std::string& name, std::int64_t value)
{
    const auto key = [](const std::string& n) {
        return std::string(1, static_cast<char>(n.size())) + std::string(1, '\0') + n;
    };
    const auto isInteger = [](char type) {
        return type == static_cast<char>(plat::TValueType::vaInt8) ||
               type == static_cast<char>(plat::TValueType::vaInt16) ||
               type == static_cast<char>(plat::TValueType::vaInt32);
    };
    std::size_t at = bytes.find(key(name));
    while (at != std::string::npos && !isInteger(bytes[at + key(name).size()]))
        at = bytes.find(key(name), at + 1);
    EXPECT_NE(at, std::string::npos) << name << " is not in the stream";
    if (at == std::string::npos)
        return bytes;
    const std::size_t valueAt = at + key(name).size();
    const char type = bytes[valueAt];
    const std::size_t oldLength = type == static_cast<char>(plat::TValueType::vaInt8)    ? 2
                                  : type == static_cast<char>(plat::TValueType::vaInt16) ? 3
                                                                                          : 5;
    std::string written(1, static_cast<char>(plat::TValueType::vaInt32));
    for (int i = 0; i < 4; ++i)
        written.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
    bytes.replace(valueAt, oldLength, written);
    const std::size_t block = bytes.find(key("Grid"));
    if (block != std::string::npos && block < at &&
        bytes[block + 6] == static_cast<char>(plat::TValueType::vaBinary)) {
        std::uint32_t length = 0;
        std::memcpy(&length, bytes.data() + block + 7, sizeof length);
        if (at < block + 11 + length) {
            length += static_cast<std::uint32_t>(written.size() - oldLength);
            std::memcpy(bytes.data() + block + 7, &length, sizeof length);
        }
    }
    return bytes;
}

// Counts and sizes one past the limits a stream may give, by property.
struct StreamLimitCase {
    std::string property;
    std::int64_t value;
};
inline std::vector<StreamLimitCase> StreamLimitCases()
{
    return {{"Cols", TtsBaseGrid::MaxStreamCols + 1},
            {"Rows", TtsBaseGrid::MaxStreamRows + 1},
            {"DefaultColWidth", TtsBaseGrid::MaxStreamSize + 1},
            {"DefaultRowHeight", 40000}};
}

inline std::string BytesOf(const plat::TMemoryStream& stream)
{
    return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

inline void FillStream(plat::TMemoryStream& stream, const std::string& bytes)
{
    stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
}

// A grid written as the form's root component, and read back the same way: the
// road a grid placed on a form takes, beside its own layout stream.
inline std::string FormStreamOf(TtsBaseGrid& grid)
{
    plat::TMemoryStream stream;
    plat::TWriter writer(stream);
    writer.WriteRootComponent(grid);
    return BytesOf(stream);
}

inline void ReadFormStream(TtsBaseGrid& grid, const std::string& bytes)
{
    plat::TMemoryStream stream;
    FillStream(stream, bytes);
    plat::TReader reader(stream);
    reader.ReadRootComponent(&grid);
}

}  // namespace grid::testing
