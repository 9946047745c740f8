#include "platform/ui/core/CustomControl.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/Caret.h"
#include "platform/ui/graphics/DeviceContext.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/input/KeysQt.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/graphics/Raster.h"
#include "platform/ui/core/application/SystemMetrics.h"

namespace plat {

namespace {

// The most of a window any screen shows on either side. The image behind a larger
// window holds its top-left part; drawing beyond it lands nowhere, as it does on the
// parts of a window off every screen, and the image never outgrows what can be seen.
constexpr int kMaxImageSide = 8192;

// ShowHint, or with ParentShowHint the nearest parent's that decides.
bool HintShown(const TControl& control)
{
    const TControl* c = &control;
    while (c->KeptSettings().ParentShowHint && !c->KeptSettings().ShowHint && c->Parent() != nullptr)
        c = c->Parent();
    return c->KeptSettings().ShowHint;
}

}  // namespace

// The Qt window of a self-drawn control: shows the image and hands the user's
// input to the input router.
class ControlWidget : public QWidget {
public:
    explicit ControlWidget(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setProperty("plat.routedInput", true);
        for (int bar : {SB_HORZ, SB_VERT}) {
            auto* b = new QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, this);
            b->setFocusPolicy(Qt::NoFocus);
            b->hide();
            QObject::connect(b, &QAbstractSlider::actionTriggered, this, [this, bar](int action) { BarAction(bar, action); });
            QObject::connect(b, &QAbstractSlider::sliderReleased, this, [this, bar] { BarReleased(bar); });
            (bar == SB_VERT ? vbar : hbar) = b;
        }
    }

    TCustomControl* Control() const { return dynamic_cast<TCustomControl*>(ControlOfWidget(this)); }

    QScrollBar* hbar = nullptr;
    QScrollBar* vbar = nullptr;

protected:
    bool focusNextPrevChild(bool) override { return false; }

    void paintEvent(QPaintEvent*) override
    {
        TCustomControl* c = Control();
        QPainter p(this);
        if (c == nullptr)
            return;
        const int b = c->BorderWidth();
        const QRect all = rect();
        if (b >= 2) {
            // The sunken client edge.
            auto frame = [&](QRect r, TColor tl, TColor br) {
                p.fillRect(QRect(r.left(), r.top(), r.width(), 1), ToQColor(tl));
                p.fillRect(QRect(r.left(), r.top(), 1, r.height()), ToQColor(tl));
                p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ToQColor(br));
                p.fillRect(QRect(r.right(), r.top(), 1, r.height()), ToQColor(br));
            };
            frame(all, clBtnShadow, clBtnHighlight);
            frame(all.adjusted(1, 1, -1, -1), cl3DDkShadow, cl3DLight);
        } else if (b == 1) {
            p.setPen(Qt::black);
            p.drawRect(all.adjusted(0, 0, -1, -1));
        }
        c->MakeImage();
        p.drawImage(b, b, c->WindowImage());
        if (c->Bar(SB_HORZ).visible && c->Bar(SB_VERT).visible)
            p.fillRect(QRect(b + c->ClientWidth(), b + c->ClientHeight(), GetSystemMetrics(SM_CXVSCROLL),
                             GetSystemMetrics(SM_CYHSCROLL)),
                       ToQColor(clBtnFace));
        if (CaretOwner() == c && CaretVisible()) {
            p.setClipRect(QRect(b, b, c->ClientWidth(), c->ClientHeight()));
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.fillRect(ToQRect(CaretRect()).translated(b, b), Qt::white);
        }
    }

    void mousePressEvent(QMouseEvent* e) override { Button(e, true); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { Button(e, true); }
    void mouseReleaseEvent(QMouseEvent* e) override { Button(e, false); }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (TCustomControl* c = Control())
            input::MouseMove(c, At(e->position().toPoint()), ShiftOf(e->modifiers(), e->buttons()));
    }

    void wheelEvent(QWheelEvent* e) override
    {
        TCustomControl* c = Control();
        if (c == nullptr)
            return;
        // Qt counts a sideways turn positive to the left; the window system
        // counts it positive to the right. A turn of one kind is no turn of the
        // other: a sideways stroke must not scroll up.
        const QPoint delta = e->angleDelta();
        const TPoint at = At(e->position().toPoint());
        const TShiftState shift = ShiftOf(e->modifiers(), e->buttons());
        if (delta.y() != 0)
            input::Wheel(c, delta.y(), at, shift);
        if (delta.x() != 0)
            input::HorizontalWheel(c, -delta.x(), at, shift);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        TCustomControl* c = Control();
        if (c == nullptr)
            return;
        input::SyncModifiers(ShiftOf(e->modifiers()));
        if (const std::uint16_t vk = VirtualKeyOf(*e); vk != 0)
            input::Key(c, vk, true);
        // Alt combinations and bare modifier keys type nothing.
        if (!e->text().isEmpty() && !(e->modifiers() & Qt::AltModifier))
            input::Chars(c, FromQ(e->text()));
    }

    void keyReleaseEvent(QKeyEvent* e) override
    {
        TCustomControl* c = Control();
        if (c == nullptr)
            return;
        input::SyncModifiers(ShiftOf(e->modifiers()));
        if (const std::uint16_t vk = VirtualKeyOf(*e); vk != 0)
            input::Key(c, vk, false);
    }

    void focusInEvent(QFocusEvent*) override { input::WidgetFocused(Control()); }

    // The pointer resting on the control shows its Hint when hints are shown for it.
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip)
            return QWidget::event(e);
        const TCustomControl* c = Control();
        if (c != nullptr && HintShown(*c) && !c->KeptSettings().Hint.empty())
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), ToQ(c->KeptSettings().Hint), this);
        else
            QToolTip::hideText();
        return true;
    }

