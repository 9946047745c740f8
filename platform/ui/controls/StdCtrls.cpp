#include "platform/ui/controls/StdCtrls.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QIcon>
#include <QPushButton>
#include <QStyle>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/graphics/TextLayout.h"

namespace plat {

namespace {

QString ShownCaption(const std::string& caption, bool accel) { return ToQ(accel ? StripAccelChars(caption) : caption); }

}  // namespace

std::string StripAccelChars(const std::string& caption)
{
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

TButton* FindButton(const TWinControl& parent, const std::function<bool(const TButton&)>& pred)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* c = parent.Controls(i);
        if (auto* b = dynamic_cast<TButton*>(c); b != nullptr && pred(*b))
            return b;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TButton* found = FindButton(*w, pred))
                return found;
    }
    return nullptr;
}

// --- TLabel ----------------------------------------------------------------

TLabel::TLabel(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 65, 13);
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment a)
{
    alignment_ = a;
    UpdateWidget();
}

void TLabel::SetWordWrap(bool on)
{
    if (on == wordWrap_)
        return;
    wordWrap_ = on;
    AdjustBounds();
    UpdateWidget();
}

void TLabel::SetAutoSize(bool on)
{
    autoSize_ = on;
    AdjustBounds();
}

void TLabel::SetShowAccelChar(bool on)
{
    showAccelChar_ = on;
    AdjustBounds();
    UpdateWidget();
}

QWidget* TLabel::CreateWidget(QWidget* parentWidget) { return new QLabel(parentWidget); }

void TLabel::InitWidget(QWidget* widget)
{
    TControl::InitWidget(widget);
    UpdateWidget();
}

void TLabel::CaptionChanged()
{
    AdjustBounds();
    UpdateWidget();
}

void TLabel::FontChanged()
{
    TControl::FontChanged();
    UpdateWidget();
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    if (!autoSize_)
        return;
    // Measured as the platform's label does: DrawText with DT_CALCRECT in the
    // current width; an empty caption still takes one line.
    const QFontMetrics fm(ToQFont(Font()));
    std::string text = Caption();
    if (text.empty() || (showAccelChar_ && text == "&"))
        text += ' ';
    unsigned format = DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : 0u) | (showAccelChar_ ? 0u : DT_NOPREFIX);
    const auto lines = LayOutText(fm, ToQ(text), Width(), format);
    int w = 0;
    for (const LaidOutLine& l : lines)
        w = std::max(w, l.width);
    const int h = static_cast<int>(lines.size()) * fm.height();
    const int left = alignment_ == taRightJustify ? Left() + Width() - w : Left();
    SetBounds(left, Top(), w, h);
}

void TLabel::UpdateWidget()
{
    auto* label = qobject_cast<QLabel*>(WidgetIfAny());
    if (label == nullptr)
        return;
    label->setTextFormat(Qt::PlainText);
    label->setText(ShownCaption(Caption(), showAccelChar_));
    label->setWordWrap(wordWrap_);
    Qt::Alignment a = Qt::AlignTop;
    a |= alignment_ == taRightJustify ? Qt::AlignRight : alignment_ == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(a);
    // The font's colour is the text's, as the platform's label draws it.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ToQColor(Font().Color()));
    label->setPalette(pal);
}

// --- TButton ---------------------------------------------------------------

TButton::TButton(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 75, 25); }

void TButton::SetDefault(bool on)
{
    default_ = on;
    if (auto* b = qobject_cast<QPushButton*>(WidgetIfAny()))
        b->setDefault(on);
}

namespace {

QIcon ArrowIcon(QPushButton& b, TButtonArrow arrow)
{
    if (arrow == baNone)
        return {};
    return b.style()->standardIcon(arrow == baUp ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown, nullptr, &b);
}

}  // namespace

void TButton::SetArrow(TButtonArrow arrow)
{
    arrow_ = arrow;
    if (auto* b = qobject_cast<QPushButton*>(WidgetIfAny()))
        b->setIcon(ArrowIcon(*b, arrow_));
}

void TButton::Click()
{
    if (TForm* form = ParentForm())
        form->SetModalResult(modalResult_);
    TWinControl::Click();
}

QWidget* TButton::CreateWidget(QWidget* parentWidget)
{
    auto* b = new QPushButton(parentWidget);
    b->setAutoDefault(false);
    b->setDefault(default_);
    QObject::connect(b, &QPushButton::clicked, b, [b] {
        if (auto* self = dynamic_cast<TButton*>(ControlOfWidget(b)))
            GuardedCall([self] { self->Click(); });
    });
    b->setIcon(ArrowIcon(*b, arrow_));
    b->setToolTip(ToQ(hint_));
    return b;
}

void TButton::SetHint(const std::string& hint)
{
    hint_ = hint;
    if (QWidget* b = WidgetIfAny())
        b->setToolTip(ToQ(hint_));
}

