// Edits that no control of the cell asks for: a spin button stepping a picture
// cell through its image list, and a value the program puts into the current
// cell. They begin the cell and row edit as typing does, with the start events
// that may refuse them and the row's copy that Esc gives back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid/control/selection/CurrentCell.h"
#include "grid/support/definitions/TSImageList.h"
#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/control/editing/EditSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using testing::EditScene;

// One picture of the list: a small square of one colour.
class SquareImage : public TtsImageItem {
public:
    SquareImage(std::string name, int index, plat::TColor colour) : name_(std::move(name)), index_(index)
    {
        picture_.SetSize(8, 8);
        picture_.Canvas().Brush().SetColor(colour);
        picture_.Canvas().FillRect(plat::Rect(0, 0, 8, 8));
    }
    std::string Name() const override { return name_; }
    std::string GroupName() const override { return {}; }
    bool Transparent() const override { return false; }
    plat::TColor TransparentColor() const override { return plat::clWhite; }
    int Index() const override { return index_; }
    plat::TBitmap* Picture() const override { return &picture_; }

private:
    std::string name_;
    int index_;
    mutable plat::TBitmap picture_;
};

// Two pictures, "Red" and "Blue", that a spin steps through in that order.
class TwoImages : public TtsImageListComponent {
public:
    using TtsImageListComponent::TtsImageListComponent;
    TtsImageItem* GetImage(const plat::Variant& key) const override
    {
        const std::string name = plat::VarToStr(key);
        for (const auto& image : images_)
            if (image->Name() == name)
                return image.get();
        return nullptr;
    }
    std::string GetListName() const override { return "Colours"; }
    int IndexOfId(int id) const override { return id >= 0 && id < 2 ? id : -1; }
    bool HasImage(const plat::Variant& key) const override { return GetImage(key) != nullptr; }
    int IndexOfName(const std::string& fullKey) const override
    {
        const TtsImageItem* image = GetImage(plat::Variant(fullKey));
        return image != nullptr ? image->Index() : -1;
    }
    plat::Variant NextImageKey(const plat::Variant& key) const override
    {
        return plat::Variant(plat::VarToStr(key) == "Red" ? "Blue" : "Red");
    }
    plat::Variant PriorImageKey(const plat::Variant& key) const override { return NextImageKey(key); }

private:
    std::vector<std::unique_ptr<SquareImage>> images_ = [] {
        std::vector<std::unique_ptr<SquareImage>> list;
        list.push_back(std::make_unique<SquareImage>("Red", 0, plat::clRed));
        list.push_back(std::make_unique<SquareImage>("Blue", 1, plat::clBlue));
        return list;
    }();
};

class ProgramEditTest : public plat::test::UiTest {
protected:
    // The third cell of the first row shows "Red" of the list and steps on
    // through it by its spin button; it is the current cell.
    void MakePictureCell(EditScene& s)
    {
        s.grid.SetImageList(&images);
        s.grid.SetCellControlType(3, 1, ctPicture);
        s.grid.SetCellButtonType(3, 1, btVertSpin);
        s.grid.SetCellSpinOptions(3, 1, TtsSpinOptions{spoAutoIncrement});
        s.grid.SetCell(3, 1, plat::Variant("Red"));
        s.grid.SetCurrentCellDisplay(3, 1);
        s.Paint();
        s.grid.log.clear();
    }
    // A press and release on the upper half of the current cell's spin button.
    void SpinUp(EditScene& s)
    {
        s.Paint();
        const plat::TRect cell = s.grid.CellBounds(3, 1);
        const int x = cell.Left + s.grid.GetColWidths(3) - s.grid.VertLineWidth() - 4;
        s.sim.MouseDown(&s.grid, x, cell.Top + 3);
        s.sim.MouseUp(&s.grid, x, cell.Top + 3);
        plat::DispatchPendingMessages();
    }
    Strings Row1(EditScene& s) { return {s.grid.Text(1, 1), s.grid.Text(2, 1), s.grid.Text(3, 1)}; }

    TwoImages images{nullptr};
};

