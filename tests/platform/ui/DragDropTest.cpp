// Drag and drop between two controls of a form, by simulated mouse and keys
// through the same routing as real input.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/core/CustomControl.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/DragDrop.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace plat::test {
namespace {

std::string Where(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

const char* StateName(TDragState state)
{
    return state == dsDragEnter ? "enter" : state == dsDragLeave ? "leave" : "move";
}

class DragDropTest : public UiTest {
protected:
    DragDropTest()
    {
        form.SetBounds(100, 50, 500, 300);
        a = new TCustomControl(&form);
        a->SetParent(&form);
        a->SetBounds(0, 0, 200, 100);
        b = new TCustomControl(&form);
        b->SetParent(&form);
        b->SetBounds(200, 0, 200, 100);
        Record(a, "a", false);
        Record(b, "b", true);
    }

    // Logs every drag event of the control; its drag-over handler answers accepts.
    void Record(TControl* c, const std::string& name, bool accepts)
    {
        c->OnStartDrag = [this, name](TObject*, TObject*&) { log.push_back("start " + name); };
        c->OnDragOver = [this, name, accepts](TObject*, TObject* source, int x, int y, TDragState state,
                                              bool& accept) {
            log.push_back("over " + name + " " + StateName(state) + " " + Where(x, y) + " " + Of(source));
            accept = accepts;
        };
        c->OnDragDrop = [this, name](TObject*, TObject* source, int x, int y) {
            log.push_back("drop " + name + " " + Where(x, y) + " " + Of(source));
        };
        c->OnEndDrag = [this, name](TObject*, TObject* target, int x, int y) {
            log.push_back("end " + name + " on " + Of(target) + " " + Where(x, y));
        };
    }

    std::string Of(TObject* o) const
    {
        return o == nullptr ? "none" : o == a ? "a" : o == b ? "b" : "other";
    }

    // a starts a drag from its own press.
    void DragFromPress(bool immediate, int threshold = -1)
    {
        a->OnMouseDown = [=, this](TObject*, TMouseButton, TShiftState, int, int) {
            a->BeginDrag(immediate, threshold);
        };
    }

    TForm form{nullptr};
    TCustomControl* a;
    TCustomControl* b;
    InputSimulator sim{&clock};
    std::vector<std::string> log;
};

TEST_F(DragDropTest, ADragOverAnotherControlThatAcceptsDropsThereAndTellsTheSource)
{
    DragFromPress(true);
    std::vector<std::string> mice;
    b->OnMouseMove = [&](TObject*, TShiftState, int, int) { mice.push_back("b move"); };
    b->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { mice.push_back("b up"); };
    a->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { mice.push_back("a up"); };

    sim.MouseDown(a, 20, 30);
    EXPECT_TRUE(a->Dragging());
    EXPECT_EQ(DragControl(), a);
    EXPECT_EQ(GetCapture(), nullptr);  // the drag took the mouse from the pressed control
    EXPECT_EQ(CurrentCursor(), crNoDrop);  // a refuses drops on itself
    sim.MouseMove(a, 230, 40);  // over b: the routing finds the control under the pointer
    EXPECT_EQ(CurrentCursor(), crDrag);
    sim.MouseMove(b, 31, 41);
    sim.MouseUp(b, 32, 42);

    EXPECT_EQ(log, (std::vector<std::string>{
                       "start a", "over a enter 20,30 a", "over a leave 230,40 a", "over b enter 30,40 a",
                       "over b move 31,41 a", "over b move 32,42 a", "drop b 32,42 a", "end a on b 232,42"}));
    EXPECT_FALSE(a->Dragging());
    EXPECT_EQ(DragControl(), nullptr);
    EXPECT_TRUE(mice.empty());  // moves and the release were the drag's
    EXPECT_EQ(CurrentCursor(), crArrow);

    // Afterwards the mouse is routed as before.
    sim.MouseMove(b, 5, 5);
    EXPECT_EQ(mice, (std::vector<std::string>{"b move"}));
}

TEST_F(DragDropTest, ADropWhereNobodyAcceptsItEndsTheDragWithoutATarget)
{
    struct Case {
        const char* name;
        int x, y;  // release point in a's coordinates
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"on the source, which refuses", 50, 50,
         {"start a", "over a enter 20,30 a", "over a move 50,50 a", "over a leave 50,50 a", "end a on none 50,50"}},
        // Outside every control of the form the drag is over nothing.
        {"outside the form", 700, 50,
         {"start a", "over a enter 20,30 a", "over a leave 700,50 a", "end a on none 700,50"}},
    };
    DragFromPress(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        sim.MouseDown(a, 20, 30);
        sim.MouseUp(a, c.x, c.y);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(a->Dragging());
    }

    // A control without a drag-over handler refuses without being asked.
    b->OnDragOver = nullptr;
    log.clear();
    sim.MouseDown(a, 20, 30);
    sim.MouseUp(b, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "over a enter 20,30 a", "over a leave 210,10 a",
                                             "end a on none 210,10"}));
}

