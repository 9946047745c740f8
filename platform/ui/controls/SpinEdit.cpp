#include "platform/ui/controls/SpinEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <limits>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/KeyForwarding.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/dialogs/ShowMessage.h"

namespace plat {

TSpinEdit::TSpinEdit(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 22);
    SetColor(clWindow);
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
    if (value == value_)
        return;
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
class SpinBox : public KeyForwarding<QSpinBox> {
public:
    using KeyForwarding<QSpinBox>::KeyForwarding;

protected:
    QValidator::State validate(QString& input, int& pos) const override
    {
        const QValidator::State state = QSpinBox::validate(input, pos);
        return state == QValidator::Invalid ? QValidator::Intermediate : state;
    }
    void fixup(QString&) const override {}

    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !Accepted())
            return;
        KeyForwarding<QSpinBox>::keyPressEvent(event);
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
        KeyForwarding<QSpinBox>::focusOutEvent(event);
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
    // Whether the text is a value the box holds; when not, the analyst is told.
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
    return spin;
}

void TSpinEdit::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SyncWidget();
}

void TSpinEdit::SyncWidget()
{
    auto* spin = qobject_cast<QSpinBox*>(WidgetIfAny());
    if (spin == nullptr)
        return;
    const QSignalBlocker block(spin);
    if (minValue_ == maxValue_)
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    else
        spin->setRange(std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    spin->setSingleStep(increment_);
    spin->setValue(value_);
}

}  // namespace plat
