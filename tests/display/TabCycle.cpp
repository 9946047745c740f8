// The Tab cycle of a window walked by real keys (TabCycle.h). What the person meets
// is asked of the program after every key: which control holds the focus, whether
// the window system shows it there, and whether a person could use it; the walk
// itself is all X key presses, so the window manager, Qt's focus and the platform's
// routing of Tab all take part as they do for a person.
#include "tests/display/TabCycle.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <typeinfo>

#include "grid/support/customgrid/CustomGrid.h"
#include "platform/chart/Chart.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/map/TMap.h"
#include "platform/report/QRPreview.h"
#include "platform/ui/controls/ComCtrls.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/controls/UpDown.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Input.h"

namespace display {

namespace {

// ---- what a control is to a person -------------------------------------------------

// Holds other controls and takes no keys of its own.
bool Holder(const plat::TControl* c)
{
    return dynamic_cast<const plat::TPanel*>(c) != nullptr || dynamic_cast<const plat::TGroupBox*>(c) != nullptr ||
           dynamic_cast<const plat::TTabSheet*>(c) != nullptr || dynamic_cast<const plat::TPage*>(c) != nullptr ||
           dynamic_cast<const plat::TNotebook*>(c) != nullptr || dynamic_cast<const plat::TPageControl*>(c) != nullptr ||
           dynamic_cast<const plat::TToolBar*>(c) != nullptr || dynamic_cast<const plat::TStatusBar*>(c) != nullptr;
}

// Shows something, and a person need not reach it by the keys: charts, maps, the
// preview's page, a bar of progress; the menu bar and tool buttons, reached by their
// menus and short-cuts; an up-down, which steps the edit beside it; an edit that only
// shows a value. The focus may stop in one all the same.
bool OnlyShows(const plat::TControl* c)
{
    if (dynamic_cast<const plat::TCustomChart*>(c) != nullptr || dynamic_cast<const plat::TMap*>(c) != nullptr ||
        dynamic_cast<const plat::TQRPreview*>(c) != nullptr || dynamic_cast<const plat::TProgressBar*>(c) != nullptr ||
        dynamic_cast<const plat::TMainMenu*>(c) != nullptr || dynamic_cast<const plat::TToolButton*>(c) != nullptr ||
        dynamic_cast<const plat::TUpDown*>(c) != nullptr)
        return true;
    if (const auto* e = dynamic_cast<const plat::TEdit*>(c))
        return e->ReadOnly();
    if (const auto* e = dynamic_cast<const plat::TDBEdit*>(c))
        return e->ReadOnly();
    return false;
}

bool Shown(const plat::TControl* c)
{
    for (; c != nullptr; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

void Collect(plat::TWinControl* holder, std::vector<plat::TControl*>& usable)
{
    for (int i = 0; i < holder->ControlCount(); ++i) {
        plat::TControl* c = holder->Controls(i);
        if (!Shown(c) || OnlyShows(c))
            continue;
        auto* w = dynamic_cast<plat::TWinControl*>(c);
        if (w != nullptr && Holder(w))
            Collect(w, usable);
        else if (w != nullptr || dynamic_cast<plat::TSpeedButton*>(c) != nullptr)
            usable.push_back(c);
    }
}

std::string NameOf(const plat::TControl* c)
{
    if (c == nullptr)
        return "<none>";
    return c->Name().empty() ? std::string(typeid(*c).name()) : c->Name();
}

// ---- where the focus is, asked of the program ----------------------------------------

struct Stop {
    plat::TWinControl* holder = nullptr;  // the usable control the focus is in, else the focused one
    std::string name;
    std::string fault;                    // what is wrong with the focus here, if anything
    bool grid = false;
};

Stop StopNow(plat::TForm* form, const std::vector<plat::TControl*>& usable)
{
    Stop s;
    plat::TWinControl* focused = plat::GetFocus();
    if (focused == nullptr) {
        s.name = "<none>";
        QWidget* qt = QApplication::focusWidget();
        plat::TControl* shown = qt != nullptr ? plat::ControlOfWidget(qt) : nullptr;
        s.fault = "no control has the focus (the window system shows it in " +
                  (qt == nullptr ? std::string("none") : std::string(qt->metaObject()->className()) + " of " + NameOf(shown)) + ")";
        return s;
    }
    s.holder = focused;
    for (plat::TWinControl* c = focused; c != nullptr && c != form; c = c->Parent())
        if (std::find(usable.begin(), usable.end(), c) != usable.end() || OnlyShows(c) ||
            dynamic_cast<plat::TPageControl*>(c) != nullptr) {
            s.holder = c;
            break;
        }
    s.name = NameOf(s.holder);
    s.grid = dynamic_cast<grid::TCustomGrid_ts*>(s.holder) != nullptr;
    if (focused->ParentForm() != form)
        s.fault = "the focus went to " + NameOf(focused) + " of another window";
    else if (!Shown(focused))
        s.fault = "the focus is in " + NameOf(focused) + ", which is hidden or disabled";
    else if (s.holder == focused && Holder(focused) && dynamic_cast<plat::TPageControl*>(focused) == nullptr)
        s.fault = "the focus stops in " + NameOf(focused) + ", which only holds other controls";
    else if (!form->Widget()->isActiveWindow())
        s.fault = "the window is no longer the active one";
    else if (QWidget* qt = QApplication::focusWidget();
             !focused->HasWidget() || qt == nullptr || (qt != focused->Widget() && !focused->Widget()->isAncestorOf(qt)))
        s.fault = "the window system shows the focus elsewhere than in " + NameOf(focused);
    return s;
}

}  // namespace

std::vector<plat::TControl*> UsableControls(plat::TForm* form)
{
    std::vector<plat::TControl*> usable;
    Collect(form, usable);
    return usable;
}

TabCycle WalkTabCycle(Person& p, plat::TForm* form, const Where& where)
{
    TabCycle cycle;
    const std::vector<plat::TControl*> usable = p.Ask([form] { return UsableControls(form); }, where);
    cycle.usable = p.Ask([&usable] {
        std::vector<std::string> all;
        for (const plat::TControl* c : usable)
            all.push_back(NameOf(c));
        return all;
    }, where);
    const auto stopNow = [&p, form, &usable, &where] { return p.Ask([form, &usable] { return StopNow(form, usable); }, where); };
    Stop start = stopNow();
    if (start.holder == nullptr)
        cycle.faults.push_back("as the window opens, " + start.fault);
    // A window that gave the focus to none of its controls: the first Tab enters the cycle.
    if (start.holder == nullptr || start.holder == form) {
        p.Key("Tab");
        start = stopNow();
    }
    if (!start.fault.empty() || start.holder == nullptr) {
        cycle.faults.push_back("after the first Tab, " + start.fault);
        return cycle;
    }
    // Far more keys than a round needs; a cycle that is not back by then never comes.
    const int keys = static_cast<int>(usable.size()) * 3 + 20;
    const auto walk = [&](bool forward, std::vector<std::string>& names) {
        const std::string key = forward ? "Tab" : "Shift+Tab";
        Stop at = start;
        for (int i = 0; i < keys; ++i) {
            // Tab walks a grid's cells; Ctrl+Tab leaves it from the cell it stands in.
            p.Key("Tab", (forward ? 0 : Person::kShift) | (at.grid ? Person::kCtrl : 0));
            // A loaded machine may take its time over the key: the focus is read
            // again until it has moved and the window system shows it there, up to
            // a generous limit, before it counts as staying or as a fault.
            Stop next = stopNow();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Patient(10000));
            while ((next.holder == at.holder || !next.fault.empty()) && std::chrono::steady_clock::now() < deadline) {
                p.Pause(50);
                next = stopNow();
            }
            if (!next.fault.empty())
                cycle.faults.push_back(key + " from " + at.name + ": " + next.fault);
            if (next.holder == at.holder) {
                // A window with one control at most has no round to go.
                if (usable.size() > 1)
                    cycle.faults.push_back(key + " stays in " + at.name);
                else if (names.empty())
                    names.push_back(next.name);
                return;
            }
            names.push_back(next.name);
            at = next;
            if (at.holder == start.holder)
                return;
        }
        cycle.faults.push_back(key + " never came back to " + start.name);
    };
    walk(true, cycle.forward);
    for (const std::string& n : cycle.usable)
        if (std::find(cycle.forward.begin(), cycle.forward.end(), n) == cycle.forward.end())
            cycle.faults.push_back(n + " is not in the Tab cycle");
    if (!cycle.faults.empty())
        return cycle;
    walk(false, cycle.backward);
    // Shift+Tab goes back the way Tab came.
    std::vector<std::string> expected(cycle.forward.rbegin() + 1, cycle.forward.rend());
    expected.push_back(start.name);
    if (usable.size() > 1 && cycle.backward != expected) {
        std::string told = "Shift+Tab goes";
        for (const std::string& n : cycle.backward)
            told += " " + n;
        told += " where Tab came";
        for (const std::string& n : expected)
            told += " " + n;
        cycle.faults.push_back(told);
    }
    return cycle;
}

std::string Told(const TabCycle& cycle)
{
    std::string told;
    for (const std::string& f : cycle.faults)
        told += "  " + f + "\n";
    told += "  Tab:";
    for (const std::string& n : cycle.forward)
        told += " " + n;
    told += "\n  usable:";
    for (const std::string& n : cycle.usable)
        told += " " + n;
    return told;
}

}  // namespace display
