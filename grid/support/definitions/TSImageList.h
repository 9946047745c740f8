#pragma once
// Image lists: named pictures in a shared component that picture cells show by
// name, and the drawing of a picture fitted into a cell. The library declares only
// the interfaces; a concrete component supplies the pictures.
#include <string>

#include "grid/support/definitions/DefinitionLinks.h"
#include "grid/support/definitions/PictureFit.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/graphics/Graphics.h"

namespace plat {
class TBitmap;
}  // namespace plat

namespace grid {

// One picture of an image list.
class TtsImageItem : public plat::TObject {
public:
    virtual std::string Name() const = 0;
    // Empty when the item is in no group.
    virtual std::string GroupName() const = 0;
    // Group "." name, or the name alone without a group.
    std::string FullKey() const;
    virtual bool Transparent() const = 0;
    virtual plat::TColor TransparentColor() const = 0;
    virtual int Index() const = 0;
    // The number a stored reference keeps; IndexOfId finds the item again by it.
    virtual int Id() const { return Index(); }
    virtual plat::TBitmap* Picture() const = 0;
};

class TtsImageListComponent : public TtsDefinitionComponent {
public:
    using TtsDefinitionComponent::TtsDefinitionComponent;
    // key: an index or a full key; nullptr when there is none.
    virtual TtsImageItem* GetImage(const plat::Variant& key) const = 0;
    virtual std::string GetListName() const = 0;
    // The current index of the item with that id, or -1.
    virtual int IndexOfId(int id) const = 0;
    virtual bool HasImage(const plat::Variant& key) const = 0;
    virtual int IndexOfName(const std::string& fullKey) const = 0;
    // The key after or before key, for spinning through the pictures in a cell.
    virtual plat::Variant NextImageKey(const plat::Variant& key) const = 0;
    virtual plat::Variant PriorImageKey(const plat::Variant& key) const = 0;
};

class TtsImageLink : public TtsDefinitionLink {
public:
    TtsImageListComponent* ImageList() const { return static_cast<TtsImageListComponent*>(Component()); }
    void SetImageList(TtsImageListComponent* component) { Bind(component); }
};

}  // namespace grid
