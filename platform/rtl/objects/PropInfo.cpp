#include "platform/rtl/objects/PropInfo.h"

#include <algorithm>

#include "platform/rtl/text/SysUtils.h"

namespace plat {

bool TPropInfo::IsReadOnly() const
{
    switch (Kind) {
    case TTypeKind::tkFloat: return !SetFloat;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString: return !SetStr;
    case TTypeKind::tkVariant: return !SetVar;
    case TTypeKind::tkClass: return !SetObj;
    case TTypeKind::tkMethod: return !SetMethod;
    default: return !SetOrd;
    }
}

bool TPropInfo::IsDefaultValue(const TObject& object) const
{
    switch (Kind) {
    case TTypeKind::tkFloat: {
        const double v = GetFloat(object);
        return Default ? v == Default->AsDouble() : v == 0.0;
    }
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString: {
        const std::string v = GetStr(object);
        return Default ? v == Default->AsString() : v.empty();
    }
    case TTypeKind::tkVariant: return GetVar(object).IsEmpty();
    case TTypeKind::tkClass: return GetObj(object) == nullptr;
    case TTypeKind::tkMethod: return true;
    default:
        if (!GetOrd)
            return true;
        return Default.has_value() && GetOrd(object) == Default->AsInt64();
    }
}

TPropTable::TPropTable(std::string className, const TPropTable* parent, std::vector<TPropInfo> own)
    : className_(std::move(className)), parent_(parent), own_(std::move(own))
{
    if (parent_) {
        // A redeclared property replaces the ancestor's in its place.
        for (const TPropInfo* p : parent_->all_) {
            const auto mine = std::find_if(own_.begin(), own_.end(), [&](const TPropInfo& o) { return SameText(o.Name, p->Name); });
            all_.push_back(mine == own_.end() ? p : &*mine);
        }
    }
    for (const TPropInfo& p : own_)
        if (std::find(all_.begin(), all_.end(), &p) == all_.end())
            all_.push_back(&p);
    // Readers look a property up by name for every value they meet and copies list
    // them all, so the order by name is made once per class. Being stable, it keeps
    // the first of two names equal but for case first, as a walk in order would.
    byName_ = all_;
    std::stable_sort(byName_.begin(), byName_.end(), NameBefore);
}

bool TPropTable::NameBefore(const TPropInfo* a, const TPropInfo* b) { return CompareText(a->Name, b->Name) < 0; }

const TPropInfo* TPropTable::Find(const std::string& name) const
{
    const auto at = std::lower_bound(byName_.begin(), byName_.end(), name,
                                     [](const TPropInfo* p, const std::string& n) { return CompareText(p->Name, n) < 0; });
    return at != byName_.end() && SameText((*at)->Name, name) ? *at : nullptr;
}

bool TPropTable::InheritsFrom(const std::string& className) const
{
    for (const TPropTable* t = this; t; t = t->parent_)
        if (SameText(t->className_, className))
            return true;
    return false;
}

std::vector<const TPropInfo*> GetPropList(const TPersistent& object, TTypeKinds kinds)
{
    std::vector<const TPropInfo*> list;
    if (const TPropTable* table = object.PublishedProps())
        for (const TPropInfo* p : table->ByName())
            if (KindIn(p->Kind, kinds))
                list.push_back(p);
    return list;
}

const TPropInfo* GetPropInfo(const TPersistent& object, const std::string& name)
{
    const TPropTable* table = object.PublishedProps();
    return table ? table->Find(name) : nullptr;
}

Variant GetPropValue(const TObject& object, const TPropInfo& prop)
{
    switch (prop.Kind) {
    case TTypeKind::tkFloat: return Variant(prop.GetFloat(object));
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString: return Variant(prop.GetStr(object));
    case TTypeKind::tkVariant: return prop.GetVar(object);
    case TTypeKind::tkClass: return Variant::Object(prop.GetObj(object));
    case TTypeKind::tkMethod:
    case TTypeKind::tkUnknown:
    case TTypeKind::tkArray:
    case TTypeKind::tkRecord:
    case TTypeKind::tkInterface:
    case TTypeKind::tkDynArray: throw EPropertyError("A propriedade " + prop.Name + " não tem valor simples.");
    default:
        if (prop.IsBoolean)
            return Variant(prop.GetOrd(object) != 0);
        return Variant(prop.GetOrd(object));
    }
}

void SetPropValue(TObject& object, const TPropInfo& prop, const Variant& value)
{
    if (prop.IsReadOnly())
        throw EPropertyError("A propriedade " + prop.Name + " é somente leitura.");
    switch (prop.Kind) {
    case TTypeKind::tkFloat: prop.SetFloat(object, value.AsDouble()); break;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString: prop.SetStr(object, value.AsString()); break;
    case TTypeKind::tkVariant: prop.SetVar(object, value); break;
    case TTypeKind::tkClass: prop.SetObj(object, value.AsObject()); break;
    case TTypeKind::tkMethod:
    case TTypeKind::tkUnknown:
    case TTypeKind::tkArray:
    case TTypeKind::tkRecord:
    case TTypeKind::tkInterface:
    case TTypeKind::tkDynArray: throw EPropertyError("A propriedade " + prop.Name + " não recebe valor simples.");
    default:
        if (prop.IsBoolean)
            prop.SetOrd(object, value.AsBoolean() ? 1 : 0);
        else
            prop.SetOrd(object, value.AsInt64());
        break;
    }
}

}  // namespace plat
