#include "platform/ui/dialogs/MessageBox.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/controls/ExtCtrls.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/dialogs/MessageText.h"
#include "platform/ui/controls/StdCtrls.h"

namespace plat {

namespace {

// A button's caption is Qt's text of the same standard button, which Qt's own
// translations put into the program's language (Qt's English without them).
struct ButtonKind {
    const char* name;
    QDialogButtonBox::StandardButton standard;
    int id;
};

constexpr ButtonKind kOK{"OK", QDialogButtonBox::Ok, IDOK};
constexpr ButtonKind kCancel{"Cancel", QDialogButtonBox::Cancel, IDCANCEL};
constexpr ButtonKind kAbort{"Abort", QDialogButtonBox::Abort, IDABORT};
constexpr ButtonKind kRetry{"Retry", QDialogButtonBox::Retry, IDRETRY};
constexpr ButtonKind kIgnore{"Ignore", QDialogButtonBox::Ignore, IDIGNORE};
constexpr ButtonKind kYes{"Yes", QDialogButtonBox::Yes, IDYES};
constexpr ButtonKind kNo{"No", QDialogButtonBox::No, IDNO};

std::string CaptionOf(const ButtonKind& kind)
{
    QDialogButtonBox box;
    return FromQ(box.addButton(kind.standard)->text());
}

std::vector<ButtonKind> ButtonsOf(unsigned flags)
{
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {kOK, kCancel};
    case MB_ABORTRETRYIGNORE: return {kAbort, kRetry, kIgnore};
    case MB_YESNOCANCEL: return {kYes, kNo, kCancel};
    case MB_YESNO: return {kYes, kNo};
    case MB_RETRYCANCEL: return {kRetry, kCancel};
    default: return {kOK};
    }
}

int IconOf(unsigned flags)
{
    switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return 0;
    }
}

constexpr int kMargin = 12;
constexpr int kSpacing = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kIcon = 32;

}  // namespace

int MessageBox(const std::string& fullText, const std::string& caption, unsigned flags)
{
    TForm form(nullptr);
    form.SetName("MessageBox");
    form.SetBorderStyle(bsDialog);
    form.SetPosition(poScreenCenter);
    form.Font().Assign(&Screen().MessageFont());
    form.SetCaption(caption);

    const int icon = IconOf(flags);
    // A long value in the text must not take the window and its buttons off the screen.
    const std::string text = FitMessageText(form.Canvas(), fullText, MessageTextMaxWidth(), MessageTextMaxHeight());
    TRect textRect = Rect(0, 0, MessageTextMaxWidth(), 0);
    form.Canvas().DrawText(text, textRect, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    const int textLeft = kMargin + (icon != 0 ? kIcon + kSpacing : 0);
    const int bodyHeight = std::max(textRect.Height(), icon != 0 ? kIcon : 0);

    if (icon != 0) {
        auto* image = new TImage(&form);
        image->SetName("Image");
        image->SetParent(&form);
        image->SetBounds(kMargin, kMargin, kIcon, kIcon);
        image->Picture().SetStockIcon(icon);
    }
    auto* label = new TLabel(&form);
    label->SetName("Message");
    label->SetParent(&form);
    label->SetShowAccelChar(false);
    label->SetWordWrap(true);
    label->SetAutoSize(false);
    label->SetCaption(text);
    const int labelTop = kMargin + (bodyHeight - textRect.Height()) / 2;
    label->SetBounds(textLeft, labelTop, textRect.Width(), textRect.Height());

    const auto kinds = ButtonsOf(flags);
    const int n = static_cast<int>(kinds.size());
    const int groupWidth = n * kButtonWidth + (n - 1) * kButtonGap;
    const int clientWidth = std::max(textLeft + textRect.Width() + kMargin, groupWidth + 2 * kMargin);
    const int buttonTop = kMargin + bodyHeight + kSpacing;
    form.SetClientWidth(clientWidth);
    form.SetClientHeight(buttonTop + kButtonHeight + kMargin);

    const int defaultIndex = std::min(n - 1, static_cast<int>((flags & MB_DEFMASK) >> 8));
    const bool hasCancel = std::any_of(kinds.begin(), kinds.end(), [](const ButtonKind& k) { return k.id == IDCANCEL; });
    const bool onlyOK = n == 1 && kinds.front().id == IDOK;
    int x = (clientWidth - groupWidth) / 2;
    for (int i = 0; i < n; ++i) {
        const ButtonKind& kind = kinds[static_cast<std::size_t>(i)];
        auto* button = new TButton(&form);
        button->SetName(kind.name);
        button->SetParent(&form);
        button->SetCaption(CaptionOf(kind));
        button->SetModalResult(kind.id);
        button->SetDefault(i == defaultIndex);
        button->SetCancel(kind.id == IDCANCEL || onlyOK);
        button->SetBounds(x, buttonTop, kButtonWidth, kButtonHeight);
        x += kButtonWidth + kButtonGap;
    }
    // Without a Cancel button (or a lone OK) the close box does nothing.
    if (!hasCancel && !onlyOK)
        form.OnCloseQuery = [&form](TObject*, bool& canClose) { canClose = form.ModalResult() != mrCancel; };

    const int result = form.ShowModal();
    if (onlyOK)
        return IDOK;
    return result;
}

}  // namespace plat
