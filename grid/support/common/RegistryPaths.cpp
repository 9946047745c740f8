#include "grid/support/common/RegistryPaths.h"

#include "platform/rtl/text/SysUtils.h"

namespace grid {

bool tsParseRegistryPath(const std::string& path, TtsRegistryPath& parts)
{
    parts = TtsRegistryPath{};
    if (path.rfind("\\\\", 0) != 0) {
        parts.KeyPath = path;
        return true;
    }
    const std::size_t end = path.find('\\', 2);
    parts.RootName = plat::UpperCase(path.substr(2, end == std::string::npos ? std::string::npos : end - 2));
    parts.KeyPath = end == std::string::npos ? std::string() : path.substr(end);
    parts.HasRoot = true;
    for (plat::HKEY root : {plat::HKEY_CLASSES_ROOT, plat::HKEY_CURRENT_USER, plat::HKEY_LOCAL_MACHINE, plat::HKEY_USERS}) {
        if (plat::RootKeyName(root) == parts.RootName) {
            parts.Root = root;
            return true;
        }
    }
    return false;
}

std::unique_ptr<plat::TRegistry> tsOpenRegistryKey(const std::string& path, bool create)
{
    TtsRegistryPath parts;
    if (!tsParseRegistryPath(path, parts))
        throw plat::ERegistryException("Unknown registry key " + parts.RootName);
    auto reg = std::make_unique<plat::TRegistry>();
    if (parts.HasRoot)
        reg->SetRootKey(parts.Root);
    const std::string key = parts.KeyPath.empty() ? std::string("\\") : parts.KeyPath;
    if (create && !reg->KeyExists(key)) {
        // Written through at once, so that the key exists for whoever looks next.
        reg->SetLazyWrite(false);
        if (!reg->CreateKey(key))
            return nullptr;
        reg->CloseKey();
        reg->SetLazyWrite(true);
    }
    if (!reg->OpenKey(key, false))
        return nullptr;
    return reg;
}

}  // namespace grid
