// The grid's context menu: export, and preview and print when a report is
// attached, either appended to the PopupMenu the application gave the grid or in
// a menu of the grid's own. The grid's items carry the tag 999, by which the grid finds them
// again: it adds them once, and takes them away when a report with its own
// captions is attached, so that the next request builds them from those.
#include <vector>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/menu/GridReport.h"
#include "platform/ui/controls/Menus.h"

namespace grid {

namespace {

constexpr std::intptr_t GridMenuTag = 999;

bool HoldsGridItems(plat::TPopupMenu& menu)
{
    plat::TMenuItem& items = menu.Items();
    for (int i = 0; i < items.Count(); ++i)
        if (items.Items(i)->Tag() == GridMenuTag)
            return true;
    return false;
}

void RemoveGridItems(plat::TPopupMenu& menu)
{
    plat::TMenuItem& items = menu.Items();
    std::vector<plat::TMenuItem*> tagged;
    for (int i = 0; i < items.Count(); ++i)
        if (items.Items(i)->Tag() == GridMenuTag)
            tagged.push_back(items.Items(i));
    for (plat::TMenuItem* item : tagged) {
        items.Remove(item);
        delete item;  // owned by the grid, which forgets it as it goes
    }
}

}  // namespace

// Popping up ------------------------------------------------------------------

void TtsBaseGrid::PopupGridMenu(plat::TPoint mousePos)
{
    plat::TPopupMenu* shown = PopupMenu();
    if (shown != nullptr)
        BuildGridMenu(*shown);
    else {
        // Made once; a report set since may have taken its items away.
        if (!gridMenu_)
            CreateGridMenu();
        else
            BuildGridMenu(*gridMenu_);
        shown = gridMenu_;
    }
    const plat::TPoint screen = ClientToScreen(mousePos);
    shown->SetPopupComponent(this);
    shown->Popup(screen.X, screen.Y);
}

bool TtsBaseGrid::OffersGridMenu() const { return gridReport_ != nullptr && gridReport_->OfferGridMenu; }

// Building ------------------------------------------------------------------

void TtsBaseGrid::CreateGridMenu()
{
    delete gridMenu_;  // owned by the grid; freeing it takes it off the grid's list
    gridMenu_ = new plat::TPopupMenu(this);
    gridMenu_->SetPopupComponent(this);
    BuildGridMenu(*gridMenu_);
}

void TtsBaseGrid::BuildGridMenu(plat::TPopupMenu& menu)
{
    if (HoldsGridItems(menu))
        return;
    // The separator carries the tag too, so that taking the items away for a
    // report's captions takes it with them and a rebuild adds one again.
    if (&menu == PopupMenu())
        AddGridMenuItem(menu, "-", nullptr);
    // Preview and print are the report's: without one they could only fail, so
    // they are offered only with a report, under its captions.
    if (gridReport_ != nullptr) {
        AddGridMenuItem(menu, gridReport_->PreviewMenuCaption, [this](plat::TObject*) { GridMenuPreview(); });
        AddGridMenuItem(menu, gridReport_->PrintMenuCaption, [this](plat::TObject*) { GridMenuPrint(); });
    }
    AddGridMenuItem(menu, gridReport_ != nullptr ? gridReport_->ExportMenuCaption : gridMenuTexts_.ExportCaption,
                    [this](plat::TObject*) { GridMenuExport(); });
}

void TtsBaseGrid::AddGridMenuItem(plat::TPopupMenu& menu, const std::string& caption, plat::TNotifyEvent onClick)
{
    if (caption.empty())
        return;
    auto* item = new plat::TMenuItem(this);
    item->SetCaption(caption);
    item->SetTag(GridMenuTag);
    item->OnClick = std::move(onClick);
    menu.Items().Add(item);
}

void TtsBaseGrid::GridMenuPreview() { Preview(); }

void TtsBaseGrid::GridMenuPrint() { Print(); }

void TtsBaseGrid::GridMenuExport() { ExportDialog(); }

// The report ------------------------------------------------------------------

void TtsBaseGrid::SetGridReport(TosCustomGridReport* report)
{
    if (report == gridReport_)
        return;
    if (gridReport_ != nullptr)
        gridReport_->RemoveFreeNotification(this);
    gridReport_ = report;
    if (gridReport_ == nullptr)
        return;
    gridReport_->FreeNotification(this);
    if (IsLoadingGrid() || HasState(plat::TComponentStateFlag::Reading))
        return;
    if (PopupMenu() != nullptr)
        RemoveGridItems(*PopupMenu());
    else if (gridMenu_ != nullptr)
        RemoveGridItems(*gridMenu_);
}

void TtsBaseGrid::RaiseNoGridReport()
{
    throw plat::Exception("Vemlar requires a GridReport component to be associated to this grid to support printing !");
}

}  // namespace grid
