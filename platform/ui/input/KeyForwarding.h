#pragma once
// A standard Qt widget that hands the keys the user presses to its control's key
// handlers first (WM_KEYDOWN, so OnKeyDown sees them as on the platform); a key the
// handler sets to 0 goes no further. Used only inside platform/ui.
#include <QKeyEvent>

#include "platform/ui/core/application/Application.h"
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
        // A key the platform has no virtual key for (an accented letter, an
        // underscore) is only a character: the handlers never see it, and it is not
        // mistaken for a key a handler took.
        const std::uint16_t vk = VirtualKeyOf(*event);
        if (self != nullptr && vk != 0) {
            TMessage m{WM_KEYDOWN, vk, 0, 0};
            GuardedCall([self, &m] { self->WndProc(m); });
            // The handler took the key, or freed the control.
            if (m.WParam == 0 || ControlOfWidget(this) != self)
                return;
        }
        Widget::keyPressEvent(event);
    }
};

}  // namespace plat
