#pragma once
// The map control of the main window and the station map window: shapefile
// layers drawn into a view image, searched through their layers, with the mouse
// tools of selection, rectangle zoom and pan.
//
// Layer order: Layers().Add puts a layer at index 0 and index 0 is drawn last,
// on top; a refresh draws from the highest index down to 0 and raises
// OnAfterLayerDraw after each layer, shown or hidden, with its index.
#include <functional>
#include <memory>
#include <string>

#include <QImage>

#include "platform/map/MapLayers.h"
#include "platform/map/MapMousePointer.h"
#include "platform/map/MapView.h"
#include "platform/ui/core/Controls.h"

class QEventLoop;

namespace plat {

class TTimer;

// Mouse buttons and shift keys as the map's mouse events give them.
enum MapMouseButton : int { moLeftButton = 1, moRightButton = 2, moMiddleButton = 4 };
enum MapShiftKey : int { moShiftKey = 1, moCtrlKey = 2, moAltKey = 4 };

// Position in pixels of the map window.
using TMapMouseEvent = std::function<void(TObject* sender, int button, int shift, int x, int y)>;
using TMapAfterLayerDrawEvent = std::function<void(TObject* sender, int layerIndex)>;

// The view has the control's size; a change of size redraws the map.
class TMap : public TWinControl {
public:
    explicit TMap(TComponent* owner);
    ~TMap() override;

    MapLayers& Layers() { return view_.Layers(); }
    const MapLayers& Layers() const { return view_.Layers(); }

    MapRectangle Extent() const { return view_.Extent(); }
    // The view shows the rectangle (see MapView::SetExtent) from the next refresh,
    // which this runs.
    void SetExtent(const MapRectangle& extent);
    MapRectangle FullExtent() const { return view_.FullExtent(); }

    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int mousePointer);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);

    MapColor BackColor() const { return view_.BackColor(); }
    void SetBackColor(MapColor color) { view_.SetBackColor(color); }

    // Redraws all layers now; OnAfterLayerDraw runs for each before this returns.
    void Refresh();
    // Draws shape over the map until the next refresh.
    void DrawShape(const MapShape& shape, const MapSymbol& symbol);
    // Marks shape briefly: count flashes of FlashInterval milliseconds on the user
    // interface's clock, shown over the map while the program goes on.
    void FlashShape(const MapShape& shape, int count);
    int FlashInterval() const { return flashInterval_; }
    void SetFlashInterval(int milliseconds);

    MapPoint ToMapPoint(double x, double y) const { return view_.ToMapPoint(x, y); }
    void FromMapPoint(const MapPoint& point, double& x, double& y) const { view_.FromMapPoint(point, x, y); }
    double ToMapDistance(double pixels) const { return view_.ToMapDistance(pixels); }
    double FromMapDistance(double distance) const { return view_.FromMapDistance(distance); }

    // Called from OnMouseDown: the analyst drags a rectangle until the button is
    // released; returns it in map units (empty when no button is down).
    MapRectangle TrackRectangle();
    // Called from OnMouseDown: the map follows the mouse until the button is
    // released, then shows the new extent.
    void Pan();

    void ExportMap(int exportType, const std::string& fileName, double scaleFactor) const {
        view_.ExportMap(exportType, fileName, scaleFactor);
    }
    // See plat::PrintMap: returns the PDF file written, or empty when printed.
    std::string PrintMap(const std::string& docName, const std::string& outputFile = "", bool landscape = false) const;

    // What the window shows: the view image with a flash, a tracked rectangle or
    // a dragged map over it.
    QImage ScreenImage() const;
    const MapView& View() const { return view_; }

    TMapMouseEvent OnMouseDown;
    TMapMouseEvent OnMouseMove;
    TMapMouseEvent OnMouseUp;
    TMapAfterLayerDrawEvent OnAfterLayerDraw;

    // Mouse input in window pixels, as the window passes it on.
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    // Ends a rectangle or pan drag as if the button were released where it started.
    void CancelDrag();

protected:
    // The control's own mouse handlers stay reachable beside the map's.
    using TWinControl::MouseDown;
    using TWinControl::MouseMove;
    using TWinControl::MouseUp;
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void BoundsChanged() override;

private:
    enum class DragKind { None, Track, Pan };

    // Runs the window's events until the drag ends.
    void RunDrag(DragKind kind);
    void ScreenChanged();
    void NextFlash();

    MapView view_;
    int mousePointer_ = moDefault;
    std::string hint_;

    bool buttonDown_ = false;
    int downX_ = 0;
    int downY_ = 0;
    int mouseX_ = 0;
    int mouseY_ = 0;
    DragKind drag_ = DragKind::None;
    QEventLoop* dragLoop_ = nullptr;  // while a drag runs

    MapShape flashShape_;
    int flashesLeft_ = 0;  // half cycles: odd while shown
    int flashInterval_ = 150;
    std::unique_ptr<TTimer> flashTimer_;
};

}  // namespace plat