TEST_F(DragDropTest, EscCancelsTheDragAndIsNotTypedIntoTheFocusedControl)
{
    DragFromPress(true);
    std::vector<std::uint16_t> keys;
    a->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) { keys.push_back(key); };
    sim.Focus(a);
    sim.MouseDown(a, 20, 30);
    sim.MouseMove(b, 10, 10);
    log.clear();
    sim.KeyDown(a, VK_ESCAPE);
    EXPECT_EQ(log, (std::vector<std::string>{"over b leave 10,10 a", "end a on none 210,10"}));
    EXPECT_FALSE(a->Dragging());
    EXPECT_TRUE(keys.empty());
    // The release that follows is an ordinary one of the window under the pointer.
    bool released = false;
    b->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { released = true; };
    sim.MouseUp(b, 10, 10);
    EXPECT_TRUE(released);
    sim.KeyUp(a, VK_ESCAPE);
    sim.KeyDown(a, VK_ESCAPE);
    EXPECT_EQ(keys, (std::vector<std::uint16_t>{VK_ESCAPE}));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DragDropTest, ADragThatWaitsForTheThresholdStartsOnlyOnceThePointerWentThatFar)
{
    DragFromPress(false, 5);
    std::vector<std::string> ups;
    a->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        ups.push_back(Where(x, y) + (a->Dragging() ? " dragging" : ""));
    };

    // Released before it went far enough: the release is the control's own,
    // heard while it still drags, and the drag ends unstarted.
    sim.MouseDown(a, 20, 30);
    sim.MouseMove(a, 24, 34);
    EXPECT_TRUE(a->Dragging());
    EXPECT_TRUE(log.empty());
    sim.MouseUp(a, 24, 34);
    EXPECT_EQ(ups, (std::vector<std::string>{"24,34 dragging"}));
    EXPECT_EQ(log, (std::vector<std::string>{"end a on none 24,34"}));
    EXPECT_FALSE(a->Dragging());

    log.clear();
    sim.MouseDown(a, 20, 30);
    sim.MouseMove(a, 20, 25);
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "over a enter 20,25 a"}));
    sim.MouseUp(b, 5, 5);
    EXPECT_EQ(log.back(), "end a on b 205,5");
    EXPECT_EQ(ups.size(), 1u);
}

TEST_F(DragDropTest, TheObjectTheStartHandlerSuppliesTravelsAsTheSource)
{
    TComponent parcel(nullptr);
    DragFromPress(true);
    a->OnStartDrag = [&](TObject*, TObject*& dragObject) { dragObject = &parcel; };
    sim.MouseDown(a, 20, 30);
    sim.MouseUp(b, 1, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"over a enter 20,30 other", "over a leave 201,2 other",
                                             "over b enter 1,2 other", "drop b 1,2 other", "end a on b 201,2"}));
}

TEST_F(DragDropTest, AControlFreedDuringTheDragIsToldNothingMore)
{
    DragFromPress(true);
    // The target goes away in its own drop handler: the source hears of no target.
    b->OnDragDrop = [&](TObject*, TObject*, int, int) {
        log.push_back("drop b");
        delete b;
        b = nullptr;
    };
    sim.MouseDown(a, 20, 30);
    sim.MouseUp(a, 210, 10);
    EXPECT_EQ(log.back(), "end a on none 210,10");

    // The source goes away while dragging: the drag is over, nobody is told.
    log.clear();
    sim.MouseDown(a, 20, 30);
    delete a;
    a = nullptr;
    EXPECT_EQ(DragControl(), nullptr);
    sim.MouseMove(&form, 10, 10);
    sim.MouseUp(&form, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "over a enter 20,30 a"}));
}

}  // namespace
}  // namespace plat::test
