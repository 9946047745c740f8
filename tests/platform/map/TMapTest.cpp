// The map control in its window: mouse events in pixels, pointers, the rectangle
// and pan tools driven by real mouse events, the flash, and refresh events.
#include <gtest/gtest.h>

#include <vector>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "MapTestData.h"
#include "platform/map/TMap.h"
#include "platform/ui/core/Forms.h"
#include "tests/platform/ui/UiTestSupport.h"

using namespace plat;

namespace {

QMouseEvent* MouseEvent(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(x, y);
    return new QMouseEvent(type, at, at, button, buttons, modifiers);
}

void Send(QWidget* widget, QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    std::unique_ptr<QMouseEvent> event(MouseEvent(type, x, y, button, buttons, modifiers));
    QCoreApplication::sendEvent(widget, event.get());
}

// Queues a drag's moves and release, to arrive while the tool's drag runs.
void QueueDrag(QWidget* widget, int x, int y) {
    QCoreApplication::postEvent(widget, MouseEvent(QEvent::MouseMove, (x + 100) / 2, (y + 50) / 2, Qt::NoButton, Qt::LeftButton));
    QCoreApplication::postEvent(widget, MouseEvent(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton));
    QCoreApplication::postEvent(widget, MouseEvent(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton));
}

// The map on a shown form, with the fake clock and the scripted prompter of the
// user-interface tests.
class TMapTest : public plat::test::UiTest {
protected:
    TMapTest() : map(*new TMap(&form)) {
        map.SetParent(&form);
        auto bacias = folder.Layer("bacias");
        bacias->Symbol().Color = MapRgb(192, 220, 192);
        bacias->Symbol().Outline = false;
        map.Layers().Add(bacias);
        form.SetClientWidth(300);
        form.SetClientHeight(200);
        map.SetBounds(0, 0, 200, 100);  // 10 pixels per unit over (0,0)-(20,10)
        form.Show();
    }

