#pragma once
// Pictures shared by reference: one element per picture object, keyed by the
// object's identity, counting the cells that use it. The process-wide set holds
// the pictures the cell store reads from streams; pictures an application puts
// into cells are never in it and stay the application's.
#include <memory>

#include "grid/support/sets/TypedSets.h"
#include "platform/ui/graphics/Bitmap.h"

namespace grid {

class TtsBitmapElement : public TtsSetElement {
public:
    explicit TtsBitmapElement(plat::TBitmap* picture) : picture_(picture) {}
    ~TtsBitmapElement() override;

    plat::TBitmap* Picture() const { return picture_; }
    int RefCount = 0;
    // The picture's number in a stream being written; 0 until numbered.
    int StreamIndex = 0;
    // The element frees the picture when it goes.
    bool Owned = false;

    int CompareElement(const TtsCustomSet& set, const TtsSetElement& other) const override;
    int CompareKey(const TtsCustomSet& set, TtsKey key) const override;

private:
    plat::TBitmap* picture_;
};

class TtsBitmapSet : public TtsObjectSet {};

TtsBitmapElement* FindBitmap(const TtsBitmapSet& set, plat::TBitmap* picture);
// The element of picture, made (no references, not numbered, not owned) when missing.
TtsBitmapElement* AddBitmap(TtsBitmapSet& set, plat::TBitmap* picture);
// One reference less; at none the element goes (with the picture when owned).
// A picture not in the set is ignored.
void ReleaseBitmap(TtsBitmapSet& set, plat::TBitmap* picture);

// The process-wide set: a new empty picture owned by it (no references yet).
TtsBitmapElement* tsNewSharedBitmap();
TtsBitmapElement* tsFindSharedBitmap(plat::TBitmap* picture);
// Adds a reference (release false) or drops one (release true) for a picture of
// the process-wide set; any other picture is left alone.
void tsSharedBitmapRef(plat::TBitmap* picture, bool release);
// Frees the process-wide set and the pictures it owns (at the library's end).
void tsFreeSharedBitmaps();

}  // namespace grid