private:
    TPoint At(QPoint p) const
    {
        const TCustomControl* c = Control();
        const int b = c != nullptr ? c->BorderWidth() : 0;
        return Point(p.x() - b, p.y() - b);
    }

    void Button(QMouseEvent* e, bool down)
    {
        TCustomControl* c = Control();
        if (c == nullptr)
            return;
        const TMouseButton b = e->button() == Qt::RightButton ? mbRight : e->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
        input::MouseButton(c, b, down, At(e->position().toPoint()), ShiftOf(e->modifiers(), e->buttons()),
                           input::EventTime(*e));
    }

    void BarAction(int bar, int action)
    {
        TCustomControl* c = Control();
        if (c == nullptr)
            return;
        const unsigned msg = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
        QScrollBar* qbar = bar == SB_VERT ? vbar : hbar;
        int code = -1;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        case QAbstractSlider::SliderMove: {
            TCustomControl::BarState& s = c->Bar(bar);
            s.tracking = true;
            s.trackPos = qbar->sliderPosition();
            GuardedCall([&] { c->Perform(msg, MakeWParam(SB_THUMBTRACK, s.trackPos)); });
            return;
        }
        default: return;
        }
        GuardedCall([&] {
            c->Perform(msg, MakeWParam(code, 0));
            c->Perform(msg, MakeWParam(SB_ENDSCROLL, 0));
        });
        // The bar stays where the control put it.
        qbar->setSliderPosition(c->Bar(bar).pos);
    }

    void BarReleased(int bar)
    {
        TCustomControl* c = Control();
        if (c == nullptr || !c->Bar(bar).tracking)
            return;
        const unsigned msg = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
        TCustomControl::BarState& s = c->Bar(bar);
        GuardedCall([&] {
            c->Perform(msg, MakeWParam(SB_THUMBPOSITION, s.trackPos));
            s.tracking = false;
            c->Perform(msg, MakeWParam(SB_ENDSCROLL, 0));
        });
        s.tracking = false;
        c->SyncBars();
    }
};

// --- TCustomControl --------------------------------------------------------

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner), dc_(std::make_shared<TDeviceContext>())
{
    dc_->image = &image_;
    dc_->onDrawn = [this] { Shown(); };
    dc_->onUse = [this] { MakeImage(); };
    SetColor(clWindow);
    dc_->firstFill = ToQColor(Color()).rgb();
    ResizeImage();
}

TCustomControl::~TCustomControl()
{
    // Nothing may reach this control once its own parts are gone.
    ForgetWindow(this);
    dc_->onDrawn = nullptr;
    dc_->onUse = nullptr;
}

