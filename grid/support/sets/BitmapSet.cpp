#include "grid/support/sets/BitmapSet.h"

#include <array>
#include <functional>

namespace grid {

namespace {

int Order(const void* key, const void* element)
{
    if (std::less<const void*>()(key, element))
        return tsKeyBefore;
    return key == element ? tsKeyEqual : tsKeyAfter;
}

std::array<plat::Variant, 1> KeyOf(plat::TBitmap* picture) { return {plat::Variant::Object(picture)}; }

std::unique_ptr<TtsBitmapSet>& SharedSet()
{
    static std::unique_ptr<TtsBitmapSet> set;
    return set;
}

}  // namespace

TtsBitmapElement::~TtsBitmapElement()
{
    if (Owned)
        delete picture_;
}

int TtsBitmapElement::CompareElement(const TtsCustomSet&, const TtsSetElement& other) const
{
    return Order(static_cast<const TtsBitmapElement&>(other).picture_, picture_);
}

int TtsBitmapElement::CompareKey(const TtsCustomSet&, TtsKey key) const
{
    return Order(key.empty() ? nullptr : key.front().AsObject(), picture_);
}

TtsBitmapElement* FindBitmap(const TtsBitmapSet& set, plat::TBitmap* picture)
{
    const auto key = KeyOf(picture);
    return static_cast<TtsBitmapElement*>(set.Find(key));
}

TtsBitmapElement* AddBitmap(TtsBitmapSet& set, plat::TBitmap* picture)
{
    if (TtsBitmapElement* found = FindBitmap(set, picture))
        return found;
    return static_cast<TtsBitmapElement*>(set.Add(std::make_unique<TtsBitmapElement>(picture)));
}

void ReleaseBitmap(TtsBitmapSet& set, plat::TBitmap* picture)
{
    TtsBitmapElement* element = FindBitmap(set, picture);
    if (element == nullptr)
        return;
    if (--element->RefCount <= 0) {
        const auto key = KeyOf(picture);
        set.Remove(key);
    }
}

TtsBitmapElement* tsNewSharedBitmap()
{
    if (!SharedSet())
        SharedSet() = std::make_unique<TtsBitmapSet>();
    auto picture = std::make_unique<plat::TBitmap>();
    TtsBitmapElement* element = AddBitmap(*SharedSet(), picture.get());
    element->Owned = true;
    static_cast<void>(picture.release());  // the element owns it now
    return element;
}

TtsBitmapElement* tsFindSharedBitmap(plat::TBitmap* picture)
{
    return SharedSet() ? FindBitmap(*SharedSet(), picture) : nullptr;
}

void tsSharedBitmapRef(plat::TBitmap* picture, bool release)
{
    if (!SharedSet())
        return;
    if (release) {
        ReleaseBitmap(*SharedSet(), picture);
    } else if (TtsBitmapElement* element = FindBitmap(*SharedSet(), picture)) {
        ++element->RefCount;
    }
}

void tsFreeSharedBitmaps() { SharedSet().reset(); }

}  // namespace grid