void TButton::CaptionChanged()
{
    if (auto* b = qobject_cast<QPushButton*>(WidgetIfAny()))
        b->setText(ToQ(Caption()));
}

// --- TComboItems -----------------------------------------------------------

const TComboItems::Item& TComboItems::At(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("Índice da lista fora dos limites (" + std::to_string(index) + ")");
    return items_[static_cast<std::size_t>(index)];
}

void TComboItems::SetString(int index, const std::string& text)
{
    At(index);
    items_[static_cast<std::size_t>(index)].text = text;
    Changed();
}

void TComboItems::SetObject(int index, std::intptr_t object)
{
    At(index);
    items_[static_cast<std::size_t>(index)].object = object;
}

int TComboItems::AddObject(const std::string& text, std::intptr_t object)
{
    items_.push_back(Item{text, object});
    Changed();
    return Count() - 1;
}

void TComboItems::Insert(int index, const std::string& text, std::intptr_t object)
{
    if (index < 0 || index > Count())
        throw EListError("Índice da lista fora dos limites (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + index, Item{text, object});
    Changed();
}

void TComboItems::Delete(int index)
{
    At(index);
    items_.erase(items_.begin() + index);
    Changed();
}

void TComboItems::Clear()
{
    items_.clear();
    Changed();
}

int TComboItems::IndexOf(const std::string& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (AnsiCompareText(items_[static_cast<std::size_t>(i)].text, text) == 0)
            return i;
    return -1;
}

int TComboItems::IndexOfObject(std::intptr_t object) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)].object == object)
            return i;
    return -1;
}

void TComboItems::Changed()
{
    if (OnChange)
        OnChange();
}

// --- TComboBox -------------------------------------------------------------

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 145, 21);
    SetColor(clWindow);
    items_.OnChange = [this] { ItemsChanged(); };
}

void TComboBox::SetItemIndex(int index)
{
    if (index < -1 || index >= items_.Count())
        index = -1;
    itemIndex_ = index;
    syncing_ = true;
    SetCaption(index >= 0 ? items_.Strings(index) : std::string());
    syncing_ = false;
    SyncWidget();
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    style_ = style;
    auto* c = qobject_cast<QComboBox*>(WidgetIfAny());
    if (c == nullptr)
        return;
    const bool editable = style_ == csDropDown || style_ == csSimple;
    if (editable == c->isEditable())
        return;
    c->setEditable(editable);
    // Enter in the edit takes the typed text as it stands: the list is the
    // program's, and Qt adding the text to it as an item the platform's list does
    // not hold would choose an index past its end, which wipes the text.
    c->setInsertPolicy(QComboBox::NoInsert);
    if (QLineEdit* line = c->lineEdit()) {
        QObject::connect(line, &QLineEdit::textEdited, c, [c](const QString& text) {
            if (auto* self = dynamic_cast<TComboBox*>(ControlOfWidget(c)))
                GuardedCall([self, text] { self->UserType(FromQ(text)); });
        });
    }
}

void TComboBox::UserSelect(int index)
{
    SetItemIndex(index);
    if (OnChange)
        OnChange(this);
}

void TComboBox::UserType(const std::string& text)
{
    typing_ = true;
    SetCaption(text);
    typing_ = false;
    if (OnChange)
        OnChange(this);
}

void TComboBox::ItemsChanged()
{
    if (itemIndex_ >= items_.Count())
        itemIndex_ = -1;
    SyncWidget();
}

void TComboBox::CaptionChanged()
{
    if (syncing_)
        return;
    // Typing a text that is an item selects it; any other text selects nothing.
    itemIndex_ = items_.IndexOf(Caption());
    if (itemIndex_ >= 0 && items_.Strings(itemIndex_) != Caption())
        itemIndex_ = -1;
    // The widget already shows what the user typed; setting it again would move the cursor.
    if (!typing_)
        SyncWidget();
}

QWidget* TComboBox::CreateWidget(QWidget* parentWidget)
{
    auto* c = new QComboBox(parentWidget);
    QObject::connect(c, &QComboBox::activated, c, [c](int index) {
        if (auto* self = dynamic_cast<TComboBox*>(ControlOfWidget(c)))
            GuardedCall([self, index] { self->UserSelect(index); });
    });
    return c;
}

void TComboBox::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SetStyle(style_);
    SyncWidget();
}

void TComboBox::SyncWidget()
{
    auto* c = qobject_cast<QComboBox*>(WidgetIfAny());
    if (c == nullptr)
        return;
    const QSignalBlocker block(c);
    c->clear();
    for (int i = 0; i < items_.Count(); ++i)
        c->addItem(ToQ(items_.Strings(i)));
    c->setMaxVisibleItems(std::max(1, dropDownCount_));
    c->setCurrentIndex(itemIndex_);
    if (c->isEditable() && itemIndex_ < 0)
        c->setEditText(ToQ(Caption()));
}

}  // namespace plat
