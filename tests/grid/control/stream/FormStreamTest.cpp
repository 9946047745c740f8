// A grid in the form stream of its window: a combo column read back opens a
// list that takes a clicked entry, counts and sizes beyond the limits of a
// saved layout are refused by name, and the colour is written only when it is
// not the grid's default.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/objects/PropInfo.h"
#include "platform/rtl/files/Streams.h"
#include "tests/grid/control/stream/StreamedComboScene.h"
#include "tests/platform/rtl/OnePropertyStream.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using testing::BytesOf;
using testing::FillStream;
using testing::FormStreamOf;
using testing::ReadFormStream;
using testing::StreamedComboWindow;
using testing::WithInteger;

class FormStreamTest : public plat::test::UiTest {};


TEST_F(FormStreamTest, AComboColumnReadFromAFormStreamTakesTheClickedEntry)
{
    TtsGrid source(nullptr);
    testing::MakeComboColumnGrid(source);
    StreamedComboWindow window(clock);
    ReadFormStream(window.grid, FormStreamOf(source));
    window.Show();
    ASSERT_EQ(window.Value(), "beta");
    std::vector<int> asked;
    window.grid.OnComboGetValue = [&asked](plat::TObject*, TtsBaseGrid*, int, int, int listRow, plat::Variant&) {
        asked.push_back(listRow);
    };
    window.PickWithTheMouse(3);
    EXPECT_FALSE(window.grid.ComboDropDownVisible());
    EXPECT_EQ(window.Value(), "gamma");
    EXPECT_EQ(asked, std::vector<int>{3});
}

// The same limits as a saved layout's own entries: a damaged form stream must
// not make a grid of a million rows or columns 40000 pixels wide.
TEST_F(FormStreamTest, CountsAndSizesBeyondTheLimitsAreRefusedByName)
{
    std::vector<testing::StreamLimitCase> cases = testing::StreamLimitCases();
    cases.push_back({"Rows", -1});
    TtsGrid source(nullptr);
    source.SetCols(3);
    source.SetRows(4);
    source.SetDefaultColWidth(50);
    source.SetDefaultRowHeight(18);
    const std::string good = FormStreamOf(source);
    for (const testing::StreamLimitCase& c : cases) {
        TtsGrid target(nullptr);
        target.SetCols(2);
        target.SetRows(2);
        target.SetDefaultColWidth(40);
        target.SetDefaultRowHeight(16);
        try {
            ReadFormStream(target, WithInteger(good, c.property, c.value));
            ADD_FAILURE() << c.property << " " << c.value << " accepted";
        } catch (const plat::EReadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.property), std::string::npos) << e.what();
        }
        const plat::TPropInfo* info = target.PublishedProps()->Find(c.property);
        ASSERT_NE(info, nullptr);
        const std::int64_t before = c.property == "Cols" || c.property == "Rows" ? 2
                                    : c.property == "DefaultColWidth"           ? 40
                                                                                : 16;
        EXPECT_EQ(info->GetOrd(target), before) << c.property << " changed";
    }
    TtsGrid within(nullptr);
    ReadFormStream(within, good);
    EXPECT_EQ(within.Rows(), 4);
    EXPECT_EQ(within.DefaultColWidth(), 50);
}

