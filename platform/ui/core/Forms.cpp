#include "platform/ui/core/Forms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/core/application/Activation.h"
#include "platform/ui/core/FormFocus.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/input/PlainWidgetMouse.h"
#include "platform/ui/input/KeysQt.h"
#include "platform/ui/dialogs/Prompter.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/StdCtrls.h"

namespace plat {

// The window of a form: hands the close box and the keys that no control used to
// the form.
class FormWidget : public QWidget {
public:
    explicit FormWidget(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

protected:
    TForm* Form() const { return dynamic_cast<TForm*>(ControlOfWidget(this)); }

    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (TForm* f = Form())
            GuardedCall([f] { f->CloseBox(); });
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        TForm* f = Form();
        if (f == nullptr) {
            QWidget::keyPressEvent(event);
            return;
        }
        std::uint16_t key = VirtualKeyOf(*event);
        bool used = false;
        GuardedCall([&] {
            if (!f->KeyPreview() && f->OnKeyDown)
                f->OnKeyDown(f, key, ShiftOf(event->modifiers()));
            if (key != 0)
                used = f->DialogKey(key);
            else
                used = true;
        });
        if (!used)
            QWidget::keyPressEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (TForm* f = Form())
            f->WidgetResized(width(), height());
    }
};

namespace {

// The keys and buttons the window system itself delivers, to any widget: the key
// table follows them. Presses and releases only: Qt makes up moves of its own.
void NoteWindowSystemInput(const QEvent& event)
{
    if (!event.spontaneous())
        return;
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        input::NoteWindowSystemKey(VirtualKeyOf(static_cast<const QKeyEvent&>(event)),
                                   event.type() == QEvent::KeyPress);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        input::NoteWindowSystemButtons(ShiftOf(Qt::NoModifier, static_cast<const QMouseEvent&>(event).buttons()));
        break;
    default:
        break;
    }
}

// Gives a form the keys of all its controls first: the short-cuts of its menu,
// then, with KeyPreview, its own OnKeyDown.
class KeyPreviewFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        NoteWindowSystemInput(*event);
        const auto* w = static_cast<QWidget*>(watched);
        // Focus reaching a standard control is recorded as the platform's focus,
        // also when it lands on a widget of the control's own (the tab bar a page
        // control hands its focus to), which a window activated may give it.
        if (event->type() == QEvent::FocusIn) {
            const QWidget* owner = w;
            while (owner != nullptr && ControlOfWidget(owner) == nullptr && !owner->isWindow())
                owner = owner->parentWidget();
            auto* control = dynamic_cast<TWinControl*>(ControlOfWidget(owner));
            if (dynamic_cast<TForm*>(control) == nullptr)
                input::WidgetFocused(control);
            return false;
        }
        if (event->type() == QEvent::KeyRelease)
            lastKey_ = nullptr;
        // Self-drawn controls route their keys themselves.
        if (event->type() != QEvent::KeyPress || w->property("plat.routedInput").toBool())
            return false;
        // A key that a control leaves goes on to its parents: the form had it already.
        if (event == lastKey_ && w != lastReceiver_ && lastReceiver_ != nullptr && w->isAncestorOf(lastReceiver_))
            return false;
        lastKey_ = event;
        lastReceiver_ = w;
        auto* form = dynamic_cast<TForm*>(ControlOfWidget(w->window()));
        if (form == nullptr)
            return false;
        const auto* ke = static_cast<QKeyEvent*>(event);
        std::uint16_t key = VirtualKeyOf(*ke);
        const TShiftState shift = ShiftOf(ke->modifiers());
        bool eaten = false;
        GuardedCall([&] { eaten = form->IsShortCut(key, shift) || form->PreviewKey(key, shift); });
        // Tab goes by the form's tab order, as it does from self-drawn controls,
        // rather than by Qt's chain of widgets (which knows no TabStop); Ctrl+Tab
        // and Ctrl+PgDn/PgUp turn pages. The key may come to a widget inside a
        // control's (a spin box's edit).
        if (!eaten && (key == VK_TAB || key == VK_NEXT || key == VK_PRIOR) && !(shift & ssAlt)) {
            const QWidget* owner = w;
            while (owner != nullptr && ControlOfWidget(owner) == nullptr)
                owner = owner->parentWidget();
            if (auto* control = dynamic_cast<TWinControl*>(ControlOfWidget(owner))) {
                input::SyncModifiers(shift);
                if (shift & ssCtrl)
                    GuardedCall([&] { eaten = input::PageKey(control, key, shift); });
                else if (key == VK_TAB)
                    GuardedCall([&] { eaten = input::TabKey(control); });
            }
        }
        return eaten;
    }

