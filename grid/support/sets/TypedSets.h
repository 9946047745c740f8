#pragma once
// The typed sets of the grid library: strings in byte order, signed integers, and
// elements of the grid's own classes that order themselves.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "grid/support/sets/SetTree.h"
#include "platform/rtl/variant/Variant.h"

namespace grid {

// A search key: leading values an element compares itself with (a cell: row, then column).
using TtsKey = std::span<const plat::Variant>;

class TtsStringSetNode : public TtsSetNode {
public:
    explicit TtsStringSetNode(std::string value) : value_(std::move(value)) {}
    void AssignNode(const TtsSetNode& source) override;
    int CompareNode(const TtsCustomSet& set, const void* key) const override;
    void* Value() override { return &value_; }
    const std::string& Text() const { return value_; }

private:
    std::string value_;
};

class TtsIntegerSetNode : public TtsSetNode {
public:
    explicit TtsIntegerSetNode(std::int32_t value) : value_(value) {}
    int CompareNode(const TtsCustomSet& set, const void* key) const override;
    void* Value() override { return &value_; }

private:
    std::int32_t value_;
};

// An element held by an object set; descendants define their key. An element is
// its own tree node: the links live in the element, so a search reads one object
// per level, and freeing the node frees the element.
class TtsSetElement : public TtsSetNode {
public:
    // Where other lies relative to this element (tsKeyBefore, tsKeyEqual, tsKeyAfter).
    virtual int CompareElement(const TtsCustomSet& set, const TtsSetElement& other) const;
    // Where a search key lies relative to this element; reads as many values as it needs.
    virtual int CompareKey(const TtsCustomSet& set, TtsKey key) const;
    virtual std::string GetKeyText() const { return {}; }
    // A copy for a set that is being copied from another; elements that may be
    // copied override it (the base refuses, so that no element gets two owners).
    virtual std::unique_ptr<TtsSetElement> Clone(const TtsCustomSet& target) const;

    int CompareNode(const TtsCustomSet& set, const void* key) const final;
    int CompareSearchKey(const TtsCustomSet& set, const void* key) const final;
    void* Value() final { return this; }
};

// The node of an object set is the element itself.
using TtsObjectSetNode = TtsSetElement;

class TtsStringSet : public TtsCustomSet {
public:
    // The stored copy of s (the one already there when present).
    virtual const std::string* Add(const std::string& s);
    virtual const std::string* Find(const std::string& s) const;
    virtual void Remove(const std::string& s);

protected:
    std::unique_ptr<TtsSetNode> CreateNode(const void* key) override;
};

class TtsIntegerSet : public TtsCustomSet {
public:
    virtual const std::int32_t* Add(std::int32_t value);
    virtual const std::int32_t* Find(std::int32_t value) const;
    virtual void Remove(std::int32_t value);

protected:
    std::unique_ptr<TtsSetNode> CreateNode(const void* key) override;
};

class TtsObjectSet : public TtsCustomSet {
public:
    // Takes the element; one already held with an equal key is freed and replaced.
    virtual TtsSetElement* Add(std::unique_ptr<TtsSetElement> element);
    virtual TtsSetElement* Find(TtsKey key) const;
    // Removes and frees the element of key, when there is one.
    virtual void Remove(TtsKey key);
    // The same with the key values written in place: set.Find({row, col}).
    TtsSetElement* Find(std::initializer_list<plat::Variant> key) const { return Find(TtsKey(key.begin(), key.size())); }
    void Remove(std::initializer_list<plat::Variant> key) { Remove(TtsKey(key.begin(), key.size())); }
    // Orders the elements again after what their order rests on changed; the
    // elements stay the same objects.
    void Reorder();

protected:
    // key is an element: the set adopts it, or a clone of it while copying.
    std::unique_ptr<TtsSetNode> CreateNode(const void* key) override;
};

}  // namespace grid