TEST_F(ProgramEditTest, ASpunPictureBeginsTheEditAndEscGivesTheRowBack)
{
    EditScene scene(clock);
    MakePictureCell(scene);
    SpinUp(scene);
    EXPECT_EQ(scene.grid.log, (Strings{"StartCell(3,1)", "StartRow(1)", "CellEdit(3,1,1)"}));
    EXPECT_EQ(scene.grid.State(), "cell+row");
    EXPECT_EQ(Row1(scene), (Strings{"a", "b", "Blue"}));

    scene.grid.log.clear();
    scene.Press(plat::VK_ESCAPE);
    EXPECT_EQ(scene.grid.log, (Strings{"UndoCell(3,1,1)", "UndoRow(1,1)"}));
    EXPECT_EQ(scene.grid.State(), "idle");
    EXPECT_EQ(Row1(scene), (Strings{"a", "b", "Red"}));
    EXPECT_FALSE(scene.grid.GetRowChanged(1));
}

TEST_F(ProgramEditTest, ARefusedStartLeavesThePictureAsItWas)
{
    struct Case {
        std::string what;
        bool refuseCell;
        Strings log;
    };
    const std::vector<Case> cases = {
        {"the cell refused", true, {"StartCell(3,1)"}},
        {"the row refused", false, {"StartCell(3,1)", "StartRow(1)"}},
    };
    for (const Case& c : cases) {
        EditScene scene(clock);
        MakePictureCell(scene);
        scene.grid.refuseStartCell = c.refuseCell;
        scene.grid.refuseStartRow = !c.refuseCell;
        SpinUp(scene);
        EXPECT_EQ(scene.grid.log, c.log) << c.what;
        EXPECT_EQ(scene.grid.State(), "idle") << c.what;
        EXPECT_EQ(Row1(scene), (Strings{"a", "b", "Red"})) << c.what;
        EXPECT_FALSE(scene.grid.GetRowChanged(1)) << c.what;
    }
}

// SetValue begins the edit first: a refusing start event keeps the value and
// the editor as they were; an allowed one puts the value in, and Esc takes it
// out of the store again.
TEST_F(ProgramEditTest, AValueSetByTheProgramBeginsTheEditFirst)
{
    struct Case {
        std::string what;
        bool refuseCell;
        bool refuseRow;
        bool set;
        Strings log;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"allowed", false, false, true, {"StartCell(1,1)", "StartRow(1)", "CellEdit(1,1,0)"}, "z"},
        {"the cell refused", true, false, false, {"StartCell(1,1)"}, "a"},
        {"the row refused", false, true, false, {"StartCell(1,1)", "StartRow(1)"}, "a"},
    };
    for (const Case& c : cases) {
        EditScene scene(clock);
        scene.grid.refuseStartCell = c.refuseCell;
        scene.grid.refuseStartRow = c.refuseRow;
        EXPECT_EQ(scene.grid.CurrentCell().SetValue(plat::Variant("z"), true, true), c.set) << c.what;
        scene.Paint();
        EXPECT_EQ(scene.grid.log, c.log) << c.what;
        EXPECT_EQ(scene.grid.Box().Text(), c.text) << c.what;
        EXPECT_EQ(scene.grid.Text(1, 1), c.text) << c.what;
        EXPECT_EQ(scene.grid.State(), c.set ? "cell+row" : "idle") << c.what;
    }

    EditScene scene(clock);
    ASSERT_TRUE(scene.grid.CurrentCell().SetValue(plat::Variant("z"), true, true));
    scene.Press(plat::VK_ESCAPE);
    EXPECT_EQ(scene.grid.State(), "idle");
    EXPECT_EQ(scene.grid.Text(1, 1), "a");
    EXPECT_EQ(scene.grid.Box().Text(), "a");
}

// A value put in not as the user's leaves the edit box nothing of its own to
// undo, so Esc comes to the grid: the undo there must also take the value off
// the cell and its editor, which no control puts back.
TEST_F(ProgramEditTest, EscThroughTheGridTakesAProgramValueOffTheCellAndItsEditor)
{
    EditScene scene(clock);
    ASSERT_TRUE(scene.grid.CurrentCell().SetValue(plat::Variant("z"), false, true));
    scene.Paint();
    ASSERT_EQ(scene.grid.Box().Text(), "z");
    scene.Press(plat::VK_ESCAPE);
    scene.Paint();
    EXPECT_EQ(scene.grid.State(), "idle");
    EXPECT_EQ(scene.grid.Box().Text(), "a");
    EXPECT_EQ(plat::VarToStr(scene.grid.CurrentCell().GetValue()), "a");
    scene.Press(plat::VK_DOWN);
    EXPECT_EQ(scene.grid.Text(1, 1), "a");
}

}  // namespace
}  // namespace grid