TCanvas& TCustomControl::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>();
        canvas_->SetHandle(dc_.get());
        canvas_->Font().Assign(&Font());
    }
    return *canvas_;
}

HDC TCustomControl::WindowDC() { return dc_.get(); }

TColor TCustomControl::WindowPixel(int x, int y) const
{
    if (!image_.rect().contains(x, y))
        return clNone;
    return raster::ToColorRef(image_.pixel(x, y) & 0xFFFFFF);
}

void TCustomControl::SetBorderWidth(int pixels)
{
    border_ = std::max(0, pixels);
    BoundsChanged();
    SizeChanged();
}

int TCustomControl::ClientWidth() const
{
    return std::max(0, Width() - 2 * border_ - (vbar_.visible ? GetSystemMetrics(SM_CXVSCROLL) : 0));
}

int TCustomControl::ClientHeight() const
{
    return std::max(0, Height() - 2 * border_ - (hbar_.visible ? GetSystemMetrics(SM_CYHSCROLL) : 0));
}

void TCustomControl::SetClientWidth(int width) { SetWidth(width + Width() - ClientWidth()); }
void TCustomControl::SetClientHeight(int height) { SetHeight(height + Height() - ClientHeight()); }

void TCustomControl::Invalidate() { InvalidateRect(nullptr, true); }

void TCustomControl::InvalidateRect(const TRect* r, bool erase)
{
    const QRect client(0, 0, ClientWidth(), ClientHeight());
    const QRect area = r != nullptr ? ToQRect(*r).intersected(client) : client;
    if (area.isEmpty())
        return;
    update_.Add(area);
    erase_ = erase_ || erase;
    SchedulePaint();
}

void TCustomControl::ValidateRect(const TRect* r)
{
    if (r == nullptr)
        update_.Clear();
    else
        update_.Subtract(ToQRect(*r));
}

bool TCustomControl::WaitsWholeForPaint() const
{
    const QRect client(0, 0, ClientWidth(), ClientHeight());
    return client.isEmpty() || update_.Covers(client);
}

TRect TCustomControl::UpdateBounds() const { return FromQRect(update_.Bounds()); }

std::vector<TRect> TCustomControl::UpdateRects() const
{
    std::vector<TRect> out;
    for (const QRect& r : update_.Rects())
        out.push_back(FromQRect(r));
    return out;
}

void TCustomControl::Update()
{
    if (HasUpdate())
        Perform(WM_PAINT);
}

void TCustomControl::Repaint()
{
    Invalidate();
    Update();
}

void TCustomControl::ScrollWindowEx(int dx, int dy, const TRect* scrollRect, const TRect* clipRect, bool invalidate)
{
    const QRect client(0, 0, ClientWidth(), ClientHeight());
    const QRect area = (scrollRect != nullptr ? ToQRect(*scrollRect) : client).intersected(client);
    const QRect clip = (clipRect != nullptr ? ToQRect(*clipRect) : client).intersected(client);
    const QRect source = area.intersected(clip);
    const QRect target = area.translated(dx, dy).intersected(clip);
    if (!target.isEmpty() && !image_.isNull()) {
        raster::Pattern none;
        raster::BitBlt(image_, target, QRegion(target), image_, target.topLeft() - QPoint(dx, dy), SRCCOPY, none);
    }
    // Pending invalid parts travel with the pixels.
    const QRegion pending = update_.Region();
    const QRegion moving = pending.intersected(source);
    update_.Assign(pending.subtracted(moving).united(moving.translated(dx, dy).intersected(clip)));
    if (invalidate) {
        const QRegion uncovered = QRegion(source).subtracted(QRegion(area.translated(dx, dy).intersected(clip)));
        if (!uncovered.isEmpty()) {
            update_.Add(uncovered);
            erase_ = true;
            SchedulePaint();
        }
    }
    Shown();
}