// Every other size and count of the grid a stream gives meets the same limits: the
// heading's height, the row bar's width, the buttons' sizes, the fixed and printed
// counts. A value past them is refused by the property's name and the grid keeps
// every property it had; a value within them is taken.
TEST_F(FormStreamTest, TheGridsOtherSizesAndCountsBeyondTheLimitsAreRefusedByName)
{
    using Case = ::test::StreamValueCase;
    const Case cases[] = {
        {"HeadingHeight", 1000000, true},
        {"HeadingHeight", -1, true},
        {"RowBarWidth", TtsBaseGrid::MaxStreamSize + 1, true},
        {"RowBarWidth", -3, true},
        {"ButtonEdgeWidth", 1 << 30, true},
        {"DefaultButtonHeight", 32768, true},
        {"DefaultButtonWidth", -1, true},
        {"SpinButtonHeight", 100000, true},
        {"SpinButtonWidth", 2000000000, true},
        {"FixedColCount", TtsBaseGrid::MaxStreamCols + 1, true},
        {"FixedRowCount", TtsBaseGrid::MaxStreamRows + 1, true},
        {"FixedRowCount", -2, true},
        {"PrintCols", -1, true},
        {"PrintLinesPerPage", TtsBaseGrid::MaxStreamRows + 1, true},
        {"HeadingHeight", TtsBaseGrid::MaxStreamSize, false},
        {"RowBarWidth", 0, false},
        {"SpinButtonWidth", 40, false},
        {"FixedColCount", 2, false},
        {"PrintLinesPerPage", 60, false},
    };
    TtsGrid source(nullptr);
    source.SetHeadingHeight(20);
    source.SetRowBarWidth(18);
    source.SetButtonEdgeWidth(3);
    source.SetDefaultButtonHeight(10);
    source.SetDefaultButtonWidth(12);
    source.SetSpinButtonHeight(10);
    source.SetSpinButtonWidth(12);
    source.SetFixedColCount(1);
    source.SetFixedRowCount(1);
    source.SetPrintCols(2);
    source.SetPrintLinesPerPage(30);
    const std::string good = FormStreamOf(source);
    for (const Case& c : cases) {
        const std::string context = std::string(c.property) + " = " + std::to_string(c.value);
        TtsGrid target(nullptr);
        target.SetCols(3);
        target.SetHeadingHeight(17);
        target.SetFixedRowCount(1);
        const std::string before = FormStreamOf(target);
        try {
            ReadFormStream(target, WithInteger(good, c.property, c.value));
            EXPECT_FALSE(c.refused) << context << " accepted";
            const plat::TPropInfo* info = target.PublishedProps()->Find(c.property);
            ASSERT_NE(info, nullptr) << context;
            EXPECT_EQ(info->GetOrd(target), c.value) << context;
        } catch (const plat::EReadError& e) {
            EXPECT_TRUE(c.refused) << context << " refused: " << e.what();
            EXPECT_EQ(std::string(e.what()), ::test::RefusalOf(c.property, c.value));
            EXPECT_EQ(FormStreamOf(target), before) << context << " changed the grid";
        }
    }
}

// A refusal found late in a stream leaves the grid as it was before the
// stream, every property: those read before the refused one are taken back,
// whether the refusal is a count of the grid or a width in its columns.
TEST_F(FormStreamTest, AStreamRefusedForOnePropertyLeavesEveryPropertyAsItWas)
{
    struct Case {
        std::string what;
        std::string property;
        std::int64_t value;
    };
    const std::vector<Case> cases = {
        {"rows past the limit after the columns and their width", "Rows", TtsBaseGrid::MaxStreamRows + 1},
        {"a row height past the limit", "DefaultRowHeight", 40000},
        {"a column's width past the limit in its collection", "Width", 40000},
    };
    // The column's width, not the control's: the one inside the column collection.
    const auto withValue = [](const std::string& bytes, const Case& c) {
        if (c.property != "Width")
            return WithInteger(bytes, c.property, c.value);
        const std::size_t collection = bytes.find("ColProperties");
        return bytes.substr(0, collection) + WithInteger(bytes.substr(collection), c.property, c.value);
    };
    TtsGrid source(nullptr);
    source.SetCols(7);
    source.SetDefaultColWidth(60);
    source.SetRows(4);
    source.SetDefaultRowHeight(18);
    source.SetColor(plat::clYellow);
    source.SetGridMode(gmBrowse);
    source.GridCols().Item(3)->SetWidth(25);
    source.GridCols().Item(5)->SetDisplayCol(1);
    source.SetStoreData(true);
    source.SetCell(2, 2, plat::Variant("new"));
    const std::string streamed = FormStreamOf(source);
    for (const Case& c : cases) {
        TtsGrid target(nullptr);
        target.SetBounds(5, 6, 120, 90);
        target.SetCols(2);
        target.SetRows(2);
        target.SetDefaultColWidth(40);
        target.SetDefaultRowHeight(16);
        target.GridCols().Item(2)->SetHeading("Kept");
        target.SetStoreData(true);
        target.SetCell(1, 1, plat::Variant("old"));
        const std::string before = FormStreamOf(target);
        EXPECT_THROW(ReadFormStream(target, withValue(streamed, c)), plat::EReadError) << c.what;
        EXPECT_EQ(target.Cols(), 2) << c.what;
        EXPECT_EQ(target.DefaultColWidth(), 40) << c.what;
        EXPECT_EQ(target.Color(), plat::clWindow) << c.what;
        EXPECT_EQ(target.GridMode(), gmEdit) << c.what;
        EXPECT_EQ(target.DataColOf(1), 1) << c.what;
        EXPECT_EQ(plat::VarToStr(target.Cell(1, 1)), "old") << c.what;
        EXPECT_EQ(target.GridCols().Item(2)->GetHeading(), "Kept") << c.what;
        EXPECT_EQ(target.BoundsRect().Right, 125) << c.what;
        EXPECT_EQ(FormStreamOf(target), before) << c.what;
        // The grid takes a good stream afterwards.
        ReadFormStream(target, streamed);
        EXPECT_EQ(target.Cols(), 7) << c.what;
        EXPECT_EQ(target.DataColOf(1), 5) << c.what;
    }
}

