#include "platform/ui/controls/Notebook.h"

// Both containers keep their pages as child controls of their own and show the
// active one by visibility: the page book fills itself with it, the page control
// fills the area below its QTabBar. The tab bar lists only the sheets whose tab
// is visible and maps its tab numbers back to them.

#include <QSignalBlocker>
#include <QTabBar>
#include <QVariant>
#include <algorithm>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/VirtualKeys.h"
#include "platform/ui/input/Input.h"

namespace plat {

// Page book -------------------------------------------------------------------

TPage::TPage(TComponent* owner) : TWinControl(owner) { SetTabStop(false); }

TNotebook::TNotebook(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 150, 150);
    SetTabStop(false);
}

TPage* TNotebook::AddPage(const std::string& name)
{
    auto* page = new TPage(Owner() != nullptr ? Owner() : this);
    page->SetCaption(name);
    page->SetParent(this);
    FreeNotification(page);
    pages_.push_back(page);
    if (pageIndex_ < 0)
        pageIndex_ = 0;
    ShowPages();
    return page;
}

void TNotebook::SetPageIndex(int index)
{
    if (index < 0 || index >= PageCount() || index == pageIndex_)
        return;
    pageIndex_ = index;
    ShowPages();
    if (OnPageChanged)
        OnPageChanged(this);
}

std::string TNotebook::ActivePage() const { return pageIndex_ >= 0 ? Pages(pageIndex_)->Caption() : std::string(); }

void TNotebook::SetActivePage(const std::string& name)
{
    for (int i = 0; i < PageCount(); ++i)
        if (StripAccelChars(Pages(i)->Caption()) == StripAccelChars(name)) {
            SetPageIndex(i);
            return;
        }
}

void TNotebook::BoundsChanged()
{
    TWinControl::BoundsChanged();
    ShowPages();
}

void TNotebook::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation != TOperation::opRemove)
        return;
    const auto it = std::find(pages_.begin(), pages_.end(), component);
    if (it == pages_.end())
        return;
    pages_.erase(it);
    pageIndex_ = std::min(pageIndex_, PageCount() - 1);
    ShowPages();
}

void TNotebook::ShowPages()
{
    for (int i = 0; i < PageCount(); ++i) {
        TPage* page = Pages(i);
        page->SetBounds(0, 0, ClientWidth(), ClientHeight());
        page->SetVisible(i == pageIndex_);
    }
}

// Page control -------------------------------------------------------------------

namespace {

constexpr int kTabHeight = 24;

}  // namespace

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) { SetTabStop(false); }

TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

void TTabSheet::SetPageControl(TPageControl* pageControl)
{
    if (pageControl == pageControl_)
        return;
    if (pageControl_ != nullptr)
        pageControl_->RemoveSheet(this);
    pageControl_ = pageControl;
    SetParent(pageControl);
    if (pageControl_ != nullptr)
        pageControl_->InsertSheet(this);
}

void TTabSheet::SetTabVisible(bool on)
{
    tabVisible_ = on;
    if (pageControl_ != nullptr)
        pageControl_->SheetsChanged();
}

int TTabSheet::PageIndex() const
{
    if (pageControl_ == nullptr)
        return -1;
    for (int i = 0; i < pageControl_->PageCount(); ++i)
        if (pageControl_->Pages(i) == this)
            return i;
    return -1;
}

void TTabSheet::CaptionChanged()
{
    if (pageControl_ != nullptr)
        pageControl_->SheetsChanged();
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 289, 193); }

TPageControl::~TPageControl()
{
    for (TTabSheet* sheet : sheets_)
        sheet->pageControl_ = nullptr;
}

void TPageControl::InsertSheet(TTabSheet* sheet)
{
    sheets_.push_back(sheet);
    if (active_ == nullptr)
        active_ = sheet;
    SheetsChanged();
}

void TPageControl::RemoveSheet(TTabSheet* sheet)
{
    std::erase(sheets_, sheet);
    if (active_ == sheet)
        active_ = sheets_.empty() ? nullptr : sheets_.front();
    SheetsChanged();
}

void TPageControl::SetActivePage(TTabSheet* sheet)
{
    if (sheet != nullptr && sheet->PageControl() != this)
        return;
    active_ = sheet;
    SheetsChanged();
}

void TPageControl::SetActivePageIndex(int index)
{
    SetActivePage(index >= 0 && index < PageCount() ? Pages(index) : nullptr);
}

