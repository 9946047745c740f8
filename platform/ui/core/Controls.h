#pragma once
// The control hierarchy. A control keeps its properties itself and owns the Qt
// widget that shows it; the widget is made on first need (from the control's
// virtual factory) and follows the properties from then on. A widget that Qt
// deletes first (with its parent widget) is simply made again when needed.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/objects/Component.h"
#include "platform/ui/graphics/Cursors.h"
#include "platform/ui/graphics/Font.h"
#include "platform/ui/graphics/Graphics.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/Types.h"
#include "platform/ui/input/VirtualKeys.h"

namespace plat {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

enum TMouseButton { mbLeft, mbRight, mbMiddle };
// How a control takes the mouse: capture while a button is down, clicks on
// release inside, double clicks as their own messages, an opaque background.
enum TControlStyleFlag : unsigned { csCaptureMouse = 1, csClickEvents = 2, csDoubleClicks = 4, csOpaque = 8 };

using TKeyEvent = std::function<void(TObject* sender, std::uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
// A context menu is asked for at a client point; Handled keeps the default menu away.
using TContextPopupEvent = std::function<void(TObject* sender, TPoint mousePos, bool& handled)>;
using TMouseWheelEvent =
    std::function<void(TObject* sender, TShiftState shift, int wheelDelta, TPoint mousePos, bool& handled)>;
using TMouseWheelUpDownEvent = std::function<void(TObject* sender, TShiftState shift, TPoint mousePos, bool& handled)>;

// Drag and drop. X and Y are always in the client coordinates of the control
// that fires the event. Source is what travels: the object the start handler
// supplied, else the dragged control; Target is the control that took the drop,
// none when the drag was cancelled or nobody accepted it.
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using TDragOverEvent =
    std::function<void(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept)>;
using TDragDropEvent = std::function<void(TObject* sender, TObject* source, int x, int y)>;
using TEndDragEvent = std::function<void(TObject* sender, TObject* target, int x, int y)>;
using TStartDragEvent = std::function<void(TObject* sender, TObject*& dragObject)>;

class TWinControl;
class TCustomControl;
class TPopupMenu;
class TForm;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    virtual int ClientWidth() const { return width_; }
    virtual int ClientHeight() const { return height_; }
    virtual void SetClientWidth(int v) { SetWidth(v); }
    virtual void SetClientHeight(int v) { SetHeight(v); }
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    // Visible, and so is every parent.
    bool Showing() const;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    const std::string& Text() const { return caption_; }
    void SetText(const std::string& text) { SetCaption(text); }

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool on);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // The published properties of the class library's controls (PropInfo.h):
    // Left, Top, Width, Height, Align to Visible.
    static const TPropTable& ClassProps();
    const TPropTable* PublishedProps() const override { return &ClassProps(); }
    // What the class library publishes and this platform only keeps: a stream
    // or a copy carries the values, nothing else reads them.
    struct TKeptSettings {
        unsigned Anchors = 3;  // akLeft, akTop
        bool Ctl3D = true;
        bool ParentCtl3D = true;
        bool ShowHint = false;
        bool ParentShowHint = true;
        bool ParentColor = false;
        int DragCursor = -12;  // crDrag
        int DragKind = 0;      // dkDrag
        int DragMode = 0;      // dmManual
        int TabOrder = -1;
        std::string Hint;
        int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;  // the constraints
    };
    TKeptSettings& KeptSettings() { return kept_; }
    const TKeptSettings& KeptSettings() const { return kept_; }
    // The menu a context request nobody handled shows; none by default.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    // The form this control stands on (itself for a form), or none.
    TForm* ParentForm();

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    unsigned ControlStyle() const { return controlStyle_; }
    void SetControlStyle(unsigned style) { controlStyle_ = style; }

    // Screen position of the client area's top-left corner, and conversions.
    TPoint ClientOrigin() const;
    TPoint ClientToScreen(const TPoint& p) const;
    TPoint ScreenToClient(const TPoint& p) const;

    // Every message of the control passes here; the default handling calls the
    // handlers below. A control class overrides it for its own messages and
    // calls the inherited one for the rest.
    virtual void WndProc(TMessage& message);
    LRESULT Perform(unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);

    // Asks for the control to be drawn again.
    virtual void Invalidate();

    // What a click does: fires OnClick. Callers from the window system go
    // through GuardedCall.
    virtual void Click();
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TContextPopupEvent OnContextPopup;
    // A context menu asked for at a screen point (the right button's release or
    // the keyboard's menu key on a self-drawn control): this control answers
    // WM_CONTEXTMENU, and a request it leaves unhandled goes to its parent, and
    // so on up, as the window system passes it. True when one handled it.
    bool RequestContextMenu(TPoint screenPoint);
    TMouseWheelEvent OnMouseWheel;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;

