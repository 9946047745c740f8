#include "platform/map/MapView.h"

#include <cmath>

#include <QBuffer>
#include <QByteArray>
#include <QPainter>

#include "platform/map/MapErrors.h"
#include "platform/map/MapPainter.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/SaveFile.h"

namespace plat {

MapView::MapView() = default;
MapView::~MapView() = default;

void MapView::SetViewSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    ResizeImage();
}

void MapView::ResizeImage() {
    image_ = QImage(std::max(1, width_), std::max(1, height_), QImage::Format_RGB32);
    image_.fill(ToQColor(backColor_));
}

MapRectangle MapView::FullExtent() const {
    MapRectangle r;
    for (int i = 0; i < layers_.Count(); ++i) r.Unite(layers_.Item(i)->Extent());
    return r;
}

MapTransform MapView::Transform() const {
    return MapTransform::Fit(extentSet_ ? wanted_ : FullExtent(), width_, height_, lastScale_);
}

MapRectangle MapView::Extent() const {
    const MapTransform t = Transform();
    return t.IsValid() ? t.Visible() : (extentSet_ ? wanted_ : FullExtent());
}

void MapView::SetExtent(const MapRectangle& extent) {
    if (extent.IsEmpty() || !std::isfinite(extent.Left()) || !std::isfinite(extent.Right()) ||
        !std::isfinite(extent.Top()) || !std::isfinite(extent.Bottom()))
        return;
    lastScale_ = Transform().Scale();
    wanted_ = extent;
    extentSet_ = true;
    const MapTransform t = Transform();
    // A point keeps the scale it was shown at; the shown rectangle becomes the wanted one.
    if (t.IsValid() && (extent.Width() == 0.0 || extent.Height() == 0.0)) wanted_ = t.Visible();
}

MapPoint MapView::ToMapPoint(double x, double y) const { return Transform().ToMap(x, y); }

void MapView::FromMapPoint(const MapPoint& point, double& x, double& y) const { Transform().ToPixel(point, x, y); }

double MapView::ToMapDistance(double pixels) const { return Transform().ToMapDistance(pixels); }

double MapView::FromMapDistance(double distance) const { return Transform().ToPixelDistance(distance); }

MapRectangle MapView::ToMapRectangle(double x1, double y1, double x2, double y2) const {
    const MapTransform t = Transform();
    const MapPoint a = t.ToMap(x1, y1);
    const MapPoint b = t.ToMap(x2, y2);
    return MapRectangle(a.X, a.Y, b.X, b.Y);
}

void MapView::PanByPixels(double x1, double y1, double x2, double y2) {
    const MapTransform t = Transform();
    if (!t.IsValid()) return;
    const double dx = t.ToMapDistance(x2 - x1);
    const double dy = t.ToMapDistance(y2 - y1);
    const MapRectangle& v = t.Visible();
    SetExtent(MapRectangle(v.Left() - dx, v.Bottom() + dy, v.Right() - dx, v.Top() + dy));
}

void MapView::Refresh() {
    ResizeImage();
    const MapTransform t = Transform();
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        activePainter_ = &painter;
        struct Reset {
            QPainter*& p;
            ~Reset() { p = nullptr; }
        } reset{activePainter_};
        for (int i = layers_.Count() - 1; i >= 0; --i) {
            // Hold the layer: the event may change the layers.
            const std::shared_ptr<MapLayer> layer = layers_.Item(i);
            if (t.IsValid()) PaintLayer(painter, t, *layer);
            if (OnAfterLayerDraw) OnAfterLayerDraw(i);
            if (i > layers_.Count()) i = layers_.Count();
        }
    }
    if (OnImageChanged) OnImageChanged();
}

void MapView::DrawShape(const MapShape& shape, const MapSymbol& symbol) {
    const MapTransform t = Transform();
    if (!t.IsValid()) return;
    if (activePainter_) {
        PaintShape(*activePainter_, t, shape, symbol);
        return;
    }
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        PaintShape(painter, t, shape, symbol);
    }
    if (OnImageChanged) OnImageChanged();
}

void MapView::RenderLayers(QPainter& painter, const QRectF& target, double deviceScale) const {
    const double scale = deviceScale > 0.0 ? deviceScale : 1.0;
    const MapTransform t = MapTransform::Fit(Extent(), target.width() / scale, target.height() / scale, 0.0);
    painter.save();
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = layers_.Count() - 1; i >= 0; --i)
        if (t.IsValid()) PaintLayer(painter, t, *layers_.Item(i));
    painter.restore();
}

void MapView::ExportMap(int exportType, const std::string& fileName, double scaleFactor) const {
    if (exportType != moExportBMP) throw EMapError("Tipo de exportação do mapa não suportado: " + std::to_string(exportType));
    if (!(scaleFactor > 0.0) || !std::isfinite(scaleFactor)) throw EMapError("A escala da exportação deve ser um número positivo.");
    QImage out;
    if (scaleFactor == 1.0) {
        out = image_;
    } else {
        const int w = std::max(1, static_cast<int>(std::lround(width_ * scaleFactor)));
        const int h = std::max(1, static_cast<int>(std::lround(height_ * scaleFactor)));
        out = QImage(w, h, QImage::Format_RGB32);
        out.fill(ToQColor(backColor_));
        QPainter painter(&out);
        RenderLayers(painter, QRectF(0, 0, w, h), scaleFactor);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !out.save(&buffer, "BMP"))
        throw EWriteError("Não foi possível gravar o mapa no arquivo \"" + fileName + "\": a imagem não pôde ser montada");
    // Through the save's temporary file: a full disk or a file-size limit leaves the
    // earlier picture whole instead of a truncated one.
    const auto failure = [&](const EStreamError& e) {
        return "Não foi possível gravar o mapa no arquivo \"" + fileName + "\": " + SaveErrorReason(e);
    };
    try {
        SaveFile(fileName, [&](TStream& file) { file.WriteBuffer(bytes.constData(), bytes.size()); });
    } catch (const EFCreateError& e) {
        throw EFCreateError(failure(e));
    } catch (const EStreamError& e) {
        throw EWriteError(failure(e));
    }
}

}  // namespace plat
