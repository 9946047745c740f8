#pragma once
// The page book and the page control: containers that show one of their pages at
// a time. The page book has no tabs (the program turns its pages by name or
// index); the page control shows a tab for each sheet whose TabVisible is on, and
// a sheet without a tab can still be shown by the program.
#include <string>
#include <vector>

#include "platform/ui/core/Controls.h"

class QTabBar;

namespace plat {

// A page of a page book: its Caption is the page's name.
class TPage : public TWinControl {
public:
    explicit TPage(TComponent* owner);
};

class TNotebook : public TWinControl {
public:
    explicit TNotebook(TComponent* owner);

    // Adds a page named name (owned by the page book's owner, as a designer would).
    TPage* AddPage(const std::string& name);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TPage* Pages(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    int PageIndex() const { return pageIndex_; }
    // Shows the page of index; an index outside the pages is ignored.
    void SetPageIndex(int index);
    // The name of the page shown ("" when none); setting an unknown name is ignored.
    std::string ActivePage() const;
    void SetActivePage(const std::string& name);

    TNotifyEvent OnPageChanged;

protected:
    void BoundsChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void ShowPages();

    std::vector<TPage*> pages_;
    int pageIndex_ = -1;
};

class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl* pageControl);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool on);
    // Position among the sheets of its page control (-1 without one).
    int PageIndex() const;

protected:
    void CaptionChanged() override;

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
};

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(sheets_.size()); }
    TTabSheet* Pages(int index) const { return sheets_.at(static_cast<std::size_t>(index)); }
    TTabSheet* ActivePage() const { return active_; }
    // Shows sheet (one of this control's, or none); fires nothing.
    void SetActivePage(TTabSheet* sheet);
    int ActivePageIndex() const { return active_ != nullptr ? active_->PageIndex() : -1; }
    void SetActivePageIndex(int index);
    // The sheets the user can reach: those with their tab shown, in order.
    std::vector<TTabSheet*> VisibleTabs() const;

    // What the user does: clicks the tab of sheet; OnChanging may refuse, OnChange follows.
    void UserSelectTab(TTabSheet* sheet);
    // The next (previous) sheet with its tab shown, after the last the first, as
    // Ctrl+Tab (Ctrl+Shift+Tab) and Ctrl+PgDn (Ctrl+PgUp) choose it; the focus, when
    // it was on the sheet left, goes to the first control of the sheet shown.
    void SelectNextPage(bool forward);
    std::function<void(TObject* sender, bool& allowChange)> OnChanging;
    TNotifyEvent OnChange;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void BoundsChanged() override;
    void WndProc(TMessage& message) override;

private:
    friend class TTabSheet;
    void InsertSheet(TTabSheet* sheet);
    void RemoveSheet(TTabSheet* sheet);
    void SheetsChanged();
    QTabBar* TabBar() const;

    std::vector<TTabSheet*> sheets_;
    TTabSheet* active_ = nullptr;
    bool syncing_ = false;
};

}  // namespace plat