    // Starts dragging this control: at once when immediate, else once the pointer
    // has gone threshold pixels (the system's drag distance when negative) from
    // where it is now; until then a release ends the drag unstarted.
    void BeginDrag(bool immediate, int threshold = -1);
    // From BeginDrag until the drag ends, started or not.
    bool Dragging() const;
    // Ends this control's drag: drops on the control under the pointer when drop
    // is set and that control accepts, else cancels.
    void EndDrag(bool drop);
    // A drop on this control: fires OnDragDrop.
    virtual void DragDrop(TObject* source, int x, int y);
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDrag;

    // The widget, made now when there is none yet.
    QWidget* Widget();
    bool HasWidget() const { return !widget_.isNull(); }

protected:
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void DblClick();
    // A right-button release asks for a context menu: fires OnContextPopup.
    virtual void DoContextPopup(TPoint mousePos, bool& handled);
    // Pops up PopupMenu at a screen point; false without one.
    bool ShowPopupMenu(TPoint screenPoint);
    void Notification(TComponent* component, TOperation operation) override;
    // The wheel: OnMouseWheel first, then the down or up variant; true when handled.
    virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
    virtual bool DoMouseWheelDown(TShiftState shift, TPoint mousePos);
    virtual bool DoMouseWheelUp(TShiftState shift, TPoint mousePos);
    virtual void Resize();
    // A drag of this control starts: OnStartDrag may supply the object that travels.
    virtual void DoStartDrag(TObject*& dragObject);
    // A drag over this control: Accept starts true only when OnDragOver is
    // assigned, so a control takes drops only when its owner says so.
    virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
    // This control's drag ended: fires OnEndDrag.
    virtual void DoEndDrag(TObject* target, int x, int y);
    // Told after the size changed (windowed controls through WM_SIZE).
    virtual void SizeChanged();
    // Where the client area starts inside the control's bounds (frames, borders).
    virtual TPoint ClientOffset() const { return TPoint{}; }

    // The virtual factory: a control that draws itself returns its own widget class.
    virtual QWidget* CreateWidget(QWidget* parentWidget);
    // Pushes every property into a new widget.
    virtual void InitWidget(QWidget* widget);
    // Told once the new window has every property: what needs the window
    // finishes here (the class library's CreateWnd).
    virtual void WindowCreated() {}
    virtual void CaptionChanged() {}
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void BoundsChanged() {}
    virtual void ApplyGeometry();
    virtual void ApplyVisible();
    QWidget* WidgetIfAny() const { return widget_.data(); }
    // The widget's parent changed or appeared.
    void AttachWidget();
    // Records a size the window system imposed (a user resizing a window).
    void UpdateBoundsFromWidget(int left, int top, int width, int height);

    TColor defaultColor_ = clBtnFace;

private:
    friend class TWinControl;
    friend class DragSession;
    void ParentFontChanged();

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    TFont font_;
    bool parentFont_ = true;
    bool applyingParentFont_ = false;
    TColor color_ = clBtnFace;
    TAlign align_ = alNone;
    TCursor cursor_ = crDefault;
    unsigned controlStyle_ = csCaptureMouse | csClickEvents | csDoubleClicks;
    bool clicked_ = false;
    QPointer<QWidget> widget_;
    TPopupMenu* popupMenu_ = nullptr;
    TKeptSettings kept_;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

    // Whether the window exists (a self-drawn control's image exists from the start).
    virtual bool HandleAllocated() const { return HasWidget(); }
    // The self-drawn control this is, or none. The window and scroll-bar routines
    // ask on every call, and a grid makes many: a cast through the type
    // information compares class names on each step of the hierarchy.
    virtual TCustomControl* AsCustomControl() { return nullptr; }
    void HandleNeeded() { Widget(); }

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool on) { tabStop_ = on; }
    bool Focused() const;
    bool CanFocus() const;
    virtual void SetFocus();

    // Places the children that have an Align.
    void AlignControls();

    // The next control in tab order after this one's focused descendant.
    TWinControl* FindNextControl(TWinControl* current, bool forward);

    void WndProc(TMessage& message) override;

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    virtual void KeyDown(std::uint16_t& key, TShiftState shift);
    virtual void KeyUp(std::uint16_t& key, TShiftState shift);
    virtual void KeyPress(char& key);
    // A typed character, whole: its UTF-8 bytes, which WM_CHAR brings one at a
    // time, lead byte first. By default KeyPress sees each byte in turn; a byte
    // it clears drops the character (text is then empty). A control that
    // searches or inserts by character overrides this.
    virtual void KeyPressText(std::string& text);
    virtual void DoEnter();
    virtual void DoExit();
    void SizeChanged() override;
    void InitWidget(QWidget* widget) override;
    void FontChanged() override;
    void BoundsChanged() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    std::vector<TControl*> controls_;
    bool tabStop_ = true;
    bool aligning_ = false;
    // The bytes of a character typed so far, while more of it are to come.
    std::string typedBytes_;
};

// The control a widget shows, or none.
TControl* ControlOfWidget(const QWidget* widget);

}  // namespace plat
