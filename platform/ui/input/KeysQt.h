#pragma once
// Qt key events in the platform's terms. Used only inside platform/ui.
#include <QKeyEvent>
#include <cstdint>

#include "platform/ui/input/VirtualKeys.h"

namespace plat {

std::uint16_t VirtualKeyOf(const QKeyEvent& event);
Qt::Key QtKeyOf(std::uint16_t vk);
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
Qt::KeyboardModifiers ModifiersOf(TShiftState shift);

}  // namespace plat
