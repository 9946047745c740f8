#pragma once
// Forms: top-level windows with a caption and a frame. Left, Top, Width and Height
// include the frame (fixed frame sizes per border style, so layouts are the same on
// every desktop); ClientWidth and ClientHeight are the inside. ShowModal runs
// through the prompter, so tests answer modal forms by script.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Controls.h"

namespace plat {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
    poMainFormCenter, poOwnerFormCenter
};
enum TCloseAction { caNone, caHide, caFree, caMinimize };
// A stay-on-top form stays above the other windows of the desktop; a pop-up
// (a drop-down) has no frame, stays above its owner and is shown without taking
// the activation or the focus.
enum TFormStyle { fsNormal, fsStayOnTop, fsPopup };

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

class TButton;
class TCanvas;

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }

    // Showing a form makes its window when it has none yet.
    void SetVisible(bool visible) override;

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width) override;
    void SetClientHeight(int height) override;
    // The frame's size on each side and the caption bar's height.
    int FrameWidth() const;
    int CaptionHeight() const;

    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    TBiDiMode BiDiMode() const { return biDiMode_; }
    void SetBiDiMode(TBiDiMode mode) { biDiMode_ = mode; }
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(const std::string& file) { helpFile_ = file; }

    // A canvas for measuring text in the form's font.
    TCanvas& Canvas();

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);
    bool Modal() const { return modal_; }
    TModalResult ShowModal();
    void Close();
    // What the close box of the frame does.
    void CloseBox() { Close(); }
    // Frees the form once the current event is over.
    void Release();

    // Esc presses the button flagged Cancel, Enter the focused button or else the
    // one flagged Default; returns whether the key was used.
    bool DialogKey(std::uint16_t key);
    TButton* DefaultButton() const;
    TButton* CancelButton() const;

    // Ends a modal run with result without asking the form (the prompter's way out).
    void EndModal(TModalResult result);
    // Told when ModalResult becomes non-zero during a modal run (the prompter's loop).
    void SetModalEndHook(std::function<void()> hook) { modalEndHook_ = std::move(hook); }

    // Fires OnCreate; a form class calls it at the end of its constructor.
    void DoCreate();
    // Fires OnDestroy once; a form class whose handler uses its members calls it
    // first thing in its destructor.
    void DoDestroy();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnDestroy;

    // A key that is the short-cut of an item of the form's main menu clicks the
    // item; true when one did. Keys reach it before the form's key preview and the
    // focused control, as the window system's menu keys do.
    bool IsShortCut(std::uint16_t key, TShiftState shift);
    // Keys that reach the form: its own OnKeyDown first when KeyPreview is on.
    bool PreviewKey(std::uint16_t& key, TShiftState shift);

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void CaptionChanged() override;
    void ColorChanged() override;
    void ApplyGeometry() override;
    void ApplyVisible() override;
    TPoint ClientOffset() const override;

private:
    friend class FormWidget;
    void PlaceOnScreen();
    void EndWindowModality();
    bool CloseQuery();
    bool CloseModal();
    void WidgetResized(int clientWidth, int clientHeight);

    TFormBorderStyle borderStyle_ = bsSizeable;
    TFormStyle formStyle_ = fsNormal;
    TPosition position_ = poDesigned;
    bool keyPreview_ = false;
    TBiDiMode biDiMode_;
    int helpContext_ = 0;
    std::string helpFile_;
    std::unique_ptr<TCanvas> canvas_;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool endForced_ = false;
    bool destroyed_ = false;
    std::function<void()> modalEndHook_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plat