    maptest::ShapeFolder folder;
    TForm form{nullptr};
    TMap& map;  // owned by the form
};

TEST_F(TMapTest, MouseEventsGiveButtonShiftAndPixels) {
    struct Seen {
        int Button, Shift, X, Y;
    };
    std::vector<Seen> downs;
    std::vector<Seen> moves;
    std::vector<Seen> ups;
    map.OnMouseDown = [&](TObject* sender, int b, int s, int x, int y) {
        EXPECT_EQ(sender, &map);
        downs.push_back({b, s, x, y});
    };
    map.OnMouseMove = [&](TObject*, int b, int s, int x, int y) { moves.push_back({b, s, x, y}); };
    map.OnMouseUp = [&](TObject*, int b, int s, int x, int y) { ups.push_back({b, s, x, y}); };
    QWidget* w = map.Widget();
    Send(w, QEvent::MouseMove, 10, 90, Qt::NoButton, Qt::NoButton);
    Send(w, QEvent::MouseButtonPress, 150, 50, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
    Send(w, QEvent::MouseButtonRelease, 150, 50, Qt::RightButton, Qt::NoButton, Qt::ControlModifier);
    ASSERT_EQ(moves.size(), 1U);
    EXPECT_EQ(moves[0].X, 10);
    EXPECT_EQ(moves[0].Y, 90);
    ASSERT_EQ(downs.size(), 1U);
    EXPECT_EQ(downs[0].Button, moRightButton);
    EXPECT_EQ(downs[0].Shift, moShiftKey);
    ASSERT_EQ(ups.size(), 1U);
    EXPECT_EQ(ups[0].Shift, moCtrlKey);
    const MapPoint p = map.ToMapPoint(moves[0].X, moves[0].Y);
    EXPECT_DOUBLE_EQ(p.X, 1.0);
    EXPECT_DOUBLE_EQ(p.Y, 1.0);
    EXPECT_DOUBLE_EQ(map.ToMapDistance(4.0), 0.4);
}

TEST_F(TMapTest, AHandlerThatFailsIsReportedAndTheMapGoesOn) {
    EXPECT_TRUE(map.Widget()->isVisible());
    EXPECT_EQ(map.Widget()->parentWidget(), form.Widget());
    map.OnMouseDown = [&](TObject*, int, int, int, int) { map.Layers().Item("nenhuma"); };
    prompter.Answer(ClickButton("OK"));
    Send(map.Widget(), QEvent::MouseButtonPress, 10, 10, Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(prompter.Shown().size(), 1U);
    EXPECT_EQ(prompter.Shown()[0].Text(), "O mapa não tem a camada nenhuma.");
    Send(map.Widget(), QEvent::MouseButtonRelease, 10, 10, Qt::LeftButton, Qt::NoButton);
}

TEST_F(TMapTest, MousePointerChoosesTheCursor) {
    QWidget* w = map.Widget();
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    map.SetMousePointer(moZoom);
    EXPECT_EQ(map.MousePointer(), 50);
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
    map.SetMousePointer(moPan);
    EXPECT_EQ(w->cursor().shape(), Qt::OpenHandCursor);
    map.SetMousePointer(7);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TMapTest, TrackRectangleReturnsTheDraggedRectangle) {
    MapRectangle tracked;
    map.OnMouseDown = [&](TObject*, int, int, int, int) { tracked = map.TrackRectangle(); };
    bool movedOutsideTheTool = false;
    map.OnMouseMove = [&](TObject*, int, int, int, int) { movedOutsideTheTool = true; };
    QueueDrag(map.Widget(), 150, 80);
    Send(map.Widget(), QEvent::MouseButtonPress, 50, 20, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(tracked, MapRectangle(5, 2, 15, 8));
    EXPECT_FALSE(movedOutsideTheTool);
    // Without a button down there is nothing to track.
    EXPECT_TRUE(map.TrackRectangle().IsEmpty());
}

TEST_F(TMapTest, PanMovesTheExtentAndRedraws) {
    std::vector<int> drawn;
    map.OnAfterLayerDraw = [&](TObject* sender, int index) {
        EXPECT_EQ(sender, &map);
        drawn.push_back(index);
    };
    map.OnMouseDown = [&](TObject*, int, int, int, int) { map.Pan(); };
    QueueDrag(map.Widget(), 120, 40);
    Send(map.Widget(), QEvent::MouseButtonPress, 100, 50, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(map.Extent(), MapRectangle(-2, -1, 18, 9));
    EXPECT_EQ(drawn, std::vector<int>{0});
}

TEST_F(TMapTest, SettingTheExtentRedrawsAtOnce) {
    std::vector<int> drawn;
    map.OnAfterLayerDraw = [&](TObject*, int index) { drawn.push_back(index); };
    map.SetExtent(MapRectangle(10, 0, 20, 5));
    EXPECT_EQ(drawn, std::vector<int>{0});
    EXPECT_EQ(map.Extent(), MapRectangle(10, 0, 20, 5));
    EXPECT_EQ(map.View().Image().pixelColor(100, 50), QColor(192, 220, 192));
}

TEST_F(TMapTest, FlashMarksTheShapeBrieflyAndDrawnShapesLastUntilRefresh) {
    map.Refresh();
    const QColor ground(192, 220, 192);
    EXPECT_EQ(map.ScreenImage().pixelColor(150, 50), ground);
    map.FlashShape(MapShape::Rectangle(MapRectangle(14, 4, 16, 6)), 2);
    const QColor inverted(255 - 192, 255 - 220, 255 - 192);
    EXPECT_EQ(map.ScreenImage().pixelColor(150, 50), inverted);
    EXPECT_EQ(map.ScreenImage().pixelColor(50, 20), ground);
    // The view image itself is untouched: the mark is only shown.
    EXPECT_EQ(map.View().Image().pixelColor(150, 50), ground);
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) {
        clock.Advance(static_cast<std::uint32_t>(map.FlashInterval()));
        shown.push_back(map.ScreenImage().pixelColor(150, 50) == inverted);
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(clock.ActiveTimers(), 0);

    map.DrawShape(MapShape::Point({15, 5}), MapSymbol{moPointSymbol, MapRgb(255, 255, 255), moCircleMarker, 8, false, 0});
    EXPECT_EQ(map.ScreenImage().pixelColor(150, 50), QColor(255, 255, 255));
    map.Refresh();
    EXPECT_EQ(map.ScreenImage().pixelColor(150, 50), ground);
}

}  // namespace
