#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "grid/control/incell/GridControl.h"
#include "platform/ui/core/application/Clock.h"
#include "tests/grid/control/InCellTestSupport.h"

namespace grid {
namespace {

class GridControlTest : public testing::InCellTest<TtsGridControl> {
protected:
    GridControlTest()
    {
        box->SetBounds(20, 20, 80, 18);
        box->OnMouseDown = [this](plat::TObject*, plat::TMouseButton, plat::TShiftState shift, int, int) {
            log += (shift & plat::ssDouble) ? "d" : "p";
        };
        box->OnDblClick = [this](plat::TObject*) { log += "D"; };
        box->OnClick = [this](plat::TObject*) { log += "c"; };
    }

    // A press as the grid passes it on (with or without the left button) and its release.
    void Press(int x, int y, bool withButton = true)
    {
        plat::SendMessage(box, plat::WM_LBUTTONDOWN, withButton ? plat::WPARAM{plat::MK_LBUTTON} : plat::WPARAM{0}, plat::MakeLParam(x, y));
        plat::SendMessage(box, plat::WM_LBUTTONUP, 0, plat::MakeLParam(x, y));
    }

    std::string log;
};

TEST_F(GridControlTest, TheControlTimesItsOwnDoubleClicks)
{
    struct Case {
        const char* name;
        std::uint32_t start;
        std::uint32_t gap;
        int dx;
        bool firstWithButton;
        const char* log;
    } const cases[] = {
        {"same point in time", 100000, 300, 0, true, "pcDdc"},
        {"two pixels apart", 100000, 300, 2, true, "pcpc"},
        {"too late", 100000, 501, 0, true, "pcpc"},
        {"at the limit", 100000, 500, 0, true, "pcDdc"},
        {"tick count wrapped", 0xFFFFFF00u, 0x200, 0, true, "pcpc"},
        {"first press without the button", 100000, 300, 0, false, "pcpc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::FakeClock local(c.start);
        log.clear();
        Press(5, 5, c.firstWithButton);
        local.Advance(c.gap);
        Press(5 + c.dx, 5);
        EXPECT_EQ(log, c.log);
        local.Advance(5000);
        Press(30, 5);  // leaves no double click pending for the next case
    }
    // A plain control that is neither editable nor selectable has no double click.
    box->SetEditable(false);
    box->SetSelectable(false);
    log.clear();
    Press(5, 5);
    clock.Advance(100);
    Press(5, 5);
    EXPECT_EQ(log, "pcpc");
}

TEST_F(GridControlTest, TheControlAsksForTabArrowsCharsAndEnterButCtrlTabLeaves)
{
    plat::InputSimulator keys(&clock);
    struct Case {
        bool wantTabs;
        bool ctrl;
        unsigned expected;
    } const cases[] = {
        {true, false, plat::DLGC_WANTARROWS | plat::DLGC_WANTCHARS | plat::DLGC_WANTTAB},
        {true, true, plat::DLGC_WANTARROWS | plat::DLGC_WANTCHARS},
        {false, false, plat::DLGC_WANTARROWS | plat::DLGC_WANTCHARS},
    };
    for (const Case& c : cases) {
        box->SetWantTabs(c.wantTabs);
        if (c.ctrl)
            keys.KeyDown(box, plat::VK_CONTROL);
        EXPECT_EQ(static_cast<unsigned>(plat::SendMessage(box, plat::WM_GETDLGCODE)), c.expected);
        if (c.ctrl)
            keys.KeyUp(box, plat::VK_CONTROL);
    }
    // Esc only while the grid has something to cancel.
    bool wants = false;
    int asked = 0;
    box->OnWantsEscape = [&](plat::TObject*, std::uint16_t key, bool& w) {
        ++asked;
        w = key == plat::VK_ESCAPE && wants;
    };
    keys.KeyDown(box, plat::VK_ESCAPE);
    EXPECT_FALSE(plat::SendMessage(box, plat::WM_GETDLGCODE) & plat::DLGC_WANTALLKEYS);
    wants = true;
    EXPECT_TRUE(plat::SendMessage(box, plat::WM_GETDLGCODE) & plat::DLGC_WANTALLKEYS);
    keys.KeyUp(box, plat::VK_ESCAPE);
    EXPECT_FALSE(plat::SendMessage(box, plat::WM_GETDLGCODE) & plat::DLGC_WANTALLKEYS);
    EXPECT_EQ(asked, 3);
}

}  // namespace
}  // namespace grid

namespace grid {
namespace {

// A control whose painting fills its client area with its colour.
class FilledControl : public TtsGridControl {
public:
    using TtsGridControl::TtsGridControl;

protected:
    void PaintClient() override
    {
        Canvas().Brush().SetColor(Color());
        Canvas().FillRect(ClientRect());
    }
};

TEST_F(GridControlTest, PaintingWaitsWhileAnotherControlPaintsThroughTheSharedCanvas)
{
    FilledControl filled(nullptr);
    filled.SetParent(&parent);
    filled.SetBounds(0, 0, 30, 10);
    filled.SetColor(plat::clRed);
    TtsMemoryCanvas& shared = tsCellControlCanvas();
    const int users = shared.UserCount();

    const int other = 0;
    shared.Lock(&other);
    filled.Update();
    EXPECT_NE(filled.WindowPixel(5, 5), plat::clRed);
    EXPECT_TRUE(filled.HasUpdate());
    shared.Unlock();
    filled.Update();
    EXPECT_EQ(filled.WindowPixel(5, 5), plat::clRed);
    EXPECT_TRUE(filled.CanvasAcquired());
    EXPECT_EQ(shared.UserCount(), users + 1);
    EXPECT_GE(shared.Width(), 30);
}

}  // namespace
}  // namespace grid
