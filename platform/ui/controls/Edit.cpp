#include "platform/ui/controls/Edit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/KeyForwarding.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

namespace {

// Refuses a typed text longer than the edit's MaxLength, counted in characters.
// Qt asks a validator only about what the user types, so a text set by the
// program passes.
class LengthLimit : public QValidator {
public:
    explicit LengthLimit(QLineEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& input, int& /*pos*/) const override
    {
        const auto* self = dynamic_cast<const TEdit*>(ControlOfWidget(edit_));
        const int limit = self != nullptr ? self->MaxLength() : 0;
        return limit > 0 && input.toUcs4().size() > limit ? Invalid : Acceptable;
    }

private:
    QLineEdit* edit_;
};

// Set while the platform's focus has just entered the edit and the window system's
// focus is on its way to it.
constexpr const char* kEnteringProperty = "plat.entering";

// Qt selects the text of a box the focus enters by Tab only. A box that a window's
// opening (or its activation) brings the focus into also shows its text selected,
// so that what is typed at once replaces it, as on the window system; a box the
// focus merely comes back to in a window activated again keeps its caret, and one
// the program or a press brought the focus into selects nothing.
class EditLine : public KeyForwarding<QLineEdit> {
public:
    using KeyForwarding<QLineEdit>::KeyForwarding;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        KeyForwarding<QLineEdit>::focusInEvent(event);
        const bool entering = property(kEnteringProperty).toBool();
        setProperty(kEnteringProperty, false);
        if (entering && event->reason() == Qt::ActiveWindowFocusReason)
            selectAll();
    }
};

}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
}

void TEdit::SetMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }

void TEdit::SetReadOnly(bool on)
{
    readOnly_ = on;
    SyncMask();
}

void TEdit::SetPasswordChar(char c)
{
    passwordChar_ = c;
    SyncMask();
}

QWidget* TEdit::CreateWidget(QWidget* parentWidget)
{
    auto* e = new EditLine(parentWidget);
    e->setValidator(new LengthLimit(e));
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
        if (auto* self = dynamic_cast<TEdit*>(ControlOfWidget(e)))
            GuardedCall([self, text] { self->UserTyped(FromQ(text)); });
    });
    return e;
}

void TEdit::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SyncMask();
}

void TEdit::WndProc(TMessage& message)
{
    if (message.Msg == CM_ENTER || message.Msg == CM_EXIT)
        if (QWidget* w = WidgetIfAny())
            w->setProperty(kEnteringProperty, message.Msg == CM_ENTER);
    TWinControl::WndProc(message);
}

void TEdit::CaptionChanged()
{
    if (typing_)
        return;
    if (auto* e = qobject_cast<QLineEdit*>(WidgetIfAny())) {
        const QSignalBlocker block(e);
        e->setText(ToQ(Caption()));
    }
}

void TEdit::UserTyped(const std::string& text)
{
    typing_ = true;
    SetCaption(text);
    typing_ = false;
}

void TEdit::SyncMask()
{
    auto* e = qobject_cast<QLineEdit*>(WidgetIfAny());
    if (e == nullptr)
        return;
    e->setReadOnly(readOnly_);
    if (passwordChar_ == 0) {
        e->setEchoMode(QLineEdit::Normal);
        e->setStyleSheet(QString());
        return;
    }
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                         .arg(static_cast<unsigned char>(passwordChar_)));
}

}  // namespace plat