// A component that reads a grid's form stream and notes the names of the
// properties it holds, the grid's own level only (nested values are skipped).
class PropertyNames : public plat::TComponent {
public:
    PropertyNames() : plat::TComponent(nullptr) {}
    void DeclareStreamProperties(plat::TFiler& filer) override
    {
        for (const plat::TPropInfo* p : TtsGrid::ClassProps().Properties())
            filer.DefineProperty(
                p->Name,
                [this, name = p->Name](plat::TReader& reader) {
                    names.push_back(name);
                    reader.SkipValue();
                },
                nullptr, false);
    }
    std::vector<std::string> names;
};

TEST_F(FormStreamTest, ANewGridsFormStreamHoldsOnlyWhatIsAlwaysWritten)
{
    TtsGrid grid(nullptr);
    plat::TMemoryStream stream;
    FillStream(stream, FormStreamOf(grid));
    PropertyNames read;
    plat::TReader reader(stream);
    reader.ReadRootComponent(&read);
    // The bounds, the fonts and the export settings (objects), and what the
    // grid always writes; CheckBoxValues only once it holds a text.
    const std::vector<std::string> always{"Left", "Top",         "Width", "Height",  "Font",     "CheckBoxStyle",
                                          "Cols", "ExportDelimiter", "HeadingFont", "Rows", "Version", "XMLExport"};
    EXPECT_EQ(read.names, always);
}

TEST_F(FormStreamTest, TheColourIsWrittenOnlyWhenItIsNotTheDefault)
{
    // Entries named "Color": the grid's own, and its fonts' (always written).
    const auto colours = [](const std::string& bytes) {
        const std::string name("\x05\0Color", 7);
        int count = 0;
        for (std::size_t at = bytes.find(name); at != std::string::npos; at = bytes.find(name, at + 1))
            ++count;
        return count;
    };
    TtsGrid grid(nullptr);
    ASSERT_EQ(grid.Color(), plat::clWindow);
    const int atDefault = colours(FormStreamOf(grid));
    grid.SetColor(plat::clYellow);
    const std::string yellow = FormStreamOf(grid);
    EXPECT_EQ(colours(yellow), atDefault + 1) << "the grid's colour only when it is not the window colour";
    TtsGrid back(nullptr);
    ReadFormStream(back, yellow);
    EXPECT_EQ(back.Color(), plat::clYellow);
}

}  // namespace
}  // namespace grid
