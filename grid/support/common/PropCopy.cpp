#include "grid/support/common/PropCopy.h"

#include <algorithm>

#include "platform/rtl/text/SysUtils.h"

namespace grid {

using plat::TTypeKind;

std::vector<const plat::TPropInfo*> tsGetPropList(const plat::TPersistent& object, plat::TTypeKinds kinds)
{
    return plat::GetPropList(object, kinds);
}

void tsCopyPropValue(plat::TPersistent& dest, const plat::TPersistent& source, const plat::TPropInfo& prop)
{
    // The destination's own descriptor is used: the two objects may be of different
    // classes. Of the same class it is the source's own: a grid's copy kept while it
    // reads a form stream copies every property, and finding each again by name took
    // about a tenth of the read.
    const plat::TPropTable* table = dest.PublishedProps();
    const plat::TPropInfo* target =
        table != nullptr && table == source.PublishedProps() ? &prop : plat::GetPropInfo(dest, prop.Name);
    if (!target || target->Kind != prop.Kind || target->IsReadOnly())
        return;
    switch (prop.Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet:
    case TTypeKind::tkWChar:
    case TTypeKind::tkInt64: target->SetOrd(dest, prop.GetOrd(source)); break;
    case TTypeKind::tkClass: target->SetObj(dest, prop.GetObj(source)); break;
    case TTypeKind::tkFloat: target->SetFloat(dest, prop.GetFloat(source)); break;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString: target->SetStr(dest, prop.GetStr(source)); break;
    case TTypeKind::tkMethod: target->SetMethod(dest, prop.GetMethod(source)); break;
    case TTypeKind::tkVariant: target->SetVar(dest, prop.GetVar(source)); break;
    default: break;  // arrays, records, interfaces: nothing to copy by value
    }
}

void tsCopyNamedProp(const std::string& name, plat::TPersistent& dest, const plat::TPersistent& source)
{
    if (const plat::TPropInfo* prop = plat::GetPropInfo(source, name))
        tsCopyPropValue(dest, source, *prop);
}

namespace {

// Each trimmed, non-empty name of a ";"-separated list, read in place.
template <typename Take>
void ForEachName(std::string_view names, Take&& take)
{
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t end = std::min(names.find(';', start), names.size());
        std::string_view name = names.substr(start, end - start);
        while (!name.empty() && static_cast<unsigned char>(name.front()) <= ' ')
            name.remove_prefix(1);
        while (!name.empty() && static_cast<unsigned char>(name.back()) <= ' ')
            name.remove_suffix(1);
        if (!name.empty())
            take(name);
        start = end + 1;
    }
}

std::vector<std::string_view> NameViews(std::string_view names)
{
    std::vector<std::string_view> out;
    out.reserve(static_cast<std::size_t>(std::count(names.begin(), names.end(), ';')) + 1);
    ForEachName(names, [&out](std::string_view name) { out.push_back(name); });
    return out;
}

}  // namespace

void tsCopyProps(plat::TPersistent& dest, const plat::TPersistent& source, const std::string& exclusions)
{
    // Each name left out is looked up once in the properties sorted by name, and the
    // walk down them skips the places found: a copy of a grid weighs some hundred and
    // fifty properties against twenty names, and every copy of a grid runs this.
    const plat::TPropTable* table = source.PublishedProps();
    if (table == nullptr)
        return;
    const std::vector<const plat::TPropInfo*>& props = table->ByName();
    std::vector<std::size_t> skipped;
    skipped.reserve(static_cast<std::size_t>(std::count(exclusions.begin(), exclusions.end(), ';')) + 1);
    ForEachName(exclusions, [&](std::string_view name) {
        auto at = std::lower_bound(props.begin(), props.end(), name, [](const plat::TPropInfo* p, std::string_view n) {
            return plat::CompareText(p->Name, n) < 0;
        });
        for (; at != props.end() && plat::CompareText((*at)->Name, name) == 0; ++at)
            skipped.push_back(static_cast<std::size_t>(at - props.begin()));
    });
    std::sort(skipped.begin(), skipped.end());
    auto next = skipped.cbegin();
    for (std::size_t i = 0; i < props.size(); ++i) {
        if (next != skipped.cend() && *next == i) {
            while (next != skipped.cend() && *next == i)
                ++next;
            continue;
        }
        if (plat::KindIn(props[i]->Kind, plat::tkProperties))
            tsCopyPropValue(dest, source, *props[i]);
    }
}

std::vector<std::string> tsNameList(const std::string& names)
{
    const std::vector<std::string_view> views = NameViews(names);
    return {views.begin(), views.end()};
}

bool tsNameInList(const std::string& name, const std::vector<std::string>& list)
{
    for (const std::string& n : list)
        if (plat::SameText(n, name))
            return true;
    return false;
}

bool tsNameInList(std::string_view name, std::string_view names)
{
    bool found = false;
    ForEachName(names, [&](std::string_view n) { found = found || plat::SameText(n, name); });
    return found;
}

}  // namespace grid
