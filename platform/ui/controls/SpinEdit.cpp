#include "platform/ui/controls/SpinEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <limits>

#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/KeyForwarding.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/dialogs/ShowMessage.h"

namespace plat {

namespace {

// The standard spin box, but one that takes every text typed into it: only a
// whole number changes its value, and a text that is none stays on show (also
// when the box is left) until the program shows a value.
class TextKeepingSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    QLineEdit* Edit() const { return lineEdit(); }
    // The user is typing: the text shown is the user's, not the value's.
    bool typing = false;
    // The program's value replaces whatever was typed.
    void ShowValue(int value)
    {
        showing_ = true;
        setValue(value);
        if (lineEdit()->text() != QString::number(this->value()))
            lineEdit()->setText(QString::number(this->value()));
        showing_ = false;
    }

protected:
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
    void fixup(QString&) const override {}
    int valueFromText(const QString& text) const override
    {
        bool ok = false;
        const int v = text.trimmed().toInt(&ok);
        return ok && v >= minimum() && v <= maximum() ? v : value();
    }
    QString textFromValue(int v) const override
    {
        const QString shown = lineEdit()->text();
        bool number = false;
        shown.trimmed().toInt(&number);
        if (!showing_ && !number && !shown.trimmed().isEmpty() && v == value())
            return shown;
        return QString::number(v);
    }

private:
    bool showing_ = false;
};

}  // namespace

TSpinEdit::TSpinEdit(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 22);
    SetColor(clWindow);
    SetCaption("0");
}

int TSpinEdit::Bounded(int value) const
{
    if (minValue_ == maxValue_)
        return value;
    return std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
}

void TSpinEdit::SetValue(int value)
{
    value = Bounded(value);
    auto* spin = dynamic_cast<TextKeepingSpinBox*>(WidgetIfAny());
    const bool typing = spin != nullptr && spin->typing;
    // The text follows a value the program sets; while the user types it is the user's.
    if (!typing)
        SetCaption(std::to_string(value));
    if (value == value_) {
        if (!typing)
            SyncWidget();
        return;
    }
    value_ = value;
    SyncWidget();
    if (OnChange)
        OnChange(this);
}

void TSpinEdit::SetMinValue(int value)
{
    minValue_ = value;
    SyncWidget();
}

void TSpinEdit::SetMaxValue(int value)
{
    maxValue_ = value;
    SyncWidget();
}

void TSpinEdit::SetIncrement(int value)
{
    increment_ = value;
    SyncWidget();
}

namespace {

// Qt's spin box drops a keystroke that cannot lead to a value it holds: a minus
// typed into a box of positive numbers vanished, and "-5" became 5 without a word.
// Here every keystroke stays in the text; a text that is no value the box can
// hold is refused with a message when the analyst ends it (Enter, or leaving the
// box), and the box keeps the text and the focus to mend it. Its value stays the
// last one it held meanwhile.
class SpinBox : public KeyForwarding<TextKeepingSpinBox> {
public:
    using KeyForwarding<TextKeepingSpinBox>::KeyForwarding;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !Accepted())
            return;
        KeyForwarding<TextKeepingSpinBox>::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        if (!refusing_ && !Holds()) {
            // Qt would put the last value back over the analyst's text. Another
            // window or a menu taking the focus is no end of the typing.
            QWidget::focusOutEvent(event);
            if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
                Accepted();
            return;
        }
        KeyForwarding<TextKeepingSpinBox>::focusOutEvent(event);
    }

public:
    // Whether the text is a value the box holds; when not, the analyst is told and
    // the box takes the window system's focus back.
    bool Accepted()
    {
        if (Holds() || refusing_)
            return true;
        refusing_ = true;
        const std::string text = FromQ(cleanText());
        const bool bounded = minimum() != std::numeric_limits<int>::min() || maximum() != std::numeric_limits<int>::max();
        const std::string range = bounded ? ": informe um número inteiro de " + std::to_string(minimum()) + " a " +
                                                std::to_string(maximum()) + "."
                                          : ": informe um número inteiro.";
        GuardedCall([&] { ShowMessage("O valor \"" + text + "\" não é válido" + range); });
        refusing_ = false;
        setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    // An emptied box is no value typed: Qt puts the last value back, as before.
    bool Holds() const
    {
        QString text = cleanText();
        if (text.trimmed().isEmpty())
            return true;
        int pos = 0;
        return QSpinBox::validate(text, pos) == QValidator::Acceptable;
    }
    bool refusing_ = false;
};

}  // namespace

QWidget* TSpinEdit::CreateWidget(QWidget* parentWidget)
{
    auto* spin = new SpinBox(parentWidget);
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [spin](int value) {
        if (auto* self = dynamic_cast<TSpinEdit*>(ControlOfWidget(spin)))
            GuardedCall([self, value] { self->UserType(value); });
    });
    // Every text the box comes to show by the user's hand is the control's text; a
    // whole number in its range is the value.
    QObject::connect(spin->Edit(), &QLineEdit::textChanged, spin, [spin](const QString&) {
        auto* self = dynamic_cast<TSpinEdit*>(ControlOfWidget(spin));
        if (self == nullptr)
            return;
        // The box may have put the bounded number back meanwhile: what it shows counts.
        GuardedCall([self, spin] {
            const std::string shown = FromQ(spin->Edit()->text());
            spin->typing = true;
            self->SetCaption(shown);
            // A number the box cannot hold changes nothing: leaving the box refuses it.
            int v = 0;
            if (TryStrToInt(Trim(shown), v) && v >= spin->minimum() && v <= spin->maximum())
                self->UserType(v);
            spin->typing = false;
        });
    });
    return spin;
}

void TSpinEdit::DoExit()
{
    // The platform moves its focus before the widget's: the refusal takes both back.
    if (auto* spin = dynamic_cast<SpinBox*>(WidgetIfAny()); spin != nullptr && !spin->Accepted()) {
        SetFocus();
        return;
    }
    TWinControl::DoExit();
}

void TSpinEdit::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SyncWidget();
}

void TSpinEdit::SyncWidget()
{
    auto* spin = dynamic_cast<TextKeepingSpinBox*>(WidgetIfAny());
    if (spin == nullptr)
        return;
    const QSignalBlocker block(spin);
    const QSignalBlocker blockEdit(spin->Edit());
    if (minValue_ == maxValue_)
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    else
        spin->setRange(std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    spin->setSingleStep(increment_);
    if (spin->typing)
        spin->setValue(value_);
    else
        spin->ShowValue(value_);
}

}  // namespace plat
