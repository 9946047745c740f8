#pragma once
// Run-time information of published properties: each class that publishes
// properties keeps one table of descriptors (name, kind, getter, setter, default,
// stored test) in declaration order, chained to its ancestor's table. Component
// streams and property copying read and write properties through it by name.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rtl/objects/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {

enum class TTypeKind : std::uint8_t {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray,
};

// A set of kinds as bits (bit n = kind n).
using TTypeKinds = std::uint32_t;
constexpr TTypeKinds KindBit(TTypeKind kind) { return TTypeKinds{1} << static_cast<unsigned>(kind); }
constexpr TTypeKinds tkAny = (TTypeKinds{1} << (static_cast<unsigned>(TTypeKind::tkDynArray) + 1)) - 1;
// Every kind that holds data: what a copy of an object's properties covers.
constexpr TTypeKinds tkProperties = tkAny & ~KindBit(TTypeKind::tkUnknown) & ~KindBit(TTypeKind::tkMethod);
constexpr TTypeKinds tkOrdinal = KindBit(TTypeKind::tkInteger) | KindBit(TTypeKind::tkChar) |
                                 KindBit(TTypeKind::tkEnumeration) | KindBit(TTypeKind::tkSet) |
                                 KindBit(TTypeKind::tkWChar) | KindBit(TTypeKind::tkInt64);
constexpr TTypeKinds tkStrings =
    KindBit(TTypeKind::tkString) | KindBit(TTypeKind::tkLString) | KindBit(TTypeKind::tkWString);
constexpr bool KindIn(TTypeKind kind, TTypeKinds kinds) { return (kinds & KindBit(kind)) != 0; }

// An event handler held by a method property, type-erased (a std::function of the handler's type).
using TMethodValue = std::any;

struct TPropInfo {
    std::string Name;
    TTypeKind Kind = TTypeKind::tkUnknown;
    // Enumeration members (by ordinal) or set elements (by bit); booleans are
    // enumerations with False and True.
    std::vector<std::string> ElementNames;
    bool IsBoolean = false;

    // The accessors of the property's kind; a property without a setter is read-only.
    std::function<std::int64_t(const TObject&)> GetOrd;
    std::function<void(TObject&, std::int64_t)> SetOrd;
    std::function<double(const TObject&)> GetFloat;
    std::function<void(TObject&, double)> SetFloat;
    std::function<std::string(const TObject&)> GetStr;
    std::function<void(TObject&, const std::string&)> SetStr;
    std::function<Variant(const TObject&)> GetVar;
    std::function<void(TObject&, const Variant&)> SetVar;
    std::function<TObject*(const TObject&)> GetObj;
    std::function<void(TObject&, TObject*)> SetObj;
    std::function<TMethodValue(const TObject&)> GetMethod;
    std::function<void(TObject&, const TMethodValue&)> SetMethod;

    // The value a stream leaves out. Without one, ordinals are always written,
    // and floats 0, empty strings, Empty variants and no object are left out.
    std::optional<Variant> Default;
    // Whether the value is written at all (absent: always).
    std::function<bool(const TObject&)> StoredTest;

    bool IsReadOnly() const;
    bool IsStored(const TObject& object) const { return !StoredTest || StoredTest(object); }
    // The current value equals the default, so a stream leaves it out.
    bool IsDefaultValue(const TObject& object) const;

    TPropInfo&& Stored(std::function<bool(const TObject&)> test) &&
    {
        StoredTest = std::move(test);
        return std::move(*this);
    }
};

class TPropTable {
public:
    TPropTable(std::string className, const TPropTable* parent, std::vector<TPropInfo> own);
    TPropTable(const TPropTable&) = delete;
    TPropTable& operator=(const TPropTable&) = delete;

    const std::string& ClassName() const { return className_; }
    const TPropTable* Parent() const { return parent_; }
    // The ancestors' properties first, each class's in declaration order.
    const std::vector<const TPropInfo*>& Properties() const { return all_; }
    // The same, sorted by name ignoring case (names equal but for case in the order above).
    const std::vector<const TPropInfo*>& ByName() const { return byName_; }
    // By name ignoring case; a class's own property hides an ancestor's of the same name.
    const TPropInfo* Find(const std::string& name) const;
    bool InheritsFrom(const std::string& className) const;

private:
    static bool NameBefore(const TPropInfo* a, const TPropInfo* b);

    std::string className_;
    const TPropTable* parent_;
    std::vector<TPropInfo> own_;
    std::vector<const TPropInfo*> all_;
    std::vector<const TPropInfo*> byName_;
};

// The published properties of the object's class whose kind is in kinds, sorted by name.
std::vector<const TPropInfo*> GetPropList(const TPersistent& object, TTypeKinds kinds);
const TPropInfo* GetPropInfo(const TPersistent& object, const std::string& name);

// Reading and writing any property as a variant (ordinals as integers, objects
// as object references, methods refused with EPropertyError).
Variant GetPropValue(const TObject& object, const TPropInfo& prop);
void SetPropValue(TObject& object, const TPropInfo& prop, const Variant& value);

class EPropertyError : public Exception {
public:
    explicit EPropertyError(const std::string& message) : Exception(message) {}
};

