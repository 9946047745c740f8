#pragma once
// The class library's object model: TObject, TPersistent and TComponent with the
// owner relation. An owner frees the components it owns when it is freed; a
// component freed on its own leaves its owner's list first.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

class TFiler;
class TPropTable;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

class TPersistent : public TObject {
public:
    // Copies the state of Source; the default accepts only nothing and raises otherwise.
    virtual void Assign(const TPersistent* source);

    // The published properties of the object's class (PropInfo.h); nullptr: none.
    virtual const TPropTable* PublishedProps() const { return nullptr; }
    // Declares the properties a component stream carries beside the published
    // ones (Filer.h): each declaration is written or read by the filer at hand.
    virtual void DeclareStreamProperties(TFiler& filer);
};

enum class TComponentStateFlag : std::uint8_t { Loading = 1, Reading = 2, Writing = 4, Destroying = 8, Designing = 16 };

enum class TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    virtual void SetName(const std::string& name);
    std::intptr_t Tag() const { return tag_; }
    void SetTag(std::intptr_t tag) { tag_ = tag; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }
    // Case-insensitive, as the class library's names are.
    TComponent* FindComponent(const std::string& name) const;

    bool HasState(TComponentStateFlag flag) const { return (state_ & static_cast<unsigned>(flag)) != 0; }
    void SetState(TComponentStateFlag flag, bool on);

    // Takes ownership of component (removing it from its previous owner).
    void InsertComponent(TComponent* component);
    // Gives up ownership without freeing it.
    void RemoveComponent(TComponent* component);

    // Name and Tag (PropInfo.h).
    static const TPropTable& ClassProps();
    const TPropTable* PublishedProps() const override { return &ClassProps(); }
    // The owned components a component stream carries inside this one, in order.
    virtual std::vector<TComponent*> StreamedChildren() const { return {}; }
    // Called once a component stream has been read into this component and every
    // component reference in it resolved.
    virtual void AfterStreamLoad() {}

    // Asks to be told when component is freed, although it is not owned.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

protected:
    // Told when a component this one owns or watches is inserted or removed.
    virtual void Notification(TComponent* component, TOperation operation);

private:
    TComponent* owner_ = nullptr;
    std::string name_;
    std::intptr_t tag_ = 0;
    unsigned state_ = 0;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
};

}  // namespace plat
