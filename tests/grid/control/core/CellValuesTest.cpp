#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/selection/CurrentCell.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "grid/support/common/GridErrors.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/files/Streams.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/GridTestSupport.h"
#include "tests/grid/control/PaintGrid.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using plat::TObject;
using plat::Variant;
using testing::Raised;

// A plain grid named Grid1 whose editor is always shown and may always start.
class ValuesGrid : public TtsGrid {
public:
    ValuesGrid() : TtsGrid(nullptr) { SetName("Grid1"); }
    using TtsBaseGrid::lastLoadedRow_;

protected:
    bool IsEditing() const override { return true; }
    bool StartEditingByKey(bool) override { return true; }
};

class CellValuesTest : public ::testing::Test {
protected:
    CellValuesTest()
    {
        plat::Application();
        plat::ResetFormatSettings();
    }
    ~CellValuesTest() override { plat::ResetFormatSettings(); }
    ValuesGrid grid;
};

TEST_F(CellValuesTest, StoredValuesTakeTheKindTheControlTypeAsksForAndReadBackAsText)
{
    grid.SetStoreData(true);
    ASSERT_NE(grid.Storage(), nullptr);
    grid.SetCheckBoxValues("Sim|Não");
    const plat::TDateTime march5(45356.0);  // 5 Mar 2024
    struct Case {
        TtsControlType type;
        Variant written;
        int kind;
        Variant read;
    };
    const std::vector<Case> cases = {
        {ctText, Variant(5), skText, Variant("5")},
        {ctText, Variant(1234.5), skText, Variant("1234,5")},
        {ctText, Variant(march5), skText, Variant("05/03/2024")},
        {ctText, Variant(true), skText, Variant("True")},
        {ctText, Variant(), skEmpty, Variant()},
        {ctCheck, Variant("Sim"), skText, Variant("Sim")},
        {ctCheck, Variant(1), skInteger, Variant(1)},
        {ctCheck, Variant::Null(), skNull, Variant::Null()},
        {ctPicture, Variant("Flags.br"), skImageRef, Variant("Flags.br")},
    };
    for (const Case& c : cases) {
        grid.SetCellControlType(2, 3, c.type);
        grid.SetCell(2, 3, Variant("old"));
        grid.SetCell(2, 3, c.written);
        EXPECT_EQ(grid.Storage()->GetCellType(2, 3), c.kind) << c.read.AsString();
        EXPECT_EQ(grid.Cell(2, 3), c.read) << c.read.AsString();
    }
}

TEST_F(CellValuesTest, OnlyDataCellsOfAVisibleKindHoldValues)
{
    EXPECT_TRUE(grid.Cell(1, 1).IsEmpty());  // no store, no handler
    grid.SetStoreData(true);
    for (const auto& [col, row] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {5, 1}, {1, 5}, {-1, -1}}) {
        grid.SetCell(col, row, Variant("x"));
        EXPECT_TRUE(grid.Cell(col, row).IsEmpty()) << col << "," << row;
    }
    EXPECT_EQ(grid.Storage()->LastRow(), 0);
    grid.SetCell(1, 1, Variant("shown"));
    grid.SetCellControlType(1, 1, ctNone);
    EXPECT_TRUE(grid.Cell(1, 1).IsEmpty());
    EXPECT_EQ(grid.Storage()->GetCellType(1, 1), skEmpty);  // a cell that shows nothing keeps nothing
}

TEST_F(CellValuesTest, SwitchingStoreDataOffDropsEveryValueAndTheImageListNames)
{
    grid.SetStoreData(true);
    grid.SetCell(4, 4, Variant("kept"));
    grid.ImageListIds().Add("Flags");
    grid.SetStoreData(true);  // unchanged: the store stays
    EXPECT_EQ(grid.Cell(4, 4), Variant("kept"));
    grid.SetStoreData(false);
    EXPECT_EQ(grid.Storage(), nullptr);
    EXPECT_EQ(grid.ImageListIds().Count(), 0);
    EXPECT_TRUE(grid.Cell(4, 4).IsEmpty());
    grid.SetCell(4, 4, Variant("not kept"));
    grid.SetStoreData(true);
    EXPECT_TRUE(grid.Cell(4, 4).IsEmpty());
}