void TCustomControl::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_PAINT: {
        update_.Intersect(QRect(0, 0, ClientWidth(), ClientHeight()));
        const QRegion region = update_.Region();
        const bool erase = erase_;
        update_.Clear();
        erase_ = false;
        if (region.isEmpty())
            break;
        struct EndPaint {
            TDeviceContext* dc;
            ~EndPaint()
            {
                dc->hasClip = false;
                dc->clip = QRegion();
            }
        } endPaint{dc_.get()};
        MakeImage();
        dc_->clip = region;
        dc_->hasClip = true;
        if (erase)
            Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc_.get()));
        Paint();
        Shown();
        break;
    }
    case WM_ERASEBKGND:
        if (!(ControlStyle() & csOpaque)) {
            raster::Pattern fill;
            fill.color = raster::FromColorRef(ColorToRGB(Color()));
            MakeImage();
            raster::PatBlt(image_, dc_->Visible(), PATCOPY, fill);
        }
        m.Result = 1;
        break;
    default:
        TWinControl::WndProc(m);
        break;
    }
}

void TCustomControl::Paint() {}

QWidget* TCustomControl::CreateWidget(QWidget* parentWidget) { return new ControlWidget(parentWidget); }

void TCustomControl::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SyncBars();
}

void TCustomControl::BoundsChanged()
{
    ResizeImage();
    SyncBars();
    TWinControl::BoundsChanged();
}

void TCustomControl::ResizeImage()
{
    const int w = std::min(ClientWidth(), kMaxImageSide);
    const int h = std::min(ClientHeight(), kMaxImageSide);
    if (w == imageSize_.width() && h == imageSize_.height())
        return;
    const QRect old(QPoint(0, 0), imageSize_);
    imageSize_ = QSize(w, h);
    // A made image follows the size at once; one not made yet is made at the last size.
    if (image_.isNull()) {
        dc_->firstFill = ToQColor(Color()).rgb();
    } else {
        QImage next;
        if (w > 0 && h > 0) {
            next = QImage(w, h, QImage::Format_RGB32);
            next.fill(ToQColor(Color()).rgb());
            // The pixels both sizes share, row by row: both images are of the same format, and
            // a painter made for each resize costs more than the copy.
            const int rows = std::min(h, image_.height());
            const auto bytes = static_cast<std::size_t>(std::min(w, image_.width())) * sizeof(QRgb);
            for (int y = 0; y < rows; ++y)
                std::memcpy(next.scanLine(y), image_.constScanLine(y), bytes);
        }
        image_ = std::move(next);
    }
    const QRect client(0, 0, w, h);
    update_.Intersect(client);
    if (redrawOnResize_) {
        InvalidateRect(nullptr, true);
        return;
    }
    // Only what the larger size uncovered needs painting: all of it after no size, and all
    // of it too where the rest waits already (a control resized before its first paint,
    // as every control is while it is being made), without working out the difference.
    if (client.isEmpty() || old.contains(client))
        return;
    if (old.isEmpty() || update_.Covers(old.intersected(client)))
        update_.Add(client);
    else
        update_.Add(QRegion(client).subtracted(QRegion(old)));
    erase_ = true;
    SchedulePaint();
}

void TCustomControl::MakeImage()
{
    if (!image_.isNull() || imageSize_.isEmpty())
        return;
    image_ = QImage(imageSize_, QImage::Format_RGB32);
    image_.fill(dc_->firstFill);
}

void TCustomControl::ColorChanged()
{
    TWinControl::ColorChanged();
    Invalidate();
}

namespace {

// The windows that wait for their paint, as the window system keeps them: each is
// painted once what is queued before it has run, all in one pass, rather than by an
// event posted for each (a grid and its in-cell controls ask together).
struct WaitingPaints {
    std::vector<std::pair<TCustomControl*, std::weak_ptr<TDeviceContext>>> windows;
    bool passPosted = false;
};

WaitingPaints& Waiting()
{
    static WaitingPaints waiting;
    return waiting;
}

}  // namespace

void TCustomControl::SchedulePaint()
{
    if (paintScheduled_ || QCoreApplication::instance() == nullptr)
        return;
    paintScheduled_ = true;
    WaitingPaints& waiting = Waiting();
    waiting.windows.emplace_back(this, dc_);
    if (waiting.passPosted)
        return;
    waiting.passPosted = true;
    QTimer::singleShot(0, qApp, &TCustomControl::PaintWaitingWindows);
}

