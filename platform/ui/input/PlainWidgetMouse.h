#pragma once
// Real mouse input for controls whose Qt widget is a plain container (a panel's
// frame, a form's client area), and pop-up menus for standard widgets.
#include <QWidget>

namespace plat::input {

// The widget's own mouse presses, releases and moves (not those a child passed up)
// go through the input router to its control, as a self-drawn control's do, so its
// OnClick, OnMouseDown and OnMouseMove fire and a right release pops up its menu.
void RouteMouseOf(QWidget* widget);

// A standard widget's context-menu request (the right button, the menu key) goes
// to its control as WM_CONTEXTMENU: its OnContextPopup and PopupMenu answer, and
// Qt's own menu (an edit's) shows only where they do not. The menu key on a
// self-drawn control asks that control, and the controls around it in turn.
void RouteContextMenus();

// A left or right press on a standard widget is told to the press watchers before
// the widget takes it, as the router tells them of a routed control's.
void TellPressesOfStandardWidgets();

}  // namespace plat::input