TEST_F(CellValuesTest, CellLoadedSuppliesValuesReportsRowsAndChecksTheirType)
{
    grid.SetStoreData(true);
    grid.SetCell(1, 2, Variant("stored"));
    std::vector<std::string> seen;
    std::vector<int> rowsLoaded;
    grid.OnRowLoaded = [&](TObject*, int row) { rowsLoaded.push_back(row); };
    grid.OnCellLoaded = [&](TObject*, int col, int row, Variant& value) {
        seen.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + plat::VarToStr(value));
        if (col == 2)
            value = Variant("from owner");
    };
    EXPECT_EQ(grid.Cell(1, 2), Variant("stored"));
    EXPECT_EQ(grid.Cell(2, 2), Variant("from owner"));
    EXPECT_EQ(grid.Cell(2, 3), Variant("from owner"));
    EXPECT_EQ(seen, (std::vector<std::string>{"1,2=stored", "2,2=", "2,3="}));
    EXPECT_EQ(rowsLoaded, (std::vector<int>{2, 3}));
    EXPECT_FALSE(grid.InValueRequest());

    grid.OnCellLoaded = [&](TObject*, int, int, Variant&) { grid.Cell(1, 1); };
    EXPECT_EQ(Raised([&] { grid.Cell(1, 2); }), "grid: Grid1: Cannot get Cell property value while in OnCellLoaded event");
    EXPECT_FALSE(grid.InValueRequest());
    EXPECT_FALSE(grid.InCellLoaded());

    struct WrongType {
        TtsControlType type;
        Variant value;
        std::string message;
    };
    const std::vector<WrongType> wrong = {
        {ctText, Variant(7), "grid: Grid1: Invalid cell value. A text column requires a value of type string"},
        {ctCheck, Variant(2.5),
         "grid: Grid1: Invalid cell value. A checkbox column requires a value of type TCheckBoxState or string"},
        {ctPicture, Variant(3), "grid: Grid1: Invalid cell value. A picture column requires a value of type TBitmap or string"},
    };
    for (const WrongType& w : wrong) {
        grid.SetCellControlType(3, 3, w.type);
        grid.OnCellLoaded = [&](TObject*, int, int, Variant& value) { value = w.value; };
        EXPECT_EQ(Raised([&] { grid.Cell(3, 3); }), w.message);
    }
}

TEST_F(CellValuesTest, APendingEditValueIsReadBeforeTheStoreAndTheHandler)
{
    grid.SetStoreData(true);
    grid.SetCell(1, 1, Variant("stored"));
    grid.CurrentCell().SetEditValue(Variant("typed"), false);
    grid.OnCellLoaded = [](TObject*, int, int, Variant&) { FAIL() << "a pending value needs no load"; };
    EXPECT_EQ(grid.Cell(1, 1), Variant("typed"));
}

TEST_F(CellValuesTest, AChangedControlTypeClearsTheStoredValuesThatNoLongerFit)
{
    grid.SetStoreData(true);
    grid.SetCellControlType(1, 1, ctCheck);
    grid.SetCellControlType(2, 1, ctCheck);
    grid.SetCell(1, 1, Variant("Sim"));
    grid.SetCell(2, 1, Variant(1));
    grid.SetCell(3, 1, Variant("text"));
    grid.SetCellControlType(1, 1, ctText);  // a check-box text is a text
    grid.SetCellControlType(2, 1, ctText);  // a check state is not
    grid.SetCellControlType(3, 1, ctPicture);
    EXPECT_EQ(grid.Cell(1, 1), Variant("Sim"));
    EXPECT_EQ(grid.Storage()->GetCellType(2, 1), skEmpty);
    EXPECT_EQ(grid.Storage()->GetCellType(3, 1), skEmpty);
}

