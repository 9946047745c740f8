#pragma once
// The wrappers of blobs, memos and pictures. A picture blob may start with an 8-byte
// header (count 1, type 0x0100, size of the rest) that the class library writes in
// front of a bitmap; it is skipped when it is there.
#include <string>

#include "grid/db/fields/DBField.h"

namespace plat {
class TBitmap;
class TStrings;
class TStream;
}  // namespace plat

namespace grid {

class TtsDBBlobField : public TtsDBField {
public:
    using TtsDBField::TtsDBField;

    // The whole blob: under the cursor-buffering strategy read through a blob stream.
    std::string GetAsString() const override;
    plat::Variant GetAsVariant() const override;

    // Loads a bitmap, a picture or a string list from the blob; anything else cannot
    // take it.
    void AssignTo(plat::TPersistent& destination) const;
    // Writes the blob of another blob wrapper, a bitmap, a picture or a string list into
    // the field, once the grid has granted the edit.
    void Assign(const plat::TPersistent* source) override;
    void AssignBlob(const TtsDBBlobField& source);
    void LoadBitmap(plat::TBitmap& bitmap) const;
    void LoadStrings(plat::TStrings& strings) const;

private:
    // A read stream over the blob of the active record.
    void ReadStream(plat::TStream& stream) const;
    void WriteBlob(const std::string& bytes);
};

class TtsDBMemoField : public TtsDBBlobField {
public:
    using TtsDBBlobField::TtsDBBlobField;
    // The whole memo, never a placeholder.
    std::string GetDisplayText() const override
    {
        return ReadsSlot() ? TtsDBField::GetDisplayText() : Field().AsString();
    }
    std::string GetEditText() const override { return ReadsSlot() ? TtsDBField::GetEditText() : Field().AsString(); }
};

class TtsDBGraphicField : public TtsDBBlobField {
public:
    using TtsDBBlobField::TtsDBBlobField;
    TtsControlType GetDefaultControlType() const override { return ctPicture; }
};

}  // namespace grid
