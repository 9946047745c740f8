#pragma once
// An item's own font object: a copy of the font given, made on first need with
// a change handler, or none.
#include <functional>
#include <memory>

#include "platform/ui/graphics/Font.h"

namespace grid {

// Copies font into own (making it, with changed as its change handler, when
// there is none); nullptr frees own. Nothing when font is own itself.
void AssignOwnFont(std::unique_ptr<plat::TFont>& own, const plat::TFont* font, std::function<void()> changed);

}  // namespace grid
