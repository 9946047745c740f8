#pragma once
// The base of self-drawn controls. The control keeps a retained window image
// and its own invalid region: it may paint into the image through Canvas at any
// moment, as into a window device context; WM_PAINT (from the event loop, or at
// once through Update) paints the invalid part with the canvas clipped to it;
// Qt's paint event only shows the image, the frame, the scroll bars and the
// caret. Tests read the image.
// The image is made only when something first draws on, reads or shows it; until
// then a size change only records the size, so a control built, sized and read but
// never shown (a grid loaded to be checked) costs no pixels.
#include <QImage>
#include <QRegion>
#include <memory>
#include <vector>

#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/core/Controls.h"
#include "platform/ui/core/ScrollBars.h"
#include "platform/ui/core/UpdateArea.h"

namespace plat {

class ControlWidget;

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;

    // The canvas on the window image (its handle can be moved to another
    // surface and back, as the grid does with its memory canvas).
    TCanvas& Canvas();
    HDC WindowDC();
    // Null until the image is first drawn on or shown.
    const QImage& WindowImage() const { return image_; }
    TColor WindowPixel(int x, int y) const;

    // A frame of this many pixels on each side (a sunken edge when 2).
    int BorderWidth() const { return border_; }
    void SetBorderWidth(int pixels);
    // Whether a change of size repaints everything (else only the uncovered part).
    bool RedrawOnResize() const { return redrawOnResize_; }
    void SetRedrawOnResize(bool on) { redrawOnResize_ = on; }

    // The client area: the bounds less the frame and the visible scroll bars.
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width) override;
    void SetClientHeight(int height) override;

    bool HandleAllocated() const override { return true; }
    TCustomControl* AsCustomControl() override { return this; }

    void Invalidate() override;
    // nullptr means the whole client area.
    void InvalidateRect(const TRect* r, bool erase = true);
    void ValidateRect(const TRect* r);
    bool HasUpdate() const { return !update_.IsEmpty(); }
    // The whole client waits to be painted already: invalidating any part of it
    // changes nothing, so working out which part is not needed.
    bool WaitsWholeForPaint() const;
    TRect UpdateBounds() const;
    std::vector<TRect> UpdateRects() const;
    // Paints the invalid part now (WM_PAINT); nothing when all is valid.
    void Update();
    void Repaint();
    // Moves the pixels of scrollRect (the client area when nullptr) by dx, dy,
    // only within clipRect, moves the pending invalid region with them and,
    // with invalidate, invalidates exactly what was uncovered.
    void ScrollWindowEx(int dx, int dy, const TRect* scrollRect, const TRect* clipRect, bool invalidate = true);

    void WndProc(TMessage& message) override;

    // The scroll-bar state of one bar (for the scroll-bar routines).
    struct BarState {
        int min = 0;
        int max = 100;
        unsigned page = 0;
        int pos = 0;
        int trackPos = 0;
        bool visible = false;
        unsigned disabled = 0;
        bool tracking = false;
    };
    BarState& Bar(int bar) { return bar == SB_VERT ? vbar_ : hbar_; }
    // Shows or hides a bar, resizing the client area when that changes.
    void SetBarVisible(int bar, bool visible);
    // Pushes the bars' state into the Qt scroll bars.
    void SyncBars();

protected:
    // Paints the control; the canvas is clipped to what needs painting.
    virtual void Paint();

    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void BoundsChanged() override;
    void ColorChanged() override;
    TPoint ClientOffset() const override { return Point(border_, border_); }

private:
    friend class ControlWidget;
    void ResizeImage();
    // Makes the image at its size, in the control's colour, if it is not made yet.
    void MakeImage();
    void SchedulePaint();
    // The window system's pass over the windows that wait for their paint.
    static void PaintWaitingWindows();
    void Shown();

    QImage image_;
    // The image's size, kept while the image itself is not made yet.
    QSize imageSize_{0, 0};
    // Shared with no one: the window system's list of windows waiting for their paint
    // holds a weak pointer to it, and finds it gone once the control is freed.
    std::shared_ptr<TDeviceContext> dc_;
    std::unique_ptr<TCanvas> canvas_;
    TUpdateArea update_;
    bool erase_ = false;
    bool paintScheduled_ = false;
    bool redrawOnResize_ = true;
    int border_ = 0;
    BarState hbar_;
    BarState vbar_;
};

// The platform's window routines over any windowed control: on a self-drawn
// control they work on its image and invalid region, on others they only ask
// Qt to draw again.
bool InvalidateRect(TWinControl* control, const TRect* r, bool erase);
bool ValidateRect(TWinControl* control, const TRect* r);
bool UpdateWindow(TWinControl* control);
// The bounding box of the invalid region; false when all is valid.
bool GetUpdateRect(TWinControl* control, TRect& r);
bool ScrollWindowEx(TWinControl* control, int dx, int dy, const TRect* scrollRect, const TRect* clipRect,
                    bool invalidate);
TRect GetClientRect(const TWinControl* control);

}  // namespace plat