private:
    // The key press last seen and the widget it was first sent to (compared only).
    const QEvent* lastKey_ = nullptr;
    QPointer<const QWidget> lastReceiver_;
};

void InstallKeyPreview()
{
    static KeyPreviewFilter* filter = nullptr;
    if (filter == nullptr) {
        filter = new KeyPreviewFilter();
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

Qt::WindowFlags BorderFlagsOf(TFormBorderStyle style)
{
    switch (style) {
    case bsNone:
        return Qt::Window | Qt::FramelessWindowHint;
    case bsDialog:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case bsToolWindow:
    case bsSizeToolWin:
        return Qt::Tool;
    case bsSingle:
    case bsSizeable:
        break;
    }
    return Qt::Window;
}

Qt::WindowFlags FlagsOf(TFormBorderStyle border, TFormStyle style)
{
    // A pop-up (a drop-down list) floats above its owner without a frame, and
    // neither takes the activation nor the focus from the window it serves.
    if (style == fsPopup)
        return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
               Qt::X11BypassWindowManagerHint;
    const Qt::WindowFlags flags = BorderFlagsOf(border);
    return style == fsStayOnTop ? flags | Qt::WindowStaysOnTopHint : flags;
}

bool OnWindowSystem()
{
    static const bool real = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                             QGuiApplication::platformName() != QLatin1String("minimal");
    return real;
}

// A stay-on-top form on the screen (a splash) would cover a modal window that asks
// something meanwhile: the modal window goes above it, as the platform lifts its
// message boxes over the top-most windows while they run.
bool OtherStayOnTopShown(const TForm& self)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const auto* form = dynamic_cast<const TForm*>(ControlOfWidget(w));
        if (form != nullptr && form != &self && form->FormStyle() == fsStayOnTop && w->isVisible())
            return true;
    }
    return false;
}

// A modal run's window goes above a stay-on-top form on the screen, and is an
// ordinary window again in a run without one.
void LiftAboveStayOnTop(TForm& form)
{
    const bool lift = OtherStayOnTopShown(form);
    if (!lift && !form.HasWidget())
        return;
    const TFormStyle style = lift ? fsStayOnTop : form.FormStyle();
    QWidget* w = form.Widget();
    if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != (style == fsStayOnTop))
        w->setWindowFlags(FlagsOf(form.BorderStyle(), style));
}

// The property of a form's window that says the form was placed by its Position.
constexpr const char* kPlaced = "plat.placed";

bool IsFixedSize(TFormBorderStyle style) { return style == bsDialog || style == bsSingle || style == bsToolWindow; }

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner), biDiMode_(Application().BiDiMode())
{
    // As a window does, see TWinControl: the active form is another form.
    input::ForgetForm(this);
    SetVisible(false);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    *alive_ = false;
    input::ForgetForm(this);
    input::FormGoingAway(this);
    DoDestroy();
    if (Application().MainForm() == this)
        Application().SetMainForm(nullptr);
}

void TForm::SetVisible(bool visible)
{
    const bool showing = visible && !Visible();
    // A form goes where its Position says when it first appears; a modal run places
    // it itself, each run. Its window, made here if need be, is moved there before it
    // shows, and remembers that the form was placed.
    if (showing && !modal_) {
        QWidget* w = Widget();
        if (!w->property(kPlaced).toBool()) {
            w->setProperty(kPlaced, true);
            PlaceOnScreen();
        }
    }
    TWinControl::SetVisible(visible);
    // A control's window is made when something needs it; a form shown needs its
    // window on the screen (made, it takes the visible state with the rest). A
    // modal run's window is the prompter's to make.
    if (visible && !HasWidget() && !modal_)
        Widget();
    // Every showing, modal or not, tells the form, once it is visible.
    if (showing && OnShow)
        OnShow(this);
}

void TForm::SetFormStyle(TFormStyle style)
{
    if (style == formStyle_)
        return;
    formStyle_ = style;
    if (QWidget* w = WidgetIfAny()) {
        w->setWindowFlags(FlagsOf(borderStyle_, formStyle_));
        w->setAttribute(Qt::WA_ShowWithoutActivating, formStyle_ == fsPopup);
        ApplyVisible();
    }
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    if (style == borderStyle_)
        return;
    const int cw = ClientWidth();
    const int ch = ClientHeight();
    borderStyle_ = style;
    if (QWidget* w = WidgetIfAny()) {
        w->setWindowFlags(FlagsOf(style, formStyle_));
        ApplyVisible();
    }
    SetBounds(Left(), Top(), cw + 2 * FrameWidth(), ch + CaptionHeight() + 2 * FrameWidth());
}

