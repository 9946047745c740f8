#pragma once
// The map without its window: layers, the shown extent, pixel conversions and
// the rendered view image. The control shows this image; tests read it.
#include <functional>
#include <memory>
#include <string>

#include <QImage>

#include "platform/map/MapLayers.h"
#include "platform/map/MapTransform.h"

class QPainter;
class QRectF;

namespace plat {

// Export types of ExportMap.
enum MapExportType : int { moExportBMP = 1 };

class MapView {
public:
    MapView();
    ~MapView();
    MapView(const MapView&) = delete;
    MapView& operator=(const MapView&) = delete;

    MapLayers& Layers() { return layers_; }
    const MapLayers& Layers() const { return layers_; }

    // The view's size in pixels; the wanted extent stays wholly visible.
    void SetViewSize(int width, int height);
    int ViewWidth() const { return width_; }
    int ViewHeight() const { return height_; }

    // The rectangle shown: the one set, widened to the view's proportions. Until an
    // extent is set it is the extent of all layers.
    MapRectangle Extent() const;
    // An empty rectangle is ignored; a rectangle without area (a point) is centred
    // at the present scale.
    void SetExtent(const MapRectangle& extent);
    // The extent of all layers.
    MapRectangle FullExtent() const;

    MapPoint ToMapPoint(double x, double y) const;
    void FromMapPoint(const MapPoint& point, double& x, double& y) const;
    double ToMapDistance(double pixels) const;
    double FromMapDistance(double distance) const;
    // The map rectangle between two pixel corners (a tracked rectangle).
    MapRectangle ToMapRectangle(double x1, double y1, double x2, double y2) const;
    // Moves the view so that the map under pixel (x1, y1) comes under (x2, y2).
    void PanByPixels(double x1, double y1, double x2, double y2);

    MapColor BackColor() const { return backColor_; }
    void SetBackColor(MapColor color) { backColor_ = color; }

    // Called after each layer (shown or hidden) is drawn during Refresh, with the
    // layer's index, highest index first. Shapes drawn from it land above that layer.
    std::function<void(int layerIndex)> OnAfterLayerDraw;
    // Called whenever the view image changed (refresh or a drawn shape).
    std::function<void()> OnImageChanged;

    // Redraws every layer into the view image, synchronously; shapes drawn
    // before are gone.
    void Refresh();
    // Draws shape over the map until the next refresh.
    void DrawShape(const MapShape& shape, const MapSymbol& symbol);
    const QImage& Image() const { return image_; }

    // Draws the layers (no events, no drawn shapes) fitted into target on painter.
    // deviceScale is the number of device pixels per view pixel (a printer's
    // resolution against the screen's), so that symbols keep their look.
    void RenderLayers(QPainter& painter, const QRectF& target, double deviceScale = 1.0) const;

    // Writes the view as a bitmap file. Scale 1 writes the view as shown; other
    // scales draw the layers afresh at that many times the view's size, saved whole or
    // not at all. EMapError for an unknown type; EFCreateError when the file cannot be
    // made, EWriteError when it cannot be written, each naming the file and the reason.
    void ExportMap(int exportType, const std::string& fileName, double scaleFactor) const;

    // The current map-to-pixel transform of the view.
    MapTransform Transform() const;

private:
    void ResizeImage();

    MapLayers layers_;
    int width_ = 0;
    int height_ = 0;
    bool extentSet_ = false;
    MapRectangle wanted_;
    double lastScale_ = 0.0;
    MapColor backColor_ = MapRgb(255, 255, 255);
    QImage image_;
    QPainter* activePainter_ = nullptr;  // set during Refresh only
};

}  // namespace plat
