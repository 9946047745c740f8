#pragma once
// Copying published properties from one object to another by name, as the grid
// copies its own settings and those of its columns, rows and cells.
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/objects/Component.h"
#include "platform/rtl/objects/PropInfo.h"

namespace grid {

// The object's published properties whose kind is in kinds, sorted by name.
std::vector<const plat::TPropInfo*> tsGetPropList(const plat::TPersistent& object, plat::TTypeKinds kinds);
// Copies one property of source (described by prop) into the destination's
// property of the same name and kind; nothing when the destination has no such
// writable property. Objects are copied as references.
void tsCopyPropValue(plat::TPersistent& dest, const plat::TPersistent& source, const plat::TPropInfo& prop);
// The property of that name in the source's class; nothing when there is none.
void tsCopyNamedProp(const std::string& name, plat::TPersistent& dest, const plat::TPersistent& source);
// Every published property but event handlers and the ";"-separated exclusions.
void tsCopyProps(plat::TPersistent& dest, const plat::TPersistent& source, const std::string& exclusions);
// The trimmed, non-empty names of a ";"-separated list.
std::vector<std::string> tsNameList(const std::string& names);
bool tsNameInList(const std::string& name, const std::vector<std::string>& list);
// The same question of a ";"-separated text, read in place: every copy of a grid asks it.
bool tsNameInList(std::string_view name, std::string_view names);

}  // namespace grid