int TForm::FrameWidth() const
{
    switch (borderStyle_) {
    case bsNone: return 0;
    case bsSizeable:
    case bsSizeToolWin: return 4;
    case bsSingle:
    case bsDialog:
    case bsToolWindow: break;
    }
    return 3;
}

int TForm::CaptionHeight() const
{
    switch (borderStyle_) {
    case bsNone: return 0;
    case bsToolWindow:
    case bsSizeToolWin: return 15;
    case bsSingle:
    case bsSizeable:
    case bsDialog: break;
    }
    return 19;
}

TPoint TForm::ClientOffset() const
{
    // On a window system the window manager draws the frame and may place the
    // window elsewhere than asked: a shown form's client area is where the screen
    // has it, so that screen points (the pointer's, a pop-up's place) are the
    // screen's. Offscreen there is no frame and the platform's own sizes hold.
    if (const QWidget* w = WidgetIfAny(); w != nullptr && w->isVisible() && OnWindowSystem()) {
        const QPoint origin = w->mapToGlobal(QPoint(0, 0));
        return Point(origin.x() - Left(), origin.y() - Top());
    }
    return Point(FrameWidth(), CaptionHeight() + FrameWidth());
}

int TForm::ClientWidth() const { return std::max(0, Width() - 2 * FrameWidth()); }
int TForm::ClientHeight() const { return std::max(0, Height() - CaptionHeight() - 2 * FrameWidth()); }
void TForm::SetClientWidth(int width) { SetWidth(width + 2 * FrameWidth()); }
void TForm::SetClientHeight(int height) { SetHeight(height + CaptionHeight() + 2 * FrameWidth()); }

TCanvas& TForm::Canvas()
{
    if (!canvas_)
        canvas_ = std::make_unique<TCanvas>();
    canvas_->Font().Assign(&Font());
    return *canvas_;
}

void TForm::SetModalResult(TModalResult result)
{
    modalResult_ = result;
    if (modal_ && result != mrNone && modalEndHook_)
        modalEndHook_();
}

void TForm::EndModal(TModalResult result)
{
    endForced_ = true;
    SetModalResult(result == mrNone ? mrCancel : result);
}

TModalResult TForm::ShowModal()
{
    if (modal_ || Visible())
        throw EInvalidOperation("Não é possível mostrar como modal uma janela já visível.");
    Application();
    modal_ = true;
    endForced_ = false;
    modalResult_ = mrNone;
    // However the run ends (a result, the close box, an exception from a handler),
    // the window goes and takes its modality with it, so no window stays blocked.
    struct Reset {
        TForm* form;
        std::weak_ptr<bool> alive;
        ~Reset()
        {
            if (alive.expired())
                return;
            form->modal_ = false;
            form->modalEndHook_ = nullptr;
            form->SetVisible(false);
            form->EndWindowModality();
        }
    } reset{this, alive_};
    // The mouse held by a control of another window (a press whose handler opened
    // this form) is let go, as the window system cancels it when a window becomes
    // modal: the release and the next presses belong to this form.
    CancelMouseModes();
    LiftAboveStayOnTop(*this);
    PlaceOnScreen();
    SetVisible(true);
    for (;;) {
        if (modalResult_ == mrNone)
            CurrentPrompter().RunModal(*this);
        if (endForced_ || CloseModal())
            break;
        modalResult_ = mrNone;
    }
    return modalResult_;
}

void TForm::EndWindowModality()
{
    // Qt unblocks the other windows when a modal window is hidden while still modal;
    // the modality is dropped only after it is hidden (dropped first, the window
    // would stay on Qt's list of modal windows and block the others for good).
    if (QWidget* w = WidgetIfAny()) {
        w->hide();
        w->setWindowModality(Qt::NonModal);
    }
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

bool TForm::CloseModal()
{
    if (!CloseQuery())
        return false;
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caFree)
        Release();
    return action != caNone;
}

void TForm::Close()
{
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    if (Application().MainForm() == this) {
        Application().Terminate();
        return;
    }
    if (action == caFree)
        Release();
    else
        Hide();
}

void TForm::Release()
{
    Application();
    const std::weak_ptr<bool> alive = alive_;
    QTimer::singleShot(0, qApp, [this, alive] {
        if (!alive.expired())
            delete this;
    });
}