// Builders of descriptors. Getters and setters are member function pointers or
// callables taking the object (and the value).
namespace detail {

template <typename S>
struct SetterArg {
    using type = std::int64_t;
};
template <typename C, typename A>
struct SetterArg<void (C::*)(A)> {
    using type = std::remove_cvref_t<A>;
};
template <typename C, typename A>
struct SetterArg<void (C::*)(A) noexcept> {
    using type = std::remove_cvref_t<A>;
};

template <typename T, typename Get>
auto Getter(Get get)
{
    return [get](const TObject& o) { return std::invoke(get, static_cast<const T&>(o)); };
}

template <typename T, typename Result, typename Set>
auto Setter(Set set)
{
    return [set](TObject& o, Result value) {
        using Arg = typename SetterArg<Set>::type;
        std::invoke(set, static_cast<T&>(o), static_cast<Arg>(value));
    };
}

template <typename T, typename Get, typename Set>
TPropInfo Ordinal(std::string name, TTypeKind kind, Get get, Set set, std::optional<std::int64_t> def)
{
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = kind;
    p.GetOrd = [get](const TObject& o) { return static_cast<std::int64_t>(std::invoke(get, static_cast<const T&>(o))); };
    if constexpr (!std::is_null_pointer_v<Set>)
        p.SetOrd = Setter<T, std::int64_t>(set);
    if (def)
        p.Default = Variant(static_cast<std::int64_t>(*def));
    return p;
}

}  // namespace detail

template <typename T, typename Get, typename Set>
TPropInfo IntegerProp(std::string name, Get get, Set set, std::optional<std::int64_t> def = std::nullopt)
{
    return detail::Ordinal<T>(std::move(name), TTypeKind::tkInteger, get, set, def);
}

template <typename T, typename Get, typename Set>
TPropInfo BoolProp(std::string name, Get get, Set set, std::optional<bool> def = std::nullopt)
{
    TPropInfo p = detail::Ordinal<T>(std::move(name), TTypeKind::tkEnumeration, get, set,
                                     def ? std::optional<std::int64_t>(*def ? 1 : 0) : std::nullopt);
    p.ElementNames = {"False", "True"};
    p.IsBoolean = true;
    return p;
}

template <typename T, typename Get, typename Set>
TPropInfo EnumProp(std::string name, std::vector<std::string> members, Get get, Set set,
                   std::optional<std::int64_t> def = std::nullopt)
{
    TPropInfo p = detail::Ordinal<T>(std::move(name), TTypeKind::tkEnumeration, get, set, def);
    p.ElementNames = std::move(members);
    return p;
}

// A set held as bits: element i is bit i.
template <typename T, typename Get, typename Set>
TPropInfo SetOfProp(std::string name, std::vector<std::string> elements, Get get, Set set,
                    std::optional<std::int64_t> def = std::nullopt)
{
    TPropInfo p = detail::Ordinal<T>(std::move(name), TTypeKind::tkSet, get, set, def);
    p.ElementNames = std::move(elements);
    return p;
}

template <typename T, typename Get, typename Set>
TPropInfo FloatProp(std::string name, Get get, Set set, std::optional<double> def = std::nullopt)
{
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = TTypeKind::tkFloat;
    p.GetFloat = [get](const TObject& o) { return static_cast<double>(std::invoke(get, static_cast<const T&>(o))); };
    if constexpr (!std::is_null_pointer_v<Set>)
        p.SetFloat = detail::Setter<T, double>(set);
    if (def)
        p.Default = Variant(*def);
    return p;
}

template <typename T, typename Get, typename Set>
TPropInfo StringProp(std::string name, Get get, Set set, std::optional<std::string> def = std::nullopt)
{
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = TTypeKind::tkLString;
    p.GetStr = [get](const TObject& o) { return std::string(std::invoke(get, static_cast<const T&>(o))); };
    if constexpr (!std::is_null_pointer_v<Set>)
        p.SetStr = [set](TObject& o, const std::string& v) { std::invoke(set, static_cast<T&>(o), v); };
    if (def)
        p.Default = Variant(*def);
    return p;
}

template <typename T, typename Get, typename Set>
TPropInfo VariantProp(std::string name, Get get, Set set)
{
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = TTypeKind::tkVariant;
    p.GetVar = [get](const TObject& o) { return Variant(std::invoke(get, static_cast<const T&>(o))); };
    if constexpr (!std::is_null_pointer_v<Set>)
        p.SetVar = [set](TObject& o, const Variant& v) { std::invoke(set, static_cast<T&>(o), v); };
    return p;
}

// An object property: the getter answers the object (a collection, a nested
// persistent or a referenced component); the setter takes a reference.
template <typename T, typename Get, typename Set>
TPropInfo ClassProp(std::string name, Get get, Set set)
{
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = TTypeKind::tkClass;
    p.GetObj = [get](const TObject& o) -> TObject* { return std::invoke(get, static_cast<const T&>(o)); };
    if constexpr (!std::is_null_pointer_v<Set>)
        p.SetObj = [set](TObject& o, TObject* v) {
            using Arg = typename detail::SetterArg<Set>::type;
            if constexpr (std::is_pointer_v<Arg>)
                std::invoke(set, static_cast<T&>(o), dynamic_cast<Arg>(v));
            else
                std::invoke(set, static_cast<T&>(o), v);
        };
    return p;
}

// An event handler property; Handler is the std::function type of the event.
template <typename T, typename Handler, typename Get, typename Set>
TPropInfo MethodProp(std::string name, Get get, Set set)
{
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = TTypeKind::tkMethod;
    p.GetMethod = [get](const TObject& o) { return TMethodValue(Handler(std::invoke(get, static_cast<const T&>(o)))); };
    p.SetMethod = [set](TObject& o, const TMethodValue& v) {
        std::invoke(set, static_cast<T&>(o), v.has_value() ? std::any_cast<Handler>(v) : Handler());
    };
    return p;
}

}  // namespace plat
