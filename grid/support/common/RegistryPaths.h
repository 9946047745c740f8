#pragma once
// Registry paths of saved grid layouts: a key path under the current user's root,
// or "\\ROOT_NAME" with an optional "\key\path" under that root.
#include <memory>
#include <string>

#include "platform/rtl/files/Registry.h"

namespace grid {

struct TtsRegistryPath {
    bool HasRoot = false;   // the path named its root
    plat::HKEY Root = plat::HKEY_CURRENT_USER;
    std::string RootName;   // upper-cased, as named
    std::string KeyPath;    // with its leading "\" when a root was named
};

// False for a root name other than HKEY_CLASSES_ROOT, HKEY_CURRENT_USER,
// HKEY_LOCAL_MACHINE and HKEY_USERS (parts.RootName then holds the name).
bool tsParseRegistryPath(const std::string& path, TtsRegistryPath& parts);
// The key opened (made first when create is set and it is missing); nullptr when
// it cannot be made or opened. ERegistryException "Unknown registry key %s" for an unknown root.
std::unique_ptr<plat::TRegistry> tsOpenRegistryKey(const std::string& path, bool create);

}  // namespace grid