bool TForm::DialogKey(std::uint16_t key)
{
    TButton* button = nullptr;
    if (key == VK_ESCAPE) {
        button = CancelButton();
    } else if (key == VK_RETURN) {
        auto* focused = dynamic_cast<TButton*>(GetFocus());
        button = focused != nullptr && focused->ParentForm() == this ? focused : DefaultButton();
    }
    if (button == nullptr || !button->Visible() || !button->Enabled())
        return false;
    button->Click();
    return true;
}

TButton* TForm::DefaultButton() const
{
    return FindButton(*this, [](const TButton& b) { return b.Default(); });
}

TButton* TForm::CancelButton() const
{
    return FindButton(*this, [](const TButton& b) { return b.Cancel(); });
}

// The menu bars are the form's own child controls.
bool TForm::IsShortCut(std::uint16_t key, TShiftState shift)
{
    for (int i = 0; i < ControlCount(); ++i) {
        auto* menu = dynamic_cast<TMainMenu*>(Controls(i));
        if (menu != nullptr && menu->IsShortCut(key, shift))
            return true;
    }
    return false;
}

bool TForm::PreviewKey(std::uint16_t& key, TShiftState shift)
{
    if (!keyPreview_ || !OnKeyDown)
        return false;
    OnKeyDown(this, key, shift);
    return key == 0;
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TForm::DoDestroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    if (OnDestroy)
        GuardedCall([this] { OnDestroy(this); });
}

void TForm::PlaceOnScreen()
{
    const TForm* over = nullptr;
    if (position_ == poMainFormCenter)
        over = Application().MainForm();
    else if (position_ == poOwnerFormCenter)
        over = dynamic_cast<const TForm*>(Owner());
    if (over == this)
        over = nullptr;
    if (over != nullptr) {
        SetBounds(over->Left() + (over->Width() - Width()) / 2, over->Top() + (over->Height() - Height()) / 2,
                  Width(), Height());
    } else if (position_ == poScreenCenter || position_ == poDesktopCenter || position_ == poMainFormCenter ||
               position_ == poOwnerFormCenter) {
        SetBounds((Screen().Width() - Width()) / 2, (Screen().Height() - Height()) / 2, Width(), Height());
    }
}

QWidget* TForm::CreateWidget(QWidget*)
{
    Application();
    InstallKeyPreview();
    input::RouteContextMenus();
    input::TellPressesOfStandardWidgets();
    auto* widget = new FormWidget(FlagsOf(borderStyle_, formStyle_));
    // The bare client area takes the mouse as the form's own (OnMouseMove, OnClick).
    input::RouteMouseOf(widget);
    return widget;
}

void TForm::InitWidget(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    widget->setAttribute(Qt::WA_ShowWithoutActivating, formStyle_ == fsPopup);
    TWinControl::InitWidget(widget);
}

void TForm::CaptionChanged()
{
    if (QWidget* w = WidgetIfAny())
        w->setWindowTitle(ToQ(Caption()));
}

void TForm::ColorChanged()
{
    TWinControl::ColorChanged();
    if (QWidget* w = WidgetIfAny())
        w->setAutoFillBackground(true);
}

void TForm::ApplyGeometry()
{
    QWidget* w = WidgetIfAny();
    if (w == nullptr)
        return;
    w->move(Left(), Top());
    if (IsFixedSize(borderStyle_))
        w->setFixedSize(ClientWidth(), ClientHeight());
    else
        w->resize(ClientWidth(), ClientHeight());
}

void TForm::ApplyVisible()
{
    QWidget* w = WidgetIfAny();
    // During a modal run the prompter decides what is shown.
    if (w == nullptr || modal_)
        return;
    // A window shown while a modal window runs belongs to that run (the station
    // map opened from the set-up window): the window system lets it have input, as
    // only the windows there before the run are disabled. Qt blocks every window
    // but the modal one and those it is the transient parent of.
    if (Visible() && !w->isVisible()) {
        QWidget* running = QApplication::activeModalWidget();
        if (running != nullptr && running != w) {
            w->winId();
            if (QWindow* own = w->windowHandle())
                own->setTransientParent(running->windowHandle());
        }
    }
    w->setVisible(Visible());
}

void TForm::WidgetResized(int clientWidth, int clientHeight)
{
    if (clientWidth == ClientWidth() && clientHeight == ClientHeight())
        return;
    UpdateBoundsFromWidget(Left(), Top(), clientWidth + 2 * FrameWidth(),
                           clientHeight + CaptionHeight() + 2 * FrameWidth());
}

}  // namespace plat