// A column's or a row's new control type reaches every value it covers, the
// last row's and the last column's too.
TEST_F(CellValuesTest, AChangedControlTypeOfAColumnOrRowReachesEveryValue)
{
    struct Case {
        std::string what;
        std::function<void(ValuesGrid&)> change;
        std::vector<std::pair<int, int>> cleared;
        std::vector<std::pair<int, int>> kept;
    };
    const std::vector<Case> cases = {
        {"column 2", [](ValuesGrid& g) { g.GridCols().Item(2)->SetControlType(ctPicture); },
         {{2, 1}, {2, 2}, {2, 3}, {2, 4}}, {{1, 4}, {3, 4}}},
        {"row 4", [](ValuesGrid& g) { g.SetRowControlType(4, ctPicture); }, {{1, 4}, {2, 4}, {3, 4}}, {{3, 3}}},
    };
    for (const Case& c : cases) {
        ValuesGrid g;
        g.SetCols(3);
        g.SetRows(4);
        g.SetStoreData(true);
        for (int r = 1; r <= 4; ++r)
            for (int col = 1; col <= 3; ++col)
                g.SetCell(col, r, Variant("text " + std::to_string(col) + std::to_string(r)));
        c.change(g);
        for (const auto& [col, r] : c.cleared)
            EXPECT_EQ(g.Storage()->GetCellType(col, r), skEmpty) << c.what << " " << col << "," << r;
        for (const auto& [col, r] : c.kept)
            EXPECT_EQ(plat::VarToStr(g.Cell(col, r)), "text " + std::to_string(col) + std::to_string(r))
                << c.what << " " << col << "," << r;
    }
}

TEST_F(CellValuesTest, TheStoreGrowsByTheGridsSize)
{
    grid.SetStoreData(true);
    EXPECT_EQ(grid.Storage()->ColHint(), 4);
    EXPECT_EQ(grid.Storage()->RowHint(), 4);
    grid.SetColCount(501);
    grid.SetRowCount(1001);
    EXPECT_EQ(grid.Storage()->ColHint(), 256);
    EXPECT_EQ(grid.Storage()->RowHint(), 1000);
    grid.SetRowCount(101);
    EXPECT_EQ(grid.Storage()->ColHint(), 500);
}

TEST_F(CellValuesTest, TheDataPropertyCarriesTheValuesToAnotherGrid)
{
    grid.SetStoreData(true);
    grid.SetCellControlType(2, 2, ctCheck);
    grid.SetCell(1, 1, Variant("um"));
    grid.SetCell(2, 2, Variant::Null());
    grid.SetCell(3, 4, Variant(42));
    grid.ImageListIds().Add("Flags");
    plat::TMemoryStream stream;
    plat::TWriter writer(stream);
    writer.WriteProperties(grid);

    ValuesGrid copy;
    copy.SetCellControlType(2, 2, ctCheck);
    stream.SetPosition(0);
    plat::TReader reader(stream);
    reader.ReadProperties(copy);
    EXPECT_TRUE(copy.StoreData());
    EXPECT_EQ(copy.Cell(1, 1), Variant("um"));
    EXPECT_TRUE(copy.Cell(2, 2).IsNull());
    EXPECT_EQ(copy.Cell(3, 4), Variant("42"));
    EXPECT_EQ(copy.ImageListIds().CommaText(), "Flags");

    // Without a store the grid writes no "Data".
    ValuesGrid plain;
    plat::TMemoryStream plainStream;
    plat::TWriter plainWriter(plainStream);
    plainWriter.WriteProperties(plain);
    ValuesGrid target;
    plainStream.SetPosition(0);
    plat::TReader plainReader(plainStream);
    plainReader.ReadProperties(target);
    EXPECT_FALSE(target.StoreData());
}