void TCustomControl::PaintWaitingWindows()
{
    WaitingPaints& waiting = Waiting();
    waiting.passPosted = false;
    // A window that asks while the pass runs waits for the next one.
    decltype(waiting.windows) pass;
    pass.swap(waiting.windows);
    for (const auto& window : pass) {
        if (window.second.expired())
            continue;
        TCustomControl* const control = window.first;
        control->paintScheduled_ = false;
        GuardedCall([control] { control->Update(); });
    }
    // The list keeps its room for the next pass.
    pass.clear();
    if (waiting.windows.empty())
        waiting.windows.swap(pass);
}

void TCustomControl::Shown()
{
    if (QWidget* w = WidgetIfAny())
        w->update();
}

void TCustomControl::SetBarVisible(int bar, bool visible)
{
    BarState& s = Bar(bar);
    if (s.visible == visible)
        return;
    s.visible = visible;
    ResizeImage();
    SyncBars();
    SizeChanged();
}

void TCustomControl::SyncBars()
{
    auto* w = dynamic_cast<ControlWidget*>(WidgetIfAny());
    if (w == nullptr)
        return;
    for (int bar : {SB_HORZ, SB_VERT}) {
        const BarState& s = Bar(bar);
        QScrollBar* q = bar == SB_VERT ? w->vbar : w->hbar;
        const QSignalBlocker block(q);
        if (bar == SB_VERT)
            q->setGeometry(border_ + ClientWidth(), border_, GetSystemMetrics(SM_CXVSCROLL), ClientHeight());
        else
            q->setGeometry(border_, border_ + ClientHeight(), ClientWidth(), GetSystemMetrics(SM_CYHSCROLL));
        const int maxPos = std::max(s.min, s.max - std::max(static_cast<int>(s.page) - 1, 0));
        q->setRange(s.min, maxPos);
        q->setPageStep(std::max(1, static_cast<int>(s.page)));
        if (!s.tracking)
            q->setSliderPosition(s.pos);
        q->setEnabled(s.disabled != ESB_DISABLE_BOTH);
        q->setVisible(s.visible);
    }
}

// --- scroll-bar routines ---------------------------------------------------

namespace {

TCustomControl* SelfDrawn(TWinControl* control) { return control != nullptr ? control->AsCustomControl() : nullptr; }

TCustomControl* WithBars(TWinControl* control, int bar)
{
    if (bar != SB_HORZ && bar != SB_VERT)
        return nullptr;
    return SelfDrawn(control);
}

int MaxPos(const TCustomControl::BarState& s) { return s.max - std::max(static_cast<int>(s.page) - 1, 0); }

}  // namespace

int SetScrollInfo(TWinControl* control, int bar, const TScrollInfo& info, bool)
{
    TCustomControl* c = WithBars(control, bar);
    if (c == nullptr)
        return 0;
    TCustomControl::BarState& s = c->Bar(bar);
    bool paramsChanged = false;
    if ((info.fMask & SIF_RANGE) && info.nMin <= info.nMax && (info.nMin != s.min || info.nMax != s.max)) {
        s.min = info.nMin;
        s.max = info.nMax;
        paramsChanged = true;
    }
    if ((info.fMask & SIF_PAGE) && info.nPage != s.page) {
        s.page = info.nPage;
        paramsChanged = true;
    }
    const auto span = static_cast<unsigned>(static_cast<long long>(s.max) - s.min + 1);
    if (s.page > span)
        s.page = span;
    if (info.fMask & SIF_POS)
        s.pos = info.nPos;
    s.pos = std::max(s.min, std::min(s.pos, std::max(s.min, MaxPos(s))));
    if (info.fMask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL)) {
        if (s.min >= MaxPos(s)) {
            // Nothing to scroll: the bar hides, or only greys out when asked to stay.
            if (info.fMask & SIF_DISABLENOSCROLL)
                s.disabled = ESB_DISABLE_BOTH;
            else if (paramsChanged)
                c->SetBarVisible(bar, false);
        } else if (info.fMask != SIF_PAGE) {
            s.disabled = ESB_ENABLE_BOTH;
            if (paramsChanged)
                c->SetBarVisible(bar, true);
        }
    }
    c->SyncBars();
    return s.pos;
}

