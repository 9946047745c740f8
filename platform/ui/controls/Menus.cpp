#include "platform/ui/controls/Menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <algorithm>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/controls/StdCtrls.h"

namespace plat {

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem()
{
    SetAction(nullptr);
    for (TMenuItem* item : items_)
        item->parent_ = nullptr;
    if (parent_ != nullptr) {
        std::erase(parent_->items_, this);
        parent_->Changed();
    }
}

std::string TMenuItem::Caption() const { return action_ != nullptr ? action_->Caption() : caption_; }

void TMenuItem::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Changed();
}

TShortCut TMenuItem::ShortCut() const { return action_ != nullptr ? action_->ShortCut() : shortCut_; }

void TMenuItem::SetShortCut(TShortCut shortCut)
{
    shortCut_ = shortCut;
    Changed();
}

bool TMenuItem::Enabled() const { return action_ != nullptr ? action_->Enabled() : enabled_; }

void TMenuItem::SetEnabled(bool on)
{
    enabled_ = on;
    Changed();
}

bool TMenuItem::Visible() const { return action_ != nullptr ? action_->Visible() : visible_; }

void TMenuItem::SetVisible(bool on)
{
    visible_ = on;
    Changed();
}

bool TMenuItem::Checked() const { return action_ != nullptr && action_->Checked(); }

void TMenuItem::SetAction(TAction* action)
{
    if (action_ != nullptr)
        action_->RemoveClient(this);
    action_ = action;
    if (action_ != nullptr)
        action_->AddClient(this, [this] { Changed(); });
    Changed();
}

void TMenuItem::Add(TMenuItem* item)
{
    if (item->parent_ != nullptr)
        std::erase(item->parent_->items_, item);
    item->parent_ = this;
    items_.push_back(item);
    Changed();
}

void TMenuItem::Remove(TMenuItem* item)
{
    if (item == nullptr || item->parent_ != this)
        return;
    std::erase(items_, item);
    item->parent_ = nullptr;
    Changed();
}

TMenuItem* TMenuItem::Find(const std::string& caption) const
{
    for (TMenuItem* item : items_) {
        if (StripAccelChars(item->Caption()) == caption)
            return item;
        if (TMenuItem* found = item->Find(caption))
            return found;
    }
    return nullptr;
}

TMenuItem* TMenuItem::FindShortCut(std::uint16_t key, TShiftState shift) const
{
    const TShortCut code = plat::ShortCut(key, shift);
    if (code == 0)
        return nullptr;
    for (TMenuItem* item : items_) {
        if (!item->Visible() || !item->Enabled())
            continue;
        if (item->Count() == 0 && item->ShortCut() == code)
            return item;
        if (TMenuItem* found = item->FindShortCut(key, shift))
            return found;
    }
    return nullptr;
}

void TMenuItem::Click()
{
    if (action_ != nullptr)
        action_->Execute();
    else if (OnClick)
        OnClick(this);
}

void TMenuItem::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == action_) {
        action_ = nullptr;
        Changed();
    }
}

void TMenuItem::Changed()
{
    if (parent_ != nullptr)
        parent_->Changed();
    else if (onChange_)
        onChange_();
}

// ---------------------------------------------------------------------------

TMainMenu::TMainMenu(TComponent* owner) : TWinControl(owner), items_(new TMenuItem(this))
{
    SetAlign(alTop);
    SetBounds(0, 0, 200, 20);
    SetTabStop(false);
    items_->SetOnChange([this] { Rebuild(); });
}

TMainMenu::~TMainMenu() { items_->SetOnChange(nullptr); }

QWidget* TMainMenu::CreateWidget(QWidget* parentWidget) { return new QMenuBar(parentWidget); }

void TMainMenu::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    Rebuild();
}

namespace {

QKeySequence ToQKeys(TShortCut shortCut)
{
    if (shortCut == 0)
        return {};
    int key = shortCut & 0xFF;
    if (key >= VK_F1 && key <= VK_F12)
        key = Qt::Key_F1 + (key - VK_F1);
    int modifiers = 0;
    if (shortCut & scCtrl)
        modifiers |= Qt::CTRL;
    if (shortCut & scShift)
        modifiers |= Qt::SHIFT;
    if (shortCut & scAlt)
        modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

void AddItems(QWidget* menu, const TMenuItem& parent)
{
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem* item = parent.Items(i);
        if (!item->Visible())
            continue;
        if (item->IsLine()) {
            if (auto* m = qobject_cast<QMenu*>(menu))
                m->addSeparator();
            continue;
        }
        if (item->Count() > 0) {
            auto* sub = new QMenu(ToQ(item->Caption()), menu);
            AddItems(sub, *item);
            if (auto* bar = qobject_cast<QMenuBar*>(menu))
                bar->addMenu(sub);
            else
                qobject_cast<QMenu*>(menu)->addMenu(sub);
            continue;
        }
        auto* action = new QAction(ToQ(item->Caption()), menu);
        action->setEnabled(item->Enabled());
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        // The form's own key handling runs the short-cut; the menu only shows it.
        action->setShortcut(ToQKeys(item->ShortCut()));
        action->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(action, &QAction::triggered, action, [item] { GuardedCall([item] { item->Click(); }); });
        menu->addAction(action);
    }
}

}  // namespace

bool TMainMenu::IsShortCut(std::uint16_t key, TShiftState shift)
{
    TMenuItem* item = items_->FindShortCut(key, shift);
    if (item == nullptr)
        return false;
    item->Click();
    return true;
}

void TMainMenu::Rebuild()
{
    auto* bar = qobject_cast<QMenuBar*>(WidgetIfAny());
    if (bar == nullptr)
        return;
    bar->clear();
    for (QObject* child : bar->children())
        if (qobject_cast<QMenu*>(child) != nullptr || qobject_cast<QAction*>(child) != nullptr)
            child->deleteLater();
    AddItems(bar, *items_);
}

// ---------------------------------------------------------------------------

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(this)) {}

TPopupMenu::~TPopupMenu() = default;

namespace {

TPopupRecorder& PopupRecorder()
{
    static TPopupRecorder recorder;
    return recorder;
}

}  // namespace

void SetPopupRecorder(TPopupRecorder recorder) { PopupRecorder() = std::move(recorder); }

void TPopupMenu::Popup(int x, int y)
{
    if (OnPopup)
        OnPopup(this);
    if (PopupRecorder()) {
        PopupRecorder()(*this, x, y);
        return;
    }
    // A fresh menu for each showing: the items may have changed in OnPopup. It frees
    // itself once closed.
    auto* menu = new QMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddItems(menu, *items_);
    menu->popup(QPoint(x, y));
}

bool TPopupMenu::IsShortCut(std::uint16_t key, TShiftState shift)
{
    TMenuItem* item = items_->FindShortCut(key, shift);
    if (item == nullptr)
        return false;
    item->Click();
    return true;
}

}  // namespace plat
