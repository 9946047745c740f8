#include "platform/ui/graphics/PenBrush.h"

namespace plat {

void TPen::Assign(const TPersistent* source)
{
    const auto* p = dynamic_cast<const TPen*>(source);
    if (p == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    color_ = p->color_;
    width_ = p->width_;
    style_ = p->style_;
    mode_ = p->mode_;
    Changed();
}

void TBrush::SetColor(TColor c)
{
    color_ = c;
    // Giving a clear brush a colour makes it solid, as on the platform.
    if (style_ == bsClear)
        style_ = bsSolid;
    Changed();
}

void TBrush::Assign(const TPersistent* source)
{
    const auto* b = dynamic_cast<const TBrush*>(source);
    if (b == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    color_ = b->color_;
    style_ = b->style_;
    bitmap_ = b->bitmap_;
    Changed();
}

}  // namespace plat
