#include "grid/support/sets/TypedSets.h"

#include "platform/rtl/Exceptions.h"

namespace grid {

namespace {

template <typename T>
int Order(const T& key, const T& value)
{
    return key < value ? tsKeyBefore : (value < key ? tsKeyAfter : tsKeyEqual);
}

}  // namespace

void TtsStringSetNode::AssignNode(const TtsSetNode& source)
{
    TtsSetNode::AssignNode(source);
    if (const auto* s = dynamic_cast<const TtsStringSetNode*>(&source))
        value_ = s->value_;
}

int TtsStringSetNode::CompareNode(const TtsCustomSet&, const void* key) const
{
    // std::string compares as unsigned bytes: the ordinal order.
    const int c = static_cast<const std::string*>(key)->compare(value_);
    return c < 0 ? tsKeyBefore : (c > 0 ? tsKeyAfter : tsKeyEqual);
}

int TtsIntegerSetNode::CompareNode(const TtsCustomSet&, const void* key) const
{
    return Order(*static_cast<const std::int32_t*>(key), value_);
}

int TtsSetElement::CompareElement(const TtsCustomSet&, const TtsSetElement&) const { return tsKeyEqual; }

int TtsSetElement::CompareKey(const TtsCustomSet&, TtsKey) const { return tsKeyEqual; }

std::unique_ptr<TtsSetElement> TtsSetElement::Clone(const TtsCustomSet&) const
{
    throw plat::EInvalidOperation("Este elemento do conjunto não pode ser copiado.");
}

int TtsSetElement::CompareNode(const TtsCustomSet& set, const void* key) const
{
    return CompareElement(set, *static_cast<const TtsSetElement*>(key));
}

int TtsSetElement::CompareSearchKey(const TtsCustomSet& set, const void* key) const
{
    return CompareKey(set, *static_cast<const TtsKey*>(key));
}

std::unique_ptr<TtsSetNode> TtsStringSet::CreateNode(const void* key)
{
    return std::make_unique<TtsStringSetNode>(*static_cast<const std::string*>(key));
}

const std::string* TtsStringSet::Add(const std::string& s) { return static_cast<const std::string*>(Insert(&s)->Value()); }

const std::string* TtsStringSet::Find(const std::string& s) const
{
    TtsSetNode* node = FindNode(Root(), &s);
    return node ? static_cast<const std::string*>(node->Value()) : nullptr;
}

void TtsStringSet::Remove(const std::string& s) { Delete(&s); }

std::unique_ptr<TtsSetNode> TtsIntegerSet::CreateNode(const void* key)
{
    return std::make_unique<TtsIntegerSetNode>(*static_cast<const std::int32_t*>(key));
}

const std::int32_t* TtsIntegerSet::Add(std::int32_t value) { return static_cast<const std::int32_t*>(Insert(&value)->Value()); }

const std::int32_t* TtsIntegerSet::Find(std::int32_t value) const
{
    TtsSetNode* node = FindNode(Root(), &value);
    return node ? static_cast<const std::int32_t*>(node->Value()) : nullptr;
}

void TtsIntegerSet::Remove(std::int32_t value) { Delete(&value); }

std::unique_ptr<TtsSetNode> TtsObjectSet::CreateNode(const void* key)
{
    const auto* element = static_cast<const TtsSetElement*>(key);
    if (IsCopying())
        return element->Clone(*this);
    // Outside copying, key is the element Add hands over.
    return std::unique_ptr<TtsSetNode>(const_cast<TtsSetElement*>(element));
}

TtsSetElement* TtsObjectSet::Add(std::unique_ptr<TtsSetElement> element)
{
    TtsSetElement* raw = element.release();  // the set owns it from here on
    const int before = Count();
    TtsSetNode* parent = nullptr;
    int direction = 0;
    TtsSetNode* held = nullptr;
    try {
        held = InsertAt(raw, parent, direction);
    } catch (...) {
        delete raw;
        throw;
    }
    if (Count() != before || held == raw)
        return raw;  // inserted, or the very same element again
    // An equal key is held by another element: the new one takes its place.
    ReplaceNode(held, parent, direction, raw);
    delete held;
    return raw;
}

TtsSetElement* TtsObjectSet::Find(TtsKey key) const
{
    return static_cast<TtsSetElement*>(FindNode(Root(), &key));
}

void TtsObjectSet::Remove(TtsKey key) { Delete(&key); }

void TtsObjectSet::Reorder()
{
    for (std::unique_ptr<TtsSetNode>& node : TakeAll())
        Add(std::unique_ptr<TtsSetElement>(static_cast<TtsSetElement*>(node.release())));
}

}  // namespace grid
