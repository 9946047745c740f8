#include "grid/control/props/OwnFont.h"

namespace grid {

void AssignOwnFont(std::unique_ptr<plat::TFont>& own, const plat::TFont* font, std::function<void()> changed)
{
    if (font == own.get())
        return;
    if (font == nullptr) {
        own.reset();
        return;
    }
    if (!own) {
        own = std::make_unique<plat::TFont>();
        own->OnChange = [changed = std::move(changed)](plat::TObject*) { changed(); };
    }
    own->Assign(font);
}

}  // namespace grid