bool GetScrollInfo(TWinControl* control, int bar, TScrollInfo& info)
{
    TCustomControl* c = WithBars(control, bar);
    if (c == nullptr)
        return false;
    const TCustomControl::BarState& s = c->Bar(bar);
    if (info.fMask & SIF_RANGE) {
        info.nMin = s.min;
        info.nMax = s.max;
    }
    if (info.fMask & SIF_PAGE)
        info.nPage = s.page;
    if (info.fMask & SIF_POS)
        info.nPos = s.pos;
    if (info.fMask & SIF_TRACKPOS)
        info.nTrackPos = s.tracking ? s.trackPos : s.pos;
    return true;
}

int SetScrollPos(TWinControl* control, int bar, int pos, bool redraw)
{
    const int old = GetScrollPos(control, bar);
    TScrollInfo info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(control, bar, info, redraw);
    return old;
}

int GetScrollPos(TWinControl* control, int bar)
{
    TScrollInfo info;
    info.fMask = SIF_POS;
    return GetScrollInfo(control, bar, info) ? info.nPos : 0;
}

bool SetScrollRange(TWinControl* control, int bar, int min, int max, bool redraw)
{
    if (WithBars(control, bar) == nullptr)
        return false;
    TScrollInfo info;
    info.fMask = SIF_RANGE;
    info.nMin = min;
    info.nMax = max;
    SetScrollInfo(control, bar, info, redraw);
    return true;
}

bool GetScrollRange(TWinControl* control, int bar, int& min, int& max)
{
    TScrollInfo info;
    info.fMask = SIF_RANGE;
    if (!GetScrollInfo(control, bar, info))
        return false;
    min = info.nMin;
    max = info.nMax;
    return true;
}

bool ShowScrollBar(TWinControl* control, int bar, bool show)
{
    if (bar == SB_BOTH)
        return ShowScrollBar(control, SB_HORZ, show) && ShowScrollBar(control, SB_VERT, show);
    TCustomControl* c = WithBars(control, bar);
    if (c == nullptr)
        return false;
    c->SetBarVisible(bar, show);
    return true;
}

bool EnableScrollBar(TWinControl* control, int bar, unsigned arrows)
{
    if (bar == SB_BOTH)
        return EnableScrollBar(control, SB_HORZ, arrows) && EnableScrollBar(control, SB_VERT, arrows);
    TCustomControl* c = WithBars(control, bar);
    if (c == nullptr)
        return false;
    c->Bar(bar).disabled = arrows;
    c->SyncBars();
    return true;
}

bool ScrollBarVisible(TWinControl* control, int bar)
{
    TCustomControl* c = WithBars(control, bar);
    return c != nullptr && c->Bar(bar).visible;
}

unsigned ScrollBarDisabled(TWinControl* control, int bar)
{
    TCustomControl* c = WithBars(control, bar);
    return c != nullptr ? c->Bar(bar).disabled : 0;
}

// --- window routines -------------------------------------------------------

bool InvalidateRect(TWinControl* control, const TRect* r, bool erase)
{
    if (control == nullptr)
        return false;
    if (auto* c = SelfDrawn(control))
        c->InvalidateRect(r, erase);
    else
        control->Invalidate();
    return true;
}

bool ValidateRect(TWinControl* control, const TRect* r)
{
    auto* c = SelfDrawn(control);
    if (c == nullptr)
        return false;
    c->ValidateRect(r);
    return true;
}

bool UpdateWindow(TWinControl* control)
{
    if (auto* c = SelfDrawn(control)) {
        c->Update();
        return true;
    }
    return false;
}

bool GetUpdateRect(TWinControl* control, TRect& r)
{
    auto* c = SelfDrawn(control);
    r = c != nullptr ? c->UpdateBounds() : TRect{};
    return c != nullptr && c->HasUpdate();
}

bool ScrollWindowEx(TWinControl* control, int dx, int dy, const TRect* scrollRect, const TRect* clipRect,
                    bool invalidate)
{
    auto* c = SelfDrawn(control);
    if (c == nullptr)
        return false;
    c->ScrollWindowEx(dx, dy, scrollRect, clipRect, invalidate);
    return true;
}

TRect GetClientRect(const TWinControl* control) { return control != nullptr ? control->ClientRect() : TRect{}; }

}  // namespace plat