std::vector<TTabSheet*> TPageControl::VisibleTabs() const
{
    std::vector<TTabSheet*> tabs;
    std::copy_if(sheets_.begin(), sheets_.end(), std::back_inserter(tabs),
                 [](const TTabSheet* sheet) { return sheet->TabVisible(); });
    return tabs;
}

void TPageControl::UserSelectTab(TTabSheet* sheet)
{
    if (sheet == active_ || sheet == nullptr || !sheet->TabVisible() || sheet->PageControl() != this)
        return;
    bool allow = true;
    if (OnChanging)
        OnChanging(this, allow);
    if (!allow) {
        SheetsChanged();  // the tab bar goes back to the sheet shown
        return;
    }
    SetActivePage(sheet);
    if (OnChange)
        OnChange(this);
}

void TPageControl::SelectNextPage(bool forward)
{
    const std::vector<TTabSheet*> tabs = VisibleTabs();
    if (tabs.empty())
        return;
    const auto at = std::find(tabs.begin(), tabs.end(), active_);
    const std::size_t n = tabs.size();
    std::size_t next = 0;
    if (at != tabs.end()) {
        const auto index = static_cast<std::size_t>(at - tabs.begin());
        next = forward ? (index + 1) % n : (index + n - 1) % n;
    }
    TTabSheet* left = active_;
    bool focusWasOnSheet = false;
    for (TWinControl* f = GetFocus(); f != nullptr && left != nullptr; f = f->Parent())
        focusWasOnSheet = focusWasOnSheet || f == left;
    UserSelectTab(tabs[next]);
    if (active_ == left || active_ == nullptr)
        return;
    if (focusWasOnSheet || GetFocus() == nullptr || !GetFocus()->CanFocus()) {
        if (TWinControl* first = active_->FindNextControl(nullptr, true))
            first->SetFocus();
        else if (CanFocus())
            SetFocus();
    }
}

void TPageControl::WndProc(TMessage& message)
{
    if (message.Msg == CM_DIALOGKEY) {
        const auto shift = static_cast<TShiftState>(message.LParam);
        const auto key = static_cast<std::uint16_t>(message.WParam);
        if ((shift & ssCtrl) && (key == VK_TAB || key == VK_NEXT || key == VK_PRIOR) && CanFocus() &&
            !VisibleTabs().empty()) {
            SelectNextPage(key == VK_TAB ? !(shift & ssShift) : key == VK_NEXT);
            message.Result = 1;
            return;
        }
    }
    TWinControl::WndProc(message);
}

QTabBar* TPageControl::TabBar() const
{
    QWidget* w = WidgetIfAny();
    return w != nullptr ? w->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QWidget* TPageControl::CreateWidget(QWidget* parentWidget)
{
    auto* frame = new QWidget(parentWidget);
    auto* bar = new QTabBar(frame);
    // The tab bar holds the control's focus, and shows it on the current tab.
    frame->setFocusProxy(bar);
    QObject::connect(bar, &QTabBar::currentChanged, bar, [frame, bar](int tab) {
        auto* self = dynamic_cast<TPageControl*>(ControlOfWidget(frame));
        if (self == nullptr || self->syncing_ || tab < 0)
            return;
        auto* sheet = static_cast<TTabSheet*>(bar->tabData(tab).value<void*>());
        GuardedCall([self, sheet] { self->UserSelectTab(sheet); });
    });
    return frame;
}

void TPageControl::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SheetsChanged();
}

void TPageControl::BoundsChanged()
{
    TWinControl::BoundsChanged();
    SheetsChanged();
}

void TPageControl::SheetsChanged()
{
    for (TTabSheet* sheet : sheets_) {
        sheet->SetBounds(2, kTabHeight + 2, std::max(0, Width() - 4), std::max(0, Height() - kTabHeight - 4));
        sheet->SetVisible(sheet == active_);
    }
    QTabBar* bar = TabBar();
    if (bar == nullptr)
        return;
    syncing_ = true;
    const QSignalBlocker block(bar);
    while (bar->count() > 0)
        bar->removeTab(0);
    for (TTabSheet* sheet : VisibleTabs()) {
        const int tab = bar->addTab(ToQ(StripAccelChars(sheet->Caption())));
        bar->setTabData(tab, QVariant::fromValue(static_cast<void*>(sheet)));
        if (sheet == active_)
            bar->setCurrentIndex(tab);
    }
    bar->setGeometry(0, 0, Width(), kTabHeight);
    syncing_ = false;
}

}  // namespace plat
