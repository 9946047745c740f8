#include "platform/ui/controls/Edit.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

#include "platform/ui/core/application/Application.h"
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
    auto* e = new KeyForwarding<QLineEdit>(parentWidget);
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
