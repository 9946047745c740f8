// A list entry taken into a cell of another type: the list's own cells keep
// the type of their column (a check column answers a check state, a text
// column text) and what OnComboGetValue gives is the handler's; a value the
// cell's type does not take raises the cell-value message, the cell keeps
// what it held and its editor shows again, by Enter, by a click and by typing
// in a list-only cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "platform/rtl/CheckBoxState.h"
#include "platform/rtl/text/SysUtils.h"
#include "tests/grid/control/dropdown/ComboSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using testing::ComboScene;

class ComboValueTypeTest : public plat::test::UiTest {};

// The person reads the message without the grid's name; the log keeps it.
constexpr const char* kText = "Invalid cell value. A text column requires a value of type string";
constexpr const char* kCheck =
    "Invalid cell value. A checkbox column requires a value of type TCheckBoxState or string";
constexpr const char* kPicture = "Invalid cell value. A picture column requires a value of type TBitmap or string";

// How the entry is taken.
enum class Way { Enter, Click, Typed };

struct Case {
    std::string what;
    TtsControlType cellType;
    plat::Variant before;       // the cell's value before
    TtsControlType listType;    // the type of the list's value column
    plat::Variant entry;        // the list's first entry
    plat::Variant fromHandler;  // what OnComboGetValue gives (Empty: nothing)
    Way way;
    plat::Variant after;        // the cell's value after
    std::string error;
};

std::string Shown(const plat::Variant& v) { return plat::Variant::TypeName(v.Type()) + ":" + plat::VarToStr(v); }

TEST_F(ComboValueTypeTest, AListValueOfTheWrongTypeRaisesTheCellValueMessageAndLeavesTheCell)
{
    const plat::Variant none;
    const plat::Variant checked(static_cast<int>(plat::cbChecked));
    const plat::Variant unchecked(static_cast<int>(plat::cbUnchecked));
    const plat::Variant day(plat::TDateTime{46000.0});
    const std::vector<Case> cases = {
        // A text cell: a text entry is taken, a handler's number becomes its
        // text, a check column's state is no text.
        {"text cell, text entry", ctText, plat::Variant("beta"), ctText, plat::Variant("alpha"), none, Way::Enter,
         plat::Variant("alpha"), ""},
        {"text cell, the handler's number", ctText, plat::Variant("beta"), ctText, plat::Variant("alpha"),
         plat::Variant(5), Way::Enter, plat::Variant("5"), ""},
        {"text cell, a check column's state", ctText, plat::Variant("beta"), ctCheck, checked, none, Way::Enter,
         plat::Variant("beta"), kText},
        {"text cell, a check column's state clicked", ctText, plat::Variant("beta"), ctCheck, checked, none,
         Way::Click, plat::Variant("beta"), kText},
        // A check cell takes a state, Null or a text of its values, nothing else.
        {"check cell, a check column's state", ctCheck, unchecked, ctCheck, checked, none, Way::Enter, checked, ""},
        {"check cell, a text entry", ctCheck, unchecked, ctText, plat::Variant("Yes"), none, Way::Enter,
         plat::Variant("Yes"), ""},
        {"check cell, the handler's Null", ctCheck, unchecked, ctText, plat::Variant("Yes"), plat::Variant::Null(),
         Way::Enter, plat::Variant::Null(), ""},
        {"check cell, the handler's real number", ctCheck, unchecked, ctText, plat::Variant("Yes"),
         plat::Variant(1.5), Way::Enter, unchecked, kCheck},
        {"check cell, the handler's date", ctCheck, unchecked, ctText, plat::Variant("Yes"), day, Way::Click,
         unchecked, kCheck},
        {"check cell, the handler's boolean", ctCheck, unchecked, ctText, plat::Variant("Yes"), plat::Variant(true),
         Way::Enter, unchecked, kCheck},
        {"list-only check cell typed, the handler's real number", ctCheck, unchecked, ctText, plat::Variant("alpha"),
         plat::Variant(2.5), Way::Typed, unchecked, kCheck},
        // A picture cell takes an image name, not a number.
        {"picture cell, a text entry names an image", ctPicture, plat::Variant("sun"), ctText, plat::Variant("rain"),
         none, Way::Enter, plat::Variant("rain"), ""},
        {"picture cell, a check column's state", ctPicture, plat::Variant("sun"), ctCheck, checked, none, Way::Enter,
         plat::Variant("sun"), kPicture},
        {"picture cell, the handler's number", ctPicture, plat::Variant("sun"), ctText, plat::Variant("rain"),
         plat::Variant(7), Way::Click, plat::Variant("sun"), kPicture},
    };
    for (const Case& c : cases) {
        ComboScene scene(clock);
        TtsCol& col = *scene.grid.GridCols().Item(1);
        col.SetControlType(c.cellType);
        scene.grid.SetCell(1, 1, c.before);
        TtsBaseGrid& list = *scene.Definition().ComboGrid();
        list.GridCols().Item(1)->SetControlType(c.listType);
        list.SetCell(1, 1, c.entry);
        if (c.way == Way::Typed) {
            scene.Definition().SetDropDownStyle(ddDropDownList);
            scene.Definition().SetAutoSearch(asTop);
        }
        scene.grid.OnComboGetValue = [&](plat::TObject*, TtsBaseGrid*, int, int, int, plat::Variant& value) {
            if (!c.fromHandler.IsEmpty())
                value = c.fromHandler;
        };
        scene.Paint();
        const std::size_t shown = prompter.Shown().size();
        switch (c.way) {
        case Way::Enter:
            scene.Open();
            ASSERT_TRUE(scene.grid.ComboDropDownVisible()) << c.what;
            scene.Press(plat::VK_RETURN);
            break;
        case Way::Click: {
            scene.Open();
            ASSERT_TRUE(scene.grid.ComboDropDownVisible()) << c.what;
            const plat::TPoint at = scene.ListRowPoint(1);
            scene.sim.Click(&scene.List(), at.X, at.Y);
            break;
        }
        case Way::Typed: scene.sim.Type(scene.Target(), "a"); break;
        }
        plat::DispatchPendingMessages();
        EXPECT_FALSE(scene.grid.ComboDropDownVisible()) << c.what;
        std::string error;
        for (std::size_t i = shown; i < prompter.Shown().size(); ++i)
            error += prompter.Shown()[i].Text();
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(Shown(scene.grid.CurrentCellValue()), Shown(c.after)) << c.what;
        EXPECT_TRUE(scene.grid.CellEditorShown()) << c.what;
        EXPECT_TRUE(scene.GridHasFocus()) << c.what;
        // The cell holds what it showed once the edit ends.
        scene.Press(plat::VK_DOWN);
        EXPECT_EQ(Shown(scene.grid.Cell(1, 1)), Shown(c.after)) << c.what;
    }
}

}  // namespace
}  // namespace grid
