#pragma once
// A standard Qt widget that hands the keys the user presses to its control's key
// handlers first (WM_KEYDOWN, so OnKeyDown sees them as on the platform); a key the
// handler sets to 0 goes no further. Used only inside platform/ui.
#include <QKeyEvent>

#include "platform/ui/core/Application.h"
#include "platform/ui/core/Controls.h"
#include "platform/ui/input/KeysQt.h"
#include "platform/ui/core/Messages.h"

namespace plat {

template <class Widget>
class KeyForwarding : public Widget {
public:
    using Widget::Widget;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        TControl* self = ControlOfWidget(this);
        if (self != nullptr) {
            TMessage m{WM_KEYDOWN, VirtualKeyOf(*event), 0, 0};
            GuardedCall([self, &m] { self->WndProc(m); });
            // The handler took the key, or freed the control.
            if (m.WParam == 0 || ControlOfWidget(this) != self)
                return;
        }
        Widget::keyPressEvent(event);
    }
};

}  // namespace plat
