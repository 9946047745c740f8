#include "platform/map/TMap.h"

#include <algorithm>

#include <QEventLoop>
#include <QPainter>
#include <QToolTip>

#include "platform/map/MapPainter.h"
#include "platform/map/MapPrinting.h"
#include "platform/map/MapWidget.h"
#include "platform/ui/controls/ExtCtrls.h"

namespace plat {

TMap::TMap(TComponent* owner) : TWinControl(owner), flashTimer_(std::make_unique<TTimer>(nullptr)) {
    SetColor(clWhite);
    view_.OnAfterLayerDraw = [this](int index) {
        if (OnAfterLayerDraw) OnAfterLayerDraw(this, index);
    };
    view_.OnImageChanged = [this] { ScreenChanged(); };
    flashTimer_->SetEnabled(false);
    flashTimer_->SetInterval(static_cast<unsigned>(flashInterval_));
    flashTimer_->OnTimer = [this](TObject*) { NextFlash(); };
}

TMap::~TMap() {
    view_.OnAfterLayerDraw = nullptr;
    view_.OnImageChanged = nullptr;
    if (dragLoop_) dragLoop_->quit();
    // The window goes while the map it shows still exists (its last events read it).
    delete WidgetIfAny();
}

QWidget* TMap::CreateWidget(QWidget* parentWidget) { return new MapWidget(*this, parentWidget); }

void TMap::InitWidget(QWidget* widget) {
    TWinControl::InitWidget(widget);
    widget->setCursor(CursorForMousePointer(mousePointer_));
    widget->setToolTip(QString::fromStdString(hint_));
}

void TMap::BoundsChanged() {
    TWinControl::BoundsChanged();
    if (Width() == view_.ViewWidth() && Height() == view_.ViewHeight()) return;
    view_.SetViewSize(Width(), Height());
    Refresh();
}

void TMap::SetExtent(const MapRectangle& extent) {
    view_.SetExtent(extent);
    Refresh();
}

void TMap::SetMousePointer(int mousePointer) {
    mousePointer_ = mousePointer;
    if (QWidget* w = WidgetIfAny()) w->setCursor(CursorForMousePointer(mousePointer));
}

void TMap::SetHint(const std::string& hint) {
    hint_ = hint;
    QWidget* w = WidgetIfAny();
    if (w == nullptr) return;
    w->setToolTip(QString::fromStdString(hint));
    // The hint follows the pointer at once rather than after the usual delay.
    if (w->underMouse()) {
        if (hint.empty()) QToolTip::hideText();
        else QToolTip::showText(QCursor::pos(), QString::fromStdString(hint), w);
    }
}

void TMap::Refresh() { view_.Refresh(); }

void TMap::DrawShape(const MapShape& shape, const MapSymbol& symbol) { view_.DrawShape(shape, symbol); }

void TMap::FlashShape(const MapShape& shape, int count) {
    if (count <= 0 || shape.IsNull()) return;
    flashShape_ = shape;
    flashesLeft_ = 2 * count - 1;
    flashTimer_->SetEnabled(false);
    flashTimer_->SetEnabled(true);
    ScreenChanged();
}

void TMap::SetFlashInterval(int milliseconds) {
    flashInterval_ = std::max(1, milliseconds);
    flashTimer_->SetInterval(static_cast<unsigned>(flashInterval_));
}

void TMap::NextFlash() {
    if (flashesLeft_ > 0) --flashesLeft_;
    if (flashesLeft_ == 0) flashTimer_->SetEnabled(false);
    ScreenChanged();
}

QImage TMap::ScreenImage() const {
    if (drag_ == DragKind::Pan) {
        QImage moved(view_.Image().size(), view_.Image().format());
        moved.fill(ToQColor(view_.BackColor()));
        QPainter painter(&moved);
        painter.drawImage(mouseX_ - downX_, mouseY_ - downY_, view_.Image());
        return moved;
    }
    QImage screen = view_.Image();
    const bool flashShown = flashesLeft_ % 2 == 1;
    if (!flashShown && drag_ != DragKind::Track) return screen;
    QPainter painter(&screen);
    if (flashShown) {
        // Inverting the pixels under the shape marks it on any background.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        const MapSymbol mark{moFillSymbol, MapRgb(255, 255, 255), moSolidFill, 10, false, 0};
        PaintShape(painter, view_.Transform(), flashShape_, mark);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (drag_ == DragKind::Track) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(downX_, downY_), QPoint(mouseX_, mouseY_)).normalized());
    }
    return screen;
}

void TMap::ScreenChanged() {
    QWidget* w = WidgetIfAny();
    if (w == nullptr) return;
    w->setCursor(drag_ == DragKind::Pan ? QCursor(Qt::ClosedHandCursor) : CursorForMousePointer(mousePointer_));
    w->update();
}

void TMap::MouseDown(int button, int shift, int x, int y) {
    buttonDown_ = true;
    downX_ = mouseX_ = x;
    downY_ = mouseY_ = y;
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TMap::MouseMove(int button, int shift, int x, int y) {
    mouseX_ = x;
    mouseY_ = y;
    if (drag_ != DragKind::None) {
        ScreenChanged();
        return;
    }
    if (OnMouseMove) OnMouseMove(this, button, shift, x, y);
}

void TMap::MouseUp(int button, int shift, int x, int y) {
    buttonDown_ = false;
    mouseX_ = x;
    mouseY_ = y;
    if (drag_ != DragKind::None) {
        if (dragLoop_) dragLoop_->quit();
        return;
    }
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TMap::CancelDrag() {
    if (drag_ == DragKind::None) return;
    mouseX_ = downX_;
    mouseY_ = downY_;
    buttonDown_ = false;
    if (dragLoop_) dragLoop_->quit();
}

void TMap::RunDrag(DragKind kind) {
    drag_ = kind;
    ScreenChanged();
    QEventLoop loop;
    dragLoop_ = &loop;
    // The button may have been released before the loop starts.
    if (buttonDown_) loop.exec();
    dragLoop_ = nullptr;
}

MapRectangle TMap::TrackRectangle() {
    if (!buttonDown_ || drag_ != DragKind::None) return MapRectangle();
    RunDrag(DragKind::Track);
    drag_ = DragKind::None;
    ScreenChanged();
    return view_.ToMapRectangle(downX_, downY_, mouseX_, mouseY_);
}

void TMap::Pan() {
    if (!buttonDown_ || drag_ != DragKind::None) return;
    RunDrag(DragKind::Pan);
    drag_ = DragKind::None;
    view_.PanByPixels(downX_, downY_, mouseX_, mouseY_);
    Refresh();
}

std::string TMap::PrintMap(const std::string& docName, const std::string& outputFile, bool landscape) const {
    return plat::PrintMap(view_, docName, outputFile, landscape);
}

}  // namespace plat
