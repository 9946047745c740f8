#include "platform/report/QRFontSlot.h"

namespace plat {

TQRFontSlot::TQRFontSlot(bool parentFont) : parentFont_(parentFont)
{
    font_.OnChange = [this](TObject*) {
        if (!syncing_)
            parentFont_ = false;
    };
}

TFont& TQRFontSlot::Font(const TFont* parent)
{
    if (parentFont_ && parent != nullptr) {
        syncing_ = true;
        font_.Assign(parent);
        syncing_ = false;
    }
    return font_;
}

}  // namespace plat