TEST_F(CellValuesTest, DeletedColumnsAndRowsCloseTheirGapInTheStore)
{
    grid.SetStoreData(true);
    for (int col = 1; col <= 4; ++col)
        grid.SetCell(col, 2, Variant(col));
    grid.SetCell(1, 3, Variant("row 3"));
    grid.StorageDeleteCols(2, 3);
    EXPECT_EQ(grid.Cell(1, 2), Variant("1"));
    EXPECT_EQ(grid.Cell(2, 2), Variant("4"));
    EXPECT_TRUE(grid.Cell(3, 2).IsEmpty());
    grid.StorageDeleteRows(2, 2);
    EXPECT_EQ(grid.Cell(1, 2), Variant("row 3"));
}

// A person puts the caret at the start of the cell's text by Home and clicks the
// upper or the lower half of its spin button: the number at the caret steps by the
// cell's increment, the caret after it. The program's handler may change or refuse
// the step; a check box does not spin.
class CellSpinTest : public plat::test::UiTest {
protected:
    CellSpinTest()
    {
        plat::ResetFormatSettings();
        grid.SetCellButtonType(1, 1, btVertSpin);
        grid.SetCellSpinOptions(1, 1, {spoAutoIncrement, spoKeyEdit});
        sim.Focus(&grid);
    }
    ~CellSpinTest() override { plat::ResetFormatSettings(); }
    void Paint()
    {
        grid.Invalidate();
        grid.Update();
    }
    void Press(std::uint16_t vk)
    {
        Paint();
        sim.PressKey(plat::GetFocus() != nullptr ? plat::GetFocus() : &grid, vk);
        plat::DispatchPendingMessages();
    }
    // A click on the upper (up) or the lower half of the spin button of cell (1, 1).
    void Spin(bool up)
    {
        Paint();
        clock.Advance(1000);  // apart from the click before: no double click
        const plat::TRect cell = grid.CellRect(1, 1);
        sim.Click(&grid, cell.Right - 5, up ? cell.Top + 3 : cell.Bottom - 5);
        plat::DispatchPendingMessages();
    }
    // The cell's text given anew and the editor showing it, its edit given up.
    void Start(const Variant& value)
    {
        Press(plat::VK_ESCAPE);
        Press(plat::VK_ESCAPE);
        grid.SetCell(1, 1, value);
        Paint();
    }
    testing::PaintGrid grid;
    plat::InputSimulator sim{&clock};
};

TEST_F(CellSpinTest, SpinningStepsTheNumberAtTheCaret)
{
    struct Case {
        Variant start;
        double step;
        bool up;
        std::string result;
    };
    const std::vector<Case> cases = {
        {Variant("9"), 1, true, "10"},
        {Variant(), 1, true, "1"},  // an empty cell starts from 0
        {Variant("1,50"), 0.25, false, "1,25"},
        {Variant("-1"), 2, true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(plat::VarToStr(c.start));
        Start(c.start);
        grid.SetCellSpinIncrement(1, 1, c.step);
        Press(plat::VK_HOME);
        ASSERT_EQ(grid.CurrentCell().SelStart(), 0);
        Spin(c.up);
        EXPECT_EQ(grid.Cell(1, 1), Variant(c.result));
        EXPECT_EQ(grid.CurrentCell().SelStart(), static_cast<int>(c.result.size())) << c.result;
    }

    Start(Variant("5"));
    grid.OnSpinIncrement = [](TObject*, int, int, TtsSpinButton button, Variant& value, int&, int&, bool& accept) {
        accept = button == spbIncrement;
        value = Variant("50");
    };
    Spin(false);
    EXPECT_EQ(grid.Cell(1, 1), Variant("5"));  // refused
    Spin(true);
    EXPECT_EQ(grid.Cell(1, 1), Variant("50"));  // changed by the handler

    Start(Variant());
    grid.SetCellControlType(1, 1, ctCheck);
    grid.SetCell(1, 1, Variant(1));
    Paint();
    Spin(true);
    EXPECT_EQ(grid.Cell(1, 1), Variant(1));  // check boxes do not spin
}

}  // namespace
}  // namespace grid
